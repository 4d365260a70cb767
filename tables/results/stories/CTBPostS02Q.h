// CTBPostS02Q: the 0.2Q0 check of story shear forces. The result view's
// adjustment-factor command asks it for the load cases it shows.
#pragma once

#include "framework/CTBPostDS1.h"

class CTBPostS02Q : public CTBPostDS1 {
 public:
  CTBPostS02Q() { m_nKind = 39; }
  // Empties both arrays, then copies the chosen load-case keys and their
  // load-type codes in the source's order.
  void GetSelLoadCases(CArray<UINT>& keys, CArray<int>& types) const;
};
