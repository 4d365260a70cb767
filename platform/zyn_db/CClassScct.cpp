#include "CClassScct.h"

#include "DBClassIO.inl"

template class CClassT<T_SCCT_D>;
