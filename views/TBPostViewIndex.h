// The result-table index as data: for each index 0-187 the caption key of
// its worksheet, the data-source class it names, the table kind that source
// stores, the argument its constructor takes, and the settings the result
// view gives the source after constructing it. Which maker builds the
// source is registered by the table's own file (CTBPostIndexRegistration).
#pragma once

#include "CString.h"

class CTBPostDS;

namespace TBPostViewIndex {

constexpr int kCount = 188;

// Settings the view switches on (or, for the load-case list, off).
enum : unsigned {
  kStepList = 1u << 0,
  kDlgPending = 1u << 1,
  kSameKindOnly = 1u << 2,
  kPOSteps = 1u << 3,
  kExtraSteps = 1u << 4,
  kNLSteps = 1u << 5,
  kNoLoadCaseList = 1u << 6,
};

struct Entry {
  const char* lpszCaptionKey = nullptr;  // null: an empty caption
  const char* lpszClass = "";            // "": a grid without data source
  int nStoredKind = 0;                   // the table kind the source stores
  int nArg = 0;                          // the constructor's argument
  int nKeyType = -1;                     // -1: the class sets its own
  unsigned nFlags = 0;
  int aMembTypes[3] = {0, 0, 0};         // accepted member types, 0 ends
};

// The entry of an index (index 0 for one outside 0-187).
const Entry& Get(int nIndex);
// The worksheet caption: the text of the caption key; index 40 by the
// current design code, asked at every call.
CString CaptionOf(int nIndex);
// The index's data source, constructed by its registered maker with the
// entry's argument, then given the stored kind and the settings; null when
// no table registered the index.
CTBPostDS* MakeDataSource(int nIndex);

}  // namespace TBPostViewIndex
