#include "tables/results/pushover/CTBPostPODuct2Beam.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostPODuct2Beam, s_reg_PODuct2Beam, CTBPostHingeDS::HingeResultPrefItems);
static CTBPostIndexRegistration s_index_PODuct2Beam({132}, [](int) -> CTBPostDS* { return new CTBPostPODuct2Beam; });

CTBPostPODuct2Beam::CTBPostPODuct2Beam() : CTBPostHingeDS(kHingePushover, kHingeDuct2, kHingeBeam, 132) {}

CString CTBPostPODuct2Beam::GetRegisteredName() const { return s_reg_PODuct2Beam.GetTableName(); }
