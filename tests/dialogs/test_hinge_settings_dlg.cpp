// The hinge-table settings dialogs (19165 pushover, 19166 time history)
// and their record, as a user drives them.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "CScriptedUIDriver.h"
#include "afxui.h"
#include "dialogs/CTBSetIeheDlg.h"
#include "dialogs/CTBSetPhgeDlg.h"

namespace {

const int kComponents[] = {19103, 19109, 19111, 19104, 19110, 19112};

// Runs a dialog under a script; returns DoModal's result.
template <class TDlg, class TParam>
int RunDialog(UINT nID, const std::function<int(CDialog*)>& script, TParam* pOut, const TParam* pIn = nullptr) {
  CScriptedUIDriver driver;
  CUIDriverScope scope(&driver);
  driver.QueueDialog(nID, script);
  TDlg dlg(nullptr);
  if (pIn) dlg.SetData(*pIn);
  const int n = (int)dlg.DoModal();
  if (n == IDOK && pOut) dlg.GetData(*pOut);
  EXPECT_TRUE(driver.Errors().empty());
  return n;
}

TEST(HingeSettingsDialog, OpensWithTheDefaultsAndOkGivesTheScreensChoice) {
  std::vector<int> checked;
  T_TB_PHGE_PARAM out;
  ASSERT_EQ(RunDialog<CTBSetPhgeDlg>(19165,
                                     [&](CDialog* p) {
                                       for (int id = 19083; id <= 19122; ++id)
                                         if (p->IsDlgButtonChecked(id)) checked.push_back(id);
                                       p->UserSetCheck(19084, 1);  // all members
                                       p->UserSetCheck(19091, 1);  // definition
                                       return IDOK;
                                     },
                                     &out),
            IDOK);
  EXPECT_EQ(checked, (std::vector<int>{19083, 19088, 19089, 19090, 19093, 19094, 19096, 19097, 19103, 19104, 19109,
                                       19110, 19111, 19112}));
  EXPECT_EQ(out.nMembScope, 0);
  EXPECT_EQ(out.bDefinition, 1);
  EXPECT_EQ(out.bMembType, 1);
  // Cancel: the caller keeps what it had.
  T_TB_PHGE_PARAM kept;
  kept.Initialize();
  kept.bFx = 0;
  const T_TB_PHGE_PARAM before = kept;
  EXPECT_EQ(RunDialog<CTBSetPhgeDlg>(
                19165, [](CDialog* p) { p->UserSetCheck(19103, 1); return IDCANCEL; }, &kept),
            IDCANCEL);
  EXPECT_EQ(kept.bFx, before.bFx);
}

TEST(HingeSettingsDialog, ResetKeepsTheMembersRadioAndTheComponentBoxFollowsItsTick) {
  T_TB_PHGE_PARAM out;
  int nTicked = -1;
  std::vector<UINT> afterAll, afterNone;
  RunDialog<CTBSetPhgeDlg>(19165,
                           [&](CDialog* p) {
                             p->UserSetCheck(19084, 1);
                             p->UserSetCheck(19088, 0);
                             p->UserSetCheck(19113, 1);
                             p->UserClick(19087);  // reset
                             p->UserClick(19085);  // select all: 19098 stays clear
                             nTicked = (int)p->IsDlgButtonChecked(19098);
                             p->UserClick(19086);  // clear all
                             p->UserSetCheck(19098, 1);
                             for (int id : kComponents) afterAll.push_back(p->IsDlgButtonChecked(id));
                             p->UserSetCheck(19098, 0);
                             for (int id : kComponents) afterNone.push_back(p->IsDlgButtonChecked(id));
                             p->UserClick(19087);
                             return IDOK;
                           },
                           &out);
  EXPECT_EQ(nTicked, 0);
  EXPECT_EQ(afterAll, std::vector<UINT>(6, 1));
  EXPECT_EQ(afterNone, std::vector<UINT>(6, 0));
  T_TB_PHGE_PARAM defaults;
  defaults.Initialize();
  defaults.nMembScope = 0;  // the radio on screen stays
  for (int i = 0; i < TBHingeParamFields::FIELD_COUNT; ++i) EXPECT_EQ(out.Field(i), defaults.Field(i)) << i;
}

TEST(HingeSettingsDialog, TheTimeHistoryDialogKeepsTheFemaFields) {
  T_TB_IEHE_PARAM in, out;
  in.Initialize();
  in.bForceRatio = 1;
  in.bAcceptCriteria = 1;
  RunDialog<CTBSetIeheDlg>(19166,
                           [](CDialog* p) {
                             p->UserClick(19085);
                             return IDOK;
                           },
                           &out, &in);
  EXPECT_EQ(out.bForceRatio, 1);
  EXPECT_EQ(out.bDispRatio, 0);
  EXPECT_EQ(out.bAcceptCriteria, 1);
  EXPECT_EQ(out.bStiffReduction, 1);
  EXPECT_EQ(out.bMembType, 1);
}

}  // namespace
