// CClassMembFlagT<Rec>: a table of records kept one per member whose record
// carries a flag text of fixed width (szFlag, char[N] without terminator).
// The flag is either empty (the initial record) or exactly N characters, in
// a transaction and in a model file, so a reader may take N characters.
#pragma once

#include <string>

#include "CClassMembFactorT.h"

// Whether a char[N] flag is empty or full (no '\0' among its N characters).
template <size_t N>
bool DBFlagIsWhole(const char (&f)[N]) {
  size_t n = 0;
  while (n < N && f[n]) ++n;
  if (n == 0) {
    for (char c : f)
      if (c) return false;
    return true;
  }
  return n == N;
}

template <class Rec>
class CClassMembFlagT : public CClassMembFactorT<Rec> {
  static constexpr size_t kWidth = sizeof(Rec::szFlag);

 protected:
  BOOL CheckRecord(UINT nKey, const Rec& rec, CDBTxn& txn) const override {
    if (!CClassMembFactorT<Rec>::CheckRecord(nKey, rec, txn)) return FALSE;
    if (DBFlagIsWhole(rec.szFlag)) return TRUE;
    return txn.Refuse(std::string(this->GetDataCode()) + " " + std::to_string(nKey) + ": flag: expected " +
                      std::to_string(kWidth) + " characters");
  }
  std::string CheckRefs(UINT nKey, const Rec& rec, const CDBTxn* pTxn) const override {
    std::string why = CClassMembFactorT<Rec>::CheckRefs(nKey, rec, pTxn);
    if (why.empty() && !DBFlagIsWhole(rec.szFlag)) why = ".flag: expected " + std::to_string(kWidth) + " characters";
    return why;
  }
};
