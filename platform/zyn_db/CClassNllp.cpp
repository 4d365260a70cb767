#include "CClassNllp.h"

int CClassNllp::GetSeq(UINT nKey) const {
  const T_NLLP_D* p = Find(nKey);
  return p ? p->nSeq : 0;
}
