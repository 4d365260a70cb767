#include "tables/results/nlth/CTBPostNLTHDermBeam.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostNLTHDermBeam, s_reg_NLTHDermBeam, CTBPostHingeDS::HingeValuePrefCallback);
static CTBPostIndexRegistration s_index_NLTHDermBeam({155}, [](int) -> CTBPostDS* { return new CTBPostNLTHDermBeam; });

CTBPostNLTHDermBeam::CTBPostNLTHDermBeam() : CTBPostHingeDS(kHingeHistory, kHingeDerm, kHingeBeam, 155) {}

CString CTBPostNLTHDermBeam::GetRegisteredName() const { return s_reg_NLTHDermBeam.GetTableName(); }
