// Loads along a frame's span, from the deck's nodal loads through the
// solver's section forces to the stations, on real solver output: three
// beams along X meshed in eighths, 10 kN/m downward as the consistent
// nodal loads the deck writes (tests/fixtures/ccx-span-beams.inp): one
// simply supported over 8 m, one fixed at both ends over 8 m, a 4 m
// cantilever clamped at its end i. My > 0 hogs (tension at the top).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "CcxFixtureText.h"
#include "CcxFrd.h"
#include "CcxMemberForces.h"
#include "CcxSpanLoads.h"
#include "CcxTestFrames.h"

namespace {

constexpr double kSpanW = 10.0;

// The fixture's beams: nodes first..first+16 along X, section axis 1 up.
CcxFrame SpanBeam(int first, double len) {
  CcxFrame f = CcxTestFrame(first, first, first + 16, first + 1, {1, 0, 0}, {0, 0, 1}, len);
  f.nKey = (UINT)first;
  return f;
}

std::vector<CcxSpanLoad> SpanUniform(double len) { return {{0, len, {0, 0, -kSpanW}, {0, 0, -kSpanW}}}; }

const std::map<int, std::vector<double>>& SpanPrinted() {
  static const std::map<int, std::vector<double>> rows = [] {
    std::istringstream in(CcxFixtureText("ccx-span-beams.frd"));
    std::vector<CcxFrdBlock> blocks;
    CString err;
    EXPECT_TRUE(CcxReadFrd(in, blocks, err)) << err.GetString();
    return blocks.empty() ? std::map<int, std::vector<double>>{} : blocks[0].rows;
  }();
  return rows;
}

CcxStations SpanStations(const CcxFrame& f, bool bSpan = true) {
  CcxStations st{};
  CString err;
  const std::vector<CcxSpanLoad> span = SpanUniform(f.dLength);
  double off = 0;
  EXPECT_TRUE(CcxFrameStations(f, SpanPrinted(), st, err, &off, bSpan ? &span : nullptr)) << err.GetString();
  // The printed shears follow the moments' slope.
  if (bSpan) EXPECT_LT(off, 0.01 * kSpanW * f.dLength) << f.nNo;
  return st;
}

TEST(SpanLoads, TheDeckWritesTheConsistentLoadsOfEachEighth) {
  // What the fixture's deck applies: w h / 6 at the ends, w h / 3 where
  // two eighths meet, 2 w h / 3 at each eighth's middle; the lever rule
  // gives each end half.
  const CcxFrame f = SpanBeam(1, 8.0);
  std::map<int, CcxVec> to;
  CcxSpanNodeLoads(f, SpanUniform(8.0), to);
  const double h = 1.0;
  for (int n = 0; n <= 16; ++n) {
    const double expect = n == 0 || n == 16 ? kSpanW * h / 6 : n % 2 ? 2 * kSpanW * h / 3 : kSpanW * h / 3;
    EXPECT_NEAR(to[f.nodes[n]][2], -expect, 1e-12) << n;
  }
  CcxVec atI, atJ;
  CcxSpanLever(f, SpanUniform(8.0), atI, atJ);
  EXPECT_NEAR(atI[2], -40, 1e-12);
  EXPECT_NEAR(atJ[2], -40, 1e-12);
  // A force inside an eighth goes to its three nodes by their shape
  // functions, its sum and its first moment kept.
  to.clear();
  CcxSpanNodeLoads(f, {{2.25, 2.25, {0, 0, -8}, {}}}, to);
  EXPECT_EQ(to.size(), 3u);   // the nodes of the third eighth
  double sum = 0, moment = 0;
  for (int n = 0; n <= 16; ++n)
    if (auto it = to.find(f.nodes[n]); it != to.end()) {
      sum += it->second[2];
      moment += it->second[2] * n * 0.5;
    }
  EXPECT_NEAR(sum, -8, 1e-12);
  EXPECT_NEAR(moment, -8 * 2.25, 1e-12);
}

TEST(SpanLoads, StationsCarryTheStaticsOfTheLoad) {
  const double L = 8.0, wL2 = kSpanW * L * L;
  struct Case {
    const char* name;
    int first;
    double len, i, mid, j, vi;   // My at i, mid-span, j; Vz at i
  } cases[] = {
      // Simply supported: no end moments, wL^2/8 sagging at mid-span.
      {"simply supported", 1, L, 0, -wL2 / 8, 0, -kSpanW * L / 2},
      // Fixed at both ends: wL^2/12 hogging at the supports, wL^2/24
      // sagging at mid-span.
      {"fixed-fixed", 101, L, wL2 / 12, -wL2 / 24, wL2 / 12, -kSpanW * L / 2},
      // Cantilever of 4 m clamped at i: w l^2 / 2 hogging at the root,
      // w l^2 / 8 at its middle, none at the tip.
      {"cantilever", 201, 4.0, kSpanW * 16 / 2, kSpanW * 16 / 8, 0, -kSpanW * 4},
  };
  for (const Case& c : cases) {
    const CcxFrame f = SpanBeam(c.first, c.len);
    const CcxStations st = SpanStations(f);
    const double tol = 0.005 * kSpanW * c.len * c.len / 8 + 1e-6;
    EXPECT_NEAR(st[4], c.i, tol) << c.name;
    EXPECT_NEAR(st[24 + 4], c.mid, tol) << c.name;
    EXPECT_NEAR(st[48 + 4], c.j, tol) << c.name;
    // The shear is the moment's slope: dMy/dx = Vz, from Vz(i) by -w x.
    for (int k = 0; k <= 8; ++k) EXPECT_NEAR(st[6 * k + 2], c.vi + kSpanW * c.len * k / 8, 0.01 * kSpanW * c.len) << c.name << k;
    // The moment is the parabola through the ends.
    for (int k = 0; k <= 8; ++k) {
      const double x = c.len * k / 8;
      const double M = c.i + (c.j - c.i) * x / c.len + (c.mid - (c.i + c.j) / 2) * 4 * x * (c.len - x) / (c.len * c.len);
      EXPECT_NEAR(st[6 * k + 4], M, tol) << c.name << " station " << k;
    }
  }
  // Read as if nothing loaded the span, the stations lose the mid-span
  // moment: the fixed-fixed beam's ends and middle are one line.
  const CcxStations flat = SpanStations(SpanBeam(101, L), false);
  EXPECT_NEAR(flat[24 + 4], (flat[4] + flat[48 + 4]) / 2, 1e-6);
}

TEST(SpanLoads, JointsBalanceWithTheLoadsAlongTheSpans) {
  // The simply supported beam with its supports as loads at its ends: the
  // case's loads hold the span load by the lever rule (40 kN down at each
  // end) and the supports' 40 kN up, so nothing is left at the ends but
  // what the beam's end shears carry.
  const CcxFrame f = SpanBeam(1, 8.0);
  const std::vector<CcxFrame> frames{f};
  std::vector<CcxStations> st{SpanStations(f)};
  CcxStaticCase c;
  c.strName = "D";
  c.loads[1] = {0, 0, 0};
  c.loads[17] = {0, 0, 0};
  c.spans[f.nKey] = SpanUniform(8.0);
  CString err;
  EXPECT_TRUE(CcxCheckJoints(frames, st, c, {}, err)) << err.GetString();
  // Without the span load the ends' 40 kN are unbalanced, and the joint
  // is named.
  c.spans.clear();
  EXPECT_FALSE(CcxCheckJoints(frames, st, c, {}, err));
  EXPECT_NE(std::string(err.GetString()).find("joint 1"), std::string::npos) << err.GetString();
}

}  // namespace
