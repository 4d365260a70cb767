/*
 * Moves values between dialog controls and variables, in the direction given by
 * m_bSaveAndValidate: TRUE reads the controls, FALSE fills them. Each DDX function first prepares
 * its control, which records the id that Fail later uses to return the focus. DDV checks act only
 * when saving and should directly follow the DDX call for the same control, or the focus goes to a
 * different one. Any failure ends the exchange by throwing, so variables already transferred keep
 * their new values.
 */
#include "CDataExchange.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "CComboBox.h"
#include "CListBox.h"
#include "CWnd.h"
#include "afxui.h"

IMPLEMENT_DYNAMIC(CUserException, CException)

void AfxThrowUserException() { throw new CUserException; }

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

CWnd* CDataExchange::PrepareCtrl(int nIDC) {
  CWnd* w = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(nIDC) : nullptr;
  if (!w) Fail();
  // Recorded only once the control is found, so a later Fail can focus it.
  m_idLastControl = nIDC;
  m_bEditLastControl = FALSE;
  return w;
}

CWnd* CDataExchange::PrepareEditCtrl(int nIDC) {
  CWnd* w = PrepareCtrl(nIDC);
  // Must come after PrepareCtrl, which resets the flag to FALSE.
  m_bEditLastControl = TRUE;
  return w;
}

// Never returns normally. Callers rely on this and use their pointers after a failed check without
// testing them again.
void CDataExchange::Fail() {
  // The control that failed gets the focus back, as on the desktop.
  if (m_bSaveAndValidate && m_pDlgWnd && m_idLastControl)
    if (CWnd* w = m_pDlgWnd->GetDlgItem(m_idLastControl)) w->SetFocus();
  AfxThrowUserException();
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
  // An already attached control is skipped, so the exchange can run repeatedly over the same
  // dialog.
  if (rControl.m_hWnd) return;
  CWnd* w = pDX->PrepareCtrl(nIDC);
  if (w != &rControl && !rControl.SubclassWindow(w->m_hWnd)) pDX->Fail();
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
  CWnd* w = pDX->PrepareEditCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) w->GetWindowText(value);
  else w->SetWindowText(value);
}

namespace {
CString TrimmedText(CWnd* w) {
  CString s;
  w->GetWindowText(s);
  s.Trim();
  return s;
}

template <class T>
void TextInteger(CDataExchange* pDX, int nIDC, T& value, bool isSigned) {
  CWnd* w = pDX->PrepareEditCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    CString s = TrimmedText(w);
    char* end = nullptr;
    errno = 0;
    long long v = isSigned ? std::strtoll(s, &end, 10) : (long long)std::strtoull(s, &end, 10);
    // Empty text would otherwise parse as 0, and *end catches trailing characters as in "12a". The
    // minus test is needed because strtoull accepts "-1" and wraps it to a huge value.
    if (s.IsEmpty() || !end || *end != 0 || errno == ERANGE || (!isSigned && s.Find('-') >= 0)) {
      AfxMessageBox("Please enter an integer.", MB_ICONEXCLAMATION);
      pDX->Fail();
    }
    // Reached only for accepted text, so a rejected entry leaves the variable as it was.
    value = (T)v;
  } else {
    CString s;
    if (isSigned) s.Format("%lld", (long long)value);
    else s.Format("%llu", (unsigned long long)value);
    w->SetWindowText(s);
  }
}
}  // namespace

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) { TextInteger(pDX, nIDC, value, true); }
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) { TextInteger(pDX, nIDC, value, false); }
void DDX_Text(CDataExchange* pDX, int nIDC, long& value) { TextInteger(pDX, nIDC, value, true); }

void DDX_Text(CDataExchange* pDX, int nIDC, double& value) {
  CWnd* w = pDX->PrepareEditCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    CString s = TrimmedText(w);
    char* end = nullptr;
    double v = std::strtod(s, &end);
    // The finite test rejects "inf" and "nan", which strtod accepts, and also "1e999", which
    // overflows to infinity.
    if (s.IsEmpty() || !end || *end != 0 || !std::isfinite(v)) {
      AfxMessageBox("Please enter a number.", MB_ICONEXCLAMATION);
      pDX->Fail();
    }
    value = v;
  } else {
    CString s;
    // Fifteen significant digits show 0.1 as "0.1" rather than exposing its binary rounding.
    s.Format("%.15g", value);
    w->SetWindowText(s);
  }
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
  CWnd* w = pDX->PrepareCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) value = (int)w->SendMessage(BM_GETCHECK);
  else w->SendMessage(BM_SETCHECK, (WPARAM)value);
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
  CWnd* first = pDX->PrepareCtrl(nIDC);
  // The value is a zero-based position within the group, not a control id. When saving, -1 means
  // no button is ticked; when loading, -1 matches no position and clears them all.
  std::vector<CWnd*> group = AfxCtrl::RadioGroup(first);
  if (pDX->m_bSaveAndValidate) {
    value = -1;
    for (size_t i = 0; i < group.size(); ++i)
      if (group[i]->SendMessage(BM_GETCHECK)) value = (int)i;
  } else {
    for (size_t i = 0; i < group.size(); ++i)
      if (AfxControlData* d = group[i]->GetControlData()) d->nCheck = ((int)i == value) ? 1 : 0;
  }
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
  CWnd* w = pDX->PrepareCtrl(nIDC);
  CComboBox* c = DYNAMIC_DOWNCAST(CComboBox, w);
  // A control of another class counts as a failure; Fail throws, so c is valid below.
  if (!c) pDX->Fail();
  if (pDX->m_bSaveAndValidate) index = c->GetCurSel();
  else c->SetCurSel(index);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
  CWnd* w = pDX->PrepareCtrl(nIDC);
  CComboBox* c = DYNAMIC_DOWNCAST(CComboBox, w);
  if (!c) pDX->Fail();
  if (pDX->m_bSaveAndValidate) {
    c->GetWindowText(value);
  } else if (c->SelectString(-1, value) == CB_ERR) {
    c->SetWindowText(value);
  }
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index) {
  CWnd* w = pDX->PrepareCtrl(nIDC);
  CListBox* l = DYNAMIC_DOWNCAST(CListBox, w);
  if (!l) pDX->Fail();
  if (pDX->m_bSaveAndValidate) index = l->GetCurSel();
  else l->SetCurSel(index);
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
  // Both limits are allowed: with 1 to 10, the values 1 and 10 pass while 0 and 11 fail.
  if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal)) {
    CString s;
    s.Format("Please enter an integer between %d and %d.", minVal, maxVal);
    AfxMessageBox(s, MB_ICONEXCLAMATION);
    pDX->Fail();
  }
}

void DDV_MinMaxDouble(CDataExchange* pDX, double const& value, double minVal, double maxVal) {
  if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal)) {
    CString s;
    s.Format("Please enter a number between %g and %g.", minVal, maxVal);
    AfxMessageBox(s, MB_ICONEXCLAMATION);
    pDX->Fail();
  }
}

void DDV_MaxChars(CDataExchange* pDX, CString const& value, int nChars) {
  // A text of exactly nChars passes: with a limit of 5, length 5 is accepted and 6 fails.
  if (pDX->m_bSaveAndValidate && value.GetLength() > nChars) {
    CString s;
    s.Format("Please enter no more than %d characters.", nChars);
    AfxMessageBox(s, MB_ICONEXCLAMATION);
    pDX->Fail();
  }
}
