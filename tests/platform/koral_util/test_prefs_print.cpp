// Preferences survive a restart and a damaged file does not stop a table;
// printing writes real pages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

// Grid headers first: the window layer's drawing header defines only part
// of the text-alignment constants.
#include "TestTable.h"
#include "../../support/PrintedPages.h"
#include "CTBPrintPreview.h"
#include "CGraphFuncView.h"

namespace fs = std::filesystem;

namespace {

void TestPrefs(CArray<STBPrefItem>* p) {
  p->Add(STBPrefItem(1, 2, 0, 10));
  p->Add(STBPrefItem(1, 2, 0, 60));
  p->Add(STBPrefItem(2, 2, 3, 80));
  p->Add(STBPrefItem(3, 2, 0, 120));
}
const CString g_name = CTBGrid::RegisterTable("TBTestPrefs", TestPrefs);
const CString g_second = CTBGrid::RegisterTable("TBTestPrefs", nullptr);  // the first registration stays

class ConfigDir : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    dir = fs::temp_directory_path() / ("zyn_tb_prefs_" + std::to_string(getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    setenv("ZYN_TB_CONFIG_DIR", dir.c_str(), 1);
    CTBPrefRegistry::Instance().Reload();
    CTBPrefRegistry::Instance().ClearWarnings();
  }
  void TearDown() override {
    CTBPrefRegistry::Instance().Reload();
    fs::remove_all(dir);
  }
};

TEST_F(ConfigDir, RegistrationKeepsTheFirstAndUnknownNamesHaveNone) {
  EXPECT_EQ(g_name, "TBTestPrefs");
  EXPECT_EQ(g_second, "TBTestPrefs");
  CArray<STBPrefItem>* p = CTBGrid::GetPrefInfo("TBTestPrefs");
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->GetSize(), 4);
  EXPECT_EQ((*p)[2], STBPrefItem(2, 2, 3, 80));
  EXPECT_EQ(CTBGrid::GetPrefInfo("TBNoSuchTable"), nullptr);
}

TEST_F(ConfigDir, StoredColumnWidthsSurviveARestart) {
  {
    CTestTable t;
    t.Open(FALSE);
    t.SetTableName(g_name);
    t.ApplyPreference();
    EXPECT_EQ(t.GetColWidth(3), 80);
    EXPECT_EQ(t.LookupStyleRowCol(0, 3).GetFormat(), GX_FMT_FIXED);
    EXPECT_EQ(t.LookupStyleRowCol(0, 3).GetPlaces(), 3);
    // The view's destroy step: current widths into the items, then stored.
    t.SetColWidth(2, 2, 95);
    CArray<int> widths;
    for (int id = 0; id < 4; ++id) widths.Add(t.GetColWidth((ROWCOL)id + 1));
    ASSERT_TRUE(t.SetCurrColWithInPrefInfo(widths));
    ASSERT_TRUE(CTBGrid::WriteToRegistry(g_name));
  }
  EXPECT_TRUE(fs::exists(dir / "table_prefs.json"));
  EXPECT_FALSE(fs::exists(dir / ("table_prefs.json.tmp." + std::to_string(getpid()))));
  // A new process: nothing in memory, the file is read again.
  CTBPrefRegistry::Instance().Reload();
  CTestTable t2;
  t2.Open(FALSE);
  t2.SetTableName(g_name);
  t2.ApplyPreference();
  EXPECT_EQ(t2.GetColWidth(2), 95);
  EXPECT_EQ(t2.GetColWidth(4), 120);
  EXPECT_TRUE(CTBPrefRegistry::Instance().GetWarnings().empty());
}

TEST_F(ConfigDir, DamagedFilesAreIgnoredWithAWarning) {
  const std::vector<std::string> damaged = {
      "{ not json", "[1,2,3]", "{\"tables\": {\"TBTestPrefs\": [{\"kind\": \"x\"}]}}",
      "{\"tables\": {\"TBTestPrefs\": [{\"kind\":1,\"notation\":2,\"decimals\":0,\"width\":-5}]}}",
      std::string("\0\xff\xfe", 3)};
  for (const std::string& content : damaged) {
    fs::create_directories(dir);
    std::ofstream(dir / "table_prefs.json", std::ios::binary).write(content.data(), (std::streamsize)content.size());
    CTBPrefRegistry::Instance().Reload();
    CTBPrefRegistry::Instance().ClearWarnings();
    CTestTable t;
    t.db[1] = {1, 1, "x"};
    t.Open(FALSE);
    t.SetTableName(g_name);
    t.ApplyPreference();  // the registered defaults apply
    EXPECT_EQ(t.GetColWidth(2), 60) << content;
    EXPECT_EQ(t.GetRecordRowCount(), 1u);
    EXPECT_EQ(CTBPrefRegistry::Instance().GetWarnings().size(), 1u) << content;
  }
  // Writing over a damaged file replaces it with a healthy one.
  ASSERT_TRUE(CTBGrid::WriteToRegistry(g_name));
  CTBPrefRegistry::Instance().Reload();
  CTBPrefRegistry::Instance().ClearWarnings();
  ASSERT_NE(CTBGrid::GetPrefInfo(g_name), nullptr);
  EXPECT_TRUE(CTBPrefRegistry::Instance().GetWarnings().empty());
}

TEST_F(ConfigDir, ShortPreferenceListsAreTolerated) {
  static auto shortPrefs = [](CArray<STBPrefItem>* p) { p->Add(STBPrefItem(1, 0, 0, 33)); };
  CString name = CTBGrid::RegisterTable("TBTestShortPrefs", shortPrefs);
  CTestTable t;
  t.Open(FALSE);
  int before = t.GetColWidth(4);
  t.SetTableName(name);
  t.ApplyPreference();
  EXPECT_EQ(t.GetColWidth(1), 33);
  EXPECT_EQ(t.GetColWidth(4), before);
}

std::string RunPdfToText(const fs::path& pdf) {
  fs::path txt = pdf;
  txt.replace_extension(".txt");
  std::string cmd = "pdftotext -layout '" + pdf.string() + "' '" + txt.string() + "'";
  if (std::system(cmd.c_str()) != 0) return {};
  std::ifstream in(txt);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(Printing, NodeSizedTableGivesEveryRowOnceAndTheHeaderOnEveryPage) {
  CTestTable t;
  for (UINT k = 1; k <= 2000; ++k) t.db[k] = {(int)(100000 + k), k * 0.5, "N" + std::to_string(k) + "x"};
  t.Open(TRUE);
  t.HideColsByIntend(1, 1, TRUE);  // the key column is not printed
  t.StandardStyle().SetFont(CGXFont().SetSize(9));
  fs::path pdf = fs::temp_directory_path() / ("zyn_tb_print_" + std::to_string(getpid()) + ".pdf");
  ASSERT_TRUE(CTBPrintPreview::PrintGrid(&t, pdf.c_str()));
  std::string text = RunPdfToText(pdf);
  ASSERT_FALSE(text.empty());

  std::vector<std::string> pages;
  std::stringstream ss(text);
  std::string page;
  while (std::getline(ss, page, '\f'))
    if (page.find_first_not_of(" \n") != std::string::npos) pages.push_back(page);
  TBPrintTable pt;
  TBPrintSettings ps;
  CTBPrintPreview::BuildPrintTable(&t, pt);
  CTBPrintPreview::BuildSettings(&t, ps);
  EXPECT_EQ(pt.rows.size(), 2000u);  // the empty append row is not printed
  EXPECT_EQ(pt.columns.size(), 3u);
  ASSERT_EQ((int)pages.size(), CTBPageRenderer::PageCount(pt, ps));
  EXPECT_GT(pages.size(), 20u);
  for (const std::string& p : pages) {
    EXPECT_NE(p.find("Number"), std::string::npos);
    EXPECT_NE(p.find("Level (m)"), std::string::npos);
    EXPECT_EQ(p.find("Key"), std::string::npos);  // hidden column left out
  }
  std::map<std::string, int> seen;
  std::stringstream ls(text);
  std::string line, word;
  while (std::getline(ls, line)) {
    std::stringstream ws(line);
    while (ws >> word)
      if (word.size() > 2 && word[0] == 'N' && word.back() == 'x') ++seen[word];
  }
  EXPECT_EQ(seen.size(), 2000u);
  for (const auto& [w, n] : seen) EXPECT_EQ(n, 1) << w;
  fs::remove(pdf);
  fs::path txt = pdf;
  fs::remove(txt.replace_extension(".txt"));
}

TEST(Printing, MarginsAndFontSizeChangeThePagination) {
  TBPrintTable t;
  t.columns.push_back({"A", 64, FALSE});
  for (int i = 0; i < 300; ++i) t.rows.push_back({CString("r")});
  TBPrintSettings s;
  int base = CTBPageRenderer::PageCount(t, s);
  TBPrintSettings big = s;
  big.dFontSize = 18;
  EXPECT_GT(CTBPageRenderer::PageCount(t, big), base);
  TBPrintSettings wide = s;
  wide.dTop = wide.dBottom = 200;
  EXPECT_GT(CTBPageRenderer::PageCount(t, wide), base);
}

// A text covering several columns (a block's title) takes their room
// together: the first column keeps the width its own texts need, the text
// too long for all of them widens the last, and it prints whole.
TEST(Printing, ACoveredTextTakesTheRoomOfItsColumnsTogether) {
  const std::string title = "Summation of reaction forces over every load case";
  TBPrintTable t;
  t.columns = {{"Node", 30, TRUE}, {"FX (kN)", 30, TRUE}};
  t.rows = {{"1", "0.500"}, {title.c_str(), ""}, {"", "1.000"}};
  t.spans.push_back({1, 0, 1, TRUE});
  TBPrintTable blank = t;
  blank.rows[1][0] = "";
  TBPrintSettings s;
  const TBPageLayout L = CTBPageRenderer::Layout(t, s), B = CTBPageRenderer::Layout(blank, s);
  EXPECT_EQ(L.widths[0], B.widths[0]);
  EXPECT_GT(L.widths[1], B.widths[1]);

  fs::path pdf = fs::temp_directory_path() / ("zyn_tb_span_" + std::to_string(getpid()) + ".pdf");
  ASSERT_TRUE(CTBPageRenderer::RenderPDF(t, s, L, pdf.c_str()));
  std::vector<printed::Page> pages = printed::ReadPages(pdf.string());
  fs::remove(pdf);
  ASSERT_EQ(pages.size(), 1u);
  std::vector<std::string> lines;
  for (const printed::Line& l : pages[0].lines) lines.push_back(printed::Join(l));
  EXPECT_NE(std::find(lines.begin(), lines.end(), title), lines.end()) << ::testing::PrintToString(lines);
}

// A table far wider than a page: landscape, its columns continued on
// further pages with the key column repeated, every text whole in its
// column, and only a text wider than a page shortened, at its end.
TEST(Printing, WideTablesContinueTheirColumnsWithTheKeyRepeated) {
  TBPrintTable t;
  std::vector<std::string> titles = {"Member"};
  t.columns.push_back({"Member", 30, TRUE, TRUE});
  for (int c = 1; c <= 24; ++c) {
    titles.push_back("Force F" + std::to_string(c) + " (kN)");
    t.columns.push_back({titles.back().c_str(), 20, c % 2 ? TRUE : FALSE, FALSE});
  }
  titles.push_back("Remark");
  t.columns.push_back({"Remark", 40, FALSE, FALSE});
  const std::string longText = "Begins here " + std::string(400, 'w') + " ends here";
  const int nRows = 130;
  for (int r = 0; r < nRows; ++r) {
    std::vector<CString> row = {std::to_string(1000 + r).c_str()};
    for (int c = 1; c <= 24; ++c) row.push_back(("C" + std::to_string(r * 100 + c) + "x800").c_str());
    row.push_back(r == 7 ? longText.c_str() : "ok");
    t.rows.push_back(row);
  }
  TBPrintSettings s;
  s.strCaption = "Member forces";
  s.strFileName = "tower.json";
  TBPageLayout L = CTBPageRenderer::Layout(t, s);
  EXPECT_TRUE(L.bLandscape);
  ASSERT_GE(L.bands.size(), 3u);
  ASSERT_GE(L.nRowPages, 2);

  fs::path pdf = fs::temp_directory_path() / ("zyn_tb_wide_" + std::to_string(getpid()) + ".pdf");
  CString strError;
  ASSERT_TRUE(CTBPageRenderer::RenderPDF(t, s, pdf.c_str(), &strError)) << strError.str();
  std::vector<printed::Page> pages = printed::ReadPages(pdf.string());
  fs::remove(pdf);
  ASSERT_EQ((int)pages.size(), L.nPages);
  std::map<std::pair<std::string, size_t>, std::vector<std::string>> cells;  // (key, column) -> texts printed
  for (size_t p = 0; p < pages.size(); ++p) {
    SCOPED_TRACE("page " + std::to_string(p + 1));
    EXPECT_GT(pages[p].width, pages[p].height);
    printed::Table pt = printed::ReadTable(pages[p], titles, pages[p].width - s.dRight);
    EXPECT_EQ(pt.heading, "Member forces tower.json");
    EXPECT_EQ(pt.footing, "page " + std::to_string(p + 1) + " of " + std::to_string(pages.size()));
    EXPECT_TRUE(pt.strays.empty()) << pt.strays.front();
    ASSERT_GE(pt.columns.size(), 2u);
    EXPECT_EQ(pt.columns[0], 0u);  // the key column on every page
    for (size_t c : pt.columns) EXPECT_EQ(pt.titles[c], titles[c]);
    for (const auto& row : pt.rows)
      for (size_t i = 1; i < row.size(); ++i) cells[{row[0], pt.columns[i]}].push_back(row[i]);
  }
  ASSERT_EQ(cells.size(), (size_t)nRows * (titles.size() - 1));
  for (int r = 0; r < nRows; ++r)
    for (size_t c = 1; c < titles.size(); ++c) {
      const std::vector<std::string>& got = cells[{std::to_string(1000 + r), c}];
      ASSERT_EQ(got.size(), 1u) << r << "/" << c;
      if (r == 7 && c + 1 == titles.size()) {
        EXPECT_EQ(got[0].rfind("Begins here w", 0), 0u) << got[0];
        EXPECT_EQ(got[0].substr(got[0].size() - 4), "w\xE2\x80\xA6");
      } else {
        EXPECT_EQ(got[0], t.rows[(size_t)r][c].str());
      }
    }
}

// Rows given by a walk print as the same rows held: the same layout and
// the same pages (row blocks, column bands, a covered text), each page's
// rows gathered from one walk after the layout's own.
TEST(Printing, WalkedRowsPrintAsTheSameRowsHeld) {
  TBPrintTable held;
  held.columns.push_back({"Member", 30, TRUE, TRUE});
  for (int c = 1; c <= 16; ++c) held.columns.push_back({("Force F" + std::to_string(c) + " (kN)").c_str(), 20, TRUE});
  for (int r = 0; r < 230; ++r) {
    std::vector<CString> row = {std::to_string(1000 + r).c_str()};
    for (int c = 1; c <= 16; ++c) row.push_back(("C" + std::to_string(r * 100 + c) + "x800").c_str());
    held.rows.push_back(row);
  }
  held.rows[100][0] = "Summation of every force of the members above this row";
  held.spans.push_back({100, 0, 3, TRUE});
  TBPrintTable walked = held;
  walked.rows.clear();
  int nWalks = 0;
  walked.walkRows = [&](const std::function<void(const std::vector<std::string_view>&)>& f) {
    ++nWalks;
    std::vector<std::string_view> texts;
    for (const std::vector<CString>& row : held.rows) {
      texts.clear();
      for (const CString& t : row) texts.push_back(t.str());
      f(texts);
    }
  };
  TBPrintSettings s;
  const TBPageLayout L = CTBPageRenderer::Layout(held, s), W = CTBPageRenderer::Layout(walked, s);
  EXPECT_EQ(W.widths, L.widths);
  EXPECT_EQ(W.nPages, L.nPages);
  ASSERT_GE(L.bands.size(), 2u);
  ASSERT_GE(L.nRowPages, 3);
  std::vector<std::string> texts;
  for (const TBPrintTable* t : {&held, &walked}) {
    fs::path pdf = fs::temp_directory_path() / ("zyn_tb_walked_" + std::to_string(getpid()) + ".pdf");
    CString strError;
    ASSERT_TRUE(CTBPageRenderer::RenderPDF(*t, s, pdf.c_str(), &strError)) << strError.str();
    texts.push_back(RunPdfToText(pdf));
    fs::remove(pdf);
    fs::path txt = pdf;
    fs::remove(txt.replace_extension(".txt"));
  }
  EXPECT_EQ(nWalks, 3);  // the layout above, then the print's layout and pages
  ASSERT_FALSE(texts[0].empty());
  EXPECT_EQ(texts[1], texts[0]);
  EXPECT_NE(texts[0].find("C22916x800"), std::string::npos);
}

TEST(Printing, FailedWritesAreReportedAndLeaveNoFile) {
  CTestTable t;
  for (UINT k = 1; k <= 50; ++k) t.db[k] = {(int)k, 1.0, "f"};
  t.Open(FALSE);
  fs::path dir = fs::temp_directory_path() / ("zyn_tb_print_dir_" + std::to_string(getpid()));
  fs::create_directories(dir);
  for (std::string path : {std::string("/dev/full"), dir.string(), dir.string() + "/no/such/x.pdf"}) {
    EXPECT_EQ(CTBPrintPreview::PrintGrid(&t, path.c_str()), 0) << path;
    EXPECT_EQ(CTBPrintPreview::GetLastPageCount(), 0);
    EXPECT_EQ(CTBPrintPreview::GetLastError().str().rfind(path + ": ", 0), 0u) << CTBPrintPreview::GetLastError().str();
  }
  EXPECT_TRUE(fs::is_directory(dir));
  fs::path ok = dir / "ok.pdf";
  EXPECT_GT(CTBPrintPreview::PrintGrid(&t, ok.c_str()), 0);
  EXPECT_EQ(CTBPrintPreview::GetLastPageCount(), CTBPrintPreview::PrintGrid(&t, ok.c_str()));
  EXPECT_TRUE(CTBPrintPreview::GetLastError().IsEmpty());
  fs::remove_all(dir);
}

TEST(Printing, PreviewWritesOnePngPerPage) {
  CTestTable t;
  for (UINT k = 1; k <= 120; ++k) t.db[k] = {(int)k, 1.0, "p"};
  t.Open(FALSE);
  fs::path base = fs::temp_directory_path() / ("zyn_tb_prev_" + std::to_string(getpid()) + ".png");
  int n = CTBPrintPreview::PreviewGrid(&t, base.c_str());
  ASSERT_GE(n, 2);
  for (int i = 1; i <= n; ++i) {
    fs::path p = base.parent_path() / (base.stem().string() + "-" + std::to_string(i) + ".png");
    EXPECT_TRUE(fs::exists(p)) << p;
    fs::remove(p);
  }
}

TEST(Graph, SelectedRangeBecomesItemsAndALineChart) {
  CTestTable t;
  for (UINT k = 1; k <= 5; ++k) t.db[k] = {(int)k * 2, k * 1.5, "g"};
  t.Open(FALSE);
  t.SelectRange(CGXRange(1, 2, 5, 4));
  T_GRAPH_D* pData = new T_GRAPH_D;
  ASSERT_TRUE(t.GetGraphData(pData));
  ASSERT_EQ(pData->aItems.GetSize(), 2);  // the name column has no number
  EXPECT_EQ(pData->aItems[1].strTitle, "Level");
  EXPECT_EQ(pData->aItems[1].strUnit, "m");
  EXPECT_DOUBLE_EQ(pData->aItems[1].aValues[4], 7.5);
  CGraphFuncView* pView = IGraphView::Instance(nullptr, "Graph");
  ASSERT_NE(pView, nullptr);
  pView->SetGraphData(pData);
  fs::path png = fs::temp_directory_path() / ("zyn_tb_graph_" + std::to_string(getpid()) + ".png");
  EXPECT_TRUE(pView->RenderPNG(png.c_str()));
  EXPECT_GT(fs::file_size(png), 1000u);
  fs::remove(png);
  IGraphView::CloseAll();

  t.ClearSelection();
  t.SelectRange(CGXRange(1, 4, 5, 4));
  T_GRAPH_D none;
  EXPECT_FALSE(t.GetGraphData(&none));
}

}  // namespace
