// The design results of steel-reinforced-concrete (SRC) columns and of the
// strong-column-weak-beam check, as the design readers give them
// (CPostCtrl4Dgn, CPostCtrl4ScwbRatio), in the current units converted by
// each record's static unit table.
#pragma once

#include "DBTypes.h"

// An SRC column's maximum-check record. An encased section fills the
// axial, reinforcement, shear, steel-share and plate pairs; a concrete-
// filled tube fills the axial pair (its Uc and limit), the stresses, the
// slenderness ratios, the plates and the concrete ratio. The steel share
// has one minimum for both axes; the two slenderness ratios one limit.
struct T_RSRC_ELSE {
  double k = 0, kmax = 0;
  double Rs = 0, Rsmax = 0;
  double Rsy = 0, Rsymax = 0;
  double Rsz = 0, Rszmax = 0;
  double Vy = 0, Vy_g = 0;
  double Vz = 0, Vz_g = 0;
  double SCy = 0, SCz = 0, SC_min = 0;
  double ARFc = 0, ARFc_min = 0;
  double F1 = 0, F1_f = 0;
  double F3 = 0, F3_f = 0;
  double F4 = 0, F4_f = 0;
  double SJB1 = 0, SJB_max = 0, SJB2 = 0;
  double BTf = 0, BTf_max = 0;
  double HTw = 0, HTw_max = 0;
  // Unit codes: entry 0 the ratios (none), entry 1 the shears Vy, Vy_g, Vz,
  // Vz_g (force), entry 2 the stresses F1, F3, F4 and their limits.
  static const int unit[3];
  void Initialize() { *this = T_RSRC_ELSE(); }
};
static_assert(sizeof(T_RSRC_ELSE) == 30 * sizeof(double));

// One column axis of a joint's strong-column-weak-beam check: the load
// combination of the governing result, the columns' flexural strength,
// the beams' strengths clockwise and counter-clockwise, the two ratios and
// the status (0 no verdict: no beam on that axis, 1 OK, 2 NG).
struct T_RCBC_BASE {
  UINT nLcom = 0;
  double dColm = 0;
  double dBeamCW = 0, dBeamCCW = 0;
  double dRatioCW = 0, dRatioCCW = 0;
  int nStatus = 0;
  void Initialize() { *this = T_RCBC_BASE(); }
};

// A joint's check: the column below the joint (its member key), the y and
// z axes, the allowable ratio eta_c.
struct T_RCBC_D {
  int nColm = 0;
  T_RCBC_BASE y, z;
  double dEta = 0;
  // Unit codes: entry 0 the strengths (moment), entry 1 the ratios (none).
  static const int unit[2];
  void Initialize() { *this = T_RCBC_D(); }
};
