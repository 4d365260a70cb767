#include "tables/results/pushover/CTBPostPODermBeam.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostPODermBeam, s_reg_PODermBeam, CTBPostHingeDS::HingeResultPrefItems);
static CTBPostIndexRegistration s_index_PODermBeam({123}, [](int) -> CTBPostDS* { return new CTBPostPODermBeam; });

CTBPostPODermBeam::CTBPostPODermBeam() : CTBPostHingeDS(kHingePushover, kHingeDerm, kHingeBeam, 123) {}

CString CTBPostPODermBeam::GetRegisteredName() const { return s_reg_PODermBeam.GetTableName(); }
