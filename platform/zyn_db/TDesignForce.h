// Design-force records of steel members as the design readers give them
// (T_FSTL_D: nine stations per entry; a station's flag is its design
// combination kind, its values N, Vy, Vz, T, M1, M2; a steel column or
// brace holds its six column positions in the first six stations) and the
// beam, column and wall force forms the member-force tables show
// (T_FBEM_TEMP_D: eleven positions of five values; T_FCOL_TEMP_D and
// T_FWAL_TEMP_D: six positions of six values).
#pragma once

#include "CArray.h"
#include "DBTypes.h"

struct T_FSTL_BASE {
  int nKey = 0, nLoad = 0, nFlag = 0;
  double d[6] = {};
};
struct T_FSTL_BASE_ARRAY {
  T_FSTL_BASE station[9];
};
struct T_FSTL_D {
  int nMemb = 0, nCount = 0;
  CArray<T_FSTL_BASE_ARRAY> aEntries;
  DB_RECORD(T_FSTL_D)
};

// One beam position: the design combination kind (0 for analysis forces),
// then the axial force, the shear, the torsion and the two design moments
// (hogging, sagging).
struct T_FBEM_BASE {
  int nKind = 0;
  double d[5] = {};
};
struct T_FBEM_ENTRY {
  T_FBEM_BASE pos[11];
};
struct T_FBEM_TEMP_D {
  // nCount is the validity word: nonzero once the record holds design
  // forces, 0 after Initialize, so a record nothing was read into shows "-".
  int nMemb = 0, nCount = 0;
  CArray<T_FBEM_ENTRY> aEntries;
  DB_RECORD(T_FBEM_TEMP_D)
};

// One column position (Bottom, M_1, M_2, Top, V1, V2; a brace uses
// Bottom as its i end and Top as its j end): the design combination kind,
// then N, Vy, Vz, T, My, Mz.
struct T_FCOL_BASE {
  int nKind = 0;
  double d[6] = {};
};
struct T_FCOL_ENTRY {
  T_FCOL_BASE pos[6];
};
struct T_FCOL_TEMP_D {
  int nMemb = 0, nCount = 0;
  CArray<T_FCOL_ENTRY> aEntries;
  DB_RECORD(T_FCOL_TEMP_D)
};

// A wall column's design forces: the column's six positions.
using T_FWAL_BASE = T_FCOL_BASE;
struct T_FWAL_BASE_ARRAY {
  T_FWAL_BASE pos[6];
};
struct T_FWAL_TEMP_D {
  int nMemb = 0, nCount = 0;
  CArray<T_FWAL_BASE_ARRAY> aEntries;
  DB_RECORD(T_FWAL_TEMP_D)
};
