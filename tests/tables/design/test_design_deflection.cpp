// The beam and slab deflection checks: the span fractions, governing picks
// and remarks of the deflection tables (178, 179) on hand-computed cases,
// and the design tool's deflection formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <nlohmann/json.hpp>

#include "DesignDeflection.h"
#include "module/ZYN_tbdll.h"
#include "tables/results/design/CTBPostDgnBeamDeflection.h"
#include "tables/results/design/CTBPostDgnSlabDeflection.h"

namespace {

using Beam = CTBPostDgnBeamDeflection;
using Slab = CTBPostDgnSlabDeflection;

std::string Rel(double L, double R) { return Beam::RelativeFraction(L, R).GetString(); }
std::string Allow(double L, double D, long cap = 0) { return Beam::AllowFraction(L, D, cap).GetString(); }

T_RBEM_D Stations(std::initializer_list<double> rel, std::initializer_list<double> allow) {
  T_RBEM_D r;
  int k = 0;
  for (double v : rel) r.serv[k++].dRelDfl = v;
  k = 0;
  for (double a : allow) r.serv[k++].dAllowDfl = a;
  for (; k < T_RBEM_D::kStations; ++k) r.serv[k].dAllowDfl = 20;
  return r;
}

}  // namespace

TEST(DeflectionFractions, RelativeAndAllowableAsFractionsOfTheSpan) {
  struct Case {
    double L, R;
    const char* text;
  } rel[] = {
      {6000, -12, "1/500"},      // shown 12, downward
      {6000, 12, "-1/500"},      // shown -12
      {6000, 0.5, "-1/9999"},    // 12000 capped on the shown-positive side
      {6000, -0.5, "1/12000"},   // uncapped
      {6000, 5e-11, "1/0"},      // no deflection
      {5999.7, -6, "1/1000"},    // 999.95 rounds, then truncates
  };
  for (const Case& c : rel) EXPECT_EQ(Rel(c.L, c.R), c.text) << c.L << " " << c.R;
  EXPECT_EQ(Allow(6000, 24), "1/250");
  EXPECT_EQ(Allow(6000, -24), "1/250");
  EXPECT_EQ(Allow(6000, 0), "1/0");
  // Slab: the shorter of 4000 and 5000, capped at 9999.
  EXPECT_EQ(Allow(4000, 16, 9999), "1/250");
  EXPECT_EQ(Allow(4000, 0.2, 9999), "1/9999");
  EXPECT_EQ(Allow(4000, 0, 9999), "1/0");
}

TEST(DeflectionFractions, GoverningStationsOfAConcreteBeam) {
  // -2.0 at record 3 and +2.0 at record 5: the earlier wins the tie.
  Beam::Governing g = Beam::Govern(Stations({0, 1, -2.0, 1, 2.0, 0, 0, 0, 0}, {}));
  EXPECT_EQ(g.dRel, -2.0);
  // Allowable deflections within 1e-10 keep the earliest; a larger one
  // replaces it.
  g = Beam::Govern(Stations({}, {20, 20 + 5e-11}));
  EXPECT_EQ(g.dAllow, 20);
  g = Beam::Govern(Stations({}, {20, 20 + 5e-11, 25}));
  EXPECT_EQ(g.dAllow, 25);
  // Ratio picks by magnitude: [0.5, 1.2, -0.8] gives 1.2 (NG), [0.9, 1.0]
  // gives 1.0 (OK: not above 1).
  g = Beam::Govern(Stations({10, 24, -16}, {20, 20, 20}));
  EXPECT_DOUBLE_EQ(g.dRatio, 1.2);
  EXPECT_TRUE(Beam::ConcreteFails(g.dRatio));
  g = Beam::Govern(Stations({18, 20}, {20, 20}));
  EXPECT_DOUBLE_EQ(g.dRatio, 1.0);
  EXPECT_FALSE(Beam::ConcreteFails(g.dRatio));
}

TEST(DeflectionFractions, VerdictsCompareMagnitudes) {
  // Mended: a downward deflection 1.5 times the allowable one fails
  // whatever its sign.
  const Beam::Governing g = Beam::Govern(Stations({0, -30}, {20, 20}));
  EXPECT_DOUBLE_EQ(g.dRatio, -1.5);
  EXPECT_TRUE(Beam::ConcreteFails(g.dRatio));
  EXPECT_FALSE(Beam::ConcreteFails(-0.8));
  // Steel: D = 20 against 25 fails; a negative allowable -20 as well; D 0
  // never fails.
  EXPECT_TRUE(Beam::SteelFails(25, 20));
  EXPECT_TRUE(Beam::SteelFails(-25, 20));
  EXPECT_TRUE(Beam::SteelFails(25, -20));
  EXPECT_FALSE(Beam::SteelFails(15, -20));
  EXPECT_FALSE(Beam::SteelFails(25, 0));
  // Slab: reaching the allowable deflection is NG, of either sign.
  EXPECT_FALSE(Slab::Fails(18, 20));
  EXPECT_TRUE(Slab::Fails(20, 20));
  EXPECT_TRUE(Slab::Fails(-25, 20));
  EXPECT_TRUE(Slab::Fails(25, -20));
}

TEST(DeflectionTool, BeamAndSlabFormulasAgainstHandValues) {
  const double L = 6.0, EI = 0.5 * 3.0e7 * (0.3 * 0.6 * 0.6 * 0.6 / 12);  // 0.5 Ec Ig of a C30 B300x600
  // Equal end moments alone: M L^2 / (8 EI) at midspan; 0 at the ends.
  EXPECT_NEAR(ZynBeamDeflection(L / 2, L, -40, -40, 0, EI), -40 * L * L / (8 * EI), 1e-15);
  EXPECT_EQ(ZynBeamDeflection(0, L, -40, -30, 25, EI), 0);
  EXPECT_NEAR(ZynBeamDeflection(L, L, -40, -30, 25, EI), 0, 1e-15);
  // Hogging ends -60 and -40 kNm under w = 20 kN/m: by hand at midspan
  // 5 w L^4 / (384 EI) + L^2 (Mi + Mj) / (16 EI) = (337.5 - 225) / EI.
  EXPECT_NEAR(ZynBeamDeflection(L / 2, L, -60, -40, 20, EI), (5 * 20 * 1296.0 / 384 - 36 * 100 / 16.0) / EI, 1e-12);
  // A square 4 m panel, t 0.12, C30, nu 0.2, q 7 kN/m2: alpha 0.00126,
  // D = 0.5 Ec t^3 / (12 (1 - nu^2)).
  const double D = 0.5 * 3.0e7 * 0.12 * 0.12 * 0.12 / (12 * (1 - 0.04));
  EXPECT_NEAR(ZynSlabDeflection(7, 4, 4, 0.12, 3.0e7, 0.2), 0.00126 * 7 * 256 / D, 1e-15);
  // The coefficient interpolates in its table and tends to the strip's.
  EXPECT_NEAR(ZynFixedPanelAlpha(1.05), 0.00138, 1e-12);
  EXPECT_NEAR(ZynFixedPanelAlpha(2.0), 0.00254, 1e-15);
  EXPECT_LT(ZynFixedPanelAlpha(10), 0.00260);
  EXPECT_GT(ZynFixedPanelAlpha(10), 0.00258);
}

// ---- The store, its readers and the two tables on the two-bay fixture ----
// Beams 4 and 5 (concrete, 6 m between C600x600 columns: clear span 5.4),
// steel beam 11 (5.4), beam 9 made "SRC", beam 10 without rows; slabs 12-14
// added (clear spans 4 and 5).

#include "CClassPMemb.h"
#include "CClassPSlab.h"
#include "CGXStyle.h"
#include "CUnitCtrl.h"
#include "CMDBCtrl.h"
#include "CPostCtrl.h"
#include "CPostDesign.h"
#include "CPostResults.h"
#include "CTBCore.h"
#include "DB_CDataBase.h"
#include "DesignFixture.h"
#include "MembForceTables.h"
#include "ResultSelection.h"

namespace {

std::vector<UINT> KeysOf(const CArray<UINT>& a) { return std::vector<UINT>(a.GetData(), a.GetData() + a.GetSize()); }

// A beam row: the relative deflections of the nine stations, the
// absolute ones 2 mm lower, one allowable deflection and combination.
DBDeflectionRow BeamRow(std::initializer_list<double> rel, double allow, UINT comb) {
  DBDeflectionRow r;
  for (double v : rel) {
    r.comb.push_back(comb);
    r.values.insert(r.values.end(), {v, v - 0.002, allow});
  }
  return r;
}

DBDeflectionRow SlabRow(double d, double a) {
  DBDeflectionRow r;
  r.comb = {1};
  r.values = {d, a};
  return r;
}

class DeflectionTables : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ZYN_tbLoadModule());
    LoadDesignedFixture(doc);
    CDataBase* post = doc.GetMDBCtrl()->GetDBPost();
    CClassPMemb* pm = post->Get<CClassPMemb>();
    T_PMEMB_D m = *pm->Find(9);
    m.strMatlType = "SRC";
    ASSERT_TRUE(pm->TR_Modify(9, m));
    for (UINT k : {12u, 13u, 14u}) {
      T_PMEMB_D s;
      s.nType = 301;
      s.nStorK = 1;
      s.nNodeI = 11;
      s.nNodeJ = 12;
      s.strMatlType = "C";
      ASSERT_TRUE(pm->TR_Add(k, s));
      T_PSLAB_D spans;
      spans.dNet1 = 5.0;
      spans.dNet2 = 4.0;
      ASSERT_TRUE(post->Get<CClassPSlab>()->TR_Add(k, spans));
    }
    CPostDesignDeflection& d = Defl();
    d.Set(CPostDesignDeflection::BEAM, 4,
          BeamRow({0, -0.004, -0.008, -0.010, -0.0108, -0.010, -0.008, -0.004, 0}, 0.0216, 1));
    d.Set(CPostDesignDeflection::BEAM, 5, BeamRow({0, -0.01, -0.02, -0.03, -0.0324, -0.03, -0.02, -0.01, 0}, 0.0216, 1));
    d.Set(CPostDesignDeflection::STEEL, 11, BeamRow({0, -0.005, -0.01, -0.015, -0.02, -0.015, -0.01, -0.005, 0}, 0.0135, 2));
    d.Set(CPostDesignDeflection::SLAB, 12, SlabRow(0.018, 0.02));
    d.Set(CPostDesignDeflection::SLAB, 13, SlabRow(0.02, 0.02));
    d.Set(CPostDesignDeflection::SLAB, 14, SlabRow(0.018, 0.0002));
  }
  CPostDesignDeflection& Defl() { return doc.GetMDBCtrl()->GetPostResults()->Design().Deflection(); }
  static void Choose(CTBPostDS* ds, const std::vector<UINT>& keys) {
    ds->m_bDlgOpened = 1;
    ChooseObjectsAndCases(ds, keys, {});
  }
  static int RecordOf(CTBPostDgnDeflectionDS* ds, UINT m) {
    const CArray<UINT>& shown = ds->GetShownMembers();
    for (int n = 1; n <= shown.GetSize(); ++n)
      if (shown[n - 1] == m) return n;
    ADD_FAILURE() << "member " << m << " not shown";
    return 0;
  }
  CDBDoc doc;
};

}  // namespace

TEST_F(DeflectionTables, ClearSpansAndTheReaders) {
  double l1 = -1, l2 = -1;
  CPostCtrl* post = doc.GetPostCtrl();
  EXPECT_EQ(post->GetMembNetLength(4, l1, l2), 1);
  EXPECT_DOUBLE_EQ(l1, 6.0);
  EXPECT_DOUBLE_EQ(l2, 5.4);  // half of each 0.6 m column off
  EXPECT_EQ(post->GetMembNetLength(9, l1, l2), 1);
  EXPECT_DOUBLE_EQ(l2, 6.0);  // no column at the upper story's ends
  EXPECT_EQ(post->GetMembNetLength(99, l1, l2), 0);
  EXPECT_EQ(l1, 0);
  EXPECT_EQ(l2, 0);

  CPostCtrl4Dgn* dgn = post->GetDgnCtrl();
  T_RBEM_D beam;
  ASSERT_EQ(dgn->ReadConcreteDesignResultBeam(4, beam), 1);
  EXPECT_EQ(beam.serv[4].nLcomKey, 1u);
  EXPECT_DOUBLE_EQ(beam.serv[4].dRelDfl, -0.0108);
  EXPECT_DOUBLE_EQ(beam.serv[4].dAbsDfl, -0.0128);
  EXPECT_DOUBLE_EQ(beam.serv[4].Get_DefRatio(0), -0.5);
  EXPECT_EQ(dgn->ReadConcreteDesignResultBeam(10, beam), 0);
  T_RSTL_D steel;
  ASSERT_EQ(dgn->ReadSteelDesignResult(11, steel), 1);
  EXPECT_EQ(steel.nLcomKey, 2u);
  EXPECT_DOUBLE_EQ(steel.dAllowDfl, 0.0135);
  EXPECT_DOUBLE_EQ(steel.Get_MaxRelativeDfl(), -0.02);
  EXPECT_DOUBLE_EQ(steel.Get_MaxAbsoluteDfl(), -0.022);
  T_RSLB_D slab;
  ASSERT_EQ(dgn->ReadConcreteDesignResultSlab(12, 0, 1, slab), 1);
  EXPECT_DOUBLE_EQ(slab.dDefl, 0.018);
  EXPECT_DOUBLE_EQ(slab.dDeflAllow, 0.02);
  // In millimetres the readers convert.
  ASSERT_TRUE(doc.GetUnitCtrl()->SetUnit(CUnitCtrl::FORCE_KN, CUnitCtrl::LENGTH_MM));
  ASSERT_EQ(dgn->ReadConcreteDesignResultSlab(12, 0, 1, slab), 1);
  EXPECT_NEAR(slab.dDefl, 18, 1e-9);
}

TEST_F(DeflectionTables, TheBlockWritesAndReadsItsDeflectionRows) {
  const CPostDesign& design = doc.GetMDBCtrl()->GetPostResults()->Design();
  DBDeflectionRow in = *Defl().Find(CPostDesignDeflection::BEAM, 4);
  in.inputs = {{"L", 6}, {"L0", 5.4}};
  Defl().Set(CPostDesignDeflection::BEAM, 4, in);
  const nlohmann::json block = DBWriteDesign(design, CUnitCtrl::FORCE_KN, CUnitCtrl::LENGTH_MM);
  ASSERT_TRUE(block.contains("beamServ"));
  EXPECT_DOUBLE_EQ(block["beamServ"][0]["checks"][12].get<double>(), -10.8);  // station 4, mm
  CPostDesign back;
  DBReadDesign(block, *doc.GetMDBCtrl()->GetDBPost(), CUnitCtrl::FORCE_KN, CUnitCtrl::LENGTH_MM, back);
  EXPECT_EQ(back.Deflection().Rows(CPostDesignDeflection::BEAM).size(), 2u);
  const DBDeflectionRow* r = back.Deflection().Find(CPostDesignDeflection::BEAM, 4);
  ASSERT_NE(r, nullptr);
  EXPECT_NEAR(r->values[12], -0.0108, 1e-15);
  EXPECT_NEAR(r->inputs.at("L0"), 5.4, 1e-15);
  // Refused: a slab row naming a beam, a steel row naming a concrete beam.
  for (auto [kind, memb] : {std::pair{"slab", 4}, std::pair{"steelServ", 5}}) {
    nlohmann::json bad = block;
    bad[kind][0]["memb"] = memb;
    CPostDesign none;
    EXPECT_THROW(DBReadDesign(bad, *doc.GetMDBCtrl()->GetDBPost(), CUnitCtrl::FORCE_KN, CUnitCtrl::LENGTH_MM, none),
                 DBFileError)
        << kind;
  }
}

TEST_F(DeflectionTables, TheBeamTableShowsEveryNonSrcBeamWithItsFractionsAndRemark) {
  CTBCore core;
  auto* beams = OpenResultTable<CTBPostDgnBeamDeflection>(core);
  CArray<UINT> offered;
  beams->GetRecordKeys(offered);
  // Beams and sub-beams but the SRC one, and the slabs.
  EXPECT_EQ(KeysOf(offered), (std::vector<UINT>{4, 5, 7, 10, 11, 12, 13, 14}));
  Choose(beams, {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  EXPECT_EQ(KeysOf(beams->GetShownMembers()), (std::vector<UINT>{4, 5, 7, 9, 10, 11}));
  EXPECT_EQ(RecordTexts(beams, RecordOf(beams, 4), 12),
            (std::vector<std::string>{"4", "1F", "3.5", "6", "1.3D+1.5L", "0.0128", "0.0108", "1/500", "1/250", "OK",
                                      "1", "1"}));
  // Mended: 1.5 times the allowable deflection downward fails.
  auto t = RecordTexts(beams, RecordOf(beams, 5), 12);
  EXPECT_EQ(std::vector<std::string>(t.begin() + 6, t.begin() + 10),
            (std::vector<std::string>{"0.0324", "1/166", "1/250", "NG"}));
  t = RecordTexts(beams, RecordOf(beams, 11), 12);
  EXPECT_EQ(std::vector<std::string>(t.begin() + 4, t.begin() + 11),
            (std::vector<std::string>{"1.2D+1.4L", "0.022", "0.02", "1/270", "1/400", "NG", "2"}));
  // SRC and no rows: "-" and no remark.
  for (UINT m : {9u, 10u}) {
    t = RecordTexts(beams, RecordOf(beams, m), 12);
    EXPECT_EQ(std::vector<std::string>(t.begin() + 4, t.begin() + 11),
              (std::vector<std::string>{"-", "-", "-", "-", "-", "", ""}))
        << m;
  }
  // The Remark cells: NG bold red, OK blue.
  core.GetRecCtrl()->DisplayRecords();
  for (auto [m, red] : {std::pair{4u, false}, std::pair{5u, true}}) {
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(core.GetRecCtrl()->GetRecFldRowCol(RecordOf(beams, m), 10, r, c));
    CGXStyle style;
    beams->CustomizeCell(r, c, style);
    EXPECT_EQ(style.GetTextColor(), red ? RGB(255, 0, 0) : RGB(0, 0, 255)) << m;
  }
}

TEST_F(DeflectionTables, TheSlabTableShowsTheDeflectionAgainstTheShorterSpan) {
  CTBCore core;
  auto* slabs = OpenResultTable<CTBPostDgnSlabDeflection>(core);
  Choose(slabs, {4, 12, 13, 14});
  EXPECT_EQ(KeysOf(slabs->GetShownMembers()), (std::vector<UINT>{12, 13, 14}));
  EXPECT_EQ(RecordTexts(slabs, 1, 8),
            (std::vector<std::string>{"12", "1F", "3.5", "0.018000000000000", "0.020000000000000", "1/200", "OK", "1"}));
  auto t = RecordTexts(slabs, 2, 8);
  EXPECT_EQ(t[6], "NG");  // equal to the allowable deflection
  t = RecordTexts(slabs, 3, 8);
  EXPECT_EQ(t[5], "1/9999");  // 20000 capped
  doc.GetPostCtrl()->FailNext("ReadConcreteDesignResultSlab");
  t = RecordTexts(slabs, 1, 8);
  EXPECT_EQ(std::vector<std::string>(t.begin() + 3, t.end()), (std::vector<std::string>{"-", "-", "-", "", "1"}));
}
