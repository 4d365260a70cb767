/*
 * Fills the grid with the FEMA curve rows of the pushover hinge types and reads an edited row back
 * into its record. LayoutRows picks the component and end pairs, WriteRow turns each pair into
 * cell texts, and ReadRow maps the same cells back, with CurveOf_PhgeFEMA choosing the curve in
 * both directions. FemaRule_PhgeFEMA decides from a row's texts which cells can be edited.
 * UpdateUserStiffness refreshes the derived stiffness after a row is written and after a cell is
 * edited. Outside OnInitColumns the code addresses cells by data column id, because two grid
 * columns are moved from their original places.
 */
#include "tables/model/hinges/CTBPhgeFEMA.h"

#include <algorithm>
#include <cstdlib>

#include "CClassPMemb.h"
#include "CDbToolPushover.h"
#include "framework/CTBColumnServices.h"
#include "framework/TBCellText.h"
#include "framework/TBHingeChoices.h"
#include "tables/TBTableList.h"

namespace {

using C_PhgeFEMA = CTBPhgeFEMA;
using namespace TBHingeChoices;

// The column table: title (a message key when it begins with "IDS_"), value
// kind and default preference, in column order.
struct FemaColumn_PhgeFEMA {
  const char* pszTitle;
  int nKind;
  STBPrefItem pref;
};
constexpr STBPrefItem kText_PhgeFEMA(int w) { return STBPrefItem(3, 2, 0, w); }
constexpr STBPrefItem kReal_PhgeFEMA(int places, int w) { return STBPrefItem(2, 2, places, w); }
// The position in this array is the data column id: the constructor and PrefItems walk it in
// order. A row inserted here without the same change in the enum shifts the later columns, and the
// literal ids in FemaRule_PhgeFEMA depend on the order too.
const FemaColumn_PhgeFEMA kColumns_PhgeFEMA[C_PhgeFEMA::ID_COUNT] = {
    {"IDS_TB_PHGE_PROP_ElemNo", 1, STBPrefItem(1, 2, 0, 55)},
    {"Keymap", 1, STBPrefItem(1, 2, 0, 80)},
    {"IDS_TB_PHGE_PROP_ElemType", 3, kText_PhgeFEMA(55)},
    {"IDS_TB_PHGE_PROP_PropName", 3, kText_PhgeFEMA(60)},
    {"IDS_TB_PHGE_PROP_Defin", 3, kText_PhgeFEMA(60)},
    {"IDS_TB_PHGE_PROP_DOF", 3, kText_PhgeFEMA(45)},
    {"IDS_TB_PHGE_PROP_LOC", 3, kText_PhgeFEMA(50)},
    {"IDS_TB_PHGE_PROP_WallType", 3, kText_PhgeFEMA(50)},
    {"IDS_TB_PHGE_PROP_MaterialType", 3, kText_PhgeFEMA(70)},
    {"IDS_TB_PHGE_PROP_InteractionType", 3, kText_PhgeFEMA(80)},
    {"IDS_TB_PHGE_PROP_SkeletonType", 3, kText_PhgeFEMA(80)},
    {"IDS_TB_PHGE_PROP_InputMethod", 3, kText_PhgeFEMA(70)},
    {"IDS_TB_PHGE_PROP_IJSym", 3, kText_PhgeFEMA(60)},
    {"IDS_TB_PHGE_PROP_pmType", 3, kText_PhgeFEMA(55)},
    {"(F/FY)\n-E", 2, kReal_PhgeFEMA(3, 55)}, {"(F/FY)\n-D", 2, kReal_PhgeFEMA(3, 55)}, {"(F/FY)\n-C", 2, kReal_PhgeFEMA(3, 55)},
    {"(F/FY)\n-B", 2, kReal_PhgeFEMA(3, 55)}, {"(F/FY)\nA", 2, kReal_PhgeFEMA(3, 55)},  {"(F/FY)\nB", 2, kReal_PhgeFEMA(3, 55)},
    {"(F/FY)\nC", 2, kReal_PhgeFEMA(3, 55)},  {"(F/FY)\nD", 2, kReal_PhgeFEMA(3, 55)},  {"(F/FY)\nE", 2, kReal_PhgeFEMA(3, 55)},
    {"(D/DY(H))\n-E", 2, kReal_PhgeFEMA(3, 75)}, {"(D/DY(H))\n-D", 2, kReal_PhgeFEMA(3, 75)}, {"(D/DY(H))\n-C", 2, kReal_PhgeFEMA(3, 75)},
    {"(D/DY(H))\n-B", 2, kReal_PhgeFEMA(3, 75)}, {"(D/DY(H))\nA", 2, kReal_PhgeFEMA(3, 75)},  {"(D/DY(H))\nB", 2, kReal_PhgeFEMA(3, 75)},
    {"(D/DY(H))\nC", 2, kReal_PhgeFEMA(3, 75)},  {"(D/DY(H))\nD", 2, kReal_PhgeFEMA(3, 75)},  {"(D/DY(H))\nE", 2, kReal_PhgeFEMA(3, 75)},
    {"FY(+)", 2, kReal_PhgeFEMA(2, 50)},
    {"FY(-)", 2, kReal_PhgeFEMA(2, 50)},
    {"IDS_TB_PHGE_PROP_UserDY", 3, kText_PhgeFEMA(50)},
    {"DY(+)", 2, kReal_PhgeFEMA(2, 50)},
    {"DY(-)", 2, kReal_PhgeFEMA(2, 50)},
    {"IDS_TB_PHGE_PROP_IOP", 2, kReal_PhgeFEMA(2, 30)}, {"IDS_TB_PHGE_PROP_IOM", 2, kReal_PhgeFEMA(2, 30)},
    {"IDS_TB_PHGE_PROP_LSP", 2, kReal_PhgeFEMA(2, 30)}, {"IDS_TB_PHGE_PROP_LSM", 2, kReal_PhgeFEMA(2, 30)},
    {"IDS_TB_PHGE_PROP_CPP", 2, kReal_PhgeFEMA(2, 30)}, {"IDS_TB_PHGE_PROP_CPM", 2, kReal_PhgeFEMA(2, 30)},
    {"IDS_TB_PHGE_PROP_InitStiff", 3, kText_PhgeFEMA(60)},
    {"IDS_TB_PHGE_PROP_UserStiff", 2, kReal_PhgeFEMA(2, 50)},
    {"IDS_TB_PHGE_PROP_UserDefined", 3, kText_PhgeFEMA(60)},
    {"IDS_TB_Story", 3, kText_PhgeFEMA(55)},
};

// The column groups of the settings fields.
const CTBHingePropTableCore::ColumnGroup kGroups_PhgeFEMA[] = {
    {1, C_PhgeFEMA::ID_ELEM_TYPE, C_PhgeFEMA::ID_ELEM_TYPE},    {2, C_PhgeFEMA::ID_PROP_NAME, C_PhgeFEMA::ID_PROP_NAME},
    {3, C_PhgeFEMA::ID_MATERIAL, C_PhgeFEMA::ID_MATERIAL},      {4, C_PhgeFEMA::ID_DEFIN, C_PhgeFEMA::ID_DEFIN},
    {5, C_PhgeFEMA::ID_INTERACTION, C_PhgeFEMA::ID_INTERACTION}, {6, C_PhgeFEMA::ID_LOC, C_PhgeFEMA::ID_LOC},
    {7, C_PhgeFEMA::ID_SKELETON, C_PhgeFEMA::ID_SKELETON},      {8, C_PhgeFEMA::ID_INPUT, C_PhgeFEMA::ID_INPUT},
    {9, C_PhgeFEMA::ID_FY_P, C_PhgeFEMA::ID_FY_M},              {10, C_PhgeFEMA::ID_INIT_STIFF, C_PhgeFEMA::ID_INIT_STIFF},
    {17, C_PhgeFEMA::ID_FFY, C_PhgeFEMA::ID_FFY + 8},           {18, C_PhgeFEMA::ID_DDY, C_PhgeFEMA::ID_DDY + 8},
    {19, C_PhgeFEMA::ID_ACCEPT, C_PhgeFEMA::ID_ACCEPT + 5},     {22, C_PhgeFEMA::ID_DY_P, C_PhgeFEMA::ID_DY_M},
    {23, C_PhgeFEMA::ID_USER_STIFF, C_PhgeFEMA::ID_USER_STIFF},
};

// ---- Choice lists -----------------------------------------------------------------------------------
const char* const kElemTypeKeys_PhgeFEMA[] = {"IDS_TB_PHGE_ELEM_TYPE_BC", "IDS_TB_PHGE_ELEM_TYPE_WALL",
                                              "IDS_TB_PHGE_ELEM_TYPE_TRUSS", "IDS_TB_PHGE_ELEM_TYPE_GENERAL"};
// The position of a key is the material code of the record: WriteRow indexes the loaded list with
// nMatl, so the order can't change without changing what stored codes show.
const char* const kMatlKeys_PhgeFEMA[] = {"IDS_TB_PHGE_PROP_RCSRC", "IDS_TB_PHGE_PROP_SteelSRC",
                                          "IDS_TB_PHGE_PROP_Masonry"};
// The first three entries serve nDef 0 to 2. The last two serve nDef 0 and 1 of a masonry hinge,
// which WriteRow reaches by adding 3.
const char* const kDefKeys_PhgeFEMA[] = {"IDS_TB_PHGE_PROP_MTheta", "IDS_TB_PHGE_PROP_MPhiL", "IDS_TB_PHGE_PROP_MPhiD",
                                         "IDS_TB_PHGE_PROP_Pier", "IDS_TB_PHGE_PROP_Spandrel"};
const char* const kInteractKeys_PhgeFEMA[] = {"IDS_TB_PHGE_PROP_None", "IDS_TB_PHGE_PROP_PMM"};
const char* const kCompKeys_PhgeFEMA[] = {"IDS_TB_PHGE_SKCV_DOF_Fx", "IDS_TB_PHGE_SKCV_DOF_Fy",
                                          "IDS_TB_PHGE_SKCV_DOF_Fz", "IDS_TB_PHGE_SKCV_DOF_Mx",
                                          "IDS_TB_PHGE_SKCV_DOF_My", "IDS_TB_PHGE_SKCV_DOF_Mz"};
const char* const kSkelKeys_PhgeFEMA[] = {"IDS_TB_PHGE_PROP_FEMA", "IDS_TB_PHGE_PROP_Bi", "IDS_TB_PHGE_PROP_Tri",
                                          "IDS_TB_PHGE_PROP_SlipBi", "IDS_TB_PHGE_PROP_SlipTri"};
const char* const kSymKeys_PhgeFEMA[] = {"IDS_TB_PHGE_PROP_Sym", "IDS_TB_PHGE_PROP_ASym"};
// ReadRow stores the found position directly as nInitStiff, so this order is part of the record's
// meaning.
const char* const kStiffKeys_PhgeFEMA[] = {"IDS_TB_PHGE_PROP_6EI", "IDS_TB_PHGE_PROP_3EI", "IDS_TB_PHGE_PROP_2EI",
                                           "IDS_TB_PHGE_PROP_User", "IDS_TB_PHGE_PROP_ElasticStiff"};

// ---- Cell states: the rules from a row's texts ---------------------------------------------------------
enum { T_ELEM_PhgeFEMA, T_COMP_PhgeFEMA, T_MATL_PhgeFEMA, T_INTERACT_PhgeFEMA, T_INPUT_PhgeFEMA, T_PM_PhgeFEMA, T_USER_DY_PhgeFEMA, T_STIFF_PhgeFEMA, T_USER_DEF_PhgeFEMA, T_COUNT_PhgeFEMA };
// Entry k names the column whose text the rule receives as t[k], so the order must follow the enum
// above.
const int kControls_PhgeFEMA[T_COUNT_PhgeFEMA] = {
    C_PhgeFEMA::ID_ELEM_TYPE,    C_PhgeFEMA::ID_DOF,     C_PhgeFEMA::ID_MATERIAL, C_PhgeFEMA::ID_INTERACTION,
    C_PhgeFEMA::ID_INPUT,        C_PhgeFEMA::ID_PM_TYPE, C_PhgeFEMA::ID_USER_DY,  C_PhgeFEMA::ID_INIT_STIFF,
    C_PhgeFEMA::ID_USER_DEFINED};

// Entries the rule does not set keep what the caller put in st, such as the input mode of a
// beam-column row that is not masonry. Later calls overwrite earlier ones, so the general states
// come first and the exceptions last.
void FemaRule_PhgeFEMA(const CString* t, TBCellState* st) {
  using S = TBCellState;
  // st begins at the input mode, data column 11, so column 14 (F/FY at -E) is st[3].
  auto set = [&](int id, S s) { st[id - C_PhgeFEMA::ID_INPUT] = s; };
  auto range = [&](int a, int b, S s) {
    for (int id = a; id <= b; ++id) set(id, s);
  };
  const int e = CodeOf(kElemTypeKeys_PhgeFEMA, t[T_ELEM_PhgeFEMA]);
  const int c = CodeOf(kCompKeys_PhgeFEMA, t[T_COMP_PhgeFEMA]);
  const int m = CodeOf(kMatlKeys_PhgeFEMA, t[T_MATL_PhgeFEMA]);
  const int i = CodeOf(kInteractKeys_PhgeFEMA, t[T_INTERACT_PhgeFEMA]);
  // Only the Auto text is tested, so an empty or unknown mode counts as user input. The three Yes
  // and symmetry tests below work the other way round: an unknown text there counts as not set.
  const BOOL bUser = t[T_INPUT_PhgeFEMA] != CMsgDll::LoadStr("IDS_TB_PHGE_PROP_Auto");
  const BOOL bSym = t[T_PM_PhgeFEMA] == CMsgDll::LoadStr("IDS_TB_PHGE_PROP_Sym");
  const BOOL bUserDY = t[T_USER_DY_PhgeFEMA] == CMsgDll::LoadStr("IDS_TB_PHGE_PROP_Yes");
  const int s = CodeOf(kStiffKeys_PhgeFEMA, t[T_STIFF_PhgeFEMA]);
  const BOOL bUserDef = t[T_USER_DEF_PhgeFEMA] == CMsgDll::LoadStr("IDS_TB_PHGE_PROP_Yes");
  const BOOL bMasonry = m == PHGT_MATL_MASONRY;
  if (e == PHGT_MEMB_GENERAL) set(C_PhgeFEMA::ID_INPUT, S::ReadOnly);
  if (!bUser) {
    set(C_PhgeFEMA::ID_PM_TYPE, S::Disabled);
    if (!bUserDef) {
      // D/DY follows F/FY directly, so one range from column 14 to column 31 covers both
      // coordinates of all nine points.
      range(C_PhgeFEMA::ID_FFY, C_PhgeFEMA::ID_DDY + 8, S::ReadOnly);
      range(C_PhgeFEMA::ID_ACCEPT, C_PhgeFEMA::ID_ACCEPT + 5, S::ReadOnly);
    } else {
      range(C_PhgeFEMA::ID_FFY, C_PhgeFEMA::ID_DDY + 8, S::Edit);
      // These literals are data column ids: 14 to 22 hold F/FY and 23 to 31 hold D/DY, each from
      // -E to E. So 18 and 27 are the two coordinates of point A. They must be locked after the
      // range above, which has just made them editable.
      for (int id : {15, 18, 22, 27}) set(id, S::ReadOnly);
      range(C_PhgeFEMA::ID_ACCEPT, C_PhgeFEMA::ID_ACCEPT + 5, S::Edit);
    }
    range(C_PhgeFEMA::ID_FY_P, C_PhgeFEMA::ID_FY_M, S::ReadOnly);
    range(C_PhgeFEMA::ID_USER_DY, C_PhgeFEMA::ID_DY_M, S::Disabled);
    set(C_PhgeFEMA::ID_USER_STIFF, s == HINGE_K_USER ? S::Edit : S::Disabled);
    set(C_PhgeFEMA::ID_USER_DEFINED, S::Edit);
  } else {
    set(C_PhgeFEMA::ID_PM_TYPE, S::Edit);
    range(C_PhgeFEMA::ID_FFY, C_PhgeFEMA::ID_DDY + 8, S::Edit);
    if (bMasonry) {
      for (int id : {14, 18, 22, 27}) set(id, S::ReadOnly);
      // Masonry components other than Fx do not use the points -B and B: 17 and 19 are their F/FY,
      // 26 and 28 their D/DY. WriteRow prints "None" in the two D/DY cells.
      if (c != HINGE_FX)
        for (int id : {17, 19, 26, 28}) set(id, S::Disabled);
      if (bSym) {
        for (int id : {15, 16, 23, 24, 25}) set(id, S::ReadOnly);
        // The cells of -B join the locked negative side only for Fx. For the other components they
        // were disabled above, and a read-only state here would overwrite that.
        if (c == HINGE_FX)
          for (int id : {17, 26}) set(id, S::ReadOnly);
      }
    } else {
      for (int id : {15, 18, 22, 27}) set(id, S::ReadOnly);
      // A symmetric curve is entered on its positive side. Together with column 15 from the line
      // before, this locks the points -E to -B in both coordinates.
      if (bSym)
        for (int id : {14, 16, 17, 23, 24, 25, 26}) set(id, S::ReadOnly);
    }
    if (bSym) {
      set(C_PhgeFEMA::ID_FY_P, S::Edit);
      set(C_PhgeFEMA::ID_FY_M, S::ReadOnly);
      // The limits alternate between plus and minus, so even k is a plus value: k = 0 (IO+) stays
      // editable and k = 1 (IO-) is locked.
      for (int k = 0; k < 6; ++k) set(C_PhgeFEMA::ID_ACCEPT + k, k % 2 ? S::ReadOnly : S::Edit);
    } else {
      range(C_PhgeFEMA::ID_FY_P, C_PhgeFEMA::ID_FY_M, S::Edit);
      range(C_PhgeFEMA::ID_ACCEPT, C_PhgeFEMA::ID_ACCEPT + 5, S::Edit);
    }
    set(C_PhgeFEMA::ID_USER_DY, S::Edit);
    // A user yield deformation and a chosen initial stiffness exclude each other. With Yes, the
    // stiffness follows from FY / DY, so its choice is disabled and its value cell only shows the
    // result.
    if (!bUserDY) {
      set(C_PhgeFEMA::ID_INIT_STIFF, S::Edit);
      range(C_PhgeFEMA::ID_DY_P, C_PhgeFEMA::ID_DY_M, S::Disabled);
      set(C_PhgeFEMA::ID_USER_STIFF, s == HINGE_K_USER ? S::Edit : S::Disabled);
    } else {
      set(C_PhgeFEMA::ID_DY_P, S::Edit);
      set(C_PhgeFEMA::ID_DY_M, bSym ? S::ReadOnly : S::Edit);
      set(C_PhgeFEMA::ID_INIT_STIFF, S::Disabled);
      set(C_PhgeFEMA::ID_USER_STIFF, S::ReadOnly);
    }
    set(C_PhgeFEMA::ID_USER_DEFINED, S::Disabled);
  }
  // With P-M-M interaction the strengths of My and Mz come from the yield surface data and ReadRow
  // ignores these cells. The lock must follow the blocks above, which may have made them editable.
  if (i == 1 && (c == HINGE_MY || c == HINGE_MZ)) range(C_PhgeFEMA::ID_FY_P, C_PhgeFEMA::ID_FY_M, S::ReadOnly);
  // Masonry comes last so that Disabled replaces both the editable and the read-only states set
  // before it.
  if (bMasonry) {
    range(C_PhgeFEMA::ID_FY_P, C_PhgeFEMA::ID_FY_M, S::Disabled);
    range(C_PhgeFEMA::ID_ACCEPT, C_PhgeFEMA::ID_ACCEPT + 5, S::Disabled);
    set(C_PhgeFEMA::ID_INPUT, S::ReadOnly);
    set(C_PhgeFEMA::ID_USER_DY, S::Disabled);
  }
  set(C_PhgeFEMA::ID_IJ_SYM, S::Keep);
}

const STBDependentStates kStates_PhgeFEMA{kControls_PhgeFEMA, C_PhgeFEMA::ID_INPUT, C_PhgeFEMA::ID_STORY,
                                          &FemaRule_PhgeFEMA, C_PhgeFEMA::ID_INIT_STIFF};

const int kElemTypes_PhgeFEMA[] = {PHGT_MEMB_BC, PHGT_MEMB_TRUSS};

// ---- Record fields by component ------------------------------------------------------------------
// The curve a row shows and edits: the I-end curve for the definition by
// hinge length, else the J-end curve for the J-end row of a two-ended
// component and for a component at the J end only.
const T_PHGT_SKCV& CurveOf_PhgeFEMA(const T_PHGT_D& p, int c, int j) {
  // nDef is tested first because with nDef 1 the nLoc entry is a plain number, which WriteRow
  // prints as such, and must not be compared with an end code.
  if (p.nDef != 1 && (j == 1 || p.nLoc[c] == HINGE_LOC_J)) return p.skcvJ[c];
  return p.skcvI[c];
}
// The writable form shares the choice of the const one, so reading and writing can't pick
// different curves. Casting the const away is valid because p itself is not const here.
T_PHGT_SKCV& CurveOf_PhgeFEMA(T_PHGT_D& p, int c, int j) {
  return const_cast<T_PHGT_SKCV&>(CurveOf_PhgeFEMA(static_cast<const T_PHGT_D&>(p), c, j));
}
// The user yield deformations of the component's class.
template <class F>
auto& UserDY_PhgeFEMA(F& f, int c) {
  // Being a template, it serves the const curve in WriteRow and the writable one in ReadRow. The
  // comparisons rely on the component order Fx, Fy, Fz, Mx, My, Mz, so My yields dDYMoment, with
  // the plus value at index 0 and the minus value at 1.
  return c == HINGE_FX ? f.dDYAxial : c < HINGE_MX ? f.dDYShear : f.dDYMoment;
}
// The user initial stiffness of the component's class in the triple that
// applies: the first for masonry, the truss triple for truss and general
// elements, the second for definitions by curvature, else the first.
int StiffIndex_PhgeFEMA(const T_PHGT_D& p, int c) {
  // The order of the tests matters, since masonry takes the first triple whatever its element
  // type. A truss row for Fy gives 2 * 3 + 1 = 7, and a beam-column defined by curvature gives 1 *
  // 3 + 2 = 5 for Mz. The result stays within 0 to 8.
  const int nTriple = p.nMatl == PHGT_MATL_MASONRY ? 0 : p.nElemType > PHGT_MEMB_WALL ? 2 : p.nDef != 0 ? 1 : 0;
  const int nClass = c == HINGE_FX ? 0 : c < HINGE_MX ? 1 : 2;
  return nTriple * 3 + nClass;
}
// For these rows the input mode and the yield strengths belong to the shared yield surface data in
// ylds, not to the component. WriteRow and ReadRow must both ask here, or a row would show one
// field and save another.
BOOL IsPmmMoment_PhgeFEMA(const T_PHGT_D& p, int c) { return p.nInteract == 1 && (c == HINGE_MY || c == HINGE_MZ); }

}  // namespace

TB_TABLE_REGISTRATION(CTBPhgeFEMA, s_reg_PhgeFEMA, &CTBPhgeFEMA::PrefItems, {"0", "", "", "", "", "0"});

// The runtime base is the non-template core because the macro pastes the base name into an
// identifier, which a template instance can't supply.
IMPLEMENT_DYNCREATE(CTBPhgeFEMA, CTBHingePropTableCore)

namespace {
const CTBHingePropTableCore::Desc kDesc_PhgeFEMA = [] {
  CTBHingePropTableCore::Desc d;
  d.pReg = &s_reg_PhgeFEMA;
  d.elemTypes = kElemTypes_PhgeFEMA;
  d.groups = kGroups_PhgeFEMA;
  d.pStates = &kStates_PhgeFEMA;
  d.nFollowFirst = C_PhgeFEMA::ID_INPUT;
  d.nFollowLast = C_PhgeFEMA::ID_USER_DEFINED;
  return d;
}();
}  // namespace

void CTBPhgeFEMA::PrefItems(CArray<STBPrefItem>* pItems) {
  // Item k belongs to data column k, as the constructor adds the columns from the same array.
  // Being static, this can run before a table object exists.
  for (const FemaColumn_PhgeFEMA& col : kColumns_PhgeFEMA) pItems->Add(col.pref);
}

CTBPhgeFEMA::CTBPhgeFEMA() : CTBHingePropTable(kDesc_PhgeFEMA) {
  // Cells hold displayed texts, and a choice is recognised by comparing a cell with these loaded
  // texts. The lists here, the lists offered in the grid and the cell rules must therefore use the
  // same message keys.
  LoadList(m_elemTypes, kElemTypeKeys_PhgeFEMA);
  LoadList(m_matls, kMatlKeys_PhgeFEMA);
  LoadList(m_defs, kDefKeys_PhgeFEMA);
  LoadList(m_interacts, kInteractKeys_PhgeFEMA);
  LoadList(m_comps, kCompKeys_PhgeFEMA);
  LoadList(m_skels, kSkelKeys_PhgeFEMA);
  LoadList(m_syms, kSymKeys_PhgeFEMA);
  LoadList(m_stiffs, kStiffKeys_PhgeFEMA);
  m_strAuto = CMsgDll::LoadStr("IDS_TB_PHGE_PROP_Auto");
  m_strUser = CMsgDll::LoadStr("IDS_TB_PHGE_PROP_User");
  m_strYes = CMsgDll::LoadStr("IDS_TB_PHGE_PROP_Yes");
  m_strNo = CMsgDll::LoadStr("IDS_TB_PHGE_PROP_No");
  for (const FemaColumn_PhgeFEMA& col : kColumns_PhgeFEMA) AddColInfo(TitleOf(col.pszTitle), col.nKind, 0);
  AddKeyColID(ID_KEYMAP);
}

CTBPhgeFEMA::~CTBPhgeFEMA() = default;

// Grid columns are data column + 1 until the two moves at the end.
void CTBPhgeFEMA::OnInitColumns() {
  auto cols = [](ROWCOL a, ROWCOL b) { return CGXRange().SetCols(a, b); };
  auto style = [&](ROWCOL a, ROWCOL b, const CGXStyle& st) { SetStyleRange(cols(a, b), st, gxOverride, 0, GX_NOREDRAW); };
  auto list = [&](ROWCOL c, std::initializer_list<const char*> keys) {
    CTBColumnServices::ApplyList(*this, 0, c, ListOf(keys), "0", "0", "1", nullptr, TRUE);
    style(c, c, CGXStyle().SetHorizontalAlignment(DT_LEFT).SetValueType(GX_VT_STRING));
  };
  auto fixed = [&](ROWCOL a, ROWCOL b, int places) {
    style(a, b, CGXStyle().SetFormat(GX_FMT_FIXED).SetPlaces(places).SetHorizontalAlignment(DT_RIGHT));
  };
  const ROWCOL n = GetColCount();
  // This is the base style for all columns. The narrower calls after it override parts of it, so
  // it has to come first.
  style(1, n, CGXStyle().SetHorizontalAlignment(DT_RIGHT).SetValueType(GX_VT_NUMERIC));
  style(1, 2, CGXStyle().SetPlaces(0));
  style(1, 1, CGXStyle().SetHorizontalAlignment(DT_CENTER).SetVerticalAlignment(DT_VCENTER));
  style(1, 7, CGXStyle().SetEnabled(FALSE));
  style(8, 11, CGXStyle().SetReadOnly(TRUE));
  const CGXStyle text = CGXStyle().SetHorizontalAlignment(DT_LEFT).SetValueType(GX_VT_STRING);
  style(3, 5, text);
  style(6, 7, CGXStyle(text).SetHorizontalAlignment(DT_CENTER).SetControl(GX_IDS_CTRL_STATIC));
  style(8, 10, text);
  style(8, 8, CGXStyle().SetHorizontalAlignment(DT_CENTER));
  HideColsByIntend(8, 8);
  style(11, 11, CGXStyle(text).SetControl(GX_IDS_CTRL_STATIC).SetVerticalAlignment(DT_VCENTER));
  list(12, {"IDS_TB_PHGE_PROP_Auto", "IDS_TB_PHGE_PROP_User"});
  list(13, {"IDS_TB_PHGE_PROP_Sym", "IDS_TB_PHGE_PROP_ASym"});
  list(14, {"IDS_TB_PHGE_PROP_Sym", "IDS_TB_PHGE_PROP_ASym"});
  // The end symmetry column is only hidden: WriteRow still fills it and IsFollowerRow reads it.
  HideColsByIntend(13, 13);
  fixed(15, 34, 3);
  list(35, {"IDS_TB_PHGE_PROP_Yes", "IDS_TB_PHGE_PROP_No"});
  fixed(36, 43, 2);
  // This is the column's general list. WriteRow gives each row its own list, which includes the EI
  // choices where they apply.
  list(44, {"IDS_TB_PHGE_PROP_User", "IDS_TB_PHGE_PROP_ElasticStiff"});
  fixed(45, 45, 2);
  list(46, {"IDS_TB_PHGE_PROP_Yes", "IDS_TB_PHGE_PROP_No"});
  SetStorColumn(47);
  style(47, 47, CGXStyle(text).SetEnabled(FALSE).SetHorizontalAlignment(DT_CENTER).SetVerticalAlignment(DT_VCENTER));
  // The user-defined flag moves in front of the first F/FY column. Columns 15 to 45 shift right by
  // one, while 47 keeps its number, so the next call can still name the story column by it.
  MoveCols(46, 46, 15);
  MoveCols(47, 47, 2);
}

// ---- Rows --------------------------------------------------------------------------------------------------

void CTBPhgeFEMA::LayoutRows(const T_PHGT_D& prop, std::vector<RowSlot>& slots) {
  for (int c = 0; c < HINGE_NCOMP; ++c) {
    // Settings fields 11 to 16 switch the six components, so Fx is field 11 and Mz field 16. These
    // numbers are left out of the column groups above.
    if (!m_TableParam.Field(11 + c) || !prop.nActive[c] || prop.nSkel[c] != PHGT_SKCV_FEMA) continue;
    slots.push_back({c, 0});
    // The J-end slot must directly follow its I-end slot, because IsFollowerRow compares a row
    // only with the one above it.
    if (prop.nDef != 1 && prop.nLoc[c] == HINGE_LOC_BOTH) slots.push_back({c, 1});
  }
}

int CTBPhgeFEMA::CountHingeRows(const T_PHGT_D& prop) const {
  std::vector<RowSlot> slots;
  // LayoutRows is not const in the base class but changes only the slot list here, so the cast
  // keeps the count and the displayed rows under one rule.
  const_cast<CTBPhgeFEMA*>(this)->LayoutRows(prop, slots);
  return (int)slots.size();
}

void CTBPhgeFEMA::ComputeAutomatic(UINT nKey, T_PHGT_D& prop) {
  CDbToolPushover tool;
  double my[2] = {}, endsM[2][2] = {}, endsD[2][2] = {};
  tool.Cal_PmcvPhge(0, 0, nKey, prop, my, &endsM[0][0], &endsD[0][0]);
  // CalcGhng takes its input and its result as separate records. The copy is made after the first
  // call so that it includes whatever that call left in prop. The local moment and deformation
  // arrays are dropped.
  const T_PHGT_D in = prop;
  tool.CalcGhng(nKey, in, prop, 10);
}

void CTBPhgeFEMA::WriteRow(ROWCOL nRow, UINT nKey, const T_PHGE_D& assign, const T_PHGT_D& prop,
                           const RowSlot& slot) {
  const int c = slot.nComp, j = slot.nEnd;
  const T_PHGT_SKCV& cv = CurveOf_PhgeFEMA(prop, c, j);
  const T_PHGT_FEMA& f = cv.fema;
  const BOOL bMasonry = prop.nMatl == PHGT_MATL_MASONRY;
  CDataBase* pDB = GetDB();
  const CClassPrel* pPrel = pDB ? pDB->Get<CClassPrel>() : nullptr;
  // The member is found through the assignment's first part. An assignment without parts, or a
  // missing table, gives member 0.
  const UINT nPMemb = pPrel && assign.aPrelK.GetSize() > 0 ? pPrel->GetPMembKOfPrel(assign.aPrelK[0]) : 0;

  CGXRowValues row;
  row.Reset(GetColCount());
  PutInt(row, ID_ELEM_NO, (int)nPMemb);
  PutInt(row, ID_KEYMAP, (int)nKey);
  PutText(row, ID_ELEM_TYPE, GetChoiceText(m_elemTypes, prop.nElemType));
  PutText(row, ID_PROP_NAME, prop.strName);
  // Masonry uses the same nDef codes with other names: nDef 0 shows entry 3 (pier) and nDef 1
  // shows entry 4 (spandrel).
  PutText(row, ID_DEFIN, GetChoiceText(m_defs, prop.nDef + (bMasonry ? 3 : 0)));
  PutText(row, ID_DOF, GetChoiceText(m_comps, c));
  if (prop.nDef == 1) PutText(row, ID_LOC, NumberText(prop.nLoc[c]));
  else PutText(row, ID_LOC, GetEndText(prop.nLoc[c], j));
  PutText(row, ID_WALL_TYPE, "temp");
  PutText(row, ID_MATERIAL, GetChoiceText(m_matls, prop.nMatl));
  PutText(row, ID_INTERACTION, GetChoiceText(m_interacts, prop.nInteract));
  PutText(row, ID_SKELETON, GetChoiceText(m_skels, prop.nSkel[c] + (bMasonry ? 1 : 0)));
  const int nInput = IsPmmMoment_PhgeFEMA(prop, c) ? prop.ylds.nInput : prop.nInput[c];
  PutText(row, ID_INPUT, nInput ? m_strUser : m_strAuto);
  PutText(row, ID_IJ_SYM, GetChoiceText(m_syms, prop.nIJSym[c] ? 0 : 1));
  PutText(row, ID_PM_TYPE, GetChoiceText(m_syms, f.nPmSym ? 0 : 1));
  for (int k = 0; k < FEMA_NPOINT; ++k) {
    PutNumber(row, ID_FFY + k, f.dFFY[k]);
    PutNumber(row, ID_DDY + k, f.dDDY[k]);
  }
  // These texts replace the numbers just put in the row. ReadRow skips the same two cells, as
  // "None" would otherwise be saved as 0.
  if (bMasonry && c != HINGE_FX) {
    PutText(row, ID_DDY + (int)FEMA_MB, "None");
    PutText(row, ID_DDY + (int)FEMA_B, "None");
  }
  double fy[2];
  if (!IsPmmMoment_PhgeFEMA(prop, c)) {
    const double* p = c >= HINGE_MX ? f.dFYMoment : f.dFYForce;
    fy[0] = p[0], fy[1] = p[1];
  } else if (prop.nMatl == PHGT_MATL_RC) {
    // For reinforced concrete the strengths are computed from the yield surface at this end. Slot
    // 0 of each array is used for My and slot 1 for Mz.
    double pos[2] = {}, neg[2] = {};
    CClassPhgt::CalcMY0ForYieldSurface(prop.ylds, j, pos, neg, 1);
    fy[0] = pos[c == HINGE_MY ? 0 : 1], fy[1] = neg[c == HINGE_MY ? 0 : 1];
  } else {
    // Other materials store the yield moments themselves, so entry 1 is shown as FY(+) and entry 3
    // as FY(-).
    const T_PHGT_YLDP& y = j == 0 ? prop.ylds.yldI : prop.ylds.yldJ;
    const double* m = c == HINGE_MY ? y.dMy : y.dMz;
    fy[0] = m[1], fy[1] = m[3];
  }
  PutNumber(row, ID_FY_P, fy[0]);
  PutNumber(row, ID_FY_M, fy[1]);
  PutText(row, ID_USER_DY, f.nUserDY ? m_strYes : m_strNo);
  PutNumber(row, ID_DY_P, UserDY_PhgeFEMA(f, c)[0]);
  PutNumber(row, ID_DY_M, UserDY_PhgeFEMA(f, c)[1]);
  for (int k = 0; k < 6; ++k) PutNumber(row, ID_ACCEPT + k, f.dAccept[k]);
  // The EI choices for My and Mz of elements other than general ones
  // defined by M-theta (or of masonry), by the record's own codes.
  SetRowChoiceList(nRow, StiffChoiceList((c == HINGE_MY || c == HINGE_MZ) && prop.nElemType != PHGT_MEMB_GENERAL &&
                                         (prop.nDef == 0 || bMasonry)));
  PutText(row, ID_INIT_STIFF, GetChoiceText(m_stiffs, cv.nInitStiff));
  PutNumber(row, ID_USER_STIFF, cv.dStiff[StiffIndex_PhgeFEMA(prop, c)]);
  PutText(row, ID_USER_DEFINED, f.nUserDefined ? m_strYes : m_strNo);
  T_PMEMB_D pm;
  CDataBase* pPost = CDBDoc::m_pDBDoc ? CDBDoc::m_pDBDoc->GetMDBCtrl()->GetDBPost() : nullptr;
  const CClassPMemb* pPMemb = pPost ? pPost->Get<CClassPMemb>() : nullptr;
  PutText(row, ID_STORY, pPMemb && pPMemb->Get(nPMemb, pm) ? GetStorName(pm.nStorK) : CString());
  StoreRowValues(nRow, row);
  // This must follow StoreRowValues, since it reads FY, DY and the symmetry from the grid. Passing
  // the user DY column gets it past the column filter, and a row with Yes then shows the computed
  // stiffness instead of the stored one.
  UpdateUserStiffness(nRow, ID_USER_DY);
}

// The member number and story of an assignment's rows show once. A single
// row's call removes what a former fill covered there.
void CTBPhgeFEMA::AfterAssignmentRows(ROWCOL nFirst, ROWCOL nLast) {
  // Row 0 is the header, so a first row of 0 means there is nothing to cover.
  if (nFirst == 0 || nLast < nFirst) return;
  for (int id : {ID_ELEM_NO, ID_STORY})
    if (ROWCOL c = GridCol(id)) SetCoveredCellsRowCol(nFirst, c, nLast, c, GX_NOREDRAW);
}

// The J-end row of a two-ended component whose ends are symmetric: the row
// above shows the same assignment's and component's I end.
BOOL CTBPhgeFEMA::IsFollowerRow(ROWCOL nRow) {
  // Row 1 has no data row above it that it could follow.
  if (nRow < 2 || nRow > GetRowCount()) return FALSE;
  const CString iEnd = CMsgDll::LoadStr("IDS_TB_PHGE_PROP_IEnd"), jEnd = CMsgDll::LoadStr("IDS_TB_PHGE_PROP_JEnd");
  return LiveText(nRow, ID_LOC) == jEnd && LiveText(nRow - 1, ID_LOC) == iEnd &&
         LiveText(nRow, ID_KEYMAP) == LiveText(nRow - 1, ID_KEYMAP) &&
         LiveText(nRow, ID_DOF) == LiveText(nRow - 1, ID_DOF) && LiveText(nRow, ID_IJ_SYM) == m_syms[0];
}

void CTBPhgeFEMA::UpdateUserStiffness(ROWCOL nRow, int nColID) {
  if (nColID != ID_USER_DY && nColID != ID_DY_P && nColID != ID_DY_M && nColID != ID_FY_P && nColID != ID_FY_M)
    return;
  // With No, the stiffness cell belongs to the initial stiffness choice and must not be
  // overwritten.
  if (LiveText(nRow, ID_USER_DY) != m_strYes) return;
  const double dyP = std::atof(LiveText(nRow, ID_DY_P)), dyM = std::atof(LiveText(nRow, ID_DY_M));
  const double fyP = std::atof(LiveText(nRow, ID_FY_P)), fyM = std::atof(LiveText(nRow, ID_FY_M));
  // A zero deformation, which is also what an empty cell reads as, gives stiffness 0 instead of a
  // division by zero. FY 100 with DY 0.02 gives 5000.
  const double kP = dyP != 0.0 ? fyP / dyP : 0.0, kM = dyM != 0.0 ? fyM / dyM : 0.0;
  // A symmetric row uses the positive side alone. Otherwise the larger value counts, so 5000 and
  // 4000 give 5000.
  const double k = LiveText(nRow, ID_PM_TYPE) == m_syms[0] ? kP : std::max(kP, kM);
  ROWCOL col;
  if (!GetColumnNoFor(ID_USER_STIFF, col)) return;
  // The stiffness cell is read-only while user DY is Yes, so the lock is lifted for this one store
  // and then set back to its former state. The return for a missing column comes before it, so the
  // lock can't be left open.
  const BOOL bOldRO = GetParam()->SetLockReadOnly(FALSE);
  std::string s;
  TBCellText::Real(s, k);
  StoreValueRowCol(nRow, col, std::string_view(s), (WORD)GX_VT_NUMERIC);
  GetParam()->SetLockReadOnly(bOldRO);
}

void CTBPhgeFEMA::OnModifyCell(ROWCOL nRow, ROWCOL nCol) {
  CTBHingePropTableCore::OnModifyCell(nRow, nCol);
  int nColID;
  // nCol is a grid column and two of them have been moved, so it is translated to a data id before
  // the comparison. A column without an id changes nothing.
  if (GetColumnIDFor(nCol, nColID)) UpdateUserStiffness(nRow, nColID);
}

// The row's component and end over the stored hinge type; the curve is the
// one the row was written from.
BOOL CTBPhgeFEMA::ReadRow(ROWCOL nRow, const T_PHGT_D& stored, T_PHGT_D& rec) {
  const int c = FindChoiceIndex(m_comps, RowText(nRow, ID_DOF));
  const int nEnd = GetEndCode(RowText(nRow, ID_LOC));
  // Only a two-ended component needs the end from the row, where code 3 means J. A component at
  // the J end alone keeps j = 0, and CurveOf_PhgeFEMA still finds its J curve through nLoc.
  const int j = stored.nDef != 1 && stored.nLoc[c] == HINGE_LOC_BOTH && nEnd == 3 ? 1 : 0;
  T_PHGT_SKCV& cv = CurveOf_PhgeFEMA(rec, c, j);
  T_PHGT_FEMA& f = cv.fema;
  const BOOL bMasonry = stored.nMatl == PHGT_MATL_MASONRY;
  for (int id = 0; id < GetColInfoCount(); ++id) {
    CString s = RowText(nRow, id);
    // A formula typed into the cell is replaced by its value first, because atof would stop at the
    // first character that is no number.
    ConvertFormulaToValue(s);
    const double d = std::atof(s);
    // Columns without a branch in this chain, such as the names and the end symmetry, are display
    // only and leave rec as it was.
    if (id == ID_INPUT) {
      (IsPmmMoment_PhgeFEMA(stored, c) ? rec.ylds.nInput : rec.nInput[c]) = s == m_strAuto ? 0 : 1;
    } else if (id == ID_PM_TYPE) {
      f.nPmSym = s == m_syms[0];
    } else if (id >= ID_FFY && id < ID_FFY + (int)FEMA_NPOINT) {
      f.dFFY[id - ID_FFY] = d;
    } else if (id >= ID_DDY && id < ID_DDY + (int)FEMA_NPOINT) {
      const int k = id - ID_DDY;
      if (!(bMasonry && c != HINGE_FX && (k == (int)FEMA_MB || k == (int)FEMA_B))) f.dDDY[k] = d;
    } else if (id == ID_FY_P || id == ID_FY_M) {
      // For P-M-M moments the displayed strengths are derived from the yield surface, so saving
      // them into the component's own fields would store values that nothing entered.
      if (!IsPmmMoment_PhgeFEMA(stored, c)) (c >= HINGE_MX ? f.dFYMoment : f.dFYForce)[id - ID_FY_P] = d;
    } else if (id == ID_USER_DY) {
      f.nUserDY = s == m_strYes;
    } else if (id == ID_DY_P || id == ID_DY_M) {
      UserDY_PhgeFEMA(f, c)[id - ID_DY_P] = d;
    } else if (id >= ID_ACCEPT && id < ID_ACCEPT + 6) {
      f.dAccept[id - ID_ACCEPT] = d;
    } else if (id == ID_INIT_STIFF) {
      cv.nInitStiff = FindChoiceIndex(m_stiffs, s);
    } else if (id == ID_USER_STIFF) {
      // The index is taken from the stored type, as in WriteRow, so the value returns to the same
      // one of the nine entries it was shown from.
      cv.dStiff[StiffIndex_PhgeFEMA(stored, c)] = d;
    } else if (id == ID_USER_DEFINED) {
      f.nUserDefined = s == m_strYes;
    }
  }
  return TRUE;
}
