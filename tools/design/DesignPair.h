// What the design tool's member kinds share: one check's governing
// candidate over the design combinations (its value, limit and
// combination; a new candidate governs when it uses its limit more, the
// first of equal ones staying), the walk over a member's design-force
// records, the rows made of the pairs, and a member's model record and
// applied material.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "CPostDesign.h"
#include "DBTypes.h"
#include "ToolRounding.h"

class CDataBase;
struct T_MEMB_D;
struct T_MATL_D;

struct ZynDesignPair {
  double dValue = 0, dLimit = 0;
  UINT nComb = 0;
  bool bSet = false;
  // How far a value uses its limit; a limit not above 0 (a wall's
  // construction joint in tension) is used without end by a value above
  // it, not at all by one within it.
  static double Use(double v, double lim) {
    if (lim > 0) return v / lim;
    return v > lim ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
  }
  void Offer(double v, double lim, UINT nComb_) {
    if (bSet && Use(v, lim) <= Use(dValue, dLimit)) return;
    dValue = v;
    dLimit = lim;
    nComb = nComb_;
    bSet = true;
  }
};

// Calls each(nComb, nValueType, rec) for every record that read(nComb, nValueType,
// rec) fills with an entry, over the combinations and value types 1 and
// -1; first() before the first one, which may refuse with a text (then
// returned). FALSE in *pbAny when no record was read.
template <class Rec, class Read, class First, class Each>
std::string ZynEachDesignRecord(const std::vector<UINT>& combs, Read read, First first, Each each, bool* pbAny) {
  *pbAny = false;
  for (UINT nComb : combs)
    for (int vt : {1, -1}) {
      Rec rec;
      if (!read(nComb, vt, rec) || rec.aEntries.GetSize() == 0) continue;
      if (!*pbAny) {
        const std::string why = first();
        if (!why.empty()) return why;
        *pbAny = true;
      }
      each(nComb, vt, rec);
    }
  return std::string();
}

// The first n pairs into the row's values and combinations; with
// bAsPrinted the values and inputs to seven significant digits; then the
// n flags from the stored values (0 exactly when a value exceeds its
// limit).
inline void ZynPutPairs(DBDesignRow& row, const ZynDesignPair* pairs, int n, bool bAsPrinted) {
  for (int k = 0; k < n; ++k) {
    row.dCheck[2 * k] = pairs[k].dValue;
    row.dCheck[2 * k + 1] = pairs[k].dLimit;
    row.nComb[k] = pairs[k].nComb;
  }
  if (bAsPrinted) {
    for (double& d : row.dCheck) d = ZynSignificant7(d);
    for (auto& kv : row.inputs) kv.second = ZynSignificant7(kv.second);
  }
  for (int k = 0; k < n; ++k) row.nFlag[k] = row.dCheck[2 * k] > row.dCheck[2 * k + 1] ? 0 : 1;
}

// The material that applies to the model member (key), read into matl;
// false when there is none.
bool ZynAppliedMaterial(CDataBase* pModel, UINT nKey, T_MATL_D& matl);
// The model member of a post member and the material that applies to it;
// an empty text, or why there is none.
std::string ZynModelMemberMaterial(CDataBase* pModel, UINT nMemb, const T_MEMB_D*& m, T_MATL_D& matl);
