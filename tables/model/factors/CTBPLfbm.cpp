/*
 * Sets up the physical-member view of the beam factors as three columns and a member rule, which
 * the constructor passes to the base class together with the registration object.
 */
#include "tables/model/factors/CTBPLfbm.h"

#include <iterator>

#include "tables/TBTableList.h"
#include "tables/model/factors/TBBeamFactorTable.h"

IMPLEMENT_DYNCREATE(CTBPLfbm, CTBCommonWnd)

namespace {

using T_PLfbm = CTBPLfbm::TableBase;

constexpr T_PLfbm::Column kColumns_PLfbm[] = {
    CTBPLfbm::KeyColumn(0),
    CTBPLfbm::MemberColumn(0),
    CTBPLfbm::PFactorColumn("IDS_TB_LFBM_Factor", {TBKind::Text, 2, 3, 385}),
};
// Column ids are positions in the array, so the counts must agree.
static_assert(std::size(kColumns_PLfbm) == CTBPLfbm::ID_COUNT);

constexpr STBPhysPartRule kRule_PLfbm = {TBBeamFactors::Accepts, "IDS_TB_LFBM_Wrong_MemberType", "IDB_TB_PREVIEW_Lfbm"};

}  // namespace

TB_TABLE_REGISTRATION(CTBPLfbm, s_reg_PLfbm, PFactorPrefItems, CTBPLfbm::TwinDefaultTexts(kColumns_PLfbm));

CTBPLfbm::CTBPLfbm() : CTBPhysPartTable(PartSetup(&s_reg_PLfbm, kColumns_PLfbm), kRule_PLfbm) {}
