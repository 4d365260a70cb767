// Member and plate forces as the result readers deliver them. Every form
// is made from the nine stations a member's row holds (station k at k/8 of
// the member from its i end, six components each: N, Vy, Vz, T, My, Mz in
// the member's axes, N positive in tension) or from a plate's four corners.
#pragma once

#include "DBTypes.h"

// Unit classes of the six components of a section or a node: forces, then
// moments. One word per component, in component order.
using T_STRG_UNIT = int[6];
using T_STRPL_UNIT = int[6];
// The unit words every force form below declares as its `unit`.
struct TForceUnits {
  static constexpr T_STRG_UNIT unit = {DBU_FORCE, DBU_FORCE, DBU_FORCE, DBU_MOMENT, DBU_MOMENT, DBU_MOMENT};
};

// The stations as the row gives them: station k, component c.
struct T_MBCG_D : TForceUnits {
  double dSta[9][6] = {};
  DB_RECORD(T_MBCG_D)
};
// The same for a wall line (its panels summed): bottom at station 0, top at
// station 8, the stations between 0.
struct T_MBWG_D : TForceUnits {
  double dSta[9][6] = {};
  DB_RECORD(T_MBWG_D)
};

// Eight segments along the member: segment k runs from station k to station
// k + 1 and holds the six components at its start, then the six at its end.
struct T_STRG_D : TForceUnits {
  double dSeg[8][12] = {};
  DB_RECORD(T_STRG_D)
  // From 9 x 6 station values (station k, component c at 6k + c).
  void SetByStations(const double* v) {
    for (int k = 0; k < 8; ++k)
      for (int c = 0; c < 6; ++c) {
        dSeg[k][c] = v[6 * k + c];
        dSeg[k][6 + c] = v[6 * (k + 1) + c];
      }
  }
  void SetByMbcg(const T_MBCG_D& r) { SetByStations(&r.dSta[0][0]); }
  void SetByMbwg(const T_MBWG_D& r) { SetByStations(&r.dSta[0][0]); }
};

// A column's or wall column's sections: bottom, top and the intermediate
// sections M_1 and M_2.
struct T_MBCL_D : TForceUnits {
  enum { BOTTOM = 0, TOP = 1, M_1 = 2, M_2 = 3 };
  double dPos[4][6] = {};
  DB_RECORD(T_MBCL_D)
};

// A brace's ends: i, then j.
struct T_MBBR_D : TForceUnits {
  double dEnd[2][6] = {};
  DB_RECORD(T_MBBR_D)
};

// A plate element's nodal forces: corner k in the element's node order,
// Fx, Fy, Fz, Mx, My, Mz.
struct T_STRP_DL : TForceUnits {
  double dNode[4][6] = {};
  DB_RECORD(T_STRP_DL)
};
