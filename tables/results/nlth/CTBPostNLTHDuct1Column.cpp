#include "tables/results/nlth/CTBPostNLTHDuct1Column.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostNLTHDuct1Column, s_reg_NLTHDuct1Column, CTBPostHingeDS::HingeValuePrefCallback);
static CTBPostIndexRegistration s_index_NLTHDuct1Column({162},
                                                        [](int) -> CTBPostDS* { return new CTBPostNLTHDuct1Column; });

CTBPostNLTHDuct1Column::CTBPostNLTHDuct1Column() : CTBPostHingeDS(kHingeHistory, kHingeDuct1, kHingeColumn, 162) {}

CString CTBPostNLTHDuct1Column::GetRegisteredName() const { return s_reg_NLTHDuct1Column.GetTableName(); }
