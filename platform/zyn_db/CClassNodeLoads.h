// The loads kept per node: forces and moments of a static load case
// (several records may name one node and case), imposed displacements with
// the components they impose (load case 0: none), and lumped masses (one
// record per node, under the node's key). Deleting nodes deletes all three
// (CClassPont); deleting load cases deletes the loads and displacements of
// those cases (CClassStld). The loads of a node or of a case are found
// through indexes, never by a pass over a table.
#pragma once

#include <vector>

#include "CClassT.h"
#include "DBRefIndex.h"

// Forces FX, FY, FZ and moments MX, MY, MZ on a node in one load case.
struct T_PTLD_D {
  UINT nPontK = 0;
  UINT nStldK = 0;
  double dValue[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  static const int unit[6];
  DB_RECORD(T_PTLD_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("node", s.nPontK);
    v("stldKey", s.nStldK);
    v("values", s.dValue, unit);
  }
};

// Imposed displacements Dx, Dy, Dz and rotations Rx, Ry, Rz of a node; the
// flag tells which of the six are imposed ('1'), in that order.
struct T_SDSP_D {
  UINT nPontK = 0;
  UINT nStldK = 0;  // 0: no load case
  char szFlag[6] = {'0', '0', '0', '0', '0', '0'};  // no terminator
  double dValue[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  static const int unit[6];
  DB_RECORD(T_SDSP_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("node", s.nPontK);
    v("stldKey", s.nStldK);
    v("flag", s.szFlag);
    v("values", s.dValue, unit);
  }
};

// Translational masses mX, mY, mZ and rotational masses rmX, rmY, rmZ of a
// node; the key is the node's.
struct T_PMAS_D {
  double dMass[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  static const int unit[6];
  DB_RECORD(T_PMAS_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("masses", s.dMass, unit);
  }
};

using DBPtldIndex = DBRefIndexes<T_PTLD_D, &T_PTLD_D::nPontK, &T_PTLD_D::nStldK>;
using DBSdspIndex = DBRefIndexes<T_SDSP_D, &T_SDSP_D::nPontK, &T_SDSP_D::nStldK>;

extern template class CClassT<T_PTLD_D, DBPtldIndex>;
extern template class CClassT<T_SDSP_D, DBSdspIndex>;
extern template class CClassT<T_PMAS_D>;

// A table of records that name a node and a load case through the fields
// nPontK and nStldK, found by either through the index.
template <class Rec, class Index>
class CClassNodeCaseLoadT : public CClassT<Rec, Index> {
 public:
  // Keys of the records on a node, ascending.
  std::vector<UINT> GetKeysOfPont(UINT nPontKey) const {
    return this->GetIndex().template KeysOf<&Rec::nPontK>(nPontKey);
  }
  // Keys of the records of a load case, ascending.
  std::vector<UINT> GetKeysOfStld(UINT nStldKey) const {
    return this->GetIndex().template KeysOf<&Rec::nStldK>(nStldKey);
  }

 protected:
  bool KeysNaming(const DBRef<Rec>& r, UINT k, std::vector<UINT>& keys) const override;
};

class CClassPtld : public CClassNodeCaseLoadT<T_PTLD_D, DBPtldIndex> {
  DB_CLASS_IDENTITY(PTLD, "ptld", 75)
 protected:
  std::span<const DBRef<T_PTLD_D>> References() const override;
};

class CClassSdsp : public CClassNodeCaseLoadT<T_SDSP_D, DBSdspIndex> {
  DB_CLASS_IDENTITY(SDSP, "sdsp", 76)
 public:
  // Whether a flag is six characters '0' or '1'.
  static bool IsFlag(const char (&f)[6]);

 protected:
  BOOL CheckRecord(UINT nKey, const T_SDSP_D& rec, CDBTxn& txn) const override;
  std::span<const DBRef<T_SDSP_D>> References() const override;
  std::string CheckRefs(UINT nKey, const T_SDSP_D& rec, const CDBTxn* pTxn) const override;
};

class CClassPmas : public CClassT<T_PMAS_D> {
  DB_CLASS_IDENTITY(PMAS, "pmas", 77)
 protected:
  std::span<const DBRef<T_PMAS_D>> References() const override;
};

DB_DATA_WRAPPER(Ptld, T_PTLD_D)
DB_DATA_WRAPPER(Sdsp, T_SDSP_D)
DB_DATA_WRAPPER(Pmas, T_PMAS_D)
