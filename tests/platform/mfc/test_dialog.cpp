/*
 * Runs modal dialogs without a user. A test queues a script on the driver; DoModal creates the
 * dialog, runs OnInitDialog and then the script, and takes the id the script returns as the
 * closing button unless the dialog has ended already. Scripts act through the User calls, which
 * reach the handlers by way of the message maps. The base OnOK copies the controls back into the
 * members, while a cancel leaves the members as they were. Controls have to be examined inside the
 * script, because their windows are gone once DoModal returns.
 */
#include <gtest/gtest.h>

#include "CScriptedUIDriver.h"
#include "afxwin.h"

namespace {

// A find dialog as the tables use it: handlers that run while the dialog
// stays open, an OK that refuses an empty text, and data exchange.
class CFindLikeDlg : public CDialog {
 public:
  CFindLikeDlg() : CDialog(19002) {}
  CString m_text = "start";
  int m_wholeWord = 1;
  int m_direction = 1;  // 0 up, 1 down
  int m_findNextCount = 0;
  int m_editChanges = 0;
  CButton m_findNext;
  CEdit m_edit;

  // The base call comes first because it runs the data exchange, which attaches m_findNext to its
  // window; before that there is no button to enable.
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    m_findNext.EnableWindow(!m_text.IsEmpty());
    return TRUE;
  }
  // Serves both directions: members to controls at the start, controls to members on OK. The radio
  // value counts from the group's first button, 19003, so m_direction 1 checks 19004.
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Control(pDX, 19005, m_findNext);
    DDX_Control(pDX, 19000, m_edit);
    DDX_Text(pDX, 19000, m_text);
    DDX_Check(pDX, 19001, m_wholeWord);
    DDX_Radio(pDX, 19003, m_direction);
  }
  // Asks the edit for its text, since m_text keeps the old value until the base OnOK runs the data
  // exchange.
  void OnOK() override {
    CString s;
    m_edit.GetWindowText(s);
    if (s.IsEmpty()) return;  // refuses: the dialog stays open
    OnFindNext();
    CDialog::OnOK();
  }
  void OnFindNext() { ++m_findNextCount; }
  void OnEditChange() {
    ++m_editChanges;
    // The button has a window only after DDX_Control has attached it, so a change notified earlier
    // is counted but leaves it alone.
    if (m_findNext.m_hWnd) m_findNext.EnableWindow(m_edit.GetWindowTextLength() > 0);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFindLikeDlg, CDialog)
  ON_BN_CLICKED(19005, OnFindNext)
  ON_EN_CHANGE(19000, OnEditChange)
END_MESSAGE_MAP()

class DialogTest : public ::testing::Test {
 protected:
  // The records are shared by the tests of the program, and the size checks count from zero.
  void SetUp() override { AfxUI::ClearRecords(); }
  CScriptedUIDriver driver;
  // Takes the address of driver and so is declared after it: members are destroyed in reverse
  // order, and the scope ends while the driver still exists.
  CUIDriverScope scope{&driver};
};

TEST_F(DialogTest, ScriptActsInsideTheModalLoopAndOkSavesTheControls) {
  CFindLikeDlg dlg;
  bool sawInit = false;
  // Queuing runs nothing yet. The script is called inside DoModal, so dlg and sawInit, captured by
  // reference, must live until that returns.
  driver.QueueDialog(19002, [&](CDialog* p) {
    // OnInitDialog has run and loaded the members into the controls.
    CString s;
    p->GetDlgItemText(19000, s);
    sawInit = s == "start" && p->IsDlgButtonChecked(19001) == 1 && p->IsDlgButtonChecked(19004) == 1;
    EXPECT_TRUE(p->UserSetText(19000, "beam"));
    EXPECT_TRUE(p->UserClick(19005));
    EXPECT_TRUE(p->UserClick(19005));
    EXPECT_TRUE(p->UserClick(19001));  // untick whole word
    EXPECT_TRUE(p->UserClick(19003));  // radio: up
    EXPECT_FALSE(p->IsEnded());
    return IDOK;
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(sawInit);
  EXPECT_EQ(dlg.m_text, "beam");
  EXPECT_EQ(dlg.m_wholeWord, 0);
  EXPECT_EQ(dlg.m_direction, 0);
  EXPECT_EQ(dlg.m_findNextCount, 3);  // two clicks, then OK's own find
  EXPECT_GT(dlg.m_editChanges, 0);
  EXPECT_EQ(dlg.m_hWnd, nullptr);  // the window is gone after DoModal
  ASSERT_EQ(AfxUI::Dialogs().size(), 1u);
  EXPECT_EQ(AfxUI::Dialogs()[0].nIDTemplate, 19002u);
  EXPECT_EQ(AfxUI::Dialogs()[0].strCaption, "查找");
  EXPECT_EQ(AfxUI::Dialogs()[0].nResult, IDOK);
  EXPECT_TRUE(driver.Errors().empty());
}

TEST_F(DialogTest, RefusedOkLeavesTheDialogOpenAndDisabledButtonsDoNothing) {
  CFindLikeDlg dlg;
  driver.QueueDialog([&](CDialog* p) {
    p->UserSetText(19000, "");
    EXPECT_FALSE(p->GetDlgItem(19005)->IsWindowEnabled());
    EXPECT_FALSE(p->UserClick(19005));  // disabled by the edit-change handler
    EXPECT_TRUE(p->UserKey(VK_RETURN));  // Enter is OK, which refuses
    EXPECT_FALSE(p->IsEnded());
    p->UserSetText(19000, "x");
    p->UserKey(VK_RETURN);
    EXPECT_TRUE(p->IsEnded());
    return IDCANCEL;  // not pressed: the dialog already ended
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  // The refused Enter returned before OnFindNext, so only the second one counts.
  EXPECT_EQ(dlg.m_findNextCount, 1);
  EXPECT_EQ(dlg.m_text, "x");
}

TEST_F(DialogTest, CancelKeepsTheMembersAndAnUnscriptedDialogIsCancelled) {
  CFindLikeDlg dlg;
  driver.QueueDialog([](CDialog* p) {
    p->UserSetText(19000, "changed");
    return IDCANCEL;
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.m_text, "start");
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);  // queue empty
  EXPECT_EQ(AfxUI::Dialogs().size(), 2u);
}

// A script queued with a template id is meant for that dialog alone: here 19036 meets 19002, so
// the dialog is cancelled and the mismatch is kept in Errors.
TEST_F(DialogTest, ScriptForAnotherTemplateIsReported) {
  CFindLikeDlg dlg;
  driver.QueueDialog(19036, [](CDialog*) { return IDOK; });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  ASSERT_EQ(driver.Errors().size(), 1u);
}

// The -1 sets a dialog that could not be created apart from IDOK and IDCANCEL.
TEST_F(DialogTest, UnknownTemplateFails) {
  CDialog dlg(4242);
  EXPECT_EQ(dlg.DoModal(), -1);
}

// An edit that turns Enter into a posted "leave the edit" notification.
class CEnterEdit : public CEdit {
 public:
  // Returning TRUE ends the key here; passed on, it would reach the dialog, where Enter means OK.
  // The notification is posted, so its handler runs from the queue after this message is done.
  // MAKEWPARAM puts the control id in the low word and the code in the high word, as
  // ON_EN_KILLFOCUS expects.
  BOOL PreTranslateMessage(MSG* pMsg) override {
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
      GetParent()->PostMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), EN_KILLFOCUS), 0);
      return TRUE;
    }
    return CEdit::PreTranslateMessage(pMsg);
  }
};

// The handlers copy what the controls hold into plain vectors and counters, which the tests can
// still read after DoModal, when the controls have lost their windows.
class CSelectionDlg : public CDialog {
 public:
  CSelectionDlg() : CDialog(19036) {}
  CEnterEdit m_numbers;
  CListBox m_attrValues;
  CComboBox m_attr;
  CCheckListBox m_loadCases;
  CToolTipCtrl m_tip;
  std::vector<CString> m_normalised;
  std::vector<int> m_selectedAtAdd;
  int m_attrChanges = 0;

  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Control(pDX, 19028, m_numbers);
    DDX_Control(pDX, 19001, m_attrValues);
    DDX_Control(pDX, 19024, m_attr);
    DDX_Control(pDX, 19002, m_loadCases);
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    m_attr.AddString("Material");
    m_attr.AddString("Section");
    m_attr.SetItemData(1, 3);
    for (int i = 0; i < 5; ++i) {
      CString s;
      s.Format("%-4d : %s", i + 1, "C30");
      // AddString returns the row it used, so the data lands on the right one: i = 2 gives the
      // text "3    : C30" with data 102.
      m_attrValues.SetItemData(m_attrValues.AddString(s), (DWORD_PTR)(100 + i));
      m_loadCases.SetItemData(m_loadCases.AddString(s), (DWORD_PTR)i);
    }
    m_loadCases.SetCheck(0, 1);
    m_loadCases.Enable(1, FALSE);
    m_tip.Create(this);
    m_tip.Activate(TRUE);
    m_tip.AddTool(&m_loadCases, "");
    return TRUE;
  }
  // Renews the tip's text before relaying the mouse event, so the tip handles the event with the
  // row now under the mouse. Events are withheld until OnInitDialog has created the tip.
  BOOL PreTranslateMessage(MSG* pMsg) override {
    if (pMsg->message >= WM_MOUSEMOVE && pMsg->message <= WM_MBUTTONDBLCLK && m_tip.m_hWnd) {
      CWnd* w = CWnd::FromHandle(pMsg->hwnd);
      if (w == &m_loadCases) {
        BOOL outside = FALSE;
        UINT row = m_loadCases.ItemFromPoint(CPoint(GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam)), outside);
        CString text;
        // Outside the rows the text stays empty, which clears the tip instead of leaving the last
        // row's text.
        if (!outside) m_loadCases.GetText((int)row, text);
        m_tip.UpdateTipText(text, &m_loadCases);
      }
      m_tip.RelayEvent(pMsg);
    }
    return CDialog::PreTranslateMessage(pMsg);
  }
  void OnNormalise() {
    CString s;
    m_numbers.GetWindowText(s);
    s.Trim();
    m_normalised.push_back(s);
  }
  void OnAdd() {
    // The count sizes the buffer for GetSelItems. With nothing selected the call is skipped and an
    // empty vector is stored.
    int n = m_attrValues.GetSelCount();
    std::vector<int> rows((size_t)n);
    if (n) m_attrValues.GetSelItems(n, rows.data());
    m_selectedAtAdd = rows;
  }
  void OnAttrChange() { ++m_attrChanges; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSelectionDlg, CDialog)
  ON_EN_KILLFOCUS(19028, OnNormalise)
  ON_BN_CLICKED(19025, OnAdd)
  ON_CBN_SELCHANGE(19024, OnAttrChange)
END_MESSAGE_MAP()

TEST_F(DialogTest, EnterInAnEditPostsKillFocusAndTheDialogStaysOpen) {
  CSelectionDlg dlg;
  driver.QueueDialog([&](CDialog* p) {
    p->UserSetText(19028, " 1to3 ");
    p->UserKey(VK_RETURN);  // swallowed by the edit, posted notification runs
    EXPECT_FALSE(p->IsEnded());
    EXPECT_EQ(dlg.m_normalised.size(), 1u);
    p->UserClick(19019);  // focus leaves the edit: a second normalise
    return IDCANCEL;
  });
  dlg.DoModal();
  ASSERT_EQ(dlg.m_normalised.size(), 2u);
  EXPECT_EQ(dlg.m_normalised[0], "1to3");
}

TEST_F(DialogTest, ListsCombosAndCheckListsAnswerAsUsersSetThem) {
  CSelectionDlg dlg;
  driver.QueueDialog([&](CDialog* p) {
    EXPECT_TRUE(p->UserSelect(19024, 1));
    EXPECT_EQ(dlg.m_attr.GetCurSel(), 1);
    EXPECT_EQ(dlg.m_attr.GetItemData(1), 3u);
    CString shown;
    dlg.m_attr.GetWindowText(shown);
    EXPECT_EQ(shown, "Section");
    EXPECT_TRUE(p->UserSelectItems(19001, {1, 3}));
    p->UserClick(19025);
    EXPECT_FALSE(p->UserToggleItem(19002, 1));  // a disabled row
    EXPECT_TRUE(p->UserToggleItem(19002, 2));
    // The row under the mouse becomes the tip; below the last row it is empty.
    CRect r;
    dlg.m_loadCases.GetItemRect(3, &r);
    p->UserMouse(19002, WM_MOUSEMOVE, CPoint(5, r.top + 2));
    EXPECT_EQ(dlg.m_tip.GetToolText(&dlg.m_loadCases), "4    : C30");
    // Ten row heights below row 3 would be row 13, and the list has five rows.
    p->UserMouse(19002, WM_MOUSEMOVE, CPoint(5, r.top + 10 * dlg.m_loadCases.GetItemHeight()));
    EXPECT_EQ(dlg.m_tip.GetToolText(&dlg.m_loadCases), "");
    EXPECT_EQ(dlg.m_tip.GetRelayCount(), 2);
    return IDOK;
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_attrChanges, 1);
  EXPECT_EQ(dlg.m_selectedAtAdd, (std::vector<int>{1, 3}));
  // The check states survive in the member only while the window lives;
  // they were read inside the loop above, here the window is gone.
  EXPECT_EQ(dlg.m_loadCases.m_hWnd, nullptr);
}

TEST_F(DialogTest, CheckListStateAndItemGeometry) {
  CSelectionDlg dlg;
  driver.QueueDialog([&](CDialog* p) {
    EXPECT_EQ(dlg.m_loadCases.GetCount(), 5);
    EXPECT_EQ(dlg.m_loadCases.GetCheck(0), 1);
    EXPECT_FALSE(dlg.m_loadCases.IsEnabled(1));
    CRect r0, r2;
    dlg.m_loadCases.GetItemRect(0, &r0);
    dlg.m_loadCases.GetItemRect(2, &r2);
    EXPECT_EQ(r2.top - r0.top, 2 * dlg.m_loadCases.GetItemHeight());
    BOOL outside = TRUE;
    // outside starts as TRUE, so the check after this proves that the call cleared it for a point
    // within row 2.
    EXPECT_EQ(dlg.m_loadCases.ItemFromPoint(CPoint(3, r2.top + 1), outside), 2u);
    EXPECT_FALSE(outside);
    return IDCANCEL;
  });
  dlg.DoModal();
}

TEST_F(DialogTest, RadiosOfAGroupExcludeEachOtherAndButtonMessagesWork) {
  CDialog dlg(19013);
  driver.QueueDialog([&](CDialog* p) {
    p->CheckRadioButton(19025, 19083, 19081);
    EXPECT_EQ(p->GetCheckedRadioButton(19025, 19083), 19081);
    p->UserClick(19083);
    EXPECT_EQ(p->IsDlgButtonChecked(19081), 0u);
    EXPECT_EQ(p->IsDlgButtonChecked(19083), 1u);
    // The other group is untouched by clicks in the first.
    p->UserClick(19017);
    EXPECT_EQ(p->IsDlgButtonChecked(19083), 1u);
    EXPECT_EQ(p->IsDlgButtonChecked(19017), 1u);
    // BM_SETCHECK/BM_GETCHECK sent directly.
    p->SendDlgItemMessage(19025, BM_SETCHECK, 1);
    EXPECT_EQ(p->SendDlgItemMessage(19025, BM_GETCHECK), 1);
    // A check set by message clears the rest of the group just as a click does.
    EXPECT_EQ(p->IsDlgButtonChecked(19083), 0u);
    return IDOK;
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

TEST_F(DialogTest, DataExchangeOfNumbersRefusesBadTextWithAMessage) {
  struct CNumDlg : public CDialog {
    CNumDlg() : CDialog(19011) {}
    double m_x = 550;
    int m_n = 3;
    void DoDataExchange(CDataExchange* pDX) override {
      DDX_Text(pDX, 19066, m_x);
      DDX_Text(pDX, 19069, m_n);
    }
  } dlg;
  driver.QueueDialog([&](CDialog* p) {
    CString s;
    p->GetDlgItemText(19066, s);
    EXPECT_EQ(s, "550");
    p->UserSetText(19069, "abc");
    // "abc" cannot be read as an int, so the exchange shows a message box, puts the focus on 19069
    // and stops before the dialog ends.
    p->UserClick(IDOK);
    EXPECT_FALSE(p->IsEnded());
    EXPECT_EQ(CWnd::GetFocus(), p->GetDlgItem(19069));
    p->UserSetText(19069, "12");
    p->UserSetText(19066, "250.5");
    return IDOK;
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_x, 250.5);
  EXPECT_EQ(dlg.m_n, 12);
  ASSERT_EQ(AfxUI::MessageBoxes().size(), 1u);
}

// Ends through EndDialog from an ordinary button's handler, without passing through OnOK.
class CCloseDlg : public CDialog {
 public:
  CCloseDlg() : CDialog(19167) {}
  void OnCloseChart() { EndDialog(IDOK); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCloseDlg, CDialog)
  ON_BN_CLICKED(19080, OnCloseChart)
END_MESSAGE_MAP()

TEST_F(DialogTest, CloseBoxCancelsAndEndDialogFromAHandlerEnds) {
  CCloseDlg dlg;
  // UserClose has already ended the dialog as cancelled, so the IDOK returned afterwards changes
  // nothing.
  driver.QueueDialog([](CDialog* p) {
    p->UserClose();
    return IDOK;
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  driver.QueueDialog([](CDialog* p) {
    p->UserClick(19080);
    EXPECT_TRUE(p->IsEnded());
    return IDCANCEL;
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

}  // namespace
