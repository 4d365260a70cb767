// A cantilever wall whose cells follow a wall's laws (FrWallCell in each
// shell), as a wall hinge lays them (4 across, 2 up), for the wall cells'
// tests and the results tool's wall hinge tests: held at its base, its top
// edge one rigid piece, pushed along X there.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../analysis/FrAnalysisFixtures.h"
#include "FrShell.h"
#include "FrWallCell.h"

namespace frtest {

constexpr double kWallB = 4, kWallT = 0.2;   // the wall's length and thickness (m)
constexpr int kWallNx = 4, kWallNz = 2;      // cells across and up

struct WallLaws {
  FrWallConcrete c{20000, 0.002, 0.1, 2000, 3e7};   // crushing out of reach
  FrWallSteel s{360000, 2e8, 0.0};
  FrWallShear v{2000, 2000 / 1.25e7, 4000, 2000 / 1.25e7 + 2000 / 1.25e6};
  double aV = 2000.0 / 360000, aH = 0.001;   // fck t = 2 aV fy: the fibres balance at two of eight
};

inline std::unique_ptr<FrWallCell> WallCellLaw(const WallLaws& l) {
  std::string why;
  FrWallCellData d;
  d.t = kWallT;
  d.aH = l.aH;
  d.aV = l.aV;
  d.concrete = FrMakeConcreteLaw(l.c, why);
  d.steelH = FrMakeSteelLaw(l.s, why);
  d.steelV = FrMakeSteelLaw(l.s, why);
  d.shear = FrMakeShearLaw(l.v, why);
  auto c = FrWallCell::Make(d, why);
  EXPECT_TRUE(c) << why;
  return c;
}

// The data of a shell of the wall's thickness on the given corners.
inline FrShellData WallShellData(int key, const std::array<int, 4>& nodes, const std::array<FrVec3, 4>& x) {
  FrShellData d;
  d.nKey = key;
  d.nodes = nodes;
  d.x = x;
  d.t = kWallT;
  d.E = 3e7;
  d.nu = 0.2;
  return d;
}

// Such a shell yielding on the laws' cell (null where it is refused, with a
// failure recorded).
inline std::unique_ptr<FrShell> WallCellShell(const FrShellData& d, const WallLaws& l) {
  std::string why;
  auto e = FrMakeShell(d, why);
  EXPECT_TRUE(e) << why;
  if (e) {
    EXPECT_TRUE(e->SetMembraneLaw(*WallCellLaw(l), why)) << why;
  }
  return e;
}

// A wall in the xz plane, kWallNx x kWallNz cells of height H / kWallNz,
// held at its base, its top edge one rigid piece (ux, uz, ry follow the
// middle node), pushed along X there.
struct CantileverWall {
  FrStructure s;
  int top = 0, lateral = 0;
  double H = 0;
  std::vector<FrShell*> cells;      // row by row from the base, each from x = 0
  std::vector<FrShellData> data;    // their data, in the same order

  CantileverWall(double height, const WallLaws& l) : H(height) {
    auto at = [&](int i, int k) { return k * (kWallNx + 1) + i; };
    for (int k = 0; k <= kWallNz; ++k)
      for (int i = 0; i <= kWallNx; ++i) {
        const int n = AddNode(s, at(i, k) + 1, kWallB * i / kWallNx, 0, H * k / kWallNz);
        Hold(s, n, k == 0 ? "111101" : "010101");
      }
    top = at(kWallNx / 2, kWallNz);
    FrRigidLink r;
    r.nId = 1;
    r.master = top;
    for (int i = 0; i <= kWallNx; ++i)
      if (at(i, kWallNz) != top) r.slaves.push_back(at(i, kWallNz));
    r.dofs = {true, false, true, false, true, false};
    s.rigid.push_back(r);
    for (int k = 0; k < kWallNz; ++k)
      for (int i = 0; i < kWallNx; ++i) {
        const std::array<int, 4> n = {at(i, k), at(i + 1, k), at(i + 1, k + 1), at(i, k + 1)};
        std::array<FrVec3, 4> x;
        for (int c = 0; c < 4; ++c) x[c] = s.nodes[n[c]].x;
        data.push_back(WallShellData(100 + (int)cells.size(), n, x));
        auto e = WallCellShell(data.back(), l);
        cells.push_back(e.get());
        s.elements.push_back(std::move(e));
      }
    lateral = Pattern(s, "X");
    NodalLoad(s, lateral, top, 0, 1.0);
  }
};

}  // namespace frtest
