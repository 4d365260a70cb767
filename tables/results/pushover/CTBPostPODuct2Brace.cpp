#include "tables/results/pushover/CTBPostPODuct2Brace.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostPODuct2Brace, s_reg_PODuct2Brace, CTBPostHingeDS::HingeResultPrefItems);
static CTBPostIndexRegistration s_index_PODuct2Brace({134}, [](int) -> CTBPostDS* { return new CTBPostPODuct2Brace; });

CTBPostPODuct2Brace::CTBPostPODuct2Brace() : CTBPostHingeDS(kHingePushover, kHingeDuct2, kHingeBrace, 134) {}

CString CTBPostPODuct2Brace::GetRegisteredName() const { return s_reg_PODuct2Brace.GetTableName(); }
