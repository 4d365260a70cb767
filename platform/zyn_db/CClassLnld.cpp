#include "CClassLnld.h"

#include "CClassMemb.h"
#include "CClassStld.h"

// ---- Shared by both classes ------------------------------------------------------

template <class Rec, class Index>
std::span<const DBRef<Rec>> CClassMembLoadT<Rec, Index>::References() const {
  static const DBRef<Rec> refs[] = {
      {"memb", [](UINT, const Rec& r) { return r.nMembK; }, CClassMemb::m_nClassID, "member", true},
      {"stldKey", [](UINT, const Rec& r) { return r.nStldK; }, CClassStld::m_nClassID, "load case"},
  };
  return refs;
}

template <class Rec, class Index>
bool CClassMembLoadT<Rec, Index>::KeysNaming(const DBRef<Rec>& r, UINT k, std::vector<UINT>& keys) const {
  if (r.nClassID == CClassMemb::m_nClassID) keys = GetKeysOfMemb(k);
  else if (r.nClassID == CClassStld::m_nClassID) keys = GetKeysOfCase(k);
  else return CClassT<Rec, Index>::KeysNaming(r, k, keys);
  return true;
}

template <class Rec, class Index>
std::string CClassMembLoadT<Rec, Index>::CheckRefs(UINT nKey, const Rec& rec, const CDBTxn* pTxn) const {
  std::string why = CClassT<Rec, Index>::CheckRefs(nKey, rec, pTxn);
  if (!why.empty()) return why;
  if (rec.nLoadType < 1 || rec.nLoadType > 4)
    return ".loadType: " + std::to_string(rec.nLoadType) + " is not a load type (1-4)";
  if (rec.nDirection < 1 || rec.nDirection > 6)
    return ".direction: " + std::to_string(rec.nDirection) + " is not a direction (1-6)";
  return {};
}

template class CClassMembLoadT<T_LNLD_D, DBLnldIndex>;
template class CClassMembLoadT<T_CMLD_D, DBMembLoadIndex<T_CMLD_D>>;

// ---- Line loads: the subsets ------------------------------------------------------

void DBLnldIndex::Insert(UINT nKey, const T_LNLD_D& r) {
  DBMembLoadIndex<T_LNLD_D>::Insert(nKey, r);
  const CClassMemb* pMemb = pDB ? pDB->Get<CClassMemb>() : nullptr;
  const int nKind = pMemb ? CClassLnld::KindOfType(pMemb->GetMembType(r.nMembK)) : LK_NONE;
  if (nKind != LK_NONE) subset[nKind].Insert(DBPack(nKey, 0));
}

void DBLnldIndex::Erase(UINT nKey, const T_LNLD_D& r) {
  DBMembLoadIndex<T_LNLD_D>::Erase(nKey, r);
  for (DBOrderedSet& s : subset)
    if (s.Erase(DBPack(nKey, 0))) break;
}

void DBLnldIndex::Clear() {
  DBMembLoadIndex<T_LNLD_D>::Clear();
  for (DBOrderedSet& s : subset) s.Clear();
}

int CClassLnld::KindOfType(int nMembType) {
  if (CClassMemb::IsBeam(nMembType)) return LK_BEAM;
  if (CClassMemb::IsLine(nMembType)) return LK_LINE;
  if (CClassMemb::IsWall(nMembType)) return LK_WALL;
  return LK_NONE;
}

int CClassLnld::SubsetCount(int nKind) const {
  return nKind >= 0 && nKind <= 2 ? (int)GetIndex().subset[nKind].size() : 0;
}

POSITION CClassLnld::SubsetStart(int nKind) const {
  if (nKind < 0 || nKind > 2 || GetIndex().subset[nKind].empty()) return nullptr;
  return KeyToPos(DBHi(GetIndex().subset[nKind].Front()));
}

BOOL CClassLnld::SubsetNext(int nKind, POSITION& pos, UINT& nKey, T_LNLD_D& rec) const {
  if (!pos || nKind < 0 || nKind > 2) {
    pos = nullptr;
    rec.Initialize();
    return FALSE;
  }
  const DBOrderedSet& set = GetIndex().subset[nKind];
  auto p = set.LowerBound(DBPack(PosToKey(pos), 0));
  if (p == set.End()) {
    pos = nullptr;
    rec.Initialize();
    return FALSE;
  }
  nKey = DBHi(set.At(p));
  Get(nKey, rec);
  set.Next(p);
  pos = p == set.End() ? nullptr : KeyToPos(DBHi(set.At(p)));
  return TRUE;
}

int CClassLnld::KindOfLoad(UINT nKey) const {
  for (int k = 0; k < 3; ++k)
    if (GetIndex().subset[k].Contains(DBPack(nKey, 0))) return k;
  return LK_NONE;
}

std::string CClassLnld::CheckRefs(UINT nKey, const T_LNLD_D& rec, const CDBTxn* pTxn) const {
  std::string why = CClassMembLoadT::CheckRefs(nKey, rec, pTxn);
  if (!why.empty() || !m_pDB) return why;
  // A transaction on line loads changes no member: the stored type holds.
  const CClassMemb* pMemb = m_pDB->Get<CClassMemb>();
  const int nType = pMemb ? pMemb->GetMembType(rec.nMembK) : 0;
  if (pMemb && KindOfType(nType) == LK_NONE)
    return ".memb: member " + std::to_string(rec.nMembK) + " of type " + std::to_string(nType) +
           " is no beam, line element or wall";
  return {};
}

std::string CClassLnld::KindChangeRefusal(const CDBTxn& txn, int& nItem) const {
  const CClassMemb* pMemb = m_pDB ? m_pDB->Get<CClassMemb>() : nullptr;
  if (!pMemb || GetCount() == 0) return {};
  for (const DBTxnStep& s : txn.Steps()) {
    if (s.pClass != pMemb || s.nKind != DBTXN_MOD) continue;
    const T_MEMB_D* pOld = std::any_cast<T_MEMB_D>(&s.oldImage);
    const T_MEMB_D* pNew = std::any_cast<T_MEMB_D>(&s.newImage);
    if (!pOld || !pNew || KindOfType(pOld->nType) == KindOfType(pNew->nType)) continue;
    const std::vector<UINT> loads = GetKeysOfMemb(s.nOldKey);
    if (loads.empty()) continue;
    nItem = s.nItem;
    return "memb (key " + std::to_string(s.nOldKey) + "): type " + std::to_string(pOld->nType) + " cannot become " +
           std::to_string(pNew->nType) + " while " + Place(loads.front()) + " loads it";
  }
  return {};
}
