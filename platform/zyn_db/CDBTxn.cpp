#include "DBTransaction.h"

#include "DB_CDataClass.h"

static unsigned long long StepId(const DB_CDataClass* pClass, UINT nKey) {
  return ((unsigned long long)(unsigned)pClass->GetClassID() << 32) | nKey;
}

void CDBTxn::Add(DBTxnStep&& s) {
  if (s.nKind != DBTXN_ADD) m_removed.insert(StepId(s.pClass, s.nOldKey));
  if (s.nKind != DBTXN_DEL) m_entered.insert(StepId(s.pClass, s.nNewKey));
  s.nItem = m_nItem;
  m_steps.push_back(std::move(s));
}

bool CDBTxn::Removes(const DB_CDataClass* pClass, UINT nKey) const {
  return m_removed.count(StepId(pClass, nKey)) != 0;
}

bool CDBTxn::Enters(const DB_CDataClass* pClass, UINT nKey) const {
  return m_entered.count(StepId(pClass, nKey)) != 0;
}

bool CDBTxn::ExistsAfter(const DB_CDataClass* pClass, UINT nKey) const {
  if (Enters(pClass, nKey)) return true;
  return pClass->Exist(nKey) && !Removes(pClass, nKey);
}

bool DBExists(const DB_CDataClass* pClass, UINT nKey, const CDBTxn* pTxn) {
  return pTxn ? pTxn->ExistsAfter(pClass, nKey) : pClass->Exist(nKey) != FALSE;
}
