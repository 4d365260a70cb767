// Table classes instantiated apart from DBClasses.cpp (see
// DBClassesLinks.cpp): civil-defence and area loads, load factors.
#include "DBClassIO.inl"
#include "zyn_db.h"

// Civil-defence loads.
template class CClassT<T_SPRS_D, DBCivilLoadIndex<T_SPRS_D>>;
template class CClassT<T_WPRS_D, DBCivilLoadIndex<T_WPRS_D>>;
template class CClassT<T_GWEX_D, DBCivilLoadIndex<T_GWEX_D>>;
template class CClassT<T_NWEX_D, DBCivilLoadIndex<T_NWEX_D>>;
template class CClassT<T_DRLD_D, DBCivilLoadIndex<T_DRLD_D>>;
template class CClassT<T_WNLD_D, DBCivilLoadIndex<T_WNLD_D>>;
template class CClassT<T_GWUP_D, DBCivilLoadIndex<T_GWUP_D>>;
template class CClassT<T_NWUP_D, DBCivilLoadIndex<T_NWUP_D>>;
template class CClassT<T_NWLW_D, DBCivilLoadIndex<T_NWLW_D>>;
template class CClassT<T_NDLD_D, DBCivilLoadIndex<T_NDLD_D>>;
template class CClassT<T_NWLD_D, DBCivilLoadIndex<T_NWLD_D>>;
template class CClassT<T_ARLD_D, DBArldIndex>;
template class CClassT<T_LFEG_D>;
template class CClassT<T_LFFD_D>;
