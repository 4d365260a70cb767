// What the link tables share: node numbers of node keys, the general-link
// property list and its name lookups.
#pragma once

#include <string>

#include "CString.h"
#include "gxtypes.h"

class CClassNllp;
class CClassPont;
class CTBCommonWnd;

namespace TBLinkColumns {

CClassPont* Pont();
CClassNllp* Nllp();

// A node key as a number cell shows it: the node's number, the number the
// update in hand deleted with it, else "0"; empty for key 0 when
// bEmptyForZero.
void WriteNodeNumber(const CTBCommonWnd& t, UINT nPontKey, std::string& out, bool bEmptyForZero);

// The drop-down list of property names, each followed by "\n", in
// sequence order (records of one sequence number in key order).
CString PropertyList();
// The key of the first property (key order) whose name equals the text,
// ASCII letters compared without case; 0 when none.
UINT PropertyKey(const CString& strName);
// The property's name; empty when the key names none.
CString PropertyName(UINT nKey);

}  // namespace TBLinkColumns

namespace TBLinkColumns {

// Writes every record row again from its record (the row in edit keeps
// the user's texts): names and nodes of other records they show follow.
template <class Table>
void RewriteRows(Table& t) {
  if (!t.Class()) return;
  const ROWCOL editRow = t.IsRowInEdit() ? t.GetEditRow() : 0;
  for (ROWCOL r = 1; r <= t.GetRecordRowCount(); ++r) {
    if (r == editRow) continue;
    const UINT nKey = t.GetRowRecordKey(r);
    if (const auto* p = t.Class()->Find(nKey)) t.WriteRecordRow(r, nKey, *p);
  }
}

}  // namespace TBLinkColumns
