#include "CClassNllp.h"

int CClassNllp::GetSeq(UINT nKey) const {
  const T_NLLP_D* p = Find(nKey);
  return p ? p->nSeq : 0;
}

void CClassNllp::ConvertAll(const std::function<double(int)>& factor) {
  CClassT::ConvertAll(factor);
  double f[6];
  for (int i = 0; i < 6; ++i) f[i] = factor(T_NLLP_D::unit[i]);
  for (const auto& kv : GetRecords()) {
    T_NLLP_D& r = const_cast<T_NLLP_D&>(kv.second);
    for (int i = 0; i < 6; ++i) r.dStiff[i] *= f[i];
  }
}
