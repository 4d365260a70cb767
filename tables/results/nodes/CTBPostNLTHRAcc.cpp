#include "tables/results/nodes/CTBPostNLTHRAcc.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostNLTHRAcc, s_reg_NLTHRAcc, CTBPostNLTHDispBase::NodeResponsePrefCallback);
static CTBPostIndexRegistration s_index_NLTHRAcc({93}, [](int) -> CTBPostDS* { return new CTBPostNLTHRAcc; });

CTBPostNLTHRAcc::CTBPostNLTHRAcc() : CTBPostNLTHDispBase(93, &CThisInfo::GetRAcclWithTimeNL) {}

int CTBPostNLTHRAcc::GetComponentUnitKinds(CArray<int>& units) {
  return SetAccelUnits(units);
}

int CTBPostNLTHRAcc::UserDefinedInit() {
  CTBPostNLTHDispBase::UserDefinedInit();
  ApplyTableName(s_reg_NLTHRAcc.GetTableName());
  return 1;
}
