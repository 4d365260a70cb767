// The parts of a model table's column table that do not depend on its
// record: value kind, flags and the default preference of a column.
#pragma once

#include "STBPrefItem.h"

// What a column's cells hold: numbers are stored as numbers, texts as
// texts. The values are the grid framework's column kinds.
enum class TBKind : int { Int = 1, Real = 2, Text = 3 };

// Column flags.
enum : unsigned {
  TBC_TITLE_TEXT = 1u << 0,    // the title is the text itself, not a message key
  TBC_REQUIRED = 1u << 1,      // a new or pasted row must give a text
  TBC_CHECK_LONG = 1u << 2,    // a given text must be a whole number
  TBC_CHECK_DOUBLE = 1u << 3,  // a given text must be a real number
  TBC_READONLY = 1u << 4,      // shown, not edited
  TBC_DISABLED = 1u << 5,      // cannot become the current cell
  TBC_HIDDEN = 1u << 6,        // hidden on purpose (keeps its texts)
  TBC_LEFT = 1u << 7,          // left-aligned (columns are right-aligned otherwise)
  TBC_CENTER = 1u << 8,        // centred
  TBC_FROM_STORY = 1u << 9,    // shows a value taken from the record's story: rewritten on a story update
  TBC_CHECKLIST = 1u << 10,    // a check-list combo: the choice list is its items ("\n" first)
};

// A column's default display preference (STBPrefItem as a literal).
struct STBColPref {
  TBKind nValueKind;
  int nNotation;
  int nDecimals;
  int nWidth;
  STBPrefItem Item() const { return STBPrefItem((int)nValueKind, nNotation, nDecimals, nWidth); }
};

// One sort criterion of a table's default order (CTBSortInfo as a literal).
struct STBSortDef {
  int nColID;
  int nSortType;   // 0 number, 1 text
  int nSortOrder;  // 0 ascending, 1 descending
};
