// CMenuUtil: menu clean-up after items were removed.
#pragma once

#include "afxtypes.h"

class CMenu;

class CMenuUtil {
 public:
  // Removes leading and trailing separators and every separator that follows
  // another one. Sub-menus are left as they are. Returns how many were removed.
  static int DeleteUselessSeparator(CMenu* pMenu);
};
