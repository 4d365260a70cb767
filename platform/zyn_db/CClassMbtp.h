// Member types (design categories): 1 column, 2 beam, 3 wall, 4 slab, 5 brace.
#pragma once

#include "CClassT.h"

struct T_MBTP_D {
  int nCategory = 0;
  int nValue1 = 0, nValue2 = 0, nValue3 = 0, nValue4 = 0, nValue5 = 0;
  int nValue6 = 0, nValue7 = 0, nValue8 = 0, nValue9 = 0;
  int nAuto1 = 0, nAuto2 = 0, nAuto3 = 0, nAuto4 = 0;
  int nAuto5 = 0, nAuto6 = 0, nAuto7 = 0, nAuto8 = 0;
  DB_RECORD(T_MBTP_D)
  // Most members name a member type of their own with one of a few contents.
  static constexpr bool kShareEqual = true;
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("category", s.nCategory);
    v("value1", s.nValue1); v("value2", s.nValue2); v("value3", s.nValue3);
    v("value4", s.nValue4); v("value5", s.nValue5); v("value6", s.nValue6);
    v("value7", s.nValue7); v("value8", s.nValue8); v("value9", s.nValue9);
    v("auto1", s.nAuto1); v("auto2", s.nAuto2); v("auto3", s.nAuto3); v("auto4", s.nAuto4);
    v("auto5", s.nAuto5); v("auto6", s.nAuto6); v("auto7", s.nAuto7); v("auto8", s.nAuto8);
  }
};

extern template class CClassT<T_MBTP_D>;

class CClassMbtp : public CClassT<T_MBTP_D> {
  DB_CLASS_IDENTITY(MBTP, "mbtp", 13)
 public:
  // Keys of the members that point at the member type, ascending. Nonzero
  // when the member table is reachable (the list may be empty).
  template <class A>
  BOOL GetMembKbyMbtpK(UINT nKey, CArray<UINT, A>& keys) const {
    keys.RemoveAll();
    std::vector<UINT> v;
    if (!MembKeys(nKey, v)) return FALSE;
    keys.vec() = v;
    return TRUE;
  }
  // The first such member key, 0 for none.
  UINT GetMembKbyMbtpK(UINT nKey) const;

 protected:
  BOOL MembKeys(UINT nKey, std::vector<UINT>& keys) const;
};

DB_DATA_WRAPPER(Mbtp, T_MBTP_D)
