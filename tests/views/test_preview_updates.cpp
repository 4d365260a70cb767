// Following the model: hints 7, 8, 18 and 38, update buffers, docking
// panes, context menu.
#include "CClassPont.h"
#include "CDBHint.h"
#include "views/CDockView_PreTable.h"
#include "CMenu.h"
#include "tables/model/nodes_members/CTBPont.h"
#include "PreViewTestSupport.h"

namespace {

// A model-table pane created as the host creates its panes.
class PaneHolder {
 public:
  // The pointer given to SetInitData is to this constructor's own parameter and is valid only
  // during the call, so the pane has to take the kind out there and then. With bPassKind false it
  // gets null instead.
  explicit PaneHolder(UINT nID, int nKind, bool bPassKind = true) {
    pane.Create("pane", nullptr, CRect(0, 0, 400, 300), TRUE, nID, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT);
    pane.SetInitData(nID, bPassKind ? &nKind : nullptr);
  }
  // The window goes while the pane object is still alive, since members are destroyed after this
  // body. The handle is tested first because the window may already be gone, and the pump runs
  // what the closing has queued before the next case starts.
  ~PaneHolder() {
    if (pane.GetSafeHwnd()) pane.DestroyWindow();
    AfxQueue::Pump();
  }
  CDockView_PreTable pane;
};

// Compares addresses only and never reads through pView, so it may be asked about a view that no
// longer exists.
bool IsViewOf(CDocument& doc, CView* pView) {
  POSITION pos = doc.GetFirstViewPosition();
  while (pos)
    if (doc.GetNextView(pos) == pView) return true;
  return false;
}

// What a view of one kind must do under each hint: {75, true, false} closes on hint 7 and stays on
// hint 8.
struct HintCase {
  int nKind;
  bool bClosedBy7;
  bool bClosedBy8;
};

TEST_F(PreViewTest, Hints7And8CloseExactlyTheirViewsAndEveryPane) {
  CScriptedUIDriver driver;  // hinge settings dialogs answer Cancel
  CUIDriverScope scope(&driver);
  const HintCase cases[] = {
      {1, true, true},     {36, true, true},    {44, true, true},    {74, true, true},   {75, true, false},
      {78, true, true},    {84, true, true},    {85, false, false},  {86, false, false}, {120, true, false},
      {131, true, false},  {138, true, false},  {139, true, true},   {148, true, true},  {149, true, false},
      {0, true, false},
  };
  for (int nHint : {7, 8}) {
    for (const HintCase& c : cases) {
      // A new pane for each case, because both hints close it whatever the framed view does. For
      // {85, false, false} the frame stays open and the pane still has to go.
      PaneHolder holder(7001, 1);
      ASSERT_NE(holder.pane.GetOrCreateView(), nullptr);
      ASSERT_TRUE(holder.pane.IsVisible());
      HWND hFrame = nullptr;
      Open(c.nKind, nullptr, &hFrame);
      doc.UpdateAllViews(nullptr, nHint, nullptr);
      // Closing leaves work in the queue; it has to run before the frame and the pane are looked
      // at.
      AfxQueue::Pump();
      EXPECT_EQ(!IsOpen(hFrame), nHint == 7 ? c.bClosedBy7 : c.bClosedBy8) << "hint " << nHint << " kind " << c.nKind;
      EXPECT_FALSE(holder.pane.IsVisible()) << "hint " << nHint << " kind " << c.nKind;
      // The pane's own view closed its frame: the pane forgot it.
      EXPECT_EQ(holder.pane.GetCurrentView(), nullptr);
      // A frame that outlived the hint is closed by hand, so that the next case does not start
      // with a leftover view in the document.
      if (IsOpen(hFrame)) CWnd::FromHandle(hFrame)->DestroyWindow();
      AfxQueue::Pump();
    }
  }
}

TEST_F(PreViewTest, Hint8LeavesTheCheckerAndPanesOpenInTracerMode) {
  // A checker in a pane too: any other view would close the panes.
  PaneHolder holder(7002, 149);
  holder.pane.GetOrCreateView();
  HWND hFrame = nullptr;
  // Kind 149 in a frame stays open under hint 8 in the table above too; what tracer mode adds here
  // is that the pane stays as well.
  Open(149, nullptr, &hFrame);
  doc.StartTracerMode();
  doc.UpdateAllViews(nullptr, 8, nullptr);
  EXPECT_TRUE(IsOpen(hFrame));
  EXPECT_TRUE(holder.pane.IsVisible());
}

TEST_F(PreViewTest, Hint38ClosesTheViewsItsTextNames) {
  struct Case {
    const char* text;
    int nKind;
    bool bClosed;
  };
  // Each text closes its own kinds and spares those of the others: 23 survives FINISH_SBLA_TABLE
  // but goes with FINISH_LNLD_TABLE, and 30 goes with the former but survives
  // FINISH_BNDR_OFFS_TABLE.
  const Case cases[] = {
      {"FINISH_MBTB_TABLE", 148, true},  {"FINISH_MBTB_TABLE", 140, true},     {"FINISH_MBTB_TABLE", 144, false},
      {"FINISH_MBTB_TABLE", 2, false},   {"FINISH_SBLA_TABLE", 30, true},      {"FINISH_SBLA_TABLE", 23, false},
      {"FINISH_LNLD_TABLE", 23, true},   {"FINISH_BNDR_OFFS_TABLE", 26, true}, {"FINISH_BNDR_OFFS_TABLE", 30, false},
      {"FINISH_CHECKING", 148, false},   {"SOMETHING_ELSE", 148, false},
  };
  for (const Case& c : cases) {
    HWND hFrame = nullptr;
    Open(c.nKind, nullptr, &hFrame);
    // The hint can live on the stack because UpdateAllViews calls the views before it returns.
    CDBFinishHint hint(c.text);
    doc.UpdateAllViews(nullptr, 38, &hint);
    // Checked before the queue is pumped: the frame must already be gone when the update returns.
    EXPECT_EQ(!IsOpen(hFrame), c.bClosed) << c.text << " kind " << c.nKind;
    AfxQueue::Pump();
  }
  // A null or foreign hint object is no finishing message.
  HWND hFrame = nullptr;
  Open(148, nullptr, &hFrame);
  doc.UpdateAllViews(nullptr, 38, nullptr);
  CDBHint foreign(0);
  doc.UpdateAllViews(nullptr, 38, &foreign);
  EXPECT_TRUE(IsOpen(hFrame));
}

TEST_F(PreViewTest, FinishCheckingClosesTheVisibleCheckerPane) {
  PaneHolder checker(34551, 149);
  PaneHolder other(7003, 1);
  checker.pane.GetOrCreateView();
  other.pane.GetOrCreateView();
  // A view in a frame of its own, so the hint also reaches one outside the panes.
  Open(1);
  CDBFinishHint hint("FINISH_CHECKING");
  doc.UpdateAllViews(nullptr, 38, &hint);
  EXPECT_FALSE(checker.pane.IsVisible());
  EXPECT_EQ(checker.pane.GetCurrentView(), nullptr);
  EXPECT_TRUE(other.pane.IsVisible());
}

TEST_F(PreViewTest, APaneMakesOneViewAndClosesOnHint18) {
  PaneHolder holder(7004, 36);
  CView* pView = holder.pane.GetOrCreateView();
  ASSERT_NE(pView, nullptr);
  // A second request hands back the view already there; the count below confirms that the document
  // gained only one.
  EXPECT_EQ(holder.pane.GetOrCreateView(), pView);
  int nViews = 0;
  // GetNextView moves pos on and sets it to null after the last view, which ends the loop.
  for (POSITION pos = doc.GetFirstViewPosition(); pos; doc.GetNextView(pos)) ++nViews;
  EXPECT_EQ(nViews, 1);
  auto* pPreView = dynamic_cast<CTBPreView*>(pView);
  ASSERT_NE(pPreView, nullptr);
  EXPECT_EQ(pPreView->GetTableKind(), 36);
  EXPECT_EQ(pPreView->GetTabWnd()->GetActiveTab(), 3);

  // Other hints leave it; hint 18 closes it and its view leaves the document.
  doc.UpdateAllViews(nullptr, 17, nullptr);
  EXPECT_TRUE(holder.pane.IsVisible());
  doc.UpdateAllViews(nullptr, 18, nullptr);
  AfxQueue::Pump();
  EXPECT_FALSE(holder.pane.IsVisible());
  EXPECT_EQ(holder.pane.GetCurrentView(), nullptr);
  // The pane's view was the only one, so the document's list must be empty once the queue has run.
  EXPECT_EQ(doc.GetFirstViewPosition(), nullptr);

  // Asked again, it builds the same kind anew.
  pPreView = dynamic_cast<CTBPreView*>(holder.pane.GetOrCreateView());
  // The old pointers belong to the closed view, so everything from here on uses the newly returned
  // one.
  ASSERT_NE(pPreView, nullptr);
  EXPECT_EQ(pPreView->GetTableKind(), 36);
  EXPECT_TRUE(IsViewOf(doc, pPreView));
}

TEST_F(PreViewTest, APaneWithoutKindShowsKindZero) {
  PaneHolder holder(7005, 36, false);
  // The holder was given 36 but passed null to the pane, so the kind falls back to 0.
  EXPECT_EQ(holder.pane.GetTableKind(), 0);
  auto* pView = dynamic_cast<CTBPreView*>(holder.pane.GetOrCreateView());
  ASSERT_NE(pView, nullptr);
  EXPECT_EQ(pView->GetTableKind(), 0);
  EXPECT_EQ(pView->GetWindowTitleName(), Text("IDS_TB_PREVIEW_No_table"));
}

TEST_F(PreViewTest, APaneWithoutDocumentMakesNothing) {
  PaneHolder holder(7006, 1);
  // The pane finds its document through this static pointer, so clearing it stands for having
  // none. The check in between is an EXPECT, which does not leave the test, so the pointer is put
  // back even when the check fails.
  CDBDoc* pSaved = CDBDoc::m_pDBDoc;
  CDBDoc::m_pDBDoc = nullptr;
  EXPECT_EQ(holder.pane.GetOrCreateView(), nullptr);
  CDBDoc::m_pDBDoc = pSaved;
  EXPECT_EQ(holder.pane.GetHostedFrame(), nullptr);
  // The refused request must leave no half-made child window in the pane, and the last check shows
  // that it does not block a later one.
  EXPECT_EQ(holder.pane.GetWindow(GW_CHILD), nullptr);
  EXPECT_NE(holder.pane.GetOrCreateView(), nullptr);
}

TEST_F(PreViewTest, BuffersReachTheWorksheetsOfAComposite) {
  CTBPreView* pView = Open(84);
  auto* pPont = dynamic_cast<CTBPont*>(pView->GetKindTable(1));
  ASSERT_NE(pPont, nullptr);
  CClassPont* pClass = DB()->Get<CClassPont>();
  T_PONT_D rec;
  // The record is read first and only dX changed, so the other fields go back as they were.
  ASSERT_TRUE(pClass->Get(100001, rec));
  rec.dX = 123.5;
  // No hint is sent by hand: the transaction alone has to bring the new value into the table
  // inside the composite view.
  ASSERT_TRUE(pClass->TR_Modify(100001, rec));
  bool bFound = false;
  for (ROWCOL r = 1; r <= pPont->GetRowCount(); ++r)
    for (ROWCOL c = 1; c <= pPont->GetColCount(); ++c)
      if (pPont->GetValueRowCol(r, c) == "123.5") bFound = true;
  EXPECT_TRUE(bFound);
}

// The node detail view: a selection hint repeated for a listed node keeps
// its one row; a removal takes the row away once.
TEST_F(PreViewTest, ARepeatedSelectionAddListsANodeOnce) {
  // Selected before the view opens, so that the table starts with the single row for 100002.
  ViewCtrl()->SetSelectedPont({100002});
  CTBPreView* pView = Open(85);
  auto* pPont = dynamic_cast<CTBPont*>(pView->GetKindTable(1));
  ASSERT_NE(pPont, nullptr);
  ASSERT_EQ(pPont->GetRecordRowCount(), 1u);
  // Counts the rows whose key cell holds the given text; each comparison adds 0 or 1, so a node
  // listed twice gives 2.
  auto rowsOf = [&](const char* key) {
    ROWCOL nKeyCol = 0, n = 0;
    EXPECT_TRUE(pPont->GetColumnNoFor(CTBPont::ID_KEY, nKeyCol));
    for (ROWCOL r = 1; r <= pPont->GetRecordRowCount(); ++r) n += pPont->GetValueRowCol(r, nKeyCol) == key;
    return n;
  };
  // 100002 is listed already and 100003 is new, so the first pass goes from one row to two and the
  // second must add nothing.
  ViewCtrl()->SetCurrentPont({100002, 100003});
  for (int i = 0; i < 2; ++i) {
    pView->OnUpdate(nullptr, 5, nullptr);
    EXPECT_EQ(pPont->GetRecordRowCount(), 2u);
    EXPECT_EQ(rowsOf("100002"), 1u);
    EXPECT_EQ(rowsOf("100003"), 1u);
  }
  ViewCtrl()->SetCurrentPont({100003});
  pView->OnUpdate(nullptr, 6, nullptr);
  EXPECT_EQ(rowsOf("100002"), 1u);
  EXPECT_EQ(rowsOf("100003"), 0u);
}

TEST_F(PreViewTest, ContextMenuOffersTheViewsCommand) {
  CScriptedUIDriver driver;
  CUIDriverScope scope(&driver);
  struct Case {
    int nKind;
    UINT nCommand;
  };
  // 0 means that the view adds no entry. Kind 123 shows hinge tables too, yet it does not offer
  // the 46531 of kinds 120 and 126.
  for (const Case& c : {Case{86, 19000u}, Case{120, 46531u}, Case{126, 46531u}, Case{123, 0u}, Case{1, 0u}}) {
    CTBPreView* pView = Open(c.nKind);
    CMenu menu;
    menu.CreatePopupMenu();
    pView->CustomizeContextMenu(&menu);
    if (c.nCommand) {
      ASSERT_EQ(menu.GetMenuItemCount(), 1u) << c.nKind;
      EXPECT_EQ(menu.GetMenuItemID(0), c.nCommand) << c.nKind;
    } else {
      EXPECT_EQ(menu.GetMenuItemCount(), 0u) << c.nKind;
    }
  }
}

TEST_F(PreViewTest, UpdateMemberTableReloadsOnlyForMemberCategoryKinds) {
  CTBPreView* pView = Open(148);
  CTBCommonWnd* pTable = pView->GetWorksheetTables()[0];
  ROWCOL nRows = pTable->GetRowCount();
  // Emptying the grid makes a reload visible: the row count stays 0 unless the table fills again.
  // Kind 2 must leave it so, while 140 refills it although the view itself is of kind 148.
  pTable->SetRowCount(0);
  pView->UpdateMemberTable(static_cast<CTBPreView::enTableKind>(2));
  EXPECT_EQ(pTable->GetRowCount(), 0u);
  pView->UpdateMemberTable(static_cast<CTBPreView::enTableKind>(140));
  EXPECT_EQ(pTable->GetRowCount(), nRows);
}

}  // namespace
