/*
 * Turns the number changes in an update buffer into an old-to-new map and rewrites grid cells from
 * it. Apply passes each cell's text to Renumber and stores what comes back. No state is kept
 * between calls, so Apply must run once per buffer, while cells still show old numbers: with 1->2
 * and 2->1, a second pass would undo the first.
 */
#include "framework/CTBNumberConverter.h"

#include <cstdlib>
#include <string>

#include "CClassMemb.h"
#include "CClassPont.h"
#include "CViewBuffDecoder.h"

namespace {

template <class Rec>
CTBNumberConverter::NumberMap Renumbering(const CViewBuff* pBuff, int nClassID) {
  CTBNumberConverter::NumberMap map;
  CViewBuffDecoder::ForEach<Rec>(pBuff, nClassID, [&map](const TViewBuffEvent<Rec>& ev) {
    if (ev.nKind == TViewBuffEvent<Rec>::CHANGED && ev.pOld->nNo != ev.pNew->nNo)
      map[(long)ev.pOld->nNo] = (long)ev.pNew->nNo;
  });
  return map;
}

// A cell shows one number or several joined by blanks (a member's nodes):
// each number the map knows is replaced. FALSE when none is.
BOOL Renumber(const CString& old, const CTBNumberConverter::NumberMap& map, CString& out, BOOL& bList) {
  const std::string& s = old.str();
  std::string res;
  BOOL bChanged = FALSE;
  bList = FALSE;
  size_t i = 0;
  while (i < s.size()) {
    size_t j = s.find(' ', i);
    if (j == std::string::npos) j = s.size();
    std::string tok = s.substr(i, j - i);
    if (!res.empty()) {
      res += ' ';
      bList = TRUE;
    }
    // Each number is looked up once, in the original text, so swaps do not chain: with 5->7 and
    // 7->5, "5 7" becomes "7 5". An empty token is kept from atol, which would read it as 0.
    auto it = tok.empty() ? map.end() : map.find(std::atol(tok.c_str()));
    if (it != map.end()) {
      res += std::to_string(it->second);
      bChanged = TRUE;
    } else {
      res += tok;
    }
    i = j + 1;
  }
  // Without a match out keeps its previous content, so callers must test the result first.
  if (bChanged) out = CString(res.c_str());
  return bChanged;
}

}  // namespace

CTBNumberConverter::NumberMap CTBNumberConverter::NodeRenumbering(const CViewBuff* pBuff) {
  return Renumbering<T_PONT_D>(pBuff, CClassPont::m_nClassID);
}

CTBNumberConverter::NumberMap CTBNumberConverter::MemberRenumbering(const CViewBuff* pBuff) {
  return Renumbering<T_MEMB_D>(pBuff, CClassMemb::m_nClassID);
}

BOOL CTBNumberConverter::Apply(CTBBrowserWndEx& table, const NumberMap& map, const std::vector<int>& colIDs,
                               const RowFilter& rowFilter) {
  if (map.empty()) return FALSE;
  ROWCOL curRow = 0, curCol = 0;
  table.GetCurrentCell(curRow, curCol);
  // 0 can mean no edit because record rows start at 1.
  const ROWCOL editRow = table.IsRowInEditMode() ? table.GetEditRow() : 0;
  std::vector<ROWCOL> cols;
  for (int id : colIDs) {
    ROWCOL c = 0;
    if (id >= 0 && table.GetColumnNoFor(id, c) && c >= 1 && c <= table.GetColCount()) cols.push_back(c);
  }
  const ROWCOL nRows = table.GetRecordRowCount();
  CString text;
  for (ROWCOL r = 1; r <= nRows; ++r) {
    if (rowFilter && !rowFilter(r)) continue;
    for (ROWCOL c : cols) {
      const BOOL bEdited = r == editRow;
      // In the edited row the value before the edit is matched, since text being typed may not be
      // an old number.
      CString old = bEdited ? table.GetValueRowColBeforeEdit(r, c) : table.GetValueRowCol(r, c);
      if (old.IsEmpty()) continue;
      BOOL bList = FALSE;
      if (!Renumber(old, map, text, bList)) continue;
      const int nType = bList ? GX_VT_STRING : GX_VT_NUMERIC;
      if (bEdited) {
        table.SetValueRowColBeforeEdit(r, c, text);
        if (!(r == curRow && c == curCol)) table.StoreValueRowCol(r, c, text, nType);
      } else {
        table.StoreValueRowCol(r, c, text, nType);
      }
    }
  }
  // New numbers can change the sort order, but sorting during an edit could move the row being
  // edited.
  if (!editRow) {
    CTBSortInfoArray sortInfo;
    sortInfo.Copy(table.GetSortInfo());
    table.SortTable(sortInfo);
  }
  return TRUE;
}
