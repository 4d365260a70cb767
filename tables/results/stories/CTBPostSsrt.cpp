#include "tables/results/stories/CTBPostSsrt.h"

#include <cmath>
#include <iterator>

#include "CClassMctl.h"
#include "CMsgDll.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"

namespace {

// The ratios carry the force unit in their fields, not in their titles.
constexpr TBResultColumn kColumns_Ssrt[] = {
    {"IDS_TB_POSTDISP_Module", 3, 0, {3, 0, 0, 70}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 70}},
    {"IDS_TB_POSTDISP_Load", 3, 0, {3, 0, 0, 80}},
    {.pszTitleKey = "IDS_TB_POSTDISP_Frame_Ratio", .nKind = 2, .nUnit = DBU_FORCE, .pref = {2, 2, 3, 100}, .nTitleUnit = 0},
    {.pszTitleKey = "IDS_TB_POSTDISP_Brace_Ratio", .nKind = 2, .nUnit = DBU_FORCE, .pref = {2, 2, 3, 100}, .nTitleUnit = 0},
    {.pszTitleKey = "IDS_TB_POSTDISP_Wall_Ratio", .nKind = 2, .nUnit = DBU_FORCE, .pref = {2, 2, 3, 100}, .nTitleUnit = 0},
    {.pszTitleKey = "IDS_TB_POSTDISP_Slab_Ratio", .nKind = 2, .nUnit = DBU_FORCE, .pref = {2, 2, 3, 160}, .nTitleUnit = 0},
    {"IDS_TB_POSTDISP_SSTR_Force", 2, DBU_FORCE, {2, 2, 3, 170}},
    {"IDS_TB_POSTDISP_Load_Order", 1, 0, {1, 2, 0, 0}},
    {"IDS_TB_POSTDISP_Seq_Num", 1, 0, {1, 2, 0, 0}},
    {"IDS_TB_POSTDISP_Level", 2, DBU_LENGTH, {2, 1, 2, 0}},
    {"IDS_TB_POSTDISP_Wall_COEF", 2, 0, {2, 2, 3, 140}},
    {"IDS_TB_POSTDISP_Wall_Remark", 3, 0, {3, 0, 0, 120}},
};
constexpr int kFields_Ssrt = 13, kStyled_Ssrt = 8, kLoadField_Ssrt = 3, kOrderField_Ssrt = 9, kSeqField_Ssrt = 10;
static_assert(std::size(kColumns_Ssrt) == kFields_Ssrt);
// The wall columns are styled too; the order and level columns are not.
constexpr int kWallFields_Ssrt[] = {12, 13};
constexpr TBStoryStyleSpan kStyles_Ssrt[] = {
    {1, 3, TBStoryStyleSpan::TEXT},
    {4, 8, TBStoryStyleSpan::NUMBER, 3},
    {9, 10, TBStoryStyleSpan::ORDER},
    {11, 11, TBStoryStyleSpan::EXPONENT, 2},
    {12, 12, TBStoryStyleSpan::NUMBER, 3},
    {13, 13, TBStoryStyleSpan::REMARK},
};
constexpr int kLevelField_Ssrt = 11;
// The wall coefficient passes only when it is 1.
constexpr double kWallCoefTolerance_Ssrt = 1e-7;

}  // namespace

TB_RESULT_REGISTRATION(CTBPostSsrt, s_reg_Ssrt, TBResultColumns::PrefInfoOf<kColumns_Ssrt>);
static CTBPostIndexRegistration s_index_Ssrt({38}, [](int) -> CTBPostDS* { return new CTBPostSsrt; });

int CTBPostSsrt::Initialize(CTBCore* pCore) {
  InitializeCheckTable(pCore);
  m_BandMap.RemoveAll();
  m_BandMap.InitHashTable(101);
  return 1;
}

void CTBPostSsrt::BuildColumnHeader() { TBResultColumns::BuildHeader(m_pCore, kColumns_Ssrt); }

void CTBPostSsrt::DeclareRecordFields() {
  TBResultColumns::DeclareFields(m_pCore, kColumns_Ssrt, kStyled_Ssrt);
  for (int c : kWallFields_Ssrt) {
    const TBResultColumn& col = kColumns_Ssrt[c - 1];
    m_pCore->GetStyleCtrl()->AddCol(CMsgDll::LoadStr(col.pszTitleKey), col.nKind, CTBCore::GridColOf(c));
  }
}

int CTBPostSsrt::UserDefinedInit() {
  TBStoryFrame::ApplyStyles(m_pCore, 36, kFields_Ssrt, kStyles_Ssrt);
  m_pCore->GetVisibleCtrl()->HideColsByIntend(CTBCore::GridColOf(kLevelField_Ssrt),
                                              CTBCore::GridColOf(kLevelField_Ssrt), 1);
  if (CClassMctl::GetCurrent().nModelType != 8)
    m_pCore->GetVisibleCtrl()->HideColsByIntend(CTBCore::GridColOf(12), CTBCore::GridColOf(13), 1);
  TBResultColumns::ApplyTablePreference(m_pCore, s_reg_Ssrt.GetTableName());
  const int sorts[][2] = {{kOrderField_Ssrt, 1}, {kLoadField_Ssrt, 1}, {kSeqField_Ssrt, 1}, {1, 0}, {2, 0}};
  for (const auto& s : sorts) m_pCore->GetSort()->AddSortInfo(s[0], s[1]);
  return 1;
}

void CTBPostSsrt::ReadEntry(int e, CArray<T_PSSFR_D>& out) {
  const int i = LoadIndexOf(e);
  out.RemoveAll();
  if (i >= 0 && i < m_aLoadKeys.GetSize()) m_Reader.GetSFR((int)m_aLoadTypes[i], m_aLoadKeys[i], out);
}

void CTBPostSsrt::GetRecordTexts(CString* pTexts) {
  using namespace TBResultColumns;
  const int i = CurrentLoadIndex();
  T_PLCOM_D comb;
  MakeComb(i, comb);
  const T_PSSFR_D& r = m_CurRec;
  if (!TBStoryFrame::PostNames(m_pMDBCtrl, r.nMdulK, r.nStorK, pTexts[0], &pTexts[1])) return;
  pTexts[2] = LoadCaseText(i, comb);
  // A structure that is not a building has no shares; its shear cell stays
  // empty.
  if (r.nSystem == DBSS_NONE) {
    for (int k = 3; k <= 6; ++k) pTexts[k] = "-";
  } else {
    SetReal(pTexts[3], r.dFrameShare - r.dBraceShare);
    SetReal(pTexts[4], r.dBraceShare);
    SetReal(pTexts[5], r.dWallShare);
    SetReal(pTexts[6], r.dSlabShare);
    SetReal(pTexts[7], r.dShear);
  }
  // The load order is a whole number written as a real.
  SetReal(pTexts[8], (double)LoadOrder(i));
  pTexts[9].Format("%ld", (long)r.nSeq);
  pTexts[10].Format("%g", r.dLevel);
  if (std::fabs(r.dWallCoef - 1.0) < kWallCoefTolerance_Ssrt) {
    pTexts[11] = "-";
    pTexts[12] = CMsgDll::LoadStr("IDS_TB_POSTDISP_OK");
  } else {
    SetReal(pTexts[11], r.dWallCoef);
    pTexts[12] = CMsgDll::LoadStr("IDS_TB_POSTDISP_NG");
  }
  EnterBand(pTexts[2]);
}

void CTBPostSsrt::CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) {
  CustomizeStoryCell(nRow, nCol, style, kLoadField_Ssrt, 0, CString());
}
