// zyn-tb --list-results and --model FILE --result VK.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <tuple>

#include "CMsgDll.h"
#include "../support/CommandOutput.h"
#include "HostTestSupport.h"
#include "../views/PostViewTestSupport.h"
#include "views/CTBPostView.h"

namespace {

// The list against what each kind opens: every kind 1-99 opened as the
// host opens it (OpenKind) on the small results; the list holds exactly
// those that open a view, in order, each with the title that view shows,
// and --result refuses the others.
class HostResultList : public PostViewTest {};

TEST_F(HostResultList, ListsExactlyTheKindsThatOpenEachWithTheTitleItsViewShows) {
  HostRun r = Exec({"--list-results"});
  ASSERT_EQ(r.code, 0) << r.err;
  std::vector<std::pair<int, std::string>> listed;
  for (const std::string& line : Lines(r.out)) {
    const size_t tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << line;
    listed.emplace_back(std::stoi(line.substr(0, tab)), line.substr(tab + 1));
  }
  std::vector<std::pair<int, std::string>> opened;
  for (int k = 1; k <= CTBPostView::TB_KIND_LAST; ++k) {
    CTBPostView* pView = Open(k);
    ASSERT_NE(pView, nullptr);
    if (pView->GetViewKind() == 0) {
      const HostRun refused = Exec({"--model", BasicResultsPath(), "--result", std::to_string(k)});
      EXPECT_EQ(refused.code, 1) << k;
      EXPECT_EQ(refused.err, "zyn-tb: result view kind " + std::to_string(k) + " has no opener\n");
      continue;
    }
    EXPECT_EQ(pView->GetViewKind(), k);
    EXPECT_NE(pView->GetTabWnd(), nullptr) << k;
    EXPECT_FALSE(pView->GetWindowTitleName().IsEmpty()) << k;
    opened.emplace_back(k, pView->GetWindowTitleName().str());
  }
  EXPECT_EQ(listed, opened);
  // The kinds without opener of the list of kinds are left out.
  EXPECT_EQ(std::count_if(listed.begin(), listed.end(), [](const auto& l) { return l.first == 7 || l.first == 35; }), 0);
}

TEST(HostResults, TheDisplacementViewPrintsItsWorksheetUnderItsCaption) {
  HostRun text = Exec({"--model", SamplePath(), "--result", "2"});
  ASSERT_EQ(text.code, 0) << text.err;
  std::vector<std::string> lines = Lines(text.out);
  // The selection dialog's defaults: every node (626) under each static
  // case (10) and spectrum case (2), after the caption, the header row and
  // the rule.
  ASSERT_EQ(lines.size(), 3u + 626 * 12) << text.err;
  EXPECT_EQ(lines[0], "# " + std::string(CMsgDll::pfuncLoadStr("IDS_TB_POSTVIEW_Displacements", 0)));
  EXPECT_EQ(lines[1].rfind(CMsgDll::pfuncLoadStr("IDS_TB_POSTDISP_Node", 0), 0), 0u) << lines[1];
  EXPECT_EQ(lines[2].find_first_not_of("- "), std::string::npos);

  HostRun csv = Exec({"--model", SamplePath(), "--result", "2", "--csv"});
  ASSERT_EQ(csv.code, 0) << csv.err;
  std::vector<std::string> rows = Lines(csv.out, "\r\n");
  ASSERT_EQ(rows.size(), 2u + 626 * 12);
  EXPECT_EQ(rows[0], lines[0]);
  // The titles an engineer reads, each with its unit.
  EXPECT_EQ(rows[1], "Node,Load,DX (m),DY (m),DZ (m),RX (rad),RY (rad),RZ (rad)");
}

// A case whose name holds a comma and quotes: its field is quoted in every
// row, whatever the numbers around it (written straight into the block).
TEST(HostResults, ACaseNameWithCommaAndQuotesIsQuotedInEveryRow) {
  std::ifstream in(BasicResultsPath(), std::ios::binary);
  std::string text(std::istreambuf_iterator<char>(in), {});
  const std::string from = "\"name\": \"DL\", \"type\": \"D\"";
  const size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, from.size(), "\"name\": \"DL, \\\"dead\\\"\", \"type\": \"D\"");
  ScratchDir scratch;
  const std::string model = (scratch.path / "quoted.json").string();
  std::ofstream(model, std::ios::binary) << text;

  HostRun csv = Exec({"--model", model, "--result", "2", "--csv"});
  ASSERT_EQ(csv.code, 0) << csv.err;
  std::vector<std::string> rows = Lines(csv.out, "\r\n");
  ASSERT_GT(rows.size(), 2u);
  const size_t nColumns = CsvFields(rows[1]).size();
  int nQuoted = 0;
  for (size_t i = 2; i < rows.size(); ++i) {
    std::vector<std::string> fields = CsvFields(rows[i]);
    ASSERT_EQ(fields.size(), nColumns) << rows[i];
    if (fields[1] != "DL, \"dead\"") continue;
    ++nQuoted;
    EXPECT_NE(rows[i].find(",\"DL, \"\"dead\"\"\","), std::string::npos) << rows[i];
  }
  EXPECT_GT(nQuoted, 0) << csv.out;
}

// A pushover case whose count names far more steps than its results hold
// (1,000,000, the most a file may give): every pushover view shows what it
// shows when the count is what the results hold, their steps and envelopes,
// and builds no entry per counted step; nor per step number, when a step
// held is numbered 1,000,000. A count or a step near 2^31 is refused as the
// file is read.
TEST(HostResults, PushoverViewsShowTheStepsTheResultsHoldWhateverTheCount) {
  std::ifstream in(BasicResultsPath(), std::ios::binary);
  const std::string basic(std::istreambuf_iterator<char>(in), {});
  ScratchDir scratch;
  // PO-X with two steps of displacements, reactions and member forces, and
  // its curve.
  auto model = [&](const char* name, const std::string& count, const std::string& lastStep = "2") {
    std::string text = basic;
    const std::string from = "\"name\": \"PO-X\", \"incStep\": 8";
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) text.replace(at, from.size(), "\"name\": \"PO-X\", \"incStep\": " + count);
    const std::string cases = "\"cases\": [\n";
    text.insert(text.find(cases) + cases.size(), R"(   {"type": 17, "key": 1,
    "steps": [
      {"step": 1, "disp": [[3, 0.01, 0, -0.001, 0, 0.002, 0], [4, 0.01, 0, -0.002, 0, 0.002, 0]],
       "reac": [[1, -12, 0, 50, 0, 20, 0], [2, -8, 0, 70, 0, 15, 0]],
       "memb": [[1, -50, 12, 0, 0, 0, 20, 0, -16], [2, -70, 8, 0, 0, 0, 15, 0, -9], [3, 0, -4, 0, 0, 0, -10, 0, 14]]},
      {"step": )" + lastStep + R"(, "disp": [[3, 0.025, 0, -0.001, 0, 0.005, 0], [4, 0.025, 0, -0.002, 0, 0.005, 0]],
       "reac": [[1, -20, 0, 48, 0, 33, 0], [2, -15, 0, 72, 0, 27, 0]],
       "memb": [[1, -48, 20, 0, 0, 0, 33, 0, -27], [2, -72, 15, 0, 0, 0, 27, 0, -18], [3, 0, -8, 0, 0, 0, -20, 0, 28]]}],
    "curve": [[0, 0, 0], [1, 20, 0.01], [)" + lastStep + R"(, 35, 0.025]]},
)");
    const std::string path = (scratch.path / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  };
  const std::string held = model("held.json", "2"), counted = model("counted.json", "1000000");
  for (int nKind : {66, 68, 69, 71, 72, 73, 75, 78, 81}) {
    SCOPED_TRACE("kind " + std::to_string(nKind));
    const HostRun a = Exec({"--model", held, "--result", std::to_string(nKind), "--csv"});
    const HostRun b = Exec({"--model", counted, "--result", std::to_string(nKind), "--csv"});
    EXPECT_EQ(a.code, 0) << a.err;
    EXPECT_EQ(b.code, a.code);
    EXPECT_EQ(b.out, a.out);
    EXPECT_EQ(b.err, a.err);
  }
  // The steps offered: the two held, then the envelopes (3 is the maximum).
  HostRun r = Exec({"--model", counted, "--result", "68", "--steps", "1,2,3", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  std::vector<std::string> steps;
  for (const std::vector<std::string>& f : CsvRows(r, 1))
    if (f.size() > 3 && f[0] == "3" && f[1] == "PO-X") steps.push_back(f[3]);
  EXPECT_EQ(steps, (std::vector<std::string>{"1", "2", "Maximum (S2)"}));
  r = Exec({"--model", counted, "--result", "68", "--steps", "6", "--csv"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("step '6' is not offered; the dialog offers: 1, 2, 3, 4, 5"), std::string::npos) << r.err;

  // The second step numbered 1,000,000: the same two steps, then the
  // envelopes after it.
  const std::string far = model("far.json", "1000000", "1000000");
  for (int nKind : {66, 68, 69, 70, 71, 73}) {
    SCOPED_TRACE("far, kind " + std::to_string(nKind));
    const HostRun a = Exec({"--model", far, "--result", std::to_string(nKind), "--csv"});
    EXPECT_EQ(a.code, 0) << a.err;
  }
  r = Exec({"--model", far, "--result", "68", "--steps", "1,1000000,1000001", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  steps.clear();
  for (const std::vector<std::string>& f : CsvRows(r, 1))
    if (f.size() > 3 && f[0] == "3" && f[1] == "PO-X") steps.push_back(f[3]);
  EXPECT_EQ(steps, (std::vector<std::string>{"1", "1000000", "Maximum (S1000000)"}));
  r = Exec({"--model", far, "--result", "68", "--steps", "2", "--csv"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("the dialog offers: 1, 1000000, 1000001, 1000002, 1000003"), std::string::npos) << r.err;

  // Near 2^31 the file is refused, naming the case and the count or step.
  for (const auto& [count, step, message] :
       {std::tuple<std::string, std::string, std::string>{
            "2000000000", "2", "results.ppolc (key 1).incStep: 2000000000 steps are more than the 1000000"},
        {"1000000", "2147483647",
         "results.cases[0].steps[1].step: step 2147483647 of pushover case 1 is past step 1000000"}}) {
    r = ExecProgram({"--model", model("near.json", count, step), "--result", "68", "--csv"}, scratch.path);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
  }
}

TEST(HostResults, AWorkbookPrintsEveryWorksheetEvenWithoutDataSource) {
  HostRun r = Exec({"--model", BasicResultsPath(), "--result", "10"});
  ASSERT_EQ(r.code, 0) << r.err;
  int nSheets = 0;
  for (const std::string& line : Lines(r.out)) nSheets += line.rfind("# ", 0) == 0;
  EXPECT_EQ(nSheets, 4);
}

TEST(HostResults, KindsWithoutOpenerFilesWithoutResultsAndBadKindsFail) {
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string message;
  };
  const Case cases[] = {
      {{"--model", BasicResultsPath(), "--result", "7"}, 1, "result view kind 7 has no opener"},
      {{"--model", ZYN_FIXTURE_DIR "/model_basic.json", "--result", "2"}, 1, "the model file holds no results"},
      {{"--model", BasicResultsPath(), "--result", "0"}, 2, "result view kind must be a number from 1 to 99, not '0'"},
      {{"--model", BasicResultsPath(), "--result", "100"},
       2,
       "result view kind must be a number from 1 to 99, not '100'"},
      {{"--model", BasicResultsPath(), "--result", "x2"}, 2, "not 'x2'"},
      {{"--model", ZYN_FIXTURE_DIR "/missing.json", "--result", "2"}, 1, "missing.json"},
  };
  for (const Case& c : cases) {
    HostRun r = Exec(c.args);
    EXPECT_EQ(r.code, c.code) << c.message;
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

}  // namespace
