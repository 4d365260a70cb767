#include "framework/CTBRecordTableCore.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unordered_set>

#include "CClassPont.h"
#include "CClassStor.h"
#include "CTBCheckListComboBox.h"
#include "ICmdDialog.h"
#include "TBTextUtil.h"
#include "framework/TBCellText.h"
#include "framework/TBPendingText.h"

CTBRecordTableCore::CTBRecordTableCore(const Settings& settings, std::vector<ColumnInfo> cols)
    : m_core(settings), m_colInfo(std::move(cols)) {
  for (const ColumnInfo& c : m_colInfo) {
    CString title = (c.nFlags & TBC_TITLE_TEXT) ? CString(c.pszTitle) : CMsgDll::LoadStr(c.pszTitle);
    AddColInfo(title, (int)c.nKind, c.nUnit);
  }
  AddKeyColID(0);
  if (m_core.pDependent) {
    m_depOf.assign(m_colInfo.size(), -1);
    m_controlOf.assign(m_colInfo.size(), 0);
    for (size_t i = 0; i < m_core.pDependent->dependents.size(); ++i) {
      const int id = m_core.pDependent->dependents[i];
      if (id >= 0 && (size_t)id < m_depOf.size()) m_depOf[(size_t)id] = (int)i;
    }
    const auto& controls = m_core.pDependent->controls;
    for (size_t k = 0; k < controls.size(); ++k)
      if (controls[k] >= 0 && (size_t)controls[k] < m_controlOf.size() && !m_controlOf[(size_t)controls[k]])
        m_controlOf[(size_t)controls[k]] = (int)k + 1;
  }
}

CString CTBRecordTableCore::StoryChoices() { return CTBColumnServices::StoryListText(GetDB()); }
CString CTBRecordTableCore::PontNameChoices() { return CTBColumnServices::PontNameListText(GetDB()); }

// ---- Values the writers share ---------------------------------------------------

const CString& CTBRecordTableCore::StoryName(UINT nStorKey) {
  if (!m_bBulk) return m_strStoryTmp = GetStorName(nStorKey);
  return Story(nStorKey).name;
}

double CTBRecordTableCore::StoryTopLevel(UINT nStorKey) {
  if (!m_bBulk) return TopLevelOf(nStorKey);
  return Story(nStorKey).level;
}

const std::string& CTBRecordTableCore::ChoiceText(const STBChoiceList& L, int nCode) {
  if (!m_bBulk) return m_choiceTmp = TBChoices::TextOf(L, nCode).str();
  // A row asks the same list again and again: the last one is tried first.
  if (m_nLastChoice >= m_choiceTexts.size() || m_choiceTexts[m_nLastChoice].first != &L) {
    auto it = std::find_if(m_choiceTexts.begin(), m_choiceTexts.end(), [&](const auto& e) { return e.first == &L; });
    if (it == m_choiceTexts.end()) {
      std::vector<std::string> texts;
      for (const STBChoice& c : L.items) texts.push_back(TBChoices::TextOf(L, c.nCode).str());
      texts.push_back(L.pszOutside ? CMsgDll::LoadStr(L.pszOutside).str() : std::string());
      m_choiceTexts.emplace_back(&L, std::move(texts));
      it = std::prev(m_choiceTexts.end());
    }
    m_nLastChoice = (size_t)(it - m_choiceTexts.begin());
  }
  const std::vector<std::string>& texts = m_choiceTexts[m_nLastChoice].second;
  // Most lists number their items 0, 1, 2...: the code is the place, with
  // no search whose branch would follow the record's value.
  if ((size_t)nCode < L.items.size() && L.items[(size_t)nCode].nCode == nCode) return texts[(size_t)nCode];
  size_t i = 0;
  while (i < L.items.size() && L.items[i].nCode != nCode) ++i;
  return texts[i];
}

CTBRecordTableCore::BulkScope::BulkScope(CTBRecordTableCore& t, BOOL bStored)
    : m_t(t), m_bOldBulk(t.m_bBulk), m_bOldStored(t.m_bWritingStored) {
  if (!t.m_bBulk) {
    t.m_stories.clear();
    t.m_choiceTexts.clear();
  }
  t.m_bBulk = TRUE;
  t.m_bWritingStored = bStored;
}

const CTBRecordTableCore::StoryInfo& CTBRecordTableCore::Story(UINT nStorKey) {
  auto it = m_stories.find(nStorKey);
  if (it != m_stories.end()) return it->second;
  StoryInfo& s = m_stories[nStorKey];
  s.name = GetStorName(nStorKey);
  s.level = TopLevelOf(nStorKey);
  return s;
}

double CTBRecordTableCore::TopLevelOf(UINT nStorKey) {
  CDataBase* pDB = GetDB();
  CClassStor* pStor = pDB ? pDB->Get<CClassStor>() : nullptr;
  return pStor ? pStor->GetStorTopLevel(nStorKey) : 0.0;
}

// ---- Refusals of readers ----------------------------------------------------------

void CTBRecordTableCore::RefuseNamedText(const char* pszFormatKey, const CString& s, int n) {
  CString msg;
  msg.Format(CMsgDll::LoadStr(pszFormatKey), ReadingColumnTitle().GetString(), s.GetString(), n);
  RefuseText(msg);
}

UINT CTBRecordTableCore::NodeKeyOfNumber(const CString& s) {
  CDataBase* pDB = GetDB();
  CClassPont* pPont = pDB ? pDB->Get<CClassPont>() : nullptr;
  const UINT nKey = pPont && !s.IsEmpty() ? pPont->GetPontKeyByNo((UINT)std::atol(s)) : 0;
  if (nKey == 0) {
    if (s.IsEmpty()) RefuseText(ReadingColumnTitle() + ": " + CMsgDll::LoadStr("IDS_TB_has_not_been_entered"));
    else {
      CString msg;
      msg.Format(CMsgDll::LoadStr("IDS_TB_NODE_UNKNOWN"), s.GetString());
      RefuseText(msg);
    }
  }
  return nKey;
}

// ---- Opening ------------------------------------------------------------------------

void CTBRecordTableCore::InitTable(CView*) {
  HasRecordClass();
  CTBCommon::Initialize();
  CBulkChange bulk(*this);
  BOOL bOldRO = GetParam()->SetLockReadOnly(FALSE);
  CGXStyle standard;
  standard.SetFont(CGXFont().SetSize(10));
  ChangeStandardStyle(standard, gxOverride, GX_NOREDRAW);
  if (m_core.nHeaderHeight > 0) SetRowHeight(0, 0, m_core.nHeaderHeight, nullptr, GX_NOREDRAW);
  ApplyColumnStyles();
  OnInitColumns();
  EnableInsertRowByPressingKey(m_core.bInsertByKey);
  EnableAppendRow(m_core.bAppendRow);
  ClearSortInfo();
  for (const STBSortDef& d : m_core.sort) AddSortInfo(d.nColID, d.nSortType, d.nSortOrder);
  SetTableName(RegisteredName());
  ApplyPreference();
  GetParam()->SetLockReadOnly(bOldRO);
}

CString CTBRecordTableCore::RegisteredName() const {
  if (!m_core.pReg) return CString();
  if (!m_core.pReg->GetTableName().IsEmpty()) return m_core.pReg->GetTableName();
  return m_core.pReg->GetRequestedName();
}

void CTBRecordTableCore::ApplyColumnStyles() {
  for (int id = 0; id < NCols(); ++id) {
    const ColumnInfo& c = m_colInfo[(size_t)id];
    ROWCOL col;
    if (!GetColumnNoFor(id, col)) continue;
    CGXStyle st;
    st.SetHorizontalAlignment((c.nFlags & TBC_LEFT) ? DT_LEFT : (c.nFlags & TBC_CENTER) ? DT_CENTER : DT_RIGHT);
    if (c.nFlags & TBC_READONLY) st.SetReadOnly(TRUE);
    if (c.nFlags & TBC_DISABLED) st.SetEnabled(FALSE);
    if (c.nFormat >= 0) st.SetFormat(c.nFormat);
    if (c.nPlaces >= 0) st.SetPlaces(c.nPlaces);
    SetStyleRange(CGXRange().SetCols(col), st, gxOverride, 0, GX_NOREDRAW);
    if (c.pfnChoices && (c.nFlags & TBC_CHECKLIST))
      SetStyleRangeCheckListComboBox(CGXRange().SetCols(col), c.pfnChoices());
    else if (c.pfnChoices)
      CTBColumnServices::ApplyList(*this, 0, col, c.pfnChoices(), "0", "0", "1", nullptr, TRUE);
    if (c.nFlags & TBC_HIDDEN) HideColsByIntend(col, col, TRUE);
  }
  ApplyCaseList();
}

// ---- Rows -----------------------------------------------------------------------------

BOOL CTBRecordTableCore::RowRefused() {
  if (m_strRefusal.IsEmpty()) return FALSE;
  SetWarningText(m_strRefusal);
  return TRUE;
}

BOOL CTBRecordTableCore::ShowsStored(int nColID, const CString& text, UINT nStoredKey, const void* pStored) {
  if (nColID == 0 || !m_colInfo[(size_t)nColID].bWrite) return FALSE;
  m_buf.clear();
  WriteColumn(nColID, nStoredKey, pStored, m_buf);
  return m_buf == text.str();
}

void CTBRecordTableCore::WriteRecordRow(ROWCOL nRow, UINT nKey, const void* pRec) {
  for (int id = 0; id < NCols(); ++id) {
    ROWCOL col;
    if (GetColumnNoFor(id, col)) WriteCell(nRow, col, id, nKey, pRec);
  }
  ResetDisabledCells(nRow);
  SetRowRecordKey(nRow, nKey);
  RecordRowWritten(nRow, nKey, pRec);
}

void CTBRecordTableCore::GetRecordSortTexts(UINT nKey, const void* pRec, CStringArray& out) {
  CTBSortInfoArray crit;
  GetEffectiveSortInfo(crit);
  out.RemoveAll();
  for (const CTBSortInfo& si : crit) {
    m_buf.clear();
    if (si.m_nColID >= 0 && si.m_nColID < NCols() && m_colInfo[(size_t)si.m_nColID].bWrite)
      WriteColumn(si.m_nColID, nKey, pRec, m_buf);
    out.Add(CString(m_buf));
  }
}

ROWCOL CTBRecordTableCore::InsertRecordRow(UINT nKey, const void* pRec) {
  CStringArray texts;
  GetRecordSortTexts(nKey, pRec, texts);
  ROWCOL nRow = 0;
  BOOL bKeyShown = FALSE;
  FindRowOf(nKey, texts, nRow, &bKeyShown);
  if (bKeyShown) return nRow;
  nRow = AfterEqualsOfLowerKeys(nRow, texts, nKey);
  if (!InsertRecord(nRow)) return 0;
  WriteRecordRow(nRow, nKey, pRec);
  return nRow;
}

ROWCOL CTBRecordTableCore::AfterEqualsOfLowerKeys(ROWCOL nRow, const CStringArray& texts, UINT nKey) {
  CTBSortInfoArray crit;
  GetEffectiveSortInfo(crit);
  std::vector<CString> want(texts.begin(), texts.end()), got;
  for (const ROWCOL nLast = GetRecordRowCount(); nRow <= nLast; ++nRow) {
    const UINT k = GetRowRecordKey(nRow);
    if (k == 0 || k > nKey) break;
    GetSortTextsOfRow(nRow, crit, got);
    if (CompareSortTexts(got, want, crit) != 0) break;
  }
  return nRow;
}

// The rows of selected records found through their sort texts, so marking
// a selection costs a search per selected key instead of a pass over every
// row. While a row is in edit its texts may not be in order: walk then.
BOOL CTBRecordTableCore::FindRowsOfKeys(const CArray<UINT>& keys, std::vector<ROWCOL>& rows) {
  if (!HasRecordClass() || IsRowInEdit()) return FALSE;
  rows.clear();
  CTBSortInfoArray crit;
  GetEffectiveSortInfo(crit);
  CStringArray texts;
  std::vector<CString> want;
  for (UINT nKey : keys) {
    const void* p = FindStored(nKey);
    if (!p) continue;
    GetRecordSortTexts(nKey, p, texts);
    ROWCOL nRow = 0;
    if (!FindRecordByKey(texts, nRow)) continue;
    // Records that sort alike stand side by side; the key tells them apart.
    want.assign(texts.begin(), texts.end());
    if (KeyRowAmongEquals(nRow, nKey, want, crit, nRow)) rows.push_back(nRow);
  }
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return TRUE;
}

ROWCOL CTBRecordTableCore::FindRecordRow(UINT nKey, const void* pRec) {
  CStringArray texts;
  GetRecordSortTexts(nKey, pRec, texts);
  ROWCOL nRow = 0;
  return FindRowOf(nKey, texts, nRow) ? nRow : 0;
}

void CTBRecordTableCore::DeleteRecordRows(std::vector<ROWCOL> rows) {
  const ROWCOL nRecords = GetRecordRowCount();
  std::erase_if(rows, [&](ROWCOL r) { return r < 1 || r > nRecords || IsAppendRow(r); });
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  RemoveRowSet(rows, GX_NOREDRAW);
}

BOOL CTBRecordTableCore::RemoveRecordRow(UINT nKey, const void* pRec) {
  ROWCOL nRow = FindRecordRow(nKey, pRec);
  return nRow ? DeleteRecord(nRow) : FALSE;
}

void CTBRecordTableCore::ReplaceRecordRow(UINT nOldKey, const void* pOld, UINT nNewKey, const void* pNew,
                                          BOOL bShowNew, BOOL bOldShown) {
  ROWCOL nRow = bOldShown ? FindRecordRow(nOldKey, pOld) : 0;
  BOOL bFound = nRow != 0;
  if (!bShowNew) {
    if (bFound) DeleteRecord(nRow);
    return;
  }
  CStringArray newTexts;
  GetRecordSortTexts(nNewKey, pNew, newTexts);
  if (bFound && FitsAt(nRow, newTexts)) {
    WriteRecordRow(nRow, nNewKey, pNew);
    return;
  }
  if (bFound) DeleteRecord(nRow);
  InsertRecordRow(nNewKey, pNew);
}

// A double-click on the row of a stored record opens the table's editor
// with the record's key, and the grid's own handling does not run; a
// double-click anywhere else is the grid's.
BOOL CTBRecordTableCore::OnLButtonDblClkRowCol(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint pt) {
  if (m_core.pszEditor && nRow >= 1 && nRow <= GetRecordRowCount() && HasRecordClass()) {
    const UINT nKey = RowKeyBeforeEdit(nRow);
    if (nKey && RecordExists(nKey)) {
      ICmdDialog::DoModal(m_core.pszEditor, reinterpret_cast<void*>((uintptr_t)nKey));
      return TRUE;
    }
  }
  return CTBCommonWnd::OnLButtonDblClkRowCol(nRow, nCol, nFlags, pt);
}

BOOL CTBRecordTableCore::KeyRefusalShown(BOOL bDone) {
  CDataBase* pDB = GetDB();
  if (bDone || !pDB || pDB->GetTransactionLog().empty()) return bDone;
  if (IsKeyInUse(pDB->GetTransactionLog().back())) SetWarningText(CMsgDll::LoadStr("IDS_TB_KEY_IN_USE"));
  return FALSE;
}

BOOL CTBRecordTableCore::DeleteRefusalShown(BOOL bDone, const std::vector<ROWCOL>& rows) {
  CDataBase* pDB = GetDB();
  if (bDone || !pDB || pDB->GetTransactionLog().empty()) return bDone;
  const DBTrCall& call = pDB->GetTransactionLog().back();
  if (call.bResult) return FALSE;
  CString reason;
  reason.Format(CMsgDll::LoadStr("IDS_TB_DELETE_REFUSED"), call.strRefusal.c_str());
  const int n = call.nRefusedItem;
  SetWarningText(n >= 0 && (size_t)n < rows.size() ? RowMessage(rows[(size_t)n], reason) : reason);
  return FALSE;
}

// ---- Row checks -------------------------------------------------------------------------

CString CTBRecordTableCore::TextAt(const CStringArray& texts, const CArray<int>& colMap, int nColID) {
  if (nColID >= colMap.GetSize()) return CString();
  int i = colMap[nColID];
  return i >= 0 && i < texts.GetSize() ? texts[i] : CString();
}

BOOL CTBRecordTableCore::CheckRowText(const CStringArray& texts, const CArray<int>& colMap, int nColID,
                                      bool bRequired, const char* pszNotEntered, CString& msg) {
  CString text = TextAt(texts, colMap, nColID);
  if (text.IsEmpty()) {
    if (!bRequired) return TRUE;
    if (!msg.IsEmpty()) msg += "\n";
    msg += GetColTitle(nColID) + ": " + CMsgDll::LoadStr(pszNotEntered);
    return TRUE;
  }
  return ValidateCellText(text, nColID) ? TRUE : FALSE;
}

BOOL CTBRecordTableCore::RowCheckDone(const CString& msg) {
  if (msg.IsEmpty()) return TRUE;
  SetWarningText(msg);
  return FALSE;
}

// Every required column must have a text (one line per empty column: its
// title and the not-entered text); given texts must pass the cell check.
BOOL CTBRecordTableCore::ValidateRowTexts(CStringArray& texts, CArray<int>& colMap) {
  return CheckRowTexts(texts, colMap, NCols(), [this](int id) {
    return (m_colInfo[(size_t)id].nFlags & TBC_REQUIRED) ? TextCheck::Required : TextCheck::Skip;
  });
}

BOOL CTBRecordTableCore::ValidateCellText(const CString& strText, int nColID) {
  if (nColID < 0 || nColID >= NCols()) return FALSE;
  unsigned f = m_colInfo[(size_t)nColID].nFlags;
  if (!(f & (TBC_CHECK_LONG | TBC_CHECK_DOUBLE))) return TRUE;
  CString text = strText;
  ConvertFormulaToValue(text);
  int nErr = 0;
  if (f & TBC_CHECK_LONG) return IsValidLongNumber(text, nErr) ? TRUE : InvalidLongNumber(nErr);
  return IsValidDoubleNumber(text, nErr) ? TRUE : InvalidDoubleNumber(nErr);
}

BOOL CTBRecordTableCore::FindRowOf(UINT nKey, const CStringArray& texts, ROWCOL& nRow, BOOL* pbKeyShown) {
  if (pbKeyShown) *pbKeyShown = FALSE;
  CTBSortInfoArray crit;
  GetEffectiveSortInfo(crit);
  std::vector<CString> want(texts.begin(), texts.end()), got;
  const ROWCOL nLast = GetRecordRowCount();
  const ROWCOL tagged = FindRowByRecordKey(nKey);
  if (tagged && tagged <= nLast && !(IsRowInEdit() && m_bEditIsInserted && GetEditRow() == tagged)) {
    GetSortTextsOfRow(tagged, crit, got);
    if (CompareSortTexts(got, want, crit) == 0) {
      nRow = tagged;
      if (pbKeyShown) *pbKeyShown = TRUE;
      return TRUE;
    }
  }
  if (!FindRecordByKey(texts, nRow) || !KeyRowAmongEquals(nRow, nKey, want, crit, nRow)) return FALSE;
  if (pbKeyShown) *pbKeyShown = TRUE;
  return TRUE;
}

BOOL CTBRecordTableCore::KeyRowAmongEquals(ROWCOL nFrom, UINT nKey, const std::vector<CString>& want,
                                           const CTBSortInfoArray& crit, ROWCOL& nRow) {
  std::string key;
  TBCellText::Int32(key, (int)nKey);
  std::vector<CString> got;
  for (ROWCOL r = nFrom, nLast = GetRecordRowCount(); r <= nLast; ++r) {
    GetSortTextsOfRow(r, crit, got);
    if (CompareSortTexts(got, want, crit) != 0) break;
    if (GetKeyStringBeforeEdit(r).str() == key) {
      nRow = r;
      return TRUE;
    }
  }
  return FALSE;
}

BOOL CTBRecordTableCore::FitsAt(ROWCOL nRow, const CStringArray& texts) {
  if (IsRowInEdit() && (GetEditRow() == nRow || m_bEditIsInserted)) return FALSE;
  CTBSortInfoArray crit;
  GetEffectiveSortInfo(crit);
  std::vector<CString> want(texts.begin(), texts.end()), got;
  if (nRow > 1) {
    GetSortTextsOfRow(nRow - 1, crit, got);
    if (CompareSortTexts(got, want, crit) >= 0) return FALSE;
  }
  if (nRow < GetRecordRowCount()) {
    GetSortTextsOfRow(nRow + 1, crit, got);
    if (CompareSortTexts(got, want, crit) < 0) return FALSE;
  }
  return TRUE;
}

// ---- Pastes ---------------------------------------------------------------------------
// A paste changes the model wholly or not at all, and a refusal shows one
// message naming the row and the reason. Every row is parsed and checked
// first in a dry run (which stops the framework before it hands over any
// row); a paste that passes is made: the framework hands over the
// overwritten rows and then the new rows, and all of them are sent as one
// transaction.
BOOL CTBRecordTableCore::PasteTextFromBuffer(const CString& text, const CGXRange& rgTarget) {
  if (m_pPaste || m_nLockEdit) return CTBCommonWnd::PasteTextFromBuffer(text, rgTarget);
  PasteRun run;
  run.nTop = std::max<ROWCOL>(1, rgTarget.top);
  run.nRecords = GetRecordRowCount();
  std::vector<std::vector<CString>> lines;
  ParseTabText(text, lines);
  const ROWCOL nLines = (ROWCOL)lines.size();
  if (m_core.pszNoNewRows && nLines > 0 && run.nTop + nLines - 1 > run.nRecords)
    return PasteRefused(RowMessage(std::max(run.nTop, run.nRecords + 1), CMsgDll::LoadStr(m_core.pszNoNewRows)));
  if (m_bAppendRow || m_bInsertByKey)
    run.nExpected = nLines;
  else
    run.nExpected = run.nTop <= run.nRecords ? std::min(nLines, run.nRecords - run.nTop + 1) : 0;
  if (run.nExpected == 0 || rgTarget.left > GetColCount()) return CTBCommonWnd::PasteTextFromBuffer(text, rgTarget);
  m_pPaste = &run;
  ClearPastedChanges();
  CTBCommonWnd::PasteTextFromBuffer(text, rgTarget);  // the dry run: parses, shows a parse refusal
  ClearPastedChanges();
  if (!run.bComplete) {
    m_pPaste = nullptr;
    return FALSE;
  }
  CString strRefusal;
  if (!CheckPastedRows(run, strRefusal)) {
    m_pPaste = nullptr;
    return PasteRefused(strRefusal);
  }
  run.bDry = FALSE;
  run.nParsed = 0;
  BOOL ok = CTBCommonWnd::PasteTextFromBuffer(text, rgTarget);  // gathers every row's change
  m_pPaste = nullptr;
  if (!ok) {
    ClearPastedChanges();
    if (GetWarningText().IsEmpty()) PasteRefused(RowMessage(run.nTop, CMsgDll::LoadStr("IDS_TB_PASTE_ROW_INVALID")));
    return FALSE;
  }
  if (SendPastedChanges()) return TRUE;
  return PasteRefused(RefusalOfPaste(run));
}

BOOL CTBRecordTableCore::PasteRefused(const CString& strMessage) {
  SetWarningText(strMessage);
  AfxMessageBox(strMessage, MB_OK | MB_ICONWARNING);
  return FALSE;
}

CString CTBRecordTableCore::RowMessage(ROWCOL nRow, const CString& strReason) {
  CString msg;
  msg.Format(CMsgDll::LoadStr("IDS_TB_PASTE_ROW"), (int)nRow, strReason.GetString());
  return msg;
}

BOOL CTBRecordTableCore::OnPastedRowParsed(BOOL ok, UINT nKey) {
  PasteRun& run = *m_pPaste;
  const ROWCOL nRow = run.nTop + run.nParsed++;
  if (!ok) {
    CString reason = GetWarningText();
    if (reason.IsEmpty()) reason = CMsgDll::LoadStr("IDS_TB_PASTE_ROW_INVALID");
    SetWarningText(RowMessage(nRow, reason));
    return FALSE;
  }
  if (!run.bDry) return TRUE;
  run.rows.push_back({nRow, nKey, nRow > run.nRecords});
  if (run.nParsed < run.nExpected) return TRUE;
  run.bComplete = TRUE;
  SetWarningText("");
  return FALSE;
}

BOOL CTBRecordTableCore::CheckPastedRows(const PasteRun& run, CString& strRefusal) {
  const bool bMods = std::any_of(run.rows.begin(), run.rows.end(), [](const PastedRow& r) { return !r.bNew; });
  const bool bAdds = std::any_of(run.rows.begin(), run.rows.end(), [](const PastedRow& r) { return r.bNew; });
  if (!HasRecordClass() || !bMods || !bAdds || !PastedRecordsKeepTheirKeys()) return TRUE;
  std::unordered_map<UINT, ROWCOL> taken;
  std::unordered_map<UINT, UINT> vacated;  // old key -> new key of overwritten rows
  for (const PastedRow& r : run.rows) {
    if (r.bNew) continue;
    const UINT nOld = KeyOfKeyText(GetKeyString(r.nRow));
    if (nOld && r.nKey && nOld != r.nKey) vacated[nOld] = r.nKey;
    if (r.nKey) taken[r.nKey] = r.nRow;
  }
  for (const PastedRow& r : run.rows) {
    if (!r.bNew || r.nKey == 0) continue;
    const bool bInUse = RecordExists(r.nKey) && !vacated.count(r.nKey);
    if (bInUse || !taken.emplace(r.nKey, r.nRow).second) {
      CString reason;
      reason.Format(CMsgDll::LoadStr("IDS_TB_PASTE_KEY_USED"), (unsigned)r.nKey);
      strRefusal = RowMessage(r.nRow, reason);
      return FALSE;
    }
  }
  return TRUE;
}

CString CTBRecordTableCore::RefusalOfPaste(const PasteRun& run) {
  CDataBase* pDB = GetDB();
  const DBTrCall* pCall = pDB && !pDB->GetTransactionLog().empty() ? &pDB->GetTransactionLog().back() : nullptr;
  if (!pCall || pCall->bResult || run.rows.empty())
    return RowMessage(run.nTop, CMsgDll::LoadStr("IDS_TB_PASTE_ROW_INVALID"));
  std::vector<ROWCOL> rowOfChange;
  for (const BOOL bNew : {FALSE, TRUE})
    for (const PastedRow& r : run.rows)
      if (r.bNew == bNew) rowOfChange.push_back(r.nRow);
  const int n = pCall->nRefusedItem;
  CString reason;
  if (n >= 0 && (size_t)n < rowOfChange.size()) {
    if (IsKeyInUse(*pCall)) reason = CMsgDll::LoadStr("IDS_TB_KEY_IN_USE");
    else reason.Format(CMsgDll::LoadStr("IDS_TB_PASTE_REFUSED"), pCall->strRefusal.c_str());
    return RowMessage(rowOfChange[(size_t)n], reason);
  }
  reason.Format(CMsgDll::LoadStr("IDS_TB_PASTE_ALL_REFUSED"), pCall->strRefusal.c_str());
  return RowMessage(rowOfChange.front(), reason);
}

// ---- Updates ----------------------------------------------------------------------------

BOOL CTBRecordTableCore::RefreshStoryCells() {
  std::vector<std::pair<int, ROWCOL>> cols;
  for (int id = 0; id < NCols(); ++id) {
    ROWCOL c;
    if ((m_colInfo[(size_t)id].nFlags & TBC_FROM_STORY) && GetColumnNoFor(id, c)) cols.emplace_back(id, c);
  }
  if (cols.empty() || !HasRecordClass()) return FALSE;
  const BOOL bOldRO = GetParam()->SetLockReadOnly(FALSE);
  const ROWCOL nRows = GetRecordRowCount(), editRow = IsRowInEdit() ? GetEditRow() : 0;
  for (ROWCOL r = 1; r <= nRows; ++r) {
    const UINT nKey = GetRowRecordKey(r);
    const void* p = nKey ? FindStored(nKey) : nullptr;
    if (!p) continue;
    for (const auto& [id, c] : cols)
      if (r != editRow || GetValueRowCol(r, c) == GetValueRowColBeforeEdit(r, c)) WriteCell(r, c, id, nKey, p);
  }
  GetParam()->SetLockReadOnly(bOldRO);
  BOOL bSortsByStory = FALSE;
  for (const CTBSortInfo& si : m_SortInfo)
    if (si.m_nColID >= 0 && si.m_nColID < NCols() && (m_colInfo[(size_t)si.m_nColID].nFlags & TBC_FROM_STORY))
      bSortsByStory = TRUE;
  if (bSortsByStory && !editRow) {
    CTBSortInfoArray sortInfo;
    sortInfo.Copy(m_SortInfo);
    SortTable(sortInfo);
  }
  return TRUE;
}

BOOL CTBRecordTableCore::ReloadRecordRows() {
  if (!HasRecordClass()) return FALSE;
  if (m_nTableRunMode != 2 && !IsRowInEdit()) {
    MakeItemEx(nullptr, -2, 0);
    return TRUE;
  }
  const ROWCOL nRows = GetRecordRowCount(), editRow = IsRowInEdit() ? GetEditRow() : 0;
  if (nRows == 0) return FALSE;
  const BOOL bOldRO = GetParam()->SetLockReadOnly(FALSE);
  std::vector<ROWCOL> gone;
  for (ROWCOL r = 1; r <= nRows; ++r) {
    if (r == editRow) continue;
    const UINT nKey = GetRowRecordKey(r);
    if (const void* p = nKey ? FindStored(nKey) : nullptr) WriteRecordRow(r, nKey, p);
    else if (nKey) gone.push_back(r);
  }
  DeleteRecordRows(std::move(gone));
  GetParam()->SetLockReadOnly(bOldRO);
  if (!editRow && !m_SortInfo.IsEmpty()) {
    CTBSortInfoArray sortInfo;
    sortInfo.Copy(m_SortInfo);
    SortTable(sortInfo);
  }
  return TRUE;
}

void CTBRecordTableCore::RewriteStoryCellsOfKeys(const std::vector<UINT>& keys) {
  if (!HasRecordClass()) return;
  const ROWCOL editRow = IsRowInEdit() ? GetEditRow() : 0;
  for (UINT k : keys) {
    const ROWCOL r = FindRowByRecordKey(k);
    const void* p = r && r != editRow && r <= GetRecordRowCount() ? FindStored(k) : nullptr;
    if (!p) continue;
    for (int id = 0; id < NCols(); ++id) {
      ROWCOL c;
      if ((m_colInfo[(size_t)id].nFlags & TBC_FROM_STORY) && GetColumnNoFor(id, c)) WriteCell(r, c, id, k, p);
    }
  }
}

void CTBRecordTableCore::ApplyCaseList() {
  ROWCOL c;
  if (!m_core.pCases || m_core.pCases->nColID < 0 || !GetColumnNoFor(m_core.pCases->nColID, c)) return;
  if (m_core.pCases->nMask < 0) SetStldNameColumn(c);
  else SetPartialStldNameColumn(c, m_core.pCases->nMask);
}

// ---- Dependent cells ----------------------------------------------------------------------

BOOL CTBRecordTableCore::GetStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle& style, GXModifyType mt, int nType) {
  BOOL bFound = CTBCommonWnd::GetStyleRowCol(nRow, nCol, style, mt, nType);
  if (!m_core.pDependent || m_bComposingDependent || nType != 0 || nRow == 0 || nCol == 0 || nRow > GetRowCount())
    return bFound;
  int nColID;
  if (!GetColumnIDFor(nCol, nColID) || nColID < 0 || (size_t)nColID >= m_depOf.size() || m_depOf[(size_t)nColID] < 0)
    return bFound;
  if (mt == gxApplyNew && style.GetIncludeEnabled()) return TRUE;
  style.SetEnabled((DependentMask(nRow) >> m_depOf[(size_t)nColID]) & 1 ? TRUE : FALSE);
  return TRUE;
}

uint64_t CTBRecordTableCore::DependentMask(ROWCOL nRow) {
  if (!m_core.pDependent) return ~uint64_t(0);
  const STBDependentCells& d = *m_core.pDependent;
  const BOOL bOld = m_bComposingDependent;
  m_bComposingDependent = TRUE;
  std::vector<CString> texts(d.controls.size());
  for (size_t k = 0; k < d.controls.size(); ++k) texts[k] = ControlText(nRow, d.controls[k]);
  m_bComposingDependent = bOld;
  return d.pfnRule(texts.data());
}

CString CTBRecordTableCore::ControlText(ROWCOL nRow, int nColID) { return TBPendingText(*this, nRow, nColID); }

BOOL CTBRecordTableCore::OnStartEditing(ROWCOL nRow, ROWCOL nCol) {
  BOOL ok = CTBCommonWnd::OnStartEditing(nRow, nCol);
  OnControlEvent(nRow, nCol);
  return ok;
}

void CTBRecordTableCore::OnModifyCell(ROWCOL nRow, ROWCOL nCol) {
  CTBCommonWnd::OnModifyCell(nRow, nCol);
  OnControlEvent(nRow, nCol);
}

void CTBRecordTableCore::OnEditNotify(ROWCOL nRow, ROWCOL nCol) {
  CTBCommonWnd::OnEditNotify(nRow, nCol);
  OnControlEvent(nRow, nCol);
}

BOOL CTBRecordTableCore::OnClickedButtonRowCol(ROWCOL nRow, ROWCOL nCol) {
  BOOL b = CTBCommonWnd::OnClickedButtonRowCol(nRow, nCol);
  OnControlEvent(nRow, nCol);
  return b;
}

void CTBRecordTableCore::ResetDisabledCells(ROWCOL nRow) {
  if (!m_core.pDependent || !m_core.pDependent->bResetDisabled) return;
  const uint64_t mask = DependentMask(nRow);
  const auto& deps = m_core.pDependent->dependents;
  for (size_t i = 0; i < deps.size(); ++i) {
    ROWCOL col;
    if (((mask >> i) & 1) || !GetColumnNoFor(deps[i], col)) continue;
    // A disabled text cell (a choice set aside) keeps its text.
    if (deps[i] >= 0 && deps[i] < NCols() && m_colInfo[(size_t)deps[i]].nKind == TBKind::Text) continue;
    const CGXCellValue* p = PeekValueRowCol(nRow, col);
    if (p && p->View() == std::string_view("0")) continue;
    StoreValueRowCol(nRow, col, std::string_view("0"), GX_VT_NUMERIC);
  }
}

void CTBRecordTableCore::OnControlEvent(ROWCOL nRow, ROWCOL nCol) {
  int nColID;
  if (!m_core.pDependent || !GetColumnIDFor(nCol, nColID) || nColID < 0 || (size_t)nColID >= m_controlOf.size() ||
      !m_controlOf[(size_t)nColID])
    return;
  if (IsRowInEdit() && GetEditRow() == nRow) ResetDisabledCells(nRow);
}

// ---- Writing rows -------------------------------------------------------------------------

WORD CTBRecordTableCore::MakeCellText(int nColID, UINT nKey, const void* pRec) {
  const ColumnInfo& c = m_colInfo[(size_t)nColID];
  m_buf.clear();
  if (c.bWrite) WriteColumn(nColID, nKey, pRec, m_buf);
  return c.nKind != TBKind::Text && !m_buf.empty() ? GX_VT_NUMERIC : GX_VT_STRING;
}

void CTBRecordTableCore::WriteCell(ROWCOL nRow, ROWCOL nCol, int nColID, UINT nKey, const void* pRec) {
  const WORD nType = MakeCellText(nColID, nKey, pRec);
  StoreValueRowCol(nRow, nCol, std::string_view(m_buf), nType);
}

std::vector<ROWCOL> CTBRecordTableCore::GridColumns(const CArray<int>& colMap) {
  std::vector<ROWCOL> cols((size_t)NCols(), 0);
  for (int id = 0; id < NCols(); ++id) {
    ROWCOL c = id < colMap.GetSize() ? (ROWCOL)colMap[id] : 0;
    if (c < 1 || c > GetColCount()) c = 0;
    cols[(size_t)id] = c;
  }
  return cols;
}

// The sort texts of the rows of a load, compared as the framework compares
// sort texts (numeric criteria: numbers first, by value; texts after them
// by bytes).
class CTBRecordTableCore::SortKeys {
 public:
  SortKeys(const CTBSortInfoArray& crit, int nCols, size_t nRows)
      : m_nCrit((size_t)crit.GetSize()), m_vals(nRows * (size_t)crit.GetSize()) {
    m_critOfCol.assign((size_t)std::max(0, nCols), std::vector<size_t>());
    m_sorts.assign((size_t)std::max(0, nCols), 0);
    for (size_t k = 0; k < m_nCrit; ++k) {
      const CTBSortInfo& c = crit[(int)k];
      m_numeric.push_back(c.m_nSortType == 0);
      m_desc.push_back(c.m_nSortOrder != 0);
      if (c.m_nColID >= 0 && c.m_nColID < nCols) {
        m_critOfCol[(size_t)c.m_nColID].push_back(k);
        m_sorts[(size_t)c.m_nColID] = 1;
      }
    }
  }
  // Whether the column is among the criteria.
  bool Sorts(int nColID) const { return m_sorts[(size_t)nColID] != 0; }
  // Out of line: only the sorted columns' cells come here.
  [[gnu::noinline]] void Capture(size_t nRow, int nColID, std::string_view text) {
    for (size_t k : m_critOfCol[(size_t)nColID]) {
      Value& v = m_vals[nRow * m_nCrit + k];
      const uint64_t nZero = 0;
      std::memcpy(v.s, &nZero, sizeof v.s);  // the text and the flags
      std::string_view suffix;
      const bool bNum = m_numeric[k] && (TBText::ParseWholeSortNumber(text, v.d, suffix) ||
                                         TBText::ParseSortNumberWithSuffix(text, v.d, suffix));
      if (bNum) v.s[7] = kNum;
      // A text, or a number's " - " suffix (a member's part), kept to
      // order equal numbers as CompareSortText does.
      if (!bNum || !suffix.empty()) Keep(v, bNum ? suffix : std::string_view(text));
    }
  }
  // After a row's values are all captured: compared with the row before
  // while both are still in the cache, so rows written in their order need
  // no second pass.
  void RowDone(size_t nRow) {
    if (m_bOutOfOrder || nRow != m_nInOrder || !m_nCrit) return;
    if (nRow > 0 && Compare(nRow - 1, nRow) > 0) m_bOutOfOrder = true;
    else m_nInOrder = nRow + 1;
  }
  // The numbers of a single criterion, one a row; FALSE unless every
  // row holds a plain number there (no text, no suffix).
  bool Numbers(std::vector<double>& out) const {
    if (m_nCrit != 1) return false;
    out.resize(m_vals.size());
    for (size_t i = 0; i < m_vals.size(); ++i) {
      const Value& v = m_vals[i];
      if (v.s[7] != kNum || v.s[0] != 0) return false;
      out[i] = v.d;
    }
    return true;
  }
  // FALSE when the rows are in order already; else the stable order.
  bool Order(std::vector<size_t>& order) const {
    const size_t n = m_nCrit ? m_vals.size() / m_nCrit : 0;
    if (!m_bOutOfOrder && m_nInOrder == n) return false;
    order.resize(n);
    for (size_t i = 0; i < n; ++i) order[i] = i;
    auto less = [this](size_t a, size_t b) { return Compare(a, b) < 0; };
    if (std::is_sorted(order.begin(), order.end(), less)) return false;
    std::stable_sort(order.begin(), order.end(), less);
    return true;
  }

 private:
  // 16 bytes: the number, then either a text of up to 6 bytes in place (a
  // part's " - 1/2", zero-padded, so it is kept and compared with no copy
  // to the pool) or the offset of a longer one in m_strs.
  struct Value {
    double d = 0.0;
    char s[8] = {};  // the text or its offset; s[7]: the flags
  };
  static constexpr char kNum = 1, kPooled = 2;
  static constexpr size_t kShort = 6;  // the longest text kept in place
  static bool IsNum(const Value& v) { return v.s[7] & kNum; }
  static bool IsPooled(const Value& v) { return v.s[7] & kPooled; }
  // A short text's bytes in the order strcmp gives them (the flags byte,
  // read along, masked off).
  static uint64_t ShortKey(const Value& v) {
    uint64_t n;
    std::memcpy(&n, v.s, 8);
    if constexpr (std::endian::native == std::endian::little) n = __builtin_bswap64(n);
    return n & ~uint64_t(0xff);
  }
  int CompareTexts(const Value& x, const Value& y) const {
    if (!IsPooled(x) && !IsPooled(y)) {
      const uint64_t a = ShortKey(x), b = ShortKey(y);
      return a < b ? -1 : (a > b ? 1 : 0);
    }
    return std::strcmp(Str(x), Str(y));
  }
  int Compare(size_t a, size_t b) const {
    for (size_t k = 0; k < m_nCrit; ++k) {
      const Value& x = m_vals[a * m_nCrit + k];
      const Value& y = m_vals[b * m_nCrit + k];
      int c;
      if (IsNum(x) && IsNum(y)) c = x.d < y.d ? -1 : (x.d > y.d ? 1 : CompareTexts(x, y));
      else if (IsNum(x) != IsNum(y)) c = IsNum(x) ? -1 : 1;
      else c = CompareTexts(x, y);
      if (m_desc[k]) c = -c;
      if (c) return c;
    }
    return 0;
  }
  const char* Str(const Value& v) const {
    if (!IsPooled(v)) return v.s;
    uint32_t nOff;
    std::memcpy(&nOff, v.s, sizeof nOff);
    return m_strs.data() + nOff;
  }
  // The text kept for the value: in place when short and free of zero
  // bytes, else in the pool, ended by a zero byte among the others.
  void Keep(Value& v, std::string_view text) {
    if (text.size() <= kShort) {
      size_t i = 0;
      while (i < text.size() && text[i] != '\0') {
        v.s[i] = text[i];
        ++i;
      }
      if (i == text.size()) return;
    }
    const uint32_t nOff = (uint32_t)m_strs.size();
    std::memset(v.s, 0, 7);
    std::memcpy(v.s, &nOff, sizeof nOff);
    v.s[7] |= kPooled;
    m_strs.append(text);
    m_strs.push_back('\0');
  }

  size_t m_nCrit;
  std::vector<char> m_numeric, m_desc;  // by criterion: a numeric order; descending
  std::vector<Value> m_vals;
  std::string m_strs;  // the texts kept, one after another
  size_t m_nInOrder = 0;       // rows 0.. this known to be in order
  bool m_bOutOfOrder = false;  // a row found before the one above it
  std::vector<std::vector<size_t>> m_critOfCol;
  std::vector<unsigned char> m_sorts;  // by column id: 1 where a criterion sorts it
};

// A stored record's cells in a new row (cols: the grid column of each
// column id, 0 where it is not shown), with keys (when given) taking the
// sort texts. Where the table resets disabled number cells to "0", the
// controlling cells are written first and a disabled cell gets its "0"
// straight away, its value never made (as ResetDisabledCells would leave
// it, and sorted as it shows). The writers only read the database: the
// row's cells are gathered (in column order, so that they store in one
// copy) and stored in one piece at the end.
void CTBRecordTableCore::WriteRowCells(ROWCOL nRow, const std::vector<ROWCOL>& cols, UINT nKey, const void* pRec,
                                       SortKeys* keys) {
  CGXRowValues& values = m_rowValues;
  values.Reset(GetColCount());
  const STBDependentCells* d = m_core.pDependent;
  const bool bReset = d && d->bResetDisabled;
  uint64_t mask = ~uint64_t(0);
  if (bReset) {
    // The controlling texts first, for the rule; stored when their column
    // comes.
    m_controlTexts.resize(d->controls.size());
    m_controlTypes.resize(d->controls.size());
    for (size_t k = 0; k < d->controls.size(); ++k) {
      const int id = d->controls[k];
      m_controlTexts[k].Empty();
      if (id < 0 || id >= NCols() || !cols[(size_t)id]) continue;
      m_controlTypes[k] = MakeCellText(id, nKey, pRec);
      m_controlTexts[k].str().swap(m_buf);  // no copy: the next writer clears m_buf anyway
    }
    mask = d->pfnRule(m_controlTexts.data());
  }
  // One place stores a cell (kept inline: a row is a handful of short
  // texts, and a call per cell would cost as much as the copy).
  for (int id = 0; id < NCols(); ++id) {
    const ROWCOL col = cols[(size_t)id];
    if (!col) continue;
    std::string_view text;
    WORD nType;
    const int k = bReset ? m_controlOf[(size_t)id] : 0;
    const int dep = bReset ? m_depOf[(size_t)id] : -1;
    if (k) {
      text = m_controlTexts[(size_t)k - 1].str();
      nType = m_controlTypes[(size_t)k - 1];
    } else if (dep >= 0 && !((mask >> dep) & 1) && m_colInfo[(size_t)id].nKind != TBKind::Text) {
      text = "0";
      nType = GX_VT_NUMERIC;
    } else {
      nType = MakeCellText(id, nKey, pRec);
      text = m_buf;
    }
    values.Set(col, text, nType);
    if (keys && keys->Sorts(id)) keys->Capture(nRow - 1, id, text);
  }
  StoreRowValues(nRow, values);
}

// ---- Filling --------------------------------------------------------------------------------

void CTBRecordTableCore::LoadRows(const std::vector<std::pair<UINT, const void*>>& items, CArray<int>& colMap) {
  std::vector<ROWCOL> cols = GridColumns(colMap);
  SortKeys keys(m_SortInfo, NCols(), items.size());
  ROWCOL nRow = 0;
  m_nLoadedRows = 0;
  // Each row stores its cells in one piece: any other value written during
  // the load (a row hook's) shows in the epoch.
  const uint64_t nEpochBefore = GetValueEpoch();
  for (const auto& it : items) {
    ++nRow;
    WriteRowCells(nRow, cols, it.first, it.second, &keys);
    keys.RowDone(nRow - 1);
    SetRowRecordKey(nRow, it.first);
    RecordRowWritten(nRow, it.first, it.second);
  }
  const bool bPlain = HasOwnCellStore() && GetValueEpoch() == nEpochBefore + nRow && nRow == GetRecordRowCount();
  auto noteLoaded = [&] {
    if (!bPlain) return;
    m_nLoadedEpoch = GetValueEpoch();
    m_nLoadedRows = nRow;
  };
  if (m_SortInfo.IsEmpty()) {
    noteLoaded();
    return;
  }
  // A single numeric criterion's numbers, read as the rows were written,
  // serve later sorts by that column.
  std::vector<double> numbers;
  if (m_SortInfo.GetSize() == 1 && m_SortInfo[0].m_nSortType == 0 && keys.Numbers(numbers))
    KeepColumnNumbers(m_SortInfo[0].m_nColID, numbers);
  std::vector<size_t> order;
  if (keys.Order(order)) {
    std::vector<ROWCOL> rows(order.size());
    for (size_t i = 0; i < order.size(); ++i) rows[i] = (ROWCOL)order[i] + 1;
    PermuteRows(1, rows, GX_NOREDRAW);
  }
  NoteRowsLoadedInOrder(m_SortInfo);
  noteLoaded();
}

BOOL CTBRecordTableCore::SourceColumnNumbers(int nColID, const std::vector<UINT>& keys, std::vector<double>& values,
                                             BOOL& bRaw) {
  const ROWCOL n = (ROWCOL)keys.size();
  if (!m_nLoadedRows || n != m_nLoadedRows || GetValueEpoch() != m_nLoadedEpoch || !HasOwnCellStore()) return FALSE;
  if (nColID < 0 || nColID >= NCols() || !m_colInfo[(size_t)nColID].bWrite ||
      m_colInfo[(size_t)nColID].nKind == TBKind::Text)
    return FALSE;
  // A disabled dependent cell was given "0", not its writer's text.
  if (m_core.pDependent && m_core.pDependent->bResetDisabled && m_depOf[(size_t)nColID] >= 0) return FALSE;
  if (!HasRecordClass() || !n) return FALSE;
  BulkScope bulk(*this, TRUE);
  const void* pFirst = keys[0] ? FindStored(keys[0]) : nullptr;
  double probe;
  bRaw = pFirst && ColumnField(nColID, pFirst, probe);
  // The number of one record; NaN (which no sort takes) when it has none.
  auto numberOf = [&](UINT nKey, const void* p) {
    double v = std::nan("");
    if (bRaw) ColumnField(nColID, p, v);
    else if (MakeCellText(nColID, nKey, p), !TBText::ParseSortNumber(m_buf, v)) v = std::nan("");
    return v;
  };
  values.resize(n);
  const UINT nMaxKey = *std::max_element(keys.begin(), keys.end());
  if ((size_t)nMaxKey <= 4 * (size_t)n + 1024 && StoredCount() <= 2 * (size_t)n + 1024) {
    // The records walked in storage order into a table by key, then read
    // by each row's key.
    struct Walk {
      CTBRecordTableCore* t;
      decltype(numberOf)* f;
      std::vector<double> byKey;
    } walk{this, &numberOf, std::vector<double>((size_t)nMaxKey + 1, std::nan(""))};
    VisitStored(
        [](void* pCtx, UINT nKey, const void* p) {
          Walk& w = *static_cast<Walk*>(pCtx);
          if (nKey < w.byKey.size()) w.byKey[nKey] = (*w.f)(nKey, p);
        },
        &walk);
    for (ROWCOL i = 0; i < n; ++i) values[i] = walk.byKey[keys[i]];
  } else {
    for (ROWCOL i = 0; i < n; ++i) {
      const void* p = keys[i] ? FindStored(keys[i]) : nullptr;
      if (!p) return FALSE;
      values[i] = numberOf(keys[i], p);
    }
  }
  // A record gone, or a cell that shows no plain number: the cells decide.
  for (double v : values)
    if (std::isnan(v)) return FALSE;
  return TRUE;
}

BOOL CTBRecordTableCore::SourceShownNumber(int nColID, UINT nKey, double& value) {
  if (nColID < 0 || nColID >= NCols() || !HasRecordClass()) return FALSE;
  const void* p = FindStored(nKey);
  if (!p) return FALSE;
  MakeCellText(nColID, nKey, p);
  return TBText::ParseSortNumber(m_buf, value) ? TRUE : FALSE;
}

// The records of the keys, in the given order; a key that no longer exists
// is skipped (its row is not made).
void CTBRecordTableCore::LoadRecordsByKeys(int nCount, UINT* pKeys, CArray<int>& colMap) {
  if (!HasRecordClass()) return;
  BulkScope bulk(*this, TRUE);
  std::vector<ROWCOL> cols = GridColumns(colMap);
  ROWCOL nRow = 0;
  for (int i = 0; i < nCount; ++i) {
    const void* p = FindStored(pKeys[i]);
    if (!p) continue;
    ++nRow;
    WriteRowCells(nRow, cols, pKeys[i], p, nullptr);
    SetRowRecordKey(nRow, pKeys[i]);
    RecordRowWritten(nRow, pKeys[i], p);
  }
  ROWCOL nRecords = GetRecordRowCount();
  if (nRow < nRecords) RemoveRows(nRow + 1, nRecords, GX_NOREDRAW);
}
