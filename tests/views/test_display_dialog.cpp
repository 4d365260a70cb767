// The table display dialog of the member-detail view.
#include <algorithm>

#include "framework/CTBCommonWnd.h"
#include "dialogs/CTBDisplayDlg.h"
#include "dialogs/CTBDisplayPreDlg.h"
#include "PreViewTestSupport.h"

namespace {

// Row of a check-list item (1 to 13): items are listed in order.
int Row(int nItem) { return nItem - 1; }

class DisplayDialogTest : public PreViewTest {
 protected:
  void SetUp() override {
    PreViewTest::SetUp();
    ViewCtrl()->SetSelectedMemb({500003, 500001});
    view = Open(86);
    ASSERT_EQ(view->GetWorksheetTables().GetSize(), 35);
  }
  // Runs the command: the user toggles the items (1 to 13), then presses
  // the button; inspect sees the page as it opened.
  void RunCommand(std::vector<int> toggles, int nButton, std::function<void(CTBDisplayPreDlg*)> inspect = {}) {
    CScriptedUIDriver driver;
    CUIDriverScope scope(&driver);
    driver.QueueDialog(19015, [&](CDialog* pDlg) {
      auto* pPage = dynamic_cast<CTBDisplayPreDlg*>(static_cast<CTBDisplayDlg*>(pDlg)->GetPage(0));
      if (!pPage) return IDCANCEL;
      if (inspect) inspect(pPage);
      for (int nItem : toggles) pPage->UserToggleItem(CTBDisplayPreDlg::IDC_TABLE_LIST, Row(nItem));
      return nButton;
    });
    view->SendMessage(WM_COMMAND, 19000, 0);
    EXPECT_EQ(driver.PendingDialogs(), 0);
    EXPECT_TRUE(driver.Errors().empty());
  }
  // The worksheets and the table list agree, one to one and in order.
  void ExpectConsistent() {
    EXPECT_EQ(view->GetTabWnd()->GetTabCount(), view->GetWorksheetTables().GetSize());
    for (int i = 0; i < view->GetWorksheetTables().GetSize(); ++i)
      EXPECT_EQ(view->GetTabWnd()->GetTabWnd(i), view->GetWorksheetTables()[i]);
  }
  CTBPreView* view = nullptr;
};

TEST_F(DisplayDialogTest, OkKeepsExactlyTheTickedTablesOnce) {
  std::vector<int> shownFlags;
  RunCommand({}, IDOK, [&](CTBDisplayPreDlg* pPage) {
    for (int i = 1; i <= 13; ++i) shownFlags.push_back(pPage->GetList().GetCheck(Row(i)));
    EXPECT_FALSE(pPage->GetList().IsEnabled(Row(1)));
  });
  // Ticked when opened: all members, end releases, wall stiffness factors,
  // member temperatures, beam loads (the beam element loads carry that
  // caption), line loads, wall openings, offsets.
  EXPECT_EQ(shownFlags, (std::vector<int>{1, 1, 0, 0, 1, 0, 1, 1, 0, 1, 0, 1, 1}));
  std::vector<std::string> expected = {
      Text("IDS_TB_PREVIEW_Memb"), Text("IDS_TB_PREVIEW_Awop"), Text("IDS_TB_PREVIEW_Frls"),
      Text("IDS_TB_PREVIEW_Offs"), Text("IDS_TB_PREVIEW_Bmla"), Text("IDS_TB_PREVIEW_Line_Load"),
      Text("IDS_TB_PREVIEW_Mtmp"), Text("IDS_TB_PREVIEW_Wssf")};
  EXPECT_EQ(Labels(view), expected);
  ExpectConsistent();
  // The element tables and their physical-member twins share labels; both
  // went (no seismic grade or design factor worksheet is left).
  EXPECT_EQ(view->GetKindTable(55), nullptr);
  EXPECT_EQ(view->GetKindTable(56), nullptr);
  EXPECT_NE(view->GetKindTable(28), nullptr);
}

TEST_F(DisplayDialogTest, TickedTablesAreAddedLastTickedFirstAndEverythingReloads) {
  // The selection changed since the view was opened.
  ViewCtrl()->SetSelectedMemb({500010, 500002});
  RunCommand({3, 6}, IDOK);
  std::vector<std::string> labels = Labels(view);
  ASSERT_EQ(labels.size(), 10u);
  EXPECT_EQ(labels[8], Text("IDS_TB_PREVIEW_Swgt"));
  EXPECT_EQ(labels[9], Text("IDS_TB_PREVIEW_Srls"));
  ExpectConsistent();
  for (CTBCommonWnd* pTable : view->GetWorksheetTables()) {
    EXPECT_EQ(pTable->GetTableRunMode(), 2);
    EXPECT_FALSE(pTable->HasAppendRow());
  }
  EXPECT_EQ(std::vector<UINT>(view->GetSelectionKeys().begin(), view->GetSelectionKeys().end()),
            (std::vector<UINT>{500002, 500010}));
  // The members worksheet shows the members selected now.
  EXPECT_EQ(view->GetWorksheetTables()[0]->GetRowCount(), 2u);
}

TEST_F(DisplayDialogTest, UntickingRemovesThatTableAndCancelChangesNothing) {
  RunCommand({2, 9}, IDCANCEL);
  EXPECT_EQ(view->GetWorksheetTables().GetSize(), 35);

  // The all-members item is disabled: toggling it changes nothing.
  RunCommand({1, 2}, IDOK);
  std::vector<std::string> labels = Labels(view);
  EXPECT_EQ(labels.size(), 7u);
  EXPECT_EQ(labels[0], Text("IDS_TB_PREVIEW_Memb"));
  EXPECT_EQ(std::count(labels.begin(), labels.end(), Text("IDS_TB_PREVIEW_Frls")), 0);
  ExpectConsistent();
}

// Edits one cell of a row of the table and commits the row.
BOOL EditCell(CTBCommonWnd* pTable, ROWCOL nRow, int nColID, const char* text) {
  ROWCOL nCol = 0;
  if (!pTable->GetColumnNoFor(nColID, nCol)) return FALSE;
  if (!pTable->SimulateEdit(nRow, nCol, text, FALSE)) return FALSE;
  return pTable->CommitRecordEdit();
}

// An analysed model: the wall-opening table, taken away and added again by
// the command, refuses edits like the view's other tables, also after the
// pre-processing selection hint that unlocks the view.
TEST_F(DisplayDialogTest, WorksheetsOfAnAnalysedModelStayReadOnly) {
  const int kAwop = 25, kItemAwop = 12, kDxColumn = 5;  // first opening's dx
  doc.SetExcuted(TRUE);
  ViewCtrl()->SetSelectedMemb({500114, 500001});
  view = Open(86);
  RunCommand({kItemAwop}, IDOK);
  ASSERT_EQ(view->GetKindTable(kAwop), nullptr);
  RunCommand({kItemAwop}, IDOK);
  CTBCommonWnd* pAdded = view->GetKindTable(kAwop);
  ASSERT_NE(pAdded, nullptr);
  ASSERT_GE(pAdded->GetRecordRowCount(), 1u);
  for (CTBCommonWnd* pTable : view->GetWorksheetTables()) EXPECT_EQ(pTable->GetLockEditMode(), 1);
  DB()->ClearTransactionLog();
  EXPECT_FALSE(EditCell(pAdded, 1, kDxColumn, "0.5"));
  EXPECT_TRUE(DB()->GetTransactionLog().empty());

  for (LPARAM hint : {7, 8}) {
    view->OnUpdate(nullptr, hint, nullptr);
    EXPECT_EQ(pAdded->GetLockEditMode(), 1) << hint;
    EXPECT_FALSE(EditCell(pAdded, 1, kDxColumn, "0.5")) << hint;
    EXPECT_TRUE(DB()->GetTransactionLog().empty()) << hint;
  }
  // Without results the same edit goes through.
  doc.SetExcuted(FALSE);
  view->OnUpdate(nullptr, 7, nullptr);
  EXPECT_TRUE(EditCell(pAdded, 1, kDxColumn, "0.5"));
  EXPECT_FALSE(DB()->GetTransactionLog().empty());
}

TEST(DisplayDialog, ListsCompareFromTheEnd) {
  CStringArray oldList, newList, added, removed;
  for (const char* s : {"a", "b", "c"}) oldList.Add(s);
  for (const char* s : {"b", "d", "e"}) newList.Add(s);
  CTBDisplayDlg::CompareTableLists(oldList, newList, added, removed);
  ASSERT_EQ(added.GetSize(), 2);
  EXPECT_EQ(added[0], "e");
  EXPECT_EQ(added[1], "d");
  ASSERT_EQ(removed.GetSize(), 2);
  EXPECT_EQ(removed[0], "c");
  EXPECT_EQ(removed[1], "a");
  EXPECT_EQ(CTBDisplayDlg::GetTableKind(CMsgDll::pfuncLoadStr("IDS_TB_PREVIEW_Bmla", 0)), 21);
  EXPECT_EQ(CTBDisplayDlg::GetTableKind("no such table"), 0);
}

}  // namespace
