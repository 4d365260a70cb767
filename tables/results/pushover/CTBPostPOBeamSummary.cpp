#include "tables/results/pushover/CTBPostPOBeamSummary.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostPOBeamSummary, s_reg_POBeamSummary, CTBPostHingeSummaryDS::SummaryPrefItems);
static CTBPostIndexRegistration s_index_POBeamSummary({107, 108, 109, 110, 111, 112}, [](int nArg) -> CTBPostDS* {
  return new CTBPostPOBeamSummary(nArg);
});

CTBPostPOBeamSummary::CTBPostPOBeamSummary(int nComponent) : CTBPostHingeSummaryDS(kHingePushover, kHingeBeam, 107, nComponent) {}

CString CTBPostPOBeamSummary::GetRegisteredName() const { return s_reg_POBeamSummary.GetTableName(); }
