// A frame member's section as the deck models it: a rectangle, a pipe or,
// for a steel-reinforced-concrete section, its outline (a rectangle or a
// circle, taken as the square of its moment of inertia) in the concrete of its material with the modulus raised by the
// steel's transformed share. tools/ccx/README.md states the rule.
#pragma once

#include <string>

struct T_SECT_D;
struct T_MATL_D;

struct CcxFrameSection {
  std::string strKind;   // "RECT" or "PIPE", the solver's section types
  double d1 = 0, d2 = 0; // RECT: depth, width; PIPE: radius, wall
  double dArea = 0;      // gross area
  double dIx = 0, dIy = 0;  // about the section's direction 2 and direction 1
  double dE = 0, dNu = 0, dRho = 0, dAlpha = 0;  // the deck material's; dRho the weight density
  bool bComposite = false;
  double dSteelArea = 0;  // of a composite section's steel
};

// The deck's view of the section with the member's applied material;
// false with why when the deck has no form for it.
bool CcxFrameSectionOf(const T_SECT_D& s, const T_MATL_D& m, CcxFrameSection& out, std::string& why);
