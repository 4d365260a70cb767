#include "CClassSect.h"

#include <any>

#include "CSectUtil.h"
#include "DBTransaction.h"

BOOL CClassSect::LoadRecord(UINT nKey, T_SECT_D rec) {
  CSectUtil::FillProperties(rec);
  return CClassUsedT::LoadRecord(nKey, std::move(rec));
}

BOOL CClassSect::OnBuildTxn(CDBTxn& txn) {
  for (DBTxnStep& s : txn.Steps()) {
    if (s.pClass != this || s.nKind == DBTXN_DEL) continue;
    if (T_SECT_D* p = std::any_cast<T_SECT_D>(&s.newImage)) CSectUtil::FillProperties(*p);
  }
  return CClassUsedT::OnBuildTxn(txn);
}

void* CClassSect::BeginElement() {
  m_pElement = static_cast<T_SECT_D*>(CClassUsedT::BeginElement());
  return m_pElement;
}

BOOL CClassSect::EndElement(UINT nKey) {
  if (m_pElement) CSectUtil::FillProperties(*m_pElement);
  m_pElement = nullptr;
  return CClassUsedT::EndElement(nKey);
}
