#include "tables/results/nodes/CTBPostThisAAcc.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostThisAAcc, s_reg, CTBPostThisDispBase::PrefInfoMotion);
static CTBPostIndexRegistration s_index({87}, [](int) -> CTBPostDS* { return new CTBPostThisAAcc; });

CTBPostThisAAcc::CTBPostThisAAcc() : CTBPostThisDispBase(87, &CThisInfo::GetAcclWithTime) {}

int CTBPostThisAAcc::GetComponentUnits(CArray<int>& units) {
  return SetAccelUnits(units);
}

int CTBPostThisAAcc::UserDefinedInit() {
  CTBPostThisDispBase::UserDefinedInit();
  ApplyTableName(s_reg.GetTableName());
  return 1;
}
