// Response-spectrum cases of the equivalent-static kind.
#pragma once

#include "CClassPostT.h"

DB_POST_SPECTRUM_CASE(T_PESPC_D)

DB_POST_COMPILED_ONCE(T_PESPC_D)

class CClassPEspc : public CClassPostT<T_PESPC_D>, public DBPerformCaseList<CClassPEspc> {
  DB_CLASS_IDENTITY(PESPC, "pespc", 50)
};

DB_DATA_WRAPPER(PEspc, T_PESPC_D)
