/*
 * Drives a grid whose rows stand for records: edits, deletions, insertions and pastes are checked
 * here and handed to virtual table operations that a derived class supplies. A row edit starts in
 * OnModifyCell or InsertRowByKey, which set the flags telling a new record from an existing one,
 * and ends in OnEndEditRow or OnCancelEditRow, which read and clear them. Insert and paste commit
 * an open edit before they touch other rows. Row numbers can shift while a table operation runs,
 * so code after a commit asks the grid again for the row in edit. A refusal leaves its reason in
 * the shared warning text, which is emptied before each such operation and shown when it fails.
 */
#include "CTBBrowserWnd.h"

#include <algorithm>
#include <set>

#include "CMsgDll.h"
#include "TBTextUtil.h"

IMPLEMENT_DYNAMIC(CTBBrowserWnd, CTBGrid)

CTBBrowserWnd::CTBBrowserWnd() = default;
CTBBrowserWnd::~CTBBrowserWnd() = default;

void CTBBrowserWnd::Initialize() {
  CTBGrid::Initialize();
  InitBrowserSettings();
}

void CTBBrowserWnd::InitBrowserSettings() {}

// ---- Policies -------------------------------------------------------------

void CTBBrowserWnd::EnableAppendRow(BOOL bEnable) {
  m_bAppendRow = bEnable ? TRUE : FALSE;
  // The wish for an append row and its presence are two flags, so enabling twice adds one row, not
  // two.
  if (m_bAppendRow && !m_bHasAppendRow) {
    SetRowCount(GetRowCount() + 1, GX_NOREDRAW);
    m_bHasAppendRow = TRUE;
  } else if (!m_bAppendRow && m_bHasAppendRow) {
    ROWCOL r = GetRowCount();
    // With 5 records the append row is row 6. An edit under way there is dropped without events
    // before the row goes, so no edit state is left pointing at a removed row.
    if (IsRowInEdit() && GetEditRow() == r) DropEditState();
    if (r >= 1) RemoveRows(r, r, GX_NOREDRAW);
    m_bHasAppendRow = FALSE;
  }
}

// Any non-zero value locks. The editing, key and paste handlers test m_nLockEdit themselves, in
// addition to the grid's own read-only state.
void CTBBrowserWnd::LockEditMode(int nLock) {
  m_nLockEdit = nLock;
  SetReadOnly(nLock != 0);
}

BOOL CTBBrowserWnd::CanSaveData() { return m_nLockEdit == 0 && !m_bRefuseSave; }

// ---- Rows -------------------------------------------------------------------

ROWCOL CTBBrowserWnd::GetAppendRow() { return m_bHasAppendRow ? GetRowCount() : 0; }

ROWCOL CTBBrowserWnd::GetRecordRowCount() {
  ROWCOL n = GetRowCount();
  return m_bHasAppendRow && n > 0 ? n - 1 : n;
}

// Refuses row 0 and column 0 (the headers) and rows past the last record, which also leaves out
// the append row. nColID is meaningful to the caller only on TRUE.
BOOL CTBBrowserWnd::GetRecordCellColumnID(ROWCOL nRow, ROWCOL nCol, int nType, int& nColID) {
  if (nType != 0 || nRow == 0 || nCol == 0 || nRow > GetRecordRowCount()) return FALSE;
  // A row inserted and not saved yet is a new record, like the append row.
  if (IsRowInEdit() && GetEditRow() == nRow && IsEditingNewRecord()) return FALSE;
  return GetColumnIDFor(nCol, nColID);
}

BOOL CTBBrowserWnd::SetRecordCount(ROWCOL nCount, int nMode) {
  m_nRecordCountMode = nMode;
  // The edit ends before the rows are removed, and without cancel events, because the whole
  // content is being replaced.
  DropEditState();
  ROWCOL n = GetRowCount();
  // Removing every row, instead of resizing, is what empties the ones that come back. The append
  // row goes too, so its flag is set anew: a count of 3 with an append row enabled gives 4 grid
  // rows.
  if (n > 0) RemoveRows(1, n, GX_NOREDRAW);
  m_bHasAppendRow = m_bAppendRow;
  return SetRowCount(nCount + (m_bHasAppendRow ? 1 : 0), GX_NOREDRAW);
}

BOOL CTBBrowserWnd::InsertRecord(ROWCOL nRow) {
  ROWCOL n = GetRowCount();
  if (nRow < 1) nRow = 1;
  // The row count includes the append row, so n + 1 lies behind it. Callers that want the new row
  // among the records must limit nRow themselves, as InsertRowByKey does.
  if (nRow > n + 1) nRow = n + 1;
  return InsertRows(nRow, 1, nullptr, GX_NOREDRAW);
}

BOOL CTBBrowserWnd::DeleteRecord(ROWCOL nRow) {
  if (nRow < 1 || nRow > GetRowCount()) return FALSE;
  // The append row is removed through EnableAppendRow, which also clears its flag; deleting it
  // here would leave m_bHasAppendRow set and make the last record count as the append row.
  if (IsAppendRow(nRow)) return FALSE;
  return RemoveRows(nRow, nRow, GX_NOREDRAW);
}

void CTBBrowserWnd::AdjustAppendRowNo(ROWCOL nRow) {
  if (m_bAppendRow && !m_bHasAppendRow) {
    SetRowCount(GetRowCount() + 1, GX_NOREDRAW);
    m_bHasAppendRow = TRUE;
  }
}

// ---- Values before the edit ---------------------------------------------------

CString CTBBrowserWnd::GetValueRowColBeforeEdit(ROWCOL nRow, ROWCOL nCol) {
  if (IsRowInEdit() && GetEditRow() == nRow) return GetEditRowOldValue(nCol);
  return GetValueRowCol(nRow, nCol);
}

void CTBBrowserWnd::SetValueRowColBeforeEdit(ROWCOL nRow, ROWCOL nCol, LPCSTR lpszValue) {
  if (IsRowInEdit() && GetEditRow() == nRow) {
    // For the row in edit the new value goes into the kept texts, so a cancel restores it while
    // what the user has typed stays in the cell. A column beyond the kept texts is ignored.
    if (nCol < m_editRowOld.size()) m_editRowOld[nCol] = lpszValue ? lpszValue : "";
    return;
  }
  int nID = 0;
  WORD type = GX_VT_STRING;
  // Text columns (kind 3) stay strings even when the value reads as a number.
  if (GetColumnIDFor(nCol, nID) && GetColumnKind(nID) != 3) {
    double d;
    if (TBText::ParseNumber(lpszValue, d)) type = GX_VT_NUMERIC;
  }
  StoreValueRowCol(nRow, nCol, lpszValue, type);
}

// ---- Texts ------------------------------------------------------------------

BOOL CTBBrowserWnd::ConvertFormulaToValue(CString& strText) {
  double v;
  if (!TBText::EvalFormula(strText, v)) return FALSE;
  strText.Format("%.15g", v);
  return TRUE;
}

BOOL CTBBrowserWnd::IsValidLongNumber(LPCSTR lpszText, int& nErr) { return TBText::IsValidLong(lpszText, nErr); }

BOOL CTBBrowserWnd::IsValidDoubleNumber(LPCSTR lpszText, int& nErr) {
  return TBText::IsValidDouble(lpszText, nErr);
}

BOOL CTBBrowserWnd::InvalidLongNumber(int nErr) {
  m_strWarning = CMsgDll::LoadStr("IDS_TB_INVALID_INTEGER_NUMBER");
  return FALSE;
}

BOOL CTBBrowserWnd::InvalidDoubleNumber(int nErr) {
  m_strWarning = CMsgDll::LoadStr("IDS_TB_INVALID_REAL_NUMBER");
  return FALSE;
}

void CTBBrowserWnd::ShowWarning() {
  if (!m_strWarning.IsEmpty()) AfxMessageBox(m_strWarning, MB_OK | MB_ICONWARNING);
}

int CTBBrowserWnd::CompareKey(const void* a, const void* b) {
  UINT x = *static_cast<const UINT*>(a), y = *static_cast<const UINT*>(b);
  // Compared, not subtracted: 1 - 4000000000 wraps to 294967297 in unsigned arithmetic and would
  // put the larger key first.
  return x < y ? -1 : (x > y ? 1 : 0);
}

// ---- Column ids -----------------------------------------------------------------

BOOL CTBBrowserWnd::GetColumnNoFor(int nColID, ROWCOL& nCol) {
  // Ids count from 0 and grid columns from 1. With 4 columns, id 3 gives column 4 and id 4 is
  // refused. The negative test comes before the cast, which would turn -1 into a huge number.
  if (nColID < 0 || (ROWCOL)nColID + 1 > GetColCount()) return FALSE;
  nCol = (ROWCOL)nColID + 1;
  return TRUE;
}

BOOL CTBBrowserWnd::GetColumnIDFor(ROWCOL nCol, int& nColID) {
  if (nCol < 1 || nCol > GetColCount()) return FALSE;
  nColID = (int)nCol - 1;
  return TRUE;
}

void CTBBrowserWnd::GetColumnMap(CArray<int>& colMap) {
  colMap.RemoveAll();
  for (ROWCOL c = 1; c <= GetColCount(); ++c) colMap.Add((int)c);
}

// ---- Keys -------------------------------------------------------------------------

CString CTBBrowserWnd::GetKeyString(ROWCOL nRow) {
  ROWCOL c;
  // The column lookup stands first because c has no value until it succeeds. A bad row or column
  // yields an empty text.
  if (!GetColumnNoFor(GetKeyColID(), c) || nRow < 1 || nRow > GetRowCount()) return CString();
  return GetValueRowCol(nRow, c);
}

CString CTBBrowserWnd::GetKeyStringBeforeEdit(ROWCOL nRow) {
  ROWCOL c;
  if (!GetColumnNoFor(GetKeyColID(), c) || nRow < 1 || nRow > GetRowCount()) return CString();
  return GetValueRowColBeforeEdit(nRow, c);
}

int CTBBrowserWnd::GetKeysForSelectedRows(CRowColArray& rows, CArray<UINT>& keys) {
  keys.RemoveAll();
  for (ROWCOL r : rows) {
    if (r < 1 || r > GetRecordRowCount()) continue;
    // The before-edit text still names the stored record when the user has retyped the key cell
    // without committing. A text that does not start with a number yields key 0.
    keys.Add((UINT)std::strtoul(GetKeyStringBeforeEdit(r), nullptr, 10));
  }
  return keys.GetSize();
}

// ---- Record events ------------------------------------------------------------------

void CTBBrowserWnd::GetRowTexts(ROWCOL nRow, CStringArray& texts, BOOL bBeforeEdit) {
  ROWCOL n = GetColCount();
  // One extra element, so that a grid column can index the array directly.
  texts.SetSize((int)n + 1);
  texts[0] = CString();
  for (ROWCOL c = 1; c <= n; ++c)
    texts[(int)c] = bBeforeEdit ? GetValueRowColBeforeEdit(nRow, c) : CString(GetValueRowCol(nRow, c));
}

BOOL CTBBrowserWnd::CheckEditedNumbers(ROWCOL nRow) {
  for (ROWCOL c = 1; c <= GetColCount(); ++c) {
    int nID;
    if (!GetColumnIDFor(c, nID)) continue;
    int kind = GetColumnKind(nID);
    if (kind != 1 && kind != 2) continue;
    CString text = GetValueRowCol(nRow, c);
    // Unchanged cells are skipped, so an old value that would fail the check does not block an
    // edit elsewhere in the row.
    if (text == GetValueRowColBeforeEdit(nRow, c)) continue;
    // A value chosen from a list or a box cannot be a typing error; such
    // columns may hold names although their kind is numeric.
    WORD ctrl = LookupStyleRowCol(nRow, c).GetControl();
    if (ctrl == GX_IDS_CTRL_CBS_DROPDOWNLIST || ctrl == GX_IDS_CTRL_CHECKBOX) continue;
    // The result replaces the formula in the cell before it is checked: "=1+2" is stored as 3 and
    // then tested as 3. A replacement remains in the cell even if this or a later column is
    // refused.
    if (ConvertFormulaToValue(text)) StoreValueRowCol(nRow, c, text, GX_VT_NUMERIC);
    int err = 0;
    if (kind == 1 && !IsValidLongNumber(text, err)) return InvalidLongNumber(err);
    if (kind == 2 && !IsValidDoubleNumber(text, err)) return InvalidDoubleNumber(err);
  }
  return TRUE;
}

BOOL CTBBrowserWnd::OnValidateField(ROWCOL nRow, ROWCOL nCol) { return TRUE; }

BOOL CTBBrowserWnd::OnValidateRecord(ROWCOL nRow) {
  if (m_bEditIsNew) {
    // Texts that are not yet a record are checked by the table.
    CStringArray texts;
    CArray<int> colMap;
    GetRowTexts(nRow, texts, FALSE);
    GetColumnMap(colMap);
    return ValidateRowTexts(texts, colMap);
  }
  // An existing record is never refused by the table's checks (some tables
  // refuse every text there); only the framework's number check applies.
  return CheckEditedNumbers(nRow);
}

// The record events forward to the table operations by default, so a table can override the event
// to add steps around an operation, or the operation alone.
BOOL CTBBrowserWnd::OnAddNewRecord(ROWCOL nRow) { return AddRecord(nRow); }
BOOL CTBBrowserWnd::OnModifyRecord(ROWCOL nRow) { return ModifyRecord(nRow); }
BOOL CTBBrowserWnd::OnDeleteRecord(ROWCOL nRow) { return DeleteRecordOfRow(nRow); }
BOOL CTBBrowserWnd::OnDeleteRecords(CRowColArray& rows) { return DeleteRecords(rows); }
BOOL CTBBrowserWnd::OnCanceledAddNew() { return TRUE; }
BOOL CTBBrowserWnd::OnCanceledModify() { return TRUE; }

BOOL CTBBrowserWnd::OnInsertEmptyRecord(ROWCOL nRow) {
  FillNewRowDefaults(nRow);
  return TRUE;
}

void CTBBrowserWnd::FillNewRowDefaults(ROWCOL nRow) {
  CArray<int> colMap;
  GetColumnMap(colMap);
  for (int id = 0; id < colMap.GetSize(); ++id) {
    ROWCOL c = (ROWCOL)colMap[id];
    // A cell that already has text is left alone, which keeps what the user typed to begin the
    // edit.
    if (c < 1 || c > GetColCount() || !GetValueRowCol(nRow, c).IsEmpty()) continue;
    // Id 0 gets the new key; the default texts are numbered without the key, so id 1 takes index
    // 0.
    CString text = id == 0 ? GetNewKeyText() : GetDefaultColText(id - 1);
    WORD type = GX_VT_STRING;
    double d;
    if (GetColumnKind(id) != 3 && TBText::ParseNumber(text, d)) type = GX_VT_NUMERIC;
    StoreValueRowCol(nRow, c, text, type);
  }
}

void CTBBrowserWnd::DropEditState() {
  if (IsRowInEdit()) ClearEditRow();
  m_bEditIsNew = FALSE;
  m_bEditIsInserted = FALSE;
}

BOOL CTBBrowserWnd::BeginsNewRecord(ROWCOL nRow) { return IsAppendRow(nRow); }

// ---- Grid notifications --------------------------------------------------------------

BOOL CTBBrowserWnd::OnStartEditing(ROWCOL nRow, ROWCOL nCol) {
  if (m_nLockEdit) return FALSE;
  return CTBGrid::OnStartEditing(nRow, nCol);
}

void CTBBrowserWnd::OnModifyCell(ROWCOL nRow, ROWCOL nCol) {
  // Read before the base call, which can put the row in edit; comparing before and after finds the
  // first modification. A row from InsertRowByKey is already in edit here, so its flags are not
  // reset.
  BOOL bWasInEdit = IsRowInEdit() && GetEditRow() == nRow;
  CTBGrid::OnModifyCell(nRow, nCol);
  if (!bWasInEdit && IsRowInEdit() && GetEditRow() == nRow) {
    // A row edit begins: its stored texts are now the before-edit texts.
    m_bEditIsInserted = FALSE;
    m_bEditIsNew = BeginsNewRecord(nRow);
    if (m_bEditIsNew) FillNewRowDefaults(nRow);
  }
}

BOOL CTBBrowserWnd::OnEndEditing(ROWCOL nRow, ROWCOL nCol) { return CTBGrid::OnEndEditing(nRow, nCol); }

void CTBBrowserWnd::OnEditNotify(ROWCOL nRow, ROWCOL nCol) { CTBGrid::OnEditNotify(nRow, nCol); }

BOOL CTBBrowserWnd::OnEndEditRow(ROWCOL nRow) {
  // A move of the current cell made by an update that arrives inside our
  // own commit must not commit again.
  if (m_nInCommit > 0) return TRUE;
  if (!IsRowInEdit() || GetEditRow() != nRow) return CTBGrid::OnEndEditRow(nRow);
  // Keeps a message left by an earlier operation from being shown for this one.
  m_strWarning.Empty();
  // Both flags are copied because an update arriving during the commit may clear them, for example
  // through SetRecordCount, which drops the edit state.
  BOOL bNew = m_bEditIsNew;
  BOOL bInserted = m_bEditIsInserted;
  if (!OnValidateRecord(nRow)) {
    ShowWarning();
    return FALSE;
  }
  // A counter instead of a flag, so that nested operations do not end the guard too early.
  ++m_nInCommit;
  BOOL ok = bNew ? OnAddNewRecord(nRow) : OnModifyRecord(nRow);
  --m_nInCommit;
  if (!ok) {
    // The database has the rows as they were; the row stays in edit with
    // the user's texts.
    ShowWarning();
    return FALSE;
  }
  // The update has already placed the record; the texts typed into the
  // new row are dropped. The row may have moved or gone meanwhile.
  if (IsRowInEdit()) {
    // nRow may be out of date: if a record typed in append row 4 is placed at row 2, the row in
    // edit is now row 5.
    ROWCOL r = GetEditRow();
    if (bNew && bInserted) {
      // The edit is ended before the row is removed, so the removal does not act on a row still in
      // edit.
      ClearEditRow();
      DeleteRecord(r);
    } else if (bNew) {
      // The append row stays in the grid and takes back its texts from before the edit, ready for
      // the next record. They are read before ClearEditRow ends the edit they belong to.
      for (ROWCOL c = 1; c <= GetColCount() && c < m_editRowOld.size(); ++c)
        StoreValueRowCol(r, c, m_editRowOld[c], GX_VT_STRING);
      ClearEditRow();
    } else {
      CTBGrid::OnEndEditRow(r);
    }
  }
  m_bEditIsNew = m_bEditIsInserted = FALSE;
  return TRUE;
}

void CTBBrowserWnd::OnCancelEditRow(ROWCOL nRow) {
  // Copied first, since the flags are cleared before the row is deleted and the events run. An
  // inserted row disappears on cancel, while an append row remains.
  BOOL bNew = m_bEditIsNew, bInserted = m_bEditIsInserted;
  CTBGrid::OnCancelEditRow(nRow);  // pending texts dropped, before-edit texts back
  m_bEditIsNew = m_bEditIsInserted = FALSE;
  if (bNew) {
    if (bInserted) DeleteRecord(nRow);
    OnCanceledAddNew();
  } else {
    OnCanceledModify();
  }
}

void CTBBrowserWnd::CancelRecordEdit() {
  if (IsRowInEdit()) OnCancelEditRow(GetEditRow());
}

BOOL CTBBrowserWnd::OnDeleteKey() {
  CRowColArray tops, bottoms;
  // Without selected rows the key is left to the base grid.
  if (!GetSelectedRows(tops, bottoms, TRUE, FALSE)) return CTBGrid::OnDeleteKey();
  CRowColArray rows;
  // The selection comes as paired first and last rows: 2 to 3 and 6 to 6 become 2, 3, 6.
  for (int i = 0; i < tops.GetSize(); ++i)
    for (ROWCOL r = tops[i]; r <= bottoms[i]; ++r) rows.Add(r);
  return DeleteRowsByKey(rows);
}

BOOL CTBBrowserWnd::ProcessKeys(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (nChar == VK_INSERT) return InsertRowByKey();
  return CTBGrid::ProcessKeys(nChar, nRepCnt, nFlags);
}

BOOL CTBBrowserWnd::DeleteRowsByKey(CRowColArray& rowsIn) {
  if (m_nLockEdit || !CanDeleteRowByPressingKey()) return FALSE;
  m_strWarning.Empty();
  // The set removes duplicates and sorts ascending, so overlapping selections pass a row on once.
  std::set<ROWCOL> uniq;
  ROWCOL nRecords = GetRecordRowCount();
  for (ROWCOL r : rowsIn)
    if (r >= 1 && r <= nRecords) uniq.insert(r);
  // A new row that was never saved is not a record: deleting it cancels it.
  if (IsRowInEdit() && m_bEditIsInserted && uniq.count(GetEditRow())) {
    ROWCOL r = GetEditRow();
    uniq.erase(r);
    OnCancelEditRow(r);
    std::set<ROWCOL> shifted;
    // Cancelling removed row r, so rows below it moved up by one: from 3 and 5 with the unsaved
    // row at 3, 5 becomes 4.
    for (ROWCOL x : uniq) shifted.insert(x > r ? x - 1 : x);
    uniq.swap(shifted);
  }
  if (uniq.empty()) return FALSE;
  CRowColArray rows;
  for (ROWCOL r : uniq) rows.Add(r);
  if (!CanDeleteRecords(rows)) return FALSE;
  // Removing rows can move the current cell; with the counter raised, OnEndEditRow does not start
  // a commit from inside the deletion.
  ++m_nInCommit;
  BOOL ok = rows.GetSize() == 1 ? OnDeleteRecord(rows[0]) : OnDeleteRecords(rows);
  --m_nInCommit;
  if (!ok) ShowWarning();
  return ok;
}

BOOL CTBBrowserWnd::InsertRowByKey() {
  if (m_nLockEdit || !CanInsertRowByPressingKey()) return FALSE;
  // The grid tracks a single row in edit. If its commit is refused, nothing is inserted and the
  // user's row stays open.
  if (IsRowInEdit() && !CommitEditRow()) return FALSE;
  ROWCOL nRow = 0, nCol = 0;
  if (!GetCurrentCell(nRow, nCol) || nRow < 1) nRow = GetRecordRowCount() + 1;
  // Keeps the new row ahead of the append row: with 3 records and the append row at 4, inserting
  // at 4 pushes the append row to 5.
  if (nRow > GetRecordRowCount() + 1) nRow = GetRecordRowCount() + 1;
  if (nCol < 1) nCol = 1;
  if (!InsertRecord(nRow)) return FALSE;
  if (!SetCurrentCell(nRow, nCol)) SetRightValidCell(nRow, 1);
  SetEditRow(nRow);
  // Set by hand because the row enters edit without a modification, so OnModifyCell will not do
  // it. OnInsertEmptyRecord already sees the row as a new record.
  m_bEditIsNew = TRUE;
  m_bEditIsInserted = TRUE;
  if (!OnInsertEmptyRecord(nRow)) {
    // Undone in the reverse order and without cancel events, since the insertion never took
    // effect.
    ClearEditRow();
    m_bEditIsNew = m_bEditIsInserted = FALSE;
    DeleteRecord(nRow);
    return FALSE;
  }
  return TRUE;
}

BOOL CTBBrowserWnd::PasteTextFromBuffer(const CString& text, const CGXRange& rgTarget) {
  return PasteRows(text, rgTarget.top, rgTarget.left);
}

BOOL CTBBrowserWnd::PasteRecordsText(const CString& text, ROWCOL nRow, ROWCOL nCol) {
  return PasteTextFromBuffer(text, CGXRange(nRow, nCol));
}

BOOL CTBBrowserWnd::PasteRows(const CString& text, ROWCOL nRow, ROWCOL nCol) {
  if (m_nLockEdit) return FALSE;
  // Committing first means the key texts read below belong to saved rows. The record count is also
  // taken afterwards, because the commit may add a row.
  if (IsRowInEdit() && !CommitEditRow()) return FALSE;
  m_strWarning.Empty();
  std::vector<std::vector<CString>> lines;
  ParseTabText(text, lines);
  if (lines.empty()) return FALSE;
  if (nRow < 1) nRow = 1;
  if (nCol < 1) nCol = 1;
  ROWCOL nCols = GetColCount();
  if (nCol > nCols) return FALSE;
  ROWCOL nRecords = GetRecordRowCount();
  // New records only where the table takes them.
  BOOL bCanAdd = m_bAppendRow || m_bInsertByKey;

  CArray<int> colMap;
  GetColumnMap(colMap);
  CStringArray oldKeys;
  CPtrArray modKeys, modRecs, addKeys, addRecs;
  BOOL ok = TRUE;
  // Old key texts of the overwritten rows are taken before anything else.
  std::vector<ROWCOL> modRows;
  // With 4 records, three lines pasted at row 3 overwrite rows 3 and 4, and the third line becomes
  // a new record.
  for (size_t i = 0; i < lines.size(); ++i) {
    ROWCOL r = nRow + (ROWCOL)i;
    if (r <= nRecords) {
      modRows.push_back(r);
      oldKeys.Add(GetKeyString(r));
    }
  }
  for (size_t i = 0; i < lines.size() && ok; ++i) {
    ROWCOL r = nRow + (ROWCOL)i;
    BOOL bExisting = r <= nRecords;
    // The lines that fell on existing rows still go through; the rest are dropped without an
    // error.
    if (!bExisting && !bCanAdd) break;  // nowhere to put new records
    CStringArray texts;
    texts.SetSize((int)nCols + 1);
    // Starting from the row's present texts keeps the columns the paste does not cover.
    if (bExisting) GetRowTexts(r, texts, FALSE);
    for (size_t k = 0; k < lines[i].size(); ++k) {
      ROWCOL c = nCol + (ROWCOL)k;
      // Cells beyond the last column are ignored.
      if (c > nCols) break;
      texts[(int)c] = lines[i][k];
    }
    if (!bExisting) {
      // Cells the paste leaves empty get the defaults of a new row.
      for (int id = 0; id < colMap.GetSize(); ++id) {
        int c = colMap[id];
        if (c < 1 || c > (int)nCols || !texts[c].IsEmpty()) continue;
        texts[c] = id == 0 ? GetNewKeyText() : GetDefaultColText(id - 1);
      }
    }
    // The loop stops at the first line that fails to parse. No table operation has run by then, so
    // a bad line leaves the records as they were.
    ok = bExisting ? ParseNewRecord(texts, colMap, modKeys, modRecs) : ParseNewRecord(texts, colMap, addKeys, addRecs);
  }
  // Nothing parsed counts as a failure, as when the paste starts below the last record of a table
  // that takes no new ones.
  if (ok && modKeys.IsEmpty() && addKeys.IsEmpty()) ok = FALSE;
  if (ok) {
    ++m_nInCommit;
    if (!modKeys.IsEmpty()) {
      // Only as many old keys as rows were parsed for modification.
      while (oldKeys.GetSize() > modKeys.GetSize()) oldKeys.RemoveAt(oldKeys.GetSize() - 1);
      ok = ModifyRecords(oldKeys, modKeys, modRecs);
    }
    // Additions wait for the modifications and are skipped if those are refused.
    if (ok && !addKeys.IsEmpty()) ok = AddRecords(addKeys, addRecs);
    --m_nInCommit;
  }
  // The parsed records belong to this method and are released after success and failure alike,
  // including those parsed before a bad line.
  if (!modKeys.IsEmpty() || !modRecs.IsEmpty()) FreeParsedRecords(modKeys, modRecs);
  if (!addKeys.IsEmpty() || !addRecs.IsEmpty()) FreeParsedRecords(addKeys, addRecs);
  if (!ok) ShowWarning();
  return ok;
}

// ---- Check-list combo cells ------------------------------------------------------------

BOOL CTBBrowserWnd::SetStyleRangeCheckListComboBox(const CGXRange& range, LPCSTR lpszItems) {
  CGXStyle style;
  // The cell is an ordinary drop-down list marked by a user attribute. Because of that control
  // type, CheckEditedNumbers passes over these cells even in a column of numeric kind.
  style.SetControl(GX_IDS_CTRL_CBS_DROPDOWNLIST).SetChoiceList(lpszItems).SetUserAttribute(
      GX_IDS_UA_TABLIST_SHOWALLCOLS, "checklist");
  return SetStyleRange(range, style);
}
