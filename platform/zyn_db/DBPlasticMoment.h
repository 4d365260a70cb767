// The plastic moment of a frame member: the plastic moduli of its section
// (computed from the section's dimensions), the equivalent yield stress of
// the material that applies to it, and Mp = Zp sigma_y. The one source of
// plastic moments: the story yield strength, the hinges' automatic values
// and the nonlinear deck all take theirs from here.
#pragma once

#include "DBTypes.h"

#include <string>

class DB_CDataBase;
class CUnitCtrl;
struct T_MATL_D;
struct T_SECT_D;

struct DBPlasticMoment {
  double dZpY = 0.0, dZpZ = 0.0;  // plastic moduli about the section's y and z axes (L^3)
  double dArea = 0.0;             // section area (L^2)
  double dSigmaY = 0.0;           // equivalent yield stress (F/L^2)
  double dMpY = 0.0, dMpZ = 0.0;  // Zp sigma_y about y and z (F L)
};

// Concrete yields, for a plastic moment, at this fraction of its
// compressive strength.
constexpr double kDBConcreteYieldFraction = 0.6;

// The equivalent yield stress of a material in the current units of pUnit
// (stored units without one): steel ("S", "U") its grade's nominal yield
// strength (the number of a "Q" grade, in MPa) or, for a grade that names
// none, its stored strength; concrete ("C") kDBConcreteYieldFraction of its
// compressive strength; "SRC" its concrete part's, the encased steel left
// out. 0 for a material without a strength.
double DBEquivalentYieldStress(const T_MATL_D& matl, const CUnitCtrl* pUnit);

// The section properties of member nMembKey (computed from the section's
// dimensions; a value section keeps its stored ones) and the key of the
// material that applies to it. FALSE when the member, its section or its
// material is missing, or it has a thickness rather than a section.
struct SectProps;
BOOL DBMemberSectionProps(const DB_CDataBase& model, UINT nMembKey, SectProps& props, UINT& nMatlKey);

// The plastic moment of member nMembKey of model (its section, the material
// that applies to it, current units of pUnit). FALSE, out zeroed, when the
// member, its section or its material is missing, or the member has a
// thickness rather than a section (walls, slabs).
BOOL DBMemberPlasticMoment(const DB_CDataBase& model, UINT nMembKey, const CUnitCtrl* pUnit, DBPlasticMoment& out);

// A steel-reinforced-concrete section as one material: its outline (a
// rectangle H x B, or a circle D), the encased steel's area and the
// concrete's modulus raised by the steel's transformed share,
// E = Ec (A + (n - 1) As) / A with n = Es / Ec (the material's first group
// the steel, its second the concrete). The one modulus such a section acts
// with: the solver's deck and the hinges' yield deformations take it here.
struct DBCompositeSection {
  bool bCircle = false;
  double dArea = 0.0;       // the outline's
  double dSteelArea = 0.0;  // the encased steel's
  double dE = 0.0;          // the transformed modulus
};

// Section s (category 2, an SRC outline) in material m. false with why when
// its shape is not in the list, its steel is no regular shape inside the
// outline or the material has no steel and concrete moduli.
bool DBCompositeSectionOf(const T_SECT_D& s, const T_MATL_D& m, DBCompositeSection& out, std::string& why);
