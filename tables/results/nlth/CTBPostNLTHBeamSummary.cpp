#include "tables/results/nlth/CTBPostNLTHBeamSummary.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostNLTHBeamSummary, s_reg_NLTHBeamSummary, CTBPostHingeSummaryDS::HingeSummaryPrefCallback);
static CTBPostIndexRegistration s_index_NLTHBeamSummary({139, 140, 141, 142, 143, 144}, [](int nArg) -> CTBPostDS* {
  return new CTBPostNLTHBeamSummary(nArg);
});

CTBPostNLTHBeamSummary::CTBPostNLTHBeamSummary(int nComponent) : CTBPostHingeSummaryDS(kHingeHistory, kHingeBeam, 139, nComponent) {}

CString CTBPostNLTHBeamSummary::GetRegisteredName() const { return s_reg_NLTHBeamSummary.GetTableName(); }
