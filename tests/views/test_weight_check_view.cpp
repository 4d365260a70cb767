// The weight irregularity worksheets (kind 35) in one view: X and Y, the drift
// method reaching every weight table of the view, and the Y table copying
// its own view's X table on the first selection.
#include "SelectionTestSupport.h"
#include "dialogs/CTBSetSICParam.h"
#include "tables/results/regularity/CTBPostWIC.h"

namespace {

class WeightCheckViewTest : public SelectionTest {
 protected:
  static CTBPostWIC* Table(CTBPostView* pView, int nIndex) {
    CTBCore* pCore = pView->GetGrid(nIndex);
    return pCore ? dynamic_cast<CTBPostWIC*>(pCore->GetDataSrc()) : nullptr;
  }
  // Kind 35 has no opener: its X and Y worksheets in one view, X first.
  CTBPostView* OpenQuietly() {
    CTBPostView* pView = NewView();
    pView->OpenIndex(55, 35);
    int flags[CTBPostView::kTableCount] = {};
    flags[55] = flags[56] = 1;
    pView->AddnDelView(flags);
    AfxQueue::Pump();
    AfxUI::ClearRecords();
    return pView;
  }
  void QueueMethod(int nButton) {
    driver.QueueDialog(CTBSetSICParam::IDD, [nButton](CDialog* d) {
      d->UserClick(nButton);
      return IDOK;
    });
  }
};

TEST_F(WeightCheckViewTest, TheMethodGoesToEveryWeightTableOfTheView) {
  CTBPostView* pView = OpenQuietly();
  CTBPostWIC* x = Table(pView, 55);
  CTBPostWIC* y = Table(pView, 56);
  ASSERT_TRUE(x && y);
  EXPECT_EQ(x->m_nDir, 0);
  EXPECT_EQ(y->m_nDir, 1);
  // Before the selection is applied (argument 0, as the view runs it):
  // both take the method, so Y reads by it when it next reads alone.
  QueueMethod(CTBSetSICParam::IDC_DRIFT_VERTICAL);
  EXPECT_EQ(pView->OnTbSetWICParam(0), 1);
  EXPECT_EQ(x->m_nDriftMethod, CTBPostWIC::DRIFT_OF_VERTICAL_MEMBERS);
  EXPECT_EQ(y->m_nDriftMethod, CTBPostWIC::DRIFT_OF_VERTICAL_MEMBERS);
  QueueMethod(CTBSetSICParam::IDC_DRIFT_END_POINTS);
  EXPECT_EQ(pView->OnTbSetWICParam(1), 1);
  EXPECT_EQ(x->m_nDriftMethod, CTBPostWIC::DRIFT_AT_END_POINTS);
  EXPECT_EQ(y->m_nDriftMethod, CTBPostWIC::DRIFT_AT_END_POINTS);
  // Cancel changes nothing.
  driver.QueueDialog(CTBSetSICParam::IDD, [](CDialog*) { return IDCANCEL; });
  EXPECT_EQ(pView->OnTbSetWICParam(0), 0);
  EXPECT_EQ(y->m_nDriftMethod, CTBPostWIC::DRIFT_AT_END_POINTS);
}

TEST_F(WeightCheckViewTest, ANewerViewsXTableOutlivesAnOlderOnesClosing) {
  CTBPostView* pOld = OpenQuietly();
  CTBPostView* pNew = OpenQuietly();
  CTBPostWIC* xNew = Table(pNew, 55);
  ASSERT_NE(xNew, nullptr);
  EXPECT_EQ(CTBPostWIC::GetXInstance(), xNew);
  pOld->GetParentFrame()->DestroyWindow();
  AfxQueue::Pump();
  EXPECT_EQ(CTBPostWIC::GetXInstance(), xNew);
}

}  // namespace
