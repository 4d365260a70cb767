#include "CClassPEclc.h"

BOOL CClassPEclc::MakeLoadComb(UINT nKey, T_PLCOM_D& comb) const {
  // Reset first, so a caller that reuses comb after a miss sees none of
  // its old fields.
  comb.Initialize();
  const T_PECLC_D* p = Find(nKey);
  if (!p) return FALSE;
  comb.strName = p->strName;
  comb.strDesc = p->strDesc;
  comb.nNo = nKey;
  comb.aComp = p->aComp;
  return TRUE;
}
