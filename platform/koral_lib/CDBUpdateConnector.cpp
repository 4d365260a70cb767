#include "CDBUpdateConnector.h"

#include "CDBDoc.h"

CDBUpdateConnector::CDBUpdateConnector() { ConnectTo(CDBDoc::m_pDBDoc); }

CDBUpdateConnector::~CDBUpdateConnector() { Disconnect(); }

void CDBUpdateConnector::OnUpdate(CView*, LPARAM, CObject*) {}

CDBDoc* CDBUpdateConnector::GetConnectedDoc() const {
  // The document keeps no list of its connectors to warn them when it goes;
  // only the current document is known to be alive.
  return m_pDoc && m_pDoc == CDBDoc::m_pDBDoc ? m_pDoc : nullptr;
}

void CDBUpdateConnector::ConnectTo(CDBDoc* pDoc) {
  if (CDBDoc* old = GetConnectedDoc()) old->RemoveUpdateReceiver(this);
  m_pDoc = pDoc;
  if (m_pDoc) m_pDoc->AddUpdateReceiver(this);
}

void CDBUpdateConnector::OnDBUpdate(CView* pSender, LPARAM lHint, CObject* pHint) { OnUpdate(pSender, lHint, pHint); }
