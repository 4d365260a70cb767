#include "CcxModalHistory.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

bool CcxOscillatorStep::Of(double w, double z, double dt, CcxOscillatorStep& s) {
  if (!(w > 0) || !(z >= 0) || !(z < 1) || !(dt > 0)) return false;
  // The exact solution over one step of q'' + 2 z w q' + w^2 q = p with p
  // linear between its samples: the free vibration from the step's start
  // plus the particular solutions of a constant and a linear load.
  const double sq = std::sqrt(1 - z * z), wd = w * sq, k = w * w;
  const double e = std::exp(-z * w * dt), sn = std::sin(wd * dt), cs = std::cos(wd * dt);
  s.a = e * (z / sq * sn + cs);
  s.b = e * sn / wd;
  s.c = (2 * z / (w * dt) + e * (((1 - 2 * z * z) / (wd * dt) - z / sq) * sn - (1 + 2 * z / (w * dt)) * cs)) / k;
  s.d = (1 - 2 * z / (w * dt) + e * ((2 * z * z - 1) / (wd * dt) * sn + 2 * z / (w * dt) * cs)) / k;
  s.ad = -e * w / sq * sn;
  s.bd = e * (cs - z / sq * sn);
  s.cd = (-1 / dt + e * ((w / sq + z / (dt * sq)) * sn + cs / dt)) / k;
  s.dd = (1 - e * (z / sq * sn + cs)) / (k * dt);
  return true;
}

CcxModeSeries CcxIntegrateMode(double w, double z, double dt, const std::vector<double>& p) {
  CcxModeSeries out;
  CcxOscillatorStep s;
  if (p.empty() || !CcxOscillatorStep::Of(w, z, dt, s)) return out;
  out.q.assign(p.size(), 0.0);
  out.qd.assign(p.size(), 0.0);
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    out.q[i + 1] = s.a * out.q[i] + s.b * out.qd[i] + s.c * p[i] + s.d * p[i + 1];
    out.qd[i + 1] = s.ad * out.q[i] + s.bd * out.qd[i] + s.cd * p[i] + s.dd * p[i + 1];
  }
  return out;
}

namespace {

// A time as the solver prints it in a block's heading: 0.dddddddE+xx.
std::string SolverTime(double t) {
  if (t == 0) return "0.0000000E+00";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6E", std::fabs(t));   // d.ddddddE+xx
  const int exp = std::atoi(buf + 9) + 1;
  char out[40];
  std::snprintf(out, sizeof out, "%s0.%c%.6sE%c%02d", t < 0 ? "-" : "", buf[0], buf + 2, exp < 0 ? '-' : '+',
                std::abs(exp));
  return out;
}

// A value as written into a deck, read back: what the solver would compute
// with.
double AsWritten(double v) { return std::strtod(CcxFmt("%.9g", v).c_str(), nullptr); }

}  // namespace

BOOL CcxModalHistoryText(const CcxDeck& deck, const CcxDat& linear, int nHistory, std::string& out,
                         CString& strError) {
  return CcxModalHistoryText(deck.Masses(), deck.StaticCases().size(), linear, nHistory, out, strError);
}

BOOL CcxModalHistoryText(const std::map<int, double>& masses, size_t nStaticSteps, const CcxDat& linear,
                         int nHistory, std::string& out, CString& strError) {
  const char* name = CcxDeck::HistoryName(nHistory);
  if (linear.modes.empty()) {
    strError.Format("%s: the linear run printed no modes to sum", name);
    return FALSE;
  }
  const int n = CcxGroundMotion::Count();
  const double dt = CcxGroundMotion::kStep;
  // The record as the decks write it.
  std::vector<double> ground((size_t)n + 1);
  for (int k = 0; k <= n; ++k) ground[(size_t)k] = AsWritten(std::round(CcxGroundMotion::At(k) * 1e9) / 1e9);
  std::vector<CcxModeSeries> modes;
  for (size_t m = 0; m < linear.modes.size(); ++m) {
    const CcxDat::Mode& mode = linear.modes[m];
    // The modal load per unit of ground acceleration: the shape's work on
    // the inertia loads -m a_g along the history's direction.
    double load = 0;
    for (const auto& [node, mass] : masses) {
      const auto it = mode.shape.find(node);
      if (it == mode.shape.end()) {
        strError.Format("%s: mode %zu has no printed shape at node %d, which carries a mass", name, m + 1, node);
        return FALSE;
      }
      load += it->second[(size_t)nHistory] * AsWritten(-mass);
    }
    std::vector<double> p(ground.size());
    for (size_t k = 0; k < p.size(); ++k) p[k] = load * ground[k];
    modes.push_back(CcxIntegrateMode(mode.dOmega, kCcxModalDamping, dt, p));
    if (modes.back().q.empty()) {
      strError.Format("%s: mode %zu (omega %g rad/s) is not a damped oscillator", name, m + 1, mode.dOmega);
      return FALSE;
    }
  }
  // The solver's clock: each static step lasts 1, the frequency step
  // nothing; sample k prints at that plus k steps.
  const double dStart = (double)nStaticSteps;
  auto block = [&](const char* kind, const char* comps, const char* set, double t,
                   const std::map<int, CcxVec> CcxDat::Mode::*field, bool bRate, int k) {
    out += CcxFmt("\n %s (%s) for set %s and time  %s\n\n", kind, comps, set, SolverTime(t).c_str());
    for (const auto& [node, first] : linear.modes[0].*field) {
      double v[3] = {};
      for (size_t m = 0; m < modes.size(); ++m) {
        const auto& rows = linear.modes[m].*field;
        const auto it = rows.find(node);
        if (it == rows.end()) continue;
        const double amp = bRate ? modes[m].qd[(size_t)k] : modes[m].q[(size_t)k];
        for (int d = 0; d < 3; ++d) v[d] += it->second[(size_t)d] * amp;
      }
      out += CcxFmt("%10d %13.6E %13.6E %13.6E\n", node, v[0], v[1], v[2]);
    }
  };
  for (int k = 1; k <= n; ++k) {
    const double t = dStart + k * dt;
    block("displacements", "vx,vy,vz", "NMODEL", t, &CcxDat::Mode::shape, false, k);
    block("velocities", "vx,vy,vz", "NMODEL", t, &CcxDat::Mode::shape, true, k);
    block("forces", "fx,fy,fz", "NSUP", t, &CcxDat::Mode::reac, false, k);
  }
  return TRUE;
}
