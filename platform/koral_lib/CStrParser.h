// CStrParser: small text parsers of the host's number lists.
#pragma once

#include "CArray.h"

class CStrParser {
 public:
  // The node numbers of a text such as the connectivity cells show them
  // ("12 13 27"). Numbers are separated by blanks, tabs or commas; an item
  // may also be a range in the compact number-list grammar ("4-7", "10-20:5");
  // a range naming more than ten million numbers is refused (empty, FALSE).
  // The array is emptied first and receives the numbers in text order.
  // Returns FALSE when an item is not a number or a range; such items are
  // skipped, the others are still returned. An empty text gives an empty
  // list and TRUE.
  static BOOL GetNodeList(LPCSTR lpszText, CArray<int, int>& nodes);
};
