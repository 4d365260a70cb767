// The performance-based design results as the performance-design reader
// gives them (CPostCtrl4PerformDgn): per member, one block per earthquake
// level in the order frequent, moderate, rare. A capacity block holds per
// force item the performance level (0-4), two values and their ratio: for
// the axial, moment and shear items the action and the resistance; for the
// steel combined-stress and stability items the allowed stress fr first,
// then the stress f (fs). A drift block holds the level and the drift of a
// column or wall with the displacement difference and the height it was
// made of. Values in the current units.
//
// Each item and drift also carries the level the model's part asks of it
// at that earthquake level (its target; -1 where the part asks none). The
// levels are bands of growing damage, the last without an upper bound, so
// a result meets its target when the level it reaches is no worse than
// the target: level 4 meets only a target of 4, and a result without a
// target is never judged short of one.
#pragma once

#include "DBTypes.h"

inline bool DBMeetsPerformTarget(int nLevel, int nTarget) { return nTarget < 0 || nLevel <= nTarget; }

struct T_RPF_ITEM {
  int nLevel = 0;
  double dValue1 = 0, dValue2 = 0, dRatio = 0;
  int nTarget = -1;
  bool MeetsTarget() const { return DBMeetsPerformTarget(nLevel, nTarget); }
  bool operator==(const T_RPF_ITEM&) const = default;
};

// A concrete member's block: axial, moment, shear.
struct T_RPFC_BASE {
  static constexpr int kItems = 3;
  int bValid = 0;
  int nCase = 0;  // the pushover case that governs
  T_RPF_ITEM axial, moment, shear;
  // Unit codes of the two values of item i (the ratio has none).
  static constexpr int unit[kItems] = {DBU_FORCE, DBU_MOMENT, DBU_FORCE};
  T_RPF_ITEM& Item(int i) { return i == 0 ? axial : i == 1 ? moment : shear; }
  const T_RPF_ITEM& Item(int i) const { return i == 0 ? axial : i == 1 ? moment : shear; }
  void Initialize() { *this = T_RPFC_BASE(); }
  bool operator==(const T_RPFC_BASE&) const = default;
};

// A steel member's block: axial, moment, shear, combined stress, stability.
struct T_RPFS_BASE {
  static constexpr int kItems = 5;
  int bValid = 0;
  int nCase = 0;
  T_RPF_ITEM axial, moment, shear, combine, stability;
  static constexpr int unit[kItems] = {DBU_FORCE, DBU_MOMENT, DBU_FORCE, DBU_STRESS, DBU_STRESS};
  T_RPF_ITEM& Item(int i) {
    T_RPF_ITEM* p[kItems] = {&axial, &moment, &shear, &combine, &stability};
    return *p[i];
  }
  const T_RPF_ITEM& Item(int i) const { return const_cast<T_RPFS_BASE*>(this)->Item(i); }
  void Initialize() { *this = T_RPFS_BASE(); }
  bool operator==(const T_RPFS_BASE&) const = default;
};

// A column's or wall's drift block: the displacement difference of its top
// and bottom along the push, its height and their ratio, the drift.
struct T_RPFD_BASE {
  int bValid = 0;
  int nLevel = 0;
  double dDelta = 0, dHeight = 0;
  double dDrift = 0;
  int nTarget = -1;
  bool MeetsTarget() const { return DBMeetsPerformTarget(nLevel, nTarget); }
  void Initialize() { *this = T_RPFD_BASE(); }
  bool operator==(const T_RPFD_BASE&) const = default;
};

template <class Base>
struct T_RPF_LEVELS {
  static constexpr int kLevels = 3;
  Base freq, mid, scarce;
  Base& Block(int i) { return i == 0 ? freq : i == 1 ? mid : scarce; }
  const Base& Block(int i) const { return i == 0 ? freq : i == 1 ? mid : scarce; }
  void Initialize() {
    freq.Initialize();
    mid.Initialize();
    scarce.Initialize();
  }
  bool operator==(const T_RPF_LEVELS&) const = default;
};

struct T_RPFC_D : T_RPF_LEVELS<T_RPFC_BASE> {};
struct T_RPFS_D : T_RPF_LEVELS<T_RPFS_BASE> {};
struct T_RPFD_D : T_RPF_LEVELS<T_RPFD_BASE> {};
