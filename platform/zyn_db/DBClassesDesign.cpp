// Table classes instantiated apart from DBClasses.cpp (see
// DBClassesLinks.cpp): design parameters per member part.
#include "CClassDesignParams.h"
#include "DBClassIO.inl"
#include "zyn_db.h"

// Design parameters per member part.
template class CClassT<T_KFAC_D>;
template class CClassT<T_LENG_D>;
template class CClassT<T_LTSR_D>;
template class CClassT<T_CBFT_D>;
template class CClassT<T_UCCF_D>;
template class CClassT<T_SDIR_D>;
template class CClassT<T_MPFF_D>;
template class CClassT<T_MRFT_D>;
template class CClassT<T_TRFT_D>;
template class CClassT<T_SUEQ_D>;
