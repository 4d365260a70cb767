#include "CDBDoc.h"

#include <algorithm>

#include "CMatlDB.h"
#include "CModelFile.h"
#include "CPostCtrl.h"
#include "CPostResults.h"

IMPLEMENT_DYNAMIC(CDBDoc, CDocument)

CDBDoc* CDBDoc::m_pDBDoc = nullptr;

CDBDoc::CDBDoc() : m_mdbCtrl(this), m_pOwnMatlDB(std::make_unique<CMatlDB>(&m_unitCtrl)) { m_pDBDoc = this; }

void CDBDoc::SetOwnPostCtrl(std::unique_ptr<CPostCtrl> p) {
  m_pOwnPostCtrl = std::move(p);
  m_pPostCtrl = m_pOwnPostCtrl.get();
}

CDBDoc::~CDBDoc() {
  if (m_pDBDoc == this) m_pDBDoc = nullptr;
}

void CDBDoc::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint) {
  CDocument::UpdateAllViews(pSender, lHint, pHint);
  std::vector<IDBUpdateReceiver*> snapshot = m_receivers;
  for (IDBUpdateReceiver* r : snapshot) {
    if (std::find(m_receivers.begin(), m_receivers.end(), r) == m_receivers.end()) continue;
    r->OnDBUpdate(pSender, lHint, pHint);
  }
}

void CDBDoc::AddUpdateReceiver(IDBUpdateReceiver* p) {
  if (p && std::find(m_receivers.begin(), m_receivers.end(), p) == m_receivers.end())
    m_receivers.push_back(p);
}

void CDBDoc::RemoveUpdateReceiver(IDBUpdateReceiver* p) {
  m_receivers.erase(std::remove(m_receivers.begin(), m_receivers.end(), p), m_receivers.end());
}

BOOL CDBDoc::ChangeUnit(int nForce, int nLength, BOOL bBroadcast) {
  if (!m_unitCtrl.SetUnit(nForce, nLength)) return FALSE;
  const CUnitCtrl& u = m_unitCtrl;
  auto factor = [&u](int nCode) { return u.GetFactorPrev(nCode); };
  for (DB_CDataBase* db : {(DB_CDataBase*)m_mdbCtrl.GetModelDB(), (DB_CDataBase*)m_mdbCtrl.GetSubDB(),
                           (DB_CDataBase*)m_mdbCtrl.GetDBPost()})
    if (db)
      for (DB_CDataClass* c : db->GetClasses()) c->ConvertAll(factor);
  if (bBroadcast) UpdateAllViews(nullptr, 4, nullptr);
  return TRUE;
}

BOOL CDBDoc::LoadModel(const char* path, CString& strError) {
  return CModelFile::Load(path, *m_mdbCtrl.GetModelDB(), &m_unitCtrl, strError);
}

BOOL CDBDoc::LoadModelFromText(const std::string& text, CString& strError) {
  return CModelFile::Read(text, *m_mdbCtrl.GetModelDB(), &m_unitCtrl, strError);
}

BOOL CDBDoc::SaveModel(const char* path, CString& strError) {
  return CModelFile::Save(path, *m_mdbCtrl.GetModelDB(), &m_unitCtrl, strError);
}

// The document's own controller is not changed by these look-ups; it is
// reached through a non-const document because its getters are not const.
CDataBase* DBModelOf(const CDBDoc* pDoc) { return pDoc ? const_cast<CDBDoc*>(pDoc)->GetMDBCtrl()->GetModelDB() : nullptr; }
CDataBase* DBPostOf(const CDBDoc* pDoc) { return pDoc ? const_cast<CDBDoc*>(pDoc)->GetMDBCtrl()->GetDBPost() : nullptr; }
const CPostResults* DBResultsOf(const CDBDoc* pDoc) {
  return pDoc ? const_cast<CDBDoc*>(pDoc)->GetMDBCtrl()->GetPostResults() : nullptr;
}
const CPostStories* DBStoriesOf(const CDBDoc* pDoc) {
  const CPostResults* res = DBResultsOf(pDoc);
  return res ? &res->Stories() : nullptr;
}
double DBToCurrent(const CDBDoc* pDoc, int nUnit) {
  return 1.0 / const_cast<CDBDoc*>(pDoc)->GetUnitCtrl()->GetConvertFactorCurrent(nUnit);
}
