#include "tables/results/pushover/CTBPostPOForcBeam.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostPOForcBeam, s_reg_POForcBeam, CTBPostHingeDS::HingeResultPrefItems);
static CTBPostIndexRegistration s_index_POForcBeam({120}, [](int) -> CTBPostDS* { return new CTBPostPOForcBeam; });

CTBPostPOForcBeam::CTBPostPOForcBeam() : CTBPostHingeDS(kHingePushover, kHingeForc, kHingeBeam, 120) {}

CString CTBPostPOForcBeam::GetRegisteredName() const { return s_reg_POForcBeam.GetTableName(); }
