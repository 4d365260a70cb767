#include <algorithm>
#include <cmath>

#include "CcxDeck.h"
#include "CcxDeckNl.h"

namespace {

constexpr CcxNlCase kCases[] = {{"PO-X", true, 0}, {"PO-Y", true, 1}, {"NTHX", false, 0}, {"NTHY", false, 1}};

}  // namespace

std::span<const CcxNlCase> CcxNlCases() { return kCases; }

double CcxNlGravityShare(const CcxStaticCase& c) {
  if (!c.imposed.empty()) return 0.0;
  return c.strType == "D" ? 1.0 : c.strType == "L" ? CcxNlSettings::kLiveShare : 0.0;
}

CcxStaticCase CcxNlGravity(const CcxDeck& deck) {
  CcxStaticCase g;
  g.strName = "gravity";
  for (const CcxStaticCase& c : deck.StaticCases()) {
    const double f = CcxNlGravityShare(c);
    if (f == 0) continue;
    for (const auto& [n, v] : c.loads)
      for (int d = 0; d < 3; ++d) g.loads[n][d] += f * v[d];
    for (const auto& [n, v] : c.moments)
      for (int d = 0; d < 3; ++d) g.moments[n][d] += f * v[d];
    for (const auto& [key, w] : c.wallWeights)
      for (int e = 0; e < 2; ++e)
        for (int d = 0; d < 3; ++d) g.wallWeights[key][e][d] += f * w[e][d];
    // The loads along the spans act along them, but on a member the model
    // releases at both ends (its sub-beams) the deck applies its lever-rule
    // end forces, the reactions of the released beam it is (`lumped`; the
    // results add the beam's statics to its stations). The deck does not
    // model releases, and carried along such a member, fixed at its ends,
    // the loads twist the girders it frames into; their plastic ends then
    // yield in torsion, and the pushovers' Newton iterations diverge at
    // the first lateral increment.
    for (const auto& [key, loads] : c.spans) {
      const CcxFrame* fr = deck.FrameOf(key);
      if (!fr) continue;
      if (fr->bReleased) g.lumped.insert(key);
      for (CcxSpanLoad l : loads) {
        for (int d = 0; d < 3; ++d) {
          l.qa[d] *= f;
          l.qb[d] *= f;
        }
        g.spans[key].push_back(l);
      }
    }
  }
  return g;
}

int CcxLateralDirection(const CcxStaticCase& c) {
  double sum[2] = {};
  for (const auto& [n, f] : c.loads)
    for (int d = 0; d < 2; ++d) sum[d] += f[d];
  const double x = std::fabs(sum[0]), y = std::fabs(sum[1]);
  return x > y ? 0 : y > x ? 1 : -1;
}

const CcxStaticCase* CcxNlLateral(const CcxDeck& deck, int nDir, std::string& why) {
  const CcxStaticCase* found = nullptr;
  for (const CcxStaticCase& c : deck.StaticCases()) {
    if (c.strType != "E" || CcxLateralDirection(c) != nDir) continue;
    if (found) {
      why = "static earthquake cases \"" + found->strName.str() + "\" and \"" + c.strName.str() + "\" both push along " +
            (nDir ? "Y" : "X") + ": the pushover's pattern is one of them";
      return nullptr;
    }
    found = &c;
  }
  return found;
}

double CcxNlRoundPeriod(double t) {
  if (!(t > 0)) return t;
  const double scale = std::pow(10.0, 3 - (int)std::floor(std::log10(t)));
  return std::round(t * scale) / scale;
}

