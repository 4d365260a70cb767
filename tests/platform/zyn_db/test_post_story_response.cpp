// The story response readers: story displacements and axial force sums
// composed from the node and member results of a combination, spectrum
// story shears and story mode shapes from the stored story quantities, the
// eccentricity flag, the pairing of the histories with their spectrum
// cases, and the round trip of the new story quantities.
#include <gtest/gtest.h>

#include <cstring>

#include "CClassPThlc.h"
#include "CStoryDataCalc.h"
#include "CStoryResult.h"
#include "DBTestSupport.h"
#include "zyn_post.h"

namespace {

class PostStoryResponse : public ::testing::Test {
 protected:
  void SetUp() override {
    CString err;
    ASSERT_TRUE(doc.LoadModel(FixturePath("results_story_response.json").c_str(), err)) << err.str();
  }
  T_PLCOM_D Comb(UINT type, UINT key) {
    T_PLCOM_D comb;
    EXPECT_TRUE(doc.GetPostCtrl()->MakeLoadComb(type, key, comb));
    return comb;
  }
  template <class Rec>
  static std::vector<Rec> Vec(const CArray<Rec>& a) {
    return std::vector<Rec>(a.GetData(), a.GetData() + a.GetSize());
  }
  CDBDoc doc;
  CStoryResult reader;
};

TEST_F(PostStoryResponse, DisplacementsAreTheTopLevelNodesLargestAndMeanMagnitudes) {
  struct Case {
    UINT type, key;
    int nValueType;
    double factor;
  } cases[] = {{1, 1, 2, 1.0}, {10, 1, 2, 1.5}};
  for (const Case& c : cases) {
    CArray<T_ADSP_D> out;
    EXPECT_EQ(reader.GetDSP(Comb(c.type, c.key), out, c.nValueType, 1), 1);
    std::vector<T_ADSP_D> v = Vec(out);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].strStorName, "3F");
    EXPECT_EQ(v[2].strStorName, "1F");
    EXPECT_EQ(v[2].strMdulName, "Tower");
    EXPECT_DOUBLE_EQ(v[2].dLevel, 3);
    EXPECT_DOUBLE_EQ(v[2].dHeight, 3);
    // 1F: nodes 3, 4, 8 at its top (node 2 at its bottom, moving 0.5, is
    // not one of them).
    EXPECT_EQ(v[2].nNodeX, 4);
    EXPECT_DOUBLE_EQ(v[2].dMaxX, 0.004 * c.factor);
    EXPECT_NEAR(v[2].dAvgX, 0.007 / 3 * c.factor, 1e-15);
    EXPECT_EQ(v[2].nNodeY, 4);
    EXPECT_DOUBLE_EQ(v[2].dMaxY, 0.003 * c.factor);
    EXPECT_NEAR(v[2].dAvgY, 0.004 / 3 * c.factor, 1e-15);
    EXPECT_EQ(v[1].nNodeY, 7);
    // 3F has no nodes.
    EXPECT_EQ(v[0].nNodeX, 0);
    EXPECT_EQ(v[0].dMaxX, 0.0);
  }
  // In another length unit: the lengths in it.
  ASSERT_TRUE(doc.GetUnitCtrl()->SetUnit(1, 1));
  const double f = 1 / doc.GetUnitCtrl()->GetConvertFactorCurrent(DBU_LENGTH);
  ASSERT_NE(f, 1.0);
  CArray<T_ADSP_D> out;
  reader.GetDSP(Comb(1, 1), out, 2, 1);
  EXPECT_NEAR(out[2].dMaxX, 0.004 * f, 1e-12 * f);
  EXPECT_NEAR(out[2].dLevel, 3 * f, 1e-12 * f);
}

TEST_F(PostStoryResponse, AxialSumsAreTheVerticalMembersCompressionAtTheirLowerEndsWithTheirCentre) {
  CArray<T_SAFS_D> out;
  EXPECT_EQ(reader.GetAFS(Comb(1, 1), out), 1);
  std::vector<T_SAFS_D> v = Vec(out);
  ASSERT_EQ(v.size(), 3u);
  // 1F: column 11 (100 at station 0), column 12 (its node j is below: 300
  // at station 8), wall 13 (200 at its bottom cut, between its corners);
  // beam 14 does not count.
  EXPECT_EQ(v[2].strStorName, "1F");
  EXPECT_DOUBLE_EQ(v[2].dLevel, 3);  // its top, as every story table shows it
  EXPECT_DOUBLE_EQ(v[2].dSum, 600);
  EXPECT_DOUBLE_EQ(v[2].dX, (300 * 6 + 200 * 3) / 600.0);
  EXPECT_DOUBLE_EQ(v[2].dY, 200 * 6 / 600.0);
  EXPECT_DOUBLE_EQ(v[1].dSum, 50);
  // No members: a sum of 0 at (0, 0).
  EXPECT_EQ(v[0].dSum, 0.0);
  EXPECT_EQ(v[0].dX, 0.0);
  CArray<T_SAFS_D> scaled;
  reader.GetAFS(Comb(10, 1), scaled);
  EXPECT_DOUBLE_EQ(scaled[2].dSum, 900);
  EXPECT_DOUBLE_EQ(scaled[2].dX, v[2].dX);
}

TEST_F(PostStoryResponse, SpectrumShearsCarryTheStoredRowsTheCaseDirectionAndTheEccentricMoment) {
  EXPECT_EQ(doc.GetPostCtrl()->m_nEccentricityResult, 1);
  CArray<T_RSHR_D> out;
  EXPECT_EQ(reader.GetSHR4RS(Comb(4, 1), out), 1);
  std::vector<T_RSHR_D> x = Vec(out);
  ASSERT_EQ(x.size(), 2u);  // 3F has no rows
  EXPECT_EQ(x[1].strStorName, "1F");
  EXPECT_DOUBLE_EQ(x[1].dLevel, 3);
  EXPECT_DOUBLE_EQ(x[1].dInertiaX, 100);
  EXPECT_DOUBLE_EQ(x[1].dInertiaY, 5);
  EXPECT_DOUBLE_EQ(x[1].dWithoutSpringX, 300);
  EXPECT_DOUBLE_EQ(x[1].dWithSpringX, 300);
  EXPECT_DOUBLE_EQ(x[1].dWithoutSpringY, 20);
  EXPECT_EQ(x[1].dSpringX, 0.0);
  EXPECT_EQ(x[1].nDir, 0);
  EXPECT_DOUBLE_EQ(x[1].dEcc, 0.3);
  EXPECT_DOUBLE_EQ(x[1].dStoryForce, 100);
  EXPECT_DOUBLE_EQ(x[1].dEccMoment, 30);
  reader.GetSHR4RS(Comb(4, 2), out);
  std::vector<T_RSHR_D> y = Vec(out);
  ASSERT_EQ(y.size(), 1u);
  EXPECT_EQ(y[0].nDir, 1);
  EXPECT_DOUBLE_EQ(y[0].dStoryForce, 90);
  EXPECT_EQ(y[0].dEcc, 0.0);  // none stored
  // A static case has no spectrum rows.
  EXPECT_EQ(reader.GetSHR4RS(Comb(1, 1), out), 0);
  EXPECT_EQ(out.GetSize(), 0);
}

TEST_F(PostStoryResponse, ModeShapesPerChosenModeWithStoriesWithoutRowsInvalid) {
  CArray<int> modes;
  modes.Add(1);
  modes.Add(3);
  CArray<T_STOR_MOD> out[2];
  CStoryDataCalc calc;
  EXPECT_EQ(calc.GetMode(modes, out), 1);
  ASSERT_EQ(out[0].GetSize(), 3);
  ASSERT_EQ(out[1].GetSize(), 3);
  EXPECT_EQ(out[0][0].strStorName, "3F");
  EXPECT_EQ(out[0][0].nValid, 0);
  EXPECT_DOUBLE_EQ(out[0][0].dLevel, 9);
  EXPECT_EQ(out[0][2].nValid, 1);
  EXPECT_DOUBLE_EQ(out[0][2].dUX, 0.1);
  EXPECT_DOUBLE_EQ(out[1][2].dUX, -0.3);
  EXPECT_DOUBLE_EQ(out[1][2].dUZ, 0.001);
  EXPECT_DOUBLE_EQ(out[1][1].dX, 3);
  // A mode without stored rows: 0.
  modes.Add(2);
  CArray<T_STOR_MOD> three[3];
  EXPECT_EQ(calc.GetMode(modes, three), 0);
}

TEST_F(PostStoryResponse, HistoriesArePairedWithTheSpectrumCaseOfTheirDirection) {
  CClassPThlc t;
  ASSERT_TRUE(t.ConnectToDB(doc.GetMDBCtrl()->GetDBPost()));
  EXPECT_EQ(t.GetPSplcKeyBySinglePThlcK(1), 1u);
  EXPECT_EQ(t.GetPSplcKeyBySinglePThlcK(2), 2u);
  EXPECT_EQ(t.GetPSplcKeyBySinglePThlcK(3), 0u);   // no pair
  EXPECT_EQ(t.GetPSplcKeyBySinglePThlcK(99), 0u);  // no history
}

TEST_F(PostStoryResponse, TheNewStoryQuantitiesSurviveASaveAndAreRefusedWhenBroken) {
  const CPostStories before = doc.GetMDBCtrl()->GetPostResults()->Stories();
  const std::string path = ::testing::TempDir() + "story_response_roundtrip.json";
  CString err;
  ASSERT_TRUE(doc.SaveModel(path.c_str(), err)) << err.str();
  CDBDoc again;
  ASSERT_TRUE(again.LoadModel(path.c_str(), err)) << err.str();
  EXPECT_EQ(again.GetMDBCtrl()->GetPostResults()->Stories(), before);

  struct Bad {
    const char* from;
    const char* to;
    const char* why;
  } bad[] = {
      {"{\"mode\": 3, \"rows\"", "{\"mode\": 1, \"rows\"", "modes[1]: mode 1 given twice"},
      {"[1, 10, 3, 2, 0.1", "[1, -10, 3, 2, 0.1", "modes[0].rows[0][1]: a mass below 0"},
      {"[1, 10, 3, 2, 0.1", "[9, 10, 3, 2, 0.1", "modes[0].rows[0][0]: names missing story 9"},
      {"[1, 100, 5, 300, 20]", "[1, 100, 5, 300]", "spectrum[0]: expected a story and 4 numbers"},
  };
  const std::string text = ReadText(FixturePath("results_story_response.json"));
  for (const Bad& b : bad) {
    std::string t = text;
    const size_t at = t.find(b.from);
    ASSERT_NE(at, std::string::npos) << b.from;
    t.replace(at, std::strlen(b.from), b.to);
    CDBDoc d;
    CString why;
    EXPECT_FALSE(d.LoadModelFromText(t, why)) << b.why;
    EXPECT_NE(why.str().find(b.why), std::string::npos) << why.str();
  }
}

}  // namespace
