// The civil-defence loads of a protective basement: eleven tables of records
// kept one per member under the member's key, each record first naming the
// static load case it belongs to (0 or an existing case). Earth and water
// pressure on walls; conventional- and nuclear-weapon blast loads on
// exterior walls, door frames, window frames, top slabs and bottom slabs.
//
// The records come in five shapes; two tables of one shape keep their
// records apart as types through the tag (the class id of their table).
// Deleting a member deletes its records of all eleven tables in the same
// transaction (CClassMemb).
#pragma once

#include "CClassMembFactorT.h"
#include "CClassStld.h"
#include "DBRefIndex.h"

// Pressure on a wall: the height h (taken from the story when nAuto is
// set) and the pressures at its two ends.
template <int Tag>
struct TDBPressureLoad {
  UINT nStldK = 0;
  double dH = 0.0;
  double dQ1 = 0.0;
  double dQ2 = 0.0;
  int nAuto = 0;
  static constexpr int unit[3] = {DBU_LENGTH, DBU_STRESS, DBU_STRESS};
  DB_RECORD(TDBPressureLoad)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("stldKey", s.nStldK);
    v("h", s.dH, unit[0]);
    v("q1", s.dQ1, unit[1]);
    v("q2", s.dQ2, unit[2]);
    v("auto", s.nAuto);
  }
};

// One blast pressure on a member.
template <int Tag>
struct TDBBlastLoad {
  UINT nStldK = 0;
  double dQ = 0.0;
  static constexpr int unit[1] = {DBU_STRESS};
  DB_RECORD(TDBBlastLoad)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("stldKey", s.nStldK);
    v("q", s.dQ, unit[0]);
  }
};

// The nuclear-weapon exterior-wall load carries two further ints that no
// table shows; they travel with the record.
struct T_NWEX_D {
  UINT nStldK = 0;
  int nReserve[2] = {0, 0};
  double dQ = 0.0;
  static constexpr int unit[1] = {DBU_STRESS};
  DB_RECORD(T_NWEX_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("stldKey", s.nStldK);
    v("reserve", s.nReserve);
    v("q", s.dQ, unit[0]);
  }
};

// Blast load on a door frame: single (0) or double (1) door, the frame's
// dimensions a, b, c and the pressure q; nTail travels unshown.
template <int Tag>
struct TDBDoorLoad {
  UINT nStldK = 0;
  int nCode = 0;
  double dA = 0.0;
  double dB = 0.0;
  double dC = 0.0;
  double dQ = 0.0;
  int nTail = 0;
  static constexpr int unit[4] = {DBU_LENGTH, DBU_LENGTH, DBU_LENGTH, DBU_STRESS};
  DB_RECORD(TDBDoorLoad)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("stldKey", s.nStldK);
    v("code", s.nCode);
    v("a", s.dA, unit[0]);
    v("b", s.dB, unit[1]);
    v("c", s.dC, unit[2]);
    v("q", s.dQ, unit[3]);
    v("tail", s.nTail);
  }
};

// Blast load on a window frame: as a door frame, with two widths a1, a2.
template <int Tag>
struct TDBWindowLoad {
  UINT nStldK = 0;
  int nCode = 0;
  double dA1 = 0.0;
  double dA2 = 0.0;
  double dB = 0.0;
  double dC = 0.0;
  double dQ = 0.0;
  int nTail = 0;
  static constexpr int unit[5] = {DBU_LENGTH, DBU_LENGTH, DBU_LENGTH, DBU_LENGTH, DBU_STRESS};
  DB_RECORD(TDBWindowLoad)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("stldKey", s.nStldK);
    v("code", s.nCode);
    v("a1", s.dA1, unit[0]);
    v("a2", s.dA2, unit[1]);
    v("b", s.dB, unit[2]);
    v("c", s.dC, unit[3]);
    v("q", s.dQ, unit[4]);
    v("tail", s.nTail);
  }
};

using T_SPRS_D = TDBPressureLoad<61>;
using T_WPRS_D = TDBPressureLoad<62>;
using T_GWEX_D = TDBBlastLoad<63>;
using T_DRLD_D = TDBDoorLoad<65>;
using T_WNLD_D = TDBWindowLoad<66>;
using T_GWUP_D = TDBBlastLoad<67>;
using T_NWUP_D = TDBBlastLoad<68>;
using T_NWLW_D = TDBBlastLoad<69>;
using T_NDLD_D = TDBDoorLoad<70>;
using T_NWLD_D = TDBWindowLoad<71>;

// The records of a civil-defence table by the load case they name.
template <class Rec>
using DBCivilLoadIndex = DBRefIndex<Rec, &Rec::nStldK>;

// A civil-defence load table: the key is an existing member's, and the
// load case is 0 or an existing case.
template <class Rec>
class CClassCivilLoadT : public CClassMembFactorT<Rec, DBCivilLoadIndex<Rec>> {
 public:
  // Keys of the records of a load case, ascending, from the index.
  std::vector<UINT> GetKeysOfStld(UINT nStldKey) const { return this->GetIndex().KeysOf(nStldKey); }

 protected:
  bool KeysNaming(const DBRef<Rec>& r, UINT k, std::vector<UINT>& keys) const override {
    if (r.nClassID != CClassStld::m_nClassID) return CClassMembFactorT<Rec, DBCivilLoadIndex<Rec>>::KeysNaming(r, k, keys);
    keys = GetKeysOfStld(k);
    return true;
  }
  std::span<const DBRef<Rec>> References() const override {
    static const DBRef<Rec> refs[] = {
        {"", [](UINT nKey, const Rec&) { return nKey; }, CClassMemb::m_nClassID, "member", true},
        {"stldKey", [](UINT, const Rec& r) { return r.nStldK; }, CClassStld::m_nClassID, "load case"}};
    return refs;
  }
};

#define DB_CIVIL_LOAD_CLASS(Xxxx, XXXX, code, id)                      \
  extern template class CClassT<T_##XXXX##_D, DBCivilLoadIndex<T_##XXXX##_D>>; \
  class CClass##Xxxx : public CClassCivilLoadT<T_##XXXX##_D> {         \
    DB_CLASS_IDENTITY(XXXX, code, id)                                  \
  };                                                                   \
  DB_DATA_WRAPPER(Xxxx, T_##XXXX##_D)

DB_CIVIL_LOAD_CLASS(Sprs, SPRS, "sprs", 61)
DB_CIVIL_LOAD_CLASS(Wprs, WPRS, "wprs", 62)
DB_CIVIL_LOAD_CLASS(Gwex, GWEX, "gwex", 63)
DB_CIVIL_LOAD_CLASS(Nwex, NWEX, "nwex", 64)
DB_CIVIL_LOAD_CLASS(Drld, DRLD, "drld", 65)
DB_CIVIL_LOAD_CLASS(Wnld, WNLD, "wnld", 66)
DB_CIVIL_LOAD_CLASS(Gwup, GWUP, "gwup", 67)
DB_CIVIL_LOAD_CLASS(Nwup, NWUP, "nwup", 68)
DB_CIVIL_LOAD_CLASS(Nwlw, NWLW, "nwlw", 69)
DB_CIVIL_LOAD_CLASS(Ndld, NDLD, "ndld", 70)
DB_CIVIL_LOAD_CLASS(Nwld, NWLD, "nwld", 71)

#undef DB_CIVIL_LOAD_CLASS

// Calls f(pClass) for the eleven tables of a database, in class-id order
// (null where a database lacks one).
template <class DB, class F>
void DBForEachCivilLoadClass(DB& db, F f) {
  f(db.template Get<CClassSprs>());
  f(db.template Get<CClassWprs>());
  f(db.template Get<CClassGwex>());
  f(db.template Get<CClassNwex>());
  f(db.template Get<CClassDrld>());
  f(db.template Get<CClassWnld>());
  f(db.template Get<CClassGwup>());
  f(db.template Get<CClassNwup>());
  f(db.template Get<CClassNwlw>());
  f(db.template Get<CClassNdld>());
  f(db.template Get<CClassNwld>());
}
