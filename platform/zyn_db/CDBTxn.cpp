#include "DBTransaction.h"

#include <algorithm>

#include "DB_CDataClass.h"

static unsigned long long StepId(const DB_CDataClass* pClass, UINT nKey) {
  return ((unsigned long long)(unsigned)pClass->GetClassID() << 32) | nKey;
}

static unsigned long long ClassBit(const DB_CDataClass* pClass) {
  const int id = pClass->GetClassID();
  return 1ull << (id >= 0 && id < 63 ? id : 63);
}

bool CDBTxn::Touches(const DB_CDataClass* pClass) const { return (m_touched & ClassBit(pClass)) != 0; }

void CDBTxn::Add(DBTxnStep&& s) {
  m_touched |= ClassBit(s.pClass);
  if (s.nKind != DBTXN_ADD) m_removed.insert(StepId(s.pClass, s.nOldKey));
  s.nItem = m_nItem;
  m_steps.push_back(std::move(s));
}

bool CDBTxn::Removes(const DB_CDataClass* pClass, UINT nKey) const {
  return Touches(pClass) && m_removed.count(StepId(pClass, nKey)) != 0;
}

bool CDBTxn::Enters(const DB_CDataClass* pClass, UINT nKey) const {
  if (!Touches(pClass)) return false;
  if (m_nEnteredSteps != m_steps.size()) {
    m_entered.clear();
    for (const DBTxnStep& s : m_steps)
      if (s.nKind != DBTXN_DEL) m_entered.push_back(StepId(s.pClass, s.nNewKey));
    std::sort(m_entered.begin(), m_entered.end());
    m_nEnteredSteps = m_steps.size();
  }
  return std::binary_search(m_entered.begin(), m_entered.end(), StepId(pClass, nKey));
}

bool CDBTxn::ExistsAfter(const DB_CDataClass* pClass, UINT nKey) const {
  if (!Touches(pClass)) return pClass->Exist(nKey) != FALSE;
  return Enters(pClass, nKey) || (pClass->Exist(nKey) && !Removes(pClass, nKey));
}

bool DBExists(const DB_CDataClass* pClass, UINT nKey, const CDBTxn* pTxn) {
  return pTxn ? pTxn->ExistsAfter(pClass, nKey) : pClass->Exist(nKey) != FALSE;
}
