// The workbook views: hints, read-only mode, worksheets, printing, graph,
// copy and paste.
#include <unistd.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "CGXGridWnd.h"
#include "CGraphFuncView.h"
#include "CMsgDll.h"
#include "framework/CMyGXTabWnd.h"
#include "CScriptedUIDriver.h"
#include "ModuleTestSupport.h"
#include "framework/TBCommandIDs.h"

namespace {

class ViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ZYN_tbLoadModule());
    AfxUI::ClearRecords();
    view = OpenTestView(doc, &frame);
    ASSERT_NE(view, nullptr);
  }
  void TearDown() override {
    if (frame) frame->DestroyWindow();
    AfxQueue::Pump();
  }
  // A table under the view, not yet a worksheet.
  CFrameTestTable* NewTable(std::vector<CFrameTestTable::Row> rows = {}) {
    auto* t = new CFrameTestTable;
    t->rows = std::move(rows);
    t->Open(view, 100 + nNextID++);
    return t;
  }
  CDBDoc doc;
  CFrameWnd* frame = nullptr;
  CFrameTestView* view = nullptr;
  int nNextID = 0;
};

TEST_F(ViewTest, EveryHintRunsItsOperationUnderTheWaitCursor) {
  view->AddWorksheet(NewTable(), "t");
  const std::map<int, std::vector<std::string>> mapped = {
      {0, {"Buffer", "ReadOnly0"}}, {1, {"Buffer", "ReadOnly0"}}, {3, {"Buffer"}},   {4, {"Unit"}},
      {5, {"SelAdd"}},              {6, {"SelDel"}},              {7, {"SelPre", "ReadOnly0"}},
      {8, {"SelPost", "ReadOnly0"}}, {9, {"ExeStart", "ReadOnly1"}}, {10, {"ExeEnd", "ReadOnly0"}},
      {12, {"Refresh"}},            {14, {"DgnRemoved"}},         {20, {"PostDB"}}, {27, {"Pref"}},
      {30, {"DgnChanged"}},
  };
  for (int hint = 0; hint <= 40; ++hint) {
    view->ops.clear();
    int nBegun = AfxUI::WaitCursorBeginCount();
    view->OnUpdate(nullptr, hint, nullptr);
    auto it = mapped.find(hint);
    EXPECT_EQ(view->ops, it == mapped.end() ? std::vector<std::string>{} : it->second) << "hint " << hint;
    EXPECT_EQ(AfxUI::WaitCursorBeginCount(), nBegun + 1) << "hint " << hint;
    EXPECT_EQ(AfxUI::WaitCursorDepth(), 0);
  }
  view->ops.clear();
  view->OnUpdate(nullptr, 1000, nullptr);
  EXPECT_TRUE(view->ops.empty());
}

TEST_F(ViewTest, WaitCursorIsRestoredWhenAnUpdateThrows) {
  view->bThrowOnRefresh = true;
  EXPECT_THROW(view->OnUpdate(nullptr, 12, nullptr), std::runtime_error);
  EXPECT_EQ(AfxUI::WaitCursorDepth(), 0);
}

TEST_F(ViewTest, TablesAreEditableExactlyWhileTheModelHasNoResults) {
  view->BuildWorkbook();
  CFrameTestTable* a = NewTable();
  CFrameTestTable* b = NewTable();
  view->AddWorksheet(a, "a");
  view->AddWorksheet(b, "b");
  for (int hint : {0, 1}) {
    doc.SetExcuted(TRUE);
    view->OnUpdate(nullptr, hint, nullptr);
    EXPECT_EQ(a->GetLockEditMode(), 1);
    EXPECT_EQ(b->GetLockEditMode(), 1);
    EXPECT_FALSE(a->CanSaveData());
    doc.SetExcuted(FALSE);
    view->OnUpdate(nullptr, hint, nullptr);
    EXPECT_EQ(a->GetLockEditMode(), 0);
    EXPECT_EQ(b->GetLockEditMode(), 0);
    EXPECT_TRUE(a->CanSaveData());
  }
  EXPECT_TRUE(AfxUI::MessageBoxes().empty());
}

TEST_F(ViewTest, AWorksheetThatIsNoTableIsReportedByReadOnlyMode) {
  view->BuildWorkbook();
  view->AddWorksheet(NewTable(), "table");
  auto* plain = new CGXGridWnd;
  plain->Create(WS_CHILD, CRect(0, 0, 100, 100), view, 300);
  view->AddWorksheet(plain, "plain");
  view->SetTableReadOnlyMode(1);
  ASSERT_EQ(AfxUI::MessageBoxes().size(), 1u);
  EXPECT_EQ(AfxUI::MessageBoxes()[0].strText, CMsgDll::LoadStr("IDS_TB_VIEW_OVERRIDE_SETTABLEREADONLYMODE"));
}

TEST_F(ViewTest, FirstWorksheetReplacesThePlaceholder) {
  ASSERT_TRUE(view->BuildWorkbook());
  CMyGXTabWnd* tabs = view->GetTabWnd();
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->GetView(), view);
  EXPECT_EQ(tabs->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
  EXPECT_EQ(tabs->GetStyle(), 0x50300000u);
  EXPECT_EQ(tabs->GetTabCount(), 1);
  EXPECT_EQ(view->GetActiveGrid(), nullptr);  // the placeholder is no grid window

  CFrameTestTable* a = NewTable();
  EXPECT_EQ(view->AddWorksheet(a, "first"), 0);
  EXPECT_EQ(tabs->GetTabCount(), 1);
  EXPECT_EQ(tabs->GetTabWnd(0), a);
  EXPECT_EQ(tabs->GetTabName(0), "first");
  EXPECT_EQ(view->GetActiveGrid(), a);

  CFrameTestTable* b = NewTable();
  EXPECT_EQ(view->AddWorksheet(b, "second"), 1);
  EXPECT_EQ(tabs->GetTabCount(), 2);
  CArray<CGXGridWnd*> grids;
  EXPECT_EQ(view->GetAllGrid(grids), 2);
  EXPECT_EQ(grids[0], a);
  EXPECT_EQ(grids[1], b);
  view->ChangeTabLabel(1, "renamed");
  EXPECT_EQ(tabs->GetTabName(1), "renamed");

  // Switching worksheets tells the view.
  tabs->GetBeam().SimulateTabClick(1);
  EXPECT_EQ(view->nTabSwitches, 1);
  EXPECT_EQ(view->GetActiveGrid(), b);
}

TEST_F(ViewTest, SingleGridViewHoldsOneGrid) {
  CArray<CGXGridWnd*> grids;
  EXPECT_EQ(view->GetAllGrid(grids), 1);
  EXPECT_EQ(grids[0], nullptr);
  CFrameTestTable* a = NewTable();
  view->AddWorksheet(a, "ignored");
  EXPECT_EQ(view->GetTabWnd(), nullptr);
  EXPECT_EQ(view->GetActiveGrid(), a);
  view->GetAllGrid(grids);
  EXPECT_EQ(grids[0], a);
}

TEST_F(ViewTest, RealPrintSwitchesToThePrintFontAndBackWhilePreviewDoesNot) {
  CFrameTestTable* t = NewTable({{1, 10, 1.5, "a"}, {2, 20, 2.5, "b"}});
  view->AddWorksheet(t, "t");
  double dScreen = t->StandardStyle().GetFont().GetSize();
  ASSERT_NE(dScreen, (double)CTBPrintPreview::m_nPrintFontSize);
  CTBPrintPreview::SetMarginDPUnit(11, 22, 33, 44);

  // Preview: no switch.
  CPrintInfo preview;
  preview.m_bPreview = TRUE;
  CDC dc;
  view->OnBeginPrinting(&dc, &preview);
  EXPECT_EQ(view->IsPrintFontSet(), 0);
  EXPECT_EQ(t->dBeginPrintFontSize, dScreen);
  view->OnEndPrinting(&dc, &preview);
  EXPECT_EQ(t->StandardStyle().GetFont().GetSize(), dScreen);

  // A real run: print size until the end, screen paints in the screen size.
  CPrintInfo real;
  CDC printer;
  printer.SetPrinting(TRUE);
  view->OnBeginPrinting(&printer, &real);
  EXPECT_EQ(view->IsPrintFontSet(), 1);
  EXPECT_EQ(t->dBeginPrintFontSize, (double)CTBPrintPreview::m_nPrintFontSize);
  EXPECT_TRUE(t->IsLockUpdate());
  int top, left, bottom, right;
  t->GetParam()->GetProperties()->GetMargins(top, left, bottom, right);
  EXPECT_EQ(top, 44);
  EXPECT_EQ(left, 11);
  EXPECT_EQ(bottom, 22);
  EXPECT_EQ(right, 33);
  view->OnDraw(nullptr);
  EXPECT_EQ(t->dRedrawFontSize, dScreen);
  EXPECT_EQ(t->StandardStyle().GetFont().GetSize(), (double)CTBPrintPreview::m_nPrintFontSize);
  EXPECT_TRUE(t->IsLockUpdate());
  int nRedraws = t->GetRedrawCount();
  view->OnDraw(&printer);  // nothing while printing
  EXPECT_EQ(t->GetRedrawCount(), nRedraws);
  view->OnEndPrinting(&printer, &real);
  EXPECT_EQ(view->IsPrintFontSet(), 0);
  EXPECT_EQ(t->StandardStyle().GetFont().GetSize(), dScreen);
  EXPECT_FALSE(t->IsLockUpdate());
}

TEST_F(ViewTest, PrintCommandWritesThePagesAndRestoresTheFont) {
  CFrameTestTable* t = NewTable({{1, 10, 1.5, "a"}});
  view->AddWorksheet(t, "t");
  double dScreen = t->StandardStyle().GetFont().GetSize();
  std::string pdf = testing::TempDir() + std::to_string(::getpid()) + "_zyn_tb_view_print.pdf";
  std::remove(pdf.c_str());
  CTBPrintPreview::SetOutputPath(pdf.c_str());
  view->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
  CTBPrintPreview::SetOutputPath("");
  EXPECT_EQ(t->dBeginPrintFontSize, (double)CTBPrintPreview::m_nPrintFontSize);
  EXPECT_EQ(t->StandardStyle().GetFont().GetSize(), dScreen);
  FILE* f = std::fopen(pdf.c_str(), "rb");
  EXPECT_NE(f, nullptr);
  if (f) std::fclose(f);
  std::remove(pdf.c_str());
}

TEST_F(ViewTest, GraphOfAnEmptySelectionIsReported) {
  CFrameTestTable* t = NewTable();
  view->AddWorksheet(t, "t");
  int nViews = IGraphView::GetCount();
  view->SendMessage(WM_COMMAND, ID_TB_GRAPH, 0);
  ASSERT_EQ(AfxUI::MessageBoxes().size(), 1u);
  EXPECT_EQ(AfxUI::MessageBoxes()[0].strText, CMsgDll::LoadStr("IDS_TB__Error___Invalid_Graph_Range_"));
  EXPECT_EQ(IGraphView::GetCount(), nViews);
}

TEST_F(ViewTest, GraphOfASelectionOpensAGraphView) {
  CFrameTestTable* t = NewTable({{1, 10, 1.5, "a"}, {2, 20, 2.5, "b"}});
  view->AddWorksheet(t, "t");
  t->SelectRange(CGXRange(1, 2, 2, 3));
  int nViews = IGraphView::GetCount();
  view->SendMessage(WM_COMMAND, ID_TB_GRAPH, 0);
  EXPECT_TRUE(AfxUI::MessageBoxes().empty());
  ASSERT_EQ(IGraphView::GetCount(), nViews + 1);
  CGraphFuncView* g = IGraphView::GetAt(nViews);
  EXPECT_EQ(g->GetTitle(), CMsgDll::LoadStr("IDS_TB__Table_Graph_View"));
  ASSERT_NE(g->GetGraphData(), nullptr);
  EXPECT_EQ(g->GetGraphData()->aItems.GetSize(), 2);
  IGraphView::CloseAll();
}

TEST_F(ViewTest, CopyAndPasteGoThroughTheActiveGrid) {
  CCmdUI ui;
  ui.m_nID = ID_EDIT_COPY;
  ui.DoUpdate(view);
  EXPECT_FALSE(ui.m_bEnabled);  // no grid yet
  CFrameTestTable* t = NewTable({{1, 10, 1.5, "a"}, {2, 20, 2.5, "b"}});
  view->AddWorksheet(t, "t");
  t->SetCurrentCell(1, 4);
  ui = CCmdUI();
  ui.m_nID = ID_EDIT_COPY;
  ui.DoUpdate(view);
  EXPECT_EQ(ui.m_bEnabled, t->CanCopy());
  EXPECT_TRUE(ui.m_bEnabled);
  ui = CCmdUI();
  ui.m_nID = ID_EDIT_PASTE;
  ui.DoUpdate(view);
  EXPECT_EQ(ui.m_bEnabled, t->CanPaste());
  view->SendMessage(WM_COMMAND, ID_EDIT_COPY, 0);
  view->SendMessage(WM_COMMAND, ID_EDIT_PASTE, 0);
  EXPECT_EQ(t->nCopies, 1);
  EXPECT_EQ(t->nPastes, 1);
}

TEST_F(ViewTest, ResizingTheViewMovesItsContent) {
  CFrameTestTable* t = NewTable();
  view->AddWorksheet(t, "t");
  WINDOWPOS pos{nullptr, nullptr, 5, 6, 300, 200, 0};
  view->SendMessage(WM_WINDOWPOSCHANGING, 0, (LPARAM)&pos);
  ASSERT_FALSE(t->GetWindowPosCalls().empty());
  const auto& call = t->GetWindowPosCalls().back();
  EXPECT_EQ(call.x, 5);
  EXPECT_EQ(call.y, 6);
  EXPECT_EQ(call.cx, 300 - GetSystemMetrics(SM_CXFRAME));
  EXPECT_EQ(call.cy, 200 - GetSystemMetrics(SM_CYFRAME));
  EXPECT_TRUE(view->SendMessage(WM_ERASEBKGND, 0, 0));
}

}  // namespace
