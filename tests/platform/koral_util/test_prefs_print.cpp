// Preferences survive a restart and a damaged file does not stop a table;
// printing writes real pages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

// Grid headers first: the window layer's drawing header defines only part
// of the text-alignment constants.
#include "TestTable.h"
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
