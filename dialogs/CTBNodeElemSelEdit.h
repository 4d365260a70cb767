// CTBNodeElemSelEdit: the number-list edit of the selection dialog. Enter in
// it does what leaving it does (the dialog normalises the list) instead of
// closing the dialog: the key becomes a posted "focus lost" notification to
// the parent and is swallowed.
#pragma once

#include "CEdit.h"

class CTBNodeElemSelEdit : public CEdit {
  DECLARE_DYNCREATE(CTBNodeElemSelEdit)
 public:
  BOOL PreTranslateMessage(MSG* pMsg) override;
};
