// What the model builder's files share while they build one structure
// (FrFromModel.h states the choices).
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "FrFromModel.h"

// A floor panel whose load per area goes along its edges
// (FrFromModelPanels.cpp): for a unit load per area, the linear pieces of
// line load along members (from the member's i joint) and the shares at
// nodes.
struct FrPanel {
  struct Piece {
    int beam = 0;
    double a = 0, b = 0, qa = 0, qb = 0;
  };
  std::vector<int> corners;                    // node indices
  double area = 0;
  std::vector<Piece> pieces;
  std::vector<std::pair<int, double>> nodes;
};

struct FrModelBuild {
  DB_CDataBase& db;
  const CcxDeck& deck;
  FrStructure& s;
  FrModelMap& map;
  FrModelParts& parts;
  std::string& why;
  std::map<int, int> nodeOf;   // deck node -> node index
  std::map<UINT, FrPanel> panels;   // by the slab's or area member's key

  int Node(int nDeck) const {
    auto it = nodeOf.find(nDeck);
    return it == nodeOf.end() ? -1 : it->second;
  }
  bool Fail(std::string text) {
    why = std::move(text);
    return false;
  }
};

// A deck's vector as the engine's.
inline FrVec3 FrVec(const CcxVec& a) { return {a[0], a[1], a[2]}; }

// The frame members' beam data (FrFromModelMembers.cpp).
bool FrAddMembers(FrModelBuild& b);
// The load patterns and what each holds beside them (FrFromModelLoads.cpp);
// for a pushover, two earthquake cases along one direction are refused.
bool FrAddPatterns(FrModelBuild& b, bool bPushover);
// The floor panels, once the members are in (FrFromModelPanels.cpp), and a
// case's panel loads moved off their corners (at, by node index) onto the
// members (span, by beam index).
void FrAddPanels(FrModelBuild& b);
void FrPanelLoads(FrModelBuild& b, const CcxStaticCase& c, std::map<int, FrDofs6>& at,
                  std::map<int, std::vector<FrSpanLoad>>& span);

// Local axes as rows (x, y, z in global coordinates) from three angles in
// degrees (rotations about global X, then Y, then Z), three points (origin,
// a point on x, a point in the xy plane) or two vectors (x, and one in the
// xy plane); false when the points or vectors fix no axes.
bool FrAxesByAngles(const double deg[3], Eigen::Matrix3d& rows);
bool FrAxesByPoints(const double p[3][3], Eigen::Matrix3d& rows);
bool FrAxesByVectors(const double v[2][3], Eigen::Matrix3d& rows);
