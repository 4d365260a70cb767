#include "tables/results/design/CTBPostDgnPerformResultDrft.h"

#include "CClassPMemb.h"
#include "CPostCtrl4PerformDgn.h"
#include "CTBCore.h"
#include "framework/CTBPostIndexRegistration.h"
#include "framework/CTBPostStoryDS.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"

namespace {

constexpr STBPrefItem kLevel_DgnPerformResultDrft{3, 0, 0, 60};
// A drift over height is read against its level's bands (1/550, 1/250,
// 1/120, 1/50: 0.0018 to 0.02). Seven decimals, five significant digits
// from 0.001 on, tell the band of a drift unless it lies within 5e-8 of a
// bound; fewer put drifts of two levels under one text (0.004 under
// levels 2 and 3).
constexpr int kDriftDecimals_DgnPerformResultDrft = 7;
constexpr STBPrefItem kDrift_DgnPerformResultDrft{2, 2, kDriftDecimals_DgnPerformResultDrft, 80};
constexpr TBResultColumn kColumns_DgnPerformResultDrft[] = {
    {"IDS_TB_POSTDISP_Memb", 1, 0, {1, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Level_Perform", 3, 0, kLevel_DgnPerformResultDrft},
    {"IDS_TB_POSTDGN_PERFORM_RESULT_STORY_DRIFT", 2, 0, kDrift_DgnPerformResultDrft},
    {"IDS_TB_POSTDISP_Level_Perform", 3, 0, kLevel_DgnPerformResultDrft},
    {"IDS_TB_POSTDGN_PERFORM_RESULT_STORY_DRIFT", 2, 0, kDrift_DgnPerformResultDrft},
    {"IDS_TB_POSTDISP_Level_Perform", 3, 0, kLevel_DgnPerformResultDrft},
    {"IDS_TB_POSTDGN_PERFORM_RESULT_STORY_DRIFT", 2, 0, kDrift_DgnPerformResultDrft},
    {"IDS_TB_POSTDISP_Seq_Num", 1, 0, {1, 2, 0, 50}},
};
const TBHeaderTitle kTitles_DgnPerformResultDrft[] = {
    {1, 1, "IDS_TB_POSTDISP_Memb", 0},
    {1, 2, "IDS_TB_POSTDISP_Story", 0},
    {1, 3, "IDS_TB_POSTDGN_PERFORM_RESULT_SEISTYPE_FREQUENT", 0},
    {2, 3, "IDS_TB_POSTDISP_Level_Perform", 0},
    {2, 4, "IDS_TB_POSTDGN_PERFORM_RESULT_STORY_DRIFT", 0},
    {1, 5, "IDS_TB_POSTDGN_PERFORM_RESULT_SEISTYPE_MID", 0},
    {2, 5, "IDS_TB_POSTDISP_Level_Perform", 0},
    {2, 6, "IDS_TB_POSTDGN_PERFORM_RESULT_STORY_DRIFT", 0},
    {1, 7, "IDS_TB_POSTDGN_PERFORM_RESULT_SEISTYPE_SCARCE", 0},
    {2, 7, "IDS_TB_POSTDISP_Level_Perform", 0},
    {2, 8, "IDS_TB_POSTDGN_PERFORM_RESULT_STORY_DRIFT", 0},
    {1, 9, "IDS_TB_POSTDISP_Seq_Num", 0},
};
constexpr TBHeaderGroup kGroups_DgnPerformResultDrft[] = {{1, 1, 2, 1}, {1, 2, 2, 2}, {1, 3, 1, 4},
                                                          {1, 5, 1, 6}, {1, 7, 1, 8}, {1, 9, 2, 9}};
constexpr int kFields_DgnPerformResultDrft = 9;

void PrefInfo_DgnPerformResultDrft(CArray<STBPrefItem>* pItems) {
  TBResultColumns::AppendPrefItems(kColumns_DgnPerformResultDrft, pItems);
}

}  // namespace

TB_RESULT_REGISTRATION(CTBPostDgnPerformResultDrft, s_reg_DgnPerformResultDrft, PrefInfo_DgnPerformResultDrft);
static CTBPostIndexRegistration s_index_DgnPerformResultDrft({186}, [](int) -> CTBPostDS* {
  return new CTBPostDgnPerformResultDrft;
});

CTBPostDgnPerformResultDrft::CTBPostDgnPerformResultDrft() : CTBPostDgnPerformDS(186) {}

bool CTBPostDgnPerformResultDrft::IsOfferedType(int nMembType) const {
  return m_pPerform && m_pPerform->CheckMembType_PerformDgnDrft(nMembType) != 0;
}

bool CTBPostDgnPerformResultDrft::IsTargetMember(UINT nMemb) const {
  const T_PMEMB_D* pm = nMemb && m_pPMemb ? m_pPMemb->Find(nMemb) : nullptr;
  return pm && IsOfferedType(pm->nType);
}

void CTBPostDgnPerformResultDrft::BuildColumnHeader() {
  TBResultColumns::BuildHeader(m_pCore, 2, kFields_DgnPerformResultDrft, kTitles_DgnPerformResultDrft,
                               kGroups_DgnPerformResultDrft);
}

void CTBPostDgnPerformResultDrft::DeclareRecordFields() {
  TBResultColumns::DeclareFields(m_pCore, kColumns_DgnPerformResultDrft, kFields_DgnPerformResultDrft - 1);
}

int CTBPostDgnPerformResultDrft::UserDefinedInit() {
  const TBStoryStyleSpan spans[] = {
      {1, 1, TBStoryStyleSpan::NUMBER, 0},
      {2, 3, TBStoryStyleSpan::TEXT},
      {4, 4, TBStoryStyleSpan::NUMBER, kDriftDecimals_DgnPerformResultDrft},
      {5, 5, TBStoryStyleSpan::TEXT},
      {6, 6, TBStoryStyleSpan::NUMBER, kDriftDecimals_DgnPerformResultDrft},
      {7, 7, TBStoryStyleSpan::TEXT},
      {8, 8, TBStoryStyleSpan::NUMBER, kDriftDecimals_DgnPerformResultDrft},
      {9, 9, TBStoryStyleSpan::ORDER},
  };
  TBStoryFrame::ApplyStyles(m_pCore, 18, kFields_DgnPerformResultDrft, spans);
  TBResultColumns::ApplyTablePreference(m_pCore, s_reg_DgnPerformResultDrft.GetTableName());
  m_pCore->GetSort()->AddSortInfo(kFields_DgnPerformResultDrft, 1);
  m_pCore->GetSort()->AddSortInfo(1, 1);
  return 1;
}

int CTBPostDgnPerformResultDrft::LoadResultRecord(int n) {
  if (n < 1 || n > GetResultRecordCount()) return 0;
  m_nCurRec = n;
  m_rec.Initialize();
  const UINT nMemb = m_aShown[n - 1];
  m_bNoResult = 1;
  if (!IsTargetMember(nMemb)) return 0;
  // A member without a result is still a row: its key, story and dashes.
  if (m_pPerform && m_pPerform->ReadPerformDesignDrift(nMemb, m_rec)) m_bNoResult = 0;
  return 1;
}

void CTBPostDgnPerformResultDrft::GetRecordTexts(CString* pTexts) {
  UINT nMemb = 0;
  const T_PMEMB_D* pm = CurrentMember(nMemb);
  if (!pm) return;
  PutMemberTexts(pTexts, nMemb, *pm, kFields_DgnPerformResultDrft);
  for (int b = 0; b < 3; ++b) {
    const T_RPFD_BASE& block = m_rec.Block(b);
    // A member whose drift could not be read has no level either: the
    // cleared record's level 0 would read as a result.
    pTexts[2 + 2 * b] = m_bNoResult ? CString("-") : GetPerformLevelText(block.nLevel);
    if (m_bNoResult || !block.bValid) pTexts[3 + 2 * b] = "-";
    else TBResultColumns::SetReal(pTexts[3 + 2 * b], block.dDrift);
  }
}

void CTBPostDgnPerformResultDrft::CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) {
  if (!m_pCore) return;
  const int nField = m_pCore->GetRecCtrl()->GetFldID(nRow, nCol);
  // A drift is red where it falls short of the level its member's part
  // asks at that earthquake level; a level field never is.
  if (nField != 4 && nField != 6 && nField != 8) return;
  const int nRec = m_pCore->GetRecCtrl()->GetRecNo(nRow);
  T_RPFD_D rec;
  if (nRec < 1 || nRec > m_aShown.GetSize() || !m_pPerform || !m_pPerform->ReadPerformDesignDrift(m_aShown[nRec - 1], rec))
    return;
  const T_RPFD_BASE& block = rec.Block((nField - 4) / 2);
  if (block.bValid && !block.MeetsTarget()) style.SetTextColor(RGB(255, 0, 0));
}
