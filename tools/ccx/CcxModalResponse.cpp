/*
 * Combines the modes of a structure into peak responses for two spectrum cases, X and Y, and
 * writes them into a JSON entry. CcxSpectrumCases first checks that the modes, masses and stories
 * agree, since the later lookups by key depend on it. It then scales each mode's signed values by
 * that mode's peak coordinate and merges them over the modes with CcxCqc, whose correlations come
 * from the frequencies alone. The result also carries unscaled story shapes per mode.
 * CcxAddSpectrumEntry only formats a finished result, so it belongs after a successful
 * CcxSpectrumCases.
 */
#include "CcxModalResponse.h"

#include <algorithm>
#include <cmath>

using nlohmann::json;

// The first branch rises linearly from 0.4 kSDS at T = 0 to kSDS at kT0. The last two meet at T =
// kTL, where both give kSD1 / kTL.
double CcxDesignSpectrum::Sa(double T) {
  double a;
  if (T < kT0) a = kSDS * (0.4 + 0.6 * T / kT0);
  else if (T <= kTS) a = kSDS;
  else if (T <= kTL) a = kSD1 / T;
  else a = kSD1 * kTL / (T * T);
  return a * kG;
}

// Correlation of two modes with equal damping z; wi must not be 0. For z = 0.05, equal frequencies
// give 0.04 / 0.04 = 1, and r = 2 gives 0.1697 / 9.18, about 0.018. Swapping the modes (r = 0.5)
// gives the same value, so the matrix is symmetric.
double CcxCqcCorrelation(double wi, double wj, double z) {
  const double r = wj / wi;
  const double d = (1 - r * r) * (1 - r * r) + 4 * z * z * r * (1 + r) * (1 + r);
  return 8 * z * z * (1 + r) * std::pow(r, 1.5) / d;
}

// The diagonal is set to exactly 1 instead of being computed, which also avoids 0 / 0 for equal
// frequencies without damping.
CcxCqc::CcxCqc(const std::vector<double>& omega) : m_rho(omega.size(), std::vector<double>(omega.size())) {
  for (size_t i = 0; i < omega.size(); ++i)
    for (size_t j = 0; j < omega.size(); ++j)
      m_rho[i][j] = i == j ? 1.0 : CcxCqcCorrelation(omega[i], omega[j], CcxDesignSpectrum::kDamping);
}

// The sum is never below 0 for a correlation matrix, but rounding may take a
// zero response a hair under.
double CcxCqc::operator()(const std::vector<double>& a) const {
  // The modal values must come in with their signs, in the order of the frequencies given to the
  // constructor. For a = (3, -3), a correlation of 1 gives 0 and a correlation of 0 gives
  // sqrt(18), about 4.24. The result itself has no sign.
  double s = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] == 0) continue;
    for (size_t j = 0; j < a.size(); ++j) s += m_rho[i][j] * a[i] * a[j];
  }
  // A NaN sum stays NaN here, because std::max returns its first argument when the comparison is
  // false, so the finite checks can still find it.
  return std::sqrt(std::max(s, 0.0));
}

// The spectral acceleration over w squared is a displacement; w must be above 0. With part = 2, w
// = 10 and an Sa of 5, the coordinate is 2 * 5 / 100 = 0.1. It keeps the sign of part, which the
// cross terms of the combination need.
double CcxPeakModalCoordinate(double w, double part) {
  return part * CcxDesignSpectrum::Sa(2 * M_PI / w) / (w * w);
}

namespace {

bool Finite(double d) { return std::isfinite(d); }

}  // namespace

BOOL CcxSpectrumCases(const CcxSpectrumInput& in, CcxSpectrumResult& out, CString& strError) {
  out = CcxSpectrumResult();
  const size_t M = in.modes.size();
  if (M == 0) {
    strError = "spectrum: no modes";
    return FALSE;
  }
  for (size_t m = 0; m < M; ++m) {
    const auto& md = in.modes[m];
    if (!Finite(md.dOmega) || md.dOmega <= 0) {
      strError.Format("spectrum: mode %zu has no positive frequency (%g rad/s)", m + 1, md.dOmega);
      return FALSE;
    }
    for (double p : md.part)
      if (!Finite(p)) {
        strError.Format("spectrum: mode %zu: a participation factor is not finite", m + 1);
        return FALSE;
      }
    if (md.memb.size() != in.modes[0].memb.size()) {
      strError.Format("spectrum: mode %zu has forces of %zu members, mode 1 of %zu", m + 1, md.memb.size(),
                      in.modes[0].memb.size());
      return FALSE;
    }
    // Equal sizes were checked just above, so both iterators end together. Later loops take keys
    // and lengths from mode 1 and read the other modes with at(key).
    for (auto a = md.memb.begin(), b = in.modes[0].memb.begin(); a != md.memb.end(); ++a, ++b)
      if (a->first != b->first || a->second.size() != b->second.size()) {
        strError.Format("spectrum: mode %zu, member %u: its forces do not match mode 1's", m + 1, a->first);
        return FALSE;
      }
  }
  // Mode 1 decides whether there are reactions; the loop below then refuses a mix of modes with
  // and without them.
  const bool bReac = !in.modes[0].reac.empty();
  for (size_t m = 0; m < M; ++m) {
    const auto& r = in.modes[m].reac;
    bool same = r.size() == in.modes[0].reac.size();
    for (auto a = r.begin(), b = in.modes[0].reac.begin(); same && a != r.end(); ++a, ++b) same = a->first == b->first;
    if (!same) {
      strError.Format("spectrum: mode %zu has reactions of %zu supports, mode 1 of %zu, or of others", m + 1, r.size(),
                      in.modes[0].reac.size());
      return FALSE;
    }
  }
  // A mass of 0 is accepted. The story and position are required here because the shear loop reads
  // both with at(), which would throw.
  for (const auto& [n, mass] : in.mass) {
    if (!Finite(mass) || mass < 0) {
      strError.Format("spectrum: node %d: mass %g is not a mass", n, mass);
      return FALSE;
    }
    auto s = in.storyOf.find(n);
    if (s == in.storyOf.end() || !in.bottom.count(s->second)) {
      strError.Format("spectrum: node %d carries mass but belongs to no known story", n);
      return FALSE;
    }
    if (!in.pos.count(n)) {
      strError.Format("spectrum: node %d carries mass but has no position", n);
      return FALSE;
    }
  }
  // The masses times each shape must give the printed participation
  // factors: otherwise the shapes are not normalised as the peak modal
  // coordinates assume, or a mass is missing.
  for (size_t m = 0; m < M; ++m) {
    const auto& md = in.modes[m];
    double sum[2] = {0, 0};
    for (const auto& [n, mass] : in.mass) {
      auto u = md.shape.find(n);
      if (u == md.shape.end()) continue;
      for (int d = 0; d < 2; ++d) sum[d] += mass * u->second[d];
    }
    // The tolerance scales with the largest of the three factors, so a mode moving mainly in Z is
    // not refused for a tiny relative mismatch in X. With factors (0.001, 0, 2) the allowance is a
    // share of 2, not of 0.001.
    const double big = std::max({std::fabs(md.part[0]), std::fabs(md.part[1]), std::fabs(md.part[2])});
    // X and Y are the only directions compared, being the only ones the two cases load.
    for (int d = 0; d < 2; ++d)
      if (std::fabs(sum[d] - md.part[d]) > kCcxParticipationTolerance * big) {
        strError.Format("spectrum: mode %zu: the masses times the shape give %.6g in %c, the participation factor "
                        "is %.6g",
                        m + 1, sum[d], "XY"[d], md.part[d]);
        return FALSE;
      }
  }

  // Each mode's supports hold its inertia forces: the reactions sum to
  // minus w^2 times the masses times the shape.
  std::vector<std::array<double, 6>> reacTotal(M);
  for (size_t m = 0; bReac && m < M; ++m) {
    const auto& md = in.modes[m];
    double inertia[3] = {0, 0, 0};
    for (const auto& [n, mass] : in.mass)
      if (auto u = md.shape.find(n); u != md.shape.end())
        for (int d = 0; d < 3; ++d) inertia[d] += mass * md.dOmega * md.dOmega * u->second[d];
    for (const auto& [n, r] : md.reac)
      for (int k = 0; k < 6; ++k) reacTotal[m][k] += r[k];
    const double big = std::max({std::fabs(inertia[0]), std::fabs(inertia[1]), std::fabs(inertia[2])});
    // Reactions and inertia forces have opposite signs, so their sum should vanish. The three
    // force components are compared; all six totals are kept for reacSum.
    for (int d = 0; d < 3; ++d)
      if (!Finite(reacTotal[m][d]) || std::fabs(reacTotal[m][d] + inertia[d]) > kCcxParticipationTolerance * big) {
        strError.Format("spectrum: mode %zu: the supports' reactions sum to %.6g in %c, the inertia forces to %.6g",
                        m + 1, reacTotal[m][d], "XYZ"[d], inertia[d]);
        return FALSE;
      }
  }

  std::vector<double> omega(M);
  for (size_t m = 0; m < M; ++m) omega[m] = in.modes[m].dOmega;
  const CcxCqc Cqc(omega);

  // The nodes of each story, and the masses above each story's bottom.
  std::map<UINT, std::vector<int>> nodesOf;
  for (const auto& [n, s] : in.storyOf) nodesOf[s].push_back(n);

  // Per mode and story: the story's inertia force and the shear at its
  // bottom per unit peak modal coordinate, X and Y (mass times w^2 times
  // shape).
  std::vector<std::map<UINT, std::array<double, 4>>> unit(M);
  for (size_t m = 0; m < M; ++m) {
    const auto& md = in.modes[m];
    const double w2 = md.dOmega * md.dOmega;
    for (const auto& [s, z0] : in.bottom) {
      // Entries 0 and 1 are the story's own force in X and Y, entries 2 and 3 the shear.
      std::array<double, 4> v{};
      for (const auto& [n, mass] : in.mass) {
        auto u = md.shape.find(n);
        if (u == md.shape.end()) continue;
        const bool bIn = in.storyOf.at(n) == s;
        // The shear takes masses of higher stories too, whatever story they belong to. The margin
        // keeps nodes at the bottom level out despite rounding: with z0 = 3, a node at 3 adds
        // nothing to the shear and one at 6 does.
        const bool bAbove = in.pos.at(n)[2] > z0 + 1e-6;
        for (int d = 0; d < 2; ++d) {
          const double f = mass * w2 * u->second[d];
          if (bIn) v[d] += f;
          if (bAbove) v[2 + d] += f;
        }
      }
      unit[m][s] = v;
    }
  }

  for (int dir = 0; dir < 2; ++dir) {
    CcxSpectrumResult::Case& c = out.cases[dir];
    std::vector<double> Y(M);
    // The two directions share shapes and frequencies and differ only in the participation factor.
    for (size_t m = 0; m < M; ++m) Y[m] = CcxPeakModalCoordinate(in.modes[m].dOmega, in.modes[m].part[dir]);
    // Scratch for one quantity at a time: each loop over the modes fills it completely before it
    // is combined.
    std::vector<double> a(M);
    // Node displacements: the nodes every mode's shape gives.
    for (const auto& [n, u0] : in.modes[0].shape) {
      CcxVec r{};
      bool all = true;
      for (int k = 0; k < 3 && all; ++k) {
        for (size_t m = 0; m < M && all; ++m) {
          auto u = in.modes[m].shape.find(n);
          if (u == in.modes[m].shape.end()) all = false;
          else a[m] = Y[m] * u->second[k];
        }
        if (all) r[k] = Cqc(a);
      }
      // A node that some mode lacks is left out altogether, since a sum over fewer modes would
      // understate it.
      if (all) c.disp[n] = r;
    }
    for (const auto& [key, f0] : in.modes[0].memb) {
      std::vector<double> r(f0.size());
      for (size_t k = 0; k < f0.size(); ++k) {
        for (size_t m = 0; m < M; ++m) a[m] = Y[m] * in.modes[m].memb.at(key)[k];
        // Each component is combined by itself, so the values of a row are unsigned peaks that
        // need not occur together or balance each other.
        r[k] = Cqc(a);
      }
      c.memb[key] = std::move(r);
    }
    for (const auto& [n, r0] : in.modes[0].reac) {
      std::array<double, 6> r{};
      for (int k = 0; k < 6; ++k) {
        for (size_t m = 0; m < M; ++m) a[m] = Y[m] * in.modes[m].reac.at(n)[k];
        r[k] = Cqc(a);
      }
      c.reac[n] = r;
    }
    // The total is combined from each mode's summed reactions, not added up from the combined
    // ones. Reactions of 5 and -5 in a single mode cancel to 0, while their combined values would
    // add to 10. The story shears follow the same rule.
    if (bReac)
      for (int k = 0; k < 6; ++k) {
        for (size_t m = 0; m < M; ++m) a[m] = Y[m] * reacTotal[m][k];
        c.reacSum[k] = Cqc(a);
      }
    for (const auto& [s, z0] : in.bottom) {
      std::array<double, 4> v{};
      for (int k = 0; k < 4; ++k) {
        for (size_t m = 0; m < M; ++m) a[m] = Y[m] * unit[m].at(s)[k];
        v[k] = Cqc(a);
      }
      c.shear[s] = v;
      // The accidental eccentricity: a share of the plan size across the
      // direction, over the story's nodes.
      auto it = nodesOf.find(s);
      // A story without nodes keeps its shear but gets no eccentricity.
      if (it == nodesOf.end()) continue;
      double lo = 0, hi = 0;
      bool any = false;
      for (int n : it->second) {
        auto p = in.pos.find(n);
        if (p == in.pos.end()) continue;
        // The other plan axis: the X case (dir 0) reads Y. Nodes with Y from 2 to 14 give an
        // extent of 12, of which the fixed share is taken.
        const double x = p->second[1 - dir];
        lo = any ? std::min(lo, x) : x;
        hi = any ? std::max(hi, x) : x;
        any = true;
      }
      if (any) c.ecc[s] = kCcxAccidentalEccentricity * (hi - lo);
    }
  }

  // Per mode, each story's mass, centre and mass-weighted shape (the plain
  // mean where the story's nodes carry no mass).
  out.modes.resize(M);
  for (size_t m = 0; m < M; ++m) {
    const auto& md = in.modes[m];
    for (const auto& [s, nodes] : nodesOf) {
      if (!in.bottom.count(s)) continue;
      // Mass-weighted and plain sums run side by side, because whether the story has mass is known
      // only after its last node.
      double w = 0, x = 0, y = 0, u[3] = {0, 0, 0}, plain = 0, px = 0, py = 0, pu[3] = {0, 0, 0};
      for (int n : nodes) {
        auto sh = md.shape.find(n);
        auto p = in.pos.find(n);
        if (sh == md.shape.end() || p == in.pos.end()) continue;
        auto mi = in.mass.find(n);
        const double mass = mi == in.mass.end() ? 0.0 : mi->second;
        w += mass;
        x += mass * p->second[0];
        y += mass * p->second[1];
        plain += 1;
        px += p->second[0];
        py += p->second[1];
        for (int k = 0; k < 3; ++k) {
          u[k] += mass * sh->second[k];
          pu[k] += sh->second[k];
        }
      }
      // None of the story's nodes has both a shape and a position, so there is nothing to average
      // and no row is written.
      if (plain == 0) continue;
      // Layout: 0 mass, 1 and 2 centre, 3 to 5 mean shape, 8 rotation; 6 and 7 stay 0.
      std::array<double, 9> row{};
      row[0] = w;
      const double div = w > 0 ? w : plain;
      row[1] = (w > 0 ? x : px) / div;
      row[2] = (w > 0 ? y : py) / div;
      for (int k = 0; k < 3; ++k) row[3 + k] = (w > 0 ? u[k] : pu[k]) / div;
      // The floor's rotation about its centre of mass: the mass-weighted
      // least-squares turn of its nodes' plan motion, sum m (dx v - dy u) /
      // sum m r^2 (exact for a floor that moves rigidly).
      double turn = 0, inertia = 0;
      // A second pass, as the offsets need the finished centre. Two equal masses at dx = 2 and -2
      // moving 0.02 and -0.02 in Y give 0.08 m / 8 m = 0.01.
      for (int n : nodes) {
        auto sh = md.shape.find(n);
        auto p = in.pos.find(n);
        auto mi = in.mass.find(n);
        if (w <= 0 || sh == md.shape.end() || p == in.pos.end() || mi == in.mass.end()) continue;
        const double dx = p->second[0] - row[1], dy = p->second[1] - row[2];
        turn += mi->second * (dx * sh->second[1] - dy * sh->second[0]);
        inertia += mi->second * (dx * dx + dy * dy);
      }
      // With no mass, or all of it at the centre, there is no lever arm to measure a turn, and 0
      // is written.
      row[8] = inertia > 0 ? turn / inertia : 0.0;
      out.modes[m][s] = row;
    }
  }

  // Nothing written may be other than a finite number.
  for (int dir = 0; dir < 2; ++dir) {
    const CcxSpectrumResult::Case& c = out.cases[dir];
    const char* name = dir ? "RSY" : "RSX";
    for (const auto& [n, v] : c.disp)
      for (double d : v)
        if (!Finite(d)) {
          strError.Format("spectrum %s: node %d: a displacement is not finite", name, n);
          return FALSE;
        }
    for (const auto& [k, v] : c.memb)
      for (double d : v)
        if (!Finite(d)) {
          strError.Format("spectrum %s: member %u: a force is not finite", name, k);
          return FALSE;
        }
    for (const auto& [n, v] : c.reac)
      for (double d : v)
        if (!Finite(d)) {
          strError.Format("spectrum %s: support %d: a reaction is not finite", name, n);
          return FALSE;
        }
    for (const auto& [s, v] : c.shear)
      for (double d : v)
        if (!Finite(d)) {
          strError.Format("spectrum %s: story %u: a shear is not finite", name, s);
          return FALSE;
        }
  }
  for (size_t m = 0; m < M; ++m)
    for (const auto& [s, v] : out.modes[m])
      for (double d : v)
        if (!Finite(d)) {
          strError.Format("spectrum: mode %zu, story %u: a shape value is not finite", m + 1, s);
          return FALSE;
        }
  return TRUE;
}

// The psplc list and the mode rows replace what the entry had, while the cases are appended, so a
// second call on the same entry would add both cases again.
void CcxAddSpectrumEntry(const CcxSpectrumResult& r, json& entry) {
  static const char* const kNames[2] = {"RSX", "RSY"};
  json psplc = json::array();
  for (int d = 0; d < 2; ++d) psplc.push_back({{"key", d + 1}, {"name", kNames[d]}});
  entry["psplc"] = std::move(psplc);
  // Each history with the spectrum case of its direction.
  if (entry.contains("pthlc"))
    for (json& h : entry["pthlc"])
      if (h.contains("key") && (h["key"] == 1 || h["key"] == 2)) h["psplcKey"] = h["key"];
  // Indexing creates a missing member as null, which the next line turns into an array. The
  // references held from here on stay valid while other members are added, since json keeps its
  // objects in a std::map.
  json& cases = entry["cases"];
  if (!cases.is_array()) cases = json::array();
  json& stories = entry["stories"];
  if (!stories.is_object()) stories = json::object();
  json& storyCases = stories["cases"];
  if (!storyCases.is_array()) storyCases = json::array();
  for (int d = 0; d < 2; ++d) {
    const CcxSpectrumResult::Case& c = r.cases[d];
    json disp = json::array(), memb = json::array();
    // The combination covers translations only; the last three columns are filled with 0.
    for (const auto& [n, v] : c.disp) disp.push_back({n, v[0], v[1], v[2], 0.0, 0.0, 0.0});
    for (const auto& [k, v] : c.memb) {
      json row = json::array({k});
      for (double x : v) row.push_back(x);
      memb.push_back(std::move(row));
    }
    // The key is 1 for RSX and 2 for RSY, matching the psplc list above and the psplcKey given to
    // the histories.
    json sc = {{"type", 4}, {"key", d + 1}, {"disp", std::move(disp)}};
    if (!memb.empty()) sc["memb"] = std::move(memb);
    if (!c.reac.empty()) {
      json reac = json::array();
      for (const auto& [n, v] : c.reac) reac.push_back({n, v[0], v[1], v[2], v[3], v[4], v[5]});
      sc["reac"] = std::move(reac);
      // The total goes out only together with the support rows, so a run without reactions does
      // not show a total of zeros.
      sc["reacSum"] = json(c.reacSum);
    }
    cases.push_back(std::move(sc));
    json shear = json::array(), ecc = json::array();
    for (const auto& [s, v] : c.shear) shear.push_back({s, v[0], v[1], v[2], v[3]});
    for (const auto& [s, e] : c.ecc) ecc.push_back({s, e});
    json st = {{"type", 4}, {"key", d + 1}, {"spectrum", std::move(shear)}};
    if (!ecc.empty()) st["eccentricity"] = std::move(ecc);
    storyCases.push_back(std::move(st));
  }
  json modes = json::array();
  for (size_t m = 0; m < r.modes.size(); ++m) {
    json rows = json::array();
    for (const auto& [s, v] : r.modes[m]) {
      json row = json::array({s});
      for (double x : v) row.push_back(x);
      rows.push_back(std::move(row));
    }
    // Modes are numbered from 1, as in the error texts, while r.modes counts from 0.
    modes.push_back({{"mode", m + 1}, {"rows", std::move(rows)}});
  }
  stories["modes"] = std::move(modes);
}
