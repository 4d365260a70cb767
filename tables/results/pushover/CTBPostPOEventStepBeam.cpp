#include "tables/results/pushover/CTBPostPOEventStepBeam.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

namespace {
void PrefItems_POEventStepBeam(CArray<STBPrefItem>* pItems) {
  CTBPostHingeEventDS::AppendPrefItems(kHingePushover, pItems);
}
}  // namespace

TB_RESULT_REGISTRATION(CTBPostPOEventStepBeam, s_reg_POEventStepBeam, PrefItems_POEventStepBeam);
static CTBPostIndexRegistration s_index_POEventStepBeam({104},
                                                        [](int) -> CTBPostDS* { return new CTBPostPOEventStepBeam; });

CTBPostPOEventStepBeam::CTBPostPOEventStepBeam() : CTBPostHingeEventDS(104, kHingePushover, kHingeBeam) {}

CString CTBPostPOEventStepBeam::RegisteredName() const { return s_reg_POEventStepBeam.GetTableName(); }
