// The results tool's story quantities: centres, rotational mass, stiffness
// centre, torsional stiffness and elastic radii checked by hand; the
// columns' and walls' stiffness formulas; the loads by story; refusals; the
// block merged into a results entry that already has stories.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "CcxStoryInfo.h"

namespace {

using json = nlohmann::json;

// Story 1: masses 2 t at (0, 0) and (4, 0), 1 t at (2, 3); two columns
// (1 kN/m both ways) at (0, 0) and (6, 0), a wall along X at (3, 4)
// (2 kN/m in X only). Story 2: nothing but a weight.
CcxStoryInfoInput Input() {
  CcxStoryInfoInput in;
  in.stories = {{1}, {2}};
  in.masses = {{10, 1, 0, 0, 2}, {11, 1, 4, 0, 2}, {12, 1, 2, 3, 1}};
  in.weights = {{1, 1, CcxStoryInfoInput::COLUMN, 5},
                {2, 1, CcxStoryInfoInput::COLUMN, 5},
                {3, 1, CcxStoryInfoInput::WALL, 20},
                {4, 1, CcxStoryInfoInput::SLAB, 30},
                {5, 2, CcxStoryInfoInput::BRACE, 1.5}};
  in.laterals = {{1, 1, 0, 0, 1, 1}, {2, 1, 6, 0, 1, 1}, {3, 1, 3, 4, 2, 0}};
  in.cases[7] = {{10, 1, {1, 0, -2}}, {11, 1, {1, 0.5, -2}}, {20, 2, {0, 0, -3}}};
  in.cases[8] = {};
  return in;
}

double At(const json& row, int field) { return row[1 + field].get<double>(); }

TEST(StoryInfo, CentresRadiiAndSumsAreTheTextbooksByHand) {
  const json block = CcxStoryInfoBlock(Input());
  ASSERT_EQ(block["info"].size(), 2u);
  const json& s1 = block["info"][0];
  EXPECT_EQ(s1[0], 1);
  for (int k : {0, 1, 2}) EXPECT_DOUBLE_EQ(At(s1, k), 5);  // the same mass in X, Y and Z
  // Centre (10/5, 3/5); rotational mass sum m r^2 about it.
  EXPECT_DOUBLE_EQ(At(s1, 4), 2);
  EXPECT_DOUBLE_EQ(At(s1, 5), 0.6);
  const double rot = 2 * (4 + 0.36) + 2 * (4 + 0.36) + 1 * (0 + 2.4 * 2.4);
  EXPECT_NEAR(At(s1, 3), rot, 1e-12);
  // Weights: column, beam, wall, slab, brace.
  EXPECT_EQ(At(s1, 6), 10);
  EXPECT_EQ(At(s1, 7), 0);
  EXPECT_EQ(At(s1, 8), 20);
  EXPECT_EQ(At(s1, 9), 30);
  EXPECT_EQ(At(s1, 10), 0);
  // Sum kx = 4, sum ky = 2: centre x = (0 + 6) / 2 = 3, y = (2 * 4) / 4 = 2;
  // Kt = 1*4 + 1*4 + 2*4 + 1*9 + 1*9 = 34; radii sqrt(34/4), sqrt(34/2).
  EXPECT_DOUBLE_EQ(At(s1, 11), 3);
  EXPECT_DOUBLE_EQ(At(s1, 12), 2);
  EXPECT_DOUBLE_EQ(At(s1, 13), 34);
  EXPECT_DOUBLE_EQ(At(s1, 14), std::sqrt(34.0 / 4));
  EXPECT_DOUBLE_EQ(At(s1, 15), std::sqrt(34.0 / 2));
  // A story without mass or stiffness: centres at the origin, no radius.
  const json& s2 = block["info"][1];
  for (int k : {0, 3, 4, 5, 11, 12, 13, 14, 15}) EXPECT_EQ(At(s2, k), 0) << k;
  EXPECT_EQ(At(s2, 10), 1.5);
  // Loads by story; a case without loads writes nothing.
  ASSERT_EQ(block["cases"].size(), 1u);
  EXPECT_EQ(block["cases"][0]["key"], 7);
  EXPECT_EQ(block["cases"][0]["load"], json::parse("[[1, 2.0, 0.5, -4.0], [2, 0.0, 0.0, -3.0]]"));
}

TEST(StoryInfo, ColumnAndWallStiffness) {
  // 12 E I / h^3: E 3e7 kN/m^2, a 0.6 x 0.6 column (I 0.0108), 3 m.
  EXPECT_NEAR(CcxColumnStiffness(3e7, 0.0108, 3), 12 * 3e7 * 0.0108 / 27, 1e-6);
  // A 0.2 m wall 4 m long and 3 m high, nu 0.2: bending 12 E I / h^3 with
  // I = 0.2 * 64 / 12, shear (5/6) G A / h with G = E / 2.4, A = 0.8.
  const double kb = 12 * 3e7 * (0.2 * 64 / 12) / 27, ks = 5.0 / 6 * (3e7 / 2.4) * 0.8 / 3;
  EXPECT_NEAR(CcxWallStiffness(3e7, 0.2, 0.2, 4, 3), 1 / (1 / kb + 1 / ks), 1e-3);
}

TEST(StoryInfo, InputThatBreaksAnInvariantIsRefusedWithItsPlace) {
  struct Bad {
    const char* message;
    void (*edit)(CcxStoryInfoInput&);
  } bads[] = {
      {"masses[1].mass: below 0", [](CcxStoryInfoInput& in) { in.masses[1].dMass = -1; }},
      {"masses[2]: story 9 is not among the stories", [](CcxStoryInfoInput& in) { in.masses[2].nStory = 9; }},
      {"masses[1]: node 10 given twice", [](CcxStoryInfoInput& in) { in.masses[1].nNode = 10; }},
      {"masses[0].x: not a finite number", [](CcxStoryInfoInput& in) { in.masses[0].x = NAN; }},
      {"stories[1]: story 1 given twice", [](CcxStoryInfoInput& in) { in.stories[1].nKey = 1; }},
      {"weights[4]: member 5: kind 7 out of range", [](CcxStoryInfoInput& in) { in.weights[4].nKind = 7; }},
      {"weights[0].weight: below 0", [](CcxStoryInfoInput& in) { in.weights[0].dWeight = -5; }},
      {"laterals[2].kx: below 0", [](CcxStoryInfoInput& in) { in.laterals[2].kx = -2; }},
      {"cases[7].loads[2]: story 5 is not among the stories", [](CcxStoryInfoInput& in) { in.cases[7][2].nStory = 5; }},
      {"cases[7].loads[0]: not a finite number", [](CcxStoryInfoInput& in) { in.cases[7][0].f[2] = INFINITY; }},
  };
  for (const Bad& b : bads) {
    CcxStoryInfoInput in = Input();
    b.edit(in);
    try {
      CcxStoryInfoBlock(in);
      ADD_FAILURE() << "accepted: " << b.message;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), b.message);
    }
  }
}

TEST(StoryInfo, TheBlockJoinsTheStoriesAResultsEntryHas) {
  json entry = json::parse(R"({"stories": {"intensity": 7, "cases": [{"type": 1, "key": 7, "shear": [[1, 1, 2, 3, 4, 5, 6]]}]}})");
  CcxMergeStoryInfo(entry, CcxStoryInfoBlock(Input()));
  const json& st = entry["stories"];
  EXPECT_EQ(st["intensity"], 7);
  EXPECT_EQ(st["info"].size(), 2u);
  ASSERT_EQ(st["cases"].size(), 1u);
  EXPECT_TRUE(st["cases"][0].contains("shear"));
  EXPECT_EQ(st["cases"][0]["load"].size(), 2u);
  // An entry without stories gets them whole.
  json bare = json::object();
  CcxMergeStoryInfo(bare, CcxStoryInfoBlock(Input()));
  EXPECT_EQ(bare["stories"]["cases"][0]["key"], 7);
}

}  // namespace
