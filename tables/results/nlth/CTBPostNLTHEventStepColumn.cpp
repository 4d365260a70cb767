#include "tables/results/nlth/CTBPostNLTHEventStepColumn.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

namespace {
void PrefItems_NLTHEventStepColumn(CArray<STBPrefItem>* pItems) {
  CTBPostHingeEventDS::AppendPrefItems(kHingeHistory, pItems);
}
}  // namespace

TB_RESULT_REGISTRATION(CTBPostNLTHEventStepColumn, s_reg_NLTHEventStepColumn, PrefItems_NLTHEventStepColumn);
static CTBPostIndexRegistration s_index_NLTHEventStepColumn({137}, [](int) -> CTBPostDS* {
  return new CTBPostNLTHEventStepColumn;
});

CTBPostNLTHEventStepColumn::CTBPostNLTHEventStepColumn() : CTBPostHingeEventDS(137, kHingeHistory, kHingeColumn) {}

CString CTBPostNLTHEventStepColumn::RegisteredName() const { return s_reg_NLTHEventStepColumn.GetTableName(); }
