// Floor panels by the panel rule: the line loads on each edge of a panel,
// two-way by the corners' bisectors, one-way along a span direction,
// stairs along their slope; panels the rule cannot take are refused.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CcxPanelRule.h"

namespace {

// An edge's line load: its total and its largest value.
struct EdgeWant {
  double total, peak;
};

struct RuleCase {
  const char* name;
  std::vector<CcxVec> corners;
  int nType;          // -1 none, 0 AUTO, 1 USER
  double dAngle;
  bool bStair;
  std::vector<EdgeWant> edges;
};

double Peak(const std::vector<CcxPanelPiece>& ps) {
  double m = 0;
  for (const CcxPanelPiece& p : ps) m = std::max({m, p.qa, p.qb});
  return m;
}

TEST(PanelRule, EdgeLoadsOfPanelsKnownByHand) {
  const double slope = std::sqrt(7.5 * 7.5 + 3.0 * 3.0);
  const std::vector<RuleCase> cases = {
      // 6 x 6: a triangle on each side peaking at 3 (half the span), 9 each.
      {"square two-way", {{0, 0, 0}, {6, 0, 0}, {6, 6, 0}, {0, 6, 0}}, 0, 0, false,
       {{9, 3}, {9, 3}, {9, 3}, {9, 3}}},
      // 4 x 7.5 (below twice): triangles on the short sides, trapezoids
      // 2 (7.5 + 3.5) / 2 on the long ones.
      {"4 x 7.5 two-way", {{0, 0, 0}, {4, 0, 0}, {4, 7.5, 0}, {0, 7.5, 0}}, -1, 0, false,
       {{4, 2}, {11, 2}, {4, 2}, {11, 2}}},
      // 4 x 12 passes twice: one-way across the long sides, 2 kN/m each.
      {"1:3 one-way AUTO", {{0, 0, 0}, {4, 0, 0}, {4, 12, 0}, {0, 12, 0}}, 0, 0, false,
       {{0, 0}, {24, 2}, {0, 0}, {24, 2}}},
      // The user's 90 degrees on a near-square bay: along Y onto the X sides.
      {"USER 90 degrees", {{0, 0, 0}, {8, 0, 0}, {8, 7.5, 0}, {0, 7.5, 0}}, 1, 90, false,
       {{30, 3.75}, {0, 0}, {30, 3.75}, {0, 0}}},
      // A flight rising 3 m over 7.5 m: up its slope, half on each level edge.
      {"stair flight", {{0, 0, 0}, {4, 0, 0}, {4, 7.5, 3}, {0, 7.5, 3}}, -1, 0, true,
       {{2 * slope, slope / 2}, {0, 0}, {2 * slope, slope / 2}, {0, 0}}},
      // A corner on a side splits that side's triangle by position.
      {"corner on a side", {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {6, 6, 0}, {0, 6, 0}}, 0, 0, false,
       {{4.5, 3}, {4.5, 3}, {9, 3}, {9, 3}, {9, 3}}},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    const CcxPanelRule rule = CcxPanelRuleOf(c.corners, c.nType, c.dAngle, c.bStair);
    std::vector<std::vector<CcxPanelPiece>> edges;
    std::string why;
    ASSERT_TRUE(CcxPanelEdgeLoads(c.corners, rule, edges, why)) << why;
    ASSERT_EQ(edges.size(), c.edges.size());
    for (size_t k = 0; k < edges.size(); ++k) {
      EXPECT_NEAR(CcxPanelTotal(edges[k]), c.edges[k].total, 1e-9) << "edge " << k;
      EXPECT_NEAR(Peak(edges[k]), c.edges[k].peak, 1e-9) << "edge " << k;
    }
  }
}

TEST(PanelRule, PanelsTheRuleCannotTakeAreRefused) {
  struct Bad {
    std::vector<CcxVec> corners;
    CcxPanelRule rule;
    const char* why;
  };
  const std::vector<Bad> bad = {
      {{{0, 0, 0}, {6, 0, 0}}, {}, "three corners"},
      {{{0, 0, 0}, {6, 0, 0}, {2, 2, 0}, {0, 6, 0}}, {}, "not convex"},
      {{{0, 0, 0}, {6, 0, 0}, {12, 0, 0}}, {}, "no area"},
      // A vertical panel in the XZ plane spanning along Y.
      {{{0, 0, 0}, {6, 0, 0}, {6, 0, 3}, {0, 0, 3}}, {true, {0, 1, 0}}, "square to the panel"},
  };
  for (const Bad& b : bad) {
    std::vector<std::vector<CcxPanelPiece>> edges;
    std::string why;
    EXPECT_FALSE(CcxPanelEdgeLoads(b.corners, b.rule, edges, why)) << b.why;
    EXPECT_NE(why.find(b.why), std::string::npos) << why;
  }
}

}  // namespace
