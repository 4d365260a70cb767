// The design-result readers of CPostCtrl4Dgn for concrete columns, their
// beam-column joints, wall panels and wall panels taken as slabs: rows of
// the results' "design" block (CPostDesign) by member key, in the current
// units.
#include "CDBDoc.h"
#include "CPostCtrl.h"
#include "CPostCtrl4Dgn.h"
#include "CPostDesign.h"
#include "CUnitCtrl.h"

const int T_RCOL_ELSE::unit[5] = {DBU_NONE, DBU_FORCE, DBU_FORCE, DBU_FORCE, DBU_FORCE};
const int T_RNOD_D::unit[8] = {DBU_FORCE, DBU_NONE, DBU_NONE, DBU_NONE, DBU_NONE, DBU_NONE, DBU_NONE, DBU_FORCE};
const int T_RWAL_ELSE::unit[5] = {DBU_NONE, DBU_FORCE, DBU_FORCE, DBU_FORCE, DBU_FORCE};
const int T_RSLB_D::unit[17] = {DBU_NONE, DBU_NONE, DBU_NONE, DBU_NONE,   DBU_NONE,   DBU_NONE,
                                DBU_NONE, DBU_NONE, DBU_NONE, DBU_NONE,   DBU_NONE,   DBU_NONE,
                                DBU_NONE, DBU_LENGTH, DBU_LENGTH, DBU_LENGTH, DBU_LENGTH};

int CPostCtrl4Dgn::GetMaxColmElseFactors(UINT nMemb, UINT& nComb1, UINT& nComb2, UINT& nComb3, T_RCOL_ELSE& rec,
                                         int) {
  rec.Initialize();
  nComb1 = nComb2 = nComb3 = 0;
  const DBDesignRow* row = ReadRow("GetMaxColmElseFactors", CPostDesign::COLUMN, nMemb);
  if (!row) return 0;
  RowValues(*row, CPostDesign::COLUMN, rec.Values());
  nComb1 = row->nComb[0];
  nComb2 = row->nComb[1];
  nComb3 = row->nComb[2];
  return 1;
}

int CPostCtrl4Dgn::GetMaxNodeElseFactors(UINT nMemb, double& a, double& b, int& bCorrespond, double& Vjy,
                                         double& Vjz, double& Fvjy, double& Fvjz) {
  a = b = Vjy = Vjz = Fvjy = Fvjz = 0;
  bCorrespond = 0;
  const DBDesignRow* row = ReadRow("GetMaxNodeElseFactors", CPostDesign::JOINT, nMemb);
  if (!row) return 0;
  double v[4];
  RowValues(*row, CPostDesign::JOINT, v);
  Vjy = v[0];
  Fvjy = v[1];
  Vjz = v[2];
  Fvjz = v[3];
  // The joint row's third flag is the centre lines' correspondence.
  bCorrespond = row->nFlag[2];
  return 1;
}

int CPostCtrl4Dgn::GetMaxWallElseFactors(UINT nMemb, UINT& nComb1, UINT& nComb2, T_RWAL_ELSE& rec, int) {
  rec.Initialize();
  nComb1 = nComb2 = 0;
  const DBDesignRow* row = ReadRow("GetMaxWallElseFactors", CPostDesign::WALL, nMemb);
  if (!row) return 0;
  RowValues(*row, CPostDesign::WALL, rec.Values());
  nComb1 = row->nComb[0];
  nComb2 = row->nComb[1];
  return 1;
}

int CPostCtrl4Dgn::ReadConcreteDesignResultWallSlab(UINT nMemb, int, T_RSLB_D& rec) {
  rec.Initialize();
  const DBDesignRow* row = ReadRow("ReadConcreteDesignResultWallSlab", CPostDesign::WALLSLAB, nMemb);
  if (!row) return 0;
  double v[6];
  RowValues(*row, CPostDesign::WALLSLAB, v);
  rec.B1 = v[0];
  rec.B1_g = v[1];
  rec.B2 = v[2];
  rec.B2_g = v[3];
  rec.X = v[4];
  rec.X_g = v[5];
  return 1;
}
