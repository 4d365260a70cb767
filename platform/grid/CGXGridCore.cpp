/*
 * Holds the state of a grid and runs its editing, selection, layout, clipboard and row moves. Cell
 * values live in a cell source, attributes in styles kept here. A cell's look is composed from its
 * own style, then its row's, its column's, a header style and the standard style, where the first
 * to set an attribute wins. Cell styles hang on row identities, not row numbers, so they follow
 * rows that move. Inserting or removing rows therefore changes source, identities, heights, hidden
 * flags, coverings, current cell and edited row together. Edits go through the current cell's
 * control, which writes back when the edit ends.
 */
#include "CGXGridCore.h"

#include <algorithm>
#include <charconv>

#include "AfxBoundedLog.h"
#include "CGXClipboard.h"
#include "CWnd.h"

namespace {

// The print log keeps the latest calls only: a grid draws for as long as
// it is shown.
const size_t kPrintLogLimit = 256;

// Moves the keys of an ordered map: keys in [from, to] are dropped when
// removing, keys >= from move by delta.
template <class Map>
void ShiftKeys(Map& m, ROWCOL from, long delta, BOOL bRemove, ROWCOL to) {
  // A map's keys can't be changed in place, so the entries move into a new map. For a removal
  // delta is minus the number of keys in [from, to]: removing 3..4 with delta -2 drops 3 and 4 and
  // turns 5 into 3.
  Map out;
  for (auto& kv : m) {
    ROWCOL k = kv.first;
    if (bRemove && k >= from && k <= to) continue;
    if (k >= from) k = (ROWCOL)((long)k + delta);
    out.emplace(k, std::move(kv.second));
  }
  m.swap(out);
}

// The same shift for a set of indices, such as the hidden columns: inserting two at 3 turns {2, 3,
// 7} into {2, 5, 9}.
template <class Set>
void ShiftSet(Set& s, ROWCOL from, long delta, BOOL bRemove, ROWCOL to) {
  Set out;
  for (ROWCOL k : s) {
    if (bRemove && k >= from && k <= to) continue;
    out.insert(k >= from ? (ROWCOL)((long)k + delta) : k);
  }
  s.swap(out);
}

// Moves one index of a row or column after an insertion or removal;
// returns FALSE when it was removed.
BOOL ShiftIndex(ROWCOL& k, ROWCOL from, long delta, BOOL bRemove, ROWCOL to) {
  // On FALSE k keeps its old number, which now belongs to something else, so the caller must test
  // the result before using k.
  if (bRemove && k >= from && k <= to) return FALSE;
  if (k >= from) k = (ROWCOL)((long)k + delta);
  return TRUE;
}

// One axis of a range: rows (top..bottom) or columns (left..right).
struct RangeAxis {
  // Member pointers let one function serve both axes; the two constants below pair each test with
  // its own bounds.
  BOOL (CGXRange::*isWhole)() const;  // whole rows, or whole columns
  ROWCOL CGXRange::*first;
  ROWCOL CGXRange::*last;
};
constexpr RangeAxis kRowAxis{&CGXRange::IsRows, &CGXRange::top, &CGXRange::bottom};
constexpr RangeAxis kColAxis{&CGXRange::IsCols, &CGXRange::left, &CGXRange::right};

// The selected spans along one axis: whole rows or columns (cut at nCount),
// the whole table as 1..nCount and, unless bWholeOnly, cell ranges. When
// none is selected, the current cell's index if pCurrent is given.
BOOL SelectedSpans(const std::vector<CGXRange>& ranges, const RangeAxis& axis, ROWCOL nCount,
                   BOOL bWholeOnly, const ROWCOL* pCurrent, CRowColArray& first, CRowColArray& last) {
  // The two arrays run in parallel, one pair per range in list order, with nothing merged or
  // sorted, so spans may overlap. With five columns, a selection of whole columns 4..9 gives 4 and
  // 5.
  first.RemoveAll();
  last.RemoveAll();
  for (const auto& r : ranges) {
    if ((r.*axis.isWhole)()) {
      first.Add(r.*axis.first);
      last.Add(std::min(r.*axis.last, nCount));
    } else if (r.IsTable()) {
      first.Add(1);
      last.Add(nCount);
    } else if (!bWholeOnly && r.IsCells()) {
      first.Add(r.*axis.first);
      last.Add(r.*axis.last);
    }
  }
  // The current cell stands in only when no range gave a span, which includes cell ranges that
  // bWholeOnly left out.
  if (first.GetSize() == 0 && pCurrent) {
    first.Add(*pCurrent);
    last.Add(*pCurrent);
  }
  return first.GetSize() > 0;
}

// Hides (or shows) the indices nFrom..nTo, each by abHide when given.
void SetHidden(std::set<ROWCOL>& hidden, ROWCOL nFrom, ROWCOL nTo, BOOL bHide, const int* abHide) {
  // abHide counts from nFrom, so its first entry belongs to nFrom, and it takes precedence over
  // bHide.
  for (ROWCOL k = nFrom; k <= nTo; ++k) {
    if (abHide ? abHide[k - nFrom] : bHide)
      hidden.insert(k);
    else
      hidden.erase(k);
  }
}

}  // namespace

CGXGridCore::CGXGridCore() {
  // The standard style is the last layer of a composed style, so it has to supply an attribute
  // that no other layer sets.
  m_standardStyle.SetValueType(GX_VT_STRING)
      .SetEnabled(TRUE)
      .SetReadOnly(FALSE)
      .SetControl(GX_IDS_CTRL_EDIT)
      .SetFormat(GX_FMT_DEFAULT)
      .SetHorizontalAlignment(DT_LEFT)
      .SetVerticalAlignment(DT_TOP)
      .SetWrapText(FALSE)
      .SetTextColor(RGB(0, 0, 0))
      .SetInterior(RGB(255, 255, 255))
      .SetFont(CGXFont().SetSize(10.0).SetWeight(FW_NORMAL).SetFaceName("Arial"));
  // With the value marked as set, a style composed down to this layer includes a value even for a
  // cell that stores none.
  m_standardStyle.SetIncludeValue(TRUE);
  CGXStyle header;
  header.SetControl(GX_IDS_CTRL_HEADER)
      .SetHorizontalAlignment(DT_CENTER)
      .SetVerticalAlignment(DT_VCENTER)
      .SetInterior(RGB(192, 192, 192));
  m_rowHeaderStyle = header;
  m_colHeaderStyle = header;

  // The edit control must stay registered: ControlOf and GetControl fall back on it for an ID that
  // has no control.
  RegisterControl(GX_IDS_CTRL_EDIT, new CGXEditControl(this));
  RegisterControl(GX_IDS_CTRL_STATIC, new CGXStatic(this));
  RegisterControl(GX_IDS_CTRL_HEADER, new CGXHeader(this));
  RegisterControl(GX_IDS_CTRL_PUSHBTN, new CGXPushbutton(this));
  RegisterControl(GX_IDS_CTRL_CHECKBOX, new CGXCheckBox(this));
  RegisterControl(GX_IDS_CTRL_CBS_DROPDOWNLIST, new CGXComboBox(this));
}

CGXGridCore::~CGXGridCore() {
  // Only controls handed over for deletion are in this set; the others belong to whoever
  // registered them. m_bOwnParam makes the same distinction for the parameter object.
  for (CGXControl* c : m_ownedControls) delete c;
  if (m_bOwnParam) delete m_pParam;
}

// ---- Set-up ------------------------------------------------------------

void CGXGridCore::Initialize() {
  GetParam();
  m_bInitialized = TRUE;
}

void CGXGridCore::OnGridInitialUpdate() { Initialize(); }

void CGXGridCore::SetParam(CGXGridParam* pParam, BOOL bMustDelete) {
  // An owned object that is set again must not be deleted, or m_pParam would point to freed
  // memory. After a null pParam the next GetParam creates a new one.
  if (m_bOwnParam && m_pParam != pParam) delete m_pParam;
  m_pParam = pParam;
  m_bOwnParam = bMustDelete;
}

CGXGridParam* CGXGridCore::GetParam() {
  // Created on first use, so callers get an object even before Initialize has run.
  if (!m_pParam) {
    m_pParam = new CGXGridParam;
    m_bOwnParam = TRUE;
  }
  return m_pParam;
}

// ---- Redraw ------------------------------------------------------------

BOOL CGXGridCore::LockUpdate(BOOL bLock) { return GetParam()->SetLockUpdate(bLock); }
BOOL CGXGridCore::IsLockUpdate() { return GetParam()->IsLockUpdate(); }

void CGXGridCore::NoteUpdate(UINT flags, BOOL bWhole) {
  // A change made while updates are locked isn't remembered, so whoever unlocks must ask for the
  // redraw, as PasteTextFromBuffer does.
  if ((flags & GX_REDRAW_MASK) == GX_NOREDRAW || IsLockUpdate()) return;
  if (bWhole)
    ++m_nRedrawCount;
  else
    ++m_nUpdateCount;
  CWnd* w = GridWnd();
  if (w && w->m_hWnd) w->Invalidate(FALSE);
}

void CGXGridCore::Redraw(UINT flags, BOOL bCreateHint) {
  // Unlike NoteUpdate this looks at neither the flags nor the lock, so it counts even while
  // updates are locked.
  ++m_nRedrawCount;
  CWnd* w = GridWnd();
  if (w && w->m_hWnd) w->Invalidate(FALSE);
}

void CGXGridCore::RedrawRowCol(const CGXRange& range, UINT flags, BOOL bCreateHint) {
  if (IsLockUpdate()) return;
  ++m_nUpdateCount;
}

// ---- Rows and columns --------------------------------------------------

ROWCOL CGXGridCore::GetRowCount() { return m_nRows; }
ROWCOL CGXGridCore::GetColCount() { return m_nCols; }

BOOL CGXGridCore::SetRowCount(ROWCOL nRows, UINT flags) {
  if (nRows > GX_MAXROWCOL) return FALSE;
  // Shrinking goes through RemoveRows, which also tells the source and drops what hangs on the
  // rows. Growing makes no call to the source and only extends identities and hidden flags, if
  // there are any.
  if (nRows < m_nRows) return RemoveRows(nRows + 1, m_nRows, flags);
  InsertRowIds(m_nRows + 1, nRows - m_nRows);
  // Flags run from the header row 0 to the last row, hence one more than the row count.
  if (!m_rowHidden.empty()) m_rowHidden.resize((size_t)nRows + 1, 0);
  m_nRows = nRows;
  NoteUpdate(flags, TRUE);
  return TRUE;
}

BOOL CGXGridCore::SetColCount(ROWCOL nCols, UINT flags) {
  if (nCols > GX_MAXROWCOL) return FALSE;
  if (nCols < m_nCols) return RemoveCols(nCols + 1, m_nCols, flags);
  m_nCols = nCols;
  NoteUpdate(flags, TRUE);
  return TRUE;
}

void CGXGridCore::ShiftRowKeyed(ROWCOL nRow, long delta, ROWCOL nRemoveTo) {
  // This moves what is kept by row number: row styles, heights and coverings. The sign of delta
  // tells an insertion from a removal, and nRemoveTo matters only for the latter. Cell styles need
  // no shift here because they hang on row identities.
  BOOL bRemove = delta < 0;
  ShiftKeys(m_rowStyles, nRow, delta, bRemove, nRemoveTo);
  ShiftKeys(m_rowHeights, nRow, delta, bRemove, nRemoveTo);
  std::vector<CGXRange> cov;
  for (CGXRange r : m_covered) {
    if (bRemove && r.top >= nRow && r.bottom <= nRemoveTo) continue;
    if (bRemove) {
      // A covering that loses some of its rows shrinks to the rest: with rows 5..6 removed, 3..8
      // becomes 3..6, and with 4..6 removed, 3..5 becomes row 3 alone.
      ROWCOL n = nRemoveTo - nRow + 1;
      ROWCOL t = r.top, b = r.bottom;
      t = t > nRemoveTo ? t - n : (t >= nRow ? nRow : t);
      b = b > nRemoveTo ? b - n : (b >= nRow ? nRow - 1 : b);
      if (b < t || (r.bottom >= nRow && r.bottom <= nRemoveTo && r.top >= nRow)) continue;
      r.top = t;
      r.bottom = b;
    } else {
      // Rows inserted inside a covering make it grow: two at row 4 turn 3..5 into 3..7, while two
      // at row 3 move it to 5..7.
      if (r.top >= nRow) r.top += (ROWCOL)delta;
      if (r.bottom >= nRow) r.bottom += (ROWCOL)delta;
    }
    // A covering that has shrunk to one cell covers nothing and is dropped.
    if (r.top == r.bottom && r.left == r.right) continue;
    cov.push_back(r);
  }
  m_covered.swap(cov);
  // Selected ranges aren't shifted, so they are dropped rather than left on other rows.
  GetParam()->GetRangeList()->DeleteAll();
}

void CGXGridCore::ShiftColCellStyles(ROWCOL nFrom, long delta, BOOL bRemove, ROWCOL nTo) {
  // The column is the lower half of a style's key and the row's identity the upper half, so a
  // column shift changes only the lower one.
  if (m_cellStyles.empty()) return;
  // Columns removed at the end move no style: the removed ones are erased
  // where they are.
  const bool bMoves = std::any_of(m_cellStyles.begin(), m_cellStyles.end(), [&](const auto& kv) {
    const ROWCOL k = (ROWCOL)(kv.first & 0xffffffffu);
    return k >= nFrom && !(bRemove && k <= nTo);
  });
  if (!bMoves) {
    if (bRemove)
      std::erase_if(m_cellStyles, [&](const auto& kv) {
        const ROWCOL k = (ROWCOL)(kv.first & 0xffffffffu);
        return k >= nFrom && k <= nTo;
      });
    return;
  }
  // Filling a new map keeps a shifted key from meeting one that hasn't moved yet.
  std::unordered_map<uint64_t, CGXStyle> out;
  for (auto& kv : m_cellStyles) {
    ROWCOL r = (ROWCOL)(kv.first >> 32), c = (ROWCOL)(kv.first & 0xffffffffu);
    if (!ShiftIndex(c, nFrom, delta, bRemove, nTo)) continue;
    out.emplace(CellKey(r, c), std::move(kv.second));
  }
  m_cellStyles.swap(out);
}

void CGXGridCore::EraseRowCellStyles(const std::vector<ROWCOL>& rows) {
  // This must run before the rows' identities are removed, since they lead to the styles. Styles
  // left behind could turn up on other rows when identities start afresh.
  if (m_cellStyles.empty() || m_rowIds.empty() || rows.empty()) return;
  // Cell by cell while that is fewer look-ups than one pass over the styles.
  if ((uint64_t)rows.size() * (m_nCols + 1) <= m_cellStyles.size()) {
    // With 10 columns a single row costs 11 look-ups, header column included, so the full pass is
    // taken only when there are fewer than 11 styles.
    for (ROWCOL r : rows) {
      const UINT id = StyleRowKey(r);
      if (id == kNoStyleRow) continue;
      for (ROWCOL c = 0; c <= m_nCols; ++c) m_cellStyles.erase(CellKey(id, c));
    }
    return;
  }
  std::vector<UINT> ids;
  ids.reserve(rows.size());
  for (ROWCOL r : rows)
    if (UINT id = StyleRowKey(r); id != kNoStyleRow) ids.push_back(id);
  // Sorted for the binary search below. Identity 0 is the header row, whose styles stay.
  std::sort(ids.begin(), ids.end());
  std::erase_if(m_cellStyles, [&](const auto& kv) {
    const UINT id = (UINT)(kv.first >> 32);
    return id != 0 && std::binary_search(ids.begin(), ids.end(), id);
  });
}

void CGXGridCore::ShiftCurrentCell(BOOL bRows, ROWCOL nFrom, long delta, BOOL bRemove, ROWCOL nTo) {
  // Keeps the current cell on the same content after a shift. If its own row or column was
  // removed, it is reset without storing, as there is no cell left to write to.
  if (!m_bHasCurrent) return;
  ROWCOL& cur = bRows ? m_nCurRow : m_nCurCol;
  if (cur < nFrom) return;
  if (!ShiftIndex(cur, nFrom, delta, bRemove, nTo)) {
    ResetCurrentCell(FALSE);
    return;
  }
  // The control holds its own copy of the position, which has to follow, or the two would name
  // different cells.
  if (m_pCurControl) (bRows ? m_pCurControl->m_nRow : m_pCurControl->m_nCol) = cur;
}

BOOL CGXGridCore::InsertRows(ROWCOL nRow, ROWCOL nCount, int* anHeightArray, UINT flags) {
  // nRow may be one past the last row, which appends. The sum is made in 64 bits so that a large
  // nCount can't wrap round and pass the limit.
  if (nRow == 0 || nRow > m_nRows + 1 || nCount == 0 || (uint64_t)m_nRows + nCount > GX_MAXROWCOL) return FALSE;
  m_pSource->InsertRows(nRow, nCount);
  ++m_nValueEpoch;
  InsertRowIds(nRow, nCount);
  if (!m_rowHidden.empty()) m_rowHidden.insert(nRow, nCount, 0);
  ShiftRowKeyed(nRow, (long)nCount, 0);
  // New heights are written after ShiftRowKeyed has moved the old ones away; written before it,
  // they would be shifted along.
  if (anHeightArray)
    for (ROWCOL i = 0; i < nCount; ++i) m_rowHeights[nRow + i] = anHeightArray[i];
  m_nRows += nCount;
  ShiftCurrentCell(TRUE, nRow, (long)nCount, FALSE, 0);
  // An edited row at or after the insertion keeps its snapshot under its new number.
  if (m_nEditRow >= nRow && m_nEditRow != 0) m_nEditRow += nCount;
  NoteUpdate(flags, TRUE);
  return TRUE;
}

BOOL CGXGridCore::RemoveRows(ROWCOL nFromRow, ROWCOL nToRow, UINT flags) {
  if (nFromRow == 0 || nFromRow > nToRow || nFromRow > m_nRows) return FALSE;
  // The end may lie past the last row: removing 8..20 from ten rows removes three.
  nToRow = std::min(nToRow, m_nRows);
  ROWCOL n = nToRow - nFromRow + 1;
  if (!m_cellStyles.empty() && !m_rowIds.empty()) {
    std::vector<ROWCOL> gone(n);
    for (ROWCOL i = 0; i < n; ++i) gone[i] = nFromRow + i;
    EraseRowCellStyles(gone);
  }
  m_pSource->RemoveRows(nFromRow, nToRow);
  ++m_nValueEpoch;
  RemoveRowIds(nFromRow, nToRow);
  EraseHiddenFlags(nFromRow, nToRow);
  ShiftRowKeyed(nFromRow, -(long)n, nToRow);
  m_nRows -= n;
  ShiftCurrentCell(TRUE, nFromRow, -(long)n, TRUE, nToRow);
  // If the edited row is removed there is nothing left to restore, so its snapshot goes; one
  // further down only changes its number.
  if (m_nEditRow != 0) {
    if (m_nEditRow >= nFromRow && m_nEditRow <= nToRow)
      ClearEditRow();
    else if (m_nEditRow > nToRow)
      m_nEditRow -= n;
  }
  NoteUpdate(flags, TRUE);
  return TRUE;
}

BOOL CGXGridCore::RemoveRowSet(const std::vector<ROWCOL>& rows, UINT flags) {
  // The rows must be strictly ascending and within 1..m_nRows. This is checked before anything
  // changes, because the binary searches below depend on the order.
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i] == 0 || rows[i] > m_nRows || (i && rows[i] <= rows[i - 1])) return FALSE;
  if (rows.size() <= 1) return rows.empty() || RemoveRows(rows[0], rows[0], flags);
  // Covered cells are rare and have their own rules: row by row.
  if (!m_covered.empty()) {
    // From the last row upwards, so that each removal leaves the numbers of the rows still to be
    // removed as they are.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) RemoveRows(*it, *it, GX_NOREDRAW);
    NoteUpdate(flags, TRUE);
    return TRUE;
  }
  // The row a row becomes; 0 for a removed one.
  auto newRow = [&](ROWCOL r) -> ROWCOL {
    // A row moves up by the number of removed rows before it: with {2, 5, 9} removed, row 7
    // becomes 5.
    auto it = std::lower_bound(rows.begin(), rows.end(), r);
    if (it != rows.end() && *it == r) return 0;
    return r - (ROWCOL)(it - rows.begin());
  };
  EraseRowCellStyles(rows);
  m_pSource->RemoveRowSet(rows);
  ++m_nValueEpoch;
  RemoveRowIdSet(rows);
  auto remapMap = [&](auto& m) {
    if (m.empty() || m.lower_bound(rows.front()) == m.end()) return;
    std::remove_reference_t<decltype(m)> out;
    for (auto& kv : m)
      if (ROWCOL r = kv.first < rows.front() ? kv.first : newRow(kv.first)) out.emplace(r, std::move(kv.second));
    m.swap(out);
  };
  remapMap(m_rowStyles);
  remapMap(m_rowHeights);
  if (!m_rowHidden.empty()) {
    // Each flag is 0 or 1, so subtracting them takes off the hidden rows that go. It must happen
    // before erase_sorted closes the gaps.
    for (ROWCOL r : rows) m_nHiddenRows -= m_rowHidden[r];
    m_rowHidden.erase_sorted(rows);
    if (!m_nHiddenRows) m_rowHidden.clear();
  }
  GetParam()->GetRangeList()->DeleteAll();
  m_nRows -= (ROWCOL)rows.size();
  if (m_bHasCurrent && m_nCurRow >= rows.front()) {
    if (ROWCOL r = newRow(m_nCurRow)) {
      m_nCurRow = r;
      if (m_pCurControl) m_pCurControl->m_nRow = r;
    } else {
      ResetCurrentCell(FALSE);
    }
  }
  if (m_nEditRow >= rows.front()) {
    if (ROWCOL r = newRow(m_nEditRow)) m_nEditRow = r;
    else ClearEditRow();
  }
  NoteUpdate(flags, TRUE);
  return TRUE;
}

BOOL CGXGridCore::InsertCols(ROWCOL nCol, ROWCOL nCount, int* anWidthArray, UINT flags) {
  if (nCol == 0 || nCol > m_nCols + 1 || nCount == 0 || (uint64_t)m_nCols + nCount > GX_MAXROWCOL) return FALSE;
  m_pSource->InsertCols(nCol, nCount);
  ++m_nValueEpoch;
  ShiftKeys(m_colStyles, nCol, (long)nCount, FALSE, 0);
  ShiftSet(m_hiddenCols, nCol, (long)nCount, FALSE, 0);
  // m_colWidths may be shorter than the column count: columns past its end, like entries of -1,
  // have the default width, so an insertion there needs no shift.
  if (nCol < m_colWidths.size()) m_colWidths.insert(m_colWidths.begin() + nCol, nCount, -1);
  if (anWidthArray) {
    if (m_colWidths.size() < (size_t)nCol + nCount) m_colWidths.resize((size_t)nCol + nCount, -1);
    for (ROWCOL i = 0; i < nCount; ++i) m_colWidths[nCol + i] = anWidthArray[i];
  }
  ShiftColCellStyles(nCol, (long)nCount, FALSE, 0);
  for (auto& r : m_covered) {
    if (r.left >= nCol) r.left += nCount;
    if (r.right >= nCol) r.right += nCount;
  }
  // Columns inserted among the frozen ones become frozen too, so the old ones all stay in the
  // frozen part.
  if (m_nFrozenCols >= nCol) m_nFrozenCols += nCount;
  m_nCols += nCount;
  ShiftCurrentCell(FALSE, nCol, (long)nCount, FALSE, 0);
  // The snapshot is indexed by column, so the new columns get empty old values to keep the later
  // ones in place.
  if (m_nEditRow != 0 && nCol < m_editRowOld.size())
    m_editRowOld.insert(m_editRowOld.begin() + nCol, nCount, CString());
  GetParam()->GetRangeList()->DeleteAll();
  NoteUpdate(flags, TRUE);
  return TRUE;
}

BOOL CGXGridCore::RemoveCols(ROWCOL nFromCol, ROWCOL nToCol, UINT flags) {
  if (nFromCol == 0 || nFromCol > nToCol || nFromCol > m_nCols) return FALSE;
  nToCol = std::min(nToCol, m_nCols);
  ROWCOL n = nToCol - nFromCol + 1;
  m_pSource->RemoveCols(nFromCol, nToCol);
  ++m_nValueEpoch;
  ShiftKeys(m_colStyles, nFromCol, -(long)n, TRUE, nToCol);
  ShiftSet(m_hiddenCols, nFromCol, -(long)n, TRUE, nToCol);
  if (nFromCol < m_colWidths.size())
    m_colWidths.erase(m_colWidths.begin() + nFromCol,
                      m_colWidths.begin() + (ptrdiff_t)std::min<size_t>((size_t)nToCol + 1, m_colWidths.size()));
  ShiftColCellStyles(nFromCol, -(long)n, TRUE, nToCol);
  std::vector<CGXRange> cov;
  for (CGXRange r : m_covered) {
    if (r.left >= nFromCol && r.right <= nToCol) continue;
    ROWCOL l = r.left, rt = r.right;
    // A covering cut on its left starts with the first column after the gap: with 4..6 removed,
    // 5..8 is first cut to 7..8 and then moves to 4..5. One cut on its right ends before the gap,
    // so 2..5 becomes 2..3.
    if (l >= nFromCol && l <= nToCol) l = nToCol + 1;
    if (l > nToCol) l -= n;
    if (rt > nToCol) rt -= n;
    else if (rt >= nFromCol) rt = nFromCol - 1;
    if (rt < l || (r.top == r.bottom && l == rt)) continue;
    r.left = l;
    r.right = rt;
    cov.push_back(r);
  }
  m_covered.swap(cov);
  // Frozen columns that remain stay frozen: with three frozen, removing 2..5 leaves one; with six
  // frozen, removing 2..3 leaves four.
  if (m_nFrozenCols >= nFromCol) m_nFrozenCols = m_nFrozenCols > nToCol ? m_nFrozenCols - n : nFromCol - 1;
  m_nCols -= n;
  ShiftCurrentCell(FALSE, nFromCol, -(long)n, TRUE, nToCol);
  if (m_nEditRow != 0 && nFromCol < m_editRowOld.size())
    m_editRowOld.erase(m_editRowOld.begin() + nFromCol,
                       m_editRowOld.begin() + (ptrdiff_t)std::min<size_t>((size_t)nToCol + 1, m_editRowOld.size()));
  GetParam()->GetRangeList()->DeleteAll();
  NoteUpdate(flags, TRUE);
  return TRUE;
}

// ---- Values ------------------------------------------------------------

BOOL CGXGridCore::ApplyValue(ROWCOL nRow, ROWCOL nCol, std::string_view text, WORD nValueType) {
  // Paste, the delete key and SetValueRange all write through here. The read-only attribute stops
  // them only while the parameter object's read-only lock is on.
  if (nRow > GetRowCount() || nCol > GetColCount()) return FALSE;
  if (GetParam()->IsLockReadOnly() && IsReadOnlyRowCol(nRow, nCol)) return FALSE;
  if (!WriteCell(nRow, nCol, text, nValueType)) return FALSE;
  // An idle control on this cell shows the new value.
  if (m_pCurControl && m_bHasCurrent && m_nCurRow == nRow && m_nCurCol == nCol && !m_pCurControl->IsActive())
    m_pCurControl->SetValue(CString(text));
  return TRUE;
}

BOOL CGXGridCore::ApplyValueRange(const CGXRange& range, std::string_view text, WORD nValueType, UINT flags) {
  CGXRange r = range;
  r.Clip(GetRowCount(), GetColCount());
  if (!r.IsValid()) return FALSE;
  // The loop goes on past refused cells, so FALSE means that at least one cell wasn't written, not
  // that none was.
  BOOL ok = TRUE;
  for (ROWCOL row = r.top; row <= r.bottom; ++row)
    for (ROWCOL col = r.left; col <= r.right; ++col)
      if (!ApplyValue(row, col, text, nValueType)) ok = FALSE;
  NoteUpdate(flags, FALSE);
  return ok;
}

BOOL CGXGridCore::SetValueRange(const CGXRange& range, LPCSTR pszValue, GXModifyType mt, int nType, UINT flags) {
  return ApplyValueRange(range, pszValue ? pszValue : "", GX_VT_STRING, flags);
}

BOOL CGXGridCore::SetValueRange(const CGXRange& range, double d, GXModifyType mt, int nType, UINT flags) {
  char buf[64];
  // 13 significant digits hide rounding noise, so 0.1 + 0.2 is written as 0.3. A number with more
  // digits before the point gets an exponent: 123456789012345 becomes 1.234567890123e+14.
  auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 13);
  std::string_view text(buf, (size_t)(res.ptr - buf));
  return ApplyValueRange(range, text, GX_VT_NUMERIC, flags);
}

BOOL CGXGridCore::SetValueRange(const CGXRange& range, long n, GXModifyType mt, int nType, UINT flags) {
  // Room for any long with its sign, so the conversion can't run out of space.
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, n);
  std::string_view text(buf, (size_t)(res.ptr - buf));
  return ApplyValueRange(range, text, GX_VT_NUMERIC, flags);
}

// The result is the shared m_valueBuffer, which the next call overwrites, so a caller that needs
// the text longer must copy it, as ToggleCheckBox does. Only the cell itself is asked; row, column
// and standard styles supply no value here.
const CString& CGXGridCore::GetValueRowCol(ROWCOL nRow, ROWCOL nCol) {
  m_styleBuffer.Free();
  if (GetStyleRowCol(nRow, nCol, m_styleBuffer, gxCopy, 0) && m_styleBuffer.GetIncludeValue())
    m_valueBuffer = m_styleBuffer.GetValue();
  else
    m_valueBuffer.Empty();
  return m_valueBuffer;
}

WORD CGXGridCore::GetValueTypeRowCol(ROWCOL nRow, ROWCOL nCol) {
  m_styleBuffer.Free();
  if (GetStyleRowCol(nRow, nCol, m_styleBuffer, gxCopy, 0) && m_styleBuffer.GetIncludeValueType())
    return m_styleBuffer.GetValueType();
  // A cell without a type of its own takes the one of its composed style.
  return LookupStyleRowCol(nRow, nCol).GetValueType();
}

BOOL CGXGridCore::StoreValueRowCol(ROWCOL nRow, ROWCOL nCol, double d) {
  char buf[64];
  // A decimal number of up to 15 significant digits survives the trip through a double unchanged,
  // so this precision brings it back as it was entered.
  auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 15);
  return StoreValueRowCol(nRow, nCol, std::string_view(buf, (size_t)(res.ptr - buf)), GX_VT_NUMERIC);
}

CString CGXGridCore::GetDisplayTextRowCol(ROWCOL nRow, ROWCOL nCol) {
  // The style is composed into a buffer that keeps its capacity from cell
  // to cell (printing and exporting ask for every cell); a text asked for
  // while one is being made (a derived grid's style reading another cell)
  // gets a style of its own.
  if (m_bMakingText) {
    CGXStyle style;
    return DisplayText(nRow, nCol, style);
  }
  m_bMakingText = TRUE;
  CString s = DisplayText(nRow, nCol, m_textStyleBuffer);
  m_bMakingText = FALSE;
  return s;
}

CString CGXGridCore::DisplayText(ROWCOL nRow, ROWCOL nCol, CGXStyle& style) {
  ComposeStyleRowCol(nRow, nCol, &style);
  CString s;
  ControlOf(style)->GetControlText(s, nRow, nCol, nullptr, style);
  return s;
}

void CGXGridCore::PrepareTextColumns(const std::vector<ROWCOL>& cols, std::vector<TextColumn>& out) {
  // This works out once per column what AppendDisplayText would otherwise need for each cell. The
  // styles are copies, so prepared columns don't follow later changes to styles or controls and
  // must then be prepared again.
  out.clear();
  out.resize(cols.size());
  for (size_t i = 0; i < cols.size(); ++i) {
    TextColumn& t = out[i];
    t.nCol = cols[i];
    // Below the header row and right of the header column a cell's style
    // is its own and its row's over exactly this.
    GetStyleRowCol(1, t.nCol, t.text.style, gxCopy, -2);
    t.text.style.ChangeStyle(m_standardStyle, gxApplyNew);
    t.text.pControl = ControlOf(t.text.style);
    // With a source other than the grid's own cells each text takes the long way, since the source
    // may add attributes cell by cell.
    t.bSource = m_pSource != &m_cells;
    t.bPerCell = HasCellTextStyles(t.nCol);
  }
}

CGXControl* CGXGridCore::ControlOf(const CGXStyle& style) {
  CGXControl* ctl = GetRegisteredControl(style.GetControl());
  return ctl ? ctl : GetRegisteredControl(GX_IDS_CTRL_EDIT);
}

void CGXGridCore::AppendDisplayText(ROWCOL nRow, TextColumn& col, std::string& out) {
  // The short way is for a cell with no style of its own or of its row. An outside source, or a
  // cell style that GetCellTextOverlay can't supply, leads to GetDisplayTextRowCol as well. The
  // prepared style has no header layer, so header cells don't belong here.
  const ROWCOL nCol = col.nCol;
  const TextStyle* pText = &col.text;
  const CGXStyle* pOverlay = nullptr;
  if (col.bSource || (!m_rowStyles.empty() && m_rowStyles.count(nRow)) ||
      (!m_cellStyles.empty() && m_cellStyles.count(CellKey(StyleRowKey(nRow), nCol))) ||
      (col.bPerCell && !GetCellTextOverlay(nRow, nCol, pOverlay))) {
    out += GetDisplayTextRowCol(nRow, nCol).str();
    return;
  }
  if (pOverlay) {
    // Overlays are recognised by address and merged once per column, so an overlay must neither
    // change nor move while the prepared columns are in use.
    auto it = std::find_if(col.overlays.begin(), col.overlays.end(), [&](const auto& o) { return o.first == pOverlay; });
    if (it == col.overlays.end()) {
      // As a cell's own attributes over its column's.
      TextStyle t;
      t.style = *pOverlay;
      t.style.SetIncludeValue(FALSE);
      t.style.ChangeStyle(col.text.style, gxApplyNew);
      t.pControl = ControlOf(t.style);
      it = col.overlays.insert(col.overlays.end(), {pOverlay, std::move(t)});
    }
    pText = &it->second;
  }
  std::string_view raw;
  WORD nValueType;
  // A cell that stores nothing shows the value of its prepared style, if that includes one.
  if (!m_cells.View(nRow, nCol, raw, nValueType) && pText->style.GetIncludeValue())
    raw = pText->style.GetValue().str();
  pText->pControl->AppendControlText(out, nRow, nCol, raw, pText->style);
}

BOOL CGXGridCore::ClearCells(const CGXRange& range, BOOL bStyleOnly, UINT flags) {
  CGXRange r = range;
  r.Clip(GetRowCount(), GetColCount());
  if (!r.IsValid()) return FALSE;
  for (ROWCOL row = r.top; row <= r.bottom; ++row)
    for (ROWCOL col = r.left; col <= r.right; ++col) {
      // bStyleOnly spares the value; the cell's own style goes either way, while row and column
      // styles stay.
      if (!bStyleOnly) {
        m_pSource->ClearCell(row, col);
        ++m_nValueEpoch;
      }
      if (!m_cellStyles.empty()) m_cellStyles.erase(CellKey(StyleRowKey(row), col));
    }
  NoteUpdate(flags, FALSE);
  return TRUE;
}

// ---- Styles ------------------------------------------------------------

BOOL CGXGridCore::GetStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle& style, GXModifyType mt, int nType) {
  // Fetches one layer: 0 is the cell itself, -1 its row's style and -2 its column's. A copy is an
  // override into an emptied style, so the code below needs no case for it.
  if (mt == gxCopy) {
    style.Free();
    mt = gxOverride;
  }
  BOOL found = FALSE;
  if (nType == 0) {
    if (!m_cellStyles.empty()) {
      auto it = m_cellStyles.find(CellKey(StyleRowKey(nRow), nCol));
      if (it != m_cellStyles.end()) {
        style.ChangeStyle(it->second, mt);
        found = TRUE;
      }
    }
    // Source attributes come after the grid's own cell style, so they win over it under override,
    // while under gxApplyNew they fill only what is still unset.
    if (m_pSource != &m_cells && ApplySourceAttributes(nRow, nCol, style, mt)) found = TRUE;
    std::string_view text;
    WORD nValueType = GX_VT_STRING;
    BOOL bValue = FALSE;
    if (m_pSource == &m_cells) {
      bValue = m_cells.View(nRow, nCol, text, nValueType);  // the stored text, not a copy
    } else if (const CGXCellValue* v = ReadSourceCell(nRow, nCol)) {
      bValue = TRUE;
      text = v->View();
      nValueType = v->GetValueType();
    }
    if (bValue) {
      // The value follows the same rules as the attributes: exclude drops it, override replaces
      // it, and otherwise it is set only if the style has none.
      if (mt == gxExclude)
        style.SetIncludeValue(FALSE);
      else if (mt == gxOverride || !style.GetIncludeValue())
        style.SetValueEx(text, nValueType);
      found = TRUE;
    }
  } else if (nType == -1) {
    auto it = m_rowStyles.find(nRow);
    if (it != m_rowStyles.end()) {
      style.ChangeStyle(it->second, mt);
      found = TRUE;
    }
  } else if (nType == -2) {
    auto it = m_colStyles.find(nCol);
    if (it != m_colStyles.end()) {
      style.ChangeStyle(it->second, mt);
      found = TRUE;
    }
  }
  return found;
}

BOOL CGXGridCore::StoreStyleRowCol(ROWCOL nRow, ROWCOL nCol, const CGXStyle* pStyle, GXModifyType mt, int nType) {
  // Row and column styles are kept whole in their maps and never reach the source. A null pointer
  // removes the style, and so does a merge that leaves it empty.
  if (nType == -1 || nType == -2) {
    auto& m = nType == -1 ? m_rowStyles : m_colStyles;
    ROWCOL key = nType == -1 ? nRow : nCol;
    if (!pStyle) {
      m.erase(key);
      return TRUE;
    }
    CGXStyle& s = m[key];
    s.ChangeStyle(*pStyle, mt);
    if (s.IsEmpty()) m.erase(key);
    return TRUE;
  }
  if (nRow > GetRowCount() || nCol > GetColCount()) return FALSE;
  uint64_t key = CellKey(StyleRowKey(nRow), nCol);
  ++m_nValueEpoch;  // the cell's value may be written or cleared below
  // A null style clears the cell altogether, value included.
  if (!pStyle) {
    m_cellStyles.erase(key);
    m_pSource->ClearCell(nRow, nCol);
    return TRUE;
  }
  // The value lives in the cell data, the rest in the cell's style.
  if (pStyle->GetIncludeValue()) {
    // Exclude clears the value, gxApplyNew writes only into a cell that holds none, and the other
    // types overwrite.
    if (mt == gxExclude)
      m_pSource->ClearCell(nRow, nCol);
    else if (mt != gxApplyNew || !ReadCell(nRow, nCol))
      WriteCell(nRow, nCol, pStyle->GetValue().str(), pStyle->GetValueType());
    if (m_pCurControl && m_bHasCurrent && m_nCurRow == nRow && m_nCurCol == nCol && !m_pCurControl->IsActive())
      m_pCurControl->SetValue(pStyle->GetValue());
  } else if (mt == gxCopy) {
    // A copy makes the cell equal to the given style, so a style without a value clears the stored
    // one.
    m_pSource->ClearCell(nRow, nCol);
  }
  // The attributes other than the value and its type; copied only when
  // those must be left out.
  CGXStyle noValue;
  const CGXStyle* pRest = pStyle;
  if (pStyle->GetIncludeValue() || pStyle->GetIncludeValueType()) {
    noValue = *pStyle;
    noValue.SetIncludeValue(FALSE);
    pRest = &noValue;
  }
  auto it = m_cellStyles.find(key);
  if (it == m_cellStyles.end()) {
    // Leaving here keeps identities from being made for a row that gets no style.
    if (pRest->IsEmpty() || mt == gxExclude) return TRUE;
    // A row's styles are kept by its identity, which it now needs.
    if (nRow != 0) key = CellKey(GetRowId(nRow), nCol);
    // Any other modify type laid over no style gives the style itself.
    m_cellStyles.emplace(key, *pRest);
    return TRUE;
  }
  it->second.ChangeStyle(*pRest, mt);
  // Empty styles aren't kept, because many methods skip their work when m_cellStyles is empty.
  if (it->second.IsEmpty()) m_cellStyles.erase(it);
  return TRUE;
}

BOOL CGXGridCore::SetStyleRange(const CGXRange& range, const CGXStyle& style, GXModifyType mt, int nType,
                                UINT flags) {
  // The kind of range decides the layer. Whole rows and columns get one style each, which ranks
  // below styles their cells already have; the whole table changes the standard style, the lowest
  // layer; only a range of cells writes to each cell.
  if (!range.IsValid()) return FALSE;
  BOOL ok = TRUE;
  if (range.IsRows()) {
    for (ROWCOL r = range.top; r <= range.bottom && r <= GetRowCount(); ++r)
      StoreStyleRowCol(r, 0, &style, mt, -1);
    NoteUpdate(flags, TRUE);
    return TRUE;
  }
  if (range.IsCols()) {
    for (ROWCOL c = range.left; c <= range.right && c <= GetColCount(); ++c)
      StoreStyleRowCol(0, c, &style, mt, -2);
    NoteUpdate(flags, TRUE);
    return TRUE;
  }
  if (range.IsTable()) {
    // The value is held back from the standard style and written to the cells outside the headers
    // instead.
    CGXStyle rest = style;
    rest.SetIncludeValue(FALSE);
    // A true copy would drop the attributes that the given style leaves unset, and no layer below
    // the standard style could supply them, so copy becomes override.
    m_standardStyle.ChangeStyle(rest, mt == gxCopy ? gxOverride : mt);
    if (style.GetIncludeValue()) {
      CGXStyle v;
      v.SetValueEx(style.GetValue().str(), style.GetValueType());
      CGXRange all;
      all.SetCells(1, 1, GetRowCount(), GetColCount());
      // This takes the cell branch below, with the redraw left to the outer call.
      if (GetRowCount() && GetColCount()) ok = SetStyleRange(all, v, gxOverride, nType, GX_NOREDRAW);
    }
    NoteUpdate(flags, TRUE);
    return ok;
  }
  CGXRange r = range;
  r.Clip(GetRowCount(), GetColCount());
  if (!r.IsValid()) return FALSE;
  BOOL bCheck = GetParam()->IsLockReadOnly();
  for (ROWCOL row = r.top; row <= r.bottom; ++row)
    for (ROWCOL col = r.left; col <= r.right; ++col) {
      // A read-only cell is skipped and turns the result to FALSE, but the other cells are still
      // written.
      if (bCheck && IsReadOnlyRowCol(row, col)) {
        ok = FALSE;
        continue;
      }
      if (!StoreStyleRowCol(row, col, &style, mt, 0)) ok = FALSE;
    }
  NoteUpdate(flags, r.GetHeight() * (uint64_t)r.GetWidth() > 1);
  return ok;
}

void CGXGridCore::ComposeStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle* pStyle, BOOL bApplyStandard) {
  // Each layer fills only what the layers before it left unset, so the order of the calls is the
  // order of rank. A cell with red text in a row with blue text and a grey interior comes out red
  // on grey. The corner in row 0 and column 0 takes the column header style.
  pStyle->Free();
  GetStyleRowCol(nRow, nCol, *pStyle, gxCopy, 0);
  GetStyleRowCol(nRow, nCol, *pStyle, gxApplyNew, -1);
  GetStyleRowCol(nRow, nCol, *pStyle, gxApplyNew, -2);
  if (nRow == 0)
    pStyle->ChangeStyle(m_colHeaderStyle, gxApplyNew);
  else if (nCol == 0)
    pStyle->ChangeStyle(m_rowHeaderStyle, gxApplyNew);
  if (bApplyStandard) pStyle->ChangeStyle(m_standardStyle, gxApplyNew);
}

const CGXStyle& CGXGridCore::LookupStyleRowCol(ROWCOL nRow, ROWCOL nCol) {
  // The result stays valid only until the next call, and GetControl and GetValueTypeRowCol call
  // this too.
  ComposeStyleRowCol(nRow, nCol, &m_composeBuffer);
  return m_composeBuffer;
}

BOOL CGXGridCore::ChangeStandardStyle(const CGXStyle& style, GXModifyType mt, UINT flags) {
  m_standardStyle.ChangeStyle(style, mt);
  NoteUpdate(flags, TRUE);
  return TRUE;
}

BOOL CGXGridCore::ChangeRowHeaderStyle(const CGXStyle& style, GXModifyType mt, UINT flags) {
  m_rowHeaderStyle.ChangeStyle(style, mt);
  NoteUpdate(flags, TRUE);
  return TRUE;
}

BOOL CGXGridCore::ChangeColHeaderStyle(const CGXStyle& style, GXModifyType mt, UINT flags) {
  m_colHeaderStyle.ChangeStyle(style, mt);
  NoteUpdate(flags, TRUE);
  return TRUE;
}

BOOL CGXGridCore::IsReadOnlyRowCol(ROWCOL nRow, ROWCOL nCol) {
  // A local style leaves m_composeBuffer alone, so a reference that a caller got from
  // LookupStyleRowCol keeps its content.
  CGXStyle s;
  ComposeStyleRowCol(nRow, nCol, &s);
  return s.GetReadOnly();
}

BOOL CGXGridCore::IsEnabledRowCol(ROWCOL nRow, ROWCOL nCol) {
  CGXStyle s;
  ComposeStyleRowCol(nRow, nCol, &s);
  return s.GetEnabled();
}

// ---- Controls ----------------------------------------------------------

void CGXGridCore::RegisterControl(WORD nID, CGXControl* pControl, BOOL bDefault, BOOL bDeleteWithGrid) {
  if (!pControl) return;
  auto it = m_controls.find(nID);
  // A control that the grid owns is deleted when another takes its ID, and the current cell lets
  // go of it first. Registering the same pointer again deletes nothing.
  if (it != m_controls.end() && it->second != pControl && m_ownedControls.count(it->second)) {
    if (m_pCurControl == it->second) m_pCurControl = nullptr;
    m_ownedControls.erase(it->second);
    delete it->second;
  }
  m_controls[nID] = pControl;
  if (bDeleteWithGrid) m_ownedControls.insert(pControl);
  if (bDefault) m_standardStyle.SetControl(nID);
}

CGXControl* CGXGridCore::GetRegisteredControl(WORD nID) {
  auto it = m_controls.find(nID);
  return it == m_controls.end() ? nullptr : it->second;
}

CGXControl* CGXGridCore::GetControl(ROWCOL nRow, ROWCOL nCol) {
  CGXControl* c = GetRegisteredControl(LookupStyleRowCol(nRow, nCol).GetControl());
  return c ? c : GetRegisteredControl(GX_IDS_CTRL_EDIT);
}

CGXControl* CGXGridCore::GetCurrentCellControl() { return m_bHasCurrent ? m_pCurControl : nullptr; }

// ---- Current cell ------------------------------------------------------

BOOL CGXGridCore::CanSelectCurrentCell(BOOL bSelect, ROWCOL nSelRow, ROWCOL nSelCol, ROWCOL, ROWCOL) {
  // Only entering a cell is tested; with bSelect FALSE the answer is TRUE.
  return !bSelect || IsEnabledRowCol(nSelRow, nSelCol);
}

void CGXGridCore::BindCurrentControl() {
  // One control serves all cells with its ID, so the old and the new control may be the same
  // object. It must be unbound from the old cell before Init binds it to the new one.
  if (m_pCurControl) m_pCurControl->Unbind();
  m_pCurControl = GetControl(m_nCurRow, m_nCurCol);
  if (m_pCurControl) m_pCurControl->Init(m_nCurRow, m_nCurCol);
}

BOOL CGXGridCore::SetCurrentCell(ROWCOL nRow, ROWCOL nCol, UINT flags) {
  // Header cells can't become current, so both numbers start at 1.
  if (nRow == 0 || nCol == 0 || nRow > GetRowCount() || nCol > GetColCount()) return FALSE;
  // A covered cell is reached through its top-left cell.
  CGXRange cov;
  if (GetCoveredCellsRowCol(nRow, nCol, cov)) {
    // A covering that starts in a header is entered at its first cell outside the header.
    nRow = std::max<ROWCOL>(cov.top, 1);
    nCol = std::max<ROWCOL>(cov.left, 1);
  }
  if (m_bHasCurrent && m_nCurRow == nRow && m_nCurCol == nCol) {
    // Same place: an idle control is bound anew, so it sees the cell's
    // current style (e.g. a new choice list).
    if (!m_pCurControl || !m_pCurControl->IsActive()) BindCurrentControl();
    return TRUE;
  }
  // All that can refuse the move runs before the position changes, in this order: the target cell,
  // the open edit, and the edited row if the move leaves it. EndEdit still needs the old position.
  // If the row refuses, the cell's edit has already ended but the current cell stays.
  if (!CanSelectCurrentCell(TRUE, nRow, nCol, m_nCurRow, m_nCurCol)) return FALSE;
  if (m_bHasCurrent && !EndEdit()) return FALSE;
  if (m_nEditRow != 0 && m_nEditRow != nRow && !OnEndEditRow(m_nEditRow)) return FALSE;
  m_nCurRow = nRow;
  m_nCurCol = nCol;
  m_bHasCurrent = TRUE;
  BindCurrentControl();
  NoteUpdate(flags, FALSE);
  return TRUE;
}

BOOL CGXGridCore::GetCurrentCell(ROWCOL* pRow, ROWCOL* pCol) {
  if (pRow) *pRow = m_bHasCurrent ? m_nCurRow : 0;
  if (pCol) *pCol = m_bHasCurrent ? m_nCurCol : 0;
  return m_bHasCurrent;
}

BOOL CGXGridCore::IsCurrentCell(ROWCOL nRow, ROWCOL nCol) {
  if (!m_bHasCurrent) return FALSE;
  // GX_INVALID works as a wildcard, so a caller can ask about the row or the column alone.
  return (nRow == GX_INVALID || nRow == m_nCurRow) && (nCol == GX_INVALID || nCol == m_nCurCol);
}

void CGXGridCore::ResetCurrentCell(BOOL bStore) {
  if (!m_bHasCurrent) return;
  // The result is ignored: the current cell goes even when the end of the edit is refused.
  if (bStore) EndEdit();
  if (m_pCurControl) m_pCurControl->Unbind();
  m_pCurControl = nullptr;
  m_bHasCurrent = FALSE;
  m_nCurRow = m_nCurCol = 0;
}

BOOL CGXGridCore::IsActiveCurrentCell() { return m_bHasCurrent && m_pCurControl && m_pCurControl->IsActive(); }

BOOL CGXGridCore::GetCurrentCellText(CString& strText) {
  if (!m_bHasCurrent || !m_pCurControl) return FALSE;
  return m_pCurControl->GetCurrentText(strText);
}

BOOL CGXGridCore::TransferCurrentCell(BOOL bSaveAndValidate, UINT flags) {
  if (!m_bHasCurrent) return TRUE;
  if (!bSaveAndValidate) {
    CancelEdit();
    return TRUE;
  }
  return EndEdit();
}

BOOL CGXGridCore::SetLeftValidCell(ROWCOL nRow, ROWCOL nCol) {
  // Tries nCol and then the columns to its left, down to 1, until one that isn't hidden accepts
  // the current cell.
  for (ROWCOL c = std::min(nCol, GetColCount()); c >= 1; --c)
    if (!IsColHidden(c) && SetCurrentCell(nRow, c)) return TRUE;
  return FALSE;
}

BOOL CGXGridCore::SetRightValidCell(ROWCOL nRow, ROWCOL nCol) {
  // The same search to the right, which starts at column 1 if nCol is the header.
  for (ROWCOL c = std::max<ROWCOL>(nCol, 1); c <= GetColCount(); ++c)
    if (!IsColHidden(c) && SetCurrentCell(nRow, c)) return TRUE;
  return FALSE;
}

// ---- Row edit ----------------------------------------------------------

void CGXGridCore::SetEditRow(ROWCOL nRow) {
  // Keeps the row's values as they are now, indexed by column with the header column at 0, so that
  // OnCancelEditRow can put them back.
  m_nEditRow = nRow;
  m_editRowOld.assign((size_t)GetColCount() + 1, CString());
  for (ROWCOL c = 0; c <= GetColCount(); ++c) m_editRowOld[c] = GetValueRowCol(nRow, c);
}

void CGXGridCore::ClearEditRow() {
  m_nEditRow = 0;
  m_editRowOld.clear();
}

CString CGXGridCore::GetEditRowOldValue(ROWCOL nCol) const {
  // Columns outside the snapshot give an empty text, as does the time when no row is being edited.
  return nCol < m_editRowOld.size() ? m_editRowOld[nCol] : CString();
}

BOOL CGXGridCore::OnEndEditRow(ROWCOL) {
  // Accepts the row and ends its snapshot. A result of FALSE would make SetCurrentCell refuse to
  // leave the row and CommitEditRow fail.
  ClearEditRow();
  return TRUE;
}

void CGXGridCore::OnCancelEditRow(ROWCOL nRow) {
  if (nRow != 0 && nRow <= m_nRows) {
    // The old texts go back with the value type each cell has now. The header column isn't
    // restored, and the two bounds allow for a snapshot whose length differs from the present
    // column count.
    for (ROWCOL c = 1; c < m_editRowOld.size() && c <= m_nCols; ++c) {
      const CGXCellValue* v = ReadCell(nRow, c);
      WORD type = v ? v->GetValueType() : GX_VT_STRING;
      StoreValueRowCol(nRow, c, m_editRowOld[c], type);
    }
    // A control on this row still shows the changed text until it is reset.
    if (m_pCurControl && m_bHasCurrent && m_nCurRow == nRow) m_pCurControl->Reset();
    NoteUpdate(GX_UPDATENOW, FALSE);
  }
  ClearEditRow();
}

BOOL CGXGridCore::CommitEditRow() {
  // The open cell edit ends first, because it can still write into the row that is about to be
  // finished.
  if (m_bHasCurrent && !EndEdit()) return FALSE;
  return m_nEditRow == 0 || OnEndEditRow(m_nEditRow);
}

void CGXGridCore::NoteRowModified(ROWCOL nRow) {
  // Only the first change in a row takes the snapshot. Taking it again at the second would count
  // the first change among the old values.
  if (m_nEditRow != nRow) SetEditRow(nRow);
}

// ---- Editing -----------------------------------------------------------

BOOL CGXGridCore::OnStartEditing(ROWCOL, ROWCOL) { return TRUE; }
// This has to be called while the cell still holds its old value, or the snapshot would contain
// the new one.
void CGXGridCore::OnModifyCell(ROWCOL nRow, ROWCOL) { NoteRowModified(nRow); }
void CGXGridCore::OnEditNotify(ROWCOL, ROWCOL) {}
void CGXGridCore::OnCanceledEditing(ROWCOL nRow, ROWCOL nCol) { OnEditNotify(nRow, nCol); }
BOOL CGXGridCore::OnEndEditing(ROWCOL, ROWCOL) { return TRUE; }
BOOL CGXGridCore::OnClickedButtonRowCol(ROWCOL, ROWCOL) { return TRUE; }
BOOL CGXGridCore::OnLButtonClickedRowCol(ROWCOL, ROWCOL, UINT, CPoint) { return TRUE; }
BOOL CGXGridCore::OnLButtonDblClkRowCol(ROWCOL, ROWCOL, UINT, CPoint) { return TRUE; }
BOOL CGXGridCore::OnRButtonClickedRowCol(ROWCOL, ROWCOL, UINT, CPoint) { return TRUE; }

BOOL CGXGridCore::CanEditCell(ROWCOL nRow, ROWCOL nCol) {
  // The checks go from the grid through the composed style to the control. An ID without a control
  // counts as editable, since the edit control stands in for it.
  if (m_bReadOnly) return FALSE;
  CGXStyle s;
  ComposeStyleRowCol(nRow, nCol, &s);
  if (!s.GetEnabled() || s.GetReadOnly()) return FALSE;
  CGXControl* c = GetRegisteredControl(s.GetControl());
  return c == nullptr || c->CanEdit();
}

BOOL CGXGridCore::StartEdit() {
  if (!m_bHasCurrent || !m_pCurControl) return FALSE;
  // An edit already under way goes on, with no second check or notification.
  if (m_pCurControl->IsActive()) return TRUE;
  if (!CanEditCell(m_nCurRow, m_nCurCol)) return FALSE;
  if (!OnStartEditing(m_nCurRow, m_nCurCol)) return FALSE;
  m_pCurControl->SetActive(TRUE);
  return TRUE;
}

BOOL CGXGridCore::EndEdit() {
  // Having nothing to end counts as success, so callers can use this before any move.
  if (!m_bHasCurrent || !m_pCurControl || !m_pCurControl->IsActive()) return TRUE;
  CGXControl* ctl = m_pCurControl;
  // The position is copied first, so that OnEndEditing is told the cell that was edited, whatever
  // Store and Reset lead to.
  ROWCOL r = m_nCurRow, c = m_nCurCol;
  if (ctl->GetModify()) ctl->Store();
  // The cell shows what it now holds (the stored text, or the old one when
  // the store was refused).
  ctl->Reset();
  return OnEndEditing(r, c);
}

void CGXGridCore::CancelEdit() {
  if (!IsActiveCurrentCell()) return;
  m_pCurControl->Reset();
  OnCanceledEditing(m_nCurRow, m_nCurCol);
}

void CGXGridCore::ToggleCheckBox(ROWCOL nRow, ROWCOL nCol) {
  CGXControl* ctl = m_pCurControl;
  if (!ctl || ctl->GetKind() != CGXControl::kindCheckBox || !CanEditCell(nRow, nCol)) return;
  if (!OnStartEditing(nRow, nCol)) return;
  // The three notifications run while cell and control hold the old value.
  ctl->SetActive(TRUE);
  OnModifyCell(nRow, nCol);
  OnEditNotify(nRow, nCol);
  // The notifications may have moved the current cell or changed its control, and then the new
  // state must not be written.
  if (m_pCurControl != ctl || !ctl->IsInit(nRow, nCol)) return;
  // Copied, since GetValueRowCol returns a shared buffer. Any text but 1 counts as unchecked, so
  // an empty cell becomes 1.
  CString old = GetValueRowCol(nRow, nCol);
  ctl->SetCurrentText(old == "1" ? "0" : "1");
  ctl->SetModify(TRUE);
  ctl->Store();
  ctl->Reset();
  NoteUpdate(GX_UPDATENOW, FALSE);
  // Unlike the notifications above, this one runs with the new value in the cell.
  OnClickedButtonRowCol(nRow, nCol);
}

BOOL CGXGridCore::OnDeleteKey() {
  if (m_bReadOnly) return FALSE;
  CGXRangeList list;
  // TRUE lets the current cell stand in when nothing is selected.
  CopyRangeList(list, TRUE);
  BOOL any = FALSE;
  for (const auto& rg : list.Ranges()) {
    CGXRange r = rg;
    r.Clip(GetRowCount(), GetColCount());
    if (!r.IsValid()) continue;
    // Starting at 1 keeps the headers out even when whole rows or columns are selected. Cells that
    // can't be edited are passed over.
    for (ROWCOL row = std::max<ROWCOL>(r.top, 1); row <= r.bottom; ++row)
      for (ROWCOL col = std::max<ROWCOL>(r.left, 1); col <= r.right; ++col)
        if (CanEditCell(row, col) && ApplyValue(row, col, "", GX_VT_STRING)) any = TRUE;
  }
  if (any) NoteUpdate(GX_UPDATENOW, FALSE);
  return any;
}

BOOL CGXGridCore::ProcessKeys(UINT nChar, UINT, UINT) {
  // TRUE means that the key was used here. Escape works in two steps: the first press cancels the
  // open cell edit, the next restores the edited row.
  switch (nChar) {
    case VK_RETURN:
      if (IsActiveCurrentCell()) {
        EndEdit();
        return TRUE;
      }
      return FALSE;
    case VK_ESCAPE:
      if (IsActiveCurrentCell()) {
        CancelEdit();
        return TRUE;
      }
      if (m_nEditRow != 0) {
        OnCancelEditRow(m_nEditRow);
        return TRUE;
      }
      return FALSE;
    case VK_DELETE:
      // While a cell is being edited the key isn't taken, so typing can't clear the selected
      // cells.
      if (IsActiveCurrentCell()) return FALSE;
      return OnDeleteKey();
    case ' ':
      if (m_bHasCurrent && m_pCurControl && m_pCurControl->GetKind() == CGXControl::kindCheckBox) {
        ToggleCheckBox(m_nCurRow, m_nCurCol);
        return TRUE;
      }
      return FALSE;
    default: return FALSE;
  }
}

BOOL CGXGridCore::SimulateTyping(LPCSTR pszText) {
  if (!m_bHasCurrent || !m_pCurControl) return FALSE;
  CGXControl::Kind k = m_pCurControl->GetKind();
  // Only edit and list controls take typed text; check boxes and push buttons have paths of their
  // own.
  if (k != CGXControl::kindEdit && k != CGXControl::kindList) return FALSE;
  if (!StartEdit()) return FALSE;
  ROWCOL r = m_nCurRow, c = m_nCurCol;
  // The control holds the new text; the cell still the old one.
  m_pCurControl->SetCurrentText(pszText ? pszText : "");
  // Without this mark EndEdit would skip the store and the typed text would be lost.
  m_pCurControl->SetModify(TRUE);
  OnModifyCell(r, c);
  OnEditNotify(r, c);
  return TRUE;
}

BOOL CGXGridCore::SimulateEdit(ROWCOL nRow, ROWCOL nCol, LPCSTR pszText, BOOL bCommit) {
  if (!SetCurrentCell(nRow, nCol)) return FALSE;
  // A check box is toggled at most once and stores its value at once, so bCommit plays no part.
  if (m_pCurControl && m_pCurControl->GetKind() == CGXControl::kindCheckBox) {
    CString want = pszText ? pszText : "";
    if (GetValueRowCol(nRow, nCol) != want) ToggleCheckBox(nRow, nCol);
    return GetValueRowCol(nRow, nCol) == want;
  }
  if (!SimulateTyping(pszText)) return FALSE;
  if (!bCommit) return TRUE;
  return EndEdit();
}

BOOL CGXGridCore::SimulateChoice(ROWCOL nRow, ROWCOL nCol, int nItem, BOOL bCommit) {
  CGXStyle style;
  ComposeStyleRowCol(nRow, nCol, &style);
  std::vector<CString> items;
  CGXComboBox::SplitChoiceList(style.GetChoiceList(), items);
  // nItem counts from 0 in the split choice list, and GetItemValue decides which text is typed for
  // it.
  if (nItem < 0 || nItem >= (int)items.size()) return FALSE;
  return SimulateEdit(nRow, nCol, CGXComboBox::GetItemValue(style, nItem), bCommit);
}

BOOL CGXGridCore::SimulateCheckBoxClick(ROWCOL nRow, ROWCOL nCol) {
  if (!SetCurrentCell(nRow, nCol)) return FALSE;
  if (!m_pCurControl || m_pCurControl->GetKind() != CGXControl::kindCheckBox) return FALSE;
  CString before = GetValueRowCol(nRow, nCol);
  ToggleCheckBox(nRow, nCol);
  return GetValueRowCol(nRow, nCol) != before;
}

BOOL CGXGridCore::SimulateButtonClick(ROWCOL nRow, ROWCOL nCol) {
  if (nRow > GetRowCount() || nCol > GetColCount()) return FALSE;
  CGXControl* ctl = GetControl(nRow, nCol);
  if (!ctl || ctl->GetKind() != CGXControl::kindPushButton) return FALSE;
  // The click is reported without making the cell current, just as in SimulateClick.
  return OnClickedButtonRowCol(nRow, nCol);
}

BOOL CGXGridCore::SimulateClick(ROWCOL nRow, ROWCOL nCol, UINT nFlags) {
  if (nRow > GetRowCount() || nCol > GetColCount()) return FALSE;
  CPoint pt = CalcRectFromRowCol(nRow, nCol).CenterPoint();
  if (nRow > 0 && nCol > 0) {
    CGXControl* ctl = GetControl(nRow, nCol);
    // A push button is pressed without becoming the current cell. Any other cell is first made
    // current, and a check box is toggled by that same click. The general click notification comes
    // last and is sent for headers too.
    if (ctl && ctl->GetKind() == CGXControl::kindPushButton) {
      OnClickedButtonRowCol(nRow, nCol);
    } else if (SetCurrentCell(nRow, nCol) && m_pCurControl &&
               m_pCurControl->GetKind() == CGXControl::kindCheckBox) {
      // The current position is used rather than the arguments, because a click inside a covering
      // lands on its top-left cell.
      ToggleCheckBox(m_nCurRow, m_nCurCol);
    }
  }
  return OnLButtonClickedRowCol(nRow, nCol, nFlags, pt);
}

BOOL CGXGridCore::SimulateDblClick(ROWCOL nRow, ROWCOL nCol, UINT nFlags) {
  if (nRow > GetRowCount() || nCol > GetColCount()) return FALSE;
  CPoint pt = CalcRectFromRowCol(nRow, nCol).CenterPoint();
  return OnLButtonDblClkRowCol(nRow, nCol, nFlags, pt);
}

void CGXGridCore::DoLButtonDown(UINT nFlags, CPoint pt) {
  ROWCOL r = 0, c = 0;
  if (HitTest(pt, &r, &c) == GX_NOHIT) return;
  // Mouse input joins SimulateClick here, so a real click and a simulated one take the same path.
  SimulateClick(r, c, nFlags);
}

void CGXGridCore::DoLButtonDblClk(UINT nFlags, CPoint pt) {
  ROWCOL r = 0, c = 0;
  if (HitTest(pt, &r, &c) == GX_NOHIT) return;
  OnLButtonDblClkRowCol(r, c, nFlags, pt);
}

void CGXGridCore::DoRButtonDown(UINT nFlags, CPoint pt) {
  ROWCOL r = 0, c = 0;
  if (HitTest(pt, &r, &c) == GX_NOHIT) return;
  OnRButtonClickedRowCol(r, c, nFlags, pt);
}

void CGXGridCore::DoSetFocus() { ++m_nFocusCount; }

// ---- Selection ---------------------------------------------------------

void CGXGridCore::SelectRange(const CGXRange& range, BOOL bSelect, BOOL bUpdate) {
  CGXRangeList* list = GetParam()->GetRangeList();
  if (bSelect) {
    if (range.IsValid()) list->AddTail(range);
  } else if (range.IsTable()) {
    list->DeleteAll();
  } else {
    // Backwards, so that a removal doesn't shift the entries still to be looked at. Only ranges
    // equal to the given one go: deselecting rows 2..3 leaves a selected 1..5 untouched.
    for (int i = list->GetCount() - 1; i >= 0; --i)
      if (list->GetAt(i) == range) list->RemoveAt(i);
  }
  if (bUpdate) NoteUpdate(GX_UPDATENOW, FALSE);
}

void CGXGridCore::ClearSelection(BOOL bUpdate) {
  GetParam()->GetRangeList()->DeleteAll();
  if (bUpdate) NoteUpdate(GX_UPDATENOW, FALSE);
}

BOOL CGXGridCore::GetSelectedCols(CRowColArray& awLeft, CRowColArray& awRight, BOOL bRangeColsOnly,
                                  BOOL bCanUseCurrentCell) {
  return SelectedSpans(GetParam()->GetRangeList()->Ranges(), kColAxis, GetColCount(), bRangeColsOnly,
                       bCanUseCurrentCell && m_bHasCurrent ? &m_nCurCol : nullptr, awLeft, awRight);
}

BOOL CGXGridCore::GetSelectedRows(CRowColArray& awTop, CRowColArray& awBottom, BOOL bRangeRowsOnly,
                                  BOOL bCanUseCurrentCell) {
  return SelectedSpans(GetParam()->GetRangeList()->Ranges(), kRowAxis, GetRowCount(), bRangeRowsOnly,
                       bCanUseCurrentCell && m_bHasCurrent ? &m_nCurRow : nullptr, awTop, awBottom);
}

BOOL CGXGridCore::CopyRangeList(CGXRangeList& list, BOOL bCurrentCell) {
  // The caller gets its own copy, which the calls it makes afterwards can't change through the
  // grid's selection.
  list = *GetParam()->GetRangeList();
  if (list.IsEmpty() && bCurrentCell && m_bHasCurrent) list.AddTail(CGXRange(m_nCurRow, m_nCurCol));
  return !list.IsEmpty();
}

BOOL CGXGridCore::IsSelectedCell(ROWCOL nRow, ROWCOL nCol) {
  return GetParam()->GetRangeList()->IsCellInList(nRow, nCol);
}

// ---- Geometry ----------------------------------------------------------

BOOL CGXGridCore::SetRowHeight(ROWCOL nFrom, ROWCOL nTo, int nHeight, int* anHeightArray, UINT flags, int) {
  if (nTo < nFrom) return FALSE;
  for (ROWCOL r = nFrom; r <= nTo; ++r) {
    int h = anHeightArray ? anHeightArray[r - nFrom] : nHeight;
    // A row at the default height needs no entry, because GetRowHeight takes a missing one as the
    // default.
    if (h == m_nDefaultRowHeight)
      m_rowHeights.erase(r);
    else
      m_rowHeights[r] = h;
    // Ends the loop before the counter steps past the largest row number.
    if (r == GX_MAXROWCOL) break;
  }
  NoteUpdate(flags, TRUE);
  return TRUE;
}

int CGXGridCore::GetRowHeight(ROWCOL nRow) {
  // The hidden flag outranks the stored height, which stays in the map and counts again once the
  // row is shown.
  if (IsRowFlaggedHidden(nRow)) return 0;
  if (m_rowHeights.empty()) return m_nDefaultRowHeight;
  auto it = m_rowHeights.find(nRow);
  return it == m_rowHeights.end() ? m_nDefaultRowHeight : it->second;
}

BOOL CGXGridCore::SetColWidth(ROWCOL nFrom, ROWCOL nTo, int nWidth, int* anWidthArray, UINT flags, int) {
  if (nTo < nFrom || nTo > GX_MAXROWCOL - 1) return FALSE;
  // New entries start at -1, which GetColWidth reads as the default. A width of 0 is a real one
  // and makes IsColHidden answer TRUE.
  if (m_colWidths.size() <= nTo) m_colWidths.resize((size_t)nTo + 1, -1);
  for (ROWCOL c = nFrom; c <= nTo; ++c) m_colWidths[c] = anWidthArray ? anWidthArray[c - nFrom] : nWidth;
  NoteUpdate(flags, TRUE);
  return TRUE;
}

int CGXGridCore::GetColWidth(ROWCOL nCol) {
  if (m_hiddenCols.count(nCol)) return 0;
  if (nCol < m_colWidths.size() && m_colWidths[nCol] >= 0) return m_colWidths[nCol];
  return m_nDefaultColWidth;
}

BOOL CGXGridCore::HideCols(ROWCOL nFrom, ROWCOL nTo, BOOL bHide, int* abHideArray, UINT flags, int) {
  if (nTo < nFrom) return FALSE;
  SetHidden(m_hiddenCols, nFrom, nTo, bHide, abHideArray);
  NoteUpdate(flags, TRUE);
  return TRUE;
}

BOOL CGXGridCore::IsColHidden(ROWCOL nCol) {
  return m_hiddenCols.count(nCol) || (nCol < m_colWidths.size() && m_colWidths[nCol] == 0);
}

BOOL CGXGridCore::HideRows(ROWCOL nFrom, ROWCOL nTo, BOOL bHide, int* abHideArray, UINT flags, int) {
  if (nTo < nFrom) return FALSE;
  // Only the rows the grid has carry a flag; showing rows while none is
  // hidden changes nothing.
  const ROWCOL nLast = std::min(nTo, m_nRows);
  // The flags are made when first needed and dropped once no row is hidden, so empty flags mean
  // that none is set. m_nHiddenRows must equal the number of set flags, so it changes only where a
  // flag does.
  if (nFrom <= nLast && (m_nHiddenRows || bHide || abHideArray)) {
    if (m_rowHidden.empty()) m_rowHidden.resize((size_t)m_nRows + 1, 0);
    for (ROWCOL r = nFrom; r <= nLast; ++r) {
      const unsigned char h = (abHideArray ? abHideArray[r - nFrom] : bHide) ? 1 : 0;
      unsigned char& f = m_rowHidden[r];
      if (f != h) {
        if (h)
          ++m_nHiddenRows;
        else
          --m_nHiddenRows;
        f = h;
      }
    }
    if (!m_nHiddenRows) m_rowHidden.clear();
  }
  NoteUpdate(flags, TRUE);
  return TRUE;
}

void CGXGridCore::EraseHiddenFlags(ROWCOL nFrom, ROWCOL nTo) {
  if (m_rowHidden.empty()) return;
  const size_t end = std::min<size_t>((size_t)nTo + 1, m_rowHidden.size());
  for (size_t r = nFrom; r < end; ++r) m_nHiddenRows -= m_rowHidden[r];
  m_rowHidden.erase(nFrom, end);
  if (!m_nHiddenRows) m_rowHidden.clear();
}

BOOL CGXGridCore::IsRowHidden(ROWCOL nRow) {
  if (IsRowFlaggedHidden(nRow)) return TRUE;
  if (m_rowHeights.empty()) return FALSE;
  auto it = m_rowHeights.find(nRow);
  // A height of 0 hides a row just as the flag does.
  return it != m_rowHeights.end() && it->second == 0;
}

BOOL CGXGridCore::SetFrozenCols(ROWCOL nFrozenCols, ROWCOL nHeaderCols, UINT flags) {
  m_nFrozenCols = nFrozenCols;
  m_nHeaderCols = nHeaderCols;
  NoteUpdate(flags, TRUE);
  return TRUE;
}

BOOL CGXGridCore::SetFrozenRows(ROWCOL nFrozenRows, ROWCOL nHeaderRows, UINT flags) {
  m_nFrozenRows = nFrozenRows;
  m_nHeaderRows = nHeaderRows;
  NoteUpdate(flags, TRUE);
  return TRUE;
}

BOOL CGXGridCore::SetCoveredCellsRowCol(ROWCOL nRow, ROWCOL nCol, ROWCOL nToRow, ROWCOL nToCol, UINT flags, int) {
  if (nToRow < nRow || nToCol < nCol) return FALSE;
  CGXRange nr(nRow, nCol, nToRow, nToCol);
  // A new covering replaces any it overlaps; 1x1 only removes.
  m_covered.erase(std::remove_if(m_covered.begin(), m_covered.end(),
                                 [&](const CGXRange& r) {
                                   return (r.top == nRow && r.left == nCol) || r.Intersects(nr);
                                 }),
                  m_covered.end());
  if (nToRow > nRow || nToCol > nCol) m_covered.push_back(nr);
  NoteUpdate(flags, FALSE);
  return TRUE;
}

CGXRange* CGXGridCore::GetCoveredCellsRowCol(ROWCOL nRow, ROWCOL nCol, CGXRange& range) {
  // SetCoveredCellsRowCol lets no two coverings overlap, so the first match is enough. The result
  // points to the caller's range, not into m_covered.
  for (const auto& r : m_covered)
    if (r.IsCellInRange(nRow, nCol)) {
      range = r;
      return &range;
    }
  return nullptr;
}

CSize CGXGridCore::GetGridClientSize() {
  CWnd* w = GridWnd();
  if (w && w->m_hWnd) {
    CRect rc;
    w->GetClientRect(&rc);
    // If the window's client area is empty, m_clientSize is used, as it is without a window.
    if (rc.Width() > 0 || rc.Height() > 0) return rc.Size();
  }
  return m_clientSize;
}

void CGXGridCore::SetScrollBarMode(int nBar, int nSetting, BOOL) {
  if (nBar >= 0 && nBar < 2) m_scrollModes[nBar] = nSetting;
}

int CGXGridCore::GetScrollBarMode(int nBar) const { return nBar >= 0 && nBar < 2 ? m_scrollModes[nBar] : 0; }

CRect CGXGridCore::CalcRectFromRowCol(ROWCOL nRow, ROWCOL nCol) {
  // Adds up sizes in display order: header and frozen lines from 0, then the scrolled ones from
  // the first visible. With one frozen column and column 5 first, the order is 0, 1, 5, 6, so
  // columns 2..4 have no place and give an empty rectangle.
  auto edge = [&](ROWCOL target, ROWCOL frozen, ROWCOL first, ROWCOL count, bool rows, int& from, int& to) {
    int pos = 0;
    auto size = [&](ROWCOL i) { return rows ? GetRowHeight(i) : GetColWidth(i); };
    for (ROWCOL i = 0; i <= frozen && i <= count; ++i) {
      if (i == target) { from = pos; to = pos + size(i); return true; }
      pos += size(i);
    }
    if (target < first || target <= frozen) return false;
    // The scrolled part starts after the frozen lines even if first lies among them, or those
    // would be placed twice.
    for (ROWCOL i = std::max(first, frozen + 1); i <= target && i <= count; ++i) {
      if (i == target) { from = pos; to = pos + size(i); return true; }
      pos += size(i);
    }
    return false;
  };
  int l = 0, r = 0, t = 0, b = 0;
  if (!edge(nCol, m_nFrozenCols, m_nLeftCol, GetColCount(), false, l, r)) return CRect();
  if (!edge(nRow, m_nFrozenRows, m_nTopRow, GetRowCount(), true, t, b)) return CRect();
  return CRect(l, t, r, b);
}

int CGXGridCore::HitTest(CPoint pt, ROWCOL* pRow, ROWCOL* pCol, CRect* pRectHit) {
  CSize client = GetGridClientSize();
  if (pt.x < 0 || pt.y < 0) return GX_NOHIT;
  // A client size of 0 sets no limit in that direction.
  if ((client.cx > 0 && pt.x >= client.cx) || (client.cy > 0 && pt.y >= client.cy)) return GX_NOHIT;
  auto find = [&](long p, ROWCOL frozen, ROWCOL first, ROWCOL count, bool rows, ROWCOL& hit, int& from, int& to) {
    int pos = 0;
    auto size = [&](ROWCOL i) { return rows ? GetRowHeight(i) : GetColWidth(i); };
    for (ROWCOL i = 0; i <= frozen && i <= count; ++i) {
      int s = size(i);
      // The far edge belongs to the next line: with widths of 50 and 70, position 50 hits the
      // second. A hidden line has size 0 and can't be hit.
      if (p >= pos && p < pos + s) { hit = i; from = pos; to = pos + s; return true; }
      pos += s;
    }
    for (ROWCOL i = std::max(first, frozen + 1); i <= count; ++i) {
      int s = size(i);
      if (p >= pos && p < pos + s) { hit = i; from = pos; to = pos + s; return true; }
      pos += s;
      if (pos > p) break;
    }
    return false;
  };
  ROWCOL r = 0, c = 0;
  int l = 0, rt = 0, t = 0, b = 0;
  if (!find(pt.x, m_nFrozenCols, m_nLeftCol, GetColCount(), false, c, l, rt)) return GX_NOHIT;
  if (!find(pt.y, m_nFrozenRows, m_nTopRow, GetRowCount(), true, r, t, b)) return GX_NOHIT;
  CGXRange cov;
  // A point inside a covering counts for its top-left cell.
  if (GetCoveredCellsRowCol(r, c, cov)) {
    r = cov.top;
    c = cov.left;
  }
  if (pRow) *pRow = r;
  if (pCol) *pCol = c;
  if (pRectHit) *pRectHit = CRect(l, t, rt, b);
  return (r == 0 || c == 0) ? GX_HEADERHIT : GX_CELLHIT;
}

// ---- Clipboard ---------------------------------------------------------

BOOL CGXGridCore::GetCopyCells(const CGXRange& range, CGXRange& r) {
  r = range;
  r.Clip(GetRowCount(), GetColCount());
  if (!r.IsValid()) return FALSE;
  // Whole rows, whole columns and the table leave out the headers, while a plain cell range that
  // starts in a header keeps it.
  if (!range.IsCells()) {
    r.top = std::max<ROWCOL>(r.top, 1);
    r.left = std::max<ROWCOL>(r.left, 1);
  }
  return TRUE;
}

CString CGXGridCore::GetCopyTextRange(const CGXRange& range) {
  CGXRange r;
  if (!GetCopyCells(range, r)) return CString();
  // The text holds the stored values, not the formatted display texts. Each row ends in a line
  // break, the last one too, which ParseTabText reads back without adding an empty row.
  std::string out;
  for (ROWCOL row = r.top; row <= r.bottom; ++row) {
    for (ROWCOL col = r.left; col <= r.right; ++col) {
      if (col > r.left) out += '\t';
      out += GetValueRowCol(row, col).str();
    }
    out += "\r\n";
  }
  return CString(std::move(out));
}

BOOL CGXGridCore::CanCopy() {
  return (m_bHasCurrent || !GetParam()->GetRangeList()->IsEmpty()) && GetRowCount() > 0 && GetColCount() > 0;
}

BOOL CGXGridCore::Copy() {
  if (!CanCopy()) return FALSE;
  CGXRangeList list;
  CopyRangeList(list, TRUE);
  if (list.IsEmpty()) return FALSE;
  // Only the first selected range is copied.
  CGXClipboard::SetText(GetCopyTextRange(list.GetHead()));
  return TRUE;
}

BOOL CGXGridCore::CanPaste() {
  return !m_bReadOnly && CGXClipboard::HasText() && (m_bHasCurrent || !GetParam()->GetRangeList()->IsEmpty());
}

BOOL CGXGridCore::OnPasteFromClipboard(const CGXRange&) { return TRUE; }

BOOL CGXGridCore::Paste() {
  if (!CanPaste()) return FALSE;
  CGXRangeList list;
  CopyRangeList(list, TRUE);
  if (list.IsEmpty()) return FALSE;
  CGXRange target = list.GetHead();
  // This can refuse the paste once the target is known and before any cell changes.
  if (!OnPasteFromClipboard(target)) return FALSE;
  return PasteTextFromBuffer(CGXClipboard::GetText(), target);
}

void CGXGridCore::ParseTabText(const CString& text, std::vector<std::vector<CString>>& rows) {
  ParseTabText(text, rows, GX_MAXROWCOL, GX_MAXROWCOL);
}

void CGXGridCore::ParseTabText(const CString& text, std::vector<std::vector<CString>>& rows, ROWCOL nMaxRows,
                               ROWCOL nMaxCols) {
  rows.clear();
  std::string_view s(text.str());
  // Clipboard text ends at its first NUL, so anything after it isn't part of the text.
  size_t nul = s.find('\0');
  if (nul != std::string_view::npos) s = s.substr(0, nul);
  if (s.empty()) return;
  size_t pos = 0;
  // A line break ends a row, so two lines that both end in one give two rows, not three. An empty
  // line gives a row with one empty cell. The limits stop the parse early, so text that the caller
  // has no room for isn't split.
  while (pos < s.size() && rows.size() < nMaxRows) {
    size_t nl = s.find('\n', pos);
    std::string_view line = s.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    // Both kinds of line end are accepted, with and without a carriage return.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::vector<CString> cells;
    size_t cpos = 0;
    while (cells.size() < nMaxCols) {
      size_t tab = line.find('\t', cpos);
      cells.emplace_back(line.substr(cpos, tab == std::string_view::npos ? std::string_view::npos : tab - cpos));
      if (tab == std::string_view::npos) break;
      cpos = tab + 1;
    }
    rows.push_back(std::move(cells));
    if (nl == std::string_view::npos) break;
    pos = nl + 1;
  }
}

BOOL CGXGridCore::PasteTextFromBuffer(const CString& text, const CGXRange& rgTarget) {
  CGXRange area = rgTarget;
  BOOL whole = !rgTarget.IsCells();
  area.Clip(GetRowCount(), GetColCount());
  if (!area.IsValid()) return FALSE;
  // A paste begins below the header row and right of the header column even if the target includes
  // them.
  if (whole || area.top == 0) area.top = std::max<ROWCOL>(area.top, 1);
  if (whole || area.left == 0) area.left = std::max<ROWCOL>(area.left, 1);
  // A single target cell takes a block as large as the grid allows.
  if (rgTarget.IsCells() && rgTarget.GetHeight() == 1 && rgTarget.GetWidth() == 1) {
    area.bottom = GetRowCount();
    area.right = GetColCount();
  }
  if (area.top > area.bottom || area.left > area.right) return FALSE;
  std::vector<std::vector<CString>> rows;
  // The area limits the parse: a target of two rows takes two lines of a longer text.
  ParseTabText(text, rows, area.bottom - area.top + 1, area.right - area.left + 1);
  if (rows.empty()) return FALSE;
  // The earlier lock state is kept and put back, so a paste made inside a caller's own lock
  // neither unlocks nor redraws.
  BOOL old = LockUpdate(TRUE);
  BOOL any = FALSE;
  for (size_t i = 0; i < rows.size(); ++i)
    for (size_t j = 0; j < rows[i].size(); ++j) {
      ROWCOL r = area.top + (ROWCOL)i, c = area.left + (ROWCOL)j;
      if (r > area.bottom || c > area.right) break;
      if (ApplyValue(r, c, rows[i][j].str(), GX_VT_STRING)) any = TRUE;
    }
  LockUpdate(old);
  if (!old) Redraw();
  return any;
}

// ---- Printing ----------------------------------------------------------

void CGXGridCore::OnGridPrepareDC(CDC*, CPrintInfo*) { AfxAppendBounded(m_printLog, std::string("prepare"), kPrintLogLimit); }

void CGXGridCore::OnGridBeginPrinting(CDC*, CPrintInfo*) {
  AfxAppendBounded(m_printLog, std::string("begin"), kPrintLogLimit);
  m_bPrinting = TRUE;
}

void CGXGridCore::OnGridPrint(CDC*, CPrintInfo*) { AfxAppendBounded(m_printLog, std::string("print"), kPrintLogLimit); }

void CGXGridCore::OnGridEndPrinting(CDC*, CPrintInfo*) {
  AfxAppendBounded(m_printLog, std::string("end"), kPrintLogLimit);
  m_bPrinting = FALSE;
}

void CGXGridCore::OnGridDraw(CDC*) { AfxAppendBounded(m_printLog, std::string("draw"), kPrintLogLimit); }

// ---- Cell source -------------------------------------------------------

const CGXCellValue* CGXGridCore::ReadSourceCell(ROWCOL nRow, ROWCOL nCol) const {
  // A value that the source can hand out directly is returned as it is; any other is built in
  // m_readBuffer, which the next such read overwrites. Null means that the cell has no value.
  if (const CGXCellValue* v = m_pSource->PeekCell(nRow, nCol)) return v;
  CGXCellData d;
  if (!m_pSource->GetCellData(nRow, nCol, d)) return nullptr;
  switch (d.nKind) {
    case CGXCellData::kNumber: {
      char buf[64];
      // The same 15 digits as in StoreValueRowCol, so a number reads alike on both ways.
      auto res = std::to_chars(buf, buf + sizeof buf, d.dValue, std::chars_format::general, 15);
      m_readBuffer.Assign(std::string_view(buf, (size_t)(res.ptr - buf)), GX_VT_NUMERIC);
      break;
    }
    // A check is given as 1 or 0, the texts that ToggleCheckBox compares and writes.
    case CGXCellData::kCheck: m_readBuffer.Assign(d.bChecked ? "1" : "0", GX_VT_STRING); break;
    case CGXCellData::kText: m_readBuffer.Assign(d.text, d.bNumeric ? GX_VT_NUMERIC : GX_VT_STRING); break;
    default: return nullptr;
  }
  return &m_readBuffer;
}

BOOL CGXGridCore::ApplySourceAttributes(ROWCOL nRow, ROWCOL nCol, CGXStyle& style, GXModifyType mt) {
  CGXStyle attr;
  if (!m_pSource->GetCellAttributes(nRow, nCol, attr)) return FALSE;
  // The value comes through ReadSourceCell, so one that arrives with the attributes must not get
  // in here.
  attr.SetIncludeValue(FALSE);
  style.ChangeStyle(attr, mt);
  return TRUE;
}

// ---- Row order and identity ----------------------------------------------

void CGXGridCore::EnsureRowIds() {
  // Identities are made only when first needed. They start equal to the row numbers, with 0 for
  // the header, and later rows are numbered from m_nNextRowId on, so none is used twice while the
  // list lives.
  if (!m_rowIds.empty()) return;
  for (ROWCOL r = 0; r <= m_nRows; ++r) m_rowIds.push_back(r);
  m_nNextRowId = m_nRows + 1;
  m_keyOfId.clear();
  // Every row is where its id says: noted now, so the first look-up after a
  // fill scans nothing.
  m_rowOfId.assign(m_nNextRowId, RowPlace{});
  for (ROWCOL r = 0; r <= m_nRows; ++r) m_rowOfId[r] = RowPlace{r, 0};
  m_rowEdits.clear();
  m_nEditBase = 0;
  m_bAllPlaced = TRUE;
  ResetKeyIndex();
}

void CGXGridCore::ResetKeyIndex() {
  // The index starts as a flat vector from key to identity; TagRow changes to the hash map when a
  // key is too large for that.
  m_idByKey.clear();
  m_bKeysFlat = TRUE;
  m_idOfKey.clear();
  m_bKeyMapBuilt = FALSE;
}

void CGXGridCore::UnindexRowKey(UINT nId) {
  const UINT k = nId < m_keyOfId.size() ? m_keyOfId[nId] : 0;
  if (!k) return;
  if (m_bKeysFlat) {
    // Cleared only if the entry still names this row, since another row may have taken the same
    // key and its entry must stay.
    if (k < m_idByKey.size() && m_idByKey[k] == nId) m_idByKey[k] = 0;
  } else if (m_bKeyMapBuilt) {
    auto it = m_idOfKey.find(k);
    if (it != m_idOfKey.end() && it->second == nId) m_idOfKey.erase(it);
  }
}

void CGXGridCore::NoteRowEdit(RowEdit e) {
  // Places are replayed through at most this many edits; past that one
  // rescan of every row is cheaper than the replays.
  const size_t nMax = 64 + m_rowIds.size() / 256;
  // With 10,240 identities the limit is 64 + 40 = 104 edits. The second test keeps the epoch
  // counter from wrapping round.
  if (m_rowEdits.size() >= nMax || RowEpoch() >= 0xfffffff0u) {
    ForgetRowPlaces();
    return;
  }
  // An edit's place in the list plus m_nEditBase is its epoch, which is how ReplayRowEdits finds
  // where to start.
  m_rowEdits.push_back(std::move(e));
}

void CGXGridCore::ForgetRowPlaces() {
  m_rowEdits.clear();
  if (m_nEditBase >= 0xfffffff0u) {
    // When the base restarts at 0 the noted places have to go as well, or old epochs would look
    // current.
    m_rowOfId.clear();
    m_nEditBase = 0;
  }
  ++m_nEditBase;  // every place noted so far is of an older epoch
  m_bAllPlaced = FALSE;
}

ROWCOL CGXGridCore::ReplayRowEdits(ROWCOL nRow, UINT nEpoch) const {
  // Carries a row number noted at nEpoch through the edits made since; 0 means that the row was
  // removed. For an insertion nTo is the number of rows, not the last row. Row 10 becomes 12 when
  // two rows are inserted at 4, and 10 again when 5..6 are then removed.
  for (size_t k = nEpoch - m_nEditBase; k < m_rowEdits.size() && nRow; ++k) {
    const RowEdit& e = m_rowEdits[k];
    if (!e.set.empty()) {
      auto it = std::lower_bound(e.set.begin(), e.set.end(), nRow);
      if (it != e.set.end() && *it == nRow) return 0;
      nRow -= (ROWCOL)(it - e.set.begin());
    } else if (e.bInsert) {
      if (nRow >= e.nFrom) nRow += e.nTo;
    } else if (nRow > e.nTo) {
      nRow -= e.nTo - e.nFrom + 1;
    } else if (nRow >= e.nFrom) {
      return 0;
    }
  }
  return nRow;
}

void CGXGridCore::InsertRowIds(ROWCOL nRow, ROWCOL nCount) {
  if (nCount == 0 || m_rowIds.empty()) return;
  nRow = std::min<ROWCOL>(nRow, (ROWCOL)m_rowIds.size());
  // Rows added at the end move no other row.
  if (nRow < m_rowIds.size()) NoteRowEdit(RowEdit{nRow, nCount, true, {}});
  const UINT nFirstId = m_nNextRowId;
  m_rowIds.insert(nRow, nCount, 0);
  for (ROWCOL i = 0; i < nCount; ++i) m_rowIds[nRow + i] = m_nNextRowId++;
  // The new rows' places are known now (while every other place is).
  if (m_bAllPlaced) {
    // The insertion was noted above, so these places carry the epoch after it and aren't shifted
    // by it a second time.
    if (m_rowOfId.size() < m_nNextRowId) m_rowOfId.resize(m_nNextRowId);
    for (ROWCOL i = 0; i < nCount; ++i) m_rowOfId[nFirstId + i] = RowPlace{nRow + i, RowEpoch()};
  }
}

void CGXGridCore::RemoveRowIds(ROWCOL nFrom, ROWCOL nTo) {
  if (nFrom >= m_rowIds.size()) return;
  size_t end = std::min<size_t>((size_t)nTo + 1, m_rowIds.size());
  if (m_rowIds.size() - (end - nFrom) <= 1) {
    // No rows left: identities start afresh when next asked for.
    m_rowIds.clear();
    m_keyOfId.clear();
    m_rowOfId.clear();
    m_rowEdits.clear();
    ResetKeyIndex();
    return;
  }
  // Keys leave the index while the list can still tell the identities of the rows.
  for (size_t r = nFrom; r < end; ++r) UnindexRowKey(m_rowIds[r]);
  m_rowIds.erase(nFrom, end);
  NoteRowEdit(RowEdit{nFrom, (ROWCOL)end - 1, false, {}});
}

void CGXGridCore::RemoveRowIdSet(const std::vector<ROWCOL>& rows) {
  if (m_rowIds.empty() || rows.empty()) return;
  if (m_rowIds.size() - rows.size() <= 1) {
    RemoveRowIds(1, (ROWCOL)m_rowIds.size() - 1);
    return;
  }
  for (ROWCOL r : rows) UnindexRowKey(m_rowIds[r]);
  m_rowIds.erase_sorted(rows);
  // The whole set is one edit, so a large removal counts only once towards the limit in
  // NoteRowEdit.
  NoteRowEdit(RowEdit{0, 0, false, rows});
}

ROWCOL CGXGridCore::FindRowById(UINT nId) {
  // A noted place is replayed through the later edits and then checked against the list. If it
  // replays to 0 the row is gone; if it can't be used, all rows are scanned and noted anew. The
  // result is 0 for an unknown or removed identity.
  if (nId == 0 || nId >= m_nNextRowId || m_rowIds.empty()) return 0;
  if (m_rowOfId.size() < m_nNextRowId) m_rowOfId.resize(m_nNextRowId);
  const RowPlace at = m_rowOfId[nId];
  if (at.nRow && at.nEpoch >= m_nEditBase) {
    // A noted place is right at its epoch: replayed, it is right now.
    const ROWCOL r = ReplayRowEdits(at.nRow, at.nEpoch);
    if (r && r < m_rowIds.size() && m_rowIds[r] == nId) {
      m_rowOfId[nId] = RowPlace{r, RowEpoch()};
      return r;
    }
    if (!r) return 0;
  } else if (m_bAllPlaced) {
    // After a rescan every row's place is noted: an id without one is gone.
    return 0;
  }
  // The scan notes its places in a new epoch, so the edits before it must not be replayed on them.
  m_rowEdits.clear();
  ++m_nEditBase;
  const UINT nNow = RowEpoch();
  for (ROWCOL i = 1; i < m_rowIds.size(); ++i) m_rowOfId[m_rowIds[i]] = RowPlace{i, nNow};
  m_bAllPlaced = TRUE;
  const RowPlace now = m_rowOfId[nId];
  // Only a place noted by this scan proves that the row exists; an older epoch is left over from a
  // removed row.
  return now.nEpoch == nNow && now.nRow < m_rowIds.size() && m_rowIds[now.nRow] == nId ? now.nRow : 0;
}

void CGXGridCore::TagRow(ROWCOL nRow, UINT nKey) {
  // Key 0 means no key, and clearing one must not create identities for the whole grid.
  if (nKey == 0 && m_rowIds.empty()) return;
  UINT id = GetRowId(nRow);
  if (!id) return;
  if (m_keyOfId.size() < m_nNextRowId) m_keyOfId.resize(m_nNextRowId, 0);
  UINT old = m_keyOfId[id];
  if (old == nKey) return;
  // The old key leaves the index while m_keyOfId still tells which one it is.
  UnindexRowKey(id);
  m_keyOfId[id] = nKey;
  if (!nKey) return;
  if (m_bKeysFlat && nKey >= m_idByKey.size()) {
    // Keys far beyond the row count (sparse keys) go to the hash map, built
    // when first looked up.
    const uint64_t nReach = 4ull * m_rowIds.size() + 4096;
    // With 1,000 identities the reach is 8,096: key 8,095 still fits the flat vector, while key
    // 8,096 makes the grid change to the hash map.
    if ((uint64_t)nKey < nReach) {
      // A table tagging its rows in key order grows the index key by key:
      // room for a key per row at once, and the size grown by half again
      // at least, so neither a copy per doubling nor a call per row.
      if (m_idByKey.capacity() <= nKey)
        m_idByKey.reserve(std::max({(size_t)nKey + 1, m_rowIds.size() + 1, 2 * m_idByKey.capacity()}));
      // Key 1,000 in a vector of 1,000 entries makes it 1,500 long, unless the reach is lower. The
      // cap still leaves room for nKey, which lies below it.
      m_idByKey.resize((size_t)std::min<uint64_t>(nReach, std::max<uint64_t>((uint64_t)nKey + 1, m_idByKey.size() + m_idByKey.size() / 2)), 0);
    } else {
      // The vector stays unused until ResetKeyIndex. FindRowByRecordKey fills the map from
      // m_keyOfId, so nothing has to be carried over here.
      m_bKeysFlat = FALSE;
      m_idByKey = std::vector<UINT>();
      m_bKeyMapBuilt = FALSE;
    }
  }
  if (m_bKeysFlat)
    m_idByKey[nKey] = id;
  else if (m_bKeyMapBuilt)
    m_idOfKey[nKey] = id;
}

UINT CGXGridCore::GetRowRecordKey(ROWCOL nRow) const {
  // This reads without creating identities, since a grid that has none has no keys either.
  if (nRow < 1 || nRow >= m_rowIds.size()) return 0;
  UINT id = m_rowIds[nRow];
  return id < m_keyOfId.size() ? m_keyOfId[id] : 0;
}

void CGXGridCore::GetRowIdsAndKeys(ROWCOL nFirst, ROWCOL nCount, std::vector<UINT>& ids, std::vector<UINT>& keys) {
  ids.assign(nCount, 0);
  keys.assign(nCount, 0);
  // A span that isn't wholly inside the grid gives zeros for all its rows, not only for those
  // beyond the end.
  if (nFirst < 1 || nCount == 0 || (uint64_t)nFirst + nCount - 1 > m_nRows) return;
  EnsureRowIds();
  const UINT* pKeyOfId = m_keyOfId.data();
  const size_t nKeyed = m_keyOfId.size();
  for (ROWCOL i = 0; i < nCount; ++i) {
    const UINT id = m_rowIds[nFirst + i];
    ids[i] = id;
    keys[i] = id < nKeyed ? pKeyOfId[id] : 0;
  }
}

ROWCOL CGXGridCore::FindRowByRecordKey(UINT nKey) {
  if (!nKey || m_rowIds.empty()) return 0;
  if (m_bKeysFlat) {
    const UINT id = nKey < m_idByKey.size() ? m_idByKey[nKey] : 0;
    if (!id) return 0;
    const ROWCOL r = FindRowById(id);
    // The row is gone, so its entry is cleared and the next search for this key ends at once.
    if (!r) m_idByKey[nKey] = 0;
    return r;
  }
  if (!m_bKeyMapBuilt) {
    m_idOfKey.clear();
    m_idOfKey.reserve(m_rowIds.size());
    for (size_t r = 1; r < m_rowIds.size(); ++r) {
      UINT id = m_rowIds[r];
      if (UINT k = id < m_keyOfId.size() ? m_keyOfId[id] : 0) m_idOfKey[k] = id;
    }
    // Once built, the map is kept up to date by TagRow and UnindexRowKey.
    m_bKeyMapBuilt = TRUE;
  }
  auto it = m_idOfKey.find(nKey);
  if (it == m_idOfKey.end()) return 0;
  ROWCOL r = FindRowById(it->second);
  if (!r) m_idOfKey.erase(it);
  return r;
}

BOOL CGXGridCore::PermuteRows(ROWCOL nFirst, const std::vector<ROWCOL>& order, UINT flags) {
  const ROWCOL n = (ROWCOL)order.size();
  if (n == 0) return TRUE;
  if (nFirst == 0 || (uint64_t)nFirst + n - 1 > m_nRows) return FALSE;
  const ROWCOL nLast = nFirst + n - 1;
  // newOf[old - nFirst] = new row; each old row of the span exactly once.
  std::vector<ROWCOL> newOf(n, 0);
  // order names the old row for each new place: with nFirst 2 and {4, 2, 3}, row 4 moves to 2, row
  // 2 to 3 and row 3 to 4, so newOf becomes {3, 4, 2}. New rows are at least 1, so a non-zero
  // entry reveals a row named twice.
  for (ROWCOL i = 0; i < n; ++i) {
    ROWCOL r = order[i];
    if (r < nFirst || r > nLast || newOf[r - nFirst]) return FALSE;
    newOf[r - nFirst] = nFirst + i;
  }
  // The source is asked before the grid changes anything, so its refusal leaves the grid's own
  // state as it was.
  if (!m_pSource->PermuteRows(nFirst, order)) return FALSE;
  auto moved = [&](ROWCOL r) { return r >= nFirst && r <= nLast ? newOf[r - nFirst] : r; };
  auto remapMap = [&](auto& m) {
    if (m.empty() || m.lower_bound(nFirst) == m.upper_bound(nLast)) return;
    std::remove_reference_t<decltype(m)> out;
    for (auto& kv : m) out.emplace(moved(kv.first), std::move(kv.second));
    m.swap(out);
  };
  remapMap(m_rowStyles);
  remapMap(m_rowHeights);
  if (!m_rowHidden.empty()) {
    // The flags are copied first, because writing in place would overwrite some still to be read.
    // The number of hidden rows stays the same.
    std::vector<unsigned char> was(n);
    for (ROWCOL i = 0; i < n; ++i) was[i] = m_rowHidden[nFirst + i];
    for (ROWCOL i = 0; i < n; ++i) m_rowHidden[nFirst + i] = was[order[i] - nFirst];
  }
  // Cell styles are keyed by the rows' identities and move with them.
  if (!m_rowIds.empty() && nLast < m_rowIds.size()) {
    std::vector<UINT> ids(n);
    for (ROWCOL i = 0; i < n; ++i) ids[i] = m_rowIds[nFirst + i];
    for (ROWCOL i = 0; i < n; ++i) m_rowIds[nFirst + i] = ids[order[i] - nFirst];
    // A reordering can't be noted as an insertion or removal, so the noted places are given up and
    // the next search by identity scans anew.
    ForgetRowPlaces();
  }
  if (m_nEditRow != 0) m_nEditRow = moved(m_nEditRow);
  NoteUpdate(flags, TRUE);
  return TRUE;
}

BOOL CGXGridCore::PermuteCols(const std::vector<ROWCOL>& newOf, UINT flags) {
  const ROWCOL nCols = m_nCols;
  // newOf works the other way round from the order in PermuteRows: it is indexed by the old column
  // and gives the new one. The header column must stay at 0.
  if (newOf.size() != (size_t)nCols + 1 || newOf[0] != 0) return FALSE;
  // With one entry per column, none too large and none repeated, each new place is taken exactly
  // once.
  std::vector<char> seen(newOf.size(), 0);
  for (ROWCOL c : newOf) {
    if (c > nCols || seen[c]) return FALSE;
    seen[c] = 1;
  }
  if (!m_pSource->PermuteCols(newOf)) return FALSE;
  ++m_nValueEpoch;
  std::vector<int> widths(m_colWidths);
  // Brought to the full column count, so that each old column has a width to move, with -1 for the
  // default.
  widths.resize((size_t)nCols + 1, -1);
  std::vector<int> nw(widths.size(), -1);
  for (ROWCOL c = 0; c <= nCols; ++c) nw[newOf[c]] = widths[c];
  m_colWidths.swap(nw);
  std::set<ROWCOL> hidden;
  // Entries beyond the last column aren't part of the move and stay as they are.
  for (ROWCOL c : m_hiddenCols) hidden.insert(c <= nCols ? newOf[c] : c);
  m_hiddenCols.swap(hidden);
  std::map<ROWCOL, CGXStyle> styles;
  for (auto& [c, st] : m_colStyles) styles[c <= nCols ? newOf[c] : c] = st;
  m_colStyles.swap(styles);
  // The old values follow their columns, so cancelling the row edit still puts each one back where
  // it belongs.
  if (m_nEditRow != 0 && m_editRowOld.size() == (size_t)nCols + 1) {
    std::vector<CString> old(m_editRowOld);
    for (ROWCOL c = 0; c <= nCols; ++c) m_editRowOld[newOf[c]] = old[c];
  }
  NoteUpdate(flags, TRUE);
  return TRUE;
}
