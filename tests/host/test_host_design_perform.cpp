// The sample's performance-based design view (--result 98): the concrete
// and steel capacity worksheets and the drift worksheet, read back from
// the CSV the host writes (the single-level form of the sample's settings
// hides the moment and shear level columns).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "CClassDesignParams.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "CPostDesign.h"
#include "CPostResults.h"
#include <nlohmann/json.hpp>
#include "HostTestSupport.h"
#include "../support/CommandOutput.h"

namespace {

bool IsMember(const std::vector<std::string>& r) {
  return !r.empty() && !r[0].empty() && r[0].find_first_not_of("0123456789") == std::string::npos;
}

// The levels a value shown to nDecimals may be in: the bands of the ends
// of its rounding interval.
template <class Band>
bool LevelFits(const std::string& text, double shown, Band band, int nDecimals = 3) {
  const double half = 0.5 * std::pow(10.0, -nDecimals);
  for (int l = band(shown - half); l <= band(shown + half); ++l)
    if (text == CClassMpff::GetLevelString(l).str()) return true;
  return false;
}
int RatioBand(double r) { return r <= 0.8 ? 0 : r <= 1.0 ? 1 : r <= 1.2 ? 2 : r <= 1.5 ? 3 : 4; }
int DriftBand(double d) { return d <= 1.0 / 550 ? 0 : d <= 1.0 / 250 ? 1 : d <= 1.0 / 120 ? 2 : d <= 1.0 / 50 ? 3 : 4; }

// a / r against the ratio shown, all three to three decimals.
void ExpectRatio(double a, double r, double ratio, const std::string& where) {
  const double q = a / r;
  const double tol = 0.0005 + std::fabs(q) * (0.0005 / std::max(std::fabs(a), 1e-3) + 0.0005 / std::fabs(r)) + 1e-9;
  EXPECT_NEAR(ratio, q, tol) << where;
}

}  // namespace

TEST(SamplePerformance, CapacityRatiosAndLevelsFollowTheirValuesAndDriftsGrow) {
  HostRun r = Exec({"--model", SamplePath(), "--result", "98", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<CsvSheet> sheets = CsvSheets(r.out);
  ASSERT_EQ(sheets.size(), 3u);
  EXPECT_EQ(sheets[0].caption, CMsgDll::LoadStr("IDS_TB_POSTDGN_PERFORM_RESULT_CAPACITY_CON").str());
  EXPECT_EQ(sheets[1].caption, CMsgDll::LoadStr("IDS_TB_POSTDGN_PERFORM_RESULT_CAPACITY_STL").str());
  EXPECT_EQ(sheets[2].caption, CMsgDll::LoadStr("IDS_TB_POSTDGN_PERFORM_RESULT_STORY_DRIFT").str());
  // The capacity sheets' notes state the rule the levels' steps follow.
  const std::string rule = CMsgDll::LoadStr("IDS_TB_POSTDGN_PERFORM_RESULT_DESC1").str();
  for (int s = 0; s < 2; ++s) {
    int nFound = 0;
    for (const auto& row : sheets[(size_t)s].rows) nFound += (int)std::count(row.begin(), row.end(), rule);
    EXPECT_EQ(nFound, 1) << sheets[(size_t)s].caption;
  }
  // Visible cells of a level group: the axial level and its three values,
  // the moment's and the shear's values; steel also the combined stress
  // and the stability with their levels.
  struct Sheet {
    const CsvSheet& sheet;
    int nGroup;
  } capacity[] = {{sheets[0], 10}, {sheets[1], 18}};
  for (const Sheet& s : capacity) {
    SCOPED_TRACE(s.sheet.caption);
    int nRows = 0, nShown = 0;
    for (const auto& row : s.sheet.rows) {
      if (!IsMember(row)) continue;
      ASSERT_EQ((int)row.size(), 2 + 3 * s.nGroup) << row[0];
      ++nRows;
      for (int b = 0; b < 3; ++b) {
        const int g = 2 + b * s.nGroup;
        if (row[(size_t)g] == "-") continue;
        ++nShown;
        auto at = [&](int k) { return std::atof(row[(size_t)(g + k)].c_str()); };
        const std::string where = "member " + row[0] + " level " + std::to_string(b);
        // Axial, moment, shear; the one level the sample's single-level
        // form shows is the member's, the band of its worst ratio, so a
        // moment past 1 never shows a better level than the moment's.
        ExpectRatio(at(1), at(2), at(3), where + " axial");
        ExpectRatio(at(4), at(5), at(6), where + " moment");
        ExpectRatio(at(7), at(8), at(9), where + " shear");
        EXPECT_TRUE(LevelFits(row[(size_t)g], std::max({at(3), at(6), at(9)}), RatioBand))
            << where << ": " << row[(size_t)g];
        if (s.nGroup == 18)
          for (int k : {10, 14})
            if (row[(size_t)(g + k + 1)] != "-") ExpectRatio(at(k + 1), at(k + 2), at(k + 3), where + " stress");
      }
    }
    EXPECT_GT(nRows, 0);
    EXPECT_GT(nShown, 0);
  }
  // A drift shown is the larger of the pushovers' at the level: it grows
  // from one level to the next where every pushover reaches both (a level
  // beyond one's curve holds only the others', which may be smaller); a
  // level beyond every curve shows none.
  bool bEvery[3] = {true, true, true}, bAny[3] = {};
  for (const auto& [nCase, steps] : SampleDoc().GetMDBCtrl()->GetPostResults()->Design().Perform().LevelSteps())
    for (int b = 0; b < 3; ++b) {
      bEvery[b] = bEvery[b] && steps[(size_t)b] > 0;
      bAny[b] = bAny[b] || steps[(size_t)b] > 0;
    }
  const int nEvery = (int)std::count(bEvery, bEvery + 3, true);
  int nDrift = 0, nGrown = 0;
  std::map<std::string, std::string> levelOf;  // drift text: the level it first stood under
  for (const auto& row : sheets[2].rows) {
    if (!IsMember(row)) continue;
    ASSERT_EQ(row.size(), 8u) << row[0];
    ++nDrift;
    double last = 0;
    int nLast = -1;
    for (int b = 0; b < 3; ++b) {
      const std::string& text = row[(size_t)(3 + 2 * b)];
      if (!bAny[b]) EXPECT_EQ(text, "-") << "member " << row[0] << " level " << b;
      if (text == "-") continue;
      // Drifts to seven decimals: the band of each is read from its text,
      // and no text stands under two levels.
      ASSERT_EQ(text.size() - text.find('.'), 8u) << "member " << row[0] << ": " << text;
      const auto at = levelOf.emplace(text, row[(size_t)(2 + 2 * b)]).first;
      EXPECT_EQ(at->second, row[(size_t)(2 + 2 * b)]) << "drift " << text << ", member " << row[0];
      const double d = std::atof(text.c_str());
      if (nLast >= 0 && bEvery[nLast] && bEvery[b]) {
        EXPECT_GE(d, last) << "member " << row[0] << " level " << b;
        ++nGrown;
      }
      last = d;
      nLast = b;
      EXPECT_TRUE(LevelFits(row[(size_t)(2 + 2 * b)], d, DriftBand, 7)) << "member " << row[0] << " level " << b;
    }
  }
  EXPECT_GT(nDrift, 0);
  if (nEvery >= 2) EXPECT_GT(nGrown, 0);
}

TEST(SamplePerformance, TheWorkbookHoldsTheThreeSheets) {
  ScratchDir scratch;
  const std::filesystem::path xlsx = scratch.path / "perform.xlsx";
  HostRun x = Exec({"--model", SamplePath(), "--result", "98", "--xlsx", xlsx.string()});
  ASSERT_EQ(x.code, 0) << x.err;
  // The sheets' count, then each sheet's cell A4: the capacity sheets'
  // first note, the rule of the earthquake levels' steps.
  const nlohmann::json cells = nlohmann::json::parse(CommandOutput(
      "/usr/bin/python3 -c \"import sys, json, openpyxl; wb = openpyxl.load_workbook(sys.argv[1]); "
      "print(json.dumps([len(wb.worksheets)] + [ws['A4'].value for ws in wb.worksheets]))\" " +
      xlsx.string()));
  ASSERT_EQ(cells.size(), 4u) << cells.dump();
  EXPECT_EQ(cells[0], 3);
  const std::string rule = CMsgDll::LoadStr("IDS_TB_POSTDGN_PERFORM_RESULT_DESC1").str();
  EXPECT_NE(rule.find("target roof displacement"), std::string::npos) << rule;
  EXPECT_EQ(cells[1], rule);
  EXPECT_EQ(cells[2], rule);
}
