// CDialog: a dialog made from a template of the resource tables.
//
// DoModal creates the dialog window and its controls, sends WM_INITDIALOG
// (OnInitDialog), then hands the open dialog to the UI driver (RunModal)
// which acts as the user inside the modal loop: it sets texts, ticks and
// selections and clicks buttons through the User* operations below, whose
// notifications run the dialog's handlers while it stays open. The loop ends
// when EndDialog is called (by OnOK, OnCancel or a handler). If the dialog
// is still open when the driver returns, the returned id is pressed as a
// button (IDOK runs OnOK, which may refuse; IDCANCEL runs OnCancel); a dialog
// still open after that is pressed Cancel, and finally ended with IDCANCEL.
// The window is destroyed before DoModal returns.
#pragma once

#include "CWnd.h"

class CDataExchange;

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)
 public:
  CDialog();
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  ~CDialog() override;

  virtual INT_PTR DoModal();
  // Modeless (e.g. a page inside another dialog): creates the window from
  // the template as a child of pParentWnd when the template has WS_CHILD.
  virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  using CWnd::Create;

  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  void EndDialog(int nResult);
  virtual void DoDataExchange(CDataExchange* pDX);
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE) override;
  virtual void OnSetFont(CFont*) {}

  UINT GetTemplateID() const { return m_nIDTemplate; }
  BOOL IsModal() const { return m_bModal; }
  // TRUE once EndDialog ran (the window may still exist until DoModal ends).
  BOOL IsEnded() const { return m_bEnded; }
  int GetModalResult() const { return m_nModalResult; }

  // Dialog item helpers.
  void CheckDlgButton(int nIDButton, UINT nCheck);
  UINT IsDlgButtonChecked(int nIDButton) const;
  void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
  int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const;
  void SetDlgItemText(int nID, LPCSTR lpszString);
  int GetDlgItemText(int nID, CString& rString) const;
  void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
  UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;
  LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  void GotoDlgCtrl(CWnd* pWndCtrl);
  void NextDlgCtrl() const {}
  void PrevDlgCtrl() const {}
  void MapDialogRect(LPRECT lpRect) const;
  void SetDefID(UINT nID) { m_nDefID = nID; }
  DWORD GetDefID() const { return m_nDefID; }

  // What a user does, for UI drivers. Each acts like the user on the screen
  // (disabled or hidden controls do not react), then lets the modal loop
  // dispatch the posted messages. FALSE when nothing happened.
  BOOL UserClick(int nID);                          // focus moves to the button first
  BOOL UserSetCheck(int nID, int nCheck);           // clicks when the state differs
  BOOL UserSetText(int nID, LPCSTR lpszText);       // focus, then the typed text
  BOOL UserSetFocus(int nID);
  BOOL UserSelect(int nID, int nIndex);             // combo box or single-selection list
  BOOL UserSelectItems(int nID, const std::vector<int>& rows);  // multi-selection list
  BOOL UserToggleItem(int nID, int nIndex);         // check list box
  BOOL UserKey(UINT nVirtKey);                      // to the focused control; Enter/Esc as dialogs do
  BOOL UserMouse(int nID, UINT message, CPoint ptClient);  // a mouse message over a control
  BOOL UserClose();                                 // the close box: WM_CLOSE

  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  BOOL CreateFromTemplate(CWnd* pParentWnd, BOOL bModal);
  LRESULT HandleInitDialog(WPARAM, LPARAM);
  CWnd* UsableControl(int nID) const;
  void PumpModal();

  UINT m_nIDTemplate = 0;
  CWnd* m_pParentWnd = nullptr;
  UINT m_nIDHelp = 0;
  UINT m_nDefID = IDOK;
  BOOL m_bModal = FALSE;
  BOOL m_bEnded = FALSE;
  int m_nModalResult = -1;

  DECLARE_MESSAGE_MAP()
};
