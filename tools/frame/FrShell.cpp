#include "FrShell.h"

#include <cmath>
#include <cstdio>

namespace {

// Corner natural coordinates, anticlockwise from (-1, -1).
constexpr double kXi[4] = {-1, 1, 1, -1};
constexpr double kEta[4] = {-1, -1, 1, 1};
const double kGauss = 1.0 / std::sqrt(3.0);

// The drilling rotations' hourglass stabilisation, as a share of the
// penalty's G t A (FrShell.h).
constexpr double kDrillStab = 1e-3;

struct Shape {
  double N[4], dXi[4], dEta[4];   // bilinear functions and their natural derivatives
  double dx[4], dy[4];            // their Cartesian derivatives
  Eigen::Matrix2d J;              // [x,xi y,xi; x,eta y,eta]
  Eigen::Matrix2d Ji;             // its inverse
  double det = 0;
};

Shape Bilinear(const double (&x)[4], const double (&y)[4], double xi, double eta) {
  Shape s;
  for (int i = 0; i < 4; ++i) {
    s.N[i] = 0.25 * (1 + xi * kXi[i]) * (1 + eta * kEta[i]);
    s.dXi[i] = 0.25 * kXi[i] * (1 + eta * kEta[i]);
    s.dEta[i] = 0.25 * kEta[i] * (1 + xi * kXi[i]);
  }
  s.J.setZero();
  for (int i = 0; i < 4; ++i) {
    s.J(0, 0) += s.dXi[i] * x[i];
    s.J(0, 1) += s.dXi[i] * y[i];
    s.J(1, 0) += s.dEta[i] * x[i];
    s.J(1, 1) += s.dEta[i] * y[i];
  }
  s.det = s.J.determinant();
  s.Ji = s.J.inverse();
  for (int i = 0; i < 4; ++i) {
    s.dx[i] = s.Ji(0, 0) * s.dXi[i] + s.Ji(0, 1) * s.dEta[i];
    s.dy[i] = s.Ji(1, 0) * s.dXi[i] + s.Ji(1, 1) * s.dEta[i];
  }
  return s;
}

// Rows of the membrane at a point: strains (ex, ey, gxy) and the penalty's
// rot - w, on the membrane's 12 (u v rz a corner).
void MembraneRows(const double (&x)[4], const double (&y)[4], double xi, double eta,
                  Eigen::Matrix<double, 3, 12>& B, Eigen::Matrix<double, 1, 12>& b, double& det) {
  const Shape s = Bilinear(x, y, xi, eta);
  det = s.det;
  // Natural derivatives of the hierarchical mid-side functions of the sides
  // k (corners k, k+1): (1 - xi^2)(1 - eta)/2, (1 + xi)(1 - eta^2)/2,
  // (1 - xi^2)(1 + eta)/2, (1 - xi)(1 - eta^2)/2. Only derivatives enter:
  // the strains and the rotation.
  const double MXi[4] = {-xi * (1 - eta), 0.5 * (1 - eta * eta), -xi * (1 + eta), -0.5 * (1 - eta * eta)};
  const double MEta[4] = {-0.5 * (1 - xi * xi), -(1 + xi) * eta, 0.5 * (1 - xi * xi), -(1 - xi) * eta};
  double Mx[4], My[4], a[4], c[4];
  for (int k = 0; k < 4; ++k) {
    const int j = (k + 1) % 4;
    Mx[k] = s.Ji(0, 0) * MXi[k] + s.Ji(0, 1) * MEta[k];
    My[k] = s.Ji(1, 0) * MXi[k] + s.Ji(1, 1) * MEta[k];
    // Allman's term of side k: (l/8)(w_j - w_i) n, n the outward normal.
    a[k] = (y[j] - y[k]) / 8;
    c[k] = (x[k] - x[j]) / 8;
  }
  B.setZero();
  b.setZero();
  for (int n = 0; n < 4; ++n) {
    const int p = (n + 3) % 4;   // the side ending at n; side n starts there
    const double gux = Mx[p] * a[p] - Mx[n] * a[n], guy = My[p] * a[p] - My[n] * a[n];
    const double gvx = Mx[p] * c[p] - Mx[n] * c[n], gvy = My[p] * c[p] - My[n] * c[n];
    B(0, 3 * n) = s.dx[n];
    B(0, 3 * n + 2) = gux;
    B(1, 3 * n + 1) = s.dy[n];
    B(1, 3 * n + 2) = gvy;
    B(2, 3 * n) = s.dy[n];
    B(2, 3 * n + 1) = s.dx[n];
    B(2, 3 * n + 2) = guy + gvx;
    b(3 * n) = -0.5 * s.dy[n];
    b(3 * n + 1) = 0.5 * s.dx[n];
    b(3 * n + 2) = 0.5 * (gvx - guy) - s.N[n];
  }
}

// The plate's covariant transverse shears (xi, eta) at a point, on the
// plate's 12 (w rx ry a corner): g_r = dw/dr + x,r bx + y,r by with
// bx = ry, by = -rx.
void CovariantShear(const double (&x)[4], const double (&y)[4], double xi, double eta,
                    Eigen::Matrix<double, 2, 12>& G) {
  const Shape s = Bilinear(x, y, xi, eta);
  G.setZero();
  for (int n = 0; n < 4; ++n) {
    G(0, 3 * n) = s.dXi[n];
    G(0, 3 * n + 1) = -s.J(0, 1) * s.N[n];
    G(0, 3 * n + 2) = s.J(0, 0) * s.N[n];
    G(1, 3 * n) = s.dEta[n];
    G(1, 3 * n + 1) = -s.J(1, 1) * s.N[n];
    G(1, 3 * n + 2) = s.J(1, 0) * s.N[n];
  }
}

}  // namespace

FrShell::FrShell(const FrShellData& d)
    : m_nKey(d.nKey), m_nodes(d.nodes.begin(), d.nodes.end()), m_t(d.t), m_E(d.E), m_nu(d.nu) {
  // The frame of the mean plane.
  m_origin = 0.25 * (d.x[0] + d.x[1] + d.x[2] + d.x[3]);
  const FrVec3 e3 = (d.x[2] - d.x[0]).cross(d.x[3] - d.x[1]).normalized();
  FrVec3 e1 = 0.5 * (d.x[1] + d.x[2] - d.x[0] - d.x[3]);
  e1 = (e1 - e1.dot(e3) * e3).normalized();
  const FrVec3 e2 = e3.cross(e1);
  m_R.row(0) = e1.transpose();
  m_R.row(1) = e2.transpose();
  m_R.row(2) = e3.transpose();
  double x[4], y[4];
  for (int i = 0; i < 4; ++i) {
    const FrVec3 r = d.x[i] - m_origin;
    x[i] = r.dot(e1);
    y[i] = r.dot(e2);
    m_h[i] = r.dot(e3);
  }

  const double G = m_E / (2 * (1 + m_nu));
  Mat3 D;
  D << 1, m_nu, 0, m_nu, 1, 0, 0, 0, 0.5 * (1 - m_nu);
  D *= m_E / (1 - m_nu * m_nu);
  m_Dm = m_t * D;
  m_Db = m_t * m_t * m_t / 12 * D;
  m_ks = 5.0 / 6.0 * G * m_t;

  // Membrane and plate at the 2 x 2 Gauss points.
  Eigen::Matrix<double, 2, 12> GA, GB, GC, GD;   // tying points of the transverse shears
  CovariantShear(x, y, 0, -1, GA);
  CovariantShear(x, y, 1, 0, GB);
  CovariantShear(x, y, 0, 1, GC);
  CovariantShear(x, y, -1, 0, GD);
  m_Kplate.setZero();
  m_Kdrill.setZero();
  double area = 0;
  for (int g = 0; g < 4; ++g) {
    const double xi = kXi[g] * kGauss, eta = kEta[g] * kGauss;
    Eigen::Matrix<double, 1, 12> b;   // the penalty is taken at the centre only (below)
    double det = 0;
    MembraneRows(x, y, xi, eta, m_Bm[g], b, det);
    m_wm[g] = det;
    area += det;

    const Shape s = Bilinear(x, y, xi, eta);
    MatB& Bb = m_Bb[g];
    Bb.setZero();
    for (int n = 0; n < 4; ++n) {
      Bb(0, 3 * n + 2) = s.dx[n];
      Bb(1, 3 * n + 1) = -s.dy[n];
      Bb(2, 3 * n + 1) = -s.dx[n];
      Bb(2, 3 * n + 2) = s.dy[n];
    }
    Eigen::Matrix<double, 2, 12> Gt;
    Gt.row(0) = 0.5 * (1 - eta) * GA.row(0) + 0.5 * (1 + eta) * GC.row(0);
    Gt.row(1) = 0.5 * (1 + xi) * GB.row(1) + 0.5 * (1 - xi) * GD.row(1);
    m_Bs[g] = s.Ji * Gt;
    m_Kplate += det * (Bb.transpose() * m_Db * Bb + m_ks * m_Bs[g].transpose() * m_Bs[g]);
  }
  {
    // The drilling penalty, one point at the centre, and the stabilisation
    // of the rotations' hourglass (w1 - w2 + w3 - w4) / 2.
    Eigen::Matrix<double, 3, 12> B0;
    Eigen::Matrix<double, 1, 12>& b = m_drillRow;
    double det = 0;
    MembraneRows(x, y, 0, 0, B0, b, det);
    m_Kdrill += G * m_t * area * b.transpose() * b;
    Vec12 hg = Vec12::Zero();
    for (int n = 0; n < 4; ++n) hg(3 * n + 2) = (n % 2 == 0) ? 0.5 : -0.5;
    m_Kdrill += kDrillStab * G * m_t * area * hg * hg.transpose();
  }
}

bool FrShell::MembraneForces(int g, const Vec3& eps, Vec3& N, Mat3& Dt, bool initial) const {
  if (!m_law[g]) {
    N = m_Dm * eps;
    Dt = m_Dm;
    return true;
  }
  Vec3 Nw;
  Mat3 Dw;
  if (initial) {
    m_law[g]->InitialTangent(Dw);
    Nw.setZero();
  } else if (!m_law[g]->SetTrial(m_Tw * eps, Nw, Dw)) {
    return false;
  }
  N.noalias() = m_Tw.transpose() * Nw;
  Dt.noalias() = m_Tw.transpose() * Dw * m_Tw;
  return true;
}

bool FrShell::WallTransform(Mat3& T, std::string* why) const {
  // Up in the plane: global Z less its part along the normal.
  const Vec3 e1 = m_R.row(0).transpose(), e2 = m_R.row(1).transpose(), e3 = m_R.row(2).transpose();
  Vec3 v = Vec3::UnitZ() - e3.z() * e3;
  if (!(v.norm() > 1e-6)) {
    if (why) *why = "shell " + std::to_string(m_nKey) + ": its plane lies level, so its wall law has no up direction";
    return false;
  }
  v.normalize();
  const Vec3 h = v.cross(e3);
  const double c = h.dot(e1), s = h.dot(e2);
  T << c * c, s * s, c * s, s * s, c * c, -c * s, -2 * c * s, 2 * c * s, c * c - s * s;
  return true;
}

bool FrShell::SetMembraneLaw(const FrMembraneLaw& law, std::string& why) {
  if (!WallTransform(m_Tw, &why)) return false;
  for (auto& l : m_law) l = law.Clone();
  return true;
}

FrShell::Vec12 FrShell::MembraneNodalForces(const std::array<Vec3, 4>& N) const {
  Mat3 T;
  if (!WallTransform(T, nullptr)) T.setIdentity();
  Vec12 f = Vec12::Zero();
  for (int g = 0; g < 4; ++g) f.noalias() += m_wm[g] * m_Bm[g].transpose() * (T.transpose() * N[g]);
  return f;
}

Eigen::Vector3d FrShell::WallStrains(int g) const { return m_law[g] ? Vec3(m_Tw * m_epsC[g]) : m_epsC[g]; }

Eigen::Vector3d FrShell::WallForces(int g) const {
  if (!m_law[g]) return m_NC[g];
  // N = T' N'; T is regular (a rotation of tensor components).
  return m_Tw.transpose().partialPivLu().solve(m_NC[g]);
}

void FrShell::ToLocal(const Eigen::VectorXd& u, Vec24& ul) const {
  for (int n = 0; n < 4; ++n) {
    const Vec3 d = m_R * u.segment<3>(6 * n);
    const Vec3 r = m_R * u.segment<3>(6 * n + 3);
    // The projected corner: the node moved rigidly by -h e3.
    ul.segment<3>(6 * n) = d + Vec3(-m_h[n] * r(1), m_h[n] * r(0), 0);
    ul.segment<3>(6 * n + 3) = r;
  }
}

void FrShell::Split(const Vec24& ul, Vec12& um, Vec12& up) {
  for (int n = 0; n < 4; ++n) {
    um(3 * n) = ul(6 * n);
    um(3 * n + 1) = ul(6 * n + 1);
    um(3 * n + 2) = ul(6 * n + 5);
    up(3 * n) = ul(6 * n + 2);
    up(3 * n + 1) = ul(6 * n + 3);
    up(3 * n + 2) = ul(6 * n + 4);
  }
}

void FrShell::Merge(const Vec12& fm, const Vec12& fp, Vec24& fl) {
  for (int n = 0; n < 4; ++n) {
    fl(6 * n) = fm(3 * n);
    fl(6 * n + 1) = fm(3 * n + 1);
    fl(6 * n + 5) = fm(3 * n + 2);
    fl(6 * n + 2) = fp(3 * n);
    fl(6 * n + 3) = fp(3 * n + 1);
    fl(6 * n + 4) = fp(3 * n + 2);
  }
}

namespace {
// Where a membrane (or plate) index sits among the 24 local ones.
constexpr int kMemAt[3] = {0, 1, 5};
constexpr int kPlateAt[3] = {2, 3, 4};
inline int MemIndex(int i) { return 6 * (i / 3) + kMemAt[i % 3]; }
inline int PlateIndex(int i) { return 6 * (i / 3) + kPlateAt[i % 3]; }
}  // namespace

bool FrShell::Resisting(const Vec24& ul, Vec24& fl, Mat24* Kl, std::array<Vec3, 4>* pEps,
                        std::array<Vec3, 4>* pN, bool initial) const {
  Vec12 um, up;
  Split(ul, um, up);
  Vec12 fm = m_Kdrill * um;
  Mat12 Km = m_Kdrill;
  for (int g = 0; g < 4; ++g) {
    const Vec3 eps = m_Bm[g] * um;
    Vec3 N;
    Mat3 Dt;
    if (!MembraneForces(g, eps, N, Dt, initial)) return false;
    fm.noalias() += m_wm[g] * m_Bm[g].transpose() * N;
    if (Kl) Km.noalias() += m_wm[g] * m_Bm[g].transpose() * Dt * m_Bm[g];
    if (pEps) (*pEps)[g] = eps;
    if (pN) (*pN)[g] = N;
  }
  const Vec12 fp = m_Kplate * up;
  Merge(fm, fp, fl);
  if (Kl) {
    Kl->setZero();
    for (int i = 0; i < 12; ++i)
      for (int j = 0; j < 12; ++j) {
        (*Kl)(MemIndex(i), MemIndex(j)) = Km(i, j);
        (*Kl)(PlateIndex(i), PlateIndex(j)) = m_Kplate(i, j);
      }
  }
  return true;
}

void FrShell::ToGlobalForces(const Vec24& fl, Vec24& fg) const {
  for (int n = 0; n < 4; ++n) {
    const Vec3 F = fl.segment<3>(6 * n);
    // The projected corner's force moved to the node: M += (-h e3) x F.
    const Vec3 M = fl.segment<3>(6 * n + 3) + Vec3(m_h[n] * F(1), -m_h[n] * F(0), 0);
    fg.segment<3>(6 * n) = m_R.transpose() * F;
    fg.segment<3>(6 * n + 3) = m_R.transpose() * M;
  }
}

void FrShell::ToGlobalStiffness(const Mat24& Kl, Mat24& Kg) const {
  // ul = T ug with T block diagonal, a corner's block [R, S R; 0, R].
  Mat24 T = Mat24::Zero();
  for (int n = 0; n < 4; ++n) {
    Mat3 S = Mat3::Zero();
    S(0, 1) = -m_h[n];
    S(1, 0) = m_h[n];
    T.block<3, 3>(6 * n, 6 * n) = m_R;
    T.block<3, 3>(6 * n, 6 * n + 3) = S * m_R;
    T.block<3, 3>(6 * n + 3, 6 * n + 3) = m_R;
  }
  Kg.noalias() = T.transpose() * Kl * T;
}

bool FrShell::Trial(const Eigen::VectorXd& u, Eigen::VectorXd& f, Eigen::MatrixXd* K) {
  ToLocal(u, m_ulT);
  Vec24 fl, fg;
  if (K) {
    Mat24 Kl, Kg;
    if (!Resisting(m_ulT, fl, &Kl, &m_epsT, &m_NT)) return false;
    ToGlobalStiffness(Kl, Kg);
    *K = Kg;
  } else if (!Resisting(m_ulT, fl, nullptr, &m_epsT, &m_NT)) {
    return false;
  }
  ToGlobalForces(fl, fg);
  f = fg;
  for (int n = 0; n < 4; ++n) {
    m_fLocalT.segment<3>(6 * n) = m_R * fg.segment<3>(6 * n);
    m_fLocalT.segment<3>(6 * n + 3) = m_R * fg.segment<3>(6 * n + 3);
  }
  return true;
}

void FrShell::Commit() {
  for (auto& l : m_law)
    if (l) l->Commit();
  m_ulC = m_ulT;
  m_epsC = m_epsT;
  m_NC = m_NT;
  m_fLocalC = m_fLocalT;
}

void FrShell::Revert() {
  for (auto& l : m_law)
    if (l) l->Revert();
  m_ulT = m_ulC;
  m_epsT = m_epsC;
  m_NT = m_NC;
  m_fLocalT = m_fLocalC;
}

void FrShell::InitialStiffness(Eigen::MatrixXd& K) const {
  Vec24 fl;
  Mat24 Kl, Kg;
  Resisting(Vec24::Zero(), fl, &Kl, nullptr, nullptr, true);
  ToGlobalStiffness(Kl, Kg);
  K = Kg;
}

Eigen::Vector3d FrShell::CentreMembraneForces() const {
  return 0.25 * (m_NC[0] + m_NC[1] + m_NC[2] + m_NC[3]);
}

Eigen::Vector3d FrShell::CentreMoments() const {
  Vec12 um, up;
  Split(m_ulC, um, up);
  Vec3 k = Vec3::Zero();
  for (int g = 0; g < 4; ++g) k += 0.25 * m_Bb[g] * up;
  return m_Db * k;
}

Eigen::Vector2d FrShell::CentreShears() const {
  Vec12 um, up;
  Split(m_ulC, um, up);
  Eigen::Vector2d s = Eigen::Vector2d::Zero();
  for (int g = 0; g < 4; ++g) s += 0.25 * m_Bs[g] * up;
  return m_ks * s;
}

std::unique_ptr<FrShell> FrMakeShell(const FrShellData& d, std::string& why) {
  char buf[200];
  auto refuse = [&](const char* what) {
    std::snprintf(buf, sizeof buf, "shell %d: %s", d.nKey, what);
    why = buf;
    return nullptr;
  };
  if (!(d.t > 0) || !std::isfinite(d.t)) return refuse("thickness not above zero");
  if (!(d.E > 0) || !std::isfinite(d.E)) return refuse("Young's modulus not above zero");
  if (!(d.nu > -1 && d.nu < 0.5)) return refuse("Poisson's ratio outside (-1, 0.5)");
  for (int i = 0; i < 4; ++i)
    if (!d.x[i].allFinite()) return refuse("a corner's position is not a number");
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j)
      if (d.nodes[i] == d.nodes[j]) return refuse("a node repeats among the corners");
  const FrVec3 d1 = d.x[2] - d.x[0], d2 = d.x[3] - d.x[1];
  const FrVec3 nA = d1.cross(d2);
  if (!(nA.norm() > 1e-9 * d1.norm() * d2.norm()) || d1.norm() == 0 || d2.norm() == 0)
    return refuse("corners on a line or crossing sides (no area)");
  const FrVec3 e3 = nA.normalized();
  const FrVec3 c = 0.25 * (d.x[0] + d.x[1] + d.x[2] + d.x[3]);
  const double area = 0.5 * nA.norm();
  if (std::abs((d.x[0] - c).dot(e3)) > 0.1 * std::sqrt(area))
    return refuse("warped beyond a tenth of the square root of its area");
  for (int i = 0; i < 4; ++i) {
    const FrVec3 a = d.x[i] - d.x[(i + 3) % 4], b = d.x[(i + 1) % 4] - d.x[i];
    const double la = a.norm(), lb = b.norm();
    if (la == 0 || lb == 0) return refuse("two corners at one place");
    const double s = a.cross(b).dot(e3) / (la * lb);   // sine of the turn at corner i
    if (std::abs(s) < 1e-6) {
      std::snprintf(buf, sizeof buf, "shell %d: corners %d, %d, %d on a line", d.nKey, (i + 3) % 4 + 1, i + 1,
                    (i + 1) % 4 + 1);
      why = buf;
      return nullptr;
    }
    if (s < 0) {
      std::snprintf(buf, sizeof buf, "shell %d: not convex at corner %d", d.nKey, i + 1);
      why = buf;
      return nullptr;
    }
  }
  return std::make_unique<FrShell>(d);
}
