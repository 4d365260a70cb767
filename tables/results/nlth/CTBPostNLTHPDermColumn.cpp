#include "tables/results/nlth/CTBPostNLTHPDermColumn.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostNLTHPDermColumn, s_reg_NLTHPDermColumn, CTBPostHingeDS::HingeValuePrefCallback);
static CTBPostIndexRegistration s_index_NLTHPDermColumn({159},
                                                        [](int) -> CTBPostDS* { return new CTBPostNLTHPDermColumn; });

CTBPostNLTHPDermColumn::CTBPostNLTHPDermColumn() : CTBPostHingeDS(kHingeHistory, kHingePDerm, kHingeColumn, 159) {}

CString CTBPostNLTHPDermColumn::GetRegisteredName() const { return s_reg_NLTHPDermColumn.GetTableName(); }
