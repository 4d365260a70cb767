#include "DBClassCore.h"

#include <algorithm>
#include <unordered_set>

#include "DB_CDataBase.h"

namespace {
const void* Nth(const void* base, size_t i, size_t nSize) { return static_cast<const char*>(base) + i * nSize; }
// A step of a table, its images still to be filled.
DBTxnStep Step(DB_CDataClass* pClass, int nKind, UINT nOldKey, UINT nNewKey) {
  DBTxnStep s;
  s.pClass = pClass;
  s.nKind = nKind;
  s.nOldKey = nOldKey;
  s.nNewKey = nNewKey;
  return s;
}
}  // namespace

std::string DBClassCore::Place(UINT nKey) const {
  return std::string(GetDataCode()) + " (key " + std::to_string(nKey) + ")";
}

const void* DBClassCore::FindRecord(UINT nKey) const {
  const DBOrderedSet& set = KeySet();
  auto p = set.LowerBound(DBPack(nKey, 0));
  if (p == set.End() || DBHi(set.At(p)) != nKey) return nullptr;
  return RecordAt(DBLo(set.At(p)));
}

BOOL DBClassCore::AppendDeleteStep(UINT nKey, CDBTxn& txn) {
  const void* p = FindRecord(nKey);
  if (!p) return FALSE;
  if (txn.Removes(this, nKey)) return TRUE;
  DBTxnStep s = Step(this, DBTXN_DEL, nKey, 0);
  CopyImage(s.oldImage, p);
  txn.Add(std::move(s));
  return TRUE;
}

std::string DBClassCore::CheckReferences() const {
  const DBOrderedSet& set = KeySet();
  for (auto p = set.Begin(); !(p == set.End()); set.Next(p)) {
    const UINT nKey = DBHi(set.At(p));
    std::string why = CheckRefsOf(nKey, RecordAt(DBLo(set.At(p))), nullptr);
    if (!why.empty()) return Place(nKey) + why;
  }
  if (const DBOrderedSet* pByNo = NumberSet()) {
    // Numbers are what the user sees and types: two records may not share one.
    const DBOrderedSet& byNo = *pByNo;
    for (auto p = byNo.Begin(); !(p == byNo.End());) {
      auto v = byNo.At(p);
      byNo.Next(p);
      if (p == byNo.End()) break;
      auto next = byNo.At(p);
      if (DBHi(v) != 0 && DBHi(next) == DBHi(v))
        return Place(DBLo(next)) + ".no: duplicate number " + std::to_string(DBHi(v)) + " (also key " +
               std::to_string(DBLo(v)) + ")";
    }
  }
  return {};
}

DBReferrer DBClassCore::ReferrerOf(int nClassID, const std::vector<UINT>& keys, const CDBTxn& txn) const {
  if (keys.empty() || !m_pDB) return {};
  std::vector<size_t> refs;
  const size_t nRefs = RefCount();
  for (size_t i = 0; i < nRefs; ++i) {
    const DBRefInfo r = RefInfo(i);
    if (r.nClassID == nClassID || r.nAltClassID == nClassID) refs.push_back(i);
  }
  if (refs.empty()) return {};
  // The key a surviving record names among keys, when the other table a
  // reference accepts will not have it either; 0 when none.
  auto names = [&](size_t i, UINT nKey, const void* rec) -> UINT {
    if (!RefApplies(i, rec)) return 0;
    const UINT k = RefKey(i, nKey, rec);
    if (!k || !std::binary_search(keys.begin(), keys.end(), k) || txn.Removes(this, nKey)) return 0;
    const DBRefInfo r = RefInfo(i);
    const int nOther = r.nClassID == nClassID ? r.nAltClassID : r.nClassID;
    const DB_CDataClass* pOther = nOther ? m_pDB->GetClass(nOther) : nullptr;
    return pOther && txn.ExistsAfter(pOther, k) ? 0 : k;
  };
  auto referrer = [&](size_t i, UINT nKey, UINT k) {
    const DBRefInfo r = RefInfo(i);
    return DBReferrer{Place(nKey) + (*r.field ? std::string(".") + r.field : std::string()), r.noun, k};
  };
  // References an index answers key by key; the others in one pass.
  std::vector<size_t> scanned;
  std::vector<UINT> users;
  for (size_t i : refs) {
    bool bIndexed = true;
    for (UINT k : keys) {
      if (!KeysNamingOf(i, k, users)) {
        bIndexed = false;
        break;
      }
      for (UINT u : users)
        if (const void* p = FindRecord(u))
          if (UINT n = names(i, u, p)) return referrer(i, u, n);
    }
    if (!bIndexed) scanned.push_back(i);
  }
  if (scanned.empty()) return {};
  const DBOrderedSet& set = KeySet();
  for (auto p = set.Begin(); !(p == set.End()); set.Next(p)) {
    const UINT nKey = DBHi(set.At(p));
    const void* rec = RecordAt(DBLo(set.At(p)));
    for (size_t i : scanned)
      if (UINT n = names(i, nKey, rec)) return referrer(i, nKey, n);
  }
  return {};
}

std::string DBClassCore::CheckStepRefs(const DBTxnStep& step, const CDBTxn& txn) const {
  const void* p = step.nKind == DBTXN_DEL ? nullptr : ImageRecord(step.newImage);
  if (!p) return {};
  // A record changed under its key that names what it named before names
  // what exists: removals are checked on their own.
  const void* pOld =
      step.nKind == DBTXN_MOD && step.nOldKey == step.nNewKey ? ImageRecord(step.oldImage) : nullptr;
  if (pOld && SameRefsOf(step.nNewKey, pOld, p)) return {};
  std::string why = CheckRefsOf(step.nNewKey, p, &txn);
  return why.empty() ? why : Place(step.nNewKey) + why;
}

std::string DBClassCore::CheckFinite() const {
  const DBOrderedSet& set = KeySet();
  for (auto p = set.Begin(); !(p == set.End()); set.Next(p)) {
    std::string field = NonFinitePathOf(RecordAt(DBLo(set.At(p))));
    if (!field.empty()) return Place(DBHi(set.At(p))) + "." + field + ": not a finite number";
  }
  return {};
}

std::string DBClassCore::CheckRefsCore(UINT nKey, const void* rec, const CDBTxn* pTxn) const {
  const size_t nRefs = RefCount();
  for (size_t i = 0; i < nRefs; ++i) {
    if (!RefApplies(i, rec)) continue;
    const DBRefInfo r = RefInfo(i);
    UINT k = RefKey(i, nKey, rec);
    if (k == 0 && !r.bRequired) continue;
    const DB_CDataClass* pTo = m_pDB ? m_pDB->GetClass(r.nClassID) : nullptr;
    const DB_CDataClass* pAlt = r.nAltClassID && m_pDB ? m_pDB->GetClass(r.nAltClassID) : nullptr;
    if (!pTo || DBExists(pTo, k, pTxn) || (pAlt && DBExists(pAlt, k, pTxn))) continue;
    if (!*r.field) return std::string(": names missing ") + r.noun;
    return std::string(".") + r.field + ": names missing " + r.noun + " " + std::to_string(k);
  }
  return {};
}

bool DBClassCore::SameRefsCore(UINT nKey, const void* a, const void* b) const {
  const size_t nRefs = RefCount();
  for (size_t i = 0; i < nRefs; ++i) {
    const bool bA = RefApplies(i, a), bB = RefApplies(i, b);
    if (bA != bB || (bA && RefKey(i, nKey, a) != RefKey(i, nKey, b))) return false;
  }
  return true;
}

BOOL DBClassCore::CheckFiniteAt(UINT nKey, const void* rec, CDBTxn& txn) const {
  std::string field = NonFinitePathOf(rec);
  if (field.empty()) return TRUE;
  return txn.Refuse(std::string(GetDataCode()) + " " + std::to_string(nKey) + ": " + field +
                    ": not a finite number");
}

DBTrCall DBClassCore::Call(const char* name, std::vector<double> flags) const {
  DBTrCall c;
  c.nClassID = GetClassID();
  c.strCall = name;
  c.flags = std::move(flags);
  return c;
}

BOOL DBClassCore::Refuse(CDBTxn& txn, DBTrCall& call, const std::string& why) {
  txn.Refuse(why);
  return m_pDB ? m_pDB->Refused(txn, call) : FALSE;
}

BOOL DBClassCore::Finish(CDBTxn& txn, DBTrCall& call) {
  if (!OnBuildTxn(txn) || !m_pDB->CheckReferences(txn)) return m_pDB->Refused(txn, call);
  return m_pDB->Commit(txn, call);
}

BOOL DBClassCore::ApplySet(std::span<const UINT> dels, std::span<const UINT> olds, std::span<const UINT> news,
                           const void* mods, size_t nMods, std::vector<UINT> addKeys,
                           const std::vector<bool>& assigned, const void* adds, size_t nAdds, size_t nRecSize,
                           std::vector<double> flags) {
  const size_t nKinds = !dels.empty() + !olds.empty() + (nAdds != 0);
  const char* name = nKinds != 1      ? "TR_Apply"
                     : !dels.empty()  ? "TR_Del"
                     : !olds.empty()  ? "TR_Modify"
                                      : "TR_Add";
  UINT next = GetNewKey();
  for (UINT k : news) next = std::max(next, k + 1);
  for (UINT k : addKeys) next = std::max(next, k + 1);
  for (size_t i = 0; i < addKeys.size(); ++i)
    if (assigned[i]) addKeys[i] = next++;
  return ApplyCore({.dels = dels,
                    .olds = olds,
                    .news = news,
                    .mods = mods,
                    .nMods = nMods,
                    .addKeys = addKeys,
                    .adds = adds,
                    .nAdds = nAdds,
                    .nRecSize = nRecSize},
                   Call(name, std::move(flags)), "empty or unequal arrays");
}

BOOL DBClassCore::ApplyCore(const CoreChanges& c, DBTrCall call, const char* whyEmpty) {
  call.keys.assign(c.dels.begin(), c.dels.end());
  call.keys.insert(call.keys.end(), c.olds.begin(), c.olds.end());
  call.keys.insert(call.keys.end(), c.addKeys.begin(), c.addKeys.end());
  call.newKeys.assign(c.news.begin(), c.news.end());
  call.newKeys.insert(call.newKeys.end(), c.addKeys.begin(), c.addKeys.end());
  if (!m_pDB || !m_pDB->ConsumeInjectedFailure(call)) return FALSE;
  CDBTxn txn(m_pDB);
  const size_t nDel = c.dels.size(), nMod = c.olds.size(), nAdd = c.addKeys.size();
  if (nDel + nMod + nAdd == 0) return Refuse(txn, call, whyEmpty);
  if (c.news.size() != nMod || c.nMods != nMod || c.nAdds != nAdd)
    return Refuse(txn, call, "empty or unequal arrays");
  // Keys that leave and keys that are taken: only several changes can
  // clash, so one change needs no sets.
  const bool bMany = nDel + nMod + nAdd > 1;
  std::unordered_set<UINT> removed, taken;
  if (bMany) {
    removed.reserve(nDel + nMod);
    taken.reserve(nMod + nAdd);
  }
  auto leaves = [&](UINT k) { return bMany && removed.count(k) != 0; };
  int item = 0;
  for (size_t i = 0; i < nDel; ++i, ++item) {
    txn.SetItem(item);
    const UINT k = c.dels[i];
    if (bMany && !removed.insert(k).second) return Refuse(txn, call, "duplicate key: " + std::to_string(k));
    if (!AppendDeleteStep(k, txn)) return Refuse(txn, call, "missing key: " + std::to_string(k));
  }
  for (size_t i = 0; bMany && i < nMod; ++i) {
    txn.SetItem(item + (int)i);
    if (!removed.insert(c.olds[i]).second) return Refuse(txn, call, "duplicate key: " + std::to_string(c.olds[i]));
  }
  for (size_t i = 0; i < nMod; ++i, ++item) {
    txn.SetItem(item);
    const void* pOld = FindRecord(c.olds[i]);
    if (!pOld) return Refuse(txn, call, "missing key: " + std::to_string(c.olds[i]));
    const UINT n = c.news[i];
    if (n == 0) return Refuse(txn, call, "key 0");
    if (bMany && !taken.insert(n).second) return Refuse(txn, call, "duplicate new key: " + std::to_string(n));
    // A new key may be taken only from a record that leaves in this call.
    if (n != c.olds[i] && Exist(n) && !leaves(n)) return Refuse(txn, call, "new key exists: " + std::to_string(n));
    const void* rec = Nth(c.mods, i, c.nRecSize);
    if (!CheckFiniteAt(n, rec, txn) || !CheckRecordOf(n, rec, txn)) return Refuse(txn, call, txn.GetRefusal());
    DBTxnStep s = Step(this, DBTXN_MOD, c.olds[i], n);
    CopyImage(s.oldImage, pOld);
    CopyImage(s.newImage, rec);
    txn.Add(std::move(s));
  }
  for (size_t i = 0; i < nAdd; ++i, ++item) {
    txn.SetItem(item);
    const UINT k = c.addKeys[i];
    if (k == 0) return Refuse(txn, call, "key 0");
    if (Exist(k) && !leaves(k)) return Refuse(txn, call, "key exists: " + std::to_string(k));
    if (bMany && !taken.insert(k).second) return Refuse(txn, call, "duplicate key: " + std::to_string(k));
    const void* rec = Nth(c.adds, i, c.nRecSize);
    if (!CheckFiniteAt(k, rec, txn) || !CheckRecordOf(k, rec, txn)) return Refuse(txn, call, txn.GetRefusal());
    DBTxnStep s = Step(this, DBTXN_ADD, 0, k);
    CopyImage(s.newImage, rec);
    txn.Add(std::move(s));
  }
  txn.SetItem(-1);
  // A record others name keeps its key: they would name nothing.
  std::vector<UINT> moved;
  for (size_t i = 0; i < nMod; ++i)
    if (c.news[i] != c.olds[i]) moved.push_back(c.olds[i]);
  std::sort(moved.begin(), moved.end());
  if (!moved.empty())
    for (const DB_CDataClass* pOther : m_pDB->GetClasses()) {
      const DBReferrer r = pOther->ReferrerOf(GetClassID(), moved, txn);
      if (r.empty()) continue;
      for (size_t i = 0; i < nMod; ++i)
        if (c.olds[i] == r.nNamed) txn.SetItem((int)(nDel + i));
      return Refuse(txn, call, "key in use: " + r.Text());
    }
  return Finish(txn, call);
}
