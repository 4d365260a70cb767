// Result members, keyed by the model's member numbers.
#pragma once

#include "CClassPostT.h"

struct T_PMEMB_D {
  int nType = 0;
  UINT nStorK = 0;
  UINT nNodeI = 0, nNodeJ = 0;
  // The type of the material that applies to the member: "C", "S", "SRC"
  // or another text (empty when the results did not say).
  CString strMatlType;
  DB_RECORD(T_PMEMB_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("type", s.nType);
    v("storKey", s.nStorK);
    v("nodeI", s.nNodeI);
    v("nodeJ", s.nNodeJ);
    v("matlType", s.strMatlType);
  }
};

class CClassPMemb : public CClassPostT<T_PMEMB_D> {
  DB_CLASS_IDENTITY(PMEMB, "pmemb", 43)
 public:
  // The member's material type; empty for a key that names no member.
  CString GetMatlType(UINT nKey) const {
    const T_PMEMB_D* p = Find(nKey);
    return p ? p->strMatlType : CString();
  }

 protected:
  std::span<const DBRef<T_PMEMB_D>> References() const override;
};

DB_DATA_WRAPPER(PMemb, T_PMEMB_D)
