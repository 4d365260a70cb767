/*
 * Owns a database's table objects and carries a built transaction through to them. Commit does no
 * checking of its own, so CheckReferences has to pass first; Commit then changes the tables,
 * refills the update buffer, logs the call and notifies the document. A refused call is logged
 * too, but leaves records and buffer alone.
 */
#include "DB_CDataBase.h"

#include <algorithm>
#include <climits>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "CDBDoc.h"
#include "CDBHint.h"

DB_CDataBase::DB_CDataBase(int nNumber) : m_nNumber(nNumber) {}

DB_CDataBase::~DB_CDataBase() = default;

// Ids may have gaps: m_byId grows to id + 1 and the unused places stay null, which GetClass passes
// on. pClass is consumed even when this throws.
void DB_CDataBase::AddClass(DB_CDataClass* pClass) {
  size_t id = (size_t)pClass->GetClassID();
  if (m_byId.size() <= id) m_byId.resize(id + 1);
  // Two classes of one id would leave the first one's place in m_order
  // pointing at a deleted class.
  if (m_byId[id]) {
    // Built before the delete, since it reads pClass's data code.
    std::string why = "class id " + std::to_string(id) + " of " + pClass->GetDataCode() + " is taken by " +
                      m_byId[id]->GetDataCode();
    delete pClass;
    throw std::logic_error(why);
  }
  pClass->m_pDB = this;
  m_order.push_back(pClass);
  m_byId[id].reset(pClass);
}

DB_CDataClass* DB_CDataBase::GetClass(int nClassID) const {
  if (nClassID < 0 || (size_t)nClassID >= m_byId.size()) return nullptr;
  return m_byId[(size_t)nClassID].get();
}

void DB_CDataBase::RemoveAllRecords() {
  for (DB_CDataClass* p : m_order) p->RemoveAllRecords();
  m_viewBuff.RemoveAll();
}

// Goes by this database's classes: one that other lacks ends up empty, and one only other has is
// ignored.
void DB_CDataBase::MoveFrom(DB_CDataBase& other) {
  for (DB_CDataClass* p : m_order) {
    DB_CDataClass* q = other.GetClass(p->GetClassID());
    if (q) p->MoveFrom(*q);
    else p->RemoveAllRecords();
  }
  m_viewBuff.RemoveAll();
}

// TRUE means carry on. With m_nFailNext at 2, two calls are refused and the third proceeds.
BOOL DB_CDataBase::ConsumeInjectedFailure(DBTrCall& call) {
  if (m_nFailNext <= 0) return TRUE;
  --m_nFailNext;
  call.bResult = FALSE;
  call.strRefusal = "injected failure";
  AppendLog(call);
  return FALSE;
}

BOOL DB_CDataBase::Refused(const CDBTxn& txn, DBTrCall& call) {
  call.bResult = FALSE;
  call.strRefusal = txn.GetRefusal().empty() ? "refused" : txn.GetRefusal();
  call.nRefusedItem = txn.GetRefusedItem();
  AppendLog(call);
  return FALSE;
}

BOOL DB_CDataBase::CheckReferences(CDBTxn& txn) const {
  for (const DBTxnStep& s : txn.Steps()) {
    if (s.nKind == DBTXN_DEL) continue;
    std::string why = s.pClass->CheckStepRefs(s, txn);
    if (!why.empty()) return txn.Refuse(why, s.nItem);
  }
  // The keys that go, per class in ascending order with the change that
  // removes each: removed and not entered again by the transaction.
  std::map<int, std::vector<std::pair<UINT, int>>> gone;
  for (const DBTxnStep& s : txn.Steps()) {
    // A MOD from key 5 to 8 removes 5 just as a DEL would, unless another step enters 5 again.
    const bool bLeaves = s.nKind == DBTXN_DEL || (s.nKind == DBTXN_MOD && s.nOldKey != s.nNewKey);
    if (bLeaves && !txn.Enters(s.pClass, s.nOldKey)) gone[s.pClass->GetClassID()].emplace_back(s.nOldKey, s.nItem);
  }
  for (auto& [nClassID, removed] : gone) {
    std::sort(removed.begin(), removed.end());
    std::vector<UINT> keys;
    keys.reserve(removed.size());
    for (const auto& r : removed) keys.push_back(r.first);
    for (const DB_CDataClass* pOther : m_order) {
      const DBReferrer r = pOther->ReferrerOf(nClassID, keys, txn);
      if (r.empty()) continue;
      // INT_MIN sorts before every real item, so this finds the first entry of the key: with
      // removed {(4,0), (7,2)} and nNamed 7, item 2 is blamed. nNamed must be one of keys, or the
      // iterator may be the end.
      auto it = std::lower_bound(removed.begin(), removed.end(), std::make_pair(r.nNamed, INT_MIN));
      return txn.Refuse(r.noun + " " + std::to_string(r.nNamed) + " is used by " + r.where, it->second);
    }
  }
  return TRUE;
}

BOOL DB_CDataBase::Commit(CDBTxn& txn, DBTrCall& call) {
  std::vector<DBTxnStep>& steps = txn.Steps();
  // Remove first, then insert, so records may trade keys within one call.
  for (const DBTxnStep& s : steps)
    if (s.nKind != DBTXN_ADD) s.pClass->ApplyRemove(s);
  for (const DBTxnStep& s : steps)
    if (s.nKind != DBTXN_DEL) s.pClass->ApplyInsert(s);

  m_viewBuff.RemoveAll();
  // The images are moved out of the steps, so this has to follow the inserts and nothing may read
  // them from the steps afterwards.
  for (DBTxnStep& s : steps) {
    DB_CDataClass* c = s.pClass;
    switch (s.nKind) {
      case DBTXN_ADD:
        m_viewBuff.AddAny(c->GetUpdateCode(DBUR_ADD), s.nNewKey, std::move(s.newImage));
        break;
      case DBTXN_DEL:
        m_viewBuff.AddAny(c->GetUpdateCode(DBUR_DEL), s.nOldKey, std::move(s.oldImage));
        break;
      default:
        // A change gives two entries, the new record under its new key, then the old one under its
        // old key.
        m_viewBuff.AddAny(c->GetUpdateCode(DBUR_MFD), s.nNewKey, std::move(s.newImage));
        m_viewBuff.AddAny(c->GetUpdateCode(DBUR_MFS), s.nOldKey, std::move(s.oldImage));
        break;
    }
  }
  call.bResult = TRUE;
  AppendLog(call);

  // Counted even without a document.
  ++m_nBroadcasts;
  if (m_pDoc) {
    CDBHint hint(m_nNumber);
    m_pDoc->UpdateAllViews(nullptr, 3, &hint);
  }
  return TRUE;
}

CDataBase::CDataBase(int nNumber) : DB_CDataBase(nNumber) {
  DBCreateModelClasses(*this);
  if (nNumber == DB_POST) DBCreatePostClasses(*this);
}
