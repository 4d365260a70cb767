// What the beam-column's tests share: a section, members built by
// FrBeam::Make, a small dense Newton solver over a few nodes with some
// components held (to drive one element or a short chain of them), and a
// bilinear hinge rule.
#pragma once

#include <gtest/gtest.h>

#include <Eigen/Dense>

#include <memory>
#include <string>
#include <vector>

#include "FrBeam.h"

namespace beamtest {

inline const FrVec3 kO(0, 0, 0), kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

// A steel-like section with shear areas small enough that shear deformation
// shows (kN, m).
inline FrSection Section(bool bShear) {
  FrSection s;
  s.E = 2.0e8;
  s.G = 8.0e7;
  s.A = 1.0e-2;
  s.Asy = bShear ? 1.0e-3 : 0.0;
  s.Asz = bShear ? 8.0e-4 : 0.0;
  s.J = 3.0e-5;
  s.Iy = 2.0e-5;
  s.Iz = 8.0e-5;
  return s;
}

inline FrBeamData Member(const FrVec3& xi, const FrVec3& xj, const FrVec3& ez, bool bShear, int ni = 0, int nj = 1) {
  FrBeamData d;
  d.nKey = 7;
  d.ni = ni;
  d.nj = nj;
  d.xi = xi;
  d.xj = xj;
  d.ez = ez;
  d.section = Section(bShear);
  return d;
}

inline std::unique_ptr<FrBeam> Build(const FrBeamData& d) {
  std::string why;
  std::unique_ptr<FrBeam> b = FrBeam::Make(d, why);
  EXPECT_TRUE(b) << why;
  return b;
}

// Nodes with six components each, some held at their value in u; forces P
// on the others. Solve() finds u by Newton on the elements' Trial.
struct Frame {
  explicit Frame(int nNodes) : held(6 * nNodes, false), u(Eigen::VectorXd::Zero(6 * nNodes)), P(u) {}

  std::vector<FrBeam*> elems;
  std::vector<bool> held;
  Eigen::VectorXd u, P;
  int iterations = 0;

  void Hold(int node) {
    for (int c = 0; c < 6; ++c) held[6 * node + c] = true;
  }

  // The elements' resisting forces at u, and the tangent (false when an
  // element fails).
  bool Forces(Eigen::VectorXd& f, Eigen::MatrixXd* K) {
    const Eigen::Index n = u.size();
    f.setZero(n);
    if (K) K->setZero(n, n);
    Eigen::VectorXd ue(12), fe;
    Eigen::MatrixXd Ke;
    for (FrBeam* e : elems) {
      const std::vector<int>& nd = e->Nodes();
      for (int a = 0; a < 2; ++a) ue.segment<6>(6 * a) = u.segment<6>(6 * nd[a]);
      if (!e->Trial(ue, fe, K ? &Ke : nullptr)) return false;
      for (int a = 0; a < 2; ++a) {
        f.segment<6>(6 * nd[a]) += fe.segment<6>(6 * a);
        if (K)
          for (int b = 0; b < 2; ++b) K->block<6, 6>(6 * nd[a], 6 * nd[b]) += Ke.block<6, 6>(6 * a, 6 * b);
      }
    }
    return true;
  }

  bool Solve(int maxIt = 40) {
    std::vector<int> free;
    for (int i = 0; i < (int)held.size(); ++i)
      if (!held[i]) free.push_back(i);
    const int nf = (int)free.size();
    Eigen::VectorXd f;
    Eigen::MatrixXd K;
    const double ref = 1.0 + P.cwiseAbs().maxCoeff();
    for (iterations = 0; iterations < maxIt; ++iterations) {
      if (!Forces(f, &K)) return false;
      Eigen::VectorXd r(nf);
      Eigen::MatrixXd Kff(nf, nf);
      for (int a = 0; a < nf; ++a) {
        r[a] = P[free[a]] - f[free[a]];
        for (int b = 0; b < nf; ++b) Kff(a, b) = K(free[a], free[b]);
      }
      if (nf == 0 || r.cwiseAbs().maxCoeff() <= 1e-10 * ref) return true;
      const Eigen::VectorXd du = Kff.fullPivLu().solve(r);
      for (int a = 0; a < nf; ++a) u[free[a]] += du[a];
    }
    return false;
  }

  void Commit() {
    for (FrBeam* e : elems) e->Commit();
  }

  // The resisting forces at u (at a held component, the support's reaction
  // on the node).
  Eigen::VectorXd Resisting() {
    Eigen::VectorXd f;
    EXPECT_TRUE(Forces(f, nullptr));
    return f;
  }
};

// A bilinear hinge rule (initial stiffness k0, yield force fy on both
// sides, post-yield slope alpha k0) of the engine's rules.
inline std::shared_ptr<const FrHingeRule> Bilinear(double k0, double fy, double alpha,
                                                   FrHysteresis h = FrHysteresis::kKinematic) {
  FrBackbone b;
  b.points = {{fy / k0, fy}};
  b.dSlopeAfter = alpha;
  std::string why;
  std::unique_ptr<FrHingeRule> r = FrMakeHingeRule(b, b, h, why);
  EXPECT_TRUE(r) << why;
  return std::shared_ptr<const FrHingeRule>(std::move(r));
}

// A bilinear rule whose sides differ in their first slopes (yield force fy
// on both, post-yield slope alpha times the side's first slope).
inline std::shared_ptr<const FrHingeRule> Asymmetric(double k0p, double k0n, double fy, double alpha) {
  FrBackbone p, n;
  p.points = {{fy / k0p, fy}};
  n.points = {{fy / k0n, fy}};
  p.dSlopeAfter = n.dSlopeAfter = alpha;
  std::string why;
  std::unique_ptr<FrHingeRule> r = FrMakeHingeRule(p, n, FrHysteresis::kElasticUnload, why);
  EXPECT_TRUE(r) << why;
  return std::shared_ptr<const FrHingeRule>(std::move(r));
}

}  // namespace beamtest
