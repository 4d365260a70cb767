// The sample's hinge events and hinge-state counts as zyn-tb shows them:
// the counts per story, pushover step and element type (--result 73), the
// pushover yield steps (--result 74) against the hinge values of the
// database, and the history yield times (--result 83).
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CClassPPolc.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "CPostHinges.h"
#include "CPostResults.h"
#include "HostTestSupport.h"

namespace {

std::string Msg(const char* key) { return CMsgDll::LoadStr(key).str(); }

TEST(HostHingeEvents, StateCountsKeepTheirSumsAndNeverHeal) {
  const HostRun r = Exec({"--model", SamplePath(), "--result", "73", "--cases", "PO-X", "--steps",
                          HostStepList(1, PushoverSteps()), "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<CsvSheet> sheets = CsvSheets(r.out);
  ASSERT_EQ(sheets.size(), 2u);
  const std::string labels[4] = {Msg("IDS_TB_HNGE_BEAM"), Msg("IDS_TB_COMMON_Column"), Msg("IDS_TB_POSTDISP_Brace"),
                                 Msg("IDS_TB_BRACE_TURSS")};
  int nYieldedAtEnd = 0, nTrussCounted = 0;
  for (size_t sh = 0; sh < 2; ++sh) {
    SCOPED_TRACE(sheets[sh].caption);
    const size_t nStates = sh == 0 ? 6 : 3;
    // (story, element type) -> per step in row order: total, yielded.
    std::map<std::pair<std::string, int>, std::vector<std::pair<int, int>>> runs;
    std::set<std::string> dashes;
    std::string story, step;
    int nRecords = 0;
    for (const auto& f : sheets[sh].rows) {
      if (f.size() != 4 + nStates) continue;
      int t = 0;
      while (t < 4 && f[3] != labels[t]) ++t;
      if (t == 4) continue;  // a header row
      if (t == 0) {
        ASSERT_EQ(f[1], "PO-X");
        story = f[0];
        step = f[2];
        ++nRecords;
      }
      if (f[4] == "-") {
        for (size_t g = 0; g < nStates; ++g) EXPECT_EQ(f[4 + g], "-") << story << " " << step << " " << t;
        dashes.insert(story + "/" + std::to_string(t));
        continue;
      }
      int total = 0;
      for (size_t g = 0; g < nStates; ++g) total += std::atoi(f[4 + g].c_str());
      runs[{story, t}].push_back({total, total - std::atoi(f[4].c_str())});
    }
    ASSERT_GT(nRecords, 0);
    for (const auto& [key, steps] : runs) {
      SCOPED_TRACE(key.first + " type " + std::to_string(key.second));
      // The element type is there at every step or at none.
      EXPECT_EQ(dashes.count(key.first + "/" + std::to_string(key.second)), 0u);
      ASSERT_EQ(steps.size(), (size_t)PushoverSteps());
      for (size_t i = 1; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].first, steps[0].first) << "step " << i + 1;
        EXPECT_GE(steps[i].second, steps[i - 1].second) << "step " << i + 1;
      }
      nYieldedAtEnd += steps.back().second;
      // The braces carry truss hinges: counted on the truss row, never on
      // the brace row.
      EXPECT_NE(key.second, 2);
      if (key.second == 3) nTrussCounted += steps[0].first;
    }
  }
  EXPECT_GT(nYieldedAtEnd, 0);
  EXPECT_GT(nTrussCounted, 0);
}

// The step at which |D/D1| first reaches 1, "-" when it never does; for
// every hinge component of PO-X, by (member, component) and location.
std::map<std::pair<int, int>, std::map<int, std::string>> FirstYieldSteps() {
  std::map<std::pair<int, int>, std::map<int, std::string>> out;
  std::string path;
  CDBDoc* doc = HostTestDetail::OpenModelFor({"--model", SamplePath()}, path);
  if (!doc) return out;
  CClassPPolc polc;
  if (!polc.ConnectToDB(doc->GetMDBCtrl()->GetDBPost())) return out;
  const std::vector<DBHingeValues>* v = doc->GetMDBCtrl()->GetPostResults()->Hinges().Find(17, polc.GetKey("PO-X"));
  if (!v) return out;
  for (const DBHingeValues& h : *v) {
    std::string first = "-";
    for (const DBHingeStep& s : h.steps)
      if (s.bHas[HV_DD1] && std::fabs(s.v[HV_DD1]) >= 1) {
        first = std::to_string(s.nStep);
        break;
      }
    out[{(int)h.nMembK, h.nComp}][h.nLoc] = first;
  }
  return out;
}

TEST(HostHingeEvents, PushoverYieldStepsAreWhereDuctilityFirstReachesOne) {
  const HostRun r =
      Exec({"--model", SamplePath(), "--result", "74", "--cases", "PO-X", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<CsvSheet> sheets = CsvSheets(r.out);
  ASSERT_EQ(sheets.size(), 3u);
  const auto expected = FirstYieldSteps();
  ASSERT_FALSE(expected.empty());
  const std::string iEnd = Msg("IDS_TB_PHGE_PROP_IEnd"), jEnd = Msg("IDS_TB_PHGE_PROP_JEnd");
  int nRows = 0, nYielded = 0;
  for (const CsvSheet& s : sheets) {
    SCOPED_TRACE(s.caption);
    for (const auto& f : s.rows) {
      // Story, member, type, location, load, then Dx, Ry, Rz of the first
      // and of the second yield.
      if (f.size() != 11 || f[4] != "PO-X") continue;
      ++nRows;
      const int memb = std::atoi(f[1].c_str());
      for (auto [comp, col] : {std::pair{0, 5}, std::pair{4, 6}}) {
        // An end hinge by its end; a truss hinge (at the centre) is the
        // member's only one.
        std::string want = "-";
        const auto it = expected.find({memb, comp});
        if (it != expected.end()) {
          const auto& byLoc = it->second;
          if (f[3] == iEnd || f[3] == jEnd) {
            const auto at = byLoc.find(f[3] == jEnd ? 1 : 0);
            if (at != byLoc.end()) want = at->second;
          } else if (byLoc.size() == 1) {
            want = byLoc.begin()->second;
          }
        }
        EXPECT_EQ(f[(size_t)col], want) << "member " << memb << " " << f[3] << " comp " << comp;
        nYielded += want != "-";
        const std::string& second = f[(size_t)col + 3];
        if (f[(size_t)col] == "-") EXPECT_EQ(second, "-");
        else if (second != "-") EXPECT_GE(std::atoi(second.c_str()), std::atoi(f[(size_t)col].c_str()));
      }
    }
  }
  EXPECT_GT(nRows, 0);
  EXPECT_GT(nYielded, 0);
}

TEST(HostHingeEvents, HistoryYieldTimesAreOrderedAndOnTheOutputGrid) {
  const HostRun r = Exec({"--model", SamplePath(), "--result", "83", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<CsvSheet> sheets = CsvSheets(r.out);
  ASSERT_EQ(sheets.size(), 3u);
  auto onGrid = [](double t) { return std::fabs(t / 0.02 - std::round(t / 0.02)) < 1e-6; };
  int nRows = 0, nTimes = 0;
  for (const CsvSheet& s : sheets) {
    SCOPED_TRACE(s.caption);
    for (const auto& f : s.rows) {
      // Five leading fields, then Dx, Ry, Rz of the three yield levels.
      if (f.size() != 14 || f[1].empty() || !std::isdigit((unsigned char)f[1][0])) continue;
      ++nRows;
      for (size_t k = 0; k < 3; ++k) {
        double last = -1;
        for (size_t g = 0; g < 3; ++g) {
          const std::string& cell = f[5 + 3 * g + k];
          if (cell == "-") {
            last = 1e300;  // no later level is reached either
            continue;
          }
          const double t = std::atof(cell.c_str());
          ++nTimes;
          EXPECT_TRUE(onGrid(t)) << cell;
          EXPECT_GE(t, last) << f[1] << " " << f[3] << " level " << g;
          last = t;
        }
      }
    }
  }
  EXPECT_GT(nRows, 0);
  EXPECT_GT(nTimes, 0);
}

}  // namespace
