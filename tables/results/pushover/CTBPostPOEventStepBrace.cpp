#include "tables/results/pushover/CTBPostPOEventStepBrace.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

namespace {
void PrefItems_POEventStepBrace(CArray<STBPrefItem>* pItems) {
  CTBPostHingeEventDS::AppendPrefItems(kHingePushover, pItems);
}
}  // namespace

TB_RESULT_REGISTRATION(CTBPostPOEventStepBrace, s_reg_POEventStepBrace, PrefItems_POEventStepBrace);
static CTBPostIndexRegistration s_index_POEventStepBrace({106},
                                                         [](int) -> CTBPostDS* { return new CTBPostPOEventStepBrace; });

CTBPostPOEventStepBrace::CTBPostPOEventStepBrace() : CTBPostHingeEventDS(106, kHingePushover, kHingeBrace) {}

CString CTBPostPOEventStepBrace::RegisteredName() const { return s_reg_POEventStepBrace.GetTableName(); }
