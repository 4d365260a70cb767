// The committed sample's nonlinear analyses, checked without the solver:
// the composite hinges' modulus, the histories' damping and the figures
// tools/ccx/README.md states of the pushovers' hinges and the performance
// design.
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
// sides).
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
  EXPECT_EQ(counts[1], (std::map<int, int>{{0, 917}, {1, 391}, {2, 128}, {4, 124}, {5, 291}, {6, 134}, {8, 77}, {9, 38}}));
  EXPECT_EQ(counts[2], (std::map<int, int>{{0, 1018}, {1, 520}, {2, 138}, {4, 88}, {5, 240}, {6, 96}}));
}

// The performance design's figures tools/ccx/README.md states for the
// sample, from the rows the design tool stored (concrete blocks: axial
// ratio at 5, moment ratio at 9; steel: combined and stability stress
// ratios at 17 and 21; drifts at 4), levels 0 frequent to 2 rare.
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
  // Per earthquake level: the members past a moment ratio of 1 by type,
  // the worst moment ratio, the braces' worst stress ratio and the largest
  // drift. The rare level holds PO-X's step alone (PO-Y's lies beyond its
  // curve), so it shows less than the moderate one, which holds both.
  struct Level {
    std::map<int, int> over;
    double worst, brace, drift;
  } levels[] = {{{{205, 5}}, 1.17, 0.29, 0.004155},
                {{{101, 3}, {201, 37}, {205, 131}}, 2.89, 0.76, 0.01246},
                {{{101, 4}, {201, 44}, {202, 13}, {205, 22}}, 1.72, 1.06, 0.01589}};
  for (int level = 0; level < 3; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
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

// The pushovers' last points, the histories' peak base shears and where
// the histories stop, as the READMEs state them.
TEST(SampleNlResults, TheCurvesAndPeaksAreTheReadmes) {
  using json = nlohmann::json;
  struct Want {
    int type, key;
    double a, b;   // pushover: base shear (kN) and roof (m) at the last step; history: peak and trough of the base shear
    int nLast;     // pushover: its last step, where its strength is reached
  } wants[] = {{17, 1, 10237.0, 0.2600, 16}, {17, 2, 8932.1, 0.3014, 16},
               {29, 1, 6261.5, -9800.55, 0}, {29, 2, 5850.04, -8280.51, 0}};
  int seen = 0;
  for (const json& c : CcxSampleJson()["results"]["cases"])
    for (const Want& w : wants) {
      if (c["type"] != w.type || c["key"] != w.key) continue;
      ++seen;
      if (w.type == 17) {
        const json& last = c["curve"].back();
        EXPECT_EQ(last[0], w.nLast);
        EXPECT_NEAR(last[1].get<double>(), w.a, 0.5) << w.key;
        EXPECT_NEAR(last[2].get<double>(), w.b, 5e-4) << w.key;
      } else {
        // reacSum: six maxima, six minima, then their times; the
        // reactions' total along the history's direction.
        const json& sum = c["reacSum"];
        EXPECT_NEAR(sum[w.key - 1].get<double>(), w.a, 0.5) << w.key;
        EXPECT_NEAR(sum[6 + w.key - 1].get<double>(), w.b, 0.5) << w.key;
      }
    }
  EXPECT_EQ(seen, 4);
  // The results hold 58 steps of each history (1.16 s of the record, whose
  // largest acceleration comes at 3.26 s); the histories run the whole
  // record.
  std::map<std::string, int> steps;
  for (const json& h : CcxSampleJson()["results"]["pthnc"]) steps[h["name"].get<std::string>()] = h["steps"].get<int>();
  EXPECT_EQ(steps, (std::map<std::string, int>{{"NTHX", 58}, {"NTHY", 58}}));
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
// tools/ccx/README.md's table, and where the pushovers end: at their
// strength, short of 1/50 of the roof's height above the base floor.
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
  } wants[] = {{1, 3, 1.3504, 0.9194, {0.0444, 0.1258, 0.2220}, {8, 14, 16}},
               {2, 2, 1.5481, 1.3010, {0.0720, 0.2041, 0.3602}, {10, 15, 0}}};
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
    // Its last step and roof: TheCurvesAndPeaksAreTheReadmes.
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
