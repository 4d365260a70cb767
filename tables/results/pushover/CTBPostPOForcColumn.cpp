#include "tables/results/pushover/CTBPostPOForcColumn.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostPOForcColumn, s_reg_POForcColumn, CTBPostHingeDS::HingeResultPrefItems);
static CTBPostIndexRegistration s_index_POForcColumn({121}, [](int) -> CTBPostDS* { return new CTBPostPOForcColumn; });

CTBPostPOForcColumn::CTBPostPOForcColumn() : CTBPostHingeDS(kHingePushover, kHingeForc, kHingeColumn, 121) {}

CString CTBPostPOForcColumn::GetRegisteredName() const { return s_reg_POForcColumn.GetTableName(); }
