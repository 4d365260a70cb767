// CDBDoc: the model document. There is one current document,
// CDBDoc::m_pDBDoc (set by the constructor of the latest document, cleared
// by its destructor); when it is null every lookup yields nothing.
#pragma once

#include <memory>
#include <vector>

#include "CCheckerCtrl.h"
#include "CMDBCtrl.h"
#include "CUnitCtrl.h"
#include "IDBUpdateReceiver.h"

class CDBDoc : public CDocument {
  DECLARE_DYNAMIC(CDBDoc)
 public:
  CDBDoc();
  ~CDBDoc() override;

  static CDBDoc* m_pDBDoc;
  static CDBDoc* GetDocPoint() { return m_pDBDoc; }

  CMDBCtrl* GetMDBCtrl() { return &m_mdbCtrl; }
  CUnitCtrl* GetUnitCtrl() { return &m_unitCtrl; }
  // The checker control, or null when the checker is disabled.
  CCheckerCtrl* GetChekCtrl() { return m_bChecker ? &m_checkerCtrl : nullptr; }
  void EnableChecker(BOOL bEnable) { m_bChecker = bEnable; }
  // The result controller: made when a file with results is loaded,
  // dropped with the results (tests may set one of their own).
  CPostCtrl* GetPostCtrl() { return m_pPostCtrl; }
  void SetPostCtrl(CPostCtrl* p) { m_pPostCtrl = p; }
  void SetOwnPostCtrl(std::unique_ptr<CPostCtrl> p);
  // The material library: the document's own (answering in its units)
  // unless another was set; never null. SetMatlDB(nullptr) restores the own.
  CMatlDB* GetMatlDB() { return m_pMatlDB ? m_pMatlDB : m_pOwnMatlDB.get(); }
  void SetMatlDB(CMatlDB* p) { m_pMatlDB = p; }

  // Analysis state: nonzero while results exist.
  BOOL IsExcuted() const { return m_bExcuted; }
  void SetExcuted(BOOL b) { m_bExcuted = b; }
  // Pre/post-processing mode.
  BOOL IsPreMode() const { return !m_bPostMode; }
  BOOL IsPostMode() const { return m_bPostMode; }
  void SetModePost() { m_bPostMode = TRUE; }
  void SetModePre() { m_bPostMode = FALSE; }
  // Tracer mode of the model checker.
  BOOL IsTracerMode() const { return m_bTracerMode; }
  void StartTracerMode() { m_bTracerMode = TRUE; ++m_nTracerStarts; }
  void EndTracerMode() { m_bTracerMode = FALSE; ++m_nTracerEnds; }
  int GetTracerEndCount() const { return m_nTracerEnds; }
  // The check item being traced.
  int GetCheckMode() const { return m_nCheckMode; }
  void SetCheckMode(int n) { m_nCheckMode = n; }
  int GetTableID4Checker() const { return m_nTableID4Checker; }
  void SetTableID4Checker(int n) { m_nTableID4Checker = n; }

  // Broadcasts to the views, then to every update receiver (on snapshots;
  // receivers removed meanwhile are skipped).
  void UpdateAllViews(CView* pSender, LPARAM lHint = 0L, CObject* pHint = nullptr) override;
  void AddUpdateReceiver(IDBUpdateReceiver* p);
  void RemoveUpdateReceiver(IDBUpdateReceiver* p);

  // Changes the unit system: every model record is converted in place, then
  // hint 4 is broadcast (when bBroadcast).
  BOOL ChangeUnit(int nForce, int nLength, BOOL bBroadcast = TRUE);

  // Model files. Load replaces the model only when the whole file is good;
  // otherwise strError names the place and the model is untouched.
  BOOL LoadModel(const char* path, CString& strError);
  BOOL LoadModelFromText(const std::string& text, CString& strError);
  BOOL SaveModel(const char* path, CString& strError);

 private:
  CMDBCtrl m_mdbCtrl;
  CUnitCtrl m_unitCtrl;
  CCheckerCtrl m_checkerCtrl;
  BOOL m_bChecker = TRUE;
  CPostCtrl* m_pPostCtrl = nullptr;
  std::unique_ptr<CPostCtrl> m_pOwnPostCtrl;
  CMatlDB* m_pMatlDB = nullptr;
  std::unique_ptr<CMatlDB> m_pOwnMatlDB;
  BOOL m_bExcuted = FALSE;
  BOOL m_bPostMode = FALSE;
  BOOL m_bTracerMode = FALSE;
  int m_nTracerStarts = 0;
  int m_nTracerEnds = 0;
  int m_nCheckMode = 0;
  int m_nTableID4Checker = 0;
  std::vector<IDBUpdateReceiver*> m_receivers;
};

class CPostStories;
// A document's model and post databases, stored results and the stories of
// those results; null without a document or without results.
CDataBase* DBModelOf(const CDBDoc* pDoc);
CDataBase* DBPostOf(const CDBDoc* pDoc);
const CPostResults* DBResultsOf(const CDBDoc* pDoc);
const CPostStories* DBStoriesOf(const CDBDoc* pDoc);
// The factor from a stored value of a unit kind (DBU_FORCE, DBU_LENGTH, ...)
// to the document's current units.
double DBToCurrent(const CDBDoc* pDoc, int nUnit);
