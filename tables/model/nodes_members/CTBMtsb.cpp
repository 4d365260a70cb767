#include "tables/model/nodes_members/CTBMtsb.h"

#include "tables/TBTableList.h"

// Registration and default cell texts of a new row (one per column).
TB_TABLE_REGISTRATION(CTBMtsb, s_reg, CTBMtsb::PrefInfo, {"", "", "", ""});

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
    MbtpListColumn<&kProtect>("IDS_TB_SLABTYPE_PROTECT", 3, 3, 100),
    MbtpListColumn<&kSlope>("IDS_TB_SLABTYPE_SLOPETYPE", 3, 3, 150),
};
static_assert(sizeof kColumns / sizeof kColumns[0] == CTBMtsb::ID_COUNT);

constexpr const SMbtpChoice* kChoices[] = {nullptr, nullptr, &kProtect, &kSlope};
constexpr STBSortDef kSort[] = {{T::ID_MEMBER, 0, 0}};

}  // namespace

void CTBMtsb::PrefInfo(CArray<STBPrefItem>* pItems) { AppendPrefItems(kColumns, ID_COUNT, pItems); }

CTBMtsb::CTBMtsb()
    : CTBMbtpBase(Setup{&s_reg, kColumns, ID_COUNT, kSort, 1, 0, FALSE, FALSE, VIEW_ANY, NEWKEY_NONE},
                  MbtpSetup{kCategory, nullptr, kChoices, true}) {}

CTBMtsb::~CTBMtsb() = default;
