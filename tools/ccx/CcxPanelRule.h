// The panel rule: how a floor panel's (a slab's, a stair's, an area
// member's) load per area reaches its edges, as line loads along them.
//
// - Two-way: by the lines from the corners that bisect the corners'
//   angles (45 degrees on a rectangle): each point of the panel goes to
//   its nearest side, so a rectangle's short sides take triangles and its
//   long sides trapezoids, each as deep as the area it takes.
// - One-way along a span direction: each strip of the panel along that
//   direction rests on the two sides it ends on, half its load on each;
//   sides along the direction take nothing.
//
// Geometry only: the deck finds what carries each edge (CcxDeck.h).
#pragma once

#include <string>
#include <vector>

#include "CcxDeck.h"

// A linear piece of a line load along an edge: from a to b (m from the
// edge's first corner), qa at a and qb at b (per length, for a load of 1
// per area).
struct CcxPanelPiece {
  double a = 0, b = 0, qa = 0, qb = 0;
};

struct CcxPanelRule {
  bool bOneWay = false;
  // One-way: the span direction; the plan direction it gives lies in the
  // panel's plane (a vector in the plane stays as it is).
  CcxVec span{};
};

// The rule of a panel from its corners and its design direction: nType
// -1 without one, else T_SDIR_D's (AUTO, USER with dAngle, degrees from
// global X in plan, the span direction).
// - USER: one-way along its angle;
// - a stair without a USER direction: a flight (corners at more than one
//   level) one-way along its slope, a landing as AUTO;
// - AUTO: a four-sided panel whose mean long side passes twice its mean
//   short side spans one-way across the long sides (along the short ones);
//   every other panel two-way.
CcxPanelRule CcxPanelRuleOf(const std::vector<CcxVec>& corners, int nType, double dAngle, bool bStair);

// Each edge's line load (edge k from corner k to corner k + 1, the last
// back to corner 0) for a load of 1 per area of the panel, as linear
// pieces in order along the edge; their integrals sum to the panel's area.
// Corners run round a convex panel (either way); a corner on the line of
// its neighbours splits that side into edges by position. FALSE with the
// reason for fewer than three corners, no area, a panel that is not
// convex, or a one-way direction square to the panel's plane.
bool CcxPanelEdgeLoads(const std::vector<CcxVec>& corners, const CcxPanelRule& rule,
                       std::vector<std::vector<CcxPanelPiece>>& edges, std::string& why);

// The part of the pieces between lo and hi, measured from lo.
std::vector<CcxPanelPiece> CcxPanelPart(const std::vector<CcxPanelPiece>& pieces, double lo, double hi);

// The integral of the pieces (the edge's total per unit load).
double CcxPanelTotal(const std::vector<CcxPanelPiece>& pieces);
