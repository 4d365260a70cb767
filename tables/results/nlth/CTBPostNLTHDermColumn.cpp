#include "tables/results/nlth/CTBPostNLTHDermColumn.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostNLTHDermColumn, s_reg_NLTHDermColumn, CTBPostHingeDS::HingeValuePrefCallback);
static CTBPostIndexRegistration s_index_NLTHDermColumn({156},
                                                       [](int) -> CTBPostDS* { return new CTBPostNLTHDermColumn; });

CTBPostNLTHDermColumn::CTBPostNLTHDermColumn() : CTBPostHingeDS(kHingeHistory, kHingeDerm, kHingeColumn, 156) {}

CString CTBPostNLTHDermColumn::GetRegisteredName() const { return s_reg_NLTHDermColumn.GetTableName(); }
