// Builds a reinforced-concrete frame and core-wall tower on a regular grid:
// columns, frame beams split by sub-beams, a core of shear walls with door
// openings, slabs, a stair in a corner bay, one braced bay, materials by
// story range, sections, thicknesses, member types, stiffness factors and
// the usual static load cases, the modal-analysis control and the
// combination switch.
#pragma once

#include "DB_CDataBase.h"

struct SampleOptions {
  int nStories = 12;
  int nBaysX = 5;
  int nBaysY = 3;
  double dSpanX = 8.0;
  double dSpanY = 7.5;
  double dFirstHeight = 4.5;
  double dHeight = 3.6;
};

struct SampleCounts {
  int nNodes = 0;
  int nMembers = 0;
};

// Fills db (which must be empty) and returns the node and member counts.
SampleCounts BuildSampleTower(DB_CDataBase& db, const SampleOptions& opt);

// The civil-defence loads of the basement (its perimeter walls and the
// slabs over and under it) in their nine fixed load cases.
void AddSampleCivilDefence(DB_CDataBase& db);
