// The elastic beam-column against closed forms: cantilevers with shear
// deformation about both axes and along a skew member, fixed-end forces,
// releases, rigid end zones, stiffness factors, P-Delta, station forces and
// the loads' resultant; and the data it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "BeamFixtures.h"

using namespace beamtest;

namespace {

double Rel(double got, double want) { return std::abs(got - want) / std::max(1e-300, std::abs(want)); }

// A cantilever fixed at node 0; the forces and moments P (global) at node 1;
// returns node 1's displacements.
Eigen::Matrix<double, 6, 1> TipUnder(FrBeam& b, const Eigen::Matrix<double, 6, 1>& P) {
  Frame fr(2);
  fr.elems = {&b};
  fr.Hold(0);
  fr.P.segment<6>(6) = P;
  EXPECT_TRUE(fr.Solve());
  return fr.u.segment<6>(6);
}

Eigen::Matrix<double, 6, 1> Force(const Eigen::Vector3d& F, const Eigen::Vector3d& M = Eigen::Vector3d::Zero()) {
  Eigen::Matrix<double, 6, 1> p;
  p << F, M;
  return p;
}

}  // namespace

// The tip of a cantilever under a transverse force, about each axis, with
// and without shear deformation, along a global axis and along a skew line:
// P L^3 / 3EI + P L / G As, rotation P L^2 / 2EI; the axes orthonormal with
// z in the plane of the member and the given ez.
TEST(FrBeamElastic, CantileverTipAboutBothAxes) {
  struct Case {
    FrVec3 xi, xj, ez;
    bool bShear;
  };
  const Case cases[] = {
      {kO, FrVec3(4, 0, 0), kZ, false},
      {kO, FrVec3(4, 0, 0), kZ, true},
      {FrVec3(1, 2, 3), FrVec3(3.5, -0.5, 4.2), FrVec3(0.3, 0.2, 1.0), true},
      {FrVec3(-2, 1, 0), FrVec3(-2, 1, 3.5), FrVec3(1, 1, 0), true},   // a column
  };
  const double P = 12.5;
  for (const Case& c : cases) {
    auto b = Build(Member(c.xi, c.xj, c.ez, c.bShear));
    ASSERT_TRUE(b);
    const Eigen::Matrix3d& R = b->Axes();
    const double L = (c.xj - c.xi).norm();
    EXPECT_NEAR(b->Length(), L, 1e-14);
    EXPECT_LT((R * R.transpose() - Eigen::Matrix3d::Identity()).norm(), 1e-14);
    EXPECT_NEAR(R.determinant(), 1.0, 1e-14);
    EXPECT_LT((R.row(0).transpose() - (c.xj - c.xi) / L).norm(), 1e-14);
    EXPECT_NEAR(R.row(1).dot(c.ez), 0.0, 1e-14);   // z in the plane of x and ez
    EXPECT_GT(R.row(2).dot(c.ez), 0.0);
    const FrSection s = Section(c.bShear);
    // Along local y: bending about z (Iz, Asy); along local z: about y.
    for (int dir = 1; dir <= 2; ++dir) {
      const double I = dir == 1 ? s.Iz : s.Iy, As = dir == 1 ? s.Asy : s.Asz;
      const Eigen::Vector3d F = P * R.row(dir).transpose();
      const auto u = TipUnder(*b, Force(F));
      const Eigen::Vector3d d = R * u.head<3>(), th = R * u.tail<3>();
      const double want = P * L * L * L / (3 * s.E * I) + (As > 0 ? P * L / (s.G * As) : 0.0);
      EXPECT_LT(Rel(d[dir], want), 1e-10) << "dir " << dir;
      // Force along y turns the tip about +z; along z, about -y.
      const double rot = dir == 1 ? th[2] : -th[1];
      EXPECT_LT(Rel(rot, P * L * L / (2 * s.E * I)), 1e-10);
      EXPECT_NEAR(d[3 - dir], 0.0, 1e-12);
      EXPECT_NEAR(d[0], 0.0, 1e-12);
    }
    // Axially and in torsion.
    const auto ua = TipUnder(*b, Force(P * R.row(0).transpose()));
    EXPECT_LT(Rel(R.row(0).dot(ua.head<3>()), P * L / (s.E * s.A)), 1e-10);
    const auto ut = TipUnder(*b, Force(Eigen::Vector3d::Zero(), P * R.row(0).transpose()));
    EXPECT_LT(Rel(R.row(0).dot(ut.tail<3>()), P * L / (s.G * s.J)), 1e-10);
  }
}

// A member held at both ends under a uniform load, with and without shear
// deformation: w L / 2 and w L^2 / 12 at each end; under a concentrated
// load (no shear deformation): P a b^2 / L^2 and P a^2 b / L^2, and the
// reactions P b^2 (3a + b) / L^3, P a^2 (a + 3b) / L^3.
TEST(FrBeamElastic, FixedEndForces) {
  const double L = 6.0, w = 7.0;
  for (bool bShear : {false, true}) {
    for (int dir : {1, 2}) {   // load along -Y (local y), along -Z (local z)
      auto b = Build(Member(kO, FrVec3(L, 0, 0), kZ, bShear));
      ASSERT_TRUE(b);
      FrSpanLoad q;
      q.a = 0, q.b = L;
      q.qa = q.qb = -w * (dir == 1 ? kY : kZ);
      b->SetLoads({q});
      b->SetLoadFactor(1.0);
      Frame fr(2);
      fr.elems = {b.get()};
      fr.Hold(0), fr.Hold(1);
      const Eigen::VectorXd f = fr.Resisting();   // the supports' reactions
      const int ft = dir == 1 ? 1 : 2, mc = dir == 1 ? 5 : 4;
      const double sgn = dir == 1 ? 1.0 : -1.0;   // the load turns end i about -z, about +y
      EXPECT_NEAR(f[ft], w * L / 2, 1e-10);
      EXPECT_NEAR(f[6 + ft], w * L / 2, 1e-10);
      EXPECT_NEAR(f[mc], sgn * w * L * L / 12, 1e-10);
      EXPECT_NEAR(f[6 + mc], -sgn * w * L * L / 12, 1e-10);
    }
  }
  auto b = Build(Member(kO, FrVec3(L, 0, 0), kZ, false));
  ASSERT_TRUE(b);
  const double P = 30.0, a = 2.0, bb = L - a;
  FrSpanLoad q;
  q.a = q.b = a;
  q.qa = -P * kZ;
  b->SetLoads({q});
  b->SetLoadFactor(0.5);   // the resisting force scales with the factor
  Frame fr(2);
  fr.elems = {b.get()};
  fr.Hold(0), fr.Hold(1);
  const Eigen::VectorXd f = fr.Resisting() / 0.5;
  EXPECT_NEAR(f[2], P * bb * bb * (3 * a + bb) / (L * L * L), 1e-10);
  EXPECT_NEAR(f[8], P * a * a * (a + 3 * bb) / (L * L * L), 1e-10);
  EXPECT_NEAR(f[4], -P * a * bb * bb / (L * L), 1e-10);
  EXPECT_NEAR(f[10], P * a * a * bb / (L * L), 1e-10);
}

// A propped cantilever (My released at j): 5 w L / 8 and w L^2 / 8 at the
// fixed end, 3 w L / 8 and no moment at the released one, the span's
// largest moment 9 w L^2 / 128 at 5 L / 8. Torsion released at both ends
// keeps a negligible stiffness rather than a mechanism.
TEST(FrBeamElastic, ReleasedEnd) {
  const double L = 5.0, w = 4.0;
  FrBeamData d = Member(kO, FrVec3(L, 0, 0), kZ, false);
  d.relJ[4] = true;
  auto b = Build(d);
  ASSERT_TRUE(b);
  FrSpanLoad q;
  q.a = 0, q.b = L;
  q.qa = q.qb = -w * kZ;
  b->SetLoads({q});
  b->SetLoadFactor(1.0);
  Frame fr(2);
  fr.elems = {b.get()};
  fr.Hold(0), fr.Hold(1);
  fr.u[6 + 4] = 0.01;   // the joint's rotation reaches nothing of the span
  const Eigen::VectorXd f = fr.Resisting();
  b->Commit();
  EXPECT_NEAR(f[2], 5 * w * L / 8, 1e-10);
  EXPECT_NEAR(f[8], 3 * w * L / 8, 1e-10);
  EXPECT_NEAR(f[4], -w * L * L / 8, 1e-10);
  EXPECT_NEAR(f[10], 0.0, 1e-12);
  EXPECT_NEAR(b->EndForces()[10], 0.0, 1e-12);
  double s[6];
  b->StationForces(L, s);
  EXPECT_NEAR(s[4], 0.0, 1e-10);
  b->StationForces(5 * L / 8, s);
  EXPECT_NEAR(std::abs(s[4]), 9 * w * L * L / 128, 1e-10);
  EXPECT_NEAR(s[2], 0.0, 1e-10);   // the shear changes sign there

  FrBeamData dt = Member(kO, FrVec3(L, 0, 0), kZ, false);
  dt.relI[3] = dt.relJ[3] = true;
  auto bt = Build(dt);
  ASSERT_TRUE(bt);
  Eigen::MatrixXd K;
  bt->InitialStiffness(K);
  const FrSection sec = Section(false);
  EXPECT_LT(Rel(K(3, 3), 1e-6 * sec.G * sec.J / L), 1e-12);
}

// A rigid zone at each end along the axis: the shorter span plus a rigid
// arm a at the tip, P (Lf^3 / 3EI + Lf / G As + a Lf^2 / EI + a^2 Lf / EI);
// zones across the axis: an axial force at the joint bends the span, the
// joint moving P (L / EA + e^2 L / EI) along it and e P L^2 / 2EI across.
TEST(FrBeamElastic, RigidEndZones) {
  const FrSection s = Section(true);
  const double P = 8.0;
  {
    FrBeamData d = Member(kO, FrVec3(5, 0, 0), kZ, true);
    d.offI = FrVec3(0.6, 0, 0);
    d.offJ = FrVec3(-0.4, 0, 0);
    auto b = Build(d);
    ASSERT_TRUE(b);
    const double Lf = 4.0, a = 0.4;
    EXPECT_NEAR(b->Length(), Lf, 1e-14);
    for (int dir = 1; dir <= 2; ++dir) {
      const double I = dir == 1 ? s.Iz : s.Iy, As = dir == 1 ? s.Asy : s.Asz;
      const auto u = TipUnder(*b, Force(P * (dir == 1 ? kY : kZ)));
      const double want = P * (Lf * Lf * Lf / (3 * s.E * I) + Lf / (s.G * As) + a * Lf * Lf / (s.E * I) +
                               a * a * Lf / (s.E * I));
      EXPECT_LT(Rel(u[dir], want), 1e-10);
    }
  }
  {
    const double e = 0.25, L = 5.0;
    FrBeamData d = Member(kO, FrVec3(L, 0, 0), kZ, true);
    d.offI = d.offJ = FrVec3(0, 0, e);
    auto b = Build(d);
    ASSERT_TRUE(b);
    const auto u = TipUnder(*b, Force(P * kX));
    EXPECT_LT(Rel(u[0], P * (L / (s.E * s.A) + e * e * L / (s.E * s.Iy))), 1e-10);
    EXPECT_LT(Rel(u[2], e * P * L * L / (2 * s.E * s.Iy)), 1e-10);
  }
}

// Each stiffness factor scales what it names and nothing else: the tip's
// answers to an axial force, a torque and a force along each member axis.
TEST(FrBeamElastic, StiffnessFactors) {
  const double L = 4.0, P = 5.0;
  for (int k = 0; k < 6; ++k) {
    FrBeamData d = Member(kO, FrVec3(L, 0, 0), kZ, true);
    d.factor[k] = 0.5;
    auto b = Build(d);
    ASSERT_TRUE(b);
    const FrSection s0 = Section(true);
    double A = s0.A, Asy = s0.Asy, Asz = s0.Asz, J = s0.J, Iy = s0.Iy, Iz = s0.Iz;
    double* named[6] = {&A, &Asy, &Asz, &J, &Iy, &Iz};
    *named[k] *= 0.5;
    const double E = s0.E, G = s0.G;
    EXPECT_LT(Rel(TipUnder(*b, Force(P * kX))[0], P * L / (E * A)), 1e-10) << k;
    EXPECT_LT(Rel(TipUnder(*b, Force(Eigen::Vector3d::Zero(), P * kX))[3], P * L / (G * J)), 1e-10) << k;
    EXPECT_LT(Rel(TipUnder(*b, Force(P * kY))[1], P * L * L * L / (3 * E * Iz) + P * L / (G * Asy)), 1e-10) << k;
    EXPECT_LT(Rel(TipUnder(*b, Force(P * kZ))[2], P * L * L * L / (3 * E * Iy) + P * L / (G * Asz)), 1e-10) << k;
  }
}

// P-Delta: a cantilever column's lateral stiffness under an axial force,
// 1 / (L^3 / 3EI + L / G As) - P / L (compression; + under tension); its
// base moment H L + P Delta from the station forces, none at the free top;
// the initial stiffness without the geometric term.
TEST(FrBeamElastic, PDeltaLateralStiffness) {
  const double L = 3.5, H = 4.0;
  for (bool bShear : {false, true}) {
    for (double Pv : {0.0, -600.0, 900.0}) {   // axial force at the top, tension positive
      FrBeamData d = Member(kO, FrVec3(0, 0, L), kX, bShear);   // local z along X: bending about y
      auto b = Build(d);
      ASSERT_TRUE(b);
      b->SetPDelta(true);
      const FrSection s = Section(bShear);
      // The axial load first: P-Delta takes the axial force the last step
      // committed.
      TipUnder(*b, Force(FrVec3(0, 0, Pv)));
      b->Commit();
      b->BeginStep();
      const auto u = TipUnder(*b, Force(FrVec3(H, 0, Pv)));
      b->Commit();
      const double ke = 1.0 / (L * L * L / (3 * s.E * s.Iy) + (bShear ? L / (s.G * s.Asz) : 0.0));
      EXPECT_LT(Rel(H / u[0], ke + Pv / L), 1e-9) << Pv;
      EXPECT_LT(Rel(b->AxialForce(), Pv), 1e-12);
      double st[6];
      b->StationForces(0.0, st);
      // Local z is X, y is -Y: the base moment about y is -(H L - Pv Delta).
      EXPECT_LT(Rel(st[4], -(H * L - Pv * u[0])), 1e-9) << Pv;
      b->StationForces(L, st);
      EXPECT_NEAR(st[4], 0.0, 1e-9);
      EXPECT_NEAR(st[5], 0.0, 1e-9);
      Eigen::MatrixXd K;
      b->InitialStiffness(K);
      // Node j's ux and ry (global), ry condensed: the elastic lateral stiffness.
      const double kxx = K(6, 6), kxr = K(6, 10), krr = K(10, 10);
      EXPECT_LT(Rel(kxx - kxr * kxr / krr, ke), 1e-10);
    }
  }
}

namespace {

// The loads of a member cut at x0: those before it and those after it
// (positions from the second part's start).
void Split(const std::vector<FrSpanLoad>& all, double x0, std::vector<FrSpanLoad>& A, std::vector<FrSpanLoad>& B) {
  A.clear(), B.clear();
  for (const FrSpanLoad& q : all) {
    if (q.a == q.b) {
      FrSpanLoad c = q;
      if (q.a < x0) {
        A.push_back(c);
      } else {
        c.a = c.b = q.a - x0;
        B.push_back(c);
      }
      continue;
    }
    auto at = [&](double t) -> FrVec3 { return q.qa + (q.qb - q.qa) * ((t - q.a) / (q.b - q.a)); };
    if (q.a < x0) A.push_back({q.a, std::min(q.b, x0), q.qa, at(std::min(q.b, x0))});
    if (q.b > x0) B.push_back({std::max(q.a, x0) - x0, q.b - x0, at(std::max(q.a, x0)), q.qb});
  }
}

}  // namespace

// The station forces of a loaded span with shear deformation (and a
// released end) against the same member cut into two at the station, each
// part carrying its loads: the fixed-end forces are exact, so both give the
// same section forces and the same reactions (at a load factor).
TEST(FrBeamElastic, StationForcesMatchTheMemberCutThere) {
  const double L = 6.0, lam = 0.7;
  const std::vector<FrSpanLoad> loads = {
      {0.5, 4.5, FrVec3(0.2, -3, 5), FrVec3(-0.4, -8, 1)},
      {3.7, 3.7, FrVec3(1, 2, -6), FrVec3::Zero()},
      {0.0, 6.0, FrVec3(0, 1, 0), FrVec3(0, 1, 0)},
  };
  const FrVec3 dirs[2] = {FrVec3(1, 0, 0), FrVec3(0.6, 0.0, 0.8)};   // along X; a sloping member
  for (const FrVec3& dir : dirs) {
    for (bool bRelease : {false, true}) {
      FrBeamData d = Member(kO, L * dir, kZ, true);
      if (bRelease) d.relJ[4] = d.relJ[5] = true;
      auto whole = Build(d);
      ASSERT_TRUE(whole);
      whole->SetLoads(loads);
      whole->SetLoadFactor(lam);
      Frame f1(2);
      f1.elems = {whole.get()};
      f1.Hold(0), f1.Hold(1);
      const Eigen::VectorXd r1 = f1.Resisting();
      whole->Commit();
      for (double x0 : {1.3, 2.9, 5.1}) {
        FrBeamData da = Member(kO, x0 * dir, kZ, true, 0, 1), db = Member(x0 * dir, L * dir, kZ, true, 1, 2);
        db.relJ = d.relJ;
        auto A = Build(da), B = Build(db);
        ASSERT_TRUE(A && B);
        std::vector<FrSpanLoad> la, lb;
        Split(loads, x0, la, lb);
        A->SetLoads(la), B->SetLoads(lb);
        A->SetLoadFactor(lam), B->SetLoadFactor(lam);
        Frame f2(3);
        f2.elems = {A.get(), B.get()};
        f2.Hold(0), f2.Hold(2);
        ASSERT_TRUE(f2.Solve());
        const Eigen::VectorXd r2 = f2.Resisting();
        A->Commit();
        for (int k = 0; k < 6; ++k) {
          EXPECT_NEAR(r1[k], r2[k], 1e-9) << x0;
          EXPECT_NEAR(r1[6 + k], r2[12 + k], 1e-9) << x0;
        }
        double s[6];
        whole->StationForces(x0, s);
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(s[k], A->EndForces()[6 + k], 1e-9) << x0 << " " << k;
      }
      // The span's ends by statics: the station forces at L are end j's.
      double s[6];
      whole->StationForces(L, s);
      for (int k = 0; k < 6; ++k) EXPECT_NEAR(s[k], whole->EndForces()[6 + k], 1e-9);
      whole->StationForces(0.0, s);
      for (int k = 0; k < 6; ++k) EXPECT_NEAR(s[k], -whole->EndForces()[k], 1e-12);
    }
  }
}

// Loads on the rigid zones go to their joints by statics; the loads'
// resultant (forces, and moments about the origin) is the loads' own, with
// zones along the axis and zones that also step across it (an eccentric
// member, its span parallel to the joints' line).
TEST(FrBeamElastic, LoadsOnRigidZonesAndTheirResultant) {
  for (double e : {0.0, 0.3}) {
    FrBeamData d = Member(FrVec3(1, 0, 0), FrVec3(7, 0, 0), kZ, true);
    d.offI = FrVec3(0.8, 0, e);
    d.offJ = FrVec3(-0.5, 0, e);
    auto b = Build(d);
    ASSERT_TRUE(b);
    EXPECT_NEAR(b->Length(), 4.7, 1e-14);
    // Where a load at t from joint i acts: on the zones' lines, on the span.
    auto pos = [&](double t) -> FrVec3 {
      if (t < 0.8) return FrVec3(1 + t, 0, e * t / 0.8);
      if (t > 5.5) return FrVec3(1 + t, 0, e * (6.0 - t) / 0.5);
      return FrVec3(1 + t, 0, e);
    };
    // Wholly on the j zone: straight to joint j.
    const FrVec3 Pc(3, -2, 9);
    b->SetLoads({{5.8, 5.8, Pc, FrVec3::Zero()}});
    b->SetLoadFactor(2.0);
    Frame fr(2);
    fr.elems = {b.get()};
    fr.Hold(0), fr.Hold(1);
    const Eigen::VectorXd f = fr.Resisting();
    EXPECT_LT(f.head<6>().norm(), 1e-12);
    EXPECT_LT((f.segment<3>(6) + 2 * Pc).norm(), 1e-12);
    EXPECT_LT((f.segment<3>(9) + 2 * (pos(5.8) - FrVec3(7, 0, 0)).cross(Pc)).norm(), 1e-12);

    const std::vector<FrSpanLoad> loads = {
        {0.2, 3.0, FrVec3(1, -4, 2), FrVec3(-2, 3, 6)},   // across the i zone's end
        {5.8, 5.8, Pc, FrVec3::Zero()},
        {0.0, 6.0, FrVec3(0, 1.5, 0), FrVec3(0, 1.5, 0)},
        {5.0, 9.0, FrVec3(0, 0, 1), FrVec3(0, 0, 1)},      // past the member's end: clipped at 6
    };
    b->SetLoads(loads);
    Eigen::VectorXd p;
    b->LoadResultant(p);
    // The loads' own resultant, by Simpson's rule between the zones' ends.
    FrVec3 F = FrVec3::Zero(), M = FrVec3::Zero();
    for (const FrSpanLoad& q : loads) {
      if (q.a == q.b) {
        F += q.qa;
        M += pos(q.a).cross(q.qa);
        continue;
      }
      auto at = [&](double t) -> FrVec3 { return q.qa + (q.qb - q.qa) * ((t - q.a) / (q.b - q.a)); };
      const double cuts[4] = {0.0, 0.8, 5.5, 6.0};
      for (int z = 0; z < 3; ++z) {
        const double a = std::max(q.a, cuts[z]), c = std::min(q.b, cuts[z + 1]), h = c - a;
        if (h <= 0) continue;
        for (auto [t, wt] : {std::pair{a, 1.0}, std::pair{0.5 * (a + c), 4.0}, std::pair{c, 1.0}}) {
          F += h / 6 * wt * at(t);
          M += h / 6 * wt * pos(t).cross(at(t));
        }
      }
    }
    const FrVec3 pF = p.segment<3>(0) + p.segment<3>(6);
    const FrVec3 pM = p.segment<3>(3) + p.segment<3>(9) + FrVec3(1, 0, 0).cross(FrVec3(p.segment<3>(0))) +
                      FrVec3(7, 0, 0).cross(FrVec3(p.segment<3>(6)));
    EXPECT_LT((pF - F).norm(), 1e-11) << e;
    EXPECT_LT((pM - M).norm(), 1e-11) << e;
  }
}

// The data the element refuses, each with its reason naming the member
// (and the hinge); a member it accepts for contrast.
TEST(FrBeamElastic, Refusals) {
  auto rule = Bilinear(1e5, 50.0, 0.05);
  using Edit = std::function<void(FrBeamData&)>;
  const std::pair<Edit, const char*> cases[] = {
      {[](FrBeamData& d) { d.section.E = 0; }, "E must be positive"},
      {[](FrBeamData& d) { d.section.G = -1; }, "G must be positive"},
      {[](FrBeamData& d) { d.section.A = 0; }, "A must be positive"},
      {[](FrBeamData& d) { d.section.Iy = 0; }, "Iy must be positive"},
      {[](FrBeamData& d) { d.section.Iz = -2; }, "Iz must be positive"},
      {[](FrBeamData& d) { d.section.J = 0; }, "J must be positive"},
      {[](FrBeamData& d) { d.section.Asz = -1e-3; }, "shear area is negative"},
      {[](FrBeamData& d) { d.factor[4] = 0; }, "factor on Iy"},
      {[](FrBeamData& d) { d.xj = d.xi; }, "zero length"},
      {[](FrBeamData& d) { d.offI = FrVec3(2, 0, 0), d.offJ = FrVec3(-2, 0, 0); }, "zero length"},
      {[](FrBeamData& d) { d.ez = FrVec3(-3, 0, 0); }, "lies along the member"},
      {[](FrBeamData& d) { d.relI[1] = d.relJ[1] = true; }, "mechanism"},
      {[&](FrBeamData& d) { d.relI[4] = true, d.hinges.push_back({0, 4, rule}); }, "hinge My at end i is on a"},
      {[&](FrBeamData& d) { d.hinges.push_back({1, 6, rule}); }, "component 6"},
      {[&](FrBeamData& d) { d.hinges.push_back({2, 4, rule}); }, "end 2"},
      {[](FrBeamData& d) { d.hinges.push_back({1, 5, nullptr}); }, "hinge Mz at end j has no rule"},
      {[&](FrBeamData& d) { d.hinges = {{0, 4, rule}, {0, 4, rule}}; }, "given twice"},
      {[&](FrBeamData& d) { d.hinges.push_back({0, 4, rule, true, 0.0}); }, "squash load"},
  };
  for (const auto& [edit, what] : cases) {
    FrBeamData d = Member(kO, FrVec3(4, 0, 0), kZ, true);
    edit(d);
    std::string why;
    EXPECT_FALSE(FrBeam::Make(d, why)) << what;
    EXPECT_NE(why.find(what), std::string::npos) << why;
    EXPECT_EQ(why.rfind("beam 7: ", 0), 0u) << why;
  }
  FrBeamData ok = Member(kO, FrVec3(4, 0, 0), kZ, true);
  ok.relI[4] = true;
  ok.hinges = {{1, 4, rule}, {0, 5, rule, true, 900.0}};
  std::string why;
  EXPECT_TRUE(FrBeam::Make(ok, why)) << why;
}
