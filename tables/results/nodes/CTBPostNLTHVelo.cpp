#include "tables/results/nodes/CTBPostNLTHVelo.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostNLTHVelo, s_reg_NLTHVelo, CTBPostNLTHDispBase::NodeResponsePrefCallback);
static CTBPostIndexRegistration s_index_NLTHVelo({91}, [](int) -> CTBPostDS* { return new CTBPostNLTHVelo; });

CTBPostNLTHVelo::CTBPostNLTHVelo() : CTBPostNLTHDispBase(91, &CThisInfo::GetVeloWithTimeNL) {}

int CTBPostNLTHVelo::GetComponentUnitKinds(CArray<int>& units) {
  static constexpr int kUnits[6] = {DBU_VELOCITY,  DBU_VELOCITY,  DBU_VELOCITY,
                                     DBU_VELOCITY2, DBU_VELOCITY2, DBU_VELOCITY2};
  return SetUnits(units, kUnits);
}

int CTBPostNLTHVelo::UserDefinedInit() {
  CTBPostNLTHDispBase::UserDefinedInit();
  ApplyTableName(s_reg_NLTHVelo.GetTableName());
  return 1;
}
