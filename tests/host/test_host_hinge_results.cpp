// The sample's plastic-hinge results as zyn-tb shows them: the pushover
// D/D1, deformation and plastic deformation of every hinge at every step
// of PO-X (--result 81, 79, 80), the history D/D1 and forces (--result 90,
// 87), and the summaries of one component (--result 75, 76, 84).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "CClassPPhgt.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "../support/CommandOutput.h"
#include "HostTestSupport.h"
#include "tables/results/nonlinear/CTBPostHingeSummaryDS.h"

namespace {

std::string StepList() {
  std::string s;
  for (int i = 1; i <= PushoverSteps(); ++i) s += (i > 1 ? "," : "") + std::to_string(i);
  return s;
}

// A worksheet's header rows (before the first record) and records.
struct Sheet {
  std::vector<std::vector<std::string>> header, records;
  // The column whose header cell reads text, in the first header row with
  // it; -1 when none.
  // The column of a title, given with or without the unit it shows.
  int Col(const std::string& text) const {
    for (const auto& h : header)
      for (size_t c = 0; c < h.size(); ++c)
        if (h[c] == text || h[c].rfind(text + " (", 0) == 0) return (int)c;
    return -1;
  }
};
Sheet Split(const CsvSheet& s) {
  Sheet out;
  size_t i = 0;
  while (i < s.rows.size() && (s.rows[i].size() < 2 || s.rows[i][1].empty() || !std::isdigit((unsigned char)s.rows[i][1][0])))
    out.header.push_back(s.rows[i++]);
  for (; i < s.rows.size(); ++i) out.records.push_back(s.rows[i]);
  return out;
}
std::vector<Sheet> RunSheets(const std::vector<std::string>& args) {
  HostRun r = Exec(args);
  EXPECT_EQ(r.code, 0) << r.err;
  std::vector<Sheet> out;
  for (const CsvSheet& s : CsvSheets(r.out)) out.push_back(Split(s));
  return out;
}
std::vector<Sheet> Pushover(const char* pszResult) {
  return RunSheets({"--model", SamplePath(), "--result", pszResult, "--cases", "PO-X", "--steps", StepList(), "--csv"});
}

// A hinge row's place: member, location, step name.
using Place = std::tuple<std::string, std::string, std::string>;
Place PlaceOf(const std::vector<std::string>& f, int nStepCol) { return {f[1], f[3], f[(size_t)nStepCol]}; }

// The sample's pushover hinge records (the document the runs share).
const CClassPPhgt* Hinges() {
  std::string path;
  CDBDoc* pDoc = HostTestDetail::OpenModelFor({"--model", SamplePath()}, path);
  return pDoc ? pDoc->GetMDBCtrl()->GetDBPost()->Get<CClassPPhgt>() : nullptr;
}

TEST(HostHingeResults, PushoverRyOverEveryStepD1AndThePlasticDeformation) {
  const std::vector<Sheet> dd1 = Pushover("81"), d = Pushover("79"), dp = Pushover("80");
  ASSERT_EQ(dd1.size(), 3u);
  ASSERT_EQ(d.size(), 3u);
  ASSERT_EQ(dp.size(), 3u);
  const std::string iEnd = CMsgDll::LoadStr("IDS_TB_PHGE_PROP_IEnd").str();
  const CClassPPhgt* hinges = Hinges();
  ASSERT_NE(hinges, nullptr);
  for (int sheet : {0, 1}) {
    SCOPED_TRACE(sheet);
    const Sheet &a = dd1[(size_t)sheet], &b = d[(size_t)sheet], &c = dp[(size_t)sheet];
    ASSERT_FALSE(a.records.empty());
    const int ry = a.Col("Ry");
    ASSERT_GE(ry, 0);
    ASSERT_EQ(b.Col("Ry"), ry);
    // One row per hinge and step.
    std::map<std::pair<std::string, std::string>, std::set<std::string>> steps;
    for (const auto& f : a.records) steps[{f[1], f[3]}].insert(f[(size_t)ry + 1]);
    for (const auto& [h, s] : steps) EXPECT_EQ(s.size(), (size_t)PushoverSteps()) << h.first << " " << h.second;
    EXPECT_EQ(a.records.size(), steps.size() * PushoverSteps());
    std::map<Place, std::vector<std::string>> byPlace;
    for (const auto& f : b.records) byPlace[PlaceOf(f, ry + 1)] = f;
    std::map<Place, std::vector<std::string>> plastic;
    for (const auto& f : c.records) plastic[PlaceOf(f, ry + 1)] = f;
    int nChecked = 0;
    for (const auto& f : a.records) {
      if (f[(size_t)ry] == "-") continue;
      const Place p = PlaceOf(f, ry + 1);
      ASSERT_TRUE(byPlace.count(p));
      const double r = Num(f[(size_t)ry]), D = Num(byPlace[p][(size_t)ry]);
      // The plastic deformation is nonzero only past the first point.
      const double pd = Num(plastic[p][(size_t)ry]);
      if (pd != 0) EXPECT_GT(std::fabs(r), 1.0) << std::get<0>(p) << " " << std::get<2>(p);
      if (std::fabs(D) < 1e-3 || std::fabs(r) < 0.1) continue;
      // D over D/D1 is the hinge's first point of D's side.
      const UINT k = hinges->FindHinge((UINT)std::atoi(f[1].c_str()), f[3] == iEnd ? 0 : 1);
      ASSERT_NE(k, 0u) << f[1];
      const T_PPHGT_D* h = hinges->Find(k);
      const double d1 = std::fabs(h->dD[DBHingePoint(4, D < 0 ? 1 : 0, 0)]);
      EXPECT_NEAR(D / r, d1, 2e-3 * d1) << f[1] << " " << f[3] << " " << f[(size_t)ry + 1];
      ++nChecked;
    }
    EXPECT_GT(nChecked, 50);
  }
}

TEST(HostHingeResults, HistoryPeaksHaveTheirTimesAndForcesShow) {
  const std::vector<Sheet> dd1 = RunSheets({"--model", SamplePath(), "--result", "90", "--csv"});
  ASSERT_EQ(dd1.size(), 3u);
  const int ry = dd1[0].Col("Ry");
  ASSERT_GE(ry, 0);
  ASSERT_FALSE(dd1[0].records.empty());
  for (const auto& f : dd1[0].records) {
    if (f[(size_t)ry] == "-") continue;
    const double t = Num(f[(size_t)ry + 1]);
    EXPECT_GE(t, 0.0) << f[1];
    EXPECT_LE(t, 10.0) << f[1];
  }
  const std::vector<Sheet> forces = RunSheets({"--model", SamplePath(), "--result", "87", "--csv"});
  ASSERT_EQ(forces.size(), 3u);
  const int my = forces[0].Col("My");
  ASSERT_GE(my, 0);
  int nonzero = 0;
  for (const auto& f : forces[0].records) nonzero += f[(size_t)my] != "-" && Num(f[(size_t)my]) != 0;
  EXPECT_GT(nonzero, 0);
}

TEST(HostHingeResults, ThePushoverSummaryOfRyAgreesWithItself) {
  const std::vector<Sheet> sheets = Pushover("75");
  ASSERT_EQ(sheets.size(), 6u);
  const Sheet& ry = sheets[4];
  ASSERT_FALSE(ry.records.empty());
  const int cD = ry.Col(CMsgDll::LoadStr("IDS_TB_IEHG_DEFORM").str()), cR1 = ry.Col("D/D1"), cR2 = ry.Col("D/D2"),
            cD1 = ry.Col("D1"), cD2 = ry.Col("D2"), cPD = ry.Col(CMsgDll::LoadStr("IDS_TB_PO_PLASTIC_DFRM").str()),
            cPlus = ry.Col(CMsgDll::LoadStr("IDS_TB_STATUS_PLUS").str()),
            cMinus = ry.Col(CMsgDll::LoadStr("IDS_TB_STATUS_MINUS").str()),
            cStep = ry.Col(CMsgDll::LoadStr("IDS_TB_PO_STEP").str());
  for (int c : {cD, cR1, cR2, cD1, cD2, cPD, cPlus, cMinus, cStep}) ASSERT_GE(c, 0);
  std::map<std::pair<std::string, std::string>, int> rows;
  // A state's code from its text, either side.
  std::map<std::string, int> rank;
  for (int code = 0; code <= 9; ++code)
    for (bool plus : {true, false}) rank[CTBPostHingeSummaryDS::StateText(code, plus).str()] = code;
  std::map<std::pair<std::string, std::string>, std::pair<int, int>> last;
  const std::string iEnd = CMsgDll::LoadStr("IDS_TB_PHGE_PROP_IEnd").str();
  const CClassPPhgt* hinges = Hinges();
  ASSERT_NE(hinges, nullptr);
  int nChecked = 0, nPlastic = 0;
  for (const auto& f : ry.records) {
    const auto hinge = std::make_pair(f[1], f[3]);
    ++rows[hinge];
    const double D = Num(f[(size_t)cD]);
    // D/D1 x D1 is D, within the printed digits (four significant ones).
    if (f[(size_t)cR1] != "-" && f[(size_t)cD1] != "-")
      EXPECT_NEAR(Num(f[(size_t)cR1]) * std::fabs(Num(f[(size_t)cD1])), D, 3e-3 * std::fabs(D) + 1e-9) << f[1];
    if (f[(size_t)cR2] != "-" && f[(size_t)cD2] != "-")
      EXPECT_NEAR(Num(f[(size_t)cR2]) * std::fabs(Num(f[(size_t)cD2])), D, 3e-3 * std::fabs(D) + 1e-9) << f[1];
    // States never fall along the steps; a plastic deformation stands
    // at or past B or the yield point.
    ASSERT_TRUE(rank.count(f[(size_t)cPlus])) << f[(size_t)cPlus];
    ASSERT_TRUE(rank.count(f[(size_t)cMinus])) << f[(size_t)cMinus];
    const int plus = rank[f[(size_t)cPlus]], minus = rank[f[(size_t)cMinus]];
    if (last.count(hinge) && f[(size_t)cStep].rfind("S", 0) == 0) {
      EXPECT_GE(plus, last[hinge].first) << f[1] << " " << f[(size_t)cStep];
      EXPECT_GE(minus, last[hinge].second) << f[1] << " " << f[(size_t)cStep];
    }
    if (f[(size_t)cStep].rfind("S", 0) == 0) last[hinge] = {plus, minus};
    // A plastic deformation: its side at or past B (FEMA, 4) or the yield
    // point (multi-linear: 1 bilinear, 2 trilinear).
    if (Num(f[(size_t)cPD]) != 0) {
      const UINT k = hinges->FindHinge((UINT)std::atoi(f[1].c_str()), f[3] == iEnd ? 0 : 1);
      ASSERT_NE(k, 0u) << f[1];
      const T_PPHGT_D* h = hinges->Find(k);
      const int need = h->nModel == PHINGE_FEMA ? 4 : h->nYield[4] + 1;
      EXPECT_GE(Num(f[(size_t)cPD]) > 0 ? plus : minus, need) << f[1] << " " << f[(size_t)cStep];
      ++nPlastic;
    }
    ++nChecked;
  }
  for (const auto& [h, n] : rows) EXPECT_EQ(n, PushoverSteps()) << h.first;
  EXPECT_GT(nChecked, 100);
  EXPECT_GT(nPlastic, 0);
}

// A history's hinge does not heal: the state of a side is the number of
// that side's points its largest excursion reached. The maximum entry
// shows the positive side's largest D/D1 and D/D2 (negative when the side
// never opened), the minimum entry the negative side's; so on every row of
// a multi-linear hinge the side's state counts the ratios of 1 or more.
TEST(HostHingeResults, TheHistorySummaryStatesMatchTheLargestRatiosOfTheirSide) {
  std::map<std::string, int> code;
  for (int c = 0; c <= 9; ++c)
    for (bool plus : {true, false}) code[CTBPostHingeSummaryDS::StateText(c, plus).str()] = c;
  std::string path;
  CDBDoc* pDoc = HostTestDetail::OpenModelFor({"--model", SamplePath()}, path);
  ASSERT_NE(pDoc, nullptr);
  const CClassPIehp* hinges = pDoc->GetMDBCtrl()->GetDBPost()->Get<CClassPIehp>();
  const std::string iEnd = CMsgDll::LoadStr("IDS_TB_PHGE_PROP_IEnd").str();
  for (const bool bMax : {true, false}) {
    SCOPED_TRACE(bMax ? "max" : "min");
    const std::string vt = bMax ? "(TH max)" : "(TH min)";
    const std::vector<Sheet> sheets =
        RunSheets({"--model", SamplePath(), "--result", "84", "--cases", "NTHX " + vt + ",NTHY " + vt, "--csv"});
    ASSERT_EQ(sheets.size(), 6u);
    const Sheet& ry = sheets[4];
    const int cR1 = ry.Col("D/D1"), cR2 = ry.Col("D/D2"), cD3 = ry.Col("D3"),
              cState = ry.Col(CMsgDll::LoadStr(bMax ? "IDS_TB_STATUS_PLUS" : "IDS_TB_STATUS_MINUS").str());
    for (int c : {cR1, cR2, cD3, cState}) ASSERT_GE(c, 0);
    std::map<int, int> seen;
    for (const auto& f : ry.records) {
      const UINT k = hinges->FindHinge((UINT)std::atoi(f[1].c_str()), f[3] == iEnd ? 0 : 1);
      ASSERT_NE(k, 0u) << f[1] << " " << f[3];
      // A FEMA curve's states 5 to 7 and a third point's state need more
      // than the two ratios shown.
      if (hinges->Find(k)->nModel != PHINGE_MULTI || f[(size_t)cD3] != "-") continue;
      ASSERT_TRUE(code.count(f[(size_t)cState])) << f[(size_t)cState];
      const int state = code[f[(size_t)cState]];
      int expected = 0;
      bool bClose = false;
      for (int c : {cR1, cR2}) {
        if (f[(size_t)c] == "-") continue;
        const double r = (bMax ? 1 : -1) * Num(f[(size_t)c]);
        bClose = bClose || std::fabs(r - 1) < 1e-3;  // within the printed digits
        expected += r >= 1;
      }
      if (bClose) continue;
      EXPECT_EQ(state, expected) << f[1] << " " << f[3] << " " << f[5] << " " << f[(size_t)cR1] << " "
                                 << f[(size_t)cR2];
      ++seen[state];
    }
    // Rows in every state: elastic, past the first and past the second point.
    for (int s : {0, 1, 2}) EXPECT_GT(seen[s], 10) << s;
  }
}

TEST(HostHingeResults, ColumnSummariesShowTheirPointsAndTheWorkbookItsSheets) {
  const std::vector<Sheet> sheets = Pushover("76");
  ASSERT_EQ(sheets.size(), 6u);
  const Sheet& ry = sheets[4];
  const int cP1 = ry.Col("P1"), cP2 = ry.Col("P2");
  ASSERT_GE(cP1, 0);
  int nTrilinear = 0;
  for (const auto& f : ry.records)
    if (f[(size_t)cP1] != "-" && f[(size_t)cP2] != "-") {
      EXPECT_LT(std::fabs(Num(f[(size_t)cP1])), std::fabs(Num(f[(size_t)cP2]))) << f[1];
      ++nTrilinear;
    }
  EXPECT_GT(nTrilinear, 0);
  // The history summary of Ry.
  const std::vector<Sheet> th = RunSheets({"--model", SamplePath(), "--result", "84", "--csv"});
  ASSERT_EQ(th.size(), 6u);
  EXPECT_FALSE(th[4].records.empty());
  // The workbooks: one sheet per worksheet.
  ScratchDir scratch;
  for (const auto& [kind, n] : {std::pair{"81", 3}, std::pair{"75", 6}}) {
    const std::filesystem::path xlsx = scratch.path / (std::string(kind) + ".xlsx");
    HostRun x = Exec({"--model", SamplePath(), "--result", kind, "--cases", "PO-X", "--xlsx", xlsx.string()});
    ASSERT_EQ(x.code, 0) << x.err;
    EXPECT_EQ(CommandOutput("/usr/bin/python3 -c \"import sys, openpyxl; print(len(openpyxl.load_workbook(sys.argv[1]).worksheets))\" " +
                            xlsx.string()),
              std::to_string(n) + "\n");
  }
}

}  // namespace
