#include "tables/model/nodes_members/CTBMtsb.h"

#include <iterator>

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBMtsb, CTBMbtpBase)

namespace {

using T = CTBMbtpBase;

constexpr SMbtpItem kProtectItems[] = {
    {"IDS_TB_SLABTYPE_PROT_UP", 1, 0}, {"IDS_TB_SLABTYPE_PROT_LW", 2, 0}, {"IDS_TB_NO", 0, 0}, {"IDS_TB_AUTO", 0, 1}};
// No Auto item: every slope item clears the flag, and the cell never shows it.
constexpr SMbtpItem kSlopeItems[] = {{"IDS_TB_SLABTYPE_RAMP", 1, 0},
                                     {"IDS_TB_SLABTYPE_STAIR", 2, 0},
                                     {"IDS_TB_SLABTYPE_ROOF", 3, 0},
                                     {"IDS_TB_NO", 0, 0}};

constexpr SMbtpChoice kProtect{&T_MBTP_D::nValue1, &T_MBTP_D::nAuto1, true, kProtectItems, 4};
constexpr SMbtpChoice kSlope{&T_MBTP_D::nValue2, &T_MBTP_D::nAuto2, false, kSlopeItems, 4};

constexpr T::Column kColumns[] = {
    kMbtpKeyColumn,
    kMbtpMemberColumn,
    MbtpListColumn<&kProtect>("IDS_TB_SLABTYPE_PROTECT", TBKind::Text, TBKind::Text, 100),
    MbtpListColumn<&kSlope>("IDS_TB_SLABTYPE_SLOPETYPE", TBKind::Text, TBKind::Text, 150),
};
static_assert(std::size(kColumns) == CTBMtsb::ID_COUNT);


}  // namespace

TB_TABLE_REGISTRATION(CTBMtsb, s_reg, T::PrefInfoOf<kColumns>, T::DefaultTexts(kColumns));

CTBMtsb::CTBMtsb()
    : CTBMbtpBase(MakeSetup(&s_reg, kColumns), {kCategory, nullptr, true}) {}

