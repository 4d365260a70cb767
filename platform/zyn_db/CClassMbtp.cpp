#include "CClassMbtp.h"

#include "CClassMemb.h"

BOOL CClassMbtp::MembKeys(UINT nKey, std::vector<UINT>& keys) const {
  const CClassMemb* pMemb = m_pDB ? m_pDB->Get<CClassMemb>() : nullptr;
  if (!pMemb) return FALSE;
  keys = pMemb->GetMembKeysOfMbtp(nKey);
  return TRUE;
}

UINT CClassMbtp::GetMembKbyMbtpK(UINT nKey) const {
  std::vector<UINT> keys;
  return MembKeys(nKey, keys) && !keys.empty() ? keys.front() : 0;
}
