// Initial member forces: the end forces an element starts from, at end i and
// at end j (axial, shear y, shear z, torsion, moment y, moment z). The element
// is a truss or beam member (types 1 and 2, a member key) or a general link
// (type 3, a link key). The database assigns the keys (keyless TR_Add);
// several records may name one element. Which member types may carry them
// is the tables' affair.
#pragma once

#include <vector>

#include "CClassT.h"
#include "DBStorage.h"

enum { INMF_TRUSS = 1, INMF_BEAM = 2, INMF_NLNK = 3 };

struct T_INMF_D {
  int nType = 0;          // 1 truss, 2 beam, 3 general link
  UINT nElemK = 0;        // member key (1, 2) or general-link key (3)
  double dForce[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};   // N, Vy, Vz, T, My, Mz at i, then at j
  static const int unit[6];          // N, Vy, Vz: F; T, My, Mz: F*L (both ends alike)
  static const int unitOfForce[12];  // unit repeated for end j
  DB_RECORD(T_INMF_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("type", s.nType);
    v("elem", s.nElemK);
    v("forces", s.dForce, unitOfForce);
  }
  static bool NamesMember(const T_INMF_D& r) { return r.nType == INMF_TRUSS || r.nType == INMF_BEAM; }
  static bool NamesLink(const T_INMF_D& r) { return r.nType == INMF_NLNK; }
};

// The records naming each member and each general link, as (named key,
// record key) pairs in ascending order.
struct DBInmfIndex {
  DBOrderedSet byMemb, byLink;
  DBOrderedSet* SetOf(const T_INMF_D& r) {
    if (T_INMF_D::NamesMember(r)) return &byMemb;
    if (T_INMF_D::NamesLink(r)) return &byLink;
    return nullptr;
  }
  void Insert(UINT nKey, const T_INMF_D& r) {
    if (DBOrderedSet* s = SetOf(r); s && r.nElemK) s->Insert(DBPack(r.nElemK, nKey));
  }
  void Erase(UINT nKey, const T_INMF_D& r) {
    if (DBOrderedSet* s = SetOf(r); s && r.nElemK) s->Erase(DBPack(r.nElemK, nKey));
  }
  void Clear() {
    byMemb.Clear();
    byLink.Clear();
  }
};

extern template class CClassT<T_INMF_D, DBInmfIndex>;

class CClassInmf : public CClassT<T_INMF_D, DBInmfIndex> {
  DB_CLASS_IDENTITY(INMF, "inmf", 90)
 public:
  // Keys of the truss and beam records of a member, ascending.
  std::vector<UINT> GetKeysOfMemb(UINT nMembKey) const { return DBLowsOf(GetIndex().byMemb, nMembKey); }
  // Keys of the records of a general link, ascending.
  std::vector<UINT> GetKeysOfLink(UINT nLinkKey) const { return DBLowsOf(GetIndex().byLink, nLinkKey); }
  // DEL steps for the records of the given members (types 1, 2) or links
  // (type 3), member by member, ascending keys.
  void AppendDeletesOfMembs(const std::vector<UINT>& membs, CDBTxn& txn);
  void AppendDeletesOfLinks(const std::vector<UINT>& links, CDBTxn& txn);

 protected:
  std::span<const DBRef<T_INMF_D>> References() const override;
  bool KeysNaming(const DBRef<T_INMF_D>& r, UINT k, std::vector<UINT>& keys) const override;
  // A type outside 1 to 3 names nothing: refused.
  std::string CheckRefs(UINT nKey, const T_INMF_D& rec, const CDBTxn* pTxn) const override;
  bool SameRefs(UINT nKey, const T_INMF_D& a, const T_INMF_D& b) const override;
};

DB_DATA_WRAPPER(Inmf, T_INMF_D)
