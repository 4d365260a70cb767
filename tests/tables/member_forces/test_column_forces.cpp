// The column, wall-column, brace and plate-element force tables on
// tests/fixtures/results_columns.json, and the column-form design forces the
// design tool derives for them. Result members: columns 101 (concrete,
// seismic grade 2, no intermediate sections), 103 (concrete, grade 1, M_1
// and M_2), 109 (steel), 125 (SRC); wall columns 104 (M_1 at half its
// height, no M_2, grade 2) and 105 (wall-member code 4); braces 106
// (concrete), 107 (steel, tension only), 110 (bending), 111 (bending and
// tension only), 126 (SRC); plate elements 201 (four nodes), 202 (three),
// 203 (five) and 204 (an opening slab, type 302). Static cases DL, LL, EX,
// WX; combinations D+L, 1.2D+1.4L, 1.2D+1.3EX, ENV (max/min) and 1.2D+1.4WX.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "CCheckerCtrl.h"
#include "CDBDoc.h"
#include "CTBCore.h"
#include "DesignForces.h"
#include "MembForceTables.h"
#include "ResultSelection.h"
#include "module/ZYN_tbdll.h"
#include "tables/TBTableList.h"
#include "tables/results/member_forces/CTBPostBraceForce.h"
#include "tables/results/member_forces/CTBPostColmForce.h"
#include "tables/results/member_forces/CTBPostSlabForc.h"
#include "tables/results/member_forces/CTBPostWColmForce.h"
#include "zyn_post.h"

namespace {

std::string Fixture(const char* name) { return std::string(ZYN_FIXTURE_DIR) + "/" + name; }

// The fixture's values: static case c, member or element m, station (or
// plate node) k, component j (N, Vy, Vz, T, My, Mz).
double Sta(int c, int m, double k, int j) {
  const double sign = c == 3 && (j == 2 || j == 4) ? -1 : 1;
  return sign * (c * 10 + j) * (1 + 0.125 * k) + m % 7;
}
// 1.2 DL + 1.3 EX and 1.2 DL + 1.4 LL.
double Quake(int m, double k, int j) { return 1.2 * Sta(1, m, k, j) + 1.3 * Sta(3, m, k, j); }
double Gravity(int m, double k, int j) { return 1.2 * Sta(1, m, k, j) + 1.4 * Sta(2, m, k, j); }
// The five shown components: N, Vy, Vz, My, Mz.
constexpr int kShown[5] = {0, 1, 2, 4, 5};

using Values = std::vector<std::optional<double>>;  // nullopt: "-"
Values Five(double (*f)(int, int, double, int), int c, int m, double k) {
  Values v;
  for (int j : kShown) v.push_back(f(c, m, k, j));
  return v;
}
Values Scaled(double (*f)(int, double, int), int m, double k, double eta, bool bMomentsToo) {
  Values v;
  for (int j : kShown) v.push_back(f(m, k, j) * (j == 0 ? 1 : j < 4 || bMomentsToo ? eta : 1));
  return v;
}
const Values kDashes(5, std::nullopt);
// Column 101's force-adjustment factors (its part's records): the first
// table's 1.1 on every force, the second's 1.15 on the moments.
Values Adjusted101(Values v) {
  const double f[5] = {1.1, 1.1, 1.1, 1.1 * 1.15, 1.1 * 1.15};
  for (size_t c = 0; c < v.size(); ++c)
    if (v[c]) *v[c] *= f[c];
  return v;
}

class ColumnTables : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ZYN_tbLoadModule());
    CString err;
    ASSERT_TRUE(doc.LoadModel(Fixture("results_columns.json").c_str(), err)) << err.str();
    ASSERT_GE(ZynComputeDesignForces(doc, err), 1) << err.str();
  }
  template <class T>
  T* Open(CTBCore& core) {
    return OpenResultTable<T>(core);
  }
  static std::vector<UINT> Keys(CTBPostDS* ds) {
    CArray<UINT> keys;
    ds->GetRecordKeys(keys);
    return std::vector<UINT>(keys.GetData(), keys.GetData() + keys.GetSize());
  }
  static std::vector<std::string> Texts(CTBPostDS* ds, int n, int nFields, int nExpect = 1) {
    return RecordTexts(ds, n, nFields, nExpect);
  }
  static std::string Hidden(CTBCore& core, int n, int nRows) { return HiddenRows(core, n, nRows); }
  // Part row j of a column-shaped record: part, load, type, then the five
  // values against what they should show.
  static void ExpectRow(const std::vector<std::string>& t, int j, const char* part, const char* load, const char* type,
                        const Values& v) {
    const size_t f = 3 + 8 * (size_t)j;
    EXPECT_EQ(t[f], part);
    EXPECT_EQ(t[f + 1], load);
    EXPECT_EQ(t[f + 2], type);
    for (size_t c = 0; c < 5; ++c) {
      if (!v[c]) {
        EXPECT_EQ(t[f + 3 + c], "-") << "value " << c;
        continue;
      }
      ASSERT_NE(t[f + 3 + c], "-") << "value " << c;
      EXPECT_NEAR(std::atof(t[f + 3 + c].c_str()), *v[c], 1e-9 * (1 + std::fabs(*v[c]))) << "value " << c;
    }
  }
  T_PDSGN_D* DesignRecord(UINT nMemb, UINT nComb, UINT* pKey = nullptr) {
    CClassPDsgn* dsgn = doc.GetMDBCtrl()->GetDBPost()->Get<CClassPDsgn>();
    CArray<UINT> keys;
    CArray<T_PDSGN_D> recs;
    dsgn->GetList(keys, recs);
    for (int i = 0; i < keys.GetSize(); ++i)
      if (recs[i].nMembK == nMemb && recs[i].nLoadK == nComb && recs[i].nValueType == 1) {
        if (pKey) *pKey = keys[i];
        m_rec = recs[i];
        return &m_rec;
      }
    return nullptr;
  }
  CDBDoc doc;
  T_PDSGN_D m_rec;
};

const std::vector<int> kAllColumnParts = {1, 3, 2, 0, 4, 5};  // Top, M_2, M_1, Bottom, V1, V2

// The six part rows of a column under a static case and a combination: the
// M_1 and M_2 flags, Top reading design position 3, V1 and V2, eta_c by
// grade, the steel and SRC columns.
TEST_F(ColumnTables, ColumnPartRows) {
  CTBCore core;
  CTBPostColmForce* ds = Open<CTBPostColmForce>(core);
  EXPECT_EQ(ds->GetKeyType(), 3);
  EXPECT_EQ(Keys(ds), (std::vector<UINT>{101, 103, 109, 125}));
  EXPECT_EQ(ds->LoadResultRecord(1), 0);  // no load case chosen

  // Default parts: Top, then Bottom; Part_Order the last code, 0. (A
  // choice keeps the stories of the members it shows: 101 and 103 stand in
  // two.)
  ChooseObjectsAndCases(ds, {101, 103}, {{1, 1, 2}});
  std::vector<std::string> t = Texts(ds, 1, 53);
  EXPECT_EQ((std::vector<std::string>(t.begin(), t.begin() + 3)), (std::vector<std::string>{"101", "1F", "3.5"}));
  ExpectRow(t, 0, "Top", "DL", "-", Five(Sta, 1, 101, 8));
  ExpectRow(t, 1, "Bottom", "DL", "-", Five(Sta, 1, 101, 0));
  EXPECT_EQ(t[51], "300001");
  EXPECT_EQ(t[52], "0");
  EXPECT_EQ(Hidden(core, 1, 6), "001111");

  ChoosePartsObjectsAndCases(ds, kAllColumnParts, {101, 103}, {{1, 1, 2}, {3, 10, 2}});
  ASSERT_EQ(ds->GetResultRecordCount(), 4);
  // M_1 and M_2 lie at a third and two thirds of the height.
  struct Case {
    int n, j;
    const char *part, *type;
    Values v;
  };
  const double third = 8.0 / 3;
  const std::vector<Case> cases = {
      // 101, DL: no intermediate sections; V1, V2 "-" (and hidden).
      {1, 0, "Top", "-", Five(Sta, 1, 101, 8)},
      {1, 1, "Upper middle", "-", kDashes},
      {1, 2, "Lower middle", "-", kDashes},
      {1, 3, "Bottom", "-", Five(Sta, 1, 101, 0)},
      {1, 4, "V1", "-", kDashes},
      {1, 5, "V2", "-", kDashes},
      // 101, 1.2D+1.3EX: grade 2, eta_c 1.2 on shears and moments, then its
      // force-adjustment factors; Top reads design position 3; M_1 and M_2
      // still "-"; V1, V2 the amplified end shears |Vy|, |Vz|.
      {2, 0, "Top", "Strength", Adjusted101(Scaled(Quake, 101, 8, 1.2, true))},
      {2, 1, "Upper middle", "Strength", kDashes},
      {2, 2, "Lower middle", "Strength", kDashes},
      {2, 3, "Bottom", "Strength", Adjusted101(Scaled(Quake, 101, 0, 1.2, true))},
      {2, 4, "V1", "Strength",
       Adjusted101({0.0, std::fabs(1.2 * Quake(101, 0, 1)), std::fabs(1.2 * Quake(101, 0, 2)), 0.0, 0.0})},
      {2, 5, "V2", "Strength",
       Adjusted101({0.0, std::fabs(1.2 * Quake(101, 8, 1)), std::fabs(1.2 * Quake(101, 8, 2)), 0.0, 0.0})},
      // 103: both sections; grade 1, eta_c 1.4.
      {3, 1, "Upper middle", "-", Five(Sta, 1, 103, 2 * third)},
      {3, 2, "Lower middle", "-", Five(Sta, 1, 103, third)},
      {4, 1, "Upper middle", "Strength", Scaled(Quake, 103, 2 * third, 1.4, true)},
      {4, 2, "Lower middle", "Strength", Scaled(Quake, 103, third, 1.4, true)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + " " + c.part);
    t = Texts(ds, c.n, 53);
    ExpectRow(t, c.j, c.part, c.n % 2 ? "DL" : "1.2D+1.3EX", c.type, c.v);
    EXPECT_EQ(t[52], "5");
  }
  EXPECT_EQ(Hidden(core, 1, 6), "000011");
  EXPECT_EQ(Hidden(core, 2, 6), "000000");

  // Steel: the steel record's first six stations, not amplified; SRC: its
  // own design records (no grade in its material: eta 1).
  ChoosePartsObjectsAndCases(ds, {0, 1, 4}, {109, 125}, {{3, 10, 2}});
  t = Texts(ds, 1, 53);
  ExpectRow(t, 0, "Bottom", "1.2D+1.3EX", "Strength", Scaled(Quake, 109, 0, 1.0, true));
  ExpectRow(t, 1, "Top", "1.2D+1.3EX", "Strength", Scaled(Quake, 109, 8, 1.0, true));
  ExpectRow(t, 2, "V1", "1.2D+1.3EX", "Strength", {0.0, std::fabs(Quake(109, 0, 1)), std::fabs(Quake(109, 0, 2)), 0.0, 0.0});
  t = Texts(ds, 2, 53);
  ExpectRow(t, 1, "Top", "1.2D+1.3EX", "Strength", Scaled(Quake, 125, 8, 1.0, true));
}

// Mends: an unmapped design kind writes "-", not the previous record's
// Type; the column table clears the nonlinear-result flag; a design record
// the table cannot read shows "-".
TEST_F(ColumnTables, UnmappedKindsStaleFlagsAndMissingDesign) {
  CTBCore core;
  CTBPostColmForce* ds = Open<CTBPostColmForce>(core);
  std::vector<CString> t(53);
  ds->GetRecordTexts(t.data());  // no record loaded yet
  for (const CString& s : t) EXPECT_TRUE(s.IsEmpty());

  UINT nKey = 0;
  T_PDSGN_D* r = DesignRecord(103, 2, &nKey);
  ASSERT_NE(r, nullptr);
  for (T_PDSGN_POS& p : r->aPos) p.nKind = 7;
  CClassPDsgn* dsgn = doc.GetMDBCtrl()->GetDBPost()->Get<CClassPDsgn>();
  ASSERT_TRUE(dsgn->TR_Modify(nKey, *r));
  ChoosePartsObjectsAndCases(ds, {0}, {101, 103}, {{2, 10, 2}});
  ASSERT_EQ(ds->LoadResultRecord(1), 1);
  ds->GetRecordTexts(t.data());
  EXPECT_EQ(t[5].str(), "Strength");
  ASSERT_EQ(ds->LoadResultRecord(2), 1);
  ds->GetRecordTexts(t.data());  // the same array, as the core reuses it
  EXPECT_EQ(t[5].str(), "-");

  doc.GetPostCtrl()->m_nNonlinearResult = 1;
  ds->LoadResultRecord(1);
  EXPECT_EQ(doc.GetPostCtrl()->m_nNonlinearResult, 0);

  ASSERT_NE(DesignRecord(101, 2, &nKey), nullptr);
  ASSERT_TRUE(dsgn->TR_Del(nKey));
  std::vector<std::string> s = Texts(ds, 1, 53);
  ExpectRow(s, 0, "Bottom", "1.2D+1.4L", "-", kDashes);
}

TEST_F(ColumnTables, TracerModeLoadsOnlyTheCheckersColumns) {
  CTBCore core;
  doc.SetTableID4Checker(33789);
  doc.StartTracerMode();
  doc.GetChekCtrl()->AddTracedMemb(103);
  CTBPostColmForce* ds = Open<CTBPostColmForce>(core);
  EXPECT_EQ(Keys(ds), (std::vector<UINT>{103}));
  // A column that reached the list otherwise still loads nothing.
  ChooseObjectsAndCases(ds, {103}, {{1, 1, 2}});
  ds->m_aRecordKeys.InsertAt(0, 101u);
  EXPECT_EQ(ds->LoadResultRecord(1), 0);
  EXPECT_EQ(ds->LoadResultRecord(2), 1);
}

TEST_F(ColumnTables, WallColumnsGateTheirSectionsByTheWallsHeights) {
  CTBCore core;
  CTBPostWColmForce* ds = Open<CTBPostWColmForce>(core);
  EXPECT_EQ(Keys(ds), (std::vector<UINT>{104, 105}));
  ChoosePartsObjectsAndCases(ds, kAllColumnParts, {104, 105}, {{1, 1, 2}, {3, 10, 2}});
  // A wall has its bottom and top cuts; M_1 at half the height is linear
  // between them; no M_2.
  Values mid;
  for (int j : kShown) mid.push_back((Sta(1, 104, 0, j) + Sta(1, 104, 8, j)) / 2);
  std::vector<std::string> t = Texts(ds, 1, 53);
  ExpectRow(t, 0, "Top", "DL", "-", Five(Sta, 1, 104, 8));
  ExpectRow(t, 1, "Upper middle", "DL", "-", kDashes);
  ExpectRow(t, 2, "Lower middle", "DL", "-", mid);
  ExpectRow(t, 4, "V1", "DL", "-", kDashes);
  EXPECT_EQ(Hidden(core, 1, 6), "000011");
  // Under 1.2D+1.3EX: grade 2, eta_vw 1.4 on the shears only; V1 shows,
  // V2 (no M_2) does not.
  t = Texts(ds, 2, 53);
  ExpectRow(t, 3, "Bottom", "1.2D+1.3EX", "Strength", Scaled(Quake, 104, 0, 1.4, false));
  ExpectRow(t, 1, "Upper middle", "1.2D+1.3EX", "Strength", kDashes);
  ExpectRow(t, 4, "V1", "1.2D+1.3EX", "Strength", {0.0, std::fabs(1.4 * Quake(104, 0, 1)), std::fabs(1.4 * Quake(104, 0, 2)), 0.0, 0.0});
  ExpectRow(t, 5, "V2", "1.2D+1.3EX", "Strength", kDashes);
  // Code 4: its forces show under the static case; under the combination
  // its block is hidden and does not load.
  t = Texts(ds, 3, 53);
  ExpectRow(t, 0, "Top", "DL", "-", Five(Sta, 1, 105, 8));
  Texts(ds, 4, 53, 0);
  EXPECT_EQ(Hidden(core, 4, 6), "111111");

  // The wall's own kind texts: 14 strength, 101 and above air defence,
  // others "-"; a design record that cannot be read shows "-".
  UINT nKey = 0;
  CClassPDsgn* dsgn = doc.GetMDBCtrl()->GetDBPost()->Get<CClassPDsgn>();
  for (auto [nKind, text] : std::vector<std::pair<int, const char*>>{{14, "Strength"}, {150, "Air defense"}, {5, "-"}}) {
    T_PDSGN_D* r = DesignRecord(104, 3, &nKey);
    ASSERT_NE(r, nullptr);
    for (T_PDSGN_POS& p : r->aPos) p.nKind = nKind;
    ASSERT_TRUE(dsgn->TR_Modify(nKey, *r));
    EXPECT_EQ(Texts(ds, 2, 53)[5], text) << nKind;
  }
  ASSERT_TRUE(dsgn->TR_Del(nKey));
  ExpectRow(Texts(ds, 2, 53), 0, "Top", "1.2D+1.3EX", "-", kDashes);
  // A member of another type does not load.
  ds->m_aRecordKeys.SetAt(0, 101);
  EXPECT_EQ(ds->LoadResultRecord(1), 0);
}

TEST_F(ColumnTables, BracesShowTheirBehaviourAndNOnlyUnlessTheyBend) {
  CTBCore core;
  CTBPostBraceForce* ds = Open<CTBPostBraceForce>(core);
  EXPECT_EQ(Keys(ds), (std::vector<UINT>{106, 107, 110, 111, 126}));
  ChooseObjectsAndCases(ds, {106, 107, 110, 111}, {{1, 1, 2}});
  auto nOnly = [](int m, double k) { return Values{Sta(1, m, k, 0), std::nullopt, std::nullopt, std::nullopt, std::nullopt}; };
  struct Case {
    int n;
    const char* type;
    Values i, j;
  };
  for (const Case& c : {Case{1, "General", nOnly(106, 0), nOnly(106, 8)}, Case{2, "Tension only", nOnly(107, 0), nOnly(107, 8)},
                        Case{3, "Bending", Five(Sta, 1, 110, 0), Five(Sta, 1, 110, 8)},
                        Case{4, "-", nOnly(111, 0), nOnly(111, 8)}}) {
    SCOPED_TRACE(c.n);
    std::vector<std::string> t = Texts(ds, c.n, 37);
    ExpectRow(t, 0, "i", "DL", c.type, c.i);
    ExpectRow(t, 1, "j", "DL", c.type, c.j);
    EXPECT_EQ(t[36], "1");  // the default parts i, j: the last code
    EXPECT_EQ(Hidden(core, c.n, 4), "0011");
  }
  // Under a combination: design forces by material (as analysed, kinds
  // carried over from a steel record); V1 and V2 show their Type and no
  // values; an SRC brace has none.
  ChoosePartsObjectsAndCases(ds, {0, 1, 2, 3}, {106, 107, 110, 126}, {{3, 10, 2}});
  std::vector<std::string> t = Texts(ds, 1, 37);
  ExpectRow(t, 1, "j", "1.2D+1.3EX", "Strength", {Quake(106, 8, 0), std::nullopt, std::nullopt, std::nullopt, std::nullopt});
  ExpectRow(t, 2, "V1", "1.2D+1.3EX", "Strength", kDashes);
  ExpectRow(t, 3, "V2", "1.2D+1.3EX", "Strength", kDashes);
  EXPECT_EQ(Hidden(core, 1, 4), "0000");
  ExpectRow(Texts(ds, 2, 37), 0, "i", "1.2D+1.3EX", "Strength",
            {Quake(107, 0, 0), std::nullopt, std::nullopt, std::nullopt, std::nullopt});
  ExpectRow(Texts(ds, 3, 37), 1, "j", "1.2D+1.3EX", "Strength", Scaled(Quake, 110, 8, 1.0, true));
  t = Texts(ds, 4, 37);
  ExpectRow(t, 0, "i", "1.2D+1.3EX", "-", kDashes);
  ExpectRow(t, 2, "V1", "1.2D+1.3EX", "-", kDashes);
}

TEST_F(ColumnTables, PlateNodesFollowTheirElementsOrderAndTheChosenCases) {
  CTBCore core;
  CTBPostSlabForc* ds = Open<CTBPostSlabForc>(core);
  EXPECT_EQ(ds->GetKeyType(), 2);
  EXPECT_EQ(ds->m_aElemNodes.GetSize(), 12);  // 4 + 3 + 5, not the opening slab
  ds->MakeRecords();
  EXPECT_EQ(ds->m_aElemNodes.GetSize(), 12);  // again: each node once
  EXPECT_EQ(ds->GetResultRecordCount(), 0);
  EXPECT_EQ(ds->LoadResultRecord(1), 0);
  std::vector<CString> none(12);
  ds->GetRecordTexts(none.data());  // no record loaded
  for (const CString& s : none) EXPECT_TRUE(s.IsEmpty());

  // A four-node and a three-node plate (and one of another type) under DL
  // and LL: seven entries, two records each, node then case.
  ChooseObjectsAndCases(ds, {201, 202, 204}, {{1, 1, 2}, {2, 1, 2}});
  EXPECT_EQ(Keys(ds), (std::vector<UINT>{201, 202}));
  ASSERT_EQ(ds->GetResultRecordCount(), 14);
  struct Row {
    int n;
    const char *elem, *load, *node;
    int c, k;
  };
  for (const Row& r : {Row{1, "201", "DL", "1", 1, 0}, Row{2, "201", "LL", "1", 2, 0}, Row{3, "201", "DL", "2", 1, 1},
                       Row{8, "201", "LL", "4", 2, 3}, Row{9, "202", "DL", "4", 1, 0}, Row{14, "202", "LL", "2", 2, 2}}) {
    SCOPED_TRACE(r.n);
    std::vector<std::string> t = Texts(ds, r.n, 12);
    EXPECT_EQ((std::vector<std::string>{t[0], t[1], t[3], t[4]}), (std::vector<std::string>{r.elem, "2F", r.load, r.node}));
    EXPECT_EQ(t[2], "7");  // the story's top level
    for (int j = 0; j < 6; ++j) EXPECT_EQ(std::atof(t[5 + (size_t)j].c_str()), Sta(r.c, std::atoi(r.elem), r.k, j)) << j;
    EXPECT_EQ(t[11], r.c == 1 ? "300001" : "300002");
  }

  // The fifth node of an element has no forces of its own: 0.
  ChooseObjectsAndCases(ds, {203}, {{1, 1, 2}});
  std::vector<std::string> t = Texts(ds, 5, 12);
  EXPECT_EQ(t[4], "2");
  for (int j = 0; j < 6; ++j) EXPECT_EQ(t[5 + (size_t)j], "0");

  // The value type picks the image: -1 the second, 0 the third.
  CPostCtrl* post = doc.GetPostCtrl();
  T_PLCOM_D comb;
  post->MakeLoadComb(10, 4, comb);
  post->SelectLoadComb(comb, 0, 0);
  T_STRP_DL mn, all;
  ASSERT_TRUE(post->GetStrp_L(203, nullptr, &mn, &all, 0));
  ASSERT_NE(mn.dNode[0][2], all.dNode[0][2]);
  ChooseObjectsAndCases(ds, {203}, {{4, 10, -1}, {4, 10, 0}});
  t = Texts(ds, 1, 12);
  EXPECT_NEAR(std::atof(t[7].c_str()), mn.dNode[0][2], 1e-9);
  EXPECT_EQ(t[11], "3100004");
  t = Texts(ds, 2, 12);
  EXPECT_NEAR(std::atof(t[7].c_str()), all.dNode[0][2], 1e-9);
  EXPECT_EQ(t[11], "3200004");

  // Once the list no longer holds the record loaded last, its texts write
  // nothing.
  ChooseObjectsAndCases(ds, {204}, {{1, 1, 2}});
  ds->GetRecordTexts(none.data());
  for (const CString& s : none) EXPECT_TRUE(s.IsEmpty());
}

TEST_F(ColumnTables, DesignToolColumnFormsAndFactors) {
  CArray<UINT> keys;
  CArray<T_PDSGN_D> recs;
  doc.GetMDBCtrl()->GetDBPost()->Get<CClassPDsgn>()->GetList(keys, recs);
  auto find = [&](UINT m, UINT c, int vt) -> const T_PDSGN_D* {
    for (int i = 0; i < recs.GetSize(); ++i)
      if (recs[i].nMembK == m && recs[i].nLoadK == c && recs[i].nValueType == vt) return &recs[i];
    return nullptr;
  };
  struct Form {
    UINT m;
    int nForm, nPos;
  };
  for (const Form& f : {Form{101, T_PDSGN_D::FORM_COLM, 6}, Form{125, T_PDSGN_D::FORM_SRCCOLM, 6},
                        Form{109, T_PDSGN_D::FORM_STEEL, 9}, Form{104, T_PDSGN_D::FORM_WALL, 6},
                        Form{106, T_PDSGN_D::FORM_BRCE, 6}, Form{107, T_PDSGN_D::FORM_STEEL, 9}}) {
    SCOPED_TRACE(f.m);
    const T_PDSGN_D* r = find(f.m, 3, 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->nForm, f.nForm);
    EXPECT_EQ(r->aPos.GetSize(), f.nPos);
  }
  // None for a wall of code 4 and an SRC brace.
  for (UINT m : {105u, 126u}) EXPECT_EQ(find(m, 2, 1), nullptr) << m;
  // Outside earthquake combinations nothing is amplified; the envelope
  // gets three sides.
  EXPECT_EQ(find(103, 2, 1)->aPos[0].dVy, Gravity(103, 0, 1));
  EXPECT_EQ(find(104, 2, 1)->aPos[3].dVz, Gravity(104, 8, 2));
  for (int vt : {1, -1, 0}) EXPECT_NE(find(101, 4, vt), nullptr) << vt;
  // Under kind 13 a brace stays as analysed, a wall's moments too.
  EXPECT_EQ(find(110, 3, 1)->aPos[3].dVy, Quake(110, 8, 1));
  EXPECT_EQ(find(104, 3, 1)->aPos[0].dM1, Quake(104, 0, 4));
}

}  // namespace
