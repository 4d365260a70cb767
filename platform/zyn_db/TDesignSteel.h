// The steel design results the design readers give (CPostCtrl4Dgn): a
// steel member's record T_RSTL_D with its check block T_RSTL_ELSE, and a
// steel joint's values with their unit table T_RSND_D. Values in the
// current units, converted by the static unit tables.
#pragma once

#include <cstddef>

#include "DBTypes.h"

// The check block: each check a governing value and its limit, at fixed
// places (the tables read the block by field). Stresses from the strength
// (F1), stability (F2) and shear (F3 at the web's centre, F4 at the
// web-flange junction) checks; the haunch's shear length against a; two
// slenderness pairs (a beam uses the first; a column or a brace stores
// both axes); the plates' width-thickness and height-thickness ratios; a
// column's axial ratio Uc; a brace's two load values.
#pragma pack(push, 4)
struct T_RSTL_ELSE {
  UINT nCombStrength = 0, nCombStability = 0;  // the governing combinations
  double F1 = 0, f1 = 0, dRes0 = 0;
  double F2 = 0, f2 = 0, dRes1 = 0;
  double F3 = 0, fv3 = 0, dRes2 = 0;
  double F4 = 0, fv4 = 0, dRes3 = 0;
  double ShearLen = 0, a = 0, dRes4[4] = {};
  double Lambda1 = 0, Lambda1Max = 0;
  double Lambda2 = 0, Lambda2Max = 0;
  double BTf = 0, BTfMax = 0;
  double HTw = 0, HTwMax = 0;
  int nRes5[3] = {};
  double Uc = 0, Ucf2 = 0;
  int nRes6[9] = {};
  double Load1 = 0, Load2 = 0;
  int nRes7 = 0;
  // Unit codes: 0-3 F1-F4, 5-8 their limits (stress); 4 none.
  static const int unit[9];
  void Initialize() { *this = T_RSTL_ELSE(); }
};
static_assert(sizeof(T_RSTL_ELSE) == 300);
static_assert(offsetof(T_RSTL_ELSE, F1) == 8 && offsetof(T_RSTL_ELSE, F2) == 32 && offsetof(T_RSTL_ELSE, F3) == 56 &&
              offsetof(T_RSTL_ELSE, F4) == 80 && offsetof(T_RSTL_ELSE, ShearLen) == 104 &&
              offsetof(T_RSTL_ELSE, Lambda1) == 152 && offsetof(T_RSTL_ELSE, Lambda2) == 168 &&
              offsetof(T_RSTL_ELSE, BTf) == 184 && offsetof(T_RSTL_ELSE, HTw) == 200 &&
              offsetof(T_RSTL_ELSE, Uc) == 228 && offsetof(T_RSTL_ELSE, Load1) == 280);

// A steel member's design record: the member, the combination and
// allowable value of the deflection check with the deflections it found
// along the member (absolute, and relative to the member's ends), then the
// check block.
struct T_RSTL_D {
  static constexpr int kStations = 9;
  UINT nMemb = 0;
  UINT nLcomKey = 0;  // the load combination of the deflection check
  double dAllowDfl = 0;
  double dAbsDfl[kStations] = {};
  double dRelDfl[kStations] = {};
  double dRes[48] = {};
  T_RSTL_ELSE Else;
  // The deflection of the largest magnitude (signed), absolute and relative.
  double Get_MaxAbsoluteDfl() const { return Governing(dAbsDfl); }
  double Get_MaxRelativeDfl() const { return Governing(dRelDfl); }
  void Initialize() { *this = T_RSTL_D(); }

 private:
  static double Governing(const double (&d)[kStations]) {
    double g = 0;
    for (double v : d)
      if ((v < 0 ? -v : v) > (g < 0 ? -g : g)) g = v;
    return g;
  }
};
#pragma pack(pop)
static_assert(offsetof(T_RSTL_D, Else) == 544);

// A steel joint's fourteen values: the plastic capacities Mpc and Mpb per
// axis, the panel's yield values (Mpb1 + Mpb2) / Vp per axis and their
// limit, its elastic values and limit, the web's and the flange's
// thickness against their needs.
struct T_RSND_D {
  static constexpr int kValues = 14;
  // Unit codes: 0 Mpc, 1 Mpb (moment); 2 yield value, 3 its limit, 6
  // elastic value, 7 its limit (stress); 4 thickness, 5 its need (length).
  static const int unit[8];
  // The unit entry of value k.
  static constexpr int kEntry[kValues] = {0, 1, 0, 1, 2, 2, 3, 6, 6, 7, 4, 5, 4, 5};
};
