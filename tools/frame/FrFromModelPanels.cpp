// Floor panels' loads along the members that carry their edges. The deck
// has no element for slabs and area members: it puts a slab's weight and
// an area load at the panel's corners. Here a panel's load per area reaches
// its edges by the panel rule (tools/ccx/CcxPanelRule.h: two-way by the
// corners' bisectors, one-way along the span direction its part's record
// gives, a stair flight along its run), and each edge's line load goes to
// what lies along the edge: between two nodes of the edge that a frame
// member joins, along that member as its own span load; between two that
// no member joins (a wall's mesh points along its top), to those two nodes
// by the lever rule (its resultant and first moment kept).
//
// What moves off the corners: a slab's weight as its self-weight records
// scale it (uniform over its area), and a uniform area load (four equal
// values count as uniform) in the cases the deck gives it (a dead or live
// area load in every dead or live case, another in its own case; none in a
// case that imposes displacements). The deck's corner loads stay where a
// panel has a corner that no element reaches (the deck moved that share
// onto an edge already), where the panel rule refuses the panel (not
// convex, ...), for an area load that varies over its area, and for the
// floor loads the deck assumes when the model has no area loads.
#include <algorithm>
#include <cmath>

#include "CClassDesignParams.h"
#include "CcxPanelRule.h"
#include "FrFromModelBuild.h"
#include "zyn_db.h"

namespace {

double Integral(const CcxPanelPiece& p) { return (p.qa + p.qb) / 2 * (p.b - p.a); }
// The first moment about the edge's start.
double Moment(const CcxPanelPiece& p) { return (p.b - p.a) / 6 * (p.qa * (2 * p.a + p.b) + p.qb * (p.a + 2 * p.b)); }

// The panel of member m: false where its loads stay at its corners.
bool PanelOf(FrModelBuild& b, UINT key, const T_MEMB_D& m, const std::map<std::pair<int, int>, int>& beamAt,
             FrPanel& out) {
  auto* pont = b.db.Get<CClassPont>();
  std::vector<CcxVec> xs;
  for (UINT k : m.aNodeK) {
    if (k == 0 || k == 0xFFFFFFFF) continue;
    const int n = b.Node((int)pont->GetPontNoByKey(k));
    if (n < 0) return false;
    out.corners.push_back(n);
    const FrVec3& x = b.s.nodes[(size_t)n].x;
    xs.push_back({x[0], x[1], x[2]});
  }
  if (out.corners.size() < 3) return false;
  FrVec3 normal = FrVec3::Zero();
  for (size_t i = 0; i < out.corners.size(); ++i)
    normal += b.s.nodes[(size_t)out.corners[i]].x.cross(b.s.nodes[(size_t)out.corners[(i + 1) % out.corners.size()]].x);
  out.area = normal.norm() / 2;
  int nType = -1;
  double dAngle = 0;
  if (const CClassSdir* sdir = b.db.Get<CClassSdir>()) {
    CArray<UINT> membs, parts;
    membs.Add(key);
    CArray<T_SDIR_D> recs;
    if (sdir->GetListByMemb(membs, parts, &recs) > 0) nType = recs[0].nType, dAngle = recs[0].dAngle;
  }
  std::vector<std::vector<CcxPanelPiece>> edges;
  std::string why;
  if (!CcxPanelEdgeLoads(xs, CcxPanelRuleOf(xs, nType, dAngle, CClassMemb::IsStair(m, 1)), edges, why)) return false;
  for (size_t e = 0; e < edges.size(); ++e) {
    const FrVec3 p = b.s.nodes[(size_t)out.corners[e]].x, q = b.s.nodes[(size_t)out.corners[(e + 1) % edges.size()]].x;
    const double len = (q - p).norm();
    // The nodes along the edge, by their distance from its start.
    std::vector<std::pair<double, int>> along;
    for (size_t n = 0; n < b.s.nodes.size(); ++n) {
      const FrVec3 r = b.s.nodes[n].x - p;
      const double s = r.dot(q - p) / len;
      if (s > -1e-6 && s < len + 1e-6 && (r - s / len * (q - p)).norm() < 1e-6) along.emplace_back(std::clamp(s, 0.0, len), (int)n);
    }
    std::sort(along.begin(), along.end());
    for (size_t k = 0; k + 1 < along.size(); ++k) {
      const auto [s0, n0] = along[k];
      const auto [s1, n1] = along[k + 1];
      if (s1 - s0 < 1e-9) continue;
      const std::vector<CcxPanelPiece> part = CcxPanelPart(edges[e], s0, s1);
      auto beam = beamAt.find({std::min(n0, n1), std::max(n0, n1)});
      if (beam != beamAt.end()) {
        const bool forward = b.parts.beams[(size_t)beam->second].ni == n0;
        const double L = s1 - s0;
        for (const CcxPanelPiece& c : part)
          out.pieces.push_back(forward ? FrPanel::Piece{beam->second, c.a, c.b, c.qa, c.qb}
                                       : FrPanel::Piece{beam->second, L - c.b, L - c.a, c.qb, c.qa});
      } else {
        double total = 0, moment = 0;
        for (const CcxPanelPiece& c : part) total += Integral(c), moment += Moment(c);
        out.nodes.emplace_back(n1, moment / (s1 - s0));
        out.nodes.emplace_back(n0, total - moment / (s1 - s0));
      }
    }
  }
  return true;
}

}  // namespace

void FrAddPanels(FrModelBuild& b) {
  std::map<std::pair<int, int>, int> beamAt;   // joint pair -> beam index
  for (size_t i = 0; i < b.parts.beams.size(); ++i) {
    const FrBeamData& d = b.parts.beams[i];
    beamAt.emplace(std::make_pair(std::min(d.ni, d.nj), std::max(d.ni, d.nj)), (int)i);
  }
  for (const auto& [key, m] : b.db.Get<CClassMemb>()->GetRecords()) {
    if (m.nType != MT_SLAB && m.nType != MT_PLATE) continue;
    FrPanel p;
    if (PanelOf(b, key, m, beamAt, p)) b.panels.emplace(key, std::move(p));
  }
}

void FrPanelLoads(FrModelBuild& b, const CcxStaticCase& c, std::map<int, FrDofs6>& at,
                  std::map<int, std::vector<FrSpanLoad>>& span) {
  // A load q per area on panel p, off its corners' shares (each the
  // corner's force of the deck) and onto its edges.
  auto move = [&](const FrPanel& p, const FrVec3& q, const std::vector<std::pair<int, FrVec3>>& corner) {
    for (const auto& [n, f] : corner)
      for (int d = 0; d < 3; ++d) at[n][(size_t)d] -= f[d];
    for (const FrPanel::Piece& k : p.pieces) span[k.beam].push_back(FrSpanLoad{k.a, k.b, k.qa * q, k.qb * q});
    for (const auto& [n, share] : p.nodes)
      for (int d = 0; d < 3; ++d) at[n][(size_t)d] += share * q[d];
  };
  for (const auto& [key, forces] : c.slabLoads) {
    auto it = b.panels.find(key);
    if (it == b.panels.end()) continue;
    std::vector<std::pair<int, FrVec3>> corner;
    FrVec3 total = FrVec3::Zero();
    for (const auto& [n, f] : forces) {
      const FrVec3 v(f[0], f[1], f[2]);
      corner.emplace_back(b.Node(n), v);
      total += v;
    }
    move(it->second, total / it->second.area, corner);
  }
  if (!c.imposed.empty()) return;
  const CClassStld* stld = b.db.Get<CClassStld>();
  for (const auto& [key, r] : b.db.Get<CClassArld>()->GetRecords()) {
    const T_STLD_D* own = stld->Find(r.nStldK);
    if (!own) continue;
    const std::string type = own->strType.str();
    const bool applies = (c.strType == "D" || c.strType == "L") ? type == c.strType : r.nStldK == c.nStldKey;
    const bool uniform = r.nUniform || (r.dW[0] == r.dW[1] && r.dW[1] == r.dW[2] && r.dW[2] == r.dW[3]);
    auto it = b.panels.find(r.nMembK);
    if (!applies || !uniform || it == b.panels.end()) continue;
    const FrPanel& p = it->second;
    const FrVec3 q(0, 0, -r.dW[0]);
    std::vector<std::pair<int, FrVec3>> corner;
    for (int n : p.corners) corner.emplace_back(n, q * p.area / (double)p.corners.size());
    move(p, q, corner);
  }
}
