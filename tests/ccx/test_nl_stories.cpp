// The results tool's story step of the nonlinear analyses on a two-story
// frame of one column line per story: a pushover's stored steps give each
// story's shear and drifts at every step, checked against the curve's base
// shear (measured from the gravity state) and a growing drift; a history's output times give the peaks with
// their first times; and the refusals.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "CcxNlStories.h"
#include "CcxTestStories.h"
#include "zyn_post.h"

namespace {

CcxNlStoryInput Frame() {
  CcxNlStoryInput in;
  in.shear.stories = {{1, 0.0, false}, {2, 3.0, false}};
  // Columns: x up, y along X, z along Y.
  for (unsigned key : {1u, 2u})
    in.shear.members.push_back(CcxTestStoryMember(key, 101, key, kCcxTestColumnAxes, 3.0 * (key - 1), 3.0 * key));
  in.drift.stories = {{1, 1, 0.0, 3.0}, {2, 1, 3.0, 3.0}};
  in.drift.lines = {{1, 1, 2}, {2, 2, 3}};
  in.drift.levels = {{1, 0}, {2, 3}, {3, 6}};
  return in;
}

// A step of a push along X: the lower column's shear V1 (the part above
// puts -V on the part below: the stations hold the force of the j side on
// the i side), the upper's V2, roof drifts u2 < u3.
// The support's force is -V1 unless given (a cut that does not balance).
void AddStep(CPostResults& r, int nStep, double V1, double V2, double u2, double u3, double curveShear,
             std::optional<double> support = std::nullopt) {
  DBPostCase& pc = r.Steps().Add(17, 1, nStep);
  for (auto [key, V] : {std::pair{1u, V1}, std::pair{2u, V2}}) {
    DBPostRow row;
    for (int s = 0; s < 9; ++s) row.max[6 * s + 1] = row.min[6 * s + 1] = V;
    pc.rows[DBPQ_MEMB].Append(key, row);
  }
  for (auto [node, u] : {std::pair{1u, 0.0}, std::pair{2u, u2}, std::pair{3u, u3}}) {
    DBPostRow row;
    row.max[0] = row.min[0] = u;
    pc.rows[DBPQ_DISP].Append(node, row);
  }
  DBPostRow reac;
  reac.max[0] = reac.min[0] = support.value_or(-V1);
  pc.rows[DBPQ_REAC].Append(1, reac);
  for (DBPostRows& rows : pc.rows) rows.Finish();
  r.Steps().AddCurve(17, 1).push_back({nStep, curveShear, u3});
}

TEST(NlStories, PushoverStepsGiveStoryShearsAndDriftsCheckedAgainstTheCurve) {
  const CcxNlStoryInput in = Frame();
  // The curve measured from a gravity state that puts 10 along the push.
  CPostResults r;
  AddStep(r, 1, 100, 40, 0.003, 0.005, 90);
  AddStep(r, 2, 180, 70, 0.008, 0.012, 170);
  CString err;
  ASSERT_TRUE(CcxNlPushoverStories(in, r, err)) << err.str();
  const DBStoryCase* s2 = r.Stories().FindStep(17, 1, 2);
  ASSERT_NE(s2, nullptr);
  EXPECT_EQ(s2->rows[DBSQ_SHEAR].at(1), (std::vector<double>{180, 0, 0, 0, 0, 0}));
  EXPECT_EQ(s2->rows[DBSQ_SHEAR].at(2), (std::vector<double>{70, 0, 0, 0, 0, 0}));
  EXPECT_EQ(s2->rows[DBSQ_DRIFT].at(2)[0], 0.004);
  EXPECT_EQ(r.Stories().FindStep(17, 1, 1)->rows[DBSQ_DRIFT].at(1)[0], 0.003);

  // A base shear off the curve's by other than the gravity state's (the
  // first step's difference), and a drift that does not grow.
  CPostResults off;
  AddStep(off, 1, 100, 40, 0.003, 0.005, 100);
  AddStep(off, 2, 180, 70, 0.008, 0.012, 182);
  EXPECT_FALSE(CcxNlPushoverStories(in, off, err));
  EXPECT_NE(err.str().find("pushover 1 step 2: the lowest story's shear 180 less the gravity state's 0 is not the "
                           "base shear 182"),
            std::string::npos)
      << err.str();
  CPostResults back;
  AddStep(back, 1, 100, 40, 0.003, 0.005, 100);
  AddStep(back, 2, 120, 50, 0.002, 0.004, 120);
  EXPECT_FALSE(CcxNlPushoverStories(in, back, err));
  EXPECT_NE(err.str().find("step 2: the summed story drift"), std::string::npos) << err.str();
  // The lowest cut against the supports: 1 % off is refused, naming the
  // step and the story; within the tolerance it passes.
  CPostResults loose;
  AddStep(loose, 1, 100, 40, 0.003, 0.005, 100, -99);
  EXPECT_FALSE(CcxNlPushoverStories(in, loose, err));
  EXPECT_NE(err.str().find("stories: pushover 1 step 1, story 1 (bottom 0): the lowest story's shear (100, 0) is "
                           "not the opposite of the reactions (-99, 0)"),
            std::string::npos)
      << err.str();
  CPostResults close;
  AddStep(close, 1, 100, 40, 0.003, 0.005, 100, -99.8);
  EXPECT_TRUE(CcxNlPushoverStories(in, close, err)) << err.str();
}

TEST(NlStories, HistoryOutputTimesGivePeaksWithTheirFirstTimes) {
  const CcxNlStoryInput in = Frame();
  CcxNlHistoryStories h(in);
  CcxFrame f1, f2;
  f1.nNo = 1;
  f2.nNo = 2;
  auto offer = [&](double t, double V1, double V2, double u2, double u3, CString& err) {
    std::vector<CcxStations> st(2);
    st[0].fill(0);
    st[1].fill(0);
    for (int s = 0; s < 9; ++s) {
      st[0][6 * s + 1] = V1;
      st[1][6 * s + 1] = V2;
    }
    const std::map<int, std::array<double, 6>> disp = {{1, {}}, {2, {u2, 0, 0, 0, 0, 0}}, {3, {u3, 0, 0, 0, 0, 0}}};
    const std::map<int, std::array<double, 6>> reac = {{1, {-V1, 0, 0, 0, 0, 0}}};
    return h.OnOutput("NTHX", 1, t, {f1, f2}, st, {}, {}, {}, disp, reac, err);
  };
  CString err;
  ASSERT_TRUE(offer(0.5, 100, 40, 0.003, 0.005, err)) << err.str();
  ASSERT_TRUE(offer(1.0, -150, -60, -0.004, -0.007, err)) << err.str();
  ASSERT_TRUE(offer(1.5, 100, 30, 0.001, 0.002, err)) << err.str();
  CPostResults r;
  h.Into(r);
  const DBStoryCase* c = r.Stories().Find(29, 1);
  ASSERT_NE(c, nullptr);
  // Largest X, Y, smallest X, Y, their times: 100 first at 0.5.
  EXPECT_EQ(c->rows[DBSQ_TH_SHEAR].at(1), (std::vector<double>{100, 0, -150, 0, 0.5, 0.5, 1.0, 0.5}));
  EXPECT_EQ(c->rows[DBSQ_TH_DRIFT].at(2)[0], 0.002);
  EXPECT_EQ(c->rows[DBSQ_TH_DRIFT].at(2)[4], -0.003);
  // A lowest story whose shear is not the reactions' opposite is refused.
  std::vector<CcxStations> st(2);
  EXPECT_FALSE(h.OnOutput("NTHX", 1, 2.0, {f1, f2}, st, {}, {}, {}, {}, {{1, {50, 0, 0, 0, 0, 0}}}, err));
  EXPECT_NE(err.str().find("stories: NTHX, time 2, story 1 (bottom 0): the lowest story's shear (0, 0) is not the "
                           "opposite of the reactions (50, 0)"),
            std::string::npos)
      << err.str();
}

}  // namespace
