// CTBBrowserWnd: a grid of records. Each data row shows one record; an
// optional append row at the end takes new records. What the user does to a
// row (edit and commit, cancel, delete, insert, paste) becomes record events
// and table operations in a fixed order (see README.md):
//
//   begin edit   first modification of a row; its before-edit texts are
//                kept; an append or inserted row gets the new key and the
//                default texts in the cells the user has not typed
//   commit new   OnValidateRecord (ValidateRowTexts) -> OnAddNewRecord -> AddRecord
//   commit edit  OnValidateRecord (number check of edited numeric cells)
//                -> OnModifyRecord -> ModifyRecord
//   delete       OnDeleteRecord -> DeleteRecordOfRow | OnDeleteRecords -> DeleteRecords
//   cancel       before-edit texts restored -> OnCanceledAddNew | OnCanceledModify
//   insert key   InsertRecord -> OnInsertEmptyRecord (row then in edit as new)
//   paste        ParseNewRecord per row -> ModifyRecords and/or AddRecords
//                -> FreeParsedRecords
//
// Transactions broadcast synchronously, so a table's UpdateBuffer inserts
// and removes rows inside AddRecord/ModifyRecord. The row in edit is followed
// by identity (the grid shifts it with inserted and removed rows), and a
// refused operation leaves the row in edit with the user's texts.
#pragma once

#include "CTBGrid.h"

class CTBBrowserWnd : public CTBGrid {
  DECLARE_DYNAMIC(CTBBrowserWnd)
 public:
  CTBBrowserWnd();
  ~CTBBrowserWnd() override;

  // ---- Set-up ----------------------------------------------------------
  virtual void Initialize() override;
  virtual void InitBrowserSettings();
  // A table's cells take their text's looks from their column; a table
  // whose GetStyleRowCol gives a column's cells lists or formats of their
  // own says so for that column.
  BOOL HasCellTextStyles(ROWCOL nCol) override { return FALSE; }

  // ---- Policies --------------------------------------------------------
  // An empty last row that takes new records.
  void EnableAppendRow(BOOL bEnable);
  BOOL IsAppendRowEnabled() const { return m_bAppendRow; }
  void EnableInsertRowByPressingKey(BOOL bEnable) { m_bInsertByKey = bEnable; }
  void EnableDeleteRowByPressingKey(BOOL bEnable) { m_bDeleteByKey = bEnable; }
  virtual BOOL CanInsertRowByPressingKey() { return m_bInsertByKey; }
  virtual BOOL CanDeleteRowByPressingKey() { return m_bDeleteByKey; }
  virtual BOOL CanDeleteRecords(CRowColArray& rows) { return TRUE; }
  // 1 read-only, 0 editable. A locked table refuses every user edit and
  // CanSaveData is FALSE; the update buffer still changes its rows.
  virtual void LockEditMode(int nLock);
  int GetLockEditMode() const { return m_nLockEdit; }
  // FALSE while locked or while a refusal is injected (tests).
  virtual BOOL CanSaveData();
  void SetRefuseSave(BOOL bRefuse) { m_bRefuseSave = bRefuse; }

  // ---- Rows ------------------------------------------------------------
  // Data rows n (+ the append row); the rows are emptied. The mode is
  // recorded only.
  virtual BOOL SetRecordCount(ROWCOL nCount, int nMode = 0);
  int GetLastRecordCountMode() const { return m_nRecordCountMode; }
  // Number of record rows (the append row not counted).
  ROWCOL GetRecordRowCount();
  BOOL HasAppendRow() const { return m_bHasAppendRow; }
  // The append row, or 0 when there is none.
  ROWCOL GetAppendRow();
  BOOL IsAppendRow(ROWCOL nRow) { return nRow != 0 && nRow == GetAppendRow(); }
  // Grid-only row changes (no table operation).
  virtual BOOL InsertRecord(ROWCOL nRow);
  virtual BOOL DeleteRecord(ROWCOL nRow);
  // Keeps the append row last and present while enabled.
  virtual void AdjustAppendRowNo(ROWCOL nRow);

  // ---- Values before the edit -----------------------------------------
  BOOL IsRowInEditMode() { return IsRowInEdit(); }
  BOOL IsEditingNewRecord() const { return m_bEditIsNew; }
  // The column id of a cell of a saved record's row, for tables that give
  // such cells states worked out from the row when composed (a style of
  // nType 0); FALSE for headers, the append row, a new record being
  // entered and columns without an id.
  BOOL GetRecordCellColumnID(ROWCOL nRow, ROWCOL nCol, int nType, int& nColID);
  // The stored value of a cell as it was when its row's edit began (the
  // cell's value when the row is not in edit).
  CString GetValueRowColBeforeEdit(ROWCOL nRow, ROWCOL nCol);
  void SetValueRowColBeforeEdit(ROWCOL nRow, ROWCOL nCol, LPCSTR lpszValue);

  // ---- Texts -----------------------------------------------------------
  // "=expr" becomes "%.15g" of its value; other texts and bad formulas stay
  // as they are. TRUE when the text was a formula and was replaced.
  static BOOL ConvertFormulaToValue(CString& strText);
  static BOOL IsValidLongNumber(LPCSTR lpszText, int& nErr);
  static BOOL IsValidDoubleNumber(LPCSTR lpszText, int& nErr);
  // Put the number message into the warning text and return FALSE.
  BOOL InvalidLongNumber(int nErr);
  BOOL InvalidDoubleNumber(int nErr);
  // The text shown to the user when an operation is refused; lines are
  // joined by "\n".
  void SetWarningText(LPCSTR lpszText) { m_strWarning = lpszText ? lpszText : ""; }
  const CString& GetWarningText() const { return m_strWarning; }
  // Shows a non-empty warning text in a message box (kept afterwards).
  void ShowWarning();

  // qsort comparator of unsigned keys, ascending.
  static int CompareKey(const void* a, const void* b);

  // ---- Record events (framework defaults) --------------------------------
  virtual BOOL OnValidateField(ROWCOL nRow, ROWCOL nCol);
  virtual BOOL OnValidateRecord(ROWCOL nRow);
  virtual BOOL OnAddNewRecord(ROWCOL nRow);
  virtual BOOL OnModifyRecord(ROWCOL nRow);
  virtual BOOL OnDeleteRecord(ROWCOL nRow);
  virtual BOOL OnDeleteRecords(CRowColArray& rows);
  virtual BOOL OnCanceledAddNew();
  virtual BOOL OnCanceledModify();
  virtual BOOL OnInsertEmptyRecord(ROWCOL nRow);
  virtual int GetKeysForSelectedRows(CRowColArray& rows, CArray<UINT>& keys);

  // ---- Table operations (the tables implement them) -----------------------
  virtual BOOL AddRecord(ROWCOL nRow) { return FALSE; }
  virtual BOOL ModifyRecord(ROWCOL nRow) { return FALSE; }
  virtual BOOL DeleteRecordOfRow(ROWCOL nRow) { return FALSE; }
  virtual BOOL DeleteRecords(CRowColArray& rows) { return FALSE; }
  virtual BOOL AddRecords(CPtrArray& keys, CPtrArray& records) { return FALSE; }
  virtual BOOL ModifyRecords(CStringArray& oldKeyTexts, CPtrArray& keys, CPtrArray& records) { return FALSE; }
  virtual CString GetNewKeyText() { return CString(); }
  virtual CString GetDefaultColText(int nIndex) { return CString(); }
  virtual CStringArray* GetDefaultColTexts() { return nullptr; }
  // texts: index = grid column (index 0, the row header, is empty);
  // colMap: index = column id, value = grid column (= index into texts).
  virtual BOOL ParseNewRecord(CStringArray& texts, CArray<int>& colMap, CPtrArray& keys, CPtrArray& records) {
    return FALSE;
  }
  virtual int FreeParsedRecords(CPtrArray& keys, CPtrArray& records) { return 0; }
  virtual BOOL ValidateCellText(const CString& strText, int nColID) { return TRUE; }
  virtual BOOL ValidateRowTexts(CStringArray& texts, CArray<int>& colMap) { return TRUE; }
  // Key texts of a row: shown, and as before the row's edit.
  virtual CString GetKeyString(ROWCOL nRow);
  virtual CString GetKeyStringBeforeEdit(ROWCOL nRow);
  virtual int GetKeyColID() { return 0; }

  // ---- Column ids --------------------------------------------------------
  // Grid column of a column id (identity here; CTBBrowserWndEx maps).
  virtual BOOL GetColumnNoFor(int nColID, ROWCOL& nCol);
  virtual BOOL GetColumnIDFor(ROWCOL nCol, int& nColID);
  // colMap[id] = grid column, for every column id.
  virtual void GetColumnMap(CArray<int>& colMap);
  // Value kind (1 integer, 2 real, 3 text) of a column id; 3 here.
  virtual int GetColumnKind(int nColID) { return 3; }

  // ---- User actions -------------------------------------------------------
  // Commits the row in edit (what leaving the row or Enter does).
  BOOL CommitRecordEdit() { return CommitEditRow(); }
  // Esc on the row in edit.
  void CancelRecordEdit();
  // The Delete key on the given rows (append row skipped).
  BOOL DeleteRowsByKey(CRowColArray& rows);
  // The Insert key: an empty row before the current one.
  BOOL InsertRowByKey();
  // Pastes tab-separated text at (nRow, nCol): the grid's paste at that
  // cell, so a table that checks or bundles its pastes does so here too.
  BOOL PasteRecordsText(const CString& text, ROWCOL nRow, ROWCOL nCol);

  // ---- Grid notifications -------------------------------------------------
  BOOL OnStartEditing(ROWCOL nRow, ROWCOL nCol) override;
  void OnModifyCell(ROWCOL nRow, ROWCOL nCol) override;
  BOOL OnEndEditing(ROWCOL nRow, ROWCOL nCol) override;
  void OnEditNotify(ROWCOL nRow, ROWCOL nCol) override;
  BOOL OnEndEditRow(ROWCOL nRow) override;
  void OnCancelEditRow(ROWCOL nRow) override;
  BOOL OnDeleteKey() override;
  BOOL ProcessKeys(UINT nChar, UINT nRepCnt = 1, UINT nFlags = 0) override;
  // The grid's paste: the rows through the record protocol (PasteRows).
  BOOL PasteTextFromBuffer(const CString& text, const CGXRange& rgTarget) override;

  // ---- Check-list combo cells ----------------------------------------------
  // A drop-down whose items ("\n" first, each item followed by "\n") are
  // ticked one by one; the cell holds one '0'/'1' per item.
  BOOL SetStyleRangeCheckListComboBox(const CGXRange& range, LPCSTR lpszItems);

 protected:
  // The record protocol of a paste at (nRow, nCol): every row parsed, then
  // the overwritten rows to ModifyRecords and the new ones to AddRecords.
  BOOL PasteRows(const CString& text, ROWCOL nRow, ROWCOL nCol);
  // Fills the cells of a new row that the user has not typed: the key with
  // GetNewKeyText, column id i >= 1 with GetDefaultColText(i - 1).
  void FillNewRowDefaults(ROWCOL nRow);
  // Texts of a row as the table operations get them (index = grid column).
  void GetRowTexts(ROWCOL nRow, CStringArray& texts, BOOL bBeforeEdit);
  // The framework's number check of an edited existing row.
  BOOL CheckEditedNumbers(ROWCOL nRow);
  // Ends the row's edit state without callbacks.
  void DropEditState();
  BOOL BeginsNewRecord(ROWCOL nRow);

  BOOL m_bAppendRow = FALSE;
  BOOL m_bHasAppendRow = FALSE;
  BOOL m_bInsertByKey = FALSE;
  BOOL m_bDeleteByKey = TRUE;
  int m_nLockEdit = 0;
  BOOL m_bRefuseSave = FALSE;
  int m_nRecordCountMode = 0;
  CString m_strWarning;
  // Kind of the edit under way: a new record (append or inserted row).
  BOOL m_bEditIsNew = FALSE;
  // The row was made by the Insert key and is removed again on cancel.
  BOOL m_bEditIsInserted = FALSE;
  // Depth of commits under way (an update may arrive inside one).
  int m_nInCommit = 0;
};
