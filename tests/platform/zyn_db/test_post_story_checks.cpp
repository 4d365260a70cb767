// The story checks of the post database: the plastic moment of a member
// (section moduli, equivalent yield stress), the stability records of a
// frame and of another structure, and the yield strength records, on a
// hand-made tower of three stories over a base story.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <nlohmann/json.hpp>
#include <vector>

#include "CStoryResultPost.h"
#include "DBPlasticMoment.h"
#include "DBTestSupport.h"

namespace {

// C30: 0.6 fc; the 600 x 600 column's Zp = b h^2 / 4.
constexpr double kConcreteSigma = 0.6 * 14300;
constexpr double kColumnMp = 0.6 * 0.6 * 0.6 / 4 * kConcreteSigma;
// The Q355 pipe 273 x 12 at 355 MPa.
const double kPipeArea = std::numbers::pi / 4 * (0.273 * 0.273 - 0.249 * 0.249);

// The fixture with the model type given.
std::string FixtureText(int nModelType) {
  std::ifstream in(FixturePath("results_story_checks.json"));
  nlohmann::json model = nlohmann::json::parse(in);
  model["mctl"][0]["modelType"] = nModelType;
  return model.dump();
}

class PostStoryChecks : public ::testing::Test {
 protected:
  void Load(int nModelType = 0) {
    CString err;
    ASSERT_TRUE(doc.LoadModelFromText(FixtureText(nModelType), err)) << err.str();
  }
  template <class Rec>
  std::vector<Rec> Read(int (CStoryResultPost::*get)(int, UINT, CArray<Rec>&), UINT key) {
    CArray<Rec> out;
    (reader.*get)(1, key, out);
    return std::vector<Rec>(out.GetData(), out.GetData() + out.GetSize());
  }
  const DB_CDataBase& Model() { return *doc.GetMDBCtrl()->GetModelDB(); }
  CDBDoc doc;
  CStoryResultPost reader;
};

TEST_F(PostStoryChecks, ThePlasticMomentIsTheSectionsModulusTimesTheMaterialsYieldStress) {
  Load();
  DBPlasticMoment c;
  ASSERT_TRUE(DBMemberPlasticMoment(Model(), 1, doc.GetUnitCtrl(), c));
  EXPECT_NEAR(c.dZpY, 0.054, 1e-12);
  EXPECT_NEAR(c.dZpZ, 0.054, 1e-12);
  EXPECT_DOUBLE_EQ(c.dSigmaY, kConcreteSigma);
  EXPECT_NEAR(c.dMpY, kColumnMp, 1e-9);
  // The brace: a Q355 grade yields at 355 MPa, not at its stored design
  // strength.
  DBPlasticMoment b;
  ASSERT_TRUE(DBMemberPlasticMoment(Model(), 4, doc.GetUnitCtrl(), b));
  EXPECT_DOUBLE_EQ(b.dSigmaY, 355000);
  EXPECT_NEAR(b.dArea, kPipeArea, 1e-12);
  const double D = 0.273, d = 0.249;
  EXPECT_NEAR(b.dZpY, (D * D * D - d * d * d) / 6, 1e-12);
  EXPECT_DOUBLE_EQ(b.dMpZ, b.dZpZ * b.dSigmaY);
  // No plastic moment for a wall (a thickness) or a missing member.
  for (UINT key : {3u, 99u}) {
    DBPlasticMoment none;
    none.dMpY = 1;
    EXPECT_FALSE(DBMemberPlasticMoment(Model(), key, doc.GetUnitCtrl(), none)) << key;
    EXPECT_EQ(none.dMpY, 0) << key;
  }
  // Current units: N and mm.
  ASSERT_TRUE(doc.ChangeUnit(CUnitCtrl::FORCE_N, CUnitCtrl::LENGTH_MM));
  ASSERT_TRUE(DBMemberPlasticMoment(Model(), 4, doc.GetUnitCtrl(), b));
  EXPECT_NEAR(b.dSigmaY, 355, 1e-9);
  ASSERT_TRUE(DBMemberPlasticMoment(Model(), 1, doc.GetUnitCtrl(), c));
  EXPECT_NEAR(c.dMpY, kColumnMp * 1e6, 1e-3);
}

TEST_F(PostStoryChecks, EquivalentYieldStressByMaterialKind) {
  T_MATL_D m;
  m.all1.dStrength1 = 20000;
  m.all2.dStrength1 = 30000;
  struct Case {
    const char* type;
    const char* grade;
    double sigma;
  } cases[] = {{"C", "C40", 0.6 * 20000}, {"SRC", "Q355", 0.6 * 30000}, {"S", "Q235", 235000},
               {"S", "", 20000},          {"U", "", 20000},             {"S", "S275", 20000}};
  for (const Case& c : cases) {
    m.strType = c.type;
    m.all1.strGrade = c.grade;
    EXPECT_DOUBLE_EQ(DBEquivalentYieldStress(m, nullptr), c.sigma) << c.type << " " << c.grade;
  }
}

TEST_F(PostStoryChecks, AFramesStoryStiffnessIsItsShearOverItsDriftAndTheVerdictsFollowTheThresholds) {
  Load();
  std::vector<T_PSTC_D> ex = Read(&CStoryResultPost::GetSTC, 1);
  ASSERT_EQ(ex.size(), 3u);  // B1 is a base story
  const UINT stories[] = {4, 3, 2};
  const double shear[] = {700, 200, 300}, drift[] = {0.001, 0.0015, 0.003}, weight[] = {1000, 2000, 3000};
  for (size_t i = 0; i < 3; ++i) {
    const T_PSTC_D& r = ex[i];
    EXPECT_EQ(r.nSeq, (int)i + 1);
    EXPECT_EQ(r.nMdulK, 1u);
    EXPECT_EQ(r.nStorK, stories[i]);
    EXPECT_NEAR(r.dStiff, shear[i] / drift[i], 1e-6) << i;
    EXPECT_EQ(r.dHeight, 3);
    EXPECT_EQ(r.dSumG, weight[i]);
    EXPECT_NEAR(r.dRatio, r.dStiff * 3 / weight[i], 1e-9) << i;
    EXPECT_EQ(r.nStable, 1);
    EXPECT_EQ(r.nPDelta, 0);
    EXPECT_EQ(r.dStableLimit, 10);
    EXPECT_EQ(r.dPDeltaLimit, 20);
  }
  // WX: 3F has no drift; 2F 20 / 0.002 gives 15 (stable, P-Delta); 1F
  // 30 / 0.01 gives 3 (unstable).
  std::vector<T_PSTC_D> wx = Read(&CStoryResultPost::GetSTC, 2);
  ASSERT_EQ(wx.size(), 3u);
  EXPECT_EQ(wx[0].dStiff, -1);
  EXPECT_EQ(wx[0].dRatio, 0);
  EXPECT_EQ(wx[0].nStable, 2);
  EXPECT_EQ(wx[0].nPDelta, 2);
  EXPECT_NEAR(wx[1].dRatio, 15, 1e-9);
  EXPECT_EQ(wx[1].nStable, 1);
  EXPECT_EQ(wx[1].nPDelta, 1);
  EXPECT_NEAR(wx[2].dRatio, 3, 1e-9);
  EXPECT_EQ(wx[2].nStable, 0);
  EXPECT_EQ(wx[2].nPDelta, 1);
  // EY runs in Y.
  std::vector<T_PSTC_D> ey = Read(&CStoryResultPost::GetSTC, 4);
  ASSERT_EQ(ey.size(), 3u);
  EXPECT_NEAR(ey[2].dStiff, 50 / 0.002, 1e-6);
  // A unit change: stiffness in N/mm, heights in mm, weights in N.
  ASSERT_TRUE(doc.ChangeUnit(CUnitCtrl::FORCE_N, CUnitCtrl::LENGTH_MM));
  std::vector<T_PSTC_D> mm = Read(&CStoryResultPost::GetSTC, 1);
  ASSERT_EQ(mm.size(), 3u);
  EXPECT_NEAR(mm[0].dStiff, 700.0 / 0.001, 1e-6);  // kN/m = N/mm
  EXPECT_NEAR(mm[0].dHeight, 3000, 1e-9);
  EXPECT_NEAR(mm[0].dRatio, ex[0].dRatio, 1e-9);
  // Nothing for a case the results do not hold.
  EXPECT_TRUE(Read(&CStoryResultPost::GetSTC, 3).empty());
}

TEST_F(PostStoryChecks, AnotherStructureIsCheckedPerModuleAsACantilever) {
  Load(8);
  std::vector<T_PSTC_D> ex = Read(&CStoryResultPost::GetSTC, 1);
  ASSERT_EQ(ex.size(), 1u);
  const T_PSTC_D& r = ex[0];
  EXPECT_EQ(r.nMdulK, 1u);
  EXPECT_EQ(r.nStorK, 0u);
  EXPECT_EQ(r.dHeight, 9);
  EXPECT_EQ(r.dSumG, 3000);
  // EJd = 11 V0 H^3 / (60 u), u the summed drifts.
  const double ejd = 11 * 300.0 * 729 / (60 * 0.0055);
  EXPECT_NEAR(r.dStiff, ejd, 1e-6 * ejd);
  EXPECT_NEAR(r.dRatio, ejd / (81 * 3000), 1e-9);
  EXPECT_EQ(r.dStableLimit, 1.4);
  EXPECT_EQ(r.dPDeltaLimit, 2.7);
  EXPECT_EQ(r.nStable, 1);
  EXPECT_EQ(r.nPDelta, 0);
}

TEST_F(PostStoryChecks, AStorysYieldStrengthSumsItsColumnsWallsAndBraces) {
  Load();
  const double column = 2 * kColumnMp / 3;
  const double wall = 0.2 * 14300 * 0.3 * 6;
  const double brace = kPipeArea * 355000 * 6 / std::sqrt(45.0);
  double cap[2];
  ASSERT_TRUE(DBStoryYieldShear(&doc, 2, cap));
  EXPECT_NEAR(cap[0], 2 * column + wall + brace, 1e-6);
  EXPECT_NEAR(cap[1], 2 * column, 1e-6);
  EXPECT_FALSE(DBStoryYieldShear(&doc, 1, cap));  // no member

  std::vector<T_PSYSC_D> ex = Read(&CStoryResultPost::GetYSC, 1);
  ASSERT_EQ(ex.size(), 3u);
  struct Expect {
    UINT story;
    double cap, shear;
    int status;
  } expect[] = {{4, column, 700, 0}, {3, 2 * column, 200, 1}, {2, 2 * column + wall + brace, 300, 1}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(ex[i].nStorK, expect[i].story);
    EXPECT_EQ(ex[i].nSeq, (int)i + 1);
    EXPECT_NEAR(ex[i].dYieldShear, expect[i].cap, 1e-6) << i;
    EXPECT_EQ(ex[i].dEqShear, expect[i].shear) << i;
    EXPECT_NEAR(ex[i].dRatio, expect[i].cap / expect[i].shear, 1e-9) << i;
    EXPECT_EQ(ex[i].nStatus, expect[i].status) << i;
  }
  // Wind is no earthquake: status 3; EY has no shear at 3F: status 2, and
  // its Y capacity leaves the X wall out.
  for (const T_PSYSC_D& r : Read(&CStoryResultPost::GetYSC, 2)) EXPECT_EQ(r.nStatus, 3) << r.nStorK;
  std::vector<T_PSYSC_D> ey = Read(&CStoryResultPost::GetYSC, 4);
  ASSERT_EQ(ey.size(), 3u);
  EXPECT_EQ(ey[0].nStatus, 2);
  EXPECT_EQ(ey[0].dRatio, 0);
  EXPECT_NEAR(ey[2].dYieldShear, 2 * column, 1e-6);
  EXPECT_NEAR(ey[2].dRatio, 2 * column / 50, 1e-9);
  EXPECT_EQ(ey[2].nStatus, 1);

  // A spectrum case: its CQC shears against the same capacities; no drift,
  // so its stability has no verdict, over the static cases' weights.
  CArray<T_PSYSC_D> rs;
  ASSERT_EQ(reader.GetYSC(4, 1, rs), 1);
  ASSERT_EQ(rs.GetSize(), 3);
  EXPECT_EQ(rs[0].dEqShear, 150);
  EXPECT_EQ(rs[2].dEqShear, 400);
  EXPECT_NEAR(rs[2].dRatio, (2 * column + wall + brace) / 400, 1e-9);
  EXPECT_EQ(rs[2].nStatus, 1);
  CArray<T_PSTC_D> st;
  ASSERT_EQ(reader.GetSTC(4, 1, st), 1);
  ASSERT_EQ(st.GetSize(), 3);
  EXPECT_EQ(st[2].dStiff, -1);
  EXPECT_EQ(st[2].dSumG, 3000);
  EXPECT_EQ(st[2].nStable, 2);
}

}  // namespace
