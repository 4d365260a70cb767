/*
 * Sets up a brace-type table with a single choice, stored in nValue2 and nAuto2, and leaves the
 * row and cell handling to CTBMbtpBase.
 */
#include "tables/model/nodes_members/CTBMtbr.h"

#include <iterator>

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBMtbr, CTBMbtpBase)

namespace {

using T_Mtbr = CTBMbtpBase;

// The cell shows the value alone: 0 is Auto, whatever the flag holds.
constexpr SMbtpItem kKindItems_Mtbr[] = {
    {"IDS_TB_BRACETYPE_CENTER", 1, 0}, {"IDS_TB_BRACETYPE_SIDE", 2, 0}, {"IDS_TB_AUTO", 0, 1}};
constexpr SMbtpChoice kKind_Mtbr{&T_MBTP_D::nValue2, &T_MBTP_D::nAuto2, false, kKindItems_Mtbr, 3};

constexpr T_Mtbr::Column kColumns_Mtbr[] = {
    kMbtpKeyColumn,
    kMbtpMemberColumn,
    MbtpListColumn<&kKind_Mtbr>("IDS_TB_BRACETYPE_TITLE", TBKind::Text, TBKind::Text, 150),
};
// Key, member and kind make 3, matching ID_COUNT, since ID_KIND starts at 2 behind the two shared
// columns.
static_assert(std::size(kColumns_Mtbr) == CTBMtbr::ID_COUNT);


}  // namespace

TB_TABLE_REGISTRATION(CTBMtbr, s_reg_Mtbr, T_Mtbr::PrefInfoOf<kColumns_Mtbr>, T_Mtbr::DefaultTexts(kColumns_Mtbr));

CTBMtbr::CTBMtbr()
    : CTBMbtpBase(MakeSetup(&s_reg_Mtbr, kColumns_Mtbr), {kCategory, nullptr, true}) {}

