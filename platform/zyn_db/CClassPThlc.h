// Linear time-history load cases. Key 10000 is never a case: the lists use
// it for the average of all cases.
#pragma once

#include "CClassPostT.h"

struct T_PTHLC_D {
  CString strName;
  double dDuration = 0.0;   // sec
  double dStep = 0.0;       // sec, between output times
  // The response-spectrum case of the history's direction; 0 for none.
  UINT nPSplcK = 0;
  DB_RECORD(T_PTHLC_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("name", s.strName);
    v("duration", s.dDuration);
    v("step", s.dStep);
    v("psplcKey", s.nPSplcK);
  }
};

DB_POST_COMPILED_ONCE(T_PTHLC_D)

class CClassPThlc : public CClassPostT<T_PTHLC_D> {
  DB_CLASS_IDENTITY(PTHLC, "pthlc", 52)

 public:
  // The spectrum case paired with a history; 0 for an unknown history or
  // one without a pair.
  UINT GetPSplcKeyBySinglePThlcK(UINT nThlcKey) const {
    const T_PTHLC_D* p = Find(nThlcKey);
    return p ? p->nPSplcK : 0;
  }

 protected:
  // Peak times are read against the record: a case needs a positive
  // output step and a duration of a whole number of steps.
  std::string CheckRefs(UINT nKey, const T_PTHLC_D& rec, const CDBTxn* pTxn) const override;
  bool SameRefs(UINT, const T_PTHLC_D&, const T_PTHLC_D&) const override { return false; }
};

DB_DATA_WRAPPER(PThlc, T_PTHLC_D)
