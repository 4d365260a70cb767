// The statistics the solver prints for "*SECTION PRINT, SURFACE=..." with
// SOF, SOM in the .dat: per surface and printed time, the resultant force
// on the surface's faces and its moment about the global origin, the
// faces' centre, mean normal and area, and the moment about the centre.
//
// The force is the one the rest of the body puts on the faces: on the
// bottom edges of a wall's lowest shells (outward normal down) it is the
// support's reaction, on their top edges the wall above's load on them.
// Shells work: their edge faces (S3..S6 of an S8R) are cut faces.
//
// In a frequency step the solver prints the sections mode by mode, each
// after its "E I G E N V A L U E   N U M B E R" heading, for the mode shape
// (mass-normalised) as a static displacement: the modes' section forces,
// which are linear in the response like any other.
//
// The .dat prints no step numbers: nStep is the ordinal (from 1) of the
// printed time among the section outputs, which is the step's number when
// every step before prints its sections once (static steps, and the
// frequency step, whose modes share one time).
#pragma once

#include <array>
#include <istream>
#include <string>
#include <vector>

#include "CString.h"
#include "afxtypes.h"

struct CcxSection {
  std::string strSurface;
  int nStep = 0;
  int nMode = 0;   // the mode (from 1) when printed in a frequency step; else 0
  double dTime = 0;
  std::array<double, 3> force{}, momentOrigin{}, centre{}, momentCentre{}, normal{};
  double dArea = 0;
};

// Reads every section print of the .dat, in file order. The moment about
// the centre is the printed one, checked against the origin's moment less
// centre x force; where the solver does not print it, that difference.
// FALSE with the line when a block is not what the solver prints or the
// moments disagree.
BOOL CcxReadSectionPrints(std::istream& datIn, std::vector<CcxSection>& out, CString& strError);
