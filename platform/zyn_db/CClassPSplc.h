// Response-spectrum load cases.
#pragma once

#include "CClassPostT.h"

DB_POST_SPECTRUM_CASE(T_PSPLC_D)

DB_POST_COMPILED_ONCE(T_PSPLC_D)

class CClassPSplc : public CClassPostT<T_PSPLC_D>, public DBPerformCaseList<CClassPSplc> {
  DB_CLASS_IDENTITY(PSPLC, "psplc", 51)
};

DB_DATA_WRAPPER(PSplc, T_PSPLC_D)
