/*
 * Ties each stiffness-factor record to the member whose key it shares: CheckRecord refuses a key
 * without a member, and References declares the key as a reference.
 */
#include "CClassFrsf.h"

#include "CClassMemb.h"

BOOL CClassFrsf::CheckRecord(UINT nKey, const T_FRSF_D&, CDBTxn& txn) const {
  const CClassMemb* pMemb = m_pDB ? m_pDB->Get<CClassMemb>() : nullptr;
  if (pMemb && !pMemb->Exist(nKey))
    return txn.Refuse("frsf key " + std::to_string(nKey) + " is not a member");
  return TRUE;
}

std::span<const DBRef<T_FRSF_D>> CClassFrsf::References() const {
  static const DBRef<T_FRSF_D> refs[] = {
      {"", [](UINT nKey, const T_FRSF_D&) { return nKey; }, CClassMemb::m_nClassID, "member", true}};
  return refs;
}
