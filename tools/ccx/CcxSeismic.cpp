/*
 * Spreads a base shear over the levels of a building and, separately, compares the periods assumed
 * for it with computed modes. The force routine passes over the levels twice, first for weights
 * and weight times height, then for the forces, and checks its own sums before it touches the
 * caller's loads. Both routines take their constants from CcxSeismicRule and report a refusal
 * through strError.
 */
#include "CcxSeismic.h"

#include <algorithm>
#include <cmath>

#include "CcxModalResponse.h"

// With T1 = 1.3504 and Tg = 0.6 the limit is 0.84, so the last branch gives 0.108 - 0.02 = 0.088.
double CcxSeismicRule::TopShare(double T1, double Tg) {
  if (T1 <= 1.4 * Tg) return 0.0;
  if (Tg <= 0.35) return 0.08 * T1 + 0.07;
  if (Tg <= 0.55) return 0.08 * T1 + 0.01;
  return 0.08 * T1 - 0.02;
}

namespace {

// Agreement of two sums of the same forces added in other orders.
bool Agree(double a, double b, double scale) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, scale); }

}  // namespace

BOOL CcxEquivalentLateralForces(const std::vector<CcxSeismicLevel>& levels, int nDir, double T1, double dG,
                                std::map<int, CcxVec>& loads, double& dBaseShear, CString& strError) {
  const char axis = nDir ? 'Y' : 'X';
  // Stays 0 on every refusal; the real value is set only at the end.
  dBaseShear = 0.0;
  // Written as a negation so that a NaN period is refused as well.
  if (!(T1 > 0) || !std::isfinite(T1)) {
    strError.Format("equivalent lateral forces along %c: first period %g s is not positive", axis, T1);
    return FALSE;
  }
  // Each level's weight G_i and the sums over the levels.
  std::vector<double> G(levels.size(), 0.0);
  double total = 0.0, sumGH = 0.0, below = 0.0;
  for (size_t i = 0; i < levels.size(); ++i) {
    const CcxSeismicLevel& l = levels[i];
    // Since below starts at 0, this also refuses a first level at or under the base.
    if (!(l.dHeight > below) || !std::isfinite(l.dHeight)) {
      strError.Format("equivalent lateral forces along %c: level %zu at %g m above the base is not above the one below",
                      axis, i + 1, l.dHeight);
      return FALSE;
    }
    below = l.dHeight;
    for (const auto& [n, m] : l.nodes) {
      if (!(m > 0) || !std::isfinite(m)) {
        strError.Format("equivalent lateral forces along %c: node %d at %g m has mass %g", axis, n, l.dHeight, m);
        return FALSE;
      }
      G[i] += m * dG;
    }
    total += G[i];
    sumGH += G[i] * l.dHeight;
  }
  if (levels.empty() || !(sumGH > 0)) {
    strError.Format("equivalent lateral forces along %c: no mass above the base", axis);
    return FALSE;
  }
  const double alpha = CcxDesignSpectrum::Sa(T1) / CcxDesignSpectrum::kG;
  const double FEk = alpha * CcxSeismicRule::kWeightShare * total;
  const double delta = CcxSeismicRule::TopShare(T1, CcxSeismicRule::kTg);
  // Forces gather here first, so a refused case leaves loads unchanged.
  std::map<int, CcxVec> forces;
  double sum = 0.0;
  for (size_t i = 0; i < levels.size(); ++i) {
    const CcxSeismicLevel& l = levels[i];
    double Fi = (1 - delta) * FEk * G[i] * l.dHeight / sumGH;
    // With delta 0.088, a base shear of 1000 and two equal weights at 3 and 6 m, the levels get
    // 304 and 608 + 88 = 696, together 1000 again. A top level without nodes cannot take this
    // share and fails the check below.
    if (i + 1 == levels.size()) Fi += delta * FEk;
    double level = 0.0;
    for (const auto& [n, m] : l.nodes) {
      const double f = Fi * m * dG / G[i];
      forces[n][nDir] += f;
      level += f;
    }
    if (!Agree(level, Fi, FEk)) {
      strError.Format("equivalent lateral forces along %c: the level at %g m carries %.9g kN, not its share %.9g kN",
                      axis, l.dHeight, level, Fi);
      return FALSE;
    }
    sum += level;
  }
  if (!Agree(sum, FEk, FEk)) {
    strError.Format("equivalent lateral forces along %c: the levels carry %.9g kN, not the base shear %.9g kN", axis,
                    sum, FEk);
    return FALSE;
  }
  // Adds to one component only, so loads already on the node remain.
  for (const auto& [n, f] : forces) loads[n][nDir] += f[nDir];
  dBaseShear = FEk;
  return TRUE;
}

// Picks the mode with the strictly largest mass share in each direction, so the earlier of two
// equal modes wins.
BOOL CcxCheckFirstPeriods(const nlohmann::json& modes, CString& strError) {
  for (int d = 0; d < 2; ++d) {
    double best = -1.0, period = 0.0;
    int mode = 0;
    for (const auto& m : modes)
      if (m.contains("mpam") && m.contains("freq") && m["mpam"][d].get<double>() > best) {
        best = m["mpam"][d].get<double>();
        period = m["freq"][2].get<double>();
        mode = m.value("mode", 0);
      }
    // Also reached when the chosen mode has no number of its own.
    if (!mode) {
      strError = "first periods: the results hold no modes";
      return FALSE;
    }
    // For X, 2 % of 1.3504 s is 0.027 s, so about 1.323 to 1.377 s passes.
    const double stated = CcxSeismicRule::kFirstPeriod[d];
    if (std::fabs(period - stated) > CcxSeismicRule::kPeriodTolerance * stated) {
      strError.Format(
          "first period along %c: mode %d's %.4f s differs from the stated %.4f s the earthquake cases used by more "
          "than %g %%",
          d ? 'Y' : 'X', mode, period, stated, 100 * CcxSeismicRule::kPeriodTolerance);
      return FALSE;
    }
  }
  return TRUE;
}
