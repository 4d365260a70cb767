#include "tables/model/loads/CTBSwgt.h"

#include <iterator>

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBSwgt, CTBCommonWnd)

namespace {

using T = CTBSwgt::TableBase;
using enum TBKind;

template <int I>
constexpr T::Column Factor(const char* pszTitle) {
  return {pszTitle, Real, nullptr, TBC_REQUIRED | TBC_CHECK_DOUBLE, {Real, 2, 2, 80}, "0",
          T::ReadRealAt<&T_SWGT_D::dFactor, I>, T::WriteRealAt<&T_SWGT_D::dFactor, I>};
}

constexpr T::Column kColumns[] = {
    {"IDS_TB_Key", Int, nullptr, TBC_CHECK_LONG | TBC_HIDDEN | TBC_DISABLED, {Int, 2, 0, 0}, "", T::ReadKey,
     T::WriteKey},
    {"IDS_TB_Member", Int, nullptr, TBC_REQUIRED | TBC_CHECK_LONG, {Int, 2, 0, 70}, "0", CTBSwgt::ReadMember,
     CTBSwgt::WriteMember},
    {"IDS_TB_LoadCase", Text, nullptr, TBC_REQUIRED | TBC_LEFT, {Text, 2, 0, 80}, "",
     T::ReadCase<&T_SWGT_D::nStldK>, T::WriteCase<&T_SWGT_D::nStldK>},
    Factor<0>("IDS_TB_X"),
    Factor<1>("IDS_TB_Y"),
    Factor<2>("IDS_TB_Z"),
};
static_assert(std::size(kColumns) == CTBSwgt::ID_COUNT);

constexpr STBSortDef kSort[] = {{CTBSwgt::ID_MEMBER, 0, 0}, {CTBSwgt::ID_KEY, 0, 0}};

// Every static case; the none text is case 0.
constexpr STBCaseColumn kCases{.nColID = CTBSwgt::ID_LOADCASE, .bNoneIsCase0 = TRUE};

}  // namespace

TB_TABLE_REGISTRATION(CTBSwgt, s_reg, T::PrefInfoOf<kColumns>, T::DefaultTexts(kColumns));

CTBSwgt::CTBSwgt()
    : CTBMemberLoadTable(Setup{.pReg = &s_reg,
                               .cols = kColumns,
                               .sort = kSort,
                               .nHeaderHeight = 36,
                               .bAppendRow = TRUE,
                               .bKeylessAdd = TRUE,
                               .pCases = &kCases},
                         MemberRule{.nMemberColID = ID_MEMBER}) {}

CTBSwgt::~CTBSwgt() = default;
