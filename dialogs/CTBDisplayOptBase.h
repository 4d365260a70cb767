// CTBDisplayOptBase: a page of the table display dialog. Each page knows a
// list of tables by their captions: it ticks those of the captions shown
// and hands back the captions the user left ticked.
#pragma once

#include "CArray.h"
#include "CChildDialog.h"

class CTBDisplayOptBase : public CChildDialog {
  DECLARE_DYNAMIC(CTBDisplayOptBase)
 public:
  CTBDisplayOptBase(UINT nIDTemplate, CWnd* pParentWnd) : CChildDialog(nIDTemplate, pParentWnd) {}

  // Ticks the page's items whose captions are in the list (never unticks).
  virtual void SetShownTables(const CStringArray& captions) = 0;
  // Appends the captions of the ticked items, in item order.
  virtual void GetShownTables(CStringArray& captions) = 0;
};
