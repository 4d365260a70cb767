/*
 * Lays out an editable grid of two temperatures per member and gives it to the member load base
 * class. Columns pair a reader, which puts cell text into the record, with a writer, which fills
 * the cell. The story column alone has no reader, so its text does not reach the record.
 */
#include "tables/model/loads/CTBMtmp.h"

#include <iterator>

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBMtmp, CTBCommonWnd)

namespace {

using T_Mtmp = CTBMtmp::TableBase;
using enum TBKind;

// Entries must stand in the order of the ID_ enum, since the sort and the member rule address
// columns by those numbers.
constexpr T_Mtmp::Column kColumns_Mtmp[] = {
    {"IDS_TB_Key", Int, nullptr, TBC_CHECK_LONG | TBC_HIDDEN | TBC_DISABLED, {Int, 2, 0, 0}, "", T_Mtmp::ReadKey,
     T_Mtmp::WriteKey},
    {"IDS_TB_Member", Int, nullptr, TBC_REQUIRED | TBC_CHECK_LONG, {Int, 2, 0, 70}, "0", CTBMtmp::ReadMember,
     CTBMtmp::WriteMember},
    {"IDS_TB_Story", Text, nullptr, TBC_DISABLED | TBC_FROM_STORY | TBC_LEFT, {Text, 2, 0, 100}, "", nullptr,
     CTBMtmp::WriteMemberStory, T_Mtmp::StoryChoices},
    {"IDS_TB_TemperatureP", Real, &T_MTMP_D::unit[0], TBC_REQUIRED | TBC_CHECK_DOUBLE, {Real, 2, 3, 140}, "0",
     T_Mtmp::ReadReal<&T_MTMP_D::dTempP>, T_Mtmp::WriteReal<&T_MTMP_D::dTempP>},
    {"IDS_TB_TemperatureM", Real, &T_MTMP_D::unit[0], TBC_REQUIRED | TBC_CHECK_DOUBLE, {Real, 2, 3, 140}, "0",
     T_Mtmp::ReadReal<&T_MTMP_D::dTempM>, T_Mtmp::WriteReal<&T_MTMP_D::dTempM>},
};
// Catches a missing or extra column, but not two swapped ones.
static_assert(std::size(kColumns_Mtmp) == CTBMtmp::ID_COUNT);

constexpr STBSortDef kSort_Mtmp[] = {{CTBMtmp::ID_MEMBER, 0, 0}};

}  // namespace

TB_TABLE_REGISTRATION(CTBMtmp, s_reg_Mtmp, T_Mtmp::PrefInfoOf<kColumns_Mtmp>, T_Mtmp::DefaultTexts(kColumns_Mtmp));

CTBMtmp::CTBMtmp()
    : CTBMemberLoadTable(
          Setup{
              .pReg = &s_reg_Mtmp, .cols = kColumns_Mtmp, .sort = kSort_Mtmp, .nHeaderHeight = 36, .bAppendRow = TRUE},
          MemberRule{.nMemberColID = ID_MEMBER}) {}

CTBMtmp::~CTBMtmp() = default;
