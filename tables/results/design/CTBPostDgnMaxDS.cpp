/*
 * Drives the tables that list failing members with their check values and limits, each configured
 * by a constant descriptor. GetRecordKeys offers members, ActiveMakeCustom narrows the record key
 * list to the failing ones in m_aShown, and LoadResultRecord makes one of them current and calls
 * the derived reader. GetRecordTexts and GetRecordNumber then serve that current record, so a load
 * must come before them. m_bNoResult carries the outcome of the load to both. Note rows are
 * reserved once the record count is set and filled after each redraw.
 */
#include "tables/results/design/CTBPostDgnMaxDS.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CCheckerCtrl.h"
#include "CClassLcug.h"
#include "CClassPMemb.h"
#include "CClassPStor.h"
#include "CClassStor.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "CPostCtrl.h"
#include "CTBCore.h"
#include "framework/CTBPostStoryDS.h"

namespace {

constexpr COLORREF kFailText_DgnMaxDS = RGB(255, 0, 0);
// The identifiers the checker's tracer stores for a design finding.
constexpr int kTracerIds_DgnMaxDS[] = {33818, 34601, 34602, 34603, 34604};

bool IsDesignType_DgnMaxDS(int nType) {
  return std::find(std::begin(CTBPostDgnMaxDS::kDesignTypes), std::end(CTBPostDgnMaxDS::kDesignTypes), nType) !=
         std::end(CTBPostDgnMaxDS::kDesignTypes);
}

}  // namespace

// Only a reference to the descriptor is kept, so the descriptor must outlive the table.
CTBPostDgnMaxDS::CTBPostDgnMaxDS(const TBDgnMaxDesc& desc) : m_desc(desc) {
  m_nKind = desc.nIndex;
  m_nKeyType = 3;
  m_bLoadCaseList = 0;
  m_bStepList = 0;
}

int CTBPostDgnMaxDS::Initialize(CTBCore* pCore) {
  const int nResult = CTBPostDS::Initialize(pCore);
  m_nCurRec = 0;
  m_bNoResult = 0;
  CDataBase* pPost = m_pMDBCtrl ? m_pMDBCtrl->GetDBPost() : nullptr;
  CDataBase* pModel = m_pMDBCtrl ? m_pMDBCtrl->GetModelDB() : nullptr;
  m_pPMemb = pPost ? pPost->Get<CClassPMemb>() : nullptr;
  m_pPStor = pPost ? pPost->Get<CClassPStor>() : nullptr;
  m_pDgn = m_pDoc && m_pDoc->GetPostCtrl() ? m_pDoc->GetPostCtrl()->GetDgnCtrl() : nullptr;
  m_pStor = pModel ? pModel->Get<CClassStor>() : nullptr;
  const CClassLcug* pLcug = pModel ? pModel->Get<CClassLcug>() : nullptr;
  const T_LCUG_D* pOption = pLcug ? pLcug->Find(CClassLcug::RECORD_KEY) : nullptr;
  // Read once per Initialize; the hidden columns and the number of note rows both follow this
  // copy. Without an option record the extended checks are off.
  m_nExtCheck = pOption ? pOption->bExtCheck : 0;
  return nResult;
}

void CTBPostDgnMaxDS::BuildColumnHeader() {
  const TBDgnMaxLayout& l = m_desc.layout;
  TBResultColumns::BuildHeader(m_pCore, 2, (int)l.columns.size(), l.titles, l.groups);
}

void CTBPostDgnMaxDS::DeclareRecordFields() {
  const TBDgnMaxLayout& l = m_desc.layout;
  TBResultColumns::DeclareFields(m_pCore, l.columns, (int)l.columns.size() - 1);
}

int CTBPostDgnMaxDS::UserDefinedInit() {
  const TBDgnMaxLayout& l = m_desc.layout;
  const int N = (int)l.columns.size();
  // With one key field, checks 4 to 20 and a text as last check, the spans are 1 number, 2 to 3
  // text, 4 to 19 number, 20 text and 21 order.
  const TBStoryStyleSpan spans[] = {
      {1, l.nKeyFields, TBStoryStyleSpan::NUMBER, 0},
      {l.nKeyFields + 1, l.nKeyFields + 2, TBStoryStyleSpan::TEXT},
      {l.nFirstCheck, l.nLastCheck - (l.bLastCheckText ? 1 : 0), TBStoryStyleSpan::NUMBER, 2},
      {l.nLastCheck, l.nLastCheck, l.bLastCheckText ? TBStoryStyleSpan::TEXT : TBStoryStyleSpan::NUMBER, 2},
      {N, N, TBStoryStyleSpan::ORDER},
  };
  TBStoryFrame::ApplyStyles(m_pCore, 18, N, spans, 2);
  m_pCore->SetRowHeight(1, 1, 36, nullptr, GX_NOREDRAW);
  // A first extended field of 0 means the layout has none, so nothing is hidden.
  if (!m_nExtCheck && l.nExtFirst > 0)
    m_pCore->GetVisibleCtrl()->HideColsByIntend(CTBCore::GridColOf(l.nExtFirst), CTBCore::GridColOf(l.nExtLast), 1);
  TBResultColumns::ApplyTablePreference(m_pCore, m_desc.pfnName());
  // The story sequence is added as sort key before the member number, so members of one story are
  // ordered by number.
  m_pCore->GetSort()->AddSortInfo(N, 1);
  m_pCore->GetSort()->AddSortInfo(1, 1);
  return 1;
}

bool CTBPostDgnMaxDS::IsTracerFilterActive() const {
  return m_pDoc && m_pDoc->IsTracerMode() &&
         std::find(std::begin(kTracerIds_DgnMaxDS), std::end(kTracerIds_DgnMaxDS), m_pDoc->GetTableID4Checker()) !=
             std::end(kTracerIds_DgnMaxDS);
}

bool CTBPostDgnMaxDS::IsOwnType(int nType) const {
  return std::find(m_desc.types.begin(), m_desc.types.end(), nType) != m_desc.types.end();
}

bool CTBPostDgnMaxDS::PassesMaterial(UINT nMemb) const {
  if (!m_pPMemb) return false;
  const CString t = m_pPMemb->GetMatlType(nMemb);
  // An unreadable material type comes back empty and never matches.
  return !t.IsEmpty() && t == m_desc.pszMatl;
}

// Without a design controller the answer is 1, a pass, and the flags stay as the caller set them.
// The lists keep only members with verdict 0, so they are then empty.
int CTBPostDgnMaxDS::Verdict(UINT nMemb, int* pFlags) const { return m_pDgn ? m_pDgn->IsOK(nMemb, pFlags) : 1; }

int CTBPostDgnMaxDS::LoadResultRecord(int n) {
  if (n < 1 || n > GetResultRecordCount()) return 0;
  m_nCurRec = n;
  // Done before the tests below, so a load that ends early does not leave the previous member's
  // values in the record.
  InitResult();
  // With this option the check cells show "-" even when the material or tracer test ends the load
  // before the reader runs.
  if (m_desc.bEarlyNoResult) m_bNoResult = 1;
  const UINT nMemb = m_aShown[n - 1];
  if (!PassesMaterial(nMemb) || !m_pDoc) return 0;
  // Applied to each load whatever bTracerOffer says; that setting only governs the offered list.
  if (IsTracerFilterActive()) {
    const CCheckerCtrl* pChk = m_pDoc->GetChekCtrl();
    if (!pChk || !pChk->IsTracedMemb(nMemb)) return 0;
  }
  // Set before the reader and cleared only after it succeeds. On failure m_nCurRec still points at
  // the record, so its member, story and level are shown with "-" in the checks.
  m_bNoResult = 1;
  if (!ReadResult(nMemb)) return 0;
  m_bNoResult = 0;
  return 1;
}

void CTBPostDgnMaxDS::GetRecordTexts(CString* pTexts) {
  using namespace TBResultColumns;
  if (m_nCurRec < 1 || m_nCurRec > GetResultRecordCount() || !m_pPMemb) return;
  const UINT nMemb = m_aShown[m_nCurRec - 1];
  const T_PMEMB_D* pm = m_pPMemb->Find(nMemb);
  // When the member cannot be found, the caller's texts are left untouched.
  if (!pm) return;
  const TBDgnMaxLayout& l = m_desc.layout;
  const int N = (int)l.columns.size();
  SetInt(pTexts[0], nMemb);
  double dLevel = 0;
  if (m_pPStor) {
    pTexts[1] = m_pPStor->GetNameWithModule(pm->nStorK);
    m_pPStor->GetStorTopLevel(pm->nStorK, dLevel);
  }
  // Stored in metres; shown in the current length unit its title names.
  if (const CUnitCtrl* pUnit = m_pDoc ? m_pDoc->GetUnitCtrl() : nullptr) dLevel /= pUnit->GetConvertFactorCurrent(DBU_LENGTH);
  SetReal(pTexts[2], dLevel);
  for (int f = l.nFirstCheck; f <= l.nLastCheck; ++f) {
    // Field numbers count from 1 and texts from 0, hence the f - 1.
    if (m_bNoResult) pTexts[f - 1] = "-";
    else SetReal(pTexts[f - 1], CheckValue(f));
  }
  SetInt(pTexts[N - 1], m_pPStor ? m_pPStor->GetSeqConsiderModule(pm->nStorK) : 0);
}

BOOL CTBPostDgnMaxDS::GetRecordNumber(int nField, double& d) {
  if (m_nCurRec < 1 || m_nCurRec > GetResultRecordCount()) return FALSE;
  const TBDgnMaxLayout& l = m_desc.layout;
  const UINT nMemb = m_aShown[m_nCurRec - 1];
  // The member number and the sequence are available even without a result; story and level fall
  // through to FALSE.
  if (nField == 1) {
    d = nMemb;
    return TRUE;
  }
  if (nField == (int)l.columns.size()) {
    const T_PMEMB_D* pm = m_pPMemb ? m_pPMemb->Find(nMemb) : nullptr;
    if (!pm || !m_pPStor) return FALSE;
    d = m_pPStor->GetSeqConsiderModule(pm->nStorK);
    return TRUE;
  }
  if (nField >= l.nFirstCheck && nField <= l.nLastCheck && !m_bNoResult) {
    d = CheckValue(nField);
    // A derived table returns NaN for a check without a value, and it must not pass for a number.
    return std::isfinite(d) ? TRUE : FALSE;
  }
  return FALSE;
}

void CTBPostDgnMaxDS::CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) {
  if (!m_pCore) return;
  const TBDgnMaxLayout& l = m_desc.layout;
  const int nField = m_pCore->GetRecCtrl()->GetFldID(nRow, nCol);
  if (nField < l.nFirstCheck || nField > (l.nPaintLast ? l.nPaintLast : l.nLastCheck)) return;
  const UINT nMemb = RowMember(nRow);
  if (!nMemb) return;
  // Flags start at 1, so one that the verdict does not write leaves its cell unpainted.
  int flags[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  Verdict(nMemb, flags);
  // A value and its limit share a flag: with checks from field 4, fields 4 and 5 use flag 0, 18
  // and 19 use flag 7, and 20 uses flag 8. Ten flags reach as far as field 23, so a layout with
  // more painted fields needs a longer array.
  if (!flags[(nField - l.nFirstCheck) / 2]) style.SetTextColor(kFailText_DgnMaxDS);
}

UINT CTBPostDgnMaxDS::RowMember(ULONG nRow) const {
  // Goes through the record number, because a grid row is not an index into m_aShown. A row
  // without a record gives 0, and so does a text that is not a number.
  const int nRec = m_pCore->GetRecCtrl()->GetRecNo(nRow);
  const std::vector<CString>* pTexts = nRec ? m_pCore->GetRecordTexts(nRec) : nullptr;
  return pTexts && !pTexts->empty() ? (UINT)std::atoi((*pTexts)[0].GetString()) : 0;
}

int CTBPostDgnMaxDS::GetReservedRowCount() const {
  const TBDgnMaxLayout& l = m_desc.layout;
  // The added 1 is the closing band. With seven notes, two of them extended, this gives 8 rows
  // when the option is on and 6 when it is off; the extended notes must be last in the list, since
  // the count is cut from the end.
  return (int)l.notes.size() - (m_nExtCheck ? 0 : l.nExtNotes) + 1;
}

void CTBPostDgnMaxDS::AfterSetRecCount() {
  // Reserves the same count that AfterRedrawTable later fills; both take it from
  // GetReservedRowCount.
  if (m_pCore) m_pCore->InsertPrePostRows(GetReservedRowCount(), 0);
}

void CTBPostDgnMaxDS::WriteNoteRow(CTBCore* pCore, ULONG nRow, ULONG nFirst, ULONG nLast, const CString& text) {
  pCore->SetCoveredCellsRowCol(nRow, nFirst, nRow, nLast, GX_NOREDRAW);
  CGXStyle style;
  style.SetHorizontalAlignment(DT_LEFT).SetValue(text);
  // The text goes into the first cell only, which stands for the whole covered range.
  pCore->SetStyleRange(CGXRange(nRow, nFirst), style, gxOverride, 0, GX_NOREDRAW);
}

void CTBPostDgnMaxDS::WriteNoteBand(CTBCore* pCore, ULONG nRow, ULONG nFirst, ULONG nLast, int r, int g, int b,
                                    const CString& text) {
  pCore->SetCoveredCellsRowCol(nRow, nFirst, nRow, nLast, GX_NOREDRAW);
  CGXStyle style;
  style.SetHorizontalAlignment(DT_CENTER)
      .SetVerticalAlignment(DT_VCENTER)
      .SetControl(GX_IDS_CTRL_STATIC)
      .SetReadOnly(TRUE)
      .SetInterior(RGB(r, g, b))
      .SetTextColor(RGB(255, 255, 0))
      .SetValue(text);
  pCore->SetStyleRange(CGXRange(nRow, nFirst), style, gxOverride, 0, GX_NOREDRAW);
}

void CTBPostDgnMaxDS::AfterRedrawTable() {
  if (!m_pCore) return;
  ULONG nTop = 0, nLeft = 0, nBottom = 0, nRight = 0;
  m_pCore->GetPreRecRange(nTop, nLeft, nBottom, nRight);
  // A top row of 0 means that no rows are reserved, so there is nothing to write.
  if (nTop == 0) return;
  const TBDgnMaxLayout& l = m_desc.layout;
  const int nNotes = GetReservedRowCount() - 1;
  // The band's cell is read-only, so the lock is lifted while the rows are rewritten, and the old
  // setting is put back at the end.
  const BOOL bOldLock = m_pCore->GetParam()->SetLockReadOnly(FALSE);
  for (int i = 0; i < nNotes && nTop + (ULONG)i <= nBottom; ++i) {
    const ULONG nRow = nTop + (ULONG)i;
    // The explanation covers the first column and nExplainCols more: starting at column 1 with 4,
    // it spans 1 to 5 and the formula starts at 6.
    const ULONG nSplit = nLeft + (ULONG)l.nExplainCols;
    WriteNoteRow(m_pCore, nRow, nLeft, nSplit, CMsgDll::LoadStr(l.notes[(size_t)i].pszExplainKey));
    WriteNoteRow(m_pCore, nRow, nSplit + 1, nRight, CMsgDll::LoadStr(l.notes[(size_t)i].pszFormulaKey));
  }
  // The band takes the row after the last note, and is written only if that row lies in the
  // reserved range.
  if (nTop + (ULONG)nNotes <= nBottom) WriteNoteBand(m_pCore, nTop + (ULONG)nNotes, nLeft, nRight, 0, 0, 255, CString());
  m_pCore->GetParam()->SetLockReadOnly(bOldLock);
}

void CTBPostDgnMaxDS::FillKeyList(CArray<UINT>& keys) {
  keys.RemoveAll();
  if (!m_bDlgOpened || !m_pPMemb) return;
  m_pPMemb->GetKeyList(keys);
  // A member that cannot be read is dropped, as its type cannot be tested.
  KeepKeys(keys, [&](UINT k) {
    const T_PMEMB_D* pm = m_pPMemb->Find(k);
    if (!pm || !IsOwnType(pm->nType)) return false;
    int flags[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    return Verdict(k, flags) == 0;
  });
}

void CTBPostDgnMaxDS::GetRecordKeys(CArray<UINT>& keys) {
  // After the first call the list may hold the user's choice, so it is returned as it is and not
  // scanned again.
  if (m_bKeyListBuilt) {
    keys.Copy(m_aRecordKeys);
    return;
  }
  keys.RemoveAll();
  if (m_pPMemb) m_pPMemb->GetKeyList(keys);
  const bool bTracer = m_desc.bTracerOffer && IsTracerFilterActive();
  // m_pDoc is known to be set here, because the filter counts as active only with a document.
  const CCheckerCtrl* pChk = bTracer ? m_pDoc->GetChekCtrl() : nullptr;
  KeepKeys(keys, [&](UINT k) {
    // With the filter on but no checker available, no member is offered.
    if (bTracer && !(pChk && pChk->IsTracedMemb(k))) return false;
    const T_PMEMB_D* pm = m_pPMemb ? m_pPMemb->Find(k) : nullptr;
    // Tests against all the design types and not the table's own; the narrowing happens in
    // ActiveMakeCustom.
    return pm && IsDesignType_DgnMaxDS(pm->nType);
  });
  m_aRecordKeys.Copy(keys);
  m_bKeyListBuilt = 1;
}

void CTBPostDgnMaxDS::ActiveMakeCustom(TB_ACTIVE_PARAM*) {
  m_aShown.RemoveAll();
  for (int i = 0; i < m_aRecordKeys.GetSize(); ++i) {
    const UINT k = m_aRecordKeys[i];
    const T_PMEMB_D* pm = m_pPMemb ? m_pPMemb->Find(k) : nullptr;
    // Type and material are tested first, so the verdict below is asked only for members the table
    // could show.
    if (pm && PassesMaterial(k) && IsOwnType(pm->nType)) m_aShown.Add(k);
  }
  // Only failing members stay, in their order; one pass, so a large
  // selection costs one verdict per member.
  KeepKeys(m_aShown, [&](UINT k) {
    int flags[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    return Verdict(k, flags) == 0;
  });
}
