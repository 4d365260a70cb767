#include "tables/results/regularity/CTBPostCIC.h"

#include <cmath>
#include <iterator>

#include "CClassDctl.h"
#include "CMDBCtrl.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"

namespace {

constexpr TBResultColumn kColumns_CIC[] = {
    {"IDS_TB_POSTDISP_Module", 3, 0, {3, 0, 0, 70}},
    {"IDS_TB_POSTDISP_Load_Case", 3, 0, {3, 0, 0, 90}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 75}},
    {"IDS_TB_POSTDISP_STORY_SHEAR_STRENGTH", 2, DBU_FORCE, {2, 2, 3, 100}},
    {"IDS_TB_POSTDISP_UP_STORY_SHEAR_STRENGTH", 2, DBU_FORCE, {2, 2, 3, 150}},
    {"IDS_TB_POSTDISP_STORY_SHEAR_STRENGTH_RATIO", 2, 0, {2, 2, 3, 120}},
    {"IDS_TB_POSTDISP_EQ_MEMBER_FORCE_CTRL_COEFF", 2, 0, {2, 2, 3, 120}},
    {"IDS_TB_POSTDISP_Remark", 3, 0, {3, 0, 0, 75}},
    {"IDS_TB_POSTDISP_Load_Order", 1, 0, {1, 2, 0, 0}},
    {"IDS_TB_POSTDISP_Seq_Num", 1, 0, {1, 2, 0, 0}},
};
constexpr int kFields_CIC = 10, kStyled_CIC = 8, kLoadField_CIC = 2, kRemarkField_CIC = 8;
static_assert(std::size(kColumns_CIC) == kFields_CIC);
constexpr TBStoryStyleSpan kStyles_CIC[] = {
    {1, 3, TBStoryStyleSpan::TEXT},
    {4, 7, TBStoryStyleSpan::NUMBER, 4},
    {8, 8, TBStoryStyleSpan::REMARK},
    {9, 10, TBStoryStyleSpan::ORDER},
};

// Status 0 regular, 1 irregular, 2 not acceptable, 3 irregular by the
// user's declaration; 4 (no check) and others "-". Every irregular text is
// an alarm.
constexpr const char* kRemarkKeys_CIC[] = {TBRegularity::kRegular, TBRegularity::kIrregular, TBRegularity::kNG,
                                           TBRegularity::kIrregularUser};
constexpr const char* kAlarmKeys_CIC[] = {TBRegularity::kIrregular, TBRegularity::kNG, TBRegularity::kIrregularUser};
const TBRemarkRule kRule_CIC{kRemarkKeys_CIC, kAlarmKeys_CIC};

}  // namespace

TB_RESULT_REGISTRATION(CTBPostCIC, s_reg_CIC, TBResultColumns::PrefInfoOf<kColumns_CIC>);
static CTBPostIndexRegistration s_index_CIC({57}, [](int) -> CTBPostDS* { return new CTBPostCIC(0); });

CTBPostCIC::CTBPostCIC(int nArg) : CTBPostRegularityDS(kRule_CIC), m_nArg(nArg) { m_nKind = 57; }

void CTBPostCIC::BuildColumnHeader() { TBResultColumns::BuildHeader(m_pCore, kColumns_CIC); }

void CTBPostCIC::DeclareRecordFields() { TBResultColumns::DeclareFields(m_pCore, kColumns_CIC, kStyled_CIC); }

int CTBPostCIC::UserDefinedInit() {
  TBStoryFrame::ApplyStyles(m_pCore, 54, kFields_CIC, kStyles_CIC);
  TBResultColumns::ApplyTablePreference(m_pCore, s_reg_CIC.GetTableName());
  m_pCore->GetSort()->AddSortInfo(9, 1);
  m_pCore->GetSort()->AddSortInfo(kLoadField_CIC, 1);
  m_pCore->GetSort()->AddSortInfo(10, 1);
  return 1;
}

void CTBPostCIC::ReadEntry(int e, CArray<T_PSCIC_D>& out) {
  const int i = LoadIndexOf(e);
  out.RemoveAll();
  if (i >= 0 && i < m_aLoadKeys.GetSize()) m_Reader.GetCIC((int)m_aLoadTypes[i], m_aLoadKeys[i], out);
}

void CTBPostCIC::GetRecordTexts(CString* pTexts) {
  using namespace TBResultColumns;
  const int i = CurrentLoadIndex();
  T_PLCOM_D comb;
  MakeComb(i, comb);
  const T_PSCIC_D& r = m_CurRec;
  if (!TBStoryFrame::PostNames(m_pMDBCtrl, r.nMdulK, r.nStorK, pTexts[0], &pTexts[2])) return;
  // Read each time a row is made, so the coefficient follows the setting;
  // its defaults when it cannot be read.
  T_DCTL_D dctl;
  CClassDctl table;
  CDataBase* model = m_pMDBCtrl ? m_pMDBCtrl->GetModelDB() : nullptr;
  if (!model || !table.ConnectToDB(model) || !table.Get(CClassDctl::RECORD_KEY, dctl)) dctl.Initialize();
  pTexts[1] = LoadCaseText(i, comb);
  if (r.nStatus == 4) pTexts[3] = "-";
  else SetReal(pTexts[3], r.dStrength);
  if (r.bNoCompare) {
    pTexts[4] = pTexts[5] = pTexts[6] = "-";
  } else {
    SetReal(pTexts[4], r.dStrengthAbove);
    if (r.nStatus == 4) pTexts[5] = "-";
    else SetReal(pTexts[5], std::fabs(r.dRatio));
    if (dctl.bMembForceCtrl && r.dCoeff != 0.0) SetReal(pTexts[6], r.dCoeff);
    else pTexts[6] = "-";
  }
  if (r.dStrengthAbove == 0.0 || !m_Rule.Text(r.nStatus, pTexts[7])) pTexts[7] = "-";
  SetInt(pTexts[8], LoadOrder(i));
  SetInt(pTexts[9], r.nSeq);
  EnterBand(pTexts[1]);
}

void CTBPostCIC::CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) {
  CustomizeRegularityCell(nRow, nCol, style, kLoadField_CIC, kRemarkField_CIC);
}
