// The committed sample's nonlinear analyses, checked without the solver:
// the composite hinges' modulus, the histories' damping, where each case
// stopped and the figures tools/ccx/README.md states of the pushovers'
// hinges and the performance design.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "../support/SampleDoc.h"
#include "CcxSampleJson.h"
#include "CDbToolPushover.h"
#include "CcxDeckNl.h"
#include "CcxFrameSection.h"
#include "CcxHinges.h"
#include "CcxMemberForces.h"
#include "CcxModalResponse.h"
#include "CcxSeismic.h"
#include "CcxSpanLoads.h"
#include "CMDBCtrl.h"
#include "zyn_db.h"
#include "zyn_post.h"

namespace {

// A steel-reinforced-concrete column's hinge takes its yield deformation
// with the modulus the deck gives its section (the concrete's raised by the
// steel's transformed share), not the concrete's alone.
TEST(SampleNlResults, CompositeHingesTakeTheDecksModulusOfTheirSection) {
  const CDataBase& model = *SampleDoc().GetMDBCtrl()->GetModelDB();
  const CClassPhge* pPhge = model.Get<CClassPhge>();
  const CClassPrel* pPrel = model.Get<CClassPrel>();
  const CClassMemb* pMemb = model.Get<CClassMemb>();
  ASSERT_TRUE(pPhge && pPrel && pMemb);
  int nComposite = 0;
  for (const auto& [nKey, a] : pPhge->GetRecords()) {
    if (a.aPrelK.GetSize() == 0) continue;
    const UINT nMemb = pPrel->GetMembKOfPrel(a.aPrelK[0]);
    const T_MEMB_D* m = pMemb->Find(nMemb);
    ASSERT_TRUE(m);
    UINT nMatl = 0;
    int nFromStory = 0;
    pMemb->GetAppliedMatlKey(nMemb, nMatl, nFromStory, nullptr, nullptr, (const T_MCTL_D*)nullptr, nullptr);
    const T_MATL_D* mat = model.Get<CClassMatl>()->Find(nMatl);
    const T_SECT_D* sect = model.Get<CClassSect>()->Find(m->nPropK);
    ASSERT_TRUE(mat && sect);
    if (!(mat->strType == "SRC")) continue;
    CcxFrameSection fs;
    std::string why;
    ASSERT_TRUE(CcxFrameSectionOf(*sect, *mat, fs, why)) << why;
    DBHingeMember h;
    ASSERT_TRUE(DBHingeMemberOf(model, nullptr, a.aPrelK, h));
    EXPECT_DOUBLE_EQ(h.dE, fs.dE) << "assignment " << nKey;
    EXPECT_GT(h.dE, 1.1 * mat->all2.dElast) << "assignment " << nKey;
    ++nComposite;
  }
  EXPECT_GT(nComposite, 0);
}

// The histories' dashpots give mass-proportional damping c = a0 m, with
// a0 the Rayleigh mass coefficient of the stated ratio at the first two
// periods: mode i gets a0 / (2 w_i), the ratios tools/ccx/README.md states.
TEST(SampleNlResults, TheHistoriesDampingGivesTheFirstTwoModesTheStatedRatios) {
  double w[2];
  for (int m = 0; m < 2; ++m) {
    T_FREQ_D f;
    ASSERT_EQ(SampleDoc().GetPostCtrl()->GetEiFreq(m + 1, f), 1);
    w[m] = 2 * M_PI / CcxNlRoundPeriod(f.dPeriod);
  }
  EXPECT_NEAR(2 * M_PI / w[0], 1.767, 5e-4);
  EXPECT_NEAR(2 * M_PI / w[1], 1.548, 5e-4);
  const double a0 = 2 * CcxNlSettings::kDamping * w[0] * w[1] / (w[0] + w[1]);
  EXPECT_NEAR(a0 / (2 * w[0]), 0.0267, 5e-5);
  EXPECT_NEAR(a0 / (2 * w[1]), 0.0233, 5e-5);
}

// What the pushovers' hinges came to, as tools/ccx/README.md counts them:
// each hinge (member end) once, under the highest state its components
// reach at the last step (a step row ends with the states of its two
// sides). The counts are the last rerun's, read from this test's output.
TEST(SampleNlResults, ThePushoverHingesEndInTheStatesTheReadmeCounts) {
  using json = nlohmann::json;
  std::map<UINT, std::map<int, int>> counts;
  for (const json& c : CcxSampleJson()["results"]["cases"]) {
    if (c["type"] != 17) continue;
    std::map<std::pair<int, int>, int> highest;
    for (const json& h : c["hinges"]) {
      const json& last = h["steps"].back();
      const size_t n = last.size();
      int& state = highest[{h["memb"].get<int>(), h["loc"].get<int>()}];
      state = std::max({state, last[n - 2].get<int>(), last[n - 1].get<int>()});
    }
    EXPECT_EQ(highest.size(), 2100u);
    for (const auto& [end, state] : highest) ++counts[c["key"].get<UINT>()][state];
  }
  EXPECT_EQ(counts[1], (std::map<int, int>{{0, 1290}, {1, 462}, {2, 39}, {4, 124}, {5, 139}, {6, 46}}));
  EXPECT_EQ(counts[2], (std::map<int, int>{{0, 1495}, {1, 402}, {2, 14}, {4, 163}, {5, 26}}));
}

// The earthquake levels some pushover's curve reaches ("perfSteps": a
// level's step, 0 beyond the curve).
std::array<bool, 3> ReachedLevels(const nlohmann::json& design) {
  std::array<bool, 3> reached{};
  for (const nlohmann::json& s : design["perfSteps"])
    for (size_t lv = 0; lv < 3; ++lv) reached[lv] = reached[lv] || s["steps"][lv].get<int>() > 0;
  return reached;
}

// The performance design's figures tools/ccx/README.md states for the
// sample, from the rows the design tool stored (a block starts with its
// valid flag; concrete blocks: axial ratio at 5, moment ratio at 9; steel:
// combined and stability stress ratios at 17 and 21; drifts at 4), levels
// 0 frequent to 2 rare. A level beyond every curve holds no values.
TEST(SampleNlResults, ThePerformanceDesignComesToTheFiguresTheReadmeStates) {
  using json = nlohmann::json;
  const json& sample = CcxSampleJson();
  const json& design = sample["results"]["design"];
  std::map<int, int> kind;   // member number -> type
  for (const json& m : sample["memb"]) kind[m["no"].get<int>()] = m["type"].get<int>();
  auto kinds = [&](const json& rows) {
    std::map<int, int> n;
    for (const json& r : rows) ++n[kind[r["memb"].get<int>()]];
    return n;
  };
  EXPECT_EQ(kinds(design["perfCon"]), (std::map<int, int>{{101, 246}, {201, 624}, {202, 60}, {205, 156}, {210, 24}}));
  EXPECT_EQ(design["perfStl"].size(), 12u);
  std::map<int, int> drifts = kinds(design["perfDrift"]);
  EXPECT_EQ(drifts, (std::map<int, int>{{101, 264}, {202, 64}}));
  // Per earthquake level some curve reaches: the members past a moment
  // ratio of 1 by type, the worst moment ratio, the braces' worst stress
  // ratio and the largest drift (the last rerun's, read from this test's
  // output). The sample's pushovers stop short of the moderate level.
  struct Level {
    std::map<int, int> over;
    double worst, brace, drift;
  } levels[] = {{{{101, 2}, {201, 21}, {202, 2}, {210, 19}}, 4.34, 0.30, 0.007230}};
  const std::array<bool, 3> reached = ReachedLevels(design);
  EXPECT_EQ(reached, (std::array<bool, 3>{true, false, false}));
  for (int level = 0; level < 3; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    if (!reached[(size_t)level]) {
      for (const char* k : {"perfCon", "perfStl", "perfDrift"})
        for (const json& r : design[k]) EXPECT_EQ(r["blocks"][(size_t)level][0], 0) << k << " " << r["memb"];
      continue;
    }
    const Level& want = levels[level];
    std::map<int, int> over;
    double worst = 0;
    int nAxial = 0;
    for (const json& r : design["perfCon"]) {
      const json& b = r["blocks"][(size_t)level];
      if (b[9].get<double>() > 1) ++over[kind[r["memb"].get<int>()]];
      worst = std::max(worst, b[9].get<double>());
      nAxial += b[5].get<double>() > 1;
    }
    EXPECT_EQ(nAxial, 0);
    EXPECT_EQ(over, want.over);
    EXPECT_NEAR(worst, want.worst, 0.005);
    double brace = 0;
    for (const json& r : design["perfStl"])
      brace = std::max({brace, r["blocks"][(size_t)level][17].get<double>(), r["blocks"][(size_t)level][21].get<double>()});
    EXPECT_NEAR(brace, want.brace, 0.005);
    double drift = 0;
    int nLevel4 = 0;
    for (const json& r : design["perfDrift"]) {
      drift = std::max(drift, r["blocks"][(size_t)level][4].get<double>());
      nLevel4 += r["blocks"][(size_t)level][4].get<double>() > 1.0 / 50;
    }
    EXPECT_NEAR(drift, want.drift, 5e-6);
    EXPECT_EQ(nLevel4, 0);
  }
}

// Where each nonlinear case stopped, as its stop line says and its steps
// show: a pushover's curve ends at the step the line names, which is the
// case's last; a history holds its rest at time 0 and every step up to the
// one named, its peaks' times within them. (What each came to, as the
// README states it: SampleNlCases, test_sample_readme_figures.)
TEST(SampleNlResults, EachCaseStopsWhereItsLineSays) {
  using json = nlohmann::json;
  const json& results = CcxSampleJson()["results"];
  std::map<std::string, int> held;   // name -> steps the case holds
  for (const json& p : results["ppolc"]) held[p["name"].get<std::string>()] = p["incStep"].get<int>();
  for (const json& h : results["pthnc"]) held[h["name"].get<std::string>()] = h["steps"].get<int>();
  int seen = 0;
  for (const json& c : results["cases"]) {
    const int type = c["type"].get<int>();
    if (type != 17 && type != 29) continue;
    ++seen;
    const std::string name = type == 17 ? (c["key"] == 1 ? "PO-X" : "PO-Y") : (c["key"] == 1 ? "NTHX" : "NTHY");
    SCOPED_TRACE(name);
    ASSERT_GT(held[name], 0);
    const std::string stop = c.value("stop", std::string());
    int nLast = held[name];
    if (type == 17) {
      EXPECT_EQ(c["curve"].back()[0].get<int>(), nLast);
      EXPECT_EQ(c["steps"].size(), (size_t)nLast);
    } else {
      // Step 0 is the rest at time 0, so the last step held is one short
      // of the count; reacSum's times follow its six maxima and six minima.
      --nLast;
      const json& sum = c["reacSum"];
      for (size_t k = 12; k < 24; ++k) EXPECT_LE(sum[k].get<double>(), nLast * CcxGroundMotion::kStep + 1e-9) << k;
    }
    EXPECT_EQ(stop.rfind("stopped at step " + std::to_string(nLast) + ", at ", 0), 0u) << stop;
  }
  EXPECT_EQ(seen, 4);
  // The histories run the whole record, whose largest acceleration comes
  // at 3.26 s, unless the structure gives way first.
  int peak = 0;
  for (int k = 0; k <= CcxGroundMotion::Count(); ++k)
    if (std::fabs(CcxGroundMotion::At(k)) > std::fabs(CcxGroundMotion::At(peak))) peak = k;
  EXPECT_NEAR(peak * CcxGroundMotion::kStep, 3.26, 1e-9);
  EXPECT_EQ(CcxNlSettings::kHistoryDuration, CcxGroundMotion::kDuration);
}

// Each earthquake level's step is the first whose roof reaches the level's
// target displacement, recomputed here from the stored modes, curves and
// the model's spectrum: C0 C1 Sa(Te) Te^2 / (4 pi^2), the push's mode the
// one with the most mass along it, C0 its participation factor (the
// stories' masses times the mass-normalised shape's mass-centre
// translations) times the highest massed story's translation, C1 1 past
// Tg (1.5 at 0.1 s falling to 1 at Tg), Sa the spectrum shape at the
// level's coefficient. A target past the curve's last roof is step 0; the
// steps the curve reaches grow with the level. The figures are
// tools/ccx/README.md's table (its steps the last rerun's, read from this
// test's output), and where the pushovers end: where the structure gave
// way, short of 1/50 of the roof's height above the base floor.
TEST(SampleNlResults, EachLevelIsTheFirstStepReachingItsTargetDisplacement) {
  using json = nlohmann::json;
  const json& sample = CcxSampleJson();
  const json& results = sample["results"];
  const double intensity = results["stories"]["intensity"].get<double>();
  std::map<int, double> level;   // story key -> its level
  double base = 1e300, top = -1e300;
  for (const json& st : sample["stor"]) {
    const double z = st.value("level", 0.0);
    level[st["key"].get<int>()] = z;
    base = std::min(base, z);
    top = std::max(top, z + st["height"].get<double>());
  }
  EXPECT_NEAR(top - base, 48.6, 1e-9);
  struct Want {
    int key, mode;
    double Te, C0;
    std::array<double, 3> target;
    std::array<int, 3> steps;   // 0: beyond the curve
  } wants[] = {{1, 3, 1.3504, 0.9194, {0.0444, 0.1258, 0.2220}, {5, 0, 0}},
               {2, 2, 1.5481, 1.3010, {0.0720, 0.2041, 0.3602}, {0, 0, 0}}};
  for (const Want& w : wants) {
    SCOPED_TRACE("pushover " + std::to_string(w.key));
    const int dir = w.key - 1;
    // The mode with the most mass along the push.
    const json* push = nullptr;
    for (const json& m : results["modes"])
      if (!push || m["mpam"][dir].get<double>() > (*push)["mpam"][dir].get<double>()) push = &m;
    ASSERT_NE(push, nullptr);
    const int mode = (*push)["mode"].get<int>();
    const double Te = (*push)["freq"][2].get<double>();
    double gamma = 0, roof = 0, roofLevel = -1e300;
    for (const json& m : results["stories"]["modes"])
      if (m["mode"] == mode)
        for (const json& r : m["rows"]) {
          const double mass = r[1].get<double>(), u = r[4 + dir].get<double>();
          gamma += mass * u;
          if (mass > 0 && level[r[0].get<int>()] > roofLevel) roofLevel = level[r[0].get<int>()], roof = u;
        }
    const double C0 = gamma * roof;
    const double Tg = CcxSeismicRule::kTg;
    const double C1 = Te >= Tg ? 1.0 : Te <= 0.1 ? 1.5 : 1.5 - 0.5 * (Te - 0.1) / (Tg - 0.1);
    EXPECT_EQ(mode, w.mode);
    EXPECT_NEAR(Te, w.Te, 5e-5);
    EXPECT_NEAR(C0, w.C0, 5e-5);
    EXPECT_EQ(C1, 1.0);
    const json* curve = nullptr;
    for (const json& c : results["cases"])
      if (c["type"] == 17 && c["key"] == w.key) curve = &c["curve"];
    ASSERT_NE(curve, nullptr);
    ASSERT_FALSE(curve->empty());
    // Its last step: EachCaseStopsWhereItsLineSays.
    EXPECT_LT(curve->back()[2].get<double>(), (top - base) / 50);
    json steps = json::array();
    for (int lv = 0; lv < 3; ++lv) {
      const double sa = CcxDesignSpectrum::Sa(Te) / CcxDesignSpectrum::kSDS * CcxAlphaMaxOf(intensity, lv);
      const double target = C0 * C1 * sa * Te * Te / (4 * M_PI * M_PI);
      EXPECT_NEAR(target, w.target[(size_t)lv], 5e-5) << "level " << lv;
      int step = 0;
      for (const json& p : *curve)
        if (p[2].get<double>() >= target) {
          step = p[0].get<int>();
          break;
        }
      if (!step) EXPECT_GT(target, curve->back()[2].get<double>()) << "level " << lv;
      steps.push_back(step);
    }
    EXPECT_EQ(steps, json(w.steps));
    const json* stored = nullptr;
    for (const json& s : results["design"]["perfSteps"])
      if (s["case"] == w.key) stored = &s["steps"];
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(*stored, steps);
  }
}

}  // namespace
