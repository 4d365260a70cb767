// CTBBwld: loads of walls standing on beams. One row per beam (or line or
// sub-beam) that carries one: the member (typed by its number; the record
// key is the member's key) and the beam-wall type by name, with the type's
// dead load and its height ("Auto" for a type whose height is found
// automatically), shown only. Rows in member-number order. A name that
// names no beam-wall type is refused, naming it.
#pragma once

#include "CClassLoadAssign.h"
#include "tables/model/loads/CTBMemberAssignTable.h"

class CTBBwld : public CTBMemberAssignTable<CClassBwld, T_BWLD_D, CClassBwtp> {
  DECLARE_DYNCREATE(CTBBwld)
 public:
  enum { ID_MEMBER = 0, ID_TYPENAME, ID_DL, ID_HEIGHT, ID_COUNT };

  CTBBwld();
  ~CTBBwld() override;
};
