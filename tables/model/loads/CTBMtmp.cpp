#include "tables/model/loads/CTBMtmp.h"

#include <iterator>

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBMtmp, CTBCommonWnd)

namespace {

using T = CTBMtmp::TableBase;
using enum TBKind;

constexpr T::Column kColumns[] = {
    {"IDS_TB_Key", Int, nullptr, TBC_CHECK_LONG | TBC_HIDDEN | TBC_DISABLED, {Int, 2, 0, 0}, "", T::ReadKey,
     T::WriteKey},
    {"IDS_TB_Member", Int, nullptr, TBC_REQUIRED | TBC_CHECK_LONG, {Int, 2, 0, 70}, "0", CTBMtmp::ReadMember,
     CTBMtmp::WriteMember},
    {"IDS_TB_Story", Text, nullptr, TBC_DISABLED | TBC_FROM_STORY | TBC_LEFT, {Text, 2, 0, 100}, "", nullptr,
     CTBMtmp::WriteMemberStory, T::StoryChoices},
    {"IDS_TB_TemperatureP", Real, &T_MTMP_D::unit[0], TBC_REQUIRED | TBC_CHECK_DOUBLE, {Real, 2, 3, 140}, "0",
     T::ReadReal<&T_MTMP_D::dTempP>, T::WriteReal<&T_MTMP_D::dTempP>},
    {"IDS_TB_TemperatureM", Real, &T_MTMP_D::unit[0], TBC_REQUIRED | TBC_CHECK_DOUBLE, {Real, 2, 3, 140}, "0",
     T::ReadReal<&T_MTMP_D::dTempM>, T::WriteReal<&T_MTMP_D::dTempM>},
};
static_assert(std::size(kColumns) == CTBMtmp::ID_COUNT);

constexpr STBSortDef kSort[] = {{CTBMtmp::ID_MEMBER, 0, 0}};

}  // namespace

TB_TABLE_REGISTRATION(CTBMtmp, s_reg, T::PrefInfoOf<kColumns>, T::DefaultTexts(kColumns));

CTBMtmp::CTBMtmp()
    : CTBMemberLoadTable(Setup{.pReg = &s_reg, .cols = kColumns, .sort = kSort, .nHeaderHeight = 36, .bAppendRow = TRUE},
                         MemberRule{.nMemberColID = ID_MEMBER}) {}

CTBMtmp::~CTBMtmp() = default;
