// One database transaction while it is being built: the steps of every class
// it touches (the called class and its cascades), applied together or not
// at all.
#pragma once

#include <any>
#include <string>
#include <unordered_set>
#include <vector>

#include "DBTypes.h"

enum DBTxnKind : int { DBTXN_ADD = 1, DBTXN_DEL = 2, DBTXN_MOD = 3 };

struct DBTxnStep {
  DB_CDataClass* pClass = nullptr;
  int nKind = DBTXN_ADD;
  UINT nOldKey = 0;   // DEL, MOD
  UINT nNewKey = 0;   // ADD, MOD
  std::any oldImage;  // DEL, MOD
  std::any newImage;  // ADD, MOD
  int nItem = -1;     // the change of the call this step makes; -1 for a cascade
};

// A record of one transaction call, kept in the database's log so tests can
// read every call with its arguments (including the extra ints).
struct DBTrCall {
  int nClassID = 0;
  std::string strCall;          // "TR_Add", "TR_Modify", "TR_Del", ...
  std::vector<UINT> keys;       // keys, or old keys of a modification
  std::vector<UINT> newKeys;    // new keys of a modification / assigned keys
  std::vector<double> flags;    // the extra trailing arguments
  BOOL bResult = FALSE;
  std::string strRefusal;       // why it was refused (empty on success)
  // The change of the call that was refused, counted in the call's order
  // (deletions, then modifications, then additions); -1 when the refusal
  // concerns no change in particular.
  int nRefusedItem = -1;
};

class CDBTxn {
 public:
  explicit CDBTxn(DB_CDataBase* pDB) : m_pDB(pDB) {}
  DB_CDataBase* GetDB() const { return m_pDB; }
  std::vector<DBTxnStep>& Steps() { return m_steps; }
  const std::vector<DBTxnStep>& Steps() const { return m_steps; }
  // Appends a step; it makes the change being checked (SetItem).
  void Add(DBTxnStep&& s);
  // TRUE when a DEL or MOD step of that class already removes the key.
  bool Removes(const DB_CDataClass* pClass, UINT nKey) const;
  // TRUE when an ADD or MOD step of that class puts a record under the key.
  bool Enters(const DB_CDataClass* pClass, UINT nKey) const;
  // Whether the key will exist in the table once the steps are applied.
  bool ExistsAfter(const DB_CDataClass* pClass, UINT nKey) const;
  // The change of the call being checked (-1: none): a refusal made while
  // it is set names it.
  void SetItem(int nItem) { m_nItem = nItem; }
  // Refuses the transaction with a reason (kept in the log).
  BOOL Refuse(const std::string& why) { return Refuse(why, m_nItem); }
  BOOL Refuse(const std::string& why, int nItem) {
    m_strRefusal = why;
    m_nRefusedItem = nItem;
    return FALSE;
  }
  const std::string& GetRefusal() const { return m_strRefusal; }
  int GetRefusedItem() const { return m_nRefusedItem; }

 private:
  DB_CDataBase* m_pDB;
  std::vector<DBTxnStep> m_steps;
  std::unordered_set<unsigned long long> m_removed;   // class id << 32 | key
  // Class id << 32 | key of the ADD and MOD steps, ascending: made when
  // first asked for once steps are added (the checks that ask come after
  // the steps), so a transaction that never asks pays nothing.
  mutable std::vector<unsigned long long> m_entered;
  mutable size_t m_nEnteredSteps = 0;
  // Bit id (ids from 63 share bit 63): a step of that class; the sets need
  // no look-up for other classes.
  unsigned long long m_touched = 0;
  bool Touches(const DB_CDataClass* pClass) const;
  std::string m_strRefusal;
  int m_nItem = -1;
  int m_nRefusedItem = -1;
};

// Whether a key exists in a table: as it is (no transaction) or as it will
// be once the transaction's steps are applied.
bool DBExists(const DB_CDataClass* pClass, UINT nKey, const CDBTxn* pTxn);
