// The spectrum story step on one story of a column and a wall under two
// modes: each member kind's shear and moment combined by CQC and scaled to
// the CQC of the story's own, the drifts' first form the CQC of the modes'
// first forms and the second the largest line's CQC, and a mode whose
// forces do not carry its inertia forces refused by name unless the cases
// hardly take it.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "CcxModalResponse.h"
#include "CcxModalStories.h"
#include "CcxTestStories.h"

namespace {

using Stations = CcxStoryInput::Stations;

Stations Bottom(double Vy, double Mz) {
  Stations s{};
  s[0] = {0, Vy, 0, 0, 0, Mz};
  return s;
}

// A column at (0, 0) and a wall at (4, 0), both with y along X, 3 m high.
// Mode 1 sways the story: 100 along X at 3 m over the centre (2, 0), the
// column carrying 30 and the wall 70. Mode 2 makes them work against each
// other: 20 each way, nothing in all.
CcxModalStoryInput TwoModeStory() {
  CcxModalStoryInput in;
  in.otm.story.stories = {{1, 0.0, false}};
  in.otm.story.members = {CcxTestStoryMember(1, 101, 1, kCcxTestColumnAxes, 0, 3),
                          CcxTestStoryMember(2, 209, 1, kCcxTestColumnAxes, 0, 3)};
  in.otm.story.masses = {{9, 10.0, 3.0}};
  in.otm.at = {{1, {0, 0}}, {2, {4, 0}}};
  CcxStoryInput::Case& m1 = in.otm.story.cases[1];
  m1.forces = {{1, Bottom(30, 90)}, {2, Bottom(70, 210)}};
  m1.loads = {{3.0, {100, 0}}};
  m1.reaction[0] = -100;
  in.otm.loads[1] = {{{2, 0, 3}, {100, 0, 0}, {}}};
  CcxStoryInput::Case& m2 = in.otm.story.cases[2];
  m2.forces = {{1, Bottom(-20, -60)}, {2, Bottom(20, 60)}};
  in.otm.loads[2] = {};
  // Lines 1-2 and 3-4 of the story; mode 1 moves their tops 0.01 and 0.02,
  // mode 2 0.01 and -0.01.
  in.drift.stories = {{1, 1, 0.0, 3.0}};
  in.drift.lines = {{1, 1, 2}, {1, 3, 4}};
  in.drift.levels = {{1, 0.0}, {2, 3.0}, {3, 0.0}, {4, 3.0}};
  in.drift.cases[1] = {{1, {0, 0}}, {2, {0.01, 0}}, {3, {0, 0}}, {4, {0.02, 0}}};
  in.drift.cases[2] = {{1, {0, 0}}, {2, {0.01, 0}}, {3, {0, 0}}, {4, {-0.01, 0}}};
  in.omega = {10, 30};
  in.peak = {{2.0, 0.0}, {1.0, 0.0}};
  return in;
}

TEST(ModalStories, KindsCombineByCqcAndAddUpToTheCombinedStory) {
  const nlohmann::json block = CcxModalStoryBlock(TwoModeStory());
  ASSERT_EQ(block["cases"].size(), 2u);
  const nlohmann::json& x = block["cases"][0];
  EXPECT_EQ(x["type"], 4);
  EXPECT_EQ(x["key"], 1);
  const double rho = CcxCqcCorrelation(10, 30, 0.05);
  auto cqc = [&](double a, double b) { return std::sqrt(a * a + b * b + 2 * rho * a * b); };
  // Alone the kinds combine to more than the story's 200 (mode 2 adds
  // nothing to it); scaled, they share it in their combined proportions.
  const double frame = cqc(2 * 30, -20), wall = cqc(2 * 70, 20);
  ASSERT_GT(frame + wall, 200);
  const nlohmann::json& v = x["shear"][0];
  EXPECT_EQ(v[0], 1);
  EXPECT_NEAR(v[1].get<double>(), 200 * frame / (frame + wall), 1e-9);
  EXPECT_NEAR(v[2].get<double>(), 200 * wall / (frame + wall), 1e-9);
  EXPECT_EQ(v[3].get<double>(), 0.0);
  EXPECT_NEAR(v[1].get<double>() + v[2].get<double>(), 200, 1e-9);
  EXPECT_NEAR(x["weight"][0][1].get<double>(), 10 * 9.806, 1e-9);
  // Moments the same way: 3 x 200 in all.
  const nlohmann::json& m = x["otm"][0];
  const double mf = cqc(2 * 90, -60), mw = cqc(2 * 210, 60);
  EXPECT_NEAR(m[1].get<double>(), 600 * mf / (mf + mw), 1e-9);
  EXPECT_NEAR(m[2].get<double>(), 600 * mw / (mf + mw), 1e-9);
  EXPECT_NEAR(m[3].get<double>(), 600, 1e-9);
  // Drifts: the mean of the modes' first forms (0.015 and 0) combined; the
  // second form the line whose own combination is the larger.
  const nlohmann::json& d = x["drift"][0];
  EXPECT_NEAR(d[1].get<double>(), 2 * 0.015, 1e-12);
  EXPECT_NEAR(d[3].get<double>(), std::max(cqc(0.02, 0.01), cqc(0.04, -0.01)), 1e-12);
  // Nothing along Y excites the modes.
  EXPECT_EQ(block["cases"][1]["shear"][0][1].get<double>(), 0.0);
  EXPECT_EQ(block["cases"][1]["drift"][0][1].get<double>(), 0.0);
}

TEST(ModalStories, AModeIsHeldToWhatItChangesInTheCasesAndRefusedByName) {
  // Mode 2's members carry 10 sideways and 30 kN m that no load of it
  // makes. At its peak of 1 that is 10 against the story's 200: refused. At
  // a peak of 1e-4 it changes the cases by 0.001: accepted, as a local mode
  // the cases hardly take.
  struct Case {
    double peak;
    const char* refusal;   // the message's start; none: accepted
  };
  for (const Case& c : {Case{1.0, "mode 2, story 1 (bottom 0)"}, Case{1e-4, nullptr}}) {
    SCOPED_TRACE(c.peak);
    CcxModalStoryInput in = TwoModeStory();
    in.otm.story.cases[2].forces[2] = Bottom(30, 60);
    in.peak[1] = {c.peak, 0.0};
    try {
      const nlohmann::json block = CcxModalStoryBlock(in);
      EXPECT_EQ(c.refusal, nullptr) << "accepted";
      if (!c.refusal) EXPECT_NEAR(block["cases"][0]["shear"][0][1].get<double>() +
                                      block["cases"][0]["shear"][0][2].get<double>(),
                                  200, 0.01);
    } catch (const std::runtime_error& e) {
      ASSERT_NE(c.refusal, nullptr) << e.what();
      EXPECT_EQ(std::string(e.what()).rfind(c.refusal, 0), 0u) << e.what();
    }
  }
  // The drift step's places name the mode too.
  CcxModalStoryInput in = TwoModeStory();
  in.drift.cases[2].erase(4);
  try {
    CcxModalStoryBlock(in);
    FAIL() << "accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()).rfind("mode 2.node 4", 0), 0u) << e.what();
  }
}

}  // namespace
