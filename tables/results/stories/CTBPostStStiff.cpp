#include "tables/results/stories/CTBPostStStiff.h"

#include <iterator>

#include "CClassPMdul.h"
#include "CClassStor.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "DB_CDataBase.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"

namespace {

constexpr TBResultColumn kColumns_StStiff[] = {
    {"IDS_TB_POSTDISP_Module", 3, 0, {3, 0, 0, 70}},
    {"IDS_TB_POSTDISP_Load_Case", 3, 0, {3, 0, 0, 70}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Level", 2, DBU_LENGTH, {2, 2, 2, 60}},
    {"IDS_TB_POSTDISP_Height", 2, DBU_LENGTH, {2, 2, 2, 60}},
    {"IDS_TB_POSTDISP_Drift_x", 2, DBU_LENGTH, {2, 2, 4, 70}},
    {"IDS_TB_POSTDISP_Drift_y", 2, DBU_LENGTH, {2, 2, 4, 70}},
    {"IDS_TB_POSTDISP_Stiff_x", 2, DBU_FORCE_PER_LENGTH, {2, 2, 4, 70}},
    {"IDS_TB_POSTDISP_Stiff_y", 2, DBU_FORCE_PER_LENGTH, {2, 2, 4, 70}},
};
constexpr int kFields_StStiff = 9;
static_assert(std::size(kColumns_StStiff) == kFields_StStiff);
constexpr TBStoryStyleSpan kStyles_StStiff[] = {
    {1, 3, TBStoryStyleSpan::TEXT},
    {4, 9, TBStoryStyleSpan::NUMBER, 4},
};

}  // namespace

TB_RESULT_REGISTRATION(CTBPostStStiff, s_reg_StStiff, TBResultColumns::PrefInfoOf<kColumns_StStiff>);
static CTBPostIndexRegistration s_index_StStiff({42}, [](int) -> CTBPostDS* { return new CTBPostStStiff; });

int CTBPostStStiff::Initialize(CTBCore* pCore) {
  CTBPostStoryDS::Initialize(pCore);
  CClassStor stor;
  CDataBase* model = m_pMDBCtrl ? m_pMDBCtrl->GetModelDB() : nullptr;
  m_dBaseLevel = model && stor.ConnectToDB(model) ? stor.GetBaseLevel() : 0.0;
  return 1;
}

void CTBPostStStiff::BuildColumnHeader() { TBResultColumns::BuildHeader(m_pCore, kColumns_StStiff); }

void CTBPostStStiff::DeclareRecordFields() {
  TBResultColumns::DeclareFields(m_pCore, kColumns_StStiff, kFields_StStiff);
}

int CTBPostStStiff::UserDefinedInit() {
  TBStoryFrame::ApplyStyles(m_pCore, 54, kFields_StStiff, kStyles_StStiff);
  TBResultColumns::ApplyTablePreference(m_pCore, s_reg_StStiff.GetTableName());
  // Stories from the top down (by their level: their names sort as text).
  m_pCore->GetSort()->AddSortInfo(1, 0);
  m_pCore->GetSort()->AddSortInfo(4, 0);
  m_pCore->GetSort()->AddSortInfo(2, 1);
  return 1;
}

void CTBPostStStiff::ReadEntry(int e, CArray<T_STOR_DFT>& out) {
  const int i = LoadIndexOf(e);
  out.RemoveAll();
  if (i >= 0 && i < m_aLoadKeys.GetSize()) m_Calc.GetStiffness((int)m_aLoadTypes[i], m_aLoadKeys[i], out);
}

void CTBPostStStiff::GetRecordTexts(CString* pTexts) {
  using namespace TBResultColumns;
  const int i = CurrentLoadIndex();
  T_PLCOM_D comb;
  MakeComb(i, comb);
  const T_STOR_DFT& r = m_CurRec;
  CDataBase* db = m_pMDBCtrl ? m_pMDBCtrl->GetDBPost() : nullptr;
  const CClassPMdul* pMdul = db ? db->Get<CClassPMdul>() : nullptr;
  T_PMDUL_D mdul;
  if (pMdul) pMdul->Get(r.nMdulK, mdul);
  pTexts[0] = mdul.strName;
  pTexts[1] = LoadCaseText(i, comb);
  pTexts[2] = r.strStorName;
  SetReal(pTexts[3], r.dLevel);
  SetReal(pTexts[4], r.dHeight);
  SetReal(pTexts[5], r.dDriftX);
  SetReal(pTexts[6], r.dDriftY);
  // At and below the base level a story takes no lateral load.
  const bool bBelow = r.dLevel <= m_dBaseLevel;
  const double stiff[2] = {r.dStiffX, r.dStiffY};
  for (int k = 0; k < 2; ++k) {
    if (bBelow) SetReal(pTexts[7 + k], 0.0);
    else if (stiff[k] == T_STOR_DFT::kUnloaded) pTexts[7 + k] = "-";
    else if (stiff[k] == -1.0) pTexts[7 + k] = "N/A";
    else SetReal(pTexts[7 + k], stiff[k]);
  }
}
