// Column helpers the model tables share, independent of any record:
//
// - choice lists: item codes and the message keys of their texts, the rule
//   by which a typed text finds its item (exactly, or with ASCII letters
//   folded), the code a text that names no item gives, and whether such a
//   text is refused instead;
// - dependent cells: which columns control which cells of their row, and
//   the rule from the controlling texts to the enabled state of each
//   dependent cell;
// - number keys: a record keyed by a node or member key that the user
//   names by its number.
//
// The record template (CTBRecordTable.h) turns them into readers, writers,
// drop-down lists and cell states.
#pragma once

#include <cstdint>
#include <span>

#include "CMsgDll.h"
#include "CString.h"
#include "afxtypes.h"

// ---- Choice lists -------------------------------------------------------------
struct STBChoice {
  int nCode;
  const char* pszKey;  // message key of the item's text
};

enum class TBCase { Exact, FoldAscii };

struct STBChoiceList {
  std::span<const STBChoice> items;
  TBCase nCase = TBCase::Exact;
  // The code a text that names no item gives, when it is not refused.
  int nUnmatched = 0;
  // A non-empty text that names no item refuses the row (naming the column
  // and the text).
  BOOL bRefuse = FALSE;
  // Message key of the text shown for a code outside the list; null: an
  // empty cell.
  const char* pszOutside = nullptr;
};

namespace TBChoices {

inline bool SameText(TBCase nCase, const CString& a, const CString& b) {
  if (nCase == TBCase::Exact) return a == b;
  if (a.GetLength() != b.GetLength()) return false;
  for (int i = 0; i < a.GetLength(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = (char)(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = (char)(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}
// The code of the item the text names; FALSE when it names none.
inline BOOL CodeOf(const STBChoiceList& list, const CString& text, int& nCode) {
  for (const STBChoice& c : list.items)
    if (SameText(list.nCase, text, CMsgDll::LoadStr(c.pszKey))) {
      nCode = c.nCode;
      return TRUE;
    }
  return FALSE;
}
// The text of a code; for a code outside the list, the outside text or an
// empty one.
inline CString TextOf(const STBChoiceList& list, int nCode) {
  for (const STBChoice& c : list.items)
    if (c.nCode == nCode) return CMsgDll::LoadStr(c.pszKey);
  return list.pszOutside ? CMsgDll::LoadStr(list.pszOutside) : CString();
}
// The drop-down list: every item's text followed by "\n".
inline CString Items(const STBChoiceList& list) {
  CString s;
  for (const STBChoice& c : list.items) s += CMsgDll::LoadStr(c.pszKey) + "\n";
  return s;
}
// A check-list combo's item list: "\n", then every text followed by "\n".
inline CString CheckListItems(std::span<const char* const> keys) {
  CString s("\n");
  for (const char* k : keys) s += CMsgDll::LoadStr(k) + "\n";
  return s;
}

}  // namespace TBChoices

// ---- Dependent cells ------------------------------------------------------------
// Cells whose enabled state follows other cells of their row. The state is
// worked out from the row whenever a cell's style is asked for (nothing is
// stored per cell, so a large table costs nothing more to fill): from the
// pending text of a controlling cell being edited, else from the cells'
// values. Where bResetDisabled is set, a cell that the rule disables shows
// "0" (written when a row is written and when a controlling cell of a row
// in edit changes), so the zero is saved with the row.
struct STBDependentCells {
  std::span<const int> controls;    // controlling column ids
  std::span<const int> dependents;  // dependent column ids (at most 64)
  // The enabled state of each dependent cell, bit i for dependents[i],
  // from the controlling texts (texts[k] of controls[k]).
  uint64_t (*pfnRule)(const CString* texts);
  BOOL bResetDisabled = FALSE;
};

// ---- Load-case column ----------------------------------------------------------------
// A column naming a static load case by its name, and the reload that
// load-case changes bring. nColID -1: the table shows no such column (its
// records still name a case), yet its rows are reloaded.
struct STBCaseColumn {
  int nColID = -1;
  // The cases offered: -1 every static case, else the cases whose type code
  // has its bit set (bit i: entry i of the type-code list).
  int nMask = -1;
  // Whether the none text (and an empty cell) stands for case 0; otherwise
  // it names no case and an empty cell is not entered.
  BOOL bNoneIsCase0 = FALSE;
};

// ---- Number keys ------------------------------------------------------------------
enum class TBNumberOf { Node, Member };

// How a table's rows name their records: by the number of the node or
// member whose key is the record key.
struct STBNumberKey {
  TBNumberOf nOf = TBNumberOf::Node;
  // The number column: 0 when it is the key column itself, else a visible
  // column beside a hidden key column (id 0), whose key it decides.
  int nColID = 0;
  // Members only: the member types the table takes (null: any), and the
  // message key for a member of another type.
  BOOL (*pfnAccepts)(int nType) = nullptr;
  const char* pszWrongType = nullptr;
  // Format (%d: the number) for a number that names no node or member;
  // null: the generic text of its kind, or the wrong-type message where
  // bUnknownIsWrongType is set.
  const char* pszUnknown = nullptr;
  BOOL bUnknownIsWrongType = FALSE;
};
