#include "tables/results/nlth/CTBPostNLTHEventStepBrace.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

namespace {
void PrefItems_NLTHEventStepBrace(CArray<STBPrefItem>* pItems) {
  CTBPostHingeEventDS::AppendPrefItems(kHingeHistory, pItems);
}
}  // namespace

TB_RESULT_REGISTRATION(CTBPostNLTHEventStepBrace, s_reg_NLTHEventStepBrace, PrefItems_NLTHEventStepBrace);
static CTBPostIndexRegistration s_index_NLTHEventStepBrace({138}, [](int) -> CTBPostDS* {
  return new CTBPostNLTHEventStepBrace;
});

CTBPostNLTHEventStepBrace::CTBPostNLTHEventStepBrace() : CTBPostHingeEventDS(138, kHingeHistory, kHingeBrace) {}

CString CTBPostNLTHEventStepBrace::RegisteredName() const { return s_reg_NLTHEventStepBrace.GetTableName(); }
