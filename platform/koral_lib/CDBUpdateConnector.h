// CDBUpdateConnector: an object that is not a view but hears the database
// document's update hints, as the views do (docking panes, dialog grids).
// A connector joins the current document (CDBDoc::m_pDBDoc) when it is
// constructed and leaves it when it is destroyed; ConnectTo moves it to
// another document. Hints reach OnUpdate synchronously, after the views.
#pragma once

#include "IDBUpdateReceiver.h"

class CDBDoc;

class CDBUpdateConnector : public IDBUpdateReceiver {
 public:
  CDBUpdateConnector();
  ~CDBUpdateConnector() override;
  CDBUpdateConnector(const CDBUpdateConnector&) = delete;
  CDBUpdateConnector& operator=(const CDBUpdateConnector&) = delete;

  // The same arguments as CView::OnUpdate. The base does nothing.
  virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);

  // Joins pDoc (leaving the previous document); null only leaves.
  void ConnectTo(CDBDoc* pDoc);
  void Disconnect() { ConnectTo(nullptr); }
  // The document this connector hears, or null. A document that has been
  // destroyed (it is no longer the current one) counts as none.
  CDBDoc* GetConnectedDoc() const;

  void OnDBUpdate(CView* pSender, LPARAM lHint, CObject* pHint) final;

 private:
  CDBDoc* m_pDoc = nullptr;
};
