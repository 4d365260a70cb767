// CClassUsedT<Rec, Kind>: a table of named records that members refer to
// (materials, sections, thicknesses): look-up by name and the keys in use.
#pragma once

#include "CClassT.h"
#include "DBUsedKeys.h"

template <class Rec, DBUsedKind Kind>
class CClassUsedT : public CClassT<Rec> {
 public:
  UINT GetKey(const char* name) const { return DBKeyByName(*this, name); }
  // Keys of the records that some member uses, ascending.
  template <class A>
  int GetUsedKeyList(CArray<UINT, A>& keys) const {
    keys.vec() = DBUsedKeys(this->m_pDB, Kind);
    return keys.GetSize();
  }
};
