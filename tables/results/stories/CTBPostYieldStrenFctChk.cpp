#include "tables/results/stories/CTBPostYieldStrenFctChk.h"

#include <iterator>

#include "CMsgDll.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"

namespace {

// Values are shown as read: the titles alone carry the force unit. The
// load case's format column is of the numeric kind.
constexpr TBResultColumn kColumns_YieldStrenFctChk[] = {
    {"IDS_TB_POSTDISP_Module", 3, 0, {3, 0, 0, 70}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 70}},
    {.pszTitleKey = "IDS_TB_POSTDISP_Load_Case", .nKind = 3, .nUnit = 0, .pref = {3, 0, 0, 100}, .nStyleKind = 2},
    {.pszTitleKey = "IDS_TB_POSTDISP_YieldShearStrength", .nKind = 2, .nUnit = 0, .pref = {2, 2, 3, 150},
     .nTitleUnit = DBU_FORCE},
    {.pszTitleKey = "IDS_TB_POSTDISP_EarthquakeShear", .nKind = 2, .nUnit = 0, .pref = {2, 2, 3, 150},
     .nTitleUnit = DBU_FORCE},
    {"IDS_TB_POSTDISP_Ratio", 2, 0, {2, 2, 3, 150}},
    {"IDS_TB_POSTDISP_PushOver_Anal", 3, 0, {3, 0, 0, 150}},
    {"IDS_TB_POSTDISP_Load_Order", 1, 0, {1, 2, 0, 0}},
    {"IDS_TB_POSTDISP_Seq_Num", 1, 0, {1, 2, 0, 50}},
    {"IDS_TB_POSTDISP_Level", 2, DBU_LENGTH, {2, 2, 2, 0}},
};
constexpr int kFields_YieldStrenFctChk = 10, kStyled_YieldStrenFctChk = 7, kLoadField_YieldStrenFctChk = 3;
static_assert(std::size(kColumns_YieldStrenFctChk) == kFields_YieldStrenFctChk);
constexpr TBStoryStyleSpan kStyles_YieldStrenFctChk[] = {
    {1, 3, TBStoryStyleSpan::TEXT},
    {4, 9, TBStoryStyleSpan::NUMBER, 4},
    {8, 9, TBStoryStyleSpan::ORDER},
    {10, 10, TBStoryStyleSpan::HIDDEN, 2},
};

}  // namespace

TB_RESULT_REGISTRATION(CTBPostYieldStrenFctChk, s_reg_YieldStrenFctChk,
                       TBResultColumns::PrefInfoOf<kColumns_YieldStrenFctChk>);
static CTBPostIndexRegistration s_index_YieldStrenFctChk({49},
                                                         [](int) -> CTBPostDS* { return new CTBPostYieldStrenFctChk; });

void CTBPostYieldStrenFctChk::BuildColumnHeader() { TBResultColumns::BuildHeader(m_pCore, kColumns_YieldStrenFctChk); }

void CTBPostYieldStrenFctChk::DeclareRecordFields() {
  TBResultColumns::DeclareFields(m_pCore, kColumns_YieldStrenFctChk, kStyled_YieldStrenFctChk);
}

int CTBPostYieldStrenFctChk::UserDefinedInit() {
  TBStoryFrame::ApplyStyles(m_pCore, 36, kFields_YieldStrenFctChk, kStyles_YieldStrenFctChk);
  TBResultColumns::ApplyTablePreference(m_pCore, s_reg_YieldStrenFctChk.GetTableName());
  m_pCore->GetSort()->AddSortInfo(8, 1);
  m_pCore->GetSort()->AddSortInfo(3, 1);
  m_pCore->GetSort()->AddSortInfo(9, 1);
  return 1;
}

void CTBPostYieldStrenFctChk::ReadEntry(int e, CArray<T_PSYSC_D>& out) {
  const int i = LoadIndexOf(e);
  out.RemoveAll();
  if (i >= 0 && i < m_aLoadKeys.GetSize()) m_Reader.GetYSC((int)m_aLoadTypes[i], m_aLoadKeys[i], out);
}

void CTBPostYieldStrenFctChk::GetRecordTexts(CString* pTexts) {
  using namespace TBResultColumns;
  const int i = CurrentLoadIndex();
  T_PLCOM_D comb;
  MakeComb(i, comb);
  const T_PSYSC_D& r = m_CurRec;
  if (!TBStoryFrame::PostNames(m_pMDBCtrl, r.nMdulK, r.nStorK, pTexts[0], &pTexts[1])) return;
  pTexts[2] = LoadCaseText(i, comb);
  // No check: neither the strength nor the ratio.
  if (r.nStatus == 3) pTexts[3] = "-";
  else SetReal(pTexts[3], r.dYieldShear);
  SetReal(pTexts[4], r.dEqShear);
  if (r.nStatus == 3) pTexts[5] = "-";
  else SetReal(pTexts[5], r.dRatio);
  pTexts[6] = r.nStatus == 0 ? CMsgDll::LoadStr("IDS_TB_POSTDISP_YSC_Required")
              : r.nStatus == 1 ? CMsgDll::LoadStr("IDS_TB_POSTDISP_YSC_Not_Required")
                               : CString("-");
  // The load order is a whole number written as a real.
  SetReal(pTexts[7], (double)LoadOrder(i));
  SetInt(pTexts[8], r.nSeq);
  EnterBand(pTexts[2]);
}

void CTBPostYieldStrenFctChk::CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) {
  CustomizeStoryCell(nRow, nCol, style, kLoadField_YieldStrenFctChk, 0, CString());
}

void CTBPostYieldStrenFctChk::AfterSetRecCount() {
  if (m_pCore) m_pCore->InsertPrePostRows(2, 0);
}

void CTBPostYieldStrenFctChk::AfterRedrawTable() {
  TBStoryFrame::DrawDescriptionRow(m_pCore, 0, "IDS_TB_POSTDISP_YieldShearStrength_DISC1", 25, false);
  TBStoryFrame::DrawDescriptionRow(m_pCore, 1, "IDS_TB_POSTDISP_YieldShearStrength_DISC2", 25, false);
}
