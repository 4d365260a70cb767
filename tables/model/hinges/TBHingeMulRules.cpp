/*
 * Decides what the cells of a multi-linear hinge row show and which of them can be edited, and
 * maps cell numbers to places in the stored arrays. Results come from the arguments and constant
 * tables, so no call relies on an earlier one; PmIndex alone loads message texts. The index
 * functions take a cell's offset within its block, while the rule functions work with column ids.
 * CellRule paints states in layers, a later one overriding an earlier one, so its blocks must keep
 * their order.
 */
#include "tables/model/hinges/TBHingeMulRules.h"

#include "CClassHinges.h"
#include "CMsgDll.h"

namespace TBHingeMul {

namespace {
constexpr STBPrefItem Text(int w) { return STBPrefItem(3, 2, 0, w); }
constexpr STBPrefItem Real(int places, int w) { return STBPrefItem(2, 2, places, w); }
}  // namespace

// An entry's position is its column id, so the order must follow the enum: the six-cell blocks
// start at 15, 22 and 28.
const Column kColumns[ID_COUNT] = {
    {"IDS_TB_PHGE_PROP_ElemNo", 1, STBPrefItem(1, 2, 0, 55)},
    {"Keymap", 1, STBPrefItem(1, 2, 0, 80)},
    {"IDS_TB_PHGE_PROP_ElemType", 3, Text(55)},
    {"IDS_TB_PHGE_PROP_PropName", 3, Text(60)},
    {"IDS_TB_PHGE_PROP_Defin", 3, Text(60)},
    {"IDS_TB_PHGE_PROP_DOF", 3, Text(45)},
    {"IDS_TB_PHGE_PROP_LOC", 3, Text(50)},
    {"IDS_TB_PHGE_PROP_WallType", 3, Text(50)},
    {"IDS_TB_PHGE_PROP_MaterialType", 3, Text(70)},
    {"IDS_TB_PHGE_PROP_InteractionType", 3, Text(80)},
    {"IDS_TB_PHGE_PROP_SkeletonType", 3, Text(80)},
    {"IDS_TB_PHGE_PROP_InputMethod", 3, Text(70)},
    {"IDS_TB_PHGE_PROP_InputType", 3, Text(80)},
    {"IDS_TB_PHGE_PROP_IJSym", 3, Text(60)},
    {"IDS_TB_PHGE_PROP_pmType", 3, Text(55)},
    {"P1(+)", 2, Real(2, 50)}, {"P1(-)", 2, Real(2, 50)}, {"P2(+)", 2, Real(2, 50)},
    {"P2(-)", 2, Real(2, 50)}, {"P3(+)", 2, Real(2, 50)}, {"P3(-)", 2, Real(2, 50)},
    {"IDS_TB_PHGE_PROP_AlphaInput", 3, Text(70)},
    {"a1(+)", 2, Real(3, 50)}, {"a1(-)", 2, Real(3, 50)}, {"ay(+)", 2, Real(3, 50)},
    {"ay(-)", 2, Real(3, 50)}, {"a2(+)", 2, Real(3, 50)}, {"a2(-)", 2, Real(3, 50)},
    {"D1(+)", 2, Real(3, 50)}, {"D1(-)", 2, Real(3, 50)}, {"D2(+)", 2, Real(3, 50)},
    {"D2(-)", 2, Real(3, 50)}, {"D3(+)", 2, Real(3, 50)}, {"D3(-)", 2, Real(3, 50)},
    {"IDS_TB_PHGE_PROP_InitStiff", 3, Text(60)},
    {"IDS_TB_PHGE_PROP_UserStiff", 2, Real(2, 60)},
    {"IDS_TB_PHGE_PROP_InitGapP", 2, Real(2, 60)},
    {"IDS_TB_PHGE_PROP_InitGapM", 2, Real(2, 60)},
    {"IDS_TB_PHGE_SKCV_AIJ", 3, Text(45)},
    {"IDS_TB_PHGE_SKCV_SpanRatioType", 3, Text(85)},
    {"IDS_TB_PHGE_SKCV_SpanRatio", 2, Real(2, 60)},
    {"IDS_TB_Story", 3, Text(55)},
};

void PrefItems(CArray<STBPrefItem>* pItems) {
  for (const Column& col : kColumns) pItems->Add(col.pref);
}

namespace {
// Each entry is a settings field number, then the first and last column it covers, both included.
// Field 20 covers the six alphas but not the alpha input column before them.
const CTBHingePropTableCore::ColumnGroup kGroupList[] = {
    {1, ID_ELEM_TYPE, ID_ELEM_TYPE}, {2, ID_PROP_NAME, ID_PROP_NAME},   {3, ID_MATERIAL, ID_MATERIAL},
    {4, ID_DEFIN, ID_DEFIN},         {5, ID_INTERACTION, ID_INTERACTION}, {6, ID_LOC, ID_LOC},
    {7, ID_SKELETON, ID_SKELETON},   {8, ID_INPUT, ID_INPUT},           {9, ID_P, ID_P + 5},
    {10, ID_INIT_STIFF, ID_INIT_STIFF}, {20, ID_ALPHA, ID_ALPHA + 5},   {21, ID_GAP_P, ID_GAP_M},
    {22, ID_D, ID_D + 5},            {23, ID_USER_STIFF, ID_USER_STIFF},
};
}  // namespace
std::span<const CTBHingePropTableCore::ColumnGroup> Groups() { return kGroupList; }

// Bilinear example: cell 0 gives m = 2 and entry 1, cell 3 gives m = 5 and entry 5. Cells 4 and 5
// wrap round to entries 0 and 3, so the six cells still map to six different entries.
int StrengthIndex6(int n, bool bBilinear) {
  const int m = bBilinear ? (n + 2) % 6 : n;
  return (m % 2) * 3 + m / 2;
}

// Cell 3 (P2-) gives 1·4 + 1 = 5. Entries 3 and 7, the fourth points, are not reached by cells 0
// to 5.
int StrengthIndex8(int n) { return (n % 2) * 4 + n / 2; }

// The cells alternate sign point by point, while the array keeps one sign together with ay last,
// so a table replaces the arithmetic. n is not checked and must be 0 to 5.
int AlphaIndex(int n) {
  static const int kIndex[6] = {ALPHA_A1P, ALPHA_A1M, ALPHA_AYP, ALPHA_AYM, ALPHA_A2P, ALPHA_A2M};
  return kIndex[n];
}

// Only the two input types the list holds hide points: a record with
// another code shows all it stores.
bool StrengthDashed(int n, bool bBilinear, bool bTrilinear, int nInputType) {
  // Cells come in plus and minus pairs, so n >= 2 leaves only P1 and n >= 4 leaves P1 and P2.
  if (bBilinear && nInputType == 0) return n >= 2;
  if (bBilinear && nInputType == 1) return n >= 4;
  if (bTrilinear) return nInputType == 0 && n >= 4;
  return false;
}

YieldCells YieldSurfaceCells(const double m[4], bool bConcrete, double dMy0P, double dMy0M, bool bTrilinear) {
  YieldCells y;
  // Concrete yields at its moment for zero axial force; the first break
  // stands before it on a trilinear curve.
  const double yieldP = bConcrete ? dMy0P : m[1], yieldM = bConcrete ? dMy0M : m[3];
  // Reorders from sign by sign to point by point: M1+, M1-, then the yield pair.
  const double shown[4] = {m[0], m[2], yieldP, yieldM};
  // Without a trilinear curve the first break is skipped and the yield pair moves into cells 0 and
  // 1. The remaining cells keep bShown false.
  const int nFirst = bTrilinear ? 0 : 2, nCount = bTrilinear ? 4 : 2;
  for (int i = 0; i < nCount; ++i) {
    y.d[i] = shown[nFirst + i];
    y.bShown[i] = true;
  }
  return y;
}

namespace {
const char* const kPmKeys[2][3] = {{"IDS_TB_PHGE_PROP_Sym", "IDS_TB_PHGE_PROP_ASym", ""},
                                   {"IDS_TB_PHGE_PROP_Both", "IDS_TB_PHGE_PROP_Tens", "IDS_TB_PHGE_PROP_Comp"}};
}  // namespace

// The unsigned cast turns a negative code into a large number, so one test sends both -1 and 3 to
// entry 0.
const char* PmKey(bool bSlip, int nCode) { return kPmKeys[bSlip ? 1 : 0][(unsigned)nCode > 2u ? 0 : nCode]; }

int PmIndex(bool bSlip, const CString& text) {
  for (int i = 0; i < 3; ++i) {
    const char* key = kPmKeys[bSlip ? 1 : 0][i];
    if (text == (*key ? CMsgDll::LoadStr(key) : CString())) return i;
  }
  return 0;
}

// Cells that no layer sets keep what the caller put in states, so the caller must fill the array
// first.
void CellRule(const RowCodes& r, bool bTimeHistory, TBCellState* states) {
  using S = TBCellState;
  auto set = [&](int id, S s) { states[id - ID_PM_TYPE] = s; };
  auto range = [&](int a, int b, S s) {
    for (int id = a; id <= b; ++id) set(id, s);
  };
  // Where the cells of the negative direction follow the positive ones.
  const S symmetric = r.bSym ? S::ReadOnly : S::Edit;
  // An automatic row counts as P-alpha whatever its input type code says.
  const bool bPAlpha = !r.bUser || r.nInputType == 0;
  const bool bBi = r.bBilinear, bTri = r.bTrilinear;
  if (!r.bUser) {
    set(ID_PM_TYPE, S::Disabled);
    if (bTimeHistory) {
      range(ID_P, ID_P + 5, S::ReadOnly);
      if (bBi) range(ID_P + 2, ID_P + 5, S::Disabled);
      else if (bTri) range(ID_P + 4, ID_P + 5, S::Disabled);
    } else {
      // Pushover disables P3 for every automatic row; the time-history branch leaves it readable
      // when the model is neither bilinear nor trilinear.
      range(ID_P, ID_P + 3, S::ReadOnly);
      range(ID_P + 4, ID_P + 5, S::Disabled);
      if (bBi) range(ID_P + 2, ID_P + 3, S::Disabled);
    }
  } else {
    range(ID_PM_TYPE, ID_P + 5, S::Edit);
    if (r.bSym)
      for (int k : {1, 3, 5}) set(ID_P + k, S::ReadOnly);
    if (bTimeHistory) {
      if (bPAlpha && bBi) range(ID_P + 2, ID_P + 5, S::Disabled);
      if (bPAlpha && bTri) range(ID_P + 4, ID_P + 5, S::Disabled);
      // With P-deformation a bilinear row keeps P2 open, since the curve needs its second point;
      // P-alpha leaves it only P1.
      if (!bPAlpha && bBi) range(ID_P + 4, ID_P + 5, S::Disabled);
    } else {
      if (bPAlpha || bBi) range(ID_P + 4, ID_P + 5, S::Disabled);
      if (bPAlpha && bBi) range(ID_P + 2, ID_P + 3, S::Disabled);
    }
  }
  // Must follow the mode blocks, because it replaces the editable strengths they may have set.
  if (r.bYieldRow) {
    // The strengths follow the yield surface.
    if (bTimeHistory) {
      // Disables the later points first, then reopens them by model: P1 alone for bilinear, P1 and
      // P2 for trilinear, all six otherwise.
      range(ID_P + 2, ID_P + 5, S::Disabled);
      if (bBi) {
        range(ID_P, ID_P + 1, S::ReadOnly);
      } else {
        range(ID_P, ID_P + 3, S::ReadOnly);
        if (!bTri) range(ID_P + 4, ID_P + 5, S::ReadOnly);
      }
    } else {
      range(ID_P, ID_P + 1, S::ReadOnly);
      range(ID_P + 2, ID_P + 3, bTri ? S::ReadOnly : S::Disabled);
      range(ID_P + 4, ID_P + 5, S::Disabled);
    }
  }
  // The alpha and D blocks exclude each other: whichever one the input type does not use is
  // disabled whole.
  if (bPAlpha) {
    range(ID_ALPHA_INPUT, ID_ALPHA + 5, S::Edit);
    range(ID_D, ID_D + 5, S::Disabled);
    // a1(+), a1(-), ay(+), ay(-), a2(+), a2(-) by the AIJ formula and the
    // alpha input.
    if (!r.bAijYes && r.nAlphaInput == 0) {
      range(ID_ALPHA, ID_ALPHA + 1, S::ReadOnly);
      range(ID_ALPHA + 2, ID_ALPHA + 3, S::Disabled);
      range(ID_ALPHA + 4, ID_ALPHA + 5, S::ReadOnly);
    } else if (!r.bAijYes && r.nAlphaInput == 1) {
      set(ID_ALPHA, S::Edit);
      set(ID_ALPHA + 4, S::Edit);
      set(ID_ALPHA + 1, symmetric);
      set(ID_ALPHA + 5, symmetric);
      range(ID_ALPHA + 2, ID_ALPHA + 3, S::Disabled);
    } else if (r.bAijYes && r.nAlphaInput == 0) {
      range(ID_ALPHA, ID_ALPHA + 5, S::ReadOnly);
    } else if (r.bAijYes && r.nAlphaInput == 1) {
      range(ID_ALPHA, ID_ALPHA + 3, S::ReadOnly);
      set(ID_ALPHA + 4, S::Edit);
      set(ID_ALPHA + 5, symmetric);
    }
    // Placed after the alpha choices so that it overrides them: a bilinear row keeps only its a1
    // pair, even where a2 was just made editable.
    if (bBi) range(ID_ALPHA + 2, ID_ALPHA + 5, S::Disabled);
  } else {
    range(ID_ALPHA_INPUT, ID_ALPHA + 5, S::Disabled);
    range(ID_D, ID_D + 5, S::Edit);
    if (r.bSym)
      for (int k : {1, 3, 5}) set(ID_D + k, S::ReadOnly);
    if (bBi) range(ID_D + 4, ID_D + 5, S::Disabled);
  }
  // The AIJ formula: concrete beam-column moments by M-theta on a
  // trilinear curve.
  const bool bMoment = r.nComp == HINGE_MY || r.nComp == HINGE_MZ;
  // All conditions must hold together; failing one disables the three AIJ and span cells, whatever
  // the row's AIJ code says.
  if (r.nElemType == PHGT_MEMB_BC && r.nMatl == PHGT_MATL_RC && r.nDef == 0 && bTri && bMoment) {
    set(ID_AIJ, S::Edit);
    if (r.bAijYes) {
      set(ID_SPAN_TYPE, S::Edit);
      set(ID_SPAN, r.bSpanUser ? S::Edit : S::ReadOnly);
    } else {
      range(ID_SPAN_TYPE, ID_SPAN, S::Disabled);
    }
  } else {
    range(ID_AIJ, ID_SPAN, S::Disabled);
  }
  if (bPAlpha) {
    set(ID_INIT_STIFF, S::Edit);
    set(ID_USER_STIFF, r.nInitStiff == HINGE_K_USER ? S::Edit : S::Disabled);
  } else {
    set(ID_INIT_STIFF, S::Disabled);
    set(ID_USER_STIFF, S::ReadOnly);
  }
  range(ID_GAP_P, ID_GAP_M, r.bGaps ? S::Edit : S::Disabled);
}

// Compares by order, so it relies on the codes of the non-general element types lying below
// PHGT_MEMB_GENERAL.
bool OnlyPAlpha(const RowCodes& r) { return r.nElemType < PHGT_MEMB_GENERAL && !r.bUser; }

bool EIStiffChoices(int nDef, int nElemType, int nComp) {
  return nDef == 0 && nElemType != PHGT_MEMB_GENERAL && (nComp == HINGE_MY || nComp == HINGE_MZ);
}

// ID_ALPHA + 2 and + 3 are the ay pair. Edits of P3, a1 or a2 do not cause the reset.
bool ResetsAlpha1(bool bAijYes, int nColID) {
  if (!bAijYes) return false;
  switch (nColID) {
    case ID_ALPHA_INPUT:
    case ID_P:
    case ID_P + 1:
    case ID_P + 2:
    case ID_P + 3:
    case ID_ALPHA + 2:
    case ID_ALPHA + 3:
      return true;
  }
  return false;
}

// Strength, alpha and deformation values are absent because CellRule reads none of them. A column
// whose code starts to steer that function must be added here, or its edit leaves old states
// standing.
bool IsDecidingColumn(int nColID) {
  switch (nColID) {
    case ID_INTERACTION:
    case ID_SKELETON:
    case ID_INPUT:
    case ID_INPUT_TYPE:
    case ID_IJ_SYM:
    case ID_PM_TYPE:
    case ID_ALPHA_INPUT:
    case ID_INIT_STIFF:
    case ID_AIJ:
    case ID_SPAN_TYPE:
      return true;
  }
  return false;
}

}  // namespace TBHingeMul
