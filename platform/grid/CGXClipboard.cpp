#include "CGXClipboard.h"

namespace {
CString& Store() {
  static CString s;
  return s;
}
}  // namespace

namespace CGXClipboard {
void SetText(const CString& text) { Store() = text; }
const CString& GetText() { return Store(); }
BOOL HasText() { return !Store().IsEmpty(); }
void Empty() { Store().Empty(); }
}  // namespace CGXClipboard
