#include "tables/results/nodes/CTBPostThisRAcc.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostThisRAcc, s_reg_ThisRAcc, CTBPostThisDispBase::PrefInfoMotion);
static CTBPostIndexRegistration s_index_ThisRAcc({88}, [](int) -> CTBPostDS* { return new CTBPostThisRAcc; });

CTBPostThisRAcc::CTBPostThisRAcc() : CTBPostThisDispBase(88, &CThisInfo::GetRAcclWithTime) {}

int CTBPostThisRAcc::GetComponentUnits(CArray<int>& units) {
  return SetAccelUnits(units);
}

int CTBPostThisRAcc::UserDefinedInit() {
  CTBPostThisDispBase::UserDefinedInit();
  ApplyTableName(s_reg_ThisRAcc.GetTableName());
  return 1;
}
