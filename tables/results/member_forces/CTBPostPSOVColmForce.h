// CTBPostPSOVColmForce: forces of columns at Bottom, Top, M_1 and M_2 at
// the chosen steps of each pushover case, with the step of each value; "-"
// in the row of an intermediate section the member lacks. The reader is
// asked whatever the member's record says.
#pragma once

#include "tables/results/member_forces/CTBPostPSOVMembForceDS.h"

class CTBPostPSOVColmForce : public CTBPostPSOVMembForceT<T_MBCL_D> {
 public:
  CTBPostPSOVColmForce();
  CString GetRegisteredName() const override;

 protected:
  BOOL PartLacking(int nCode, const T_PMEMB_D& memb) const override { return ColumnLacks(nCode, memb); }
  void Read(CPostCtrl* pPost, UINT nMemb, T_MBCL_D* const p[6]) override;
};
