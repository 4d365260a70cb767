// The shear-weight ratio view on stored story results: the ratio dialog's
// OK rereads the worksheet, and the story reader is handed the new ratio.
#include "SelectionTestSupport.h"
#include "CStoryResult.h"
#include "../support/ResultSelection.h"
#include "dialogs/CTBSetSsfcRefInfoDlg.h"
#include "tables/results/stories/CTBPostSsfc.h"

namespace {

class SsfcView : public SelectionTest {
 protected:
  void SetUp() override {
    SelectionTest::SetUp();
    CString err;
    ASSERT_TRUE(doc.LoadModel(ZYN_FIXTURE_DIR "/results_stories.json", err)) << err.str();
  }
  void TearDown() override {
    CStoryReaderBase::EnableCallLog(false);
    CStoryReaderBase::ClearCallLog();
    SelectionTest::TearDown();
  }
};

TEST_F(SsfcView, TheRatioDialogsOkRereadsWithTheUsersRatio) {
  CTBPostView* pView = Open(19);
  ASSERT_NE(pView, nullptr);
  AfxQueue::Pump();  // the selection the view opens with, cancelled
  CTBCore* pCore = pView->GetGrid(30);
  ASSERT_NE(pCore, nullptr);
  auto* ds = dynamic_cast<CTBPostSsfc*>(pCore->GetDataSrc());
  ASSERT_NE(ds, nullptr);
  ChooseObjectsAndCases(ds, {}, {{2, 1, 2}, {3, 1, 2}});
  EXPECT_EQ(pCore->GetRecordCount(), 10);
  CStoryReaderBase::EnableCallLog(true);
  CStoryReaderBase::ClearCallLog();
  driver.QueueDialog(CTBSetSsfcRefInfoDlg::IDD, [](CDialog* d) {
    d->UserSetCheck(CTBSetSsfcRefInfoDlg::IDC_USER, 1);
    d->UserSetText(CTBSetSsfcRefInfoDlg::IDC_RATIO, "0.03");
    return IDOK;
  });
  EXPECT_EQ(pView->OnTbSetSsfcMinRefValue(0), 1);
  EXPECT_EQ(ds->m_Ref.isAuto, 0);
  EXPECT_DOUBLE_EQ(ds->m_Ref.userRatio, 0.03);
  std::vector<std::string> read;
  for (const CStoryCall& c : CStoryReaderBase::GetCallLog())
    if (c.strCall == "GetSFC") {
      read.push_back(c.strComb.str());
      EXPECT_EQ(c.dAllowRatio, 0.03);
    }
  EXPECT_EQ(read, (std::vector<std::string>{"EX", "EY"}));
  EXPECT_EQ(pCore->GetRecordCount(), 10);
}

}  // namespace
