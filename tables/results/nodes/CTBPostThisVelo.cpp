#include "tables/results/nodes/CTBPostThisVelo.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostThisVelo, s_reg, CTBPostThisDispBase::PrefInfoMotion);
static CTBPostIndexRegistration s_index({86}, [](int) -> CTBPostDS* { return new CTBPostThisVelo; });

CTBPostThisVelo::CTBPostThisVelo() : CTBPostThisDispBase(86, &CThisInfo::GetVeloWithTime) {}

int CTBPostThisVelo::GetComponentUnits(CArray<int>& units) {
  static constexpr int kUnits[6] = {DBU_VELOCITY,  DBU_VELOCITY,  DBU_VELOCITY,
                                     DBU_VELOCITY2, DBU_VELOCITY2, DBU_VELOCITY2};
  return SetUnits(units, kUnits);
}

int CTBPostThisVelo::UserDefinedInit() {
  CTBPostThisDispBase::UserDefinedInit();
  ApplyTableName(s_reg.GetTableName());
  return 1;
}
