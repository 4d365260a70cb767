#include "tables/results/nodes/CTBPostNLTHAAcc.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostNLTHAAcc, s_reg_NLTHAAcc, CTBPostNLTHDispBase::NodeResponsePrefCallback);
static CTBPostIndexRegistration s_index_NLTHAAcc({92}, [](int) -> CTBPostDS* { return new CTBPostNLTHAAcc; });

CTBPostNLTHAAcc::CTBPostNLTHAAcc() : CTBPostNLTHDispBase(92, &CThisInfo::GetAcclWithTimeNL) {}

int CTBPostNLTHAAcc::GetComponentUnitKinds(CArray<int>& units) {
  return SetAccelUnits(units);
}

int CTBPostNLTHAAcc::UserDefinedInit() {
  CTBPostNLTHDispBase::UserDefinedInit();
  ApplyTableName(s_reg_NLTHAAcc.GetTableName());
  return 1;
}
