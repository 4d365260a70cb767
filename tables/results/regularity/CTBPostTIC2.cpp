#include "tables/results/regularity/CTBPostTIC2.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

// The preferences are CTBPostTIC's columns, saved under a name of its own.
TB_RESULT_REGISTRATION(CTBPostTIC2, s_reg_TIC2, CTBPostTIC::PrefInfo);
static CTBPostIndexRegistration s_index_TIC2({59}, [](int) -> CTBPostDS* { return new CTBPostTIC2; });

CString CTBPostTIC2::TableName() const { return s_reg_TIC2.GetTableName(); }
