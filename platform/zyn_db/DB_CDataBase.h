// DB_CDataBase: one database (model, post, ...): its table objects by class
// id, its update buffer and view control, and the transaction machinery.
#pragma once

#include <memory>
#include <vector>

#include "AfxBoundedLog.h"
#include "CViewBuff.h"
#include "CViewCtrl.h"
#include "DB_CDataClass.h"

class DB_CDataBase {
 public:
  // Database numbers that hint objects quote.
  enum { DB_MODEL = 0, DB_POST = 1, DB_SUB = 2, DB_ACTIVE = 3 };

  explicit DB_CDataBase(int nNumber = DB_MODEL);
  virtual ~DB_CDataBase();
  DB_CDataBase(const DB_CDataBase&) = delete;
  DB_CDataBase& operator=(const DB_CDataBase&) = delete;

  int GetNumber() const { return m_nNumber; }
  // The database's own table object of a class id, or null. Borrowed: never
  // delete it.
  DB_CDataClass* GetClass(int nClassID) const;
  template <class C>
  C* Get() const { return static_cast<C*>(GetClass(C::m_nClassID)); }
  const std::vector<DB_CDataClass*>& GetClasses() const { return m_order; }

  CViewBuff* GetViewBuff() { return &m_viewBuff; }
  CViewCtrl* GetViewCtrl() { return &m_viewCtrl; }

  // The document that transactions broadcast to (may be null).
  CDBDoc* GetDocument() const { return m_pDoc; }
  void SetDocument(CDBDoc* pDoc) { m_pDoc = pDoc; }

  // Every table emptied; the buffer cleared.
  void RemoveAllRecords();
  // Installs every record of another database of the same layout.
  void MoveFrom(DB_CDataBase& other);

  // --- Transactions ---
  // Tests: the next n transactions of this database are refused.
  void FailNextTransaction(int n = 1) { m_nFailNext = n; }
  // The latest transaction calls (at most kTransactionLogLimit; older ones
  // are dropped so a long session does not grow without end).
  static constexpr size_t kTransactionLogLimit = 4096;
  const std::vector<DBTrCall>& GetTransactionLog() const { return m_log; }
  void ClearTransactionLog() { m_log.clear(); }
  int GetBroadcastCount() const { return m_nBroadcasts; }
  // Called by a table class at the start of a transaction: FALSE when a
  // refusal was injected (the call is logged as refused).
  BOOL ConsumeInjectedFailure(DBTrCall& call);
  // Applies every step, fills the update buffer, logs the call and
  // broadcasts one hint 3. Always succeeds once the steps are checked.
  BOOL Commit(CDBTxn& txn, DBTrCall& call);
  // Logs a refused call.
  BOOL Refused(const CDBTxn& txn, DBTrCall& call);
  // Once a transaction's steps (cascades included) are built: every record
  // it adds or changes names only records that exist afterwards, and no
  // record that stays names one it removes. FALSE with txn.Refuse naming
  // the record and the reference, like a model file's check.
  BOOL CheckReferences(CDBTxn& txn) const;

 protected:
  void AddClass(DB_CDataClass* pClass);   // takes ownership
  friend void DBCreateModelClasses(DB_CDataBase& db);
  friend void DBCreatePostClasses(DB_CDataBase& db);

 private:
  int m_nNumber;
  std::vector<std::unique_ptr<DB_CDataClass>> m_byId;   // index = class id
  std::vector<DB_CDataClass*> m_order;                  // in creation order
  CViewBuff m_viewBuff;
  CViewCtrl m_viewCtrl;
  CDBDoc* m_pDoc = nullptr;
  int m_nFailNext = 0;
  int m_nBroadcasts = 0;
  std::vector<DBTrCall> m_log;
  void AppendLog(const DBTrCall& call) { AfxAppendBounded(m_log, call, kTransactionLogLimit); }
};

// The concrete database: every model data type; the post database also
// every result data type.
class CDataBase : public DB_CDataBase {
 public:
  explicit CDataBase(int nNumber = DB_MODEL);
};

// Creates the table object of every model data type in db.
void DBCreateModelClasses(DB_CDataBase& db);
// Creates the table object of every result data type in db.
void DBCreatePostClasses(DB_CDataBase& db);
