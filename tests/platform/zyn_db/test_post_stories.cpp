// The story results of the post database: the "stories" block of the model
// file, its refusals, the round trip, and the records the story readers
// compose from it (getter results are the store's business, tested here;
// the tables never test them).
#include <unistd.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "CStoryDataCalc.h"
#include "CStoryResult.h"
#include "CStoryResultPost.h"
#include "DBTestSupport.h"
#include "zyn_post.h"

namespace {

// The file is read whole into one string because the refusal test edits it as text. A file that
// does not open gives an empty string.
std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// GoogleTest builds a new fixture object for each test, so a unit change or a reload in one test
// cannot reach the next. The readers' call log is static and outlives the fixture.
class PostStories : public ::testing::Test {
 protected:
  void SetUp() override {
    CString err;
    ASSERT_TRUE(doc.LoadModel(FixturePath("results_stories.json").c_str(), err)) << err.str();
  }
  // ASSERT macros return without a value and so cannot be used in a helper that returns one; a
  // failure here is recorded and the test runs on. Type 1 names a load case, type 10 a combination
  // or an envelope.
  T_PLCOM_D Comb(UINT type, UINT key) {
    T_PLCOM_D comb;
    EXPECT_TRUE(doc.GetPostCtrl()->MakeLoadComb(type, key, comb));
    return comb;
  }
  // The copy runs between the array's two end pointers, so a case without story rows gives an
  // empty vector, which the DL check relies on.
  std::vector<T_SSFC_D> Sfc(CStoryReaderBase& r, UINT type, UINT key) {
    CArray<T_SSFC_D> out;
    r.GetSFC(Comb(type, key), out);
    return std::vector<T_SSFC_D>(out.GetData(), out.GetData() + out.GetSize());
  }
  CDBDoc doc;
};

TEST_F(PostStories, ShearWeightRecordsAreTopDownWithoutTheBaseAndChecked) {
  CStoryResult reader;
  // The limit is a member of the reader and has to be set before GetSFC, because the state, limit
  // and coefficient of the records are checked against it.
  reader.m_dAllowShearWeightRatio = 0.016;
  std::vector<T_SSFC_D> ex = Sfc(reader, 1, 2);
  ASSERT_EQ(ex.size(), 5u);  // B1 is a base story
  std::vector<std::string> names;
  for (const T_SSFC_D& r : ex) names.push_back(r.strStorName.str());
  EXPECT_EQ(names, (std::vector<std::string>{"5F", "4F", "3F", "2F", "1F"}));
  EXPECT_EQ(ex[0].nSeq, 1);
  EXPECT_EQ(ex[0].strMdulName, "Tower");
  EXPECT_EQ(ex[0].dLevel, 15);
  // 2F: 64 / 4000 = 0.016, just enough; 1F: 70 / 5000 fails.
  EXPECT_DOUBLE_EQ(ex[3].dShear, 64);
  EXPECT_EQ(ex[3].nState, 1);
  EXPECT_DOUBLE_EQ(ex[4].dShear, 70);
  EXPECT_DOUBLE_EQ(ex[4].dWeight, 5000);
  EXPECT_DOUBLE_EQ(ex[4].dRatio, 0.014);
  EXPECT_EQ(ex[4].nState, 0);
  // The coefficient is the limit over the ratio, about 1.143: 1F's shear of 70 times this is 80,
  // which is exactly 0.016 of its weight 5000.
  EXPECT_DOUBLE_EQ(ex[4].dCtrlCoeff, 0.016 / 0.014);
  EXPECT_EQ(ex[4].dAllowRatio, 0.016);

  // EY acts in Y; the wind case is not seismic; DL has no story rows.
  EXPECT_DOUBLE_EQ(Sfc(reader, 1, 3)[4].dShear, 80);
  // State 3 stands beside 1 for enough and 0 for too little: a wind case still gets records, but
  // no verdict.
  std::vector<T_SSFC_D> wx = Sfc(reader, 1, 4);
  ASSERT_EQ(wx.size(), 3u);
  EXPECT_EQ(wx[0].nState, 3);
  EXPECT_TRUE(Sfc(reader, 1, 1).empty());

  // A combination adds its cases by their factors (1F: X 70, Y 0.5 x 80);
  // an envelope keeps per component the side of larger magnitude (-EX
  // in X, so X governs at 70).
  std::vector<T_SSFC_D> sum = Sfc(reader, 10, 1);
  // The record takes the larger of the two directions, not their vector sum: X 70 and Y 40 give
  // 70, where the root of the squares would give 80.6.
  EXPECT_DOUBLE_EQ(sum[4].dShear, 70);
  EXPECT_DOUBLE_EQ(sum[4].dWeight, 5000);
  std::vector<double> y;
  // Story key 2 is 1F. The six values are three parts of the X shear, then three of the Y shear:
  // 40 + 20 + 10 = 70, and 25 + 10 + 5 = 40, half of EY's 80.
  ASSERT_TRUE(DBStoryCompose(&doc, Comb(10, 1), DBSQ_SHEAR, 2, y));
  EXPECT_EQ(y, (std::vector<double>{40, 20, 10, 25, 10, 5}));
  ASSERT_TRUE(DBStoryCompose(&doc, Comb(10, 2), DBSQ_SHEAR, 2, y));
  // The X parts keep their minus sign, since only magnitudes are compared. Y adds up to 50 + 20 +
  // 10 = 80 against 70 in X, so the record below reads 80.
  EXPECT_EQ(y, (std::vector<double>{-40, -20, -10, 50, 20, 10}));
  EXPECT_DOUBLE_EQ(Sfc(reader, 10, 2)[4].dShear, 80);

  // Values follow the current units.
  ASSERT_TRUE(doc.ChangeUnit(CUnitCtrl::FORCE_N, CUnitCtrl::LENGTH_M));
  EXPECT_DOUBLE_EQ(Sfc(reader, 1, 2)[4].dShear, 70000);
}

TEST_F(PostStories, EveryReaderComposesAndLogsItsRatio) {
  CStoryResultPost post;
  CStoryDataCalc calc;
  EXPECT_EQ(Sfc(post, 1, 2).size(), 5u);
  // The log is shared by the reader classes, so it is switched on after the post reader's call and
  // emptied first. Just the two calls made through calc may then appear in it.
  CStoryReaderBase::EnableCallLog(true);
  CStoryReaderBase::ClearCallLog();
  // A limit unlike the computed one separates the two sources: the log must show this 0.02, while
  // GetAllowShearWeightRatio must still answer 0.016.
  calc.m_dAllowShearWeightRatio = 0.02;
  EXPECT_EQ(Sfc(calc, 1, 3).size(), 5u);
  double ratio = -1;
  EXPECT_EQ(calc.GetAllowShearWeightRatio(ratio, 1, 0, 0, 0), 1);
  CStoryReaderBase::EnableCallLog(false);
  // This is a reference to the log itself, so the clearing waits until the last check has read it.
  const auto& log = CStoryReaderBase::GetCallLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].strCall, "GetSFC");
  EXPECT_EQ(log[0].strComb, "EY");
  EXPECT_EQ(log[0].dAllowRatio, 0.02);
  EXPECT_EQ(log[0].nRecords, 5);
  EXPECT_EQ(log[1].strCall, "GetAllowShearWeightRatio");
  // Intensity 7 at a first period of 1.2 s.
  EXPECT_EQ(ratio, 0.016);
  CStoryReaderBase::ClearCallLog();
}

TEST(PostStoriesRule, TheMinimumShearCoefficientFollowsIntensityAndPeriod) {
  // Up to 3.5 s the coefficient is flat, and from 5 s on it is three quarters of that (0.024 for
  // 0.032). Between them it falls linearly: 4.25 s is halfway, hence 0.875. The intensities 0 and
  // 10 give 0.
  struct Case {
    double dIntensity, dPeriod, dLambda;
  } cases[] = {{7, 1.0, 0.016}, {8, 3.5, 0.032}, {9, 0.1, 0.064}, {7.5, 2, 0.024}, {8.5, 2, 0.048},
               {6, 1, 0.008},   {8, 5.0, 0.024}, {8, 6.0, 0.024}, {8, 4.25, 0.032 * 0.875}, {10, 1, 0}, {0, 1, 0}};
  for (const Case& c : cases)
    EXPECT_NEAR(DBMinShearCoefficient(c.dIntensity, c.dPeriod), c.dLambda, 1e-15) << c.dIntensity << " " << c.dPeriod;
}

TEST_F(PostStories, SaveThenLoadGivesTheSameStoriesInAnyUnits) {
  std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_stories_roundtrip.json";
  CString err;
  // Taken by value, so the comparison has its own copy whatever the document does afterwards.
  const CPostStories before = doc.GetMDBCtrl()->GetPostResults()->Stories();
  ASSERT_FALSE(before.empty());
  ASSERT_TRUE(doc.ChangeUnit(CUnitCtrl::FORCE_KGF, CUnitCtrl::LENGTH_MM, FALSE));
  ASSERT_TRUE(doc.SaveModel(path.c_str(), err)) << err.str();
  CDBDoc again;
  ASSERT_TRUE(again.LoadModel(path.c_str(), err)) << err.str();
  const CPostStories& back = again.GetMDBCtrl()->GetPostResults()->Stories();
  EXPECT_EQ(back.GetIntensity(), 7);
  EXPECT_TRUE(back.IsBase(1));
  // The loop below walks the cases held before, so an extra case in the reloaded document would
  // show up only in this count.
  ASSERT_EQ(back.GetCases().size(), before.GetCases().size());
  for (const auto& [id, sc] : before.GetCases())
    for (int q = 0; q < DBSQ_COUNT; ++q)
      for (const auto& [story, v] : sc.rows[q])
        for (size_t k = 0; k < v.size(); ++k)
          EXPECT_NEAR(back.Find(id.first, id.second)->rows[q].at(story)[k], v[k], 1e-9 * (1 + std::fabs(v[k])));
  std::remove(path.c_str());
}

TEST_F(PostStories, ABadStoriesBlockIsRefusedWithItsPlace) {
  const std::string good = ReadText(FixturePath("results_stories.json"));
  // Indexes in the messages count from 0, and a row's entry 0 is its story key: shear[1][2] is the
  // second row's second value.
  struct Bad {
    std::string from, to, message;
  } bads[] = {
      {"\"intensity\": 7", "\"intensity\": 10", "results.stories.intensity: expected one of 6, 7, 7.5, 8, 8.5, 9"},
      {"\"base\": [1]", "\"base\": [9]", "results.stories.base[0]: names missing story 9"},
      {"\"base\": [1]", "\"basement\": [1]", "results.stories.basement: unknown field"},
      {"[[4, 10, 0, 0, 0, 0, 0]", "[[7, 10, 0, 0, 0, 0, 0]", "results.stories.cases[2].shear[0][0]: names missing story 7"},
      {"[[4, 10, 0, 0, 0, 0, 0]", "[[4, 10, 0, 0, 0, 0]", "results.stories.cases[2].shear[0]: expected a story and 6"},
      {"[5, 8, 0, 0, 0, 0, 0]", "[5, 8, \"x\", 0, 0, 0, 0]", "results.stories.cases[2].shear[1][2]: expected a number"},
      {"[5, 8, 0, 0, 0, 0, 0]", "[4, 8, 0, 0, 0, 0, 0]", "results.stories.cases[2].shear[1]: story 4 given twice"},
      {"[[4, 3000]", "[[4, -3000]", "results.stories.cases[2].weight[0][1]: a weight below 0"},
      {"{\"type\": 1, \"key\": 4,", "{\"type\": 1, \"key\": 9,", "results.stories.cases[2].key: names missing pstld 9"},
      {"{\"type\": 1, \"key\": 4,", "{\"type\": 1, \"key\": 2,", "results.stories.cases[2]: case given twice"},
      {"{\"type\": 1, \"key\": 4,", "{\"type\": 2, \"key\": 4,", "results.stories.cases[2].type: no results for load type 2"},
      {"\"weight\": [[4, 3000]", "\"sway\": [[4, 3000]", "results.stories.cases[2].sway: unknown field"},
  };
  for (const Bad& b : bads) {
    SCOPED_TRACE(b.message);
    std::string text = good;
    // The first match is the one replaced, so each pattern must be long enough to hit the intended
    // place first. The check below stops the test if the fixture no longer holds the pattern.
    const size_t p = text.find(b.from);
    ASSERT_NE(p, std::string::npos);
    text.replace(p, b.from.size(), b.to);
    CString err;
    EXPECT_FALSE(doc.LoadModelFromText(text, err));
    EXPECT_NE(err.str().find(b.message), std::string::npos) << err.str();
    // SetUp loaded intensity 7, and one of the bad texts says 10, so a half-applied load would be
    // seen here.
    EXPECT_EQ(doc.GetMDBCtrl()->GetPostResults()->Stories().GetIntensity(), 7);  // the previous results stay
  }
}

}  // namespace
