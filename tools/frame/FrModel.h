// The frame engine's analysis model: nodes with six degrees of freedom,
// supports, rigid links (master and slaves), elements, lumped masses and load
// patterns. Plain data, built from a project model by FrFromModel.h or by
// hand in the tests; the analyses (FrAnalysis.h) number the free degrees of
// freedom and assemble from it.
//
// Units: kN, m, t, s; rotations in radians. Degrees of freedom of a node, in
// order: ux, uy, uz, rx, ry, rz (global axes).
#pragma once

#include <Eigen/Dense>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "FrElement.h"

using FrVec3 = Eigen::Vector3d;
using FrDofs6 = std::array<double, 6>;

struct FrNode {
  int nId = 0;                 // the project model's node number (or an added node's)
  FrVec3 x = FrVec3::Zero();   // position (m)
};

// A support at a node: the components it holds and the springs it gives, in
// its own axes (the rows of `axes` are the support's x, y, z in global
// coordinates: a skewed support; the identity otherwise). A held component
// moves only as the analysis imposes (0 but for a settlement); a spring acts
// between the node and the ground.
struct FrSupport {
  int node = 0;                               // index into FrStructure::nodes
  std::array<bool, 6> held{};                 // ux uy uz rx ry rz, support axes
  FrDofs6 spring{};                           // kN/m and kN·m/rad, support axes
  Eigen::Matrix3d axes = Eigen::Matrix3d::Identity();
};

// A rigid link: each slave's flagged components follow the master as a
// rigid body, u_s = u_m + theta_m x (x_s - x_m) for the translations,
// theta_s = theta_m for the rotations (a floor: ux, uy and rz). Imposed by
// a master-slave transformation of the degrees of freedom, never by
// penalty springs.
struct FrRigidLink {
  int nId = 0;                                // the project model's record key
  int master = 0;                             // node index
  std::vector<int> slaves;                    // node indices
  std::array<bool, 6> dofs{};                 // components that follow
};

// A load pattern: forces at nodes (global), and loads that elements carry
// themselves (span loads of frame members), by element index.
struct FrSpanLoad {
  // From distance a to b (m) from the member's i joint along its length,
  // per length qa at a and qb at b (kN/m, global axes), linear between;
  // a == b: a concentrated force qa (kN) at a.
  double a = 0, b = 0;
  FrVec3 qa = FrVec3::Zero(), qb = FrVec3::Zero();
};

struct FrLoadPattern {
  std::string strName;
  std::vector<std::pair<int, FrDofs6>> nodal;                        // node index -> forces, moments
  std::vector<std::pair<int, std::vector<FrSpanLoad>>> span;         // element index -> its loads
};

// The whole analysis model. Elements are owned here; their state (trial and
// committed) lives in them.
struct FrStructure {
  std::vector<FrNode> nodes;
  std::vector<FrSupport> supports;
  std::vector<FrRigidLink> rigid;
  std::vector<std::unique_ptr<FrElement>> elements;
  std::vector<FrDofs6> mass;                  // per node (t; t·m² for rotations); may be empty
  std::vector<FrLoadPattern> patterns;        // the static cases (and gravity, a lateral pattern)

  int NodeIndex(int nId) const;               // -1 for none
};
