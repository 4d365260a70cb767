#include "CMDBCtrl.h"

#include "CDBHint.h"
#include "CPostResults.h"

CMDBCtrl::CMDBCtrl(CDBDoc* pDoc)
    : m_pDoc(pDoc),
      m_pModel(std::make_unique<CDataBase>(DB_CDataBase::DB_MODEL)),
      m_pSub(std::make_unique<CDataBase>(DB_CDataBase::DB_SUB)) {
  m_pModel->SetDocument(pDoc);
  m_pSub->SetDocument(pDoc);
}

CMDBCtrl::~CMDBCtrl() = default;

CDataBase* CMDBCtrl::CreateDBPost() {
  if (!m_pPost) {
    m_pPost = std::make_unique<CDataBase>(DB_CDataBase::DB_POST);
    m_pPost->SetDocument(m_pDoc);
    m_pResults = std::make_unique<CPostResults>();
  }
  return m_pPost.get();
}

void CMDBCtrl::DropDBPost() {
  m_pPost.reset();
  m_pResults.reset();
}

CDataBase* CMDBCtrl::CreateSeparateActiveDB() {
  if (!m_pSeparateActive) {
    m_pSeparateActive = std::make_unique<CDataBase>(DB_CDataBase::DB_ACTIVE);
    m_pSeparateActive->SetDocument(m_pDoc);
  }
  return m_pSeparateActive.get();
}

CDataBase* CMDBCtrl::GetDB(int nNumber) {
  switch (nNumber) {
    case DB_CDataBase::DB_MODEL: return m_pModel.get();
    case DB_CDataBase::DB_POST: return m_pPost.get();
    case DB_CDataBase::DB_SUB: return m_pSub.get();
    case DB_CDataBase::DB_ACTIVE: return m_pSeparateActive.get();
    default: return nullptr;
  }
}

CDataBase* CMDBCtrl::GetDB(CObject* pHint) {
  CDBHint* p = DYNAMIC_DOWNCAST(CDBHint, pHint);
  return p ? GetDB(p->m_nDB) : nullptr;
}
