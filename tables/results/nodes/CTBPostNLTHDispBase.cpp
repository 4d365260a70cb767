#include "tables/results/nodes/CTBPostNLTHDispBase.h"

CTBPostNLTHDispBase::CTBPostNLTHDispBase(int nKind, TBThisResults::Reader<T_DISP_D> pfnReader)
    : CTBPostThisDispBase(nKind, pfnReader, true) {}

void CTBPostNLTHDispBase::ComputeAverageResponse(UINT nNode, UINT nType, int nValueType, T_DISP_D& values,
                                                 T_DISP_D& times) {
  CTBPostThisDispBase::GetAverageWithTime(nNode, nType, nValueType, values, times);
}

void CTBPostNLTHDispBase::SetLoadOrder(CString& out, UINT K, UINT T, int V) {
  TBThisResults::SetNLLoadOrder(m_pMDBCtrl, out, K, K, T, V);
}
