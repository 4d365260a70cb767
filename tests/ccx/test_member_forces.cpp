// Member forces from real solver output: an L-frame (a 3 m column on a
// clamped base, a 4 m beam from its top; (5, 0, -20) kN at the joint and
// (1, 2, -10) kN at the beam's tip; tests/fixtures/ccx-lframe.inp) and the
// 2 x 3 wall of the section-print fixture ((30, 6, -50) kN on its top).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>

#include "CcxFixtureText.h"
#include "CcxFrd.h"
#include "CcxMemberForces.h"
#include "CcxTestFrames.h"

namespace {

// The fixture's two members as the deck describes its frames: eight
// three-node beams each.
std::vector<CcxFrame> LFrame() { return CcxTestLFrame(); }

const std::map<int, std::vector<double>>& Forces() {
  static const std::map<int, std::vector<double>> rows = [] {
    std::istringstream in(CcxFixtureText("ccx-lframe.frd"));
    std::vector<CcxFrdBlock> blocks;
    CString err;
    EXPECT_TRUE(CcxReadFrd(in, blocks, err)) << err.GetString();
    return blocks.empty() ? std::map<int, std::vector<double>>{} : blocks[0].rows;
  }();
  return rows;
}

std::vector<CcxStations> Stations(const std::vector<CcxFrame>& frames) {
  std::vector<CcxStations> st(frames.size());
  CString err;
  for (size_t i = 0; i < frames.size(); ++i) EXPECT_TRUE(CcxFrameStations(frames[i], Forces(), st[i], err)) << err.GetString();
  return st;
}

CcxStaticCase Loads() {
  CcxStaticCase c;
  c.strName = "L";
  c.loads[2] = {5, 0, -20};
  c.loads[3] = {1, 2, -10};
  return c;
}

TEST(MemberForces, StationsInLocalAxes) {
  const std::vector<CcxStations> st = Stations(LFrame());
  const CcxStations& beam = st[1];
  // Every station of the beam carries the tip load: along x (N, tension),
  // y = Y (Vy) and z = Z (Vz); the moments grow linearly from 0 at the tip
  // to r x F about the joint: (0, 40, 8), My = 40, Mz = 8.
  for (int k = 0; k <= 8; ++k) {
    const double* s = beam.data() + 6 * k;
    EXPECT_NEAR(s[0], 1, 1e-3) << k;
    EXPECT_NEAR(s[1], 2, 1e-3) << k;
    EXPECT_NEAR(s[2], -10, 1e-3) << k;
    EXPECT_NEAR(s[3], 0, 1e-3) << k;
    EXPECT_NEAR(s[4], 40 * (8 - k) / 8.0, 2e-3) << k;
    EXPECT_NEAR(s[5], 8 * (8 - k) / 8.0, 2e-3) << k;
  }
  // The column (x up, z = X, y = -Y) carries all of it: N = -30, Vz = 6
  // (along X), Vy = -2; at its top the beam's moment about the joint (0,
  // 40, 8): T = 8, My = -40, and the moment about its base grows by
  // 3 m x the shear.
  const CcxStations& col = st[0];
  EXPECT_NEAR(col[48 + 0], -30, 2e-3);
  EXPECT_NEAR(col[48 + 1], -2, 2e-3);
  EXPECT_NEAR(col[48 + 2], 6, 2e-3);
  EXPECT_NEAR(col[48 + 3], 8, 2e-3);
  EXPECT_NEAR(col[48 + 4], -40, 5e-3);
  EXPECT_NEAR(col[4] - col[48 + 4], -3 * 6, 5e-3);
}

TEST(MemberForces, JointsBalanceTheirLoads) {
  const std::vector<CcxFrame> frames = LFrame();
  CString err;
  // The clamped base is a support: not a joint of frames only.
  EXPECT_TRUE(CcxCheckJoints(frames, Stations(frames), Loads(), {1}, err)) << err.GetString();
  // A load the frames do not carry is refused at its joint.
  CcxStaticCase more = Loads();
  more.loads[2][1] += 1;
  ASSERT_FALSE(CcxCheckJoints(frames, Stations(frames), more, {1}, err));
  EXPECT_NE(err.str().find("case L, joint 2 (members 1, 2)"), std::string::npos) << err.GetString();
}

TEST(MemberForces, AMemberWhoseAxesAreTurnedIsRefusedAtItsJoint) {
  std::vector<CcxFrame> frames = LFrame();
  // The beam read as if its section stood on its side: its forces no longer
  // balance the joint.
  frames[1].n1 = {0, 1, 0};
  frames[1].n2 = {0, 0, 1};
  CString err;
  ASSERT_FALSE(CcxCheckJoints(frames, Stations(frames), Loads(), {1}, err));
  EXPECT_NE(err.str().find("joint 2 (members 1, 2)"), std::string::npos) << err.GetString();
}

TEST(MemberForces, MissingInnerNodeIsNamed) {
  std::vector<CcxFrame> frames = LFrame();
  frames[1].nodes[8] = 999;
  CcxStations st;
  CString err;
  ASSERT_FALSE(CcxFrameStations(frames[1], Forces(), st, err));
  EXPECT_EQ(err.str(), "member 2: no section forces at its node 999");
}

// The wall's lower two rows (z 0 to 2) as a panel: its mid-height cut is
// the print at z = 1; the print at its base checks what the panel's bottom
// station makes of it.
struct WallPanel {
  CcxWall w;
  CcxStations st{};
  const CcxSection* base = nullptr;
  std::vector<CcxSection> s;
  WallPanel() {
    std::istringstream in(CcxFixtureText("ccx-wall-sections.dat"));
    CString err;
    EXPECT_TRUE(CcxReadSectionPrints(in, s, err)) << err.GetString();
    w.nNo = 7;
    w.x = {0, 0, 1};
    w.y = {1, 0, 0};
    w.z = {0, 1, 0};
    w.dBottom = 0;
    w.dTop = 2;
    w.bottom = {1, 0, 0};
    w.top = {1, 0, 2};
    const CcxSection* mid = nullptr;
    for (const CcxSection& x : s)
      if (x.nMode == 0) (x.strSurface == "SBASE" ? base : mid) = &x;
    EXPECT_TRUE(base && mid);
    if (mid) CcxWallStations(w, *mid, st);
  }
};

TEST(MemberForces, WallStationsCarryTheLoadAbove) {
  const WallPanel r;
  // Both cuts carry the top load: N = -50, Vy = 30 (along the wall), Vz = 6
  // (out of its plane). About the base cut's centre (x = 1, z = 0) the load
  // has the moment (0, 0, 3) x (30, 6, -50) = (-18, 90, 0): in the wall's
  // plane (about its normal Y) Mz = 90, out of it My = -18; about the top
  // cut's (z = 2), 30 and -6.
  for (int at : {0, 48}) {
    EXPECT_NEAR(r.st[at + 0], -50, 0.01) << at;
    EXPECT_NEAR(r.st[at + 1], 30, 0.01) << at;
    EXPECT_NEAR(r.st[at + 2], 6, 0.01) << at;
    EXPECT_NEAR(r.st[at + 3], 0, 1e-6) << at;
  }
  EXPECT_NEAR(r.st[4], -18, 0.01);
  EXPECT_NEAR(r.st[5], 90, 0.01);
  EXPECT_NEAR(r.st[48 + 4], -6, 0.01);
  EXPECT_NEAR(r.st[48 + 5], 30, 0.01);
  for (int k = 6; k < 48; ++k) EXPECT_EQ(r.st[k], 0) << k;
  // The solver's own print at the base, the support's push on the wall,
  // is the bottom station's opposite.
  ASSERT_TRUE(r.base);
  const CcxVec* axes[3] = {&r.w.x, &r.w.y, &r.w.z};
  for (int a = 0; a < 3; ++a) {
    double f = 0, m = 0;
    for (int d = 0; d < 3; ++d) {
      f += r.base->force[d] * (*axes[a])[d];
      m += r.base->momentCentre[d] * (*axes[a])[d];
    }
    EXPECT_NEAR(r.st[a], -f, 0.01) << a;
    EXPECT_NEAR(r.st[3 + a], -m, 0.01) << a;
  }
}

// The panel's own weight, 16 down and 4 along X as its case scales it: the
// deck puts half at each edge. The bottom cut bears the whole panel (-50 -
// 8 = -58 in N, 30 + 2 in Vy), the top cut the load above it only (-50 + 8,
// 30 - 2); the halves act at the cuts' centres, so the moments stay.
TEST(MemberForces, WallCutsTakeThePanelsOwnWeightByHalves) {
  const WallPanel r;
  const std::array<CcxVec, 2> own{CcxVec{2, 0, -8}, CcxVec{2, 0, -8}};
  CcxStations st;
  auto mid = std::find_if(r.s.begin(), r.s.end(), [](const CcxSection& x) { return x.nMode == 0 && x.strSurface != "SBASE"; });
  ASSERT_NE(mid, r.s.end());
  CcxWallStations(r.w, *mid, st, &own);
  EXPECT_NEAR(st[0], -58, 0.01);
  EXPECT_NEAR(st[1], 32, 0.01);
  EXPECT_NEAR(st[48], -42, 0.01);
  EXPECT_NEAR(st[48 + 1], 28, 0.01);
  for (int k : {2, 3, 4, 5, 48 + 2, 48 + 3, 48 + 4, 48 + 5}) EXPECT_DOUBLE_EQ(st[k], r.st[k]) << k;
  // The story cut above level 0 counts the bottom half's share: the load
  // above it is the top load and that share, 32 along X, as the cut carries.
  CcxStaticCase c;
  c.strName = "W";
  c.loads[27] = {30, 6, -50};
  c.wallWeights[r.w.nKey] = own;
  const std::map<int, CcxVec> pos{{1, {0, 0, 0}}, {11, {1, 0, 1}}, {27, {1, 0, 3}}};
  CString err;
  EXPECT_TRUE(CcxCheckStories({}, {}, {r.w}, {st}, c, pos, {}, err)) << err.GetString();
  c.wallWeights.clear();
  EXPECT_FALSE(CcxCheckStories({}, {}, {r.w}, {st}, c, pos, {}, err));
}

TEST(MemberForces, StoryCutsCarryTheLoadAbove) {
  const WallPanel r;
  CcxStaticCase c;
  c.strName = "W";
  c.loads[27] = {30, 6, -50};
  const std::map<int, CcxVec> pos{{1, {0, 0, 0}}, {11, {1, 0, 1}}, {27, {1, 0, 3}}};
  CString err;
  EXPECT_TRUE(CcxCheckStories({}, {}, {r.w}, {r.st}, c, pos, {}, err)) << err.GetString();
  c.loads[27][0] += 1;
  ASSERT_FALSE(CcxCheckStories({}, {}, {r.w}, {r.st}, c, pos, {}, err));
  EXPECT_NE(err.str().find("case W, story cut above level 0"), std::string::npos) << err.GetString();
  // A link through the cut hides forces: the cut is not checked.
  EXPECT_TRUE(CcxCheckStories({}, {}, {r.w}, {r.st}, c, pos, {{-0.5, 0.5}}, err));
}

}  // namespace
