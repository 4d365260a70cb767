#include "tables/results/pushover/CTBPostPODuct1Column.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostPODuct1Column, s_reg_PODuct1Column, CTBPostHingeDS::HingeResultPrefItems);
static CTBPostIndexRegistration s_index_PODuct1Column({130},
                                                      [](int) -> CTBPostDS* { return new CTBPostPODuct1Column; });

CTBPostPODuct1Column::CTBPostPODuct1Column() : CTBPostHingeDS(kHingePushover, kHingeDuct1, kHingeColumn, 130) {}

CString CTBPostPODuct1Column::GetRegisteredName() const { return s_reg_PODuct1Column.GetTableName(); }
