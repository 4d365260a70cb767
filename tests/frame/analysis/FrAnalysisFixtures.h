// Small structures and test-only rules and elements for the analyses'
// tests: springs instead of beams, hinge rules written here.
#pragma once

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "FrAnalysis.h"
#include "FrModel.h"
#include "FrSpring.h"

namespace frtest {

constexpr double kPi = std::numbers::pi;

inline int AddNode(FrStructure& s, int id, double x, double y, double z) {
  FrNode n;
  n.nId = id;
  n.x = FrVec3(x, y, z);
  s.nodes.push_back(n);
  return (int)s.nodes.size() - 1;
}

// A support holding the components marked 1 in "held" (ux uy uz rx ry rz).
inline FrSupport& Hold(FrStructure& s, int node, const char* held) {
  FrSupport sp;
  sp.node = node;
  for (int c = 0; c < 6; ++c) sp.held[c] = held[c] == '1';
  s.supports.push_back(sp);
  return s.supports.back();
}

inline void SetMass(FrStructure& s, int node, int comp, double m) {
  if (s.mass.size() != s.nodes.size()) s.mass.resize(s.nodes.size(), FrDofs6{});
  s.mass[node][comp] = m;
}

inline FrSpring& Spring(FrStructure& s, int ni, int nj, int axis, double k) {
  s.elements.push_back(std::make_unique<FrSpring>(ni, nj, FrVec3::Unit(axis), false, k));
  return static_cast<FrSpring&>(*s.elements.back());
}

inline int Pattern(FrStructure& s, const std::string& name) {
  FrLoadPattern p;
  p.strName = name;
  s.patterns.push_back(p);
  return (int)s.patterns.size() - 1;
}

inline void NodalLoad(FrStructure& s, int pattern, int node, int comp, double f) {
  FrDofs6 d{};
  d[comp] = f;
  s.patterns[pattern].nodal.emplace_back(node, d);
}

// Bilinear with kinematic hardening (post-yield slope alpha k); alpha = 0
// is elastic-perfectly-plastic. Return mapping at the trial deformation;
// the dissipated energy is the committed plastic increments times the
// committed force less the back force (exact for alpha = 0).
class Bilinear : public FrHingeRule {
 public:
  Bilinear(double k, double fy, double alpha = 0) : m_k(k), m_fy(fy), m_alpha(alpha) {
    m_H = alpha < 1 ? alpha * k / (1 - alpha) : 0;
  }
  std::unique_ptr<FrHingeRule> Clone() const override { return std::make_unique<Bilinear>(*this); }
  void SetTrial(double d) override {
    m_d = d;
    m_dp = m_dpC;
    m_q = m_qC;
    m_F = m_k * (d - m_dp);
    m_kt = m_k;
    const double xi = m_F - m_q, f = std::abs(xi) - m_fy;
    if (f > 0) {
      const double g = f / (m_k + m_H), sg = xi > 0 ? 1 : -1;
      m_dp += g * sg;
      m_q += m_H * g * sg;
      m_F -= m_k * g * sg;
      m_kt = m_k * m_H / (m_k + m_H);
    }
  }
  double Force() const override { return m_F; }
  double Tangent() const override { return m_kt; }
  double Deformation() const override { return m_d; }
  void Commit() override {
    m_diss += (m_F - m_q) * (m_dp - m_dpC);
    m_dpC = m_dp;
    m_qC = m_q;
    m_dC = m_d;
    m_FC = m_F;
  }
  void Revert() override {
    m_dp = m_dpC;
    m_q = m_qC;
    m_d = m_dC;
    m_F = m_FC;
  }
  double InitialStiffness() const override { return m_k; }
  double YieldForce(int) const override { return m_fy; }
  double YieldDeformation(int) const override { return m_fy / m_k; }
  FrHingeState State() const override { return m_dpC != 0 ? 1 : 0; }
  double BackboneForce(double d) const override {
    const double dy = m_fy / m_k;
    return std::abs(d) <= dy ? m_k * d : (d > 0 ? 1 : -1) * (m_fy + m_alpha * m_k * (std::abs(d) - dy));
  }
  double Dissipated() const override { return m_diss; }

 private:
  double m_k, m_fy, m_alpha, m_H;
  double m_d = 0, m_dp = 0, m_q = 0, m_F = 0, m_kt = 0;
  double m_dC = 0, m_dpC = 0, m_qC = 0, m_FC = 0, m_diss = 0;
};

// A nonlinear elastic softening law for monotonic pushes: k d up to dy,
// then fy - ks (d - dy), never below zero.
class Softening : public FrHingeRule {
 public:
  Softening(double k, double fy, double ks) : m_k(k), m_fy(fy), m_ks(ks) {}
  std::unique_ptr<FrHingeRule> Clone() const override { return std::make_unique<Softening>(*this); }
  static double Law(double k, double fy, double ks, double d, double* kt) {
    const double dy = fy / k;
    if (d <= dy) {
      if (kt) *kt = k;
      return k * d;
    }
    const double f = fy - ks * (d - dy);
    if (f <= 0) {
      if (kt) *kt = 0;
      return 0;
    }
    if (kt) *kt = -ks;
    return f;
  }
  void SetTrial(double d) override {
    m_d = d;
    m_F = Law(m_k, m_fy, m_ks, d, &m_kt);
  }
  double Force() const override { return m_F; }
  double Tangent() const override { return m_kt; }
  double Deformation() const override { return m_d; }
  void Commit() override { m_dC = m_d; }
  void Revert() override { SetTrial(m_dC); }
  double InitialStiffness() const override { return m_k; }
  double YieldForce(int) const override { return m_fy; }
  double YieldDeformation(int) const override { return m_fy / m_k; }
  FrHingeState State() const override { return m_dC > m_fy / m_k ? 1 : 0; }
  double BackboneForce(double d) const override { return Law(m_k, m_fy, m_ks, d, nullptr); }
  double Dissipated() const override { return 0; }

 private:
  double m_k, m_fy, m_ks;
  double m_d = 0, m_dC = 0, m_F = 0, m_kt = 0;
};

// A linear spring along X between two nodes that refuses a trial whose
// deformation moves more than maxStep from the committed one, or passes
// limit: it makes the analyses halve their steps, or fail.
class Fussy : public FrElement {
 public:
  Fussy(int ni, int nj, double k, double maxStep, double limit)
      : m_nodes{ni, nj}, m_k(k), m_max(maxStep), m_limit(limit) {}
  const std::vector<int>& Nodes() const override { return m_nodes; }
  bool Trial(const Eigen::VectorXd& u, Eigen::VectorXd& f, Eigen::MatrixXd* K) override {
    m_d = u(6) - u(0);
    if (std::abs(m_d - m_dC) > m_max || std::abs(m_d) > m_limit) return false;
    f.setZero(12);
    f(0) = -m_k * m_d;
    f(6) = m_k * m_d;
    if (K) InitialStiffness(*K);
    return true;
  }
  void Commit() override { m_dC = m_d; }
  void Revert() override { m_d = m_dC; }
  void InitialStiffness(Eigen::MatrixXd& K) const override {
    K.setZero(12, 12);
    K(0, 0) = K(6, 6) = m_k;
    K(0, 6) = K(6, 0) = -m_k;
  }
  const char* Kind() const override { return "fussy"; }
  int ModelKey() const override { return 77; }

 private:
  std::vector<int> m_nodes;
  double m_k, m_max, m_limit, m_d = 0, m_dC = 0;
};

// An axial bar along X between two nodes (stiffness k) carrying its own
// uniform axial load q over its length L (a span load from 0 to L with
// qa.x() = q): f = K u - p_e, p_e = (qL/2 at each end) times the factor.
// A resultant scale other than 1 makes it report loads it does not carry.
class LoadedBar : public FrElement {
 public:
  LoadedBar(int ni, int nj, double k, double L, double resultantScale = 1)
      : m_nodes{ni, nj}, m_k(k), m_L(L), m_scale(resultantScale) {}
  const std::vector<int>& Nodes() const override { return m_nodes; }
  bool Trial(const Eigen::VectorXd& u, Eigen::VectorXd& f, Eigen::MatrixXd* K) override {
    const double d = u(6) - u(0);
    f.setZero(12);
    f(0) = -m_k * d - m_f * m_q * m_L / 2;
    f(6) = m_k * d - m_f * m_q * m_L / 2;
    if (K) InitialStiffness(*K);
    return true;
  }
  void Commit() override {}
  void Revert() override {}
  void InitialStiffness(Eigen::MatrixXd& K) const override {
    K.setZero(12, 12);
    K(0, 0) = K(6, 6) = m_k;
    K(0, 6) = K(6, 0) = -m_k;
  }
  void SetLoads(const std::vector<FrSpanLoad>& loads) override {
    m_q = 0;
    for (const FrSpanLoad& l : loads) m_q += l.qa.x();
  }
  void SetLoadFactor(double f) override { m_f = f; }
  void LoadResultant(Eigen::VectorXd& p) const override {
    p.setZero(12);
    p(0) = p(6) = m_scale * m_q * m_L / 2;
  }
  const char* Kind() const override { return "bar"; }

 private:
  std::vector<int> m_nodes;
  double m_k, m_L, m_scale, m_q = 0, m_f = 0;
};

// A single-degree oscillator along X: a ground node (held) and a mass
// node free in ux only, joined by a spring (linear, or a rule).
struct Oscillator {
  FrStructure s;
  int ground = 0, mass = 0;
  FrSpring* spring = nullptr;
};

inline std::unique_ptr<Oscillator> MakeOscillator(double m, double k, const FrHingeRule* rule = nullptr) {
  auto o = std::make_unique<Oscillator>();
  o->ground = AddNode(o->s, 1, 0, 0, 0);
  o->mass = AddNode(o->s, 2, 0, 0, 3);
  Hold(o->s, o->ground, "111111");
  Hold(o->s, o->mass, "011111");
  if (rule)
    o->s.elements.push_back(std::make_unique<FrSpring>(o->ground, o->mass, FrVec3::UnitX(), false, *rule));
  else
    o->s.elements.push_back(std::make_unique<FrSpring>(o->ground, o->mass, FrVec3::UnitX(), false, k));
  o->spring = static_cast<FrSpring*>(o->s.elements.back().get());
  SetMass(o->s, o->mass, 0, m);
  return o;
}

inline FrGroundRecord Harmonic(double A, double Tg, double duration, double dt) {
  FrGroundRecord g;
  const int n = (int)std::lround(duration / dt);
  for (int i = 0; i <= n; ++i) {
    g.t.push_back(i * dt);
    g.a.push_back(A * std::sin(2 * kPi / Tg * i * dt));
  }
  return g;
}

}  // namespace frtest
