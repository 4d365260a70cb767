#include "tables/model/nodes_members/CTBMtbr.h"

#include "tables/TBTableList.h"

// Registration and default cell texts of a new row (one per column).
TB_TABLE_REGISTRATION(CTBMtbr, s_reg, CTBMtbr::PrefInfo, {"", "", ""});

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
    MbtpListColumn<&kKind>("IDS_TB_BRACETYPE_TITLE", 3, 3, 150),
};
static_assert(sizeof kColumns / sizeof kColumns[0] == CTBMtbr::ID_COUNT);

constexpr const SMbtpChoice* kChoices[] = {nullptr, nullptr, &kKind};
constexpr STBSortDef kSort[] = {{T::ID_MEMBER, 0, 0}};

}  // namespace

void CTBMtbr::PrefInfo(CArray<STBPrefItem>* pItems) { AppendPrefItems(kColumns, ID_COUNT, pItems); }

CTBMtbr::CTBMtbr()
    : CTBMbtpBase(Setup{&s_reg, kColumns, ID_COUNT, kSort, 1, 0, FALSE, FALSE, VIEW_ANY, NEWKEY_NONE},
                  MbtpSetup{kCategory, nullptr, kChoices, true}) {}

CTBMtbr::~CTBMtbr() = default;
