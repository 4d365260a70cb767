#include "tables/results/nodes/CTBPostThisAAcc.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostThisAAcc, s_reg_ThisAAcc, CTBPostThisDispBase::PrefInfoMotion);
static CTBPostIndexRegistration s_index_ThisAAcc({87}, [](int) -> CTBPostDS* { return new CTBPostThisAAcc; });

CTBPostThisAAcc::CTBPostThisAAcc() : CTBPostThisDispBase(87, &CThisInfo::GetAcclWithTime) {}

int CTBPostThisAAcc::GetComponentUnits(CArray<int>& units) {
  return SetAccelUnits(units);
}

int CTBPostThisAAcc::UserDefinedInit() {
  CTBPostThisDispBase::UserDefinedInit();
  ApplyTableName(s_reg_ThisAAcc.GetTableName());
  return 1;
}
