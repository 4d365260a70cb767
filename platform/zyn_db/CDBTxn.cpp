#include "DBTransaction.h"

#include "DB_CDataClass.h"

static unsigned long long RemovedId(const DB_CDataClass* pClass, UINT nKey) {
  return ((unsigned long long)(unsigned)pClass->GetClassID() << 32) | nKey;
}

void CDBTxn::Add(DBTxnStep&& s) {
  if (s.nKind != DBTXN_ADD) m_removed.insert(RemovedId(s.pClass, s.nOldKey));
  s.nItem = m_nItem;
  m_steps.push_back(std::move(s));
}

bool CDBTxn::Removes(const DB_CDataClass* pClass, UINT nKey) const {
  return m_removed.count(RemovedId(pClass, nKey)) != 0;
}
