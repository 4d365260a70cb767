#include "tables/results/nodes/CTBPostThisDisp.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostThisDisp, s_reg_ThisDisp, CTBPostThisDispBase::PrefInfoDisp);
static CTBPostIndexRegistration s_index_ThisDisp({85}, [](int) -> CTBPostDS* { return new CTBPostThisDisp; });

CTBPostThisDisp::CTBPostThisDisp() : CTBPostThisDispBase(85, &CThisInfo::GetDispWithTime) {}

int CTBPostThisDisp::GetComponentUnits(CArray<int>& units) {
  static constexpr int kUnits[6] = {T_DISP_D::unit[0], T_DISP_D::unit[1], T_DISP_D::unit[2],
                                     T_DISP_D::unit[3], T_DISP_D::unit[4], T_DISP_D::unit[5]};
  return SetUnits(units, kUnits);
}

int CTBPostThisDisp::UserDefinedInit() {
  CTBPostThisDispBase::UserDefinedInit();
  ApplyTableName(s_reg_ThisDisp.GetTableName());
  return 1;
}
