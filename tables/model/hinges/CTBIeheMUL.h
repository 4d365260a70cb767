// CTBIeheMUL: the time-history hinge properties of beam-column and truss
// hinges, one row per component and member end with its hysteresis model
// (CTBHingeMulTable).
#pragma once

#include "tables/model/hinges/CTBHingeMulTable.h"

class CTBIeheMUL : public CTBHingeMulTable<TBIeheMulTraits> {
  DECLARE_DYNCREATE(CTBIeheMUL)
 public:
  CTBIeheMUL();

  // Lists only the hinges of the selected members; there is no way back.
  void SetSelectedOnly() { m_bSelectedOnly = TRUE; }
};
