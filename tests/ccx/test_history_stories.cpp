// The results tool's time-history story step on a two-story frame of two
// column lines and a history of three output steps after rest: the story
// shears from the modes' member forces at each time, the drifts of both
// forms from each time's displacements, their peaks with the first times
// they occur (by hand below), and the refusals.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "CcxHistoryStories.h"
#include "CcxTestStories.h"

namespace {

using Stations = CcxStoryInput::Stations;

Stations Lower(double Vy, double Vz) {
  Stations s{};
  s[0] = {0, Vy, Vz, 0, 0, 0};
  return s;
}

CcxHistoryStoryInput Frame() {
  CcxHistoryStoryInput in;
  in.shear.stories = {{1, 0.0, false}, {2, 3.0, false}};
  // Columns: x up, y along X, z along Y.
  for (unsigned key : {1u, 2u})
    in.shear.members.push_back(CcxTestStoryMember(key, 101, key, kCcxTestColumnAxes, 3.0 * (key - 1), 3.0 * key));
  // Two modes: the first shears both stories in X and Y, the second in Y.
  in.modes = {{{1, Lower(10, 2)}, {2, Lower(4, 1)}}, {{1, Lower(0, 5)}, {2, Lower(0, 3)}}};
  in.drift.stories = {{1, 1, 0.0, 3.0}, {2, 1, 3.0, 3.0}};
  in.drift.lines = {{1, 1, 3}, {1, 2, 4}, {2, 3, 5}, {2, 4, 6}};
  in.drift.levels = {{1, 0}, {2, 0}, {3, 3}, {4, 3}, {5, 6}, {6, 6}};
  CcxHistoryStoryInput::History h;
  h.nKey = 1;
  h.dStep = 0.5;
  h.q = {{0, 0}, {1, 0}, {-2, 1}, {0.5, -2}};
  // The supports hold the opposite of the lowest story's shear.
  h.reaction = {{0, 0}, {-10, -2}, {20, -1}, {-5, 9}};
  using D = std::map<unsigned, std::array<double, 2>>;
  const D rest = {{1, {0, 0}}, {2, {0, 0}}, {3, {0, 0}}, {4, {0, 0}}, {5, {0, 0}}, {6, {0, 0}}};
  D t1 = rest, t2 = rest, t3 = rest;
  t1[3] = {0.002, 0};
  t1[4] = {0.004, 0.001};
  t1[5] = {0.005, 0};
  t1[6] = {0.007, 0.001};
  t2[3] = {-0.004, 0};
  t2[4] = {-0.002, 0};
  t2[5] = {-0.006, 0};
  t2[6] = {-0.004, 0};
  for (unsigned n : {3u, 4u, 5u, 6u}) t3[n] = {0.001, 0};
  h.disp = {rest, t1, t2, t3};
  in.histories.push_back(h);
  return in;
}

void ExpectRow(const nlohmann::json& row, unsigned nStory, const std::vector<double>& v) {
  ASSERT_EQ(row.size(), v.size() + 1);
  EXPECT_EQ(row[0], nStory);
  for (size_t k = 0; k < v.size(); ++k) EXPECT_NEAR(row[k + 1].get<double>(), v[k], 1e-15) << nStory << " " << k;
}

std::string RefusalOf(const CcxHistoryStoryInput& in) {
  try {
    CcxHistoryStoryBlock(in);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "accepted";
}

TEST(HistoryStories, PeaksOfTheShearsAndDriftsWithTheirFirstTimes) {
  const nlohmann::json block = CcxHistoryStoryBlock(Frame());
  ASSERT_EQ(block["cases"].size(), 1u);
  const nlohmann::json& c = block["cases"][0];
  EXPECT_EQ(c["type"], 5);
  EXPECT_EQ(c["key"], 1);
  // Story 1: X 10 q1 = 0, 10, -20, 5; Y 2 q1 + 5 q2 = 0, 2, 1, -9.
  // Story 2: X 4 q1 = 0, 4, -8, 2; Y q1 + 3 q2 = 0, 1, 1, -5.5 (the first
  // time of the largest kept).
  ASSERT_EQ(c["thShear"].size(), 2u);
  ExpectRow(c["thShear"][0], 1, {10, 2, -20, -9, 0.5, 0.5, 1.0, 1.5});
  ExpectRow(c["thShear"][1], 2, {4, 1, -8, -5.5, 0.5, 0.5, 1.0, 1.5});
  // Drifts (first X, Y, second X, Y): story 1 at 0.5 s the mean 3 mm (its
  // lines 2 and 4 mm), Y 0.5 mm (lines 0 and 1 mm); at 1 s -3 mm (lines -4
  // and -2 mm). Story 2 at 0.5 s 6 less 3 mm, at 1 s -5 less -3 mm; Y
  // never moves, and the rest's 0 at time 0 is its peak.
  ASSERT_EQ(c["thDrift"].size(), 2u);
  ExpectRow(c["thDrift"][0], 1,
            {0.003, 0.0005, 0.004, 0.001, -0.003, 0, -0.004, 0, 0.5, 0.5, 0.5, 0.5, 1.0, 0, 1.0, 0});
  ExpectRow(c["thDrift"][1], 2, {0.003, 0, 0.003, 0, -0.002, 0, -0.002, 0, 0.5, 0, 0.5, 0, 1.0, 0, 1.0, 0});
  // A rerun writes the same.
  EXPECT_EQ(CcxHistoryStoryBlock(Frame()).dump(), block.dump());
}

TEST(HistoryStories, InputThatBreaksAnInvariantIsRefusedWithItsPlace) {
  struct Case {
    void (*spoil)(CcxHistoryStoryInput&);
    const char* message;
  } cases[] = {
      {[](CcxHistoryStoryInput& in) { in.histories[0].reaction[2][0] = 19; },
       "history 1, time 1, story 1 (bottom 0): the lowest story's shear (-20, 1) is not the opposite of the "
       "reactions (19, -1)"},
      {[](CcxHistoryStoryInput& in) { in.shear.members[1].nType = 201; },
       "history 1, time 0.5, story 2 (bottom 3): its columns, walls and braces carry (0, 0), the members crossing "
       "its bottom (4, 1)"},
      {[](CcxHistoryStoryInput& in) { in.histories[0].q[1] = {1}; },
       "history 1, time 0.5: 1 modal coordinates for 2 modes"},
      {[](CcxHistoryStoryInput& in) { in.histories[0].disp.pop_back(); },
       "history 1: 4 output times of modal coordinates, 4 of reactions and 3 of displacements"},
      {[](CcxHistoryStoryInput& in) { in.histories[0].dStep = 0; }, "history 1: output step 0 is not positive"},
      {[](CcxHistoryStoryInput& in) {
         in.histories[0].q[0] = {0, -3};
         in.histories[0].reaction[0] = {0, 15};
       },
       "history 1, shear of story 1: Y: the minimum -15 is at time 0"},
      {[](CcxHistoryStoryInput& in) { in.histories[0].disp[2].erase(6); }, "history 1: cases[2].node 6: no displacement"},
  };
  for (const Case& c : cases) {
    CcxHistoryStoryInput in = Frame();
    c.spoil(in);
    EXPECT_EQ(RefusalOf(in).rfind(c.message, 0), 0u) << RefusalOf(in);
  }
}

}  // namespace
