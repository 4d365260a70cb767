// Result wall records: one per wall panel, wall beam or transfer girder read
// as a wall, keyed by its post member. The wall key word names the members
// read together as one wall member; the wall readers of CPostCtrl take it
// and sum those members (the sample's results give each member a word of
// its own).
#pragma once

#include "CArray.h"
#include "CClassPostT.h"

struct T_PWALL_D {
  UINT nWallKey = 0;   // the wall key word
  // The heights of the intermediate sections M_1 and M_2 as parts of the
  // panel's height (0 < m < 1); 0: the wall has no such section.
  double dM1 = 0.0, dM2 = 0.0;
  // The wall's distributed reinforcement: the ratios of the vertical and of
  // the horizontal bars to the wall's section (As / (t x 1 m)), and the
  // bars' yield strength and elastic modulus; 0 when the results say
  // nothing of it.
  double dRhoV = 0.0, dRhoH = 0.0;
  double dBarFy = 0.0, dBarE = 0.0;
  DB_RECORD(T_PWALL_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("wallKey", s.nWallKey);
    v("m1", s.dM1);
    v("m2", s.dM2);
    v("rhoV", s.dRhoV);
    v("rhoH", s.dRhoH);
    v("barFy", s.dBarFy, DBU_STRESS);
    v("barE", s.dBarE, DBU_STRESS);
  }
};

DB_POST_COMPILED_ONCE(T_PWALL_D)

class CClassPWall : public CClassPostT<T_PWALL_D> {
  DB_CLASS_IDENTITY(PWALL, "pwall", 101)
 public:
  // The post members of the wall key word in ascending order (all of them
  // for nType 0, else those of that member type); returns the count.
  int GetPanels(UINT nWallKey, int nType, std::vector<UINT>& keys) const;
  // The reinforcement of a wall (DBWallHinge.cpp): fy, E and the area per
  // metre of wall (rho t) of the vertical, then the horizontal bars. FALSE
  // (all 0) when the wall has no record or no thickness.
  BOOL GetRebarInfo(UINT nPMembK, double& dFyV, double& dEV, double& dAV, double& dFyH, double& dEH,
                    double& dAH) const;

 protected:
  std::string CheckRefs(UINT nKey, const T_PWALL_D& rec, const CDBTxn* pTxn) const override;
};

DB_DATA_WRAPPER(PWall, T_PWALL_D)
