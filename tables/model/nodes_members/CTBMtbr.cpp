#include "tables/model/nodes_members/CTBMtbr.h"

#include <iterator>

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBMtbr, CTBMbtpBase)

namespace {

using T = CTBMbtpBase;

// The cell shows the value alone: 0 is Auto, whatever the flag holds.
constexpr SMbtpItem kKindItems[] = {
    {"IDS_TB_BRACETYPE_CENTER", 1, 0}, {"IDS_TB_BRACETYPE_SIDE", 2, 0}, {"IDS_TB_AUTO", 0, 1}};
constexpr SMbtpChoice kKind{&T_MBTP_D::nValue2, &T_MBTP_D::nAuto2, false, kKindItems, 3};

constexpr T::Column kColumns[] = {
    kMbtpKeyColumn,
    kMbtpMemberColumn,
    MbtpListColumn<&kKind>("IDS_TB_BRACETYPE_TITLE", TBKind::Text, TBKind::Text, 150),
};
static_assert(std::size(kColumns) == CTBMtbr::ID_COUNT);


}  // namespace

TB_TABLE_REGISTRATION(CTBMtbr, s_reg, T::PrefInfoOf<kColumns>, T::DefaultTexts(kColumns));

CTBMtbr::CTBMtbr()
    : CTBMbtpBase(MakeSetup(&s_reg, kColumns), {kCategory, nullptr, true}) {}

