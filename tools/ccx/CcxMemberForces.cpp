#include "CcxMemberForces.h"

#include "CcxSpanLoads.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

namespace {

// The walls' cut forces come from the solver's section prints on four-node
// shells, whose shears are off by up to about 1.5 % of a story's summed
// shears (the sample: 1.4 %); frames' by far less. Their vertical forces
// are closer: the sample's cuts are off by at most 0.31 % of the larger of
// the load and the crossing members' summed vertical forces.
constexpr double kStoryTolerance = 0.02;
constexpr double kStoryAxialTolerance = 0.005;

double Length(const CcxVec& a) { return std::sqrt(CcxDot(a, a)); }

// Local components (along x, y, z of the frame) to global.
CcxVec ToGlobal(const CcxFrame& f, double a, double b, double c) {
  CcxVec g;
  for (int d = 0; d < 3; ++d) g[d] = a * f.x[d] + b * f.y[d] + c * f.z[d];
  return g;
}

}  // namespace

std::array<double, 6> CcxSectionToLocal(const CcxFrame& f, const std::vector<double>& s) {
  // Force and moment in global axes from the section's axes n1, n2, t.
  CcxVec force, moment;
  for (int d = 0; d < 3; ++d) {
    force[d] = s[0] * f.n1[d] + s[1] * f.n2[d] + s[2] * f.t[d];
    moment[d] = s[4] * f.n1[d] + s[5] * f.n2[d] + s[3] * f.t[d];
  }
  return {CcxDot(force, f.x), CcxDot(force, f.y), CcxDot(force, f.z), CcxDot(moment, f.x), CcxDot(moment, f.y), CcxDot(moment, f.z)};
}

BOOL CcxFrameStations(const CcxFrame& f, const std::map<int, std::vector<double>>& rows, CcxStations& out,
                      CString& strError, double* pShearOff, const std::vector<CcxSpanLoad>* pSpan) {
  // The span loads' statics: taken off the printed values as the solver
  // prints them, added back as they are.
  CcxStations statics{}, printed{};
  if (pSpan) {
    CcxSpanStatics(f, *pSpan, statics);
    CcxSpanPrinted(f, *pSpan, printed);
  }
  std::array<std::array<double, 6>, 8> v{};   // the printed stations 1..7
  for (int k = 1; k < 8; ++k) {
    auto it = rows.find(f.nodes[2 * k]);
    if (it == rows.end() || it->second.size() < 6) {
      strError.Format("member %d: no section forces at its node %d", f.nNo, f.nodes[2 * k]);
      return FALSE;
    }
    v[k] = CcxSectionToLocal(f, it->second);
    for (int c = 0; c < 6; ++c) v[k][c] -= printed[6 * k + c];
  }
  // N and T: the mean of the stations; each moment: the least-squares line
  // through them; each shear: that line's slope (dMy/dx = Vz, dMz/dx = -Vy).
  double mean[6] = {}, slope[6] = {};
  for (int c = 0; c < 6; ++c) {
    for (int k = 1; k < 8; ++k) mean[c] += v[k][c] / 7;
    for (int k = 1; k < 8; ++k) slope[c] += (k - 4) * (v[k][c] - mean[c]) / 28;
  }
  const double eighth = f.dLength / 8;
  const double shear[2] = {-slope[5] / eighth, slope[4] / eighth};   // Vy, Vz
  if (pShearOff)
    *pShearOff = std::max(std::fabs(shear[0] - mean[1]), std::fabs(shear[1] - mean[2]));
  for (int k = 0; k <= 8; ++k) {
    double* s = out.data() + 6 * k;
    s[0] = mean[0];
    s[1] = shear[0];
    s[2] = shear[1];
    s[3] = mean[3];
    s[4] = mean[4] + slope[4] * (k - 4);
    s[5] = mean[5] + slope[5] * (k - 4);
    for (int c = 0; c < 6; ++c) s[c] += statics[6 * k + c];
  }
  return TRUE;
}

void CcxEndOnJoint(const CcxFrame& f, const CcxStations& s, int nEnd, CcxVec& force, CcxVec& moment) {
  // At end i the rest of the member pulls on the joint with the station's
  // force; at end j with its opposite.
  const int at = nEnd == 0 ? 0 : 48;
  const double sign = nEnd == 0 ? 1.0 : -1.0;
  force = ToGlobal(f, sign * s[at], sign * s[at + 1], sign * s[at + 2]);
  moment = ToGlobal(f, sign * s[at + 3], sign * s[at + 4], sign * s[at + 5]);
}

std::map<int, CcxVec> CcxJointLoads(const std::vector<CcxFrame>& frames, const CcxStaticCase& c) {
  // The loads along the spans reach the joints through the frames' ends.
  std::map<int, CcxVec> loads = c.loads;
  for (const auto& [key, span] : c.spans) {
    auto f = std::find_if(frames.begin(), frames.end(), [k = key](const CcxFrame& fr) { return fr.nKey == k; });
    if (f == frames.end()) continue;
    CcxVec atI, atJ;
    CcxSpanLever(*f, span, atI, atJ);
    for (int d = 0; d < 3; ++d) {
      loads[f->nodes.front()][d] -= atI[d];
      loads[f->nodes.back()][d] -= atJ[d];
    }
  }
  return loads;
}

BOOL CcxCheckJoints(const std::vector<CcxFrame>& frames, const std::vector<CcxStations>& stations,
                    const CcxStaticCase& c, const std::set<int>& skip, CString& strError, double dTolerance,
                    double* pWorst) {
  struct Joint {
    CcxVec force{}, moment{};
    double dForce = 0, dMoment = 0;   // the largest end force and moment there
    std::string strMembers;           // the members meeting there
  };
  std::map<int, Joint> joints;
  double dCaseForce = 0, dCaseMoment = 0;
  for (size_t i = 0; i < frames.size(); ++i)
    for (int e = 0; e < 2; ++e) {
      const int n = e == 0 ? frames[i].nodes.front() : frames[i].nodes.back();
      CcxVec f, m;
      CcxEndOnJoint(frames[i], stations[i], e, f, m);
      dCaseForce = std::max(dCaseForce, Length(f));
      dCaseMoment = std::max({dCaseMoment, Length(m), Length(f) * frames[i].dLength / 8});
      if (skip.count(n)) continue;
      Joint& j = joints[n];
      for (int d = 0; d < 3; ++d) {
        j.force[d] += f[d];
        j.moment[d] += m[d];
      }
      j.dForce = std::max(j.dForce, Length(f));
      j.strMembers += (j.strMembers.empty() ? "" : ", ") + std::to_string(frames[i].nNo);
      // A moment the end force makes over an eighth of the member: the
      // scale of what reading the moments at the stations can miss.
      j.dMoment = std::max({j.dMoment, Length(m), Length(f) * frames[i].dLength / 8});
    }
  const std::map<int, CcxVec> loads = CcxJointLoads(frames, c);
  bool bBalanced = true;
  for (auto& [n, j] : joints) {
    if (auto it = loads.find(n); it != loads.end())
      for (int d = 0; d < 3; ++d) j.force[d] += it->second[d];
    if (auto it = c.moments.find(n); it != c.moments.end())
      for (int d = 0; d < 3; ++d) j.moment[d] += it->second[d];
    const double tolForce = dTolerance * std::max(j.dForce, 1e-2 * dCaseForce);
    const double tolMoment = dTolerance * std::max(j.dMoment, 1e-2 * dCaseMoment);
    if (pWorst)
      *pWorst = std::max({*pWorst, dTolerance * Length(j.force) / tolForce, dTolerance * Length(j.moment) / tolMoment});
    if ((Length(j.force) > tolForce || Length(j.moment) > tolMoment) && bBalanced) {
      bBalanced = false;
      strError.Format(
          "case %s, joint %d (members %s): the members' end forces do not balance the load there (force off by "
          "%.6g, moment by %.6g; largest end force %.6g, moment scale %.6g)",
          c.strName.GetString(), n, j.strMembers.c_str(), Length(j.force), Length(j.moment), j.dForce, j.dMoment);
      // The worst joint is still wanted: go on when it is asked for.
      if (!pWorst) return FALSE;
    }
  }
  return bBalanced ? TRUE : FALSE;
}

void CcxWallStations(const CcxWall& w, const CcxSection& mid, CcxStations& out, const std::array<CcxVec, 2>* own) {
  out.fill(0);
  const CcxVec f{mid.force[0], mid.force[1], mid.force[2]};
  const CcxVec* axes[3] = {&w.x, &w.y, &w.z};
  for (int end = 0; end < 2; ++end) {
    // The moment about the cut's centre p: about the print's centre c plus
    // (c - p) x f.
    const CcxVec& p = end == 0 ? w.bottom : w.top;
    const CcxVec r{mid.centre[0] - p[0], mid.centre[1] - p[1], mid.centre[2] - p[2]};
    const CcxVec m{mid.momentCentre[0] + r[1] * f[2] - r[2] * f[1], mid.momentCentre[1] + r[2] * f[0] - r[0] * f[2],
                   mid.momentCentre[2] + r[0] * f[1] - r[1] * f[0]};
    // The lower half's weight bears on the bottom cut, the upper half's is
    // not yet on the top one; each acts at its cut's centre.
    CcxVec at = f;
    if (own)
      for (int d = 0; d < 3; ++d) at[d] += end == 0 ? (*own)[0][d] : -(*own)[1][d];
    double* to = out.data() + 48 * end;
    for (int a = 0; a < 3; ++a) {
      to[a] = CcxDot(at, *axes[a]);
      to[3 + a] = CcxDot(m, *axes[a]);
    }
  }
}

BOOL CcxCheckStories(const std::vector<CcxFrame>& frames, const std::vector<CcxStations>& frameStations,
                     const std::vector<CcxWall>& walls, const std::vector<CcxStations>& wallStations,
                     const CcxStaticCase& c, const std::map<int, CcxVec>& pos,
                     const std::vector<std::pair<double, double>>& spans, CString& strError) {
  constexpr double eps = 1e-6;
  std::set<double> levels;
  for (const auto& [n, p] : pos) levels.insert(p[2]);
  if (levels.empty()) return TRUE;
  levels.erase(std::prev(levels.end()));
  double dCaseForce = 0;
  for (size_t i = 0; i < frames.size(); ++i)
    for (int e = 0; e < 2; ++e) {
      CcxVec f, m;
      CcxEndOnJoint(frames[i], frameStations[i], e, f, m);
      dCaseForce = std::max(dCaseForce, Length(f));
    }
  for (double z : levels) {
    const double cut = z + eps;
    auto crosses = [&](double a, double b) { return std::min(a, b) < cut && std::max(a, b) > cut; };
    bool bSkip = false;
    for (const auto& [a, b] : spans) bSkip = bSkip || crosses(a, b);
    for (const CcxWall& w : walls) bSkip = bSkip || (crosses(w.dBottom, w.dTop) && std::fabs(w.dBottom - z) > eps);
    if (bSkip) continue;
    // What the part above the cut puts on the part below it.
    double sum[3] = {}, size = 0, sizeZ = 0;
    bool bAny = false;
    for (size_t i = 0; i < frames.size(); ++i) {
      const CcxFrame& f = frames[i];
      const double zi = pos.at(f.nodes.front())[2], zj = pos.at(f.nodes.back())[2];
      if (!crosses(zi, zj)) continue;
      const CcxStations& s = frameStations[i];
      // The station at its lower end, just above the cut: its force is the
      // part towards j's.
      const double sign = zi < zj ? 1.0 : -1.0;
      const int at = zi < zj ? 0 : 48;
      const CcxVec g = ToGlobal(f, sign * s[at], sign * s[at + 1], sign * s[at + 2]);
      for (int d = 0; d < 3; ++d) sum[d] += g[d];
      size += std::hypot(g[0], g[1]);
      sizeZ += std::fabs(g[2]);
      bAny = true;
    }
    // A wall's bottom cut bears its lower half's weight, which the deck
    // puts at the corners on the level: it counts above the cut here.
    double own[3] = {};
    for (size_t i = 0; i < walls.size(); ++i) {
      const CcxWall& w = walls[i];
      if (!crosses(w.dBottom, w.dTop)) continue;
      const CcxStations& s = wallStations[i];
      CcxVec g;
      for (int d = 0; d < 3; ++d) g[d] = s[0] * w.x[d] + s[1] * w.y[d] + s[2] * w.z[d];
      for (int d = 0; d < 3; ++d) sum[d] += g[d];
      size += std::hypot(g[0], g[1]);
      sizeZ += std::fabs(g[2]);
      bAny = true;
      if (const auto* weight = c.WallWeight(w.nKey))
        for (int d = 0; d < 3; ++d) own[d] += (*weight)[0][d];
    }
    if (!bAny) continue;
    // The loads at the nodes above the cut, each span load of a frame that
    // reaches above it whole (in place of its lever-rule forces at its ends).
    double load[3] = {own[0], own[1], own[2]};
    for (const auto& [n, f] : c.loads)
      if (auto it = pos.find(n); it != pos.end() && it->second[2] > cut)
        for (int d = 0; d < 3; ++d) load[d] += f[d];
    for (const auto& [key, span] : c.spans) {
      auto f = std::find_if(frames.begin(), frames.end(), [k = key](const CcxFrame& fr) { return fr.nKey == k; });
      if (f == frames.end()) continue;
      CcxVec atI, atJ;
      CcxSpanLever(*f, span, atI, atJ);
      const double zi = pos.at(f->nodes.front())[2], zj = pos.at(f->nodes.back())[2];
      if (std::max(zi, zj) <= cut) continue;
      for (int d = 0; d < 3; ++d) load[d] += (zi <= cut ? atI[d] : 0.0) + (zj <= cut ? atJ[d] : 0.0);
    }
    const double off = std::hypot(sum[0] - load[0], sum[1] - load[1]);
    const double tol = kStoryTolerance * std::max({std::hypot(load[0], load[1]), size, 1e-2 * dCaseForce});
    const double offZ = std::fabs(sum[2] - load[2]);
    const double tolZ = kStoryAxialTolerance * std::max({std::fabs(load[2]), sizeZ, 1e-2 * dCaseForce});
    if (off > tol || offZ > tolZ) {
      strError.Format(
          "case %s, story cut above level %.6g: the members crossing it carry (%.6g, %.6g, %.6g), the load above it "
          "is (%.6g, %.6g, %.6g)",
          c.strName.GetString(), z, sum[0], sum[1], sum[2], load[0], load[1], load[2]);
      return FALSE;
    }
  }
  return TRUE;
}
