// The hinges of a project model's frame members as the engine's hinge rules
// (FrFromModelHinges.h): how the curves are read.
//
// Which hinges. A member's hinges are those of the assignment naming one of
// its parts (the pushover table for pushovers, the time-history one for
// histories): an assignment stands for a physical member, its first part's
// member carrying the I end's hinges at its i end and its last part's the J
// end's at its j end (the results tool places them the same way). A
// component sits at the ends its location says (I, J or both) unless the
// member releases that component there: a released end carries nothing, so
// a spring in series with it would carry nothing either. Wall assignments
// have no frame hinges.
//
// Automatic values. The type's automatic values are computed for the member
// of the assignment by the model's own computation (CDbToolPushover's
// FillPhgt, FillFema with no point past ten yield deformations, and
// FillIehp, with the model's alpha preferences): the yield moment
// My = Zp sigma_y, the yield rotation My L / (6 E I), the axial yield
// A sigma_y at sigma_y L / E, the first break of concrete ft S, the squash
// load A sigma_y, the FEMA multiples of the material and element type. The
// results tool computes the same, so that a hinge's points are the tables'.
// The model's stored units are the engine's (kN, m).
//
// Components and axes. The model's components Fx, Fy, Fz, Mx, My, Mz are
// the engine's N, Vy, Vz, T, My, Mz, index for index: the model's member
// axes are the linear deck's, whose y and z the engine takes (z up for a
// level member, global X for a vertical one; y = z x x), and a section's
// My is about the axis across its depth, which the deck lays along z (so
// My, with I = Iy and Zp about y, is the bending about y, in the member's
// xz plane). The positive side of a curve is the positive internal force
// (tension, the positive internal moment), as the hinge tables sign D and
// F; the negative side is read from the negative entries, as magnitudes.
//
// The curves, each side its own (FrBackbone):
//  - FEMA (pushover; the generalised force-deformation curve of FEMA 356
//    and ASCE 41): B at (DY, FY), then C, D and E at the type's
//    multiples D/DY and F/FY; the drop from C to D may be vertical (the same
//    deformation); nothing past E (bFailsAfter). B is the yield point.
//  - pushover bilinear: the points from the type's second place on (the
//    yield point first); trilinear: from its first place (the first break,
//    then the yield point). Time-history curves list their points from the
//    first place: a bilinear model's yield point is its first, a trilinear
//    model's its second. A curve's points run while their deformation is
//    nonzero; past the last the slope is the type's a2 (after the yield
//    point, a ratio to the initial stiffness) of that side.
//  - the initial stiffness is the first point's secant: the type's stored
//    deformations, as the tables show them, define it (its initial-stiffness
//    code and, for a P-alpha input, the alphas before yield are not read
//    again; the automatic values agree with both).
//  - hysteresis: pushovers unload elastically; a time-history type's model
//    by what it names: the degrading trilinear models (degrading, Takeda,
//    modified Takeda: its refinement of the unloading stiffness is not
//    kept) as Takeda's, the kinematic and normal bilinear ones as kinematic.
//    The other models (origin- and peak-oriented, slip, nonlinear elastic,
//    four-branch ones) and the pushover slip curves have no rule here and
//    are refused, as are curvature definitions (the engine's hinge is a
//    rotation spring).
//  - PMM: a column type with interaction gives its My and Mz hinges bPmm
//    and the surface's squash load Ny (one for tension and compression;
//    two different ones are refused); the curve is the one at N = 0.
//
// The rules. Each hinge gets the rule FrMakeHingeRule makes of its curve's
// two sides and hysteresis, its own (a member clones it); a curve the rule
// refuses is refused with the rule's reason and the same place.
//
// Refusals, one line naming the analysis, the hinge type, the member (its
// number) and the component and end: a curve without points up to its yield
// point, a deformation that goes back (or stays) where the curve must move
// on, a force that falls before yield or rises at the drop, a value not
// finite or negative.
#include "FrFromModelHinges.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "CDbToolPushover.h"
#include "zyn_db.h"

namespace {

const char* const kCompName[HINGE_NCOMP] = {"Fx", "Fy", "Fz", "Mx", "My", "Mz"};

// The points of one side as read, with their names for the refusals.
struct SidePoint {
  double d = 0, f = 0;
  std::string strName;
};

// Where a refusal is: the analysis' hinge type, the member, the component
// and end.
std::string Place(const char* what, const std::string& type, unsigned nMembNo, int c, int e) {
  return std::string(what) + " hinge type \"" + type + "\", member " + std::to_string(nMembNo) + ", " + kCompName[c] +
         " at the " + (e ? "J" : "I") + " end: ";
}

const char* What(FrHingeAnalysis a) { return a == FrHingeAnalysis::kPushover ? "pushover" : "time-history"; }

std::string Num(double x) {
  char b[32];
  std::snprintf(b, sizeof b, "%.6g", x);
  return b;
}

// Checks one side and makes its backbone. nDrop: the index of the point
// that may share the deformation of the one before (the FEMA drop to D), -1
// for none.
bool MakeSide(const std::vector<SidePoint>& pts, int nYield, int nDrop, double dSlopeAfter, bool bFails,
              const char* side, FrBackbone& out, std::string& why) {
  if ((int)pts.size() <= nYield) {
    why = std::string("its ") + side + " side has no yield point";
    return false;
  }
  double d0 = 0, f0 = 0;
  for (int k = 0; k < (int)pts.size(); ++k) {
    const SidePoint& p = pts[k];
    const std::string at = std::string("its ") + side + " side ";
    if (!std::isfinite(p.d) || !std::isfinite(p.f) || !(p.f >= 0)) {
      why = at + "has no usable value at " + p.strName;
      return false;
    }
    if (k == 0 && p.d == 0) {
      why = at + "has no deformation at " + p.strName;
      return false;
    }
    const bool bSame = k == nDrop && p.d == d0;
    if (!(p.d > d0) && !bSame) {
      why = at + "goes back at " + p.strName + " (deformation " + Num(p.d) + " after " + Num(d0) + ")";
      return false;
    }
    if (k <= nYield && !(p.f > f0)) {
      why = at + "falls at " + p.strName + " before it yields (force " + Num(p.f) + " after " + Num(f0) + ")";
      return false;
    }
    if (bSame && p.f > f0) {
      why = at + "rises at the drop to " + p.strName + " (force " + Num(p.f) + " after " + Num(f0) + ")";
      return false;
    }
    d0 = p.d;
    f0 = p.f;
  }
  if (!std::isfinite(dSlopeAfter)) {
    why = std::string("its ") + side + " side has no usable slope after its last point";
    return false;
  }
  out = FrBackbone();
  for (const SidePoint& p : pts) out.points.push_back({p.d, p.f});
  out.nYieldPoint = nYield;
  // A type that keeps its initial stiffness up to yield (first-break ratio
  // 1) stores its first break on the line from the origin to the yield
  // point; values rounded to three digits can leave the slope after it a
  // little steeper than the one before, which no hinge in series with an
  // elastic member can follow. Points before yield within 1 % of that line
  // are put on it (their deformations kept).
  if (out.nYieldPoint > 0) {
    const FrBackbone::Point y = out.points[out.nYieldPoint];
    const double ky = y.f / y.d;
    bool bOnLine = true;
    double dPrev = 0, fPrev = 0;
    for (int k = 0; k <= out.nYieldPoint; ++k) {
      const double slope = (out.points[k].f - fPrev) / (out.points[k].d - dPrev);
      if (std::fabs(slope - ky) > 0.01 * ky) bOnLine = false;
      dPrev = out.points[k].d;
      fPrev = out.points[k].f;
    }
    if (bOnLine)
      for (int k = 0; k < out.nYieldPoint; ++k) out.points[k].f = ky * out.points[k].d;
  }
  out.dSlopeAfter = bFails ? 0.0 : dSlopeAfter;
  out.bFailsAfter = bFails;
  return true;
}

// The FEMA part of a pushover component: B, C, D, E of each side.
bool FemaSides(const T_PHGT_FEMA& f, int c, FrHingeCurve& out, std::string& why) {
  const double* dy = c == HINGE_FX ? f.dDYAxial : c < HINGE_MX ? f.dDYShear : f.dDYMoment;
  const double* fy = c < HINGE_MX ? f.dFYForce : f.dFYMoment;
  static const int kAt[2][4] = {{FEMA_B, FEMA_C, FEMA_D, FEMA_E}, {FEMA_MB, FEMA_MC, FEMA_MD, FEMA_ME}};
  static const char* const kName[2][4] = {{"B", "C", "D", "E"}, {"-B", "-C", "-D", "-E"}};
  for (int s = 0; s < 2; ++s) {
    const double DY = std::fabs(dy[s]), FY = std::fabs(fy[s]);
    std::vector<SidePoint> pts;
    for (int k = 0; k < 4; ++k)
      pts.push_back({DY * std::fabs(f.dDDY[kAt[s][k]]), FY * std::fabs(f.dFFY[kAt[s][k]]), kName[s][k]});
    if (!MakeSide(pts, 0, 2, 0.0, true, s ? "negative" : "positive", s ? out.neg : out.pos, why)) return false;
  }
  return true;
}

// A multi-linear curve of n places a side (the positive side's places, then
// the negative's), read from place `first` while the deformation is
// nonzero; the yield point is the nYield-th point read.
template <class Mult>
bool MultiSides(const Mult& m, int c, int nDef, int n, int first, int nYield, FrHingeCurve& out, std::string& why) {
  const bool bForce = c < HINGE_MX;
  const double* P = bForce ? m.dForceP : m.dMomentP;
  const double* D = bForce ? (c == HINGE_FX && nDef == 0 ? m.dAxialD : m.dShearD) : (nDef == 0 ? m.dRotD : m.dCurvD);
  for (int s = 0; s < 2; ++s) {
    std::vector<SidePoint> pts;
    for (int place = first; place < n && D[s * n + place] != 0.0; ++place)
      pts.push_back({std::fabs(D[s * n + place]), std::fabs(P[s * n + place]),
                     std::string(s ? "point -" : "point ") + std::to_string(place + 1)});
    // The alphas are ratios of stiffnesses, positive on both sides (a
    // negative one is the rule's to refuse).
    const double a2 = m.dAlpha[s ? ALPHA_A2M : ALPHA_A2P];
    if (!MakeSide(pts, nYield, -1, a2, false, s ? "negative" : "positive", s ? out.neg : out.pos, why)) return false;
  }
  return true;
}

const char* HysteresisName(int h) {
  switch (h) {
    case IEHP_SKCV_KINEMATIC: return "kinematic";
    case IEHP_SKCV_NORMAL_TRILINEAR: return "normal trilinear";
    case IEHP_SKCV_ORIGIN: return "origin-oriented";
    case IEHP_SKCV_PEAK: return "peak-oriented";
    case IEHP_SKCV_CLOUGH: return "Clough";
    case IEHP_SKCV_DEGRADING: return "degrading trilinear";
    case IEHP_SKCV_TAKEDA: return "Takeda";
    case IEHP_SKCV_MOD_TAKEDA: return "modified Takeda";
    case IEHP_SKCV_ORIGIN_PEAK: return "origin-peak";
    case IEHP_SKCV_NORMAL_BILINEAR: return "normal bilinear";
    case IEHP_SKCV_ELASTIC_BILINEAR: return "elastic bilinear";
    case IEHP_SKCV_ELASTIC_TRILINEAR: return "elastic trilinear";
    case IEHP_SKCV_ELASTIC_TETRALINEAR: return "elastic tetralinear";
    case IEHP_SKCV_TAKEDA_TETRALINEAR: return "Takeda tetralinear";
    case IEHP_SKCV_MOD_TAKEDA_TETRALINEAR: return "modified Takeda tetralinear";
    case IEHP_SKCV_SLIP_BILINEAR: return "slip bilinear";
    case IEHP_SKCV_SLIP_TRILINEAR: return "slip trilinear";
  }
  return nullptr;
}

// The engine's rule for a time-history model; false for one without. The
// indexes without a model of their own are kinematic bilinear.
bool HistoryRule(int h, FrHysteresis& out) {
  if (h == IEHP_SKCV_DEGRADING || h == IEHP_SKCV_TAKEDA || h == IEHP_SKCV_MOD_TAKEDA) {
    out = FrHysteresis::kTakeda;
    return true;
  }
  if (h == IEHP_SKCV_KINEMATIC || h == IEHP_SKCV_NORMAL_BILINEAR || (CClassIehp::IsBilinear(h) && !HysteresisName(h))) {
    out = FrHysteresis::kKinematic;
    return true;
  }
  return false;
}

// One component at one end of a pushover type.
bool PushoverCurve(const T_PHGT_D& t, int c, int e, FrHingeCurve& out, std::string& why) {
  out.hysteresis = FrHysteresis::kElasticUnload;
  const T_PHGT_SKCV& cv = e == 0 ? t.skcvI[c] : t.skcvJ[c];
  switch (t.nSkel[c]) {
    case PHGT_SKCV_FEMA: return FemaSides(cv.fema, c, out, why);
    case PHGT_SKCV_BILINEAR: return MultiSides(cv.mult, c, t.nDef, 3, 1, 0, out, why);
    case PHGT_SKCV_TRILINEAR: return MultiSides(cv.mult, c, t.nDef, 3, 0, 1, out, why);
    case PHGT_SKCV_SLIP_BILINEAR:
    case PHGT_SKCV_SLIP_TRILINEAR: why = "a slip curve has no rule in the engine"; return false;
  }
  why = "skeleton curve " + std::to_string(t.nSkel[c]) + " is none the model knows";
  return false;
}

// One component at one end of a time-history type.
bool HistoryCurve(const T_IEHP_D& t, int c, int e, FrHingeCurve& out, std::string& why) {
  const int h = t.nHyst[c];
  if (!HistoryRule(h, out.hysteresis)) {
    const char* name = HysteresisName(h);
    why = (name ? std::string("the ") + name + " model" : "hysteresis model " + std::to_string(h)) +
          " has no rule in the engine (kinematic bilinear and degrading trilinear only)";
    return false;
  }
  const T_IEHP_MULT& m = e == 0 ? t.multI[c] : t.multJ[c];
  const bool bBi = CClassIehp::IsBilinear(h) != FALSE;
  return MultiSides(m, c, t.nDef, 4, 0, bBi ? 0 : 1, out, why);
}

const T_PHGT_YLDS& Surface(const T_PHGT_D& t) { return t.ylds; }
const T_IEHP_YLDS& Surface(const T_IEHP_D& t) { return t.ylds; }
bool ReadCurve(const T_PHGT_D& t, int c, int e, FrHingeCurve& out, std::string& why) {
  return PushoverCurve(t, c, e, out, why);
}
bool ReadCurve(const T_IEHP_D& t, int c, int e, FrHingeCurve& out, std::string& why) {
  return HistoryCurve(t, c, e, out, why);
}
void Fill(const DB_CDataBase& model, const DBHingeMember& m, T_PHGT_D& t) {
  CDbToolPushover::FillPhgt(m, t, model.Get<CClassPopf>());
  CDbToolPushover::FillFema(t, 10);
}
void Fill(const DB_CDataBase& model, const DBHingeMember& m, T_IEHP_D& t) {
  CDbToolPushover::FillIehp(m, t, model.Get<CClassThpf>());
}

template <class AssignClass>
UINT AssignmentOf(const CClassPrel& prel, const AssignClass& assign, unsigned nMembK) {
  UINT nAssign = 0;
  for (UINT p : prel.GetKeysOfMemb(nMembK))
    for (UINT a : assign.GetKeysOfPrel(p))
      if (!nAssign || a < nAssign) nAssign = a;
  return nAssign;
}

template <class AssignClass, class TypeClass, class Prop>
bool Curves(const DB_CDataBase& model, FrHingeAnalysis analysis, unsigned nMembK, std::vector<FrHingeCurve>& out,
            std::string& why) {
  const char* what = What(analysis);
  const CClassPrel* pPrel = model.Get<CClassPrel>();
  const AssignClass* pAssign = model.Get<AssignClass>();
  const TypeClass* pTypes = model.Get<TypeClass>();
  unsigned nMembNo = 0, nAssign = 0;
  if (!FrAssignmentOfMember(model, nMembK, analysis, nMembNo, nAssign, why)) return false;
  if (!pPrel || !pAssign || !pTypes) return true;
  const std::string member = "member " + std::to_string(nMembNo);
  const auto* a = nAssign ? pAssign->Find(nAssign) : nullptr;
  if (!a || a->nElemType == PHGT_MEMB_WALL || a->aPrelK.GetSize() == 0) return true;
  const bool bAt[2] = {pPrel->GetMembKOfPrel(a->aPrelK[0]) == nMembK,
                       pPrel->GetMembKOfPrel(a->aPrelK[a->aPrelK.GetSize() - 1]) == nMembK};
  if (!bAt[0] && !bAt[1]) return true;
  Prop t;
  if (!pTypes->Get(a->nHingeTypeK, t)) {
    why = std::string(what) + " hinge assignment " + std::to_string(nAssign) + " (" + member + "): hinge type " +
          std::to_string(a->nHingeTypeK) + " is not in the model";
    return false;
  }
  const std::string type = std::string(what) + " hinge type \"" + t.strName.str() + "\"";
  DBHingeMember hm;
  if (!DBHingeMemberOf(model, nullptr, a->aPrelK, hm)) {
    why = type + ", " + member + ": the member's section, material or length cannot be read";
    return false;
  }
  Fill(model, hm, t);
  const CClassFrls* pFrls = model.Get<CClassFrls>();
  const T_FRLS_D* rel = pFrls ? pFrls->Find(nMembK) : nullptr;
  for (int e = 0; e < 2; ++e) {
    if (!bAt[e]) continue;
    for (int c = 0; c < HINGE_NCOMP; ++c) {
      if (!t.nActive[c] || !(t.nLoc[c] == HINGE_LOC_BOTH || t.nLoc[c] == e)) continue;
      if (rel && rel->szFlag[6 * e + c] == '1') continue;
      const std::string place = Place(what, t.strName.str(), nMembNo, c, e);
      if (t.nDef != 0 && c >= HINGE_MX) {
        why = place + "a curvature definition has no rule in the engine (its hinges are rotation springs)";
        return false;
      }
      FrHingeCurve h;
      h.nEnd = e;
      h.nComp = c;
      std::string w;
      if (!ReadCurve(t, c, e, h, w)) {
        why = place + w;
        return false;
      }
      if (t.nInteract != 0 && (c == HINGE_MY || c == HINGE_MZ)) {
        const double nt = std::fabs(Surface(t).dNy[0]), nc = std::fabs(Surface(t).dNy[1]);
        if (!(nt > 0) || !std::isfinite(nt) || !(std::fabs(nt - nc) <= 1e-9 * nt)) {
          why = place + "its PMM surface needs one positive squash load for tension and compression (" + Num(nt) +
                ", " + Num(nc) + ")";
          return false;
        }
        h.bPmm = true;
        h.dNy = nt;
      }
      h.origin.nAssignKey = nAssign;
      h.origin.nTypeKey = a->nHingeTypeK;
      h.origin.strType = t.strName.str();
      h.origin.nMembK = nMembK;
      h.origin.nMembNo = nMembNo;
      h.origin.nLoc = e;
      h.origin.nComp = c;
      out.push_back(std::move(h));
    }
  }
  return true;
}

}  // namespace

bool FrModelHingeCurves(const DB_CDataBase& model, unsigned nMembK, FrHingeAnalysis analysis,
                        std::vector<FrHingeCurve>& out, std::string& why) {
  out.clear();
  why.clear();
  const bool ok = analysis == FrHingeAnalysis::kPushover
                      ? Curves<CClassPhge, CClassPhgt, T_PHGT_D>(model, analysis, nMembK, out, why)
                      : Curves<CClassIehe, CClassIehp, T_IEHP_D>(model, analysis, nMembK, out, why);
  if (!ok) out.clear();
  return ok;
}

bool FrModelHinges(const DB_CDataBase& model, unsigned nMembK, FrHingeAnalysis analysis,
                   std::vector<FrHingeDef>& out, std::vector<FrHingeOrigin>* origins, std::string& why) {
  out.clear();
  if (origins) origins->clear();
  std::vector<FrHingeCurve> curves;
  if (!FrModelHingeCurves(model, nMembK, analysis, curves, why)) return false;
  std::vector<FrHingeDef> defs;
  for (const FrHingeCurve& c : curves) {
    std::string w;
    std::unique_ptr<FrHingeRule> rule = FrMakeHingeRule(c.pos, c.neg, c.hysteresis, w);
    if (!rule) {
      const FrHingeOrigin& o = c.origin;
      why = Place(What(analysis), o.strType, o.nMembNo, o.nComp, o.nLoc) + w;
      return false;
    }
    FrHingeDef s;
    s.nEnd = c.nEnd;
    s.nComp = c.nComp;
    s.rule = std::move(rule);
    s.bPmm = c.bPmm;
    s.dNy = c.dNy;
    defs.push_back(std::move(s));
  }
  out = std::move(defs);
  if (origins)
    for (const FrHingeCurve& c : curves) origins->push_back(c.origin);
  return true;
}

bool FrAssignmentOfMember(const DB_CDataBase& model, unsigned nMembK, FrHingeAnalysis analysis, unsigned& nMembNo,
                          unsigned& nAssign, std::string& why) {
  nMembNo = nAssign = 0;
  const CClassMemb* pMemb = model.Get<CClassMemb>();
  const T_MEMB_D* m = pMemb ? pMemb->Find(nMembK) : nullptr;
  if (!m) {
    why = "member key " + std::to_string(nMembK) + " is no member of the model";
    return false;
  }
  nMembNo = m->nNo;
  const CClassPrel* prel = model.Get<CClassPrel>();
  if (!prel) return true;
  if (analysis == FrHingeAnalysis::kPushover) {
    if (const CClassPhge* a = model.Get<CClassPhge>()) nAssign = AssignmentOf(*prel, *a, nMembK);
  } else if (const CClassIehe* a = model.Get<CClassIehe>()) {
    nAssign = AssignmentOf(*prel, *a, nMembK);
  }
  return true;
}
