// Nonlinear time-history load data.
#pragma once

#include "CClassPostT.h"

DB_POST_NAMED_CASE(T_PTHNL_D)
DB_POST_CLASS(PThnl, PTHNL, "pthnl", 55, T_PTHNL_D)
