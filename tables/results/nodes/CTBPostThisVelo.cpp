#include "tables/results/nodes/CTBPostThisVelo.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostThisVelo, s_reg_ThisVelo, CTBPostThisDispBase::PrefInfoMotion);
static CTBPostIndexRegistration s_index_ThisVelo({86}, [](int) -> CTBPostDS* { return new CTBPostThisVelo; });

CTBPostThisVelo::CTBPostThisVelo() : CTBPostThisDispBase(86, &CThisInfo::GetVeloWithTime) {}

int CTBPostThisVelo::GetComponentUnits(CArray<int>& units) {
  static constexpr int kUnits[6] = {DBU_VELOCITY,  DBU_VELOCITY,  DBU_VELOCITY,
                                     DBU_VELOCITY2, DBU_VELOCITY2, DBU_VELOCITY2};
  return SetUnits(units, kUnits);
}

int CTBPostThisVelo::UserDefinedInit() {
  CTBPostThisDispBase::UserDefinedInit();
  ApplyTableName(s_reg_ThisVelo.GetTableName());
  return 1;
}
