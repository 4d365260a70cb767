// Linear time-history load data (the ground records).
#pragma once

#include "CClassPostT.h"

DB_POST_NAMED_CASE(T_PTHLD_D)
DB_POST_CLASS(PThld, PTHLD, "pthld", 53, T_PTHLD_D)
