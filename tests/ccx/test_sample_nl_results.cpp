// The committed sample's nonlinear analyses, checked without the solver:
// the composite hinges' modulus, the histories' damping and the figures
// tools/ccx/README.md states of the pushovers' hinges and the performance
// design.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "../support/SampleDoc.h"
#include "CcxSampleJson.h"
#include "CDbToolPushover.h"
#include "CcxDeckNl.h"
#include "CcxFrameSection.h"
#include "CcxHinges.h"
#include "CcxSamplePlastic.h"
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
  EXPECT_EQ(counts[1], (std::map<int, int>{{0, 879}, {1, 380}, {2, 149}, {4, 119}, {5, 287}, {6, 103}, {8, 94}, {9, 89}}));
  EXPECT_EQ(counts[2], (std::map<int, int>{{0, 1088}, {1, 511}, {2, 100}, {4, 117}, {5, 262}, {6, 22}}));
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
  // PO-X reaches the linear case's base shear only at its strength, its
  // last step; PO-Y's strength lies below it, so only its rare level has a
  // step.
  for (const json& s : design["perfSteps"])
    EXPECT_EQ(s["steps"], s["case"] == 1 ? json({16, 16, 16}) : json({0, 0, 15})) << "case " << s["case"];
  auto kinds = [&](const json& rows) {
    std::map<int, int> n;
    for (const json& r : rows) ++n[kind[r["memb"].get<int>()]];
    return n;
  };
  EXPECT_EQ(kinds(design["perfCon"]), (std::map<int, int>{{101, 246}, {201, 624}, {202, 60}, {205, 156}, {210, 24}}));
  EXPECT_EQ(design["perfStl"].size(), 12u);
  std::map<int, int> drifts = kinds(design["perfDrift"]);
  EXPECT_EQ(drifts, (std::map<int, int>{{101, 264}, {202, 64}}));
  for (int level : {0, 2}) {
    SCOPED_TRACE("level " + std::to_string(level));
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
    if (level == 0) {
      EXPECT_EQ(over, (std::map<int, int>{{101, 9}, {201, 54}, {202, 17}, {205, 25}}));
      EXPECT_NEAR(worst, 1.91, 0.005);
    } else {
      EXPECT_EQ(over, (std::map<int, int>{{101, 15}, {201, 70}, {202, 17}, {205, 136}}));
      EXPECT_NEAR(worst, 3.04, 0.005);
    }
  }
  double brace = 0;
  for (const json& r : design["perfStl"])
    brace = std::max({brace, r["blocks"][2][17].get<double>(), r["blocks"][2][21].get<double>()});
  EXPECT_NEAR(brace, 1.13, 0.005);
  double drift[3] = {};
  for (const json& r : design["perfDrift"])
    for (int level = 0; level < 3; ++level) drift[level] = std::max(drift[level], r["blocks"][(size_t)level][4].get<double>());
  EXPECT_NEAR(drift[2], 0.02170, 5e-6);
  int nLevel4 = 0;
  for (const json& r : design["perfDrift"]) nLevel4 += r["blocks"][2][4].get<double>() > 1.0 / 50;
  EXPECT_EQ(nLevel4, 2);
  EXPECT_NEAR(drift[0], 0.02170, 5e-6);
}

// The pushovers' last points, the histories' peak base shears and where
// the histories stop, as the READMEs state them.
TEST(SampleNlResults, TheCurvesAndPeaksAreTheReadmes) {
  using json = nlohmann::json;
  struct Want {
    int type, key;
    double a, b;   // pushover: base shear (kN) and roof (m) at the last step; history: peak and trough of the base shear
    int nLast;     // pushover: its last step, where its strength is reached
  } wants[] = {{17, 1, 10237.0, 0.3335, 16}, {17, 2, 8373.8, 0.2457, 15},
               {29, 1, 10306.7, -11988.9, 0}, {29, 2, 5822.1, -8285.4, 0}};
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
  // NTHX runs to 2.9 s, all its 145 output steps of the record's 0.02 s;
  // NTHY stops at 1.16 s, past the record's peak at 1.14 s.
  std::map<std::string, int> steps;
  for (const json& h : CcxSampleJson()["results"]["pthnc"]) steps[h["name"].get<std::string>()] = h["steps"].get<int>();
  EXPECT_EQ(steps, (std::map<std::string, int>{{"NTHX", 145}, {"NTHY", 58}}));
}

// A member end the pushovers' hinge tables call yielded carries about its
// hinge's force: at every step no yielded component more than
// kHingeOverstrengthLimit times its curve's force at its deformation, times
// for a member whose ends the decks raise above their bending stress to
// hold gravity (samples/tower-plastic.txt) that raise.
TEST(SampleNlResults, YieldedHingesCarryAboutTheirCurvesForce) {
  CDBDoc& doc = SampleDoc();
  const CClassPPhgt* pRecs = doc.GetMDBCtrl()->GetDBPost()->Get<CClassPPhgt>();
  ASSERT_TRUE(pRecs);
  std::map<std::pair<UINT, int>, T_PPHGT_D> recs;
  for (const auto& [key, r] : pRecs->GetRecords()) recs[{r.nMembK, r.nLoc}] = r;
  CcxDeck deck;
  CString err;
  ASSERT_TRUE(deck.Build(*doc.GetMDBCtrl()->GetModelDB(), err)) << err.str();
  std::vector<CcxNlPlasticRow> rows;
  std::vector<double> stress;
  std::string why;
  ASSERT_TRUE(CcxSamplePlastic(deck, rows, stress, why)) << why;
  std::map<UINT, double> raise;
  for (const CcxNlPlasticRow& r : rows) raise[(UINT)r.nMemb] = std::max(1.0, r.dStress / CcxNlBendingStress(r.dSigmaY, r.dKappa));
  for (UINT nCase : {1u, 2u}) {
    SCOPED_TRACE("pushover " + std::to_string(nCase));
    const std::vector<DBHingeValues>* values = doc.GetMDBCtrl()->GetPostResults()->Hinges().Find(17, nCase);
    ASSERT_TRUE(values);
    double worst = 0;
    int yielded = 0;
    for (const DBHingeValues& v : *values) {
      auto it = recs.find({v.nMembK, v.nLoc});
      ASSERT_NE(it, recs.end()) << v.nMembK;
      const T_PPHGT_D& r = it->second;
      CcxHingeCurve c;
      c.nModel = r.nModel;
      c.nPoints = r.nPoints[v.nComp];
      c.nYield = r.nYield[v.nComp];
      for (int side = 0; side < 2; ++side)
        for (int k = 0; k < c.nPoints; ++k) {
          c.d[side][k] = std::fabs(r.dD[DBHingePoint(v.nComp, side, k)]);
          c.p[side][k] = std::fabs(r.dP[DBHingePoint(v.nComp, side, k)]);
        }
      for (const DBHingeStep& s : v.steps) {
        const double over = CcxHingeOverstrength(c, s.v[HV_D], s.v[HV_F]) / (raise.count(v.nMembK) ? raise[v.nMembK] : 1.0);
        yielded += over > 0;
        worst = std::max(worst, over);
        EXPECT_LE(over, kHingeOverstrengthLimit) << "member " << v.nMembK << " end " << v.nLoc << " component "
                                                 << v.nComp << " step " << s.nStep;
      }
    }
    EXPECT_GT(yielded, 100);
  }
}

}  // namespace
