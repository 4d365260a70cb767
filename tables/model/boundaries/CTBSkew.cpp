/*
 * Edits node local axes, with one row holding the values of all three methods side by side. The
 * text of the method cell is turned into a code, and the code into a bit mask that says which of
 * the eighteen value cells are open. Small column templates bind each value cell to one element of
 * the angle, point or vector array in the record. The constructor joins columns, sorting, key rule
 * and mask function, then fills in the method text of new rows.
 */
#include "tables/model/boundaries/CTBSkew.h"

#include <iterator>

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBSkew, CTBCommonWnd)

namespace {

using T_Skew = CTBSkew::TableBase;
using enum TBKind;

// Methods; typed texts must match exactly. A stored code outside the list
// shows the error text.
constexpr STBChoice kMethodItems_Skew[] = {
    {1, "IDS_TB_SKEW_Angle"}, {2, "IDS_TB_SKEW_3Points"}, {3, "IDS_TB_SKEW_Vector"}};
constexpr STBChoiceList kMethods_Skew{.items = kMethodItems_Skew, .bRefuse = TRUE, .pszOutside = "IDS_TB_SKEW_Error"};

// The method enables its own values: 3 angles, 9 point coordinates, 6
// vector components; the others show "0".
constexpr int kControls_Skew[] = {CTBSkew::ID_METHOD};
// The position in this list is the bit number in the mask of MethodCells_Skew, so reordering it
// means changing the masks too.
constexpr int kValues_Skew[] = {
    CTBSkew::ID_ANGLE_X, CTBSkew::ID_ANGLE_Y, CTBSkew::ID_ANGLE_Z,
    CTBSkew::ID_P0_X, CTBSkew::ID_P0_Y, CTBSkew::ID_P0_Z, CTBSkew::ID_P1_X, CTBSkew::ID_P1_Y, CTBSkew::ID_P1_Z,
    CTBSkew::ID_P2_X, CTBSkew::ID_P2_Y, CTBSkew::ID_P2_Z,
    CTBSkew::ID_V1_X, CTBSkew::ID_V1_Y, CTBSkew::ID_V1_Z, CTBSkew::ID_V2_X, CTBSkew::ID_V2_Y, CTBSkew::ID_V2_Z};
uint64_t MethodCells_Skew(const CString* texts) {
  // The code starts at 0, which belongs to no method.
  int nMethod = 0;
  TBChoices::CodeOf(kMethods_Skew, texts[0], nMethod);
  switch (nMethod) {
    case 1: return 0x7;
    // Nine bits moved past the three angles cover bits 3 to 11, P0_X to P2_Z. The vectors follow
    // at bits 12 to 17, V1_X to V2_Z.
    case 2: return uint64_t(0x1FF) << 3;
    case 3: return uint64_t(0x3F) << 12;
    // Without a known method no value cell is open.
    default: return 0;
  }
}
constexpr STBDependentCells kDependent_Skew{kControls_Skew, kValues_Skew, MethodCells_Skew, TRUE};

constexpr unsigned kValue_Skew = TBC_REQUIRED | TBC_CHECK_DOUBLE;
constexpr STBColPref kAnglePref_Skew{Real, 2, 2, 70};
constexpr STBColPref kCoordPref_Skew{Real, 2, 4, 80};

// The array and the index are template arguments because the reader and writer are plain function
// pointers, one pair for each element. The unit index is separate: all cells of one method share a
// unit entry, 0 for angles, 1 for points and 2 for vectors.
template <auto M, int I>
constexpr T_Skew::Column Value_Skew(const char* pszTitle, int nUnit, const STBColPref& pref, int nPlaces) {
  return {pszTitle, Real, &T_SKEW_D::unit[nUnit], kValue_Skew, pref, "0", T_Skew::ReadRealAt<M, I>, T_Skew::WriteRealAt<M, I>,
          nullptr, GX_FMT_FIXED, nPlaces};
}
template <int I>
constexpr T_Skew::Column Angle_Skew(const char* pszTitle) {
  return Value_Skew<&T_SKEW_D::dAngle, I>(pszTitle, 0, kAnglePref_Skew, 2);
}
// Points lie one after another in the array, three coordinates each, so P1_Y is element 3 * 1 + 1
// = 4. Vectors are laid out the same way, with V2_X at element 3.
template <int I>
constexpr T_Skew::Column Point_Skew(const char* pszTitle) {
  return Value_Skew<&T_SKEW_D::dPoint, I>(pszTitle, 1, kCoordPref_Skew, 4);
}
template <int I>
constexpr T_Skew::Column Vector_Skew(const char* pszTitle) {
  return Value_Skew<&T_SKEW_D::dVector, I>(pszTitle, 2, kCoordPref_Skew, 4);
}

constexpr T_Skew::Column kColumns_Skew[] = {
    {"IDS_TB_Key", Int, nullptr, TBC_CHECK_LONG | TBC_DISABLED | TBC_HIDDEN, {Int, 2, 0, 0}, "", T_Skew::ReadKey,
     T_Skew::WriteKey, nullptr, -1, 0},
    {"IDS_TB_SKEW_Point", Int, nullptr, TBC_REQUIRED | TBC_CHECK_LONG, {Int, 2, 0, 50}, "0", CTBSkew::ReadNumberKey,
     CTBSkew::WriteNumberKey, nullptr, GX_FMT_FIXED, 0},
    {"IDS_TB_SKEW_Method", Text, nullptr, TBC_REQUIRED | TBC_LEFT, {Text, 2, 0, 65}, "",
     T_Skew::ReadChoice<&T_SKEW_D::nMethod, kMethods_Skew>, T_Skew::WriteChoice<&T_SKEW_D::nMethod, kMethods_Skew>,
     T_Skew::ChoiceItems<kMethods_Skew>},
    Angle_Skew<0>("IDS_TB_SKEW_Angle_X"),
    Angle_Skew<1>("IDS_TB_SKEW_Angle_Y"),
    Angle_Skew<2>("IDS_TB_SKEW_Angle_Z"),
    Point_Skew<0>("IDS_TB_SKEW_P0_X"),
    Point_Skew<1>("IDS_TB_SKEW_P0_Y"),
    Point_Skew<2>("IDS_TB_SKEW_P0_Z"),
    Point_Skew<3>("IDS_TB_SKEW_P1_X"),
    Point_Skew<4>("IDS_TB_SKEW_P1_Y"),
    Point_Skew<5>("IDS_TB_SKEW_P1_Z"),
    Point_Skew<6>("IDS_TB_SKEW_P2_X"),
    Point_Skew<7>("IDS_TB_SKEW_P2_Y"),
    Point_Skew<8>("IDS_TB_SKEW_P2_Z"),
    Vector_Skew<0>("IDS_TB_SKEW_V1_X"),
    Vector_Skew<1>("IDS_TB_SKEW_V1_Y"),
    Vector_Skew<2>("IDS_TB_SKEW_V1_Z"),
    Vector_Skew<3>("IDS_TB_SKEW_V2_X"),
    Vector_Skew<4>("IDS_TB_SKEW_V2_Y"),
    Vector_Skew<5>("IDS_TB_SKEW_V2_Z"),
};
static_assert(std::size(kColumns_Skew) == CTBSkew::ID_COUNT);

constexpr STBSortDef kSort_Skew[] = {{CTBSkew::ID_NODE, 0, 0}};

// The node number is typed in its own column beside the hidden key, so that column has to be named
// here.
constexpr STBNumberKey kNumberKey_Skew{.nOf = TBNumberOf::Node, .nColID = CTBSkew::ID_NODE};

}  // namespace

TB_TABLE_REGISTRATION(CTBSkew, s_reg_Skew, T_Skew::PrefInfoOf<kColumns_Skew>, T_Skew::DefaultTexts(kColumns_Skew));

CTBSkew::CTBSkew()
    : CTBNumberKeyTable(Setup{.pReg = &s_reg_Skew,
                              .cols = kColumns_Skew,
                              .sort = kSort_Skew,
                              .nHeaderHeight = 36,
                              .bAppendRow = TRUE,
                              .bInsertByKey = TRUE,
                              .nViewKey = VIEW_NODE,
                              .nNewKey = NEWKEY_NONE,
                              .pDependent = &kDependent_Skew},
                        kNumberKey_Skew) {
  // A new row's method reads "angles" in the current texts.
  CStringArray* pTexts = s_reg_Skew.GetDefaultColTexts();
  // The default texts have no entry for column 0, hence the shift by one: ID_METHOD is 2 and its
  // text sits at index 1. It is loaded here because the column list is constant and leaves it
  // empty, and it must equal a method item exactly or the reader would refuse it.
  if (pTexts && ID_METHOD - 1 < pTexts->GetSize()) pTexts->SetAt(ID_METHOD - 1, CMsgDll::LoadStr("IDS_TB_SKEW_Angle"));
}

CTBSkew::~CTBSkew() = default;

// Key and node stay in view when the grid scrolls sideways.
void CTBSkew::OnInitColumns() {
  // Both columns are looked up by their IDs, and nothing is frozen if either has no place in the
  // grid.
  ROWCOL keyCol, nodeCol;
  if (GetColumnNoFor(ID_KEY, keyCol) && GetColumnNoFor(ID_NODE, nodeCol)) SetFrozenCols(nodeCol, keyCol, GX_NOREDRAW);
}
