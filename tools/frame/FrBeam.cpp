// The frame engine's beam-column (FrBeam.h): how it is formulated.
//
// Axes. The flexible span runs from pI = xi + offI to pJ = xj + offJ, length
// L. Member x runs along it, z is the given ez less its part along x
// (normalised), y = z x x. A flexible end's components in member axes are
// ux uy uz rx ry rz; the span's twelve are end i's, then end j's.
//
// Elastic span (McGuire, Gallagher and Ziemian, the prismatic member with
// shear deformation): EA/L axially, GJ/L in torsion, and in each bending
// plane the Timoshenko member with Phi = 12 E I / (G As L^2): on (uy, rz) at
// i and j (Iz, Asy), E Iz / ((1 + Phi) L^3) times
//   [ 12   6L          -12   6L         ]
//   [ 6L   (4+Phi)L^2  -6L   (2-Phi)L^2 ]
//   [ -12  -6L          12  -6L         ]
//   [ 6L   (2-Phi)L^2  -6L   (4+Phi)L^2 ],
// on (uz, ry) (Iy, Asz) the same with the L terms' signs turned (ry = -dw/dx).
// A zero shear area gives Phi = 0 (no shear deformation). The stiffness
// factors multiply A, Asy, Asz, J, Iy and Iz.
//
// Rigid end zones: a flexible end moves with its joint as a rigid body,
// u_f = u_joint + theta x o (o from the joint to the flexible end). T maps
// the joints' twelve global components to the flexible ends' in member axes;
// f = T' f_span, K = T' K_span T.
//
// Releases: the released span components are condensed out, one after the
// other (K_aa - K_ar K_rr^-1 K_ra, the fixed-end forces alike), so a released
// component carries nothing at its end. Torsion released at both ends would
// leave the span free to spin about its axis: the element keeps 1e-6 GJ/L
// there instead of condensing (a negligible torque). Any other set of
// releases that leaves the span a mechanism is refused.
//
// Span loads are positioned by their distance from joint i along the member
// axis: the rigid zone i over the first offI . x, then the span, then zone j
// over -offJ . x (a zone across the axis, an eccentric member's, takes none);
// positions past either end are clipped. A load (or its part) on a rigid
// zone acts on the zone's line from its joint to the flexible end and goes to
// the joint by statics: its resultant, and its moment about the joint. On the
// span, the fixed-end forces come from the force method on the cantilever
// fixed at i: the free tip's displacement under the loads,
// delta = int Phi(x)' D S(x) dx (complementary energy; S the section forces
// of the loads, Phi those of unit tip forces, D = diag(1/EA, 1/GAsy, 1/GAsz,
// 1/GJ, 1/EIy, 1/EIz): bending and shear), is closed by the tip forces
// X = -K_jj delta (K_jj, the span's stiffness at j, is the inverse of the
// cantilever's tip flexibility), and end i's follow by statics. They are
// exact for the span's own flexibility, so the forces at a station found by
// statics from the end forces and the loads are those of the member cut
// there. The integrands are polynomials of degree 4 or less between the
// loads' ends: 3-point Gauss on each piece is exact. Releases condense them
// with the stiffness. A concentrated load at a station counts beyond it.

// P-Delta: the geometric stiffness of the chord only, N/L [1 -1; -1 1] on the
// flexible ends' uy and on their uz (no P-delta terms of the member's own
// curvature), N the axial force of the last committed state (tension
// positive, the mean of the two ends' where span loads act along the axis),
// taken at each step's start (BeginStep) and held through the step. The
// resisting force includes it, f_span = (Ke + Kg(N)) u_span + fixed-end
// forces, and the tangent Ke + Kg(N) is then its exact, symmetric
// derivative: with N taken from the trial state instead, the tangent would
// miss dN/du, a term of the order of the chord's rotation times E A / L that
// on a squat, heavily loaded column outweighs N / L and stalls Newton's
// iterations. The station forces take the same N's moment on the deflected
// chord, so they run consistently from end i to end j.
//
// Hinges: a zero-length spring on one member-axis component between the face
// (the rigid zone's end) and the span's end, in series with the span. The
// internal unknown of each is its curve deformation d (the rule's, elastic
// part included); the spring's own deformation is s = d - F(d)/k0 (k0 the
// first slope of the side the force is on, the stiffness the rules unload
// at), so a hinge on its initial branch is rigid and an elastic member is
// exactly the elastic element. The span's end moves as the
// face plus s at end i and less s at end j, so that the hinge's force F is
// the section's internal force there (-f_span at i, +f_span at j) and F s is
// positive work. Each trial solves F(d_h) + sign_h f_span(d)_h = 0 for all
// hinges, from the committed d, by Newton (Jacobian J = diag(F') +
// C Kc C' diag(s'), s' = 1 - F'/k0, Kc the span's stiffness with the releases
// condensed; the first step the elastic predictor J = diag(k0); a step that
// does not reduce the residuals halved). Where Newton fails (a hinge on a
// drop steeper than the span with its faces held can follow: its residual
// falls past the peak, and the root lies beyond the drop), each hinge's
// equation is solved in turn by bracketing forward from the committed state
// (nonlinear Gauss-Seidel), then Newton again. A hinge that breaks (passes a
// failing curve's last point) where no state balances the span is taken as
// broken within the trial: its component is condensed out like a release.
// The hinges are condensed out of the tangent:
//   Kt = Kc - Kc C' diag(s') J^-1 C Kc,
// symmetric (the span in series with springs of stiffness F' / (1 - F'/k0)).
// In the tangent given to the analysis (not in the local iteration, nor in
// the forces) a slope smaller in size than 1e-6 k0 counts as 1e-6 k0: a
// perfectly plastic or failed hinge would otherwise make a joint that only
// such hinges hold (two members in line, a column through a floor with no
// beam) a zero pivot, where the forces still balance. It changes only the
// iteration's path, never a converged state.
// A PMM hinge's strength is scaled at the start of each step by
// 1 - (N/Ny)^2 at the committed axial force, floored at 2 % so that the hinge
// keeps a strength and the local problem its solution.
#include "FrBeam.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

using Vec6 = Eigen::Matrix<double, 6, 1>;
using MatH = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, 0, 12, 12>;
using VecH = Eigen::Matrix<double, Eigen::Dynamic, 1, 0, 12, 1>;

const char* const kComp[6] = {"N", "Vy", "Vz", "T", "My", "Mz"};
constexpr double kSpinTorsion = 1e-6;   // kept of GJ/L when both ends release torsion
constexpr double kPmmFloor = 0.02;      // least strength scale of a PMM hinge
constexpr int kLocalIterations = 20;
constexpr int kLocalSweeps = 20;
constexpr double kLocalTolerance = 1e-10;
constexpr double kSlopeFloor = 1e-6;   // least hinge slope in the iteration matrix, of k0

Eigen::Matrix3d Skew(const Eigen::Vector3d& v) {
  Eigen::Matrix3d s;
  s << 0, -v.z(), v.y(), v.z(), 0, -v.x(), -v.y(), v.x(), 0;
  return s;
}

// Static condensation of component r out of K and f (K symmetric): false
// when its pivot is not above `floor`.
bool CondenseOne(FrBeam::Mat12& K, FrBeam::Vec12& f, int r, double floor) {
  const double p = K(r, r);
  if (!(p > floor)) return false;
  const FrBeam::Vec12 c = K.col(r);
  const double fr = f[r];
  K.noalias() -= (c / p) * c.transpose();
  f -= c * (fr / p);
  K.row(r).setZero();
  K.col(r).setZero();
  f[r] = 0.0;
  return true;
}

// e_x x v in member axes.
Eigen::Vector3d XCross(const Eigen::Vector3d& v) { return {0.0, -v.z(), v.y()}; }

bool Finite(const Eigen::Vector3d& v) { return v.allFinite(); }

// Gauss-Legendre points and weights on [-1, 1].
const double kG2x[2] = {-0.57735026918962576451, 0.57735026918962576451};
const double kG3x[3] = {-0.77459666924148337704, 0.0, 0.77459666924148337704};
const double kG3w[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};

}  // namespace

std::unique_ptr<FrBeam> FrBeam::Make(const FrBeamData& data, std::string& why) {
  why.clear();
  const std::string at = "beam " + std::to_string(data.nKey) + ": ";
  auto refuse = [&](const std::string& s) {
    why = at + s;
    return std::unique_ptr<FrBeam>();
  };
  const FrSection& sec = data.section;
  if (!Finite(data.xi) || !Finite(data.xj) || !Finite(data.offI) || !Finite(data.offJ) || !Finite(data.ez))
    return refuse("its geometry is not finite");
  if (!(sec.E > 0) || !std::isfinite(sec.E)) return refuse("E must be positive");
  if (!(sec.G > 0) || !std::isfinite(sec.G)) return refuse("G must be positive");
  if (!(sec.A > 0) || !std::isfinite(sec.A)) return refuse("A must be positive");
  if (!(sec.Iy > 0) || !std::isfinite(sec.Iy)) return refuse("Iy must be positive");
  if (!(sec.Iz > 0) || !std::isfinite(sec.Iz)) return refuse("Iz must be positive");
  if (!(sec.J > 0) || !std::isfinite(sec.J)) return refuse("J must be positive");
  if (!(sec.Asy >= 0) || !(sec.Asz >= 0) || !std::isfinite(sec.Asy) || !std::isfinite(sec.Asz))
    return refuse("a shear area is negative");
  static const char* const kFactor[6] = {"A", "Asy", "Asz", "J", "Iy", "Iz"};
  for (int i = 0; i < 6; ++i)
    if (!(data.factor[i] > 0) || !std::isfinite(data.factor[i]))
      return refuse(std::string("the stiffness factor on ") + kFactor[i] + " must be positive");

  const Eigen::Vector3d pI = data.xi + data.offI, pJ = data.xj + data.offJ;
  const Eigen::Vector3d dx = pJ - pI;
  const double L = dx.norm();
  const double scale = 1.0 + std::max(data.xi.norm(), data.xj.norm());
  if (!(L > 1e-9 * scale)) return refuse("its flexible span has zero length");
  const Eigen::Vector3d ex = dx / L;
  Eigen::Vector3d ez = data.ez - data.ez.dot(ex) * ex;
  if (!(ez.norm() > 1e-6 * data.ez.norm())) return refuse("its z axis is zero or lies along the member");
  ez.normalize();
  const Eigen::Vector3d ey = ez.cross(ex);

  std::unique_ptr<FrBeam> b(new FrBeam());
  b->m_data = data;
  b->m_nodes = {data.ni, data.nj};
  b->m_L = L;
  // The zones' extents along the axis (an offset across it has none).
  b->m_lI = std::max(0.0, data.offI.dot(ex));
  b->m_lJ = std::max(0.0, -data.offJ.dot(ex));
  b->m_R.row(0) = ex.transpose();
  b->m_R.row(1) = ey.transpose();
  b->m_R.row(2) = ez.transpose();

  // Joints to flexible ends, member axes.
  const Eigen::Matrix3d& R = b->m_R;
  b->m_T.setZero();
  const Eigen::Vector3d* off[2] = {&data.offI, &data.offJ};
  for (int e = 0; e < 2; ++e) {
    const int o = 6 * e;
    b->m_T.block<3, 3>(o, o) = R;
    b->m_T.block<3, 3>(o, o + 3) = -R * Skew(*off[e]);
    b->m_T.block<3, 3>(o + 3, o + 3) = R;
  }

  // The span's elastic stiffness.
  const double E = sec.E, G = sec.G;
  const double A = sec.A * data.factor[0], Asy = sec.Asy * data.factor[1], Asz = sec.Asz * data.factor[2];
  const double J = sec.J * data.factor[3], Iy = sec.Iy * data.factor[4], Iz = sec.Iz * data.factor[5];
  const bool bSpin = data.relI[3] && data.relJ[3];
  for (int c = 0; c < 6; ++c) {
    b->m_rel[c] = data.relI[c] && !(c == 3 && bSpin);
    b->m_rel[6 + c] = data.relJ[c] && !(c == 3 && bSpin);
  }
  b->m_anyRel = std::find(b->m_rel.begin(), b->m_rel.end(), true) != b->m_rel.end();
  b->m_flex[0] = 1.0 / (E * A);
  b->m_flex[1] = Asy > 0 ? 1.0 / (G * Asy) : 0.0;
  b->m_flex[2] = Asz > 0 ? 1.0 / (G * Asz) : 0.0;
  b->m_flex[3] = 1.0 / (G * J);
  b->m_flex[4] = 1.0 / (E * Iy);
  b->m_flex[5] = 1.0 / (E * Iz);

  Mat12& K = b->m_Ke;
  K.setZero();
  auto put = [&K](int i, int j, double v) {
    K(i, j) += v;
    if (i != j) K(j, i) += v;
  };
  const double ka = E * A / L;
  put(0, 0, ka), put(6, 6, ka), put(0, 6, -ka);
  const double kt = G * J / L * (bSpin ? kSpinTorsion : 1.0);
  put(3, 3, kt), put(9, 9, kt), put(3, 9, -kt);
  {
    const double phi = Asy > 0 ? 12.0 * E * Iz / (G * Asy * L * L) : 0.0;
    const double c = E * Iz / ((1.0 + phi) * L * L * L);
    put(1, 1, 12 * c), put(1, 5, 6 * c * L), put(1, 7, -12 * c), put(1, 11, 6 * c * L);
    put(5, 5, (4 + phi) * c * L * L), put(5, 7, -6 * c * L), put(5, 11, (2 - phi) * c * L * L);
    put(7, 7, 12 * c), put(7, 11, -6 * c * L);
    put(11, 11, (4 + phi) * c * L * L);
  }
  {
    const double phi = Asz > 0 ? 12.0 * E * Iy / (G * Asz * L * L) : 0.0;
    const double c = E * Iy / ((1.0 + phi) * L * L * L);
    put(2, 2, 12 * c), put(2, 4, -6 * c * L), put(2, 8, -12 * c), put(2, 10, -6 * c * L);
    put(4, 4, (4 + phi) * c * L * L), put(4, 8, 6 * c * L), put(4, 10, (2 - phi) * c * L * L);
    put(8, 8, 12 * c), put(8, 10, 6 * c * L);
    put(10, 10, (4 + phi) * c * L * L);
  }
  b->m_Kc0 = b->m_Ke;
  Vec12 none = Vec12::Zero();
  if (b->m_anyRel && !b->Condense(b->m_Kc0, none)) return refuse("its releases leave the span a mechanism");

  // Hinges.
  for (const FrHingeDef& s : data.hinges) {
    if (s.nEnd != 0 && s.nEnd != 1) return refuse("a hinge at end " + std::to_string(s.nEnd) + " (0 i, 1 j)");
    if (s.nComp < 0 || s.nComp > 5)
      return refuse("a hinge on component " + std::to_string(s.nComp) + " (0 N ... 5 Mz)");
    const std::string where = std::string("the hinge ") + kComp[s.nComp] + " at end " + (s.nEnd ? "j" : "i");
    if (!s.rule) return refuse(where + " has no rule");
    const int k = 6 * s.nEnd + s.nComp;
    if ((s.nEnd ? data.relJ : data.relI)[s.nComp]) return refuse(where + " is on a released component");
    for (const Hinge& h : b->m_hinges)
      if (h.k == k) return refuse(where + " is given twice");
    const double k0 = s.rule->InitialStiffness();
    if (!(k0 > 0) || !std::isfinite(k0)) return refuse(where + ": its rule's initial stiffness is not positive");
    if (s.bPmm && !(s.dNy > 0)) return refuse(where + ": a PMM hinge needs a positive squash load");
    Hinge h;
    h.k = k;
    h.sign = s.nEnd ? -1.0 : 1.0;
    h.k0 = k0;
    // Each side's first slope, from the backbone just off the origin (well
    // before any point of the curve): the rule unloads at its force side's.
    for (int side : {1, -1}) {
      const double dd = side * 1e-8 * std::abs(s.rule->YieldDeformation(side));
      double ks = dd != 0 ? s.rule->BackboneForce(dd) / dd : 0.0;
      if (!(ks > 0) || !std::isfinite(ks) || ks > k0) ks = k0;
      (side > 0 ? h.k0p : h.k0n) = ks;
    }
    h.bPmm = s.bPmm;
    h.dNy = s.dNy;
    h.rule = s.rule->Clone();
    if (!h.rule) return refuse(where + ": its rule cannot be copied");
    h.stateC = h.rule->State();
    b->m_hinges.push_back(std::move(h));
  }
  b->StepStiffness();
  return b;
}

bool FrBeam::Condense(Mat12& K, Vec12& f) const {
  for (int r = 0; r < 12; ++r)
    if (m_rel[r] && !CondenseOne(K, f, r, 1e-10 * m_Ke(r, r))) return false;
  return true;
}

void FrBeam::Loads(double lo, double hi, double about, bool bClosedLo, bool bClosedHi, Vec6& s) const {
  s.setZero();
  for (const Piece& p : m_pieces) {
    if (p.a == p.b) {
      const bool in = (p.a > lo || (bClosedLo && p.a == lo)) && (p.a < hi || (bClosedHi && p.a == hi));
      if (!in) continue;
      s.head<3>() += p.qa;
      s.tail<3>() += (p.a - about) * XCross(p.qa);
      continue;
    }
    const double c = std::max(lo, p.a), d = std::min(hi, p.b);
    if (!(d > c)) continue;
    // Linear load, quadratic moment: 2-point Gauss is exact.
    const double h = 0.5 * (d - c), m = 0.5 * (d + c);
    for (double g : kG2x) {
      const double xi = m + h * g;
      const Eigen::Vector3d q = p.qa + (p.qb - p.qa) * ((xi - p.a) / (p.b - p.a));
      s.head<3>() += h * q;
      s.tail<3>() += h * (xi - about) * XCross(q);
    }
  }
}

void FrBeam::SetLoads(const std::vector<FrSpanLoad>& loads) {
  m_pieces.clear();
  m_f0.setZero();
  m_fc0.setZero();
  m_rz.setZero();
  const double L = m_L, lI = m_lI, lJ = m_lJ, Lt = lI + L + lJ;
  const FrBeamData& d = m_data;
  // A load on a rigid zone, over [c, e] of the path (or at c when c == e),
  // straight to the zone's joint: resultant and moment about the joint.
  auto toJoint = [&](int end, double c, double e, const Eigen::Vector3d& qc, const Eigen::Vector3d& qe) {
    auto arm = [&](double t) -> Eigen::Vector3d {
      if (end == 0) return lI > 0 ? Eigen::Vector3d(d.offI * (t / lI)) : Eigen::Vector3d::Zero();
      return lJ > 0 ? Eigen::Vector3d(d.offJ * (1.0 - (t - lI - L) / lJ)) : Eigen::Vector3d::Zero();
    };
    Eigen::Vector3d F = Eigen::Vector3d::Zero(), M = Eigen::Vector3d::Zero();
    if (c == e) {
      F = qc;
      M = arm(c).cross(qc);
    } else {
      const double h = 0.5 * (e - c), m = 0.5 * (e + c);
      for (double g : kG2x) {
        const double t = m + h * g;
        const Eigen::Vector3d q = qc + (qe - qc) * ((t - c) / (e - c));
        F += h * q;
        M += h * arm(t).cross(q);
      }
    }
    m_rz.segment<3>(6 * end) -= F;
    m_rz.segment<3>(6 * end + 3) -= M;
  };
  for (const FrSpanLoad& ld : loads) {
    double a = ld.a, b = ld.b;
    Eigen::Vector3d qa = ld.qa, qb = ld.qb;
    if (!std::isfinite(a) || !std::isfinite(b)) continue;
    if (a > b) std::swap(a, b), std::swap(qa, qb);
    if (a == b) {
      const double t = std::clamp(a, 0.0, Lt);
      if (t < lI)
        toJoint(0, t, t, qa, qa);
      else if (t > lI + L)
        toJoint(1, t, t, qa, qa);
      else
        m_pieces.push_back({t - lI, t - lI, m_R * qa, m_R * qa});
      continue;
    }
    auto q = [&](double t) -> Eigen::Vector3d { return qa + (qb - qa) * ((t - a) / (b - a)); };
    const double cuts[4] = {0.0, lI, lI + L, Lt};
    for (int z = 0; z < 3; ++z) {
      const double c = std::max(a, cuts[z]), e = std::min(b, cuts[z + 1]);
      if (!(e > c)) continue;
      if (z == 1)
        m_pieces.push_back({c - lI, e - lI, m_R * q(c), m_R * q(e)});
      else
        toJoint(z == 0 ? 0 : 1, c, e, q(c), q(e));
    }
  }
  if (m_pieces.empty()) return;

  // The cantilever's tip displacement under the span loads, piecewise
  // between the loads' ends.
  std::vector<double> cuts{0.0, L};
  for (const Piece& p : m_pieces) cuts.push_back(p.a), cuts.push_back(p.b);
  std::sort(cuts.begin(), cuts.end());
  Vec6 delta = Vec6::Zero(), s;
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    const double c = cuts[i], e = cuts[i + 1];
    if (!(e > c)) continue;
    const double h = 0.5 * (e - c), m = 0.5 * (e + c);
    for (int g = 0; g < 3; ++g) {
      const double x = m + h * kG3x[g];
      Loads(x, L, x, false, true, s);
      Vec6 w;
      for (int k = 0; k < 6; ++k) w[k] = m_flex[k] * s[k];
      const double arm = L - x;   // Phi(x)' w
      delta[0] += h * kG3w[g] * w[0];
      delta[1] += h * kG3w[g] * (w[1] + arm * w[5]);
      delta[2] += h * kG3w[g] * (w[2] - arm * w[4]);
      delta[3] += h * kG3w[g] * w[3];
      delta[4] += h * kG3w[g] * w[4];
      delta[5] += h * kG3w[g] * w[5];
    }
  }
  const Vec6 X = -(m_Ke.block<6, 6>(6, 6) * delta);
  Vec6 total;
  Loads(0.0, L, 0.0, true, true, total);
  m_f0.tail<6>() = X;
  m_f0.head<3>() = -total.head<3>() - X.head<3>();
  m_f0.segment<3>(3) = -total.tail<3>() - X.tail<3>() - L * XCross(X.head<3>());
  m_fc0 = m_f0;
  Mat12 K = m_Ke;
  if (m_anyRel) Condense(K, m_fc0);
  StepStiffness();
}

void FrBeam::SetPDelta(bool on) {
  m_pdelta = on;
  StepStiffness();
}

// The span's stiffness and fixed-end forces within a step, releases
// condensed: with P-Delta the axial force is the step's, so they change only
// between steps (and with the loads), not in the iterations.
void FrBeam::StepStiffness() {
  m_KcStep = m_Kc0;
  m_fcStep = m_fc0;
  m_stepOk = true;
  if (!m_pdelta) return;
  m_KcStep = m_Ke;
  const double g = m_nStep / m_L;
  for (int c = 1; c <= 2; ++c) {
    m_KcStep(c, c) += g, m_KcStep(c + 6, c + 6) += g;
    m_KcStep(c, c + 6) -= g, m_KcStep(c + 6, c) -= g;
  }
  m_fcStep = m_f0;
  if (m_anyRel) m_stepOk = Condense(m_KcStep, m_fcStep);
}

bool FrBeam::Trial(const Eigen::VectorXd& u, Eigen::VectorXd& f, Eigen::MatrixXd* K) {
  if (u.size() != 12) return false;
  const Vec12 uf = m_T * Eigen::Map<const Vec12>(u.data());
  const double lam = m_factor;
  const int nh = (int)m_hinges.size();
  Mat12 Kc;
  Vec12 fc, us, fs;
  double N = 0;
  VecH F(nh), Ft(nh), sp(nh), r(nh), tol(nh);
  MatH Jac(nh, nh);
  // A hinge that breaks within the trial (past a failing curve's last
  // point) where no state of the series spring balances the span (the force
  // it loses is more than the span's end can shed with the face held) is
  // taken as broken: its component carries nothing (condensed like a
  // release), its rule past the break.
  std::array<bool, 12> broken{};
  // The span's end forces and the hinges' residuals at the hinges' trial
  // deformations; the residuals' size in units of their tolerance (NaN when
  // the span cannot be condensed).
  auto evaluate = [&]() -> double {
    us = uf;
    for (int i = 0; i < nh; ++i) {
      Hinge& h = m_hinges[i];
      h.rule->SetTrial(h.dT);
      F[i] = h.rule->Force();
      Ft[i] = h.rule->Tangent();
      const double k0 = F[i] > 0 || (F[i] == 0 && h.dT >= 0) ? h.k0p : h.k0n;
      sp[i] = broken[i] ? 0.0 : 1.0 - Ft[i] / k0;
      us[h.k] += h.sign * (h.dT - F[i] / k0);
    }
    // The axial rows are the elastic span's alone (no geometric term).
    N = 0.5 * ((m_Kc0.row(6).dot(us) + lam * m_fc0[6]) - (m_Kc0.row(0).dot(us) + lam * m_fc0[0]));
    if (!m_stepOk) return std::nan("");
    Kc = m_KcStep;
    fc = m_fcStep;
    for (int i = 0; i < nh; ++i)
      if (broken[i] && !CondenseOne(Kc, fc, m_hinges[i].k, 1e-10 * m_Ke(m_hinges[i].k, m_hinges[i].k)))
        return std::nan("");
    fs.noalias() = Kc * us;
    fs += lam * fc;
    double size = 0;
    for (int i = 0; i < nh; ++i) {
      const Hinge& h = m_hinges[i];
      if (broken[i]) {
        r[i] = 0.0, tol[i] = 1.0;
        Jac.row(i).setZero();
        Jac(i, i) = 1.0;
        continue;
      }
      r[i] = F[i] + h.sign * fs[h.k];
      const double ref = std::max({std::abs(h.rule->YieldForce(1)), std::abs(h.rule->YieldForce(-1)),
                                   std::abs(F[i]), std::abs(fs[h.k])});
      tol[i] = kLocalTolerance * ref + 1e-12;
      size = std::max(size, std::abs(r[i]) / tol[i]);
      for (int j = 0; j < nh; ++j) {
        const Hinge& g = m_hinges[j];
        Jac(i, j) = h.sign * g.sign * Kc(h.k, g.k) * sp[j] + (i == j ? Ft[i] : 0.0);
      }
    }
    return size;
  };

  // Newton on the hinges' deformations from the committed ones. The first
  // step takes every hinge as elastic (rigid: J = diag(k0)), the return
  // mapping's elastic predictor; later steps the consistent Jacobian. A step
  // that does not reduce the residuals is halved (a piecewise linear rule
  // can otherwise send Newton back and forth across a corner).
  auto newton = [&](int iterations, bool bPredictor, double& size) {
    VecH d0(nh), dd(nh);
    for (int it = 0; it < iterations; ++it) {
      if (it == 0 && bPredictor) {
        for (int i = 0; i < nh; ++i) dd[i] = -r[i] / (F[i] - r[i] >= 0 ? m_hinges[i].k0p : m_hinges[i].k0n);
      } else {
        Eigen::FullPivLU<MatH> lu(Jac);
        if (!lu.isInvertible()) return false;
        dd = lu.solve(-r);
      }
      if (!dd.allFinite()) return false;
      for (int i = 0; i < nh; ++i) d0[i] = m_hinges[i].dT;
      const double before = size;
      for (double step = 1.0;; step *= 0.5) {
        for (int i = 0; i < nh; ++i) m_hinges[i].dT = d0[i] + step * dd[i];
        size = evaluate();
        if (!std::isfinite(size)) return false;
        if (size < before || step < 1.0 / 64) break;
      }
      if (size <= 1.0) return true;
    }
    return false;
  };
  // One hinge's equation alone, the others held: its residual grows without
  // bound with its deformation (the span's stiffness, a backbone of bounded
  // force or rising slope), so a root lies ahead of the committed state in
  // the direction the residual calls for. March there by doubling steps to a
  // change of sign, then close the bracket (regula falsi, Illinois). This
  // follows a hinge down a drop steeper than the span can follow with its
  // ends held, where Newton turns back at the peak.
  auto bracket = [&](int i) {
    Hinge& h = m_hinges[i];
    double da = h.dT, ra = r[i];
    if (std::abs(ra) <= tol[i]) return true;
    const double dir = ra < 0 ? 1.0 : -1.0;
    double step = std::max({std::abs(ra) / h.k0, std::abs(h.rule->YieldDeformation(ra < 0 ? 1 : -1)), 1e-12});
    double db = da, rb = ra;
    for (int k = 0;; ++k) {
      if (k == 80) return false;
      db = da + dir * step;
      h.dT = db;
      if (!std::isfinite(evaluate())) return false;
      rb = r[i];
      if (std::abs(rb) <= tol[i]) return true;
      if ((rb > 0) != (ra > 0)) break;
      da = db, ra = rb, step *= 2;
    }
    int side = 0;
    for (int k = 0; k < 200; ++k) {
      double dc = (da * rb - db * ra) / (rb - ra);
      if (!(dc > std::min(da, db) && dc < std::max(da, db))) dc = 0.5 * (da + db);
      h.dT = dc;
      if (!std::isfinite(evaluate())) return false;
      const double rc = r[i];
      if (std::abs(rc) <= tol[i]) return true;
      if ((rc > 0) == (rb > 0)) {
        db = dc, rb = rc;
        if (side == -1) ra *= 0.5;
        side = -1;
      } else {
        da = dc, ra = rc;
        if (side == 1) rb *= 0.5;
        side = 1;
      }
      if (std::abs(db - da) <= 1e-14 * (std::abs(da) + std::abs(db))) break;
    }
    // No root but a jump of the residual: a hinge that breaks there.
    for (double d : {da, db}) {
      h.dT = d;
      if (!std::isfinite(evaluate())) return false;
      if (F[i] == 0.0 && Ft[i] == 0.0) {
        broken[i] = true;
        return std::isfinite(evaluate());
      }
    }
    return false;
  };

  for (Hinge& h : m_hinges) h.dT = h.dC;
  double size = evaluate();
  if (!std::isfinite(size)) return false;
  bool ok = nh == 0 || size <= 1.0 || newton(kLocalIterations, true, size);
  if (!ok) {
    // Newton failed: each hinge's equation by bracketing in turn from the
    // committed state (nonlinear Gauss-Seidel), then Newton to finish.
    for (Hinge& h : m_hinges) h.dT = h.dC;
    size = evaluate();
    for (int sweep = 0; !ok && sweep < kLocalSweeps; ++sweep) {
      for (int i = 0; i < nh; ++i)
        if (!bracket(i)) return false;
      size = evaluate();
      ok = size <= 1.0 || newton(4, false, size);
    }
  }
  if (!ok) return false;
  m_usT = us;
  m_fsT = fs;
  m_nT = N;

  f.resize(12);
  Eigen::Map<Vec12>(f.data()).noalias() = m_T.transpose() * fs;
  Eigen::Map<Vec12>(f.data()) += lam * m_rz;
  if (K) {
    Mat12 Kt = Kc;
    if (nh > 0) {
      // The iteration matrix: each hinge's slope at least kSlopeFloor k0 in
      // size (see the header comment), condensed the same way.
      VecH spIt(nh);
      MatH JIt(nh, nh);
      VecH ftIt(nh);
      for (int i = 0; i < nh; ++i) {
        const Hinge& h = m_hinges[i];
        const double k0 = F[i] > 0 || (F[i] == 0 && h.dT >= 0) ? h.k0p : h.k0n;
        ftIt[i] = std::abs(Ft[i]) < kSlopeFloor * k0 ? kSlopeFloor * k0 : Ft[i];
        spIt[i] = broken[i] ? 0.0 : 1.0 - ftIt[i] / k0;
      }
      for (int i = 0; i < nh; ++i) {
        const Hinge& h = m_hinges[i];
        if (broken[i]) {
          JIt.row(i).setZero();
          JIt(i, i) = 1.0;
          continue;
        }
        for (int j = 0; j < nh; ++j)
          JIt(i, j) = h.sign * m_hinges[j].sign * Kc(h.k, m_hinges[j].k) * spIt[j] + (i == j ? ftIt[i] : 0.0);
      }
      Eigen::FullPivLU<MatH> lu(JIt);
      if (!lu.isInvertible()) return false;
      Eigen::Matrix<double, 12, Eigen::Dynamic, 0, 12, 12> KC(12, nh);
      for (int i = 0; i < nh; ++i) KC.col(i) = m_hinges[i].sign * Kc.col(m_hinges[i].k);
      Eigen::Matrix<double, Eigen::Dynamic, 12, 0, 12, 12> X = lu.solve(KC.transpose());
      for (int i = 0; i < nh; ++i) X.row(i) *= spIt[i];
      Kt.noalias() -= KC * X;
    }
    K->resize(12, 12);
    Eigen::Map<Mat12>(K->data()).noalias() = m_T.transpose() * Kt * m_T;
  }
  return true;
}

double FrBeam::Hinge::SeriesDeformation() const {
  const double F = rule->Force(), d = rule->Deformation();
  return d - F / (F > 0 || (F == 0 && d >= 0) ? k0p : k0n);
}

void FrBeam::Commit() {
  for (Hinge& h : m_hinges) {
    h.rule->Commit();
    h.dC = h.dT;
    h.forceC = h.rule->Force();
    h.defC = h.rule->Deformation();
    h.stateC = h.rule->State();
    h.work.Commit(h.SeriesDeformation(), h.forceC);
  }
  m_fsC = m_fsT;
  m_usC = m_usT;
  m_nC = m_nT;
  m_nStepC = m_nStep;
  m_factorC = m_factor;
}

void FrBeam::Revert() {
  for (Hinge& h : m_hinges) {
    h.rule->Revert();
    h.dT = h.dC;
  }
  m_fsT = m_fsC;
  m_usT = m_usC;
  m_nT = m_nC;
}

void FrBeam::InitialStiffness(Eigen::MatrixXd& K) const {
  K.resize(12, 12);
  Eigen::Map<Mat12>(K.data()).noalias() = m_T.transpose() * m_Kc0 * m_T;
}

void FrBeam::LoadResultant(Eigen::VectorXd& p) const {
  p.resize(12);
  Eigen::Map<Vec12>(p.data()).noalias() = -(m_T.transpose() * m_fc0);
  Eigen::Map<Vec12>(p.data()) -= m_rz;
}

void FrBeam::BeginStep() {
  m_nStep = m_nC;
  StepStiffness();
  for (Hinge& h : m_hinges)
    if (h.bPmm) h.rule->SetStrengthScale(std::max(FrPmmMoment(1.0, m_nC, h.dNy), kPmmFloor));
  // A drop taken moves the curve deformation back (FrHinge.cpp): the local
  // unknown starts from where the rule now stands.
  for (Hinge& h : m_hinges) {
    h.rule->BeginStep();
    h.dC = h.dT = h.rule->Deformation();
    h.work.Start(h.SeriesDeformation(), h.rule->Force());
  }
}

void FrBeam::SetDropEvents(bool on) {
  for (Hinge& h : m_hinges) h.rule->SetDropEvents(on);
}

double FrBeam::DropShare() const {
  double share = 1.0;
  for (const Hinge& h : m_hinges) share = std::min(share, h.rule->DropShare());
  return share;
}

void FrBeam::Hinges(std::vector<FrHingeReport>& out) const {
  out.clear();
  for (const Hinge& h : m_hinges) out.push_back({h.k / 6, h.k % 6, h.forceC, h.defC, h.stateC, h.rule->PastDrop()});
}

bool FrBeam::HingesOnCurves(double tol, std::string& why) const {
  static const char* const kComp[6] = {"N", "Vy", "Vz", "T", "My", "Mz"};
  for (const Hinge& h : m_hinges) {
    const double d = h.defC, f = h.forceC;
    if (f == 0) continue;
    const int side = f > 0 ? 1 : -1;
    const double allowed = h.rule->AllowedForce(side);
    const double scale = h.rule->YieldForce(side);
    if (std::abs(f) > allowed + tol * scale) {
      char b[200];
      std::snprintf(b, sizeof b, "member %d, hinge %s at end %s: force %.6g beyond the %.6g its curve allows (deformation %.6g)",
                    m_data.nKey, kComp[h.k % 6], h.k < 6 ? "i" : "j", f, side * allowed, d);
      why = b;
      return false;
    }
  }
  return true;
}

bool FrBeam::WithinSmallRotations(double limit, std::string& why) const {
  if (!m_pdelta) return true;
  // The chord's turn in the member's xy and xz planes: the flexible ends'
  // moves across the span over its length.
  const double cy = (m_usC[7] - m_usC[1]) / m_L, cz = (m_usC[8] - m_usC[2]) / m_L;
  const double turn = std::max(std::abs(cy), std::abs(cz));
  if (turn <= limit) return true;
  char b[240];
  std::snprintf(b, sizeof b,
                "member %d turns by %.3g rad across its span, past the %.3g rad of the small rotations its P-Delta "
                "holds for: a part of the structure has become a mechanism under the loads it holds",
                m_data.nKey, turn, limit);
  why = b;
  return false;
}

double FrBeam::HingeEnergy() const {
  double e = 0;
  for (const Hinge& h : m_hinges) e += h.work.dWork;
  return e;
}

void FrBeam::Statics(const Vec12& fs, double factor, double x, Eigen::Vector3d& F, Eigen::Vector3d& M) const {
  Vec6 s;
  // The loads before the station (one at the station itself counts beyond it).
  Loads(0.0, x, x, true, false, s);
  s *= factor;
  const Eigen::Vector3d fi = fs.head<3>(), mi = fs.segment<3>(3);
  F = -fi - s.head<3>();
  M = -mi + x * XCross(fi) - s.tail<3>();
}

void FrBeam::StationForces(double x, double out[6]) const {
  x = std::clamp(x, 0.0, m_L);
  Eigen::Vector3d F, M;
  Statics(m_fsC, m_factorC, x, F, M);
  if (m_pdelta) {
    // The axial force's moment on the chord deflected by psi, x N (e_x x
    // psi): it balances the chord's geometric shear N psi in the end forces.
    const double psiY = (m_usC[7] - m_usC[1]) / m_L, psiZ = (m_usC[8] - m_usC[2]) / m_L;
    M.y() -= x * m_nStepC * psiZ;
    M.z() += x * m_nStepC * psiY;
  }
  for (int k = 0; k < 3; ++k) out[k] = F[k], out[3 + k] = M[k];
}

void FrBeam::StationForces(const Vec12& fs, double factor, double x, double out[6]) const {
  x = std::clamp(x, 0.0, m_L);
  Eigen::Vector3d F, M, FL, ML;
  Statics(fs, factor, x, F, M);
  Statics(fs, factor, m_L, FL, ML);
  // The chord's P-Delta moment grows linearly from end i: what the statics
  // leave open at end j, shared along the span.
  const Eigen::Vector3d open = fs.segment<3>(9) - ML;
  M.y() += x / m_L * open.y();
  M.z() += x / m_L * open.z();
  for (int k = 0; k < 3; ++k) out[k] = F[k], out[3 + k] = M[k];
}
