#include "tables/results/pushover/CTBPostPOForcBrace.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostPOForcBrace, s_reg_POForcBrace, CTBPostHingeDS::HingeResultPrefItems);
static CTBPostIndexRegistration s_index_POForcBrace({122}, [](int) -> CTBPostDS* { return new CTBPostPOForcBrace; });

CTBPostPOForcBrace::CTBPostPOForcBrace() : CTBPostHingeDS(kHingePushover, kHingeForc, kHingeBrace, 122) {}

CString CTBPostPOForcBrace::GetRegisteredName() const { return s_reg_POForcBrace.GetTableName(); }
