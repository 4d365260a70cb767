// A pushover or nonlinear history that ended before its target says so in
// one note row of every table showing it: on screen, in the output rows a
// CSV is written from, in the printed table and in the workbook; a case
// that ran to its end adds none. On the nonlinear fixture (pushover PO-X,
// histories NTHX and NTHY), PO-X and NTHX given stop lines here.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "CDBDoc.h"
#include "CGridExportToExcel.h"
#include "CMDBCtrl.h"
#include "CPostResults.h"
#include "CTBCore.h"
#include "CTBPrintPreview.h"
#include "ResultSelection.h"
#include "TBPageRenderer.h"
#include "module/ZYN_tbdll.h"
#include "tables/TBTableList.h"
#include "tables/results/links/CTBPostPSOVStek.h"
#include "tables/results/links/CTBPostStekNLTH.h"
#include "tables/results/nodes/CTBPostNLTHDisp.h"
#include "tables/results/nodes/CTBPostReacNLTH.h"
#include "../../support/CommandOutput.h"

namespace {

const std::string kPushoverStop =
    "step 41 of 60: no convergence at node 3 (DX 0.212 m); column 1 past C at its bottom, link 5 past E";
const std::string kHistoryStop = "t = 6.35 s of 12 s: column 1 past E at its bottom; the tangent stiffness is singular";
const std::string kPushoverNote = "PO-X ended before its target: " + kPushoverStop;
const std::string kHistoryNote = "NTHX ended before its target: " + kHistoryStop;
constexpr const char* kEnded = "ended before its target";

// One table of a view showing nonlinear cases, and what is chosen in it.
struct View {
  const char* what;
  std::function<CTBPostDS*(CTBCore&)> open;
  std::vector<UINT> keys;
  ChosenCases stopped, whole;   // cases with a stop line (PO-X or NTHX), and without (NTHY, or none)
  std::string note;
};

template <class T>
CTBPostDS* Open(CTBCore& core) {
  return ReadOnCore(core, dynamic_cast<T*>(TBNewResult<T>()));
}

// How often a text is a whole cell of the grid's rows below the header.
int OnScreen(CTBCore& core, const std::string& text) {
  int n = 0;
  for (ROWCOL r = (ROWCOL)core.GetHeaderRowCount() + 1; r <= core.GetRowCount(); ++r)
    for (ROWCOL c = 1; c <= core.GetColCount(); ++c) n += core.GetValueRowCol(r, c).str() == text;
  return n;
}

// ... of the output rows (those a CSV writes) and of the printed table.
int InOutput(CTBCore& core, const std::string& text) {
  int n = 0;
  core.ForEachOutputRow(core.GetOutputColumns(), [&](const std::vector<std::string_view>& row) {
    for (std::string_view t : row) n += t == text;
  });
  return n;
}
int InPrint(CTBCore& core, const std::string& text) {
  TBPrintTable pt;
  CTBPrintPreview::BuildPrintTable(&core, pt);
  int n = 0;
  for (const auto& row : pt.rows)
    for (const CString& t : row) n += t.str() == text;
  return n;
}
// Whether any cell of the grid, its output or its print says a case ended.
bool SaysEnded(CTBCore& core) {
  bool b = false;
  auto has = [](std::string_view t) { return t.find(kEnded) != std::string_view::npos; };
  for (ROWCOL r = 1; r <= core.GetRowCount(); ++r)
    for (ROWCOL c = 1; c <= core.GetColCount(); ++c) b = b || has(core.GetValueRowCol(r, c).str());
  core.ForEachOutputRow(core.GetOutputColumns(), [&](const std::vector<std::string_view>& row) {
    for (std::string_view t : row) b = b || has(t);
  });
  TBPrintTable pt;
  CTBPrintPreview::BuildPrintTable(&core, pt);
  for (const auto& row : pt.rows)
    for (const CString& t : row) b = b || has(t.str());
  return b;
}

class StopNotes : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ZYN_tbLoadModule());
    CString err;
    ASSERT_TRUE(doc.LoadModel(ZYN_FIXTURE_DIR "/results_nl_links_nodes.json", err)) << err.str();
    CPostResults* res = doc.GetMDBCtrl()->GetPostResults();
    ASSERT_NE(res->Find(17, 1), nullptr);
    ASSERT_NE(res->Find(29, 1), nullptr);
    res->Add(17, 1).strStop = kPushoverStop;
    res->Add(29, 1).strStop = kHistoryStop;
  }
  CDBDoc doc;
  const std::vector<View> views = {
      {"pushover link forces", Open<CTBPostPSOVStek>, {5, 7}, {{1, 17, 1}, {1, 17, -1}}, {}, kPushoverNote},
      {"history link forces", Open<CTBPostStekNLTH>, {5, 7}, {{1, 29, 1}, {1, 29, -1}, {2, 29, 1}}, {{2, 29, 1}},
       kHistoryNote},
      {"history reactions", Open<CTBPostReacNLTH>, {1, 2}, {{1, 29, 1}, {2, 29, 1}}, {{2, 29, -1}}, kHistoryNote},
      {"history displacements", Open<CTBPostNLTHDisp>, {3, 4}, {{2, 29, 1}, {1, 29, -1}}, {{2, 29, 0}},
       kHistoryNote},
  };
};

// A case chosen twice (its maximum and minimum) is noted once; the note
// follows the table's own rows before the records and goes wherever the
// records go; choosing a case without a stop takes it away again.
TEST_F(StopNotes, EachTableShowingAStoppedCaseNotesItOnceWhereverItsRowsGo) {
  for (const View& v : views) {
    SCOPED_TRACE(v.what);
    CTBCore core;
    CTBPostDS* ds = v.open(core);
    ASSERT_NE(ds, nullptr);
    ChooseObjectsAndCases(ds, v.keys, v.stopped);
    ASSERT_GT(core.GetRecordCount(), 0);
    EXPECT_EQ(core.GetNotes(), (std::vector<CString>{CString(v.note.c_str())}));
    ULONG top = 0, left = 0, bottom = 0, right = 0;
    core.GetPreRecRange(top, left, bottom, right);
    EXPECT_EQ(core.GetValueRowCol(bottom, left).str(), v.note);
    EXPECT_EQ(bottom + 1, core.GetFirstRecordRow());
    EXPECT_EQ(OnScreen(core, v.note), 1);
    EXPECT_EQ(InOutput(core, v.note), 1);
    EXPECT_EQ(InPrint(core, v.note), 1);
    const int nRecords = core.GetRecordCount();
    ChooseObjectsAndCases(ds, v.keys, v.whole);
    EXPECT_TRUE(core.GetNotes().empty());
    EXPECT_FALSE(SaysEnded(core));
    if (!v.whole.empty()) EXPECT_GT(core.GetRecordCount(), 0);
    // The rows the note took are records again, read as records.
    ChooseObjectsAndCases(ds, v.keys, v.stopped);
    EXPECT_EQ(core.GetRecordCount(), nRecords);
    EXPECT_EQ(InOutput(core, v.note), 1);
  }
}

// The workbook a view exports holds the note once, as a cell of its own.
TEST_F(StopNotes, TheWorkbookHoldsTheNoteOnce) {
  const View& v = views[1];
  CTBCore core;
  ChooseObjectsAndCases(v.open(core), v.keys, v.stopped);
  ScratchDir scratch;
  const std::filesystem::path file = scratch.path / "links.xlsx";
  CGridExportToExcel::SetOutputPath(file.c_str());
  CGridExportToExcel exporter;
  ASSERT_TRUE(exporter.ExportExcel(&core, "Link forces"));
  CGridExportToExcel::SetOutputPath("");
  const std::filesystem::path script = scratch.path / "cells.py";
  std::ofstream(script) << "import sys, openpyxl\n"
                           "for ws in openpyxl.load_workbook(sys.argv[1]).worksheets:\n"
                           "    for row in ws.iter_rows():\n"
                           "        for c in row:\n"
                           "            if c.value is not None: print(c.value)\n";
  std::istringstream cells(CommandOutput("/usr/bin/python3 " + script.string() + " " + file.string()));
  int n = 0, nCells = 0;
  for (std::string line; std::getline(cells, line); ++nCells) n += line == v.note;
  EXPECT_GT(nCells, 10);
  EXPECT_EQ(n, 1);
}

}  // namespace
