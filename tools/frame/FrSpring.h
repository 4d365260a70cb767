// A uniaxial spring of the frame engine between two nodes, along a unit
// direction d (global) of the translations or of the rotations. Its
// deformation is the relative motion along d, delta = d' (u_j - u_i); its
// force F(delta) is linear (k delta) or a hinge rule's; it acts as -F d at
// i and +F d at j, so its tangent is k_t [d d', -d d'; -d d', d d']. No
// length, no geometric stiffness (SetPDelta is ignored), no loads of its
// own. (A spring to the ground is a support's: FrSupport::spring, or this
// element to a held node, so that the ground's force is a reaction.)
#pragma once

#include <memory>
#include <vector>

#include "FrElement.h"
#include "FrHinge.h"
#include "FrModel.h"

class FrSpring : public FrElement {
 public:
  // A linear spring of stiffness k (kN/m, kN·m/rad).
  FrSpring(int ni, int nj, const FrVec3& dir, bool bRotation, double k);
  // A nonlinear one: the rule gives the force from delta (cloned).
  FrSpring(int ni, int nj, const FrVec3& dir, bool bRotation, const FrHingeRule& rule);

  void SetModelKey(int key) { m_nKey = key; }
  double Deformation() const { return m_dCommitted; }   // committed delta
  double Force() const { return m_dForceCommitted; }     // committed F

  const std::vector<int>& Nodes() const override { return m_nodes; }
  bool Trial(const Eigen::VectorXd& u, Eigen::VectorXd& f, Eigen::MatrixXd* K) override;
  void Commit() override;
  void Revert() override;
  void InitialStiffness(Eigen::MatrixXd& K) const override;
  void Hinges(std::vector<FrHingeReport>& out) const override;
  double HingeEnergy() const override { return m_rule ? m_rule->Dissipated() : 0.0; }
  int ModelKey() const override { return m_nKey; }
  const char* Kind() const override { return "spring"; }

 private:
  void Fill(double F, double kt, Eigen::VectorXd& f, Eigen::MatrixXd* K) const;
  double Delta(const Eigen::VectorXd& u) const;

  std::vector<int> m_nodes;
  FrVec3 m_d;
  int m_nOff = 0;          // 0 translations, 3 rotations
  double m_k = 0;
  std::unique_ptr<FrHingeRule> m_rule;
  int m_nKey = 0;
  double m_dTrial = 0, m_dCommitted = 0, m_dForceTrial = 0, m_dForceCommitted = 0;
};
