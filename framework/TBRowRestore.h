// After a cancelled row edit: the current row shows its stored record
// again. Many model tables answer OnCanceledModify this way; they differ
// only in how a row names its record (keyOfRow: row -> key, 0 for none).
#pragma once

#include <cstdlib>

#include "gxtypes.h"

template <class TTable, class KeyOfRow>
BOOL TBRestoreCurrentRow(TTable& t, KeyOfRow keyOfRow) {
  ROWCOL nRow = 0, nCol = 0;
  if (!t.Class() || !t.GetCurrentCell(nRow, nCol) || nRow == 0 || nRow > t.GetRecordRowCount()) return FALSE;
  UINT nKey = keyOfRow(nRow);
  typename TTable::Record rec;
  if (nKey == 0 || !t.Class()->Get(nKey, rec)) return FALSE;
  BOOL bOldLock = t.LockUpdate(TRUE);
  t.DeleteRecord(nRow);
  t.InsertRecordRow(nKey, rec);
  t.LockUpdate(bOldLock);
  if (!bOldLock) t.Redraw();
  return TRUE;
}

// The usual naming: the row shows its record's key in column id nKeyColID.
template <class TTable>
void TBRestoreCurrentRowByKeyColumn(TTable& t, int nKeyColID) {
  ROWCOL keyCol;
  if (!t.GetColumnNoFor(nKeyColID, keyCol)) return;
  TBRestoreCurrentRow(t, [&](ROWCOL r) { return (UINT)std::atol(t.GetValueRowCol(r, keyCol)); });
}
