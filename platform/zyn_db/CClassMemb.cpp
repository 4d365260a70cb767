#include "CClassMemb.h"

#include <algorithm>
#include <map>

#include "CClassArld.h"
#include "CClassMtmp.h"
#include "CClassSwgt.h"
#include "CClassLoadAssign.h"
#include "CClassAwop.h"
#include "CClassPrel.h"
#include "CClassHinges.h"
#include "CClassFrsf.h"
#include "CClassSflt.h"
#include "CClassSfmd.h"
#include "CClassSfwb.h"
#include "CClassWssf.h"
#include "CClassFrls.h"
#include "CClassOffs.h"
#include "CClassSrls.h"
#include "CClassSspt.h"
#include "CClassCivilLoads.h"
#include "CClassLnld.h"
#include "CClassInmf.h"
#include "CClassMbtp.h"
#include "CClassMatl.h"
#include "CClassMctl.h"
#include "CClassPont.h"
#include "CClassSect.h"
#include "CClassStik.h"
#include "CClassStor.h"
#include "CClassThik.h"

static bool IsNodeSlot(UINT k) { return k != 0 && k != DB_NO_NODE; }

void DBMembIndex::Insert(UINT nKey, const T_MEMB_D& r) {
  DBNumberIndex<T_MEMB_D>::Insert(nKey, r);
  for (UINT k : r.aNodeK) {
    if (!IsNodeSlot(k)) continue;
    // The count is the low half of the node's pair: raised in place.
    auto p = nodeUse.LowerBound(DBPack(k, 0));
    if (p == nodeUse.End() || DBHi(nodeUse.At(p)) != k) nodeUse.Insert(DBPack(k, 1));
    else nodeUse.Replace(p, nodeUse.At(p) + 1);
  }
  if (r.nMbtpK) byMbtp.Insert(DBPack(r.nMbtpK, nKey));
}

void DBMembIndex::Erase(UINT nKey, const T_MEMB_D& r) {
  DBNumberIndex<T_MEMB_D>::Erase(nKey, r);
  for (UINT k : r.aNodeK) {
    if (!IsNodeSlot(k)) continue;
    auto p = nodeUse.LowerBound(DBPack(k, 0));
    if (p == nodeUse.End() || DBHi(nodeUse.At(p)) != k) continue;
    const auto v = nodeUse.At(p);
    if (DBLo(v) <= 1) nodeUse.Erase(v);
    else nodeUse.Replace(p, v - 1);
  }
  if (r.nMbtpK) byMbtp.Erase(DBPack(r.nMbtpK, nKey));
}

int DBMembIndex::UseCount(UINT nPontKey) const {
  auto p = nodeUse.LowerBound(DBPack(nPontKey, 0));
  return p == nodeUse.End() || DBHi(nodeUse.At(p)) != nPontKey ? 0 : (int)DBLo(nodeUse.At(p));
}

void DBMembIndex::Clear() {
  DBNumberIndex<T_MEMB_D>::Clear();
  nodeUse.Clear();
  byMbtp.Clear();
}

UINT CClassMemb::GetMembNoByKey(UINT nKey) const {
  const T_MEMB_D* p = Find(nKey);
  return p ? p->nNo : 0;
}

UINT CClassMemb::GetMembKeyByNo(UINT nNo) const { return GetIndex().KeyOfNo(nNo); }

int CClassMemb::GetMembType(UINT nKey) const {
  const T_MEMB_D* p = Find(nKey);
  return p ? p->nType : 0;
}

namespace {
struct TypeName {
  int code;
  const char* name;
};
const TypeName kTypeNames[] = {
    {MT_COLUMN, "Column"},       {MT_LINE, "Line"},           {MT_BEAM, "Beam"},
    {MT_WALL, "Wall"},           {MT_TRANSFER, "Transfer Girder"}, {MT_SBEAM, "Sub-Beam"},
    {MT_BRACE, "Brace"},         {MT_TRUSS, "Truss"},         {MT_WALLCOLUMN, "Wall Column"},
    {MT_WALLBEAM, "Wall Beam"},  {MT_PLATE, "Plate"},         {MT_SLAB, "Slab"},
    {MT_OSLAB, "Opening Slab"},  {MT_MEMBRANE, "Membrane"},
};
}  // namespace

const std::vector<int>& CClassMemb::TypeCodes() {
  static const std::vector<int> codes = [] {
    std::vector<int> v;
    for (const TypeName& t : kTypeNames) v.push_back(t.code);
    return v;
  }();
  return codes;
}

CString CClassMemb::GetMembTypeName(int nType) {
  for (const TypeName& t : kTypeNames)
    if (t.code == nType) return CString(t.name);
  return CString();
}

BOOL CClassMemb::IsColumn(int t) { return t == MT_COLUMN; }
BOOL CClassMemb::IsBeam(int t) {
  return t == MT_BEAM || t == MT_TRANSFER || t == MT_SBEAM || t == MT_WALLBEAM;
}
BOOL CClassMemb::IsWall(int t) { return t == MT_WALL; }
BOOL CClassMemb::IsSlab(int t) { return t == MT_SLAB; }
BOOL CClassMemb::IsBrace(int t) { return t == MT_BRACE; }
BOOL CClassMemb::IsLine(int t) { return t == MT_LINE || t == MT_TRUSS; }
BOOL CClassMemb::IsOSlab(int t) { return t == MT_OSLAB; }
BOOL CClassMemb::IsFrameType(int t) {
  return IsColumn(t) || IsBeam(t) || IsBrace(t) || IsLine(t) || t == MT_WALLCOLUMN;
}
BOOL CClassMemb::IsStair(const T_MEMB_D& r, int nFlag) {
  if (r.nType != MT_SLAB) return FALSE;
  return (r.nSubType == 1 || (nFlag && r.nSubType == 2)) ? TRUE : FALSE;
}

BOOL CClassMemb::InCategory(const T_MEMB_D& r, Category c) {
  switch (c) {
    case CAT_COLUMN: return r.nType == MT_COLUMN;
    case CAT_BEAM: return r.nType == MT_BEAM || r.nType == MT_TRANSFER;
    case CAT_SBEAM: return r.nType == MT_SBEAM;
    case CAT_WALL: return r.nType == MT_WALL;
    case CAT_SLAB: return r.nType == MT_SLAB && !IsStair(r, 1);
    case CAT_SLAB_ALL: return r.nType == MT_SLAB;
    case CAT_STAIR: return IsStair(r, 1);
    case CAT_BRACE: return r.nType == MT_BRACE;
    case CAT_LINE: return IsLine(r.nType);
    case CAT_OSLAB: return r.nType == MT_OSLAB;
  }
  return FALSE;
}

BOOL CClassMemb::GetAppliedMatlKey(UINT nKey, UINT& nMatlKey, int& nFromStory, CClassStor* pStor,
                                   CClassPlan*, const T_MCTL_D& mctl, CClassSect*) const {
  nMatlKey = 0;
  nFromStory = 0;
  const T_MEMB_D* m = Find(nKey);
  if (!m) return FALSE;
  nMatlKey = m->nMatlK;
  const CClassStor* stor = pStor ? pStor : (m_pDB ? m_pDB->Get<CClassStor>() : nullptr);
  const T_STOR_D* s = stor ? stor->Find(m->nStorK) : nullptr;
  if (!mctl.nMatlByStory || !s) return TRUE;
  // A composite member keeps its own material: a story names one grade,
  // which cannot stand for the steel and the concrete together.
  const CClassMatl* matl = m_pDB ? m_pDB->Get<CClassMatl>() : nullptr;
  if (const T_MATL_D* own = matl ? matl->Find(m->nMatlK) : nullptr; own && own->strType == "SRC") return TRUE;
  UINT k = 0;
  if (m->nType == MT_COLUMN || m->nType == MT_WALLCOLUMN) k = s->nColMatlK;
  else if (IsBeam(m->nType)) k = s->nBeamMatlK;
  else if (m->nType == MT_WALL) k = s->nWallMatlK;
  else if (m->nType == MT_SLAB || m->nType == MT_OSLAB) k = s->nSlabMatlK;
  if (k) {
    nFromStory = k != m->nMatlK ? 1 : 0;
    nMatlKey = k;
  }
  return TRUE;
}

BOOL CClassMemb::GetAppliedMatlKey(UINT nKey, UINT& nMatlKey, int& nFromStory, CClassStor* pStor,
                                   CClassPlan* pPlan, const T_MCTL_D* pMctl, CClassSect* pSect) const {
  T_MCTL_D mctl;
  if (pMctl) {
    mctl = *pMctl;
  } else if (const CClassMctl* c = m_pDB ? m_pDB->Get<CClassMctl>() : nullptr) {
    if (!c->Get(CClassMctl::RECORD_KEY, mctl) && !c->GetRecords().empty())
      mctl = c->GetRecords().begin()->second;
  }
  return GetAppliedMatlKey(nKey, nMatlKey, nFromStory, pStor, pPlan, mctl, pSect);
}

int CClassMemb::GetNodeUseCount(UINT nPontKey) const {
  return GetIndex().UseCount(nPontKey);
}

std::vector<UINT> CClassMemb::GetMembKeysOfMbtp(UINT nMbtpKey) const {
  const DBOrderedSet& set = GetIndex().byMbtp;
  std::vector<UINT> keys;
  for (auto p = set.LowerBound(DBPack(nMbtpKey, 0)); !(p == set.End()) && DBHi(set.At(p)) == nMbtpKey; set.Next(p))
    keys.push_back(DBLo(set.At(p)));
  return keys;
}

BOOL CClassMemb::CheckRecord(UINT nKey, const T_MEMB_D& rec, CDBTxn& txn) const {
  const CClassPont* pPont = m_pDB ? m_pDB->Get<CClassPont>() : nullptr;
  if (!pPont) return TRUE;
  for (UINT k : rec.aNodeK)
    if (IsNodeSlot(k) && !pPont->Exist(k))
      return txn.Refuse("member " + std::to_string(nKey) + " names missing node " + std::to_string(k));
  return TRUE;
}

BOOL CClassMemb::OnBuildTxn(CDBTxn& txn) {
  std::vector<const T_MEMB_D*> deleted;
  std::vector<UINT> deletedKeys;
  for (const DBTxnStep& s : txn.Steps())
    if (s.pClass == this && s.nKind == DBTXN_DEL) {
      deleted.push_back(std::any_cast<T_MEMB_D>(&s.oldImage));
      deletedKeys.push_back(s.nOldKey);
    }
  // Line loads: a member they name keeps the kind of its type.
  if (const CClassLnld* pLnld = m_pDB ? m_pDB->Get<CClassLnld>() : nullptr) {
    int nItem = -1;
    const std::string why = pLnld->KindChangeRefusal(txn, nItem);
    if (!why.empty()) return txn.Refuse(why, nItem);
  }
  if (deleted.empty() || !m_pDB) return TRUE;

  // Member types that lose their last member.
  std::map<UINT, size_t> lost;
  for (const T_MEMB_D* m : deleted)
    if (m->nMbtpK) ++lost[m->nMbtpK];
  if (auto* pMbtp = m_pDB->Get<CClassMbtp>()) {
    for (const auto& kv : lost) {
      size_t users = GetMembKeysOfMbtp(kv.first).size();
      if (users <= kv.second && pMbtp->Exist(kv.first)) pMbtp->AppendDeleteStep(kv.first, txn);
    }
  }
  auto* pAwop = m_pDB->Get<CClassAwop>();
  // Records kept per member, keyed by the member's key, in buffer order.
  DB_CDataClass* perMember[] = {m_pDB->Get<CClassFrsf>(), m_pDB->Get<CClassWssf>(), m_pDB->Get<CClassSflt>(),
                                m_pDB->Get<CClassSfmd>(), m_pDB->Get<CClassSfwb>(), m_pDB->Get<CClassStik>()};
  for (UINT k : deletedKeys) {
    if (pAwop)
      for (UINT a : pAwop->GetKeysOfMemb(k)) pAwop->AppendDeleteStep(a, txn);
    for (DB_CDataClass* pCls : perMember)
      if (pCls && pCls->Exist(k)) pCls->AppendDeleteStep(k, txn);
  }
  // Member parts, each member's followed by the records keyed by them.
  if (const CClassPrel* pPrel = m_pDB->Get<CClassPrel>())
    for (UINT k : deletedKeys) CClassPrel::AppendPartDeletes(*m_pDB, pPrel->GetKeysOfMemb(k), txn);
  // The hinge assignments lose the deleted parts.
  DBHingeCascadePartDeletion(*m_pDB, txn);

  // Member boundaries: beam end and plate edge releases, offsets, springs.
  // Offsets of other members that name a deleted member as a reference
  // member keep it.
  DB_CDataClass* boundaries[] = {m_pDB->Get<CClassFrls>(), m_pDB->Get<CClassSrls>(), m_pDB->Get<CClassOffs>(),
                                 m_pDB->Get<CClassSspt>()};
  for (UINT k : deletedKeys)
    for (DB_CDataClass* pCls : boundaries)
      if (pCls && pCls->Exist(k)) pCls->AppendDeleteStep(k, txn);
  // Civil-defence loads on the deleted members, table by table.
  DBForEachCivilLoadClass(*m_pDB, [&](DB_CDataClass* pCls) {
    if (!pCls) return;
    for (UINT k : deletedKeys)
      if (pCls->Exist(k)) pCls->AppendDeleteStep(k, txn);
  });
  // Area loads on the deleted members, after every other cascade.
  if (auto* pArld = m_pDB->Get<CClassArld>())
    for (UINT k : deletedKeys)
      for (UINT a : pArld->GetKeysOfMemb(k)) pArld->AppendDeleteStep(a, txn);
  // Line and column loads on the deleted members.
  if (auto* pLnld = m_pDB->Get<CClassLnld>()) pLnld->AppendMembDeletes(deletedKeys, txn);
  if (auto* pCmld = m_pDB->Get<CClassCmld>()) pCmld->AppendMembDeletes(deletedKeys, txn);

  // Self-weight, then element temperatures of the deleted members.
  if (auto* pSwgt = m_pDB->Get<CClassSwgt>())
    for (UINT k : deletedKeys)
      for (UINT a : pSwgt->GetKeysOfMemb(k)) pSwgt->AppendDeleteStep(a, txn);
  if (auto* pMtmp = m_pDB->Get<CClassMtmp>())
    for (UINT k : deletedKeys)
      if (pMtmp->Exist(k)) pMtmp->AppendDeleteStep(k, txn);
  // Slab-load, beam-wall and beam-load assignments, table by table.
  if (auto* pSbla = m_pDB->Get<CClassSbla>())
    for (UINT k : deletedKeys) pSbla->AppendMembDeletes(k, txn);
  if (auto* pBwld = m_pDB->Get<CClassBwld>())
    for (UINT k : deletedKeys) pBwld->AppendMembDeletes(k, txn);
  if (auto* pBmla = m_pDB->Get<CClassBmla>())
    for (UINT k : deletedKeys) pBmla->AppendMembDeletes(k, txn);
  // Initial forces of the deleted truss and beam members.
  if (auto* pInmf = m_pDB->Get<CClassInmf>()) pInmf->AppendDeletesOfMembs(deletedKeys, txn);
  return TRUE;
}

BOOL CClassMemb::HasThickness(int t) { return t == MT_WALL || t == MT_SLAB || t == MT_WALLCOLUMN || t == MT_WALLBEAM; }
BOOL CClassMemb::HasSection(int t) { return t != MT_WALL && t != MT_SLAB; }

int CClassMemb::GetMinNodeCount(int t) {
  if (IsFrameType(t) || t == MT_WALL) return 2;
  if (t == MT_PLATE || t == MT_SLAB || t == MT_OSLAB || t == MT_MEMBRANE) return 3;
  return 0;
}

std::span<const DBRef<T_MEMB_D>> CClassMemb::References() const {
  using R = T_MEMB_D;
  auto prop = [](UINT, const R& r) { return r.nPropK; };
  static const DBRef<R> refs[] = {
      {"storKey", [](UINT, const R& r) { return r.nStorK; }, CClassStor::m_nClassID, "story"},
      {"propKey", prop, CClassThik::m_nClassID, "thickness", false,
       [](const R& r) -> bool { return HasThickness(r.nType) && !HasSection(r.nType); }},
      {"propKey", prop, CClassSect::m_nClassID, "section", false,
       [](const R& r) -> bool { return HasSection(r.nType) && !HasThickness(r.nType); }},
      {"propKey", prop, CClassSect::m_nClassID, "section or thickness", false,
       [](const R& r) -> bool { return HasSection(r.nType) && HasThickness(r.nType); }, CClassThik::m_nClassID},
      {"matlKey", [](UINT, const R& r) { return r.nMatlK; }, CClassMatl::m_nClassID, "material"},
      {"mbtpKey", [](UINT, const R& r) { return r.nMbtpK; }, CClassMbtp::m_nClassID, "member type"},
  };
  return refs;
}

bool CClassMemb::SameRefs(UINT nKey, const T_MEMB_D& a, const T_MEMB_D& b) const {
  return a.nType == b.nType && a.aNodeK == b.aNodeK && CClassT::SameRefs(nKey, a, b);
}

bool CClassMemb::KeysNaming(const DBRef<T_MEMB_D>& r, UINT k, std::vector<UINT>& keys) const {
  if (r.nClassID != CClassMbtp::m_nClassID) return CClassT::KeysNaming(r, k, keys);
  keys = GetMembKeysOfMbtp(k);
  return true;
}

std::string CClassMemb::CheckRefs(UINT nKey, const T_MEMB_D& rec, const CDBTxn* pTxn) const {
  const CClassPont* pPont = m_pDB ? m_pDB->Get<CClassPont>() : nullptr;
  if (pPont) {
    // One look-up per node: it must exist, and the member needs length (its
    // nodes not all at one place, heights counted from their stories).
    const CClassStor* pStor = m_pDB->Get<CClassStor>();
    int nNodes = 0;
    bool bApart = false, bFirst = true;
    double x0 = 0.0, y0 = 0.0, z0 = 0.0;
    for (UINT k : rec.aNodeK) {
      if (!IsNodeSlot(k)) continue;
      // One look-up per node on load; a transaction also asks whether it
      // removes or adds the node.
      const T_PONT_D* p = nullptr;
      if (pTxn ? !DBExists(pPont, k, pTxn) : !(p = pPont->Find(k)))
        return ".nodes: names missing node " + std::to_string(k);
      if (!p) p = pPont->Find(k);
      if (p) {
        const double z = pStor ? p->dZ + pStor->GetStorTopLevel(p->nStorK) : p->dZ;
        if (bFirst) {
          bFirst = false;
          x0 = p->dX;
          y0 = p->dY;
          z0 = z;
        } else if (p->dX != x0 || p->dY != y0 || z != z0) {
          bApart = true;
        }
      }
      ++nNodes;
    }
    int nNeed = GetMinNodeCount(rec.nType);
    if (nNodes < nNeed)
      return ".nodes: type " + std::to_string(rec.nType) + " needs " + std::to_string(nNeed) + " nodes, has " +
             std::to_string(nNodes);
    if (nNodes >= 2 && !bApart) return ".nodes: zero length, every node is at one place";
  }
  return CClassT::CheckRefs(nKey, rec, pTxn);
}
