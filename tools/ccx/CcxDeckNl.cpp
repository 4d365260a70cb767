#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>

#include "CcxDeck.h"
#include "CcxDeckNl.h"
#include "CcxResults.h"

namespace {

constexpr CcxNlCase kCases[] = {{"PO-X", true, 0}, {"PO-Y", true, 1}, {"NTHX", false, 0}, {"NTHY", false, 1}};

// Where members yield the solver's Newton iterations converge slowly; by
// default it cuts an increment back once four iterations have not
// converged fast enough, and the histories then crawl at a hundredth of a
// second. Eight iterations before that check (and ten before the next)
// let most increments finish whole.
constexpr const char* kControls = "*CONTROLS, PARAMETERS=TIME INCREMENTATION\n8, 10\n";

void NodeSet(std::string& o, const char* name, const std::set<int>& ns) {
  o += CcxFmt("*NSET, NSET=%s\n", name);
  size_t i = 0;
  for (int n : ns) {
    o += CcxFmt("%d%s", n, i % 8 == 7 || i + 1 == ns.size() ? "\n" : ", ");
    ++i;
  }
}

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

std::vector<int> CcxNlStationNodes() {
  std::vector<int> out{0};
  for (const CcxMergedElement& r : CcxNlSettings::kFrameLayout)
    out.insert(out.end(), {2 * r.nFirst + r.nCount, 2 * (r.nFirst + r.nCount)});
  return out;
}

std::vector<int> CcxNlForceNodes() {
  std::vector<int> out;
  for (const CcxMergedElement& r : CcxNlSettings::kFrameLayout)
    if (!r.bPlastic) out.push_back(2 * r.nFirst + r.nCount);
  return out;
}

double CcxNlRoundPeriod(double t) {
  if (!(t > 0)) return t;
  const double scale = std::pow(10.0, 3 - (int)std::floor(std::log10(t)));
  return std::round(t * scale) / scale;
}

int CcxNlCaseIndex(const char* name) {
  for (size_t i = 0; i < std::size(kCases); ++i)
    if (!std::strcmp(name, kCases[i].name)) return (int)i;
  return -1;
}

std::string CcxNlPlasticMaterial(const std::string& name, double sigmaY) {
  return CcxFmt("%s_P%.0f", name.c_str(), sigmaY);
}

std::string CcxNlPlasticCard(double sigmaY, double E) {
  // The slight hardening keeps a yielded end element's tangent stiffness
  // above zero: the members' inner nodes carry no mass, and a member whose
  // two ends have yielded through would otherwise leave them without any
  // stiffness.
  return CcxFmt("*PLASTIC\n%.9g, 0\n%.9g, %.9g\n", sigmaY,
                sigmaY + CcxNlSettings::kHardening * E * CcxNlSettings::kHardeningStrain,
                CcxNlSettings::kHardeningStrain);
}

std::string CcxDeck::WriteNl(int nCase, const double dPeriods[2], const std::vector<double>& plasticStress) const {
  const CcxNlCase& nc = kCases[nCase];
  std::string o;
  WriteModel(o, CcxFmt("%s %s", nc.bPushover ? "pushover" : "nonlinear time history", nc.name), &plasticStress,
             CcxNlSettings::kFrameLayout);
  // The frame members' nodes (CcxNlStationNodes), whose translations the
  // results read, and the elastic elements' middles (CcxNlForceNodes),
  // whose section forces the member values read. (The solver writes the
  // section forces of a node that beams of two kinds share, a support's pin
  // or a link's end, twice; the links' forces come from the balance at
  // their ends.)
  std::set<int> stations, forces;
  for (const CcxFrame& f : m_frames) {
    for (int i : CcxNlStationNodes()) stations.insert(f.nodes[i]);
    for (int i : CcxNlForceNodes()) forces.insert(f.nodes[i]);
  }
  NodeSet(o, "NFORCE", forces);
  NodeSet(o, "NSTATION", stations);

  int nElem = 0, nNode = 0;
  for (const ElemSet& s : m_sets)
    for (const Elem& e : s.elems) nElem = std::max(nElem, e.nId);
  nElem += (int)m_mass.size();   // the mass elements follow the sets
  for (const auto& [n, p] : m_pos) nNode = std::max(nNode, n);
  if (!nc.bPushover) {
    // Mass-proportional damping as dashpots from every mass to a held
    // point a metre away along x and along y: c = a0 m with the Rayleigh
    // mass coefficient of kDamping at the first two periods.
    const double pi = 3.14159265358979323846;
    const double w1 = 2 * pi / dPeriods[0], w2 = 2 * pi / dPeriods[1];
    const double a0 = 2 * CcxNlSettings::kDamping * w1 * w2 / (w1 + w2);
    o += CcxFmt("** mass-proportional damping a0 = %.9g 1/s (periods %.9g s, %.9g s)\n", a0, dPeriods[0], dPeriods[1]);
    std::string nodes = "*NODE, NSET=NGROUND\n";
    std::map<std::string, std::vector<std::pair<int, int>>> byValue;
    for (const auto& [n, m] : m_mass)
      for (int d = 0; d < 2; ++d) {
        const CcxVec& p = m_pos.at(n);
        nodes += CcxFmt("%d, %.9g, %.9g, %.9g\n", ++nNode, p[0] + (d == 0), p[1] + (d == 1), p[2]);
        byValue[CcxFmt("%.9g", a0 * m)].emplace_back(n, nNode);
      }
    o += nodes;
    int setNo = 0;
    for (const auto& [c, pairs] : byValue) {
      o += CcxFmt("*ELEMENT, TYPE=DASHPOTA, ELSET=D%d\n", ++setNo);
      for (const auto& [a, b] : pairs) o += CcxFmt("%d, %d, %d\n", ++nElem, a, b);
      o += CcxFmt("*DASHPOT, ELSET=D%d\n\n%s\n", setNo, c.c_str());
    }
    o += "*BOUNDARY\nNGROUND, 1, 3\n";
  }

  // Gravity: the dead and the live load cases' loads (those along the
  // frames' spans, where the gravity case holds any, on the merged
  // elements).
  const CcxStaticCase gravityCase = CcxNlGravity(*this);
  const std::map<int, CcxVec> gravity = DeckLoads(gravityCase, CcxNlSettings::kFrameLayout);
  const std::map<int, CcxVec>& gravityMoments = gravityCase.moments;
  std::string why;   // two cases along the push: the tools refuse before the deck is written
  const CcxStaticCase* lateral = CcxNlLateral(*this, nc.nDir, why);
  auto output = [&](const char* when) {
    o += CcxFmt("*NODE PRINT, NSET=NMODEL%s\nU\n*NODE PRINT, NSET=NSUP%s\nRF\n*NODE PRINT, NSET=NSTATION%s\nU\n", when,
             when, when);
    for (const CcxWall& w : m_walls)
      o += "*SECTION PRINT, SURFACE=" + w.MidSurface() + ", NAME=P" + w.MidSurface() + when + "\nSOF, SOM\n";
    o += CcxFmt("*EL FILE, SECTION FORCES, NSET=NFORCE%s\nS\n", when);
    o += CcxFmt("*EL PRINT, ELSET=EFORCE%s\nS\n", when);
  };
  {
    // The output steps, in the second step's time (the solver takes them
    // before any step only): the pushover's equal load steps, the history's
    // time grid. The solver chooses its increments between them and cuts
    // them back where members yield.
    const int n = nc.bPushover ? CcxNlSettings::kPushoverIncrements : CcxNlSettings::kStretchSteps;
    const double dt = nc.bPushover ? 1.0 / n : CcxNlSettings::kHistoryStep;
    o += "*TIME POINTS, NAME=TP\n";
    for (int i = 1; i <= n; ++i) o += CcxFmt("%.9g%s", i * dt, i % 8 == 0 || i == n ? "\n" : ", ");
  }
  if (!nc.bPushover) {
    // The record on the solver's total time, which runs on from stretch to
    // stretch: the history starts when the gravity step (time 1) ends.
    const int n = CcxNlSettings::HistorySteps();
    o += "*AMPLITUDE, NAME=AGH, TIME=TOTAL TIME\n";
    for (int i = 0; i <= n; ++i)
      o += CcxFmt("%.9g, %.9g%s", 1 + i * CcxNlSettings::kHistoryStep, std::round(CcxGroundMotion::At(i) * 1e9) / 1e9 + 0.0,
                  i % 4 == 3 || i == n ? "\n" : ", ");
  }
  o += CcxFmt("** %s: gravity, dead and %g of the live load\n*STEP\n*STATIC\n*CLOAD, OP=NEW\n", nc.name,
           CcxNlSettings::kLiveShare);
  for (const auto& [n, f] : gravity)
    for (int d = 0; d < 3; ++d)
      if (f[d] != 0) o += CcxFmt("%d, %d, %.9g\n", n, d + 1, f[d]);
  for (const auto& [n, m] : gravityMoments)
    for (int d = 0; d < 3; ++d)
      if (m[d] != 0) o += CcxFmt("%d, %d, %.9g\n", n, d + 4, m[d]);
  o += "*NODE PRINT, NSET=NMODEL\nU\n*NODE PRINT, NSET=NSUP\nRF\n";
  // The result file's layout (beams at their own nodes) is set in the first
  // step only; the section forces under gravity come with it.
  o += "*EL FILE, SECTION FORCES, OUTPUT=2D, NSET=NFORCE\nS\n*EL PRINT, ELSET=EFORCE\nS\n";
  // The solver integrates a nonlinear history only after a step that asked
  // for energies: the first element set's total, a line a step.
  if (!nc.bPushover) o += "*EL PRINT, ELSET=E1, TOTALS=ONLY\nELSE\n";
  o += "*END STEP\n";

  if (nc.bPushover) {
    // The load factor grows linearly with the step time; the solver may cut
    // an increment back, and prints at the equal output steps only.
    const int n = CcxNlSettings::kPushoverIncrements;
    o += CcxFmt("** %s: lateral pattern times %g in %d output steps\n", nc.name, CcxNlSettings::kPushoverFactor, n);
    o += CcxFmt("*STEP, INC=%d\n*STATIC\n%.9g, 1, 1e-05, %.9g\n", CcxNlSettings::kPushoverMaxIncrements, 1.0 / n, 1.0 / n);
    o += kControls;
    o += "*CLOAD\n";
    if (lateral)
      for (const auto& [node, f] : lateral->loads)
        if (f[nc.nDir] != 0) o += CcxFmt("%d, %d, %.9g\n", node, nc.nDir + 1, CcxNlSettings::kPushoverFactor * f[nc.nDir]);
    output(", TIME POINTS=TP");
    o += "*END STEP\n";
    return o;
  }
  // The stretches, each a step: the loads and the restart request of the
  // first carry on into the rest. Each states its output requests again:
  // a run taken up from a restart record keeps the requests but not their
  // time points, and would then choose other increments than a run
  // straight through.
  const int nStretches = CcxNlSettings::HistoryStretches();
  for (int s = 0; s < nStretches; ++s) {
    const int first = s * CcxNlSettings::kStretchSteps;
    const int steps = std::min(CcxNlSettings::kStretchSteps, CcxNlSettings::HistorySteps() - first);
    o += CcxFmt("** %s: ground motion times %g, direct integration, stretch %d of %d (%.9g to %.9g s)\n"
                "*STEP, INC=%d\n*DYNAMIC, ALPHA=%g\n%.9g, %.9g, %g, %.9g\n",
                nc.name, CcxNlSettings::kHistoryScale, s + 1, nStretches, first * CcxNlSettings::kHistoryStep,
                (first + steps) * CcxNlSettings::kHistoryStep, CcxNlSettings::kHistoryMaxIncrements,
                CcxNlSettings::kIntegratorAlpha, CcxNlSettings::kHistoryStep, steps * CcxNlSettings::kHistoryStep,
                CcxNlSettings::kHistoryMinIncrement, CcxNlSettings::kHistoryStep);
    o += kControls;
    if (s == 0) {
      o += "*RESTART, WRITE, FREQUENCY=1, OVERLAY\n*CLOAD, AMPLITUDE=AGH\n";
      for (const auto& [n, m] : m_mass) o += CcxFmt("%d, %d, %.9g\n", n, nc.nDir + 1, -CcxNlSettings::kHistoryScale * m);
    }
    output(", TIME POINTS=TP");
    o += "*END STEP\n";
  }
  return o;
}

bool CcxNlPeriods(const char* model, const char* dat, double periods[2], std::string& why) {
  std::ifstream file(dat, std::ios::binary);
  CcxDat out;
  CString err;
  if (!file) {
    why = std::string("cannot read ") + dat;
    return false;
  }
  if (!CcxReadDat(file, out, err)) {
    why = std::string(dat) + ": " + err.str();
    return false;
  }
  if (out.modes.size() < 2 || out.modes[0].dOmega <= 0 || out.modes[1].dOmega <= 0) {
    why = std::string(dat) + ": fewer than two modes, the damping of " + model + "'s histories needs two";
    return false;
  }
  const double pi = 3.14159265358979323846;
  for (int i = 0; i < 2; ++i) periods[i] = CcxNlRoundPeriod(2 * pi / out.modes[i].dOmega);
  return true;
}
