/*
 * Describes the self-weight table to its base class through constant data: the columns, the sort
 * order and the load-case list. Reading, writing and saving rows are left to the member-load base,
 * which learns from the constructor which column holds the member.
 */
#include "tables/model/loads/CTBSwgt.h"

#include <iterator>

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBSwgt, CTBCommonWnd)

namespace {

using T_Swgt = CTBSwgt::TableBase;
using enum TBKind;

template <int I>
constexpr T_Swgt::Column Factor_Swgt(const char* pszTitle) {
  return {pszTitle, Real, nullptr, TBC_REQUIRED | TBC_CHECK_DOUBLE, {Real, 2, 2, 80}, "0",
          T_Swgt::ReadRealAt<&T_SWGT_D::dFactor, I>, T_Swgt::WriteRealAt<&T_SWGT_D::dFactor, I>};
}

constexpr T_Swgt::Column kColumns_Swgt[] = {
    {"IDS_TB_Key", Int, nullptr, TBC_CHECK_LONG | TBC_HIDDEN | TBC_DISABLED, {Int, 2, 0, 0}, "", T_Swgt::ReadKey,
     T_Swgt::WriteKey},
    {"IDS_TB_Member", Int, nullptr, TBC_REQUIRED | TBC_CHECK_LONG, {Int, 2, 0, 70}, "0", CTBSwgt::ReadMember,
     CTBSwgt::WriteMember},
    {"IDS_TB_LoadCase", Text, nullptr, TBC_REQUIRED | TBC_LEFT, {Text, 2, 0, 80}, "",
     T_Swgt::ReadCase<&T_SWGT_D::nStldK>, T_Swgt::WriteCase<&T_SWGT_D::nStldK>},
    Factor_Swgt<0>("IDS_TB_X"),
    Factor_Swgt<1>("IDS_TB_Y"),
    Factor_Swgt<2>("IDS_TB_Z"),
};
static_assert(std::size(kColumns_Swgt) == CTBSwgt::ID_COUNT);

// The key breaks ties: records 9 and 4 of one member appear as 4, then 9.
constexpr STBSortDef kSort_Swgt[] = {{CTBSwgt::ID_MEMBER, 0, 0}, {CTBSwgt::ID_KEY, 0, 0}};

// Every static case; the none text is case 0.
constexpr STBCaseColumn kCases_Swgt{.nColID = CTBSwgt::ID_LOADCASE, .bNoneIsCase0 = TRUE};

}  // namespace

TB_TABLE_REGISTRATION(CTBSwgt, s_reg_Swgt, T_Swgt::PrefInfoOf<kColumns_Swgt>, T_Swgt::DefaultTexts(kColumns_Swgt));

CTBSwgt::CTBSwgt()
    : CTBMemberLoadTable(Setup{.pReg = &s_reg_Swgt,
                               .cols = kColumns_Swgt,
                               .sort = kSort_Swgt,
                               .nHeaderHeight = 36,
                               .bAppendRow = TRUE,
                               .bKeylessAdd = TRUE,
                               .pCases = &kCases_Swgt},
                         MemberRule{.nMemberColID = ID_MEMBER}) {}

CTBSwgt::~CTBSwgt() = default;
