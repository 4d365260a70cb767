#include "tables/results/pushover/CTBPostPOEventStepColumn.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

namespace {
void PrefItems_POEventStepColumn(CArray<STBPrefItem>* pItems) {
  CTBPostHingeEventDS::AppendPrefItems(kHingePushover, pItems);
}
}  // namespace

TB_RESULT_REGISTRATION(CTBPostPOEventStepColumn, s_reg_POEventStepColumn, PrefItems_POEventStepColumn);
static CTBPostIndexRegistration s_index_POEventStepColumn({105}, [](int) -> CTBPostDS* {
  return new CTBPostPOEventStepColumn;
});

CTBPostPOEventStepColumn::CTBPostPOEventStepColumn() : CTBPostHingeEventDS(105, kHingePushover, kHingeColumn) {}

CString CTBPostPOEventStepColumn::RegisteredName() const { return s_reg_POEventStepColumn.GetTableName(); }
