// Result slab panels: one per slab (post member of type 301), keyed by it,
// with its two clear spans, each side length of the panel less half the
// widths of the beams along its two edges of that direction (the design
// tool writes them; tools/ccx/README.md "Deflections").
#pragma once

#include "CClassPostT.h"

struct T_PSLAB_D {
  double dNet1 = 0.0, dNet2 = 0.0;  // clear spans along the panel's first and second sides
  static const int unit[2];
  DB_RECORD(T_PSLAB_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("net1", s.dNet1, unit[0]);
    v("net2", s.dNet2, unit[1]);
  }
};

DB_POST_COMPILED_ONCE(T_PSLAB_D)

class CClassPSlab : public CClassPostT<T_PSLAB_D> {
  DB_CLASS_IDENTITY(PSLAB, "pslab", 147)
 public:
  // The two clear spans of the slab (current units) and 1; 0 with both
  // left as they are when the slab has no record. The last argument is
  // kept for the callers' form and selects nothing.
  int GetNetLength(UINT nSlab, double& a, double& b, int) const {
    const T_PSLAB_D* p = Find(nSlab);
    if (!p) return 0;
    a = p->dNet1;
    b = p->dNet2;
    return 1;
  }

 protected:
  std::string CheckRefs(UINT nKey, const T_PSLAB_D& rec, const CDBTxn* pTxn) const override;
};

DB_DATA_WRAPPER(PSlab, T_PSLAB_D)
