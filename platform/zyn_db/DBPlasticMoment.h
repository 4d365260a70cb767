// The plastic moment of a frame member: the plastic moduli of its section
// (computed from the section's dimensions), the equivalent yield stress of
// the material that applies to it, and Mp = Zp sigma_y. The one source of
// plastic moments: the story yield strength, the hinges' automatic values
// and the nonlinear deck all take theirs from here.
#pragma once

#include "DBTypes.h"

class DB_CDataBase;
class CUnitCtrl;
struct T_MATL_D;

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
