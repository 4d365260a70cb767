#include "tables/results/pushover/CTBPostPODermColumn.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostPODermColumn, s_reg_PODermColumn, CTBPostHingeDS::HingeResultPrefItems);
static CTBPostIndexRegistration s_index_PODermColumn({124}, [](int) -> CTBPostDS* { return new CTBPostPODermColumn; });

CTBPostPODermColumn::CTBPostPODermColumn() : CTBPostHingeDS(kHingePushover, kHingeDerm, kHingeColumn, 124) {}

CString CTBPostPODermColumn::GetRegisteredName() const { return s_reg_PODermColumn.GetTableName(); }
