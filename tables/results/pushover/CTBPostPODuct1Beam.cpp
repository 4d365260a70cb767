#include "tables/results/pushover/CTBPostPODuct1Beam.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostPODuct1Beam, s_reg_PODuct1Beam, CTBPostHingeDS::HingeResultPrefItems);
static CTBPostIndexRegistration s_index_PODuct1Beam({129}, [](int) -> CTBPostDS* { return new CTBPostPODuct1Beam; });

CTBPostPODuct1Beam::CTBPostPODuct1Beam() : CTBPostHingeDS(kHingePushover, kHingeDuct1, kHingeBeam, 129) {}

CString CTBPostPODuct1Beam::GetRegisteredName() const { return s_reg_PODuct1Beam.GetTableName(); }
