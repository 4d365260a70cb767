#include "DBEarthquakeCombinations.h"

BOOL CClassPEclc::MakeLoadComb(UINT nKey, T_PLCOM_D& comb) const {
  // Initialised before the look-up: a miss leaves no stale fields.
  comb.Initialize();
  const T_PECLC_D* p = Find(nKey);
  if (!p) return FALSE;
  comb.strName = p->strName;
  comb.strDesc = p->strDesc;
  comb.nNo = nKey;
  comb.aComp = p->aComp;
  return TRUE;
}
