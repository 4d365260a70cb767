/*
 * Holds one process-wide pointer to the current view; the base methods answer from stored keys and
 * log the host calls.
 */
#include "I_ModelBase.h"

namespace {
I_ModelBase*& Current() {
  static I_ModelBase* p = nullptr;
  return p;
}
}  // namespace

I_ModelBase::~I_ModelBase() {
  if (Current() == this) Current() = nullptr;
}

I_ModelBase* I_ModelBase::GetCurMySelfST() { return Current(); }
void I_ModelBase::SetCurMySelfST(I_ModelBase* pView) { Current() = pView; }

// The flag is ignored here: keys is emptied, then filled with the stored keys in their stored
// order.
void I_ModelBase::GetSelectedMembers(CArray<UINT, UINT>& keys, int) const {
  keys.RemoveAll();
  for (UINT k : m_selected) keys.Add(k);
}

void I_ModelBase::HostSelectByKeys(const CArray<UINT, UINT>& selection, const CArray<UINT, UINT>& keys, int nMode) {
  m_selectCalls.push_back({{selection.begin(), selection.end()}, {keys.begin(), keys.end()}, nMode});
}

void I_ModelBase::HostRefreshDisplay() { ++m_nRefresh; }
