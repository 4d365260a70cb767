// The story stiffness readers of the post database: the stiffness
// irregularity records (GetSIC), the frame-structure answer, and the values
// of the shear-stiffness check records (GetTRST), on the hand-made tower of
// the story checks with shear areas and check records added.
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

json Check(int nKey, int nKind, int nDir, int nStory, int nVariant, int nLoad1, int nLoad2 = 0) {
  return {{"key", nKey},         {"kind", nKind},        {"dir", nDir},          {"storKey", nStory},
          {"variant", nVariant}, {"loadKey1", nLoad1},   {"loadKey2", nLoad2}};
}

class PostStiffness : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ifstream in(FixturePath("results_story_checks.json"));
    json model = json::parse(in);
    // The columns' shear areas: 0.3 along X, 0.2 along Y.
    model["sect"][0]["part1"]["base1"]["stiffness"] = {{"asy", 0.3}, {"asz", 0.2}};
    json& results = model["results"];
    results["psict"] = json::array({Check(1, 0, 0, 2, 0, 1), Check(2, 0, 0, 2, 2, 1), Check(3, 1, 0, 1, 0, 1),
                                    Check(4, 0, 0, 4, 0, 1), Check(5, 0, 1, 3, 2, 4)});
    CString err;
    ASSERT_TRUE(doc.LoadModelFromText(model.dump(), err)) << err.str();
  }
  CDBDoc doc;
};

TEST_F(PostStiffness, StiffnessIsShearOverDriftAgainstTheStoriesAbove) {
  CStoryResultPost reader;
  CArray<T_PSSIC_D> out;
  ASSERT_EQ(reader.GetSIC(1, 1, out), 1);
  ASSERT_EQ(out.GetSize(), 3);
  // Top down: 3F (700 / 0.001), 2F (200 / 0.0015), 1F (300 / 0.003).
  const double K[] = {700000.0, 200 / 0.0015, 100000.0};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(out[k].nSeq, k + 1);
    EXPECT_EQ(out[k].nStorK, (UINT)(4 - k));
    EXPECT_NEAR(out[k].dStiff, K[k], 1e-6);
    EXPECT_NEAR(out[k].dAngleStiff, K[k], 1e-6);
    EXPECT_DOUBLE_EQ(out[k].dTheta, out[k].dDrift / 3);
    EXPECT_DOUBLE_EQ(out[k].dLevel, 9 - 3 * k);
  }
  // The top story has nothing above it.
  EXPECT_EQ(out[0].nStatus, 2);
  EXPECT_TRUE(out[0].bNoKU1 && out[0].bNoKU123 && out[0].bNoAngleStiff);
  EXPECT_EQ(out[0].nAngleStatus, 2);
  // 2F: K / KU1 = 0.19, irregular.
  EXPECT_NEAR(out[1].dKU1, 700000, 1e-6);
  EXPECT_NEAR(out[1].dRatio1, K[1] / 700000, 1e-12);
  EXPECT_EQ(out[1].nStatus, 1);
  // 1F: K / KU1 = 0.75 passes, K / KU123 (the mean of the two above) not.
  EXPECT_NEAR(out[2].dKU123, (700000 + K[1]) / 2, 1e-6);
  EXPECT_NEAR(out[2].dRatio1, 0.75, 1e-12);
  EXPECT_EQ(out[2].nStatus, 1);
  EXPECT_NEAR(out[2].dAngleRatio, 0.75, 1e-12);
  EXPECT_EQ(out[2].nAngleStatus, 1);
  EXPECT_NEAR(out[2].dThetaRatio1, 0.75, 1e-12);
  // The model has a wall: the highlight follows the walls' check.
  EXPECT_EQ(reader.CheckSIC_ForFrameStruct(), 0);
  EXPECT_EQ(out[1].bHighlight, 1);
  EXPECT_EQ(out[0].bHighlight, 0);

  // A story without drift (WX at 3F) has status 3 and no stiffness.
  ASSERT_EQ(reader.GetSIC(1, 2, out), 1);
  EXPECT_EQ(out[0].nStatus, 3);
  EXPECT_EQ(out[0].nThetaStatus, 3);
  EXPECT_TRUE(out[0].bNoStiff);
  // 2F then compares with a story without stiffness: no verdict.
  EXPECT_TRUE(out[1].bNoKU1);
  EXPECT_EQ(out[1].nStatus, 2);
  // No shear rows: no records.
  EXPECT_EQ(reader.GetSIC(1, 99, out), 0);
  EXPECT_EQ(out.GetSize(), 0);
}

TEST_F(PostStiffness, TheStiffnessTableIsEachStorysShearOverItsDrift) {
  CStoryDataCalc calc;
  CArray<T_STOR_DFT> out;
  ASSERT_EQ(calc.GetStiffness(1, 1, out), 1);
  ASSERT_EQ(out.GetSize(), 3);
  // Top down, as the irregularity check: 3F 700 / 0.001, 2F 200 / 0.0015,
  // 1F 300 / 0.003; each story at its level (its top), as every story
  // table shows it.
  const double V[] = {700, 200, 300}, D[] = {0.001, 0.0015, 0.003};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(out[k].strStorName, CString(k == 0 ? "3F" : k == 1 ? "2F" : "1F"));
    EXPECT_DOUBLE_EQ(out[k].dLevel, 9 - 3 * k);
    EXPECT_DOUBLE_EQ(out[k].dHeight, 3);
    EXPECT_NEAR(out[k].dDriftX, D[k], 1e-12);
    EXPECT_NEAR(out[k].dStiffX, V[k] / D[k], 1e-6);
  }
  // Y carries 10, 20, 30: at least 1 % of the case's largest story shear
  // (700) at every story, so each is loaded along Y too.
  for (int k = 0; k < 3; ++k) EXPECT_NE(out[k].dStiffY, T_STOR_DFT::kUnloaded) << k;
  // A direction loads a story where its shear there reaches 1 % of the
  // case's largest: case 4 loads Y at 2F (30) and 1F (50), not at 3F (0),
  // and X nowhere.
  ASSERT_EQ(calc.GetStiffness(1, 4, out), 1);
  ASSERT_EQ(out.GetSize(), 3);
  EXPECT_EQ(out[0].dStiffY, T_STOR_DFT::kUnloaded);
  EXPECT_NEAR(out[1].dStiffY, 30 / 0.001, 1e-6);
  EXPECT_NEAR(out[2].dStiffY, 50 / 0.002, 1e-6);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(out[k].dStiffX, T_STOR_DFT::kUnloaded) << k;
  // A story the case does not move has no stiffness; a case without shear
  // rows no records.
  ASSERT_EQ(calc.GetStiffness(1, 2, out), 1);
  EXPECT_EQ(out[0].dStiffX, -1.0);
  EXPECT_EQ(calc.GetStiffness(1, 99, out), 0);
  EXPECT_EQ(out.GetSize(), 0);
}

TEST_F(PostStiffness, TheFrameAnswerComesFromTheModelUnlessSet) {
  CStoryResultPost reader;
  EXPECT_EQ(reader.CheckSIC_ForFrameStruct(), 0);
  CClassMemb* pMemb = doc.GetMDBCtrl()->GetModelDB()->Get<CClassMemb>();
  ASSERT_TRUE(pMemb->TR_Del(3));
  EXPECT_EQ(reader.CheckSIC_ForFrameStruct(), 1);
  CStoryResultPost::SetFrameStructAnswer(0);
  EXPECT_EQ(reader.CheckSIC_ForFrameStruct(), 0);
  CStoryResultPost::SetFrameStructAnswer(-1);
  EXPECT_EQ(reader.CheckSIC_ForFrameStruct(), 1);
}

TEST_F(PostStiffness, CheckValuesPairWithTheRecordsInStoredUnits) {
  // G = 30e6 / 2.4 = 12.5e6 kN/m2. 1F along X: two columns 0.3 each and
  // the wall's web 0.3 x 6; 2F two columns; 3F one.
  const double G = 12.5e6;
  struct Want {
    double v1, v2, h1, h2;
  } want[] = {
      {G * 2.4, G * 0.6, 3, 3},                 // 1F against 2F, shear stiffness
      {0.003 / 300, 0.0015 / 200, 3, 3},        // 1F against 2F, drift per kN of EX
      {0, G * 2.4, 3, 3},                       // B1 (no members) against 1F
      {G * 0.3, 0, 3, 0},                       // 3F: no story above
      {0.001 / 30, 0, 3, 3},                    // 2F against 3F along Y under EY (3F carries no Y shear)
  };
  for (int pass = 0; pass < 2; ++pass) {
    // The second pass in N and mm: the values stay in kN and m.
    if (pass) ASSERT_TRUE(doc.ChangeUnit(0, 2));
    CArray<_TRST_STLD_BN> out;
    ASSERT_EQ(doc.GetPostCtrl()->GetTRST(out), 1);
    ASSERT_EQ(out.GetSize(), 5);
    for (int k = 0; k < 5; ++k) {
      SCOPED_TRACE(std::to_string(pass) + "/" + std::to_string(k));
      EXPECT_NEAR(out[k].dValue1, want[k].v1, 1e-9 * (1 + want[k].v1));
      EXPECT_NEAR(out[k].dValue2, want[k].v2, 1e-9 * (1 + want[k].v2));
      EXPECT_NEAR(out[k].dHeight1, want[k].h1, 1e-12);
      EXPECT_NEAR(out[k].dHeight2, want[k].h2, 1e-12);
    }
  }
}

TEST(PostStiffnessSrc, ASteelReinforcedConcreteColumnIsOneMaterialOfTheTransformedModulus) {
  std::ifstream in(FixturePath("results_story_checks.json"));
  json model = json::parse(in);
  model["sect"][0]["part1"]["base1"]["stiffness"] = {{"asy", 0.3}, {"asz", 0.2}};
  // 1F's first column: a 0.6 x 0.6 outline around an H 300 x 200 x 10 x 15
  // (As = 0.0087) in C30 and Q355.
  model["matl"].push_back({{"key", 3}, {"name", "SRC"}, {"type", "SRC"},
                           {"group1",
                            {{"code", "GB50017"}, {"grade", "Q355"}, {"elast", 206e6}, {"poisson", 0.3},
                             {"thermal", 1.2e-5}, {"density", 78.5}, {"strength1", 305000.0}, {"strength2", 470000.0}}},
                           {"group2",
                            {{"code", "GB50010"}, {"grade", "C30"}, {"elast", 30e6}, {"poisson", 0.2},
                             {"thermal", 1e-5}, {"density", 25.0}, {"strength1", 14300.0}, {"strength2", 1430.0}}}});
  model["sect"].push_back({{"key", 3}, {"name", "SRC600"}, {"category", 2}, {"matlKind", 3},
                           {"part1",
                            {{"shape", "RH"},
                             {"base1", {{"dim", {0.6, 0.6}}, {"stiffness", {{"asy", 0.3}, {"asz", 0.3}}}}},
                             {"base2", {{"shapeCode", "H"}, {"dim", {0.3, 0.2, 0.01, 0.015}}}}}}});
  model["memb"][0]["propKey"] = 3;
  model["memb"][0]["matlKey"] = 3;
  model["results"]["psict"] = json::array({Check(1, 0, 0, 2, 0, 1)});
  CDBDoc doc;
  CString err;
  ASSERT_TRUE(doc.LoadModelFromText(model.dump(), err)) << err.str();
  CArray<_TRST_STLD_BN> out;
  ASSERT_EQ(doc.GetPostCtrl()->GetTRST(out), 1);
  ASSERT_EQ(out.GetSize(), 1);
  // E = Ec (A + (n - 1) As) / A, not the steel's modulus over the outline.
  const double E = 30e6 * (0.36 + (206.0 / 30 - 1) * 0.0087) / 0.36, G = 12.5e6;
  EXPECT_NEAR(out[0].dValue1, E / 2.4 * 0.3 + G * 0.3 + G * 1.8, 1e-6 * G);
}

TEST(PostStiffnessLimit, BothSwitchesClearLoosenTheLimit) {
  struct Case {
    int b1, b2;
    double limit;
  } cases[] = {{0, 0, 3}, {1, 0, 2}, {0, 1, 2}, {1, 1, 2}};
  for (const Case& c : cases) EXPECT_EQ(DBShearStiffLimit(c.b1, c.b2), c.limit) << c.b1 << c.b2;
}

}  // namespace
