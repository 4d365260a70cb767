#include "tables/results/nodes/CTBPostNLTHDisp.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostNLTHDisp, s_reg_NLTHDisp, CTBPostNLTHDispBase::NodeResponsePrefCallback);
static CTBPostIndexRegistration s_index_NLTHDisp({90}, [](int) -> CTBPostDS* { return new CTBPostNLTHDisp; });

CTBPostNLTHDisp::CTBPostNLTHDisp() : CTBPostNLTHDispBase(90, &CThisInfo::GetDispWithTimeNL) {}

int CTBPostNLTHDisp::GetComponentUnitKinds(CArray<int>& units) {
  static constexpr int kUnits[6] = {T_DISP_D::unit[0], T_DISP_D::unit[1], T_DISP_D::unit[2],
                                     T_DISP_D::unit[3], T_DISP_D::unit[4], T_DISP_D::unit[5]};
  return SetUnits(units, kUnits);
}

int CTBPostNLTHDisp::UserDefinedInit() {
  CTBPostNLTHDispBase::UserDefinedInit();
  ApplyTableName(s_reg_NLTHDisp.GetTableName());
  return 1;
}
