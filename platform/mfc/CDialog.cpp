/*
 * Builds a dialog window and its controls from a template, runs it, and starts the exchange of
 * values between controls and members. DoModal and Create both go through CreateFromTemplate and
 * then send WM_INITDIALOG, which the message map turns into OnInitDialog. EndDialog records the
 * result and sets m_bEnded; DoModal and the User* operations test that flag together with m_hWnd
 * before they go on, because a handler may have closed the dialog in between. The User* operations
 * act through focus changes, control calls and messages, then pump the queue so that posted work
 * runs before they return.
 */
#include "CDialog.h"

#include <cstdio>
#include <cstdlib>

#include "AfxResource.h"
#include "CButton.h"
#include "CCheckListBox.h"
#include "CComboBox.h"
#include "CDataExchange.h"
#include "CEdit.h"
#include "CFrameWnd.h"
#include "CStatic.h"
#include "CTabCtrl.h"
#include "afxui.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  {WM_INITDIALOG, 0, 0, 0, AFX_MSG_LAMBDA(return _p->HandleInitDialog(wParam, lParam);)},
  ON_COMMAND(IDOK, OnOK)
  ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

// The derived part is already gone here, so virtual calls made during this destroy no longer reach
// a derived dialog's overrides.
CDialog::~CDialog() {
  if (m_hWnd) DestroyWindow();
}

namespace {
// The object that stands for a template control, by window class.
CWnd* NewControlObject(const AfxDlgItemTemplate& it) {
  AfxCtrlKind kind;
  // An unknown window class still gets a plain CWnd, so its template item is not lost.
  if (!AfxCtrl::KindFromClassName(it.strClass, kind)) return new CWnd;
  switch (kind) {
    case AfxCtrlKind::Button: return new CButton;
    case AfxCtrlKind::Edit: return new CEdit;
    case AfxCtrlKind::Static: return new CStatic;
    case AfxCtrlKind::ListBox:
      // UserToggleItem works only on a CCheckListBox, so this style bit decides whether a list's
      // items can be toggled.
      if (it.dwStyle & (LBS_OWNERDRAWFIXED)) return new CCheckListBox;
      return new CListBox;
    case AfxCtrlKind::ComboBox: return new CComboBox;
    case AfxCtrlKind::Tab: return new CTabCtrl;
    default: return new CWnd;
  }
}
}  // namespace

// Fails when the template is unknown or the object already has a window. The state is reset before
// the window exists: a leftover m_bEnded from an earlier run would make DoModal skip its loop and
// the User* operations refuse.
BOOL CDialog::CreateFromTemplate(CWnd* pParentWnd, BOOL bModal) {
  const AfxDialogTemplate* t = AfxResource::FindDialog(m_nIDTemplate);
  if (!t || m_hWnd) return FALSE;
  m_bModal = bModal;
  m_bEnded = FALSE;
  m_nModalResult = -1;
  DWORD style = t->dwStyle;
  CRect rc(0, 0, AfxResource::DluToPixelX(t->sizeDlu.cx), AfxResource::DluToPixelY(t->sizeDlu.cy));
  // A modal dialog is a top-level window owned by its parent; a page with
  // the child style lives inside its parent.
  BOOL child = !bModal && (style & WS_CHILD) && pParentWnd;
  if (!CWnd::Create("#32770", t->strCaption, child ? style : (style & ~(DWORD)WS_CHILD), rc,
                    child ? pParentWnd : nullptr, 0, nullptr))
    return FALSE;
  // The window was created with a null parent in this case, so the link to pParentWnd is kept as
  // ownership only.
  if (!child) SetOwner(pParentWnd);
  m_nDefID = IDOK;
  for (const AfxDlgItemTemplate& it : t->items) {
    CWnd* c = NewControlObject(it);
    c->m_bAutoDeleteTemp = TRUE;
    CRect r(AfxResource::DluToPixelX(it.rcDlu.left), AfxResource::DluToPixelY(it.rcDlu.top),
            AfxResource::DluToPixelX(it.rcDlu.right), AfxResource::DluToPixelY(it.rcDlu.bottom));
    // The qualified call runs CWnd's own Create even if the control class overrides it. Ids are
    // cut to 16 bits, so -1 becomes 65535. A control that fails is dropped and the rest are still
    // made.
    if (!c->CWnd::Create(it.strClass, it.strText, it.dwStyle | WS_CHILD, r, this, (UINT)(it.nID & 0xffff), nullptr)) {
      delete c;
      continue;
    }
    // With several default buttons the last one in the template wins; with none, Enter stays on
    // IDOK.
    if (it.strClass.CompareNoCase("Button") == 0 && (it.dwStyle & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
      m_nDefID = (UINT)it.nID;
  }
  return TRUE;
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

INT_PTR CDialog::DoModal() {
  CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
  if (!CreateFromTemplate(parent, TRUE)) return -1;
  AfxDialogRecord rec;
  rec.nIDTemplate = m_nIDTemplate;
  rec.strClassName = GetRuntimeClass()->m_lpszClassName;
  rec.strCaption = m_strText;
  // A handler may open another dialog that appends to the same list, so the record is found again
  // by index, not by a reference that growth could invalidate. The size test at the end covers a
  // list shortened meanwhile.
  size_t recIndex = AfxUI::Dialogs().size();
  AfxUI::Dialogs().push_back(rec);

  SendMessage(WM_INITDIALOG, 0, 0);
  // OnInitDialog may already have ended the dialog; it is then neither shown nor given to the
  // driver.
  if (m_hWnd && !m_bEnded) {
    ShowWindow(SW_SHOW);
    int r = AfxUI::GetDriver()->RunModal(this);
    PumpModal();
    if (m_hWnd && !m_bEnded) {
      // OK and Cancel go through UserClick, which works without a button but refuses a disabled or
      // hidden one. Other positive ids are sent as a plain command, and zero or negative ones fall
      // through to Cancel.
      if (r == IDOK || r == IDCANCEL) UserClick(r);
      else if (r > 0) SendMessage(WM_COMMAND, MAKEWPARAM(r, BN_CLICKED), 0);
    }
    if (m_hWnd && !m_bEnded) UserClick(IDCANCEL);
    // Reached when the Cancel button was unusable or its handler declined, so the dialog cannot
    // outlive DoModal.
    if (m_hWnd && !m_bEnded) EndDialog(IDCANCEL);
  }
  // A window destroyed without EndDialog leaves m_bEnded FALSE and counts as cancelled.
  int result = m_bEnded ? m_nModalResult : IDCANCEL;
  if (m_hWnd) DestroyWindow();
  // Cleared only after the destroy: while m_bModal is set, an EndDialog call from a handler
  // running then does not start a second DestroyWindow.
  m_bModal = FALSE;
  if (recIndex < AfxUI::Dialogs().size()) AfxUI::Dialogs()[recIndex].nResult = result;
  return result;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
  m_nIDTemplate = nIDTemplate;
  // A null parent keeps the one given to the constructor.
  if (pParentWnd) m_pParentWnd = pParentWnd;
  if (!CreateFromTemplate(m_pParentWnd, FALSE)) return FALSE;
  SendMessage(WM_INITDIALOG, 0, 0);
  // OnInitDialog may call EndDialog, which destroys a modeless window at once, so success is
  // judged by the window that is left.
  return m_hWnd != nullptr;
}

// Fills the controls from the members. An override that does not call this must call
// UpdateData(FALSE) itself, or the controls keep their template texts.
BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  // A failed exchange leaves the dialog open, so the user can correct the input.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int nResult) {
  // Both values are set before any destroy, so handlers that run during it already see the dialog
  // as ended. A second call before DoModal finishes replaces the result.
  m_nModalResult = nResult;
  m_bEnded = TRUE;
  // A modeless dialog goes away at once; a modal one when DoModal ends.
  if (!m_bModal && m_hWnd) DestroyWindow();
}

void CDialog::DoDataExchange(CDataExchange*) {}

// Fail() leaves DoDataExchange by throwing, so members exchanged before the failing one keep their
// new values. Other exception types pass through to the caller.
BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
  CDataExchange dx(this, bSaveAndValidate);
  try {
    DoDataExchange(&dx);
  } catch (CUserException* e) {
    e->Delete();
    return FALSE;
  }
  return TRUE;
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The close box of a dialog is its Cancel.
  if (message == WM_CLOSE) {
    // Sent as a command so that a derived IDCANCEL handler decides; the base class never sees
    // WM_CLOSE.
    SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    return 0;
  }
  return CWnd::DefWindowProc(message, wParam, lParam);
}

void CDialog::CheckDlgButton(int nIDButton, UINT nCheck) {
  if (CWnd* w = GetDlgItem(nIDButton)) w->SendMessage(BM_SETCHECK, nCheck, 0);
}

UINT CDialog::IsDlgButtonChecked(int nIDButton) const {
  CWnd* w = GetDlgItem(nIDButton);
  // A missing control reads as 0, the same as an unticked one.
  return w ? (UINT)w->SendMessage(BM_GETCHECK, 0, 0) : 0;
}

// Writes the state directly, without a click notification. With ids 10 to 12 and nCheck 11, 10 and
// 12 are cleared and 11 is set; an nCheck outside the range clears them all. Gaps in the ids are
// skipped.
void CDialog::CheckRadioButton(int nFirst, int nLast, int nCheck) {
  for (int id = nFirst; id <= nLast; ++id)
    if (CWnd* w = GetDlgItem(id))
      if (w->GetControlData()) w->GetControlData()->nCheck = (id == nCheck) ? 1 : 0;
}

int CDialog::GetCheckedRadioButton(int nFirst, int nLast) const {
  for (int id = nFirst; id <= nLast; ++id)
    if (CWnd* w = GetDlgItem(id))
      if (w->GetControlData() && w->GetControlData()->nCheck) return id;
  // 0 means none is ticked; otherwise the lowest ticked id was returned.
  return 0;
}

void CDialog::SetDlgItemText(int nID, LPCSTR s) {
  if (CWnd* w = GetDlgItem(nID)) w->SetWindowText(s);
}

int CDialog::GetDlgItemText(int nID, CString& r) const {
  CWnd* w = GetDlgItem(nID);
  if (!w) {
    // Emptied so that the caller does not go on with an old text.
    r.Empty();
    return 0;
  }
  w->GetWindowText(r);
  return r.GetLength();
}

void CDialog::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned) {
  CString s;
  // The same bits print differently: 0xFFFFFFFF gives -1 when signed and 4294967295 when not.
  if (bSigned) s.Format("%d", (int)nValue);
  else s.Format("%u", nValue);
  SetDlgItemText(nID, s);
}

UINT CDialog::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const {
  CString s;
  GetDlgItemText(nID, s);
  s.Trim();
  char* end = nullptr;
  long v = bSigned ? std::strtol(s, &end, 10) : (long)std::strtoul(s, &end, 10);
  // The whole trimmed text must be a number: " 42 " gives 42, "42x" fails. Empty text needs its
  // own test, because the parser then stops at the terminator as it does after a good number.
  // lpTrans tells a real 0 from a failure.
  BOOL ok = !s.IsEmpty() && end && *end == 0;
  if (lpTrans) *lpTrans = ok;
  return ok ? (UINT)v : 0;
}

LRESULT CDialog::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* w = GetDlgItem(nID);
  return w ? w->SendMessage(message, wParam, lParam) : 0;
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
  if (pWndCtrl) pWndCtrl->SetFocus();
}

void CDialog::MapDialogRect(LPRECT r) const {
  if (!r) return;
  r->left = AfxResource::DluToPixelX(r->left);
  r->right = AfxResource::DluToPixelX(r->right);
  r->top = AfxResource::DluToPixelY(r->top);
  r->bottom = AfxResource::DluToPixelY(r->bottom);
}

// ---- what a user does -------------------------------------------------------

CWnd* CDialog::UsableControl(int nID) const {
  // An ended modal dialog keeps its window until DoModal destroys it, so the window test alone
  // would still let input through.
  if (!m_hWnd || m_bEnded) return nullptr;
  CWnd* w = GetDlgItem(nID);
  if (!w || !w->IsWindowEnabled() || !w->IsWindowVisible()) return nullptr;
  return w;
}

void CDialog::PumpModal() { AfxQueue::Pump(); }

BOOL CDialog::UserClick(int nID) {
  CWnd* w = UsableControl(nID);
  if (!w) {
    // OK and Cancel work from the keyboard even without their buttons.
    if (m_hWnd && !m_bEnded && (nID == IDOK || nID == IDCANCEL) && !GetDlgItem(nID)) {
      SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0);
      PumpModal();
      return TRUE;
    }
    return FALSE;
  }
  AfxControlData* d = w->GetControlData();
  // A group box is also of the button kind but cannot be pressed, so it takes the focus branch.
  if (d && d->kind == AfxCtrlKind::Button && (w->GetStyle() & BS_TYPEMASK) != BS_GROUPBOX) {
    w->SetFocus();
    // The focus change can run handlers that close the dialog. The click is then dropped, but TRUE
    // is returned because something did happen.
    if (!w->m_hWnd || m_bEnded) return TRUE;
    if (CButton* b = DYNAMIC_DOWNCAST(CButton, w)) {
      b->Click();
    } else {
      // A button taken over by a class of another family still behaves as
      // a button window.
      UINT t = w->GetStyle() & BS_TYPEMASK;
      // The state changes before the parent is notified, so its handler reads the new value: a
      // check box at 0 reports with 1. Other button types only notify.
      if (t == BS_AUTOCHECKBOX) d->nCheck = d->nCheck ? 0 : 1;
      else if (t == BS_AUTORADIOBUTTON) { d->nCheck = 1; AfxCtrl::UncheckRadioGroup(w); }
      AfxCtrl::NotifyParent(w, BN_CLICKED);
    }
  } else {
    // A click on another control gives it the focus.
    w->SetFocus();
  }
  PumpModal();
  return TRUE;
}

// Makes at most one click and does not verify the outcome. A state that already matches returns
// TRUE without running any handler.
BOOL CDialog::UserSetCheck(int nID, int nCheck) {
  CWnd* w = UsableControl(nID);
  if (!w || !w->GetControlData()) return FALSE;
  if (w->GetControlData()->nCheck == nCheck) return TRUE;
  return UserClick(nID);
}

BOOL CDialog::UserSetText(int nID, LPCSTR lpszText) {
  CWnd* w = UsableControl(nID);
  // The ES_READONLY bit means other things in other window classes, so the control kind is tested
  // too.
  if (!w || (w->GetStyle() & ES_READONLY && w->GetControlData() &&
             w->GetControlData()->kind == AfxCtrlKind::Edit))
    return FALSE;
  w->SetFocus();
  if (!w->m_hWnd || m_bEnded) return TRUE;
  // Set before the text, so that a handler of the change notification already finds the control
  // modified.
  if (AfxControlData* d = w->GetControlData()) d->bModified = TRUE;
  w->SetWindowText(lpszText);
  PumpModal();
  return TRUE;
}

BOOL CDialog::UserSetFocus(int nID) {
  CWnd* w = UsableControl(nID);
  if (!w) return FALSE;
  w->SetFocus();
  PumpModal();
  return TRUE;
}

BOOL CDialog::UserSelect(int nID, int nIndex) {
  CWnd* w = UsableControl(nID);
  if (!w || !w->GetControlData()) return FALSE;
  w->SetFocus();
  if (!w->m_hWnd || m_bEnded) return TRUE;
  AfxControlData* d = w->GetControlData();
  // Checked after the focus change, whose handlers may refill the list; FALSE can therefore come
  // back although the focus has moved.
  if (nIndex < 0 || nIndex >= (int)d->items.size()) return FALSE;
  if (d->kind == AfxCtrlKind::ComboBox) {
    if (CComboBox* c = DYNAMIC_DOWNCAST(CComboBox, w)) c->UserSelect(nIndex);
  } else if (d->kind == AfxCtrlKind::ListBox) {
    if (CListBox* l = DYNAMIC_DOWNCAST(CListBox, w)) l->UserSelect({nIndex});
  } else {
    return FALSE;
  }
  PumpModal();
  return TRUE;
}

BOOL CDialog::UserSelectItems(int nID, const std::vector<int>& rows) {
  CWnd* w = UsableControl(nID);
  CListBox* l = DYNAMIC_DOWNCAST(CListBox, w);
  if (!l) return FALSE;
  l->SetFocus();
  if (!l->m_hWnd || m_bEnded) return TRUE;
  l->UserSelect(rows);
  PumpModal();
  return TRUE;
}

BOOL CDialog::UserToggleItem(int nID, int nIndex) {
  CWnd* w = UsableControl(nID);
  CCheckListBox* l = DYNAMIC_DOWNCAST(CCheckListBox, w);
  if (!l) return FALSE;
  l->SetFocus();
  if (!l->m_hWnd || m_bEnded) return TRUE;
  BOOL r = l->UserToggle(nIndex);
  PumpModal();
  return r;
}

BOOL CDialog::UserKey(UINT nVirtKey) {
  if (!m_hWnd || m_bEnded) return FALSE;
  CWnd* target = CWnd::GetFocus();
  // With the focus outside this dialog, the dialog itself gets the key.
  if (!target || (target != this && !IsChild(target))) target = this;
  MSG msg{target->m_hWnd, WM_KEYDOWN, (WPARAM)nVirtKey, 1, 0, {0, 0}};
  // The focused window and its parents up to the dialog may take the key.
  for (CWnd* w = target; w; w = w->GetParent()) {
    if (w->PreTranslateMessage(&msg)) {
      PumpModal();
      return TRUE;
    }
    if (w == this) break;
  }
  if (nVirtKey == VK_RETURN || nVirtKey == VK_ESCAPE) {
    UINT id = IDCANCEL;
    if (nVirtKey == VK_RETURN) {
      id = m_nDefID;
      // A focused push button is the one Enter presses.
      AfxControlData* d = target->GetControlData();
      // The comparison covers plain and default push buttons, the two lowest types; on a check box
      // or radio button Enter still presses the default button.
      if (target != this && d && d->kind == AfxCtrlKind::Button &&
          ((target->GetStyle() & BS_TYPEMASK) <= BS_DEFPUSHBUTTON))
        id = (UINT)target->GetDlgCtrlID();
    }
    CWnd* btn = GetDlgItem((int)id);
    // A disabled button blocks its key, while a missing one does not: the command then goes out
    // with a zero lParam.
    if (btn && !btn->IsWindowEnabled()) return FALSE;
    SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), btn ? reinterpret_cast<LPARAM>(btn->m_hWnd) : 0);
  } else {
    target->SendMessage(WM_KEYDOWN, nVirtKey, 1);
  }
  PumpModal();
  return TRUE;
}

BOOL CDialog::UserMouse(int nID, UINT message, CPoint pt) {
  // An nID of 0 means the dialog itself.
  CWnd* w = nID ? UsableControl(nID) : (m_hWnd && !m_bEnded ? this : nullptr);
  if (!w) return FALSE;
  MSG msg{w->m_hWnd, message, 0, MAKELPARAM(pt.x, pt.y), 0, {pt.x, pt.y}};
  for (CWnd* p = w; p; p = p->GetParent()) {
    if (p->PreTranslateMessage(&msg)) {
      PumpModal();
      return TRUE;
    }
    if (p == this) break;
  }
  // A PreTranslateMessage call may have destroyed the window without taking the message.
  if (w->m_hWnd) w->SendMessage(message, 0, MAKELPARAM(pt.x, pt.y));
  PumpModal();
  return TRUE;
}

// TRUE says that WM_CLOSE was sent, not that the dialog closed, since the cancel handler may keep
// it open.
BOOL CDialog::UserClose() {
  if (!m_hWnd || m_bEnded) return FALSE;
  SendMessage(WM_CLOSE);
  PumpModal();
  return TRUE;
}
