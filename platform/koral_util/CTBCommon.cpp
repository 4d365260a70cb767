/*
 * Sets a table up once, marks the rows of the selected keys and places the current cell on
 * opening. Marking first asks FindRowsOfKeys for the rows; when that returns FALSE, it walks the
 * record rows and compares keys. Both ways refill m_markedRows.
 */
#include "CTBCommon.h"

#include <algorithm>
#include <cstdlib>
#include <set>

IMPLEMENT_DYNAMIC(CTBCommon, CTBBrowserWndEx)

CTBCommon::CTBCommon() = default;
CTBCommon::~CTBCommon() = default;

void CTBCommon::Initialize() {
  if (m_bTableInitialized) return;
  m_bTableInitialized = TRUE;
  CTBBrowserWndEx::Initialize();
  SetColCount((ROWCOL)GetInitialColCount(), GX_NOREDRAW);
  if (m_bAppendRow && !m_bHasAppendRow) {
    SetRowCount(GetRowCount() + 1, GX_NOREDRAW);
    m_bHasAppendRow = TRUE;
  }
  SetHeaderTitle(0, 0);
}

void CTBCommon::SetHeaderTitle(int, int) { CTBBrowserWndEx::SetHeaderTitle(nullptr, 0, 0); }

void CTBCommon::ShowSelected() {
  ++m_nShowSelected;
  CArray<UINT> keys;
  GetSelectedKeys(keys);
  m_markedRows.clear();
  ClearSelection(FALSE);
  std::vector<ROWCOL> rows;
  if (!keys.IsEmpty() && FindRowsOfKeys(keys, rows)) {
    for (ROWCOL r : rows) {
      m_markedRows.push_back(r);
      SelectRange(CGXRange().SetRows(r), TRUE, FALSE);
    }
    if (!IsLockUpdate()) Redraw();
    return;
  }
  std::set<UINT> wanted(keys.begin(), keys.end());
  ROWCOL n = GetRecordRowCount();
  // Nothing is removed from wanted, so its test only skips the walk when no key is selected; rows
  // sharing a key are all marked.
  for (ROWCOL r = 1; r <= n && !wanted.empty(); ++r) {
    CString k = GetKeyStringBeforeEdit(r);
    if (k.IsEmpty()) continue;
    if (wanted.count((UINT)std::strtoul(k, nullptr, 10))) {
      m_markedRows.push_back(r);
      SelectRange(CGXRange().SetRows(r), TRUE, FALSE);
    }
  }
  if (!IsLockUpdate()) Redraw();
}

void CTBCommon::OnAfterOpen() {
  AdjustAppendRowNo(0);
  if (GoLastWhenOpen()) {
    ROWCOL n = GetRowCount();
    // Each fallback runs only when the one before returned FALSE, and the last starts from the
    // rightmost column.
    if (n >= 1 && !SetCurrentCell(n, 1) && !SetRightValidCell(n, 1)) SetLeftValidCell(n, GetColCount());
  }
}
