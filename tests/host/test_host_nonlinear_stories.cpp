// The sample's pushover and nonlinear time-history story shears and drifts
// as zyn-tb shows them: the lowest story carries each step's base shear,
// the push drifts the building further at every step, and the histories'
// peaks come with times inside the record, in both directions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CPostResults.h"
#include "HostTestSupport.h"

namespace {

// The data rows of a story sheet: rows whose first cell names the module.
std::vector<std::vector<std::string>> StoryRows(const CsvSheet& s) {
  std::vector<std::vector<std::string>> out;
  for (const auto& r : s.rows)
    if (r.size() > 4 && r[0] == "Tower") out.push_back(r);
  return out;
}

TEST(HostNonlinearStories, TheLowestStoryCarriesEachPushoverStepsBaseShear) {
  const std::vector<std::string> args = {"--model", SamplePath(), "--result", "72", "--cases", "PO-X",
                                         "--steps", HostStepList(1, PushoverSteps()), "--csv"};
  HostRun r = Exec(args);
  ASSERT_EQ(r.code, 0) << r.err;
  std::string path;
  CDBDoc* pDoc = HostTestDetail::OpenModelFor(args, path);
  ASSERT_NE(pDoc, nullptr);
  const auto* curve = pDoc->GetMDBCtrl()->GetPostResults()->Steps().FindCurve(17, 1);
  ASSERT_NE(curve, nullptr);
  ASSERT_EQ((int)curve->size(), PushoverSteps());
  const std::vector<CsvSheet> sheets = CsvSheets(r.out);
  ASSERT_FALSE(sheets.empty());
  // Stories run top down: the last story's rows are the lowest story's.
  const auto rows = StoryRows(sheets[0]);
  std::map<int, double> lowest;
  std::string lowestStory;
  for (const auto& row : rows) {
    if (row[1] != lowestStory) lowest.clear(), lowestStory = row[1];
    lowest[std::atoi(row[3].c_str())] = std::atof(row[4].c_str());
  }
  ASSERT_EQ((int)lowest.size(), PushoverSteps()) << lowestStory;
  // The stories carry the whole state: the base shear of the step's
  // reactions (the curve's is measured from the gravity state).
  const CPostSteps& steps = pDoc->GetMDBCtrl()->GetPostResults()->Steps();
  for (const DBPostCurvePoint& p : *curve) {
    SCOPED_TRACE("step " + std::to_string(p.nStep));
    ASSERT_TRUE(lowest.count(p.nStep));
    const DBPostCase* c = steps.Find(17, 1, p.nStep);
    DBPostRow sum;
    ASSERT_TRUE(c && DBPostReactionSum(*c, sum));
    EXPECT_NEAR(lowest[p.nStep], -sum.max[0], 0.005 * std::fabs(p.dShear));
  }
}

TEST(HostNonlinearStories, ThePushDriftsTheBuildingFurtherAtEveryStep) {
  HostRun r = Exec({"--model", SamplePath(), "--result", "71", "--cases", "PO-X", "--steps",
                    HostStepList(1, PushoverSteps()), "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<CsvSheet> sheets = CsvSheets(r.out);
  ASSERT_FALSE(sheets.empty());
  // The drift from the angle text (1/n of the story height), which keeps
  // more digits than the drift's own cell.
  std::map<int, double> sum;
  for (const auto& row : StoryRows(sheets[0])) {
    const std::string angle = row[6];
    const size_t slash = angle.find('/');
    ASSERT_NE(slash, std::string::npos) << angle;
    const double n = std::atof(angle.c_str() + slash + 1);
    ASSERT_GT(n, 0) << angle;
    const double drift = std::atof(row[2].c_str()) / n;
    // The drift cell agrees with its angle within the printed digits of
    // both: the cell's three decimals, and the angle's n cut to a whole
    // number (the larger angle), a whole step of n.
    EXPECT_NEAR(std::fabs(std::atof(row[5].c_str())), drift, 0.0005 + drift / n + 1e-9)
        << row[1] << " step " << row[4];
    sum[std::atoi(row[4].c_str())] += drift;
  }
  ASSERT_EQ((int)sum.size(), PushoverSteps());
  for (int s = 2; s <= PushoverSteps(); ++s) EXPECT_GT(sum[s], sum[s - 1]) << "step " << s;
}

TEST(HostNonlinearStories, HistoryPeaksInBothDirectionsWithTimesInsideTheRecord) {
  struct View {
    const char* result;
    size_t timeColumn;
  } views[] = {{"22", 3}, {"17", 4}};
  for (const View& v : views) {
    SCOPED_TRACE(v.result);
    HostRun r = Exec({"--model", SamplePath(), "--result", v.result, "--csv"});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::vector<CsvSheet> sheets = CsvSheets(r.out);
    ASSERT_EQ(sheets.size(), 2u);   // the loading direction and 90 degrees
    for (const CsvSheet& s : sheets) {
      const auto rows = StoryRows(s);
      EXPECT_FALSE(rows.empty()) << s.caption;
      for (const auto& row : rows) {
        const double t = std::atof(row[v.timeColumn].c_str());
        EXPECT_GE(t, 0.0) << s.caption;
        EXPECT_LE(t, 10.0) << s.caption;
      }
    }
  }
}

}  // namespace
