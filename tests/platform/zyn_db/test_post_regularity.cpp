// The story regularity readers of the post database: torsion and the
// period check, weight irregularity by drift method, and shear-strength
// irregularity, on the hand-made tower of the story checks with "torsion",
// "info" and mode rows added.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "CStoryDataCalc.h"
#include "CStoryResultPost.h"
#include "DBTestSupport.h"
#include "zyn_post.h"

namespace {

using json = nlohmann::json;

// [story, X: max, min drift, max, min displacement, mass-centre drift,
// end drift, then Y the same]; EX loads X only.
json TorsionRows() {
  return json::array({
      {4, 0.0065, 0.0035, 0.03, 0.03, 0.005, 0.006, 0, 0, 0, 0, 0, 0},
      {3, 0.0009, 0.0007, 0.016, 0.004, 0.008, 0.0008, 0, 0, 0, 0, 0, 0},
      {2, 0.004, 0.004, 0.01, 0.01, 0.004, 0.004, 0, 0, 0, 0, 0, 0},
  });
}

// Masses 100, 200, 120 t from the top, each with a radius of gyration of
// 5 m about its centre.
json InfoRow(int nStory, double dMass) {
  json row = json::array({nStory, dMass, dMass, dMass, 25 * dMass, 0, 0});
  for (int k = 0; k < 10; ++k) row.push_back(0);
  return row;
}

json Mode(int n, double dPeriod, double tx, double ty, double rz) {
  return {{"mode", n}, {"freq", {6.283185307179586 / dPeriod, 1 / dPeriod, dPeriod, 0}},
          {"mdrf", {tx, ty, 0, 0, 0, rz}}};
}

// A mode's story rows: every story's floor translating by ux and turning by
// rz about its centre.
json StoryMode(int n, double ux, double rz) {
  json rows = json::array();
  for (auto [story, mass] : {std::pair{4, 100.0}, {3, 200.0}, {2, 120.0}})
    rows.push_back({story, mass, 0, 0, ux, 0, 0, 0, 0, rz});
  return {{"mode", n}, {"rows", rows}};
}

class PostRegularity : public ::testing::Test {
 protected:
  void Load(double dTorsionalPeriod = 0.8) {
    std::ifstream in(FixturePath("results_story_checks.json"));
    json model = json::parse(in);
    json& results = model["results"];
    for (json& c : results["stories"]["cases"])
      if (c["type"] == 1 && c["key"] == 1) c["torsion"] = TorsionRows();
    results["stories"]["info"] = json::array({InfoRow(4, 100), InfoRow(3, 200), InfoRow(2, 120)});
    results["peigv"] = json::array({{{"key", 1}, {"numEigv", 2}, {"target", 0}, {"type", 0}}});
    // Mode 1's direction factors name it torsional; its floors translate
    // (0.1 m against 5 m x 0.01 = 0.05 m of turning at the radius of
    // gyration): it is the first translational mode, mode 2 the first
    // torsional one.
    results["modes"] = json::array({Mode(1, 1.0, 10, 10, 80), Mode(2, dTorsionalPeriod, 10, 10, 80)});
    results["stories"]["modes"] = json::array({StoryMode(1, 0.1, 0.01), StoryMode(2, 0.01, 0.01)});
    CString err;
    ASSERT_TRUE(doc.LoadModelFromText(model.dump(), err)) << err.str();
  }
  T_PLCOM_D Comb(UINT nKey) {
    T_PLCOM_D comb;
    EXPECT_TRUE(doc.GetPostCtrl()->MakeLoadComb(1, nKey, comb));
    return comb;
  }
  CDBDoc doc;
  CStoryResultPost reader;
};

TEST(RegularityLimits, StatusesChangeAtTheirLimits) {
  struct Case {
    double ratio;
    int torsion, strength;
  } cases[] = {{1.0, 0, 0}, {1.2, 0, 0}, {1.21, 1, 0}, {1.5, 1, 0}, {1.51, 2, 0},
               {0.8, 0, 0}, {0.79, 0, 1}, {0.65, 0, 1}, {0.64, 0, 2}, {-0.7, 0, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(DBTorsionStatus(c.ratio), c.torsion) << c.ratio;
    EXPECT_EQ(DBStrengthStatus(c.ratio), c.strength) << c.ratio;
  }
}

TEST_F(PostRegularity, TorsionRatiosAreLargestOverTheMeanOfLargestAndSmallest) {
  Load();
  CArray<T_PSTIC_D> out;
  ASSERT_EQ(reader.GetTIC(1, 1, out), 1);
  ASSERT_EQ(out.GetSize(), 3);
  // 3F: drift 0.0065 over 0.005 (irregular); displacements alike.
  const T_PSTIC_D::Set& top = out[0].set[0];
  EXPECT_EQ(out[0].nStorK, 4u);
  EXPECT_DOUBLE_EQ(top.dAvgDrift, 0.005);
  EXPECT_DOUBLE_EQ(top.dDriftRatio, 1.3);
  EXPECT_DOUBLE_EQ(top.dDispRatio, 1.0);
  EXPECT_EQ(top.nStatus, 1);
  EXPECT_EQ(top.nDispStatus, 0);
  // 2F: a drift angle of 0.0003 is below 0.4 of 1/800: the displacements
  // (0.016 over 0.01) decide.
  const T_PSTIC_D::Set& mid = out[1].set[0];
  EXPECT_EQ(mid.nStatus, 4);
  EXPECT_DOUBLE_EQ(mid.dDispRatio, 1.6);
  EXPECT_EQ(mid.nDispStatus, 2);
  EXPECT_EQ(out[2].set[0].nStatus, 0);
  // Nothing along Y: no check.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(out[i].set[1].nStatus, 3) << i;
  EXPECT_DOUBLE_EQ(out[0].dHeight, 3);
  // In mm the values scale, the ratios and statuses stay.
  ASSERT_TRUE(doc.ChangeUnit(CUnitCtrl::FORCE_KN, CUnitCtrl::LENGTH_MM));
  CArray<T_PSTIC_D> mm;
  reader.GetTIC(1, 1, mm);
  EXPECT_NEAR(mm[0].set[0].dMaxDrift, 6.5, 1e-9);
  EXPECT_DOUBLE_EQ(mm[0].set[0].dDriftRatio, 1.3);
  EXPECT_EQ(mm[1].set[0].nStatus, 4);
  // A case without torsion rows has no records.
  CArray<T_PSTIC_D> none;
  EXPECT_EQ(reader.GetTIC(1, 2, none), 0);
  EXPECT_EQ(none.GetSize(), 0);
}

TEST_F(PostRegularity, ThePeriodRatioIsTheFirstTorsionalOverTheFirstTranslational) {
  struct Case {
    double dTorsional;
    int status;
  } cases[] = {{0.8, 0}, {0.9, 0}, {0.95, 1}};
  for (const Case& c : cases) {
    Load(c.dTorsional);
    double t1 = -1, tt = -1, ratio = -1;
    int status = -1;
    EXPECT_EQ(reader.GetT1Tt(t1, tt, ratio, status), 1);
    EXPECT_DOUBLE_EQ(t1, 1.0);
    EXPECT_DOUBLE_EQ(tt, c.dTorsional);
    EXPECT_DOUBLE_EQ(ratio, c.dTorsional);
    EXPECT_EQ(status, c.status) << c.dTorsional;
  }
}

TEST_F(PostRegularity, WeightRatiosUseTheLighterNeighbourAndTheChosenDrift) {
  Load();
  CStoryDataCalc calc;
  struct Case {
    int word;            // the flag set
    double midDrift;     // 2F's drift ratio to 3F
    double midIrregular;
  } cases[] = {{1, 0.008 / 0.005, 1}, {6, 0.0008 / 0.006, 0}, {0, 0.0009 / 0.0065, 0}, {-1, 0.008 / 0.005, 1}};
  for (const Case& c : cases) {
    T_DRIFT_METHOD m;
    if (c.word >= 0) m.nFlag[c.word] = 1;
    calc.SetDriftMethod(m);
    CArray<T_STOR_WIC> out;
    ASSERT_EQ(calc.GetWIC(Comb(1), out), 1);
    ASSERT_EQ(out.GetSize(), 3);
    EXPECT_EQ(out[1].strStorName.str(), "2F");
    // Weights are forces: the stories' masses (t) times g (kN).
    for (int d = 0; d < 2; ++d) {
      const T_STOR_WIC::Dir& mid = out[1].dir[d];
      EXPECT_NEAR(mid.dWeight, 200 * 9.806, 1e-9);
      EXPECT_NEAR(mid.dWeightUp, 100 * 9.806, 1e-9);
      EXPECT_NEAR(mid.dWeightDown, 120 * 9.806, 1e-9);
      EXPECT_DOUBLE_EQ(mid.dWeightRatio, 2);
    }
    EXPECT_NEAR(out[1].dir[0].dDriftRatio, c.midDrift, 1e-12) << c.word;
    EXPECT_EQ(out[1].dir[0].dIrregular, c.midIrregular) << c.word;
    // Nothing along Y drifts: no ratio, regular.
    EXPECT_EQ(out[1].dir[1].dDriftRatio, 0);
    EXPECT_EQ(out[1].dir[1].dIrregular, 0);
  }
  CArray<T_STOR_WIC> out;
  calc.GetWIC(Comb(1), out);
  // The top story has nothing above; the lowest nothing below.
  EXPECT_DOUBLE_EQ(out[0].dir[0].dWeightRatio, 100.0 / 200);
  EXPECT_EQ(out[0].dir[0].dDriftRatio, 0);
  EXPECT_EQ(out[2].dir[0].dWeightDown, 0);
  EXPECT_DOUBLE_EQ(out[2].dir[0].dWeightRatio, 120.0 / 200);
  EXPECT_DOUBLE_EQ(out[0].dLevel, 9);
}

TEST_F(PostRegularity, StrengthRatiosCompareEachStoryWithTheOneAbove) {
  Load();
  int nCompared = 0;
  for (UINT key : {1u, 4u}) {
    CArray<T_PSCIC_D> out;
    ASSERT_EQ(reader.GetCIC(1, key, out), 1) << key;
    ASSERT_EQ(out.GetSize(), 3);
    const int dir = key == 4 ? 1 : 0;
    for (int i = 0; i < 3; ++i) {
      const T_PSCIC_D& r = out[i];
      double cap[2];
      DBStoryYieldShear(&doc, r.nStorK, cap);
      EXPECT_DOUBLE_EQ(r.dStrength, cap[dir]) << i;
      if (i == 0) {
        EXPECT_EQ(r.nStatus, 4);
        EXPECT_EQ(r.bNoCompare, 1);
        EXPECT_EQ(r.dStrengthAbove, 0);
        continue;
      }
      EXPECT_EQ(r.bNoCompare, 0);
      EXPECT_DOUBLE_EQ(r.dStrengthAbove, out[i - 1].dStrength);
      if (r.dStrength <= 0 || r.dStrengthAbove <= 0) {
        EXPECT_EQ(r.nStatus, 4);
        continue;
      }
      ++nCompared;
      EXPECT_DOUBLE_EQ(r.dRatio, r.dStrength / r.dStrengthAbove);
      EXPECT_EQ(r.nStatus, DBStrengthStatus(r.dRatio));
      EXPECT_EQ(r.dCoeff, r.nStatus ? 1.25 : 0.0);
    }
  }
  EXPECT_GT(nCompared, 0);
}

}  // namespace
