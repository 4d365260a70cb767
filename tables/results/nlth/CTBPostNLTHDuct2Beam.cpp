#include "tables/results/nlth/CTBPostNLTHDuct2Beam.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostNLTHDuct2Beam, s_reg_NLTHDuct2Beam, CTBPostHingeDS::HingeValuePrefCallback);
static CTBPostIndexRegistration s_index_NLTHDuct2Beam({164},
                                                      [](int) -> CTBPostDS* { return new CTBPostNLTHDuct2Beam; });

CTBPostNLTHDuct2Beam::CTBPostNLTHDuct2Beam() : CTBPostHingeDS(kHingeHistory, kHingeDuct2, kHingeBeam, 164) {}

CString CTBPostNLTHDuct2Beam::GetRegisteredName() const { return s_reg_NLTHDuct2Beam.GetTableName(); }
