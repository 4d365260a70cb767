// The checker table open on a fixture's model, showing the records a test
// gives for one check type.
#pragma once

#include <vector>

#include "CCheckerCtrl.h"
#include "TableHarness.h"
#include "tables/model/checker/CTBChk.h"

// A checker record: flag, scope, key, text (null: none), record code
// (-1: the check type).
struct CheckerRec {
  int nFlag, nScope;
  UINT nKey;
  const char* lpszText = "finding";
  int nCode = -1;
};

class CheckerFixture : public TableHarness {
 protected:
  CCheckerCtrl& Checker() { return *doc->GetChekCtrl(); }
  // The records become the check type's results, the type the current
  // one, and the table is opened or refilled.
  CTBChk& Show(int nType, const std::vector<CheckerRec>& recs) {
    Checker().ClearCheckingResults();
    for (const CheckerRec& r : recs) {
      T_CHECKER_BN_D b;
      b.nFlag = r.nFlag;
      b.nScope = r.nScope;
      b.nKey = r.nKey;
      b.nCode = r.nCode < 0 ? nType : r.nCode;
      if (r.lpszText) b.aTexts.Add(r.lpszText);
      Checker().AddCheckingResult((char)nType, b);
    }
    Checker().SetCurrentSelecteCheckType((char)nType);
    if (!m_pChk) m_pChk = &OpenTable<CTBChk>();
    else m_pChk->RefreshResults();
    return *m_pChk;
  }
  CTBChk* m_pChk = nullptr;
};
