// The results tool's story drift step on a two-story frame of two columns:
// both forms in X and Y, the first forms adding up to the roof, the
// refusals, and the rows merged into the "stories" block beside what the
// other story steps wrote.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "CcxDrifts.h"

namespace {

CcxDriftInput Frame() {
  CcxDriftInput in;
  in.stories = {{1, 1, 0.0, 3.0}, {2, 1, 3.0, 3.0}};
  // Columns 1-3, 2-4 below; 3-5, 4-6 above.
  in.lines = {{1, 1, 3}, {1, 2, 4}, {2, 3, 5}, {2, 4, 6}};
  in.levels = {{1, 0}, {2, 0}, {3, 3}, {4, 3}, {5, 6}, {6, 6}};
  in.cases[7] = {{1, {0, 0}},         {2, {0, 0}},       {3, {0.003, 0.001}},
                 {4, {0.005, -0.001}}, {5, {0.007, 0.002}}, {6, {0.011, 0}}};
  return in;
}

void ExpectRow(const nlohmann::json& row, unsigned nStory, std::array<double, 4> v) {
  ASSERT_EQ(row.size(), 5u);
  EXPECT_EQ(row[0], nStory);
  for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(row[k + 1].get<double>(), v[k], 1e-15) << nStory << " " << k;
}

TEST(StoryDrifts, BothFormsOfEachStoryAndTheFirstFormsAddUpToTheRoof) {
  const auto rows = CcxDriftRows(Frame());
  ASSERT_EQ(rows.size(), 1u);
  const nlohmann::json& r = rows.at(7);
  ASSERT_EQ(r.size(), 2u);
  // Story 1: mean at level 3 (4, 0) mm less the fixed base; its lines 3 and
  // 5 mm in X, 1 and -1 mm in Y (the first of equal size kept).
  ExpectRow(r[0], 1, {0.004, 0, 0.005, 0.001});
  // Story 2: mean at level 6 (9, 1) mm less that at level 3.
  ExpectRow(r[1], 2, {0.005, 0.001, 0.006, 0.001});
  EXPECT_NEAR(r[0][1].get<double>() + r[1][1].get<double>(), (0.007 + 0.011) / 2, 1e-15);
  // A rerun writes the same.
  EXPECT_EQ(CcxDriftRows(Frame()).at(7).dump(), r.dump());

  // A story whose lines miss its levels has no row; a case without one
  // none.
  CcxDriftInput tall = Frame();
  tall.lines = {{1, 1, 5}};
  tall.levels[5] = 6;
  EXPECT_TRUE(CcxDriftRows(tall).empty());
}

TEST(StoryDrifts, InputThatBreaksAnInvariantIsRefusedWithItsPlace) {
  struct Case {
    void (*spoil)(CcxDriftInput&);
    const char* message;
  } cases[] = {
      {[](CcxDriftInput& in) { in.stories[1].nKey = 1; }, "stories[1]: story 1 given twice"},
      {[](CcxDriftInput& in) { in.stories[0].dHeight = 0; }, "stories[0]: story 1 has no height"},
      {[](CcxDriftInput& in) { in.lines[2].nStory = 9; }, "lines[2]: story 9 is not among the stories"},
      {[](CcxDriftInput& in) { in.levels.erase(6); }, "lines[3]: node 6 has no level"},
      {[](CcxDriftInput& in) { in.cases[7].erase(4); }, "cases[7].node 4: no displacement"},
      {[](CcxDriftInput& in) { in.cases[7][3][0] = NAN; }, "cases[7].node 3: not a finite number"},
      // A node at level 3 that no line of story 1 reaches moves far: the
      // level's mean passes every line of the story.
      {[](CcxDriftInput& in) {
         in.lines.push_back({2, 9, 10});
         in.levels[9] = 3;
         in.levels[10] = 6;
         in.cases[7][9] = {0.05, 0};
         in.cases[7][10] = {0.05, 0};
       },
       "cases[7].story 1: the largest line drift in X is below the mean drift"},
  };
  for (const Case& c : cases) {
    CcxDriftInput in = Frame();
    c.spoil(in);
    try {
      CcxDriftRows(in);
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(StoryDrifts, TheRowsJoinTheStoriesBlockBesideTheOtherQuantities) {
  nlohmann::json shear = {{"type", 1}, {"key", 7}, {"shear", {{1, 1, 2, 3, 4, 5, 6}}}};
  nlohmann::json entry = {{"stories", {{"intensity", 7}, {"cases", nlohmann::json::array({shear})}}}};
  std::map<unsigned, nlohmann::json> rows = CcxDriftRows(Frame());
  rows[8] = nlohmann::json::array({{1, 0.1, 0, 0.1, 0}});
  CcxMergeDrifts(entry, rows);
  const nlohmann::json& cases = entry["stories"]["cases"];
  ASSERT_EQ(cases.size(), 2u);
  EXPECT_EQ(cases[0]["shear"].size(), 1u);
  EXPECT_EQ(cases[0]["drift"], rows[7]);
  EXPECT_EQ(cases[1], (nlohmann::json{{"type", 1}, {"key", 8}, {"drift", rows[8]}}));
  EXPECT_EQ(entry["stories"]["intensity"], 7);

  nlohmann::json bare = nlohmann::json::object();
  CcxMergeDrifts(bare, rows);
  EXPECT_EQ(bare["stories"]["cases"].size(), 2u);
}

}  // namespace
