// CTBFrsf: the member stiffness scale factors. One row per factor record:
// the member (shown and typed by its number, stored by its key), the
// member's type and story for information, and the seven factors A, Vy, Vz,
// My, Mz, T and W. Only frame members carry factors. Rows are kept in
// member-number order.
#pragma once

#include "CClassFrsf.h"
#include "framework/CTBNumberKeyTable.h"

class CTBFrsf : public CTBNumberKeyTable<CClassFrsf, T_FRSF_D> {
  DECLARE_DYNCREATE(CTBFrsf)
 public:
  enum { ID_MEMBER = 0, ID_TYPE, ID_STORY, ID_A, ID_VY, ID_VZ, ID_MY, ID_MZ, ID_T, ID_W, ID_COUNT };

  CTBFrsf();
  ~CTBFrsf() override;
};
