/*
 * Sets up the checker grid without row insertion; a refresh counts itself and empties the rows.
 */
#include "tables/model/placeholders/CTBChk.h"

// The checker table registers no table name.
TB_TABLE_FACTORY(CTBChk);
IMPLEMENT_DYNCREATE(CTBChk, CTBPlaceholderTable)

void CTBChk::Initialize() {
  CTBPlaceholderTable::Initialize();
  EnableAppendRow(FALSE);
  EnableInsertRowByPressingKey(FALSE);
  BOOL bOld = LockUpdate(TRUE);
  SetHeaderTitle(0, 0);
  LockUpdate(bOld);
  RefreshResults();
}

void CTBChk::RefreshResults() {
  ++m_nRefreshes;
  BOOL bOld = LockUpdate(TRUE);
  SetRecordCount(0);
  LockUpdate(bOld);
  // An outer lock means the caller is still changing the grid, so painting is left to it.
  if (!bOld) Redraw();
}
