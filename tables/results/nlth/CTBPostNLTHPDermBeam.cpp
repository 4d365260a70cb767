#include "tables/results/nlth/CTBPostNLTHPDermBeam.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostNLTHPDermBeam, s_reg_NLTHPDermBeam, CTBPostHingeDS::HingeValuePrefCallback);
static CTBPostIndexRegistration s_index_NLTHPDermBeam({158},
                                                      [](int) -> CTBPostDS* { return new CTBPostNLTHPDermBeam; });

CTBPostNLTHPDermBeam::CTBPostNLTHPDermBeam() : CTBPostHingeDS(kHingeHistory, kHingePDerm, kHingeBeam, 158) {}

CString CTBPostNLTHPDermBeam::GetRegisteredName() const { return s_reg_NLTHPDermBeam.GetTableName(); }
