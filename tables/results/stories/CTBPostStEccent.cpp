#include "tables/results/stories/CTBPostStEccent.h"

#include <cmath>

#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "framework/CTBPostIndexRegistration.h"
#include "framework/CTBPostStoryDS.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"
#include "zyn_post.h"

namespace {

constexpr TBResultColumn kColumns_StEccent[] = {
    {"IDS_TB_POSTDISP_Module", 3, 0, {3, 0, 0, 70}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 70}},
    {"IDS_TB_POSTDISP_WCENTER_X", 2, DBU_LENGTH, {2, 2, 3, 55}},
    {"IDS_TB_POSTDISP_WCENTER_Y", 2, DBU_LENGTH, {2, 2, 3, 55}},
    {"IDS_TB_POSTDISP_SCENTER_X", 2, DBU_LENGTH, {2, 2, 3, 65}},
    {"IDS_TB_POSTDISP_SCENTER_Y", 2, DBU_LENGTH, {2, 2, 3, 65}},
    {"IDS_TB_POSTDISP_ECCDISP_X", 2, DBU_LENGTH, {2, 2, 3, 55}},
    {"IDS_TB_POSTDISP_ECCDISP_Y", 2, DBU_LENGTH, {2, 2, 3, 55}},
    {"IDS_TB_POSTDISP_Torsion_Stiffness", 2, DBU_MOMENT, {2, 2, 3, 80}},
    {"IDS_TB_POSTDISP_ERADIUS_X", 2, DBU_LENGTH, {2, 2, 3, 55}},
    {"IDS_TB_POSTDISP_ERADIUS_Y", 2, DBU_LENGTH, {2, 2, 3, 55}},
    {"IDS_TB_POSTDISP_ECCRATIO_X", 2, 0, {2, 2, 3, 55}},
    {"IDS_TB_POSTDISP_ECCRATIO_Y", 2, 0, {2, 2, 3, 55}},
    {"IDS_TB_POSTDISP_Seq_Num", 1, 0, {1, 2, 0, 55}},
    {"IDS_TB_POSTDISP_Level", 2, DBU_LENGTH, {2, 2, 3, 50}},
};
constexpr int kFields_StEccent = 15, kStyled_StEccent = 13, kSeqField_StEccent = 14;

// Two header rows: the groups of X and Y over their pairs.
constexpr TBHeaderTitle kTitles_StEccent[] = {
    {1, 1, "IDS_TB_POSTDISP_Module", 0},
    {1, 2, "IDS_TB_POSTDISP_Story", 0},
    {1, 3, "IDS_TB_POSTDISP_Geometry", 0},
    {2, 3, "IDS_TB_POSTDISP_X", DBU_LENGTH},
    {2, 4, "IDS_TB_POSTDISP_Y", DBU_LENGTH},
    {1, 5, "IDS_TB_POSTDISP_Stiffness", 0},
    {2, 5, "IDS_TB_POSTDISP_X", DBU_LENGTH},
    {2, 6, "IDS_TB_POSTDISP_Y", DBU_LENGTH},
    {1, 7, "IDS_TB_POSTDISP_Ecc__Dist_", 0},
    {2, 7, "IDS_TB_POSTDISP_X", DBU_LENGTH},
    {2, 8, "IDS_TB_POSTDISP_Y", DBU_LENGTH},
    {1, 9, "IDS_TB_POSTDISP_Torsion_Stiffness", DBU_MOMENT},
    {1, 10, "IDS_TB_POSTDISP_El__Radius", 0},
    {2, 10, "IDS_TB_POSTDISP_X", DBU_LENGTH},
    {2, 11, "IDS_TB_POSTDISP_Y", DBU_LENGTH},
    {1, 12, "IDS_TB_POSTDISP_Ecc__Ratio", 0},
    {2, 12, "IDS_TB_POSTDISP_X", 0},
    {2, 13, "IDS_TB_POSTDISP_Y", 0},
    {1, 14, "IDS_TB_POSTDISP_Seq_Num", 0},
    {1, 15, "IDS_TB_POSTDISP_Level", DBU_LENGTH},
};
constexpr TBHeaderGroup kGroups_StEccent[] = {
    {1, 1, 2, 1}, {1, 2, 2, 2}, {1, 3, 1, 4},   {1, 5, 1, 6},   {1, 7, 1, 8},
    {1, 9, 2, 9}, {1, 10, 1, 11}, {1, 12, 1, 13}, {1, 14, 2, 14}, {1, 15, 2, 15},
};
constexpr TBStoryStyleSpan kStyles_StEccent[] = {
    {1, 2, TBStoryStyleSpan::TEXT},
    {3, 13, TBStoryStyleSpan::NUMBER, 4},
    {14, 14, TBStoryStyleSpan::ORDER},
    {15, 15, TBStoryStyleSpan::HIDDEN, 2},
};

}  // namespace

TB_RESULT_REGISTRATION(CTBPostStEccent, s_reg_StEccent, TBResultColumns::PrefInfoOf<kColumns_StEccent>);
static CTBPostIndexRegistration s_index_StEccent({37}, [](int) -> CTBPostDS* { return new CTBPostStEccent; });

void CTBPostStEccent::BuildColumnHeader() {
  TBResultColumns::BuildHeader(m_pCore, 2, kFields_StEccent, kTitles_StEccent, kGroups_StEccent);
}

void CTBPostStEccent::DeclareRecordFields() {
  TBResultColumns::DeclareFields(m_pCore, kColumns_StEccent, kStyled_StEccent);
}

void CTBPostStEccent::MakeRecords() {
  CWaitCursor wait;
  FillKeyList(m_aRecordKeys);
}

int CTBPostStEccent::UserDefinedInit() {
  m_pCore->SetRowHeight(1, 1, 18, nullptr, GX_NOREDRAW);
  TBStoryFrame::ApplyStyles(m_pCore, 36, kFields_StEccent, kStyles_StEccent, 2);
  TBResultColumns::ApplyTablePreference(m_pCore, s_reg_StEccent.GetTableName());
  m_pCore->GetSort()->AddSortInfo(kSeqField_StEccent, 1);
  return 1;
}

void CTBPostStEccent::GetRecordTexts(CString* pTexts) {
  using namespace TBResultColumns;
  CDataBase* db = m_pMDBCtrl ? m_pMDBCtrl->GetDBPost() : nullptr;
  if (!db) return;
  const T_PSECC_D& r = m_CurRec;
  T_PMDUL_D mdul;
  T_PSTOR_D stor;
  if (!db->Get<CClassPMdul>()->Get(r.nMdulK, mdul) || !db->Get<CClassPStor>()->Get(r.nStorK, stor)) return;
  pTexts[0] = mdul.strName;
  pTexts[1] = stor.strName;
  const double v[] = {r.dWCenterX, r.dWCenterY, r.dSCenterX, r.dSCenterY, r.dEccX,
                      r.dEccY,     r.dTorsion,  r.dRadiusX,  r.dRadiusY};
  for (int k = 0; k < 9; ++k) SetReal(pTexts[2 + k], v[k]);
  // The ratios as magnitudes; the distances keep their sign.
  SetReal(pTexts[11], std::fabs(r.dRatioX));
  SetReal(pTexts[12], std::fabs(r.dRatioY));
  pTexts[13].Format("%ld", (long)r.nSeq);
  SetReal(pTexts[14], r.dLevel);
}

void CTBPostStEccent::ActiveMakeCustom(TB_ACTIVE_PARAM*) {
  CWaitCursor wait;
  FillKeyList(m_aRecordKeys);
}
