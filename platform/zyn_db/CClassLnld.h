// Member loads: concentrated and uniform loads along a member, per static
// load case. Line loads (`CClassLnld`) act on beams, line elements and walls;
// column loads (`CClassCmld`) on any member the column table takes. Both hold
// the same record: a type, a direction, a projection flag and four positions
// (relative to the member's length) with their values, whose unit follows
// the load type. The database assigns the keys (keyless TR_Add).
//
// Each class finds its records by member and by load case through indexes.
// The line loads also keep three subsets, by the kind of their member (beam,
// line element, wall), in key order, so a table of one kind costs only its
// own records. While line loads name a member, its type cannot move between
// these kinds or out of them (CClassMemb refuses the modification).
#pragma once

#include <string>
#include <vector>

#include "CClassT.h"
#include "DBRefIndex.h"
#include "DBStorage.h"

// Load types and directions of a member load.
enum DBMembLoadType : int { LT_CONC_FORCE = 1, LT_CONC_MOMENT = 2, LT_UNIF_FORCE = 3, LT_UNIF_MOMENT = 4 };
enum DBMembLoadDir : int { LD_LOCAL_X = 1, LD_LOCAL_Y, LD_LOCAL_Z, LD_GLOBAL_X, LD_GLOBAL_Y, LD_GLOBAL_Z };

// The record of both classes. The tag (the class id) keeps them apart as
// types.
template <int Tag>
struct TDBMembLoad {
  UINT nMembK = 0;         // the loaded member
  UINT nStldK = 0;         // the static load case; 0 for none
  int nLoadType = LT_CONC_FORCE;  // 1-4
  int nDirection = LD_LOCAL_X;    // 1-6
  BOOL bProjection = FALSE;
  double dX[4] = {0.0, 0.0, 0.0, 0.0};  // relative positions, no unit
  double dP[4] = {0.0, 0.0, 0.0, 0.0};  // values, in the unit of the load type
  CString strDesc;
  // The unit of P by load type (index type - 1): F, F*L, F/L, F*L/L.
  static constexpr int unit[4] = {DBU_FORCE, DBU_MOMENT, DBU_FORCE_PER_LENGTH, DBU_MOMENT_PER_LENGTH};
  static int UnitOfType(int nLoadType) {
    return nLoadType >= 1 && nLoadType <= 4 ? unit[nLoadType - 1] : DBU_NONE;
  }
  DB_RECORD(TDBMembLoad)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("memb", s.nMembK);
    v("stldKey", s.nStldK);
    v("loadType", s.nLoadType);
    v("direction", s.nDirection);
    v("projection", s.bProjection);
    v("x", s.dX);
    // P converts by its own record's load type.
    v("p", s.dP, UnitOfType(s.nLoadType));
    v("desc", s.strDesc);
  }
};

class CClassLnld;
class CClassCmld;
using T_LNLD_D = TDBMembLoad<78>;
using T_CMLD_D = TDBMembLoad<79>;

// The kind of member a line load acts on; -1 for none of them.
enum DBLineLoadKind : int { LK_NONE = -1, LK_BEAM = 0, LK_LINE = 1, LK_WALL = 2 };

// Loads by member and by load case.
template <class Rec>
struct DBMembLoadIndex {
  DBRefIndex<Rec, &Rec::nMembK> byMemb;
  DBRefIndex<Rec, &Rec::nStldK> byCase;
  void Insert(UINT nKey, const Rec& r) {
    byMemb.Insert(nKey, r);
    byCase.Insert(nKey, r);
  }
  void Erase(UINT nKey, const Rec& r) {
    byMemb.Erase(nKey, r);
    byCase.Erase(nKey, r);
  }
  void Clear() {
    byMemb.Clear();
    byCase.Clear();
  }
};

// The line loads' index adds the three subsets, filed by the kind of the
// member when a record enters (the kind cannot change while it is there).
struct DBLnldIndex : DBMembLoadIndex<T_LNLD_D> {
  DBOrderedSet subset[3];                 // keys (high half) of each kind
  const DB_CDataBase* pDB = nullptr;      // where the members' types are read
  void Insert(UINT nKey, const T_LNLD_D& r);
  void Erase(UINT nKey, const T_LNLD_D& r);
  void Clear();
};

extern template class CClassT<T_LNLD_D, DBLnldIndex>;
extern template class CClassT<T_CMLD_D, DBMembLoadIndex<T_CMLD_D>>;

// What the two classes share: references (an existing member; a load case
// when not 0), codes in range, the look-ups by member and by case and the
// deletions that follow a member's or a case's.
template <class Rec, class Index>
class CClassMembLoadT : public CClassT<Rec, Index> {
 public:
  // Keys of the loads on a member / in a load case, ascending.
  std::vector<UINT> GetKeysOfMemb(UINT nMembKey) const { return this->GetIndex().byMemb.KeysOf(nMembKey); }
  std::vector<UINT> GetKeysOfCase(UINT nStldKey) const { return this->GetIndex().byCase.KeysOf(nStldKey); }
  // Delete steps for the loads on these members / in these cases.
  void AppendMembDeletes(const std::vector<UINT>& membKeys, CDBTxn& txn) {
    for (UINT m : membKeys)
      for (UINT k : GetKeysOfMemb(m)) this->AppendDeleteStep(k, txn);
  }
  void AppendCaseDeletes(const std::vector<UINT>& caseKeys, CDBTxn& txn) {
    for (UINT c : caseKeys)
      if (c)
        for (UINT k : GetKeysOfCase(c)) this->AppendDeleteStep(k, txn);
  }

 protected:
  std::span<const DBRef<Rec>> References() const override;
  bool KeysNaming(const DBRef<Rec>& r, UINT k, std::vector<UINT>& keys) const override;
  // The references, then the load type (1-4) and direction (1-6).
  std::string CheckRefs(UINT nKey, const Rec& rec, const CDBTxn* pTxn) const override;
  // Codes are checked again when they change.
  bool SameRefs(UINT nKey, const Rec& a, const Rec& b) const override {
    return a.nLoadType == b.nLoadType && a.nDirection == b.nDirection && CClassT<Rec, Index>::SameRefs(nKey, a, b);
  }
};

class CClassLnld : public CClassMembLoadT<T_LNLD_D, DBLnldIndex> {
  DB_CLASS_IDENTITY(LNLD, "lnld", 78)
 public:
  // The kind of a member type: beams (IsBeam), line elements (IsLine),
  // walls (IsWall), else LK_NONE.
  static int KindOfType(int nMembType);

  // The subsets, in key order; each costs only its own records. A position
  // is the next key of the subset (null after the last).
  int GetCount_beam() const { return SubsetCount(LK_BEAM); }
  int GetCount_line() const { return SubsetCount(LK_LINE); }
  int GetCount_wall() const { return SubsetCount(LK_WALL); }
  POSITION GetStartData_beam() const { return SubsetStart(LK_BEAM); }
  POSITION GetStartData_line() const { return SubsetStart(LK_LINE); }
  POSITION GetStartData_wall() const { return SubsetStart(LK_WALL); }
  BOOL GetNextData_beam(POSITION& pos, UINT& nKey, T_LNLD_D& rec) const { return SubsetNext(LK_BEAM, pos, nKey, rec); }
  BOOL GetNextData_line(POSITION& pos, UINT& nKey, T_LNLD_D& rec) const { return SubsetNext(LK_LINE, pos, nKey, rec); }
  BOOL GetNextData_wall(POSITION& pos, UINT& nKey, T_LNLD_D& rec) const { return SubsetNext(LK_WALL, pos, nKey, rec); }
  int SubsetCount(int nKind) const;
  POSITION SubsetStart(int nKind) const;
  BOOL SubsetNext(int nKind, POSITION& pos, UINT& nKey, T_LNLD_D& rec) const;
  // The keys of a subset, ascending; returns the count.
  template <class A>
  int GetSubsetKeyList(int nKind, CArray<UINT, A>& keys) const {
    keys.RemoveAll();
    if (nKind < 0 || nKind > 2) return 0;
    const DBOrderedSet& set = GetIndex().subset[nKind];
    keys.vec().reserve(set.size());
    for (auto p = set.Begin(); !(p == set.End()); set.Next(p)) keys.Add(DBHi(set.At(p)));
    return keys.GetSize();
  }
  // The subset a record is filed in; LK_NONE when it is in none.
  int KindOfLoad(UINT nKey) const;

  // A modification of members that moves the type of a member that line
  // loads name to another kind: the refusal naming a load (nItem: the
  // change that makes it); empty when none.
  std::string KindChangeRefusal(const CDBTxn& txn, int& nItem) const;

  // Model builders: the record is filed in its member's subset.
  BOOL LoadRecord(UINT nKey, T_LNLD_D rec) {
    S().idx.pDB = m_pDB;
    return CClassT::LoadRecord(nKey, std::move(rec));
  }
  void ApplyInsert(const DBTxnStep& step) override {
    S().idx.pDB = m_pDB;
    CClassT::ApplyInsert(step);
  }
  BOOL EndElement(UINT nKey) override {
    S().idx.pDB = m_pDB;
    return CClassT::EndElement(nKey);
  }

 protected:
  // The member must be of a beam, line or wall kind.
  std::string CheckRefs(UINT nKey, const T_LNLD_D& rec, const CDBTxn* pTxn) const override;
};

class CClassCmld : public CClassMembLoadT<T_CMLD_D, DBMembLoadIndex<T_CMLD_D>> {
  DB_CLASS_IDENTITY(CMLD, "cmld", 79)
};

DB_DATA_WRAPPER(Lnld, T_LNLD_D)
DB_DATA_WRAPPER(Cmld, T_CMLD_D)
