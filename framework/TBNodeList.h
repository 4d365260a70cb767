// Node lists: a cell that shows a list of nodes as a compact text of node
// numbers ("1-5 8 10-20:2") and stores their node keys.
//
// Texts follow the grammar of CNumericOptimizer: items `a`, `a-b`, `a-b:s`
// separated by single blanks (a <= b, s >= 1). Reading never expands a range
// number by number: it walks the model's node numbers that fall inside it,
// so "1-2000000000" costs no more than the node count.
#pragma once

#include <string>

#include "CArray.h"

class CClassPont;
class CTBDeletedKeyMaps;

class TBNodeList {
 public:
  enum Result {
    OK = 0,
    EMPTY,       // no item at all
    MALFORMED,   // not a number list ("9-3", "1-", "a")
    NO_NODES,    // no node table to read against
    MISSING,     // numbers that name no node (see missing)
  };

  // The node keys a text names, ascending without repeats. Every number
  // from the first to the last of each item must name a node, whatever the
  // item's step: otherwise MISSING, and missing holds those numbers as a
  // compact text (numbers past the largest node number as one range).
  // keys is filled only for OK.
  static Result Read(const CClassPont* pPont, const char* text, CArray<UINT, UINT>& keys, CString& missing);

  // The compact text of the nodes' numbers, ascending. A key the model no
  // longer holds shows the number the deleted map keeps for it (a node the
  // same update deleted), else 0.
  static void Write(const CClassPont* pPont, const CTBDeletedKeyMaps* pDeleted, const CArray<UINT>& keys,
                    std::string& out);
};
