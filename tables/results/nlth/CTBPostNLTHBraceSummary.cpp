#include "tables/results/nlth/CTBPostNLTHBraceSummary.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostNLTHBraceSummary, s_reg_NLTHBraceSummary,
                       CTBPostHingeSummaryDS::HingeSummaryPrefCallback);
static CTBPostIndexRegistration s_index_NLTHBraceSummary({151}, [](int nArg) -> CTBPostDS* {
  return new CTBPostNLTHBraceSummary(nArg);
});

CTBPostNLTHBraceSummary::CTBPostNLTHBraceSummary(int nComponent) : CTBPostHingeSummaryDS(kHingeHistory, kHingeBrace, 151, nComponent) {}

CString CTBPostNLTHBraceSummary::GetRegisteredName() const { return s_reg_NLTHBraceSummary.GetTableName(); }
