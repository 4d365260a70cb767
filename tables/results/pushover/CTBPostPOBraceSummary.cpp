#include "tables/results/pushover/CTBPostPOBraceSummary.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostPOBraceSummary, s_reg_POBraceSummary, CTBPostHingeSummaryDS::SummaryPrefItems);
static CTBPostIndexRegistration s_index_POBraceSummary({119}, [](int nArg) -> CTBPostDS* {
  return new CTBPostPOBraceSummary(nArg);
});

CTBPostPOBraceSummary::CTBPostPOBraceSummary(int nComponent) : CTBPostHingeSummaryDS(kHingePushover, kHingeBrace, 119, nComponent) {}

CString CTBPostPOBraceSummary::GetRegisteredName() const { return s_reg_POBraceSummary.GetTableName(); }
