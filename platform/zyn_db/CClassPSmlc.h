// Construction-stage (sequential) load cases.
#pragma once

#include "CClassPostT.h"

DB_POST_NAMED_CASE(T_PSMLC_D)
DB_POST_CLASS(PSmlc, PSMLC, "psmlc", 56, T_PSMLC_D)
