// zyn-tb --model FILE --result VK --xlsx FILE / --pdf FILE: the result
// view's worksheets written through its export and print commands.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>


#include "CGridExportToExcel.h"
#include "CMsgDll.h"
#include "HostTestSupport.h"
#include "../support/CommandOutput.h"
#include "views/TBPostViewIndex.h"

namespace {

namespace fs = std::filesystem;

const std::string kResults = ZYN_FIXTURE_DIR "/results_basic.json";
const std::string kSample = ZYN_SOURCE_DIR "/samples/tower.json";

class HostResultFiles : public ::testing::Test {
 protected:
  // The sheet names of a workbook, one a line, as a spreadsheet reader
  // opens it.
  static std::string SheetNames(const fs::path& file) {
    return CommandOutput("/usr/bin/python3 -c \"import sys, openpyxl; print('\\n'.join(openpyxl.load_workbook(sys.argv[1]).sheetnames))\" " +
               file.string());
  }
  ScratchDir scratch;
  const fs::path& dir = scratch.path;
};

TEST_F(HostResultFiles, EveryWorksheetGoesIntoOneWorkbookInTabOrder) {
  const fs::path file = dir / "modes.xlsx";
  HostRun r = Exec({"--model", kResults, "--result", "10", "--xlsx", file.string()});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(r.out.empty());
  std::string expected;
  for (int i : {14, 15, 16, 17})
    expected += CGridExportToExcel::SheetNameOf(TBPostViewIndex::CaptionOf(i)).str() + "\n";
  EXPECT_EQ(SheetNames(file), expected);
}

TEST_F(HostResultFiles, TheSampleDisplacementsOpenAsAWorkbookAndPrintAsPdf) {
  const fs::path xlsx = dir / "disp.xlsx";
  HostRun r = Exec({"--model", kSample, "--result", "2", "--xlsx", xlsx.string()});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string caption = CMsgDll::pfuncLoadStr("IDS_TB_POSTVIEW_Displacements", 0);
  EXPECT_EQ(SheetNames(xlsx), CGridExportToExcel::SheetNameOf(caption.c_str()).str() + "\n");
  // As many rows as the CSV has (its caption line aside), the first record's
  // node and load case as a number and a text.
  HostRun csv = Exec({"--model", kSample, "--result", "2", "--csv"});
  ASSERT_EQ(csv.code, 0) << csv.err;
  const size_t nCsvRows = Lines(csv.out, "\r\n").size() - 1;
  ASSERT_GT(nCsvRows, 2u);
  EXPECT_EQ(CommandOutput("/usr/bin/python3 -c \"import sys, openpyxl; ws = openpyxl.load_workbook(sys.argv[1]).active; "
                          "print(ws.max_row, repr(ws['A2'].value), ws['B2'].value)\" " + xlsx.string()),
            std::to_string(nCsvRows) + " 1 DL\n");

  const fs::path pdf = dir / "disp.pdf";
  r = Exec({"--model", kSample, "--result", "2", "--pdf", pdf.string()});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string text = CommandOutput("pdftotext -layout " + pdf.string() + " -");
  EXPECT_NE(text.find(CMsgDll::pfuncLoadStr("IDS_TB_POSTDISP_Node", 0)), std::string::npos) << text;
  // Every record printed once: a line that begins with its node number.
  size_t nRows = 0;
  const std::regex record(R"(^\s*\d+\s+\S+\s+-?\d)");
  for (const std::string& line : Lines(text))
    if (std::regex_search(line, record)) ++nRows;
  EXPECT_EQ(nRows, nCsvRows - 1);
}

// The export goes through every worksheet; the print after it still
// prints the worksheet that was active.
TEST_F(HostResultFiles, AWorkbookWrittenFirstLeavesThePrintToTheActiveWorksheet) {
  const fs::path alone = dir / "alone.pdf", after = dir / "after.pdf";
  HostRun r = Exec({"--model", kResults, "--result", "10", "--pdf", alone.string()});
  ASSERT_EQ(r.code, 0) << r.err;
  r = Exec({"--model", kResults, "--result", "10", "--xlsx", (dir / "modes.xlsx").string(), "--pdf", after.string()});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string text = CommandOutput("pdftotext -layout " + alone.string() + " -");
  EXPECT_NE(text.find("1.25000"), std::string::npos) << text;  // the first worksheet: mode 1's frequency
  EXPECT_EQ(CommandOutput("pdftotext -layout " + after.string() + " -"), text);
}

TEST_F(HostResultFiles, AFileThatCannotBeWrittenFails) {
  HostRun r = Exec({"--model", kSample, "--result", "2", "--xlsx", (dir / "no" / "such.xlsx").string()});
  EXPECT_NE(r.code, 0);
  EXPECT_FALSE(r.err.empty());
  r = Exec({"--model", kSample, "--result", "2", "--pdf", (dir / "no" / "such.pdf").string()});
  EXPECT_NE(r.code, 0);
  EXPECT_FALSE(r.err.empty());
}

}  // namespace
