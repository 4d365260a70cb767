// The results tool on the frame engine's runs: a member's stations by
// statics from its end forces and span loads; and the four runs of a small
// tower (tests/fixtures/frame/tower2.json, two stories of one bay and the
// generator's core walls, with the post tables of its parts) read into its
// post results: the step rows against the engine's end forces, the
// capacity curve against its reactions, a history's peaks with their times,
// the hinges' values as the engine reports them, the walls' cells and cuts
// checked at every step, and the refusals on edited copies (a hinge past its
// curve, a base shear off the applied load, a hinge the engine does not
// report, a wall cell's strain off its forces, a wall cut off its cells).
//
// The fixtures were made by (the push in steps the engine takes whole, so
// that the walls' laws replayed on the recorded steps follow its cells):
//   zyn-make-sample --stories 2 --bays-x 1 --bays-y 1 -o tower2.json
//   zyn-frame tower2.json pushover X --steps 3 --drift 0.003 -o tower2-PO-X.out   (Y alike)
//   zyn-frame tower2.json history X --duration 0.04 -o tower2-NTHX.out     (Y alike)
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "../support/CommandOutput.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CModelFile.h"
#include "CcxResults.h"
#include "CcxDeckNl.h"
#include "CcxEngineRun.h"
#include "CcxNlResults.h"
#include "FrBeam.h"
#include "ToolRounding.h"
#include "zyn_db.h"
#include "zyn_post.h"

namespace fs = std::filesystem;

namespace {

const std::string kEngDir = std::string(ZYN_FIXTURE_DIR) + "/frame/";
const std::string kEngModel = kEngDir + "tower2.json";

std::vector<std::string> EngRuns() {
  std::vector<std::string> out;
  for (const CcxNlCase& c : CcxNlCases()) out.push_back(kEngDir + "tower2-" + c.name + ".out");
  return out;
}

std::string EngRead(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The four runs read into the tower's results; FALSE with the tool's reason.
struct EngLoaded {
  CDBDoc doc;
  CcxDeck deck;
  std::vector<CcxNlSummary> summary;
  CString err;
  BOOL bOk = FALSE;
  explicit EngLoaded(const std::vector<std::string>& runs) {
    // The model as the linear results leave it: with the post tables of its
    // parts, which the hinge results name their members by.
    CDataBase db;
    if (!CModelFile::Load(kEngModel.c_str(), db, nullptr, err)) return;
    nlohmann::json tables = nlohmann::json::object();
    CcxPostModelTables(db, tables);
    tables["cases"] = nlohmann::json::array();
    if (!doc.LoadModelFromText(CcxModelWithResults(db, tables), err) ||
        !deck.Build(*doc.GetMDBCtrl()->GetModelDB(), err))
      return;
    bOk = CcxNlResultsInto(doc, deck, runs, summary, err);
  }
  CPostResults& Results() { return *doc.GetMDBCtrl()->GetPostResults(); }
};

// The tower read once for the tests that only look.
EngLoaded& EngTower() {
  static EngLoaded loaded(EngRuns());
  return loaded;
}

// Every step of analysis a of a run.
std::vector<CcxEngineStep> EngSteps(const std::string& path, int a) {
  CcxEngineRun run;
  std::string why;
  std::vector<CcxEngineStep> out;
  EXPECT_TRUE(run.Open(path, why)) << why;
  EXPECT_TRUE(run.Start(a, why)) << why;
  for (int k = 0; k < run.Analysis(a).nSteps; ++k) {
    out.emplace_back();
    EXPECT_TRUE(run.Next(out.back(), why)) << why;
  }
  return out;
}

// The element index of a frame member in a run's list.
int EngElementOf(const std::string& path, unsigned nKey) {
  CcxEngineRun run;
  std::string why;
  EXPECT_TRUE(run.Open(path, why)) << why;
  for (size_t e = 0; e < run.Elements().size(); ++e)
    if (run.Elements()[e].first == "beam" && run.Elements()[e].second == nKey) return (int)e;
  return -1;
}

// A copy of run c with `edit` applied to its text, in dir.
std::vector<std::string> EngEdited(const fs::path& dir, size_t c, const std::function<void(std::string&)>& edit) {
  std::vector<std::string> runs = EngRuns();
  std::string text = EngRead(runs[c]);
  edit(text);
  const fs::path to = dir / fs::path(runs[c]).filename();
  std::ofstream(to, std::ios::binary) << text;
  runs[c] = to.string();
  return runs;
}

// The first line of text starting with `head` at or after `from`; its
// position and length.
std::pair<size_t, size_t> EngLineAt(const std::string& text, const std::string& head, size_t from = 0) {
  size_t at = text.find("\n" + head, from);
  EXPECT_NE(at, std::string::npos) << head;
  ++at;
  return {at, text.find('\n', at) - at};
}

// Adds d to the k-th word after `head` of the first line starting with it at
// or after `from`, written back as the engine writes a real.
void EngEditReal(std::string& text, const std::string& head, size_t from, int k, double d) {
  const auto [at, len] = EngLineAt(text, head, from);
  size_t a = at + head.size();
  for (int i = 0; i < k; ++i) a = text.find(' ', a) + 1;
  const size_t b = std::min(text.find(' ', a), at + len);
  char v[40];
  std::snprintf(v, sizeof v, "%.9e", std::strtod(text.c_str() + a, nullptr) + d);
  text.replace(a, b - a, v);
}

// Row key of rows; false when there is none.
bool EngRowOf(const DBPostRows& rows, UINT nKey, DBPostRow& out) {
  const size_t i = rows.IndexOf(nKey);
  if (i == DBPostRows::npos) return false;
  rows.RowAt(i, out);
  return true;
}

}  // namespace

TEST(EngineResults, StationsFollowFromTheEndForcesByStatics) {
  // A level beam of 6 m fixed at both ends under 10 kN/m: hogging 30 kN m
  // at the ends (My > 0 puts its top in tension), sagging 15 at mid-span,
  // the shear (dMy/dx) rising from -30 to 30; the same at half the loads with half
  // the end forces; and end forces whose j moment the chord's P-Delta moment
  // (N psi L) has raised by 12, which the stations take as a line from i.
  FrBeamData d;
  d.xj = FrVec3(6, 0, 0);
  d.ni = 0, d.nj = 1;
  d.section.E = 3e7, d.section.G = 1.25e7, d.section.A = 0.12, d.section.J = 0.002, d.section.Iy = 0.0036,
  d.section.Iz = 0.0009;
  std::string why;
  auto beam = FrBeam::Make(d, why);
  ASSERT_TRUE(beam) << why;
  beam->SetLoads({{0.0, 6.0, FrVec3(0, 0, -10), FrVec3(0, 0, -10)}});
  struct Case {
    double factor, extra;
  };
  for (const Case& k : {Case{1.0, 0.0}, Case{0.5, 0.0}, Case{1.0, 12.0}}) {
    FrBeam::Vec12 fs;
    fs << 0, 0, 30, 0, -30, 0, 0, 0, 30, 0, 30, 0;
    fs *= k.factor;
    fs[10] += k.extra;
    for (double x : {0.0, 1.5, 3.0, 4.5, 6.0}) {
      double out[6];
      beam->StationForces(fs, k.factor, x, out);
      SCOPED_TRACE("factor " + std::to_string(k.factor) + " extra " + std::to_string(k.extra) + " x " +
                   std::to_string(x));
      EXPECT_NEAR(out[2], k.factor * (10 * x - 30), 1e-9);
      EXPECT_NEAR(out[4], k.factor * (30 - 30 * x + 5 * x * x) + k.extra * x / 6, 1e-9);
      EXPECT_NEAR(out[0], 0, 1e-12);
      EXPECT_NEAR(out[5], 0, 1e-12);
    }
  }
}

TEST(EngineResults, AStepsMemberRowsAreTheEnginesEndForces) {
  EngLoaded& t = EngTower();
  ASSERT_TRUE(t.bOk) << t.err.str();
  const std::string path = EngRuns()[0];
  const std::vector<CcxEngineStep> steps = EngSteps(path, 1);
  ASSERT_FALSE(steps.empty());
  const int n = (int)steps.size() - 1;
  const DBPostCase* pc = t.Results().Steps().Find(17, 1, n);
  ASSERT_NE(pc, nullptr);
  int checked = 0;
  for (const CcxFrame& f : t.deck.Frames()) {
    const int e = EngElementOf(path, f.nKey);
    ASSERT_GE(e, 0) << "member " << f.nNo;
    const std::vector<double>& fs = steps.back().f[(size_t)e];
    DBPostRow row;
    ASSERT_TRUE(EngRowOf(pc->rows[DBPQ_MEMB], (UINT)f.nNo, row)) << "member " << f.nNo;
    // Station 0: what the part towards j puts on the part towards i, the
    // opposite of what end i puts on the span; station 8's moments end j's.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(row.max[k], ZynSignificant7(-fs[(size_t)k])) << f.nNo << " " << k;
    for (int k : {4, 5}) EXPECT_NEAR(row.max[48 + k], fs[(size_t)(6 + k)], 1e-6 * (1 + std::fabs(fs[(size_t)(6 + k)])));
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

TEST(EngineResults, TheCurveIsTheReactionsFromTheGravityState) {
  EngLoaded& t = EngTower();
  ASSERT_TRUE(t.bOk) << t.err.str();
  for (size_t c = 0; c < 2; ++c) {
    const int dir = CcxNlCases()[c].nDir;
    const std::vector<CcxEngineStep> gravity = EngSteps(EngRuns()[c], 0), push = EngSteps(EngRuns()[c], 1);
    auto shear = [&](const CcxEngineStep& s) {
      double v = 0;
      for (const auto& [n, r] : s.r) v -= r[(size_t)dir];
      return v;
    };
    const std::vector<DBPostCurvePoint>* curve = t.Results().Steps().FindCurve(17, (UINT)(c + 1));
    ASSERT_NE(curve, nullptr);
    // The push's step 0 is the state gravity ends in.
    ASSERT_EQ(curve->size() + 1, push.size());
    EXPECT_EQ(t.summary[c].nSteps, (int)curve->size());
    for (size_t k = 0; k < curve->size(); ++k) {
      EXPECT_EQ((*curve)[k].nStep, (int)k + 1);
      EXPECT_EQ((*curve)[k].dShear, ZynSignificant7(shear(push[k + 1]) - shear(gravity.back())));
      EXPECT_GT((*curve)[k].dDisp, k ? (*curve)[k - 1].dDisp : 0.0);
    }
  }
}

TEST(EngineResults, AHistoryKeepsItsPeaksWithTheirTimes) {
  EngLoaded& t = EngTower();
  ASSERT_TRUE(t.bOk) << t.err.str();
  const std::vector<CcxEngineStep> steps = EngSteps(EngRuns()[2], 1);
  const DBPostCase* pc = t.Results().Find(29, 1);
  ASSERT_NE(pc, nullptr);
  // Every model node's displacement along X, and the supports' total.
  for (const auto& [n, key] : t.deck.ModelNodes()) {
    if (!steps.front().u.count(n)) continue;
    DBPostRow row;
    ASSERT_TRUE(EngRowOf(pc->rows[DBPQ_DISP], (UINT)n, row)) << "node " << n;
    double max = -1e300, tmax = 0;
    for (const CcxEngineStep& s : steps)
      if (s.u.at(n)[0] > max) max = s.u.at(n)[0], tmax = s.dTime;
    EXPECT_EQ(row.max[0], ZynSignificant7(max)) << "node " << n;
    EXPECT_DOUBLE_EQ(row.tmax[0], tmax) << "node " << n;
  }
  double min = 1e300, tmin = 0;
  for (const CcxEngineStep& s : steps) {
    double sum = 0;
    for (const auto& [n, r] : s.r) sum += r[0];
    if (sum < min) min = sum, tmin = s.dTime;
  }
  EXPECT_EQ(pc->reacSum.min[0], ZynSignificant7(min));
  EXPECT_DOUBLE_EQ(pc->reacSum.tmin[0], tmin);
  EXPECT_EQ(t.summary[2].nSteps, (int)steps.size());
}

TEST(EngineResults, TheHingesTakeTheEnginesDeformationsAndForces) {
  EngLoaded& t = EngTower();
  ASSERT_TRUE(t.bOk) << t.err.str();
  const std::string path = EngRuns()[0];
  const std::vector<CcxEngineStep> steps = EngSteps(path, 1);
  CcxEngineRun run;
  std::string why;
  ASSERT_TRUE(run.Open(path, why)) << why;
  const std::vector<DBHingeValues>* values = t.Results().Hinges().Find(17, 1);
  ASSERT_NE(values, nullptr);
  ASSERT_FALSE(values->empty());
  for (const DBHingeValues& v : *values) {
    ASSERT_EQ(v.steps.size() + 1, steps.size());
    for (size_t k = 0; k < v.steps.size(); ++k) {
      bool found = false;
      for (const CcxEngineHinge& h : steps[k + 1].h) {
        const CcxFrame* f = t.deck.FrameOf(run.Elements()[(size_t)h.nElem].second);
        if (!f || run.Elements()[(size_t)h.nElem].first != "beam" || (UINT)f->nNo != v.nMembK || h.nEnd != v.nLoc ||
            h.nComp != v.nComp)
          continue;
        found = true;
        EXPECT_EQ(v.steps[k].v[HV_D], ZynSignificant7(h.dDeform));
        EXPECT_EQ(v.steps[k].v[HV_F], ZynSignificant7(h.dForce));
      }
      EXPECT_TRUE(found) << "member " << v.nMembK << " end " << v.nLoc << " component " << v.nComp;
    }
  }
}

TEST(EngineResults, EachRefusalNamesItsPlace) {
  ScratchDir dir;
  const std::string path = EngRuns()[0];
  const std::vector<CcxEngineStep> steps = EngSteps(path, 1);
  ASSERT_GE(steps.size(), 3u);
  struct Case {
    const char* name;
    std::function<void(std::string&)> edit;
    std::string expected;
  };
  // Step k of the pushover's elements part.
  auto elementsStep = [](const std::string& text, int k) {
    const size_t part = text.rfind("zyn-frame elements 1");
    return text.find("\nstep " + std::to_string(k) + "\n", part);
  };
  const Case cases[] = {
      {"a hinge carrying three times its force",
       [&](std::string& text) {
         const auto [at, len] = EngLineAt(text, "h ", elementsStep(text, 2));
         std::istringstream in(text.substr(at, len));
         std::string h, e, end, comp, force, rest;
         in >> h >> e >> end >> comp >> force;
         std::getline(in, rest);
         char b[40];
         std::snprintf(b, sizeof b, "%.9e", 3 * std::strtod(force.c_str(), nullptr) + 1e4);
         text.replace(at, len, h + " " + e + " " + end + " " + comp + " " + b + rest);
       },
       "PO-X: step 2: member "},
      {"a reaction off by 200 kN",
       [&](std::string& text) {
         const size_t part = text.rfind("zyn-frame results 1");
         EngEditReal(text, "r ", text.find("\nstep 2 ", part), 2, -200);   // node, global, Fx
       },
       "PO-X: step 2: the base shear"},
      {"a hinge left out",
       [&](std::string& text) {
         const auto [at, len] = EngLineAt(text, "h ", elementsStep(text, 1));
         text.erase(at, len + 1);
       },
       "PO-X: step 1: the engine reports no hinge of member"},
      // A wall cell's first point: its strain along the wall 0.001 further in
      // compression than its forces follow from, then its shell's force along
      // the wall at its first corner, on the wall's bottom cut, 100 kN off.
      {"a wall cell's strain off its forces",
       [&](std::string& text) { EngEditReal(text, "w ", elementsStep(text, 2), 1, -0.001); },
       "point 0 step 2: the wall's laws give Nh = "},
      {"a wall cut off its cells",
       [&](std::string& text) {
         const auto [at, len] = EngLineAt(text, "w ", elementsStep(text, 2));
         const std::string e = text.substr(at + 2, text.find(' ', at + 2) - at - 2);
         EngEditReal(text, "f " + e + " ", elementsStep(text, 2), 0, 100);
       },
       "bottom cut, step 2: the cells' shear"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    EngLoaded t(EngEdited(dir.path, 0, k.edit));
    EXPECT_FALSE(t.bOk);
    EXPECT_NE(t.err.str().find(k.expected), std::string::npos) << t.err.str();
  }
}

// A push whose step 1 the engine cut in parts: the cells' laws are replayed
// before it alone (the record holds no parts), so a cell's strain off its
// forces at step 2 passes, and the case says so; the cuts are still held.
TEST(EngineResults, AStepCutInPartsEndsTheCellsReplay) {
  ScratchDir dir;
  auto cut = [](std::string& text) {
    const size_t part = text.rfind("zyn-frame results 1");
    const size_t at = text.find("\nstep 1 ", part) + 1;
    const size_t cuts = text.find(" cuts 0\n", at);
    ASSERT_LT(cuts, text.find('\n', at));
    text.replace(cuts, 7, " cuts 1");
  };
  auto elementsStep2 = [](const std::string& text) {
    return text.find("\nstep 2\n", text.rfind("zyn-frame elements 1"));
  };
  EngLoaded t(EngEdited(dir.path, 0, [&](std::string& text) {
    cut(text);
    EngEditReal(text, "w ", elementsStep2(text), 1, -0.001);   // the first point's eh
  }));
  ASSERT_TRUE(t.bOk) << t.err.str();
  EXPECT_EQ(t.summary[0].strWalls,
            "walls' cells replayed before step 1, which the engine cut in parts the record does not hold");
  EXPECT_TRUE(t.summary[1].strWalls.empty()) << t.summary[1].strWalls;
  EngLoaded off(EngEdited(dir.path, 0, [&](std::string& text) {
    cut(text);
    const auto [at, len] = EngLineAt(text, "w ", elementsStep2(text));
    const std::string e = text.substr(at + 2, text.find(' ', at + 2) - at - 2);
    EngEditReal(text, "f " + e + " ", elementsStep2(text), 0, 100);
  }));
  EXPECT_FALSE(off.bOk);
  EXPECT_NE(off.err.str().find("bottom cut, step 2: the cells' shear"), std::string::npos) << off.err.str();
}

TEST(EngineResults, ARunThatGaveWayNamesWhereInOneLine) {
  ScratchDir dir;
  EngLoaded t(EngEdited(dir.path, 1, [](std::string& text) {
    const size_t part = text.rfind("zyn-frame results 1");
    const size_t at = text.find("\nstep 0 ", part) + 1;
    text.insert(at, "stop step 9 place \"node 12\" reason \"the step does not converge\"\n");
    text.insert(at, "stophinge 0 0 4 E\n");
  }));
  ASSERT_TRUE(t.bOk) << t.err.str();
  EXPECT_EQ(t.summary[1].strStop.rfind("stopped at step 9, at node 12; hinges ", 0), 0u) << t.summary[1].strStop;
  EXPECT_NE(t.summary[1].strStop.find(" My past E: the step does not converge"), std::string::npos)
      << t.summary[1].strStop;
  EXPECT_TRUE(t.summary[0].strStop.empty());
  // The case keeps the line.
  const DBPostCase* pc = t.Results().Find(17, 2);
  ASSERT_NE(pc, nullptr);
  EXPECT_EQ(pc->strStop, t.summary[1].strStop);
}
