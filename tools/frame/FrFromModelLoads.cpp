// The load patterns: the deck's static cases, gravity (dead plus the live
// share) and the pushovers' lateral patterns. A deck case holds every load
// as forces at nodes, a frame's span loads too (by the lever rule at its
// ends) beside the span loads themselves; here each frame's span loads act
// along it, as the member's own loads, and their lever-rule forces come
// off its end nodes, so that the pattern's resultant is the deck case's.
// A member released at both ends carries its span loads too: the element
// models its releases, so it hands its reactions to its joints itself.
// Floor panels' loads move from their corners to the members along their
// edges (FrFromModelPanels.cpp). Gravity is the static patterns' sum, each
// times its share (1 for a dead load case, the live share for a live one,
// none for a case that imposes displacements). A lateral pattern is the
// static earthquake case whose loads push along its direction, whatever its
// name (CcxNlLateral); where two do, a pushover's structure is refused.
#include <cmath>

#include "CcxDeckNl.h"
#include "CcxSpanLoads.h"
#include "FrFromModelBuild.h"

namespace {

void Store(FrModelBuild& b, const std::string& name, const std::map<int, FrDofs6>& at,
           std::map<int, std::vector<FrSpanLoad>>& span, FrPatternInfo info) {
  FrLoadPattern p;
  p.strName = name;
  for (const auto& [i, f] : at)
    if (f != FrDofs6{}) p.nodal.emplace_back(i, f);
  for (auto& [e, loads] : span)
    if (!loads.empty()) p.span.emplace_back(e, std::move(loads));
  b.s.patterns.push_back(std::move(p));
  b.map.patterns.push_back(std::move(info));
}

bool PatternOf(FrModelBuild& b, const CcxStaticCase& c, const std::string& name, const std::map<UINT, int>& beamOf) {
  FrPatternInfo info;
  info.nStldKey = c.nStldKey;
  info.strType = c.strType;
  std::map<int, FrDofs6> at;
  std::map<int, std::vector<FrSpanLoad>> span;
  auto node = [&](int n, int& i) {
    i = b.Node(n);
    return i >= 0 || b.Fail(name + ": a load at node " + std::to_string(n) + ", which is no node of the structure");
  };
  for (const auto& [n, f] : c.loads) {
    int i = 0;
    if (!node(n, i)) return false;
    for (int d = 0; d < 3; ++d) at[i][(size_t)d] += f[(size_t)d];
  }
  for (const auto& [n, m] : c.moments) {
    int i = 0;
    if (!node(n, i)) return false;
    for (int d = 0; d < 3; ++d) at[i][(size_t)(3 + d)] += m[(size_t)d];
  }
  for (const auto& [key, loads] : c.spans) {
    const CcxFrame* f = b.deck.FrameOf(key);
    auto e = beamOf.find(key);
    if (!f || e == beamOf.end()) return b.Fail(name + ": span loads on member key " + std::to_string(key) + ", no frame");
    CcxVec atI{}, atJ{};
    CcxSpanLever(*f, loads, atI, atJ);
    const FrBeamData& d = b.parts.beams[(size_t)e->second];
    for (int k = 0; k < 3; ++k) {
      at[d.ni][(size_t)k] -= atI[(size_t)k];
      at[d.nj][(size_t)k] -= atJ[(size_t)k];
    }
    for (const CcxSpanLoad& l : loads) span[e->second].push_back(FrSpanLoad{l.a, l.b, FrVec(l.qa), FrVec(l.qb)});
  }
  FrPanelLoads(b, c, at, span);
  for (const auto& [nd, v] : c.imposed) {
    int i = 0;
    if (!node(nd.first, i)) return false;
    info.imposed.push_back({{i, nd.second - 1}, v});
  }
  info.bTemperature = c.dTemperature != 0 || !c.nodeTemperatures.empty();
  Store(b, name, at, span, std::move(info));
  return true;
}

}  // namespace

bool FrAddPatterns(FrModelBuild& b, bool bPushover) {
  std::map<UINT, int> beamOf;   // member key -> element index (the beams come first)
  for (size_t i = 0; i < b.parts.beams.size(); ++i) beamOf[(UINT)b.parts.beams[i].nKey] = (int)i;
  const std::vector<CcxStaticCase>& cases = b.deck.StaticCases();
  for (const CcxStaticCase& c : cases)
    if (!PatternOf(b, c, c.strName.str(), beamOf)) return false;
  std::map<int, FrDofs6> at;
  std::map<int, std::vector<FrSpanLoad>> span;
  for (size_t k = 0; k < cases.size(); ++k) {
    const double share = CcxNlGravityShare(cases[k]);
    if (share == 0) continue;
    for (const auto& [i, f] : b.s.patterns[k].nodal)
      for (size_t d = 0; d < 6; ++d) at[i][d] += share * f[d];
    for (const auto& [e, loads] : b.s.patterns[k].span)
      for (FrSpanLoad l : loads) {
        l.qa *= share;
        l.qb *= share;
        span[e].push_back(l);
      }
  }
  b.map.nGravity = (int)b.s.patterns.size();
  Store(b, "gravity", at, span, FrPatternInfo{});
  for (int dir = 0; dir < 2; ++dir) {
    std::string why;
    if (const CcxStaticCase* c = CcxNlLateral(b.deck, dir, why)) {
      b.map.lateral[(size_t)dir] = (int)b.s.patterns.size();
      if (!PatternOf(b, *c, CcxNlCases()[(size_t)dir].name, beamOf)) return false;
    } else if (!why.empty() && bPushover) {
      return b.Fail(why);
    }
  }
  return true;
}
