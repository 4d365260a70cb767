#include "tables/results/pushover/CTBPostPOPDermBrace.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostPOPDermBrace, s_reg_POPDermBrace, CTBPostHingeDS::HingeResultPrefItems);
static CTBPostIndexRegistration s_index_POPDermBrace({128}, [](int) -> CTBPostDS* { return new CTBPostPOPDermBrace; });

CTBPostPOPDermBrace::CTBPostPOPDermBrace() : CTBPostHingeDS(kHingePushover, kHingePDerm, kHingeBrace, 128) {}

CString CTBPostPOPDermBrace::GetRegisteredName() const { return s_reg_POPDermBrace.GetTableName(); }
