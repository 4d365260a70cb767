// The design results the design readers give (CPostCtrl4Dgn): one record
// per member kind, filled from the results' "design" block
// (CPostDesign.h). Values in the current units, converted by the record's
// static unit table.
#pragma once

#include "DBTypes.h"

// A concrete beam or wall beam: five checks, each a governing value and
// its limit. X the compression-zone height, Rs the reinforcement ratio
// (As / (b h0), a fraction), V the oblique-section design shear, v_t the
// shear-torsion stress, B the span ratio L / h.
struct T_RBEM_ELSE {
  double X = 0, X_g = 0;
  double Rs = 0, Rsmax = 0;
  double V = 0, V_g = 0;
  double v_t = 0, v_t_g = 0;
  double B = 0, B_g = 0;
  // Unit codes: 0 X, 1 X_g (length), 2 V, 3 V_g (force), 5 v_t, 6 v_t_g
  // (stress); entries 4 and 7 have none.
  static const int unit[8];
  void Initialize() { *this = T_RBEM_ELSE(); }
  // The ten values in field order.
  const double* Values() const { return &X; }
  double* Values() { return &X; }
};
static_assert(sizeof(T_RBEM_ELSE) == 10 * sizeof(double));
