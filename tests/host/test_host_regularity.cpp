// The regularity checks on the sample as zyn-tb shows them: the torsional
// view (33) against the stored torsion rows and the stated limits, the
// weight view (35) against the story masses, the shear-strength view (36)
// against its own strengths.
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

namespace {

using nlohmann::json;

const std::string kSample = ZYN_SOURCE_DIR "/samples/tower.json";

struct Sheet {
  std::string caption;
  std::vector<std::vector<std::string>> rows;   // the record rows (module first)
};
std::vector<Sheet> Sheets(const std::string& out) {
  std::vector<Sheet> sheets;
  for (const std::string& l : Lines(out, "\r\n")) {
    if (l.rfind("# ", 0) == 0) {
      sheets.push_back({l.substr(2), {}});
      continue;
    }
    std::vector<std::string> f = CsvFields(l);
    if (!sheets.empty() && f[0] == "Tower") sheets.back().rows.push_back(f);
  }
  return sheets;
}

std::string Text(const char* key) { return CMsgDll::pfuncLoadStr(key, 0); }

class SampleRegularity : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::ifstream in(kSample);
    results = new json(json::parse(in)["results"]);
  }
  static void TearDownTestSuite() { delete results; }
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
  static json* results;
};
json* SampleRegularity::results = nullptr;

TEST_F(SampleRegularity, TorsionRowsShowLargestOverAverageAndTheRemarkByTheLimits) {
  HostRun r = Exec({"--model", kSample, "--result", "33", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<Sheet> sheets = Sheets(r.out);
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_NE(r.out.find(Text("IDS_TB_POSTVIEW_STOR_TIC_BeforeMsg1")), std::string::npos);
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

TEST_F(SampleRegularity, WeightsAreTheStoryMassesAndTheRatioUsesTheLighterNeighbour) {
  HostRun r = Exec({"--model", kSample, "--result", "35", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<Sheet> sheets = Sheets(r.out);
  ASSERT_EQ(sheets.size(), 2u);
  for (int d = 0; d < 2; ++d) {
    ASSERT_FALSE(sheets[d].rows.empty());
    ASSERT_EQ(sheets[d].rows.size() % 13, 0u);
    for (const auto& row : sheets[d].rows) {
      SCOPED_TRACE(row[1] + " " + row[2]);
      const json* info = Info(StoryKey(row[2]));
      ASSERT_NE(info, nullptr);
      const double w = std::stod(row[4]);
      EXPECT_NEAR(w, (*info)[1 + d].get<double>(), 5e-4);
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

TEST_F(SampleRegularity, StrengthRatiosAreTheStrengthOverTheOneAboveWithRemarksByTheLimits) {
  HostRun r = Exec({"--model", kSample, "--result", "36", "--csv"});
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

}  // namespace
