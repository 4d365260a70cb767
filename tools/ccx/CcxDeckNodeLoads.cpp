// The model's node records in the deck: nodal forces and moments and
// imposed translations per load case, and the nodal masses added to the
// lumped masses. Rotations imposed on a node are not held: the deck's
// supports hold rotations through their stubs, not at the node.
#include "CcxDeck.h"

#include <algorithm>

#include "zyn_db.h"

// A record at a node that no element reaches would act on nothing: the
// deck refuses it rather than leave it out.
BOOL CcxDeck::AddNodeRecords(DB_CDataBase& db, CString& strError) {
  auto* pont = db.Get<CClassPont>();
  auto* stld = db.Get<CClassStld>();
  auto refuse = [&](const char* what, UINT key, UINT nStldK, int n) {
    const T_STLD_D* c = stld ? stld->Find(nStldK) : nullptr;
    strError.Format("%s %u (%s) at node %d: no element reaches the node", what, key,
                    c ? c->strName.GetString() : "no case", n);
    return FALSE;
  };
  if (auto* ptld = db.Get<CClassPtld>())
    for (const auto& [key, r] : ptld->GetRecords()) {
      const int n = (int)pont->GetPontNoByKey(r.nPontK);
      if (!m_modelNodes.count(n)) return refuse("nodal load", key, r.nStldK, n);
      CcxStaticCase& c = m_nodeRecords[r.nStldK];
      for (int d = 0; d < 3; ++d) {
        if (r.dValue[d] != 0) c.loads[n][d] += r.dValue[d];
        if (r.dValue[3 + d] != 0) c.moments[n][d] += r.dValue[3 + d];
      }
    }
  if (auto* sdsp = db.Get<CClassSdsp>())
    for (const auto& [key, r] : sdsp->GetRecords()) {
      const int n = (int)pont->GetPontNoByKey(r.nPontK);
      if (!r.nStldK) continue;
      if (!m_modelNodes.count(n)) return refuse("imposed displacement", key, r.nStldK, n);
      CcxStaticCase& c = m_nodeRecords[r.nStldK];
      for (int d = 0; d < 3; ++d)
        if (r.szFlag[d] == '1') c.imposed[{n, d + 1}] = r.dValue[d];
    }
  return TRUE;
}

void CcxDeck::AddNodeMasses(DB_CDataBase& db) {
  auto* pont = db.Get<CClassPont>();
  if (auto* pmas = db.Get<CClassPmas>())
    for (const auto& [key, r] : pmas->GetRecords()) {
      const int n = (int)pont->GetPontNoByKey(key);
      // The deck's masses act alike in every direction: the larger of the
      // two horizontal ones.
      const double m = std::max(r.dMass[0], r.dMass[1]);
      if (m_modelNodes.count(n) && m > 0) m_mass[n] += m;
    }
}

BOOL CcxDeck::ApplyNodeRecords(CcxStaticCase& c) const {
  auto it = m_nodeRecords.find(c.nStldKey);
  if (it == m_nodeRecords.end()) return FALSE;
  for (const auto& [n, f] : it->second.loads)
    for (int d = 0; d < 3; ++d) c.loads[n][d] += f[d];
  for (const auto& [n, f] : it->second.moments)
    for (int d = 0; d < 3; ++d) c.moments[n][d] += f[d];
  c.imposed.insert(it->second.imposed.begin(), it->second.imposed.end());
  return TRUE;
}

BOOL CcxDeck::IsSettlementCase(UINT nStldKey) const {
  auto it = m_nodeRecords.find(nStldKey);
  return it != m_nodeRecords.end() && !it->second.imposed.empty();
}

BOOL CcxDeck::HasNodeForces(UINT nStldKey) const {
  auto it = m_nodeRecords.find(nStldKey);
  return it != m_nodeRecords.end() && !it->second.loads.empty();
}
