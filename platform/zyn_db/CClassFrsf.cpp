#include "CClassFrsf.h"

#include "CClassMemb.h"

BOOL CClassFrsf::CheckRecord(UINT nKey, const T_FRSF_D&, CDBTxn& txn) const {
  const CClassMemb* pMemb = m_pDB ? m_pDB->Get<CClassMemb>() : nullptr;
  if (pMemb && !pMemb->Exist(nKey))
    return txn.Refuse("frsf key " + std::to_string(nKey) + " is not a member");
  return TRUE;
}

std::string CClassFrsf::CheckReferences() const {
  const CClassMemb* pMemb = m_pDB ? m_pDB->Get<CClassMemb>() : nullptr;
  if (!pMemb) return {};
  for (const auto& kv : GetRecords())
    if (!pMemb->Exist(kv.first))
      return "frsf (key " + std::to_string(kv.first) + "): names missing member";
  return {};
}
