/*
 * Instantiates the design check option table that the header declares extern.
 */
#include "CClassLcug.h"

#include "DBClassIO.inl"

template class CClassT<T_LCUG_D>;
