// CTBIehe: the time-history hinge assignments (CTBHingeAssignTable).
#pragma once

#include "tables/model/hinges/CTBHingeAssignTable.h"

class CTBIehe : public CTBHingeAssignTable<CClassIehe, T_IEHE_D, CClassIehp> {
  DECLARE_DYNCREATE(CTBIehe)
 public:
  CTBIehe();
  ~CTBIehe() override;
};
