// The docking bar, the registry of panes by id, and a pane that hears the
// database document's hints through an update connector.
#include <gtest/gtest.h>

#include "CDBDoc.h"
#include "CDBUpdateConnector.h"
#include "CDockViewBase.h"

namespace {

// Gives each test a fresh visible frame, 800 by 600, as parent for its bars and panes.
class DockBarTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(frame.Create(nullptr, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0)); }
  // The check covers a frame whose creation failed. Bars and panes are locals of the test bodies,
  // so they are already gone when this runs.
  void TearDown() override {
    if (frame.IsWindow()) frame.DestroyWindow();
  }
  CWnd frame;
};

// A pane in the manner of the host's panes: a docking-view base that also
// hears the document and closes itself on hint 18.
class TestPane : public CDockViewBase, public CDBUpdateConnector {
 public:
  // Counts before asking the base, so an attempt that the base refuses is counted as well.
  BOOL CloseDockViewImpl() override {
    ++closes;
    return CDockViewBase::CloseDockViewImpl();
  }
  // The hint is recorded whatever follows. Closing goes through the registry: the pane's id leads
  // CloseDockView back to this object and its CloseDockViewImpl, so a pane without a registered id
  // would not close itself.
  void OnUpdate(CView*, LPARAM lHint, CObject*) override {
    hints.push_back((int)lHint);
    if (IsWindow() && lHint == 18) CDockViewBase::CloseDockView((UINT)GetDockViewID());
  }
  int closes = 0;
  std::vector<int> hints;
};

}  // namespace

TEST_F(DockBarTest, BarCreatesDocksFloatsAndHidesInAutoHideMode) {
  CBCGPDockingControlBar bar;
  ASSERT_TRUE(bar.Create("Tables", &frame, CRect(0, 0, 200, 300), TRUE, 100,
                         WS_CHILD | WS_VISIBLE | CBRS_RIGHT));
  EXPECT_EQ(bar.GetCurrentAlignment(), (DWORD)CBRS_ALIGN_RIGHT);
  EXPECT_TRUE(bar.IsVisible());
  EXPECT_EQ(bar.GetCaption(), "Tables");

  bar.SetAutoHideMode(TRUE, CBRS_ALIGN_BOTTOM);
  EXPECT_TRUE(bar.IsAutoHideMode());
  EXPECT_EQ(bar.GetCurrentAlignment(), (DWORD)CBRS_ALIGN_BOTTOM);
  EXPECT_FALSE(bar.IsVisible());  // collapsed to its edge
  bar.SlideOut(TRUE);
  EXPECT_TRUE(bar.IsVisible());
  // A bar in auto-hide mode refuses to float, even while it is slid out.
  EXPECT_FALSE(bar.FloatControlBar(CRect(10, 10, 200, 200)));  // pin first

  bar.SetAutoHideMode(FALSE, bar.GetCurrentAlignment(), nullptr, TRUE);
  // The first record is the switch into auto-hide mode above, the second the switch out of it.
  ASSERT_EQ(bar.GetAutoHideCalls().size(), 2u);
  EXPECT_EQ(bar.GetAutoHideCalls()[1].bMode, FALSE);
  EXPECT_TRUE(bar.FloatControlBar(CRect(10, 10, 210, 110)));
  EXPECT_TRUE(bar.IsFloating());
  EXPECT_TRUE(bar.DockToFrame(CBRS_ALIGN_LEFT));
  EXPECT_FALSE(bar.IsFloating());

  bar.ShowControlBar(FALSE, FALSE, FALSE);
  EXPECT_FALSE(bar.IsVisible());
  // One record although the bar was hidden and slid out before: those changes came from other
  // calls and are not counted as ShowControlBar calls.
  ASSERT_EQ(bar.GetShowCalls().size(), 1u);
  EXPECT_FALSE(bar.GetShowCalls()[0].bShow);
  // The C++ object outlives its window, so its counters and state can still be read afterwards.
  bar.DestroyWindow();
  EXPECT_EQ(bar.GetDestroyCount(), 1);
  EXPECT_FALSE(bar.IsVisible());
}

TEST_F(DockBarTest, BarKeepsAHostedChildOverItsClientArea) {
  CBCGPDockingControlBar bar;
  ASSERT_TRUE(bar.Create("Pane", &frame, CRect(0, 0, 200, 300), TRUE, 101, WS_CHILD | WS_VISIBLE));
  CWnd child;
  ASSERT_TRUE(child.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), &bar, 1));
  // The child was created 1 by 1; hosting it is what stretches it over the client area.
  bar.SetHostedWnd(&child);
  CRect rc;
  // GetWindowRect answers in screen coordinates. Converting to the bar's own makes the expected
  // rectangle start at (0, 0), wherever the frame stands.
  child.GetWindowRect(&rc);
  bar.ScreenToClient(&rc);
  EXPECT_EQ(rc, CRect(0, 0, 200, 300));
  // SWP_NOMOVE makes the two zeros meaningless; just the size changes.
  bar.SetWindowPos(nullptr, 0, 0, 250, 320, SWP_NOMOVE | SWP_NOZORDER);
  child.GetWindowRect(&rc);
  bar.ScreenToClient(&rc);
  EXPECT_EQ(rc, CRect(0, 0, 250, 320));
  child.DestroyWindow();
  bar.SetWindowPos(nullptr, 0, 0, 100, 100, SWP_NOMOVE | SWP_NOZORDER);  // a gone child is left alone
  // A lower bound, so additional size messages do no harm to the test.
  EXPECT_GE(bar.GetSizeCount(), 3);
}

TEST_F(DockBarTest, RegistryByIdKeepsOnePanePerId) {
  // Both panes can be registered, but only a gets a window; registration does not depend on one.
  TestPane a, b;
  ASSERT_TRUE(a.Create("A", &frame, CRect(0, 0, 100, 100), TRUE, 1, WS_CHILD | WS_VISIBLE));
  EXPECT_EQ(a.GetDockViewID(), -1);
  EXPECT_TRUE(CDockViewBase::SetDockViewWithID(34551, &a));
  EXPECT_EQ(a.GetDockViewID(), 34551);
  EXPECT_TRUE(CDockViewBase::SetDockViewWithID(34551, &a));  // again: fine
  EXPECT_FALSE(CDockViewBase::SetDockViewWithID(34551, &b));  // taken
  EXPECT_EQ(b.GetDockViewID(), -1);
  // An unregistered pane reports -1 as its id, so that value cannot also serve as a key.
  EXPECT_FALSE(CDockViewBase::SetDockViewWithID((UINT)-1, &b));
  EXPECT_FALSE(CDockViewBase::SetDockViewWithID(7, nullptr));
  EXPECT_TRUE(CDockViewBase::SetDockViewWithID(34552, &b));
  EXPECT_EQ(CDockViewBase::GetDockViewFromID(34551), &a);
  EXPECT_EQ(CDockViewBase::GetDockViewFromID(34552), &b);
  EXPECT_EQ(CDockViewBase::GetDockViewFromID(1), nullptr);

  // Moving a pane to another id frees the old one.
  EXPECT_TRUE(CDockViewBase::SetDockViewWithID(40000, &b));
  EXPECT_EQ(CDockViewBase::GetDockViewFromID(34552), nullptr);
  EXPECT_EQ(b.GetDockViewID(), 40000);

  // b has no window: it cannot be shown, but closing asks it anyway.
  EXPECT_FALSE(CDockViewBase::ShowDockView(40000));
  // FALSE is also the answer for an unknown id, as with 12345 below. The counter is what shows
  // that this pane was found and asked.
  EXPECT_FALSE(CDockViewBase::CloseDockView(40000));
  EXPECT_EQ(b.closes, 1);
  EXPECT_FALSE(CDockViewBase::CloseDockView(12345));
  {
    // The inner scope ends the pane's life while its id is still registered.
    TestPane gone;
    EXPECT_TRUE(CDockViewBase::SetDockViewWithID(50000, &gone));
  }
  EXPECT_EQ(CDockViewBase::GetDockViewFromID(50000), nullptr);  // left with its object
}

TEST_F(DockBarTest, ClosingLeavesAutoHideAndHidesAndShowingBringsItBack) {
  TestPane a, b;
  ASSERT_TRUE(a.Create("A", &frame, CRect(0, 0, 100, 100), TRUE, 1, WS_CHILD | WS_VISIBLE | CBRS_LEFT));
  ASSERT_TRUE(b.Create("B", &frame, CRect(0, 0, 100, 100), TRUE, 2, WS_CHILD | WS_VISIBLE | CBRS_TOP));
  ASSERT_TRUE(CDockViewBase::SetDockViewWithID(11, &a));
  ASSERT_TRUE(CDockViewBase::SetDockViewWithID(12, &b));
  // Puts b in auto-hide mode while a stays docked, so that closing all panes meets both cases.
  b.SetAutoHideMode(TRUE, CBRS_ALIGN_TOP);

  CDockViewBase::CloseDockViewAll();
  EXPECT_EQ(a.closes, 1);
  EXPECT_EQ(b.closes, 1);
  EXPECT_FALSE(a.IsVisible());
  EXPECT_FALSE(b.IsVisible());
  EXPECT_FALSE(b.IsAutoHideMode());
  const auto& calls = b.GetAutoHideCalls();
  // One record from the call above and one from the closing, which must leave auto-hide mode on
  // the edge the pane already had.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].bMode, FALSE);
  EXPECT_EQ(calls[1].dwAlignment, (DWORD)CBRS_ALIGN_TOP);
  EXPECT_EQ(calls[1].pBar, nullptr);
  EXPECT_EQ(calls[1].bUseTimer, TRUE);
  // Closing must hide the pane at once and without activating it, hence FALSE for the show, delay
  // and activate arguments.
  ASSERT_FALSE(b.GetShowCalls().empty());
  EXPECT_EQ(b.GetShowCalls().back().bShow, FALSE);
  EXPECT_EQ(b.GetShowCalls().back().bDelay, FALSE);
  EXPECT_EQ(b.GetShowCalls().back().bActivate, FALSE);

  // Shows one pane by id; b stays closed and yet can still be looked up.
  EXPECT_TRUE(CDockViewBase::ShowDockView(11));
  EXPECT_TRUE(a.IsVisible());
  EXPECT_EQ(CDockViewBase::GetDockViewFromID(12), &b);  // closed panes stay registered
}

TEST_F(DockBarTest, APaneHearsTheDocumentAndClosesItselfOnHint18) {
  // The document has to exist before the pane, because the pane connects while it is being
  // constructed.
  CDBDoc doc;
  TestPane pane;  // joins the current document
  ASSERT_TRUE(pane.Create("P", &frame, CRect(0, 0, 100, 100), TRUE, 1, WS_CHILD | WS_VISIBLE));
  ASSERT_TRUE(CDockViewBase::SetDockViewWithID(34551, &pane));
  EXPECT_EQ(pane.GetConnectedDoc(), &doc);

  // An ordinary hint is heard but closes nothing; the next call shows that 18 does.
  doc.UpdateAllViews(nullptr, 7, nullptr);
  EXPECT_EQ(pane.closes, 0);
  doc.UpdateAllViews(nullptr, 18, nullptr);
  EXPECT_EQ(pane.closes, 1);
  EXPECT_FALSE(pane.IsVisible());
  EXPECT_EQ(pane.hints, (std::vector<int>{7, 18}));

  pane.Disconnect();
  doc.UpdateAllViews(nullptr, 18, nullptr);
  // Still two hints although 18 was sent again: after Disconnect nothing arrives.
  EXPECT_EQ(pane.hints.size(), 2u);
}

TEST(CDBUpdateConnector, OutlivingItsDocumentIsSafe) {
  auto* doc = new CDBDoc;
  auto* c = new CDBUpdateConnector;
  EXPECT_EQ(c->GetConnectedDoc(), doc);
  // Deleting the document clears the pointer in the connector, so the connector's own destructor
  // has no document left to leave.
  delete doc;
  EXPECT_EQ(c->GetConnectedDoc(), nullptr);
  delete c;  // must not touch the gone document

  CDBDoc first;
  // Built while first is the latest document, so ConnectTo has to move it to second. Locals are
  // destroyed in reverse order: second goes before conn, and the connector again outlives its
  // document.
  CDBUpdateConnector conn;
  CDBDoc second;  // becomes the current document
  conn.ConnectTo(&second);
  EXPECT_EQ(conn.GetConnectedDoc(), &second);
}
