// The results tool's shear-stiffness check records on a tower of a basement
// and three stories: per earthquake case in its direction, the basement
// against the story above it, every story above ground with a story above
// it by shear stiffness and by drift per unit shear; and the refusals.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "CcxStiffnessChecks.h"
#include "zyn_db.h"

namespace {

using nlohmann::json;

class StiffnessChecks : public ::testing::Test {
 protected:
  void SetUp() override {
    T_MDUL_D m;
    m.strName = "Tower";
    db.Get<CClassMdul>()->LoadRecord(1, m);
    const char* names[] = {"B1", "1F", "2F", "3F"};
    for (int k = 0; k < 4; ++k) {
      T_STOR_D s;
      s.strName = names[k];
      s.nMdulK = 1;
      s.dLevel = 3.0 * (k - 1);
      s.dHeight = 3.0;
      db.Get<CClassStor>()->LoadRecord(k + 1, s);
    }
    // DL (not seismic), EX (X), EY (Y).
    const char* cases[][2] = {{"DL", "D"}, {"EX", "E"}, {"EY", "E"}};
    for (int k = 0; k < 3; ++k) {
      T_STLD_D l;
      l.strName = cases[k][0];
      l.strType = cases[k][1];
      db.Get<CClassStld>()->LoadRecord(k + 1, l);
    }
    json list = json::array();
    for (unsigned key : {1u, 2u, 3u}) {
      json shear = json::array(), drift = json::array();
      for (unsigned s = 1; s <= 4; ++s) {
        const double vx = key == 3 ? 1.0 : 100.0 * (5 - s), vy = key == 3 ? 80.0 * (5 - s) : 2.0;
        shear.push_back({s, vx, 0, 0, vy, 0, 0});
        drift.push_back({s, 0.001 * s, 0.002 * s, 0.001 * s, 0.002 * s});
      }
      list.push_back({{"type", 1}, {"key", key}, {"shear", shear}, {"drift", drift}});
    }
    entry["stories"]["cases"] = list;
  }
  CDataBase db;
  json entry;
};

TEST_F(StiffnessChecks, EachEarthquakeCaseChecksTheBasementAndTheStoriesAboveGround) {
  const json out = CcxStiffnessCheckRecords(db, entry);
  // Per case: B1 (kind 1), then 1F and 2F by both variants; 3F has nothing
  // above it.
  struct Want {
    int kind, dir;
    unsigned story;
    int variant;
    unsigned load;
  } want[] = {{1, 0, 1, 0, 2}, {0, 0, 2, 0, 2}, {0, 0, 2, 2, 2}, {0, 0, 3, 0, 2}, {0, 0, 3, 2, 2},
              {1, 1, 1, 0, 3}, {0, 1, 2, 0, 3}, {0, 1, 2, 2, 3}, {0, 1, 3, 0, 3}, {0, 1, 3, 2, 3}};
  ASSERT_EQ(out.size(), std::size(want));
  for (size_t k = 0; k < std::size(want); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(out[k]["key"], k + 1);
    EXPECT_EQ(out[k]["kind"], want[k].kind);
    EXPECT_EQ(out[k]["dir"], want[k].dir);
    EXPECT_EQ(out[k]["storKey"], want[k].story);
    EXPECT_EQ(out[k]["variant"], want[k].variant);
    EXPECT_EQ(out[k]["loadKey1"], want[k].load);
  }
  CString err;
  ASSERT_TRUE(CcxAddStiffnessChecks(db, entry, err)) << err.str();
  EXPECT_EQ(entry["psict"], out);
}

TEST_F(StiffnessChecks, ACheckStoryWithoutItsRowsOrACaseWithoutDirectionIsRefused) {
  struct Case {
    const char* what;
    std::function<void(json&)> change;
    const char* message;
  } cases[] = {
      {"no drift of 2F", [](json& e) { e["stories"]["cases"][1]["drift"].erase(2); },
       "static case 2 (EX), story 3: no story drift to check"},
      {"no shear of 1F", [](json& e) { e["stories"]["cases"][2]["shear"][1] = {2, 0, 0, 0, 0, 0, 0}; },
       "static case 3 (EY), story 2: no story shear to check"},
      {"equal shears", [](json& e) { e["stories"]["cases"][1]["shear"][0] = {1, 5, 0, 0, 5, 0, 0}; },
       "static case 2 (EX): no direction"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    json e = entry;
    c.change(e);
    CString err;
    EXPECT_FALSE(CcxAddStiffnessChecks(db, e, err));
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    EXPECT_FALSE(e.contains("psict"));
  }
}

}  // namespace
