/*
 * Keeps hinge types, their assignments to member parts and the alpha preferences in agreement.
 * AddReplace, ModifyWithNewProp and CascadePartDeletion queue their changes as steps of a
 * transaction, and the CheckRefs methods take such pending steps into account beside the stored
 * records. An assignment and its hinge type must have the same element type, so the rule is
 * checked from both sides. Assignments are found from a physical member by way of its parts, and
 * all parts of one assignment belong to the same physical member.
 */
#include "CClassHinges.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <unordered_set>

#include "CClassMemb.h"
#include "CClassPrel.h"
#include "CClassStor.h"
#include "DBClassIO.inl"

template class CClassT<T_PHGT_D>;
template class CClassT<T_IEHP_D>;
template class CClassT<T_POPF_D>;
template class CClassT<T_THPF_D>;
template class CClassT<T_PHGE_D, DBKeyIndex<T_PHGE_D, DBHingeParts<T_PHGE_D>>>;
template class CClassT<T_IEHE_D, DBKeyIndex<T_IEHE_D, DBHingeParts<T_IEHE_D>>>;

// Axial, shear and moment stiffness of each triple.
const int DBHingeStiffUnits::unit[18] = {
    DBU_FORCE_PER_LENGTH, DBU_FORCE_PER_LENGTH, DBU_ROT_SPRING, DBU_FORCE_PER_LENGTH, DBU_FORCE_PER_LENGTH,
    DBU_ROT_SPRING,       DBU_FORCE_PER_LENGTH, DBU_FORCE_PER_LENGTH, DBU_ROT_SPRING, DBU_FORCE_PER_LENGTH,
    DBU_FORCE_PER_LENGTH, DBU_ROT_SPRING,       DBU_FORCE_PER_LENGTH, DBU_FORCE_PER_LENGTH, DBU_ROT_SPRING,
    DBU_FORCE_PER_LENGTH, DBU_FORCE_PER_LENGTH, DBU_ROT_SPRING};

namespace {

// The assignment table of a hinge-type table, and back.
template <class PropClass>
struct DBAssignOf;
template <>
struct DBAssignOf<CClassPhgt> {
  using type = CClassPhge;
};
template <>
struct DBAssignOf<CClassIehp> {
  using type = CClassIehe;
};
// Leads from a record type to its table. Together with DBAssignOf it lets the shared CheckRefs go
// from T_PHGT_D by CClassPhgt to CClassPhge.
template <class Rec>
struct DBPropClassOfRec;
template <>
struct DBPropClassOfRec<T_PHGT_D> {
  using type = CClassPhgt;
};
template <>
struct DBPropClassOfRec<T_IEHP_D> {
  using type = CClassIehp;
};

const char* ElemTypeText(int n) {
  switch (n) {
    case PHGT_MEMB_BC: return "beam-column";
    case PHGT_MEMB_WALL: return "wall";
    case PHGT_MEMB_TRUSS: return "truss";
    case PHGT_MEMB_GENERAL: return "general";
  }
  return "unknown";
}

// The record a table will hold under a key once the transaction is
// applied: the image of its last step entering the key, else the stored
// one unless a step removes it; null when there is none.
template <class Rec, class Cls>
const Rec* RecordAfter(const Cls& cls, UINT nKey, const CDBTxn* pTxn) {
  if (pTxn) {
    const auto& steps = pTxn->Steps();
    // Steps are read from the last back, so the latest image wins: if key 5 is changed to A and
    // then to B, B is returned. The result points into the step and is not a copy, so it must not
    // outlive the transaction.
    for (auto it = steps.rbegin(); it != steps.rend(); ++it)
      if (it->pClass == &cls && it->nKind != DBTXN_DEL && it->nNewKey == nKey) return std::any_cast<Rec>(&it->newImage);
    // Asked only after no step was found to enter the key, so a key deleted and then added again
    // gives the added record.
    if (pTxn->Removes(&cls, nKey)) return nullptr;
  }
  return cls.Find(nKey);
}

}  // namespace

// ---------------------------------------------------------------- types

template <class Rec>
BOOL CClassHingeTypeT<Rec>::CalcMY0ForYieldSurface(const T_PHGT_YLDS& ylds, int nEnd, double pos[2], double neg[2],
                                                   int nPoint) {
  // End 0 is i and end 1 is j; any other value returns FALSE and leaves pos and neg untouched.
  if (nEnd != 0 && nEnd != 1) return FALSE;
  const T_PHGT_YLDP& p = nEnd == 0 ? ylds.yldI : ylds.yldJ;
  // Each array holds two positive values followed by two negative ones. A nonzero nPoint picks the
  // second of each pair, so nPoint 1 reads index 1 for pos and index 3 for neg.
  const int i = nPoint ? 1 : 0;
  pos[0] = p.dMy[i];
  pos[1] = p.dMz[i];
  neg[0] = p.dMy[2 + i];
  neg[1] = p.dMz[2 + i];
  return TRUE;
}

// The moment falls with the square of the axial ratio: dMp 100, dN 50 and dNy 100 give a ratio of
// 0.5 and a result of 75. Squaring makes the sign of dN irrelevant, and a ratio of 1 or more gives
// 0 instead of a negative moment.
template <class Rec>
double CClassHingeTypeT<Rec>::ReducedYieldMoment(double dMp, double dN, double dNy) {
  // Without an axial capacity the ratio is undefined, so the result is 0 before the division is
  // reached.
  if (dNy == 0.0) return 0.0;
  const double r = dN / dNy;
  return r * r >= 1.0 ? 0.0 : dMp * (1.0 - r * r);
}

template <class Rec>
std::string CClassHingeTypeT<Rec>::CheckRefs(UINT nKey, const Rec& rec, const CDBTxn* pTxn) const {
  std::string why = CClassT<Rec>::CheckRefs(nKey, rec, pTxn);
  if (!why.empty() || !pTxn || !this->m_pDB) return why;
  // Only a change of element type can break the assignments' rule.
  const Rec* pOld = this->Find(nKey);
  if (!pOld || pOld->nElemType == rec.nElemType) return {};
  using Assign = typename DBAssignOf<typename DBPropClassOfRec<Rec>::type>::type;
  const Assign* pAssign = this->m_pDB->template Get<Assign>();
  if (!pAssign) return {};
  // No index is used here: every stored assignment is passed over, which is why the unchanged
  // element type returns earlier. Assignments the transaction removes do not block the change.
  for (const auto& kv : pAssign->GetRecords())
    if (kv.second.nHingeTypeK == nKey && !pTxn->Removes(pAssign, kv.first))
      return ".elemType: " + pAssign->Place(kv.first) + " assigns it to a " + ElemTypeText(kv.second.nElemType) +
             " element";
  return {};
}

BOOL CClassIehp::IsBilinear(int n) {
  switch (n) {
    case IEHP_SKCV_CLOUGH:
    case IEHP_SKCV_NORMAL_BILINEAR:
    case IEHP_SKCV_ELASTIC_BILINEAR:
    case IEHP_SKCV_SLIP_BILINEAR:
      return TRUE;
  }
  // The indexes without a model of their own are kinematic bilinear.
  return n == IEHP_SKCV_KINEMATIC || n == 9 || n == 10 || (n >= 17 && n <= 30) || n == 32;
}

// Not the complement of IsBilinear: an index in neither list gets FALSE from both.
BOOL CClassIehp::IsTrilinear(int n) {
  switch (n) {
    case IEHP_SKCV_NORMAL_TRILINEAR:
    case IEHP_SKCV_ORIGIN:
    case IEHP_SKCV_PEAK:
    case IEHP_SKCV_DEGRADING:
    case IEHP_SKCV_TAKEDA:
    case IEHP_SKCV_MOD_TAKEDA:
    case IEHP_SKCV_ORIGIN_PEAK:
    case IEHP_SKCV_ELASTIC_TRILINEAR:
    case IEHP_SKCV_SLIP_TRILINEAR:
      return TRUE;
  }
  return FALSE;
}

// ---------------------------------------------------------------- assignments

template <class Rec, class PropClass>
int CClassHingeAssignT<Rec, PropClass>::GetKeyList(int nElemType, CArray<UINT>& keys) const {
  keys.RemoveAll();
  for (const auto& kv : this->GetRecords())
    if (kv.second.nElemType == nElemType) keys.Add(kv.first);
  return keys.GetSize();
}

// The first part can stand for all, because CheckRefs accepts only parts of one physical member. 0
// means there is no such assignment, no part table or no part.
template <class Rec, class PropClass>
UINT CClassHingeAssignT<Rec, PropClass>::GetAssignedPMembK(UINT nKey) const {
  const Rec* p = this->Find(nKey);
  const CClassPrel* pPrel = this->m_pDB ? this->m_pDB->template Get<CClassPrel>() : nullptr;
  if (!p || !pPrel || p->aPrelK.GetSize() == 0) return 0;
  return pPrel->GetPMembKOfPrel(p->aPrelK[0]);
}

// Several parts usually lead to the same assignment. Where they lead to different ones the lowest
// key is returned, so parts leading to 9 and 7 give 7; this is also the one AddReplace would keep.
// 0 means none.
template <class Rec, class PropClass>
UINT CClassHingeAssignT<Rec, PropClass>::GetKeyOfPMemb(UINT nPMembK) const {
  const CClassPrel* pPrel = this->m_pDB ? this->m_pDB->template Get<CClassPrel>() : nullptr;
  if (!pPrel || nPMembK == 0) return 0;
  UINT found = 0;
  for (UINT p : pPrel->GetKeysOfPMemb(nPMembK))
    for (UINT a : GetKeysOfPrel(p))
      if (!found || a < found) found = a;
  return found;
}

template <class Rec, class PropClass>
int CClassHingeAssignT<Rec, PropClass>::GetSortedKeyListByStorMemb(CArray<UINT>& stories, CArray<UINT>& keys,
                                                                   CArray<Rec>& recs, int nWall) const {
  // The three lists run in parallel: the same index gives the story, key and record of one
  // assignment.
  stories.RemoveAll();
  keys.RemoveAll();
  recs.RemoveAll();
  const CClassPrel* pPrel = this->m_pDB ? this->m_pDB->template Get<CClassPrel>() : nullptr;
  const CClassMemb* pMemb = this->m_pDB ? this->m_pDB->template Get<CClassMemb>() : nullptr;
  const CClassStor* pStor = this->m_pDB ? this->m_pDB->template Get<CClassStor>() : nullptr;
  // (story level, story key, physical member, key)
  std::vector<std::tuple<double, UINT, UINT, UINT>> order;
  for (const auto& kv : this->GetRecords()) {
    const Rec& r = kv.second;
    // Both sides are reduced to a truth value, so any nonzero nWall selects the walls alone and 0
    // selects everything else.
    if ((r.nElemType == PHGT_MEMB_WALL) != (nWall != 0)) continue;
    UINT nStor = 0, nPMemb = 0;
    if (pPrel && r.aPrelK.GetSize() > 0)
      if (const T_PREL_D* pPart = pPrel->Find(r.aPrelK[0])) {
        nPMemb = pPart->nPMembK;
        if (const T_MEMB_D* m = pMemb ? pMemb->Find(pPart->nMembK) : nullptr) nStor = m->nStorK;
      }
    const T_STOR_D* s = pStor ? pStor->Find(nStor) : nullptr;
    // An assignment whose story cannot be found is still listed, at level 0.0 and so among the
    // stories of that level.
    order.emplace_back(s ? s->dLevel : 0.0, nStor, nPMemb, kv.first);
  }
  // Tuples compare from the left: level first, then story key, physical member and assignment key.
  // Two stories at the same level therefore stay apart as groups, and the order does not depend on
  // the table's own.
  std::sort(order.begin(), order.end());
  for (const auto& o : order) {
    stories.Add(std::get<1>(o));
    keys.Add(std::get<3>(o));
    recs.Add(*this->Find(std::get<3>(o)));
  }
  return keys.GetSize();
}

// Gives each listed physical member one assignment over all its parts. The members share one
// transaction, and a refusal for any of them returns before Finish.
template <class Rec, class PropClass>
BOOL CClassHingeAssignT<Rec, PropClass>::AddReplace(int nElemType, UINT nHingeTypeK,
                                                    const std::vector<UINT>& pmembKeys) {
  DBTrCall call = this->Call("TR_Add_Replace", {(double)nElemType, (double)nHingeTypeK});
  call.keys = pmembKeys;
  if (!this->m_pDB || !this->m_pDB->ConsumeInjectedFailure(call)) return FALSE;
  CDBTxn txn(this->m_pDB);
  const CClassPrel* pPrel = this->m_pDB->template Get<CClassPrel>();
  if (pmembKeys.empty()) return this->Refuse(txn, call, "no members");
  std::unordered_set<UINT> seen;
  // Counted on locally for each member that needs a new record: starting from 10, two such members
  // take 10 and 11.
  UINT nNext = this->GetNewKey();
  for (size_t i = 0; i < pmembKeys.size(); ++i) {
    const UINT pm = pmembKeys[i];
    txn.SetItem((int)i);
    // A repeated member would queue a second assignment over the same parts, as the lookup below
    // reads the table and not the steps queued so far.
    if (!seen.insert(pm).second) return this->Refuse(txn, call, "member " + std::to_string(pm) + " given twice");
    const std::vector<UINT> parts = pPrel ? pPrel->GetKeysOfPMemb(pm) : std::vector<UINT>{};
    if (parts.empty()) return this->Refuse(txn, call, "member " + std::to_string(pm) + " has no member part");
    Rec rec;
    rec.nElemType = nElemType;
    rec.nHingeTypeK = nHingeTypeK;
    for (UINT p : parts) rec.aPrelK.Add(p);
    // Every assignment naming a part of the member: the first is
    // replaced, any further one goes.
    std::set<UINT> old;
    for (UINT p : parts)
      for (UINT a : GetKeysOfPrel(p)) old.insert(a);
    DBTxnStep s;
    s.pClass = this;
    if (old.empty()) {
      s.nKind = DBTXN_ADD;
      s.nNewKey = nNext++;
    } else {
      s.nKind = DBTXN_MOD;
      // The set is ascending, so the lowest key survives: with 7 and 9 found, 7 is rewritten here
      // and 9 is deleted below.
      s.nOldKey = s.nNewKey = *old.begin();
      s.oldImage = *this->Find(*old.begin());
      // The new record starts from defaults, so a nonzero reserve has to be carried over or the
      // replacement would lose it.
      if (this->Find(*old.begin())->nReserve) rec.nReserve = this->Find(*old.begin())->nReserve;
    }
    s.newImage = rec;
    txn.Add(std::move(s));
    if (old.size() > 1)
      for (auto it = std::next(old.begin()); it != old.end(); ++it) this->AppendDeleteStep(*it, txn);
  }
  // Takes off the index of the last member before Finish handles the transaction as a whole.
  txn.SetItem(-1);
  return this->Finish(txn, call);
}

// Moves one assignment to a hinge type of its own, made from prop. The type it leaves is not
// touched, so other assignments using that type keep it.
template <class Rec, class PropClass>
BOOL CClassHingeAssignT<Rec, PropClass>::ModifyWithNewProp(UINT nKey, const PropRec& prop) {
  DBTrCall call = this->Call(std::is_same_v<Rec, T_PHGE_D> ? "TR_ModifyWithNewPhgt" : "TR_ModifyWithNewIehp", {});
  call.keys = {nKey};
  if (!this->m_pDB || !this->m_pDB->ConsumeInjectedFailure(call)) return FALSE;
  CDBTxn txn(this->m_pDB);
  PropClass* pProp = this->m_pDB->template Get<PropClass>();
  const Rec* pOld = this->Find(nKey);
  if (!pProp) return this->Refuse(txn, call, "no hinge types");
  if (!pOld) return this->Refuse(txn, call, "no assignment " + std::to_string(nKey));
  // A NaN or an infinity is refused before any step is queued, and the message names the field.
  const std::string nonFinite = DBNonFinitePath(prop);
  if (!nonFinite.empty()) return this->Refuse(txn, call, std::string(pProp->GetDataCode()) + ": " + nonFinite + ": not a finite number");
  PropRec rec = prop;
  // A name of its own, so the new type can be told from the one it leaves.
  const CString base = rec.strName;
  // Each try is built from the base name, not from the last try: with "H" and "H #2" taken, the
  // result is "H #3".
  for (int n = 2; pProp->GetKey(rec.strName) != 0; ++n) rec.strName.Format("%s #%d", (LPCTSTR)base, n);
  const UINT nNew = pProp->GetNewKey();
  DBTxnStep add;
  add.pClass = pProp;
  add.nKind = DBTXN_ADD;
  add.nNewKey = nNew;
  add.newImage = rec;
  // The new type is queued together with the assignment that will name it; CheckRefs looks it up
  // with RecordAfter, which finds it among the steps before it is stored.
  txn.Add(std::move(add));
  Rec assign = *pOld;
  // Only the type key changes. The assignment keeps its element type, so a prop of another element
  // type conflicts with the rule in CheckRefs.
  assign.nHingeTypeK = nNew;
  DBTxnStep mod;
  mod.pClass = this;
  mod.nKind = DBTXN_MOD;
  mod.nOldKey = mod.nNewKey = nKey;
  mod.oldImage = *pOld;
  mod.newImage = assign;
  txn.Add(std::move(mod));
  call.newKeys = {nNew};
  return this->Finish(txn, call);
}

template <class Rec, class PropClass>
void CClassHingeAssignT<Rec, PropClass>::CascadePartDeletion(const std::vector<UINT>& parts, CDBTxn& txn) {
  const CClassPrel* pPrel = this->m_pDB ? this->m_pDB->template Get<CClassPrel>() : nullptr;
  // Collected as a set so that an assignment losing several parts is handled once; two
  // modifications would each start from the same stored record.
  std::set<UINT> touched;
  for (UINT p : parts)
    for (UINT a : GetKeysOfPrel(p)) touched.insert(a);
  for (UINT a : touched) {
    const Rec* p = this->Find(a);
    if (!p || txn.Removes(this, a)) continue;
    Rec kept = *p;
    kept.aPrelK.RemoveAll();
    // Every part is tested against the state after the transaction, not just those in the list. If
    // 5 of parts 4, 5 and 6 is deleted, the record becomes 4 and 6; if all three go, the
    // assignment goes too.
    for (UINT k : p->aPrelK)
      if (!pPrel || txn.ExistsAfter(pPrel, k)) kept.aPrelK.Add(k);
    if (kept.aPrelK.GetSize() == 0) {
      this->AppendDeleteStep(a, txn);
      continue;
    }
    DBTxnStep s;
    s.pClass = this;
    s.nKind = DBTXN_MOD;
    s.nOldKey = s.nNewKey = a;
    s.oldImage = *p;
    s.newImage = std::move(kept);
    txn.Add(std::move(s));
  }
}

// Only the hinge type is declared, as a reference here yields a single key. The list of parts is
// covered by CheckRefs, SameRefs and ReferrerOf, which have to stay in step with one another.
template <class Rec, class PropClass>
std::span<const DBRef<Rec>> CClassHingeAssignT<Rec, PropClass>::References() const {
  static const DBRef<Rec> refs[] = {
      {"hingeType", [](UINT, const Rec& r) { return r.nHingeTypeK; }, PropClass::m_nClassID, "hinge type", true}};
  return refs;
}

template <class Rec, class PropClass>
std::string CClassHingeAssignT<Rec, PropClass>::CheckRefs(UINT nKey, const Rec& rec, const CDBTxn* pTxn) const {
  std::string why = Base::CheckRefs(nKey, rec, pTxn);
  if (!why.empty() || !this->m_pDB) return why;
  if (rec.nElemType < PHGT_MEMB_BC || rec.nElemType > PHGT_MEMB_GENERAL)
    return ".elemType: " + std::to_string(rec.nElemType) + " is no element type";
  if (rec.aPrelK.GetSize() == 0) return ".parts: no member part";
  const CClassPrel* pPrel = this->m_pDB->template Get<CClassPrel>();
  UINT nPMemb = 0;
  for (int i = 0; pPrel && i < rec.aPrelK.GetSize(); ++i) {
    const UINT k = rec.aPrelK[i];
    const std::string at = ".parts[" + std::to_string(i) + "]";
    if (!DBExists(pPrel, k, pTxn)) return at + ": names missing part " + std::to_string(k);
    for (int j = 0; j < i; ++j)
      if (rec.aPrelK[j] == k) return at + ": part " + std::to_string(k) + " named twice";
    // Read as it will be after the transaction, so a part moved to another physical member by the
    // same transaction is judged by its new owner.
    const T_PREL_D* pPart = RecordAfter<T_PREL_D>(*pPrel, k, pTxn);
    const UINT pm = pPart ? pPart->nPMembK : 0;
    if (i == 0) nPMemb = pm;
    else if (pm != nPMemb)
      return at + ": part " + std::to_string(k) + " belongs to physical member " + std::to_string(pm) + ", not " +
             std::to_string(nPMemb);
  }
  // One assignment per physical member.
  if (pPrel && nPMemb)
    for (UINT p : pPrel->GetKeysOfPMemb(nPMemb))
      for (UINT a : GetKeysOfPrel(p))
        if (a != nKey && !(pTxn && pTxn->Removes(this, a)))
          return ".parts: physical member " + std::to_string(nPMemb) + " has " + this->Place(a) + " already";
  const PropClass* pProp = this->m_pDB->template Get<PropClass>();
  // A hinge type that is not found passes this test, which compares element types and nothing
  // else.
  if (const PropRec* t = pProp ? RecordAfter<PropRec>(*pProp, rec.nHingeTypeK, pTxn) : nullptr)
    if (t->nElemType != rec.nElemType)
      return ".hingeType: hinge type " + std::to_string(rec.nHingeTypeK) + " is of a " + ElemTypeText(t->nElemType) +
             " element, the assignment of a " + ElemTypeText(rec.nElemType) + " element";
  return {};
}

// Covers the fields CheckRefs reads beyond the declared reference. Parts are compared in order, so
// 4, 5 and 5, 4 count as different.
template <class Rec, class PropClass>
bool CClassHingeAssignT<Rec, PropClass>::SameRefs(UINT nKey, const Rec& a, const Rec& b) const {
  return a.nElemType == b.nElemType && a.aPrelK.vec() == b.aPrelK.vec() && Base::SameRefs(nKey, a, b);
}

template <class Rec, class PropClass>
DBReferrer CClassHingeAssignT<Rec, PropClass>::ReferrerOf(int nClassID, const std::vector<UINT>& keys,
                                                          const CDBTxn& txn) const {
  // Parts are not among the declared references, so their deletion is answered here and every
  // other class is left to the base.
  if (nClassID != CClassPrel::m_nClassID || !this->m_pDB) return Base::ReferrerOf(nClassID, keys, txn);
  const DB_CDataClass* pPrel = this->m_pDB->GetClass(CClassPrel::m_nClassID);
  for (UINT k : keys) {
    if (pPrel && txn.ExistsAfter(pPrel, k)) continue;
    for (UINT u : GetKeysOfPrel(k)) {
      const Rec* p = this->Find(u);
      if (!p || txn.Removes(this, u)) continue;
      for (int i = 0; i < p->aPrelK.GetSize(); ++i)
        if (p->aPrelK[i] == k) return {this->Place(u) + ".parts[" + std::to_string(i) + "]", "part", k};
    }
  }
  return {};
}

// ---------------------------------------------------------------- preferences

void DBHingeDefaultAlpha(int nElemType, int nMatl, int nComp, double a[6]) {
  (void)nElemType;
  (void)nComp;
  // Only the material matters: RC gets 0.01 and any other value, even an unknown one, 0.02. The
  // two entries of each pair are set equal.
  const double a2 = nMatl == PHGT_MATL_RC ? 0.01 : 0.02;
  a[ALPHA_A1P] = a[ALPHA_A1M] = 1.0;
  a[ALPHA_A2P] = a[ALPHA_A2M] = a2;
  a[ALPHA_AYP] = a[ALPHA_AYM] = 1.0;
}

// Fills all six values either way. TRUE says they come from a stored preference, the first that
// matches, and FALSE that they are the defaults, so FALSE is not a failure.
template <class Rec>
BOOL CClassHingePrefT<Rec>::GetAlpha(int nElemType, int nMatl, int nComp, double a[6]) const {
  for (const auto& kv : this->GetRecords()) {
    const Rec& r = kv.second;
    if (r.nElemType == nElemType && r.nMatl == nMatl && r.nComp == nComp) {
      for (int i = 0; i < 6; ++i) a[i] = r.dAlpha[i];
      return TRUE;
    }
  }
  DBHingeDefaultAlpha(nElemType, nMatl, nComp, a);
  return FALSE;
}

// Has to run after the part deletions are queued, since it learns of them from the steps.
void DBHingeCascadePartDeletion(DB_CDataBase& db, CDBTxn& txn) {
  const CClassPrel* pPrel = db.Get<CClassPrel>();
  if (!pPrel) return;
  // The keys are copied out first because the cascades add steps to the same transaction, which
  // must not happen while its steps are being iterated.
  std::vector<UINT> parts;
  for (const DBTxnStep& s : txn.Steps())
    if (s.pClass == pPrel && s.nKind == DBTXN_DEL) parts.push_back(s.nOldKey);
  if (parts.empty()) return;
  if (auto* p = db.Get<CClassPhge>()) p->CascadePartDeletion(parts, txn);
  if (auto* p = db.Get<CClassIehe>()) p->CascadePartDeletion(parts, txn);
}

// The template bodies are in this file, so each combination that other files use has to be
// instantiated here; a further hinge table needs its own line.
template class CClassHingeTypeT<T_PHGT_D>;
template class CClassHingeTypeT<T_IEHP_D>;
template class CClassHingeAssignT<T_PHGE_D, CClassPhgt>;
template class CClassHingeAssignT<T_IEHE_D, CClassIehp>;
template class CClassHingePrefT<T_POPF_D>;
template class CClassHingePrefT<T_THPF_D>;
