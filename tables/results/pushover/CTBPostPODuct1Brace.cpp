#include "tables/results/pushover/CTBPostPODuct1Brace.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostPODuct1Brace, s_reg_PODuct1Brace, CTBPostHingeDS::HingeResultPrefItems);
static CTBPostIndexRegistration s_index_PODuct1Brace({131}, [](int) -> CTBPostDS* { return new CTBPostPODuct1Brace; });

CTBPostPODuct1Brace::CTBPostPODuct1Brace() : CTBPostHingeDS(kHingePushover, kHingeDuct1, kHingeBrace, 131) {}

CString CTBPostPODuct1Brace::GetRegisteredName() const { return s_reg_PODuct1Brace.GetTableName(); }
