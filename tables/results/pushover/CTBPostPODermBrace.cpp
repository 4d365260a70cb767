#include "tables/results/pushover/CTBPostPODermBrace.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostPODermBrace, s_reg_PODermBrace, CTBPostHingeDS::HingeResultPrefItems);
static CTBPostIndexRegistration s_index_PODermBrace({125}, [](int) -> CTBPostDS* { return new CTBPostPODermBrace; });

CTBPostPODermBrace::CTBPostPODermBrace() : CTBPostHingeDS(kHingePushover, kHingeDerm, kHingeBrace, 125) {}

CString CTBPostPODermBrace::GetRegisteredName() const { return s_reg_PODermBrace.GetTableName(); }
