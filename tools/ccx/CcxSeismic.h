// The seismic intensity the whole chain uses (the design spectrum, the
// static earthquake cases, the allowable shear-weight ratio and the model
// checker's limit) and the static earthquake cases' equivalent lateral
// forces by the base-shear method:
//   F_Ek = alpha(T1) Geq, Geq = 0.85 times the seismic weight above the base;
//   F_i  = (1 - delta_n) F_Ek G_i H_i / sum_j G_j H_j at each level i,
//          plus delta_n F_Ek at the top level;
//   each level's force shared over its mass nodes by mass.
// alpha(T1) is the design spectrum (CcxModalResponse.h) at the first
// translational period in the case's direction, a stated constant that the
// results tool checks against the solver's modes (CcxCheckFirstPeriods).
#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <vector>

#include "CString.h"
#include "CcxDeck.h"
#include "afxtypes.h"

// The influence coefficient alpha_max of an intensity at earthquake level
// nLevel: 0 the frequent earthquake (0.04, 0.08, 0.12, 0.16, 0.24, 0.32
// for 6, 7, 7.5, 8, 8.5, 9), 1 the moderate (0.12, 0.23, 0.34, 0.45, 0.68,
// 0.90), 2 the rare (0.28, 0.50, 0.72, 0.90, 1.20, 1.40); 0 off the table.
constexpr double CcxAlphaMaxOf(double dIntensity, int nLevel = 0) {
  constexpr double kAlpha[][4] = {{6, 0.04, 0.12, 0.28},   {7, 0.08, 0.23, 0.50},   {7.5, 0.12, 0.34, 0.72},
                                  {8, 0.16, 0.45, 0.90},   {8.5, 0.24, 0.68, 1.20}, {9, 0.32, 0.90, 1.40}};
  if (nLevel < 0 || nLevel > 2) return 0.0;
  for (const auto& a : kAlpha)
    if (a[0] == dIntensity) return a[1 + nLevel];
  return 0.0;
}

struct CcxSeismicRule {
  // The intensity (frequent earthquake) and its influence coefficient
  // alpha_max, the design spectrum's plateau (times g).
  static constexpr double kIntensity = 8.5;
  static constexpr double kAlphaMax = CcxAlphaMaxOf(kIntensity);
  // The characteristic period Tg (s): the spectrum's plateau ends there.
  static constexpr double kTg = 0.6;
  // Equivalent share of the seismic weight for a building of many levels.
  static constexpr double kWeightShare = 0.85;
  // The first translational periods along X and Y (s): those of the modes
  // with the largest participating mass in each direction.
  static constexpr double kFirstPeriod[2] = {1.3504, 1.5481};
  // How far the solver's first period may differ from the stated one,
  // as a share of the stated one.
  static constexpr double kPeriodTolerance = 0.02;

  // The top level's extra share delta_n of a first period T1 (s) at the
  // characteristic period Tg: 0 up to T1 = 1.4 Tg, beyond that 0.08 T1 +
  // 0.07 for Tg <= 0.35 s, 0.08 T1 + 0.01 for Tg <= 0.55 s, else
  // 0.08 T1 - 0.02.
  static double TopShare(double T1, double Tg);
};

// A level of the equivalent lateral forces: its height above the base and
// its mass nodes with their masses (t).
struct CcxSeismicLevel {
  double dHeight = 0.0;
  std::vector<std::pair<int, double>> nodes;
};

// The equivalent lateral forces (kN) along nDir (0 X, 1 Y) of the mass
// nodes of the levels (ascending heights, each above 0) at first period T1
// and gravity dG: added into loads[node][nDir]. dBaseShear gets F_Ek.
// Checks what it writes (the forces sum to F_Ek, each level's to its share,
// each node's to its mass share) and returns FALSE naming the level or node
// when an invariant fails or a level, mass or period is not usable.
BOOL CcxEquivalentLateralForces(const std::vector<CcxSeismicLevel>& levels, int nDir, double T1, double dG,
                                std::map<int, CcxVec>& loads, double& dBaseShear, CString& strError);

// The solver's first translational periods of a results entry ("modes":
// each mode's period, freq[2], and participating mass %, mpam[0] X and
// mpam[1] Y): per direction the period of the mode with the largest
// participating mass there. FALSE naming both when one differs from
// CcxSeismicRule::kFirstPeriod by more than kPeriodTolerance, or when the
// entry has no modes.
BOOL CcxCheckFirstPeriods(const nlohmann::json& modes, CString& strError);
