#include "tables/model/boundaries/CTBSpts.h"

#include <iterator>

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBSpts, CTBCommonWnd)

namespace {

using T = CTBSpts::TableBase;
using enum TBKind;

// The degrees of freedom, in flag order.
constexpr const char* kDofKeys[] = {"IDS_TB_Dx", "IDS_TB_Dy", "IDS_TB_Dz", "IDS_TB_Rx", "IDS_TB_Ry", "IDS_TB_Rz"};
CString DofItems() { return TBChoices::CheckListItems(kDofKeys); }

// Compression-only directions; typed texts match ignoring letter case.
constexpr STBChoice kDirItems[] = {{0, "IDS_TB_NONE_DIR"}, {1, "IDS_TB_POSITIVE_DIR"}, {2, "IDS_TB_NEGATIVE_DIR"}};
constexpr STBChoiceList kDirs{.items = kDirItems, .nCase = TBCase::FoldAscii, .nUnmatched = -1, .bRefuse = TRUE};

// A value cell is enabled while its degree of freedom is free ('0').
constexpr int kControls[] = {CTBSpts::ID_FLAG};
constexpr int kValues[] = {CTBSpts::ID_DX, CTBSpts::ID_DY, CTBSpts::ID_DZ,
                           CTBSpts::ID_RX, CTBSpts::ID_RY, CTBSpts::ID_RZ};
uint64_t FreeDofs(const CString* texts) {
  uint64_t mask = 0;
  for (int k = 0; k < 6; ++k)
    if (k >= texts[0].GetLength() || texts[0][k] != '1') mask |= uint64_t(1) << k;
  return mask;
}
constexpr STBDependentCells kDependent{kControls, kValues, FreeDofs};

constexpr unsigned kValue = TBC_REQUIRED | TBC_CHECK_DOUBLE;
constexpr STBColPref kTransPref{Real, 2, 3, 80};
constexpr STBColPref kRotPref{Real, 2, 3, 120};

template <int I>
constexpr T::Column Value(const char* pszTitle, const STBColPref& pref) {
  return {pszTitle, Real, &T_SPTS_D::unit[I], kValue, pref, "0", T::ReadRealAt<&T_SPTS_D::dValue, I>,
          T::WriteRealAt<&T_SPTS_D::dValue, I>};
}
template <int I>
constexpr T::Column Direction(const char* pszTitle) {
  return {pszTitle, Text, nullptr, TBC_REQUIRED | TBC_LEFT, {Text, 2, 0, 105}, "",
          T::ReadChoiceAt<&T_SPTS_D::nCompType, I, kDirs>, T::WriteChoiceAt<&T_SPTS_D::nCompType, I, kDirs>,
          T::ChoiceItems<kDirs>};
}

constexpr T::Column kColumns[] = {
    {"IDS_TB_Point", Int, nullptr, TBC_REQUIRED | TBC_CHECK_LONG, {Int, 2, 0, 50}, "", CTBSpts::ReadNumberKey,
     CTBSpts::WriteNumberKey, nullptr, -1, 0},
    {"IDS_TB_SPTS_Flag", Text, nullptr, TBC_REQUIRED | TBC_LEFT | TBC_CHECKLIST, {Text, 2, 0, 65}, "000000",
     T::ReadFlag<&T_SPTS_D::szFlag, 6, true>, T::WriteFlag<&T_SPTS_D::szFlag, 6>, DofItems},
    Value<0>("IDS_TB_Dx", kTransPref),
    Value<1>("IDS_TB_Dy", kTransPref),
    Value<2>("IDS_TB_Dz", kTransPref),
    Value<3>("IDS_TB_Rx", kRotPref),
    Value<4>("IDS_TB_Ry", kRotPref),
    Value<5>("IDS_TB_Rz", kRotPref),
    Direction<0>("IDS_TB_SPTS_Comp_Type_Dx"),
    Direction<1>("IDS_TB_SPTS_Comp_Type_Dy"),
    Direction<2>("IDS_TB_SPTS_Comp_Type_Dz"),
};
static_assert(std::size(kColumns) == CTBSpts::ID_COUNT);

constexpr STBSortDef kSort[] = {{CTBSpts::ID_NODE, 0, 0}};

constexpr STBNumberKey kNumberKey{.nOf = TBNumberOf::Node};

}  // namespace

TB_TABLE_REGISTRATION(CTBSpts, s_reg, T::PrefInfoOf<kColumns>, T::DefaultTexts(kColumns));

// New rows in the append row (the user types the node); run mode 2 shows
// the supports of the nodes the model view shows.
CTBSpts::CTBSpts()
    : CTBNumberKeyTable(Setup{.pReg = &s_reg,
                              .cols = kColumns,
                              .sort = kSort,
                              .nHeaderHeight = 36,
                              .bAppendRow = TRUE,
                              .bInsertByKey = TRUE,
                              .nViewKey = VIEW_NODE,
                              .nNewKey = NEWKEY_NONE,
                              .pDependent = &kDependent},
                        kNumberKey) {
  // A new row's directions read "none" in the current texts.
  CStringArray* pTexts = s_reg.GetDefaultColTexts();
  for (int id = ID_COMP_DX; id <= ID_COMP_DZ; ++id)
    if (pTexts && id - 1 < pTexts->GetSize()) pTexts->SetAt(id - 1, CMsgDll::LoadStr("IDS_TB_NONE_DIR"));
}

CTBSpts::~CTBSpts() = default;
