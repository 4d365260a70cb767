// The frame engine's beam-column: one elastic 3D element between a member's
// end joints (shear deformation by the section's shear areas), with rigid end
// zones, end releases, stiffness factors, P-Delta, its own span loads, and
// zero-length hinges in series at its flexible ends, condensed inside the
// element.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "FrElement.h"
#include "FrHinge.h"
#include "FrModel.h"

// The section and material in the member's axes: x from end i to end j,
// y and z as the project's rule orients them (given).
struct FrSection {
  double E = 0, G = 0;
  double A = 0;
  double Asy = 0, Asz = 0;     // shear areas along y and z; 0: no shear deformation
  double J = 0, Iy = 0, Iz = 0;
  double dMassPerLength = 0;   // t/m (the analyses lump it at the ends)
};

// A hinge component at an end of the member: its rule (cloned into the
// element) and, for a PMM column's moments, the squash load that scales its
// yield moment with the member's axial force.
struct FrHingeSpec {
  int nEnd = 0;                // 0 i, 1 j
  int nComp = 0;               // 0 N, 1 Vy, 2 Vz, 3 T, 4 My, 5 Mz
  std::shared_ptr<const FrHingeRule> rule;
  bool bPmm = false;
  double dNy = 0;              // kN, tension and compression alike
};

struct FrBeamData {
  int nKey = 0;                          // the project's member key
  int ni = 0, nj = 0;                    // joint node indices
  FrVec3 xi = FrVec3::Zero(), xj = FrVec3::Zero();   // joint positions
  FrVec3 ey = FrVec3::UnitY(), ez = FrVec3::UnitZ(); // member axes y, z (unit, global)
  FrSection section;
  // Rigid end zones: from the joint to the flexible end (global, m).
  FrVec3 offI = FrVec3::Zero(), offJ = FrVec3::Zero();
  // Released components at each end (member axes, N Vy Vz T My Mz): carry nothing.
  std::array<bool, 6> relI{}, relJ{};
  // Stiffness factors on A, Asy, Asz, J, Iy, Iz.
  std::array<double, 6> factor{1, 1, 1, 1, 1, 1};
  std::vector<FrHingeSpec> hinges;
};
