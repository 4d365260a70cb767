#include "GMsgOut.h"

#include <cstdio>
#include <cstdlib>

namespace GMsgOut {
std::vector<CString>& Log() {
  static std::vector<CString> log;
  return log;
}
void Clear() { Log().clear(); }
}  // namespace GMsgOut

void GMsgOutFormatNF(LPCSTR lpszText) {
  CString text(lpszText ? lpszText : "");
  GMsgOut::Log().push_back(text);
  if (std::getenv("ZYN_TB_MSGOUT_STDERR")) std::fprintf(stderr, "%s\n", text.GetString());
}
