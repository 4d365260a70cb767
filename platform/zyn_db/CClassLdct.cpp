/*
 * Instantiates the load control and both settings tables, declared extern in the header.
 */
#include "CClassLdct.h"

#include "DBClassIO.inl"

template class CClassT<T_LDCT_D>;
template class CClassT<T_SPCH_D>;
template class CClassT<T_SSCH_D>;
