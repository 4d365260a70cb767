#include "tables/model/factors/CTBLfcw.h"

#include <iterator>

#include "tables/TBTableList.h"
#include "tables/model/factors/TBForceFactor.h"

IMPLEMENT_DYNCREATE(CTBLfcw, CTBCommonWnd)

namespace {

using T = CTBLfcw::TableBase;
using TBForceFactor::kPrefs;

constexpr T::Column kColumns[] = {
    CTBLfcw::KeyColumn(TBC_DISABLED),
    CTBLfcw::MemberColumn(TBC_DISABLED),
    CTBLfcw::PartColumn(),
    {"IDS_TB_LFCW_Factor", TBKind::Real, nullptr, TBC_REQUIRED | TBC_CHECK_DOUBLE, kPrefs[3], "0.0",
     T::ReadReal<&T_LFCW_D::dFactor>, T::WriteReal<&T_LFCW_D::dFactor>},
    {"IDS_TB_LFCW_Force", TBKind::Text, nullptr, TBC_REQUIRED | TBC_LEFT, kPrefs[4], "111",
     TBForceFactor::ReadForce<T>, TBForceFactor::WriteForce<T>},
};
static_assert(std::size(kColumns) == CTBLfcw::ID_COUNT);

BOOL AcceptsColumnOrWall(int nType) { return nType == MT_COLUMN || nType == MT_WALL; }

constexpr STBPartRule kRule = {AcceptsColumnOrWall, "IDS_TB_LFCW_Wrong_MemberType", TRUE, TRUE};

}  // namespace

TB_TABLE_REGISTRATION(CTBLfcw, s_reg, ForceFactorPrefItems, CTBLfcw::PartDefaultTexts(kColumns));

CTBLfcw::CTBLfcw() : CTBPartTable(PartSetup(&s_reg, kColumns), kRule) {}

void CTBLfcw::OnInitColumns() {
  ROWCOL col;
  if (GetColumnNoFor(ID_FORCE, col)) TBForceFactor::ApplyForceColumn(*this, col, "IDS_TB_LFCW_");
}
