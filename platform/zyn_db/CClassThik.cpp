#include "CClassThik.h"

BOOL CClassThik::GetThikForThikName(UINT nKey, double& dThik) const {
  const T_THIK_D* p = Find(nKey);
  dThik = p ? p->dThik : 0.0;
  return p ? TRUE : FALSE;
}
