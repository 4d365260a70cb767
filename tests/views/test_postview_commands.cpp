// The result view's commands: the right-click menu by view kind and
// worksheet, sort, format and find on the active worksheet, and the Excel
// export through the view.
#include <cstdio>
#include <filesystem>
#include <map>

#include "CGridExportToExcel.h"
#include "CMenu.h"
#include "CScriptedUIDriver.h"
#include "PostViewTestSupport.h"
#include "afxui.h"
#include "dialogs/CTBActiveNewDlg.h"
#include "framework/CTBPostStDrftBase.h"
#include "tables/results/stories/CTBPostSsfc.h"
#include "../support/CommandOutput.h"

namespace {

namespace fs = std::filesystem;

class PostViewCommands : public PostViewTest {
 protected:
  void SetUp() override {
    PostViewTest::SetUp();
    AfxUI::ClearRecords();
  }
  void TearDown() override {
    CGridExportToExcel::SetOutputPath("");
    PostViewTest::TearDown();
  }
  // The commands of the menu the view offers (0 for a separator).
  static std::vector<UINT> MenuOf(CTBPostView* pView) {
    AfxUI::ClearRecords();
    pView->SendMessage(WM_CONTEXTMENU, (WPARAM)pView->m_hWnd, MAKELPARAM(10, 20));
    std::vector<UINT> ids;
    if (AfxUI::PopupMenus().empty()) return ids;
    for (const AfxMenuItemInfo& it : AfxUI::PopupMenus().back().items) ids.push_back(it.bSeparator ? 0 : it.nID);
    return ids;
  }
  static void Activate(CTBPostView* pView, int nTab) {
    pView->GetTabWnd()->ActivateTab(nTab);
    AfxQueue::Pump();
  }
  CTBPostIndexRegistration probes{{14, 15, 16, 17, 18, 19, 20, 21, 30, 39, 61, 62, 63, 67, 68, 69},
                                  [](int n) -> CTBPostDS* { return new ProbePostSource(n); }};
};

constexpr UINT COPY = 57634, FIND = 57636, SORT = 46500, FORMAT = 46504, GRAPH = 46501, SELECT = 46516,
               EXCEL = 46526, CHART = 46529, DRIFT = 46524, SSFC = 46525, Q02 = 46528;

TEST_F(PostViewCommands, TheMenuFollowsTheKindAndTheActiveWorksheet) {
  struct Case {
    int nKind;
    int nTab;  // worksheet made active, in tab order
    std::vector<UINT> items;
  };
  const Case cases[] = {
      {2, 0, {COPY, FIND, 0, SORT, FORMAT, GRAPH, 0, SELECT, EXCEL}},
      // Eigenvalues, modal masses, direction factors, eigenvectors.
      {10, 0, {COPY, FIND, 0, SORT, FORMAT, GRAPH, 0, EXCEL}},
      {10, 1, {COPY, FIND, 0, SORT, FORMAT, GRAPH, 0, EXCEL, CHART}},
      {10, 2, {COPY, FIND, 0, SORT, FORMAT, GRAPH, 0, EXCEL}},
      {10, 3, {COPY, FIND, 0, SORT, FORMAT, GRAPH, 0, SELECT, EXCEL}},
      // Drift angles, then per story.
      {15, 0, {COPY, FIND, 0, SORT, FORMAT, 0, SELECT, EXCEL, 0, DRIFT}},
      {15, 1, {COPY, FIND, 0, SORT, FORMAT, 0, SELECT, EXCEL}},
      {16, 0, {COPY, FIND, 0, SORT, FORMAT, 0, SELECT, EXCEL, 0, DRIFT}},
      {16, 1, {COPY, FIND, 0, SORT, FORMAT, 0, SELECT, EXCEL}},
      {19, 0, {COPY, FIND, 0, SORT, FORMAT, 0, SELECT, EXCEL, 0, SSFC}},
      {27, 0, {COPY, FIND, 0, SORT, FORMAT, GRAPH, 0, SELECT, EXCEL, 0, Q02}},
      // Story query: loads (61) offer the selection, the others do not.
      {44, 0, {COPY, FIND, 0, SORT, FORMAT, GRAPH, 0, SELECT, EXCEL}},
      {44, 1, {COPY, FIND, 0, SORT, FORMAT, GRAPH, 0, EXCEL}},
      {49, 0, {COPY, FIND, 0, FORMAT, GRAPH, 0, SELECT, EXCEL}},
  };
  for (const Case& c : cases) {
    CTBPostView* pView = Open(c.nKind);
    ASSERT_TRUE(pView);
    Activate(pView, c.nTab);
    EXPECT_EQ(MenuOf(pView), c.items) << "kind " << c.nKind << ", worksheet " << c.nTab;
  }
}

TEST_F(PostViewCommands, TheDriftItemFollowsTheLastSwitchBackAndForth) {
  CTBPostView* pView = Open(15);
  Activate(pView, 1);
  EXPECT_EQ(pView->GetDriftTabFlag(), 0);
  Activate(pView, 0);
  EXPECT_EQ(pView->GetDriftTabFlag(), 1);
  EXPECT_EQ(MenuOf(pView).back(), DRIFT);
}

TEST_F(PostViewCommands, NoMenuWithoutKindOrDataSource) {
  CTBPostView* pEmpty = NewView();
  EXPECT_TRUE(MenuOf(pEmpty).empty());
  CTBPostView* pView = Open(92);  // its index names no data source
  ASSERT_TRUE(pView->GetActiveGrid());
  ASSERT_FALSE(pView->GetActiveDataSrc());
  EXPECT_TRUE(MenuOf(pView).empty());
}

TEST_F(PostViewCommands, SortFormatAndFindOpenTheirDialogsOnTheActiveWorksheet) {
  struct Case {
    UINT nCommand;
    const char* lpszDialog;
  } cases[] = {{SORT, "CTBSortDlg"}, {FORMAT, "CTBStyleDlg"}, {FIND, "CTBFindDlg"}};
  CTBPostView* pView = Open(2);
  CTBPostView* pEmpty = NewView();
  AfxQueue::Pump();  // the selection the view opens with, cancelled
  for (const Case& c : cases) {
    AfxUI::ClearRecords();
    pView->SendMessage(WM_COMMAND, c.nCommand, 0);
    ASSERT_EQ(AfxUI::Dialogs().size(), 1u) << c.lpszDialog;
    EXPECT_EQ(AfxUI::Dialogs()[0].strClassName, c.lpszDialog);
    // Not the colour dialog the base view has under 46500.
    EXPECT_EQ(CTBGrid::GetColorDlgCount(), 0);
    AfxUI::ClearRecords();
    pEmpty->SendMessage(WM_COMMAND, c.nCommand, 0);
    EXPECT_TRUE(AfxUI::Dialogs().empty()) << c.lpszDialog;
  }
}

// The displacement worksheet with the selection's defaults confirmed (every
// node under each static case): its titles read as an engineer reads them,
// and sort, format and find act on the column the user gave them.
TEST_F(PostViewCommands, TitlesReadPlainlyAndEachCommandActsOnItsColumn) {
  using Texts = std::vector<std::string>;
  constexpr int DX = 3, DY = 4, DZ = 5;  // fields and header columns
  CScriptedUIDriver driver;
  CUIDriverScope scope(&driver);
  driver.QueueDialog(CTBActiveNewDlg::IDD, [](CDialog*) { return IDOK; });
  CTBPostView* pView = Open(2);
  AfxQueue::Pump();
  auto* core = dynamic_cast<CTBCore*>(pView->GetActiveGrid());
  ASSERT_TRUE(core);
  ASSERT_EQ(core->GetRecordCount(), 12);
  const ROWCOL first = core->GetFirstRecordRow();
  auto column = [&](int nCol, int nRows) {
    Texts out;
    for (ROWCOL r = first; r < first + (ROWCOL)nRows; ++r)
      out.push_back(core->GetDisplayTextRowCol(r, CTBCore::GridColOf(nCol)).str());
    return out;
  };
  Texts header;
  for (int c = 1; c <= 8; ++c) header.push_back(core->GetValueRowCol(1, CTBCore::GridColOf(c)).str());
  EXPECT_EQ(header, (Texts{"Node", "Load", "DX (m)", "DY (m)", "DZ (m)", "RX (rad)", "RY (rad)", "RZ (rad)"}));

  // Sort by DZ, ascending: the dialog offers the fields by id and title.
  driver.QueueDialog(IDD_TB_SORT_DLG, [&](CDialog* d) {
    auto* dlg = static_cast<CTBSortDlg*>(d);
    EXPECT_EQ(dlg->m_aColIDs[DZ - 1], DZ);
    EXPECT_EQ(dlg->m_aColTitles[DZ - 1], "DZ");
    dlg->m_SortInfo.RemoveAll();
    dlg->m_SortInfo.Add(CTBSortInfo(DZ, 0, 0));
    return IDOK;
  });
  pView->SendMessage(WM_COMMAND, SORT, 0);
  EXPECT_EQ(column(DZ, 4), (Texts{"-3.00000", "-2.00000", "-1.00000", "0.00000"}));
  EXPECT_EQ(column(1, 3), (Texts{"4", "3", "3"}));
  EXPECT_EQ(column(2, 3), (Texts{"DL", "DL", "LL"}));

  // One decimal for DX, chosen by its grid column; DY keeps its five.
  driver.QueueDialog(IDD_TB_STYLE_DLG, [&](CDialog* d) {
    auto* dlg = static_cast<CTBStyleDlg*>(d);
    Texts titles;
    for (CTBStyleCtrl::Col& c : dlg->m_cols) {
      titles.push_back(c.strTitle.str());
      if (c.nGridCol == CTBCore::GridColOf(DX)) c.nDecimals = 1;
    }
    EXPECT_EQ(titles, (Texts{"Node", "Load", "DX", "DY", "DZ", "RX", "RY", "RZ"}));
    return IDOK;
  });
  pView->SendMessage(WM_COMMAND, FORMAT, 0);
  EXPECT_EQ(column(DX, 3), (Texts{"1.0", "1.0", "0.5"}));
  EXPECT_EQ(column(DY, 1), (Texts{"0.00000"}));

  // A text only DZ shows: the find lands on its cell.
  core->SetCurrentCell(first, CTBCore::GridColOf(1));
  driver.QueueDialog(IDD_TB_FIND_DLG, [](CDialog* d) {
    d->UserSetText(IDC_TB_FIND_TEXT, "-1.00000");
    d->UserSetCheck(IDC_TB_FIND_DOWN, 1);
    return IDOK;
  });
  pView->SendMessage(WM_COMMAND, FIND, 0);
  ROWCOL r = 0, c = 0;
  core->GetCurrentCell(r, c);
  EXPECT_EQ(r, first + 2);
  EXPECT_EQ(c, CTBCore::GridColOf(DZ));
  EXPECT_EQ(driver.PendingDialogs(), 0);
  EXPECT_TRUE(driver.Errors().empty());
}

// The story-parameter items run their dialogs for the active worksheet.
class PostViewSettingsCommands : public PostViewTest {
 protected:
  CTBPostIndexRegistration drift{{18, 19}, [](int) -> CTBPostDS* { return new TestPostSource<CTBPostStDrftBase>; }};
  CTBPostIndexRegistration ssfc{{30}, [](int) -> CTBPostDS* { return new TestPostSource<CTBPostSsfc>; }};
};

TEST_F(PostViewSettingsCommands, TheParameterItemsOpenTheirDialogs) {
  struct Case {
    int nKind;
    UINT nCommand;
    const char* lpszDialog;  // null: none
  } cases[] = {{15, DRIFT, "CTBSetRMFMiniDlg"}, {19, SSFC, "CTBSetSsfcRefInfoDlg"}, {2, DRIFT, nullptr},
               {15, 46515, nullptr}};
  for (const Case& c : cases) {
    CTBPostView* pView = Open(c.nKind);
    AfxQueue::Pump();  // the selection the view opens with, cancelled
    AfxUI::ClearRecords();
    pView->SendMessage(WM_COMMAND, c.nCommand, 0);
    if (!c.lpszDialog) {
      EXPECT_TRUE(AfxUI::Dialogs().empty()) << c.nKind << " " << c.nCommand;
      continue;
    }
    ASSERT_EQ(AfxUI::Dialogs().size(), 1u) << c.lpszDialog;
    EXPECT_EQ(AfxUI::Dialogs()[0].strClassName, c.lpszDialog);
  }
}

class PostViewExport : public PostViewCommands {
 protected:
  void SetUp() override {
    PostViewCommands::SetUp();
    CGridExportToExcel::SetOutputPath(file.c_str());
  }
  // "name|chart parts" of the written workbook.
  std::string SheetAndCharts() {
    const std::string cmd =
        "/usr/bin/python3 -c \"import sys, zipfile, openpyxl; f = sys.argv[1]; "
        "print(openpyxl.load_workbook(f).sheetnames[0] + '|' + "
        "str(len([n for n in zipfile.ZipFile(f).namelist() if n.startswith('xl/charts/')])))\" " +
        file.string();
    std::string out = CommandOutput(cmd);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
  }
  ScratchDir scratch;
  const fs::path file = scratch.path / "sheet.xlsx";
};

TEST_F(PostViewExport, TheActiveWorksheetGoesOutUnderItsCaption) {
  CTBPostView* pView = Open(2);
  pView->SendMessage(WM_COMMAND, EXCEL, 0);
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(SheetAndCharts(), CGridExportToExcel::SheetNameOf(pView->GetCaption(1)).str() + "|0");
}

TEST_F(PostViewExport, TheChartCommandWorksWhenSentThoughNeverOffered) {
  CTBPostView* pView = Open(2);
  // The dead load's displacements, so that there is something to draw.
  CTBPostDS* pDS = pView->GetActiveDataSrc();
  TB_ACTIVE_PARAM param;
  ASSERT_TRUE(pDS->FillActiveParam(&param));
  param.loadCases.chosenKeys.Add(1);
  param.loadCases.chosenTypes.Add(1);
  param.loadCases.chosenValueTypes.Add(2);
  pDS->ApplyActiveParam(&param);
  ASSERT_GT(pView->GetGrid(1)->GetRecordCount(), 0);
  pView->SendMessage(WM_COMMAND, 46527, 0);
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(SheetAndCharts(), CGridExportToExcel::SheetNameOf(pView->GetCaption(1)).str() + "|1");
}

TEST_F(PostViewExport, AWorksheetOutsideTheSlotsGoesOutAsSheet1) {
  CTBPostView* pView = Open(2);
  auto* pCore = new CTBCore;
  pCore->Create(0, CRect(0, 0, 1, 1), pView->GetTabWnd(), pView->GetTabWnd()->GetNextID());
  const int nTab = pView->AddWorksheet(pCore, "extra");
  Activate(pView, nTab);
  ASSERT_EQ(pView->GetActiveGrid(), pCore);
  EXPECT_TRUE(pView->GetCaptionOfGrid(pCore).IsEmpty());
  pView->SendMessage(WM_COMMAND, EXCEL, 0);
  EXPECT_EQ(SheetAndCharts(), "Sheet1|0");
}

}  // namespace
