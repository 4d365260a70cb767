// SRC columns and the strong-column-weak-beam check: the design tool's
// formulas on hand-computed sections and a joint, the store's "src" and
// "scwb" kinds and their readers, and the tables 176, 177 and 187 on the
// two-bay fixture given design rows.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "CGXStyle.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "CPostCtrl.h"
#include "CPostDesign.h"
#include "CPostResults.h"
#include "CTBCore.h"
#include "CTBRecHdr.h"
#include "CCheckerCtrl.h"
#include "CUnitCtrl.h"
#include "DesignConcrete.h"
#include "DesignFixture.h"
#include "DesignResults.h"
#include "DesignSrc.h"
#include "MembForceTables.h"
#include "ResultSelection.h"
#include "module/ZYN_tbdll.h"
#include "tables/results/design/CTBPostDgnMaxSRCColmFactor.h"
#include "tables/results/design/CTBPostDgnMaxSRCEBCColmFactor.h"
#include "tables/results/design/CTBPostDgnSCWBResult.h"
#include "zyn_db.h"

namespace {

using nlohmann::json;

// Steel goes in all1 and concrete in all2, moduli and strengths alike in kN/m2. The tests read
// these exact numbers back: 305000 is the limit of the tube's normal stress, and the 355 of the
// grade name sets the web limit 96 sqrt(235/355).
T_MATL_D Composite() {
  T_MATL_D m;
  m.strType = "SRC";
  m.all1.strGrade = "Q355";
  m.all1.dElast = 2.06e8;
  m.all1.dStrength1 = 305000;
  m.all2.dElast = 3.45e7;
  m.all2.dStrength1 = 23100;
  return m;
}

// The outline's sizes go to base1 and the steel's to base2, both in metres. The copies take
// whatever length the vectors have, so neither may be longer than its dDim array; entries beyond
// the vector keep the values T_SECT_D starts with.
T_SECT_D Src(const char* outline, const char* steel, std::vector<double> outer, std::vector<double> dims) {
  T_SECT_D s;
  s.nCategory = 2;
  s.part1.strShape = outline;
  s.part1.base2.strShapeCode = steel;
  std::copy(outer.begin(), outer.end(), s.part1.base1.dDim);
  std::copy(dims.begin(), dims.end(), s.part1.base2.dDim);
  return s;
}

// 900 x 900 encasing an H 500 x 300 x 16 x 25: Aa = 2 (0.3)(0.025) +
// 0.45 (0.016) = 0.0222; fc Ac = 23100 (0.81 - 0.0222), fa Aa = 305000 Aa.
// A filled box 700 x 12: Aa = 0.49 - 0.676^2, Ac = 0.676^2.
TEST(DesignSrcTool, SteelShareConfinementAndNormalStressByHand) {
  ZynSrcSection enc;
  // An empty string means the section was accepted. The assertion stops the test here because
  // everything below reads enc. The flag is false for encased steel and true for a filled tube.
  ASSERT_EQ(ZynSrcSectionOf(Src("RH", "H", {0.9, 0.9}, {0.5, 0.3, 0.016, 0.025}), Composite(), false, enc), "");
  const double Aa = 2 * 0.3 * 0.025 + 0.45 * 0.016;
  EXPECT_NEAR(enc.Aa, Aa, 1e-12);
  // Ten pairs: the value of pair p lies at 2p and its limit at 2p + 1, so an encased column needs
  // all 20 slots.
  double v[20];
  ZynSrcChecks(enc, 3000, 0, 0, 0, 0, v);
  // With Aa = 0.0222 this is 18198 + 6771 = 24969 kN, so the steel share is about 0.27 and the
  // axial ratio 3000 / 24969 about 0.12.
  const double cap = 23100 * (0.81 - Aa) + 305000 * Aa;
  EXPECT_NEAR(v[2 * DBSrcPair::SCY], 305000 * Aa / cap, 1e-12);
  EXPECT_EQ(v[2 * DBSrcPair::SCY], v[2 * DBSrcPair::SCZ]);
  EXPECT_EQ(v[2 * DBSrcPair::SCY + 1], 0.04);
  EXPECT_NEAR(v[2 * DBSrcPair::K], 3000 / cap, 1e-12);
  // The flange's free outstand over its thickness: 0.142 / 0.025 = 5.68.
  EXPECT_NEAR(v[2 * DBSrcPair::BTF], (0.3 - 0.016) / 2 / 0.025, 1e-12);
  EXPECT_NEAR(v[2 * DBSrcPair::HTW + 1], 96 * std::sqrt(235.0 / 355), 1e-12);

  ZynSrcSection box;
  ASSERT_EQ(ZynSrcSectionOf(Src("FB", "B", {0.7, 0.7}, {0.7, 0.7, 0.012, 0.012}), Composite(), true, box), "");
  // Ac is 0.456976 and As 0.033024, which makes the confinement ratio below 10072 / 10556, about
  // 0.954.
  const double Ac = 0.676 * 0.676, As = 0.49 - Ac;
  EXPECT_NEAR(box.Ac, Ac, 1e-12);
  ZynSrcChecks(box, 5000, 0, 0, 400, 0, v);
  EXPECT_NEAR(v[2 * DBSrcPair::ARFC], 305000 * As / (23100 * Ac), 1e-9);
  // Concrete counts in the tube's stiffness by the ratio of the moduli, about 0.167, for the area
  // as well as for the inertia.
  const double n = 3.45e7 / 2.06e8;
  const double Ia = (std::pow(0.7, 4) - std::pow(0.676, 4)) / 12, Ic = std::pow(0.676, 4) / 12;
  // Axial stress plus bending stress on the transformed section: 5000 / 0.10956 is about 45640 and
  // 400 / 0.01577 about 25360, together near 71000 kN/m2 against the steel's 305000. The divisor
  // 0.35 is half the tube's depth.
  EXPECT_NEAR(v[2 * DBSrcPair::F1], 5000 / (As + n * Ac) + 400 / ((Ia + n * Ic) / 0.35), 1e-6);
  EXPECT_EQ(v[2 * DBSrcPair::F1 + 1], 305000);
  EXPECT_NEAR(v[2 * DBSrcPair::TUBE_B], 0.7 / 0.012, 1e-12);
  // The part's K factors lengthen the tube about each axis: its
  // slenderness K L / i grows and nothing else moves; the encased
  // column's steel follows its slenderness (l0 / h 10 against 5.6).
  box.L = enc.L = 5.0;
  double base[20], longer[20];
  ZynSrcChecks(box, 5000, 0, 0, 400, 0, base);
  box.Ky = 1.5;
  ZynSrcChecks(box, 5000, 0, 0, 400, 0, longer);
  // The radius of gyration uses the same transformed section, about 0.2245 m, so the lengthened
  // tube's slenderness is 7.5 / 0.2245, about 33.4.
  const double i = std::sqrt((Ia + n * Ic) / (As + n * Ac));
  EXPECT_NEAR(longer[2 * DBSrcPair::SJB1], 1.5 * 5.0 / i, 1e-9);
  // Exact equality is meant: the inputs of the other entries are the same in both calls, so any
  // difference shows that Ky leaked into another check or into a limit.
  for (int k = 0; k < 20; ++k)
    if (k != 2 * DBSrcPair::SJB1) EXPECT_EQ(longer[k], base[k]) << k;
  ZynSrcChecks(enc, 3000, 0, 0, 1500, 0, base);
  enc.Ky = 1.8;
  ZynSrcChecks(enc, 3000, 0, 0, 1500, 0, longer);
  EXPECT_GT(longer[2 * DBSrcPair::RSY], base[2 * DBSrcPair::RSY]);
  // RS is left out of the comparison together with RSY, as it may move with it; the limits of both
  // pairs must still stay equal.
  for (int k = 0; k < 20; ++k)
    if (k != 2 * DBSrcPair::RSY && k != 2 * DBSrcPair::RS) EXPECT_EQ(longer[k], base[k]) << k;
  // Refusals name why.
  ZynSrcSection bad;
  EXPECT_NE(ZynSrcSectionOf(Src("FB", "H", {0.7, 0.7}, {0.5, 0.3, 0.016, 0.025}), Composite(), true, bad), "");
  T_MATL_D noGrade = Composite();
  // The strengths stay as they were and only the grade name loses its number, so the refusal can
  // come from nothing but the name.
  noGrade.all1.strGrade = "steel";
  EXPECT_NE(ZynSrcSectionOf(Src("RH", "H", {0.9, 0.9}, {0.5, 0.3, 0.016, 0.025}), noGrade, false, bad), "");
}

// 0.6 x 0.6, fc 14300, As 0.001 per face: alpha1 fc b = 8580, h0 0.56.
TEST(DesignSrcTool, ColumnStrengthByTheStressBlock) {
  // Here x is about 0.117, between 2 as' = 0.08 and the cap 0.518 (0.56) = 0.290, so the plain
  // stress block applies. The 0.52 is h0 less as' of 0.04, and 0.26 is h / 2 less 0.04. The result
  // is about 501.7 + 187.2 - 260 = 428.9 kNm.
  const double N = 1000, x = N / 8580;
  EXPECT_NEAR(ZynColumnStrength(0.6, 0.6, 14300, 0.001, N),
              8580 * x * (0.56 - x / 2) + 360000 * 0.001 * 0.52 - N * 0.26, 1e-9);
  // x below 2 as': the steel couple and N's lever.
  EXPECT_NEAR(ZynColumnStrength(0.6, 0.6, 14300, 0.001, 300), 360000 * 0.001 * 0.52 + 300 * 0.26, 1e-9);
  // Capped at xi_b h0.
  const double xb = 0.518 * 0.56;
  // N / 8580 would be 0.583, well over the cap of 0.290. With the capped x the sum is 1032.8 +
  // 187.2 - 1300, about -80, so this case also checks that the strength stops at zero instead of
  // turning negative.
  EXPECT_NEAR(ZynColumnStrength(0.6, 0.6, 14300, 0.001, 5000),
              std::max(8580 * xb * (0.56 - xb / 2) + 187.2 - 5000 * 0.26, 0.0), 1e-9);
}

// A column's least steel per axis: each face 0.2 % of b h, the total the
// grade's minimum ratio of 400 MPa bars split over the two axes.
TEST(DesignSrcTool, ColumnMinimumSteelByGrade) {
  // Two faces at 0.2 % give the floor of 0.004. In this list only grade 1 rises above it, with
  // half of a 0.95 % total; 0 and 7 take the floor too.
  const std::pair<int, double> cases[] = {{0, 0.004}, {1, 0.00475}, {2, 0.004}, {3, 0.004}, {4, 0.004}, {7, 0.004}};
  for (auto [grade, ratio] : cases) EXPECT_DOUBLE_EQ(ZynColumnMinAxisRatio(grade), ratio) << grade;
}

// The rows tables 176, 177 and 187 read. SRC columns: 1 "RH" (fails k:
// flag 0; Rs 0.0125), 2 "P" (fails SCy: flag 6), 3 "EBC" (fails F1: flag
// 0; SJB 0.8 and 0.9), 15 "EPC" (fails), 16 "RH" (passes), 17 "RH" with
// both plate ratios 0 (fails k). Concrete columns 18 (top node 22), 19
// (23), 20 (21) and 21 (11, no joint result); joints 21 (CW 0.9, CCW 1.2,
// z without beams) and 22 (CW 1.3, CCW 1.1; z equal ratios, OK).
void AddRows(json& m) {
  // A reference into the model, so everything below changes the caller's JSON in place. The
  // fixture's first three physical members become the SRC columns 1 to 3.
  json& r = m["results"];
  for (int i = 0; i < 3; ++i) r["pmemb"][i]["matlType"] = "SRC";
  r["pmemb"][0]["sectShape"] = "RH";
  r["pmemb"][1]["sectShape"] = "P";
  r["pmemb"][2]["sectShape"] = "EBC";
  for (auto [k, shape] : {std::pair<UINT, const char*>{15, "EPC"}, {16, "RH"}, {17, "RH"}})
    r["pmemb"].push_back({{"key", k}, {"type", 101}, {"storKey", 2}, {"nodeI", 11}, {"nodeJ", 21},
                          {"matlType", "SRC"}, {"sectShape", shape}, {"length", 3.5}});
  // nodeJ is the column's top node, and a joint row is accepted only if its node is that of its
  // member; the rows for 20 and 18 below therefore name nodes 21 and 22.
  for (auto [k, i, j] : {std::tuple<UINT, UINT, UINT>{18, 12, 22}, {19, 13, 23}, {20, 11, 21}, {21, 1, 11}})
    r["pmemb"].push_back({{"key", k}, {"type", 101}, {"storKey", 2}, {"nodeI", i}, {"nodeJ", j}, {"matlType", "C"},
                          {"length", 3.5}});
  // An encased row carries 20 checks, ten flags and ten combinations. A tube row differs in having
  // 18 checks and nine combinations, but still ten flags.
  auto enc = [](UINT memb, std::vector<double> c, std::vector<int> f) {
    return json{{"memb", memb}, {"checks", c}, {"flags", f}, {"comb", std::vector<int>(10, 1)}};
  };
  auto fill = [](UINT memb, std::vector<double> c, std::vector<int> f) {
    return json{{"memb", memb}, {"checks", c}, {"flags", f}, {"comb", std::vector<int>(9, 1)}};
  };
  // Pairs of value and limit in stored units, kN and m. The steel ratios are fractions here and
  // become percent only in the table.
  const std::vector<double> ok = {0.5, 0.7, 0.0125, 0.05, 0.01, 0.03, 0.0025, 0.03, 100, 900, 50, 900,
                                  0.2, 0.04, 0.2, 0.04, 6, 18.6, 30, 78};
  std::vector<double> p = ok;
  // Entry 12 is the value of pair 6; 0.03 is under its minimum of 0.04, which agrees with the
  // cleared flag 6 of row 2.
  p[12] = 0.03;
  std::vector<double> plain = ok;
  // Entries 16 and 18 are the values of the two plate ratios. Their limits stay, so the table has
  // to blank those cells because of the zero values.
  plain[16] = plain[18] = 0;
  // Nine pairs. The first fails, 400000 against 305000. Pairs 4 and 5 are the two slendernesses,
  // 0.8 and 0.9, under one limit of 80.
  const std::vector<double> tube = {400000, 305000, 1000, 176900, 900, 176900, 0.5, 0.8, 0.8, 80, 0.9, 80,
                                    58.3, 48.8, 58.3, 48.8, 0.95, 0.5};
  json srcRows = json::array(
      {enc(1, {0.75, 0.7, 0.0125, 0.05, 0.01, 0.03, 0.0025, 0.03, 100, 900, 50, 900, 0.2, 0.04, 0.2, 0.04, 6, 18.6, 30, 78},
           {0, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
       enc(2, p, {1, 1, 1, 1, 1, 1, 0, 1, 1, 1}), fill(3, tube, {0, 1, 1, 1, 1, 0, 0, 1, 1, 1}),
       fill(15, tube, {0, 1, 1, 1, 1, 0, 0, 1, 1, 1}), enc(16, ok, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
       enc(17, plain, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1})});
  auto joint = [](UINT memb, UINT node, std::vector<double> c, std::vector<int> st, std::vector<int> comb) {
    return json{{"memb", memb}, {"node", node}, {"checks", c}, {"flags", st}, {"comb", comb}};
  };
  // Five checks for y, five for z, then the required ratio 1.2. Each five holds the column
  // strength, the clockwise and counter-clockwise beam strengths, and the two ratios: 900 / 1000 =
  // 0.9 and 900 / 750 = 1.2. The flags are statuses per axis: 0 no verdict, 1 OK, 2 not OK. Joint
  // 22 fails about y as 1.1 is below 1.2 and passes about z with 1.25.
  json scwbRows = json::array({joint(20, 21, {900, 1000, 750, 0.9, 1.2, 0, 0, 0, 0, 0, 1.2}, {2, 0}, {1, 0}),
                               joint(18, 22, {1300, 1000, 1181.818181818, 1.3, 1.1, 500, 400, 400, 1.25, 1.25, 1.2},
                                     {2, 1}, {2, 2})});
  // Replaces the whole design object, so the rows below are the only design results in the
  // document.
  r["design"] = json::object();
  r["design"]["src"] = srcRows;
  r["design"]["scwb"] = scwbRows;
}

// Each case starts from sound rows and spoils one thing, so the expected error can only come from
// that change. The message must name the row and the field by its JSON path.
TEST(DesignSrcStore, KindsReadWriteAndRefuseBadRowsNamingThem) {
  struct Case {
    const char* why;
    void (*change)(json& design);
    const char* error;
  } cases[] = {
      {"the sound rows", [](json&) {}, nullptr},
      {"a tube row of ten pairs", [](json& d) { d["src"][2]["checks"].push_back(1); d["src"][2]["checks"].push_back(1); },
       "results.design.src[2].checks: expected an array of 18"},
      {"an src row of a concrete column", [](json& d) { d["src"][0]["memb"] = 18; },
       "results.design.src[0].memb: member 18 is not of material SRC"},
      {"a joint off its column's top", [](json& d) { d["scwb"][0]["node"] = 11; },
       "results.design.scwb[0].node: node 11 is not the top node of member 20"},
      {"a status of 3", [](json& d) { d["scwb"][0]["flags"][0] = 3; },
       "results.design.scwb[0].flags[0]: expected an integer from 0 to 2"},
  };
  // A new document for each case keeps a refused load from affecting the next one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    CDBDoc doc;
    const std::string err = LoadChangedFixture(doc, [&](json& m) {
      AddRows(m);
      c.change(m["results"]["design"]);
    });
    // Refused cases end here; only the sound rows go on to the round trip and the readers.
    if (c.error) {
      EXPECT_NE(err.find(c.error), std::string::npos) << err;
      continue;
    }
    ASSERT_EQ(err, "");
    const CPostDesign& d = doc.GetMDBCtrl()->GetPostResults()->Design();
    const int f = CUnitCtrl::STORED_FORCE, l = CUnitCtrl::STORED_LENGTH;
    CPostDesign again;
    // Writing and reading use the same stored units, so the copy must equal the original exactly,
    // without any tolerance.
    DBReadDesign(DBWriteDesign(d, f, l), *doc.GetMDBCtrl()->GetDBPost(), f, l, again);
    EXPECT_TRUE(again == d);
    // The readers, in N and mm.
    ASSERT_TRUE(doc.GetUnitCtrl()->SetUnit(CUnitCtrl::FORCE_N, CUnitCtrl::LENGTH_MM));
    CPostCtrl4Dgn* dgn = doc.GetPostCtrl()->GetDgnCtrl();
    T_RSRC_ELSE rec;
    UINT a = 0, b = 0, cc = 0;
    // The reader returns 1 when the member has a row. The stored limit of 900 kN comes back as
    // 900000 N because the units were switched just before.
    ASSERT_EQ(dgn->GetMaxSrcColmElseFactors(1, a, b, cc, rec, 0), 1);
    EXPECT_NEAR(rec.Vy_g, 900000, 1e-6);
    EXPECT_EQ(rec.SC_min, 0.04);
    EXPECT_EQ(rec.HTw_max, 78);
    ASSERT_EQ(dgn->GetMaxSrcColmElseFactors(3, a, b, cc, rec, 0), 1);
    EXPECT_NEAR(rec.F1, 400, 1e-9);  // kN/m2 -> N/mm2
    EXPECT_EQ(rec.SJB1, 0.8);
    EXPECT_EQ(rec.SJB2, 0.9);
    EXPECT_EQ(rec.ARFc_min, 0.5);
    // Member 4 has no src row, and the reader reports that by returning 0.
    EXPECT_EQ(dgn->GetMaxSrcColmElseFactors(4, a, b, cc, rec, 0), 0);
    // All flags are preset to 1, so the 0 found at index 6 must have been written by IsOK. The
    // return value is 0 since the row has failing checks.
    int flags[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(dgn->IsOK(3, flags), 0);
    EXPECT_EQ(flags[6], 0);
    CPostCtrl4ScwbRatio* scwb = doc.GetPostCtrl()->GetScwbCtrl();
    T_RCBC_D j;
    ASSERT_EQ(scwb->ReadScwbRatioCon(21, j), 1);
    // 900 kNm is 900e6 Nmm: both the force and the length factor of 1000 apply.
    EXPECT_NEAR(j.y.dColm, 900e6, 1e-3);
    EXPECT_EQ(j.y.dRatioCW, 0.9);
    EXPECT_EQ(j.y.nStatus, 2);
    EXPECT_EQ(j.z.nStatus, 0);
    EXPECT_EQ(j.dEta, 1.2);
    EXPECT_EQ(scwb->IsExistScwbResult(13), 0);
    // j still holds joint 21 with its ratio of 1.2, so the zero below shows that a read without a
    // result clears the record rather than leaving old values.
    EXPECT_EQ(scwb->ReadScwbRatioCon(13, j), 0);
    EXPECT_EQ(j.dEta, 0);
  }
}

// Every test gets its own document with the rows of AddRows. The table module is loaded first, and
// a failed assertion in SetUp keeps the test body from running on a half-built fixture.
class DesignSrcTables : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ZYN_tbLoadModule());
    ASSERT_EQ(LoadChangedFixture(doc, AddRows), "");
  }
  // Takes the place of the selection dialog: marks it as opened, then chooses the given keys with
  // an empty list of cases.
  static void Choose(CTBPostDS* ds, const std::vector<UINT>& keys) {
    ds->m_bDlgOpened = 1;
    ChooseObjectsAndCases(ds, keys, {});
  }
  // Sorted, so the comparisons check which keys are shown and not their order in the table.
  static std::vector<UINT> Shown(const CArray<UINT>& a) {
    std::vector<UINT> v(a.GetData(), a.GetData() + a.GetSize());
    std::sort(v.begin(), v.end());
    return v;
  }
  // Record numbers start at 1 while the array starts at 0. A member that is not shown records a
  // failure and yields 0, which is no valid record.
  static int RecordOf(CTBPostDgnMaxDS* ds, UINT m) {
    const CArray<UINT>& shown = ds->GetShownMembers();
    for (int n = 1; n <= shown.GetSize(); ++n)
      if (shown[n - 1] == m) return n;
    ADD_FAILURE() << "member " << m << " not shown";
    return 0;
  }
  // Starts from a blank style, so a text colour can only come from CustomizeCell. A record and
  // field are first turned into a grid cell, since that is what CustomizeCell expects.
  static bool Red(CTBCore& core, CTBDataSrc* ds, int nRec, int f) {
    ROWCOL r = 0, c = 0;
    EXPECT_TRUE(core.GetRecCtrl()->GetRecFldRowCol(nRec, f, r, c));
    CGXStyle style;
    ds->CustomizeCell(r, c, style);
    return style.GetIncludeTextColor() && style.GetTextColor() == RGB(255, 0, 0);
  }
  CDBDoc doc;
};

TEST_F(DesignSrcTables, EncasedTableTakesItsFormShowsPercentAndOneMinimumAndPaintsByFlag) {
  CTBCore core;
  auto* ds = OpenResultTable<CTBPostDgnMaxSRCColmFactor>(core);
  Choose(ds, {1, 2, 3, 15, 16, 17, 18});
  // Not the tubes ("EBC", "EPC"), not the passing 16, not the concrete 18.
  EXPECT_EQ(Shown(ds->GetShownMembers()), (std::vector<UINT>{1, 2, 17}));
  EXPECT_FALSE(ds->IsSRCColumn(0));
  EXPECT_FALSE(ds->IsSRCColumn(3));
  // Drops the first three texts and the last of 24, leaving fields 4 to 23. Index i of the result
  // is therefore field i + 4, the same order as the stored checks.
  auto fields = [&](UINT m) {
    const auto t = RecordTexts(ds, RecordOf(ds, m), 24);
    return std::vector<std::string>(t.begin() + 3, t.end() - 1);
  };
  // Only the three steel ratios and their limits are multiplied by 100, 0.0125 becoming "1.25";
  // the steel shares 0.2 and 0.04 stay fractions.
  const std::vector<std::string> one = {"0.75", "0.7", "1.25", "5", "1", "3", "0.25", "3", "100", "900",
                                        "50",   "900", "0.2",  "0.04", "0.2", "0.04", "6", "18.6", "30", "78"};
  EXPECT_EQ(fields(1), one);
  // "P": the direction ratios "-"; both plate ratios 0: their four cells "-".
  auto two = fields(2);
  EXPECT_EQ(std::vector<std::string>(two.begin() + 4, two.begin() + 8), std::vector<std::string>(4, "-"));
  EXPECT_EQ(two[12], "0.03");
  EXPECT_EQ(two[13], two[15]);
  auto plain = fields(17);
  EXPECT_EQ(std::vector<std::string>(plain.begin() + 16, plain.end()), std::vector<std::string>(4, "-"));
  // Flag p paints the fields 4 + 2p and 5 + 2p, value and limit together. Member 1 has flag 0
  // cleared, giving 4 and 5; member 2 has flag 6 cleared, giving 16 and 17.
  for (int f = 4; f <= 23; ++f) {
    EXPECT_EQ(Red(core, ds, RecordOf(ds, 1), f), f <= 5) << f;
    EXPECT_EQ(Red(core, ds, RecordOf(ds, 2), f), f == 16 || f == 17) << f;
  }
  EXPECT_EQ(core.GetPreRowCount(), 5);
  // The shear group's title and its fields carry the same unit.
  for (int f = 12; f <= 15; ++f) EXPECT_EQ(core.GetRecHdr()->GetField(f)->nUnit, T_RSRC_ELSE::unit[1]) << f;
  EXPECT_EQ(core.GetColHdr()->GetUnit(1, 12), T_RSRC_ELSE::unit[1]);
}

TEST_F(DesignSrcTables, TubeTableShowsTheLargerSlendernessAndPaintsNeitherPlateHeightNorConcrete) {
  CTBCore core;
  auto* ds = OpenResultTable<CTBPostDgnMaxSRCEBCColmFactor>(core);
  Choose(ds, {1, 2, 3, 15, 16});
  // Both filled tubes that fail: the box 3 and the pipe 15.
  EXPECT_EQ(Shown(ds->GetShownMembers()), (std::vector<UINT>{3, 15}));
  const auto t = RecordTexts(ds, RecordOf(ds, 3), 20);
  // Sixteen cells from eighteen stored values: the two slenderness pairs become one that shows the
  // larger, 0.9 against 80. The flags follow the merged order, so flag 5 belongs to the first
  // plate ratio in fields 14 and 15.
  EXPECT_EQ(std::vector<std::string>(t.begin() + 3, t.end() - 1),
            (std::vector<std::string>{"400000", "305000", "1000", "176900", "900", "176900", "0.5", "0.8", "0.9", "80",
                                      "58.3", "48.8", "58.3", "48.8", "0.95", "0.5"}));
  // Flags 0 and 5 cleared (6 too, which no cell shows).
  for (int f = 4; f <= 19; ++f) EXPECT_EQ(Red(core, ds, RecordOf(ds, 3), f), f <= 5 || f == 14 || f == 15) << f;
  EXPECT_EQ(core.GetPreRowCount(), 8);
}

// The tracer is set up before the tables are opened, with member 1 as the only traced one.
TEST_F(DesignSrcTables, TracerOfWallBeamsKeepsUntracedColumnsOutOfBoth) {
  doc.EnableChecker(TRUE);
  doc.GetChekCtrl()->AddTracedMemb(1);
  doc.SetTableID4Checker(34602);
  doc.StartTracerMode();
  CTBCore c1, c2;
  auto* box = OpenResultTable<CTBPostDgnMaxSRCEBCColmFactor>(c1);
  CArray<UINT> offered;
  // The keys on offer are not yet sorted by steel form: member 1 is encased, yet the tube table
  // offers it. The form is applied later, when the shown members are picked.
  box->GetRecordKeys(offered);
  EXPECT_EQ(Shown(offered), (std::vector<UINT>{1}));  // 3 is not traced
  auto* enc = OpenResultTable<CTBPostDgnMaxSRCColmFactor>(c2);
  Choose(enc, {1, 2});
  // Member 2 was chosen by hand and has a record, but loading it returns 0 because it is not
  // traced.
  EXPECT_EQ(enc->LoadResultRecord(RecordOf(enc, 1)), 1);
  EXPECT_EQ(enc->LoadResultRecord(RecordOf(enc, 2)), 0);
}

TEST_F(DesignSrcTables, JointTableRowsPerAxisSmallerRatioRemarksAndNote) {
  // The row is put straight into the results, since the JSON reader refuses a status of 3.
  CPostDesignSrc& src = doc.GetMDBCtrl()->GetPostResults()->Design().Src();
  // Joint 23 (top of column 19): y without a verdict (0), z an unknown
  // status (3).
  DBDesignScwbRow row;
  row.nMemb = 19;
  const double v[11] = {500, 400, 400, 1.25, 1.25, 500, 400, 400, 1.25, 1.25, 1.2};
  std::copy(v, v + 11, row.dValue);
  row.nStatus[0] = 0;
  row.nStatus[1] = 3;
  // A combination of 0 would leave the row's result cells empty, as for z of joint 21, so both
  // axes name one and the remarks can be compared.
  row.nComb[0] = row.nComb[1] = 1;
  src.SetScwb(23, row);
  CTBCore core;
  auto* ds = OpenResultTable<CTBPostDgnSCWBResult>(core);
  Choose(ds, {21, 22, 23, 11});
  EXPECT_EQ(Shown(ds->GetShownNodes()), (std::vector<UINT>{21, 22, 23}));  // 11 has no result
  // Two records for each of the three joints. The joint at position k has y at 2k + 1 and z at 2k
  // + 2, which the loop below relies on.
  ASSERT_EQ(ds->GetResultRecordCount(), 6);
  const std::string ng = CMsgDll::LoadStr("IDS_TB_POSTDISP_NG").str(), ok = CMsgDll::LoadStr("IDS_TB_POSTDISP_OK").str();
  const std::string y = CMsgDll::LoadStr("IDS_TB_POSTDGN_SCWB_RESULT_LOCAL_AXIS_Y").str();
  const std::string z = CMsgDll::LoadStr("IDS_TB_POSTDGN_SCWB_RESULT_LOCAL_AXIS_Z").str();
  const CArray<UINT>& shown = ds->GetShownNodes();
  for (int k = 0; k < shown.GetSize(); ++k) {
    const UINT node = shown[k];
    SCOPED_TRACE(node);
    const auto ry = RecordTexts(ds, 2 * k + 1, 14), rz = RecordTexts(ds, 2 * k + 2, 14);
    EXPECT_EQ(ry[0], std::to_string(node));
    // The joint's own three cells are repeated on the z row, so each row can be read alone.
    EXPECT_EQ(std::vector<std::string>(ry.begin(), ry.begin() + 3), std::vector<std::string>(rz.begin(), rz.begin() + 3));
    EXPECT_EQ(ry[3], y);
    EXPECT_EQ(rz[3], z);
    EXPECT_EQ(ry[13], std::to_string(2 * k + 1));
    // The ratio shown is the smaller of the two directions: 0.9 of 0.9 and 1.2 for joint 21, 1.1
    // of 1.3 and 1.1 for joint 22. The remark follows the stored status alone: 2 not OK, 1 OK, 0 a
    // dash, and the unknown 3 an empty cell.
    struct Want {
      std::string minY, remarkY, minZ, remarkZ;
    } want = node == 21   ? Want{"0.9", ng, "", ""}   // z names no combination: fields 5-14 empty
             : node == 22 ? Want{"1.1", ng, "1.25", ok}
                          : Want{"1.25", "-", "1.25", ""};
    EXPECT_EQ(ry[10], want.minY);
    EXPECT_EQ(ry[12], want.remarkY);
    EXPECT_EQ(rz[10], want.minZ);
    EXPECT_EQ(rz[12], want.remarkZ);
    // Text index 12 is field 13, the remark, and it is the only cell painted, just when the status
    // is not OK.
    for (int f = 4; f <= 13; ++f) {
      EXPECT_EQ(Red(core, ds, 2 * k + 1, f), f == 13 && want.remarkY == ng) << f;
      EXPECT_EQ(Red(core, ds, 2 * k + 2, f), f == 13 && want.remarkZ == ng) << f;
    }
  }
  // The level and the strengths carry their titles' units.
  for (int f : {3, 6, 7, 9}) EXPECT_EQ(core.GetRecHdr()->GetField(f)->nUnit, f == 3 ? 1 : 12) << f;
  EXPECT_EQ(core.GetColHdr()->GetUnit(1, 3), 1);
  EXPECT_EQ(core.GetColHdr()->GetUnit(2, 7), 12);
  EXPECT_EQ(core.GetPreRowCount(), 1);
}

TEST_F(DesignSrcTables, JointTableWithoutCandidatesIsEmptyButForItsNote) {
  CDBDoc none;
  // Turning every column, type 101, into steel leaves no concrete column, so no joint qualifies
  // and the table has to cope with an empty list.
  ASSERT_EQ(LoadChangedFixture(none, [](json& m) {
              for (json& pm : m["results"]["pmemb"])
                if (pm["type"] == 101) pm["matlType"] = "S";
            }),
            "");
  CTBCore core;
  auto* ds = OpenResultTable<CTBPostDgnSCWBResult>(core);
  CArray<UINT> offered;
  ds->GetRecordKeys(offered);
  EXPECT_EQ(offered.GetSize(), 0);
  Choose(ds, {});
  EXPECT_EQ(ds->GetResultRecordCount(), 0);
  EXPECT_EQ(core.GetPreRowCount(), 1);
}

// The text is not handed to a printf call: only the first %g is replaced and %% becomes a single
// percent sign, so stray conversions such as %s cannot read arguments that do not exist. An empty
// text gives the bare number without a leading space.
TEST(DesignScwbNote, AllowableRatioGoesIntoItsPlaceholderOrAfterTheText) {
  struct Case {
    const char* text;
    const char* want;
  } cases[] = {
      {"Allowable ratio: %g", "Allowable ratio: 1.4"},
      {"eta_c %g (%%)", "eta_c 1.4 (%)"},
      {"Allowable ratio", "Allowable ratio 1.4"},          // no placeholder: appended
      {"%s %d %g %g", "%s %d 1.4 %g"},                     // other conversions stay text
      {"", "1.4"},
  };
  for (const Case& c : cases) EXPECT_EQ(CTBPostDgnSCWBResult::AllowRatioText(c.text, 1.4).str(), c.want) << c.text;
}

TEST(DesignScwbNote, EtaFromTheStrictestGradeOfConcreteColumnParts) {
  CDBDoc doc;
  ASSERT_EQ(LoadChangedFixture(doc, [](json&) {}), "");
  CDataBase* model = doc.GetMDBCtrl()->GetModelDB();
  // Checked before any records are added, because the model must hold no grades for the neutral
  // factor 1.0.
  EXPECT_EQ(CSCWBRatio(model).Get_Etac(), 1.0);  // no grades
  CClassPrel* prel = model->Get<CClassPrel>();
  CClassLfeg* lfeg = model->Get<CClassLfeg>();
  const UINT memb[2] = {1001, 1002};
  const int grade[2] = {303, 302};
  // The member record and its grade record are stored under the same key, 100 and then 101. The
  // grades 303 and 302 count as 3 and 2, and the lower number is the stricter, so the second
  // member decides and the factor becomes 1.2.
  for (int i = 0; i < 2; ++i) {
    T_PREL_D p;
    p.nMembK = memb[i];
    ASSERT_TRUE(prel->LoadRecord(100 + i, p));
    T_LFEG_D g;
    g.nStructC = grade[i];
    ASSERT_TRUE(lfeg->LoadRecord(100 + i, g));
  }
  EXPECT_EQ(CSCWBRatio(model).StrictestGrade(), 2);
  EXPECT_EQ(CSCWBRatio(model).Get_Etac(), 1.2);
}

}  // namespace
