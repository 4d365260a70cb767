// Equivalent-static seismic cases.
#pragma once

#include "CClassPostT.h"

DB_POST_NAMED_CASE(T_PESST_D)
DB_POST_CLASS(PEsst, PESST, "pesst", 49, T_PESST_D)
