#include "tables/results/nlth/CTBPostNLTHForcColumn.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostNLTHForcColumn, s_reg_NLTHForcColumn, CTBPostHingeDS::HingeValuePrefCallback);
static CTBPostIndexRegistration s_index_NLTHForcColumn({153},
                                                       [](int) -> CTBPostDS* { return new CTBPostNLTHForcColumn; });

CTBPostNLTHForcColumn::CTBPostNLTHForcColumn() : CTBPostHingeDS(kHingeHistory, kHingeForc, kHingeColumn, 153) {}

CString CTBPostNLTHForcColumn::GetRegisteredName() const { return s_reg_NLTHForcColumn.GetTableName(); }
