#include "tables/results/pushover/CTBPostPOColumnSummary.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostPOColumnSummary, s_reg_POColumnSummary, CTBPostHingeSummaryDS::SummaryPrefItems);
static CTBPostIndexRegistration s_index_POColumnSummary({113, 114, 115, 116, 117, 118}, [](int nArg) -> CTBPostDS* {
  return new CTBPostPOColumnSummary(nArg);
});

CTBPostPOColumnSummary::CTBPostPOColumnSummary(int nComponent) : CTBPostHingeSummaryDS(kHingePushover, kHingeColumn, 113, nComponent) {}

CString CTBPostPOColumnSummary::GetRegisteredName() const { return s_reg_POColumnSummary.GetTableName(); }
