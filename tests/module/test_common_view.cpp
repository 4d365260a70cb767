// The common view: right-click menu, find, column editing, saved widths.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "CMenu.h"
#include "CMsgDll.h"
#include "CScriptedUIDriver.h"
#include "ModuleTestSupport.h"
#include "framework/TBCommandIDs.h"

namespace {

void FourColumns(CArray<STBPrefItem>* p) {
  p->Add(STBPrefItem(1, 2, 0, 10));
  p->Add(STBPrefItem(1, 2, 0, 60));
  p->Add(STBPrefItem(2, 2, 2, 80));
  p->Add(STBPrefItem(3, 2, 0, 60));
}

class CommonViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ZYN_tbLoadModule());
    AfxUI::ClearRecords();
    CTBGrid::m_Find = STBFindStruct();
    view = OpenTestView(doc, &frame);
    ASSERT_NE(view, nullptr);
  }
  void TearDown() override {
    if (frame) frame->DestroyWindow();
    AfxQueue::Pump();
  }
  CFrameTestTable* AddTable(CFrameTestView* v, LPCSTR lpszName = "") {
    auto* t = new CFrameTestTable;
    t->rows = {{1, 10, 1.5, "alpha"}, {2, 20, 2.5, "beta"}, {3, 30, 3.5, "gamma"}, {4, 40, 4.5, "beta"}};
    t->Open(v, 100, lpszName);
    v->AddWorksheet(t, "t");
    return t;
  }
  // Opens the right-click menu over a cell of the table and picks nChoice.
  std::vector<AfxMenuItemInfo> RightClick(CFrameTestTable* t, ROWCOL nRow, ROWCOL nCol, UINT nChoice) {
    CScriptedUIDriver driver;
    CUIDriverScope scope(&driver);
    std::vector<AfxMenuItemInfo> offered;
    driver.QueueMenuChoice([&](const std::vector<AfxMenuItemInfo>& items) {
      offered = items;
      return nChoice;
    });
    CRect rc = t->CalcRectFromRowCol(nRow, nCol);
    CPoint pt = rc.CenterPoint();
    t->ClientToScreen(&pt);
    view->SendMessage(WM_CONTEXTMENU, (WPARAM)t->m_hWnd, MAKELPARAM(pt.x, pt.y));
    AfxQueue::Pump();
    return offered;
  }
  CDBDoc doc;
  CFrameWnd* frame = nullptr;
  CFrameTestView* view = nullptr;
};

TEST_F(CommonViewTest, ContextMenuOffersTheTableCommandsWithSortGrayedWhileEditing) {
  CFrameTestTable* t = AddTable(view);
  view->nCustomItem = 47000;
  auto items = RightClick(t, 1, 2, 0);
  std::vector<UINT> ids;
  for (const auto& i : items) ids.push_back(i.nID);
  EXPECT_EQ(ids, (std::vector<UINT>{57634, 57637, 57636, 0, 46502, 46503, 46504, 46501, 46531, 46500, 47000}));
  EXPECT_EQ(items[9].strText, CMsgDll::LoadStr("IDS_TB_COMMONVIEW_CHANGE_COLOR"));
  EXPECT_FALSE(items[4].bGrayed);

  ASSERT_TRUE(t->SimulateEdit(2, 4, "changed", FALSE));
  ASSERT_TRUE(t->IsRowInEdit());
  items = RightClick(t, 1, 2, 0);
  ASSERT_EQ(items.size(), 11u);
  EXPECT_TRUE(items[4].bGrayed);
  EXPECT_FALSE(items[5].bGrayed);
}

TEST_F(CommonViewTest, ContextMenuCommandsReachTheView) {
  CFrameTestTable* t = AddTable(view);
  int nColor = CTBGrid::GetColorDlgCount();
  RightClick(t, 1, 2, ID_TB_COLOR);
  EXPECT_EQ(CTBGrid::GetColorDlgCount(), nColor + 1);
  t->SetColWidth(4, 4, 300);
  RightClick(t, 1, 2, ID_TB_FIT_COLUMN_WIDTHS);
  EXPECT_LT(t->GetColWidth(4), 300);
}

TEST_F(CommonViewTest, FindStateIsSharedAndSearchesUpAndDown) {
  CFrameTestTable* t = AddTable(view);
  t->SetCurrentCell(3, 4);
  CScriptedUIDriver driver;
  CUIDriverScope scope(&driver);
  bool bNextWasDisabled = false;
  driver.QueueDialog(IDD_TB_FIND_DLG, [&](CDialog* dlg) {
    bNextWasDisabled = !dlg->GetDlgItem(IDC_TB_FIND_NEXT)->IsWindowEnabled();
    dlg->UserSetText(IDC_TB_FIND_TEXT, "beta");
    EXPECT_TRUE(dlg->GetDlgItem(IDC_TB_FIND_NEXT)->IsWindowEnabled());
    dlg->UserSetCheck(IDC_TB_FIND_DOWN, 1);
    dlg->UserClick(IDC_TB_FIND_NEXT);
    return IDCANCEL;
  });
  view->SendMessage(WM_COMMAND, ID_EDIT_FIND, 0);
  EXPECT_TRUE(bNextWasDisabled);
  ROWCOL r = 0, c = 0;
  t->GetCurrentCell(r, c);
  EXPECT_EQ(r, 4u);
  EXPECT_EQ(CTBGrid::m_Find.m_strFind, "beta");

  // Upwards from row 4: the dialog offers the shared text and direction.
  driver.QueueDialog(IDD_TB_FIND_DLG, [&](CDialog* dlg) {
    CString text;
    dlg->GetDlgItemText(IDC_TB_FIND_TEXT, text);
    EXPECT_EQ(text, "beta");
    EXPECT_EQ(dlg->IsDlgButtonChecked(IDC_TB_FIND_DOWN), 1u);
    dlg->UserSetCheck(IDC_TB_FIND_UP, 1);
    return IDOK;  // Enter: find, then close
  });
  view->SendMessage(WM_COMMAND, ID_TB_FIND, 0);
  t->GetCurrentCell(r, c);
  EXPECT_EQ(r, 2u);
  EXPECT_FALSE(CTBGrid::m_Find.m_bDownward);

  // Another view's table finds with the same state, without the dialog.
  CFrameWnd* frame2 = nullptr;
  CFrameTestView* view2 = OpenTestView(doc, &frame2);
  CFrameTestTable* t2 = AddTable(view2);
  t2->SetCurrentCell(4, 1);
  view2->OnTbGvFindNext();
  t2->GetCurrentCell(r, c);
  EXPECT_EQ(r, 2u);
  EXPECT_EQ(c, 4u);
  EXPECT_EQ(driver.PendingDialogs(), 0);
  frame2->DestroyWindow();
}

TEST_F(CommonViewTest, DisablingSelectedColumnsSkipsTheCurrentCellsColumn) {
  CFrameTestTable* t = AddTable(view);
  t->SetCurrentCell(1, 3);
  t->SelectRange(CGXRange().SetCols(2, 4));
  view->SendMessage(WM_COMMAND, ID_TB_DISABLE_EDIT, 0);
  EXPECT_FALSE(t->IsEnabledRowCol(1, 2));
  EXPECT_TRUE(t->IsEnabledRowCol(1, 3));
  EXPECT_FALSE(t->IsEnabledRowCol(1, 4));
  EXPECT_TRUE(t->IsEnabledRowCol(1, 1));
  view->SendMessage(WM_COMMAND, ID_TB_ENABLE_EDIT, 0);
  EXPECT_TRUE(t->IsEnabledRowCol(1, 2));
  EXPECT_TRUE(t->IsEnabledRowCol(1, 4));
}

TEST_F(CommonViewTest, WithoutSelectionTheRightClickedColumnIsUsed) {
  CFrameTestTable* t = AddTable(view);
  t->SetCurrentCell(1, 3);
  // Disabling the current cell's column does nothing; enabling acts on it.
  auto command = [&](ROWCOL nCol, UINT nID) {
    RightClick(t, 2, nCol, 0);  // the menu is dismissed; the point stays
    view->SendMessage(WM_COMMAND, nID, 0);
  };
  t->SetStyleRange(CGXRange().SetCols(3), CGXStyle().SetEnabled(FALSE));
  command(3, ID_TB_DISABLE_EDIT);
  EXPECT_FALSE(t->IsEnabledRowCol(2, 3));
  command(3, ID_TB_ENABLE_EDIT);
  EXPECT_TRUE(t->IsEnabledRowCol(2, 3));
  command(3, ID_TB_DISABLE_EDIT);
  EXPECT_TRUE(t->IsEnabledRowCol(2, 3));
  // Another column is disabled.
  command(2, ID_TB_DISABLE_EDIT);
  EXPECT_FALSE(t->IsEnabledRowCol(2, 2));
  EXPECT_TRUE(t->IsEnabledRowCol(2, 4));
}

TEST_F(CommonViewTest, ColumnWidthsOfTheActiveTableAreSavedOnDestroy) {
  CTBGrid::RegisterTable("ZynWidthTable", FourColumns);
  CFrameTestTable* t = AddTable(view, "ZynWidthTable");
  t->SetColWidth(2, 2, 123);
  t->SetColWidth(4, 4, 77);
  frame->DestroyWindow();
  frame = nullptr;
  AfxQueue::Pump();
  CArray<STBPrefItem>* p = CTBGrid::GetPrefInfo("ZynWidthTable");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ((*p)[1].m_nWidth, 123);
  EXPECT_EQ((*p)[3].m_nWidth, 77);
  // They were written: a fresh read of the file gives them back.
  CTBPrefRegistry::Instance().Reload();
  p = CTBGrid::GetPrefInfo("ZynWidthTable");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ((*p)[1].m_nWidth, 123);
}

TEST_F(CommonViewTest, ATableWithoutPreferencesSavesNothingAndTheViewStillCloses) {
  AddTable(view, "");  // like the checker table: no registered name
  // The preference file as it was ("" when there is none).
  auto fileText = [] {
    std::ifstream in(CTBPrefRegistry::GetFilePath().str());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  const std::string before = fileText();
  frame->DestroyWindow();
  frame = nullptr;
  AfxQueue::Pump();
  EXPECT_EQ(doc.GetViewCount(), 0);
  EXPECT_EQ(fileText(), before);
  EXPECT_EQ(CTBGrid::GetPrefInfo(""), nullptr);
}

TEST_F(CommonViewTest, AnalysisRunLocksAndUnlocksTheTables) {
  CFrameTestTable* t = AddTable(view);
  view->OnUpdate(nullptr, 9, nullptr);
  EXPECT_EQ(t->GetLockEditMode(), 1);
  view->OnUpdate(nullptr, 10, nullptr);
  EXPECT_EQ(t->GetLockEditMode(), 0);
  view->OnUpdate(nullptr, 9, nullptr);
  view->OnUpdate(nullptr, 8, nullptr);
  EXPECT_EQ(t->GetLockEditMode(), 0);
}

}  // namespace
