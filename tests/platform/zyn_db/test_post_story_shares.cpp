// The story reader's shares of the story shear, its 0.2Q0 frame-shear
// adjustment and its overturning moments, on the hand-made tower of the
// story checks (columns and a wall: a frame with walls) with its EX case's
// shears changed where a case needs it and its moments added.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "CStoryResultPost.h"
#include "DBTestSupport.h"

namespace {

using nlohmann::json;

// EX (key 1): 3F all frame (700), 2F frame 40 and wall 160, 1F frame 150,
// wall 100 and brace 50 (300, the base shear); moments at each bottom.
std::string FixtureText(const std::function<void(json&)>& change) {
  std::ifstream in(FixturePath("results_story_checks.json"));
  json model = json::parse(in);
  json& ex = model["results"]["stories"]["cases"][0];
  ex["shear"] = json::parse("[[4, 700, 0, 0, 10, 0, 0], [3, 40, 160, 0, 20, 0, 0], [2, 150, 100, 50, 20, 10, 0]]");
  ex["otm"] = json::parse("[[4, 100, 50, 150, 0, 0, 0], [3, 300, 500, 800, 0, 0, 0], [2, 600, 400, 1000, 0, 0, 0]]");
  model["qchk"] = json::parse(R"([{"key": 3, "items": [{"combType": 1, "loadKey": 1, "factor": 1.3}]}])");
  if (change) change(model);
  return model.dump();
}

// The model without its wall.
void WithoutWalls(json& m) {
  json kept = json::array();
  for (const json& e : m["memb"])
    if (e["type"] != 202) kept.push_back(e);
  m["memb"] = kept;
}

class PostStoryShares : public ::testing::Test {
 protected:
  void Load(const std::function<void(json&)>& change = nullptr) {
    CString err;
    ASSERT_TRUE(doc.LoadModelFromText(FixtureText(change), err)) << err.str();
  }
  template <class Rec>
  std::vector<Rec> Read(int (CStoryResultPost::*get)(int, UINT, CArray<Rec>&), UINT key) {
    CArray<Rec> out;
    (reader.*get)(1, key, out);
    return std::vector<Rec>(out.GetData(), out.GetData() + out.GetSize());
  }
  CDBDoc doc;
  CStoryResultPost reader;
};

TEST_F(PostStoryShares, TheSharesAreEachKindsPartOfTheStoryShear) {
  Load();
  const std::vector<T_PSSFR_D> r = Read(&CStoryResultPost::GetSFR, 1);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[2].nStorK, 2u);
  EXPECT_EQ(r[2].nSeq, 3);
  EXPECT_EQ(r[2].dLevel, 3);  // the top
  EXPECT_DOUBLE_EQ(r[2].dFrameShare, 200.0 / 300);
  EXPECT_DOUBLE_EQ(r[2].dBraceShare, 50.0 / 300);
  EXPECT_DOUBLE_EQ(r[2].dWallShare, 100.0 / 300);
  EXPECT_EQ(r[2].dSlabShare, 0);
  EXPECT_EQ(r[2].dShear, 300);
  EXPECT_EQ(r[2].nSystem, DBSS_FRAME_WALL);
  for (const T_PSSFR_D& s : r) EXPECT_NEAR(s.dWallCoef, 1, 1e-12) << s.nStorK;
  // EY: Y shears; 3F's is all wall.
  const std::vector<T_PSSFR_D> ey = Read(&CStoryResultPost::GetSFR, 4);
  ASSERT_EQ(ey.size(), 3u);
  EXPECT_EQ(ey[1].dWallShare, 1);
  EXPECT_EQ(ey[1].dShear, 30);
  // No shear at all (3F of EY): no shares, and a coefficient of 0.
  EXPECT_EQ(ey[0].dFrameShare, 0);
  EXPECT_EQ(ey[0].dWallCoef, 0);
  // Model type 203 is not a building.
  Load([](json& m) { m["mctl"][0]["modelType"] = 203; });
  EXPECT_EQ(Read(&CStoryResultPost::GetSFR, 1)[0].nSystem, DBSS_NONE);
}

TEST_F(PostStoryShares, TheFrameShearIsComparedWithTheRuleTheControlSettingsSelect) {
  struct Case {
    const char* flag;   // control flag set, or none
    double dQ, dV, dMin;
  } cases[] = {{nullptr, 60, 1050, 60}, {"apply025Q0_18Vfmax", 75, 1260, 75}, {"apply015Q0Max", 60, 1050, 60}};
  for (const Case& c : cases) {
    Load([&](json& m) {
      if (c.flag) m["mctl"][0][c.flag] = 1;
    });
    const std::vector<T_PS02Q_D> r = Read(&CStoryResultPost::Get02Q0, 1);
    ASSERT_EQ(r.size(), 3u);
    const double frame[] = {700, 40, 150};
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(r[i].dQ0, 300);
      EXPECT_EQ(r[i].dVfMax, 700);
      EXPECT_EQ(r[i].dFrameShear, frame[i]);
      EXPECT_DOUBLE_EQ(r[i].dQ, c.dQ);
      EXPECT_DOUBLE_EQ(r[i].dVmax, c.dV);
      EXPECT_DOUBLE_EQ(r[i].dMin, c.dMin);
      EXPECT_EQ(r[i].nNoResult, 0);
      EXPECT_EQ(r[i].nRemark, frame[i] >= c.dMin ? 0 : 1) << i;
    }
    // The user's factor of 2F for EX.
    EXPECT_EQ(r[0].dUserFactor, 0);
    EXPECT_EQ(r[1].dUserFactor, 1.3);
  }
  // WX is no earthquake: not applicable; nor is a model without walls.
  Load();
  for (const T_PS02Q_D& r : Read(&CStoryResultPost::Get02Q0, 2)) EXPECT_EQ(r.nRemark, 2);
  Load(WithoutWalls);
  for (const T_PS02Q_D& r : Read(&CStoryResultPost::Get02Q0, 1)) EXPECT_EQ(r.nRemark, 2);
  // Not a building: no result.
  Load([](json& m) { m["mctl"][0]["modelType"] = 203; });
  for (const T_PS02Q_D& r : Read(&CStoryResultPost::Get02Q0, 1)) EXPECT_EQ(r.nNoResult, 1);
}

TEST_F(PostStoryShares, TheOverturningMomentsGiveTheirSumRatiosAndCheck) {
  Load();
  const std::vector<T_PSOTM_D> r = Read(&CStoryResultPost::GetOTM, 1);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[1].nStorK, 3u);
  EXPECT_EQ(r[1].dLevel, 6);  // its top, as every story table shows it; the moments at its bottom
  EXPECT_EQ(r[1].dFrame, 300);
  EXPECT_EQ(r[1].dWall, 500);
  EXPECT_EQ(r[1].dWall2, 0);
  EXPECT_EQ(r[1].dSlabStair, 0);
  EXPECT_EQ(r[1].dSum, 800);
  EXPECT_DOUBLE_EQ(r[1].dColumnRatio, 0.375);
  EXPECT_DOUBLE_EQ(r[1].d05Ratio, 0.75);
  EXPECT_EQ(r[1].nCheck, 1);
  EXPECT_EQ(r[1].nSystemKind, 3);
  EXPECT_EQ(r[2].nCheck, 0);  // frames 0.6
  // A case without moments has no records.
  EXPECT_TRUE(Read(&CStoryResultPost::GetOTM, 2).empty());
  // Current units N and mm.
  ASSERT_TRUE(doc.ChangeUnit(CUnitCtrl::FORCE_N, CUnitCtrl::LENGTH_MM));
  EXPECT_DOUBLE_EQ(Read(&CStoryResultPost::GetOTM, 1)[1].dSum, 800e6);
  // Walls alone, a frame, not a building.
  struct Kind {
    std::function<void(json&)> change;
    int nKind, nCheck;
  } kinds[] = {
      {[](json& m) {
         for (json& e : m["memb"])
           if (e["type"] == 101) e["type"] = 201;
       },
       0, 1},
      {WithoutWalls, 1, 2},
      {[](json& m) { m["mctl"][0]["modelType"] = 203; }, 2, 2},
  };
  for (const Kind& k : kinds) {
    Load(k.change);
    const std::vector<T_PSOTM_D> o = Read(&CStoryResultPost::GetOTM, 1);
    ASSERT_EQ(o.size(), 3u);
    EXPECT_EQ(o[1].nSystemKind, k.nKind);
    EXPECT_EQ(o[1].nCheck, k.nCheck);
  }
}

}  // namespace
