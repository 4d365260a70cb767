#include "tables/results/nlth/CTBPostNLTHEventStepBeam.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

namespace {
void PrefItems_NLTHEventStepBeam(CArray<STBPrefItem>* pItems) {
  CTBPostHingeEventDS::AppendPrefItems(kHingeHistory, pItems);
}
}  // namespace

TB_RESULT_REGISTRATION(CTBPostNLTHEventStepBeam, s_reg_NLTHEventStepBeam, PrefItems_NLTHEventStepBeam);
static CTBPostIndexRegistration s_index_NLTHEventStepBeam({136}, [](int) -> CTBPostDS* {
  return new CTBPostNLTHEventStepBeam;
});

CTBPostNLTHEventStepBeam::CTBPostNLTHEventStepBeam() : CTBPostHingeEventDS(136, kHingeHistory, kHingeBeam) {}

CString CTBPostNLTHEventStepBeam::RegisteredName() const { return s_reg_NLTHEventStepBeam.GetTableName(); }
