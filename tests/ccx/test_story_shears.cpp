// The results tool's story step on a two-story, one-bay frame with a wall
// and a brace: shears by member kind turned to global X and Y, the weight
// above each story, and the refusals.
#include <gtest/gtest.h>

#include <stdexcept>

#include "CcxStories.h"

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
  // along -X. The brace runs 3 along X and 4 up.
  const double colAxes[3][3] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
  const double wallAxes[3][3] = {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}};
  const double braceAxes[3][3] = {{0.6, 0, 0.8}, {0, 1, 0}, {-0.8, 0, 0.6}};
  auto member = [](unsigned key, int type, unsigned story, const double (&axes)[3][3], double zi, double zj) {
    CcxStoryInput::Member m;
    m.nKey = key;
    m.nType = type;
    m.nStory = story;
    for (int i = 0; i < 3; ++i)
      for (int k = 0; k < 3; ++k) m.axes[i][k] = axes[i][k];
    m.dZi = zi;
    m.dZj = zj;
    return m;
  };
  in.members = {member(1, 101, 1, colAxes, 0, 3),   member(2, 101, 1, colAxes, 0, 3),
                member(3, 101, 2, colAxes, 6, 3),   // node i on top: its bottom is station 8
                member(4, 202, 1, wallAxes, 0, 3),  member(5, 206, 1, braceAxes, 0, 4),
                member(6, 201, 1, colAxes, 3, 3)};  // a beam carries no story shear
  in.masses = {{10, 100.0, 0.0}, {11, 10.0, 3.0}, {12, 5.0, 6.0}};
  Stations col3 = At(8, -50, 7, 1);
  col3[0] = {999, 999, 999, 0, 0, 0};
  in.cases[2] = {{1, At(0, -100, 10, 2)}, {2, At(0, -120, 12, 3)}, {3, col3},
                 {4, At(0, -300, 40, 5)},  {5, At(0, 50, 0, 10)},   {6, At(0, 0, 500, 500)}};
  return in;
}

TEST(StoryShears, SharesAreTheHandSumsOfEachKindTurnedToGlobalAxes) {
  const nlohmann::json block = CcxStoryBlock(Frame());
  EXPECT_EQ(block["intensity"], 8);
  EXPECT_FALSE(block.contains("base"));
  ASSERT_EQ(block["cases"].size(), 1u);
  const nlohmann::json& c = block["cases"][0];
  EXPECT_EQ(c["type"], 1);
  EXPECT_EQ(c["key"], 2);
  // Story 1: X frame 10 + 12, wall -5 (its Vz along -X), brace 0.6 x 50 -
  // 0.8 x 10; Y frame 2 + 3, wall 40. Story 2: the top column's station 8.
  const std::vector<std::vector<double>> shear = {{1, 22, -5, 22, 5, 40, 0}, {2, 7, 0, 0, 1, 0, 0}};
  ASSERT_EQ(c["shear"].size(), 2u);
  for (size_t r = 0; r < 2; ++r)
    for (size_t k = 0; k < 7; ++k) EXPECT_NEAR(c["shear"][r][k].get<double>(), shear[r][k], 1e-12) << r << " " << k;
  // The weight above: the masses above each bottom level (the base node's
  // and the floor at a story's own bottom level are not).
  EXPECT_DOUBLE_EQ(c["weight"][0][1].get<double>(), 15 * kCcxGravity);
  EXPECT_DOUBLE_EQ(c["weight"][1][1].get<double>(), 5 * kCcxGravity);
  // The same input gives the same block.
  EXPECT_EQ(CcxStoryBlock(Frame()).dump(), block.dump());

  // A base story has no rows and is listed.
  CcxStoryInput based = Frame();
  based.stories[0].bBase = true;
  const nlohmann::json b = CcxStoryBlock(based);
  EXPECT_EQ(b["base"], nlohmann::json::array({1}));
  EXPECT_EQ(b["cases"][0]["shear"].size(), 1u);
}

TEST(StoryShears, InputThatBreaksAnInvariantIsRefusedWithItsPlace) {
  struct Bad {
    void (*spoil)(CcxStoryInput&);
    const char* message;
  } bads[] = {
      {[](CcxStoryInput& in) { in.members[2].nStory = 9; }, "members[2]: story 9 is not among the stories"},
      {[](CcxStoryInput& in) { in.members[3].nKey = 1; }, "members[3]: member 1 given twice"},
      {[](CcxStoryInput& in) { in.stories[1].nKey = 1; }, "stories[1]: story 1 given twice"},
      {[](CcxStoryInput& in) { in.masses[1].dMass = -1; }, "masses[1].mass: a mass below 0"},
      {[](CcxStoryInput& in) { in.masses[0].dZ = NAN; }, "masses[0].z: not a finite number"},
      {[](CcxStoryInput& in) { in.cases[2][77] = {}; }, "cases[2].member 77: not among the members"},
      {[](CcxStoryInput& in) { in.cases[2][1][0][1] = INFINITY; }, "cases[2].member 1: not a finite number"},
  };
  for (const Bad& b : bads) {
    CcxStoryInput in = Frame();
    b.spoil(in);
    try {
      CcxStoryBlock(in);
      ADD_FAILURE() << "accepted: " << b.message;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), b.message);
    }
  }
}

}  // namespace
