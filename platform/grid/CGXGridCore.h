// The grid: rows, columns, values, styles, controls, current cell,
// selection, locks and editing events. CGXGridWnd and CGXGridView join it
// with a window; all operations are called on the window object directly.
//
// Style resolution of a cell (ComposeStyleRowCol): the cell's own style,
// then its row's style, then its column's style, then the header base style
// (row 0: column header, column 0: row header), then the standard style.
// Every stored-style read goes through the virtual GetStyleRowCol, so a
// derived grid can supply or override styles and values.
//
// Editing events (see README.md for the full order):
//   edit / list cell: OnStartEditing -> (each change) OnModifyCell, OnEditNotify
//                     -> (Enter or leaving) store, OnEndEditing;
//                     Esc: control restored from the cell, OnCanceledEditing
//                     (whose base raises OnEditNotify)
//   check box:        OnStartEditing, OnModifyCell, OnEditNotify while the
//                     cell still holds the old value; store; OnClickedButtonRowCol
//   push button:      OnClickedButtonRowCol only
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "CArray.h"
#include "CGXBlockVector.h"
#include "CGXCellSource.h"
#include "CGXCellStore.h"
#include "CGXControl.h"
#include "CGXGridParam.h"
#include "CGXRange.h"
#include "CGXRangeList.h"
#include "CGXStyle.h"
#include "CString.h"
#include "gxtypes.h"

class CWnd;
class CDC;
class CPrintInfo;

typedef CArray<ROWCOL, ROWCOL> CRowColArray;

class CGXGridCore {
 public:
  CGXGridCore();
  virtual ~CGXGridCore();
  CGXGridCore(const CGXGridCore&) = delete;
  CGXGridCore& operator=(const CGXGridCore&) = delete;

  // The window showing this grid (null for a grid without a window).
  virtual CWnd* GridWnd() { return nullptr; }

  // ---- Set-up --------------------------------------------------------
  // Creates the parameter object when none was set, the base styles and
  // the standard controls. Safe to call twice.
  virtual void Initialize();
  // The window's first update: Initialize, then the derived set-up.
  virtual void OnGridInitialUpdate();
  BOOL IsInitialized() const { return m_bInitialized; }
  // Parameter object; owned by the grid when bMustDelete.
  void SetParam(CGXGridParam* pParam, BOOL bMustDelete = TRUE);
  CGXGridParam* GetParam();

  // ---- Rows and columns ----------------------------------------------
  virtual ROWCOL GetRowCount();
  virtual ROWCOL GetColCount();
  virtual BOOL SetRowCount(ROWCOL nRows, UINT flags = GX_UPDATENOW);
  virtual BOOL SetColCount(ROWCOL nCols, UINT flags = GX_UPDATENOW);
  virtual BOOL InsertRows(ROWCOL nRow, ROWCOL nCount, int* anHeightArray = nullptr, UINT flags = GX_UPDATENOW);
  virtual BOOL RemoveRows(ROWCOL nFromRow, ROWCOL nToRow, UINT flags = GX_UPDATENOW);
  // Removes the rows listed (ascending, distinct, each an existing row) as
  // RemoveRows would one by one from the last, but moving every row below
  // the first of them once. FALSE, nothing done, for a list out of order.
  BOOL RemoveRowSet(const std::vector<ROWCOL>& rows, UINT flags = GX_UPDATENOW);
  virtual BOOL InsertCols(ROWCOL nCol, ROWCOL nCount, int* anWidthArray = nullptr, UINT flags = GX_UPDATENOW);
  virtual BOOL RemoveCols(ROWCOL nFromCol, ROWCOL nToCol, UINT flags = GX_UPDATENOW);

  // ---- Values --------------------------------------------------------
  // Sets the value of every cell of the range (override mode, value only).
  // Refused (FALSE) for a read-only cell while the read-only lock is on.
  BOOL SetValueRange(const CGXRange& range, LPCSTR pszValue, GXModifyType mt = gxOverride, int nType = 0,
                     UINT flags = GX_UPDATENOW);
  BOOL SetValueRange(const CGXRange& range, const CString& s, GXModifyType mt = gxOverride, int nType = 0,
                     UINT flags = GX_UPDATENOW) { return SetValueRange(range, (LPCSTR)s, mt, nType, flags); }
  // Numeric value, written "%.13g".
  BOOL SetValueRange(const CGXRange& range, double d, GXModifyType mt = gxOverride, int nType = 0,
                     UINT flags = GX_UPDATENOW);
  BOOL SetValueRange(const CGXRange& range, long n, GXModifyType mt = gxOverride, int nType = 0,
                     UINT flags = GX_UPDATENOW);
  BOOL SetValueRange(const CGXRange& range, int n, GXModifyType mt = gxOverride, int nType = 0,
                     UINT flags = GX_UPDATENOW) { return SetValueRange(range, (long)n, mt, nType, flags); }
  // The value of a cell as stored (through GetStyleRowCol), unformatted.
  // The reference stays valid until the next call.
  virtual const CString& GetValueRowCol(ROWCOL nRow, ROWCOL nCol);
  // Value type of a cell (GX_VT_STRING or GX_VT_NUMERIC).
  WORD GetValueTypeRowCol(ROWCOL nRow, ROWCOL nCol);
  // Direct store into the cell data: no styling, no redraw, no read-only
  // check. The numeric overload writes "%.15g" as a numeric value.
  BOOL StoreValueRowCol(ROWCOL nRow, ROWCOL nCol, std::string_view text, WORD nValueType = GX_VT_STRING) {
    if (nRow > m_nRows || nCol > m_nCols) return FALSE;
    return WriteCell(nRow, nCol, text, nValueType);
  }
  // Stores the cells set in values (columns 0..GetColCount()) into row
  // nRow in one piece, as StoreValueRowCol would one by one (a table
  // writing its rows); the row's other cells keep their values.
  BOOL StoreRowValues(ROWCOL nRow, const CGXRowValues& values) {
    if (nRow > m_nRows) return FALSE;
    ++m_nValueEpoch;
    if (m_pSource == &m_cells) {
      m_cells.StoreRow(nRow, values);
      return TRUE;
    }
    BOOL ok = TRUE;
    for (ROWCOL c = 0; c < values.Count() && c <= m_nCols; ++c)
      if (values.IsSet(c) && !WriteCell(nRow, c, values.View(c), values.GetValueType(c))) ok = FALSE;
    return ok;
  }
  BOOL StoreValueRowCol(ROWCOL nRow, ROWCOL nCol, LPCSTR psz, WORD nValueType = GX_VT_STRING) {
    return StoreValueRowCol(nRow, nCol, std::string_view(psz ? psz : ""), nValueType);
  }
  BOOL StoreValueRowCol(ROWCOL nRow, ROWCOL nCol, const CString& s, WORD nValueType = GX_VT_STRING) {
    return StoreValueRowCol(nRow, nCol, std::string_view(s.str()), nValueType);
  }
  BOOL StoreValueRowCol(ROWCOL nRow, ROWCOL nCol, double d);
  // Reads the stored value without composing styles (nullptr when none).
  // From a source that makes its values on demand, the value lives until
  // the next read.
  const CGXCellValue* PeekValueRowCol(ROWCOL nRow, ROWCOL nCol) const { return ReadCell(nRow, nCol); }
  // The typed value of a cell as the source hands it (a number stays a
  // number); FALSE when the cell holds none.
  BOOL GetCellDataRowCol(ROWCOL nRow, ROWCOL nCol, CGXCellData& data) {
    return m_pSource->GetCellData(nRow, nCol, data);
  }
  // The text the cell shows: the value formatted by its style and control.
  CString GetDisplayTextRowCol(ROWCOL nRow, ROWCOL nCol);
  // ---- Texts of many cells (printing, export) ---------------------------
  // A column's share of its cells' shown texts: the column's style over the
  // standard style, composed once, the control it names, whether its cells
  // may have text attributes of their own (HasCellTextStyles) or come from
  // another source (then each is composed whole), and the column's style
  // under each overlay a cell named (GetCellTextOverlay), composed once.
  struct TextStyle {
    CGXStyle style;
    CGXControl* pControl = nullptr;
  };
  struct TextColumn {
    ROWCOL nCol = 0;
    TextStyle text;
    BOOL bPerCell = FALSE;
    BOOL bSource = FALSE;
    std::vector<std::pair<const CGXStyle*, TextStyle>> overlays;
  };
  // The columns prepared for AppendDisplayText; valid while no style,
  // control or cell source of the grid changes.
  void PrepareTextColumns(const std::vector<ROWCOL>& cols, std::vector<TextColumn>& out);
  // Appends to out the text GetDisplayTextRowCol gives the cell of row
  // nRow (>= 1) in the prepared column. Only a cell with a style of its
  // own or in a row with a row style is composed whole, unless the column
  // says every cell is.
  void AppendDisplayText(ROWCOL nRow, TextColumn& col, std::string& out);
  // Whether an override of GetStyleRowCol may give single cells or rows of
  // the column a control, format, places, value or choice list of their own
  // (what makes a cell's text); then AppendDisplayText composes each of its
  // cells whole. A grid whose overrides give cells only other attributes
  // (enabled, read-only, colours) says FALSE.
  virtual BOOL HasCellTextStyles(ROWCOL nCol) { return TRUE; }
  // A cell of such a column without a whole compose: TRUE with pOverlay
  // the attributes its text follows over the column's (null: the column's
  // alone), a style that stays as it is while many cells are read; FALSE
  // (the default) when the cell must be composed whole.
  virtual BOOL GetCellTextOverlay(ROWCOL nRow, ROWCOL nCol, const CGXStyle*& pOverlay) { return FALSE; }
  // Removes values (and cell styles) of the range.
  BOOL ClearCells(const CGXRange& range, BOOL bStyleOnly = FALSE, UINT flags = GX_UPDATENOW);

  // ---- Cell source ---------------------------------------------------
  // Where the values come from (default: the grid's own cell store). The
  // grid does not own a source set here; null restores the own store.
  void SetCellSource(CGXCellSource* pSource) {
    m_pSource = pSource ? pSource : &m_cells;
    ++m_nValueEpoch;
  }
  CGXCellSource* GetCellSource() const { return m_pSource; }
  // Whether the values come from the grid's own store: every change to
  // them then passes through the grid (see GetValueEpoch).
  BOOL HasOwnCellStore() const { return m_pSource == &m_cells; }
  // A count that moves on whenever a cell value may have changed: a value
  // written or cleared, rows or columns inserted or removed, columns moved,
  // the source replaced. A row permutation leaves it: values stay with
  // their row ids. Lets a caller keep what it derived from the values of
  // the own store, by row id, until they change.
  uint64_t GetValueEpoch() const { return m_nValueEpoch; }

  // ---- Row order and identity ------------------------------------------
  // Reorders rows nFirst..nFirst+order.size()-1: row nFirst + i becomes
  // what row order[i] was. Values (through the source), cell and row
  // styles, heights, hidden state, row ids and record keys move with their
  // rows; no cell text is copied. The current cell stays where it is; a row
  // in edit follows its row. FALSE for an order that is not a permutation
  // of the span or a source that cannot reorder.
  BOOL PermuteRows(ROWCOL nFirst, const std::vector<ROWCOL>& order, UINT flags = GX_UPDATENOW);
  // Columns move: newOf[oldCol] = new column for 0..GetColCount() (column 0
  // stays). Values move through the source, with widths, hidden state and
  // column styles; cell styles stay where they are.
  BOOL PermuteCols(const std::vector<ROWCOL>& newOf, UINT flags = GX_UPDATENOW);
  // A row's identity: kept across sorts and moves, never reused while the
  // grid has rows. 0 for the header row or a row past the count. Ids are
  // handed out from the first call on (a grid nobody asks keeps none).
  UINT GetRowId(ROWCOL nRow) {
    if (nRow < 1 || nRow > m_nRows) return 0;
    EnsureRowIds();
    return m_rowIds[nRow];
  }
  // The row of an id; 0 when the row is gone.
  ROWCOL FindRowById(UINT nId);
  // The record a row shows (0: none). A table tags the rows it writes so it
  // can find a record's row without searching texts.
  void SetRowRecordKey(ROWCOL nRow, UINT nKey) {
    // A fill tags each fresh row once: untagged, the key within the flat
    // index's room. Inline, as a fill does it for every row.
    if (nKey && m_bKeysFlat && nKey < m_idByKey.size() && nRow >= 1 && nRow <= m_nRows && !m_rowIds.empty()) {
      const UINT id = m_rowIds[nRow];
      if (id && id < m_keyOfId.size() && m_keyOfId[id] == 0) {
        m_keyOfId[id] = nKey;
        m_idByKey[nKey] = id;
        return;
      }
    }
    TagRow(nRow, nKey);
  }
  UINT GetRowRecordKey(ROWCOL nRow) const;
  // The id and record key (0: untagged) of rows nFirst.. nFirst+nCount-1,
  // in one pass over the rows' tags.
  void GetRowIdsAndKeys(ROWCOL nFirst, ROWCOL nCount, std::vector<UINT>& ids, std::vector<UINT>& keys);
  // The row tagged with the record key; 0 when none is.
  ROWCOL FindRowByRecordKey(UINT nKey);

  // ---- Styles --------------------------------------------------------
  // Applies a style to the cells, rows, columns or table of the range. A
  // value in the style goes to the cell data. Read-only cells refuse while
  // the read-only lock is on (the call then returns FALSE; other cells of
  // the range still change).
  virtual BOOL SetStyleRange(const CGXRange& range, const CGXStyle& style, GXModifyType mt = gxOverride,
                             int nType = 0, UINT flags = GX_UPDATENOW);
  BOOL SetStyleRange(const CGXRange& range, const CGXStyle* pStyle, GXModifyType mt = gxOverride,
                     int nType = 0, UINT flags = GX_UPDATENOW) {
    return pStyle ? SetStyleRange(range, *pStyle, mt, nType, flags) : FALSE;
  }
  // Reads the stored style of a cell (nType 0, with its value) or of a
  // whole row (nCol 0) or column (nRow 0) (nType -1) and applies it to
  // `style` with mt. FALSE when nothing is stored.
  virtual BOOL GetStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle& style, GXModifyType mt = gxCopy, int nType = 0);
  // Stores a style into a cell (nType 0) or row/column base (nType -1).
  virtual BOOL StoreStyleRowCol(ROWCOL nRow, ROWCOL nCol, const CGXStyle* pStyle, GXModifyType mt, int nType = 0);
  // The effective style of a cell.
  virtual void ComposeStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle* pStyle, BOOL bApplyStandard = TRUE);
  // Composed style in a buffer valid until the next call.
  const CGXStyle& LookupStyleRowCol(ROWCOL nRow, ROWCOL nCol);
  CGXStyle& StandardStyle() { return m_standardStyle; }
  CGXStyle& RowHeaderStyle() { return m_rowHeaderStyle; }
  CGXStyle& ColHeaderStyle() { return m_colHeaderStyle; }
  BOOL ChangeStandardStyle(const CGXStyle& style, GXModifyType mt = gxOverride, UINT flags = GX_UPDATENOW);
  BOOL ChangeRowHeaderStyle(const CGXStyle& style, GXModifyType mt = gxOverride, UINT flags = GX_UPDATENOW);
  BOOL ChangeColHeaderStyle(const CGXStyle& style, GXModifyType mt = gxOverride, UINT flags = GX_UPDATENOW);
  // Whether the cell's composed style is read-only / enabled.
  BOOL IsReadOnlyRowCol(ROWCOL nRow, ROWCOL nCol);
  BOOL IsEnabledRowCol(ROWCOL nRow, ROWCOL nCol);
  // Grid-wide read-only mode (no editing at all; recorded and honoured by
  // the editing entry points).
  void SetReadOnly(BOOL b) { m_bReadOnly = b; }
  BOOL IsReadOnly() const { return m_bReadOnly; }

  // ---- Controls ------------------------------------------------------
  // Registers a control under an id; the grid deletes it when bDeleteWithGrid.
  void RegisterControl(WORD nID, CGXControl* pControl, BOOL bDefault = FALSE, BOOL bDeleteWithGrid = TRUE);
  CGXControl* GetRegisteredControl(WORD nID);
  // The control that serves a cell (by its composed control id; the edit
  // control when the id is unknown).
  virtual CGXControl* GetControl(ROWCOL nRow, ROWCOL nCol);
  // The control bound to the current cell, or null.
  CGXControl* GetCurrentCellControl();

  // ---- Current cell --------------------------------------------------
  // Moves the current cell. Fails for headers, cells past the counts and
  // disabled cells; fails when leaving a cell whose edit cannot end
  // (OnEndEditing FALSE) or a row whose edit is not accepted. Setting it
  // again at the same cell re-binds the control to the cell's new style.
  virtual BOOL SetCurrentCell(ROWCOL nRow, ROWCOL nCol, UINT flags = GX_SCROLLINVIEW | GX_UPDATENOW);
  BOOL GetCurrentCell(ROWCOL* pRow, ROWCOL* pCol);
  BOOL GetCurrentCell(ROWCOL& nRow, ROWCOL& nCol) { return GetCurrentCell(&nRow, &nCol); }
  // With no arguments: whether there is a current cell.
  BOOL IsCurrentCell(ROWCOL nRow = GX_INVALID, ROWCOL nCol = GX_INVALID);
  // Removes the current cell, storing a pending edit first when bStore.
  void ResetCurrentCell(BOOL bStore = TRUE);
  // Whether the current cell's control is in an edit (active).
  BOOL IsActiveCurrentCell();
  // Pending text of the current cell's control (the stored text when no
  // edit is under way); FALSE without a current cell.
  BOOL GetCurrentCellText(CString& strText);
  // Ends a live cell edit: stores the pending text, then OnEndEditing.
  BOOL TransferCurrentCell(BOOL bSaveAndValidate = TRUE, UINT flags = GX_UPDATENOW);
  // Hook: may the current cell move there? The base refuses disabled cells.
  virtual BOOL CanSelectCurrentCell(BOOL bSelect, ROWCOL nSelRow, ROWCOL nSelCol, ROWCOL nOldRow, ROWCOL nOldCol);
  // Moves to the nearest enabled cell left/right of (nRow, nCol) on that row.
  BOOL SetLeftValidCell(ROWCOL nRow, ROWCOL nCol);
  BOOL SetRightValidCell(ROWCOL nRow, ROWCOL nCol);

  // ---- The row being edited ------------------------------------------
  // The first modification of a row marks it "in edit" and keeps the
  // values the row had before (base OnModifyCell). 0 when none.
  ROWCOL GetEditRow() const { return m_nEditRow; }
  BOOL IsRowInEdit() const { return m_nEditRow != 0; }
  // Value of column nCol before the row's edit began.
  CString GetEditRowOldValue(ROWCOL nCol) const;
  // Marks a row in edit and snapshots it; ClearEditRow ends the mark.
  void SetEditRow(ROWCOL nRow);
  void ClearEditRow();
  // Row-level commit (leaving the row, or CommitEditRow): TRUE accepts and
  // the base clears the mark; FALSE keeps the current cell on the row.
  virtual BOOL OnEndEditRow(ROWCOL nRow);
  // Esc on a row in edit with no live cell edit: the base writes back the
  // before-edit values and clears the mark.
  virtual void OnCancelEditRow(ROWCOL nRow);
  BOOL CommitEditRow();

  // ---- Editing notifications (override and call the base first) ------
  // FALSE refuses the edit.
  virtual BOOL OnStartEditing(ROWCOL nRow, ROWCOL nCol);
  // A change of the cell (the cell still holds the old value).
  virtual void OnModifyCell(ROWCOL nRow, ROWCOL nCol);
  // The notification that follows each modification while editing, and a
  // cell-level cancel.
  virtual void OnEditNotify(ROWCOL nRow, ROWCOL nCol);
  // Esc restored the control from the cell; the base raises OnEditNotify.
  virtual void OnCanceledEditing(ROWCOL nRow, ROWCOL nCol);
  // After the text was stored; FALSE keeps the current cell where it is.
  virtual BOOL OnEndEditing(ROWCOL nRow, ROWCOL nCol);
  // A check box or push button cell was clicked (after a check box's new
  // value is stored).
  virtual BOOL OnClickedButtonRowCol(ROWCOL nRow, ROWCOL nCol);
  virtual BOOL OnLButtonClickedRowCol(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint pt);
  virtual BOOL OnLButtonDblClkRowCol(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint pt);
  virtual BOOL OnRButtonClickedRowCol(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint pt);
  // Delete key; the base clears the values of the selected (or current)
  // cells that are editable.
  virtual BOOL OnDeleteKey();
  // Key handling (VK_RETURN, VK_ESCAPE, VK_DELETE, ' '); TRUE when used.
  virtual BOOL ProcessKeys(UINT nChar, UINT nRepCnt = 1, UINT nFlags = 0);

  // ---- Simulation of a user (tests, record-event drivers) ------------
  // Current cell, start, modify + notify, then (bCommit) store + end edit.
  BOOL SimulateEdit(ROWCOL nRow, ROWCOL nCol, LPCSTR pszText, BOOL bCommit = TRUE);
  // Types text into the current cell (start editing when not active).
  BOOL SimulateTyping(LPCSTR pszText);
  // Picks item nItem of a drop-down cell's list (an edit with that item's value).
  BOOL SimulateChoice(ROWCOL nRow, ROWCOL nCol, int nItem, BOOL bCommit = TRUE);
  // Click (or space) on a check box cell.
  BOOL SimulateCheckBoxClick(ROWCOL nRow, ROWCOL nCol);
  // Click on a push button cell.
  BOOL SimulateButtonClick(ROWCOL nRow, ROWCOL nCol);
  // Esc.
  BOOL SimulateCancel() { return ProcessKeys(VK_ESCAPE); }
  BOOL SimulateKey(UINT nChar) { return ProcessKeys(nChar); }
  // Mouse click / double click on a cell (current cell, then the click
  // notifications; check boxes toggle, buttons fire).
  BOOL SimulateClick(ROWCOL nRow, ROWCOL nCol, UINT nFlags = 0);
  BOOL SimulateDblClick(ROWCOL nRow, ROWCOL nCol, UINT nFlags = 0);

  // ---- Selection -----------------------------------------------------
  void SelectRange(const CGXRange& range, BOOL bSelect = TRUE, BOOL bUpdate = TRUE);
  void ClearSelection(BOOL bUpdate = TRUE);
  // Wholly selected columns as (left, right) pairs; TRUE when any.
  BOOL GetSelectedCols(CRowColArray& awLeft, CRowColArray& awRight, BOOL bRangeColsOnly = TRUE,
                       BOOL bCanUseCurrentCell = FALSE);
  BOOL GetSelectedRows(CRowColArray& awTop, CRowColArray& awBottom, BOOL bRangeRowsOnly = TRUE,
                       BOOL bCanUseCurrentCell = FALSE);
  // Copies the selection (plus the current cell when bCurrentCell and the
  // selection is empty) into a list.
  BOOL CopyRangeList(CGXRangeList& list, BOOL bCurrentCell);
  BOOL IsSelectedCell(ROWCOL nRow, ROWCOL nCol);

  // ---- Geometry ------------------------------------------------------
  BOOL SetRowHeight(ROWCOL nFrom, ROWCOL nTo, int nHeight, int* anHeightArray = nullptr,
                    UINT flags = GX_UPDATENOW, int nType = 0);
  virtual int GetRowHeight(ROWCOL nRow);
  BOOL SetColWidth(ROWCOL nFrom, ROWCOL nTo, int nWidth, int* anWidthArray = nullptr,
                   UINT flags = GX_UPDATENOW, int nType = 0);
  // 0 for a hidden column.
  virtual int GetColWidth(ROWCOL nCol);
  void SetDefaultRowHeight(int n) { m_nDefaultRowHeight = n; }
  int GetDefaultRowHeight() const { return m_nDefaultRowHeight; }
  void SetDefaultColWidth(int n) { m_nDefaultColWidth = n; }
  int GetDefaultColWidth() const { return m_nDefaultColWidth; }
  BOOL HideCols(ROWCOL nFrom, ROWCOL nTo, BOOL bHide = TRUE, int* abHideArray = nullptr,
                UINT flags = GX_UPDATENOW, int nType = 0);
  // Hidden, or of width 0.
  BOOL IsColHidden(ROWCOL nCol);
  BOOL HideRows(ROWCOL nFrom, ROWCOL nTo, BOOL bHide = TRUE, int* abHideArray = nullptr,
                UINT flags = GX_UPDATENOW, int nType = 0);
  BOOL IsRowHidden(ROWCOL nRow);
  BOOL SetFrozenCols(ROWCOL nFrozenCols, ROWCOL nHeaderCols = 0, UINT flags = GX_UPDATENOW);
  ROWCOL GetFrozenCols() const { return m_nFrozenCols; }
  ROWCOL GetHeaderCols() const { return m_nHeaderCols; }
  BOOL SetFrozenRows(ROWCOL nFrozenRows, ROWCOL nHeaderRows = 0, UINT flags = GX_UPDATENOW);
  ROWCOL GetFrozenRows() const { return m_nFrozenRows; }
  ROWCOL GetHeaderRows() const { return m_nHeaderRows; }
  // Covers (nRow, nCol)..(nToRow, nToCol) by the first cell; a 1x1 range
  // removes the covering that starts there.
  BOOL SetCoveredCellsRowCol(ROWCOL nRow, ROWCOL nCol, ROWCOL nToRow, ROWCOL nToCol, UINT flags = GX_UPDATENOW,
                             int nType = 0);
  // The covered range holding the cell, or null.
  CGXRange* GetCoveredCellsRowCol(ROWCOL nRow, ROWCOL nCol, CGXRange& range);
  const std::vector<CGXRange>& GetCoveredRanges() const { return m_covered; }
  // First visible scrolled row and column below/right of the frozen ones.
  void SetTopRow(ROWCOL nRow, UINT flags = GX_UPDATENOW) { m_nTopRow = nRow; }
  ROWCOL GetTopRow() const { return m_nTopRow; }
  void SetLeftCol(ROWCOL nCol, UINT flags = GX_UPDATENOW) { m_nLeftCol = nCol; }
  ROWCOL GetLeftCol() const { return m_nLeftCol; }
  // Rectangle of a cell in client coordinates (empty when scrolled out or hidden).
  CRect CalcRectFromRowCol(ROWCOL nRow, ROWCOL nCol);
  // Point -> GX_NOHIT, GX_HEADERHIT (row 0 or column 0) or GX_CELLHIT.
  virtual int HitTest(CPoint pt, ROWCOL* pRow = nullptr, ROWCOL* pCol = nullptr, CRect* pRectHit = nullptr);
  // Client size used by geometry when the grid has no window.
  void SetClientSize(int cx, int cy) { m_clientSize = CSize(cx, cy); }
  CSize GetGridClientSize();
  // Scroll-bar modes (recorded).
  void SetScrollBarMode(int nBar, int nSetting, BOOL bRedraw = TRUE);
  int GetScrollBarMode(int nBar) const;

  // ---- Redraw --------------------------------------------------------
  // Sets the redraw/update lock and returns its previous state.
  BOOL LockUpdate(BOOL bLock = TRUE);
  BOOL IsLockUpdate();
  // Redraws the grid (counted, also while locked: callers redraw after
  // restoring a clear lock).
  virtual void Redraw(UINT flags = GX_INVALIDATE, BOOL bCreateHint = TRUE);
  void RedrawRowCol(const CGXRange& range, UINT flags = GX_INVALIDATE, BOOL bCreateHint = TRUE);
  void RedrawRowCol(ROWCOL nRow, ROWCOL nCol, UINT flags = GX_INVALIDATE) { RedrawRowCol(CGXRange(nRow, nCol), flags); }
  // Whole-grid redraws so far (Redraw calls and unlocked structural changes).
  int GetRedrawCount() const { return m_nRedrawCount; }
  // Partial repaints of unlocked cell changes.
  int GetUpdateCount() const { return m_nUpdateCount; }
  void ResetRedrawCounters() { m_nRedrawCount = m_nUpdateCount = 0; }

  // ---- Clipboard -----------------------------------------------------
  // Copies the selection (or the current cell) as tab-separated text.
  virtual BOOL Copy();
  // Pastes the clipboard text at the selection (or current cell).
  virtual BOOL Paste();
  virtual BOOL CanCopy();
  virtual BOOL CanPaste();
  // Veto before a paste; FALSE pastes nothing.
  virtual BOOL OnPasteFromClipboard(const CGXRange& rgTarget);
  // Writes parsed text into the grid from the range's top-left cell,
  // never beyond the range (when it spans more than one cell) or the grid.
  virtual BOOL PasteTextFromBuffer(const CString& text, const CGXRange& rgTarget);
  // Tab-separated text of a range (rows ended by "\r\n"); grids that show
  // other texts than their stored values give those.
  virtual CString GetCopyTextRange(const CGXRange& range);
  // The cells a copy of range takes: clipped to the grid; a whole row,
  // column or table leaves out the headers. FALSE when nothing is left.
  BOOL GetCopyCells(const CGXRange& range, CGXRange& cells);
  // Splits clipboard text into rows of cells: rows at "\r\n" or "\n", cells
  // at tabs, the text ending at the first NUL; one trailing line break
  // does not make a row.
  static void ParseTabText(const CString& text, std::vector<std::vector<CString>>& rows);
  // The same, keeping at most nMaxRows rows of at most nMaxCols cells.
  static void ParseTabText(const CString& text, std::vector<std::vector<CString>>& rows, ROWCOL nMaxRows,
                           ROWCOL nMaxCols);

  // ---- Printing (recorded) -------------------------------------------
  virtual void OnGridPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
  virtual void OnGridBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
  virtual void OnGridPrint(CDC* pDC, CPrintInfo* pInfo);
  virtual void OnGridEndPrinting(CDC* pDC, CPrintInfo* pInfo);
  virtual void OnGridDraw(CDC* pDC);
  // "prepare", "begin", "print", "end", "draw" in call order.
  const std::vector<std::string>& GetPrintLog() const { return m_printLog; }
  BOOL IsPrinting() const { return m_bPrinting; }

  // Mouse and focus handling shared by the window classes.
  void DoLButtonDown(UINT nFlags, CPoint pt);
  void DoLButtonDblClk(UINT nFlags, CPoint pt);
  void DoRButtonDown(UINT nFlags, CPoint pt);
  void DoSetFocus();
  int GetFocusCount() const { return m_nFocusCount; }

 protected:
  // Applies a value to a cell through the style path (read-only checked).
  BOOL ApplyValue(ROWCOL nRow, ROWCOL nCol, std::string_view text, WORD nValueType);
  // ApplyValue on every cell of the range clipped to the grid; FALSE when
  // the range is empty or some cell refused.
  BOOL ApplyValueRange(const CGXRange& range, std::string_view text, WORD nValueType, UINT flags);
  // Counts an update when unlocked and the flags ask for one.
  void NoteUpdate(UINT flags, BOOL bWhole);
  // Binds the control of the current cell anew.
  void BindCurrentControl();
  // Whether nothing blocks an edit of the cell.
  BOOL CanEditCell(ROWCOL nRow, ROWCOL nCol);
  // The first modification of a row marks it in edit.
  void NoteRowModified(ROWCOL nRow);
  // Starts a live edit of the current cell (OnStartEditing).
  BOOL StartEdit();
  // Ends a live edit: store + OnEndEditing; FALSE keeps the cell.
  BOOL EndEdit();
  // Esc on a live edit.
  void CancelEdit();
  void ToggleCheckBox(ROWCOL nRow, ROWCOL nCol);
  void ShiftRowKeyed(ROWCOL nRow, long delta, ROWCOL nRemoveTo);
  // Moves the row (bRows) or column part of the cell-style keys after an
  // insertion or removal; the styles of removed cells go.
  // Cell styles follow their columns here; rows carry theirs by identity.
  void ShiftColCellStyles(ROWCOL nFrom, long delta, BOOL bRemove, ROWCOL nTo);
  // Forgets the cell styles of rows about to go (ascending rows).
  void EraseRowCellStyles(const std::vector<ROWCOL>& rows);
  // The row part of a cell style's key: 0 for the header row, else the
  // row's identity; kNoStyleRow when the row cannot have a stored style.
  UINT StyleRowKey(ROWCOL nRow) const {
    if (nRow == 0) return 0;
    return nRow < m_rowIds.size() ? m_rowIds[nRow] : kNoStyleRow;
  }
  static constexpr UINT kNoStyleRow = 0xffffffffu;
  // The stored value of a cell through the source (a value made on demand
  // lives in a buffer until the next read).
  const CGXCellValue* ReadCell(ROWCOL nRow, ROWCOL nCol) const {
    return m_pSource == &m_cells ? m_cells.Get(nRow, nCol) : ReadSourceCell(nRow, nCol);
  }
  const CGXCellValue* ReadSourceCell(ROWCOL nRow, ROWCOL nCol) const;
  // Lays a source's own attributes of a cell over style; FALSE when none.
  BOOL ApplySourceAttributes(ROWCOL nRow, ROWCOL nCol, CGXStyle& style, GXModifyType mt);
  BOOL WriteCell(ROWCOL nRow, ROWCOL nCol, std::string_view text, WORD nValueType) {
    ++m_nValueEpoch;
    // The grid's own store is called directly: a table's fill writes every
    // cell through here.
    return m_pSource == &m_cells ? m_cells.StoreCell(nRow, nCol, text, nValueType, m_nCols)
                                 : m_pSource->StoreCell(nRow, nCol, text, nValueType, m_nCols);
  }
  // Row ids follow inserted and removed rows.
  void EnsureRowIds();
  void InsertRowIds(ROWCOL nRow, ROWCOL nCount);
  void RemoveRowIds(ROWCOL nFrom, ROWCOL nTo);
  void RemoveRowIdSet(const std::vector<ROWCOL>& rows);
  // Rows that went or came since the places of ids were noted.
  struct RowEdit {
    ROWCOL nFrom = 0, nTo = 0;  // rows nFrom..nTo removed, or nTo rows inserted before nFrom
    bool bInsert = false;
    std::vector<ROWCOL> set;    // or these rows removed
  };
  void NoteRowEdit(RowEdit e);
  // Every noted place forgotten (the rows were reordered).
  void ForgetRowPlaces();
  // The row that row nRow of epoch nEpoch is now; 0 when it went.
  ROWCOL ReplayRowEdits(ROWCOL nRow, UINT nEpoch) const;
  UINT RowEpoch() const { return m_nEditBase + (UINT)m_rowEdits.size(); }
  // Moves the current cell's row (bRows) or column likewise; a current cell
  // in removed rows or columns is reset without storing.
  void ShiftCurrentCell(BOOL bRows, ROWCOL nFrom, long delta, BOOL bRemove, ROWCOL nTo);

  CGXGridParam* m_pParam = nullptr;
  BOOL m_bOwnParam = FALSE;
  BOOL m_bInitialized = FALSE;
  BOOL m_bReadOnly = FALSE;
  ROWCOL m_nRows = 0, m_nCols = 0;
  CGXCellStore m_cells;
  CGXCellSource* m_pSource = &m_cells;
  uint64_t m_nValueEpoch = 0;
  mutable CGXCellValue m_readBuffer;
  // Row identity, kept only once asked for (empty: none): the id of each
  // row (index = row, 0 unused), the record key of each id, and where each
  // id's row was and at which epoch (the rows removed and inserted since are
  // replayed to find it now; a rescan of every row when the log grows long
  // or rows were reordered).
  CGXBlockVector<UINT> m_rowIds;
  UINT m_nNextRowId = 1;
  std::vector<UINT> m_keyOfId;
  struct RowPlace {
    ROWCOL nRow = 0;
    UINT nEpoch = 0;
  };
  std::vector<RowPlace> m_rowOfId;
  std::vector<RowEdit> m_rowEdits;  // epochs m_nEditBase + 1 ..
  UINT m_nEditBase = 0;             // places noted before it are unknown
  BOOL m_bAllPlaced = FALSE;        // every row's place is noted (rescanned since the last reorder)
  // The id of each record key: while the keys stay within a bound set by
  // the row count, a vector by key kept up as keys are set (no hashing, no
  // build on the first look-up); past it a hash map made on the first
  // look-up.
  std::vector<UINT> m_idByKey;
  BOOL m_bKeysFlat = TRUE;
  std::unordered_map<UINT, UINT> m_idOfKey;
  BOOL m_bKeyMapBuilt = FALSE;
  void ResetKeyIndex();
  // SetRowRecordKey in every other case.
  void TagRow(ROWCOL nRow, UINT nKey);
  // The key of a row going away no longer finds it.
  void UnindexRowKey(UINT nId);
  // Stored styles, only where set. Cell styles never hold the value; they
  // are keyed by the row's identity (StyleRowKey) and column, so removing
  // or sorting rows moves none of them.
  std::unordered_map<uint64_t, CGXStyle> m_cellStyles;
  std::map<ROWCOL, CGXStyle> m_rowStyles;
  std::map<ROWCOL, CGXStyle> m_colStyles;
  CGXStyle m_standardStyle, m_rowHeaderStyle, m_colHeaderStyle;
  CGXStyle m_styleBuffer, m_composeBuffer, m_textStyleBuffer;
  BOOL m_bMakingText = FALSE;  // GetDisplayTextRowCol is using m_textStyleBuffer
  CString DisplayText(ROWCOL nRow, ROWCOL nCol, CGXStyle& style);
  // The control a composed style names (the edit control when none is).
  CGXControl* ControlOf(const CGXStyle& style);
  CString m_valueBuffer;
  // Controls by id, with ownership.
  std::map<WORD, CGXControl*> m_controls;
  std::set<CGXControl*> m_ownedControls;
  // Current cell.
  ROWCOL m_nCurRow = 0, m_nCurCol = 0;
  BOOL m_bHasCurrent = FALSE;
  CGXControl* m_pCurControl = nullptr;
  // Row edit.
  ROWCOL m_nEditRow = 0;
  std::vector<CString> m_editRowOld;
  // Geometry.
  std::map<ROWCOL, int> m_rowHeights;
  std::vector<int> m_colWidths;  // index = column; -1 = default
  // Hidden rows: a flag per row (index = row, 0 the header) kept in blocks
  // like the row ids, so that it moves with its row through inserts,
  // removals and sorts at a constant cost per row; empty while no row is
  // hidden. A large result table hides most of its rows.
  CGXBlockVector<unsigned char> m_rowHidden;
  size_t m_nHiddenRows = 0;  // rows whose flag is set
  BOOL IsRowFlaggedHidden(ROWCOL nRow) const {
    return m_nHiddenRows && nRow < m_rowHidden.size() && m_rowHidden[nRow];
  }
  // Rows nFrom..nTo going: their flags go, the count follows.
  void EraseHiddenFlags(ROWCOL nFrom, ROWCOL nTo);
  std::set<ROWCOL> m_hiddenCols;
  int m_nDefaultRowHeight = 20;
  int m_nDefaultColWidth = 64;
  ROWCOL m_nFrozenCols = 0, m_nHeaderCols = 0, m_nFrozenRows = 0, m_nHeaderRows = 1;
  ROWCOL m_nTopRow = 1, m_nLeftCol = 1;
  std::vector<CGXRange> m_covered;
  CSize m_clientSize{0, 0};
  int m_scrollModes[2] = {0, 0};
  // Redraw counters.
  int m_nRedrawCount = 0;
  int m_nUpdateCount = 0;
  int m_nFocusCount = 0;
  // Printing.
  std::vector<std::string> m_printLog;
  BOOL m_bPrinting = FALSE;
  BOOL m_bInEvent = FALSE;

  static uint64_t CellKey(ROWCOL r, ROWCOL c) { return ((uint64_t)r << 32) | c; }
};
