#include "CClassMtmp.h"

#include "DBClassIO.inl"

template class CClassT<T_MTMP_D>;
