// The dialog bases: a modal dialog holding tab pages, check-list and radio
// helpers, and the position a moved dialog keeps.
#include <gtest/gtest.h>

#include "AfxResource.h"
#include "CCheckListBox.h"
#include "CDataExchange.h"
#include "CChildDialog.h"
#include "CDlgMove.h"
#include "CDlgTabCtrl.h"
#include "CDlgUtil.h"
#include "CScriptedUIDriver.h"

namespace {

// These ids tie the templates to the code: the dialog classes look up their controls by the same
// numbers that AddTemplates gives them.
constexpr UINT kDlg = 29015, kPage = 29014, kTab = 29078, kHolder = 29075, kList = 29084;
constexpr UINT kRadio0 = 29003, kRadio1 = 29004;

// Registers the dialog and its page under their ids, in place of compiled resources. Each test
// calls it before the first dialog object is made, so neither depends on the other having run.
void AddTemplates() {
  AfxDialogTemplate dlg;
  dlg.nID = kDlg;
  dlg.strCaption = "Display tables";
  dlg.dwStyle = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
  dlg.sizeDlu = CSize(203, 150);
  // Positions are in dialog units. The holder lacks WS_VISIBLE because it just marks the rectangle
  // that the pages cover.
  dlg.items = {{(int)kTab, "SysTabControl32", "", WS_CHILD | WS_VISIBLE, CRect(5, 5, 198, 120)},
               {(int)kHolder, "Static", "", WS_CHILD, CRect(10, 20, 193, 115)},
               {(int)kRadio0, "Button", "All", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, CRect(5, 125, 50, 135)},
               {(int)kRadio1, "Button", "Selected", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, CRect(55, 125, 100, 135)},
               {IDOK, "Button", "OK", WS_CHILD | WS_VISIBLE, CRect(110, 125, 150, 140)},
               {IDCANCEL, "Button", "Cancel", WS_CHILD | WS_VISIBLE, CRect(155, 125, 198, 140)}};
  AfxResource::AddDialog(dlg);
  AfxDialogTemplate page;
  page.nID = kPage;
  page.dwStyle = WS_CHILD;
  page.sizeDlu = CSize(180, 95);
  page.items = {{(int)kList, "ListBox", "", WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS,
                 CRect(0, 0, 180, 95)}};
  AfxResource::AddDialog(page);
}

// A page with a check list of three items (item data 1..3) whose ticks are
// kept in flags across data exchange.
class Page : public CChildDialog {
 public:
  Page() : CChildDialog(kPage) {}
  // The order matters: the base call attaches the list through the data exchange, then rows can be
  // added, and the second exchange ticks them. Ticks are found by item data, so without rows there
  // would be nothing to set.
  BOOL OnInitDialog() override {
    CChildDialog::OnInitDialog();
    for (DWORD_PTR i = 1; i <= 3; ++i) {
      int row = list.AddString(i == 1 ? "Members" : (i == 2 ? "Openings" : "Offsets"));
      list.SetItemData(row, i);
    }
    UpdateData(FALSE);
    return TRUE;
  }
  // One function for both directions: saving copies ticks into flags, loading copies flags into
  // ticks. Item data i belongs to flags[i - 1], whatever row the item stands in.
  void DoDataExchange(CDataExchange* pDX) override {
    CChildDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kList, list);
    for (DWORD_PTR i = 1; i <= 3; ++i) {
      if (pDX->m_bSaveAndValidate) flags[i - 1] = CDlgUtil::CLBGetCheck(&list, i);
      else CDlgUtil::CLBSetCheck(&list, i, flags[i - 1]);
    }
    // Done on loading, so the first item keeps the tick it was given but the user cannot change
    // it.
    if (!pDX->m_bSaveAndValidate) CDlgUtil::CLBEnable(&list, 1, FALSE);
  }
  CCheckListBox list;
  int flags[3] = {1, 0, 0};
};

class Dlg : public CDlgMove {
 public:
  // The order of adding defines the index of a radio button: 0 is "All", 1 is "Selected".
  Dlg() : CDlgMove(kDlg) { radios.Add(kRadio0); radios.Add(kRadio1); }
  BOOL OnInitDialog() override {
    CDlgMove::OnInitDialog();
    tabs.SubclassDlgItem(kTab, this);
    // Set before the pages are added, since they take their place from it.
    tabs.SetPlaceHolder(GetDlgItem(kHolder));
    // Both kinds of page are covered: one made with new and passed with 1, and one that is a
    // member of the dialog and passed with 0. The tab control must not delete the latter.
    EXPECT_EQ(tabs.AddTab(new Page, "Model tables", kPage, 1), 0);
    EXPECT_EQ(tabs.AddTab(&member, "More", kPage, 0), 1);
    tabs.ShowTab(0);
    CDlgUtil::CtrlRadioSetCheck(this, radios, scope);
    return TRUE;
  }
  // Reads the controls before the base call ends the dialog; afterwards the caller finds the
  // choice in scope.
  void OnOK() override {
    scope = CDlgUtil::CtrlRadioGetCheck(this, radios);
    tabs.UpdateDataDlg(TRUE);
    CDlgMove::OnOK();
  }
  CDlgTabCtrl tabs;
  Page member;
  CArray<UINT, UINT> radios;
  int scope = 1;
};

}  // namespace

TEST(DialogBases, TabbedModalDialogWithCheckListPagesAndRadioGroup) {
  AddTemplates();
  CScriptedUIDriver driver;
  CUIDriverScope use(&driver);
  // The counter is shared by the whole program, so the test looks at the difference.
  int before = CInternationalDlg::GetModalCount(kDlg);

  Dlg dlg;
  // Set inside the queued function; a value of 2 afterwards proves that it ran.
  int seenPages = 0;
  // The function runs while DoModal holds the dialog open, and its return value closes the dialog
  // as that button would.
  driver.QueueDialog(kDlg, [&](CDialog* d) {
    Dlg* p = static_cast<Dlg*>(d);
    seenPages = p->tabs.GetTabCount();
    EXPECT_EQ(p->tabs.GetItemCount(), 2);
    EXPECT_EQ(p->tabs.GetShownTab(), 0);
    Page* first = static_cast<Page*>(p->tabs.GetTab(0));
    EXPECT_TRUE(first->IsWindowVisible());
    EXPECT_FALSE(p->member.IsWindowVisible());
    // The page lies over the placeholder.
    CRect holder, page;
    p->GetDlgItem(kHolder)->GetWindowRect(&holder);
    first->GetWindowRect(&page);
    EXPECT_EQ(holder, page);
    // Loaded ticks; the first item cannot be changed.
    EXPECT_EQ(CDlgUtil::CLBGetCheck(&first->list, 1), 1);
    // No item carries data 9, and -1 keeps that apart from an unticked item, which gives 0.
    EXPECT_EQ(CDlgUtil::CLBGetCheck(&first->list, 9), -1);
    EXPECT_FALSE(first->list.IsEnabled(0));
    // The flags start as 1, 0, 0. Ticking row 2 and saving makes them 1, 0, 1; the tick then put
    // on row 1 is not saved, so loading removes it and keeps row 2.
    first->list.SetCheck(2, 1);  // tick "Offsets"
    p->tabs.UpdateDataDlg(TRUE);
    first->list.SetCheck(1, 1);  // tick "Openings", then reset to the saved ticks
    p->tabs.UpdateDataDlg(FALSE);
    EXPECT_EQ(first->list.GetCheck(1), 0);
    EXPECT_EQ(first->list.GetCheck(2), 1);
    // Radio group: index 1 was set; the user picks index 0.
    EXPECT_EQ(CDlgUtil::CtrlRadioGetCheck(p, p->radios), 1);
    p->UserClick(kRadio0);
    p->tabs.ShowTab(1);
    EXPECT_TRUE(p->member.IsWindowVisible());
    EXPECT_FALSE(first->IsWindowVisible());
    // With two pages the valid indexes are 0 and 1.
    EXPECT_FALSE(p->tabs.ShowTab(2));
    return IDOK;
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(seenPages, 2);
  // It began at 1; the click on the first radio button reached it through OnOK.
  EXPECT_EQ(dlg.scope, 0);
  EXPECT_EQ(CInternationalDlg::GetModalCount(kDlg), before + 1);
  EXPECT_TRUE(driver.Errors().empty());
  CPoint pos;
  EXPECT_TRUE(CDlgMove::GetRememberedPos(kDlg, pos));
  EXPECT_FALSE(CDlgMove::GetRememberedPos(kPage, pos));  // pages are not moved dialogs
}

TEST(DialogBases, MovedDialogReopensWhereItWasLeft) {
  AddTemplates();
  CScriptedUIDriver driver;
  CUIDriverScope use(&driver);
  // Two separate objects share the template id, so the position must be kept by id and outlive the
  // first dialog.
  CDlgMove a(kDlg);
  driver.QueueDialog([](CDialog* d) {
    // SWP_NOSIZE makes the two zeros meaningless; just the position changes.
    d->SetWindowPos(nullptr, 123, 45, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    return IDCANCEL;
  });
  // Cancelling keeps the position too.
  EXPECT_EQ(a.DoModal(), IDCANCEL);
  CDlgMove b(kDlg);
  CRect at;
  driver.QueueDialog([&](CDialog* d) {
    d->GetWindowRect(&at);
    return IDOK;
  });
  EXPECT_EQ(b.DoModal(), IDOK);
  EXPECT_EQ(at.TopLeft(), CPoint(123, 45));
}
