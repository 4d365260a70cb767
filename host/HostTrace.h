// --trace ROW: a click on the Tracer button of one row of the checker
// table, as the user makes it, and one line saying what followed.
#pragma once

#include <iosfwd>

class CTBChk;

namespace ZynHost {

// Clicks the Tracer cell of the row (from 1) and, once the posted command
// has run, prints "# trace: mode M command C recorded R selected [KEYS]
// flag F": the document's tracer mode (0/1), the command posted to the main
// window ("none" when nothing was posted), the command the document
// recorded for the checker ("none" when none), the keys the selection was
// given, in the order of its four arrays ("none" when nothing was
// selected), and the checker's tracer-type flag. A row past the table's
// rows fails in one line. Returns the exit code.
int TraceCheckerRow(CTBChk* pChk, int nRow, const char* lpszEol, std::ostream& out, std::ostream& err);

}  // namespace ZynHost
