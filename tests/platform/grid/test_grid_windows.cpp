// Grid windows, the tab window and its beam.
#include <gtest/gtest.h>

#include "CGdiObject.h"
#include "afxwin.h"
#include "gxall.h"

namespace {

// Covers the two window classes as the framework makes them, through their runtime class rather
// than a constructor. The grid is taken through create, initialize, size and input in that order.
TEST(GridWindows, RuntimeClassesAndCreation) {
  CWnd parent;
  ASSERT_TRUE(parent.Create(nullptr, "p", WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0));
  // CreateObject makes the object on the heap, so the test owns it and has to delete it once it is
  // done.
  auto* w = static_cast<CGXGridWnd*>(RUNTIME_CLASS(CGXGridWnd)->CreateObject());
  ASSERT_TRUE(w->Create(0x50300000, CRect(0, 0, 600, 400), &parent, 0));
  w->Initialize();
  EXPECT_TRUE(w->IsKindOf(RUNTIME_CLASS(CWnd)));
  EXPECT_EQ(w->GetClassName(), "GXWND");
  w->SetRowCount(3);
  w->SetColCount(3);
  // A click on the window reaches the grid: cell (2, 1) at 64+5, 40+5.
  w->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(64 + 5, 40 + 5));
  // The message carries x before y while a cell is named row first: x = 69 falls in column 1 and y
  // = 45 in row 2, hence (2, 1).
  EXPECT_TRUE(w->IsCurrentCell(2, 1));
  w->SendMessage(WM_SETFOCUS, 0, 0);
  EXPECT_EQ(w->GetFocusCount(), 1);
  // Client area bounds hit tests.
  EXPECT_EQ(w->HitTest(CPoint(700, 10)), GX_NOHIT);
  delete w;

  // No window is created for the view; the class information belongs to the object and can be
  // asked without one.
  CGXGridView* v = static_cast<CGXGridView*>(RUNTIME_CLASS(CGXGridView)->CreateObject());
  EXPECT_EQ(v->GetRuntimeClass(), RUNTIME_CLASS(CGXGridView));
  EXPECT_TRUE(v->IsKindOf(RUNTIME_CLASS(CView)));
  delete v;
}

// Keeps the active tab's index after each reported switch, in order, so a test can compare the
// whole sequence.
class Owner {
 public:
  std::vector<int> switches;
};

// The module's kind of tab window: its own switch handling first, then the owner.
class OwnedTabWnd : public CGXTabWnd {
 public:
  // Not owned. While it is null a switch still takes place and is simply not recorded.
  Owner* owner = nullptr;
  // The base has to run before the index is read: for wParam 2 it makes tab 2 active and 2 is
  // recorded. Recording first would store the tab being left.
  LRESULT OnTabSwitchMsg(WPARAM wParam, LPARAM) {
    CGXTabWnd::OnSwitchTab(wParam, 0);
    if (owner) owner->switches.push_back(GetActiveTab());
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

// The entry sends WM_GX_TABSWITCH to the derived handler; messages without an entry here go on to
// the map of CGXTabWnd.
BEGIN_MESSAGE_MAP(OwnedTabWnd, CGXTabWnd)
  ON_MESSAGE(WM_GX_TABSWITCH, OnTabSwitchMsg)
END_MESSAGE_MAP()

class TabWndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(view.Create(nullptr, "v", WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0));
    // Set before Create, so that a switch reported during creation would already reach the owner.
    tab.owner = &owner;
    ASSERT_TRUE(tab.Create(&view, "", 0x50300000, CRect(0, 0, 800, 600), 0xE900, RUNTIME_CLASS(CGXGridView)));
  }
  // The tab window goes first, while the grids it refers to still exist. Then the grids are freed,
  // and the pump handles what is still queued.
  void TearDown() override {
    tab.DestroyWindow();
    for (auto* g : grids) delete g;
    AfxQueue::Pump();
  }
  // Makes a grid that is a child window of the tab but not yet one of its tabs; AttachWnd does
  // that. The fixture keeps the pointer and deletes it in TearDown.
  CGXGridWnd* NewGrid() {
    auto* g = new CGXGridWnd;
    g->Create(0, CRect(0, 0, 1, 1), &tab, tab.GetNextID());
    g->Initialize();
    grids.push_back(g);
    return g;
  }
  CWnd view;
  Owner owner;
  OwnedTabWnd tab;
  std::vector<CGXGridWnd*> grids;
};

TEST_F(TabWndTest, PlaceholderDisappearsWhenTheFirstWorksheetIsAdded) {
  ASSERT_EQ(tab.GetTabCount(), 1);
  CWnd* placeholder = tab.GetTabWnd(0);
  EXPECT_EQ(placeholder->GetRuntimeClass(), RUNTIME_CLASS(CGXGridView));
  EXPECT_TRUE(tab.HasPlaceholder());
  // The placeholder stays locked as its creator leaves it.
  static_cast<CGXGridView*>(placeholder)->LockUpdate(TRUE);

  CGXGridWnd* a = NewGrid();
  tab.AttachWnd(a, "Nodes");
  // The count stays at 1 because one tab came and the placeholder went.
  EXPECT_EQ(tab.GetTabCount(), 1);
  EXPECT_EQ(tab.GetTabWnd(0), a);
  EXPECT_EQ(tab.GetActivePane(), a);
  EXPECT_FALSE(tab.HasPlaceholder());

  CGXGridWnd* b = NewGrid();
  tab.AttachWnd(b, "Members");
  EXPECT_EQ(tab.GetTabCount(), 2);
  EXPECT_EQ(tab.FindTab(b), 1);
  EXPECT_EQ(tab.GetTabName(1), "Members");
  tab.SetTabName(1, "Beams");
  EXPECT_EQ(tab.GetTabName(1), "Beams");
}

TEST_F(TabWndTest, SwitchMessageRunsTheBaseThenReachesTheOwner) {
  CGXGridWnd* a = NewGrid();
  CGXGridWnd* b = NewGrid();
  CGXGridWnd* c = NewGrid();
  tab.AttachWnd(a, "A");
  tab.AttachWnd(b, "B");
  tab.AttachWnd(c, "C");
  // Attaching may have recorded switches of its own; clearing leaves just the two made below.
  owner.switches.clear();
  tab.GetBeam().SimulateTabClick(2);  // the user picks a tab
  EXPECT_EQ(tab.GetActivePane(), c);
  EXPECT_TRUE(c->IsWindowVisible());
  EXPECT_FALSE(a->IsWindowVisible());
  EXPECT_TRUE(tab.ActivateTab(b));      // the program picks one
  // The click gave index 2 and ActivateTab(b) index 1, so both ways of switching pass through the
  // same handler.
  EXPECT_EQ(owner.switches, (std::vector<int>{2, 1}));
  EXPECT_EQ(tab.SendMessage(WM_GX_TABSWITCH, 0, 0), 0);
  EXPECT_EQ(tab.GetActiveTab(), 0);

  // Removing the active worksheet activates a neighbour; windows stay.
  EXPECT_TRUE(tab.RemoveTab(0));
  EXPECT_EQ(tab.GetTabCount(), 2);
  // With index 0 removed, b moves down from index 1 to 0.
  EXPECT_EQ(tab.GetTabWnd(0), b);
  EXPECT_EQ(tab.GetActivePane(), b);
  EXPECT_TRUE(a->IsWindow());
  EXPECT_EQ(tab.FindTab(a), -1);
  EXPECT_FALSE(tab.RemoveTab(5));
}

TEST_F(TabWndTest, BeamAndSizeSettingsAreRecorded) {
  CGXTabBeam& beam = tab.GetBeam();
  beam.m_clrTabText = 0xff0000;
  beam.m_clrTabFace = 0xffc0a0;
  beam.m_clrTabEdge = 0xa0a09e;
  beam.m_nTabMargin = 5;
  beam.m_nTabHeight = 17;
  LOGFONT lf;
  lf.lfHeight = 16;
  lf.lfWeight = 700;
  strcpy(lf.lfFaceName, "Arial");
  // The old font is freed before its pointer is overwritten; the new one is left with the beam.
  delete beam.m_pFontSelected;
  beam.m_pFontSelected = new CFont;
  beam.m_pFontSelected->CreateFontIndirect(&lf);
  LOGFONT back;
  beam.m_pFontSelected->GetLogFont(&back);
  EXPECT_EQ(back.lfWeight, 700);

  int w = tab.m_nBeamWidth;
  tab.m_nBeamWidth = w + 2 * w / 3;
  tab.m_nBeamHeight = 19;
  // Layouts have been counted since creation, so the test compares against the count just before.
  int before = tab.GetLayoutCount();
  tab.RecalcLayout();
  EXPECT_EQ(tab.GetLayoutCount(), before + 1);
  // Integer arithmetic: a starting width of 240 gives 240 + 480 / 3 = 400. The check therefore
  // also pins that starting width.
  EXPECT_EQ(tab.m_nBeamWidth, 400);
  EXPECT_NE(tab.GetNextID(), tab.GetNextID());
}

}  // namespace
