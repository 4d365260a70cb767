#include "tables/model/nodes_members/CTBMtcm.h"

#include <iterator>

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBMtcm, CTBMbtpBase)

namespace {

using T = CTBMbtpBase;

// Transfer and corner: yes or no clears the Auto flag the cell does not
// show. Voluntary leaves its Auto flag alone.
constexpr SMbtpItem kYesNoClearAuto[] = {{"IDS_TB_YES", 1, 0}, {"IDS_TB_NO", 0, 0}};
constexpr SMbtpItem kYesNo[] = {{"IDS_TB_YES", 1, -1}, {"IDS_TB_NO", 0, -1}};

constexpr SMbtpChoice kBottom{&T_MBTP_D::nValue1, &T_MBTP_D::nAuto1, true, kMbtpYesNoAuto, 3};
constexpr SMbtpChoice kTransfer{&T_MBTP_D::nValue3, &T_MBTP_D::nAuto3, false, kYesNoClearAuto, 2};
constexpr SMbtpChoice kCorner{&T_MBTP_D::nValue4, &T_MBTP_D::nAuto4, false, kYesNoClearAuto, 2};
constexpr SMbtpChoice kVoluntary{&T_MBTP_D::nValue5, nullptr, false, kYesNo, 2};
constexpr SMbtpChoice kProtect{&T_MBTP_D::nValue6, &T_MBTP_D::nAuto6, true, kMbtpYesNoAuto, 3};

constexpr T::Column kColumns[] = {
    kMbtpKeyColumn,
    kMbtpMemberColumn,
    MbtpListColumn<&kBottom>("IDS_TB_COLMTYPE_BOTTOM", TBKind::Int, TBKind::Int, 100),
    MbtpListColumn<&kTransfer>("IDS_TB_COLMTYPE_TRANS", TBKind::Int, TBKind::Int, 100),
    MbtpListColumn<&kCorner>("IDS_TB_COLMTYPE_CORNER", TBKind::Int, TBKind::Int, 100),
    MbtpListColumn<&kVoluntary>("IDS_TB_COLMTYPE_VOLUNTARY", TBKind::Int, TBKind::Int, 100),
    MbtpListColumn<&kProtect>("IDS_TB_COLMTYPE_PROTECT", TBKind::Int, TBKind::Int, 100),
};
static_assert(std::size(kColumns) == CTBMtcm::ID_COUNT);


}  // namespace

TB_TABLE_REGISTRATION(CTBMtcm, s_reg, T::PrefInfoOf<kColumns>, T::DefaultTexts(kColumns));

CTBMtcm::CTBMtcm()
    : CTBMbtpBase(MakeSetup(&s_reg, kColumns), {kCategory, &T_MBTP_D::nValue2, false}) {}

