#include "CcxNlResults.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CcxDeckNl.h"
#include "CcxHinges.h"
#include "CcxSpanLoads.h"
#include "ToolRounding.h"
#include "zyn_db.h"
#include "zyn_post.h"

namespace {

// The base shear against the applied lateral load, held to the solver's
// own criterion (its Newton iterations stop at a residual of 0.5 % of the
// mean force: the sample's PO-Y first step is 0.24 % off), and the
// yielding the pushover must show by its last step (secant stiffness over
// the first step's).
constexpr double kShearTolerance = 0.005;
constexpr double kYieldedSecant = 0.8;
// The joint check: elastic members balance as in the linear cases; once
// members yield the printed forces of the pipe braces stray further.
constexpr double kJointElastic = 0.005, kJointYielded = 0.02;
// A step counts as yielded once its secant stiffness drops this far below
// the first step's.
constexpr double kYieldedAt = 0.99;
// The structure's strength: a step whose tangent stiffness (its load over
// its roof displacement since the step before) is below this share of the
// first step's secant adds load that the plastic ends' slight hardening
// carries, no longer the structure; the push ends at the step before it.
constexpr double kStrengthTangent = 0.05;

// The blocks the deck prints at one output time of the nonlinear step.
struct Output {
  double dTime = 0;
  const CcxDat::Block* disp = nullptr;      // NMODEL
  const CcxDat::Block* reac = nullptr;      // NSUP
  const CcxDat::Block* stations = nullptr;  // NSTATION
  const CcxFrdBlock* forces = nullptr;      // section forces
  const CcxDat::Stresses* stresses = nullptr;   // at the elastic elements' integration points
  std::map<std::string, const CcxSection*> walls;
};

// The output times past the gravity step (time 1), complete ones only: a
// run that stopped keeps the times it printed whole.
std::vector<Output> Outputs(const CcxDat& run, size_t nWalls) {
  std::map<long long, Output> byTime;
  auto key = [](double t) { return std::llround(t * 1e6); };
  for (const CcxDat::Block& b : run.blocks) {
    if (b.dTime <= 1 + 1e-9) continue;
    Output& o = byTime[key(b.dTime)];
    o.dTime = b.dTime;
    if (b.strKind == "displacements") (o.disp ? o.stations : o.disp) = &b;
    else if (b.strKind == "forces") o.reac = &b;
  }
  for (const CcxFrdBlock& f : run.frd)
    if (f.strName == "STRESS" && f.dValue > 1 + 1e-9 && byTime.count(key(f.dValue))) byTime[key(f.dValue)].forces = &f;
  for (const CcxSection& s : run.sections)
    if (s.dTime > 1 + 1e-9 && byTime.count(key(s.dTime))) byTime[key(s.dTime)].walls[s.strSurface] = &s;
  for (const CcxDat::Stresses& s : run.stresses)
    if (s.dTime > 1 + 1e-9 && byTime.count(key(s.dTime))) byTime[key(s.dTime)].stresses = &s;
  // A run that prints stresses prints them at every output.
  const bool bStresses = !run.stresses.empty();
  std::vector<Output> out;
  for (auto& [k, o] : byTime) {
    if (!o.disp || !o.reac || !o.stations || !o.forces || o.walls.size() < nWalls || (bStresses && !o.stresses))
      break;
    out.push_back(o);
  }
  return out;
}

DBPostRow Single(const double* v, int n) {
  DBPostRow r;
  std::copy_n(v, n, r.max);
  std::copy_n(v, n, r.min);
  return r;
}

DBPostRow PeakRow(const CcxNlPeaks& p) {
  DBPostRow r;
  std::copy(p.max.begin(), p.max.end(), r.max);
  std::copy(p.min.begin(), p.min.end(), r.min);
  std::copy(p.tmax.begin(), p.tmax.end(), r.tmax);
  std::copy(p.tmin.begin(), p.tmin.end(), r.tmin);
  return r;
}

// Rounded as the solver prints: the stored file does not depend on the
// last bits of the fits.
void Round(double* v, int n) {
  for (int i = 0; i < n; ++i) v[i] = ZynSignificant7(v[i]);
}

// What one output time gives: node translations, reactions, frame and wall
// stations, link forces (i end then j end), base shear and roof motion.
struct Snapshot {
  std::map<int, std::array<double, 6>> disp, reac;
  std::vector<CcxStations> frames, walls;
  std::vector<std::array<double, 12>> links;
  double dShear = 0, dRoof = 0, dResidual = 0, dBig = 0;
};

class NlReader {
 public:
  NlReader(const CcxDeck& deck) : m_deck(deck), m_at(CcxNlForceNodes()) {
    // The roof: the masses at the highest level, their centre.
    double top = -1e300;
    for (const auto& [n, m] : deck.Masses()) top = std::max(top, deck.Positions().at(n)[2]);
    for (const auto& [n, m] : deck.Masses())
      if (std::fabs(deck.Positions().at(n)[2] - top) < 1e-6) m_roof[n] = m;
    m_skip = deck.NonFrameNodes();
    for (const CcxDeck::LinkEnds& l : deck.Links()) m_links.push_back(l);
  }

  // The model nodes' translations, the supports' forces, the base shear
  // and the roof displacement along nDir printed at time t.
  BOOL ReadBase(const CcxDat::Block& disp, const CcxDat::Block& reac, double t, int nDir, const CcxStaticCase* loads,
                Snapshot& s, CString& strError) const {
    for (const auto& [n, key] : m_deck.ModelNodes()) {
      auto it = disp.rows.find(n);
      if (it == disp.rows.end()) continue;
      s.disp[n] = {it->second[0], it->second[1], it->second[2], 0, 0, 0};
    }
    // Less the loads the deck puts on the supports' pins (the span loads'
    // consistent parts among them).
    std::map<int, CcxVec> applied;
    if (loads) applied = m_deck.DeckLoads(*loads, CcxNlSettings::kFrameLayout);
    if (!CcxSupportReactions(m_deck, reac, loads ? &applied : nullptr, s.reac)) {
      strError.Format("time %g: a support without printed forces", t);
      return FALSE;
    }
    for (const auto& [n, r] : s.reac) s.dShear -= r[nDir];
    double mass = 0;
    for (const auto& [n, m] : m_roof) {
      if (!s.disp.count(n)) {
        strError.Format("time %g: no displacement printed at roof node %d", t, n);
        return FALSE;
      }
      s.dRoof += m * s.disp[n][nDir];
      mass += m;
    }
    if (mass > 0) s.dRoof /= mass;
    return TRUE;
  }

  BOOL Read(const Output& o, int nDir, const CcxStaticCase* loads, Snapshot& s, CString& strError) const {
    if (!ReadBase(*o.disp, *o.reac, o.dTime, nDir, loads, s, strError)) return FALSE;
    const std::vector<CcxFrame>& frames = m_deck.Frames();
    s.frames.resize(frames.size());
    std::vector<double> residual(frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
      // A rectangle's forces from the stresses at its elastic elements'
      // integration points, which balance exactly; other sections (the
      // sample's pipe braces) from the section forces printed at the
      // middle element's centre.
      const std::vector<CcxSpanLoad>* span = nullptr;
      if (loads)
        if (auto it = loads->spans.find(frames[i].nKey); it != loads->spans.end()) span = &it->second;
      const bool bLumped = loads && loads->lumped.count(frames[i].nKey);
      const BOOL ok = o.stresses && frames[i].strSection == "RECT"
                          ? CcxNlGaussFrame(frames[i], o.stresses->elems, s.frames[i], residual[i], strError, span,
                                            bLumped)
                          : CcxNlFitFrame(frames[i], m_at, o.forces->rows, s.frames[i], residual[i], strError, span,
                                          bLumped);
      if (!ok) {
        const CString why = strError;
        strError.Format("time %g: %s", o.dTime, why.GetString());
        return FALSE;
      }
      for (double v : s.frames[i]) s.dBig = std::max(s.dBig, std::fabs(v));
    }
    for (double r : residual) s.dResidual = std::max(s.dResidual, r);
    const std::vector<CcxWall>& walls = m_deck.Walls();
    s.walls.resize(walls.size());
    for (size_t i = 0; i < walls.size(); ++i) {
      auto it = o.walls.find(walls[i].MidSurface());
      if (it == o.walls.end()) {
        strError.Format("time %g: no section print of wall %d", o.dTime, walls[i].nNo);
        return FALSE;
      }
      CcxWallStations(walls[i], *it->second, s.walls[i], loads ? loads->WallWeight(walls[i].nKey) : nullptr);
    }
    // A rigid link carries what the other elements at one of its ends do
    // not: the load there less the frames' end forces and a support's
    // reaction. That end is a support where the link stands on one (its
    // reaction is known at every output), else an end without a mass (a
    // history's inertia there is not printed), else the i end; the other
    // end follows from the link's balance (no load between its ends): the
    // same force, the moment moved along the link. The row holds, as member
    // rows do, what the part towards j puts on the part towards i, in global
    // axes: at the i end the force on the joint, at the j end its opposite;
    // then turned into the link's own axes. The loads along the frames'
    // spans are in the frames' end forces, not on the joint.
    std::map<int, CcxVec> onJoints;
    if (loads) onJoints = CcxJointLoads(frames, *loads);
    for (const CcxDeck::LinkEnds& l : m_links) {
      const int ends[2] = {l.nI, l.nJ};
      int from = 0;
      if (s.reac.count(l.nJ) && !s.reac.count(l.nI)) from = 1;
      else if (!s.reac.count(l.nI) && m_deck.Masses().count(l.nI) && !m_deck.Masses().count(l.nJ)) from = 1;
      const int n = ends[from];
      CcxVec f{}, m{};
      if (loads) {
        if (auto it = onJoints.find(n); it != onJoints.end()) f = it->second;
        if (auto it = loads->moments.find(n); it != loads->moments.end()) m = it->second;
      }
      if (auto it = s.reac.find(n); it != s.reac.end())
        for (int d = 0; d < 3; ++d) {
          f[d] += it->second[d];
          m[d] += it->second[3 + d];
        }
      for (size_t i = 0; i < frames.size(); ++i)
        for (int end = 0; end < 2; ++end)
          if ((end == 0 ? frames[i].nodes.front() : frames[i].nodes.back()) == n) {
            CcxVec ff, mm;
            CcxEndOnJoint(frames[i], s.frames[i], end, ff, mm);
            for (int d = 0; d < 3; ++d) {
              f[d] += ff[d];
              m[d] += mm[d];
            }
          }
      const double sign = from == 0 ? -1.0 : 1.0;
      CcxVec force, moment;
      for (int d = 0; d < 3; ++d) {
        force[d] = sign * f[d];
        moment[d] = sign * m[d];
      }
      // The moment at the other end: M_j = M_i - (x_j - x_i) x F.
      const CcxVec& pi = m_deck.Positions().at(l.nI);
      const CcxVec& pj = m_deck.Positions().at(l.nJ);
      const double dx[3] = {pj[0] - pi[0], pj[1] - pi[1], pj[2] - pi[2]};
      const CcxVec arm{dx[1] * force[2] - dx[2] * force[1], dx[2] * force[0] - dx[0] * force[2],
                       dx[0] * force[1] - dx[1] * force[0]};
      std::array<double, 12> row{};
      for (int d = 0; d < 3; ++d) {
        row[d] = row[6 + d] = force[d];
        row[3 + d] = from == 0 ? moment[d] : moment[d] + arm[d];
        row[9 + d] = from == 0 ? moment[d] - arm[d] : moment[d];
      }
      // Stored in the link's axes: the peaks of a history are those of
      // its own components, which no reader could turn afterwards.
      s.links.push_back(CcxLinkToLocal(pi, pj, row));
    }
    return TRUE;
  }

  const std::vector<CcxDeck::LinkEnds>& Links() const { return m_links; }
  const std::set<int>& Skip() const { return m_skip; }

 private:
  const CcxDeck& m_deck;
  std::vector<int> m_at;
  std::map<int, double> m_roof;
  std::set<int> m_skip;
  std::vector<CcxDeck::LinkEnds> m_links;
};

// The hinge step's input at one output: every frame's nine station
// translations, from the model nodes' and the kept station nodes' prints.
// FALSE naming the member when a station's node was not printed.
BOOL StationTranslations(const std::vector<CcxFrame>& frames, const Output& o,
                         std::vector<std::array<CcxVec, 9>>& out, CString& strError) {
  std::map<int, CcxVec> u;
  for (const CcxDat::Block* b : {o.disp, o.stations})
    for (const auto& [n, v] : b->rows)
      if (v.size() >= 3) u[n] = {v[0], v[1], v[2]};
  out.assign(frames.size(), {});
  for (size_t i = 0; i < frames.size(); ++i)
    for (int k = 0; k < 9; ++k) {
      if (!u.count(frames[i].nodes[2 * k])) {
        strError.Format("time %g: member %d: no translation printed at its station %d (node %d)", o.dTime,
                        frames[i].nNo, k, frames[i].nodes[2 * k]);
        return FALSE;
      }
      out[i][k] = CcxNlStationTranslation(frames[i], k, u);
    }
  return TRUE;
}

// A member row of a step: the fit's eight values, expanded as the post
// results hold them.
DBPostRow FitRow(const CcxStations& st) {
  double fit[kDBPostFitComp];
  DBPostFitOf(st.data(), fit);
  Round(fit, kDBPostFitComp);
  DBPostRow r;
  DBPostExpandFit(fit, r.max);
  std::copy_n(r.max, kDBPostMaxComp, r.min);
  return r;
}

// The first block of a kind printed at the end of the gravity step (time
// 1): of displacements the model nodes' (NMODEL, printed first).
const CcxDat::Block* EndOfGravity(const CcxDat& run, const char* pszKind) {
  for (const CcxDat::Block& b : run.blocks)
    if (b.strKind == pszKind && std::fabs(b.dTime - 1) < 1e-9) return &b;
  return nullptr;
}

// The case's loads at the step: gravity plus the pattern times factor.
CcxStaticCase StepLoads(const CcxStaticCase& gravity, const CcxStaticCase& lateral, int nDir, double factor) {
  CcxStaticCase c = gravity;
  c.strName = lateral.strName;
  for (const auto& [n, f] : lateral.loads) c.loads[n][nDir] += factor * f[nDir];
  return c;
}

}  // namespace

void CcxNlPeaks::Offer(const double* v, size_t n, double t) {
  if (max.empty()) {
    max.assign(v, v + n);
    min.assign(v, v + n);
    tmax.assign(n, t);
    tmin.assign(n, t);
    return;
  }
  for (size_t i = 0; i < n; ++i) {
    if (v[i] > max[i]) max[i] = v[i], tmax[i] = t;
    if (v[i] < min[i]) min[i] = v[i], tmin[i] = t;
  }
}

CcxNlMotion CcxNlNodeMotion(const CcxSeries& disp, const std::vector<double>& times,
                            const std::vector<double>& ground, int nDir, double dt) {
  CcxNlMotion m;
  // The record starts at rest: the rest sample's velocity is 0, as the
  // linear histories' printed velocities are, and so is its acceleration
  // (the ground's is 0 there too).
  CcxSeries v = CcxRate(disp, dt);
  if (!v.empty()) v[0] = {};
  CcxSeries rel = CcxRate(v, dt);
  if (!rel.empty()) rel[0] = {};
  for (size_t k = 0; k < disp.size() && k < times.size(); ++k) {
    std::array<double, 6> abs = rel[k];
    if (k < ground.size()) abs[(size_t)nDir] += ground[k];
    m.velo.Offer(v[k].data(), 6, times[k]);
    m.raccl.Offer(rel[k].data(), 6, times[k]);
    m.accl.Offer(abs.data(), 6, times[k]);
  }
  return m;
}

namespace {

// The span statics (CcxSpanLoads.h) of the values at fraction x, taken off
// them: what is left is the end-loaded member's, linear along it.
void TakeSpanOff(const CcxFrame& f, const std::vector<CcxSpanLoad>* span, double x, std::array<double, 6>& v,
                 double share = 1.0) {
  if (!span) return;
  double s[6];
  CcxSpanStaticsAt(f, *span, x, 0.5, s);
  for (int k = 0; k < 6; ++k) v[(size_t)k] -= share * s[k];
}

// The nine stations from the centre's values c and the values v at other
// fractions of the length, both without the span statics: N, the shears
// and T the centre's everywhere, the moments the centre's changing with
// the shears (dMy/dx = Vz, dMz/dx = -Vy); then the span statics added
// back at each station. dResidual: the largest difference between an N or
// shear of v and the line's.
void LineStations(const CcxFrame& f, const std::array<double, 6>& c,
                  const std::vector<std::pair<double, std::array<double, 6>>>& v, const std::vector<CcxSpanLoad>* span,
                  bool bLumped, CcxStations& out, double& dResidual) {
  const double xc = CcxNlSettings::kCentreNode / 16.0;
  auto line = [&](double x, double* s) {
    s[0] = c[0];
    s[1] = c[1];
    s[2] = c[2];
    s[3] = c[3];
    s[4] = c[4] + c[2] * f.dLength * (x - xc);
    s[5] = c[5] - c[1] * f.dLength * (x - xc);
  };
  for (int k = 0; k <= 8; ++k) line(k / 8.0, out.data() + 6 * k);
  if (span) {
    CcxStations statics;
    if (bLumped) CcxSpanBeamStatics(f, *span, statics);
    else CcxSpanStatics(f, *span, statics);
    for (size_t k = 0; k < out.size(); ++k) out[k] += statics[k];
  }
  dResidual = 0;
  for (const auto& [x, s] : v) {
    double fit[6];
    line(x, fit);
    for (int k : {0, 1, 2}) dResidual = std::max(dResidual, std::fabs(s[(size_t)k] - fit[k]));
  }
}

}  // namespace

BOOL CcxNlFitFrame(const CcxFrame& f, const std::vector<int>& at, const std::map<int, std::vector<double>>& rows,
                   CcxStations& out, double& dResidual, CString& strError, const std::vector<CcxSpanLoad>* span,
                   bool bLumped) {
  const std::vector<CcxSpanLoad>* along = bLumped ? nullptr : span;   // what the solver's values hold
  std::vector<std::pair<double, std::array<double, 6>>> v;   // (fraction of the length, local values)
  std::array<double, 6> centre{};
  bool bCentre = false;
  for (int i : at) {
    if (i <= 0 || i >= 16) continue;
    auto it = rows.find(f.nodes[i]);
    if (it == rows.end() || it->second.size() < 6) {
      strError.Format("member %d: no section forces at its node %d", f.nNo, f.nodes[i]);
      return FALSE;
    }
    std::array<double, 6> val = CcxSectionToLocal(f, it->second);
    // The value printed at an element's middle is the mean of its two
    // integration points' (a / (2 sqrt 3) either side, a its length).
    for (const CcxMergedElement& r : CcxNlSettings::kFrameLayout)
      if (2 * r.nFirst + r.nCount == i) {
        const double half = r.nCount / 16.0 / std::sqrt(3.0);
        TakeSpanOff(f, along, i / 16.0 - half, val, 0.5);
        TakeSpanOff(f, along, i / 16.0 + half, val, 0.5);
      }
    v.emplace_back(i / 16.0, val);
    if (i == CcxNlSettings::kCentreNode) {
      centre = val;
      bCentre = true;
    }
  }
  if (!bCentre) {
    strError.Format("member %d: no section forces at its centre", f.nNo);
    return FALSE;
  }
  LineStations(f, centre, v, span, bLumped, out, dResidual);
  return TRUE;
}

BOOL CcxGaussStations(const CcxFrame& f, const std::vector<std::array<double, 6>>& points,
                      std::array<std::array<double, 6>, 2>& out) {
  if (points.size() < 8) return FALSE;
  const double root3 = std::sqrt(3.0), w = f.d1 * f.d2 / 4;
  for (int station = 0; station < 2; ++station) {
    std::vector<double> sf(6, 0.0);   // the solver's layout: V1, V2, N, T, M1, M2
    for (int ip = 0; ip < 8; ++ip) {
      if ((ip & 1) != station) continue;
      const double a = (ip & 4 ? 1 : -1) * f.d1 / 2 / root3;   // along n1
      const double b = (ip & 2 ? -1 : 1) * f.d2 / 2 / root3;   // along n2
      const std::array<double, 6>& s = points[(size_t)ip];
      const double S[3][3] = {{s[0], s[3], s[4]}, {s[3], s[1], s[5]}, {s[4], s[5], s[2]}};
      CcxVec tr{};   // the traction on the face whose normal is t
      for (int r = 0; r < 3; ++r) tr[r] = S[r][0] * f.t[0] + S[r][1] * f.t[1] + S[r][2] * f.t[2];
      auto along = [&](const CcxVec& d) { return tr[0] * d[0] + tr[1] * d[1] + tr[2] * d[2]; };
      const double sig = along(f.t), t1 = along(f.n1), t2 = along(f.n2);
      const double v[6] = {t1, t2, sig, a * t2 - b * t1, b * sig, -a * sig};
      for (int c = 0; c < 6; ++c) sf[c] += w * v[c];
    }
    out[(size_t)station] = CcxSectionToLocal(f, sf);
  }
  return TRUE;
}

BOOL CcxNlGaussFrame(const CcxFrame& f, const std::map<int, std::vector<std::array<double, 6>>>& elems,
                     CcxStations& out, double& dResidual, CString& strError, const std::vector<CcxSpanLoad>* span,
                     bool bLumped) {
  const std::vector<CcxSpanLoad>* along = bLumped ? nullptr : span;   // what the solver's values hold
  const double root3 = std::sqrt(3.0);
  // Each elastic element's two stations: (fraction of the length, values).
  std::vector<std::pair<double, std::array<double, 6>>> at;
  std::array<double, 6> c{};
  bool bCentre = false;
  for (const CcxMergedElement& r : CcxNlSettings::kFrameLayout) {
    if (r.bPlastic) continue;
    const int id = f.elems.size() > (size_t)r.nFirst ? f.elems[(size_t)r.nFirst] : 0;
    auto it = elems.find(id);
    std::array<std::array<double, 6>, 2> st;
    if (it == elems.end() || !CcxGaussStations(f, it->second, st)) {
      strError.Format("member %d: no stresses at the integration points of its element %d", f.nNo, id);
      return FALSE;
    }
    const double mid = (r.nFirst + r.nCount / 2.0) / 8, half = r.nCount / 16.0 / root3;
    TakeSpanOff(f, along, mid - half, st[0]);
    TakeSpanOff(f, along, mid + half, st[1]);
    at.emplace_back(mid - half, st[0]);
    at.emplace_back(mid + half, st[1]);
    if (2 * r.nFirst < CcxNlSettings::kCentreNode && CcxNlSettings::kCentreNode < 2 * (r.nFirst + r.nCount)) {
      // N, the shears, T and the moments at the centre: the mean of the
      // two stations (the moments change linearly between them).
      for (int k = 0; k < 6; ++k) c[(size_t)k] = (st[0][(size_t)k] + st[1][(size_t)k]) / 2;
      bCentre = true;
    }
  }
  if (!bCentre) {
    strError.Format("member %d: no elastic element at its centre", f.nNo);
    return FALSE;
  }
  LineStations(f, c, at, span, bLumped, out, dResidual);
  return TRUE;
}

CcxVec CcxNlStationTranslation(const CcxFrame& f, int k, const std::map<int, CcxVec>& u) {
  const std::vector<int> at = CcxNlStationNodes();
  const int i = 2 * k;
  // The element holding the station: nodes at[2e], at[2e+1], at[2e+2].
  size_t e = 0;
  while (2 * e + 2 < at.size() - 0 && at[2 * e + 2] < i) ++e;
  const int a = at[2 * e], m = at[2 * e + 1], b = at[2 * e + 2];
  const double xi = 2.0 * (i - m) / (b - a);
  const double w[3] = {xi * (xi - 1) / 2, 1 - xi * xi, xi * (xi + 1) / 2};
  CcxVec out{};
  const int nodes[3] = {f.nodes[a], f.nodes[m], f.nodes[b]};
  for (int j = 0; j < 3; ++j) {
    auto it = u.find(nodes[j]);
    if (it == u.end()) continue;
    for (int d = 0; d < 3; ++d) out[d] += w[j] * it->second[d];
  }
  return out;
}

void CcxNlStoreReactionSum(CcxNlPeaks total, DBPostCase& pc) {
  Round(total.max.data(), (int)total.max.size());
  Round(total.min.data(), (int)total.min.size());
  pc.reacSum = PeakRow(total);
  pc.bReacSum = true;
}

double CcxNlCurve::Tangent(double dShear, double dRoof) const {
  if (m_points.empty()) return 0;
  const double du = dRoof - m_dGravityRoof - m_dRoof;
  return du != 0 ? (dShear - m_dGravityShear - m_points.back().dShear) / du : 0;
}

BOOL CcxNlCurve::Add(int nStep, double dShear, double dRoof, double dApplied, CString& strError) {
  const double shear = dShear - m_dGravityShear, roof = dRoof - m_dGravityRoof;
  if (std::fabs(shear - dApplied) > kShearTolerance * std::fabs(dApplied)) {
    strError.Format("step %d: the base shear %.6g differs from the applied lateral load %.6g by more than %g %%",
                    nStep, shear, dApplied, 100 * kShearTolerance);
    return FALSE;
  }
  if (!m_points.empty() && !(roof > m_dRoof)) {
    strError.Format("step %d: the roof displacement %.6g does not grow (step %d: %.6g)", nStep, roof,
                    m_points.back().nStep, m_dRoof);
    return FALSE;
  }
  const double secant = roof != 0 ? shear / roof : 0;
  if (!m_points.empty() && secant > m_dSecant) {
    strError.Format("step %d: the secant stiffness %.6g rises (step %d: %.6g)", nStep, secant, m_points.back().nStep,
                    m_dSecant);
    return FALSE;
  }
  if (m_points.empty()) m_dFirst = secant;
  m_dSecant = secant;
  m_dRoof = roof;
  m_points.push_back({nStep, ZynSignificant7(shear), ZynSignificant7(roof)});
  return TRUE;
}

std::array<double, 12> CcxLinkToLocal(const CcxVec& pi, const CcxVec& pj, const std::array<double, 12>& global) {
  CcxVec x{pj[0] - pi[0], pj[1] - pi[1], pj[2] - pi[2]}, y, z;
  const double len = std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]);
  for (double& v : x) v /= len;
  CcxLocalAxes(x, y, z);
  std::array<double, 12> out{};
  for (int part = 0; part < 4; ++part) {
    const double* g = global.data() + 3 * part;
    double* l = out.data() + 3 * part;
    l[0] = g[0] * x[0] + g[1] * x[1] + g[2] * x[2];
    l[1] = g[0] * y[0] + g[1] * y[1] + g[2] * y[2];
    l[2] = g[0] * z[0] + g[1] * z[1] + g[2] * z[2];
  }
  return out;
}

BOOL CcxNlReadRun(const std::string& dat, CcxDat& run, CString& strError) {
  std::ifstream file(dat, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  if (!file) {
    strError = ("cannot read " + dat).c_str();
    return FALSE;
  }
  std::istringstream parse(text.str()), sections(text.str());
  if (!CcxReadDat(parse, run, strError) || !CcxReadSectionPrints(sections, run.sections, strError)) {
    const CString why = strError;
    strError.Format("%s: %s", dat.c_str(), why.GetString());
    return FALSE;
  }
  const std::string frd = dat.substr(0, dat.rfind('.')) + ".frd";
  std::ifstream frdFile(frd, std::ios::binary);
  if (!frdFile) {
    strError = ("cannot read " + frd).c_str();
    return FALSE;
  }
  // A run whose increment would not converge ends its result file without
  // the end mark; what it printed up to there counts.
  if (!CcxReadFrd(frdFile, run.frd, strError, {"STRESS"}, true)) {
    const CString why = strError;
    strError.Format("%s: %s", frd.c_str(), why.GetString());
    return FALSE;
  }
  return TRUE;
}

BOOL CcxNlResultsInto(CDBDoc& doc, const CcxDeck& deck, const std::vector<CcxDat>& runs,
                      std::vector<CcxNlSummary>& summary, CString& strError, CcxNlHistoryObserver* pObserver) {
  CMDBCtrl* mdb = doc.GetMDBCtrl();
  CDataBase* pPost = mdb ? mdb->GetDBPost() : nullptr;
  CPostResults* results = mdb ? mdb->GetPostResults() : nullptr;
  if (!pPost || !results) {
    strError = "the model has no results";
    return FALSE;
  }
  if (runs.size() != CcxNlCases().size()) {
    strError.Format("expected the output of %zu runs", CcxNlCases().size());
    return FALSE;
  }
  const NlReader reader(deck);
  const CcxStaticCase gravity = CcxNlGravity(deck);
  summary.assign(runs.size(), {});
  CArray<UINT> polcKeys, thncKeys;
  CArray<T_PPOLC_D> polc;
  CArray<T_PTHNC_D> thnc;
  const std::vector<CcxFrame>& frames = deck.Frames();
  const std::vector<CcxWall>& walls = deck.Walls();
  // The hinges of the two analyses, offered every output like the rest.
  std::vector<CcxHinge> hinges[2];
  for (int a = 0; a < 2; ++a)
    if (!CcxModelHinges(doc, deck, a == 0, hinges[a], strError)) return FALSE;
  for (size_t c = 0; c < runs.size(); ++c) {
    const CcxNlCase& nc = CcxNlCases()[c];
    std::string why;
    const CcxStaticCase* lateral = CcxNlLateral(deck, nc.nDir, why);
    if (!lateral) {
      if (why.empty())
        strError.Format("%s: the model has no earthquake case along %c", nc.name, nc.nDir ? 'Y' : 'X');
      else
        strError = CString(nc.name) + ": " + why.c_str();
      return FALSE;
    }
    const std::vector<Output> outs = Outputs(runs[c], walls.size());
    CcxNlSummary& sum = summary[c];
    sum.nSteps = (int)outs.size();
    sum.nPlanned = nc.bPushover ? CcxNlSettings::kPushoverIncrements : CcxNlSettings::HistorySteps();
    if (outs.empty()) {
      strError.Format("%s: no complete output step", nc.name);
      return FALSE;
    }
    const UINT nKey = (UINT)(nc.bPushover ? c + 1 : c - 1);
    if (nc.bPushover) {
      const int n = CcxNlSettings::kPushoverIncrements;
      // The pushover's own load is applied from the state the gravity step
      // ends in: its curve is measured from there.
      Snapshot g;
      const CcxDat::Block* gravityDisp = EndOfGravity(runs[c], "displacements");
      const CcxDat::Block* gravityReac = EndOfGravity(runs[c], "forces");
      if (!gravityDisp || !gravityReac) {
        strError.Format("%s: no displacements or support forces printed at the end of the gravity step", nc.name);
        return FALSE;
      }
      if (!reader.ReadBase(*gravityDisp, *gravityReac, 1, nc.nDir, &gravity, g, strError)) {
        const CString why = strError;
        strError.Format("%s gravity step: %s", nc.name, why.GetString());
        return FALSE;
      }
      CcxNlCurve curve(g.dShear, g.dRoof);
      CcxHingeStep hingeStep(frames, hinges[0], true);
      for (size_t i = 0; i < outs.size(); ++i) {
        const int step = (int)std::lround((outs[i].dTime - 1) * n);
        if (step != (int)i + 1 || std::fabs((outs[i].dTime - 1) * n - step) > 1e-6) {
          strError.Format("%s: output at time %g, where step %zu belongs at %g", nc.name, outs[i].dTime, i + 1,
                          1 + (double)(i + 1) / n);
          return FALSE;
        }
        const double factor = CcxNlSettings::kPushoverFactor * step / n;
        const CcxStaticCase loads = StepLoads(gravity, *lateral, nc.nDir, factor);
        Snapshot s;
        if (!reader.Read(outs[i], nc.nDir, &loads, s, strError)) {
          const CString why = strError;
          strError.Format("%s step %d: %s", nc.name, step, why.GetString());
          return FALSE;
        }
        // The tool's checks of the step: the curve's (the reactions carry
        // the applied lateral load over what they carry of gravity, the roof
        // moves on, the secant stiffness never rises), the members balance
        // at the joints.
        double applied = 0;
        for (const auto& [node, f] : lateral->loads) applied += factor * f[nc.nDir];
        if (!curve.Points().empty() && curve.Tangent(s.dShear, s.dRoof) < kStrengthTangent * curve.FirstSecant()) {
          sum.nSteps = (int)i;
          sum.dStrengthTangent = curve.Tangent(s.dShear, s.dRoof) / curve.FirstSecant();
          break;
        }
        if (!curve.Add(step, s.dShear, s.dRoof, applied, strError)) {
          const CString why = strError;
          strError.Format("%s %s", nc.name, why.GetString());
          return FALSE;
        }
        const double secant = curve.Secant(), first = curve.FirstSecant();
        const bool bYielded = first != 0 && secant < kYieldedAt * first;
        CcxStaticCase named = loads;
        named.strName = (std::string(nc.name) + " step " + std::to_string(step)).c_str();
        // The members balance at the joints: within the linear cases'
        // tolerance while elastic, a looser one once members yield (the
        // pipe braces' forces are the printed ones, which stray there).
        double worst = 0;
        CString joints;
        if (!CcxCheckJoints(frames, s.frames, named, reader.Skip(), joints, bYielded ? kJointYielded : kJointElastic,
                            &worst)) {
          strError.Format("%s: %s", nc.name, joints.GetString());
          return FALSE;
        }
        sum.dJoint = std::max(sum.dJoint, worst);
        sum.dResidual = std::max(sum.dResidual, s.dBig > 0 ? s.dResidual / s.dBig : 0);
        DBPostCase& pc = results->Steps().Add(17, nKey, step);
        for (auto& [node, v] : s.disp) {
          Round(v.data(), 6);
          pc.rows[DBPQ_DISP].Append((UINT)node, Single(v.data(), 6));
        }
        for (auto& [node, v] : s.reac) {
          Round(v.data(), 6);
          pc.rows[DBPQ_REAC].Append((UINT)node, Single(v.data(), 6));
        }
        for (size_t f = 0; f < frames.size(); ++f) pc.rows[DBPQ_MEMB].Append((UINT)frames[f].nNo, FitRow(s.frames[f]));
        for (size_t w = 0; w < walls.size(); ++w) pc.rows[DBPQ_MEMB].Append((UINT)walls[w].nNo, FitRow(s.walls[w]));
        for (size_t l = 0; l < s.links.size(); ++l) {
          Round(s.links[l].data(), 12);
          pc.rows[DBPQ_ELNK].Append(reader.Links()[l].nKey, Single(s.links[l].data(), 12));
        }
        for (DBPostRows& r : pc.rows) r.Finish();
        std::vector<std::array<CcxVec, 9>> u;
        if (!StationTranslations(frames, outs[i], u, strError)) {
          const CString why = strError;
          strError.Format("%s step %d: %s", nc.name, step, why.GetString());
          return FALSE;
        }
        hingeStep.Offer(u, s.frames, step);
        sum.hinges = hingeStep.Worst();
        sum.dShear = curve.Points().back().dShear;
        sum.dRoof = curve.Points().back().dDisp;
        sum.dSecantRatio = first != 0 ? secant / first : 0;
      }
      if (sum.nSteps == n && !(sum.dSecantRatio < kYieldedSecant)) {
        strError.Format("%s: the last step's secant stiffness is %.4g of the first step's; the members have not "
                        "yielded (at most %g)",
                        nc.name, sum.dSecantRatio, kYieldedSecant);
        return FALSE;
      }
      results->Add(17, nKey);
      results->Steps().AddCurve(17, nKey) = curve.Points();
      if (!hingeStep.Values(results->Hinges().Add(17, nKey), strError)) {
        const CString why = strError;
        strError.Format("%s hinges: %s", nc.name, why.GetString());
        return FALSE;
      }
      T_PPOLC_D p;
      p.strName = nc.name;
      p.nSetting = 0;
      p.nIncStep = sum.nSteps;
      p.nStepFactor = 1;
      polcKeys.Add(nKey);
      polc.Add(p);
      continue;
    }
    // A history: peaks with their times (from the record's start) of every
    // quantity, offered output by output.
    std::map<int, CcxNlPeaks> disp, reac;
    // The nodes' displacements from the rest state the gravity step ends
    // in, for their velocities and accelerations; times and the ground's
    // acceleration at each sample, the rest state first.
    const CcxDat::Block* rest = EndOfGravity(runs[c], "displacements");
    if (!rest) {
      strError.Format("%s: no displacements printed at the end of the gravity step", nc.name);
      return FALSE;
    }
    std::map<int, CcxSeries> motion;
    std::vector<double> sampleTimes{0.0}, ground{0.0};
    std::vector<CcxNlPeaks> memb(frames.size() + walls.size()), links(reader.Links().size());
    CcxNlPeaks total;
    CcxHingeStep hingeStep(frames, hinges[1], false);
    double floorLevel = 1e300;   // the lowest floor's: its masses' level
    for (const auto& [n, m] : deck.Masses()) floorLevel = std::min(floorLevel, deck.Positions().at(n)[2]);
    for (size_t i = 0; i < outs.size(); ++i) {
      const double t = outs[i].dTime - 1;
      const double grid = CcxNlSettings::kHistoryStep;
      if (std::fabs(t - (double)(i + 1) * grid) > 1e-6) {
        strError.Format("%s: output at time %g, where output %zu belongs at %g", nc.name, t, i + 1, (i + 1) * grid);
        return FALSE;
      }
      const double tGrid = std::round(t / CcxGroundMotion::kStep) * CcxGroundMotion::kStep;
      // The inertia loads change with time; the joints balance the
      // members with gravity alone where no mass stands.
      Snapshot s;
      if (!reader.Read(outs[i], nc.nDir, &gravity, s, strError)) {
        const CString why = strError;
        strError.Format("%s: %s", nc.name, why.GetString());
        return FALSE;
      }
      sum.dResidual = std::max(sum.dResidual, s.dBig > 0 ? s.dResidual / s.dBig : 0);
      // What the part below the lowest story carries: the supports' forces
      // and the inertia loads the deck applies (-scale m a_g) to the masses
      // on the floor that story stands on, which reach the supports through
      // the links below it, not through the story (their own motion
      // relative to the ground is the links' stretch, negligible).
      const double ag = CcxNlSettings::kHistoryScale * CcxGroundMotion::At((int)std::lround(tGrid / CcxGroundMotion::kStep));
      std::map<int, std::array<double, 6>> held = s.reac;
      for (const auto& [n, m] : deck.Masses())
        if (deck.Positions().at(n)[2] < floorLevel + 1e-6) held[n][(size_t)nc.nDir] -= m * ag;
      if (pObserver &&
          !pObserver->OnOutput(nc.name, nKey, tGrid, frames, s.frames, walls, s.walls, s.disp, held, strError))
        return FALSE;
      for (const auto& [n, v] : s.disp) disp[n].Offer(v.data(), 6, tGrid);
      sampleTimes.push_back(tGrid);
      ground.push_back(CcxNlSettings::kHistoryScale * CcxGroundMotion::At((int)std::lround(tGrid / CcxGroundMotion::kStep)));
      for (const auto& [n, v] : s.disp) {
        auto it = rest->rows.find(n);
        if (it == rest->rows.end() || it->second.size() < 3) {
          strError.Format("%s: node %d has no displacement at the end of the gravity step", nc.name, n);
          return FALSE;
        }
        CcxSeries& series = motion[n];
        series.resize(i + 1, {});
        std::array<double, 6> d{};
        for (int k = 0; k < 3; ++k) d[(size_t)k] = v[(size_t)k] - it->second[(size_t)k];
        series.push_back(d);
      }
      for (const auto& [n, v] : s.reac) reac[n].Offer(v.data(), 6, tGrid);
      std::array<double, 6> all{};
      for (const auto& [n, v] : s.reac)
        for (int d = 0; d < 6; ++d) all[d] += v[d];
      total.Offer(all.data(), 6, tGrid);
      for (size_t f = 0; f < frames.size(); ++f) memb[f].Offer(s.frames[f].data(), 54, tGrid);
      for (size_t w = 0; w < walls.size(); ++w) memb[frames.size() + w].Offer(s.walls[w].data(), 54, tGrid);
      for (size_t l = 0; l < s.links.size(); ++l) links[l].Offer(s.links[l].data(), 12, tGrid);
      std::vector<std::array<CcxVec, 9>> u;
      if (!StationTranslations(frames, outs[i], u, strError)) {
        const CString why = strError;
        strError.Format("%s: %s", nc.name, why.GetString());
        return FALSE;
      }
      hingeStep.Offer(u, s.frames, tGrid);
      sum.hinges = hingeStep.Worst();
    }
    if (!hingeStep.Values(results->Hinges().Add(29, nKey), strError)) {
      const CString why = strError;
      strError.Format("%s hinges: %s", nc.name, why.GetString());
      return FALSE;
    }
    // The peak base shear: yielding keeps it below the linear history's
    // (same record, same direction) times the scale.
    sum.dShear = std::max(total.max[nc.nDir], -total.min[nc.nDir]);
    const DBPostCase* linear = results->Find(5, (UINT)(nc.nDir + 1));
    if (!linear) {
      strError.Format("%s: the model has no linear history along %c to compare with", nc.name, nc.nDir ? 'Y' : 'X');
      return FALSE;
    }
    const double dLinear = std::max(linear->reacSum.max[nc.nDir], -linear->reacSum.min[nc.nDir]);
    if (!(sum.dShear < CcxNlSettings::kHistoryScale * dLinear)) {
      strError.Format("%s: the peak base shear %.6g is not below the linear history's %.6g times %g", nc.name,
                      sum.dShear, dLinear, CcxNlSettings::kHistoryScale);
      return FALSE;
    }
    DBPostCase& pc = results->Add(29, nKey);
    auto store = [&](int q, UINT key, CcxNlPeaks& p) {
      Round(p.max.data(), (int)p.max.size());
      Round(p.min.data(), (int)p.min.size());
      pc.rows[q].Append(key, PeakRow(p));
    };
    for (auto& [n, p] : disp) store(DBPQ_DISP, (UINT)n, p);
    // Velocities and accelerations; as in the linear histories a peak at
    // time 0, where the record starts at rest, must be the rest state's 0.
    for (auto& [n, series] : motion) {
      series.resize(sampleTimes.size(), {});
      CcxNlMotion m = CcxNlNodeMotion(series, sampleTimes, ground, nc.nDir, CcxNlSettings::kHistoryStep);
      const std::pair<const char*, CcxNlPeaks*> parts[3] = {{"velo", &m.velo}, {"accl", &m.accl}, {"raccl", &m.raccl}};
      for (const auto& [name, p] : parts) {
        CcxPeaks check;
        for (int d = 0; d < 6; ++d) {
          check.max[d] = p->max[(size_t)d];
          check.min[d] = p->min[(size_t)d];
          check.tmax[d] = p->tmax[(size_t)d];
          check.tmin[d] = p->tmin[(size_t)d];
        }
        if (const std::string why = CcxCheckPeaks(check); !why.empty()) {
          strError.Format("%s %s node %d: %s", nc.name, name, n, why.c_str());
          return FALSE;
        }
      }
      store(DBPQ_VELO, (UINT)n, m.velo);
      store(DBPQ_ACCL, (UINT)n, m.accl);
      store(DBPQ_RACCL, (UINT)n, m.raccl);
    }
    for (auto& [n, p] : reac) store(DBPQ_REAC, (UINT)n, p);
    for (size_t f = 0; f < frames.size(); ++f) store(DBPQ_MEMB, (UINT)frames[f].nNo, memb[f]);
    for (size_t w = 0; w < walls.size(); ++w) store(DBPQ_MEMB, (UINT)walls[w].nNo, memb[frames.size() + w]);
    for (size_t l = 0; l < links.size(); ++l) store(DBPQ_ELNK, reader.Links()[l].nKey, links[l]);
    for (DBPostRows& r : pc.rows) r.Finish();
    CcxNlStoreReactionSum(total, pc);
    T_PTHNC_D t;
    t.strName = nc.name;
    t.bOneResult = 0;
    t.nSteps = (int)outs.size();
    thncKeys.Add(nKey);
    thnc.Add(t);
  }
  // The links, named after their ends.
  CArray<UINT> linkKeys;
  CArray<T_PELNK_D> linkRecs;
  for (size_t l = 0; l < reader.Links().size(); ++l) {
    T_PELNK_D r;
    r.nNodeI = (UINT)reader.Links()[l].nI;
    r.nNodeJ = (UINT)reader.Links()[l].nJ;
    r.strName = ("L" + std::to_string(reader.Links()[l].nKey)).c_str();
    linkKeys.Add(reader.Links()[l].nKey);
    linkRecs.Add(r);
  }
  auto replace = [&](auto* table, auto& keys, auto& recs) {
    CArray<UINT> old;
    table->GetKeyList(old);
    return (!old.GetSize() || table->TR_Del(old)) && (!keys.GetSize() || table->TR_Add(keys, recs));
  };
  if (!replace(pPost->Get<CClassPPolc>(), polcKeys, polc) || !replace(pPost->Get<CClassPThnc>(), thncKeys, thnc) ||
      !replace(pPost->Get<CClassPElnk>(), linkKeys, linkRecs)) {
    strError = "the nonlinear cases' records could not be stored";
    return FALSE;
  }
  return CcxStoreHinges(doc, hinges[0], true, strError) && CcxStoreHinges(doc, hinges[1], false, strError);
}
