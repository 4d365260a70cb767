/*
 * Turns the link's geometry into one constant 6 by 12 matrix A, then uses it both ways: A u gives
 * the deformations, each component's rule or stiffness gives a force and a tangent, and A' carries
 * these back to the nodes. Trial changes only trial values; Commit keeps them, in the rules and in
 * the link alike, and Revert restores the last kept ones.
 */
#include "FrLink.h"

#include <cmath>
#include <cstdio>

namespace {

FrVec3 Unit(const FrVec3& v) { return v / v.norm(); }

}  // namespace

FrLink::FrLink(const FrLinkData& d) : m_nKey(d.nKey), m_nodes{d.ni, d.nj}, m_k(d.k) {
  const FrVec3 ex = Unit(d.ex);
  const FrVec3 ey = Unit(d.ey - d.ey.dot(ex) * ex);
  m_R.row(0) = ex.transpose();
  m_R.row(1) = ey.transpose();
  m_R.row(2) = ex.cross(ey).transpose();
  // The C terms take off the rigid part of the end rotations. With R the identity, c = (2, 0, 0)
  // and both ends turned 0.1 about z, a rigid turn gives uj - ui = 0.2 in y; each end's half of C
  // contributes -0.1, so dVy is 0.
  const FrVec3 c = d.xj - d.xi;
  Eigen::Matrix3d C;   // C r = c x r
  C << 0, -c.z(), c.y(), c.z(), 0, -c.x(), -c.y(), c.x(), 0;
  m_A.block<3, 3>(0, 0) = -m_R;
  m_A.block<3, 3>(0, 3) = 0.5 * m_R * C;
  m_A.block<3, 3>(0, 6) = m_R;
  m_A.block<3, 3>(0, 9) = 0.5 * m_R * C;
  m_A.block<3, 3>(3, 3) = -m_R;
  m_A.block<3, 3>(3, 9) = m_R;
  for (int c6 = 0; c6 < 6; ++c6)
    if (d.rule[c6]) m_rule[c6] = d.rule[c6]->Clone();
}

bool FrLink::Trial(const Eigen::VectorXd& u, Eigen::VectorXd& f, Eigen::MatrixXd* K) {
  m_dT.noalias() = m_A * u.head<12>();
  Vec6 kt;
  for (int c = 0; c < 6; ++c) {
    if (m_rule[c]) {
      // SetTrial comes first, since the force and tangent are then read from the rule for that
      // deformation.
      m_rule[c]->SetTrial(m_dT(c));
      m_qT(c) = m_rule[c]->Force();
      kt(c) = m_rule[c]->Tangent();
    } else {
      m_qT(c) = m_k[c] * m_dT(c);
      kt(c) = m_k[c];
    }
  }
  f.noalias() = m_A.transpose() * m_qT;
  if (K) K->noalias() = m_A.transpose() * kt.asDiagonal() * m_A;
  return true;
}

void FrLink::Commit() {
  for (auto& r : m_rule)
    if (r) r->Commit();
  m_dC = m_dT;
  m_qC = m_qT;
}

void FrLink::Revert() {
  for (auto& r : m_rule)
    if (r) r->Revert();
  m_dT = m_dC;
  m_qT = m_qC;
}

void FrLink::InitialStiffness(Eigen::MatrixXd& K) const {
  Vec6 k0;
  for (int c = 0; c < 6; ++c) k0(c) = m_rule[c] ? m_rule[c]->InitialStiffness() : m_k[c];
  K.noalias() = m_A.transpose() * k0.asDiagonal() * m_A;
}

void FrLink::Hinges(std::vector<FrHingeReport>& out) const {
  out.clear();
  for (int c = 0; c < 6; ++c)
    if (m_rule[c]) {
      FrHingeReport h;
      h.nEnd = 0;
      h.nComp = c;
      h.dForce = m_qC(c);
      h.dDeformation = m_dC(c);
      h.nState = m_rule[c]->State();
      h.nPast = m_rule[c]->PastDrop();
      out.push_back(h);
    }
}

double FrLink::HingeEnergy() const {
  double e = 0;
  for (const auto& r : m_rule)
    if (r) e += r->Dissipated();
  return e;
}

std::unique_ptr<FrLink> FrMakeLink(const FrLinkData& d, std::string& why) {
  static const char* const kComp[6] = {"N", "Vy", "Vz", "T", "My", "Mz"};
  char buf[200];
  auto refuse = [&](const char* what) {
    std::snprintf(buf, sizeof buf, "link %d: %s", d.nKey, what);
    why = buf;
    return nullptr;
  };
  if (d.ni == d.nj) return refuse("both ends at one node");
  if (!d.xi.allFinite() || !d.xj.allFinite()) return refuse("an end's position is not a number");
  if (!d.ex.allFinite() || !d.ey.allFinite() || !(d.ex.norm() > 0) || !(d.ey.norm() > 0))
    return refuse("an axis of no length");
  // Relative to both lengths: axes of lengths 2 and 3 pass with a dot product up to 6e-6.
  if (std::abs(d.ex.dot(d.ey)) > 1e-6 * d.ex.norm() * d.ey.norm()) return refuse("axes x and y not orthogonal");
  // A component with a rule is skipped, its k being unused. The negated test also catches a NaN.
  for (int c = 0; c < 6; ++c)
    if (!d.rule[c] && !(d.k[c] >= 0 && std::isfinite(d.k[c]))) {
      std::snprintf(buf, sizeof buf, "link %d: stiffness of %s below zero or not a number", d.nKey, kComp[c]);
      why = buf;
      return nullptr;
    }
  return std::make_unique<FrLink>(d);
}
