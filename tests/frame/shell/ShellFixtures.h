// A small structure for the shell and link tests: nodes, elements driven
// through FrElement alone, held degrees of freedom with imposed values, and
// a dense Newton (one step for elastic elements).
#pragma once

#include <Eigen/Dense>

#include <algorithm>
#include <memory>
#include <vector>

#include "FrElement.h"

namespace shelltest {

struct Rig {
  explicit Rig(int nNodes)
      : held(6 * nNodes, false), u(Eigen::VectorXd::Zero(6 * nNodes)), P(Eigen::VectorXd::Zero(6 * nNodes)) {}

  std::vector<std::unique_ptr<FrElement>> elems;
  std::vector<bool> held;       // per degree of freedom
  Eigen::VectorXd u;            // the displacements (held ones as imposed)
  Eigen::VectorXd P;            // the loads
  Eigen::VectorXd R;            // resisting forces of the last state

  void Hold(int node) {
    for (int q = 0; q < 6; ++q) held[6 * node + q] = true;
  }

  // The resisting forces and, with K, the tangent at u.
  bool Assemble(Eigen::VectorXd& f, Eigen::MatrixXd* K) {
    const Eigen::Index n = u.size();
    f.setZero(n);
    if (K) K->setZero(n, n);
    Eigen::VectorXd ue, fe;
    Eigen::MatrixXd Ke;
    for (auto& e : elems) {
      const std::vector<int>& nodes = e->Nodes();
      const int m = (int)nodes.size();
      ue.resize(6 * m);
      for (int a = 0; a < m; ++a) ue.segment<6>(6 * a) = u.segment<6>(6 * nodes[a]);
      if (!e->Trial(ue, fe, K ? &Ke : nullptr)) return false;
      for (int a = 0; a < m; ++a) {
        f.segment<6>(6 * nodes[a]) += fe.segment<6>(6 * a);
        if (K)
          for (int b = 0; b < m; ++b) K->block<6, 6>(6 * nodes[a], 6 * nodes[b]) += Ke.block<6, 6>(6 * a, 6 * b);
      }
    }
    return true;
  }

  // Newton on the free degrees of freedom until the residual is below tol
  // times the larger of the loads' and the resisting forces' sizes, or the
  // last correction below tol times the displacements' (forces that all
  // vanish); commits the elements.
  bool Solve(double tol = 1e-9, int maxIter = 30) {
    std::vector<int> fr;
    for (int i = 0; i < (int)held.size(); ++i)
      if (!held[i]) fr.push_back(i);
    Eigen::MatrixXd K, Kf((Eigen::Index)fr.size(), (Eigen::Index)fr.size());
    Eigen::VectorXd r((Eigen::Index)fr.size());
    double last = 0;
    for (int it = 0; it < maxIter; ++it) {
      if (!Assemble(R, &K)) return false;
      for (size_t a = 0; a < fr.size(); ++a) {
        r(a) = P(fr[a]) - R(fr[a]);
        for (size_t b = 0; b < fr.size(); ++b) Kf(a, b) = K(fr[a], fr[b]);
      }
      if (it > 0 && (r.norm() <= tol * std::max(P.norm(), R.norm()) || last <= tol * u.norm())) {
        for (auto& e : elems) e->Commit();
        return true;
      }
      const Eigen::VectorXd du = Kf.ldlt().solve(r);
      for (size_t a = 0; a < fr.size(); ++a) u(fr[a]) += du(a);
      last = du.norm();
    }
    return false;
  }
};

}  // namespace shelltest
