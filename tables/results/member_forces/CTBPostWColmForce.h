// CTBPostWColmForce: forces of wall columns (wall panels, member type 209)
// read through the member's wall record: analysis forces of its wall key
// word outside combinations, design forces under them. The wall's M_1 and
// M_2 heights (0: none) decide whether M_1 and V1, M_2 and V2 show values.
// Wall members of codes 4 and 5 have no design forces: under a combination
// their block shows no row.
#pragma once

#include "CClassPWall.h"
#include "tables/results/member_forces/CTBPostColmFormBase.h"

class CTBPostWColmForce : public CTBPostColmFormT<T_MBCL_D, T_FWAL_TEMP_D> {
 public:
  CTBPostWColmForce();
  int LoadResultRecord(int n) override;
  CString GetRegisteredName() const override;

  // The wall record of the member loaded last.
  T_PWALL_D m_Wall;

 protected:
  BOOL BlockShows(int n, const T_PMEMB_D& memb) const override;
  BOOL LoadExtras(UINT nMemb) override;
  BOOL PartLacking(int nCode, BOOL bComb) const override;
  // Strength for kinds 11 to 14, air defence for 101 and above.
  CString DesignTypeText(int nKind) const override;
};
