// CCheckListBox: a list box whose rows carry a check mark and can be
// disabled one by one.
#pragma once

#include "CListBox.h"

class CCheckListBox : public CListBox {
  DECLARE_DYNCREATE(CCheckListBox)
 public:
  void SetCheckStyle(UINT nStyle) { m_nStyle = nStyle; }
  UINT GetCheckStyle() const { return m_nStyle; }
  void SetCheck(int nIndex, int nCheck);
  int GetCheck(int nIndex) const;
  void Enable(int nIndex, BOOL bEnabled = TRUE);
  BOOL IsEnabled(int nIndex) const;
  // A user's click on a row's box: toggles an enabled row and notifies
  // CLBN_CHKCHANGE; a disabled row does not change.
  BOOL UserToggle(int nIndex);

 private:
  UINT m_nStyle = BS_AUTOCHECKBOX;
};
