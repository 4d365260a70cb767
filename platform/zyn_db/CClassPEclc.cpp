#include "CClassPEclc.h"

BOOL CClassPEclc::MakeLoadComb(UINT nKey, T_PLCOM_D& comb) const {
  // Reset first, so that a caller never reads the last combination's
  // fields after a miss.
  comb.Initialize();
  const T_PECLC_D* p = Find(nKey);
  if (!p) return FALSE;
  comb.strName = p->strName;
  comb.strDesc = p->strDesc;
  comb.nNo = nKey;
  comb.aComp = p->aComp;
  return TRUE;
}
