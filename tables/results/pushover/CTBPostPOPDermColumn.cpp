#include "tables/results/pushover/CTBPostPOPDermColumn.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostPOPDermColumn, s_reg_POPDermColumn, CTBPostHingeDS::HingeResultPrefItems);
static CTBPostIndexRegistration s_index_POPDermColumn({127},
                                                      [](int) -> CTBPostDS* { return new CTBPostPOPDermColumn; });

CTBPostPOPDermColumn::CTBPostPOPDermColumn() : CTBPostHingeDS(kHingePushover, kHingePDerm, kHingeColumn, 127) {}

CString CTBPostPOPDermColumn::GetRegisteredName() const { return s_reg_POPDermColumn.GetTableName(); }
