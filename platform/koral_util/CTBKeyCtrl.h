// CTBKeyCtrl: keyboard policies of a result grid.
#pragma once

#include "afx.h"

class CTBKeyCtrl {
 public:
  // 0: the Delete key does nothing in the grid.
  void EnableDeleteKey(int bEnable) { m_bDeleteKey = bEnable; }
  int IsDeleteKeyEnabled() const { return m_bDeleteKey; }

 private:
  int m_bDeleteKey = 1;
};
