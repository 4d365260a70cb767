// Design-force records of steel members as the design readers give them
// (T_FSTL_D: nine stations per entry) and the beam and column force forms
// the member-force tables show (T_FBEM_TEMP_D: eleven positions of five
// values; T_FCOL_TEMP_D: six positions of six values).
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

struct T_FBEM_BASE {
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

struct T_FCOL_BASE {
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
