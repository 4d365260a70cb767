// CTBMtwl: the wall-type table: shear wall, InForceLw, Gjrj and the protect-wall kind per wall member.
#pragma once

#include "tables/model/nodes_members/CTBMbtpBase.h"

class CTBMtwl : public CTBMbtpBase {
  DECLARE_DYNCREATE(CTBMtwl)
 public:
  enum { ID_SHEAR = 2, ID_INFORCELW, ID_GJRJ, ID_PROTECTWALL, ID_COUNT };
  static constexpr int kCategory = 3;

  CTBMtwl();

};
