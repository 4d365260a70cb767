#include "tables/results/nlth/CTBPostNLTHDuct2Brace.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostNLTHDuct2Brace, s_reg_NLTHDuct2Brace, CTBPostHingeDS::HingeValuePrefCallback);
static CTBPostIndexRegistration s_index_NLTHDuct2Brace({166},
                                                       [](int) -> CTBPostDS* { return new CTBPostNLTHDuct2Brace; });

CTBPostNLTHDuct2Brace::CTBPostNLTHDuct2Brace() : CTBPostHingeDS(kHingeHistory, kHingeDuct2, kHingeBrace, 166) {}

CString CTBPostNLTHDuct2Brace::GetRegisteredName() const { return s_reg_NLTHDuct2Brace.GetTableName(); }
