// The case-free story quantities and the per-case story loads: the "info"
// rows and "load" quantity of the "stories" block, their refusals and round
// trip, and the records the readers compose from them (masses, member
// weights, eccentricity, loads).
#include <unistd.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "CStoryResult.h"
#include "CStoryResultPost.h"
#include "DBTestSupport.h"
#include "zyn_post.h"

namespace {

// An unreadable file gives an empty string, and the refusal test then stops at its first search.
std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class PostStoryInfo : public ::testing::Test {
 protected:
  void SetUp() override {
    CString err;
    ASSERT_TRUE(doc.LoadModel(FixturePath("results_story_info.json").c_str(), err)) << err.str();
  }
  // Rec cannot be deduced from the arguments and is named at each call, while Get is taken from
  // the lambda. The reader's return value is dropped, so the callers check the number of records
  // instead.
  template <class Rec, class Get>
  std::vector<Rec> Read(Get get) {
    CArray<Rec> out;
    get(out);
    return std::vector<Rec>(out.GetData(), out.GetData() + out.GetSize());
  }
  // The story list has to be built from the post database before GetSLD runs, because the records
  // follow that list and not the rows of the case. This is how a story without a load still gets
  // its record.
  std::vector<T_TSLD_D> Loads(UINT nKey) {
    T_PLCOM_D comb;
    EXPECT_TRUE(doc.GetPostCtrl()->MakeLoadComb(1, nKey, comb));
    CStoryLoad stories;
    EXPECT_EQ(stories.MakeStoryLoad(doc.GetMDBCtrl()->GetDBPost()), 1);
    CArray<T_TSLD_D> out;
    CStoryResult().GetSLD(nKey, comb, out, stories);
    return std::vector<T_TSLD_D>(out.GetData(), out.GetData() + out.GetSize());
  }
  CDBDoc doc;
};

// Modules by key, stories top down, numbered in that order; the base story
// is listed too.
const char* const kOrder[] = {"3F", "2F", "1F", "B1", "A2", "A1"};

// Position and story key differ: index 0 is 3F with key 4, and the numbering runs on from Tower
// into Annex instead of starting again.
TEST_F(PostStoryInfo, MassAndWeightRecordsFollowTheModulesAndStoriesTopDown) {
  CStoryResult reader;
  auto sms = Read<T_TSMS_D>([&](CArray<T_TSMS_D>& o) { return reader.GetSMS(o); });
  ASSERT_EQ(sms.size(), 6u);
  for (size_t i = 0; i < sms.size(); ++i) {
    EXPECT_EQ(sms[i].nSeq, (int)i + 1);
    EXPECT_EQ(sms[i].strStorName.str(), kOrder[i]);
    EXPECT_EQ(sms[i].strMdulName.str(), i < 4 ? "Tower" : "Annex");
  }
  // Index 1 is 2F. Its values differ from each other in kind (mass 20, rotational mass 200, centre
  // 4 and 5), so most mix-ups of fields would show.
  EXPECT_EQ(sms[1].dMassX, 20);
  EXPECT_EQ(sms[1].dMassZ, 20);
  EXPECT_EQ(sms[1].dRotMass, 200);
  EXPECT_EQ(sms[1].dCenterX, 4);
  EXPECT_EQ(sms[1].dCenterY, 5);

  auto swt = Read<T_TSWT_D>([&](CArray<T_TSWT_D>& o) { return reader.GetSWT(o); });
  ASSERT_EQ(swt.size(), 6u);
  // 1F: column 10, beam 20, wall 30, slab 40, brace 5.
  const T_TSWT_D& f1 = swt[2];
  EXPECT_EQ(f1.strStorName.str(), "1F");
  EXPECT_EQ(f1.dColumn, 10);
  EXPECT_EQ(f1.dBeam, 20);
  EXPECT_EQ(f1.dWall, 30);
  EXPECT_EQ(f1.dSlab, 40);
  EXPECT_EQ(f1.dBrace, 5);
  // The sum is made of the five parts: 10 + 20 + 30 + 40 + 5 = 105.
  EXPECT_EQ(f1.dSum, 105);
}

TEST_F(PostStoryInfo, EccentricityIsTheCentresDifferenceOverTheOtherRadius) {
  auto ecc = Read<T_PSECC_D>([](CArray<T_PSECC_D>& o) { return CStoryResultPost().GetECC(o); });
  ASSERT_EQ(ecc.size(), 6u);
  const T_PSECC_D& f3 = ecc[0];  // 3F: mass (4, 5), stiffness (5.5, 5.12), radii 10 and 11
  EXPECT_EQ(f3.nMdulK, 1u);
  EXPECT_EQ(f3.nStorK, 4u);
  EXPECT_EQ(f3.dLevel, 9);
  EXPECT_EQ(f3.dTorsion, 5000);
  // The sign is mass centre minus stiffness centre: 4 - 5.5 = -1.5 along X and 5 - 5.12 = -0.12
  // along Y. The ratios keep it.
  EXPECT_DOUBLE_EQ(f3.dEccX, -1.5);
  EXPECT_NEAR(f3.dEccY, -0.12, 1e-12);
  EXPECT_NEAR(f3.dRatioX, -0.012, 1e-12);       // distance in Y over radius X
  EXPECT_NEAR(f3.dRatioY, -1.5 / 11, 1e-12);    // distance in X over radius Y
  EXPECT_EQ(ecc[5].nMdulK, 2u);
  EXPECT_EQ(ecc[5].nStorK, 7u);

  // A story without lateral stiffness has no radius and no ratio.
  doc.GetMDBCtrl()->GetPostResults()->Stories().Info()[4].d[DBSI_RADIUS_X] = 0;
  // The records are read again because the earlier vector is a copy and does not follow the
  // changed radius. Info is indexed by story key, so its entry 4 is the 3F found at position 0
  // here.
  ecc = Read<T_PSECC_D>([](CArray<T_PSECC_D>& o) { return CStoryResultPost().GetECC(o); });
  // A radius of 0 must give the ratio 0 instead of a division by zero.
  EXPECT_EQ(ecc[0].dRatioX, 0);
}

TEST_F(PostStoryInfo, LoadRecordsListEveryStoryWithZeroWhereTheCaseHasNone) {
  std::vector<T_TSLD_D> dl = Loads(1), wx = Loads(3);
  ASSERT_EQ(dl.size(), 6u);
  ASSERT_EQ(wx.size(), 6u);
  // The values are in the order of kOrder, so -900 belongs to the base story B1. Loads along Z
  // keep their sign and are negative here.
  const double dlZ[] = {-100, -200, -300, -900, -50, -40};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(dl[i].strStorName.str(), kOrder[i]);
    EXPECT_EQ(wx[i].strStorName.str(), kOrder[i]);
    EXPECT_EQ(dl[i].nSeq, (int)i + 1);
    EXPECT_EQ(dl[i].dLoadZ, dlZ[i]);
  }
  // The fixture row [4, 4, 1, 0] is story 4 followed by the X, Y and Z loads, which gives 4 and 1
  // for 3F.
  EXPECT_EQ(wx[0].dLoadX, 4);
  EXPECT_EQ(wx[0].dLoadY, 1);
  EXPECT_EQ(wx[3].dLoadX, 0);  // B1: no row in WX
  // Without a post database the list is empty.
  CStoryLoad none;
  EXPECT_EQ(none.MakeStoryLoad(nullptr), 0);
  EXPECT_TRUE(none.GetStories().empty());
}

TEST_F(PostStoryInfo, RecordsAreInCurrentUnitsAndSurviveASaveInOthers) {
  // The units change before anything is read, so the same setting covers both the records and the
  // save further down.
  ASSERT_TRUE(doc.ChangeUnit(CUnitCtrl::FORCE_KGF, CUnitCtrl::LENGTH_MM, FALSE));
  CUnitCtrl* u = doc.GetUnitCtrl();
  auto sms = Read<T_TSMS_D>([](CArray<T_TSMS_D>& o) { return CStoryResult().GetSMS(o); });
  // The stored value is divided by the factor, which therefore tells how many stored units one
  // current unit holds. For lengths in mm it is 0.001, and the centre at 4 becomes 4000.
  EXPECT_NEAR(sms[1].dMassX, 20 / u->GetConvertFactorCurrent(DBU_MASS), 1e-9 * sms[1].dMassX);
  EXPECT_NEAR(sms[1].dRotMass, 200 / u->GetConvertFactorCurrent(DBU_ROT_MASS), 1e-9 * sms[1].dRotMass);
  EXPECT_NEAR(sms[1].dCenterX, 4000, 1e-9);
  auto ecc = Read<T_PSECC_D>([](CArray<T_PSECC_D>& o) { return CStoryResultPost().GetECC(o); });
  EXPECT_NEAR(ecc[0].dTorsion, 5000 / u->GetConvertFactorCurrent(DBU_MOMENT), 1e-6);
  EXPECT_NEAR(ecc[0].dRatioX, -0.012, 1e-12);  // a ratio has no unit
  EXPECT_NEAR(Loads(1)[0].dLoadZ, -100 / u->GetConvertFactorCurrent(DBU_FORCE), 1e-6);

  // This copy holds stored values, not converted ones, so it can be compared directly with what
  // the second document loads.
  const CPostStories before = doc.GetMDBCtrl()->GetPostResults()->Stories();
  std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_story_info.json";
  CString err;
  ASSERT_TRUE(doc.SaveModel(path.c_str(), err)) << err.str();
  CDBDoc again;
  ASSERT_TRUE(again.LoadModel(path.c_str(), err)) << err.str();
  const CPostStories& back = again.GetMDBCtrl()->GetPostResults()->Stories();
  // Equal sizes are needed first: the loop visits only the stories held before, and a missing one
  // would make at() throw.
  ASSERT_EQ(back.Info().size(), before.Info().size());
  for (const auto& [story, info] : before.Info())
    for (int k = 0; k < DBSI_COUNT; ++k)
      EXPECT_NEAR(back.Info().at(story).d[k], info.d[k], 1e-9 * (1 + std::fabs(info.d[k]))) << story << " " << k;
  // Story key 2 is 1F and entry 2 is the Z load. The value is -300 again, as stored, although the
  // file was written under kgf and mm.
  EXPECT_NEAR(back.Find(1, 1)->rows[DBSQ_LOAD].at(2)[2], -300, 1e-9);
  std::remove(path.c_str());
}

TEST_F(PostStoryInfo, ABadInfoOrLoadRowIsRefusedWithItsPlace) {
  const std::string good = ReadText(FixturePath("results_story_info.json"));
  // Row info[1] is story 2, so renaming it to 1 collides with the row before it. The edit to
  // "more" keeps the JSON well formed, so the refusal comes from the block's own checks and not
  // from the parser.
  struct Bad {
    std::string from, to, message;
  } bads[] = {
      {"[2, 30, 30, 30,", "[9, 30, 30, 30,", "results.stories.info[1][0]: names missing story 9"},
      {"[2, 30, 30, 30,", "[1, 30, 30, 30,", "results.stories.info[1]: story 1 given twice"},
      {"[2, 30, 30, 30,", "[2, -30, 30, 30,", "results.stories.info[1][1]: below 0"},
      {"[2, 30, 30, 30,", "[2, 30, \"x\", 30,", "results.stories.info[1][2]: expected a number"},
      {"[2, 30, 30, 30, 300,", "[2, 30, 30, 300,", "results.stories.info[1]: expected a story and 16 numbers"},
      {"\"info\": [", "\"info\": 7, \"more\": [", "results.stories.info: expected an array"},
      {"[4, 4, 1, 0]", "[4, 4, 1]", "results.stories.cases[1].load[2]: expected a story and 3 numbers"},
  };
  for (const Bad& b : bads) {
    SCOPED_TRACE(b.message);
    // Each case starts from the good text, so exactly one error is present and the message can
    // name only that place.
    std::string text = good;
    const size_t p = text.find(b.from);
    ASSERT_NE(p, std::string::npos);
    text.replace(p, b.from.size(), b.to);
    CString err;
    EXPECT_FALSE(doc.LoadModelFromText(text, err));
    EXPECT_NE(err.str().find(b.message), std::string::npos) << err.str();
    // The six rows loaded by SetUp must survive each refused text, including those whose first
    // info row was still good.
    EXPECT_EQ(doc.GetMDBCtrl()->GetPostResults()->Stories().Info().size(), 6u);  // the previous results stay
  }
}

}  // namespace
