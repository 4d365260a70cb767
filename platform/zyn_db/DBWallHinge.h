// The automatic values of wall hinges, textbook rules on the wall's
// material and reinforcement (units as stored: stresses in force per
// area, strains and shear strains as ratios).
//
//   concrete (curve 1)  peak strain eps0 = 0.002, ultimate strain
//                       eps_cu = 0.0033, tensile strain eps_t = ftk / E;
//                       limits CLk(+) = k/5 eps_cu (compression), CLk(-) =
//                       k eps_t (tension), k = 1..5
//   shear               G1 = E / (2 (1 + nu)), tau1 = ftk (cracking),
//                       gamma1 = tau1 / G1; second branch: G2 = 0.1 G1
//                       (cracked), tau2 = max(tau1, 0.2 fck) (the wall's
//                       shear limit), gamma2 = gamma1 + (tau2 - tau1) / G2
//   reinforcement       fy, E of the bars; area per metre of wall rho t
//
// CClassPMemb::GetWallPropInfo gives the wall's thickness, length, height
// and material, CClassPWall::GetRebarInfo its reinforcement,
// CClassHingeTypeT::FillStrain_WallConc_China and ::CalcShearWithConc the
// rules above.
#pragma once

#include "CClassHinges.h"

constexpr double kDBWallPeakStrain = 0.002;
constexpr double kDBWallUltimateStrain = 0.0033;
constexpr double kDBWallCrackedShear = 0.1;  // G2 / G1
constexpr double kDBWallShearLimit = 0.2;    // tau2 / fck

// The automatic values of one wall hinge's three parts, as the wall tables
// show them: each part in Auto mode from the wall of the physical member,
// the others as given. The concrete part's values feed the shear part.
// FALSE when the wall cannot be read (the parts keep what they hold).
BOOL DBWallHingeAutomatic(UINT nPMembK, T_PHGT_WALL& wall);
