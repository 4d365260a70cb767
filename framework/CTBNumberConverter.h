// CTBNumberConverter: rewrites node- or member-number cells after the
// database renumbered nodes or members. A renumbering arrives in the update
// buffer as modifications (MFD new image, then MFS old image) whose numbers
// differ; every number column of every record row that shows an old number
// then shows the new one. The row being edited keeps the user's text in the
// current cell; its before-edit value follows the renumbering.
#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "CTBBrowserWndEx.h"

class CViewBuff;

class CTBNumberConverter {
 public:
  typedef std::unordered_map<long, long> NumberMap;

  // old number -> new number of every node (member) modification in the
  // buffer whose number changed.
  static NumberMap NodeRenumbering(const CViewBuff* pBuff);
  static NumberMap MemberRenumbering(const CViewBuff* pBuff);

  // Rewrites the cells of the given column ids (every record row that
  // rowFilter, when given, accepts; a real append row is left alone), then
  // re-sorts the rows unless a row is in edit. FALSE when the map is empty:
  // nothing changes.
  typedef std::function<bool(ROWCOL)> RowFilter;
  static BOOL Apply(CTBBrowserWndEx& table, const NumberMap& map, const std::vector<int>& colIDs,
                    const RowFilter& rowFilter = {});
};
