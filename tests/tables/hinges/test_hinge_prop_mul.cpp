// The multi-linear hinge property tables (CTBPhgeMUL, CTBIeheMUL) through
// grid events and the database, on model_basic.json with a design database
// made here. Pushover: assignment 1 carries type 2 BC-ST-PMM (steel, M-phi
// over a hinge length, P-M-M, trilinear My and Mz at both ends), 6 type 3
// BC-RC-I (distributed M-phi, bilinear My at the I end). Time history:
// assignment 1 carries type 1 TH-BC-RC (degrading My at both ends), 2 type
// 2 TH-TR-ST (kinematic truss Fx).
#include <map>

#include "CDbToolPushover.h"
#include "TableHarness.h"
#include "tables/model/hinges/CTBIeheMUL.h"
#include "tables/model/hinges/CTBPhgeMUL.h"

namespace {

using namespace TBHingeMul;
using Texts = std::vector<std::string>;

// What the shared cases need of each table's records.
template <class T>
struct Hinges;
template <>
struct Hinges<CTBPhgeMUL> {
  using Assign = CClassPhge;
  using Prop = CClassPhgt;
  using Rec = T_PHGT_D;
  static constexpr UINT kAssign = 6;  // a concrete beam-column My hinge
  static constexpr const char* kSave = "TR_ModifyWithNewPhgt";
  static T_PHGT_MULT& Mult(Rec& r, bool bJ) { return (bJ ? r.skcvJ : r.skcvI)[HINGE_MY].mult; }
  static int& Code(Rec& r) { return r.nSkel[HINGE_MY]; }
  static double (&Stiff(Rec& r))[18] { return r.skcvI[HINGE_MY].dStiff; }
  static int& InitStiff(Rec& r) { return r.skcvI[HINGE_MY].nInitStiff; }
  static constexpr int kTrilinear = PHGT_SKCV_TRILINEAR;
};
template <>
struct Hinges<CTBIeheMUL> {
  using Assign = CClassIehe;
  using Prop = CClassIehp;
  using Rec = T_IEHP_D;
  static constexpr UINT kAssign = 1;
  static constexpr const char* kSave = "TR_ModifyWithNewIehp";
  static T_IEHP_MULT& Mult(Rec& r, bool bJ) { return (bJ ? r.multJ : r.multI)[HINGE_MY]; }
  static int& Code(Rec& r) { return r.nHyst[HINGE_MY]; }
  static double (&Stiff(Rec& r))[18] { return r.multI[HINGE_MY].dStiff; }
  static int& InitStiff(Rec& r) { return r.multI[HINGE_MY].nInitStiff; }
  static constexpr int kTrilinear = IEHP_SKCV_DEGRADING;
};

template <class T>
struct MulTest : TableTest<T> {
  using H = Hinges<T>;
  using Rec = typename H::Rec;
  void OpenWithDesign() {
    this->Load("model_basic.json");
    this->MakeDesignFromParts();
    this->OpenTable();
  }
  std::string Tx(const char* key) { return this->Msg(key).str(); }
  const Rec& TypeOf(UINT nAssign) {
    return *this->template Get<typename H::Prop>()->Find(
        this->template Get<typename H::Assign>()->Find(nAssign)->nHingeTypeK);
  }
  // Replaces the hinge type an assignment carries and reloads.
  void SetType(UINT nAssign, const std::function<void(Rec&)>& f) {
    const UINT nType = this->template Get<typename H::Assign>()->Find(nAssign)->nHingeTypeK;
    Rec rec = TypeOf(nAssign);
    f(rec);
    ASSERT_TRUE(this->template Get<typename H::Prop>()->TR_Modify(nType, rec));
    this->table->MakeItemEx(nullptr, -2, 0);
  }
  // The shared cases' hinge: user My at both ends by M-theta, trilinear,
  // its I and J curves told apart.
  void SetUserMy(const std::function<void(Rec&)>& more = nullptr) {
    SetType(H::kAssign, [&](Rec& r) {
      r.nDef = 0;
      r.nInteract = 0;
      r.nLoc[HINGE_MY] = HINGE_LOC_BOTH;
      r.nInput[HINGE_MY] = 1;
      H::Code(r) = H::kTrilinear;
      for (int j = 0; j < 2; ++j) {
        auto& m = H::Mult(r, j == 1);
        m.nAlphaInput = 1;
        for (int i = 0; i < 6; ++i) {
          m.dMomentP[i] = 100.0 * (j + 1) + i;
          m.dAlpha[i] = 0.1 * (i + 1);
        }
      }
      if (more) more(r);
    });
  }
  ROWCOL RowOfKey(UINT nKey, int nth = 0) {
    for (ROWCOL r = 1; r <= this->table->GetRowCount(); ++r)
      if (this->Cell(r, ID_KEYMAP) == std::to_string(nKey) && nth-- == 0) return r;
    return 0;
  }
  Texts RowTexts(ROWCOL r) {
    Texts t;
    for (int id = 0; id < ID_COUNT; ++id) t.push_back(id == ID_PROP_NAME ? "" : this->Cell(r, id));
    return t;
  }
  const CGXStyle Style(ROWCOL r, int id) { return this->table->LookupStyleRowCol(r, this->Col(id)); }
  bool Editable(ROWCOL r, int id) { return Style(r, id).GetEnabled() && !Style(r, id).GetReadOnly(); }
};

using Tables = ::testing::Types<CTBPhgeMUL, CTBIeheMUL>;
TYPED_TEST_SUITE(MulTest, Tables);

TYPED_TEST(MulTest, SavingARowChangesOnlyTheCurveItShows) {
  using H = Hinges<TypeParam>;
  this->OpenWithDesign();
  struct Case {
    int nLoc, nth;
    bool bJ;  // the curve the row shows and saves
  } cases[] = {{HINGE_LOC_BOTH, 0, false}, {HINGE_LOC_BOTH, 1, true}, {HINGE_LOC_J, 0, true}, {HINGE_LOC_I, 0, false}};
  for (const Case& c : cases) {
    this->SetUserMy([&](typename H::Rec& r) { r.nLoc[HINGE_MY] = c.nLoc; });
    const typename H::Rec before = this->TypeOf(H::kAssign);
    const ROWCOL r = this->RowOfKey(H::kAssign, c.nth);
    ASSERT_NE(r, 0u) << c.nLoc;
    // The row shows its curve's P1(+) (the first place of a trilinear one).
    EXPECT_EQ(this->Cell(r, ID_P), c.bJ ? "200" : "100") << c.nLoc << c.nth;
    ASSERT_TRUE(this->EditRow(r, ID_P + 2, "777")) << c.nLoc;
    typename H::Rec after = this->TypeOf(H::kAssign);
    auto copy = before;
    const auto& edited = H::Mult(after, c.bJ);
    EXPECT_EQ(edited.dMomentP[1], 777.0) << c.nLoc << c.nth;
    EXPECT_EQ(edited.dMomentP[0], H::Mult(copy, c.bJ).dMomentP[0]);
    EXPECT_EQ(H::Mult(after, !c.bJ).dMomentP[1], H::Mult(copy, !c.bJ).dMomentP[1]) << c.nLoc << c.nth;
    EXPECT_EQ(H::Mult(after, !c.bJ).dAlpha[0], H::Mult(copy, !c.bJ).dAlpha[0]);
    // Read back from the curve it was saved into.
    EXPECT_EQ(this->Cell(this->RowOfKey(H::kAssign, c.nth), ID_P + 2), "777") << c.nLoc << c.nth;
  }
}

// A formula is saved as its value; masonry keeps its initial stiffness
// (the cell shows 0); the user stiffness of other materials goes to the
// triple of the definition.
TYPED_TEST(MulTest, FormulasSaveTheirValueAndMasonryKeepsItsStiffness) {
  using H = Hinges<TypeParam>;
  this->OpenWithDesign();
  for (int nMatl : {PHGT_MATL_RC, PHGT_MATL_MASONRY}) {
    this->SetUserMy([&](typename H::Rec& r) {
      r.nMatl = nMatl;
      for (double& d : H::Stiff(r)) d = 55;
      H::InitStiff(r) = HINGE_K_USER;
    });
    const ROWCOL r = this->RowOfKey(H::kAssign);
    EXPECT_EQ(this->Cell(r, ID_USER_STIFF), nMatl == PHGT_MATL_MASONRY ? "0" : "55") << nMatl;
    ASSERT_TRUE(this->table->SimulateEdit(r, this->Col(ID_USER_STIFF), "77", FALSE)) << nMatl;
    ASSERT_TRUE(this->EditRow(r, ID_P + 2, "=2*(3+4)")) << nMatl;
    typename H::Rec after = this->TypeOf(H::kAssign);
    EXPECT_EQ(H::Mult(after, false).dMomentP[1], 14.0) << nMatl;
    // Moment of the moment-rotation triple; the other entries untouched.
    EXPECT_EQ(H::Stiff(after)[2], nMatl == PHGT_MATL_MASONRY ? 55.0 : 77.0) << nMatl;
    EXPECT_EQ(H::Stiff(after)[5], 55.0) << nMatl;
  }
}

TYPED_TEST(MulTest, AijYesZeroesA1WhenTheFormulaInputsChangeAndSavesTheFormulasCode) {
  using H = Hinges<TypeParam>;
  this->OpenWithDesign();
  this->SetUserMy([](typename H::Rec& r) { H::Mult(r, false).nAlphaInput = 2; });
  const ROWCOL r = this->RowOfKey(H::kAssign);
  EXPECT_EQ(this->Cell(r, ID_AIJ), this->Tx("IDS_TB_PHGE_YES"));
  EXPECT_EQ(this->Cell(r, ID_ALPHA_INPUT), this->Tx("IDS_TB_PHGE_PROP_User"));
  EXPECT_EQ(this->Cell(r, ID_ALPHA), "0");
  EXPECT_EQ(this->Cell(r, ID_ALPHA + 4), "0.2");
  struct Case {
    int nColID;
    bool bResets;
  } cases[] = {{ID_P, true}, {ID_P + 2, true}, {ID_ALPHA + 4, false}};
  for (const Case& c : cases) {
    this->table->StoreValueRowCol(r, this->Col(ID_ALPHA), "0.5", GX_VT_NUMERIC);
    this->table->StoreValueRowCol(r, this->Col(ID_ALPHA + 1), "0.5", GX_VT_NUMERIC);
    ASSERT_TRUE(this->table->SimulateEdit(r, this->Col(c.nColID), "1", FALSE));
    EXPECT_EQ(this->Cell(r, ID_ALPHA), c.bResets ? "0" : "0.5") << c.nColID;
    EXPECT_EQ(this->Cell(r, ID_ALPHA + 1), c.bResets ? "0" : "0.5") << c.nColID;
    this->table->CancelRecordEdit();
  }
  // The J row says no: nothing is reset there.
  const ROWCOL j = this->RowOfKey(H::kAssign, 1);
  EXPECT_EQ(this->Cell(j, ID_AIJ), this->Tx("IDS_TB_PHGE_NO"));
  ASSERT_TRUE(this->table->SimulateEdit(j, this->Col(ID_P), "1", FALSE));
  EXPECT_EQ(this->Cell(j, ID_ALPHA), "0.1");
  this->table->CancelRecordEdit();

  // The alpha input's source with the formula: user 2, preferences 3.
  ASSERT_TRUE(this->EditRow(r, ID_ALPHA_INPUT, this->Tx("IDS_TB_PHGE_PROP_Global").c_str()));
  typename H::Rec after = this->TypeOf(H::kAssign);
  EXPECT_EQ(H::Mult(after, false).nAlphaInput, 3);
  EXPECT_EQ(H::Mult(after, true).nAlphaInput, 1);
  ASSERT_TRUE(this->EditRow(this->RowOfKey(H::kAssign), ID_ALPHA_INPUT, this->Tx("IDS_TB_PHGE_PROP_User").c_str()));
  after = this->TypeOf(H::kAssign);
  EXPECT_EQ(H::Mult(after, false).nAlphaInput, 2);
}

TYPED_TEST(MulTest, TheJEndOfASymmetricHingeFollowsItsIEnd) {
  using H = Hinges<TypeParam>;
  this->OpenWithDesign();
  this->SetUserMy([](typename H::Rec& r) { r.nIJSym[HINGE_MY] = 1; });
  const ROWCOL i = this->RowOfKey(H::kAssign), j = this->RowOfKey(H::kAssign, 1);
  for (int id : {(int)ID_SKELETON, (int)ID_INPUT, (int)ID_P, (int)ID_ALPHA_INPUT, ID_ALPHA + 4, (int)ID_INIT_STIFF,
                 (int)ID_GAP_P, (int)ID_AIJ})
    EXPECT_FALSE(this->Style(j, id).GetEnabled()) << id;
  EXPECT_TRUE(this->Editable(i, ID_P));
  // The J row still shows its own curve; its InitGapM keeps its state.
  EXPECT_EQ(this->Cell(j, ID_P), "200");
  EXPECT_EQ(this->Style(j, ID_GAP_M).GetEnabled(), this->Style(i, ID_GAP_M).GetEnabled());
}

TYPED_TEST(MulTest, NothingIsSavedWithoutTheAssignmentOrItsHingeType) {
  using H = Hinges<TypeParam>;
  this->OpenWithDesign();
  const size_t nBefore = this->Calls(H::kSave, H::Assign::m_nClassID);
  this->table->StoreValueRowCol(1, this->Col(ID_KEYMAP), "999", GX_VT_NUMERIC);
  EXPECT_FALSE(this->table->ModifyRecord(1));
  EXPECT_EQ(this->Calls(H::kSave, H::Assign::m_nClassID), nBefore);
  EXPECT_FALSE(this->table->ValidateCellText("1", ID_P));
  EXPECT_FALSE(this->table->PasteRecordsText("1\t2\n", 1, this->Col(ID_P)));
}

TYPED_TEST(MulTest, TheFillWritesTheCountsRowsAndNoMore) {
  this->OpenWithDesign();
  CArray<int> colMap;
  this->table->GetColumnMap(colMap);
  const int n = this->table->GetRecordCount();
  ASSERT_EQ(n, 3);
  int nCounted = 0;
  for (const auto& item : this->table->GetPlan()) nCounted += this->table->CountHingeRows(item.prop);
  EXPECT_EQ(nCounted, n);
  this->table->SetRecordCount(1, 0);
  this->table->LoadAllRecords(1, colMap);
  EXPECT_EQ(this->table->GetRowCount(), 1u);
  // Settings: a component switched off gives no rows, groups hide whole.
  this->table->m_TableParam.bMy = 0;
  EXPECT_LT(this->table->GetRecordCount(), n);
  this->table->m_TableParam.Initialize();
  struct Group {
    int nField, nFirst, nLast;
  } groups[] = {{9, ID_P, ID_P + 5}, {21, ID_GAP_P, ID_GAP_M}, {20, ID_ALPHA, ID_ALPHA + 5}};
  for (const Group& g : groups) {
    this->table->m_TableParam.Field(g.nField) = 1;
    this->table->ApplyTableParam();
    EXPECT_GT(this->table->GetColWidth(this->Col(g.nFirst)), 0) << g.nField;
    this->table->m_TableParam.Field(g.nField) = 0;
    this->table->ApplyTableParam();
    for (int id = g.nFirst; id <= g.nLast; ++id) EXPECT_EQ(this->table->GetColWidth(this->Col(id)), 0) << id;
  }
}

// ---- Pushover ---------------------------------------------------------------------------------------------------

using PhgeMulTest = MulTest<CTBPhgeMUL>;

TEST_F(PhgeMulTest, RowsPerMultiLinearComponentAndEndInTheDisplayOrder) {
  OpenWithDesign();
  const ROWCOL my = RowOfKey(1), mz = RowOfKey(1, 1), beam = RowOfKey(6);
  ASSERT_TRUE(my && mz && beam);
  EXPECT_EQ(table->GetRowCount(), 3u);
  EXPECT_EQ(Cell(my, ID_DOF), Tx("IDS_TB_PHGE_SKCV_DOF_My"));
  EXPECT_EQ(Cell(mz, ID_DOF), Tx("IDS_TB_PHGE_SKCV_DOF_Mz"));
  EXPECT_EQ(Cell(my, ID_LOC), "2");  // one row by hinge length, its location a number
  EXPECT_EQ(Cell(beam, ID_LOC), Tx("IDS_TB_PHGE_PROP_IEnd"));
  EXPECT_EQ(Cell(beam, ID_SKELETON), Tx("IDS_TB_PHGE_PROP_Bi"));
  EXPECT_EQ(Cell(my, ID_SKELETON), Tx("IDS_TB_PHGE_PROP_Tri"));
  EXPECT_EQ(Cell(my, ID_INTERACTION), Tx("IDS_TB_PHGE_PROP_PMM"));
  EXPECT_EQ(Cell(my, ID_WALL_TYPE), "temp");
  EXPECT_EQ(Cell(my, ID_SPAN_TYPE), Tx("IDS_TB_PHGE_PROP_Auto"));
  EXPECT_EQ(table->GetColCount(), (ROWCOL)ID_COUNT);
  EXPECT_EQ(table->GetFrozenCols(), 7u);
  struct Place {
    int id;
    ROWCOL col;
  } places[] = {{ID_ELEM_NO, 1}, {ID_STORY, 2}, {ID_KEYMAP, 3}, {ID_P, 17}, {ID_ALPHA_INPUT, 23}, {ID_AIJ, 24},
                {ID_SPAN, 26},   {ID_ALPHA, 27}, {ID_D + 5, 38}, {ID_INIT_STIFF, 39}, {ID_GAP_M, 42}};
  for (const Place& p : places) EXPECT_EQ(Col(p.id), p.col) << p.id;
  for (int id : {(int)ID_KEYMAP, (int)ID_WALL_TYPE, (int)ID_IJ_SYM, (int)ID_AIJ, (int)ID_SPAN_TYPE, (int)ID_SPAN})
    EXPECT_TRUE(table->IsHiddenByIntend(Col(id))) << id;
  CGXRange covered;
  ASSERT_TRUE(table->GetCoveredCellsRowCol(std::min(my, mz), Col(ID_ELEM_NO), covered));
  EXPECT_EQ(covered.bottom, std::max(my, mz));
  // A FEMA skeleton gives no row here.
  T_PHGT_D fema = TypeOf(6);
  fema.nSkel[HINGE_MY] = PHGT_SKCV_FEMA;
  EXPECT_EQ(table->CountHingeRows(fema), 0);
}

TEST_F(PhgeMulTest, ABilinearRowShowsAndSavesItsPointsInTheSecondAndThirdPlaces) {
  OpenWithDesign();
  auto set = [&](int nInputType) {
    SetType(6, [&](T_PHGT_D& p) {
      p.nInput[HINGE_MY] = 1;
      p.nInputType[HINGE_MY] = nInputType;
      for (int i = 0; i < 6; ++i) p.skcvI[HINGE_MY].mult.dMomentP[i] = i + 1;
    });
  };
  set(1);  // P-deformation: P1 and P2
  ROWCOL r = RowOfKey(6);
  EXPECT_EQ((Texts{Cell(r, ID_P), Cell(r, ID_P + 1), Cell(r, ID_P + 2), Cell(r, ID_P + 3), Cell(r, ID_P + 4)}),
            (Texts{"2", "5", "3", "6", "-"}));
  set(0);  // P-alpha: P1 from the second and fifth places
  r = RowOfKey(6);
  EXPECT_EQ((Texts{Cell(r, ID_P), Cell(r, ID_P + 1), Cell(r, ID_P + 2), Cell(r, ID_P + 5)}),
            (Texts{"2", "5", "-", "-"}));
  EXPECT_FALSE(Style(r, ID_P + 2).GetEnabled());
  ASSERT_TRUE(EditRow(r, ID_P, "7"));
  const double* P = TypeOf(6).skcvI[HINGE_MY].mult.dMomentP;
  EXPECT_EQ((std::vector<double>(P, P + 6)), (std::vector<double>{0, 7, 0, 0, 5, 0}));
}

// A record whose definition and input type lie outside their lists shows
// the lists' first texts, but its own codes decide the choices and the
// points shown: no EI fractions (the definition is not M-theta) and no
// dashes (the input type is neither P-alpha nor P-deformation).
TEST_F(PhgeMulTest, CodesOutsideTheirListsDecideByTheRecordsOwnCode) {
  OpenWithDesign();
  SetType(6, [&](T_PHGT_D& p) {
    p.nDef = 9;
    p.nInput[HINGE_MY] = 1;
    p.nInputType[HINGE_MY] = 9;
    p.skcvI[HINGE_MY].nInitStiff = 4;
    for (int i = 0; i < 6; ++i) p.skcvI[HINGE_MY].mult.dMomentP[i] = i + 1;
  });
  const ROWCOL r = RowOfKey(6);
  ASSERT_NE(r, 0u);
  EXPECT_EQ(Cell(r, ID_DEFIN), Tx("IDS_TB_PHGE_PROP_MTheta"));
  EXPECT_EQ(Cell(r, ID_INIT_STIFF), Tx("IDS_TB_PHGE_PROP_ElasticStiff"));
  EXPECT_EQ(Style(r, ID_INIT_STIFF).GetChoiceList(),
            CString(Tx("IDS_TB_PHGE_PROP_User") + "\n" + Tx("IDS_TB_PHGE_PROP_ElasticStiff") + "\n"));
  EXPECT_EQ((Texts{Cell(r, ID_P), Cell(r, ID_P + 1), Cell(r, ID_P + 2), Cell(r, ID_P + 3), Cell(r, ID_P + 4),
                   Cell(r, ID_P + 5)}),
            (Texts{"2", "5", "3", "6", "1", "4"}));
  // The same hinge by M-theta offers the EI fractions.
  SetType(6, [&](T_PHGT_D& p) { p.nDef = 0; });
  EXPECT_EQ(Style(RowOfKey(6), ID_INIT_STIFF).GetChoiceList(),
            CString(Tx("IDS_TB_PHGE_PROP_6EI") + "\n" + Tx("IDS_TB_PHGE_PROP_3EI") + "\n" +
                    Tx("IDS_TB_PHGE_PROP_2EI") + "\n" + Tx("IDS_TB_PHGE_PROP_User") + "\n"));
}

TEST_F(PhgeMulTest, AYieldSurfaceRowShowsFirstBreakAndYieldMomentsThenDashes) {
  OpenWithDesign();
  struct Case {
    int nMatl, nSkel;
    Texts shown;
  } cases[] = {
      {PHGT_MATL_RC, PHGT_SKCV_TRILINEAR, {"100", "-110", "300", "-310", "-", "-"}},
      {PHGT_MATL_RC, PHGT_SKCV_BILINEAR, {"300", "-310", "-", "-", "-", "-"}},
      {PHGT_MATL_STEEL, PHGT_SKCV_TRILINEAR, {"100", "-110", "300", "-310", "-", "-"}},
  };
  for (const Case& c : cases) {
    SetType(1, [&](T_PHGT_D& p) {
      p.nMatl = c.nMatl;
      p.nSkel[HINGE_MY] = c.nSkel;
      p.ylds.nInput = 1;
      const double m[4] = {100, 300, -110, -310};
      std::copy(m, m + 4, p.ylds.yldI.dMy);
    });
    const ROWCOL r = RowOfKey(1);
    Texts shown;
    for (int n = 0; n < 6; ++n) shown.push_back(Cell(r, ID_P + n));
    EXPECT_EQ(shown, c.shown) << c.nMatl << c.nSkel;
    EXPECT_EQ(Cell(r, ID_INPUT), Tx("IDS_TB_PHGE_PROP_User"));
    EXPECT_TRUE(Style(r, ID_P).GetReadOnly());
    EXPECT_FALSE(Style(r, ID_P + 4).GetEnabled());
  }
}

TEST_F(PhgeMulTest, AlphaInputPreferencesShowThePreferenceAlphas) {
  OpenWithDesign();
  for (int nAlphaInput : {0, 1}) {
    SetType(1, [&](T_PHGT_D& p) {
      p.ylds.nInput = 1;  // the moments are the user's: no automatic alphas
      const double a[6] = {0.5, 0.1, 0.6, 0.4, 0.2, 0.7};
      std::copy(a, a + 6, p.skcvI[HINGE_MY].mult.dAlpha);
      p.skcvI[HINGE_MY].mult.nAlphaInput = nAlphaInput;
    });
    const ROWCOL r = RowOfKey(1);
    Texts alphas;
    for (int n = 0; n < 6; ++n) alphas.push_back(Cell(r, ID_ALPHA + n));
    // The steel My preference of the fixture: a1 = ay = 1, a2 = 0.03.
    EXPECT_EQ(alphas, (nAlphaInput == 0 ? Texts{"1", "1", "1", "1", "0.03", "0.03"}
                                        : Texts{"0.5", "0.4", "0.6", "0.7", "0.1", "0.2"}));
    EXPECT_EQ(Cell(r, ID_ALPHA_INPUT), Tx(nAlphaInput ? "IDS_TB_PHGE_PROP_User" : "IDS_TB_PHGE_PROP_Global"));
  }
}

TEST_F(PhgeMulTest, InputMethodEditsReapplyTheRulesAndAutomaticForcesPAlpha) {
  OpenWithDesign();
  const ROWCOL r = RowOfKey(6);  // automatic, bilinear
  const std::string pAlpha = Tx("IDS_TB_PHGE_PROP_PAlpha"), pDeform = Tx("IDS_TB_PHGE_PROP_PDeform");
  ASSERT_EQ(Cell(r, ID_INPUT), Tx("IDS_TB_PHGE_PROP_Auto"));
  EXPECT_EQ(Cell(r, ID_INPUT_TYPE), pAlpha);
  EXPECT_EQ(Style(r, ID_INPUT_TYPE).GetChoiceList(), CString(pAlpha + "\n"));
  EXPECT_TRUE(Style(r, ID_P).GetReadOnly());
  EXPECT_FALSE(Style(r, ID_PM_TYPE).GetEnabled());
  ASSERT_TRUE(table->SimulateEdit(r, Col(ID_INPUT), Tx("IDS_TB_PHGE_PROP_User").c_str(), FALSE));
  EXPECT_TRUE(Editable(r, ID_P));
  EXPECT_TRUE(Editable(r, ID_PM_TYPE));
  EXPECT_EQ(Style(r, ID_INPUT_TYPE).GetChoiceList(), CString(pAlpha + "\n" + pDeform + "\n"));
  ASSERT_TRUE(table->SimulateEdit(r, Col(ID_INPUT_TYPE), pDeform.c_str(), FALSE));
  EXPECT_TRUE(Editable(r, ID_D));
  EXPECT_FALSE(Style(r, ID_ALPHA).GetEnabled());
  ASSERT_TRUE(table->SimulateEdit(r, Col(ID_INPUT), Tx("IDS_TB_PHGE_PROP_Auto").c_str(), FALSE));
  EXPECT_EQ(Cell(r, ID_INPUT_TYPE), pAlpha);
  EXPECT_FALSE(Style(r, ID_D).GetEnabled());
  EXPECT_TRUE(table->CommitRecordEdit());
  const T_PHGT_D& saved = TypeOf(6);
  EXPECT_EQ(saved.nInput[HINGE_MY], 0);
  EXPECT_EQ(saved.nInputType[HINGE_MY], 0);
  // The distributed definition offers no EI choices.
  EXPECT_EQ(Style(RowOfKey(6), ID_INIT_STIFF).GetChoiceList(),
            CString(Tx("IDS_TB_PHGE_PROP_User") + "\n" + Tx("IDS_TB_PHGE_PROP_ElasticStiff") + "\n"));
}

// ---- Time history -------------------------------------------------------------------------------------------------

using IeheMulTest = MulTest<CTBIeheMUL>;

TEST_F(IeheMulTest, RowsOfEveryModelWithTheHysteresisText) {
  OpenWithDesign();
  ASSERT_EQ(table->GetRowCount(), 3u);
  const ROWCOL i = RowOfKey(1), j = RowOfKey(1, 1), fx = RowOfKey(2);
  ASSERT_TRUE(i && j && fx);
  EXPECT_EQ(Cell(i, ID_LOC), Tx("IDS_TB_PHGE_PROP_IEnd"));
  EXPECT_EQ(Cell(j, ID_LOC), Tx("IDS_TB_PHGE_PROP_JEnd"));
  EXPECT_EQ(Cell(i, ID_SKELETON), Tx("IDS_TB_IEHP_DEGRAD"));
  EXPECT_EQ(Cell(fx, ID_SKELETON), Tx("IDS_TB_IEHP_KINEMA"));
  EXPECT_EQ(Cell(i, ID_WALL_TYPE), "-");
  EXPECT_EQ(Cell(i, ID_SPAN_TYPE), Tx("IDS_TB_PHGE_PROP_Auto"));
  EXPECT_EQ(Cell(i, ID_SPAN), "0");
  EXPECT_EQ(table->GetColCount(), (ROWCOL)ID_COUNT);
  EXPECT_EQ(table->GetValueRowCol(0, Col(ID_SKELETON)), Msg("IDS_TB_IEHE_PROP_Hysteresis"));
  // The kinematic truss hinge is bilinear: its yield strength A sigma_y in
  // P1, the other points "-".
  DBHingeMember m;
  ASSERT_TRUE(DBHingeMemberOf(*DB(), doc->GetUnitCtrl(), Get<CClassIehe>()->Find(2)->aPrelK, m));
  double dP = 0, dD = 0;
  ASSERT_TRUE(DBHingeYieldPoint(m, HINGE_FX, 1, FALSE, dP, dD));
  ASSERT_GT(dP, 0.0);
  EXPECT_NEAR(std::stod(Cell(fx, ID_P)), dP, 1e-9 * dP);
  EXPECT_NEAR(std::stod(Cell(fx, ID_P + 1)), -dP, 1e-9 * dP);
  EXPECT_EQ(Cell(fx, ID_P + 2), "-");
}

TEST_F(IeheMulTest, CellsZeroToFiveShowTheFirstThreePointsOfEachDirection) {
  OpenWithDesign();
  SetUserMy([](T_IEHP_D& p) {
    p.nHyst[HINGE_MY] = IEHP_SKCV_ELASTIC_TETRALINEAR;  // no cell dashed
    for (int k = 0; k < 8; ++k) p.multI[HINGE_MY].dMomentP[k] = k;
    for (int k = 0; k < 8; ++k) p.multI[HINGE_MY].dRotD[k] = 10 + k;
  });
  const ROWCOL r = RowOfKey(1);
  Texts p, d;
  for (int n = 0; n < 6; ++n) p.push_back(Cell(r, ID_P + n)), d.push_back(Cell(r, ID_D + n));
  EXPECT_EQ(p, (Texts{"0", "4", "1", "5", "2", "6"}));
  EXPECT_EQ(d, (Texts{"10", "14", "11", "15", "12", "16"}));
}

TEST_F(IeheMulTest, AWrittenRowOfEveryModelReadsBackUnchanged) {
  OpenWithDesign();
  for (int nCode = 0; nCode < IEHP_SKCV_COUNT; ++nCode) {
    SetUserMy([&](T_IEHP_D& p) {
      p.nHyst[HINGE_MY] = nCode;
      p.nInputType[HINGE_MY] = nCode % 2;
      T_IEHP_MULT& m = p.multI[HINGE_MY];
      m.nPmType = nCode % 3;
      for (int k = 0; k < 8; ++k) m.dMomentP[k] = (k + 1) * (k < 4 ? 1 : -1);
      m.dGapP = 0.5;
      m.nInitStiff = HINGE_K_USER;
      m.dStiff[2] = 1234;
    });
    ROWCOL r = RowOfKey(1);
    const Texts before = RowTexts(r);
    ASSERT_TRUE(table->ModifyRecord(r)) << nCode;
    r = RowOfKey(1);
    EXPECT_EQ(RowTexts(r), before) << "model " << nCode;
    // The fourth points are not shown and keep their values.
    const T_IEHP_MULT& saved = TypeOf(1).multI[HINGE_MY];
    EXPECT_EQ(saved.dMomentP[3], 4.0) << nCode;
    EXPECT_EQ(saved.dMomentP[7], -8.0) << nCode;
  }
}

TEST_F(IeheMulTest, SlipTextsKinematicRowsAndGaps) {
  OpenWithDesign();
  const std::string both = Tx("IDS_TB_PHGE_PROP_Both"), sym = Tx("IDS_TB_PHGE_PROP_Sym");
  struct Case {
    int nCode, nInteract;
    const char* codeKey;
    std::string pm;
    bool bP2, bGaps;  // P2(+) editable in user P-alpha mode; gaps editable
  } cases[] = {
      {30, 0, "IDS_TB_IEHP_KINEMA", both, true, false},  // kinematic text: the normal trilinear model's rules
      {31, 0, "IDS_TB_IEHP_SLIP_BILINEAR", sym, false, false},
      {33, 0, "IDS_TB_IEHP_SLIP_TRILINEAR", both, true, false},
      {1, 2, "IDS_TB_IEHP_KINEMA", sym, false, false},  // P-M-M: a yield-surface row
      {2, 0, "IDS_TB_IEHP_ORIGIN", sym, true, true},
      {3, 0, "IDS_TB_IEHP_PEAK", sym, true, true},
  };
  for (const Case& c : cases) {
    SetUserMy([&](T_IEHP_D& p) {
      p.nHyst[HINGE_MY] = c.nCode;
      p.nInteract = c.nInteract;
      p.ylds.nInput = 1;
    });
    const ROWCOL r = RowOfKey(1);
    EXPECT_EQ(Cell(r, ID_SKELETON), Tx(c.codeKey)) << c.nCode;
    EXPECT_EQ(Cell(r, ID_PM_TYPE), c.pm) << c.nCode;
    EXPECT_EQ(Editable(r, ID_P + 2), c.bP2) << c.nCode;
    EXPECT_EQ(Editable(r, ID_GAP_P), c.bGaps) << c.nCode;
  }
}

// A user's edit of one member's hinge gives that member a hinge type of its
// own: the others of the type keep theirs.
TEST_F(IeheMulTest, AnEditedRowBecomesANewTypeOfItsMemberOnly) {
  OpenWithDesign();
  // A second member on the type of assignment 1.
  const UINT nType = Get<CClassIehe>()->Find(1)->nHingeTypeK;
  const UINT nPMemb = Get<CClassPrel>()->GetPMembKOfPrel(Get<CClassPhge>()->Find(6)->aPrelK[0]);
  CArray<UINT> members;
  members.Add(nPMemb);
  ASSERT_TRUE(Get<CClassIehe>()->TR_Add_Replace(PHGT_MEMB_BC, nType, members));
  table->MakeItemEx(nullptr, -2, 0);
  const UINT nOther = Get<CClassIehe>()->GetKeyOfPMemb(nPMemb);
  ASSERT_NE(nOther, 0u);
  const ROWCOL r = RowOfKey(1);
  const std::string other = Cell(RowOfKey(nOther), ID_P + 2), jEnd = Cell(RowOfKey(1, 1), ID_P + 2);
  ASSERT_TRUE(table->SimulateEdit(r, Col(ID_INPUT), Tx("IDS_TB_PHGE_PROP_User").c_str(), FALSE));
  ASSERT_TRUE(EditRow(r, ID_P + 2, "4321"));
  EXPECT_EQ(Cell(RowOfKey(1), ID_P + 2), "4321");
  EXPECT_EQ(Cell(RowOfKey(1), ID_INPUT), Tx("IDS_TB_PHGE_PROP_User"));
  // The member's other end keeps the values it showed, now as the user's.
  EXPECT_EQ(Cell(RowOfKey(1, 1), ID_INPUT), Tx("IDS_TB_PHGE_PROP_User"));
  EXPECT_EQ(Cell(RowOfKey(1, 1), ID_P + 2), jEnd);
  EXPECT_EQ(Cell(RowOfKey(nOther), ID_P + 2), other);
  EXPECT_EQ(Get<CClassIehe>()->Find(nOther)->nHingeTypeK, nType);
  EXPECT_NE(Get<CClassIehe>()->Find(1)->nHingeTypeK, nType);
}


// On the sample: a sub-beam's time-history hinge edited in user mode (P2(+)
// of one row) becomes that member's own; the other sub-beams of the type
// keep theirs. The columns' moment rows follow their yield surface: their
// P2 cells are not edited.
TEST_F(IeheMulTest, OnTheSampleAnEditedRowChangesThatRowOnly) {
  LoadFile(std::string(ZYN_SOURCE_DIR) + "/samples/tower.json");
  OpenTable();
  const std::string subBeam = "Sub-beam", column = "Column";
  ROWCOL r = 0, nColumnRow = 0;
  for (ROWCOL i = 1; i <= table->GetRowCount() && !(r && nColumnRow); ++i) {
    if (!r && Cell(i, ID_PROP_NAME).rfind(subBeam, 0) == 0) r = i;
    if (!nColumnRow && Cell(i, ID_PROP_NAME).rfind(column, 0) == 0) nColumnRow = i;
  }
  ASSERT_TRUE(r && nColumnRow);
  EXPECT_TRUE(Style(nColumnRow, ID_P + 2).GetReadOnly());
  const std::string name = Cell(r, ID_PROP_NAME), key = Cell(r, ID_KEYMAP), end = Cell(r, ID_LOC);
  std::map<std::string, std::string> others;  // key and end -> P2(+)
  for (ROWCOL i = 1; i <= table->GetRowCount(); ++i)
    if (Cell(i, ID_PROP_NAME) == name && !(Cell(i, ID_KEYMAP) == key && Cell(i, ID_LOC) == end))
      others[Cell(i, ID_KEYMAP) + " " + Cell(i, ID_LOC)] = Cell(i, ID_P + 2);
  ASSERT_GT(others.size(), 1u);
  ASSERT_TRUE(table->SimulateEdit(r, Col(ID_INPUT), Tx("IDS_TB_PHGE_PROP_User").c_str(), FALSE));
  ASSERT_TRUE(EditRow(r, ID_P + 2, "123.45"));
  size_t nSeen = 0;
  for (ROWCOL i = 1; i <= table->GetRowCount(); ++i) {
    const std::string at = Cell(i, ID_KEYMAP) + " " + Cell(i, ID_LOC);
    if (Cell(i, ID_KEYMAP) == key && Cell(i, ID_LOC) == end) {
      EXPECT_EQ(Cell(i, ID_P + 2), "123.45");
      EXPECT_NE(Cell(i, ID_PROP_NAME), name);
    } else if (others.count(at)) {
      EXPECT_EQ(Cell(i, ID_P + 2), others[at]) << at;
      ++nSeen;
    }
  }
  EXPECT_EQ(nSeen, others.size());
}

}  // namespace
