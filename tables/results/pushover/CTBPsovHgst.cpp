#include "tables/results/pushover/CTBPsovHgst.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

namespace {

// Cases ascending, stories from the top down. LS is declared a whole
// number, the other counts text.
constexpr TBHingeStateDesc kDesc_PsovHgst{102,
                                 0,
                                 6,
                                 {SHSS_ELASTIC, SHSS_B, SHSS_IO, SHSS_LS, SHSS_CP, SHSS_FAILURE},
                                 {"IDS_TB_PSOV_Elastic", "IDS_TB_PSOV_B", "IDS_TB_PSOV_IO", "IDS_TB_PSOV_LS",
                                  "IDS_TB_PSOV_CP", "IDS_TB_PSOV_Failure"},
                                 {3, 3, 3, 1, 3, 3},
                                 {70, 50, 50, 50, 50, 70},
                                 1,
                                 0};

void PrefItems_PsovHgst(CArray<STBPrefItem>* pItems) { CTBPsovHgstDS::AppendPrefItems(kDesc_PsovHgst, pItems); }

}  // namespace

TB_RESULT_REGISTRATION(CTBPsovHgst, s_reg_PsovHgst, PrefItems_PsovHgst);
static CTBPostIndexRegistration s_index_PsovHgst({102}, [](int) -> CTBPostDS* { return new CTBPsovHgst; });

CTBPsovHgst::CTBPsovHgst() : CTBPsovHgstDS(kDesc_PsovHgst) {}

CString CTBPsovHgst::RegisteredName() const { return s_reg_PsovHgst.GetTableName(); }
