// Story drifts of the post database: the "drift" rows of the story results,
// the drift check records the story check reader composes from them for a
// load case or combination, and the allowable drift angles by structure
// kind, story kind and mode.
#include <gtest/gtest.h>

#include <vector>

#include "CStoryResult.h"
#include "CStoryResultPost.h"
#include "DBTestSupport.h"

namespace {

class PostDrifts : public ::testing::Test {
 protected:
  void SetUp() override {
    CString err;
    ASSERT_TRUE(doc.LoadModel(FixturePath("results_drifts.json").c_str(), err)) << err.str();
  }
  std::vector<T_PDFT_D> Dft(UINT type, UINT key, int nExpected = 1) {
    CArray<T_PDFT_D> out;
    EXPECT_EQ(reader.GetDFT((int)type, key, out), nExpected) << type << " " << key;
    return std::vector<T_PDFT_D>(out.GetData(), out.GetData() + out.GetSize());
  }
  CDBDoc doc;
  CStoryResultPost reader;
};

TEST_F(PostDrifts, RecordsAreTopDownWithoutTheBaseInTheCasesDirection) {
  std::vector<T_PDFT_D> wx = Dft(1, 1);
  ASSERT_EQ(wx.size(), 4u);  // B1 is a base story
  const UINT stories[] = {5, 4, 3, 2};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(wx[i].nSeq, (int)i + 1);
    EXPECT_EQ(wx[i].nMdulK, 1u);
    EXPECT_EQ(wx[i].nStorK, stories[i]);
    EXPECT_EQ(wx[i].bHasData, 1);
    EXPECT_EQ(wx[i].nDir, 0);
    EXPECT_EQ(wx[i].dHeight, 3);
    EXPECT_EQ(wx[i].nTransfer, stories[i] == 4 ? 1 : 0) << stories[i];  // the model's 3F
  }
  // 2F: 4.5 mm over 3 m; its widest line 6 mm: 1/500 against 1/550.
  EXPECT_DOUBLE_EQ(wx[2].dDrift, 0.0045);
  EXPECT_DOUBLE_EQ(wx[2].dAngle, 0.0015);
  EXPECT_DOUBLE_EQ(wx[2].dDrift2, 0.006);
  EXPECT_DOUBLE_EQ(wx[2].dAngle2, 0.002);
  EXPECT_EQ(wx[2].dAllowX2, 550);
  EXPECT_DOUBLE_EQ(wx[2].dRatio2, 1.1);
  EXPECT_EQ(wx[2].nStatus2, 1);
  // The frame-supported 3F is held to 1/1000.
  EXPECT_EQ(wx[1].dAllowX2, 1000);
  EXPECT_DOUBLE_EQ(wx[1].dRatio2, 1.8);
  EXPECT_EQ(wx[1].nStatus2, 1);
  // 1F: 1/833 is within 1/550.
  EXPECT_DOUBLE_EQ(wx[3].dRatio2, 0.0012 * 550);
  EXPECT_EQ(wx[3].nStatus2, 0);
  // A second form below the first is raised to it (4F).
  EXPECT_DOUBLE_EQ(wx[0].dDrift2, 0.0024);
  EXPECT_DOUBLE_EQ(wx[0].dAngle2, wx[0].dAngle);

  // EY acts in Y (negative); its 3F has no row: no data there.
  std::vector<T_PDFT_D> ey = Dft(1, 4);
  ASSERT_EQ(ey.size(), 4u);
  EXPECT_EQ(ey[0].nDir, 1);
  EXPECT_DOUBLE_EQ(ey[0].dDrift, -0.0015);
  EXPECT_DOUBLE_EQ(ey[0].dAngle2, -0.0006);
  EXPECT_DOUBLE_EQ(ey[0].dRatio2, 0.0006 * 550);
  EXPECT_EQ(ey[1].bHasData, 0);
  EXPECT_EQ(ey[1].dDrift, 0);
  EXPECT_EQ(ey[1].dHeight, 3);

  // No lateral load: the ratio does not apply.
  for (const T_PDFT_D& r : Dft(1, 3)) {
    EXPECT_EQ(r.nStatus2, 2);
    EXPECT_EQ(r.dRatio2, 0);
  }
  for (const T_PDFT_D& r : Dft(10, 2)) EXPECT_EQ(r.nStatus2, 2);
  // A case without drift rows, and one that does not exist.
  EXPECT_TRUE(Dft(1, 5, 0).empty());
  EXPECT_TRUE(Dft(1, 77, 0).empty());
}

TEST_F(PostDrifts, CombinationsComposeTheirCasesAndValuesFollowTheUnits) {
  // DL + 0.5 WX at 1F: 0.3 + 1.5 mm, the lines 0.4 + 1.8 mm.
  std::vector<T_PDFT_D> sum = Dft(10, 1);
  ASSERT_EQ(sum.size(), 4u);
  EXPECT_DOUBLE_EQ(sum[3].dDrift, 0.0018);
  EXPECT_DOUBLE_EQ(sum[3].dDrift2, 0.0022);
  EXPECT_EQ(sum[3].nStatus2, 0);

  ASSERT_TRUE(doc.ChangeUnit(CUnitCtrl::FORCE_KN, CUnitCtrl::LENGTH_MM));
  std::vector<T_PDFT_D> wx = Dft(1, 1);
  EXPECT_DOUBLE_EQ(wx[2].dHeight, 3000);
  EXPECT_DOUBLE_EQ(wx[2].dDrift, 4.5);
  EXPECT_DOUBLE_EQ(wx[2].dDrift2, 6);
  EXPECT_DOUBLE_EQ(wx[2].dAngle, 0.0015);
}

TEST_F(PostDrifts, TheReadersLogTheLimitsTheyUsed) {
  CStoryResult story;
  CStoryReaderBase::EnableCallLog(true);
  CStoryReaderBase::ClearCallLog();
  T_STOR_DFT_PARAM p;
  EXPECT_EQ(story.CalcAlwAngle4DFT(p, DBDL_PLASTIC), 1);
  Dft(1, 1);
  CStoryReaderBase::EnableCallLog(false);
  const std::vector<CStoryCall> log = CStoryReaderBase::GetCallLog();
  CStoryReaderBase::ClearCallLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].strCall, "CalcAlwAngle4DFT");
  EXPECT_EQ(log[0].nDriftMode, DBDL_PLASTIC);
  EXPECT_EQ(log[0].dAllowDriftX, 50);
  EXPECT_EQ(log[0].dTransferAllowDriftX, 120);
  EXPECT_EQ(log[1].strCall, "GetDFT");
  EXPECT_EQ(log[1].strComb, "WX");
  EXPECT_EQ(log[1].nRecords, 4);
  EXPECT_EQ(log[1].dAllowDriftX, 550);
  EXPECT_EQ(log[1].dTransferAllowDriftX, 1000);
}

TEST(DriftLimits, ByStructureKindAndMode) {
  struct Case {
    int nMode;
    DBStructureKind kind;
    bool bTransfer;
    double x;
  } cases[] = {
      {DBDL_ELASTIC, DBSK_FRAME, false, 550},  {DBDL_ELASTIC, DBSK_FRAME_WALL, false, 800},
      {DBDL_ELASTIC, DBSK_WALL, false, 1000},  {DBDL_ELASTIC, DBSK_FRAME, true, 1000},
      {DBDL_RATIO, DBSK_FRAME_WALL, false, 800}, {DBDL_PLASTIC, DBSK_FRAME, false, 50},
      {DBDL_PLASTIC, DBSK_FRAME_WALL, false, 100}, {DBDL_PLASTIC, DBSK_WALL, false, 120},
      {DBDL_PLASTIC, DBSK_WALL, true, 120},    {3, DBSK_FRAME, false, 0},
      {-1, DBSK_WALL, true, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DBAllowDriftX(c.nMode, c.kind, c.bTransfer), c.x) << c.nMode << " " << c.kind << " " << c.bTransfer;

  // The structure kind is the model's: columns and walls make a frame with
  // walls; no walls a frame.
  CDBDoc withWalls;
  CString err;
  ASSERT_TRUE(withWalls.LoadModel(FixturePath("model_basic.json").c_str(), err)) << err.str();
  EXPECT_EQ(DBStructureKindOf(&withWalls), DBSK_FRAME_WALL);
  T_STOR_DFT_PARAM p;
  ASSERT_TRUE(DBCalcAllowDrift(&withWalls, p, DBDL_ELASTIC));
  EXPECT_EQ(p.dAllowX, 800);
  EXPECT_DOUBLE_EQ(p.dAllowAngle, 1.0 / 800);
  EXPECT_EQ(p.dTransferAllowX, 1000);
  EXPECT_DOUBLE_EQ(p.dTransferAllowAngle, 0.001);
  // A mode outside the table leaves the block as it was.
  EXPECT_FALSE(DBCalcAllowDrift(&withWalls, p, 7));
  EXPECT_EQ(p.dAllowX, 800);
  CDBDoc noWalls;
  ASSERT_TRUE(noWalls.LoadModel(FixturePath("results_drifts.json").c_str(), err)) << err.str();
  EXPECT_EQ(DBStructureKindOf(&noWalls), DBSK_FRAME);
  EXPECT_EQ(DBStructureKindOf(nullptr), DBSK_FRAME);
}

TEST(DriftLimits, TheCheckPassesAtTheLimitAndFailsPastItsTolerance) {
  struct Case {
    double dAngle, x;
    bool bExceeds;
  } cases[] = {{0.002, 500, false},        {0.0020000002, 500, true}, {0.00200000005, 500, false},
               {-0.004, 250, false},       {-0.0041, 250, true},      {0.5, 0, false},
               {0.5, -550, false}};
  for (const Case& c : cases) EXPECT_EQ(DBDriftExceeds(c.dAngle, c.x), c.bExceeds) << c.dAngle << " " << c.x;
}

}  // namespace
