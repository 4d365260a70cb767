/*
 * Edits nodal supports, one row per node, with restraint flags, six spring values and three
 * compression directions. The flag text decides which spring cells can be edited, through a mask
 * worked out anew from the text. Column templates tie each value or direction cell to one array
 * element of the record, and the base table uses these columns to read and write rows. The
 * constructor also puts the translated "none" text into the defaults of new rows.
 */
#include "tables/model/boundaries/CTBSpts.h"

#include <iterator>

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBSpts, CTBCommonWnd)

namespace {

using T_Spts = CTBSpts::TableBase;
using enum TBKind;

// The degrees of freedom, in flag order.
constexpr const char* kDofKeys_Spts[] = {"IDS_TB_Dx", "IDS_TB_Dy", "IDS_TB_Dz", "IDS_TB_Rx", "IDS_TB_Ry", "IDS_TB_Rz"};
CString DofItems_Spts() { return TBChoices::CheckListItems(kDofKeys_Spts); }

// Compression-only directions; typed texts match ignoring letter case.
constexpr STBChoice kDirItems_Spts[] = {{0, "IDS_TB_NONE_DIR"}, {1, "IDS_TB_POSITIVE_DIR"}, {2, "IDS_TB_NEGATIVE_DIR"}};
// The default text of a direction cell has to match one of these items, since unmatched text is
// refused.
constexpr STBChoiceList kDirs_Spts{
    .items = kDirItems_Spts, .nCase = TBCase::FoldAscii, .nUnmatched = -1, .bRefuse = TRUE};

// A value cell is enabled while its degree of freedom is free ('0').
constexpr int kControls_Spts[] = {CTBSpts::ID_FLAG};
constexpr int kValues_Spts[] = {CTBSpts::ID_DX, CTBSpts::ID_DY, CTBSpts::ID_DZ,
                                CTBSpts::ID_RX, CTBSpts::ID_RY, CTBSpts::ID_RZ};
uint64_t FreeDofs_Spts(const CString* texts) {
  uint64_t mask = 0;
  // Bit k belongs to the k-th entry of kValues_Spts. For "110001" bits 2, 3 and 4 are set, mask
  // 0x1C, which opens DZ, RX and RY. Characters missing from a short text count as free, so an
  // empty text opens all six.
  for (int k = 0; k < 6; ++k)
    if (k >= texts[0].GetLength() || texts[0][k] != '1') mask |= uint64_t(1) << k;
  return mask;
}
// The closing TRUE of the local axes table is left out here: a restrained degree keeps its value
// instead of showing 0.
constexpr STBDependentCells kDependent_Spts{kControls_Spts, kValues_Spts, FreeDofs_Spts};

constexpr unsigned kValue_Spts = TBC_REQUIRED | TBC_CHECK_DOUBLE;
constexpr STBColPref kTransPref_Spts{Real, 2, 3, 80};
constexpr STBColPref kRotPref_Spts{Real, 2, 3, 120};

// One index picks both the value and its unit, so the two arrays must keep the same order: DX, DY,
// DZ, RX, RY, RZ.
template <int I>
constexpr T_Spts::Column Value_Spts(const char* pszTitle, const STBColPref& pref) {
  return {pszTitle, Real, &T_SPTS_D::unit[I], kValue_Spts, pref, "0", T_Spts::ReadRealAt<&T_SPTS_D::dValue, I>,
          T_Spts::WriteRealAt<&T_SPTS_D::dValue, I>};
}
// Only indexes 0 to 2 are used, as rotations have no compression direction.
template <int I>
constexpr T_Spts::Column Direction_Spts(const char* pszTitle) {
  return {pszTitle, Text, nullptr, TBC_REQUIRED | TBC_LEFT, {Text, 2, 0, 105}, "",
          T_Spts::ReadChoiceAt<&T_SPTS_D::nCompType, I, kDirs_Spts>, T_Spts::WriteChoiceAt<&T_SPTS_D::nCompType, I, kDirs_Spts>,
          T_Spts::ChoiceItems<kDirs_Spts>};
}

constexpr T_Spts::Column kColumns_Spts[] = {
    {"IDS_TB_Point", Int, nullptr, TBC_REQUIRED | TBC_CHECK_LONG, {Int, 2, 0, 50}, "", CTBSpts::ReadNumberKey,
     CTBSpts::WriteNumberKey, nullptr, -1, 0},
    {"IDS_TB_SPTS_Flag", Text, nullptr, TBC_REQUIRED | TBC_LEFT | TBC_CHECKLIST, {Text, 2, 0, 65}, "000000",
     T_Spts::ReadFlag<&T_SPTS_D::szFlag, 6, true>, T_Spts::WriteFlag<&T_SPTS_D::szFlag, 6>, DofItems_Spts},
    Value_Spts<0>("IDS_TB_Dx", kTransPref_Spts),
    Value_Spts<1>("IDS_TB_Dy", kTransPref_Spts),
    Value_Spts<2>("IDS_TB_Dz", kTransPref_Spts),
    Value_Spts<3>("IDS_TB_Rx", kRotPref_Spts),
    Value_Spts<4>("IDS_TB_Ry", kRotPref_Spts),
    Value_Spts<5>("IDS_TB_Rz", kRotPref_Spts),
    Direction_Spts<0>("IDS_TB_SPTS_Comp_Type_Dx"),
    Direction_Spts<1>("IDS_TB_SPTS_Comp_Type_Dy"),
    Direction_Spts<2>("IDS_TB_SPTS_Comp_Type_Dz"),
};
// Only the number of columns is checked; their order must match the ID enum, because sorting and
// the dependent cells address them by ID.
static_assert(std::size(kColumns_Spts) == CTBSpts::ID_COUNT);

constexpr STBSortDef kSort_Spts[] = {{CTBSpts::ID_NODE, 0, 0}};

constexpr STBNumberKey kNumberKey_Spts{.nOf = TBNumberOf::Node};

}  // namespace

TB_TABLE_REGISTRATION(CTBSpts, s_reg_Spts, T_Spts::PrefInfoOf<kColumns_Spts>, T_Spts::DefaultTexts(kColumns_Spts));

// New rows in the append row (the user types the node); run mode 2 shows
// the supports of the nodes the model view shows.
CTBSpts::CTBSpts()
    : CTBNumberKeyTable(Setup{.pReg = &s_reg_Spts,
                              .cols = kColumns_Spts,
                              .sort = kSort_Spts,
                              .nHeaderHeight = 36,
                              .bAppendRow = TRUE,
                              .bInsertByKey = TRUE,
                              .nViewKey = VIEW_NODE,
                              .nNewKey = NEWKEY_NONE,
                              .pDependent = &kDependent_Spts},
                        kNumberKey_Spts) {
  // A new row's directions read "none" in the current texts.
  CStringArray* pTexts = s_reg_Spts.GetDefaultColTexts();
  // Column 0 has no default text, so column ID n is found at index n - 1: the directions, IDs 8 to
  // 10, go to indexes 7 to 9. The size is tested for each one before it is written.
  for (int id = ID_COMP_DX; id <= ID_COMP_DZ; ++id)
    if (pTexts && id - 1 < pTexts->GetSize()) pTexts->SetAt(id - 1, CMsgDll::LoadStr("IDS_TB_NONE_DIR"));
}

CTBSpts::~CTBSpts() = default;
