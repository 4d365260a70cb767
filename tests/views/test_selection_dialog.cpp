// The selection dialog: layout by the shown columns, the number list and
// its attribute operations, the check-list columns' defaults and ticks,
// tracer-mode ticks, the load-case tooltip and what OK writes back.
#include <map>

#include "CCheckerCtrl.h"
#include "CClassPLcom.h"
#include "CClassPMdul.h"
#include "CClassPStor.h"
#include "CDlgUtil.h"
#include "SelectionTestSupport.h"

namespace {

using Dlg = CTBActiveNewDlg;

// A record showing the members of the fixture (keys 1-3: two columns and a
// beam) with the first two chosen.
void ShowMembers(TB_ACTIVE_PARAM& p) {
  p.showObjects = 1;
  p.objects.kind = 3;
  for (UINT k : {1u, 2u, 3u}) p.objects.allKeys.Add(k);
  p.objects.chosenKeys.Add(1);
  p.objects.chosenKeys.Add(2);
}

void ShowNodes(TB_ACTIVE_PARAM& p) {
  p.showObjects = 1;
  p.objects.kind = 1;
  for (UINT k : {1u, 2u, 3u, 4u}) p.objects.allKeys.Add(k);
}

TEST_F(SelectionTest, OnlyTheShownColumnsStayAndTheDialogNarrowsByTheHiddenWidths) {
  // Every column but the member names: the template's own layout.
  std::map<int, int> left;
  CRect rcDlg, rcOK;
  {
    Dlg dlg;
    TB_ACTIVE_PARAM& p = dlg.m_ActiveParam;
    ShowNodes(p);
    p.showStories = p.showLoadCases = p.showParts = p.showSteps = p.showCustom = 1;
    Run<Dlg>(dlg, [&](Dlg* d) {
      for (int id : {Dlg::IDC_ATTR_VALUES, Dlg::IDC_STORIES, Dlg::IDC_LOADCASES, Dlg::IDC_PARTS, Dlg::IDC_STEPS,
                     Dlg::IDC_CUSTOM})
        left[id] = ScreenRect(d, id).left;
      rcDlg = ScreenRect(d, 0);
      rcOK = ScreenRect(d, IDOK);
      EXPECT_FALSE(d->GetDlgItem(Dlg::IDC_MEMBNAMES)->IsWindowVisible());
      return IDCANCEL;
    });
  }
  const int wObjects = left[Dlg::IDC_STORIES] - left[Dlg::IDC_ATTR_VALUES];
  const int wColumn = left[Dlg::IDC_LOADCASES] - left[Dlg::IDC_STORIES];
  const int wCustom = rcDlg.right - left[Dlg::IDC_CUSTOM];
  EXPECT_GT(wObjects, 0);
  EXPECT_GT(wColumn, 0);

  // The load cases alone move to the left edge; OK and Cancel follow.
  {
    Dlg dlg;
    dlg.m_ActiveParam.showLoadCases = 1;
    const int nHidden = wObjects + 3 * wColumn + wCustom;
    Run<Dlg>(dlg, [&](Dlg* d) {
      EXPECT_EQ(ScreenRect(d, Dlg::IDC_LOADCASES).left, left[Dlg::IDC_ATTR_VALUES]);
      EXPECT_TRUE(d->GetDlgItem(Dlg::IDC_LOADCASES)->IsWindowVisible());
      for (int id : {Dlg::IDC_ATTR_VALUES, Dlg::IDC_NUMBERS, Dlg::IDC_STORIES, Dlg::IDC_STORIES_CAPTION,
                     Dlg::IDC_MEMBNAMES, Dlg::IDC_PARTS, Dlg::IDC_STEPS, Dlg::IDC_CUSTOM})
        EXPECT_FALSE(d->GetDlgItem(id)->IsWindowVisible()) << id;
      EXPECT_EQ(ScreenRect(d, IDOK).left, rcOK.left - nHidden);
      EXPECT_EQ(ScreenRect(d, 0).Width(), rcDlg.Width() - nHidden);
      EXPECT_EQ(ScreenRect(d, 0).left, rcDlg.left);
      EXPECT_EQ(ScreenRect(d, 0).Height(), rcDlg.Height());
      return IDCANCEL;
    });
  }

  // The member names stand between objects and stories, one column wide.
  {
    Dlg dlg;
    TB_ACTIVE_PARAM& p = dlg.m_ActiveParam;
    ShowNodes(p);
    p.showMembNames = p.showStories = p.showLoadCases = p.showParts = p.showSteps = p.showCustom = 1;
    Run<Dlg>(dlg, [&](Dlg* d) {
      EXPECT_EQ(ScreenRect(d, Dlg::IDC_MEMBNAMES).left, left[Dlg::IDC_STORIES]);
      EXPECT_EQ(ScreenRect(d, Dlg::IDC_STORIES).left, left[Dlg::IDC_STORIES] + wColumn);
      EXPECT_EQ(ScreenRect(d, 0).Width(), rcDlg.Width() + wColumn);
      return IDCANCEL;
    });
  }
}

TEST_F(SelectionTest, MemberNamesListTheLabelsTickTheChosenAndWriteTheTickedBack) {
  Dlg dlg;
  TB_ACTIVE_PARAM& p = dlg.m_ActiveParam;
  p.showMembNames = 1;
  p.membNames.caption = "Names";
  for (const char* s : {"M-A", "M-B", "M-C"}) p.membNames.labels.Add(s);
  for (UINT k : {7u, 8u, 9u}) p.membNames.allKeys.Add(k);
  p.membNames.chosenKeys.Add(8);
  EXPECT_EQ(Run<Dlg>(dlg, [&](Dlg* d) {
              EXPECT_EQ(ItemText(d, Dlg::IDC_MEMBNAMES_CAPTION), " Names");
              EXPECT_EQ(Rows(d, Dlg::IDC_MEMBNAMES),
                        (std::vector<std::pair<std::string, int>>{{"M-A", 0}, {"M-B", 1}, {"M-C", 0}}));
              d->UserToggleItem(Dlg::IDC_MEMBNAMES, 2);
              d->UserToggleItem(Dlg::IDC_MEMBNAMES, 1);
              return IDOK;
            }),
            IDOK);
  ASSERT_EQ(p.membNames.chosenKeys.GetSize(), 1);
  EXPECT_EQ(p.membNames.chosenKeys[0], 9u);
}

TEST_F(SelectionTest, NumberListPreviousInvertAndNormaliseSequences) {
  Dlg dlg;
  ShowNodes(dlg.m_ActiveParam);
  dlg.m_ActiveParam.objects.chosenKeys.Add(1);
  dlg.m_ActiveParam.objects.chosenKeys.Add(2);
  Run<Dlg>(dlg, [&](Dlg* d) {
    EXPECT_EQ(ItemText(d, Dlg::IDC_NUMBERS), "1-2");
    // Typed, then left: normalised; Previous brings back the text before
    // the edit, and Previous again the normalised one.
    d->UserSetText(Dlg::IDC_NUMBERS, "4  3 9");
    d->UserClick(Dlg::IDC_PREVIOUS);
    EXPECT_EQ(ItemText(d, Dlg::IDC_NUMBERS), "1-2");
    d->UserClick(Dlg::IDC_PREVIOUS);
    EXPECT_EQ(ItemText(d, Dlg::IDC_NUMBERS), "3-4");
    // Leaving the edit unchanged still makes the current text the previous one.
    d->UserSetFocus(Dlg::IDC_NUMBERS);
    d->UserSetFocus(Dlg::IDC_ALL);
    EXPECT_EQ(d->GetPreviousText().str(), d->GetCurrentText().str());
    // Invert of nothing is everything; Invert twice gives the parsed set.
    d->UserClick(Dlg::IDC_NONE);
    d->UserClick(Dlg::IDC_INVERT);
    EXPECT_EQ(ItemText(d, Dlg::IDC_NUMBERS), "1-4");
    d->UserSetText(Dlg::IDC_NUMBERS, "4 3 9");
    d->UserClick(Dlg::IDC_INVERT);
    EXPECT_EQ(ItemText(d, Dlg::IDC_NUMBERS), "1-2");
    d->UserClick(Dlg::IDC_INVERT);
    EXPECT_EQ(ItemText(d, Dlg::IDC_NUMBERS), "3-4");
    // Enter normalises and keeps the dialog open.
    d->UserSetText(Dlg::IDC_NUMBERS, "2   1");
    d->UserKey(VK_RETURN);
    EXPECT_FALSE(d->IsEnded());
    EXPECT_EQ(ItemText(d, Dlg::IDC_NUMBERS), "1-2");
    // OK drops what all keys lack and never refuses.
    d->UserSetText(Dlg::IDC_NUMBERS, "1 3 99");
    return IDOK;
  });
  EXPECT_EQ(std::vector<UINT>(dlg.m_ActiveParam.objects.chosenKeys.begin(), dlg.m_ActiveParam.objects.chosenKeys.end()),
            (std::vector<UINT>{1, 3}));
}

TEST_F(SelectionTest, AttributeOperationsCombineTheListWithTheMatchingObjects) {
  Dlg dlg;
  ShowMembers(dlg.m_ActiveParam);
  Run<Dlg>(dlg, [&](Dlg* d) {
    auto* pCombo = static_cast<CComboBox*>(d->GetDlgItem(Dlg::IDC_ATTR));
    EXPECT_EQ(pCombo->GetItemData(pCombo->GetCurSel()), 11u);  // member type first
    // Rows of the member-type list: 0 column, 1 beam, 5 slab.
    struct Step {
      int nRow;  // -1: no row selected
      int nButton;
      const char* lpszText;
    };
    const Step steps[] = {{0, Dlg::IDC_REPLACE, "1-2"}, {1, Dlg::IDC_ADD, "1-3"},       {1, Dlg::IDC_DELETE, "1-2"},
                          {0, Dlg::IDC_INTERSECT, "1-2"}, {1, Dlg::IDC_INTERSECT, ""},  {1, Dlg::IDC_ADD, "3"},
                          {-1, Dlg::IDC_REPLACE, "3"},  {5, Dlg::IDC_REPLACE, ""},      {0, Dlg::IDC_ADD, "1-2"}};
    for (const Step& s : steps) {
      d->UserSelectItems(Dlg::IDC_ATTR_VALUES, s.nRow < 0 ? std::vector<int>{} : std::vector<int>{s.nRow});
      d->UserClick(s.nButton);
      EXPECT_EQ(ItemText(d, Dlg::IDC_NUMBERS), s.lpszText) << "row " << s.nRow << " button " << s.nButton;
    }
    return IDCANCEL;
  });
}

TEST_F(SelectionTest, StoriesPickNodesAndShowTheirModuleOnlyWithSeveralModules) {
  {
    Dlg dlg;
    ShowNodes(dlg.m_ActiveParam);
    Run<Dlg>(dlg, [&](Dlg* d) {
      auto* pCombo = static_cast<CComboBox*>(d->GetDlgItem(Dlg::IDC_ATTR));
      std::vector<DWORD_PTR> codes;
      for (int i = 0; i < pCombo->GetCount(); ++i) codes.push_back(pCombo->GetItemData(i));
      EXPECT_EQ(codes, (std::vector<DWORD_PTR>{11, 2, 3, 4, 24, 21, 42}));
      EXPECT_TRUE(CDlgUtil::ComboSelectByData(pCombo, 21));
      d->SendMessage(WM_COMMAND, MAKEWPARAM(Dlg::IDC_ATTR, CBN_SELCHANGE), 0);
      auto* pList = static_cast<CListBox*>(d->GetDlgItem(Dlg::IDC_ATTR_VALUES));
      EXPECT_EQ(pList->GetCount(), 2);
      CString s;
      pList->GetText(0, s);
      EXPECT_EQ(s.str(), "2F");
      d->UserSelectItems(Dlg::IDC_ATTR_VALUES, {1});  // 1F: nodes 1 and 2
      d->UserClick(Dlg::IDC_REPLACE);
      EXPECT_EQ(ItemText(d, Dlg::IDC_NUMBERS), "1-2");
      return IDCANCEL;
    });
  }
  // A second module: the table's module alone, with the module named.
  T_PMDUL_D md;
  md.strName = "Annex";
  ASSERT_TRUE(PostDB()->Get<CClassPMdul>()->LoadRecord(2, md));
  T_PSTOR_D st;
  st.strName = "A1";
  st.nMdulK = 2;
  st.dHeight = 3;
  ASSERT_TRUE(PostDB()->Get<CClassPStor>()->LoadRecord(3, st));
  Dlg dlg;
  ShowNodes(dlg.m_ActiveParam);
  dlg.m_nModuleKey = 1;
  Run<Dlg>(dlg, [&](Dlg* d) {
    auto* pCombo = static_cast<CComboBox*>(d->GetDlgItem(Dlg::IDC_ATTR));
    EXPECT_FALSE(CDlgUtil::ComboSelectByData(pCombo, 24));
    EXPECT_TRUE(CDlgUtil::ComboSelectByData(pCombo, 21));
    d->SendMessage(WM_COMMAND, MAKEWPARAM(Dlg::IDC_ATTR, CBN_SELCHANGE), 0);
    auto* pList = static_cast<CListBox*>(d->GetDlgItem(Dlg::IDC_ATTR_VALUES));
    std::vector<std::string> rows;
    for (int i = 0; i < pList->GetCount(); ++i) {
      CString s;
      pList->GetText(i, s);
      rows.push_back(s.str());
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"2F (Tower)", "1F (Tower)"}));
    return IDCANCEL;
  });
}

TEST_F(SelectionTest, EmptyChoicesTakeTheirDefaults) {
  struct Case {
    const char* lpszWhat;
    std::function<void(TB_ACTIVE_PARAM&)> fill;
    int nList;
    std::vector<std::string> ticked;
  };
  auto cases = [](TB_ACTIVE_PARAM& p) {
    p.showLoadCases = 1;
    const UINT types[] = {1, 10, 4, 5, 8, 9, 16, 17, 26, 29, 28, 30, 7};
    for (UINT t : types) AddCase(p, ("T" + std::to_string(t)).c_str(), 100 + t, t);
  };
  auto steps = [](TB_ACTIVE_PARAM& p, int nMode, int nLastCount, int bLastOnly, int n) {
    p.showSteps = 1;
    p.steps.defaultMode = nMode;
    p.steps.lastCount = nLastCount;
    p.steps.lastOnly = bLastOnly;
    for (int i = 1; i <= n; ++i) {
      p.steps.labels.Add(("S" + std::to_string(i)).c_str());
      p.steps.all.Add(i);
    }
  };
  const Case table[] = {
      {"load types", cases, Dlg::IDC_LOADCASES,
       {"T1", "T4", "T5", "T8", "T9", "T16", "T17", "T26", "T29"}},
      {"the table's own defaults",
       [&](TB_ACTIVE_PARAM& p) {
         cases(p);
         p.loadCases.useDefault = 1;
         p.loadCases.defaultKeys.Add(110);
         p.loadCases.defaultTypes.Add(10);
         p.loadCases.defaultValueTypes.Add(0);
       },
       Dlg::IDC_LOADCASES, {"T10"}},
      {"a choice with another value type",
       [&](TB_ACTIVE_PARAM& p) {
         cases(p);
         Choose(p, 110, 10, 1);
         Choose(p, 128, 28, 0);
       },
       Dlg::IDC_LOADCASES, {"T28"}},
      {"every step", [&](TB_ACTIVE_PARAM& p) { steps(p, 3, 0, 0, 4); }, Dlg::IDC_STEPS, {"S1", "S2", "S3", "S4"}},
      {"the last step", [&](TB_ACTIVE_PARAM& p) { steps(p, 3, 0, 1, 4); }, Dlg::IDC_STEPS, {"S4"}},
      {"the last three of four", [&](TB_ACTIVE_PARAM& p) { steps(p, 4, 3, 0, 4); }, Dlg::IDC_STEPS, {"S2", "S3", "S4"}},
      {"the last three of two", [&](TB_ACTIVE_PARAM& p) { steps(p, 4, 3, 0, 2); }, Dlg::IDC_STEPS, {"S1", "S2"}},
      {"no step mode", [&](TB_ACTIVE_PARAM& p) { steps(p, 1, 3, 0, 2); }, Dlg::IDC_STEPS, {}},
      {"every story",
       [](TB_ACTIVE_PARAM& p) {
         p.showStories = 1;
         p.stories.defaultMode = 4;
         // Story 9 is not in the result database: no row.
         for (UINT k : {2u, 9u, 1u}) {
           p.stories.labels.Add(("ST" + std::to_string(k)).c_str());
           p.stories.allKeys.Add(k);
         }
       },
       Dlg::IDC_STORIES, {"ST2", "ST1"}},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.lpszWhat);
    Dlg dlg;
    c.fill(dlg.m_ActiveParam);
    Run<Dlg>(dlg, [&](Dlg* d) {
      EXPECT_EQ(Ticked(d, c.nList), c.ticked);
      return IDOK;
    });
    // OK writes the ticked entries back.
    if (c.nList == Dlg::IDC_LOADCASES) {
      EXPECT_EQ(dlg.m_ActiveParam.loadCases.chosenKeys.GetSize(), (int)c.ticked.size());
    }
    if (c.nList == Dlg::IDC_STEPS) {
      EXPECT_EQ(dlg.m_ActiveParam.steps.chosen.GetSize(), (int)c.ticked.size());
    }
  }
}

TEST_F(SelectionTest, InTracerModeTheFollowedFindingTicksTheLoadCases) {
  CCheckerCtrl* pChecker = doc.GetChekCtrl();
  ASSERT_NE(pChecker, nullptr);
  T_CHECKER_BN_D hit;
  for (const char* t : {"finding", "2", "1"}) hit.aTexts.Add(t);
  T_CHECKER_BN_D fourTexts;
  for (const char* t : {"finding", "1", "1", "extra"}) fourTexts.aTexts.Add(t);
  pChecker->AddCheckingResult('1', hit);
  pChecker->AddCheckingResult('1', fourTexts);
  pChecker->AddTracedKey(3);
  doc.StartTracerMode();
  struct Case {
    char cType;
    std::vector<std::string> ticked;
  };
  const Case table[] = {{'1', {"LL"}}, {'2', {}}, {'7', {}}, {64, {"DL", "LL", "THX"}}, {'L', {"THX"}}, {'Z', {"DL"}}};
  for (const Case& c : table) {
    SCOPED_TRACE(std::string("check type ") + c.cType);
    pChecker->SetCurrentSelecteCheckType(c.cType);
    Dlg dlg;
    TB_ACTIVE_PARAM& p = dlg.m_ActiveParam;
    ShowMembers(p);
    p.showLoadCases = 1;
    AddCase(p, "DL", 1, 1);
    AddCase(p, "LL", 2, 1);
    AddCase(p, "THX", 1, 16);
    Choose(p, 1, 1);
    Run<Dlg>(dlg, [&](Dlg* d) {
      EXPECT_EQ(Ticked(d, Dlg::IDC_LOADCASES), c.ticked);
      // Only the keys the finding names stay in the number list.
      EXPECT_EQ(ItemText(d, Dlg::IDC_NUMBERS), "");
      return IDCANCEL;
    });
  }
  // The dialog ends the tracer mode for the traced check modes only.
  for (int nMode : {10, 49, 76}) {
    doc.StartTracerMode();
    doc.SetCheckMode(nMode);
    { Dlg dlg; }
    {
      Dlg dlg;
      Run<Dlg>(dlg, [](Dlg*) { return IDCANCEL; });
    }
    EXPECT_EQ(doc.IsTracerMode(), nMode == 10) << nMode;
  }
}

TEST_F(SelectionTest, WithoutCheckerControlTheDialogIsStillFilled) {
  doc.EnableChecker(FALSE);
  Dlg dlg;
  TB_ACTIVE_PARAM& p = dlg.m_ActiveParam;
  ShowMembers(p);
  p.showLoadCases = 1;
  AddCase(p, "DL", 1, 1);
  AddCase(p, "C1", 1, 10);
  EXPECT_EQ(Run<Dlg>(dlg, [&](Dlg* d) {
              EXPECT_EQ(ItemText(d, Dlg::IDC_NUMBERS), "1-2");
              EXPECT_EQ(Rows(d, Dlg::IDC_LOADCASES), (std::vector<std::pair<std::string, int>>{{"DL", 1}, {"C1", 0}}));
              return IDOK;
            }),
            IDOK);
  // OK keeps the selection instead of wiping it.
  EXPECT_EQ(p.objects.chosenKeys.GetSize(), 2);
  ASSERT_EQ(p.loadCases.chosenKeys.GetSize(), 1);
  EXPECT_EQ(p.loadCases.chosenTypes[0], 1u);
}

TEST_F(SelectionTest, LoadCaseTooltipDescribesTheRowUnderTheMouse) {
  T_PLCOM_D comb;
  ASSERT_TRUE(PostDB()->Get<CClassPLcom>()->Get(1, comb));
  comb.strDesc = "Factored gravity";
  ASSERT_TRUE(PostDB()->Get<CClassPLcom>()->TR_Modify(1, comb));
  Dlg dlg;
  TB_ACTIVE_PARAM& p = dlg.m_ActiveParam;
  p.showLoadCases = 1;
  AddCase(p, "1.2D+1.6L", 1, 10);
  AddCase(p, "Average", 10000, 16);
  AddCase(p, "EPX", 5, 28);
  Run<Dlg>(dlg, [&](Dlg* d) {
    CWnd* pList = d->GetDlgItem(Dlg::IDC_LOADCASES);
    CToolTipCtrl& tip = d->GetToolTip();
    EXPECT_EQ(tip.GetToolCount(), 1);
    auto over = [&](int y) {
      d->UserMouse(Dlg::IDC_LOADCASES, WM_MOUSEMOVE, CPoint(5, y));
      return tip.GetToolText(pList).str();
    };
    const int nRelayed = tip.GetRelayCount();
    EXPECT_EQ(over(3), "Factored gravity");
    EXPECT_EQ(over(16 + 3), "Factored gravity");  // the average entry keeps the tip
    const int nRedraws = tip.GetRedrawWindowCount();
    EXPECT_EQ(over(32 + 3), "");  // load type 28
    EXPECT_EQ(tip.GetRedrawWindowCount(), nRedraws + 1);
    EXPECT_EQ(over(3), "Factored gravity");
    EXPECT_EQ(over(16 * 3 + 5), "");  // below the last row
    EXPECT_EQ(tip.GetRelayCount(), nRelayed + 5);
    return IDCANCEL;
  });
}

}  // namespace
