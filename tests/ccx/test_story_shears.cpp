// The results tool's story step on a two-story, one-bay frame with a wall
// and a brace: shears by member kind turned to global X and Y, the weight
// above each story, the checks against the loads and reactions, the
// refusals, and steps merging into one block.
#include <gtest/gtest.h>

#include <stdexcept>

#include "CcxStories.h"
#include "CcxStoryDeck.h"
#include "CcxTestStories.h"

namespace {

using Stations = CcxStoryInput::Stations;

Stations At(int nStation, double N, double Vy, double Vz) {
  Stations s{};
  s[nStation] = {N, Vy, Vz, 0, 0, 0};
  return s;
}

CcxStoryInput Frame() {
  CcxStoryInput in;
  in.dIntensity = 8;
  in.stories = {{1, 0.0, false}, {2, 3.0, false}};
  // Vertical members: x up, y along X, z along Y. The wall: y along Y, z
  // along -X. The brace runs 4 along X and 3 up.
  const double colAxes[3][3] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
  const double wallAxes[3][3] = {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}};
  const double braceAxes[3][3] = {{0.8, 0, 0.6}, {0, 1, 0}, {-0.6, 0, 0.8}};
  const auto member = CcxTestStoryMember;
  in.members = {member(1, 101, 1, colAxes, 0, 3),   member(2, 101, 1, colAxes, 0, 3),
                member(3, 101, 2, colAxes, 6, 3),   // hung: node i on top, its bottom is station 8
                member(4, 209, 1, wallAxes, 0, 3),  member(5, 206, 1, braceAxes, 0, 3),
                member(6, 201, 1, colAxes, 3, 3)};  // a beam at the floor carries no story shear
  in.masses = {{10, 100.0, 0.0}, {11, 10.0, 3.0}, {12, 5.0, 6.0}};
  // The hung column's station 8 is what the part below its bottom end
  // puts on the part above: the story's shear is its opposite.
  Stations col3 = At(8, -50, 7, 1);
  col3[0] = {999, 999, 999, 0, 0, 0};
  CcxStoryInput::Case& c = in.cases[2];
  c.forces = {{1, At(0, -100, 10, 2)}, {2, At(0, -120, 12, 3)}, {3, col3},
              {4, At(0, -300, 40, 5)},  {5, At(0, 50, 2, 10)},  {6, At(0, 0, 500, 500)}};
  // The loads that make those shears: above 3 what the hung column
  // carries, above 0 what the first story's members do; a load at the base
  // level goes to the supports without crossing a cut.
  c.loads = {{6.0, {-7, -1}}, {3.0, {58, 48}}};
  c.reaction[0] = -51;
  c.reaction[1] = -47;
  return in;
}

std::string RefusalOf(const CcxStoryInput& in) {
  try {
    CcxStoryBlock(in);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "accepted";
}

TEST(StoryShears, SharesAreTheHandSumsOfEachKindTurnedToGlobalAxes) {
  const nlohmann::json block = CcxStoryBlock(Frame());
  EXPECT_EQ(block["intensity"], 8);
  EXPECT_FALSE(block.contains("base"));
  ASSERT_EQ(block["cases"].size(), 1u);
  const nlohmann::json& c = block["cases"][0];
  EXPECT_EQ(c["type"], 1);
  EXPECT_EQ(c["key"], 2);
  // Story 1: X frame 10 + 12, wall -5 (its Vz along -X), brace 0.8 x 50 -
  // 0.6 x 10; Y frame 2 + 3, wall 40, brace 2. Story 2: the opposite of the
  // hung column's station 8.
  const std::vector<std::vector<double>> shear = {{1, 22, -5, 34, 5, 40, 2}, {2, -7, 0, 0, -1, 0, 0}};
  ASSERT_EQ(c["shear"].size(), 2u);
  for (size_t r = 0; r < 2; ++r)
    for (size_t k = 0; k < 7; ++k) EXPECT_NEAR(c["shear"][r][k].get<double>(), shear[r][k], 1e-12) << r << " " << k;
  // The weight above: the masses above each bottom level (the base node's
  // and the floor at a story's own bottom level are not).
  EXPECT_DOUBLE_EQ(c["weight"][0][1].get<double>(), 15 * kCcxGravity);
  EXPECT_DOUBLE_EQ(c["weight"][1][1].get<double>(), 5 * kCcxGravity);
  // The same input gives the same block.
  EXPECT_EQ(CcxStoryBlock(Frame()).dump(), block.dump());

  // A base story has no rows and is listed; the next one up is the lowest.
  CcxStoryInput based = Frame();
  based.stories[0].bBase = true;
  based.cases[2].reaction[0] = 7;
  based.cases[2].reaction[1] = 1;
  const nlohmann::json b = CcxStoryBlock(based);
  EXPECT_EQ(b["base"], nlohmann::json::array({1}));
  EXPECT_EQ(b["cases"][0]["shear"].size(), 1u);

  // Reactions a little off (0.3 % of the base shear) pass.
  CcxStoryInput near = Frame();
  near.cases[2].reaction[0] = -51.2;
  EXPECT_EQ(RefusalOf(near), "accepted");
}

TEST(StoryShears, InputOrShearsThatBreakAnInvariantAreRefusedWithTheirPlace) {
  struct Bad {
    void (*spoil)(CcxStoryInput&);
    const char* message;
  } bads[] = {
      {[](CcxStoryInput& in) { in.members[2].nStory = 9; }, "members[2]: story 9 is not among the stories"},
      {[](CcxStoryInput& in) { in.members[3].nKey = 1; }, "members[3]: member 1 given twice"},
      {[](CcxStoryInput& in) { in.stories[1].nKey = 1; }, "stories[1]: story 1 given twice"},
      {[](CcxStoryInput& in) { in.masses[1].dMass = -1; }, "masses[1].mass: a mass below 0"},
      {[](CcxStoryInput& in) { in.masses[0].dZ = NAN; }, "masses[0].z: not a finite number"},
      {[](CcxStoryInput& in) { in.cases[2].forces[77] = {}; }, "case 2.member 77: not among the members"},
      {[](CcxStoryInput& in) { in.cases[2].forces[1][0][1] = INFINITY; }, "case 2.member 1: not a finite number"},
      {[](CcxStoryInput& in) { in.cases[2].loads[0].f[1] = NAN; }, "case 2.loads[0]: not a finite number"},
      // A sloping beam across the cut at 3 carries shear no share holds.
      {[](CcxStoryInput& in) { in.members[5].dZi = 2, in.members[5].dZj = 4; },
       "case 2, story 2 (bottom 3): its columns, walls and braces carry (-7, -1), the members crossing its bottom "
       "(493, 499)"},
      {[](CcxStoryInput& in) { in.cases[2].loads[1].f[0] = 57; },
       "case 2, story 1 (bottom 0): the members crossing its bottom carry (51, 47), the loads above it are (50, 47)"},
      {[](CcxStoryInput& in) { in.cases[2].reaction[0] = -50; },
       "case 2, story 1 (bottom 0): the lowest story's shear (51, 47) is not the opposite of the reactions (-50, "
       "-47)"},
      // Read the other way up, the hung column's shear would not be the
      // loads above its story.
      {[](CcxStoryInput& in) { in.members[2].dZi = 3, in.members[2].dZj = 6; },
       "case 2, story 2 (bottom 3): the members crossing its bottom carry (999, 999), the loads above it are (-7, "
       "-1)"},
  };
  for (const Bad& b : bads) {
    CcxStoryInput in = Frame();
    b.spoil(in);
    EXPECT_EQ(RefusalOf(in), b.message);
  }
}

TEST(StoryShears, StepsMergeTheirQuantitiesIntoOneBlock) {
  nlohmann::json entry = nlohmann::json::object();
  CcxMergeStories(entry, CcxStoryBlock(Frame()));
  const nlohmann::json other = {{"intensity", 8},
                                {"cases", {{{"type", 1}, {"key", 2}, {"drift", {{1, 0.001}}}},
                                           {{"type", 4}, {"key", 1}, {"drift", {{1, 0.002}}}}}}};
  CcxMergeStories(entry, other);
  ASSERT_EQ(entry["stories"]["cases"].size(), 2u);
  EXPECT_TRUE(entry["stories"]["cases"][0].contains("shear"));
  EXPECT_EQ(entry["stories"]["cases"][0]["drift"], other["cases"][0]["drift"]);
  EXPECT_EQ(entry["stories"]["cases"][1], other["cases"][1]);
  // A quantity twice, or another intensity, is refused.
  EXPECT_THROW(CcxMergeStories(entry, other), std::runtime_error);
  const nlohmann::json seven = {{"intensity", 7}, {"cases", nlohmann::json::array()}};
  EXPECT_THROW(CcxMergeStories(entry, seven), std::runtime_error);
}

}  // namespace
