// The results tool's overturning-moment step on one story of two columns
// and a wall under a side load and a vertical load off the centre: each
// member's end moment plus its axial force times its lever arm, split into
// frames and walls, checked against the loads' moment, and the refusals.
#include <gtest/gtest.h>

#include <stdexcept>

#include "CcxOverturning.h"
#include "CcxTestStories.h"

namespace {

using Stations = CcxStoryInput::Stations;

Stations Bottom(double N, double Vy, double Vz, double T, double My, double Mz) {
  Stations s{};
  s[0] = {N, Vy, Vz, T, My, Mz};
  return s;
}

// Columns at (0, 0) and (4, 0), a wall whose bottom edge centre is (2, 6):
// the story's centre is (2, 2). Columns: x up, y along X, z along Y; the
// wall: y along Y, z along -X.
CcxOverturningInput Story() {
  CcxOverturningInput in;
  in.story.stories = {{1, 0.0, false}};
  const double col[3][3] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
  const double wall[3][3] = {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}};
  auto member = [](unsigned key, int type, const double (&axes)[3][3]) {
    return CcxTestStoryMember(key, type, 1, axes, 0, 3);
  };
  in.story.members = {member(1, 101, col), member(2, 101, col), member(3, 209, wall), member(4, 201, col)};
  in.at = {{1, {0, 0}}, {2, {4, 0}}, {3, {2, 6}}, {4, {9, 9}}};
  // Side load 10 along X at 3 m over (2, 0); 60 down at 3 m over (0, 0):
  // about the centre X 3 x 10 - 2 x 60 = -90, Y -2 x 60 = -120.
  in.loads[7] = {{{2, 0, 3}, {10, 0, 0}, {}}, {{0, 0, 3}, {0, 0, -60}, {}}};
  // Column 1 (N -40, Vx 4, moments (1, 2, 0)): X 2 - 80, Y -1 - 80;
  // column 2 (N -20, Vx 3, moments (0, 4, 0)): X 4 + 40, Y -40; the wall
  // (Vx 3, moments (-1, -56, 0)): X -56, Y 1. The beam carries nothing.
  in.story.cases[7].forces = {{1, Bottom(-40, 4, 0, 0, 1, 2)},
                              {2, Bottom(-20, 3, 0, 0, 0, 4)},
                              {3, Bottom(0, 0, -3, 0, -56, 1)},
                              {4, Stations{}}};
  return in;
}

std::string RefusalOf(const CcxOverturningInput& in) {
  try {
    CcxOverturningBlock(in);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "accepted";
}

TEST(Overturning, FramesAndWallsCarryTheirEndMomentsAndAxialForcesTimesTheirLevers) {
  const nlohmann::json block = CcxOverturningBlock(Story());
  ASSERT_EQ(block["cases"].size(), 1u);
  const nlohmann::json& c = block["cases"][0];
  EXPECT_EQ(c["type"], 1);
  EXPECT_EQ(c["key"], 7);
  const double want[] = {1, -34, -56, -90, -121, 1, -120};
  ASSERT_EQ(c["otm"].size(), 1u);
  for (size_t k = 0; k < 7; ++k) EXPECT_NEAR(c["otm"][0][k].get<double>(), want[k], 1e-12) << k;
  EXPECT_EQ(CcxOverturningBlock(Story()).dump(), block.dump());
}

TEST(Overturning, MomentsThatDoNotAddUpAndBadInputAreRefusedWithTheirPlace) {
  struct Bad {
    void (*spoil)(CcxOverturningInput&);
    const char* message;
  } bads[] = {
      {[](CcxOverturningInput& in) { in.at.erase(3); }, "member 3: no position"},
      {[](CcxOverturningInput& in) { in.loads[7][0].f[0] = NAN; }, "case 7.loads[0]: not a finite number"},
      {[](CcxOverturningInput& in) { in.story.cases[7].forces[1][0][4] = INFINITY; },
       "case 7.member 1: not a finite number"},
      {[](CcxOverturningInput& in) { in.story.cases[7].forces[77] = {}; }, "case 7.member 77: not among the members"},
      // A beam of the story carrying a moment: its members carry more than
      // its frames and walls.
      {[](CcxOverturningInput& in) { in.story.cases[7].forces[4][0][5] = 5; },
       "case 7, story 1 (bottom 0): its frames and walls carry the overturning moments (-90, -120), its members "
       "(-85, -120)"},
      // The side load twice as high: the members no longer carry the loads'
      // moment.
      {[](CcxOverturningInput& in) { in.loads[7][0].p[2] = 6; },
       "case 7, story 1 (bottom 0): the members crossing its bottom carry the overturning moments (-90, -120), the "
       "loads above it make (-60, -120)"},
  };
  for (const Bad& b : bads) {
    CcxOverturningInput in = Story();
    b.spoil(in);
    EXPECT_EQ(RefusalOf(in), b.message);
  }
  // A load at the story's bottom acts on the part below: no moment.
  CcxOverturningInput low = Story();
  low.loads[7].push_back({{5, 5, 0}, {100, 100, -100}, {}});
  EXPECT_EQ(RefusalOf(low), "accepted");
}

}  // namespace
