// Analysis elements: the pieces a member is divided into.
#pragma once

#include "CClassPostT.h"

struct T_PELEM_D {
  int nType = 0;   // the member type code
  UINT nMembK = 0;
  DBKeyList aNodeK;
  UINT nStorK = 0;  // the story the element stands in
  DB_RECORD(T_PELEM_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("type", s.nType);
    v("membKey", s.nMembK);
    v("nodes", s.aNodeK);
    v("storKey", s.nStorK);
  }
};

DB_POST_COMPILED_ONCE(T_PELEM_D)

class CClassPElem : public CClassPostT<T_PELEM_D> {
  DB_CLASS_IDENTITY(PELEM, "pelem", 42)
 protected:
  std::span<const DBRef<T_PELEM_D>> References() const override;
  std::string CheckRefs(UINT nKey, const T_PELEM_D& rec, const CDBTxn* pTxn) const override;
  bool SameRefs(UINT nKey, const T_PELEM_D& a, const T_PELEM_D& b) const override {
    return a.aNodeK == b.aNodeK && CClassPostT::SameRefs(nKey, a, b);
  }
};

DB_DATA_WRAPPER(PElem, T_PELEM_D)
