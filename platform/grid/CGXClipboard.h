// The in-process clipboard of the grids: one text, shared by every grid.
#pragma once

#include "CString.h"

namespace CGXClipboard {
// Replaces the clipboard text (binary-safe: NUL bytes are kept as given).
void SetText(const CString& text);
// The clipboard text; empty when none.
const CString& GetText();
BOOL HasText();
void Empty();
}  // namespace CGXClipboard
