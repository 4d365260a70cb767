/*
 * Describes the column-type table as five choices over T_MBTP_D, each bound to one column, and
 * passes them to CTBMbtpBase through the constructor. The choices differ mainly in how they treat
 * the Auto flag: shown, cleared unseen or left untouched.
 */
#include "tables/model/nodes_members/CTBMtcm.h"

#include <iterator>

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBMtcm, CTBMbtpBase)

namespace {

using T_Mtcm = CTBMbtpBase;

// Transfer and corner: yes or no clears the Auto flag the cell does not
// show. Voluntary leaves its Auto flag alone.
constexpr SMbtpItem kYesNoClearAuto_Mtcm[] = {{"IDS_TB_YES", 1, 0}, {"IDS_TB_NO", 0, 0}};
constexpr SMbtpItem kYesNo_Mtcm[] = {{"IDS_TB_YES", 1, -1}, {"IDS_TB_NO", 0, -1}};

// Bottom uses nValue1 and transfer nValue3; nValue2 is no column here because the constructor
// gives it to the base.
constexpr SMbtpChoice kBottom_Mtcm{&T_MBTP_D::nValue1, &T_MBTP_D::nAuto1, true, kMbtpYesNoAuto, 3};
constexpr SMbtpChoice kTransfer_Mtcm{&T_MBTP_D::nValue3, &T_MBTP_D::nAuto3, false, kYesNoClearAuto_Mtcm, 2};
constexpr SMbtpChoice kCorner_Mtcm{&T_MBTP_D::nValue4, &T_MBTP_D::nAuto4, false, kYesNoClearAuto_Mtcm, 2};
constexpr SMbtpChoice kVoluntary_Mtcm{&T_MBTP_D::nValue5, nullptr, false, kYesNo_Mtcm, 2};
constexpr SMbtpChoice kProtect_Mtcm{&T_MBTP_D::nValue6, &T_MBTP_D::nAuto6, true, kMbtpYesNoAuto, 3};

constexpr T_Mtcm::Column kColumns_Mtcm[] = {
    kMbtpKeyColumn,
    kMbtpMemberColumn,
    MbtpListColumn<&kBottom_Mtcm>("IDS_TB_COLMTYPE_BOTTOM", TBKind::Int, TBKind::Int, 100),
    MbtpListColumn<&kTransfer_Mtcm>("IDS_TB_COLMTYPE_TRANS", TBKind::Int, TBKind::Int, 100),
    MbtpListColumn<&kCorner_Mtcm>("IDS_TB_COLMTYPE_CORNER", TBKind::Int, TBKind::Int, 100),
    MbtpListColumn<&kVoluntary_Mtcm>("IDS_TB_COLMTYPE_VOLUNTARY", TBKind::Int, TBKind::Int, 100),
    MbtpListColumn<&kProtect_Mtcm>("IDS_TB_COLMTYPE_PROTECT", TBKind::Int, TBKind::Int, 100),
};
// Two shared columns and five choices make 7. A column added without its enum id, or the reverse,
// stops the build; a swapped order does not.
static_assert(std::size(kColumns_Mtcm) == CTBMtcm::ID_COUNT);


}  // namespace

TB_TABLE_REGISTRATION(CTBMtcm, s_reg_Mtcm, T_Mtcm::PrefInfoOf<kColumns_Mtcm>, T_Mtcm::DefaultTexts(kColumns_Mtcm));

CTBMtcm::CTBMtcm()
    : CTBMbtpBase(MakeSetup(&s_reg_Mtcm, kColumns_Mtcm), {kCategory, &T_MBTP_D::nValue2, false}) {}

