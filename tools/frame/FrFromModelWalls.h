// The wall hinges of a project model's walls as the engine's wall cells
// (FrWallCell.h): which walls yield, and on what.
//
// A wall yields where a hinge assignment of the analysis (the pushover table
// for pushovers, the time-history one for histories) names one of its parts
// with a wall hinge type; a wall no assignment names (a wall piece without a
// part record) stays elastic. Every cell of the wall's mesh (4 across, 2 up)
// takes the type's wall block: a block of other cell counts is refused, the
// engine's mesh having that layout.
//
// The block's automatic values are the ones the hinge tables show
// (DBWallHinge.h), from the wall's thickness and the material that applies
// to it (a composite's concrete group): the concrete's fck and ftk and, on
// concrete curve 1, its peak strain, ultimate strain and limits; the shear
// part from the concrete (tau1 = ftk on G1 = E / 2(1 + nu); the second
// branch to max(ftk, 0.2 fck) on G1 / 10 where the type asks for one); the
// bars the distributed reinforcement assumed for every wall (CcxWallBars.h).
// User values are taken as given.
//
// What the cell's laws take of it: the concrete's fck, its peak strain, its
// ultimate strain CL5 in compression (past it the cell's concrete is
// crushed), its ftk on the material's E; the vertical and horizontal bars'
// fy, E and areas per metre (aV, aH) with a hardening of 1 % of E; the shear
// part's two branches (tau1, gamma1; tau2, gamma2 where there is a second).
// Refused, naming the analysis, the type and the wall: a concrete curve
// with no peak or ultimate strain, an ultimate strain below the peak, a law
// that refuses its values (FrWallMaterial.h).
#pragma once

#include <memory>
#include <string>

#include "FrFromModelHinges.h"
#include "FrWallCell.h"

class DB_CDataBase;

struct FrWallHinge {
  bool bYields = false;        // false: no wall hinge for this wall; the rest is unset
  unsigned nAssignKey = 0, nTypeKey = 0;
  std::string strType;
  FrWallConcrete concrete;
  FrWallSteel steelH, steelV;
  FrWallShear shear;
  double t = 0, aH = 0, aV = 0;
  double limits[10] = {};      // the concrete part's CL1..CL5 in compression, then in tension (the results' states)
};

// The wall hinge of the wall member nMembK for the analysis, and the cell
// law it gives (null where the wall has none); false with the reason.
bool FrModelWallHinge(const DB_CDataBase& model, unsigned nMembK, FrHingeAnalysis analysis, FrWallHinge& out,
                      std::unique_ptr<FrWallCell>& law, std::string& why);
