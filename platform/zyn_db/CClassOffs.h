// Member end offsets, keyed by the member's key: by reference members (one
// or two other members and a direction) or by values (i end, j end,
// vertical). A reference member is 0 or an existing member when written;
// when that member is deleted later the offset keeps the key, so a model
// file may hold a reference member that no longer exists.
#pragma once

#include "CClassMembFactorT.h"

struct T_OFFS_D {
  int nType = 0;          // 0 by reference members, 1 by values
  UINT nRefMemb1 = 0;
  UINT nRefMemb2 = 0;
  int nDirection = 0;
  double dIEnd1 = 0.0;
  double dIEnd2 = 0.0;
  double dJEnd1 = 0.0;
  double dJEnd2 = 0.0;
  double dVertOffset = 0.0;
  int nUseJEnd = 0;
  int nDisplayOnly = 0;
  static const int unit[5];   // the five lengths, in field order
  DB_RECORD(T_OFFS_D)
  static constexpr bool kShareEqual = true;   // kept once per distinct contents: most hold one of a few
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("type", s.nType);
    v("ref1", s.nRefMemb1);
    v("ref2", s.nRefMemb2);
    v("direction", s.nDirection);
    v("iEnd1", s.dIEnd1, unit[0]);
    v("iEnd2", s.dIEnd2, unit[1]);
    v("jEnd1", s.dJEnd1, unit[2]);
    v("jEnd2", s.dJEnd2, unit[3]);
    v("vertical", s.dVertOffset, unit[4]);
    v("useJEnd", s.nUseJEnd);
    v("displayOnly", s.nDisplayOnly);
  }
};

extern template class CClassT<T_OFFS_D>;

class CClassOffs : public CClassMembFactorT<T_OFFS_D> {
  DB_CLASS_IDENTITY(OFFS, "offs", 39)
 public:
  // Also a member that a transaction re-keys while an offset names it as a
  // reference member (deleting it leaves the reference as it is).
  DBReferrer ReferrerOf(int nClassID, const std::vector<UINT>& keys, const CDBTxn& txn) const override;

 protected:
  // A reference member written anew must exist.
  BOOL CheckRecord(UINT nKey, const T_OFFS_D& rec, CDBTxn& txn) const override;
};

DB_DATA_WRAPPER(Offs, T_OFFS_D)
