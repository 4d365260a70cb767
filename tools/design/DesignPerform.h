// The performance-based design of the design tool (zyn-design), from the
// pushover cases' stored results (their curves, step member forces and
// node displacements; never recomputed here) and the stored modes: the
// steps of the three earthquake levels, the capacity rows of concrete and steel members and
// the drift rows of columns and walls (kinds "perfSteps", "perfCon",
// "perfStl", "perfDrift" of the results' "design" block,
// platform/zyn_db/CPostDesignPerform.h). tools/ccx/README.md "Performance-
// based design" states every rule and constant. Units kN and m.
#pragma once

#include <array>
#include <vector>

#include "CPostDesignPerform.h"
#include "CPostSteps.h"
#include "CString.h"

class CDBDoc;
class CPostDesign;
struct T_MPFF_D;

// The level of a ratio: the first band that holds it (<= 0.8 level 0,
// <= 1.0 level 1, <= 1.2 level 2, <= 1.5 level 3, else 4); of a drift
// (<= 1/550, 1/250, 1/120, 1/50).
int ZynRatioLevel(double dRatio);
int ZynDriftLevel(double dDrift);

// The roof displacement each earthquake level asks of a pushover, by the
// displacement-coefficient method:
//   target = C0 C1 Sa(Te) Te^2 / (4 pi^2)
// - the push's mode: the one with the largest share of the mass along the
//   push (the first of equal ones), Te its period;
// - C0: its participation factor along the push times its roof ordinate.
//   The stored shapes are mass-normalised (the results tool checks that the
//   masses times a shape give the solver's participation factor), so the
//   factor is the stories' masses times their mass-centre translations
//   summed, and the roof ordinate the highest story with mass's
//   mass-centre translation: the curve's roof displacement is that
//   story's mass centre too;
// - C1: 1 from Tg on; below it 1.5 at 0.1 s (and shorter periods), falling
//   linearly to 1 at Tg;
// - Sa: the model's design spectrum shape (CcxDesignSpectrum) scaled to
//   the level's influence coefficient at the results' intensity
//   (CcxAlphaMaxOf: 0.24, 0.68, 1.20 at 8.5), in m/s^2.
// One mode as the method reads it.
struct ZynPushMode {
  int nMode = 0;
  double dPeriod = 0;        // s
  double dMass[2] = {};      // its share of the mass along X and Y (%)
  // Per story, lowest first: its mass (t) and the mass-weighted
  // translations of the mass-normalised shape along X and Y.
  std::vector<std::array<double, 3>> stories;
};
struct ZynPushTarget {
  int nMode = 0;
  double dPeriod = 0, dC0 = 0, dC1 = 0;
  std::array<double, 3> sa{};       // frequent, moderate, rare (m/s^2)
  std::array<double, 3> target{};   // roof displacements (m)
};
// The targets along nDir (0 X, 1 Y) at intensity dIntensity; FALSE with
// the reason without modes, without an intensity of the table, with a
// period that is not positive, no story mass, or a C0 that is not
// positive (the roof moving against the mode's participation).
BOOL ZynPushTargets(const std::vector<ZynPushMode>& modes, double dIntensity, int nDir, ZynPushTarget& out,
                    CString& strError);
// The stored modes (periods, mass shares, the stories' mode rows ordered by
// the stories' levels); FALSE naming the mode whose period or mass shares
// were not stored.
BOOL ZynPushModes(CDBDoc& doc, std::vector<ZynPushMode>& modes, CString& strError);

// The steps of the frequent, moderate and rare levels of a curve: each the
// first step whose roof displacement reaches the level's target, 0 where
// the curve does not reach it (the target lies beyond the curve).
CPostDesignPerform::Steps ZynLevelSteps(const std::vector<DBPostCurvePoint>& curve, const std::array<double, 3>& target);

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
