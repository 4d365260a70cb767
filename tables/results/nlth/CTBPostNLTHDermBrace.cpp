#include "tables/results/nlth/CTBPostNLTHDermBrace.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostNLTHDermBrace, s_reg_NLTHDermBrace, CTBPostHingeDS::HingeValuePrefCallback);
static CTBPostIndexRegistration s_index_NLTHDermBrace({157},
                                                      [](int) -> CTBPostDS* { return new CTBPostNLTHDermBrace; });

CTBPostNLTHDermBrace::CTBPostNLTHDermBrace() : CTBPostHingeDS(kHingeHistory, kHingeDerm, kHingeBrace, 157) {}

CString CTBPostNLTHDermBrace::GetRegisteredName() const { return s_reg_NLTHDermBrace.GetTableName(); }
