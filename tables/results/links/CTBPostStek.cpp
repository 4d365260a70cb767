/*
 * Shows elastic-link forces as records of two grid rows, the i end above the j end.
 * DeclareRecordFields fixes the field order on which the sort fields and the text indices both
 * depend. LoadResultRecord reads one record's forces into m_Forces and notes its number in
 * m_nCurRec; GetRecordTexts looks the link and load entry up again from that number, so the two
 * must be used in this order.
 */
#include "tables/results/links/CTBPostStek.h"

#include "CDBDoc.h"
#include "CTBCore.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"
#include "tables/results/TBThisResults.h"

namespace {

constexpr TBResultColumn kColumns_Stek[] = {
    {"IDS_TB_POSTDISP_No_", 1, 0, {1, 0, 0, 50}},
    {"IDS_TB_POSTDISP_Load", 3, 0, {3, 0, 0, 80}},
    {"IDS_TB_POSTDISP_Node", 1, 0, {1, 0, 0, 50}},
    {"IDS_TB_POSTDISP_N_Axial", 2, T_STEK_D::unit[0], {2, 2, 3, 90}},
    {"IDS_TB_POSTDISP_Vy_Shear", 2, T_STEK_D::unit[1], {2, 2, 3, 90}},
    {"IDS_TB_POSTDISP_Vz_Shear", 2, T_STEK_D::unit[2], {2, 2, 3, 90}},
    {"IDS_TB_POSTDISP_T_Torsion", 2, T_STEK_D::unit[3], {2, 2, 3, 90}},
    {"IDS_TB_POSTDISP_My_Moment", 2, T_STEK_D::unit[4], {2, 2, 3, 90}},
    {"IDS_TB_POSTDISP_Mz_Moment", 2, T_STEK_D::unit[5], {2, 2, 3, 90}},
    {"IDS_TB_POSTDISP_Load_Order", 1, 0, {1, 2, 0, 0}},
};
constexpr int kNoCol_Stek = 1, kLoadCol_Stek = 2, kNodeCol_Stek = 3, kFirstForceCol_Stek = 4, kLastForceCol_Stek = 9,
              kOrderCol_Stek = 10;
// Fields are numbered in declaration order: the load order is the last of
// seventeen.
constexpr int kOrderField_Stek = 17, kNoField_Stek = 1;

}  // namespace

TB_RESULT_REGISTRATION(CTBPostStek, s_reg_Stek, TBResultColumns::PrefInfoOf<kColumns_Stek>);
static CTBPostIndexRegistration s_index_Stek({13}, [](int) -> CTBPostDS* { return new CTBPostStek; });

CTBPostStek::CTBPostStek() : CTBPostStekBase(13) {}

void CTBPostStek::BuildColumnHeader() { TBResultColumns::BuildHeader(m_pCore, kColumns_Stek); }

// Each field names its record row and its grid column. The order of the calls gives the numbers: 3
// leading fields, 6 forces at i, node j, 6 forces at j and the load order make 17. Adding or
// moving a call shifts kOrderField_Stek and the indices in GetRecordTexts.
void CTBPostStek::DeclareRecordFields() {
  using TBThisResults::AddField;
  AddField(m_pCore, {1, kNoCol_Stek, "IDS_TB_POSTDISP_No_", 1, 0});
  AddField(m_pCore, {1, kLoadCol_Stek, "IDS_TB_POSTDISP_Load", 3, 0});
  AddField(m_pCore, {1, kNodeCol_Stek, "IDS_TB_POSTDISP_Node", 1, 0});
  AddForceFields(1, kFirstForceCol_Stek, kForceI, false);
  // Node j reuses the column of node i one row lower, which makes it field 10, text index 9.
  AddField(m_pCore, {2, kNodeCol_Stek, "IDS_TB_POSTDISP_Node_j", 1, 0});
  AddForceFields(2, kFirstForceCol_Stek, kForceJ, false);
  AddField(m_pCore, {1, kOrderCol_Stek, "IDS_TB_POSTDISP_Load_Order", 1, 0});
  m_pCore->GetRecHdr()->EndAdd();
  // The style columns end at the last force, so the load order, which is hidden, is left out.
  TBThisResults::AddStyleColumns(m_pCore, kColumns_Stek, kNoCol_Stek, kLastForceCol_Stek);
}

int CTBPostStek::UserDefinedInit() {
  TBResultColumns::SetHeaderHeight(m_pCore, 36);
  TBResultColumns::ApplyCellStyles(
      m_pCore, {kNoCol_Stek, kOrderCol_Stek, kNoCol_Stek, kLoadCol_Stek, kFirstForceCol_Stek, kLastForceCol_Stek});
  // The node column shows whole numbers like the link number (0 and an
  // empty span style nothing).
  TBResultColumns::ApplyCellStyles(m_pCore, {0, -1, kNodeCol_Stek, 0, 0, -1});
  TBResultColumns::HideLoadOrderColumn(m_pCore, kOrderCol_Stek);
  TBResultColumns::ApplyTablePreference(m_pCore, s_reg_Stek.GetTableName());
  // Sorting takes field numbers, not grid columns: the load order is field 17 although it stands
  // in column 10.
  m_pCore->GetSort()->AddSortInfo(kOrderField_Stek, 1);
  m_pCore->GetSort()->AddSortInfo(kNoField_Stek, 1);
  return 1;
}

int CTBPostStek::LoadResultRecord(int n) {
  UINT nLink = 0;
  int i = 0;
  if (!RecordAt(n, nLink, i)) return 0;
  m_nCurRec = n;
  // Starts from a fresh record, so forces of the record loaded before cannot show through when
  // there is no post controller.
  m_Forces = T_STEK_D();
  CPostCtrl* pPost = m_pDoc ? m_pDoc->GetPostCtrl() : nullptr;
  if (!pPost) return 1;
  T_PLCOM_D comb;
  MakePostLoadComb(m_pDoc, m_aLoadTypes[i], m_aLoadKeys[i], comb);
  // The combination has to be selected before GetElnk, which is not told the load case itself.
  pPost->SelectLoadComb(comb, 0, 0);
  T_STEK_D* p[3] = {};
  // Only the place belonging to the entry's value type points at m_Forces; the other two stay
  // null.
  p[TBThisResults::ImageOf(m_aValueTypes[i])] = &m_Forces;
  pPost->GetElnk(nLink, p[0], p[1], p[2], 0);
  return 1;
}

void CTBPostStek::GetRecordTexts(CString* pTexts) {
  UINT nLink = 0;
  int i = 0;
  if (!RecordAt(m_nCurRec, nLink, i)) return;
  using namespace TBResultColumns;
  // A link that cannot be read shows the nodes of an initialised record.
  T_PELNK_D link;
  ReadLink(nLink, link);
  T_PLCOM_D comb;
  MakePostLoadComb(m_pDoc, m_aLoadTypes[i], m_aLoadKeys[i], comb);
  SetInt(pTexts[0], (int)nLink);
  pTexts[1] = GetLoadCaseDisplayName(comb, m_aLoadTypes[i], m_aValueTypes[i]);
  SetInt(pTexts[2], (int)link.nNodeI);
  // Field 4 is text index 3, so the i end fills 3 to 8 and the j end 10 to 15, with node j at 9
  // between them.
  for (int k = 0; k < 6; ++k) SetReal(pTexts[3 + k], m_Forces.dI[k]);
  SetInt(pTexts[9], (int)link.nNodeJ);
  for (int k = 0; k < 6; ++k) SetReal(pTexts[10 + k], m_Forces.dJ[k]);
  // The hidden sort key is made from the combination's number, the load type and the value type.
  SetInt(pTexts[16], MakeResultKey((int)comb.nNo, (int)m_aLoadTypes[i], m_aValueTypes[i]));
}
