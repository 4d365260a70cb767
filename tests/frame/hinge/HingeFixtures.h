// Curves and a path runner for the hinge rules' tests. Units are kN·m and
// rad, though nothing depends on them.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "FrHinge.h"

namespace hinge_fixtures {

constexpr double kAny = std::numeric_limits<double>::quiet_NaN();   // a tangent not checked

// A FEMA curve: yield B, C, a drop to the residual D at C's deformation, E, nothing past E.
inline FrBackbone Fema(double dy, double fy, double dc, double fc, double fr, double de) {
  FrBackbone b;
  b.points = {{dy, fy}, {dc, fc}, {dc, fr}, {de, fr}};
  b.bFailsAfter = true;
  b.nYieldPoint = 0;
  return b;
}

// The yield point, then the slope after it (a ratio to the initial stiffness).
inline FrBackbone Bilinear(double dy, double fy, double ratio) {
  FrBackbone b;
  b.points = {{dy, fy}};
  b.dSlopeAfter = ratio;
  b.nYieldPoint = 0;
  return b;
}

// A first break, the yield point, then the slope after it.
inline FrBackbone Trilinear(double dcr, double fcr, double dy, double fy, double ratio) {
  FrBackbone b;
  b.points = {{dcr, fcr}, {dy, fy}};
  b.dSlopeAfter = ratio;
  b.nYieldPoint = 1;
  return b;
}

inline std::unique_ptr<FrHingeRule> Make(const FrBackbone& pos, const FrBackbone& neg, FrHysteresis h) {
  std::string why;
  auto r = FrMakeHingeRule(pos, neg, h, why);
  EXPECT_TRUE(r) << why;
  return r;
}

// One step of a path: the deformation, then the force, the tangent (kAny: not
// checked) and the state expected once committed.
struct Step {
  double d, F, tan;
  int state;
};

// Runs the path step by step, committing each. Every tangent is also checked
// against the backward difference of two trials from the committed point.
inline void RunPath(FrHingeRule& r, const std::vector<Step>& path, const char* name) {
  for (size_t i = 0; i < path.size(); ++i) {
    const Step& s = path[i];
    const double d0 = r.Deformation();
    r.SetTrial(s.d);
    EXPECT_NEAR(r.Force(), s.F, 1e-9 * (1.0 + std::fabs(s.F))) << name << " step " << i + 1 << " at " << s.d;
    if (!std::isnan(s.tan)) {
      EXPECT_NEAR(r.Tangent(), s.tan, 1e-9 * (1.0 + std::fabs(s.tan))) << name << " step " << i + 1 << " at " << s.d;
    }
    const double h = 1e-7;
    if (std::fabs(s.d - d0) > 2 * h && r.Force() != 0) {
      const double dir = s.d > d0 ? 1.0 : -1.0;
      auto c = r.Clone();
      c->SetTrial(s.d - dir * h);
      const double fd = (r.Force() - c->Force()) / (dir * h);
      EXPECT_NEAR(fd, r.Tangent(), 1e-3 + 1e-6 * std::fabs(r.Tangent())) << name << " step " << i + 1 << " at " << s.d;
    }
    r.Commit();
    EXPECT_EQ(r.State(), s.state) << name << " step " << i + 1 << " at " << s.d;
  }
}

// Moves the rule to d in steps no longer than h, committing each.
inline void Walk(FrHingeRule& r, double d, double h) {
  double x = r.Deformation();
  while (x != d) {
    x = std::fabs(d - x) <= h ? d : x + (d > x ? h : -h);
    r.SetTrial(x);
    r.Commit();
  }
}

}  // namespace hinge_fixtures
