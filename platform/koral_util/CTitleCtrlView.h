// A view with a window title of its own: the title a host shows on the
// view's frame and by which views are found again.
#pragma once

#include "CView.h"

class CTitleCtrlView : public CView {
  DECLARE_DYNAMIC(CTitleCtrlView)
 public:
  CTitleCtrlView();
  ~CTitleCtrlView() override;

  // Stores the title and shows it on the parent frame when there is one.
  virtual void SetWindowTitleName(LPCSTR lpszTitle);
  virtual CString GetWindowTitleName() const { return m_strTitleName; }

 protected:
  CString m_strTitleName;
};
