// Table classes instantiated apart from DBClasses.cpp (see
// DBClassesLinks.cpp): node and member loads, load types and their
// assignments.
#include "CClassInmf.h"
#include "CClassLoadAssign.h"
#include "DBClassIO.inl"
#include "zyn_db.h"

// Node loads.
template class CClassT<T_PTLD_D, DBPtldIndex>;
template class CClassT<T_SDSP_D, DBSdspIndex>;
template class CClassT<T_PMAS_D>;
// Member loads.
template class CClassT<T_LNLD_D, DBLnldIndex>;
template class CClassT<T_CMLD_D, DBMembLoadIndex<T_CMLD_D>>;
// Load types and their assignments to members.
template class CClassT<T_SLTP_D>;
template class CClassT<T_SBLA_D, DBLoadAssignIndex<T_SBLA_D, &T_SBLA_D::nSltpK>>;
template class CClassT<T_BWTP_D>;
template class CClassT<T_BWLD_D, DBLoadAssignIndex<T_BWLD_D, &T_BWLD_D::nBwtpK>>;
template class CClassT<T_BLTP_D>;
template class CClassT<T_BMLA_D, DBLoadAssignIndex<T_BMLA_D, &T_BMLA_D::nBltpK, &T_BMLA_D::nMembK>>;
template class CClassT<T_INMF_D, DBInmfIndex>;
