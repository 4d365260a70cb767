// The selection road of the result view: which worksheets a choice reaches,
// what Cancel does, and the settings steps that come between OK and the
// apply.
#include "SelectionTestSupport.h"
#include "dialogs/CTBSetRMFMiniDlg.h"
#include "dialogs/CTBSetSsfcRefInfoDlg.h"
#include "framework/CTBPostStDrftBase.h"
#include "tables/results/stories/CTBPostSsfc.h"

namespace {

// A source that remembers each apply and each reading of its records.
template <class Base>
class RoadSource : public TestPostSource<Base> {
 public:
  int FillActiveParam(TB_ACTIVE_PARAM* p) override {
    return m_bRefuseFill ? 0 : TestPostSource<Base>::FillActiveParam(p);
  }
  void ApplyActiveParam(TB_ACTIVE_PARAM* p) override {
    ++m_nApplied;
    m_aLastKeys.Copy(p->loadCases.chosenKeys);
    TestPostSource<Base>::ApplyActiveParam(p);
  }
  void MakeRecords() override {
    ++m_nRead;
    TestPostSource<Base>::MakeRecords();
  }
  int m_nApplied = 0;
  int m_nRead = 0;
  int m_bRefuseFill = 0;
  CArray<UINT> m_aLastKeys;
};
using PlainSource = RoadSource<CTBPostDS1>;
using DriftSource = RoadSource<CTBPostStDrftBase>;
using SsfcSource = RoadSource<CTBPostSsfc>;

class SelectionRoadTest : public SelectionTest {
 protected:
  template <class S>
  static S* SourceAt(CTBPostView* pView, int nIndex) {
    CTBCore* pCore = pView->GetGrid(nIndex);
    return pCore ? dynamic_cast<S*>(pCore->GetDataSrc()) : nullptr;
  }
  // Opens a kind and lets the selection command it posts run its course
  // with the user cancelling; then clears the records.
  CTBPostView* OpenQuietly(int nKind) {
    CTBPostView* pView = Open(nKind);
    AfxQueue::Pump();
    AfxUI::ClearRecords();
    return pView;
  }
  static std::vector<UINT> Keys(const CArray<UINT>& a) { return std::vector<UINT>(a.begin(), a.end()); }

  CTBPostIndexRegistration plain{{14, 15, 16, 17}, [](int) -> CTBPostDS* { return new PlainSource; }};
  CTBPostIndexRegistration drift{{18, 19}, [](int) -> CTBPostDS* { return new DriftSource; }};
  CTBPostIndexRegistration ssfc{{30}, [](int) -> CTBPostDS* { return new SsfcSource; }};
};

TEST_F(SelectionRoadTest, AChoiceReachesTheWorksheetsThatTakeIt) {
  CTBPostView* pView = OpenQuietly(10);
  ASSERT_NE(pView, nullptr);
  PlainSource* s[4];
  for (int i = 0; i < 4; ++i) ASSERT_NE(s[i] = SourceAt<PlainSource>(pView, 14 + i), nullptr);
  // The active worksheet (14) and 16 take only a choice made on their own index.
  const int sameKindOnly[4] = {1, 0, 1, 0};
  for (int i = 0; i < 4; ++i) s[i]->m_bSameKindOnly = sameKindOnly[i];
  driver.QueueDialog(CTBActiveNewDlg::IDD, [](CDialog* d) {
    // Only DL of the static cases stays ticked.
    auto* pDlg = static_cast<CTBActiveNewDlg*>(d);
    for (const auto& r : Rows(d, CTBActiveNewDlg::IDC_LOADCASES))
      if (r.second && r.first != "DL") {
        auto* pList = static_cast<CCheckListBox*>(d->GetDlgItem(CTBActiveNewDlg::IDC_LOADCASES));
        for (int i = 0; i < pList->GetCount(); ++i) {
          CString t;
          pList->GetText(i, t);
          if (t.str() == r.first) pDlg->UserToggleItem(CTBActiveNewDlg::IDC_LOADCASES, i);
        }
      }
    return IDOK;
  });
  pView->SendMessage(WM_COMMAND, ID_TB_ACTIVE_NEW_DLG, 0);
  EXPECT_EQ(driver.PendingDialogs(), 0);
  EXPECT_EQ(s[0]->m_bDlgOpened, 1);
  const int applied[4] = {1, 1, 0, 1};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(s[i]->m_nApplied, applied[i]) << "index " << 14 + i;
    EXPECT_EQ(s[i]->m_bRefresh, applied[i]) << "index " << 14 + i;
    if (applied[i]) {
      EXPECT_EQ(Keys(s[i]->m_aLastKeys), std::vector<UINT>{1});
    }
  }

  // Cancel applies nothing, and outside kinds 15-17 leaves the refresh flags.
  for (PlainSource* p : s) p->m_bRefresh = 0;
  driver.QueueDialog(CTBActiveNewDlg::IDD, [](CDialog*) { return IDCANCEL; });
  pView->OnActiveNew(0);
  for (PlainSource* p : s) {
    EXPECT_LE(p->m_nApplied, 1);
    EXPECT_EQ(p->m_bRefresh, 0);
  }
  // A source that fills nothing gets no dialog.
  s[0]->m_bRefuseFill = 1;
  AfxUI::ClearRecords();
  pView->OnActiveNew(1);
  EXPECT_TRUE(AfxUI::Dialogs().empty());
}

TEST_F(SelectionRoadTest, CancelInTheDriftViewsSetsEveryRefreshFlag) {
  CTBPostView* pView = OpenQuietly(15);
  DriftSource* a = SourceAt<DriftSource>(pView, 18);
  DriftSource* b = SourceAt<DriftSource>(pView, 19);
  ASSERT_TRUE(a && b);
  a->m_bRefresh = b->m_bRefresh = 0;
  driver.QueueDialog(CTBActiveNewDlg::IDD, [](CDialog*) { return IDCANCEL; });
  pView->OnActiveNew(0);
  EXPECT_EQ(a->m_bRefresh, 1);
  EXPECT_EQ(b->m_bRefresh, 1);
  EXPECT_EQ(a->m_nApplied + b->m_nApplied, 0);
}

TEST_F(SelectionRoadTest, DriftLimitsGoToTheActiveWorksheetOrToEvery) {
  CTBPostView* pView = OpenQuietly(15);
  DriftSource* a = SourceAt<DriftSource>(pView, 18);
  DriftSource* b = SourceAt<DriftSource>(pView, 19);
  ASSERT_TRUE(a && b);
  auto confirm = [](const char* x) {
    return [x](CDialog* d) {
      d->UserSetText(CTBSetRMFMiniDlg::IDC_NORMAL_X, x);
      return IDOK;
    };
  };
  const int nReadA = a->m_nRead, nReadB = b->m_nRead;
  driver.QueueDialog(CTBSetRMFMiniDlg::IDD, confirm("250"));
  EXPECT_EQ(pView->OnTbSetStorParam2(0), 1);
  T_STOR_DFT_PARAM pa, pb;
  a->GetDriftParam(pa);
  b->GetDriftParam(pb);
  EXPECT_DOUBLE_EQ(pa.dAllowX, 250);
  EXPECT_DOUBLE_EQ(pb.dAllowX, 0);
  EXPECT_EQ(a->m_nRead, nReadA + 1);
  EXPECT_EQ(b->m_nRead, nReadB);

  // Applied to all, every worksheet takes the limits and shows them.
  driver.QueueDialog(CTBSetRMFMiniDlg::IDD, confirm("400"));
  EXPECT_EQ(pView->OnTbSetStorParam2(1), 1);
  a->GetDriftParam(pa);
  b->GetDriftParam(pb);
  EXPECT_DOUBLE_EQ(pa.dAllowX, 400);
  EXPECT_DOUBLE_EQ(pb.dAllowX, 400);
  EXPECT_EQ(a->m_nRead, nReadA + 2);
  EXPECT_EQ(b->m_nRead, nReadB + 1);

  driver.QueueDialog(CTBSetRMFMiniDlg::IDD, [](CDialog*) { return IDCANCEL; });
  EXPECT_EQ(pView->OnTbSetStorParam2(1), 0);
  // Kind 15 has no settings step of its own: the drift limits are asked for
  // only by the command.
  EXPECT_EQ(pView->OnTbSetSICParam(0), 0);
  EXPECT_EQ(pView->OnTbSetWICParam(0), 0);
  EXPECT_EQ(pView->OnTbSetSsfcMinRefValue(0), 0);
}

TEST_F(SelectionRoadTest, TheShearWeightRatioViewAsksForTheRatioBeforeApplying) {
  CTBPostView* pView = OpenQuietly(19);
  SsfcSource* s = SourceAt<SsfcSource>(pView, 30);
  ASSERT_NE(s, nullptr);
  s->m_Ref = {0, 0.15, 0.02};
  // Cancelling the ratio drops the choice.
  driver.QueueDialog(CTBActiveNewDlg::IDD, [](CDialog*) { return IDOK; });
  driver.QueueDialog(CTBSetSsfcRefInfoDlg::IDD, [](CDialog*) { return IDCANCEL; });
  pView->OnActiveNew(0);
  EXPECT_EQ(driver.PendingDialogs(), 0);
  EXPECT_EQ(s->m_nApplied, 0);
  // Confirming it stores the ratio, rereads the table and applies the choice.
  const int nRead = s->m_nRead;
  driver.QueueDialog(CTBActiveNewDlg::IDD, [](CDialog*) { return IDOK; });
  driver.QueueDialog(CTBSetSsfcRefInfoDlg::IDD, [](CDialog* d) {
    d->UserSetText(CTBSetSsfcRefInfoDlg::IDC_RATIO, "0.03");
    return IDOK;
  });
  pView->OnActiveNew(0);
  EXPECT_DOUBLE_EQ(s->m_Ref.userRatio, 0.03);
  EXPECT_GT(s->m_nRead, nRead);
  EXPECT_EQ(s->m_nApplied, 1);
  EXPECT_EQ(s->m_bRefresh, 1);
}

}  // namespace
