// The deflection checks as the design readers give them (CPostCtrl4Dgn):
// a concrete beam's nine serviceability stations (i, 1/8 ... 7/8, j), each
// with the combination that governs there, its relative deflection (from
// the chord of the beam's end nodes), absolute deflection and allowable
// deflection. Values in the current units; downward deflections are
// negative.
#pragma once

#include "DBTypes.h"

struct T_RBEM_SERV {
  UINT nLcomKey = 0;
  double dRelDfl = 0, dAbsDfl = 0, dAllowDfl = 0;
  // Unit codes: 0 the relative, 1 the absolute, 2 the allowable deflection.
  static constexpr int unit[3] = {DBU_LENGTH, DBU_LENGTH, DBU_LENGTH};
  // The relative deflection over the allowable one (0 without an
  // allowable deflection); the argument selects the relative deflection.
  double Get_DefRatio(int) const {
    const double a = dAllowDfl < 0 ? -dAllowDfl : dAllowDfl;
    return a < 1e-10 ? 0.0 : dRelDfl / dAllowDfl;
  }
};

struct T_RBEM_D {
  static constexpr int kStations = 9;
  UINT nMemb = 0;
  T_RBEM_SERV serv[kStations];
  void Initialize() { *this = T_RBEM_D(); }
};
