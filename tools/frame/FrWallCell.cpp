/*
 * Sums a wall's membrane forces from five uniaxial laws: concrete and bars in each of two
 * directions, and shear. Make checks the data and clones the laws, so that a cell shares no
 * history with its source or its copies. SetTrial, Commit and Revert drive all five together,
 * which keeps them at the same step.
 */
#include "FrWallCell.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kSlopeFloor = 1e-6;   // least tangent in the iteration matrix, of the initial one
}  // namespace

std::unique_ptr<FrWallCell> FrWallCell::Make(const FrWallCellData& d, std::string& why) {
  if (!d.concrete || !d.steelH || !d.steelV || !d.shear) {
    why = "a wall cell needs its concrete, its bars each way and its shear";
    return nullptr;
  }
  // Written as negated comparisons so that NaN, which fails every comparison, is refused too.
  if (!(d.t > 0) || !std::isfinite(d.t) || !(d.aH >= 0) || !(d.aV >= 0) || !std::isfinite(d.aH) ||
      !std::isfinite(d.aV)) {
    why = "a wall cell needs a thickness above 0 and bar areas of 0 or more";
    return nullptr;
  }
  std::unique_ptr<FrWallCell> c(new FrWallCell());
  c->m_t = d.t;
  c->m_a[0] = d.aH;
  c->m_a[1] = d.aV;
  c->m_c[0] = d.concrete->Clone();
  c->m_c[1] = d.concrete->Clone();
  c->m_s[0] = d.steelH->Clone();
  c->m_s[1] = d.steelV->Clone();
  c->m_v = d.shear->Clone();
  return c;
}

// Needs a cell whose five laws are set, as Make leaves it, since each pointer is dereferenced.
FrWallCell::FrWallCell(const FrWallCell& o) : m_t(o.m_t), m_a{o.m_a[0], o.m_a[1]}, m_v(o.m_v->Clone()) {
  for (int i = 0; i < 2; ++i) {
    m_c[i] = o.m_c[i]->Clone();
    m_s[i] = o.m_s[i]->Clone();
  }
}

std::unique_ptr<FrMembraneLaw> FrWallCell::Clone() const { return std::unique_ptr<FrWallCell>(new FrWallCell(*this)); }

bool FrWallCell::SetTrial(const Eigen::Vector3d& eps, Eigen::Vector3d& N, Eigen::Matrix3d& Dt) {
  if (!eps.allFinite()) return false;
  Dt.setZero();
  for (int i = 0; i < 2; ++i) {
    m_c[i]->SetTrial(eps(i));
    m_s[i]->SetTrial(eps(i));
    N(i) = m_t * m_c[i]->Stress() + m_a[i] * m_s[i]->Stress();
    const double d0 = m_t * m_c[i]->InitialTangent() + m_a[i] * m_s[i]->InitialTangent();
    // If d0 is 3e6 and both tangents are 0, Dt gets 3 while N stays as the laws gave it. A
    // negative sum is raised in the same way.
    Dt(i, i) = std::max(m_t * m_c[i]->Tangent() + m_a[i] * m_s[i]->Tangent(), kSlopeFloor * d0);
  }
  m_v->SetTrial(eps(2));
  N(2) = m_t * m_v->Stress();
  Dt(2, 2) = std::max(m_t * m_v->Tangent(), kSlopeFloor * m_t * m_v->InitialTangent());
  // The laws have already taken the trial when this is false; Revert takes them back.
  return N.allFinite();
}

void FrWallCell::InitialTangent(Eigen::Matrix3d& D) const {
  D.setZero();
  for (int i = 0; i < 2; ++i) D(i, i) = m_t * m_c[i]->InitialTangent() + m_a[i] * m_s[i]->InitialTangent();
  D(2, 2) = m_t * m_v->InitialTangent();
}

void FrWallCell::Commit() {
  for (int i = 0; i < 2; ++i) {
    m_c[i]->Commit();
    m_s[i]->Commit();
  }
  m_v->Commit();
}

void FrWallCell::Revert() {
  for (int i = 0; i < 2; ++i) {
    m_c[i]->Revert();
    m_s[i]->Revert();
  }
  m_v->Revert();
}
