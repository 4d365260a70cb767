#include "tables/results/nlth/CTBPostNLTHDuct2Column.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostNLTHDuct2Column, s_reg_NLTHDuct2Column, CTBPostHingeDS::HingeValuePrefCallback);
static CTBPostIndexRegistration s_index_NLTHDuct2Column({165},
                                                        [](int) -> CTBPostDS* { return new CTBPostNLTHDuct2Column; });

CTBPostNLTHDuct2Column::CTBPostNLTHDuct2Column() : CTBPostHingeDS(kHingeHistory, kHingeDuct2, kHingeColumn, 165) {}

CString CTBPostNLTHDuct2Column::GetRegisteredName() const { return s_reg_NLTHDuct2Column.GetTableName(); }
