// CMDBCtrl: the databases of a document: the model database (the one tables
// edit), the active database (whose view control carries the model view's
// selection; the model database unless set apart), the linked sub-database
// and the post (result) database, which may be absent.
#pragma once

#include <memory>

#include "DB_CDataBase.h"

class CPostResults;

class CMDBCtrl {
 public:
  explicit CMDBCtrl(CDBDoc* pDoc = nullptr);
  ~CMDBCtrl();

  CDataBase* GetModelDB() { return m_pModel.get(); }
  CDataBase* GetActiveDB() { return m_pActive ? m_pActive : m_pModel.get(); }
  void SetActiveDB(CDataBase* pDB) { m_pActive = pDB; }   // null: the model database
  CDataBase* GetSubDB() { return m_pSub.get(); }
  CDataBase* GetDBPost() { return m_pPost.get(); }
  CDataBase* GetDBPost3D() { return nullptr; }
  // Creates or drops the post database (with its stored case results).
  CDataBase* CreateDBPost();
  void DropDBPost();
  // The case results of the post database; null without one.
  CPostResults* GetPostResults() { return m_pPost ? m_pResults.get() : nullptr; }
  // A database of its own that tests can make the active one.
  CDataBase* CreateSeparateActiveDB();

  // The database a hint object names (its number), or null.
  CDataBase* GetDB(int nNumber);
  // The database named by a hint object (CDBHint), or null.
  CDataBase* GetDB(CObject* pHint);

 private:
  CDBDoc* m_pDoc;
  std::unique_ptr<CDataBase> m_pModel;
  std::unique_ptr<CDataBase> m_pSub;
  std::unique_ptr<CDataBase> m_pPost;
  std::unique_ptr<CPostResults> m_pResults;
  std::unique_ptr<CDataBase> m_pSeparateActive;
  CDataBase* m_pActive = nullptr;
};
