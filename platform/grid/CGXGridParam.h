// The parameter object of a grid: the shared locks and settings.
//
// Redraw lock: one flag for "no drawing" and "no update" (LockUpdate). Grid
// operations made while it is set change data but do not redraw; the caller
// redraws once when it restores a clear lock.
// Read-only lock: on by default. While on, value and style changes to cells
// whose composed style is read-only are refused; the direct value store
// (StoreValueRowCol) is never refused.
#pragma once

#include "CGXProperties.h"
#include "CGXRangeList.h"
#include "gxtypes.h"

class CGXGridParam {
 public:
  CGXGridParam() = default;
  virtual ~CGXGridParam() = default;

  BOOL IsLockUpdate() const { return m_bLockUpdate; }
  // Returns the previous state.
  BOOL SetLockUpdate(BOOL bLock) { BOOL old = m_bLockUpdate; m_bLockUpdate = bLock; return old; }

  BOOL IsLockReadOnly() const { return m_bLockReadOnly; }
  // Returns the previous state.
  BOOL SetLockReadOnly(BOOL bLock) { BOOL old = m_bLockReadOnly; m_bLockReadOnly = bLock; return old; }

  // Undo recording (recorded; the grid keeps no undo history).
  void EnableUndo(BOOL b) { m_bUndo = b; }
  BOOL IsEnableUndo() const { return m_bUndo; }

  // Recorded settings.
  void EnableSelection(WORD w) { m_wSelection = w; }
  WORD GetSelectionFlags() const { return m_wSelection; }
  void EnableTrackColWidth(WORD w) { m_wTrackColWidth = w; }
  WORD GetTrackColWidthFlags() const { return m_wTrackColWidth; }
  void EnableTrackRowHeight(WORD w) { m_wTrackRowHeight = w; }
  WORD GetTrackRowHeightFlags() const { return m_wTrackRowHeight; }
  void EnableMoveCols(BOOL b) { m_bMoveCols = b; }
  BOOL IsEnableMoveCols() const { return m_bMoveCols; }
  void EnableMoveRows(BOOL b) { m_bMoveRows = b; }
  BOOL IsEnableMoveRows() const { return m_bMoveRows; }
  void SetNumberedColHeaders(BOOL b) { m_bNumberedColHeaders = b; }
  BOOL IsNumberedColHeaders() const { return m_bNumberedColHeaders; }
  void SetNumberedRowHeaders(BOOL b) { m_bNumberedRowHeaders = b; }
  BOOL IsNumberedRowHeaders() const { return m_bNumberedRowHeaders; }
  void SetHideCurrentCell(int n) { m_nHideCurrentCell = n; }
  int GetHideCurrentCell() const { return m_nHideCurrentCell; }
  void SetActivateCellFlags(UINT n) { m_nActivateFlags = n; }
  UINT GetActivateCellFlags() const { return m_nActivateFlags; }
  void SetSpecialMode(UINT n) { m_nSpecialMode = n; }
  UINT GetSpecialMode() const { return m_nSpecialMode; }
  // Generic option word passed by value (recorded as given).
  void SetGridOptions(UINT a, UINT b, UINT c) { m_options[0] = a; m_options[1] = b; m_options[2] = c; }
  UINT GetGridOption(int i) const { return m_options[i]; }

  CGXProperties* GetProperties() { return &m_properties; }
  // The selection.
  CGXRangeList* GetRangeList() { return &m_selection; }

 private:
  BOOL m_bLockUpdate = FALSE;
  BOOL m_bLockReadOnly = TRUE;
  BOOL m_bUndo = TRUE;
  WORD m_wSelection = 0xffff, m_wTrackColWidth = 0xffff, m_wTrackRowHeight = 0xffff;
  BOOL m_bMoveCols = TRUE, m_bMoveRows = TRUE;
  BOOL m_bNumberedColHeaders = TRUE, m_bNumberedRowHeaders = TRUE;
  int m_nHideCurrentCell = 0;
  UINT m_nActivateFlags = 0, m_nSpecialMode = 0;
  UINT m_options[3] = {0, 0, 0};
  CGXProperties m_properties;
  CGXRangeList m_selection;
};
