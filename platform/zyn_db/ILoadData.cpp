/*
 * Logs each request for a hinge diagram in m_calls and reports success.
 */
#include "ILoadData.h"

ILoadData* ILoadData::m_pInstance = nullptr;

// A host replaced by another must not clear its successor's pointer.
ILoadData::~ILoadData() {
  if (m_pInstance == this) m_pInstance = nullptr;
}

BOOL ILoadData::ShowStaticHinge(UINT nAssignKey, int nComponent, BOOL bJEnd, BOOL bFlag) {
  m_calls.push_back({FALSE, nAssignKey, nComponent, bJEnd, bFlag});
  return TRUE;
}

BOOL ILoadData::ShowDynamicHinge(UINT nAssignKey, int nComponent, BOOL bJEnd, BOOL bFlag) {
  m_calls.push_back({TRUE, nAssignKey, nComponent, bJEnd, bFlag});
  return TRUE;
}
