// The story-parameter dialogs: drift-angle limits, the drift method and the
// allowable shear-weight ratio, with their refusals and the values they
// hand back.
#include "CButton.h"
#include "CClassStor.h"
#include "CStoryResult.h"
#include "SelectionTestSupport.h"
#include "dialogs/CTBSetRMFMiniDlg.h"
#include "dialogs/CTBSetSICParam.h"
#include "dialogs/CTBSetSsfcRefInfoDlg.h"

namespace {

std::vector<std::string> MessageTexts() {
  std::vector<std::string> out;
  for (const AfxMessageBoxRecord& r : AfxUI::MessageBoxes()) out.push_back(r.strText.str());
  return out;
}

class StoryParamTest : public SelectionTest {
 protected:
  void TearDown() override {
    CStoryResult::SetSeismicLoadTypeAnswer(1);
    SelectionTest::TearDown();
  }
  void AddTransferStory() {
    if (ModelDB()->Get<CClassStor>()->Exist(77)) return;
    T_STOR_D st;
    st.strName = "T1";
    st.nMdulK = 1;
    st.dHeight = 3;
    st.nTransfer = 1;
    ASSERT_TRUE(ModelDB()->Get<CClassStor>()->LoadRecord(77, st));
  }
};

TEST_F(StoryParamTest, DriftAngleLimits) {
  const std::string kInvalid = Text("IDS_TB_SETRMFDLG_Error___Invalid_Allowable_Ratio_");
  const std::string kZero = Text("IDS_TB_POSTDISP_Allowable_Story_Drift_Angle_0");
  struct Case {
    const char* lpszWhat;
    bool bTransferStory;
    const char* lpszNormal;
    const char* lpszTransfer;  // null: left as shown
    bool bAccepted;
    std::vector<std::string> messages;
    T_STOR_DFT_PARAM expected;  // what the dialog holds afterwards
  };
  // Passed in: 1/500 for normal stories, and no transfer limit (x 0).
  const Case table[] = {
      {"no transfer story: the passed x of 0 stays", false, "250", nullptr, true, {}, {0.004, 250, 0, 0}},
      {"normal x 0", false, "0", nullptr, false, {kZero}, {0, 0, 0, 0}},
      {"normal not a number", false, "1/250", nullptr, false, {kInvalid}, {0.002, 500, 0, 0}},
      {"formula", true, "=2*100", "300", true, {}, {0.005, 200, 1.0 / 300, 300}},
      {"transfer x 0", true, "250", "0", false, {kZero}, {0.004, 250, 0, 0}},
      {"transfer not a number", true, "250", "x", false, {kInvalid}, {0.004, 250, 0, 0}},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.lpszWhat);
    if (c.bTransferStory) AddTransferStory();
    AfxUI::ClearRecords();
    CTBSetRMFMiniDlg dlg;
    dlg.SetDriftParam({0.002, 500, 0, 0});
    const int nResult = Run<CTBSetRMFMiniDlg>(dlg, [&](CTBSetRMFMiniDlg* d) {
      EXPECT_EQ(ItemText(d, CTBSetRMFMiniDlg::IDC_NORMAL_X), "500");
      EXPECT_EQ(ItemText(d, CTBSetRMFMiniDlg::IDC_TRANSFER_X), "0");
      EXPECT_EQ(d->GetDlgItem(CTBSetRMFMiniDlg::IDC_TRANSFER_X)->IsWindowEnabled(), c.bTransferStory);
      d->UserSetText(CTBSetRMFMiniDlg::IDC_NORMAL_X, c.lpszNormal);
      if (c.lpszTransfer) d->UserSetText(CTBSetRMFMiniDlg::IDC_TRANSFER_X, c.lpszTransfer);
      d->UserClick(IDOK);
      EXPECT_EQ(d->IsEnded() != 0, c.bAccepted);
      return IDCANCEL;
    });
    EXPECT_EQ(nResult, c.bAccepted ? IDOK : IDCANCEL);
    EXPECT_EQ(MessageTexts(), c.messages);
    T_STOR_DFT_PARAM got;
    dlg.GetDriftParam(got);
    EXPECT_DOUBLE_EQ(got.dAllowAngle, c.expected.dAllowAngle);
    EXPECT_DOUBLE_EQ(got.dAllowX, c.expected.dAllowX);
    EXPECT_DOUBLE_EQ(got.dTransferAllowAngle, c.expected.dTransferAllowAngle);
    EXPECT_DOUBLE_EQ(got.dTransferAllowX, c.expected.dTransferAllowX);
  }
  // The constructor's limits are 1/550 for both kinds.
  CTBSetRMFMiniDlg fresh;
  T_STOR_DFT_PARAM d;
  fresh.GetDriftParam(d);
  EXPECT_DOUBLE_EQ(d.dAllowAngle, 0.015);
  EXPECT_DOUBLE_EQ(d.dTransferAllowX, 550);
}

TEST_F(StoryParamTest, DriftMethodDialogShrinksToTheDriftGroup) {
  CTBSetSICParam dlg;
  dlg.SetDriftMethod(2);
  int nWidth = 0, nHeight = 0;
  EXPECT_EQ(Run<CTBSetSICParam>(dlg, [&](CTBSetSICParam* d) {
              for (int id : {CTBSetSICParam::IDC_STIFF_GROUP, CTBSetSICParam::IDC_STIFF_DRIFT_RATIO,
                             CTBSetSICParam::IDC_STIFF_SHEAR})
                EXPECT_FALSE(d->GetDlgItem(id)->IsWindowVisible()) << id;
              EXPECT_TRUE(d->IsDlgButtonChecked(CTBSetSICParam::IDC_DRIFT_VERTICAL));
              const CRect group = ScreenRect(d, CTBSetSICParam::IDC_DRIFT_GROUP);
              const CRect ok = ScreenRect(d, IDOK), cancel = ScreenRect(d, IDCANCEL), dialog = ScreenRect(d, 0);
              EXPECT_EQ(ok.top, group.bottom + 8);
              EXPECT_EQ(cancel.top, group.bottom + 8);
              EXPECT_EQ(ok.Height(), cancel.Height());
              EXPECT_EQ(dialog.bottom, ok.bottom + 12);
              nWidth = dialog.Width();
              nHeight = dialog.Height();
              d->UserClick(CTBSetSICParam::IDC_DRIFT_END_POINTS);
              return IDOK;
            }),
            IDOK);
  int nMethod = -1;
  dlg.GetDriftMethod(nMethod);
  EXPECT_EQ(nMethod, 1);

  // With the stiffness group shown the template stays as it is.
  CTBSetSICParam full;
  full.SetData(0, 1, 1);
  Run<CTBSetSICParam>(full, [&](CTBSetSICParam* d) {
    EXPECT_TRUE(d->GetDlgItem(CTBSetSICParam::IDC_STIFF_GROUP)->IsWindowVisible());
    EXPECT_EQ(ScreenRect(d, 0).Width(), nWidth);
    // The stiffness group's 42 units and the gap below it are what the
    // shrunk dialog lacks.
    EXPECT_GT(ScreenRect(d, 0).Height(), nHeight + 42 * 13 / 8);
    EXPECT_TRUE(d->IsDlgButtonChecked(CTBSetSICParam::IDC_STIFF_SHEAR));
    EXPECT_TRUE(d->IsDlgButtonChecked(CTBSetSICParam::IDC_DRIFT_MASS_CENTRE));
    d->UserClick(CTBSetSICParam::IDC_STIFF_DRIFT_RATIO);
    return IDOK;
  });
  int nDrift = -1, nStiff = -1;
  full.GetData(nDrift, nStiff);
  EXPECT_EQ(nDrift, 0);
  EXPECT_EQ(nStiff, 0);
}

TEST_F(StoryParamTest, ShearWeightRatioKeepsTheUsersRatioUnlessTheUserRadioIsConfirmed) {
  using D = CTBSetSsfcRefInfoDlg;
  struct Case {
    const char* lpszWhat;
    int nSeismic;
    int isAuto;
    std::function<void(D*)> act;
    int nResult;
    T_TB_SSFC_REF expected;
    int nMessages;
  };
  const Case table[] = {
      {"automatic confirmed", 1, 1, [](D* d) { d->UserClick(IDOK); }, IDOK, {1, 0.15, 0.02}, 0},
      {"typed under the user radio, switched away and back",
       1, 1,
       [](D* d) {
         d->UserClick(D::IDC_USER);
         EXPECT_EQ(ItemText(d, D::IDC_RATIO), "0.02");
         d->UserSetText(D::IDC_RATIO, "0.5");
         d->UserClick(D::IDC_AUTO);
         EXPECT_EQ(ItemText(d, D::IDC_RATIO), "0.15");
         EXPECT_FALSE(d->GetDlgItem(D::IDC_RATIO)->IsWindowEnabled());
         d->UserClick(D::IDC_USER);
         EXPECT_EQ(ItemText(d, D::IDC_RATIO), "0.02");
         d->UserSetText(D::IDC_RATIO, "0.025");
         d->UserClick(IDOK);
       },
       IDOK, {0, 0.15, 0.025}, 0},
      {"invalid user ratio refused", 1, 0,
       [](D* d) {
         d->UserSetText(D::IDC_RATIO, "abc");
         d->UserClick(IDOK);
         EXPECT_FALSE(d->IsEnded());
       },
       IDCANCEL, {0, 0.15, 0.02}, 1},
      {"no seismic load type in the code", 0, 1,
       [](D* d) {
         EXPECT_FALSE(d->GetDlgItem(D::IDC_AUTO)->IsWindowEnabled());
         EXPECT_TRUE(d->IsDlgButtonChecked(D::IDC_USER));
         EXPECT_TRUE(d->GetDlgItem(D::IDC_RATIO)->IsWindowEnabled());
         EXPECT_EQ(ItemText(d, D::IDC_RATIO), "0.02");
         d->UserClick(IDOK);
       },
       IDOK, {0, 0.15, 0.02}, 0},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.lpszWhat);
    CStoryResult::SetSeismicLoadTypeAnswer(c.nSeismic);
    AfxUI::ClearRecords();
    D dlg;
    dlg.SetRefInfo({c.isAuto, 0.15, 0.02});
    EXPECT_EQ(Run<D>(dlg, [&](D* d) {
                c.act(d);
                return IDCANCEL;
              }),
              c.nResult);
    T_TB_SSFC_REF got;
    EXPECT_EQ(dlg.GetRefInfo(got), 1);
    EXPECT_EQ(got.isAuto, c.expected.isAuto);
    EXPECT_DOUBLE_EQ(got.autoRatio, c.expected.autoRatio);
    EXPECT_DOUBLE_EQ(got.userRatio, c.expected.userRatio);
    ASSERT_EQ((int)AfxUI::MessageBoxes().size(), c.nMessages);
    if (c.nMessages) {
      EXPECT_EQ(MessageTexts()[0], Text("IDS_TB_SETSSFCDLG_Invalid_User_Ratio"));
    }
  }
}

}  // namespace
