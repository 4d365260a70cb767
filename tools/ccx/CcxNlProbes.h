// The plastic ends' yield stress, measured. The solver expands a beam into
// a solid of its section, and the von Mises material of that solid carries
// far more bending than the section's plastic moment Zp sigma_y (on the
// sample 1.2 to 2.1 times, growing with the section's width over its depth
// and with its depth over the member's length): its two integration points
// across the depth and the solid's restraint across the section lift the
// fully plastic moment. So each member kind is bent once, alone, by the
// solver: a probe, the member's section, material and length on the
// nonlinear decks' elements, its i end held and its j end moved square to
// the member with its rotations held (double curvature, as a frame sways)
// or along it (axial, for a brace). The plateau its ends reach over the
// hinges' own capacity (Zp sigma_y, or A sigma_y) is the section's
// overstrength, and the decks' plastic ends take sigma_y over it, so that
// a yielded end carries its hinge's force (tools/ccx/README.md).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "CString.h"
#include "CcxDeck.h"
#include "CcxResults.h"

class DB_CDataBase;

struct CcxNlProbe {
  size_t nFrame = 0;       // the first frame of its kind (CcxDeck::Frames())
  int nMode = 0;           // 0 along the member, 1 about its y axis, 2 about its z axis
  double dLength = 0;      // m
  double dCapacity = 0;    // the hinges' own: A sigma_y (kN) or Zp sigma_y (kN m)
  double dSigmaY = 0;      // the material's yield stress (kN/m^2)
  std::string strCard;     // the frame's section card
};

struct CcxNlProbes {
  std::vector<CcxNlProbe> probes;
  // Per frame (CcxDeck::Frames()), the probes that set its yield stress:
  // its hinges' components (columns about y and z, braces along, other
  // frames about y); none for a frame that stays elastic.
  std::vector<std::vector<size_t>> ofFrame;
};

// The probes of the deck's plastic frames, one per section card, length
// (to the millimetre) and mode; FALSE naming the member whose capacity
// cannot be read.
BOOL CcxNlProbesOf(const CcxDeck& deck, const DB_CDataBase& model, CcxNlProbes& out, CString& strError);

// The probes' deck: each on the nonlinear decks' element layout, upright
// and apart. Calibration (stress empty): every plastic end at its
// material's sigma_y without hardening. Check: probe k's plastic ends
// at stress[k] with the decks' hardening. The j end moves kProbeDrift
// of the length square to the member, or kProbeStrain of it along it, in
// kProbeIncrements equal increments, each printed.
std::string CcxNlProbeDeck(const CcxDeck& deck, const CcxNlProbes& s, const std::vector<double>& stress = {});
constexpr double kProbeDrift = 0.02;
constexpr double kProbeStrain = 0.01;
constexpr int kProbeIncrements = 20;

// What a probe's ends carry at each increment of its run, over its
// capacity: the end moment F L / 2 over Zp sigma_y, or the axial force
// over A sigma_y; FALSE with the reason when the output is not the
// probes' deck's.
bool CcxNlProbeRatios(const CcxDeck& deck, const CcxNlProbes& s, const CcxDat& run,
                         std::vector<std::array<double, kProbeIncrements>>& out, std::string& why);

// Each probe's overstrength from its calibration run: the last
// increment's ratio, which must have levelled off (within 1 % of the
// increment's three quarters through).
bool CcxNlOverstrength(const CcxDeck& deck, const CcxNlProbes& s, const CcxDat& run, std::vector<double>& out, std::string& why);

// Each frame's plastic stress (CcxDeck::WriteNl): sigma_y over the largest
// overstrength of its probes (kappa), rounded to three significant
// digits (CcxNlBendingStress), then raised where gravity alone would bring
// its mean axial stress past kGravityShare of it (CcxNlGravityStress), to
// that stress over kGravityShare (past sigma_y where gravity alone passes
// kGravityShare of it): the decks' ends yield in bending first, as hinges
// do, not under gravity alone. A composite column's ends are at least at
// sigma_y, so that they squash at the hinge's A sigma_y under the
// earthquake's overturning. One row a plastic frame, written as text
// (samples/tower-plastic.txt) that the decks are written from.
constexpr double kGravityShare = 0.8;
struct CcxNlPlasticRow {
  int nMemb = 0;
  double dSigmaY = 0, dKappa = 0, dGravity = 0, dStress = 0;
};
double CcxNlBendingStress(double sigmaY, double kappa);
std::vector<CcxNlPlasticRow> CcxNlPlasticRows(const CcxDeck& deck, const CcxNlProbes& s,
                                              const std::vector<double>& over, const std::vector<double>& gravity);
std::string CcxNlPlasticText(const std::vector<CcxNlPlasticRow>& rows);
// The rows of the text back, and each frame's stress (Frames() order, 0
// for an elastic frame); FALSE with the line that does not read or names
// no frame of the deck.
bool CcxNlReadPlastic(const CcxDeck& deck, const std::string& text, std::vector<CcxNlPlasticRow>& rows,
                      std::vector<double>& stress, std::string& why);
// The probes' stresses for their check run: each its first frame's
// bending stress (before any raise for gravity).
std::vector<double> CcxNlProbeStress(const CcxDeck& deck, const CcxNlProbes& s,
                                        const std::vector<CcxNlPlasticRow>& rows);

// Each frame's axial stress under the nonlinear decks' gravity (dead and
// kLiveShare of live), compression positive (kN/m^2): the axial force the
// linear run's section forces give it (CcxFrameStations; only the run's
// result file, `frd`, is read) over its deck section's area. FALSE with the
// reason when the result file lacks a case or a frame's forces.
bool CcxNlGravityStress(const CcxDeck& deck, const CcxDat& linear, std::vector<double>& out, std::string& why);
