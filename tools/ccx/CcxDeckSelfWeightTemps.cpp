// A static case's self-weight, system and nodal temperatures, from the
// model's records. A self-weight record makes its member's weight, as it
// reaches the deck's nodes, act times its three factors along global X, Y
// and Z in its case (a record in no case acts nowhere); a slab's shares are
// kept per slab as well, the forces it brings to its own corners, and a
// frame's along its span, uniform (CcxSpanLoads.h), and a wall's at its
// two edges. The system
// temperature is the uniform change of every node in its case; a nodal
// temperature adds to it at its node, and a frame's inner nodes take it
// linearly between the frame's ends. Element temperatures name no case:
// the deck leaves them out.
#include <algorithm>
#include <cmath>

#include "CcxDeck.h"
#include "zyn_db.h"

BOOL CcxDeck::AddSelfWeightTemps(DB_CDataBase& db, CcxStaticCase& c) const {
  BOOL bAny = FALSE;
  if (const CClassSwgt* swgt = db.Get<CClassSwgt>())
    for (UINT k : swgt->GetKeysOfStld(c.nStldKey)) {
      const T_SWGT_D* r = swgt->Find(k);
      auto it = m_memberWeight.find(r->nMembK);
      bAny = TRUE;
      if (it == m_memberWeight.end()) continue;   // a member that weighs nothing in the deck
      const bool bSlab = m_slabs.count(r->nMembK) > 0;
      if (const CcxFrame* f = FrameOf(r->nMembK)) {
        double w = 0;
        for (const auto& [n, share] : it->second) w += share;
        const CcxVec q{r->dFactor[0] * w / f->dLength, r->dFactor[1] * w / f->dLength, r->dFactor[2] * w / f->dLength};
        if (q != CcxVec{}) c.spans[r->nMembK].push_back({0, f->dLength, q, q});
      }
      const auto wall = std::find_if(m_walls.begin(), m_walls.end(), [&](const CcxWall& x) { return x.nKey == r->nMembK; });
      for (const auto& [n, w] : it->second)
        for (int d = 0; d < 3; ++d) {
          c.loads[n][d] += r->dFactor[d] * w;
          if (wall != m_walls.end())
            c.wallWeights[r->nMembK][std::fabs(m_pos.at(n)[2] - wall->dBottom) < 1e-6 ? 0 : 1][d] += r->dFactor[d] * w;
        }
      if (bSlab)
        for (const auto& [n, w] : m_slabWeight.at(r->nMembK))
          for (int d = 0; d < 3; ++d) c.slabLoads[r->nMembK][n][d] += r->dFactor[d] * w;
    }
  if (const CClassStmp* stmp = db.Get<CClassStmp>())
    if (const T_STMP_D* t = stmp->Find(c.nStldKey)) {
      c.dTemperature = t->dTemp;
      bAny = TRUE;
    }
  if (const CClassPtmp* ptmp = db.Get<CClassPtmp>()) {
    const CClassPont* pont = db.Get<CClassPont>();
    for (UINT k : ptmp->GetKeysOfStld(c.nStldKey)) {
      const T_PTMP_D* r = ptmp->Find(k);
      const int n = (int)pont->GetPontNoByKey(r->nPontK);
      bAny = TRUE;
      if (m_pos.count(n)) c.nodeTemperatures[n] += r->dTemp;
    }
    // A frame's inner nodes take the change linearly between its ends.
    std::map<int, double> inner;
    for (const CcxFrame& f : m_frames) {
      auto at = [&](int n) {
        auto it = c.nodeTemperatures.find(n);
        return it == c.nodeTemperatures.end() ? 0.0 : it->second;
      };
      const double ti = at(f.nodes.front()), tj = at(f.nodes.back());
      if (ti != 0 || tj != 0)
        for (size_t k = 1; k + 1 < f.nodes.size(); ++k)
          inner[f.nodes[k]] = ti + (tj - ti) * (double)k / (double)(f.nodes.size() - 1);
    }
    c.nodeTemperatures.insert(inner.begin(), inner.end());
  }
  return bAny;
}
