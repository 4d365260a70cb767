#include "CClassDesignParams.h"

CString CClassMpff::GetLevelString(int nLevel) {
  // Level 0 is fully operational; each level after it allows more damage.
  static const char* const kLevels[] = {"Level 1 (operational)", "Level 2 (immediate occupancy)",
                                        "Level 3 (damage control)", "Level 4 (life safety)",
                                        "Level 5 (collapse prevention)"};
  if (nLevel == -1) return CString("No level");
  if (nLevel < 0 || nLevel > 4) return CString();
  return CString(kLevels[nLevel]);
}
