/*
 * Builds a wall's cell law in two stages: a hinge assignment is first resolved to plain numbers,
 * then those numbers become material laws joined into one cell. Read does the first stage for
 * either analysis, its template arguments choosing the tables and the record type.
 * FrModelWallHinge does the second, and only for a wall that yields. The stages share the text in
 * why: after a successful read of a yielding wall it holds the place prefix, which is put before a
 * law's reason or cleared at the end.
 */
#include "FrFromModelWalls.h"

#include <cmath>

#include "CcxWallBars.h"
#include "zyn_db.h"

namespace {

constexpr double kBarHardening = 0.01;   // of the bars' E
constexpr int kCellsAcross = 4, kCellsUp = 2;

// True has two outcomes, told apart by out.bYields: still false for an elastic wall, set once the
// values are complete. False is a refusal with its reason in why.
template <class AssignClass, class TypeClass, class Prop>
bool Read(const DB_CDataBase& model, FrHingeAnalysis analysis, const char* what, unsigned nMembK, FrWallHinge& out,
          std::string& why) {
  const CClassMemb* pMemb = model.Get<CClassMemb>();
  const AssignClass* pAssign = model.Get<AssignClass>();
  const TypeClass* pTypes = model.Get<TypeClass>();
  unsigned nMembNo = 0, nAssign = 0;
  if (!FrAssignmentOfMember(model, nMembK, analysis, nMembNo, nAssign, why)) return false;
  const auto* a = nAssign && pAssign && pTypes ? pAssign->Find(nAssign) : nullptr;
  if (!a || a->nElemType != PHGT_MEMB_WALL) return true;
  const T_MEMB_D* m = pMemb->Find(nMembK);
  const std::string wall = "wall " + std::to_string(nMembNo);
  Prop t;
  if (!pTypes->Get(a->nHingeTypeK, t)) {
    why = std::string(what) + " hinge assignment " + std::to_string(nAssign) + " (" + wall + "): hinge type " +
          std::to_string(a->nHingeTypeK) + " is not in the model";
    return false;
  }
  const std::string place = std::string(what) + " hinge type \"" + t.strName.str() + "\", " + wall + ": ";
  // w refers into the local t, so the automatic values filled in below do not change the type's
  // record in the model.
  T_PHGT_WALL& w = t.wall;
  // nVerCell is the count across and nHorCell the count up: 4 and 2 pass, 2 and 4 are refused.
  if (w.nVerCell != kCellsAcross || w.nHorCell != kCellsUp) {
    why = place + "its " + std::to_string(w.nVerCell) + " x " + std::to_string(w.nHorCell) +
          " cells are not the wall mesh's 4 across and 2 up";
    return false;
  }
  // The wall's thickness and the material that applies to it.
  const T_THIK_D* th = model.Get<CClassThik>()->Find(m->nPropK);
  UINT nMatl = 0;
  int nFromStory = 0;
  T_MCTL_D mctl;
  model.Get<CClassMctl>()->Get(CClassMctl::RECORD_KEY, mctl);
  pMemb->GetAppliedMatlKey(nMembK, nMatl, nFromStory, model.Get<CClassStor>(), nullptr, mctl, model.Get<CClassSect>());
  const T_MATL_D* mat = model.Get<CClassMatl>()->Find(nMatl);
  if (!th || !(th->dThik > 0) || !mat) {
    why = place + "no thickness or material";
    return false;
  }
  const T_MATL_ALL& c = mat->strType == "SRC" ? mat->all2 : mat->all1;
  // The concrete comes before the shear part, which is computed from dFck and dFtk; automatic
  // shear therefore follows user strengths too.
  if (w.conc.nInput == 0) {
    w.conc.dFck = c.dStrength1;
    w.conc.dFtk = c.dStrength2;
    if (w.nConcCurve == 1) TypeClass::FillStrain_WallConc_China(w, c.dElast);
  }
  if (w.stl.nInput == 0) {
    w.stl.dFyV = w.stl.dFyH = kCcxWallBarFy;
    w.stl.dEV = w.stl.dEH = kCcxWallBarE;
    w.stl.dAV = w.stl.dAH = kCcxWallRho * th->dThik;
  }
  if (w.shr.nInput == 0 &&
      !TypeClass::CalcShearWithConc(w.shr.nSecond, w.conc.dFck, w.conc.dFtk, c.dElast, c.dPoisson, w.shr)) {
    why = place + "its shear part cannot follow from a material of modulus " + std::to_string(c.dElast);
    return false;
  }
  // Written as a negated comparison so that a NaN is refused along with zero and negative values.
  if (!(w.conc.dEps0 > 0) || !(w.conc.dCL[4] > 0)) {
    why = place + "its concrete curve gives no peak strain or no ultimate strain (CL5)";
    return false;
  }
  out.bYields = true;
  out.nAssignKey = nAssign;
  out.nTypeKey = a->nHingeTypeK;
  out.strType = t.strName.str();
  out.t = th->dThik;
  out.concrete = {w.conc.dFck, w.conc.dEps0, w.conc.dCL[4], w.conc.dFtk, c.dElast};
  out.steelV = {w.stl.dFyV, w.stl.dEV, kBarHardening};
  out.steelH = {w.stl.dFyH, w.stl.dEH, kBarHardening};
  out.aV = w.stl.dAV;
  out.aH = w.stl.dAH;
  // Without a second branch its two values go out as zero, whatever the block holds there.
  out.shear = {w.shr.dTau1, w.shr.dGamma1, w.shr.nSecond ? w.shr.dTau2 : 0.0, w.shr.nSecond ? w.shr.dGamma2 : 0.0};
  for (int k = 0; k < 10; ++k) out.limits[k] = w.conc.dCL[k];
  why = place;   // the prefix of a law's refusal
  return true;
}

}  // namespace

bool FrModelWallHinge(const DB_CDataBase& model, unsigned nMembK, FrHingeAnalysis analysis, FrWallHinge& out,
                      std::unique_ptr<FrWallCell>& law, std::string& why) {
  out = FrWallHinge();
  law.reset();
  why.clear();
  const bool ok = analysis == FrHingeAnalysis::kPushover
                      ? Read<CClassPhge, CClassPhgt, T_PHGT_D>(model, analysis, "pushover", nMembK, out, why)
                      : Read<CClassIehe, CClassIehp, T_IEHP_D>(model, analysis, "time-history", nMembK, out, why);
  if (!ok || !out.bYields) return ok;
  const std::string place = why;
  FrWallCellData d;
  d.t = out.t;
  d.aH = out.aH;
  d.aV = out.aV;
  std::string w;
  // Each law is made only if the one before it exists, so a refusal leaves law null and no later
  // call overwrites its reason in w.
  d.concrete = FrMakeConcreteLaw(out.concrete, w);
  if (d.concrete) d.steelH = FrMakeSteelLaw(out.steelH, w);
  if (d.steelH) d.steelV = FrMakeSteelLaw(out.steelV, w);
  if (d.steelV) d.shear = FrMakeShearLaw(out.shear, w);
  if (d.shear) law = FrWallCell::Make(d, w);
  if (!law) {
    why = place + w;
    return false;
  }
  why.clear();
  return true;
}
