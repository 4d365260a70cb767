// Section properties from dimensions, checked against published section
// tables and closed forms, and kept with the records by the section table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <limits>
#include <vector>

#include "DBTestSupport.h"
#include "zyn_db.h"

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = 3.14159265358979323846;

struct Tabulated {
  const char* what;  // publication, table and designation
  const char* shape;
  std::vector<double> dims;  // mm
  // cm², cm⁴, cm³, cm⁶ as tabulated; kNone where the table gives none.
  double A, Iy, Iz, Wey, Wez, Wpy, Wpz, It, Iw;
  double tol;  // relative
};

SectProps Calc(const char* shape, const std::vector<double>& dims) {
  double d[10] = {};
  for (size_t i = 0; i < dims.size(); ++i) d[i] = dims[i];
  SectProps p;
  EXPECT_TRUE(CSectUtil::CalcRegular(shape, d, p)) << shape;
  return p;
}

void ExpectNear(double got, double want, double tol, const char* what, const char* name) {
  if (std::isnan(want)) return;
  EXPECT_NEAR(got, want, std::fabs(want) * tol) << what << ": " << name;
}

// Tables round to three or four significant digits and model the root
// fillets (radius r in the dimensions), so the computed values must agree
// within 0.5 % (angles and channels, tabulated to three digits: 1 %).
// Units: dimensions in mm, so areas come out in mm² and are compared in
// the tables' cm units.
TEST(SectionHandbook, RolledAndHollowSectionsAgreeWithPublishedTables) {
  const Tabulated rows[] = {
      // ArcelorMittal, Sections and Merchant Bars, sales programme, table of
      // IPE sections (EN 10365): IPE 200 and IPE 300; HE sections: HE 300 B.
      {"ArcelorMittal sales programme, IPE 200", "H", {200, 100, 5.6, 8.5, 0, 0, 12},
       28.48, 1943, 142.4, 194.3, 28.47, 220.6, 44.61, 6.98, 12.99e3, 0.005},
      {"ArcelorMittal sales programme, IPE 300", "H", {300, 150, 7.1, 10.7, 0, 0, 15},
       53.81, 8356, 603.8, 557.1, 80.50, 628.4, 125.2, 20.12, 125.9e3, 0.005},
      {"ArcelorMittal sales programme, HE 300 B", "H", {300, 300, 11, 19, 0, 0, 27},
       149.1, 25170, 8563, 1678, 570.9, 1869, 870.1, 185.0, 1688e3, 0.005},
      // DIN 1026-2 (EN 10365) channels with parallel flanges, UPE 200: Wpy is
      // twice the tabulated first moment of half the section Sx = 110.
      {"DIN 1026-2 table of UPE channels, UPE 200", "C", {200, 80, 6, 11, 13},
       29.0, 1910, 187, 191, 34.5, 220, kNone, kNone, kNone, 0.01},
      // EN 10056-1 hot-rolled unequal leg angles (r1 root, r2 toe), axes
      // parallel to the legs: 60 x 40 x 5, 60 x 40 x 6, 65 x 50 x 5.
      {"EN 10056-1 unequal angles, L 60 x 40 x 5", "L", {60, 40, 5, 6, 3},
       4.79, 17.2, 6.11, 4.25, 2.02, kNone, kNone, kNone, kNone, 0.01},
      {"EN 10056-1 unequal angles, L 60 x 40 x 6", "L", {60, 40, 6, 6, 3},
       5.68, 20.1, 7.12, 5.03, 2.38, kNone, kNone, kNone, kNone, 0.01},
      {"EN 10056-1 unequal angles, L 65 x 50 x 5", "L", {65, 50, 5, 6, 3},
       5.54, 23.2, 11.9, 5.14, 3.19, kNone, kNone, kNone, kNone, 0.01},
      // EN 10210-2 hot-finished square hollow sections (outer corner radius
      // 1.5 t, inner 1.0 t): 60 x 60 x 4.0 and 80 x 80 x 8.0.
      {"EN 10210-2 square hollow sections, 60 x 60 x 4.0", "B", {60, 60, 4, 4, 6, 4},
       8.79, 45.4, 45.4, 15.1, 15.1, 18.3, 18.3, 72.5, kNone, 0.005},
      {"EN 10210-2 square hollow sections, 80 x 80 x 8.0", "B", {80, 80, 8, 8, 12, 8},
       22.4, 189, 189, 47.3, 47.3, 59.5, 59.5, 312, kNone, 0.005},
      // EN 10210-2 hot-finished circular hollow sections, 219.1 x 8.0.
      {"EN 10210-2 circular hollow sections, 219.1 x 8.0", "P", {219.1, 8},
       53.1, 2960, 2960, 270, 270, 357, 357, 5920, kNone, 0.005},
  };
  for (const Tabulated& t : rows) {
    const SectProps p = Calc(t.shape, t.dims);
    ExpectNear(p.stiff.dArea / 1e2, t.A, t.tol, "A", t.what);
    ExpectNear(p.stiff.dIy / 1e4, t.Iy, t.tol, "Iy", t.what);
    ExpectNear(p.stiff.dIz / 1e4, t.Iz, t.tol, "Iz", t.what);
    ExpectNear(p.design.dWey / 1e3, t.Wey, t.tol, "Wey", t.what);
    ExpectNear(p.design.dWez / 1e3, t.Wez, t.tol, "Wez", t.what);
    ExpectNear(p.design.dWpy / 1e3, t.Wpy, t.tol, "Wpy", t.what);
    ExpectNear(p.design.dWpz / 1e3, t.Wpz, t.tol, "Wpz", t.what);
    ExpectNear(p.stiff.dIx / 1e4, t.It, t.tol, "Ix", t.what);
    ExpectNear(p.design.dCwp / 1e6, t.Iw, t.tol, "Cwp", t.what);
  }
}

// DIN 1026-2 table of UPE channels, UPE 200: centroid 2.56 cm from the
// back of the web, shear centre 5.41 cm from the centroid on the web's far
// side (the flanges point to +y), within 1 %.
TEST(SectionHandbook, ChannelShearCentreAgreesWithTheTable) {
  const SectProps p = Calc("C", {200, 80, 6, 11, 13});
  EXPECT_NEAR(p.design.dEy, -54.1, 0.541);
  EXPECT_DOUBLE_EQ(p.design.dEz, 0.0);
}

// Timoshenko and Goodier, Theory of Elasticity, 3rd ed., section 109, the
// table of the series coefficients: J = k1 a b³ for a / b = 1 ... 10, given
// to three digits (tolerance 0.5 %).
TEST(SectionClosedForms, RectangleTorsionFollowsTheSeriesTable) {
  const double table[][2] = {{1.0, 0.141}, {1.5, 0.196}, {2.0, 0.229}, {3.0, 0.263}, {5.0, 0.291}, {10.0, 0.312}};
  for (const auto& [ratio, k1] : table) EXPECT_NEAR(CSectUtil::RectTorsion(ratio, 1.0) / ratio, k1, k1 * 0.005) << ratio;
  EXPECT_DOUBLE_EQ(CSectUtil::RectTorsion(1.0, 3.0), CSectUtil::RectTorsion(3.0, 1.0));
  EXPECT_EQ(CSectUtil::RectTorsion(2.0, 0.0), 0.0);
}

TEST(SectionClosedForms, SolidRectangleAndCircle) {
  const double H = 0.6, B = 0.3, D = 0.5;
  SectProps r = Calc("SB", {H, B});
  EXPECT_NEAR(r.stiff.dArea, H * B, 1e-15);
  EXPECT_NEAR(r.stiff.dIy, B * H * H * H / 12, 1e-15);
  EXPECT_NEAR(r.stiff.dIz, H * B * B * B / 12, 1e-15);
  EXPECT_NEAR(r.design.dWey, B * H * H / 6, 1e-14);
  EXPECT_NEAR(r.design.dWpy, B * H * H / 4, 1e-12);
  EXPECT_NEAR(r.design.dWpz, H * B * B / 4, 1e-12);
  EXPECT_NEAR(r.stiff.dAsy, H * B * 5 / 6, 1e-15);
  EXPECT_EQ(r.design.dCwp, 0.0);
  EXPECT_NEAR(r.dPeriOut, 2 * (H + B), 1e-15);
  EXPECT_EQ(r.dPeriIn, 0.0);
  SectProps c = Calc("SR", {D});
  EXPECT_NEAR(c.stiff.dArea, kPi * D * D / 4, 1e-15);
  EXPECT_NEAR(c.stiff.dIy, kPi * std::pow(D, 4) / 64, 1e-15);
  EXPECT_NEAR(c.stiff.dIx, kPi * std::pow(D, 4) / 32, 1e-15);
  EXPECT_NEAR(c.design.dWpy, D * D * D / 6, 1e-12);
  EXPECT_NEAR(c.design.dIp, std::sqrt(2.0) * D / 4, 1e-14);
  EXPECT_NEAR(c.dPeriOut, kPi * D, 1e-14);
}

// The thin-walled torsion constant takes the fillet term of each junction
// as it is built: an I's web meets its flanges in their middle (a T), a
// channel's at their ends (an L). UPE 300 (h 300, b 100, tw 9.5, tf 15,
// r 15): plates 28.09 cm⁴ and two L corners 2.82 cm⁴; the T term would make
// it 37.8 cm⁴. IPE 300 as in the ArcelorMittal table above.
TEST(SectionClosedForms, TorsionConstantTakesTheJunctionTermOfItsShape) {
  const struct {
    const char* what;
    const char* shape;
    std::vector<double> dims;
    double It;  // cm⁴
  } cases[] = {{"IPE 300", "H", {300, 150, 7.1, 10.7, 0, 0, 15}, 20.12},
               {"UPE 300", "C", {300, 100, 9.5, 15, 15}, 30.905},
               {"UPE 300 pair", "2C", {300, 100, 9.5, 15, 15, 20}, 61.81}};
  for (const auto& c : cases) EXPECT_NEAR(Calc(c.shape, c.dims).stiff.dIx / 1e4, c.It, c.It * 0.002) << c.what;
}

// Shapes without handbook values hold to what follows from the others.
TEST(SectionConsistency, DoubleAngleAtZeroGapIsTwoAngles) {
  const SectProps one = Calc("L", {100, 75, 8, 10});
  const SectProps two = Calc("2L", {100, 75, 8, 10, 0});
  EXPECT_NEAR(two.stiff.dArea, 2 * one.stiff.dArea, 1e-9);
  EXPECT_NEAR(two.stiff.dIy, 2 * one.stiff.dIy, 1e-6);
  EXPECT_NEAR(two.stiff.dIx, 2 * one.stiff.dIx, 1e-9);
  EXPECT_EQ(two.design.dEy, 0.0);  // symmetric about z
}

TEST(SectionConsistency, AnISplitAtMidDepthIsTwoTees) {
  // An I of depth 2h split at mid-depth is two T of depth h, web ends at
  // the I's centroid: the I's Iy is the tees' own plus the parallel-axis
  // terms.
  const double h = 150, B = 150, tw = 7.1, tf = 10.7;
  const SectProps t = Calc("T", {h, B, tw, tf, 0});
  const SectProps i = Calc("H", {2 * h, B, tw, tf, 0, 0, 0});
  const double d = h - t.design.dEz - tf / 2;  // the tee's centroid above its web end
  EXPECT_NEAR(i.stiff.dArea, 2 * t.stiff.dArea, 1e-9);
  EXPECT_NEAR(i.stiff.dIy, 2 * (t.stiff.dIy + t.stiff.dArea * d * d), 1e-3);
  EXPECT_NEAR(i.stiff.dIz, 2 * t.stiff.dIz, 1e-6);
}

TEST(SectionConsistency, SwappingWidthAndHeightSwapsTheAxes) {
  const struct {
    const char* shape;
    std::vector<double> a, b;
  } cases[] = {{"SB", {0.6, 0.3}, {0.3, 0.6}},
               {"B", {400, 200, 10, 16, 20}, {200, 400, 16, 10, 20}},
               {"L", {100, 75, 8, 10}, {75, 100, 8, 10}}};
  for (const auto& c : cases) {
    const SectProps a = Calc(c.shape, c.a), b = Calc(c.shape, c.b);
    EXPECT_NEAR(a.stiff.dIy, b.stiff.dIz, 1e-9 * a.stiff.dIy) << c.shape;
    EXPECT_NEAR(a.stiff.dIz, b.stiff.dIy, 1e-9 * a.stiff.dIy) << c.shape;
    EXPECT_NEAR(a.design.dWpy, b.design.dWpz, 1e-6 * a.design.dWpy) << c.shape;
    EXPECT_NEAR(a.stiff.dAsy, b.stiff.dAsz, 1e-9 * a.stiff.dAsy) << c.shape;
  }
}

T_SECT_D Section(int category, int kind, const char* shape) {
  T_SECT_D s;
  s.nCategory = category;
  s.nMatlKind = kind;
  s.part1.strShape = shape;
  return s;
}

TEST(SectionConsistency, Combined2IIsTwoIsMovedByTheParallelAxisTheorem) {
  T_SECT_D s = Section(4, 2, "2I");
  const double I[7] = {300, 150, 7.1, 10.7, 0, 0, 15};
  std::copy(I, I + 7, s.part1.base1.dDim);
  std::copy(I, I + 7, s.part1.base2.dDim);
  s.part1.base2.dDim[8] = 400;  // the second I's centroid 400 to the side
  SectProps c, one;
  ASSERT_TRUE(CSectUtil::CalcSection(s, 0, c));
  ASSERT_TRUE(CSectUtil::CalcRegular("H", I, one));
  EXPECT_NEAR(c.stiff.dArea, 2 * one.stiff.dArea, 1e-6);
  EXPECT_NEAR(c.stiff.dIy, 2 * one.stiff.dIy, 1e-3);
  EXPECT_NEAR(c.stiff.dIz, 2 * (one.stiff.dIz + one.stiff.dArea * 200 * 200), 1e-1);
  EXPECT_NEAR(c.stiff.dIx, 2 * one.stiff.dIx, 1e-6);
  const CString one_text = CSectUtil::AutoFillSectName(2, "H", I);
  EXPECT_EQ(CSectUtil::AutoFillSectName(s), one_text + " + " + one_text);
}

TEST(SectionConsistency, SrcSectionIsItsGrossOutline) {
  T_SECT_D s = Section(2, 3, "RH");
  s.part1.base1.dDim[0] = 0.8;
  s.part1.base1.dDim[1] = 0.6;
  s.part1.base2.strShapeCode = "H";
  const double I[4] = {0.4, 0.2, 0.01, 0.016};
  std::copy(I, I + 4, s.part1.base2.dDim);
  SectProps src, gross;
  ASSERT_TRUE(CSectUtil::CalcSection(s, 0, src));
  ASSERT_TRUE(CSectUtil::CalcRegular("SB", s.part1.base1.dDim, gross));
  EXPECT_DOUBLE_EQ(src.stiff.dArea, gross.stiff.dArea);
  EXPECT_DOUBLE_EQ(src.stiff.dIy, gross.stiff.dIy);
  EXPECT_DOUBLE_EQ(src.stiff.dIx, gross.stiff.dIx);
  EXPECT_DOUBLE_EQ(src.design.dWpz, gross.design.dWpz);
  // The open reading leaves the tube's inside empty.
  s.part1.strShape = "RB-O";
  s.part1.base2.strShapeCode = "B";
  const double box[4] = {0.4, 0.4, 0.02, 0.02};
  std::copy(box, box + 4, s.part1.base2.dDim);
  ASSERT_TRUE(CSectUtil::CalcSection(s, 0, src));
  EXPECT_NEAR(src.stiff.dArea, 0.48 - 0.36 * 0.36, 1e-12);
  EXPECT_NEAR(src.dPeriIn, 4 * 0.36, 1e-12);
  EXPECT_EQ(CSectUtil::AutoFillSectName(s), "SB 800x600 + B 400x400x20x20");
}

TEST(SectionLists, TypeNumbersNamesAndPositions) {
  const int types[][3] = {{1, 2, 2}, {1, 1, 1}, {1, 3, 1}, {2, 1, 3}, {3, 2, 4}, {5, 1, 5}, {4, 2, 6}, {0, 2, 0}, {6, 1, 0}};
  for (const auto& t : types) EXPECT_EQ(CSectUtil::GetSectTypeNo(t[0], t[1]), t[2]) << t[0] << "," << t[1];
  EXPECT_EQ(CSectUtil::GetShapeIndexFromNameReg("SB"), CSectUtil::REG_SB);
  EXPECT_EQ(CSectUtil::GetShapeIndexFromNameReg("X"), 11);
  EXPECT_EQ(CSectUtil::GetShapeIndexFromNameReg("h"), -1);  // exact comparison
  EXPECT_EQ(CSectUtil::GetShapeIndexFromNameSrc("RB-O"), 0);
  EXPECT_EQ(CSectUtil::GetShapeIndexFromNameCom("I+PL"), 13);
  EXPECT_EQ(CSectUtil::GetShapeIndexFromNameCom("SB"), -1);
  T_SECT_D s;
  EXPECT_EQ(CSectUtil::GetProperStiffPosition(s, 0), &s.part1.base1.stiff);
  EXPECT_EQ(CSectUtil::GetProperDesignPosition(s, 1), &s.part2.base1.design);
  EXPECT_EQ(CSectUtil::GetStandForPeriOut(s, 1), &s.part2.base1.dPeriOut);
  EXPECT_EQ(CSectUtil::GetStandForPeriIn(s, 2), nullptr);
  // An unlisted shape has no properties.
  SectProps p;
  s.part1.strShape = "ZZ";
  s.part1.base1.dDim[0] = 1;
  EXPECT_FALSE(CSectUtil::CalcSection(s, 0, p));
  EXPECT_EQ(p.stiff.dArea, 0.0);
}

TEST(SectionLists, DescriptionsAreInMillimetres) {
  CDBDoc doc;  // metres
  const double h[7] = {0.4, 0.2, 0.008, 0.013};
  EXPECT_EQ(CSectUtil::AutoFillSectName(2, "H", h), "H 400x200x8x13");
  const double l[5] = {0.1, 0.1, 0.01, 0.012};
  EXPECT_EQ(CSectUtil::AutoFillSectName(2, "L", l), "L 100x100x10x12");
  EXPECT_EQ(CSectUtil::AutoFillSectName(2, "Q7", l), "Q7");
  doc.ChangeUnit(CUnitCtrl::FORCE_KN, CUnitCtrl::LENGTH_CM, FALSE);
  const double p[2] = {21.91, 0.8};
  EXPECT_EQ(CSectUtil::AutoFillSectName(2, "P", p), "P 219.1x8");
}

// Each dimension of a description reads as "%g" does, whatever its size or
// the digits a unit factor leaves behind.
TEST(SectionLists, DescriptionDimensionsReadAsPrintfG) {
  CDBDoc doc;  // metres: a factor of 1000
  auto g = [](double d) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", d);
    return std::string(buf);
  };
  const double cases[] = {0.4, 0.0071, 0.2191, 1e-7, 3.3e-7, 1.23456789e-4, 0.0999999996, 0.09999995,
                          0.0999999949, 99.9999, 99.99995, 123.4565, 1e3, 2.5e-4, -0.015, 0.3 * 1.05};
  for (double d : cases) {
    const double dims[2] = {d, d * 1.15};
    const CString text = CSectUtil::AutoFillSectName(2, "P", dims);
    EXPECT_EQ(text.str(), "P " + g(d * 1000) + "x" + g(d * 1.15 * 1000)) << d;
  }
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> exponent(-8, 3);
  for (int i = 0; i < 20000; ++i) {
    const double d = std::pow(10.0, exponent(rng)), dims[2] = {d, std::round(d * 1e4) / 1e4};
    ASSERT_EQ(CSectUtil::AutoFillSectName(2, "P", dims).str(), "P " + g(d * 1000) + "x" + g(dims[1] * 1000)) << d;
  }
}

class SectionRecords : public DBFixture {
 protected:
  CClassSect* Sect() { return db->Get<CClassSect>(); }
};

TEST_F(SectionRecords, EveryStoreComputesTheProperties) {
  // The file's blocks for the rectangles are replaced; 63 gave none.
  const T_SECT_D* r = Sect()->Find(62);
  ASSERT_TRUE(r);
  EXPECT_NEAR(r->part1.base1.stiff.dIx, CSectUtil::RectTorsion(0.6, 0.3), 1e-15);
  EXPECT_NEAR(Sect()->Find(63)->part1.base1.stiff.dArea, 2 * 0.2 * 0.013 + 0.374 * 0.008, 1e-12);
  // A transaction: the buffer's image and the stored record carry them.
  T_SECT_D s = *r;
  s.part1.base1.dDim[0] = 0.8;
  s.part1.base1.stiff = T_SECT_STIFFNESS();
  ASSERT_TRUE(Sect()->TR_Modify(62, 62, s));
  EXPECT_NEAR(Sect()->Find(62)->part1.base1.stiff.dIy, 0.3 * 0.512 / 12, 1e-15);
  CViewBuff* buff = db->GetViewBuff();
  POSITION pos = buff->GetStartPosition();
  int code = 0;
  UINT key = 0;
  buff->GetNext(pos, code, key);
  ASSERT_EQ(code, CClassSect::UR_SECT_MFD);
  CDataSect img;
  ASSERT_TRUE(buff->GetData(&img));
  EXPECT_NEAR(img.m_Data.part1.base1.stiff.dIy, 0.3 * 0.512 / 12, 1e-15);
  // A taper's j end is computed from its own dimensions.
  T_SECT_D t = Section(5, 2, "H");
  const double i1[10] = {0.6, 0.2, 0.01, 0.016}, i2[10] = {0.4, 0.2, 0.01, 0.016};
  std::copy(i1, i1 + 10, t.part1.base1.dDim);
  std::copy(i2, i2 + 10, t.part2.base1.dDim);
  ASSERT_TRUE(Sect()->TR_Add(90, t));
  SectProps j;
  CSectUtil::CalcRegular("H", i2, j);
  EXPECT_DOUBLE_EQ(Sect()->Find(90)->part2.base1.stiff.dIy, j.stiff.dIy);
  EXPECT_GT(Sect()->Find(90)->part1.base1.stiff.dIy, j.stiff.dIy);
}

TEST_F(SectionRecords, ValueSectionsKeepTheUsersValues) {
  T_SECT_D v = Section(3, 1, "SB");
  v.part1.base1.dDim[0] = v.part1.base1.dDim[1] = 0.5;
  v.part1.base1.stiff.dArea = 1.25;
  v.part1.base1.design.dCwp = 7;
  ASSERT_TRUE(Sect()->TR_Add(91, v));
  EXPECT_EQ(Sect()->Find(91)->part1.base1.stiff.dArea, 1.25);
  ASSERT_TRUE(Sect()->LoadRecord(92, v));
  EXPECT_EQ(Sect()->Find(92)->part1.base1.design.dCwp, 7.0);
}

TEST_F(SectionRecords, WarpingConstantConvertsAsLengthToTheSixth) {
  const double cw = Sect()->Find(63)->part1.base1.design.dCwp;
  ASSERT_GT(cw, 0.0);
  doc.ChangeUnit(CUnitCtrl::FORCE_KN, CUnitCtrl::LENGTH_MM);
  EXPECT_NEAR(Sect()->Find(63)->part1.base1.design.dCwp, cw * 1e18, cw * 1e18 * 1e-12);
  CString text;
  EXPECT_TRUE(doc.GetUnitCtrl()->GetUnitSystem(T_SECT_DESIGN::unit[8], text));
  EXPECT_EQ(text, "mm^6");
}

}  // namespace
