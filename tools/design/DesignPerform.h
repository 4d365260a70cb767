// The performance-based design of the design tool (zyn-design), from the
// pushover cases' stored results (their curves, step member forces and
// node displacements; never recomputed here): the steps of the three
// earthquake levels, the capacity rows of concrete and steel members and
// the drift rows of columns and walls (kinds "perfSteps", "perfCon",
// "perfStl", "perfDrift" of the results' "design" block,
// platform/zyn_db/CPostDesignPerform.h). tools/ccx/README.md "Performance-
// based design" states every rule and constant. Units kN and m.
#pragma once

#include <vector>

#include "CPostDesignPerform.h"
#include "CPostSteps.h"
#include "CString.h"

class CDBDoc;
class CPostDesign;
struct T_MPFF_D;

// A curve point reaches the linear case's base shear within the solver's
// equilibrium tolerance: at least (1 - 0.005) of it.
constexpr double kZynShearReach = 0.995;

// The level of a ratio: the first band that holds it (<= 0.8 level 0,
// <= 1.0 level 1, <= 1.2 level 2, <= 1.5 level 3, else 4); of a drift
// (<= 1/550, 1/250, 1/120, 1/50).
int ZynRatioLevel(double dRatio);
int ZynDriftLevel(double dDrift);

// The steps of the frequent, moderate and rare levels of a curve (0: none):
// frequent the first step whose base shear reaches dLinearShear, rare the
// last step, moderate the step whose roof displacement is nearest the mean
// of those two (the first of equal ones).
CPostDesignPerform::Steps ZynLevelSteps(const std::vector<DBPostCurvePoint>& curve, double dLinearShear);

// The level a member's part asks of its result at earthquake level nQuake
// (0 frequent, 1 moderate, 2 rare), -1 for none: none without a record or
// where the record chooses no level for that earthquake. In the
// single-level form (bSingleForm: the settings' first field is 1), or
// where the record gives that earthquake no levels by force, its one
// level; otherwise the level of the item's force: axial (0) N, moment (1)
// M, shear (2) V, the combined and stability stresses (3, 4), which add
// the axial force and the moments, the stricter of N and M. A drift
// (kZynDriftItem) takes the strictest level the record gives that
// earthquake. A level outside 0-4 counts as none.
constexpr int kZynDriftItem = 5;
int ZynPerformTarget(const T_MPFF_D* pRec, bool bSingleForm, int nQuake, int nItem);

// Concrete resistances: Nr = fc A + fy As; Mr = fy As (h0 - as');
// Vr = 0.7 ft b h0 + fyv rho_sv b h0, rho_sv = 0.24 ft / fyv.
double ZynConcreteNr(double fc, double A, double fy, double As);
double ZynConcreteMr(double fy, double As, double h0, double as);
double ZynConcreteVr(double ft, double b, double h0, double fyv);

// The performance rows of the document's results into out, from the design
// rows of design (the reinforcement, the steel sections' checks); the
// number of rows, or -1 with strError naming the case or member. Each item
// and drift carries the level its member's first part with a
// performance-level record asks (ZynPerformTarget). A model without
// pushover cases gets none. bAsPrinted stores seven significant
// digits, the ratios and levels made from the stored values.
int ZynDesignPerform(CDBDoc& doc, const CPostDesign& design, CPostDesignPerform& out, CString& strError,
                     bool bAsPrinted);
