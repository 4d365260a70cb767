// The member loads of the model (line loads on beams, line elements and
// walls; column loads) as the deck's nodal loads: each load goes to the two
// end nodes of its member (a wall's: the ends of its top edge) by the lever
// rule, so the forces and their resultant's position along the member are
// kept; a frame's are kept along its span as well, which the linear decks
// apply there (CcxSpanLoads.h). Concentrated forces at their positions;
// uniform loads piecewise linear between the (X, P) points whose X rise,
// projected where the record asks for it. Moment and torsion loads are left out: the deck loads forces
// only. Local axes: x along the member; z up for a level member (x for a
// vertical one) and normal to a wall; y completes them.
#include <cmath>

#include "CcxDeck.h"
#include "zyn_db.h"

namespace {

CcxVec Minus(const CcxVec& a, const CcxVec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
CcxVec Times(const CcxVec& a, double s) { return {a[0] * s, a[1] * s, a[2] * s}; }
CcxVec CrossOf(const CcxVec& a, const CcxVec& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
CcxVec Unit(const CcxVec& a) {
  const double n = std::sqrt(CcxDot(a, a));
  return n > 0 ? Times(a, 1 / n) : a;
}

// The load's line: two deck nodes and the local axes.
struct LoadLine {
  int i = 0, j = 0;
  double len = 0;
  CcxVec x, y, z;
  bool bFrame = false;
};

template <class Rec>
void Distribute(const Rec& r, const LoadLine& l, std::map<int, CcxVec>& to, std::vector<CcxSpanLoad>& span) {
  static const CcxVec global[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  if (r.nDirection < 1 || r.nDirection > 6) return;
  const CcxVec e = r.nDirection <= 3 ? (r.nDirection == 1 ? l.x : r.nDirection == 2 ? l.y : l.z)
                                     : global[r.nDirection - 4];
  auto put = [&](double force, double at) {
    CcxVec& fi = to[l.i];
    CcxVec& fj = to[l.j];
    for (int d = 0; d < 3; ++d) {
      fi[d] += force * e[d] * (1 - at);
      fj[d] += force * e[d] * at;
    }
  };
  if (r.nLoadType == LT_CONC_FORCE) {
    for (int k = 0; k < 4; ++k)
      if (r.dP[k] != 0) {
        put(r.dP[k], r.dX[k]);
        // A frame's force inside its span acts there; one at an end is its joint's.
        if (l.bFrame && r.dX[k] > 0 && r.dX[k] < 1)
          span.push_back({r.dX[k] * l.len, r.dX[k] * l.len, Times(e, r.dP[k]), {}});
      }
  } else if (r.nLoadType == LT_UNIF_FORCE) {
    const double factor =
        r.bProjection && r.nDirection > 3 ? std::sqrt(std::max(0.0, 1 - CcxDot(l.x, e) * CcxDot(l.x, e))) : 1.0;
    for (int k = 0; k + 1 < 4 && r.dX[k + 1] > r.dX[k]; ++k) {
      const double xa = r.dX[k], xb = r.dX[k + 1], pa = r.dP[k], pb = r.dP[k + 1];
      const double total = l.len * (xb - xa) * (pa + pb) / 2 * factor;
      const double at = pa + pb != 0 ? xa + (xb - xa) * (pa + 2 * pb) / (3 * (pa + pb)) : (xa + xb) / 2;
      if (total == 0) continue;
      put(total, at);
      if (l.bFrame) span.push_back({xa * l.len, xb * l.len, Times(e, pa * factor), Times(e, pb * factor)});
    }
  }
}

}  // namespace

void CcxDeck::AddMemberLoads(DB_CDataBase& db) {
  auto* memb = db.Get<CClassMemb>();
  auto lineOf = [&](UINT membKey, LoadLine& l) {
    const T_MEMB_D* m = memb->Find(membKey);
    if (!m) return false;
    const auto& k = m->aNodeK;
    UINT a = 0, b = 0;
    if (CClassMemb::IsWall(m->nType) && k.size() == 4) a = k[3], b = k[2];   // the top edge
    else if (CClassMemb::IsFrameType(m->nType) && k.size() == 2) a = k[0], b = k[1];
    l.bFrame = CClassMemb::IsFrameType(m->nType) && FrameOf(membKey);
    if (!a || !b) return false;
    l.i = UseNode(db, a);
    l.j = UseNode(db, b);
    const CcxVec d = Minus(m_pos[l.j], m_pos[l.i]);
    l.len = std::sqrt(CcxDot(d, d));
    if (l.len == 0) return false;
    l.x = Times(d, 1 / l.len);
    if (CClassMemb::IsWall(m->nType)) {
      l.z = Unit(CrossOf(l.x, {0, 0, 1}));
    } else if (std::fabs(l.x[2]) > 1 - 1e-9) {
      l.z = {1, 0, 0};
    } else {
      l.z = Unit(Minus({0, 0, 1}, Times(l.x, l.x[2])));
    }
    l.y = CrossOf(l.z, l.x);
    return true;
  };
  LoadLine l;
  for (const auto& [key, r] : db.Get<CClassLnld>()->GetRecords())
    if (lineOf(r.nMembK, l)) Distribute(r, l, m_memberLoads[r.nStldK], m_memberSpans[r.nStldK][r.nMembK]);
  for (const auto& [key, r] : db.Get<CClassCmld>()->GetRecords())
    if (lineOf(r.nMembK, l)) Distribute(r, l, m_memberLoads[r.nStldK], m_memberSpans[r.nStldK][r.nMembK]);
  for (auto& [stld, members] : m_memberSpans) std::erase_if(members, [](const auto& m) { return m.second.empty(); });
}
