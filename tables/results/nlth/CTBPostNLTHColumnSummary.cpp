#include "tables/results/nlth/CTBPostNLTHColumnSummary.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostNLTHColumnSummary, s_reg_NLTHColumnSummary,
                       CTBPostHingeSummaryDS::HingeSummaryPrefCallback);
static CTBPostIndexRegistration s_index_NLTHColumnSummary({145, 146, 147, 148, 149, 150}, [](int nArg) -> CTBPostDS* {
  return new CTBPostNLTHColumnSummary(nArg);
});

CTBPostNLTHColumnSummary::CTBPostNLTHColumnSummary(int nComponent) : CTBPostHingeSummaryDS(kHingeHistory, kHingeColumn, 145, nComponent) {}

CString CTBPostNLTHColumnSummary::GetRegisteredName() const { return s_reg_NLTHColumnSummary.GetTableName(); }
