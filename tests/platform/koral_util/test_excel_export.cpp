// The Excel export of a table grid, read back with a spreadsheet reader:
// what goes out (titles merged, pre, record and post rows, numbers with
// their formats), what stays out, sheet names, continuation sheets, the
// chart, and the save step's path.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "CGridExportToExcel.h"
#include "CTBCore.h"
#include "afxui.h"
#include "../../support/CommandOutput.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Records of two grid rows: node (int), case (text) and DX, DZ (reals) in
// the first, a note in the second; a hidden order column. Header: "Node"
// and "Case" over both header rows, "Displacement" over DX and DZ. One pre
// row, one post row whose first two cells are one.
class DispSource : public CTBDataSrc {
 public:
  explicit DispSource(int nCount) : m_nCount(nCount) {}
  void BuildColumnHeader() override {
    CTBColHdr* h = m_pCore->GetColHdr();
    h->SetRowColCount(2, 5);
    h->SetTitle(1, 1, "Node");
    h->SetTitle(1, 2, "Case");
    h->SetTitle(1, 3, "Displacement");
    h->SetTitle(2, 3, "DX");
    h->SetTitle(2, 4, "DZ");
    h->SetTitle(1, 5, "Order");
    h->SetGroup(1, 1, 2, 1);
    h->SetGroup(1, 2, 2, 2);
    h->SetGroup(1, 3, 1, 4);
  }
  void DeclareRecordFields() override {
    CTBRecHdr* r = m_pCore->GetRecHdr();
    r->AddFld(1, 1, "Node", 1);
    r->AddFld(1, 2, "Case", 3);
    r->AddFld(1, 3, "DX", 2);
    r->AddFld(1, 4, "DZ", 2);
    r->AddFld(2, 2, "Note", 3);
    r->AddFld(1, 5, "Order", 1);
    r->EndAdd();
  }
  int UserDefinedInit() override {
    m_pCore->GetVisibleCtrl()->HideColsByIntend(CTBCore::GridColOf(5), CTBCore::GridColOf(5), 1);
    // DX fixed with 5 decimals, DZ in exponent notation with 2.
    CGXStyle fixed, sci;
    fixed.SetFormat(GX_FMT_FIXED).SetPlaces(5);
    sci.SetFormat(GX_FMT_SCIENTIFIC).SetPlaces(2);
    m_pCore->SetStyleRange(CGXRange().SetCols(CTBCore::GridColOf(3)), fixed, gxOverride, 0, GX_NOREDRAW);
    m_pCore->SetStyleRange(CGXRange().SetCols(CTBCore::GridColOf(4)), sci, gxOverride, 0, GX_NOREDRAW);
    // Shown descending by node.
    m_pCore->GetSort()->AddSortInfo(1, 0);
    return 1;
  }
  int GetResultRecordCount() override { return m_nCount; }
  int LoadResultRecord(int n) override {
    m_nCur = n;
    return 1;
  }
  void GetRecordTexts(CString* t) override {
    t[0].Format("%d", m_nCur);
    t[1] = "DL";
    t[2].Format("%.15g", 0.001 * m_nCur);
    t[3].Format("%.15g", -2.5e-4 * m_nCur);
    t[4].Format("note %d", m_nCur);
    t[5].Format("%d", m_nCount - m_nCur);
  }
  void AfterSetRecCount() override { m_pCore->InsertPrePostRows(1, 1); }
  void AfterRedrawTable() override {
    ULONG t, l, b, r;
    m_pCore->GetPreRecRange(t, l, b, r);
    BOOL old = m_pCore->GetParam()->SetLockReadOnly(FALSE);
    m_pCore->SetValueRange(CGXRange(t, l), "before");
    m_pCore->GetPostRecRange(t, l, b, r);
    m_pCore->SetCoveredCellsRowCol(t, l, t, l + 1, GX_NOREDRAW);
    m_pCore->SetValueRange(CGXRange(t, l), "Sum");
    m_pCore->SetValueRange(CGXRange(t, l + 2), 0.001 * m_nCount * (m_nCount + 1) / 2);
    m_pCore->GetParam()->SetLockReadOnly(old);
  }
  int m_nCount;
  int m_nCur = 0;
};

// The workbook as the reader sees it: per sheet its name, cells (value,
// type, number format), merged ranges; and the chart parts.
json ReadBack(const fs::path& file) {
  const fs::path script = fs::path(file).replace_extension(".py");
  std::ofstream(script) << R"(
import json, sys, zipfile, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
out = {"sheets": [], "charts": [n for n in zipfile.ZipFile(sys.argv[1]).namelist() if n.startswith("xl/charts/")]}
for ws in wb.worksheets:
    cells = {}
    for row in ws.iter_rows():
        for c in row:
            if c.value is not None:
                cells[c.coordinate] = [c.value, c.data_type, c.number_format]
    out["sheets"].append({"name": ws.title, "cells": cells, "rows": ws.max_row,
                          "merged": sorted(str(r) for r in ws.merged_cells.ranges)})
print(json.dumps(out))
)";
  return json::parse(CommandOutput("/usr/bin/python3 " + script.string() + " " + file.string()), nullptr, false);
}

class ExcelExport : public ::testing::Test {
 protected:
  void SetUp() override { AfxUI::ClearRecords(); }
  void TearDown() override {
    CGridExportToExcel::CloseWorkbook();
    CGridExportToExcel::SetOutputPath("");
    CGridExportToExcel::SetRowLimit(0);
  }
  // A result grid on src (which it owns), read; of n plain records.
  std::unique_ptr<CTBCore> MakeCore(CTBDataSrc* src) {
    auto core = std::make_unique<CTBCore>();
    core->SetDataSrc(src);
    core->Initialize();
    core->GetRecCtrl()->ReadRecords();
    return core;
  }
  std::unique_ptr<CTBCore> MakeCore(int n) { return MakeCore(new DispSource(n)); }
  ScratchDir scratch;
  const fs::path& dir = scratch.path;
};

TEST_F(ExcelExport, WritesTitlesPreRecordsAndPostRowsAsShownWithNumbersAndFormats) {
  auto core = MakeCore(3);
  const fs::path file = dir / "disp.xlsx";
  CGridExportToExcel::SetOutputPath(file.c_str());
  CGridExportToExcel exporter;
  ASSERT_TRUE(exporter.ExportExcel(core.get(), "Nodal [Displacement]: DL"));
  EXPECT_EQ(CGridExportToExcel::GetLastSheetCount(), 1);

  json wb = ReadBack(file);
  ASSERT_FALSE(wb.is_discarded());
  ASSERT_EQ(wb["sheets"].size(), 1u);
  const json& s = wb["sheets"][0];
  EXPECT_EQ(s["name"], "Nodal Displacement DL");
  // Position and hidden order columns left out: Node, Case, DX, DZ = A-D.
  EXPECT_EQ(s["merged"], json::parse(R"(["A10:B10", "A1:A2", "B1:B2", "C1:D1"])")) << s.dump();
  const json& c = s["cells"];
  EXPECT_EQ(c["A1"][0], "Node");
  EXPECT_EQ(c["C1"][0], "Displacement");
  EXPECT_EQ(c["D2"][0], "DZ");
  EXPECT_FALSE(c.contains("E1")) << "the hidden column went out";
  EXPECT_EQ(c["A3"][0], "before");
  // Records in display order (node 3 first), two rows each.
  EXPECT_EQ(c["A4"], json::parse(R"([3, "n", "General"])"));
  EXPECT_EQ(c["B4"][0], "DL");
  EXPECT_EQ(c["B5"][0], "note 3");
  EXPECT_EQ(c["C4"], json::parse(R"([0.003, "n", "0.00000"])"));
  EXPECT_EQ(c["D4"][1], "n");
  EXPECT_EQ(c["D4"][2], "0.00E+00");
  EXPECT_EQ(c["A8"][0], 1);
  // The post row: its covered title and its number.
  EXPECT_EQ(c["A10"][0], "Sum");
  EXPECT_EQ(c["C10"][0], 0.006);
  EXPECT_EQ(s["rows"], 10);
  EXPECT_TRUE(wb["charts"].empty());
}

// A source that gives its numeric fields as numbers (of seventeen digits,
// more than their "%.15g" texts keep): the workbook holds each as its text
// reads, the same cells as a source of texts only; texts stay texts.
class NumberSource : public DispSource {
 public:
  using DispSource::DispSource;
  static double DX(int n) { return n / 3.0; }
  void GetRecordTexts(CString* t) override {
    DispSource::GetRecordTexts(t);
    t[2].Format("%.15g", DX(m_nCur));
  }
  BOOL GetRecordNumber(int nField, double& d) override {
    if (nField != 1 && nField != 3 && nField != 4) return FALSE;
    ++m_nNumbers;
    d = nField == 1 ? m_nCur : nField == 3 ? DX(m_nCur) : -2.5e-4 * m_nCur;
    return TRUE;
  }
  int m_nNumbers = 0;
};

TEST_F(ExcelExport, NumbersOfTheSourceGoOutAsTheirTextsRead) {
  auto* src = new NumberSource(3);
  auto core = std::make_unique<CTBCore>();
  core->SetDataSrc(src);
  core->Initialize();
  core->GetRecCtrl()->ReadRecords();
  const fs::path file = dir / "from_source.xlsx";
  CGridExportToExcel::SetOutputPath(file.c_str());
  CGridExportToExcel exporter;
  src->m_nNumbers = 0;
  ASSERT_TRUE(exporter.ExportExcel(core.get(), "Disp"));
  EXPECT_GT(src->m_nNumbers, 0) << "the numbers were not asked for";
  json wb = ReadBack(file);
  ASSERT_FALSE(wb.is_discarded());
  const json& c = wb["sheets"][0]["cells"];
  for (int n = 3, row = 4; n >= 1; --n, row += 2) {
    const std::string r = std::to_string(row);
    EXPECT_EQ(c["A" + r], json::array({n, "n", "General"}));
    EXPECT_EQ(c["B" + r][0], "DL");
    EXPECT_EQ(c["B" + std::to_string(row + 1)][0], "note " + std::to_string(n));
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", NumberSource::DX(n));
    EXPECT_EQ(c["C" + r], json::array({std::strtod(text, nullptr), "n", "0.00000"})) << text;
    std::snprintf(text, sizeof text, "%.15g", -2.5e-4 * n);
    EXPECT_EQ(c["D" + r][0], std::strtod(text, nullptr));
  }
  EXPECT_EQ(c["A10"][0], "Sum");
}

// Values the column's decimals show as zero keep what the results hold;
// a negative one among them gets a format whose negative section has no
// sign, so it shows "0.00000" as the grid does, and a true zero is 0.
class TinySource : public DispSource {
 public:
  using DispSource::DispSource;
  static double DX(int n) { return n == 1 ? 4.06e-6 : n == 2 ? -3.2e-7 : n == 3 ? -0.25 : -0.0; }
  void GetRecordTexts(CString* t) override {
    DispSource::GetRecordTexts(t);
    t[2].Format("%.15g", DX(m_nCur));
  }
};

TEST_F(ExcelExport, ValuesThatShowAsZeroKeepTheirValueAndShowNoSign) {
  auto core = MakeCore(new TinySource(4));
  const fs::path file = dir / "tiny.xlsx";
  CGridExportToExcel::SetOutputPath(file.c_str());
  CGridExportToExcel exporter;
  ASSERT_TRUE(exporter.ExportExcel(core.get(), "Disp"));
  json wb = ReadBack(file);
  ASSERT_FALSE(wb.is_discarded());
  const json& c = wb["sheets"][0]["cells"];
  // Descending by node: 4, 3, 2, 1 on rows 4, 6, 8, 10.
  EXPECT_EQ(c["C4"], json::parse(R"([0, "n", "0.00000"])"));
  EXPECT_EQ(c["C6"], json::parse(R"([-0.25, "n", "0.00000"])"));
  EXPECT_EQ(c["C8"], json::parse(R"([-3.2e-07, "n", "0.00000;0.00000"])"));
  EXPECT_EQ(c["C10"], json::parse(R"([4.06e-06, "n", "0.00000"])"));
  // Exponent notation shows no value as zero but zero itself.
  EXPECT_EQ(c["D10"], json::parse(R"([-0.00025, "n", "0.00E+00"])"));
}

// A pre row that speaks to the user at the screen only (what a click
// does) stays on the screen: the output rows and the workbook leave it out,
// the post row's covered title still lands on its row.
class HintSource : public DispSource {
 public:
  using DispSource::DispSource;
  void AfterRedrawTable() override {
    DispSource::AfterRedrawTable();
    m_pCore->SetScreenOnlyPreRow(0);
  }
};

TEST_F(ExcelExport, AScreenOnlyPreRowGoesToNoOutput) {
  auto core = MakeCore(new HintSource(2));
  EXPECT_EQ(core->GetDisplayTextRowCol(3, CTBCore::GridColOf(1)).str(), "before");
  std::vector<std::string> firsts;
  core->ForEachOutputRow(core->GetOutputColumns(),
                         [&](const std::vector<std::string_view>& t) { firsts.emplace_back(t[0]); });
  EXPECT_EQ(firsts, (std::vector<std::string>{"2", "", "1", "", "Sum"}));
  const fs::path file = dir / "hint.xlsx";
  CGridExportToExcel::SetOutputPath(file.c_str());
  CGridExportToExcel exporter;
  ASSERT_TRUE(exporter.ExportExcel(core.get(), "Disp"));
  json wb = ReadBack(file);
  ASSERT_FALSE(wb.is_discarded());
  const json& c = wb["sheets"][0]["cells"];
  EXPECT_EQ(c["A3"][0], 2);
  EXPECT_EQ(c["A7"][0], "Sum");
  EXPECT_EQ(wb["sheets"][0]["rows"], 7);
  // Reading the records again forgets the mark with the rows.
  core->InsertPrePostRows(1, 1);
  EXPECT_FALSE(core->IsScreenOnlyRow(3));
}

// Every column is as wide as the widest text a spreadsheet shows in it
// (titles, and numbers at their column's decimals), so that no number shows
// as "###", and not much wider; a title merged over several columns counts
// for none of them.
TEST_F(ExcelExport, ColumnsAreAsWideAsTheirShownTexts) {
  auto core = MakeCore(3);
  CGXStyle fine;
  fine.SetFormat(GX_FMT_FIXED).SetPlaces(12);
  core->SetStyleRange(CGXRange().SetCols(CTBCore::GridColOf(3)), fine, gxOverride, 0, GX_NOREDRAW);
  const fs::path file = dir / "wide.xlsx";
  CGridExportToExcel::SetOutputPath(file.c_str());
  CGridExportToExcel exporter;
  ASSERT_TRUE(exporter.ExportExcel(core.get(), "Disp"));
  const fs::path script = dir / "widths.py";
  std::ofstream(script) << R"(
import sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
wide = set()
for r in ws.merged_cells.ranges:
    if r.max_col > r.min_col:
        wide.add((r.min_row, r.min_col))
need = {}
for row in ws.iter_rows():
    for c in row:
        if c.value is None or (c.row, c.column) in wide:
            continue
        f = c.number_format
        if isinstance(c.value, str):
            t = c.value
        elif "E" in f:
            t = "%.*E" % (len(f.split("E")[0].partition(".")[2]), c.value)
        elif f.startswith("0"):
            t = "%.*f" % (len(f.partition(".")[2]), c.value)
        else:
            t = ("%.10G" % c.value)[:11]
        need[c.column_letter] = max(need.get(c.column_letter, 0), len(t))
for col in sorted(need):
    print(col, need[col], ws.column_dimensions[col].width)
)";
  std::istringstream lines(CommandOutput("/usr/bin/python3 " + script.string() + " " + file.string()));
  std::string col;
  double need = 0, width = 0;
  std::map<std::string, double> needs;
  while (lines >> col >> need >> width) {
    needs[col] = need;
    EXPECT_GE(width, need + 0.5) << col;
    EXPECT_LE(width, need + 3) << col;
  }
  // Node, Case, DX (12 decimals), DZ.
  EXPECT_EQ(needs, (std::map<std::string, double>{{"A", 6}, {"B", 6}, {"C", 14}, {"D", 9}}));
}

TEST_F(ExcelExport, ChartOverTheNumericColumns) {
  auto core = MakeCore(4);
  const fs::path file = dir / "chart.xlsx";
  CGridExportToExcel::SetOutputPath(file.c_str());
  CGridExportToExcel exporter;
  ASSERT_TRUE(exporter.ExportExcelGraph(core.get(), "Disp"));
  json wb = ReadBack(file);
  ASSERT_FALSE(wb.is_discarded());
  ASSERT_EQ(wb["charts"].size(), 1u);
  // The chart reads the node, DX and DZ columns of the record rows, with
  // the case texts as categories.
  const std::string xml = CommandOutput("unzip -p " + file.string() + " xl/charts/chart1.xml");
  EXPECT_NE(xml.find("<c:lineChart>"), std::string::npos);
  EXPECT_NE(xml.find("Disp!$A$4:$A$11"), std::string::npos) << xml;
  EXPECT_NE(xml.find("Disp!$C$4:$C$11"), std::string::npos);
  EXPECT_NE(xml.find("Disp!$D$4:$D$11"), std::string::npos);
  EXPECT_NE(xml.find("Disp!$B$4:$B$11"), std::string::npos);
}

TEST_F(ExcelExport, SheetNamesAreCutCleanedAndUniqueWithinAnOpenWorkbook) {
  struct Case {
    const char* caption;
    const char* name;
  } cases[] = {
      {"", "Sheet1"},
      {"a/b\\c?d*e[f]g:h", "abcdefgh"},
      {"'quoted'", "quoted"},
      {"A caption that is far longer than thirty-one characters", "A caption that is far longer th"},
      // Characters, not bytes: 32 three-byte characters cut to 31.
      {"层层层层层层层层层层层层层层层层层层层层层层层层层层层层层层层层", "层层层层层层层层层层层层层层层层层层层层层层层层层层层层层层层"},
  };
  for (const Case& c : cases) EXPECT_EQ(CGridExportToExcel::SheetNameOf(c.caption), c.name) << c.caption;

  auto core = MakeCore(1);
  const fs::path file = dir / "book.xlsx";
  ASSERT_TRUE(CGridExportToExcel::OpenWorkbook(file.c_str()));
  CGridExportToExcel exporter;
  ASSERT_TRUE(exporter.ExportExcel(core.get(), ""));
  ASSERT_TRUE(exporter.ExportExcel(core.get(), "sheet1"));
  ASSERT_TRUE(exporter.ExportExcel(core.get(), "A caption that is far longer than thirty-one characters"));
  ASSERT_TRUE(exporter.ExportExcel(core.get(), "A caption that is far longer than thirty-one characters"));
  EXPECT_FALSE(fs::exists(file)) << "written before the workbook was closed";
  ASSERT_TRUE(CGridExportToExcel::CloseWorkbook());
  json wb = ReadBack(file);
  ASSERT_FALSE(wb.is_discarded());
  std::vector<std::string> names;
  for (const json& s : wb["sheets"]) names.push_back(s["name"]);
  EXPECT_EQ(names, (std::vector<std::string>{"Sheet1", "sheet1 (2)", "A caption that is far longer th",
                                             "A caption that is far longe (2)"}));
}

TEST_F(ExcelExport, RowsOverASheetsLimitGoOnInFurtherSheetsWithTheTitles) {
  auto core = MakeCore(5);  // 2 title rows, 1 pre, 10 record rows, 1 post
  CGridExportToExcel::SetRowLimit(6);
  const fs::path file = dir / "long.xlsx";
  CGridExportToExcel::SetOutputPath(file.c_str());
  CGridExportToExcel exporter;
  ASSERT_TRUE(exporter.ExportExcel(core.get(), "Disp"));
  EXPECT_EQ(CGridExportToExcel::GetLastSheetCount(), 3);
  json wb = ReadBack(file);
  ASSERT_FALSE(wb.is_discarded());
  ASSERT_EQ(wb["sheets"].size(), 3u);
  EXPECT_EQ(wb["sheets"][1]["name"], "Disp (2)");
  int nRows = 0;
  for (const json& s : wb["sheets"]) {
    EXPECT_EQ(s["cells"]["A1"][0], "Node");
    EXPECT_LE(s["rows"], 6);
    nRows += (int)s["rows"] - 2;
  }
  EXPECT_EQ(nRows, 12);  // nothing cut
  EXPECT_EQ(wb["sheets"][2]["cells"]["A6"][0], "Sum");
}

TEST_F(ExcelExport, WithoutAChosenFileNothingIsWrittenAndTheUserIsTold) {
  auto core = MakeCore(1);
  CGridExportToExcel exporter;
  EXPECT_FALSE(exporter.ExportExcel(core.get(), "Disp"));
  ASSERT_EQ(AfxUI::MessageBoxes().size(), 1u);
  EXPECT_EQ(CGridExportToExcel::GetLastSheetCount(), 0);
  EXPECT_TRUE(fs::is_empty(dir));

  // A file that cannot be written is reported, not taken for success.
  CGridExportToExcel::SetOutputPath((dir / "missing" / "x.xlsx").c_str());
  EXPECT_FALSE(exporter.ExportExcel(core.get(), "Disp"));
  EXPECT_EQ(AfxUI::MessageBoxes().size(), 2u);
  EXPECT_FALSE(CGridExportToExcel::GetLastError().IsEmpty());
}

// An open workbook goes to a temporary file beside its path: the file there
// changes only when the workbook is closed whole, never when it is discarded,
// and nothing else is left in the folder.
TEST_F(ExcelExport, AWorkbookReplacesTheFileOnlyWhenClosedWhole) {
  auto core = MakeCore(2);
  const fs::path file = dir / "book.xlsx";
  std::ofstream(file) << "old";
  auto text = [&] {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  CGridExportToExcel exporter;
  for (bool bKeep : {false, true}) {
    ASSERT_TRUE(CGridExportToExcel::OpenWorkbook(file.c_str()));
    ASSERT_TRUE(exporter.ExportExcel(core.get(), "Disp"));
    EXPECT_EQ(text(), "old");
    if (bKeep)
      EXPECT_TRUE(CGridExportToExcel::CloseWorkbook());
    else
      CGridExportToExcel::DiscardWorkbook();
    EXPECT_EQ(text() == "old", !bKeep);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  }
  EXPECT_FALSE(ReadBack(file).is_discarded());
}

// A model table's grid: the title row, the data rows, the empty append row
// left out, a hidden column left out.
TEST_F(ExcelExport, APlainTableGoesOutWithItsTitleRow) {
  CTBGrid grid;
  grid.Initialize();
  grid.SetRowCount(3);
  grid.SetColCount(3);
  grid.SetValueRange(CGXRange(0, 1), "Key");
  grid.SetValueRange(CGXRange(0, 2), "Name");
  grid.SetValueRange(CGXRange(0, 3), "Secret");
  grid.SetValueRange(CGXRange(1, 1), 7L);
  grid.SetValueRange(CGXRange(1, 2), "12");  // a text that looks like a number
  grid.SetValueRange(CGXRange(2, 1), 8L);
  grid.SetValueRange(CGXRange(2, 2), "beam");
  grid.HideCols(3, 3);
  const fs::path file = dir / "plain.xlsx";
  CGridExportToExcel::SetOutputPath(file.c_str());
  CGridExportToExcel exporter;
  ASSERT_TRUE(exporter.ExportExcel(&grid, "Members"));
  json wb = ReadBack(file);
  ASSERT_FALSE(wb.is_discarded());
  const json& c = wb["sheets"][0]["cells"];
  EXPECT_EQ(c["A1"][0], "Key");
  EXPECT_EQ(c["A2"][0], 7);
  EXPECT_EQ(c["B2"], json::parse(R"(["12", "s", "General"])"));
  EXPECT_EQ(c["B3"][0], "beam");
  EXPECT_FALSE(c.contains("C1"));
  EXPECT_EQ(wb["sheets"][0]["rows"], 3);
}

}  // namespace
