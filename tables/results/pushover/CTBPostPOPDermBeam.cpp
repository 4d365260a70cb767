#include "tables/results/pushover/CTBPostPOPDermBeam.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostPOPDermBeam, s_reg_POPDermBeam, CTBPostHingeDS::HingeResultPrefItems);
static CTBPostIndexRegistration s_index_POPDermBeam({126}, [](int) -> CTBPostDS* { return new CTBPostPOPDermBeam; });

CTBPostPOPDermBeam::CTBPostPOPDermBeam() : CTBPostHingeDS(kHingePushover, kHingePDerm, kHingeBeam, 126) {}

CString CTBPostPOPDermBeam::GetRegisteredName() const { return s_reg_POPDermBeam.GetTableName(); }
