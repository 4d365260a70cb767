// Static load cases. The type code is the second text: D, L, W, E, EV, T,
// EP, WP, GWU, GWE, NWU, NWL, NWE, TU, TD, WDL, WWL, NDL, NWN.
#pragma once

#include "CClassT.h"

struct T_STLD_D {
  CString strName;
  CString strType = "D";
  CString strDesc;
  DB_RECORD(T_STLD_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("name", s.strName);
    v("type", s.strType);
    v("desc", s.strDesc);
  }
};

extern template class CClassT<T_STLD_D>;

class CClassStld : public CClassT<T_STLD_D> {
  DB_CLASS_IDENTITY(STLD, "stld", 7)
 public:
  UINT GetKey(const char* name) const { return DBKeyByName(*this, name); }
  using CClassT::GetKeyList;
  // Same ascending order; the flag is recorded (GetLastKeyListFlag).
  template <class A>
  int GetKeyList(CArray<UINT, A>& keys, int nFlag) {
    m_nLastKeyListFlag = nFlag;
    return CClassT::GetKeyList(keys);
  }
  int GetLastKeyListFlag() const { return m_nLastKeyListFlag; }
  static const char* const* TypeCodes();   // the 19 codes, null-terminated

 protected:
  // Deleting load cases deletes every record that names them (records of
  // no case stay).
  BOOL OnBuildTxn(CDBTxn& txn) override;

 private:
  int m_nLastKeyListFlag = -1;
};

DB_DATA_WRAPPER(Stld, T_STLD_D)
