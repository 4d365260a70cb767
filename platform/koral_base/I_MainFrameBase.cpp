/*
 * Holds one process-wide pointer to the registered frame, and in each frame a map of button check
 * states.
 */
#include "I_MainFrameBase.h"

namespace {
I_MainFrameBase*& Current() {
  static I_MainFrameBase* p = nullptr;
  return p;
}
}  // namespace

I_MainFrameBase::~I_MainFrameBase() {
  // Destroying a frame that is not the registered one leaves the registration alone.
  if (Current() == this) Current() = nullptr;
}

I_MainFrameBase* I_MainFrameBase::GetMySelf() { return Current(); }
void I_MainFrameBase::SetMySelf(I_MainFrameBase* pFrame) { Current() = pFrame; }

BOOL I_MainFrameBase::IsToolbarButtonChecked(UINT nID) const {
  auto it = m_checked.find(nID);
  // An id never set reads as unchecked, and asking adds no entry.
  return it != m_checked.end() && it->second;
}

void I_MainFrameBase::SetCheckToolbarButton(UINT nID, BOOL bCheck) { m_checked[nID] = bCheck ? TRUE : FALSE; }
