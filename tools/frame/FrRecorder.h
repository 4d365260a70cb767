// What the elements hold at each recorded step of an analysis, read from
// them through the analyses' callback (FrAnalysis.h) right after the step is
// committed, and its text form. Nothing is recomputed afterwards: a member's
// forces at any station follow from its end forces and its span loads
// (FrBeam::StationForces), which the results tool reads from the element.
//
// Per step and element, in the structure's element order:
// - beam: its 12 end forces on the flexible span, member axes, i then j
//   (N Vy Vz T My Mz each: FrBeam::EndForces);
// - link: its 6 component forces and 6 deformations, link axes
//   (N Vy Vz T My Mz: FrLink::Forces, FrLink::Deformations);
// - shell: its 24 nodal forces in its own axes (FrShell::LocalForces);
//   a shell that yields on a wall's law (a wall cell) also its four Gauss
//   points' strains eh, ev, ghv and forces per length Nh, Nv, Nhv in the
//   wall's axes (FrShell::WallStrains, WallForces), from which a wall
//   hinge's states follow against its limits;
// - every hinge component (FrElement::Hinges): force, deformation (as its
//   curve measures it) and state.
//
// Text layout (FrRecorderText), after FrResultsText's lines of the same
// analysis; every real as FrResultsText writes it (FrAppendReal):
//
//   zyn-frame elements 1
//   elements <E> steps <K>
//   element <e> <beam|link|shell|spring> <model key>        (each element once)
//   step <k>
//   f <e> <12, 12 or 24 reals>                              (beams, links, shells)
//   w <e> <24 reals: per Gauss point eh ev ghv Nh Nv Nhv>   (wall cells)
//   h <e> <end 0|1> <component 0-5> <force> <deformation> <state>   (every hinge component)
//   ... (the next step)
//   end
#pragma once

#include <string>
#include <vector>

#include "FrElement.h"
#include "FrModel.h"

struct FrElementStep {
  // Per element: its values as above (empty for a kind that has none).
  std::vector<std::vector<double>> forces;
  // Per element: its hinges (empty where it has none).
  std::vector<std::vector<FrHingeReport>> hinges;
  // Per element: a wall cell's Gauss points, six values each (empty for
  // other elements).
  std::vector<std::vector<double>> cells;
};

// The elements' committed state as one step.
FrElementStep FrElementState(const FrStructure& s);

class FrRecorder {
 public:
  // Appends the elements' committed state as one step.
  void Record(const FrStructure& s);
  const std::vector<FrElementStep>& Steps() const { return m_steps; }
  void Clear() { m_steps.clear(); }

 private:
  std::vector<FrElementStep> m_steps;
};

std::string FrRecorderText(const FrStructure& s, const FrRecorder& r);
// FrRecorderText's parts, for a writer that has the steps one at a time
// (FrResultsFile.h): the lines before the steps, a step's lines; "end"
// follows the last.
std::string FrRecorderHead(const FrStructure& s, size_t steps);
void FrAppendElementStep(std::string& out, size_t k, const FrElementStep& st);
