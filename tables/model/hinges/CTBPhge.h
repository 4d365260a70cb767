// CTBPhge: the pushover hinge assignments (CTBHingeAssignTable).
#pragma once

#include "tables/model/hinges/CTBHingeAssignTable.h"

class CTBPhge : public CTBHingeAssignTable<CClassPhge, T_PHGE_D, CClassPhgt> {
  DECLARE_DYNCREATE(CTBPhge)
 public:
  CTBPhge();
  ~CTBPhge() override;
};
