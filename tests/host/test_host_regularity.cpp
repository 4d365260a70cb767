// The regularity checks on the sample as zyn-tb shows them: the torsional
// view (33) against the stored torsion rows and the stated limits, the
// weight view (35) against the story masses, the shear-strength view (36)
// against its own strengths, the stiffness sheets (SIA, the sample having
// walls, and SIG) against the stored shears and drifts, the story pairs
// (SIT, SIT2) and the basement view (37, SIB) by their own columns.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "CMsgDll.h"
#include "HostTestSupport.h"
#include "HostTables.h"
#include "tables/results/regularity/CTBPostTIC.h"

namespace {

using nlohmann::json;

struct Sheet {
  std::string caption;
  std::vector<std::vector<std::string>> rows;   // the record rows (module first)
};
std::vector<Sheet> Sheets(const std::string& out) {
  std::vector<Sheet> sheets;
  for (const std::string& l : Lines(out, "\r\n")) {
    if (IsCaptionLine(l)) {
      sheets.push_back({CaptionOf(l), {}});
      continue;
    }
    std::vector<std::string> f = CsvFields(l);
    if (!sheets.empty() && f[0] == "Tower") sheets.back().rows.push_back(f);
  }
  return sheets;
}

class SampleRegularity : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    results = &SampleJson()["results"];
  }
  static UINT StoryKey(const std::string& name) {
    for (const json& s : (*results)["pstor"])
      if (s["name"] == name) return s["key"];
    return 0;
  }
  // The stored row of a quantity of a single case named so (static or
  // spectrum); null for a combination.
  static const json* CaseRow(const std::string& caseName, const char* quantity, UINT nStory) {
    int type = 0;
    UINT key = 0;
    for (const char* table : {"pstld", "psplc"})
      for (const json& c : (*results)[table])
        if (c["name"] == caseName) {
          type = std::string(table) == "pstld" ? 1 : 4;
          key = c["key"];
        }
    if (!type) return nullptr;
    for (const json& c : (*results)["stories"]["cases"])
      if (c["type"] == type && c["key"] == key && c.contains(quantity))
        for (const json& r : c[quantity])
          if (r[0] == nStory) return &r;
    return nullptr;
  }
  static const json* Info(UINT nStory) {
    for (const json& r : (*results)["stories"]["info"])
      if (r[0] == nStory) return &r;
    return nullptr;
  }
  static const json* results;
};
const json* SampleRegularity::results = nullptr;

TEST_F(SampleRegularity, TorsionRowsShowLargestOverAverageAndTheRemarkByTheLimits) {
  HostRun r = Exec({"--model", SamplePath(), "--result", "33", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<Sheet> sheets = Sheets(r.out);
  ASSERT_EQ(sheets.size(), 2u);
  // Each sheet says the direction it checks, in its label and its
  // description row: X first, then Y.
  EXPECT_EQ(sheets[0].caption, Text("IDS_TB_RESULTVIEW_Story_TIC"));
  EXPECT_EQ(sheets[1].caption, Text("IDS_TB_RESULTVIEW_Story_TIC2"));
  EXPECT_EQ(sheets[0].caption.back(), 'X');
  EXPECT_EQ(sheets[1].caption.back(), 'Y');
  const size_t atY = r.out.find(ZynHost::CsvLabelLine(sheets[1].caption));
  ASSERT_NE(atY, std::string::npos);
  EXPECT_LT(r.out.find(CTBPostTIC::TitleLine(0).str()), atY);
  EXPECT_GT(r.out.find(CTBPostTIC::TitleLine(1).str(), atY), atY);
  EXPECT_EQ(r.out.find(CTBPostTIC::TitleLine(1).str()), r.out.find(CTBPostTIC::TitleLine(1).str(), atY));
  EXPECT_NE(r.out.find("Tt / T1 = "), std::string::npos);
  const std::string remark[] = {Text("IDS_TB_RESULTVIEW_REGULARITY"), Text("IDS_TB_RESULTVIEW_IRREGULARITY"),
                                Text("IDS_TB_RESULTVIEW_NG")};
  auto status = [](double ratio) { return ratio <= 1.2 ? 0 : ratio <= 1.5 ? 1 : 2; };
  int nChecked = 0;
  for (int s = 0; s < 2; ++s) {
    ASSERT_EQ(sheets[s].rows.size() % 13, 0u) << sheets[s].caption;
    for (const auto& row : sheets[s].rows) {
      ASSERT_EQ(row.size(), 11u);
      const UINT nStory = StoryKey(row[1]);
      const json* t = CaseRow(row[3], "torsion", nStory);
      if (!t) continue;
      SCOPED_TRACE(row[3] + " " + row[1] + " set " + std::to_string(s));
      const double dMax = (*t)[1 + 6 * s], dMin = (*t)[2 + 6 * s];
      const double pMax = (*t)[3 + 6 * s], pMin = (*t)[4 + 6 * s];
      const double dispRatio = pMax / ((pMax + pMin) / 2), driftRatio = dMax / ((dMax + dMin) / 2);
      EXPECT_NEAR(std::stod(row[9]), dispRatio, 5e-4);
      const double h = std::stod(row[2]);
      if (dMax / h < 0.4 / 800) {
        // The drift is too small to be checked: the displacements decide.
        EXPECT_EQ(row[4], "-");
        EXPECT_EQ(row[8], "-");
        EXPECT_EQ(row[10], remark[status(dispRatio)]);
      } else {
        EXPECT_NEAR(std::stod(row[8]), driftRatio, 5e-4);
        EXPECT_EQ(row[10], remark[status(driftRatio)]);
      }
      ++nChecked;
    }
  }
  EXPECT_GT(nChecked, 4 * 13);
}

TEST_F(SampleRegularity, WeightsAreTheStoryMassesTimesGAndTheRatioUsesTheLighterNeighbour) {
  // No opener shows the checks (55 X, 56 Y): each is opened alone, and
  // the Y table, with no X table of its view to copy, reads by itself.
  std::vector<Sheet> sheets;
  for (const char* index : {"55", "56"}) {
    HostRun r = Exec({"--model", SamplePath(), "--result-index", index, "--csv"});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::vector<Sheet> one = Sheets(r.out);
    ASSERT_EQ(one.size(), 1u) << index;
    sheets.push_back(one[0]);
  }
  for (int d = 0; d < 2; ++d) {
    SCOPED_TRACE(d);
    ASSERT_FALSE(sheets[d].rows.empty());
    ASSERT_EQ(sheets[d].rows.size() % 13, 0u);
    for (const auto& row : sheets[d].rows) {
      SCOPED_TRACE(row[1] + " " + row[2]);
      const json* info = Info(StoryKey(row[2]));
      ASSERT_NE(info, nullptr);
      const double w = std::stod(row[4]);
      // A weight, the story's mass times g.
      EXPECT_NEAR(w, (*info)[1 + d].get<double>() * 9.806, 5e-4);
      double lighter = 0;
      for (int k : {5, 6}) {
        const double n = std::stod(row[k]);
        if (n > 0 && (lighter == 0 || n < lighter)) lighter = n;
      }
      EXPECT_NEAR(std::stod(row[7]), lighter > 0 ? w / lighter : 0.0, 5e-4);
      EXPECT_TRUE(row[9] == Text("IDS_TB_RESULTVIEW_REGULARITY") || row[9] == Text("IDS_TB_RESULTVIEW_IRREGULARITY"));
    }
  }
}

// Every story table lists a module's stories from the top down, whatever
// their names' text order (B1, 9F ... 1F, 12F, 11F, 10F).
TEST_F(SampleRegularity, StoryTablesListTheStoriesFromTheTopDown) {
  std::vector<std::pair<double, std::string>> byLevel;
  for (const json& s : (*results)["pstor"])
    byLevel.emplace_back(s.value("level", 0.0), s["name"].get<std::string>());
  std::sort(byLevel.rbegin(), byLevel.rend());
  std::vector<std::string> want;
  for (const auto& [level, name] : byLevel) want.push_back(name);
  ASSERT_EQ(want.size(), 13u);
  ASSERT_EQ(want.front(), "12F");
  ASSERT_EQ(want.back(), "B1");
  // The opener of view 41 and the tables opened alone by index: story
  // stiffness (42), axial force sums (41), weight checks along X and Y.
  const std::vector<std::vector<std::string>> runs = {
      {"--result", "41"}, {"--result-index", "42"}, {"--result-index", "41"},
      {"--result-index", "55"}, {"--result-index", "56"}};
  for (const auto& how : runs) {
    SCOPED_TRACE(how[0] + " " + how[1]);
    std::vector<std::string> args = {"--model", SamplePath(), "--cases", "EY", "--csv"};
    args.insert(args.end(), how.begin(), how.end());
    HostRun r = Exec(args);
    ASSERT_EQ(r.code, 0) << r.err;
    const std::vector<Sheet> sheets = Sheets(r.out);
    ASSERT_EQ(sheets.size(), 1u);
    std::vector<std::string> shown;
    for (const auto& row : sheets[0].rows) shown.push_back(row[2]);
    EXPECT_EQ(shown, want);
  }
}

// The story stiffness view (41) shows "-" where the case's story shear
// along a direction is below 1 % of its largest story shear: there the
// shear is the solver's leftover, and over the drift it would read as a
// stiffness. Gravity loads Y through the stairs at the two lowest stories
// only; above them its Y shears are a thousandth of a kN.
TEST_F(SampleRegularity, StiffnessAlongADirectionTheCaseDoesNotLoadIsADash) {
  struct Case {
    const char* name;
    int nValues[2];   // stories with a stiffness, X and Y: the lowest ones
  } cases[] = {
      {"EX", {13, 0}}, {"EY", {0, 13}}, {"WX", {13, 0}}, {"DL", {0, 2}}, {"LL", {0, 2}}, {"1.2D+0.6L+1.3EY", {0, 13}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HostRun r = Exec({"--model", SamplePath(), "--result", "41", "--cases", c.name, "--csv"});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::vector<Sheet> sheets = Sheets(r.out);
    ASSERT_EQ(sheets.size(), 1u);
    const auto& rows = sheets[0].rows;
    ASSERT_EQ(rows.size(), 13u);
    for (int d = 0; d < 2; ++d)
      for (size_t i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), 9u);
        const std::string& k = rows[i][7 + (size_t)d];
        // Top down: the stories the case loads are the last nValues.
        if (i + (size_t)c.nValues[d] < rows.size()) EXPECT_EQ(k, "-") << rows[i][2] << " " << d;
        else if (k != "N/A") EXPECT_GT(std::stod(k), 0.0) << rows[i][2] << " " << d;
      }
  }
}

TEST_F(SampleRegularity, StrengthRatiosAreTheStrengthOverTheOneAboveWithRemarksByTheLimits) {
  HostRun r = Exec({"--model", SamplePath(), "--result", "36", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<Sheet> sheets = Sheets(r.out);
  ASSERT_EQ(sheets.size(), 1u);
  ASSERT_FALSE(sheets[0].rows.empty());
  int nCompared = 0;
  for (const auto& row : sheets[0].rows) {
    SCOPED_TRACE(row[1] + " " + row[2]);
    ASSERT_EQ(row.size(), 8u);
    if (row[4] == "-" || row[3] == "-") {
      EXPECT_EQ(row[7], "-");
      continue;
    }
    const double ratio = std::stod(row[3]) / std::stod(row[4]);
    EXPECT_NEAR(std::stod(row[5]), ratio, 5e-4);
    const char* key = ratio >= 0.8    ? "IDS_TB_RESULTVIEW_REGULARITY"
                      : ratio >= 0.65 ? "IDS_TB_RESULTVIEW_IRREGULARITY"
                                      : "IDS_TB_RESULTVIEW_NG";
    EXPECT_EQ(row[7], Text(key));
    // The coefficient only on weak stories (the switch is on).
    EXPECT_EQ(row[6], ratio >= 0.8 ? "-" : "1.250");
    ++nCompared;
  }
  EXPECT_GT(nCompared, 0);
}

bool Near(double a, double b, double rel) { return std::fabs(a - b) <= rel * std::max(std::fabs(a), std::fabs(b)) + 1e-9; }

// A story of the sample by name; null when there is none.
const json* Story(const json& results, const std::string& name) {
  for (const json& s : results["pstor"])
    if (s["name"] == name) return &s;
  return nullptr;
}

// The story above a story of the sample (its bottom at the story's top).
const json* Above(const json& results, const json& s) {
  for (const json& t : results["pstor"])
    if (std::fabs(t.value("level", 0.0) - (s.value("level", 0.0) + s["height"].get<double>())) < 1e-6) return &t;
  return nullptr;
}

TEST_F(SampleRegularity, StiffnessIsShearOverDriftAndTheRatioUsesTheStoryAbove) {
  // The sample has walls: the stiffness sheet is SIA's (result index 51).
  HostRun r = Exec({"--model", SamplePath(), "--result-index", "51", "--cases", "EX,EY", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<Sheet> sheets = Sheets(r.out);
  ASSERT_EQ(sheets.size(), 1u);
  const std::string reg = Text("IDS_TB_RESULTVIEW_REGULARITY"), irr = Text("IDS_TB_RESULTVIEW_IRREGULARITY");
  // Module, story, level, case, angle, shear, K, K above, ratio, remark.
  const Sheet& sia = sheets[0];
  ASSERT_EQ(sia.rows.size(), 2 * (*results)["pstor"].size());
  std::map<std::pair<std::string, std::string>, const std::vector<std::string>*> byStory;
  for (const auto& row : sia.rows) byStory[{row[3], row[1]}] = &row;
  int nRatios = 0;
  for (const auto& row : sia.rows) {
    SCOPED_TRACE(row[3] + " " + row[1]);
    ASSERT_EQ(row.size(), 10u);
    const json* s = Story(*results, row[1]);
    ASSERT_NE(s, nullptr);
    const UINT nStory = (*s)["key"];
    const json* shear = CaseRow(row[3], "shear", nStory);
    const json* drift = CaseRow(row[3], "drift", nStory);
    ASSERT_TRUE(shear && drift);
    // The case's direction: EX along X, EY along Y.
    const int d = row[3] == "EX" ? 0 : 1;
    const double V = std::fabs((*shear)[1 + 3 * d].get<double>() + (*shear)[2 + 3 * d].get<double>() +
                               (*shear)[3 + 3 * d].get<double>());
    const double D = std::fabs((*drift)[1 + d].get<double>());
    EXPECT_TRUE(Near(std::stod(row[5]), V, 1e-4)) << row[5] << " " << V;
    const json* above = Above(*results, *s);
    if (!above) {
      EXPECT_EQ(row[6], "-");
      EXPECT_EQ(row[9], "-");
      continue;
    }
    EXPECT_TRUE(Near(std::stod(row[6]), V / D, 1e-4)) << row[6] << " " << V / D;
    // The ratio to the row of the story above under the same case.
    const auto* up = byStory[{row[3], (*above)["name"].get<std::string>()}];
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(row[7], (*up)[6] == "-" ? row[7] : (*up)[6]);
    const double want = std::stod(row[6]) * (*s)["height"].get<double>() /
                        (std::stod(row[7]) * (*above)["height"].get<double>());
    EXPECT_TRUE(Near(std::stod(row[8]), want, 1e-3)) << row[8] << " " << want;
    if (std::fabs(want - 0.9) > 1e-3) EXPECT_EQ(row[9], want < 0.9 ? irr : reg);
    ++nRatios;
  }
  EXPECT_EQ(nRatios, (int)sia.rows.size() - 2);
}

TEST_F(SampleRegularity, AnglesAreOneOverNAndPairsShowTheirColumnsRatio) {
  HostRun r = Exec({"--model", SamplePath(), "--result", "34", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<Sheet> sheets = Sheets(r.out);
  ASSERT_EQ(sheets.size(), 4u);
  const std::string reg = Text("IDS_TB_RESULTVIEW_REGULARITY"), irr = Text("IDS_TB_RESULTVIEW_IRREGULARITY");

  // SIG: the angle 1/n agrees with the stored drift / height.
  int nAngles = 0;
  for (const auto& row : sheets[1].rows) {
    SCOPED_TRACE(row[3] + " " + row[1]);
    const json* s = Story(*results, row[1]);
    ASSERT_NE(s, nullptr);
    const json* drift = CaseRow(row[3], "drift", (*s)["key"].get<UINT>());
    if (!drift) continue;
    const bool bX = row[3] == "EX" || row[3] == "RSX";
    const double theta = std::fabs((*drift)[bX ? 1 : 2].get<double>()) / (*s)["height"].get<double>();
    ASSERT_EQ(row[4].rfind("1/", 0), 0u) << row[4];
    EXPECT_NEAR(std::stod(row[4].substr(2)), 1 / theta, 1.0) << row[4];
    ++nAngles;
  }
  // Every story under the two earthquake and the two spectrum cases.
  EXPECT_EQ(nAngles, 4 * (int)(*results)["pstor"].size());

  // SIT and SIT2: every story above ground but the top under EX and EY, the
  // ratio of the columns, the remark by the limit 2.
  const bool bChecks = results->contains("psict");
  for (int k : {2, 3}) {
    SCOPED_TRACE(sheets[k].caption);
    if (bChecks) EXPECT_EQ(sheets[k].rows.size(), 2 * ((*results)["pstor"].size() - 2));
    for (const auto& row : sheets[k].rows) {
      SCOPED_TRACE(row[2] + " " + row[1]);
      ASSERT_EQ(row.size(), 9u);
      const double v1 = std::stod(row[3]), v2 = std::stod(row[4]), h1 = std::stod(row[5]), h2 = std::stod(row[6]);
      const double ratio = v1 * h2 / (h1 * v2);
      EXPECT_NEAR(std::stod(row[7]), ratio, 0.01) << row[7];
      if (std::fabs(ratio - 2) > 0.01) EXPECT_EQ(row[8], ratio > 2 ? irr : reg);
    }
  }
}

TEST_F(SampleRegularity, TheBasementPairShowsUnderEachEarthquakeCase) {
  HostRun r = Exec({"--model", SamplePath(), "--result", "37", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<Sheet> sheets = Sheets(r.out);
  ASSERT_EQ(sheets.size(), 1u);
  if (!results->contains("psict")) return;
  ASSERT_EQ(sheets[0].rows.size(), 2u);
  std::vector<std::string> cases;
  for (const auto& row : sheets[0].rows) {
    ASSERT_EQ(row.size(), 8u);
    EXPECT_EQ(row[1], "B1");
    cases.push_back(row[2]);
    const double ratio = std::stod(row[3]) * std::stod(row[6]) / (std::stod(row[5]) * std::stod(row[4]));
    EXPECT_NEAR(std::stod(row[7]), ratio, 0.01) << row[7];
  }
  std::sort(cases.begin(), cases.end());
  EXPECT_EQ(cases, (std::vector<std::string>{"EX", "EY"}));
}

}  // namespace
