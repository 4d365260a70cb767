#include "tables/results/nlth/CTBPostNLTHForcBeam.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostNLTHForcBeam, s_reg_NLTHForcBeam, CTBPostHingeDS::HingeValuePrefCallback);
static CTBPostIndexRegistration s_index_NLTHForcBeam({152}, [](int) -> CTBPostDS* { return new CTBPostNLTHForcBeam; });

CTBPostNLTHForcBeam::CTBPostNLTHForcBeam() : CTBPostHingeDS(kHingeHistory, kHingeForc, kHingeBeam, 152) {}

CString CTBPostNLTHForcBeam::GetRegisteredName() const { return s_reg_NLTHForcBeam.GetTableName(); }
