#include "tables/results/nlth/CTBPostNLTHPDermBrace.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostNLTHPDermBrace, s_reg_NLTHPDermBrace, CTBPostHingeDS::HingeValuePrefCallback);
static CTBPostIndexRegistration s_index_NLTHPDermBrace({160},
                                                       [](int) -> CTBPostDS* { return new CTBPostNLTHPDermBrace; });

CTBPostNLTHPDermBrace::CTBPostNLTHPDermBrace() : CTBPostHingeDS(kHingeHistory, kHingePDerm, kHingeBrace, 160) {}

CString CTBPostNLTHPDermBrace::GetRegisteredName() const { return s_reg_NLTHPDermBrace.GetTableName(); }
