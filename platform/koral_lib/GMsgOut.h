// The host's message output window. Texts are logged in order so that tests
// can read them back; they are also written to standard error when
// ZYN_TB_MSGOUT_STDERR is set.
#pragma once

#include <vector>

#include "CString.h"

// Shows a text as it is ("NF": no formatting, a '%' is printed as is).
void GMsgOutFormatNF(LPCSTR lpszText);

namespace GMsgOut {
std::vector<CString>& Log();
void Clear();
}  // namespace GMsgOut
