// What differs between the multi-linear hinge property tables of pushover
// analysis (skeleton curves of six doubles a direction pair, T_PHGT_SKCV)
// and of time-history analysis (hysteresis models with curves of eight
// doubles, T_IEHP_MULT): the curve a row shows, the classes of the codes,
// the index mappings, the code and interaction lists and the automatic
// values.
#pragma once

#include <span>

#include "CClassHinges.h"
#include "CDbToolPushover.h"
#include "framework/CTBHingePropTable.h"
#include "tables/model/hinges/TBHingeMulRules.h"

namespace TBHingeMul {
// Keys of the lists both tables share.
extern const std::span<const char* const> kElemTypeKeys, kMatlKeys, kDefKeys, kCompKeys, kAutoUserKeys, kYesNoKeys,
    kInputTypeKeys, kSymKeys, kAlphaInputKeys, kStiffKeys;
// The pushover skeletons, the 34 hysteresis models (unnamed indexes are
// kinematic), and each table's interactions.
extern const std::span<const char* const> kSkeletonKeys, kHysteresisKeys, kPushoverInteractKeys,
    kHistoryInteractKeys;
}  // namespace TBHingeMul

struct TBPhgeMulTraits {
  using Analysis = TBPushoverHinges;
  using Prop = T_PHGT_D;
  using Curve = T_PHGT_SKCV;
  static constexpr bool kTimeHistory = false;
  static constexpr const char* kJEndKey = "IDS_TB_PHGE_PROP_JEnd";
  static constexpr const char* kCodeTitle = "IDS_TB_PHGE_PROP_SkeletonType";
  static constexpr const char* kWallTypeText = "temp";
  static std::span<const char* const> CodeKeys() { return TBHingeMul::kSkeletonKeys; }
  static std::span<const char* const> InteractKeys() { return TBHingeMul::kPushoverInteractKeys; }

  static int Code(const Prop& p, int c) { return p.nSkel[c]; }
  // FEMA components are the other table's.
  static bool Listed(int nCode) { return nCode >= PHGT_SKCV_BILINEAR && nCode <= PHGT_SKCV_SLIP_TRILINEAR; }
  static bool IsBilinear(int n) { return n == PHGT_SKCV_BILINEAR || n == PHGT_SKCV_SLIP_BILINEAR; }
  static bool IsTrilinear(int n) { return n == PHGT_SKCV_TRILINEAR || n == PHGT_SKCV_SLIP_TRILINEAR; }
  static bool IsSlip(int n) { return n == PHGT_SKCV_SLIP_BILINEAR || n == PHGT_SKCV_SLIP_TRILINEAR; }
  static bool HasGaps(int n) { return n == PHGT_SKCV_TRILINEAR || n == PHGT_SKCV_SLIP_BILINEAR; }
  // The code the rules read from a code text.
  static int RuleCode(int nTextCode) { return nTextCode; }
  static bool IsYieldRow(int nInteract, int c) { return nInteract == 1 && (c == HINGE_MY || c == HINGE_MZ); }
  static int StrengthIndex(int n, int nCode) { return TBHingeMul::StrengthIndex6(n, IsBilinear(nCode)); }
  static int DeformIndex(int n) { return TBHingeMul::DeformIndex6(n); }

  static T_PHGT_MULT& Mult(Curve& cv) { return cv.mult; }
  static const T_PHGT_MULT& Mult(const Curve& cv) { return cv.mult; }
  static const Curve& CurveAt(const Prop& p, int c, bool bJ) { return bJ ? p.skcvJ[c] : p.skcvI[c]; }
  static int& InitStiff(Curve& cv) { return cv.nInitStiff; }
  static double* Stiff(Curve& cv) { return cv.dStiff; }
  // The span ratio of the AIJ formula, as the curve keeps it.
  static bool SpanAuto(const Curve& cv) { return cv.mult.nSpanRatioType != 0; }
  static double SpanRatio(const Curve& cv) { return cv.mult.dSpanRatio; }
  static void SetSpan(Curve& cv, bool bAuto, double d) {
    cv.mult.nSpanRatioType = bAuto ? 1 : 0;
    cv.mult.dSpanRatio = d;
  }
  static void ComputeAutomatic(UINT nKey, Prop& prop) {
    CDbToolPushover tool;
    double my[2] = {}, endsM[8] = {}, endsD[8] = {};
    tool.Cal_PmcvPhge(0, 0, nKey, prop, my, endsM, endsD);
  }
};

struct TBIeheMulTraits {
  using Analysis = TBTimeHistoryHinges;
  using Prop = T_IEHP_D;
  using Curve = T_IEHP_MULT;
  static constexpr bool kTimeHistory = true;
  static constexpr const char* kJEndKey = "IDS_TB_IEHE_PROP_JEnd";
  static constexpr const char* kCodeTitle = "IDS_TB_IEHE_PROP_Hysteresis";
  static constexpr const char* kWallTypeText = "-";
  static std::span<const char* const> CodeKeys() { return TBHingeMul::kHysteresisKeys; }
  static std::span<const char* const> InteractKeys() { return TBHingeMul::kHistoryInteractKeys; }

  static int Code(const Prop& p, int c) { return p.nHyst[c]; }
  static bool Listed(int) { return true; }
  static bool IsBilinear(int n) { return CClassIehp::IsBilinear(n) != FALSE; }
  static bool IsTrilinear(int n) { return CClassIehp::IsTrilinear(n) != FALSE; }
  static bool IsSlip(int n) { return n == 30 || n == IEHP_SKCV_SLIP_TRILINEAR; }
  static bool HasGaps(int n) { return n == IEHP_SKCV_ORIGIN || n == IEHP_SKCV_PEAK; }
  // A kinematic text (code 0 and the unnamed codes) counts as model 1.
  static int RuleCode(int nTextCode) { return nTextCode == 0 ? IEHP_SKCV_NORMAL_TRILINEAR : nTextCode; }
  static bool IsYieldRow(int nInteract, int c) {
    return (nInteract == 1 || nInteract == 2) && (c == HINGE_MY || c == HINGE_MZ);
  }
  static int StrengthIndex(int n, int) { return TBHingeMul::StrengthIndex8(n); }
  static int DeformIndex(int n) { return TBHingeMul::DeformIndex8(n); }

  static T_IEHP_MULT& Mult(Curve& cv) { return cv; }
  static const T_IEHP_MULT& Mult(const Curve& cv) { return cv; }
  static const Curve& CurveAt(const Prop& p, int c, bool bJ) { return bJ ? p.multJ[c] : p.multI[c]; }
  static int& InitStiff(Curve& cv) { return cv.nInitStiff; }
  static double* Stiff(Curve& cv) { return cv.dStiff; }
  // Time-history curves have no span ratio of their own: the cells show
  // the automatic text and 0 and are not saved.
  static bool SpanAuto(const Curve&) { return true; }
  static double SpanRatio(const Curve&) { return 0.0; }
  static void SetSpan(Curve&, bool, double) {}
  static void ComputeAutomatic(UINT nKey, Prop& prop) {
    CDbToolPushover tool;
    double my[2] = {}, endsM[8] = {}, endsD[8] = {};
    tool.Cal_PmcvIeheNew(0, 0, nKey, prop, my, endsM, endsD);
  }
};
