// The result view's chart command opens the modal-mass participation chart
// on the document's eigenvalue results.
#include "CScriptedUIDriver.h"
#include "PostViewTestSupport.h"
#include "dialogs/CEmmrGraphDlg.h"

namespace {

TEST_F(PostViewTest, TheChartCommandRunsTheParticipationChartModally) {
  CTBPostView* pView = Open(10);
  ASSERT_NE(pView, nullptr);
  CScriptedUIDriver driver;
  CUIDriverScope scope(&driver);
  std::vector<double> tx;
  driver.QueueDialog(CEmmrGraphDlg::IDD, [&](CDialog* pDlg) {
    tx = static_cast<CEmmrGraphDlg*>(pDlg)->GetGraph().GetGroup(1);
    return CEmmrGraphDlg::IDC_CLOSE;
  });
  pView->SendMessage(WM_COMMAND, CTBPostView::kExportGraphCommand, 0);
  EXPECT_EQ(driver.PendingDialogs(), 0);
  EXPECT_EQ(tx, (std::vector<double>{70, 75, 95}));
}

}  // namespace
