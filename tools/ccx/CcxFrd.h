// The solver's ASCII result file (.frd) read back: for every printed step
// the nodal blocks asked for, e.g. "DISP" and "STRESS".
//
// A static step's blocks carry its step number and total time; the
// frequency step prints each mode as a block set of its own, carrying the
// step, the mode number and the mode's frequency (cycles per time).
//
// With "*EL FILE, SECTION FORCES, OUTPUT=2D" the STRESS block at beam nodes
// holds the section forces in the beam's section axes (axis 1 the
// direction the beam section names, axis 2 = tangent x axis 1, the tangent
// running from the element's first node to its last), as the force and
// moment the far part (towards the last node) puts on the near part's cut:
//   SXX  shear along axis 1       SYY  shear along axis 2
//   SZZ  normal force (+ tension) SXY  torque about the tangent
//   SYZ  moment about axis 1      SZX  moment about axis 2
// (checked on a cantilever along X, axis 1 = Z, under tip loads: shears
// +Fz and -Fy, normal force +Fx, torque +Mx, moments Mz and -My of the tip
// loads about the section: tests/fixtures/ccx-beam-cantilever.frd).
#pragma once

#include <istream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CString.h"
#include "afxtypes.h"

struct CcxFrdBlock {
  std::string strName;   // "DISP", "STRESS", ...
  int nStep = 0;         // the analysis step (from 1)
  int nMode = 0;         // the mode (from 1) in a frequency step; 0: not a mode
  double dValue = 0;     // the total time, or the mode's frequency
  int nComp = 0;         // stored values per node ("ALL" and the like are not stored)
  std::map<int, std::vector<double>> rows;   // node -> nComp values
};

// Reads every nodal block whose name is in names, in file order; FALSE with
// the line's number when the file is not what the solver writes (a row of
// the wrong length, a number that is none, a block before its step's
// heading, binary results, the end mark missing). bStopped: the run may
// have stopped early (an increment that would not converge), and then the
// solver writes no end mark; the file must still end after a whole block.
BOOL CcxReadFrd(std::istream& in, std::vector<CcxFrdBlock>& blocks, CString& strError,
                const std::set<std::string>& names = {"STRESS"}, bool bStopped = false);
