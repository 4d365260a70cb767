#include "CMenuUtil.h"

#include "CMenu.h"

namespace {
bool IsSeparator(CMenu* m, int pos) { return (m->GetMenuState((UINT)pos, MF_BYPOSITION) & MF_SEPARATOR) != 0; }
}  // namespace

int CMenuUtil::DeleteUselessSeparator(CMenu* pMenu) {
  if (!pMenu) return 0;
  UINT n = pMenu->GetMenuItemCount();
  if (n == (UINT)-1) return 0;
  int removed = 0;
  bool prevSeparator = true;  // a separator at the start is useless
  for (int pos = 0; pos < (int)pMenu->GetMenuItemCount();) {
    bool sep = IsSeparator(pMenu, pos);
    if (sep && prevSeparator) {
      pMenu->DeleteMenu((UINT)pos, MF_BYPOSITION);
      ++removed;
      continue;
    }
    prevSeparator = sep;
    ++pos;
  }
  int count = (int)pMenu->GetMenuItemCount();
  if (count > 0 && IsSeparator(pMenu, count - 1)) {
    pMenu->DeleteMenu((UINT)(count - 1), MF_BYPOSITION);
    ++removed;
  }
  return removed;
}
