// Table classes instantiated here rather than with the others in
// DBClasses.cpp: instantiating every data type's table class in one file
// made it by far the slowest file of the build. These: modes, load cases,
// supports, links and member boundaries.
#include "DBClassIO.inl"
#include "zyn_db.h"

template class CClassT<T_EIGV_D>;
template class CClassT<T_LCCT_D>;
template class CClassT<T_POAS_D>;
template class CClassT<T_DCTL_D>;
template class CClassT<T_QCHK_D>;
template class CClassT<T_PREL_D, DBPrelIndex>;
template class CClassT<T_LFCW_D>;
template class CClassT<T_LFBM_D>;
template class CClassT<T_SPTS_D>;
template class CClassT<T_SKEW_D>;
template class CClassT<T_ELNK_D, DBElnkIndex>;
template class CClassT<T_RIGD_D, DBRigdIndex>;
template class CClassT<T_NLLP_D>;
template class CClassT<T_NLNK_D, DBNlnkIndex>;
template class CClassT<T_CGLP_D, DBCglpIndex>;
// Member boundaries: releases, offsets, springs.
template class CClassT<T_FRLS_D>;
template class CClassT<T_SRLS_D>;
template class CClassT<T_OFFS_D>;
template class CClassT<T_SSPT_D>;
