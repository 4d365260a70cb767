#include "tables/results/nlth/CTBPostNLTHForcBrace.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostNLTHForcBrace, s_reg_NLTHForcBrace, CTBPostHingeDS::HingeValuePrefCallback);
static CTBPostIndexRegistration s_index_NLTHForcBrace({154},
                                                      [](int) -> CTBPostDS* { return new CTBPostNLTHForcBrace; });

CTBPostNLTHForcBrace::CTBPostNLTHForcBrace() : CTBPostHingeDS(kHingeHistory, kHingeForc, kHingeBrace, 154) {}

CString CTBPostNLTHForcBrace::GetRegisteredName() const { return s_reg_NLTHForcBrace.GetTableName(); }
