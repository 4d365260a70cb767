#include "tables/results/nlth/CTBPostNLTHDuct1Brace.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostNLTHDuct1Brace, s_reg_NLTHDuct1Brace, CTBPostHingeDS::HingeValuePrefCallback);
static CTBPostIndexRegistration s_index_NLTHDuct1Brace({163},
                                                       [](int) -> CTBPostDS* { return new CTBPostNLTHDuct1Brace; });

namespace {
constexpr TBHingeSortKey kSort_NLTHDuct1Brace[5] = {{19, 1}, {20, 0}, {2, 1}, {6, 1}, {4, 1}};
constexpr TBHingeDeparture kDeparture_NLTHDuct1Brace{true, kSort_NLTHDuct1Brace};
}  // namespace

CTBPostNLTHDuct1Brace::CTBPostNLTHDuct1Brace()
    : CTBPostHingeDS(kHingeHistory, kHingeDuct1, kHingeBrace, 163, kDeparture_NLTHDuct1Brace) {}

CString CTBPostNLTHDuct1Brace::GetRegisteredName() const { return s_reg_NLTHDuct1Brace.GetTableName(); }
