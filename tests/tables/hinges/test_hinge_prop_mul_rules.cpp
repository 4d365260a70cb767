// The data and pure functions of the multi-linear hinge property tables:
// the columns and groups, the cell-to-array mappings, the plus-minus texts
// and the cell rules, each as a table of cases.
#include <gtest/gtest.h>

#include <map>

#include "CMsgDll.h"
#include "tables/model/hinges/CTBIeheMUL.h"
#include "tables/model/hinges/CTBPhgeMUL.h"

namespace {

using namespace TBHingeMul;
using S = TBCellState;

TEST(HingeMulColumns, FortyTwoColumnsWithTheirGroupsAndPreferences) {
  CArray<STBPrefItem> items;
  PrefItems(&items);
  ASSERT_EQ(items.GetSize(), ID_COUNT);
  EXPECT_EQ(items[ID_KEYMAP].m_nWidth, 80);
  EXPECT_EQ(items[ID_ALPHA].m_nDecimals, 3);
  EXPECT_EQ(items[ID_STORY].m_nWidth, 55);
  EXPECT_STREQ(kColumns[ID_P + 5].pszTitle, "P3(-)");
  EXPECT_STREQ(kColumns[ID_ALPHA + 2].pszTitle, "ay(+)");
  // Settings field -> the columns it hides.
  std::map<int, std::pair<int, int>> groups;
  for (const CTBHingePropTableCore::ColumnGroup& g : Groups()) groups[g.nField] = {g.nFirst, g.nLast};
  EXPECT_EQ(groups.size(), 14u);
  EXPECT_EQ(groups[9], std::make_pair((int)ID_P, ID_P + 5));          // bYieldStrength
  EXPECT_EQ(groups[21], std::make_pair((int)ID_GAP_P, (int)ID_GAP_M)); // bInitGap
  EXPECT_EQ(groups[20], std::make_pair((int)ID_ALPHA, ID_ALPHA + 5));  // bStiffReduction
  EXPECT_EQ(groups[22], std::make_pair((int)ID_D, ID_D + 5));          // bUserYieldDeform
  EXPECT_EQ(groups[7], std::make_pair((int)ID_SKELETON, (int)ID_SKELETON));
}

TEST(HingeMulColumns, CellsMapToTheCurvesArrays) {
  struct Case {
    const char* what;
    int (*f)(int);
    int expected[6];
  } cases[] = {
      {"six, trilinear", [](int n) { return StrengthIndex6(n, false); }, {0, 3, 1, 4, 2, 5}},
      {"six, bilinear", [](int n) { return StrengthIndex6(n, true); }, {1, 4, 2, 5, 0, 3}},
      {"eight", &StrengthIndex8, {0, 4, 1, 5, 2, 6}},
      {"deformations of six", &DeformIndex6, {0, 3, 1, 4, 2, 5}},
      {"deformations of eight", &DeformIndex8, {0, 4, 1, 5, 2, 6}},
      {"alphas", &AlphaIndex, {0, 3, 2, 5, 1, 4}},
  };
  for (const Case& c : cases)
    for (int n = 0; n < 6; ++n) EXPECT_EQ(c.f(n), c.expected[n]) << c.what << " cell " << n;
  // The pushover mapping through the traits: bilinear skeletons 1 and 3.
  for (int nCode : {1, 3}) EXPECT_EQ(TBPhgeMulTraits::StrengthIndex(0, nCode), 1) << nCode;
  for (int nCode : {2, 4}) EXPECT_EQ(TBPhgeMulTraits::StrengthIndex(0, nCode), 0) << nCode;
  // Every time-history model one mapping, model 30 included.
  for (int nCode = 0; nCode < IEHP_SKCV_COUNT; ++nCode)
    for (int n = 0; n < 6; ++n) EXPECT_EQ(TBIeheMulTraits::StrengthIndex(n, nCode), StrengthIndex8(n)) << nCode;
}

TEST(HingeMulColumns, DashedStrengthsAndYieldSurfaceCells) {
  struct Dash {
    bool bBi, bTri;
    int nInputType;
    const char* dashed;  // cells 0..5
  } dashes[] = {
      {true, false, 0, "001111"}, {true, false, 1, "000011"}, {false, true, 0, "000011"},
      {false, true, 1, "000000"}, {false, false, 0, "000000"}, {true, false, 9, "000000"},
      {false, true, 9, "000000"},
  };
  for (const Dash& d : dashes)
    for (int n = 0; n < 6; ++n)
      EXPECT_EQ(StrengthDashed(n, d.bBi, d.bTri, d.nInputType), d.dashed[n] == '1')
          << d.bBi << d.bTri << d.nInputType << " cell " << n;

  const double m[4] = {10, 30, -11, -31};  // M1+, M2+, M1-, M2-
  struct Yield {
    bool bConcrete, bTri;
    double shown[4];
    int nShown;
  } yields[] = {
      {true, true, {10, -11, 300, -310}, 4},  // M1, My0
      {true, false, {300, -310}, 2},          // My0
      {false, true, {10, -11, 30, -31}, 4},   // M1, M2
      {false, false, {30, -31}, 2},           // M2
  };
  for (const Yield& y : yields) {
    const YieldCells cells = YieldSurfaceCells(m, y.bConcrete, 300, -310, y.bTri);
    for (int n = 0; n < 6; ++n) {
      EXPECT_EQ(cells.bShown[n], n < y.nShown) << y.bConcrete << y.bTri << n;
      if (n < y.nShown) {
        EXPECT_EQ(cells.d[n], y.shown[n]) << y.bConcrete << y.bTri << n;
      }
    }
  }
}

TEST(HingeMulColumns, PlusMinusTextsReadBackByTheirCode) {
  const CString sym = CMsgDll::LoadStr("IDS_TB_PHGE_PROP_Sym"), both = CMsgDll::LoadStr("IDS_TB_PHGE_PROP_Both");
  const CString tens = CMsgDll::LoadStr("IDS_TB_PHGE_PROP_Tens");
  struct Case {
    bool bTimeHistory;
    int nCode, nPm;
    CString text;
  } cases[] = {
      {false, 1, 0, sym}, {false, 2, 2, ""}, {false, 3, 1, tens}, {false, 4, 0, both}, {false, 1, 7, sym},
      {true, 30, 0, both}, {true, 33, 1, tens}, {true, 31, 0, sym}, {true, 5, 2, ""}, {true, 30, -1, both},
  };
  for (const Case& c : cases) {
    const CString text = c.bTimeHistory ? CTBIeheMUL::GetPmTypeText(c.nCode, c.nPm)
                                        : CTBPhgeMUL::GetPmTypeText(c.nCode, c.nPm);
    EXPECT_EQ(text, c.text) << c.bTimeHistory << " " << c.nCode << " " << c.nPm;
    const int nBack = c.bTimeHistory ? CTBIeheMUL::FindPmTypeIndex(c.nCode, text)
                                     : CTBPhgeMUL::FindPmTypeIndex(c.nCode, text);
    EXPECT_EQ(nBack, (unsigned)c.nPm > 2u ? 0 : c.nPm) << c.bTimeHistory << " " << c.nCode;
  }
  // A text of the other set, or none, is 0.
  EXPECT_EQ(CTBIeheMUL::FindPmTypeIndex(31, tens), 0);
  EXPECT_EQ(CTBPhgeMUL::FindPmTypeIndex(3, "x"), 0);
}

// The states of the listed columns ("id:state" with E edit, R read-only,
// D disabled, K keep).
std::string States(const RowCodes& r, bool bTimeHistory, std::initializer_list<int> ids) {
  TBCellState st[ID_STORY - ID_PM_TYPE + 1] = {};
  CellRule(r, bTimeHistory, st);
  std::string s;
  for (int id : ids) s += "KERD"[(int)st[id - ID_PM_TYPE]];
  return s;
}

TEST(HingeMulRules, StrengthCellsByModeModelAndYieldSurface) {
  const std::initializer_list<int> cells = {ID_PM_TYPE, ID_P, ID_P + 1, ID_P + 2, ID_P + 3, ID_P + 4, ID_P + 5};
  struct Case {
    const char* what;
    RowCodes r;
    const char* pushover;
    const char* history;
  } cases[] = {
      {"auto bilinear", {.nInputType = 1, .bBilinear = true}, "DRRDDDD", "DRRDDDD"},
      {"auto trilinear", {.bTrilinear = true}, "DRRRRDD", "DRRRRDD"},
      {"auto, neither", {}, "DRRRRDD", "DRRRRRR"},
      {"user trilinear P-alpha", {.bUser = true, .bTrilinear = true}, "EEEEEDD", "EEEEEDD"},
      {"user trilinear P-alpha sym", {.bUser = true, .bSym = true, .bTrilinear = true}, "EERERDD", "EERERDD"},
      {"user bilinear P-alpha", {.bUser = true, .bBilinear = true}, "EEEDDDD", "EEEDDDD"},
      {"user bilinear P-D", {.bUser = true, .nInputType = 1, .bBilinear = true}, "EEEEEDD", "EEEEEDD"},
      {"user trilinear P-D", {.bUser = true, .nInputType = 1, .bTrilinear = true}, "EEEEEEE", "EEEEEEE"},
      {"user, neither, P-alpha", {.bUser = true}, "EEEEEDD", "EEEEEEE"},
      {"yield trilinear", {.bUser = true, .bTrilinear = true, .bYieldRow = true}, "ERRRRDD", "ERRRRDD"},
      {"yield bilinear", {.bUser = true, .bBilinear = true, .bYieldRow = true}, "ERRDDDD", "ERRDDDD"},
      {"yield, neither", {.bYieldRow = true}, "DRRDDDD", "DRRRRRR"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(States(c.r, false, cells), c.pushover) << c.what;
    EXPECT_EQ(States(c.r, true, cells), c.history) << c.what;
  }
}

TEST(HingeMulRules, AlphaDeformationStiffnessAijAndGapCells) {
  const std::initializer_list<int> alpha = {ID_ALPHA_INPUT, ID_ALPHA,     ID_ALPHA + 1, ID_ALPHA + 2,
                                            ID_ALPHA + 3,   ID_ALPHA + 4, ID_ALPHA + 5, ID_D,
                                            ID_D + 1,       ID_D + 4,     ID_INIT_STIFF, ID_USER_STIFF};
  struct Case {
    const char* what;
    RowCodes r;
    const char* states;
  } cases[] = {
      {"preferences", {.bUser = true, .nInitStiff = 3, .bTrilinear = true}, "ERRDDRRDDDEE"},
      {"user alphas", {.bUser = true, .nAlphaInput = 1, .nInitStiff = 4, .bTrilinear = true}, "EEEDDEEDDDED"},
      {"user alphas, symmetric",
       {.bUser = true, .bSym = true, .nAlphaInput = 1, .nInitStiff = 4, .bTrilinear = true},
       "EERDDERDDDED"},
      {"AIJ, preferences", {.bUser = true, .bAijYes = true, .nInitStiff = 4, .bTrilinear = true}, "ERRRRRRDDDED"},
      {"AIJ, user alphas",
       {.bUser = true, .bSym = true, .nAlphaInput = 1, .bAijYes = true, .nInitStiff = 4, .bTrilinear = true},
       "ERRRRERDDDED"},
      {"bilinear", {.bUser = true, .nAlphaInput = 1, .nInitStiff = 4, .bBilinear = true}, "EEEDDDDDDDED"},
      {"P-D",
       {.bUser = true, .nInputType = 1, .bSym = true, .nAlphaInput = 1, .nInitStiff = 3, .bTrilinear = true},
       "DDDDDDDEREDR"},
      {"P-D bilinear", {.bUser = true, .nInputType = 1, .nAlphaInput = 1, .nInitStiff = 3, .bBilinear = true},
       "DDDDDDDEEDDR"},
      {"automatic P-D counts as P-alpha", {.nInputType = 1, .nInitStiff = 4, .bTrilinear = true}, "ERRDDRRDDDED"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(States(c.r, false, alpha), c.states) << c.what;
    EXPECT_EQ(States(c.r, true, alpha), c.states) << c.what;
  }

  // The AIJ cells: concrete beam-column moments by M-theta on a trilinear
  // curve only.
  const std::initializer_list<int> aij = {ID_AIJ, ID_SPAN_TYPE, ID_SPAN, ID_GAP_P, ID_GAP_M, ID_STORY};
  RowCodes r;
  r.nComp = HINGE_MY;
  r.bTrilinear = true;
  r.bGaps = true;
  EXPECT_EQ(States(r, false, aij), "EDDEEK");
  r.bAijYes = true;
  EXPECT_EQ(States(r, false, aij), "EEREEK");
  r.bSpanUser = true;
  EXPECT_EQ(States(r, false, aij), "EEEEEK");
  for (auto change : {+[](RowCodes& x) { x.nComp = HINGE_FX; }, +[](RowCodes& x) { x.nMatl = PHGT_MATL_STEEL; },
                      +[](RowCodes& x) { x.nDef = 1; }, +[](RowCodes& x) { x.bTrilinear = false; },
                      +[](RowCodes& x) { x.nElemType = PHGT_MEMB_TRUSS; }}) {
    RowCodes other = r;
    change(other);
    EXPECT_EQ(States(other, true, {ID_AIJ, ID_SPAN_TYPE, ID_SPAN}), "DDD");
  }
  r.bGaps = false;
  EXPECT_EQ(States(r, true, {ID_GAP_P, ID_GAP_M}), "DD");
}

TEST(HingeMulRules, ChoiceListsAlphaResetAndDecidingColumns) {
  RowCodes r;
  for (int e : {0, 1, 2, 3}) {
    r.nElemType = e;
    r.bUser = false;
    EXPECT_EQ(OnlyPAlpha(r), e < 3) << e;
    r.bUser = true;
    EXPECT_FALSE(OnlyPAlpha(r)) << e;
  }
  EXPECT_TRUE(EIStiffChoices(0, PHGT_MEMB_BC, HINGE_MZ));
  EXPECT_FALSE(EIStiffChoices(1, PHGT_MEMB_BC, HINGE_MY));
  EXPECT_FALSE(EIStiffChoices(0, PHGT_MEMB_GENERAL, HINGE_MY));
  EXPECT_FALSE(EIStiffChoices(0, PHGT_MEMB_TRUSS, HINGE_FX));
  for (int id = 0; id < ID_COUNT; ++id) {
    const bool bReads = id == ID_ALPHA_INPUT || (id >= ID_P && id <= ID_P + 3) || id == ID_ALPHA + 2 ||
                        id == ID_ALPHA + 3;
    EXPECT_EQ(ResetsAlpha1(true, id), bReads) << id;
    EXPECT_FALSE(ResetsAlpha1(false, id)) << id;
  }
  int nDeciding = 0;
  for (int id = 0; id < ID_COUNT; ++id) nDeciding += IsDecidingColumn(id);
  EXPECT_EQ(nDeciding, 10);
  EXPECT_TRUE(IsDecidingColumn(ID_SPAN_TYPE));
  EXPECT_FALSE(IsDecidingColumn(ID_P));
}

TEST(HingeMulRules, TextsGiveTheRowsCodes) {
  auto texts = [](const char* code, const char* interact, const char* comp) {
    std::vector<CString> t(13);
    t[2] = CMsgDll::LoadStr(comp);
    t[4] = CMsgDll::LoadStr(interact);
    t[5] = CMsgDll::LoadStr(code);
    t[6] = CMsgDll::LoadStr("IDS_TB_PHGE_PROP_User");
    t[11] = CMsgDll::LoadStr("IDS_TB_PHGE_NO");
    return t;
  };
  // A kinematic text reads as the normal trilinear model.
  RowCodes r = CTBIeheMUL::CodesOf(texts("IDS_TB_IEHP_KINEMA", "IDS_TB_PHGE_PROP_PM", "IDS_TB_PHGE_SKCV_DOF_My").data());
  EXPECT_TRUE(r.bTrilinear);
  EXPECT_FALSE(r.bBilinear);
  EXPECT_TRUE(r.bYieldRow);
  EXPECT_TRUE(r.bUser);
  EXPECT_FALSE(r.bAijYes);
  r = CTBIeheMUL::CodesOf(texts("IDS_TB_IEHP_PEAK", "IDS_TB_PHGE_PROP_None", "IDS_TB_PHGE_SKCV_DOF_Mz").data());
  EXPECT_TRUE(r.bGaps);
  EXPECT_FALSE(r.bYieldRow);
  // P-M is no interaction of the pushover table: its list has none and PMM.
  r = CTBPhgeMUL::CodesOf(texts("IDS_TB_PHGE_PROP_SlipBi", "IDS_TB_PHGE_PROP_PMM", "IDS_TB_PHGE_SKCV_DOF_My").data());
  EXPECT_TRUE(r.bBilinear);
  EXPECT_TRUE(r.bGaps);
  EXPECT_TRUE(r.bYieldRow);
  r = CTBPhgeMUL::CodesOf(texts("IDS_TB_PHGE_PROP_SlipTri", "IDS_TB_PHGE_PROP_PMM", "IDS_TB_PHGE_SKCV_DOF_Fx").data());
  EXPECT_TRUE(r.bTrilinear);
  EXPECT_FALSE(r.bGaps);
  EXPECT_FALSE(r.bYieldRow);
}

}  // namespace
