/*
 * Fills in the automatic values of a wall hinge from the model. The wall's geometry and concrete
 * come from its first member part in the model database, its reinforcement from the wall record.
 * DBWallHingeAutomatic ties these together: concrete strengths first, then the strain points, the
 * steel and the shear curve, since the later steps read the strengths. Groups whose nInput is not
 * 0 keep their values.
 */
#include "DBWallHinge.h"

#include <algorithm>
#include <cmath>

#include "CClassMatl.h"
#include "CClassMctl.h"
#include "CClassMemb.h"
#include "CClassPMemb.h"
#include "CClassPWall.h"
#include "CClassPont.h"
#include "CClassPrel.h"
#include "CClassStor.h"
#include "CClassThik.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"

BOOL CClassPMemb::GetWallPropInfo(UINT nKey, double& dThick, double& dLength, double& dFck, double& dFtk,
                                  double& dHeight, double& dE, double& dPoisson) const {
  // Outputs start at zero but are filled along the way, so a FALSE return can still leave
  // thickness, length and height set.
  dThick = dLength = dFck = dFtk = dHeight = dE = dPoisson = 0.0;
  CDataBase* pModel = CDBDoc::m_pDBDoc ? CDBDoc::m_pDBDoc->GetMDBCtrl()->GetModelDB() : nullptr;
  if (!pModel || !Find(nKey)) return FALSE;
  const CClassPrel* pPrel = pModel->Get<CClassPrel>();
  const CClassMemb* pMemb = pModel->Get<CClassMemb>();
  const std::vector<UINT> parts = pPrel ? pPrel->GetKeysOfPMemb(nKey) : std::vector<UINT>();
  const T_PREL_D* pPart = parts.empty() ? nullptr : pPrel->Find(parts.front());
  const T_MEMB_D* m = pPart && pMemb ? pMemb->Find(pPart->nMembK) : nullptr;
  if (!m || !CClassMemb::HasThickness(m->nType) || m->aNodeK.size() < 2) return FALSE;
  if (!pModel->Get<CClassThik>()->GetThikForThikName(m->nPropK, dThick)) return FALSE;
  const CClassPont* pPont = pModel->Get<CClassPont>();
  const T_PONT_D a = pPont->Get3DPos(m->aNodeK[0]), b = pPont->Get3DPos(m->aNodeK[1]);
  // Length in plan, with levels ignored: nodes at (0, 0) and (3, 4) give 5.
  dLength = std::hypot(b.dX - a.dX, b.dY - a.dY);
  if (const T_STOR_D* st = pModel->Get<CClassStor>()->Find(m->nStorK)) dHeight = st->dHeight;
  UINT nMatl = 0;
  int nFromStory = 0;
  T_MATL_D matl;
  if (!pMemb->GetAppliedMatlKey(pPart->nMembK, nMatl, nFromStory, nullptr, nullptr,
                                static_cast<const T_MCTL_D*>(nullptr), nullptr) ||
      !pModel->Get<CClassMatl>()->Get(nMatl, matl))
    return FALSE;
  // The concrete of a composite material is its second group.
  const T_MATL_ALL& c = matl.strType == "SRC" ? matl.all2 : matl.all1;
  dFck = c.dStrength1;
  dFtk = c.dStrength2;
  dE = c.dElast;
  dPoisson = c.dPoisson;
  return TRUE;
}

BOOL CClassPWall::GetRebarInfo(UINT nPMembK, double& dFyV, double& dEV, double& dAV, double& dFyH, double& dEH,
                               double& dAH) const {
  dFyV = dEV = dAV = dFyH = dEH = dAH = 0.0;
  const T_PWALL_D* w = Find(nPMembK);
  const CClassPMemb* pPMemb = m_pDB ? m_pDB->Get<CClassPMemb>() : nullptr;
  double t = 0, l, fck, ftk, h, E, nu;
  if (!w || !pPMemb) return FALSE;
  // The return value is not tested: only the thickness is needed, and it is written before the
  // material is looked up.
  pPMemb->GetWallPropInfo(nPMembK, t, l, fck, ftk, h, E, nu);
  if (!(t > 0)) return FALSE;
  dFyV = dFyH = w->dBarFy;
  dEV = dEH = w->dBarE;
  // The ratio times the thickness gives steel area per unit length of wall.
  dAV = w->dRhoV * t;
  dAH = w->dRhoH * t;
  return TRUE;
}

template <class Rec>
void CClassHingeTypeT<Rec>::FillStrain_WallConc_China(T_PHGT_WALL& wall, double dE) {
  T_PHGT_WALL_CONC& c = wall.conc;
  c.dEps0 = kDBWallPeakStrain;
  c.dEps2 = dE > 0 ? c.dFtk / dE : 0.0;
  for (int k = 0; k < 5; ++k) {
    // The first five points split the ultimate strain into fifths; the last five are 1 to 5 times
    // dEps2. With dFtk 2 and dE 20000, dEps2 is 0.0001 and they run from 0.0001 to 0.0005.
    c.dCL[k] = kDBWallUltimateStrain * (k + 1) / 5.0;
    c.dCL[5 + k] = c.dEps2 * (k + 1);
  }
}

template <class Rec>
BOOL CClassHingeTypeT<Rec>::CalcShearWithConc(int nSecond, double dFck, double dFtk, double dE, double dPoisson,
                                              T_PHGT_WALL_SHR& s) {
  if (!(dE > 0) || !(dPoisson > -1.0)) return FALSE;
  // For example, dE 24000 and dPoisson 0.2 give 10000. The check above keeps both divisors
  // positive.
  s.dG1 = dE / (2.0 * (1.0 + dPoisson));
  s.dTau1 = dFtk;
  s.dGamma1 = s.dTau1 / s.dG1;
  s.nSecond = nSecond;
  if (!nSecond) {
    s.dTau2 = s.dGamma2 = s.dG2 = 0.0;
    return TRUE;
  }
  s.dG2 = kDBWallCrackedShear * s.dG1;
  // The second point never lies below the first; if the limit is lower, both points coincide.
  s.dTau2 = std::max(s.dTau1, kDBWallShearLimit * dFck);
  s.dGamma2 = s.dGamma1 + (s.dTau2 - s.dTau1) / s.dG2;
  return TRUE;
}

// The template bodies live in this source file, so other files can link only to the record types
// instantiated here.
template void CClassHingeTypeT<T_PHGT_D>::FillStrain_WallConc_China(T_PHGT_WALL&, double);
template void CClassHingeTypeT<T_IEHP_D>::FillStrain_WallConc_China(T_PHGT_WALL&, double);
template BOOL CClassHingeTypeT<T_PHGT_D>::CalcShearWithConc(int, double, double, double, double, T_PHGT_WALL_SHR&);
template BOOL CClassHingeTypeT<T_IEHP_D>::CalcShearWithConc(int, double, double, double, double, T_PHGT_WALL_SHR&);

BOOL DBWallHingeAutomatic(UINT nPMembK, T_PHGT_WALL& wall) {
  CDataBase* pPost = CDBDoc::m_pDBDoc ? CDBDoc::m_pDBDoc->GetMDBCtrl()->GetDBPost() : nullptr;
  const CClassPMemb* pPMemb = pPost ? pPost->Get<CClassPMemb>() : nullptr;
  double t, l, fck, ftk, h, E, nu;
  if (!pPMemb || !pPMemb->GetWallPropInfo(nPMembK, t, l, fck, ftk, h, E, nu)) return FALSE;
  if (wall.conc.nInput == 0) {
    wall.conc.dFck = fck;
    wall.conc.dFtk = ftk;
    // Needs the tensile strength stored just above, as dEps2 is derived from it.
    if (wall.nConcCurve == 1) CClassPhgt::FillStrain_WallConc_China(wall, E);
  }
  if (wall.stl.nInput == 0)
    if (const CClassPWall* pWall = pPost->Get<CClassPWall>()) {
      T_PHGT_WALL_STL& s = wall.stl;
      pWall->GetRebarInfo(nPMembK, s.dFyV, s.dEV, s.dAV, s.dFyH, s.dEH, s.dAH);
    }
  // Uses the strengths held in the hinge, so entered ones shape the shear curve too, while the
  // modulus and Poisson's ratio still come from the material.
  if (wall.shr.nInput == 0)
    CClassPhgt::CalcShearWithConc(wall.shr.nSecond, wall.conc.dFck, wall.conc.dFtk, E, nu, wall.shr);
  return TRUE;
}
