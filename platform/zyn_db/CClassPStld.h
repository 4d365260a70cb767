// Static load cases of the results: the model's record (name, type code,
// description).
#pragma once

#include "CClassPostT.h"
#include "CClassStld.h"

using T_PSTLD_D = T_STLD_D;

DB_POST_COMPILED_ONCE(T_PSTLD_D)

class CClassPStld : public CClassPostT<T_PSTLD_D> {
  DB_CLASS_IDENTITY(PSTLD, "pstld", 48)
 public:
  using CClassPostT::GetKeyList;
  // Ascending keys whatever the flag; the flag is recorded.
  template <class A>
  int GetKeyList(CArray<UINT, A>& keys, int nFlag) {
    m_nLastKeyListFlag = nFlag;
    return CClassPostT::GetKeyList(keys);
  }
  int GetLastKeyListFlag() const { return m_nLastKeyListFlag; }

 private:
  int m_nLastKeyListFlag = -1;
};

DB_DATA_WRAPPER(PStld, T_PSTLD_D)
