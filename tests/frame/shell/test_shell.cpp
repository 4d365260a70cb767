// The flat four-node shell against what is known by hand: its rigid-body
// modes and no other mode of zero energy, the constant membrane and bending
// states reproduced on a distorted patch in a skew plane, an in-plane
// cantilever wall against beam theory with shear, a cantilever plate strip,
// the quadrilaterals it refuses, and a wall's membrane law acting in the
// wall's axes.
#include <gtest/gtest.h>

#include <Eigen/Eigenvalues>

#include <cmath>
#include <string>

#include "FrShell.h"
#include "ShellFixtures.h"

using namespace shelltest;

namespace {

// A rotation taking the xy plane to a skew one.
Eigen::Matrix3d Skew() {
  return (Eigen::AngleAxisd(0.7, Eigen::Vector3d(1, 2, 3).normalized()) *
          Eigen::AngleAxisd(-0.3, Eigen::Vector3d::UnitX()))
      .toRotationMatrix();
}

std::unique_ptr<FrShell> Make(const FrShellData& d) {
  std::string why;
  auto s = FrMakeShell(d, why);
  EXPECT_TRUE(s) << why;
  return s;
}

FrShellData Quad(const std::array<FrVec3, 4>& x, double t = 0.2, double E = 3e7, double nu = 0.2) {
  FrShellData d;
  d.nKey = 7;
  d.nodes = {0, 1, 2, 3};
  d.x = x;
  d.t = t;
  d.E = E;
  d.nu = nu;
  return d;
}

const std::array<FrVec3, 4> kNoCorners = {FrVec3::Zero(), FrVec3::Zero(), FrVec3::Zero(), FrVec3::Zero()};

// The 2 x 2 tensor of (xx, yy, xy) components.
Eigen::Matrix2d Tensor(const Eigen::Vector3d& v) {
  Eigen::Matrix2d T;
  T << v(0), v(2), v(2), v(1);
  return T;
}

}  // namespace

// One element's stiffness has exactly six zero eigenvalues, and the six
// rigid motions (about a point away from the element) give no forces: a
// rectangle, a distorted quadrilateral and a warped one, each in a skew
// plane. Trial's forces are its tangent times the displacements.
TEST(FrShell, SixRigidModesAndNoSpuriousOne) {
  struct Case {
    const char* name;
    std::array<FrVec3, 4> x;
  };
  const Case cases[] = {
      {"rectangle", {FrVec3(0, 0, 0), FrVec3(2, 0, 0), FrVec3(2, 1, 0), FrVec3(0, 1, 0)}},
      {"distorted", {FrVec3(0, 0, 0), FrVec3(2.2, 0.3, 0), FrVec3(1.8, 1.5, 0), FrVec3(0.1, 1, 0)}},
      {"warped", {FrVec3(0, 0, 0.04), FrVec3(2.2, 0.3, 0), FrVec3(1.8, 1.5, 0.04), FrVec3(0.1, 1, 0)}},
      {"slender", {FrVec3(0, 0, 0), FrVec3(1, 0, 0), FrVec3(1, 0.1, 0), FrVec3(0, 0.1, 0)}},
  };
  const Eigen::Matrix3d Q = Skew();
  const FrVec3 o(3, -1, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::array<FrVec3, 4> x;
    for (int i = 0; i < 4; ++i) x[i] = o + Q * c.x[i];
    auto s = Make(Quad(x));
    ASSERT_TRUE(s);
    Eigen::MatrixXd K;
    s->InitialStiffness(K);
    ASSERT_EQ(K.rows(), 24);
    EXPECT_LT((K - K.transpose()).norm(), 1e-13 * K.norm());
    Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> es(K);
    const Eigen::VectorXd ev = es.eigenvalues() / es.eigenvalues()(23);
    for (int i = 0; i < 6; ++i) EXPECT_LT(std::abs(ev(i)), 1e-12) << i;
    EXPECT_GT(ev(6), 1e-6);

    // Rigid motions about the point p: a translation, or a rotation r
    // (u = r x (x - p), rotations r).
    const FrVec3 p(-5, 4, 1);
    for (int m = 0; m < 6; ++m) {
      Eigen::VectorXd u(24), f;
      FrVec3 a = FrVec3::Zero(), r = FrVec3::Zero();
      (m < 3 ? a : r)(m % 3) = 1e-3;
      for (int i = 0; i < 4; ++i) {
        u.segment<3>(6 * i) = a + r.cross(x[i] - p);
        u.segment<3>(6 * i + 3) = r;
      }
      Eigen::MatrixXd Kt;
      ASSERT_TRUE(s->Trial(u, f, &Kt));
      EXPECT_LT(f.norm(), 1e-12 * K.norm() * 1e-3) << "mode " << m;
      EXPECT_LT((Kt - K).norm(), 1e-14 * K.norm());
    }
    Eigen::VectorXd u(24), f;
    for (int i = 0; i < 24; ++i) u(i) = 1e-3 * std::sin(1.0 + 3.7 * i);
    ASSERT_TRUE(s->Trial(u, f, nullptr));
    EXPECT_LT((f - K * u).norm(), 1e-12 * (K * u).norm());
  }
}

// Constant membrane strains (with a rotation) and constant curvatures
// imposed on the boundary of a distorted five-element patch in a skew plane:
// the inner nodes take the same linear field, and every element's centre
// forces and moments are the constant ones, in its own axes.
TEST(FrShell, PatchTestsReproduceConstantStates) {
  const double px[8][2] = {{0, 0},       {0.24, 0},    {0.24, 0.12}, {0, 0.12},
                           {0.04, 0.02}, {0.18, 0.03}, {0.16, 0.08}, {0.08, 0.08}};
  const int cells[5][4] = {{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}, {4, 5, 6, 7}};
  const double E = 2e8, nu = 0.25, t = 0.01;
  const Eigen::Matrix3d Q = Skew();
  const FrVec3 o(1, 2, 3);

  struct Case {
    const char* name;
    Eigen::Matrix2d grad;      // in-plane displacement gradient (patch axes)
    Eigen::Vector3d kappa;     // curvatures kx ky kxy (patch axes)
  };
  Eigen::Matrix2d g0 = Eigen::Matrix2d::Zero(), g1;
  g1 << 1e-3, 2e-4, 6e-4, -5e-4;
  const Case cases[] = {
      {"membrane", g1, Eigen::Vector3d::Zero()},
      {"bending", g0, Eigen::Vector3d(1e-3, -2e-3, 1.5e-3)},
      {"both", g1, Eigen::Vector3d(-2e-3, 1e-3, 0.5e-3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The exact field at a point of the patch (global components).
    auto field = [&](double x, double y) {
      Eigen::Matrix<double, 6, 1> v;
      const Eigen::Vector2d uv = Eigen::Vector2d(2e-4, -1e-4) + c.grad * Eigen::Vector2d(x, y);
      const double kx = c.kappa(0), ky = c.kappa(1), kxy = c.kappa(2);
      const double w = -(0.5 * kx * x * x + 0.5 * ky * y * y + 0.5 * kxy * x * y);
      const double bx = kx * x + 0.5 * kxy * y, by = ky * y + 0.5 * kxy * x;
      const double rz = 0.5 * (c.grad(1, 0) - c.grad(0, 1));
      v.head<3>() = Q * Eigen::Vector3d(uv(0), uv(1), w);
      v.tail<3>() = Q * Eigen::Vector3d(-by, bx, rz);
      return v;
    };
    Rig rig(8);
    for (int n = 0; n < 8; ++n)
      if (n < 4) {
        rig.Hold(n);
        rig.u.segment<6>(6 * n) = field(px[n][0], px[n][1]);
      }
    for (const auto& cell : cells) {
      FrShellData d = Quad(kNoCorners, t, E, nu);
      for (int a = 0; a < 4; ++a) {
        d.nodes[a] = cell[a];
        d.x[a] = o + Q * FrVec3(px[cell[a]][0], px[cell[a]][1], 0);
      }
      rig.elems.push_back(Make(d));
      ASSERT_TRUE(rig.elems.back());
    }
    ASSERT_TRUE(rig.Solve());
    for (int n = 4; n < 8; ++n) {
      const Eigen::Matrix<double, 6, 1> want = field(px[n][0], px[n][1]);
      EXPECT_LT((rig.u.segment<6>(6 * n) - want).norm(), 1e-10 * want.norm()) << "node " << n;
    }

    Eigen::Matrix3d D;
    D << 1, nu, 0, nu, 1, 0, 0, 0, 0.5 * (1 - nu);
    D *= E / (1 - nu * nu);
    const Eigen::Vector3d eps(c.grad(0, 0), c.grad(1, 1), c.grad(0, 1) + c.grad(1, 0));
    const Eigen::Matrix2d Nt = Tensor(t * D * eps), Mt = Tensor(t * t * t / 12 * D * c.kappa);
    const double Nscale = std::max(1.0, Nt.norm()), Mscale = std::max(1e-3, Mt.norm());
    for (const auto& e : rig.elems) {
      const FrShell& s = static_cast<const FrShell&>(*e);
      // The element's axes in the patch's.
      const Eigen::Matrix3d A = s.Axes() * Q;
      EXPECT_NEAR(A(2, 2), 1.0, 1e-12);
      const Eigen::Vector2d a1 = A.row(0).head<2>(), a2 = A.row(1).head<2>();
      const Eigen::Vector3d N = s.CentreMembraneForces(), M = s.CentreMoments();
      const Eigen::Vector3d wantN(a1.dot(Nt * a1), a2.dot(Nt * a2), a1.dot(Nt * a2));
      const Eigen::Vector3d wantM(a1.dot(Mt * a1), a2.dot(Mt * a2), a1.dot(Mt * a2));
      EXPECT_LT((N - wantN).norm(), 1e-8 * Nscale) << N.transpose() << " / " << wantN.transpose();
      EXPECT_LT((M - wantM).norm(), 1e-8 * Mscale) << M.transpose() << " / " << wantM.transpose();
      EXPECT_LT(s.CentreShears().norm(), 1e-8 * Mscale / 0.24);
    }
  }
}

namespace {

// A cantilever wall of B across and H up in the vertical plane along h,
// nx x nz elements, its base held, P along h spread over the top nodes.
struct Wall {
  int nx, nz;
  Rig rig;
  FrVec3 h;
  Wall(int nx_, int nz_, double B, double H, double t, double E, double nu, double P)
      : nx(nx_), nz(nz_), rig((nx_ + 1) * (nz_ + 1)), h(std::cos(0.5), std::sin(0.5), 0) {
    for (int k = 0; k < nz; ++k)
      for (int i = 0; i < nx; ++i) {
        FrShellData d = Quad(kNoCorners, t, E, nu);
        d.nKey = 100 + k * nx + i;
        const int ci[4] = {i, i + 1, i + 1, i}, ck[4] = {k, k, k + 1, k + 1};
        for (int a = 0; a < 4; ++a) {
          d.nodes[a] = Id(ci[a], ck[a]);
          d.x[a] = X(ci[a], ck[a], B, H);
        }
        rig.elems.push_back(Make(d));
      }
    for (int i = 0; i <= nx; ++i) {
      rig.Hold(Id(i, 0));
      rig.P.segment<3>(6 * Id(i, nz)) = P / nx * ((i == 0 || i == nx) ? 0.5 : 1.0) * h;
    }
  }
  int Id(int i, int k) const { return k * (nx + 1) + i; }
  FrVec3 X(int i, int k, double B, double H) const { return B * i / nx * h + H * k / nz * FrVec3::UnitZ(); }
  double TopMean() const {
    double m = 0;
    for (int i = 0; i <= nx; ++i) m += rig.u.segment<3>(6 * Id(i, nz)).dot(h) / (nx + 1);
    return m;
  }
};

}  // namespace

// A wall 4 m wide and 12 m tall (three to one) under a shear at its top,
// against beam theory with shear deformation, P H^3 / 3EI + P H / (5/6 G A):
// 2 x 8 elements (0.980 of it), four across and two up each of four
// storeys (0.987) and 8 x 16 (0.994); finer meshes tend to about 0.997
// (the clamped base holds the Poisson contraction beam theory lets free,
// and the shear is not parabolic at the ends). The
// bottom row's nodal forces at the base, from its elements' local forces,
// are the load's shear and overturning moment reversed.
TEST(FrShell, InPlaneCantileverWallAgainstBeamTheory) {
  const double B = 4, H = 12, t = 0.25, E = 3e7, nu = 0.2, P = 100;
  const double I = t * B * B * B / 12, G = E / (2 * (1 + nu));
  const double want = P * H * H * H / (3 * E * I) + P * H / (5.0 / 6.0 * G * t * B);
  struct Case {
    int nx, nz;
    double lo, hi;   // the ratio to beam theory
  };
  const Case cases[] = {{2, 8, 0.978, 0.983}, {4, 8, 0.985, 0.990}, {8, 16, 0.992, 0.997}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nx << " x " << c.nz);
    Wall w(c.nx, c.nz, B, H, t, E, nu, P);
    ASSERT_TRUE(w.rig.Solve());
    const double ratio = w.TopMean() / want;
    EXPECT_GT(ratio, c.lo);
    EXPECT_LT(ratio, c.hi);

    // The base cut, about the base's centre.
    const FrVec3 c0 = 0.5 * B * w.h;
    FrVec3 F = FrVec3::Zero(), M = FrVec3::Zero();
    for (int i = 0; i < c.nx; ++i) {
      const FrShell& s = static_cast<const FrShell&>(*w.rig.elems[i]);
      for (int a = 0; a < 2; ++a) {
        const FrVec3 Fa = s.Axes().transpose() * s.LocalForces().segment<3>(6 * a);
        const FrVec3 Ma = s.Axes().transpose() * s.LocalForces().segment<3>(6 * a + 3);
        F += Fa;
        M += Ma + (w.X(i + a, 0, B, H) - c0).cross(Fa);
      }
    }
    EXPECT_LT((F + P * w.h).norm(), 1e-9 * P);
    EXPECT_LT((M + P * H * FrVec3::UnitZ().cross(w.h)).norm(), 1e-9 * P * H);
  }
}

// A strip 10 m long and 1 m wide, 8 x 1 elements, held at one end, under a
// force P across its plane at the other: P L^3 / 3EI (+ P L / (5/6 G A),
// negligible) times 1 - 1 / 4n^2 for n elements along (a constant
// curvature an element: 1 - 1/256 here), thin (L / t = 100) and very thin
// (1000: no shear locking), Poisson's ratio 0 (a beam's); the first
// element's centre moment is
// P (L - x) per width, stretching the fibres below (Mx < 0 on the +e3 side),
// its shear P per width (dMx/dx).
TEST(FrShell, CantileverPlateStripInBending) {
  const double L = 10, b = 1, E = 2e8, P = 1;
  const int nx = 8;
  for (double t : {0.1, 0.01}) {
    SCOPED_TRACE(testing::Message() << "t = " << t);
    Rig rig(2 * (nx + 1));
    for (int i = 0; i < nx; ++i) {
      FrShellData d = Quad(kNoCorners, t, E, 0.0);
      const int n[4] = {i, i + 1, nx + 1 + i + 1, nx + 1 + i};
      for (int a = 0; a < 4; ++a) {
        d.nodes[a] = n[a];
        d.x[a] = FrVec3(L * (n[a] % (nx + 1)) / nx, b * (n[a] / (nx + 1)), 0);
      }
      rig.elems.push_back(Make(d));
    }
    rig.Hold(0);
    rig.Hold(nx + 1);
    rig.P(6 * nx + 2) = rig.P(6 * (2 * nx + 1) + 2) = P / 2;
    ASSERT_TRUE(rig.Solve());
    const double I = b * t * t * t / 12, G = E / 2;
    const double want = P * L * L * L / (3 * E * I) + P * L / (5.0 / 6.0 * G * b * t);
    const double tip = 0.5 * (rig.u(6 * nx + 2) + rig.u(6 * (2 * nx + 1) + 2));
    EXPECT_NEAR(tip / want, 1.0 - 1.0 / (4 * nx * nx), 1e-5);
    const FrShell& s = static_cast<const FrShell&>(*rig.elems[0]);
    EXPECT_NEAR(s.Axes()(2, 2), 1.0, 1e-14);
    const double x = 0.5 * L / nx;
    EXPECT_NEAR(s.CentreMoments()(0), -P * (L - x) / b, 1e-8 * P * L / b);
    EXPECT_NEAR(s.CentreMoments()(1), 0, 1e-8 * P * L / b);
    EXPECT_NEAR(s.CentreShears()(0), P / b, 1e-6 * P / b);   // a small strain times a large stiffness
  }
}

// Data a shell refuses, each with the reason naming it.
TEST(FrShell, RefusesDegenerateQuadrilaterals) {
  const std::array<FrVec3, 4> sq = {FrVec3(0, 0, 0), FrVec3(1, 0, 0), FrVec3(1, 1, 0), FrVec3(0, 1, 0)};
  struct Case {
    const char* name;
    FrShellData d;
    const char* why;
  };
  std::vector<Case> cases;
  auto add = [&](const char* name, std::array<FrVec3, 4> x, const char* why, double t = 0.2, double E = 3e7,
                 double nu = 0.2) { cases.push_back({name, Quad(x, t, E, nu), why}); };
  add("zero thickness", sq, "thickness", 0.0);
  add("no modulus", sq, "Young's modulus", 0.2, 0.0);
  add("nu 0.5", sq, "Poisson's ratio", 0.2, 3e7, 0.5);
  add("nu -1", sq, "Poisson's ratio", 0.2, 3e7, -1.0);
  add("three corners on a line", {FrVec3(0, 0, 0), FrVec3(1, 0, 0), FrVec3(2, 0, 0), FrVec3(0, 1, 0)},
      "corners 1, 2, 3 on a line");
  add("all on a line", {FrVec3(0, 0, 0), FrVec3(1, 0, 0), FrVec3(2, 0, 0), FrVec3(3, 0, 0)}, "no area");
  add("not convex", {FrVec3(0, 0, 0), FrVec3(2, 0, 0), FrVec3(0.5, 0.5, 0), FrVec3(0, 2, 0)},
      "not convex at corner 3");
  add("crossing sides", {FrVec3(0, 0, 0), FrVec3(1, 1, 0), FrVec3(1, 0, 0), FrVec3(0, 1, 0)}, "no area");
  add("warped", {FrVec3(0, 0, 0.5), FrVec3(1, 0, 0), FrVec3(1, 1, 0.5), FrVec3(0, 1, 0)}, "warped");
  add("two corners at one place", {FrVec3(0, 0, 0), FrVec3(1, 0, 0), FrVec3(1, 0, 0), FrVec3(0, 1, 0)},
      "two corners at one place");
  Case rep{"a node twice", Quad(sq), "node repeats"};
  rep.d.nodes = {0, 1, 1, 3};
  cases.push_back(rep);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string why;
    EXPECT_FALSE(FrMakeShell(c.d, why));
    EXPECT_EQ(why.rfind("shell 7: ", 0), 0u) << why;
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
  }
}

namespace {

// A linear law in the wall's axes: D' = t diag(Eh, Ev, G), and what it was
// last asked.
class Orthotropic : public FrMembraneLaw {
 public:
  explicit Orthotropic(const Eigen::Vector3d& d) : m_D(d.asDiagonal()) {}
  std::unique_ptr<FrMembraneLaw> Clone() const override { return std::make_unique<Orthotropic>(*this); }
  bool SetTrial(const Eigen::Vector3d& eps, Eigen::Vector3d& N, Eigen::Matrix3d& Dt) override {
    N = m_D * eps;
    Dt = m_D;
    return true;
  }
  void InitialTangent(Eigen::Matrix3d& D) const override { D = m_D; }
  void Commit() override {}
  void Revert() override {}

 private:
  Eigen::Matrix3d m_D;
};

}  // namespace

// A wall's law acts in the wall's axes (along, up), whatever corner the
// element starts from: a cell in a vertical plane turned about Z, its
// corners listed from two different corners (so that the element's own x
// runs along the wall, then up it), has one stiffness under an orthotropic
// law, and an isotropic law gives the elastic element's. A uniform vertical
// stretch reads back as (0, e, 0) with the law's forces.
TEST(FrShell, WallLawInTheWallsAxes) {
  const Eigen::Matrix3d Rz = Eigen::AngleAxisd(0.6, Eigen::Vector3d::UnitZ()).toRotationMatrix();
  const FrVec3 a = Rz * FrVec3(0, 0, 0), b = Rz * FrVec3(2, 0, 0), c = Rz * FrVec3(2.2, 0, 1.5),
               d = Rz * FrVec3(-0.1, 0, 1.6);
  const double t = 0.2, E = 3e7, nu = 0.2;
  const Orthotropic ortho(t * Eigen::Vector3d(0.5 * E, 2 * E, 0.3 * E));
  const double k = t * E / (1 - nu * nu);
  Eigen::Matrix3d Diso;
  Diso << k, k * nu, 0, k * nu, k, 0, 0, 0, t * E / (2 * (1 + nu));
  class Iso : public Orthotropic {
   public:
    Iso(const Eigen::Matrix3d& D) : Orthotropic(Eigen::Vector3d::Zero()), m_Di(D) {}
    std::unique_ptr<FrMembraneLaw> Clone() const override { return std::make_unique<Iso>(*this); }
    bool SetTrial(const Eigen::Vector3d& eps, Eigen::Vector3d& N, Eigen::Matrix3d& Dt) override {
      N = m_Di * eps;
      Dt = m_Di;
      return true;
    }
    void InitialTangent(Eigen::Matrix3d& D) const override { D = m_Di; }

   private:
    Eigen::Matrix3d m_Di;
  };
  const Iso iso(Diso);
  // The stiffness in the node order a b c d, from corners listed from a
  // (x along the wall) or from b (x up the wall's end b-c).
  auto stiffness = [&](bool fromB, const FrMembraneLaw* law) {
    FrShellData s = Quad(fromB ? std::array<FrVec3, 4>{b, c, d, a} : std::array<FrVec3, 4>{a, b, c, d}, t, E, nu);
    auto sh = Make(s);
    std::string why;
    if (law) {
      EXPECT_TRUE(sh->SetMembraneLaw(*law, why)) << why;
    }
    Eigen::VectorXd u = Eigen::VectorXd::Zero(24), f;
    Eigen::MatrixXd K;
    EXPECT_TRUE(sh->Trial(u, f, &K));
    if (!fromB) return Eigen::MatrixXd(K);
    Eigen::MatrixXd P = Eigen::MatrixXd::Zero(24, 24);   // b c d a -> a b c d
    for (int n = 0; n < 4; ++n) P.block<6, 6>(6 * ((n + 1) % 4), 6 * n).setIdentity();
    return Eigen::MatrixXd(P * K * P.transpose());
  };
  const Eigen::MatrixXd K0 = stiffness(false, nullptr);
  EXPECT_LT((stiffness(false, &iso) - K0).norm(), 1e-9 * K0.norm());
  EXPECT_LT((stiffness(true, &iso) - K0).norm(), 1e-9 * K0.norm());
  const Eigen::MatrixXd Ka = stiffness(false, &ortho), Kb = stiffness(true, &ortho);
  EXPECT_LT((Ka - Kb).norm(), 1e-9 * Ka.norm());
  EXPECT_GT((Ka - K0).norm(), 0.1 * K0.norm());

  // Up by e z: a uniform vertical stretch.
  const double e = 1e-4;
  auto sh = Make(Quad({b, c, d, a}, t, E, nu));
  std::string why;
  ASSERT_TRUE(sh->SetMembraneLaw(ortho, why)) << why;
  Eigen::VectorXd u = Eigen::VectorXd::Zero(24), f;
  for (int n = 0; n < 4; ++n) u(6 * n + 2) = e * (n == 0 ? b : n == 1 ? c : n == 2 ? d : a).z();
  ASSERT_TRUE(sh->Trial(u, f, nullptr));
  sh->Commit();
  for (int g = 0; g < 4; ++g) {
    EXPECT_LT((sh->WallStrains(g) - Eigen::Vector3d(0, e, 0)).norm(), 1e-12) << g;
    EXPECT_LT((sh->WallForces(g) - Eigen::Vector3d(0, 2 * E * t * e, 0)).norm(), 1e-6) << g;
  }
  // A level element has no up direction.
  auto level = Make(Quad({FrVec3(0, 0, 0), FrVec3(1, 0, 0), FrVec3(1, 1, 0), FrVec3(0, 1, 0)}, t, E, nu));
  EXPECT_FALSE(level->SetMembraneLaw(ortho, why));
  EXPECT_EQ(why, "shell 7: its plane lies level, so its wall law has no up direction");
}
