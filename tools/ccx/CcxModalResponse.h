// The response-spectrum cases of the sample, RSX and RSY: the solver's
// modes (circular frequencies, participation factors, shapes and the
// section forces each mode's shape brings) combined under the design
// spectrum below by the complete quadratic combination (CQC) at 5 %
// damping. Each mode's peak modal coordinate under excitation along
// direction d is Y = G_d Sa(T) / w^2 (the shapes normalised to unit modal
// mass, G_d their participation factor); every response is the CQC over the
// modes of Y times the mode's own value of it: node displacements, member
// forces, and per story the inertia force (the story's masses times
// w^2 Y times their shape) and the shear at its bottom (those of every mass
// above it), never sums of combined values. A pure function of its input:
// no solver, no files.
#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <vector>

#include "CString.h"
#include "CcxDeck.h"
#include "CcxSeismic.h"
#include "afxtypes.h"

// The design spectrum: spectral acceleration (m/s^2) at period T (s) for
// SDS the intensity's alpha_max (0.24), TS the characteristic period 0.6 s,
// SD1 = SDS TS = 0.144, T0 = 0.2 TS = 0.12 s, TL 6 s: SDS (0.4 + 0.6 T / T0)
// below T0, SDS up to TS, SD1 / T up to TL, then SD1 TL / T^2; times
// g = 9.80665.
struct CcxDesignSpectrum {
  static constexpr double kSDS = CcxSeismicRule::kAlphaMax, kSD1 = kSDS * CcxSeismicRule::kTg, kTL = 6.0;
  static constexpr double kTS = CcxSeismicRule::kTg, kT0 = 0.2 * kTS;
  static constexpr double kG = 9.80665;
  static constexpr double kDamping = 0.05;
  static double Sa(double dPeriod);
};

// The CQC correlation of two modes of circular frequencies wi, wj at
// damping z (equal for both): 8 z^2 (1 + r) r^1.5 / ((1 - r^2)^2 +
// 4 z^2 r (1 + r)^2), r = wj / wi; 1 for a mode with itself.
double CcxCqcCorrelation(double wi, double wj, double z);

// The complete quadratic combination of the modes of circular frequencies
// omega at the spectrum's damping: sqrt(sum_i sum_j rho_ij a_i a_j) of one
// value per mode.
class CcxCqc {
 public:
  explicit CcxCqc(const std::vector<double>& omega);
  double operator()(const std::vector<double>& a) const;

 private:
  std::vector<std::vector<double>> m_rho;
};

// A mode's peak modal coordinate under the design spectrum: G Sa(T) / w^2
// for circular frequency w and participation factor G along the excitation.
double CcxPeakModalCoordinate(double dOmega, double dPart);

// Accidental eccentricity: this share of the story's plan size across the
// excitation's direction.
constexpr double kCcxAccidentalEccentricity = 0.05;
// How far a mode's masses times its shape may differ from its printed
// participation factor, as a share of the mode's largest translational
// participation factor.
constexpr double kCcxParticipationTolerance = 0.005;

struct CcxSpectrumInput {
  struct Mode {
    double dOmega = 0.0;                        // rad/s
    double part[3] = {};                        // participation factors X, Y, Z
    std::map<int, CcxVec> shape;                // node -> translation
    std::map<UINT, std::vector<double>> memb;   // member -> its section forces in the mode
    // support node -> the reaction the mode's shape brings: forces, moments
    std::map<int, std::array<double, 6>> reac;
  };
  std::vector<Mode> modes;
  std::map<int, double> mass;       // node -> lumped mass (t)
  std::map<int, CcxVec> pos;        // node -> position
  std::map<int, UINT> storyOf;      // node -> story key (every node that carries mass or has a shape)
  std::map<UINT, double> bottom;    // story key -> its bottom level
};

struct CcxSpectrumResult {
  struct Case {
    std::map<int, CcxVec> disp;                 // node -> displacement magnitudes
    std::map<UINT, std::vector<double>> memb;   // member -> force magnitudes
    // support node -> reaction magnitudes; and the reaction of the whole
    // structure, the CQC of the modes' summed reactions (the base shear),
    // which adding the supports' combined rows does not give
    std::map<int, std::array<double, 6>> reac;
    std::array<double, 6> reacSum{};
    // story -> inertia force X, Y, shear at its bottom X, Y
    std::map<UINT, std::array<double, 4>> shear;
    std::map<UINT, double> ecc;                 // story -> accidental eccentricity
  };
  Case cases[2];   // excitation along X (RSX), along Y (RSY)
  // Per mode, story -> mass, centre X, Y, mass-weighted UX, UY, UZ, RX, RY
  // (0), RZ: the floor's rotation about its centre of mass, sum m (dx uy -
  // dy ux) / sum m r^2 (0 for a story without mass)
  std::vector<std::map<UINT, std::array<double, 9>>> modes;
};

// FALSE naming the place: a mode without a positive finite frequency, a
// value that is not finite, a massed node of no story or of an unknown
// story, a negative mass, modes whose member forces name other members or
// other lengths, a mode whose masses times its shape differ from its
// participation factor in X or Y by more than kCcxParticipationTolerance,
// modes whose reactions name other supports, and a mode whose summed
// reactions do not balance its inertia forces (w^2 times the masses times
// its shape) within that share of the largest of them. Modes without
// reactions (all of them) give the cases none.
BOOL CcxSpectrumCases(const CcxSpectrumInput& in, CcxSpectrumResult& out, CString& strError);

// Adds the cases to a results entry: the post table "psplc" (RSX key 1,
// RSY key 2), each linear time history paired with the spectrum case of its
// direction ("psplcKey" of "pthlc"), the two cases' "disp", "memb" and
// "reac" rows and "reacSum" (type 4), and in the "stories" block their "spectrum" and "eccentricity"
// rows and the modes' story rows.
void CcxAddSpectrumEntry(const CcxSpectrumResult& r, nlohmann::json& entry);
