// The frame engine's two-node link: six uncoupled springs in the link's own
// axes between two nodes, elastic or each following a hinge rule.
//
// Axes: ex and ey given (orthogonal; both are scaled to unit length and ey
// is made exactly orthogonal to ex, a rounding's worth), ez = ex x ey; R has rows ex, ey, ez. With
// c = xj - xi (zero for a link of no length), the deformations are
//   (dN, dVy, dVz) = R (uj - ui - (ri + rj) / 2 x c),
//   (dT, dMy, dMz) = R (rj - ri),
// u the nodes' translations and r their rotations (global). The
// translational ones are the relative displacement of the two ends at the
// link's mid-length: what the mean of the end rotations would move end j
// rigidly relative to end i is taken off, so a rigid motion of the link
// strains nothing whatever its length and its direction against ex. With
// q = (N, Vy, Vz, T, My, Mz) the components' forces, the end forces are
// f = A' q for d = A u: with F = R' (N, Vy, Vz), end j takes the force F and
// the moment R' (T, My, Mz) - c x F / 2, end i the force -F and the moment
// -R' (T, My, Mz) - c x F / 2. The shear's moment is shared half and half
// between the ends, and the end forces balance for any q. Small
// displacements; no geometric stiffness.
//
// Each component: the elastic stiffness k (kN/m for N Vy Vz, kN·m/rad for
// T My Mz; 0 frees it), or, with a rule, the rule (cloned) in its place,
// its deformation the component's. A link meant to stay rigid is a very
// stiff elastic one: how stiff is the model builder's choice (stiff enough
// against the members it joins, not so stiff as to ruin the conditioning).
#pragma once

#include <Eigen/Dense>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "FrElement.h"
#include "FrHinge.h"
#include "FrModel.h"

struct FrLinkData {
  int nKey = 0;                                   // the project's link key
  int ni = 0, nj = 0;                             // node indices
  FrVec3 xi = FrVec3::Zero(), xj = FrVec3::Zero();
  FrVec3 ex = FrVec3::UnitX(), ey = FrVec3::UnitY();   // the link's axes x, y (global)
  std::array<double, 6> k{};                      // N Vy Vz T My Mz
  std::array<std::shared_ptr<const FrHingeRule>, 6> rule;   // null: elastic by k
};

class FrLink : public FrElement {
 public:
  using Vec6 = Eigen::Matrix<double, 6, 1>;

  explicit FrLink(const FrLinkData& d);   // use FrMakeLink: it checks d first

  const std::vector<int>& Nodes() const override { return m_nodes; }
  bool Trial(const Eigen::VectorXd& u, Eigen::VectorXd& f, Eigen::MatrixXd* K) override;
  void Commit() override;
  void Revert() override;
  void InitialStiffness(Eigen::MatrixXd& K) const override;
  void Hinges(std::vector<FrHingeReport>& out) const override;
  double HingeEnergy() const override;
  int ModelKey() const override { return m_nKey; }
  const char* Kind() const override { return "link"; }

  // The link's axes (rows ex, ey, ez, global) and its committed
  // deformations and forces (N Vy Vz T My Mz).
  const Eigen::Matrix3d& Axes() const { return m_R; }
  const Vec6& Deformations() const { return m_dC; }
  const Vec6& Forces() const { return m_qC; }

 private:
  using Mat612 = Eigen::Matrix<double, 6, 12>;

  int m_nKey = 0;
  std::vector<int> m_nodes;
  Eigen::Matrix3d m_R = Eigen::Matrix3d::Identity();
  Mat612 m_A = Mat612::Zero();                    // d = A u
  std::array<double, 6> m_k{};
  std::array<std::unique_ptr<FrHingeRule>, 6> m_rule;
  Vec6 m_dT = Vec6::Zero(), m_dC = Vec6::Zero(), m_qT = Vec6::Zero(), m_qC = Vec6::Zero();
};

// A link from its data, or null with the reason naming the link: its two
// nodes the same, an axis of no length or ex and ey not orthogonal, a
// stiffness below zero or not a number on a component without a rule.
std::unique_ptr<FrLink> FrMakeLink(const FrLinkData& d, std::string& why);
