// The section-print reader on a real extract: a 2 x 3 S8R wall in the XZ
// plane, clamped at z = 0, with (30, 6, -50) kN on its top edge at x = 1,
// z = 3, cut at its base (SBASE) and between its first and second rows
// (SMID); then its first three modes (tests/fixtures/ccx-wall.inp).
#include <gtest/gtest.h>

#include <sstream>

#include "CcxFixtureText.h"
#include "CcxSectionPrint.h"

namespace {

std::string Fixture() { return CcxFixtureText("ccx-wall-sections.dat"); }

BOOL Read(const std::string& text, std::vector<CcxSection>& out, CString& err) {
  std::istringstream in(text);
  return CcxReadSectionPrints(in, out, err);
}

using V = std::array<double, 3>;

void ExpectNear(const V& a, const V& b, double tol, const char* what) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], tol) << what << " " << i;
}

TEST(SectionPrint, WallCutsCarryTheAppliedLoad) {
  std::vector<CcxSection> s;
  CString err;
  ASSERT_TRUE(Read(Fixture(), s, err)) << err.GetString();
  ASSERT_EQ(s.size(), 5u);
  // The load and its moment about the origin and about each cut's centre;
  // 0.1 % of the load's size.
  const V f{30, 6, -50}, mo{-18, 140, 6};
  const double tf = 1e-3 * 59, tm = 1e-3 * 141;
  EXPECT_EQ(s[0].strSurface, "SBASE");
  EXPECT_EQ(s[0].nStep, 1);
  EXPECT_EQ(s[0].nMode, 0);
  EXPECT_EQ(s[0].dTime, 1.0);
  // The base's faces face down: the support's reaction on the wall.
  ExpectNear(s[0].force, {-f[0], -f[1], -f[2]}, tf, "base force");
  ExpectNear(s[0].momentOrigin, {-mo[0], -mo[1], -mo[2]}, tm, "base moment");
  ExpectNear(s[0].centre, {1, 0, 0}, 1e-12, "base centre");
  ExpectNear(s[0].momentCentre, {18, -90, 0}, tm, "base moment about its centre");
  EXPECT_DOUBLE_EQ(s[0].dArea, 0.4);
  // The top faces of the first row: the wall above's load on it.
  EXPECT_EQ(s[1].strSurface, "SMID");
  EXPECT_EQ(s[1].nStep, 1);
  ExpectNear(s[1].force, f, tf, "cut force");
  ExpectNear(s[1].momentOrigin, mo, tm, "cut moment");
  ExpectNear(s[1].normal, {0, 0, 1}, 1e-12, "cut normal");
  ExpectNear(s[1].momentCentre, {-12, 60, 0}, tm, "cut moment about its centre");
  // The frequency step: one section per mode, all at the step's time.
  for (int m = 1; m <= 3; ++m) {
    EXPECT_EQ(s[1 + m].strSurface, "SBASE");
    EXPECT_EQ(s[1 + m].nMode, m);
    EXPECT_EQ(s[1 + m].nStep, 2);
    EXPECT_EQ(s[1 + m].dTime, 2.0);
  }
  EXPECT_NEAR(s[2].force[1], 8.717132E+03, 1e-3);
  EXPECT_NEAR(s[3].momentCentre[2], 6.450946E+04, 1e-2);
}

TEST(SectionPrint, MomentAboutTheCentreComputedWhenNotPrintedAndCheckedWhenPrinted) {
  const std::string good = Fixture();
  std::vector<CcxSection> printed;
  CString err;
  ASSERT_TRUE(Read(good, printed, err));
  // Without the moment about the centre: the origin's less centre x force.
  std::string text = good;
  for (size_t at; (at = text.find("   moment about the center of gravity")) != std::string::npos;) {
    const size_t end = text.find("   area,", at);
    text.erase(at, end - at);
  }
  std::vector<CcxSection> computed;
  ASSERT_TRUE(Read(text, computed, err)) << err.GetString();
  ASSERT_EQ(computed.size(), printed.size());
  for (size_t i = 0; i < printed.size(); ++i)
    ExpectNear(computed[i].momentCentre, printed[i].momentCentre, 1e-4, "moment about the centre");
  // A printed moment about the centre that disagrees is refused.
  text = good;
  const size_t at = text.find("1.799987E+01 -8.999756E+01");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 12, "1.899987E+01");
  std::vector<CcxSection> bad;
  EXPECT_FALSE(Read(text, bad, err));
  EXPECT_STREQ(err.GetString(),
               "line 14: the section of SBASE at time 1: the moment about the centre 18.99987 is not the origin's less "
               "centre x force (17.99987)");
  // A part that is not its numbers.
  text = good;
  text.replace(text.find("4.000000E-01 -4.999800E+01"), 12, "area");
  EXPECT_FALSE(Read(text, bad, err));
  EXPECT_STREQ(err.GetString(), "line 18: the section's area and sizes are not 5 numbers");
}

}  // namespace
