#include "tables/results/nodes/CTBPostThisRAcc.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostThisRAcc, s_reg, CTBPostThisDispBase::PrefInfoMotion);
static CTBPostIndexRegistration s_index({88}, [](int) -> CTBPostDS* { return new CTBPostThisRAcc; });

CTBPostThisRAcc::CTBPostThisRAcc() : CTBPostThisDispBase(88, &CThisInfo::GetRAcclWithTime) {}

int CTBPostThisRAcc::GetComponentUnits(CArray<int>& units) {
  return SetAccelUnits(units);
}

int CTBPostThisRAcc::UserDefinedInit() {
  CTBPostThisDispBase::UserDefinedInit();
  ApplyTableName(s_reg.GetTableName());
  return 1;
}
