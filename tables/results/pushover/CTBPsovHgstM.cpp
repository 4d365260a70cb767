#include "tables/results/pushover/CTBPsovHgstM.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

namespace {

// Cases descending, stories from the bottom up. The second yield is
// declared a whole number, the other counts text.
constexpr TBHingeStateDesc kDesc_PsovHgstM{103,
                                 1,
                                 3,
                                 {SHSS_ELASTIC, SHSS_FIRST, SHSS_SECOND},
                                 {"IDS_TB_PSOV_Elastic", "IDS_TB_IEHG_FIRST_YIELD", "IDS_TB_IEHG_SECOND_YIELD"},
                                 {3, 3, 1},
                                 {70, 90, 90},
                                 0,
                                 1};

void PrefItems_PsovHgstM(CArray<STBPrefItem>* pItems) { CTBPsovHgstDS::AppendPrefItems(kDesc_PsovHgstM, pItems); }

}  // namespace

TB_RESULT_REGISTRATION(CTBPsovHgstM, s_reg_PsovHgstM, PrefItems_PsovHgstM);
static CTBPostIndexRegistration s_index_PsovHgstM({103}, [](int) -> CTBPostDS* { return new CTBPsovHgstM; });

CTBPsovHgstM::CTBPsovHgstM() : CTBPsovHgstDS(kDesc_PsovHgstM) {}

CString CTBPsovHgstM::RegisteredName() const { return s_reg_PsovHgstM.GetTableName(); }
