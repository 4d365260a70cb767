/*
 * Reduces the twelve end displacements to one relative motion, gets a force and tangent from a
 * constant stiffness or a hinge rule, and spreads them back over both nodes. Trial writes the
 * trial pair of deformation and force; Commit copies it to the committed pair and Revert copies
 * that back, the rule following each time.
 */
#include "FrSpring.h"

#include <cmath>

FrSpring::FrSpring(int ni, int nj, const FrVec3& dir, bool bRotation, double k)
    : m_d(dir.normalized()), m_nOff(bRotation ? 3 : 0), m_k(k) {
  m_nodes = {ni, nj};
}

FrSpring::FrSpring(int ni, int nj, const FrVec3& dir, bool bRotation, const FrHingeRule& rule)
    : FrSpring(ni, nj, dir, bRotation, rule.InitialStiffness()) {
  m_rule = rule.Clone();
}

double FrSpring::Delta(const Eigen::VectorXd& u) const {
  // For a rotation spring m_nOff is 3, so this takes entries 9 to 11 less entries 3 to 5.
  return m_d.dot(u.segment<3>(6 + m_nOff) - u.segment<3>(m_nOff));
}

void FrSpring::Fill(double F, double kt, Eigen::VectorXd& f, Eigen::MatrixXd* K) const {
  f.setZero(12);
  f.segment<3>(m_nOff) = -F * m_d;
  f.segment<3>(6 + m_nOff) = F * m_d;
  if (!K) return;
  const Eigen::Matrix3d dd = m_d * m_d.transpose();
  K->setZero(12, 12);
  K->block<3, 3>(m_nOff, m_nOff) = kt * dd;
  K->block<3, 3>(6 + m_nOff, 6 + m_nOff) = kt * dd;
  K->block<3, 3>(m_nOff, 6 + m_nOff) = -kt * dd;
  K->block<3, 3>(6 + m_nOff, m_nOff) = -kt * dd;
}

bool FrSpring::Trial(const Eigen::VectorXd& u, Eigen::VectorXd& f, Eigen::MatrixXd* K) {
  m_dTrial = Delta(u);
  double F = m_k * m_dTrial, kt = m_k;
  if (m_rule) {
    m_rule->SetTrial(m_dTrial);
    F = m_rule->Force();
    kt = m_rule->Tangent();
  }
  // On refusal f, K and m_dForceTrial are untouched, but m_dTrial and the rule have already moved,
  // so Revert is needed.
  if (!std::isfinite(F) || !std::isfinite(kt)) return false;
  m_dForceTrial = F;
  Fill(F, kt, f, K);
  return true;
}

void FrSpring::Commit() {
  if (m_rule) m_rule->Commit();
  m_dCommitted = m_dTrial;
  m_dForceCommitted = m_dForceTrial;
}

void FrSpring::Revert() {
  if (m_rule) m_rule->Revert();
  m_dTrial = m_dCommitted;
  m_dForceTrial = m_dForceCommitted;
}

void FrSpring::InitialStiffness(Eigen::MatrixXd& K) const {
  Eigen::VectorXd f;
  Fill(0.0, m_k, f, &K);
}

void FrSpring::Hinges(std::vector<FrHingeReport>& out) const {
  out.clear();
  if (!m_rule) return;
  FrHingeReport h;
  h.nEnd = 0;
  h.nComp = m_nOff == 0 ? 0 : 3;
  h.dForce = m_dForceCommitted;
  h.dDeformation = m_dCommitted;
  h.nState = m_rule->State();
  out.push_back(h);
}
