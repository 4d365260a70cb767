// The frame engine's wall element: a flat four-node shell, a membrane with a
// drilling rotation and a Mindlin plate, six degrees of freedom a node.
//
// Local frame (the element's mean plane). With the corners x1..x4 in order,
// the normal e3 is the cross product of the diagonals (x3 - x1) x (x4 - x2),
// so the corners run anticlockwise about e3; the origin is the corners'
// centroid; e1 points from the mid-side of 4-1 to the mid-side of 2-3,
// projected onto the plane; e2 = e3 x e1. The plane through the centroid
// parallel to both diagonals leaves the corners at heights +h, -h, +h, -h: a
// warped quadrilateral (|h| up to a tenth of the square root of its area;
// beyond, refused) is projected onto that plane, and each projected corner
// is tied to its node as a rigid offset of length h along e3, so that a
// rigid motion of the nodes moves the projected corners rigidly too and
// strains nothing (the offset's statics put the membrane forces' moment
// about the node into the node's rotations).
//
// Membrane: the quadrilateral with drilling rotations of Ibrahimbegovic,
// Taylor and Wilson (1990). The in-plane displacements are the bilinear
// interpolation of the corners' u, v plus, on each side i-j (length l,
// outward normal n), Allman's quadratic term (l / 8)(w_j - w_i) n times the
// side's hierarchical mid-side function ((1 - xi^2)(1 - eta) / 2 for the
// side eta = -1, ...); the drilling rotation w is an independent bilinear
// field, tied to the displacements' own rotation (dv/dx - du/dy) / 2 by the
// penalty (gamma t / 2) integral (rot - w)^2 dA with gamma = G = E / 2(1 + nu),
// taken at the centre (one point; a 2 x 2 rule stiffens in-plane bending
// slightly and holds no more modes). On a rectangle one mode of no energy
// besides the rigid ones is left (the rotations' hourglass +1 -1 +1 -1 with a
// matching pattern of displacements; a 2 x 2 penalty leaves it too): a term
// (G t A / 1000 / 2) ((w1 - w2 + w3 - w4) / 2)^2 holds it. It is zero for
// every rigid motion and constant-strain state (the patch test holds) and
// changes an in-plane cantilever's deflection by about 1e-5.
// Membrane strains ex, ey, gxy at the 2 x 2 Gauss points, plane stress,
// forces per length N = t D e (Nx, Ny, Nxy): MembraneForces() is the one place
// the membrane's law is evaluated, per Gauss point, so that a yielding
// membrane replaces it alone (the penalty stays elastic).
//
// A wall's own membrane law (SetMembraneLaw, an FrMembraneLaw cloned for
// each Gauss point) acts in the wall's axes rather than the element's: h
// along the wall, v up (global Z projected onto the plane), h = v x e3. With
// h at angle a from e1 (c = cos a, s = sin a) the strains are
//   eh = c² ex + s² ey + c s gxy,  ev = s² ex + c² ey - c s gxy,
//   ghv = 2 c s (ey - ex) + (c² - s²) gxy,
// e' = T e, and the element takes N = T' N', D = T' D' T (the work N . e
// is the same in both). The initial stiffness is the laws' initial
// tangents; the laws' trial states follow the element's trial, commit and
// revert.
//
// Plate: MITC4 (Bathe and Dvorkin 1985), bilinear w, rx, ry; the section's
// rotations bx = ry, by = -rx (a point at height z moves by z bx, z by);
// curvatures kx = d bx/dx, ky = d by/dy, kxy = d bx/dy + d by/dx; moments
// M = t^3 / 12 D k (Mx, My, Mxy; Mx > 0 stretches the fibres on the +e3
// side along x); transverse shear strains gxz = dw/dx + bx, gyz = dw/dy + by,
// their covariant components tied at the sides' mid-points (xi's along the
// sides eta = -1 and +1, eta's along xi = -1 and +1) and interpolated
// linearly across; shear forces Q = 5/6 G t g (Qx, Qy). 2 x 2 Gauss points.
// A flat element: the membrane and the plate do not couple but through the
// warping offsets. No geometric stiffness (no P-Delta); small displacements.
//
// Local degrees of freedom of a corner: u, v, w, rx, ry, rz (e1, e2, e3).
// Element forces are the resisting forces of Trial: what the nodes put on
// the element.
#pragma once

#include <Eigen/Dense>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "FrElement.h"
#include "FrModel.h"

// A membrane's law at one point, in the wall's axes (h, v, hv): forces per
// length and their tangent from the trial strains, with a history that
// commits and reverts with the element.
class FrMembraneLaw {
 public:
  virtual ~FrMembraneLaw() = default;
  virtual std::unique_ptr<FrMembraneLaw> Clone() const = 0;
  // false where the law finds no state at eps (the element then refuses).
  virtual bool SetTrial(const Eigen::Vector3d& eps, Eigen::Vector3d& N, Eigen::Matrix3d& Dt) = 0;
  virtual void InitialTangent(Eigen::Matrix3d& D) const = 0;
  virtual void Commit() = 0;
  virtual void Revert() = 0;
};

struct FrShellData {
  int nKey = 0;                          // the project's wall (or cell) key
  std::array<int, 4> nodes{};            // node indices, in order around the cell
  std::array<FrVec3, 4> x{FrVec3::Zero(), FrVec3::Zero(), FrVec3::Zero(), FrVec3::Zero()};   // positions
  double t = 0;                          // thickness (m)
  double E = 0, nu = 0;                  // kN/m², -
};

class FrShell : public FrElement {
 public:
  using Mat24 = Eigen::Matrix<double, 24, 24>;
  using Vec24 = Eigen::Matrix<double, 24, 1>;

  explicit FrShell(const FrShellData& d);   // use FrMakeShell: it checks d first

  const std::vector<int>& Nodes() const override { return m_nodes; }
  bool Trial(const Eigen::VectorXd& u, Eigen::VectorXd& f, Eigen::MatrixXd* K) override;
  void Commit() override;
  void Revert() override;
  void InitialStiffness(Eigen::MatrixXd& K) const override;
  int ModelKey() const override { return m_nKey; }
  const char* Kind() const override { return "shell"; }

  // The local frame: its origin (the corners' centroid) and axes (rows: e1,
  // e2, e3 in global coordinates).
  const FrVec3& Origin() const { return m_origin; }

  // Gives each Gauss point its own copy of `law` in the wall's axes; false
  // with the reason where the element's plane has no up direction (it lies
  // level).
  bool SetMembraneLaw(const FrMembraneLaw& law, std::string& why);
  bool HasWallLaw() const { return m_law[0] != nullptr; }
  // The committed strains and forces of Gauss point g in the wall's axes
  // (h, v, hv), for a law's report; the element's own axes without a law.
  Eigen::Vector3d WallStrains(int g) const;
  Eigen::Vector3d WallForces(int g) const;
  const Eigen::Matrix3d& Axes() const { return m_R; }

  // The committed nodal forces in the local frame: per corner Fx Fy Fz Mx My
  // Mz along e1 e2 e3, at the nodes themselves (moments about the node).
  const Vec24& LocalForces() const { return m_fLocalC; }

  // The committed membrane forces per length (Nx, Ny, Nxy, kN/m), moments per
  // length (Mx, My, Mxy, kN·m/m) and transverse shears (Qx, Qy, kN/m) at the
  // centre, local axes: the mean of their values at the four Gauss points,
  // where the membrane's state lives (for the plate, the centre's own value
  // on a parallelogram).
  Eigen::Vector3d CentreMembraneForces() const;
  Eigen::Vector3d CentreMoments() const;
  Eigen::Vector2d CentreShears() const;

  // The drilling penalty's row at the centre: d(rot - w) on the membrane's
  // u, v, rz a corner (local axes). The penalty's nodal forces are P times
  // it, P = gamma t A (rot - w); of the element's drilling moments only the
  // penalty's sum over the corners is not zero (the row's rz entries sum to
  // -1; Allman's terms and the hourglass stabilisation give equal and
  // opposite moments), so P is minus the sum of the corners' Mz.
  const Eigen::Matrix<double, 1, 12>& DrillingRow() const { return m_drillRow; }
  // The membrane's nodal forces (u, v, rz a corner, local axes) that forces
  // per length at the four Gauss points carry, given in the wall's axes (the
  // element's own where its plane lies level): sum of w B' N, the element's
  // own statics without the drilling penalty.
  Eigen::Matrix<double, 12, 1> MembraneNodalForces(const std::array<Eigen::Vector3d, 4>& N) const;

 private:
  using Mat3 = Eigen::Matrix3d;
  using Vec3 = Eigen::Vector3d;
  using MatB = Eigen::Matrix<double, 3, 12>;
  using MatS = Eigen::Matrix<double, 2, 12>;
  using Mat12 = Eigen::Matrix<double, 12, 12>;
  using Vec12 = Eigen::Matrix<double, 12, 1>;

  // The membrane's constitutive law at Gauss point g: forces per length and
  // their tangent from the trial strains. Elastic here.
  // With a law: its trial (or, `initial`, its initial tangent and no force),
  // false where it finds no state.
  bool MembraneForces(int g, const Vec3& eps, Vec3& N, Mat3& Dt, bool initial) const;
  // The strains' transformation to the wall's axes (FrShell.h's T); false,
  // with the reason when why is given, where the plane lies level.
  bool WallTransform(Mat3& T, std::string* why) const;

  // Local corner displacements (24) from the global ones, and back.
  void ToLocal(const Eigen::VectorXd& u, Vec24& ul) const;
  // ul: membrane (u v rz a corner) and plate (w rx ry a corner) parts.
  static void Split(const Vec24& ul, Vec12& um, Vec12& up);
  static void Merge(const Vec12& fm, const Vec12& fp, Vec24& fl);

  bool Resisting(const Vec24& ul, Vec24& fl, Mat24* Kl, std::array<Vec3, 4>* pEps, std::array<Vec3, 4>* pN,
                 bool initial = false) const;
  void ToGlobalForces(const Vec24& fl, Vec24& fg) const;
  void ToGlobalStiffness(const Mat24& Kl, Mat24& Kg) const;

  int m_nKey = 0;
  std::vector<int> m_nodes;
  FrVec3 m_origin = FrVec3::Zero();
  Mat3 m_R = Mat3::Identity();
  std::array<double, 4> m_h{};           // heights of the corners above the mean plane
  double m_t = 0, m_E = 0, m_nu = 0;
  Mat3 m_Dm = Mat3::Zero();              // membrane: t * plane-stress D (kN/m)

  // Per Gauss point: membrane strain matrix, weight * det J.
  std::array<MatB, 4> m_Bm;
  std::array<double, 4> m_wm{};
  Mat12 m_Kdrill = Mat12::Zero();        // the drilling penalty and its stabilisation
  Eigen::Matrix<double, 1, 12> m_drillRow = Eigen::Matrix<double, 1, 12>::Zero();
  Mat12 m_Kplate = Mat12::Zero();        // plate (elastic)
  std::array<MatB, 4> m_Bb;              // plate curvatures per Gauss point
  std::array<MatS, 4> m_Bs;              // plate shear strains (MITC) per Gauss point
  Mat3 m_Db = Mat3::Zero();              // t^3/12 D
  double m_ks = 0;                       // 5/6 G t

  // Trial and committed state.
  Vec24 m_ulT = Vec24::Zero(), m_ulC = Vec24::Zero();
  std::array<Vec3, 4> m_epsT{}, m_epsC{}, m_NT{}, m_NC{};
  Vec24 m_fLocalT = Vec24::Zero(), m_fLocalC = Vec24::Zero();

  // The wall's law per Gauss point (none: elastic) and the strains'
  // transformation to the wall's axes. The laws hold the trial state the
  // forces are evaluated at, hence mutable.
  mutable std::array<std::unique_ptr<FrMembraneLaw>, 4> m_law;
  Mat3 m_Tw = Mat3::Identity();
};

// A shell from its data, or null with the reason naming the shell: corners
// that repeat or lie on a line, a quadrilateral that is not convex or is
// warped beyond a tenth of the square root of its area, a thickness or
// Young's modulus not above zero, Poisson's ratio outside (-1, 0.5).
std::unique_ptr<FrShell> FrMakeShell(const FrShellData& d, std::string& why);
