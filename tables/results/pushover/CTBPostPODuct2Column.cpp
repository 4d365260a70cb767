#include "tables/results/pushover/CTBPostPODuct2Column.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostPODuct2Column, s_reg_PODuct2Column, CTBPostHingeDS::HingeResultPrefItems);
static CTBPostIndexRegistration s_index_PODuct2Column({133},
                                                      [](int) -> CTBPostDS* { return new CTBPostPODuct2Column; });

CTBPostPODuct2Column::CTBPostPODuct2Column() : CTBPostHingeDS(kHingePushover, kHingeDuct2, kHingeColumn, 133) {}

CString CTBPostPODuct2Column::GetRegisteredName() const { return s_reg_PODuct2Column.GetTableName(); }
