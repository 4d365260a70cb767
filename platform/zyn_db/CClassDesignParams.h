// The design parameters set per member part: effective-length factors,
// member lengths, slenderness limits, Cb factors and CB coefficients, slab
// design directions, performance levels and the MRFT, TRFT and SUEQ
// factors. Ten tables, each keyed by the part's key (CClassPartKeyedT): the
// part must exist, and deleting the part (or its member) deletes the
// records in the same transaction. A new member or part gets no record; a
// member renumbered, retyped or given another material keeps its records.
//
// Values and types are stored as given: which member types may carry which
// parameter is the tables' rule, and a record from an older file with a
// type of -1 or a level of 7 loads as it stands.
//
// The initial values are the texts a new row shows, so a record made by
// Initialize shows what a new row would.
#pragma once

#include "CClassPartKeyedT.h"

// Effective-length factors of a column or wall part.
struct T_KFAC_D {
  double dKy = 1.0;
  double dKz = 1.0;
  DB_RECORD(T_KFAC_D)
  static constexpr bool kShareEqual = true;   // kept once per distinct contents: most hold one of a few
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("ky", s.dKy);
    v("kz", s.dKz);
  }
};

// Member lengths of a frame-member part; Lb counts only when nDnc is 0.
struct T_LENG_D {
  double dLy = 1.0;
  double dLz = 1.0;
  int nDnc = 0;
  double dLb = 1.0;
  static constexpr int unit[3] = {DBU_LENGTH, DBU_LENGTH, DBU_LENGTH};   // Ly, Lz, Lb
  DB_RECORD(T_LENG_D)
  static constexpr bool kShareEqual = true;   // kept once per distinct contents: most hold one of a few
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("ly", s.dLy, unit[0]);
    v("lz", s.dLz, unit[1]);
    v("dnc", s.nDnc);
    v("lb", s.dLb, unit[2]);
  }
};

// Slenderness limits in compression and in tension.
struct T_LTSR_D {
  double dClmt = 200.0;
  double dTlmt = 300.0;
  DB_RECORD(T_LTSR_D)
  static constexpr bool kShareEqual = true;   // kept once per distinct contents: most hold one of a few
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("clmt", s.dClmt);
    v("tlmt", s.dTlmt);
  }
};

// One real value per part, initially 1 (Cb factors, CB coefficients). The
// tag keeps the two tables' records apart as types.
template <int Tag>
struct TDBPartValue {
  double dValue = 1.0;
  DB_RECORD(TDBPartValue)
  static constexpr bool kShareEqual = true;   // kept once per distinct contents: most hold one of a few
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("value", s.dValue);
  }
};
typedef TDBPartValue<94> T_CBFT_D;
typedef TDBPartValue<95> T_UCCF_D;

// Design direction of a slab part: automatic, or a user angle in degrees.
struct T_SDIR_D {
  enum { AUTO = 0, USER = 1 };
  int nType = AUTO;
  double dAngle = 0.0;
  DB_RECORD(T_SDIR_D)
  static constexpr bool kShareEqual = true;   // kept once per distinct contents: most hold one of a few
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("type", s.nType);
    v("angle", s.dAngle, DBU_ANGLE);
  }
};

// Performance levels of a part: for the frequent, moderate and rare
// earthquake a switch, one level, whether it goes by force, and a level per
// force component (N, M, V); a level is 0-4, -1 none.
struct T_MPFF_D {
  int nFreqSet = 0;
  int nMiddSet = 0;
  int nScarSet = 0;
  int nFreqLevel = 0;
  int nMiddLevel = 0;
  int nScarLevel = 0;
  int nFreqByForce = 0;
  int nMiddByForce = 0;
  int nScarByForce = 0;
  int nFreqLevelN = 0;
  int nFreqLevelM = 0;
  int nFreqLevelV = 0;
  int nMiddLevelN = 0;
  int nMiddLevelM = 0;
  int nMiddLevelV = 0;
  int nScarLevelN = 0;
  int nScarLevelM = 0;
  int nScarLevelV = 0;
  int nReserve1 = 0;     // zeroed when a single-level row is saved
  int nReserve2 = 0;     // kept as stored
  int nMemberType = 0;   // 0-4
  DB_RECORD(T_MPFF_D)
  static constexpr bool kShareEqual = true;   // kept once per distinct contents: most hold one of a few
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("freqSet", s.nFreqSet);
    v("middSet", s.nMiddSet);
    v("scarSet", s.nScarSet);
    v("freqLevel", s.nFreqLevel);
    v("middLevel", s.nMiddLevel);
    v("scarLevel", s.nScarLevel);
    v("freqByForce", s.nFreqByForce);
    v("middByForce", s.nMiddByForce);
    v("scarByForce", s.nScarByForce);
    v("freqLevelN", s.nFreqLevelN);
    v("freqLevelM", s.nFreqLevelM);
    v("freqLevelV", s.nFreqLevelV);
    v("middLevelN", s.nMiddLevelN);
    v("middLevelM", s.nMiddLevelM);
    v("middLevelV", s.nMiddLevelV);
    v("scarLevelN", s.nScarLevelN);
    v("scarLevelM", s.nScarLevelM);
    v("scarLevelV", s.nScarLevelV);
    v("reserve1", s.nReserve1);
    v("reserve2", s.nReserve2);
    v("memberType", s.nMemberType);
  }
};

// One factor per part, initially 0 (MRFT, TRFT).
template <int Tag>
struct TDBPartFactor {
  double dFactor = 0.0;
  DB_RECORD(TDBPartFactor)
  static constexpr bool kShareEqual = true;   // kept once per distinct contents: most hold one of a few
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("factor", s.dFactor);
  }
};
typedef TDBPartFactor<98> T_MRFT_D;
typedef TDBPartFactor<99> T_TRFT_D;

// SUEQ factors of the axial force, moment and shear; the reserve travels
// with the record and no table shows it.
struct T_SUEQ_D {
  double dN = 0.0;
  double dM = 0.0;
  double dV = 0.0;
  double dReserve[3] = {0.0, 0.0, 0.0};
  DB_RECORD(T_SUEQ_D)
  static constexpr bool kShareEqual = true;   // kept once per distinct contents: most hold one of a few
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("n", s.dN);
    v("m", s.dM);
    v("v", s.dV);
    v("reserve", s.dReserve);
  }
};

extern template class CClassT<T_KFAC_D>;
extern template class CClassT<T_LENG_D>;
extern template class CClassT<T_LTSR_D>;
extern template class CClassT<T_CBFT_D>;
extern template class CClassT<T_UCCF_D>;
extern template class CClassT<T_SDIR_D>;
extern template class CClassT<T_MPFF_D>;
extern template class CClassT<T_MRFT_D>;
extern template class CClassT<T_TRFT_D>;
extern template class CClassT<T_SUEQ_D>;

class CClassKfac : public CClassPartKeyedT<T_KFAC_D> {
  DB_CLASS_IDENTITY(KFAC, "kfac", 91)
};
class CClassLeng : public CClassPartKeyedT<T_LENG_D> {
  DB_CLASS_IDENTITY(LENG, "leng", 92)
};
class CClassLtsr : public CClassPartKeyedT<T_LTSR_D> {
  DB_CLASS_IDENTITY(LTSR, "ltsr", 93)
};
class CClassCbft : public CClassPartKeyedT<T_CBFT_D> {
  DB_CLASS_IDENTITY(CBFT, "cbft", 94)
};
class CClassUccf : public CClassPartKeyedT<T_UCCF_D> {
  DB_CLASS_IDENTITY(UCCF, "uccf", 95)
};
class CClassSdir : public CClassPartKeyedT<T_SDIR_D> {
  DB_CLASS_IDENTITY(SDIR, "sdir", 96)
};
class CClassMpff : public CClassPartKeyedT<T_MPFF_D> {
  DB_CLASS_IDENTITY(MPFF, "mpff", 97)
 public:
  // The text of a performance level: 0 to 4, or -1 for no level; empty for
  // any other value. Kept here because the database cannot reach the
  // message texts; the performance tables and results show the same texts.
  static CString GetLevelString(int nLevel);
};
class CClassMrft : public CClassPartKeyedT<T_MRFT_D> {
  DB_CLASS_IDENTITY(MRFT, "mrft", 98)
};
class CClassTrft : public CClassPartKeyedT<T_TRFT_D> {
  DB_CLASS_IDENTITY(TRFT, "trft", 99)
};
class CClassSueq : public CClassPartKeyedT<T_SUEQ_D> {
  DB_CLASS_IDENTITY(SUEQ, "sueq", 100)
};

DB_DATA_WRAPPER(Kfac, T_KFAC_D)
DB_DATA_WRAPPER(Leng, T_LENG_D)
DB_DATA_WRAPPER(Ltsr, T_LTSR_D)
DB_DATA_WRAPPER(Cbft, T_CBFT_D)
DB_DATA_WRAPPER(Uccf, T_UCCF_D)
DB_DATA_WRAPPER(Sdir, T_SDIR_D)
DB_DATA_WRAPPER(Mpff, T_MPFF_D)
DB_DATA_WRAPPER(Mrft, T_MRFT_D)
DB_DATA_WRAPPER(Trft, T_TRFT_D)
DB_DATA_WRAPPER(Sueq, T_SUEQ_D)
