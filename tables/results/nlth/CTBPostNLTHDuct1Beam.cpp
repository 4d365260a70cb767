#include "tables/results/nlth/CTBPostNLTHDuct1Beam.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostNLTHDuct1Beam, s_reg_NLTHDuct1Beam, CTBPostHingeDS::HingeValuePrefCallback);
static CTBPostIndexRegistration s_index_NLTHDuct1Beam({161},
                                                      [](int) -> CTBPostDS* { return new CTBPostNLTHDuct1Beam; });

CTBPostNLTHDuct1Beam::CTBPostNLTHDuct1Beam() : CTBPostHingeDS(kHingeHistory, kHingeDuct1, kHingeBeam, 161) {}

CString CTBPostNLTHDuct1Beam::GetRegisteredName() const { return s_reg_NLTHDuct1Beam.GetTableName(); }
