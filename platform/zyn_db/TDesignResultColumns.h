// The design results of concrete columns, their beam-column joints, wall
// panels and a wall panel taken as a slab, as the design readers give them
// (CPostCtrl4Dgn): filled from the results' "design" block (kinds
// "column", "joint", "wall", "wallSlab"; CPostDesign.h), values in the
// current units, converted by each record's static unit table.
#pragma once

#include "DBTypes.h"

// A concrete column: the axial-compression ratio k = N / (fc A), the
// reinforcement ratios (total, and the two faces about y and about z, each
// a fraction) and the oblique-section shears in y and z, each with its
// limit.
struct T_RCOL_ELSE {
  double k = 0, kmax = 0;
  double Rs = 0, Rsmax = 0;
  double Rsy = 0, Rsymax = 0;
  double Rsz = 0, Rszmax = 0;
  double Vy = 0, Vy_g = 0;
  double Vz = 0, Vz_g = 0;
  // Unit codes: entries 1-4 (Vy, Vy_g, Vz, Vz_g) force; entry 0 none.
  static const int unit[5];
  void Initialize() { *this = T_RCOL_ELSE(); }
  const double* Values() const { return &k; }
  double* Values() { return &k; }
};
static_assert(sizeof(T_RCOL_ELSE) == 12 * sizeof(double));

// The beam-column joint at a column's top: the joint shears Vj and
// capacities Fvj in y and z, and whether the beams' centre lines
// correspond with the column's (nonzero: they do).
struct T_RNOD_D {
  double Vjy = 0, Vjz = 0;
  double Fvjy = 0, Fvjz = 0;
  int bCorrespond = 0;
  // Unit codes: entry 0 the joint shears, entry 7 the capacities (force).
  static const int unit[8];
  void Initialize() { *this = T_RNOD_D(); }
};

// A concrete wall panel: axial-compression ratio, end-zone reinforcement
// ratio, oblique-section shear, stability (Q = N / l against Qy),
// construction-joint shear, and the out-of-plane reinforcement ratios of
// the panel taken as a one-way and as a two-way slab, each with its limit.
struct T_RWAL_ELSE {
  double k = 0, kmax = 0;
  double Rs = 0, Rsmax = 0;
  double V = 0, V_g = 0;
  double Q = 0, Qy = 0;
  double Vwj = 0, Vwj_g = 0;
  double RsOne = 0, RsOneMax = 0;
  double RsTwo = 0, RsTwoMax = 0;
  // Unit codes: entries 1-4 (V, V_g, Q, Qy) force; entry 0 none.
  static const int unit[5];
  void Initialize() { *this = T_RWAL_ELSE(); }
  const double* Values() const { return &k; }
  double* Values() { return &k; }
};
static_assert(sizeof(T_RWAL_ELSE) == 14 * sizeof(double));

// A slab's design result: for a wall panel taken as a slab, its
// compression zone X against X_g = xi_b t0 and its span-to-thickness
// ratios spanning one way (B1) and two ways (B2) against their limits;
// for a floor slab also its deflection and the allowed deflection.
struct T_RSLB_D {
  double X = 0, X_g = 0;
  double B1 = 0, B2 = 0;
  double B1_g = 0, B2_g = 0;
  double dDefl = 0, dDeflAllow = 0;
  // Unit codes: entries 13 and 14 (X, X_g) length; entries 15 and 16 (the
  // deflections) length; the others none.
  static const int unit[17];
  void Initialize() { *this = T_RSLB_D(); }
};
