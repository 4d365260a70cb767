// The result data types: their unit descriptors, the references the
// loader checks, and the list a post database is built from.
#include <cstdio>

#include "DBClassIO.inl"
#include "zyn_post.h"

DB_POST_COMPILE(T_PNODE_D)
DB_POST_COMPILE(T_PELEM_D)
DB_POST_COMPILE(T_PMEMB_D)
DB_POST_COMPILE(T_PSTOR_D)
DB_POST_COMPILE(T_PMDUL_D)
DB_POST_COMPILE(T_PELNK_D)
DB_POST_COMPILE(T_PEIGV_D)
DB_POST_COMPILE(T_PESST_D)
DB_POST_COMPILE(T_PESPC_D)
DB_POST_COMPILE(T_PSPLC_D)
DB_POST_COMPILE(T_PTHLC_D)
DB_POST_COMPILE(T_PTHLD_D)
DB_POST_COMPILE(T_PTHNC_D)
DB_POST_COMPILE(T_PTHNL_D)
DB_POST_COMPILE(T_PSMLC_D)
DB_POST_COMPILE(T_PPTLC_D)
DB_POST_COMPILE(T_PLCOM_D)
DB_POST_COMPILE(T_PECLC_D)
DB_POST_COMPILE(T_PPOLC_D)
DB_POST_COMPILE(T_PDSGN_D)
DB_POST_COMPILE(T_PWALL_D)
DB_POST_COMPILE(T_PSTLD_D)
DB_POST_COMPILE(T_PSICT_D)

const int T_PNODE_D::unit[3] = {DBU_LENGTH, DBU_LENGTH, DBU_LENGTH};
const int T_PSTOR_D::unit[2] = {DBU_LENGTH, DBU_LENGTH};
const int T_PMEMB_D::unit[1] = {DBU_LENGTH};

std::span<const DBRef<T_PNODE_D>> CClassPNode::References() const {
  static const DBRef<T_PNODE_D> refs[] = {
      {"storKey", [](UINT, const T_PNODE_D& r) { return r.nStorK; }, CClassPStor::m_nClassID, "story"}};
  return refs;
}

std::span<const DBRef<T_PMEMB_D>> CClassPMemb::References() const {
  using R = T_PMEMB_D;
  static const DBRef<R> refs[] = {
      {"storKey", [](UINT, const R& r) { return r.nStorK; }, CClassPStor::m_nClassID, "story"},
      {"nodeI", [](UINT, const R& r) { return r.nNodeI; }, CClassPNode::m_nClassID, "node"},
      {"nodeJ", [](UINT, const R& r) { return r.nNodeJ; }, CClassPNode::m_nClassID, "node"},
  };
  return refs;
}

std::span<const DBRef<T_PELEM_D>> CClassPElem::References() const {
  static const DBRef<T_PELEM_D> refs[] = {
      {"membKey", [](UINT, const T_PELEM_D& r) { return r.nMembK; }, CClassPMemb::m_nClassID, "member"},
      {"storKey", [](UINT, const T_PELEM_D& r) { return r.nStorK; }, CClassPStor::m_nClassID, "story"}};
  return refs;
}

std::string CClassPElem::CheckRefs(UINT nKey, const T_PELEM_D& rec, const CDBTxn* pTxn) const {
  std::string why = CClassPostT::CheckRefs(nKey, rec, pTxn);
  if (!why.empty()) return why;
  const DB_CDataClass* pNode = m_pDB ? m_pDB->GetClass(CClassPNode::m_nClassID) : nullptr;
  for (UINT k : rec.aNodeK)
    if (pNode && k && !DBExists(pNode, k, pTxn)) return ".nodes: names missing node " + std::to_string(k);
  return {};
}

int CClassPWall::GetPanels(UINT nWallKey, int nType, std::vector<UINT>& keys) const {
  keys.clear();
  const CClassPMemb* pMemb = m_pDB ? m_pDB->Get<CClassPMemb>() : nullptr;
  for (const auto& kv : GetRecords()) {
    if (kv.second.nWallKey != nWallKey) continue;
    const T_PMEMB_D* m = pMemb ? pMemb->Find(kv.first) : nullptr;
    if (nType == 0 || (m && m->nType == nType)) keys.push_back(kv.first);
  }
  return (int)keys.size();
}

// A wall record belongs to a transfer girder (204), a wall panel (209) or a
// wall beam (210); its
// intermediate sections lie inside the panel's height.
std::string CClassPWall::CheckRefs(UINT nKey, const T_PWALL_D& rec, const CDBTxn* pTxn) const {
  const DB_CDataClass* pClass = m_pDB ? m_pDB->GetClass(CClassPMemb::m_nClassID) : nullptr;
  if (!pClass) return {};
  if (!DBExists(pClass, nKey, pTxn)) return ": names missing post member " + std::to_string(nKey);
  const T_PMEMB_D* m = m_pDB->Get<CClassPMemb>()->Find(nKey);
  if (m && m->nType != 204 && m->nType != 209 && m->nType != 210)
    return ": post member " + std::to_string(nKey) + " is of type " + std::to_string(m->nType) +
           ", not a transfer girder (204), wall panel (209) or wall beam (210)";
  for (auto [name, d] : {std::pair{"m1", rec.dM1}, std::pair{"m2", rec.dM2}})
    if (!(d >= 0.0 && d < 1.0)) {
      char buf[96];
      std::snprintf(buf, sizeof buf, ".%s: %.15g is not a part of the height (0 to 1)", name, d);
      return buf;
    }
  // Reinforcement ratios are parts of the section; bars that reinforce
  // have a yield strength and a modulus.
  for (auto [name, d] : {std::pair{"rhoV", rec.dRhoV}, std::pair{"rhoH", rec.dRhoH}})
    if (!(d >= 0.0 && d < 1.0)) {
      char buf[96];
      std::snprintf(buf, sizeof buf, ".%s: %.15g is not a reinforcement ratio (0 to 1)", name, d);
      return buf;
    }
  if ((rec.dRhoV > 0 || rec.dRhoH > 0) && !(rec.dBarFy > 0 && rec.dBarE > 0))
    return ".barFy: reinforced, but the bars have no yield strength and modulus";
  return {};
}

std::span<const DBRef<T_PELNK_D>> CClassPElnk::References() const {
  using R = T_PELNK_D;
  static const DBRef<R> refs[] = {
      {"nodeI", [](UINT, const R& r) { return r.nNodeI; }, CClassPNode::m_nClassID, "node"},
      {"nodeJ", [](UINT, const R& r) { return r.nNodeJ; }, CClassPNode::m_nClassID, "node"},
  };
  return refs;
}

std::span<const DBRef<T_PDSGN_D>> CClassPDsgn::References() const {
  using R = T_PDSGN_D;
  static const DBRef<R> refs[] = {
      {"membKey", [](UINT, const R& r) { return r.nMembK; }, CClassPMemb::m_nClassID, "member", true},
      {"loadKey", [](UINT, const R& r) { return r.nLoadK; }, CClassPLcom::m_nClassID, "combination", true},
  };
  return refs;
}

void DBCreatePostClasses(DB_CDataBase& db) {
  db.AddClass(new CClassPMdul);
  db.AddClass(new CClassPStor);
  db.AddClass(new CClassPNode);
  db.AddClass(new CClassPMemb);
  db.AddClass(new CClassPElem);
  db.AddClass(new CClassPElnk);
  db.AddClass(new CClassPEigv);
  db.AddClass(new CClassPStld);
  db.AddClass(new CClassPEsst);
  db.AddClass(new CClassPEspc);
  db.AddClass(new CClassPSplc);
  db.AddClass(new CClassPThlc);
  db.AddClass(new CClassPThld);
  db.AddClass(new CClassPThnc);
  db.AddClass(new CClassPThnl);
  db.AddClass(new CClassPSmlc);
  db.AddClass(new CClassPPtlc);
  db.AddClass(new CClassPPolc);
  db.AddClass(new CClassPEclc);
  db.AddClass(new CClassPLcom);
  db.AddClass(new CClassPDsgn);
  db.AddClass(new CClassPWall);
  db.AddClass(new CClassPSict);
  db.AddClass(new CClassPSlab);
  db.AddClass(new CClassPPhgt);
  db.AddClass(new CClassPIehp);
}
