// Pattern (moving) load cases.
#pragma once

#include "CClassPostT.h"

DB_POST_NAMED_CASE(T_PPTLC_D)
DB_POST_CLASS(PPtlc, PPTLC, "pptlc", 57, T_PPTLC_D)
