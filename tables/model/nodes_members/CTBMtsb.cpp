/*
 * Describes the slab-type table, whose protect and slope columns each map list texts to a value
 * and flag in T_MBTP_D, and hands both to CTBMbtpBase.
 */
#include "tables/model/nodes_members/CTBMtsb.h"

#include <iterator>

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBMtsb, CTBMbtpBase)

namespace {

using T_Mtsb = CTBMbtpBase;

// No and Auto both store 0, so only the flag tells them apart: No is 0 with flag 0, Auto is 0 with
// flag 1. The choice must therefore take the flag into account when showing the cell.
constexpr SMbtpItem kProtectItems_Mtsb[] = {
    {"IDS_TB_SLABTYPE_PROT_UP", 1, 0}, {"IDS_TB_SLABTYPE_PROT_LW", 2, 0}, {"IDS_TB_NO", 0, 0}, {"IDS_TB_AUTO", 0, 1}};
// No Auto item: every slope item clears the flag, and the cell never shows it.
constexpr SMbtpItem kSlopeItems_Mtsb[] = {{"IDS_TB_SLABTYPE_RAMP", 1, 0},
                                          {"IDS_TB_SLABTYPE_STAIR", 2, 0},
                                          {"IDS_TB_SLABTYPE_ROOF", 3, 0},
                                          {"IDS_TB_NO", 0, 0}};

constexpr SMbtpChoice kProtect_Mtsb{&T_MBTP_D::nValue1, &T_MBTP_D::nAuto1, true, kProtectItems_Mtsb, 4};
constexpr SMbtpChoice kSlope_Mtsb{&T_MBTP_D::nValue2, &T_MBTP_D::nAuto2, false, kSlopeItems_Mtsb, 4};

constexpr T_Mtsb::Column kColumns_Mtsb[] = {
    kMbtpKeyColumn,
    kMbtpMemberColumn,
    MbtpListColumn<&kProtect_Mtsb>("IDS_TB_SLABTYPE_PROTECT", TBKind::Text, TBKind::Text, 100),
    MbtpListColumn<&kSlope_Mtsb>("IDS_TB_SLABTYPE_SLOPETYPE", TBKind::Text, TBKind::Text, 150),
};
// Two shared columns plus protect and slope make 4.
static_assert(std::size(kColumns_Mtsb) == CTBMtsb::ID_COUNT);


}  // namespace

TB_TABLE_REGISTRATION(CTBMtsb, s_reg_Mtsb, T_Mtsb::PrefInfoOf<kColumns_Mtsb>, T_Mtsb::DefaultTexts(kColumns_Mtsb));

CTBMtsb::CTBMtsb()
    : CTBMbtpBase(MakeSetup(&s_reg_Mtsb, kColumns_Mtsb), {kCategory, nullptr, true}) {}

