#include "CDbToolPushover.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CSectUtil.h"
#include "DBPlasticMoment.h"
#include "zyn_db.h"

BOOL DBHingeMemberOf(const DB_CDataBase& model, const CUnitCtrl* pUnit, const CArray<UINT>& parts, DBHingeMember& out) {
  out = DBHingeMember();
  const CClassPrel* pPrel = model.Get<CClassPrel>();
  const CClassMemb* pMemb = model.Get<CClassMemb>();
  const CClassPont* pPont = model.Get<CClassPont>();
  const CClassSect* pSect = model.Get<CClassSect>();
  const CClassMatl* pMatl = model.Get<CClassMatl>();
  if (!pPrel || !pMemb || !pPont || !pSect || !pMatl || parts.GetSize() == 0) return FALSE;
  const UINT nMemb = pPrel->GetMembKOfPrel(parts[0]);
  DBPlasticMoment pm;
  SectProps props;
  UINT nMatlK = 0;
  if (!DBMemberPlasticMoment(model, nMemb, pUnit, pm) || !DBMemberSectionProps(model, nMemb, props, nMatlK))
    return FALSE;
  const T_MATL_D* mat = pMatl->Find(nMatlK);
  // The length: every distinct member the parts name, end to end.
  std::set<UINT> membs;
  for (UINT p : parts) membs.insert(pPrel->GetMembKOfPrel(p));
  for (UINT k : membs) {
    const T_MEMB_D* mm = pMemb->Find(k);
    if (!mm || mm->aNodeK.size() < 2) continue;
    const T_PONT_D a = pPont->Get3DPos(mm->aNodeK[0]), b = pPont->Get3DPos(mm->aNodeK[1]);
    out.dL += std::sqrt((a.dX - b.dX) * (a.dX - b.dX) + (a.dY - b.dY) * (a.dY - b.dY) + (a.dZ - b.dZ) * (a.dZ - b.dZ));
  }
  const bool bConcrete = mat->strType == "C" || mat->strType == "SRC";
  out.nMembK = nMemb;
  out.nMatl = bConcrete ? PHGT_MATL_RC : PHGT_MATL_STEEL;
  out.dE = mat->strType == "SRC" ? mat->all2.dElast : mat->all1.dElast;
  // A steel-reinforced-concrete outline acts with its transformed modulus,
  // the one the solver's deck gives the section.
  CSectUtil::SrcTransformed composite;
  std::string why;
  const T_MEMB_D* pRec = pMemb->Find(nMemb);
  const T_SECT_D* ps = pRec ? pSect->Find(pRec->nPropK) : nullptr;
  if (mat->strType == "SRC" && ps && ps->nCategory == 2 && CSectUtil::CalcSrcTransformed(*ps, *mat, composite, why))
    out.dE = composite.dE;
  out.dA = props.stiff.dArea;
  out.dIy = props.stiff.dIy;
  out.dIz = props.stiff.dIz;
  out.dSy = props.design.dWey;
  out.dSz = props.design.dWez;
  out.dZpY = pm.dZpY;
  out.dZpZ = pm.dZpZ;
  out.dSigmaY = pm.dSigmaY;
  const double dFc = mat->strType == "SRC" ? mat->all2.dStrength1 : mat->all1.dStrength1;
  out.dFt = bConcrete ? kDBHingeConcreteTension * dFc : 0.0;
  return out.dL > 0.0 && out.dE > 0.0;
}

const DBFemaShape& DBHingeFemaShape(int nMatl, int nElemType) {
  //                                   C    res   E    IO   LS   CP
  static const DBFemaShape kRCFrame = {6.0, 0.2, 8.0, 2.0, 4.0, 6.0};
  static const DBFemaShape kRCTruss = {3.0, 0.2, 5.0, 1.0, 2.0, 3.0};
  static const DBFemaShape kSteelFrame = {9.0, 0.6, 10.0, 2.0, 6.0, 8.0};
  static const DBFemaShape kSteelTruss = {7.0, 0.5, 9.0, 1.0, 5.0, 7.0};
  static const DBFemaShape kMasonry = {2.0, 0.2, 4.0, 1.0, 1.5, 2.0};
  const bool bTruss = nElemType == PHGT_MEMB_TRUSS || nElemType == PHGT_MEMB_GENERAL;
  if (nMatl == PHGT_MATL_MASONRY) return kMasonry;
  if (nMatl == PHGT_MATL_RC) return bTruss ? kRCTruss : kRCFrame;
  return bTruss ? kSteelTruss : kSteelFrame;
}

BOOL DBHingeYieldPoint(const DBHingeMember& m, int c, int nPoint, BOOL bCurvature, double& dP, double& dD) {
  dP = dD = 0.0;
  if (c == HINGE_FX) {
    const double stress = nPoint ? m.dSigmaY : m.dFt;
    dP = m.dA * stress;
    dD = m.dE > 0.0 ? stress * m.dL / m.dE : 0.0;
    return TRUE;
  }
  if (c != HINGE_MY && c != HINGE_MZ) return FALSE;
  const double I = c == HINGE_MY ? m.dIy : m.dIz;
  dP = nPoint ? m.dSigmaY * (c == HINGE_MY ? m.dZpY : m.dZpZ) : m.dFt * (c == HINGE_MY ? m.dSy : m.dSz);
  const double EI = m.dE * I;
  dD = EI > 0.0 ? (bCurvature ? dP / EI : dP * m.dL / (6.0 * EI)) : 0.0;
  return TRUE;
}

namespace {

// Whether component c of a hinge type takes automatic values: a PMM
// moment follows the yield surface's input method.
// The initial-stiffness code of an automatic curve: the engineer may choose
// it even for automatic values, so a code the component's choice list
// offers stays; any other (a new record's default) becomes the stiffness
// the automatic yield deformation stands on: 6EI for the bending of a
// beam-column defined by rotation, else the elastic stiffness.
template <class Prop>
int AutoInitStiff(const Prop& p, int c, int nStored) {
  if (c >= HINGE_MX && p.nElemType == PHGT_MEMB_BC && p.nDef == 0)
    return nStored >= HINGE_K_6EI && nStored <= HINGE_K_USER ? nStored : HINGE_K_6EI;
  return nStored == HINGE_K_USER || nStored == HINGE_K_ELASTIC ? nStored : HINGE_K_ELASTIC;
}

template <class Prop>
bool IsAuto(const Prop& p, int c) {
  if (!p.nActive[c]) return false;
  if (p.nInteract != 0 && (c == HINGE_MY || c == HINGE_MZ)) return p.ylds.nInput == 0;
  return p.nInput[c] == 0;
}

// Writes the break points of one curve: arrays of 2n (n points of each
// direction), point 1 the first break, point 2 the yield point; with
// bYieldFirst (a bilinear hysteresis model, whose points start at the
// first place) the yield point is point 1.
template <class Curve, size_t N>
void SetCurve(const DBHingeMember& m, int c, int nDef, bool bTrilinear, Curve& cv, bool bYieldFirst = false) {
  constexpr size_t kHalf = N / 2;
  const bool bForce = c < HINGE_MX;
  double* P = bForce ? cv.dForceP : cv.dMomentP;
  double* D = bForce ? (c == HINGE_FX && nDef == 0 ? cv.dAxialD : cv.dShearD) : (nDef == 0 ? cv.dRotD : cv.dCurvD);
  for (size_t i = 0; i < N; ++i) P[i] = D[i] = 0.0;
  for (int point = bTrilinear ? 0 : 1; point <= 1; ++point) {
    double p = 0.0, d = 0.0;
    DBHingeYieldPoint(m, c, point, nDef != 0, p, d);
    const size_t i = bYieldFirst ? 0 : (size_t)point;
    P[i] = p;
    D[i] = d;
    P[kHalf + i] = -p;
    D[kHalf + i] = -d;
  }
}

template <class Prop>
void FillYieldSurface(const DBHingeMember& m, Prop& prop) {
  if (prop.nInteract == 0 || prop.ylds.nInput != 0) return;
  T_PHGT_YLDP y;
  for (int c : {HINGE_MY, HINGE_MZ}) {
    double* M = c == HINGE_MY ? y.dMy : y.dMz;
    double p = 0.0, d = 0.0;
    DBHingeYieldPoint(m, c, 0, FALSE, p, d);
    M[0] = p;
    M[2] = -p;
    DBHingeYieldPoint(m, c, 1, FALSE, p, d);
    M[1] = p;
    M[3] = -p;
  }
  prop.ylds.yldI = prop.ylds.yldJ = y;
  prop.ylds.dNy[0] = prop.ylds.dNy[1] = m.dA * m.dSigmaY;
}

void FillBuffers(const DBHingeMember& m, double* pMy, double* pEndsM, double* pEndsD) {
  double p = 0.0, d = 0.0;
  if (pMy) {
    DBHingeYieldPoint(m, HINGE_MY, 1, FALSE, pMy[0], d);
    DBHingeYieldPoint(m, HINGE_MZ, 1, FALSE, pMy[1], d);
  }
  DBHingeYieldPoint(m, HINGE_MY, 1, FALSE, p, d);
  for (int i = 0; i < 2; ++i) {
    if (pEndsM) pEndsM[2 * i] = pEndsM[2 * i + 1] = p;
    if (pEndsD) pEndsD[2 * i] = pEndsD[2 * i + 1] = d;
  }
}

}  // namespace

CDbToolPushover::CDbToolPushover(CDBDoc* pDoc) : m_pDoc(pDoc ? pDoc : CDBDoc::m_pDBDoc) {}

template <class Assign, class Rec>
BOOL CDbToolPushover::MemberOfAssignment(UINT nAssignKey, DBHingeMember& m) {
  DB_CDataBase* pModel = m_pDoc ? m_pDoc->GetMDBCtrl()->GetModelDB() : nullptr;
  const Assign* pAssign = pModel ? pModel->Get<Assign>() : nullptr;
  const Rec* a = pAssign ? pAssign->Find(nAssignKey) : nullptr;
  return a && DBHingeMemberOf(*pModel, m_pDoc->GetUnitCtrl(), a->aPrelK, m);
}

void CDbToolPushover::FillPhgt(const DBHingeMember& m, T_PHGT_D& prop, const CClassPopf* pPref) {
  for (int c = 0; c < HINGE_NCOMP; ++c) {
    if (!IsAuto(prop, c) || (c != HINGE_FX && c != HINGE_MY && c != HINGE_MZ)) continue;
    const int skel = prop.nSkel[c];
    const bool bTri = skel == PHGT_SKCV_TRILINEAR || skel == PHGT_SKCV_SLIP_TRILINEAR;
    double p = 0.0, d = 0.0;
    DBHingeYieldPoint(m, c, 1, prop.nDef != 0, p, d);
    for (T_PHGT_SKCV* cv : {&prop.skcvI[c], &prop.skcvJ[c]}) {
      if (skel != PHGT_SKCV_FEMA) {
        SetCurve<T_PHGT_MULT, 6>(m, c, prop.nDef, bTri, cv->mult);
        if (cv->mult.nAlphaInput == 0 || cv->mult.nAlphaInput == 3) {
          double a[6];
          if (pPref) pPref->GetAlpha(prop.nElemType, prop.nMatl, c, a);
          else DBHingeDefaultAlpha(prop.nElemType, prop.nMatl, c, a);
          std::copy(a, a + 6, cv->mult.dAlpha);
        }
      }
      // The FEMA part's yield strength and deformation.
      double* fy = c < HINGE_MX ? cv->fema.dFYForce : cv->fema.dFYMoment;
      double* dy = c == HINGE_FX ? cv->fema.dDYAxial : c < HINGE_MX ? cv->fema.dDYShear : cv->fema.dDYMoment;
      fy[0] = p;
      fy[1] = -p;
      dy[0] = d;
      dy[1] = -d;
      // The initial stiffness that gives that deformation.
      cv->nInitStiff = AutoInitStiff(prop, c, cv->nInitStiff);
    }
  }
  FillYieldSurface(m, prop);
}

void CDbToolPushover::FillIehp(const DBHingeMember& m, T_IEHP_D& prop, const CClassThpf* pPref) {
  for (int c = 0; c < HINGE_NCOMP; ++c) {
    if (!IsAuto(prop, c) || (c != HINGE_FX && c != HINGE_MY && c != HINGE_MZ)) continue;
    const bool bTri = CClassIehp::IsTrilinear(prop.nHyst[c]) != FALSE;
    const bool bBi = CClassIehp::IsBilinear(prop.nHyst[c]) != FALSE;
    for (T_IEHP_MULT* cv : {&prop.multI[c], &prop.multJ[c]}) {
      SetCurve<T_IEHP_MULT, 8>(m, c, prop.nDef, bTri, *cv, bBi);
      cv->nInitStiff = AutoInitStiff(prop, c, cv->nInitStiff);
      if (cv->nAlphaInput == 0 || cv->nAlphaInput == 3) {
        double a[6];
        if (pPref) pPref->GetAlpha(prop.nElemType, prop.nMatl, c, a);
        else DBHingeDefaultAlpha(prop.nElemType, prop.nMatl, c, a);
        std::copy(a, a + 6, cv->dAlpha);
      }
    }
  }
  FillYieldSurface(m, prop);
}

void CDbToolPushover::FillFema(T_PHGT_D& prop, int nMaxRatio) {
  const DBFemaShape& f = DBHingeFemaShape(prop.nMatl, prop.nElemType);
  const double cap = nMaxRatio > 0 ? (double)nMaxRatio : 1e300;
  for (int c = 0; c < HINGE_NCOMP; ++c) {
    if (!IsAuto(prop, c) || prop.nSkel[c] != PHGT_SKCV_FEMA) continue;
    for (T_PHGT_SKCV* cv : {&prop.skcvI[c], &prop.skcvJ[c]}) {
      T_PHGT_FEMA& fe = cv->fema;
      if (fe.nUserDefined) continue;
      const double C = std::min(f.dC, cap), E = std::min(f.dE, cap);
      // -E, -D, -C, -B, A, B, C, D, E
      const double ddy[9] = {-E, -C, -C, -1.0, 0.0, 1.0, C, C, E};
      const double ffy[9] = {-f.dResidual, -f.dResidual, -1.0, -1.0, 0.0, 1.0, 1.0, f.dResidual, f.dResidual};
      std::copy(ddy, ddy + 9, fe.dDDY);
      std::copy(ffy, ffy + 9, fe.dFFY);
      const double acc[6] = {f.dIO, -f.dIO, f.dLS, -f.dLS, std::min(f.dCP, cap), -std::min(f.dCP, cap)};
      std::copy(acc, acc + 6, fe.dAccept);
      fe.nPmSym = 1;
    }
  }
}

template <class Assign, class Rec, class PrefClass, class Prop, class Fill>
BOOL CDbToolPushover::Compute(UINT nAssignKey, Prop& prop, double* pMy, double* pEndsM, double* pEndsD, Fill fill) {
  DBHingeMember m;
  if (!MemberOfAssignment<Assign, Rec>(nAssignKey, m)) return FALSE;
  fill(m, prop, m_pDoc->GetMDBCtrl()->GetModelDB()->Get<PrefClass>());
  FillBuffers(m, pMy, pEndsM, pEndsD);
  return TRUE;
}

BOOL CDbToolPushover::Cal_PmcvPhge(int, int, UINT nAssignKey, T_PHGT_D& prop, double* pMy, double* pEndsM,
                                   double* pEndsD) {
  return Compute<CClassPhge, T_PHGE_D, CClassPopf>(nAssignKey, prop, pMy, pEndsM, pEndsD, &FillPhgt);
}

BOOL CDbToolPushover::CalcGhng(UINT, const T_PHGT_D& in, T_PHGT_D& out, int nMaxRatio) {
  if (&out != &in) out = in;
  FillFema(out, nMaxRatio);
  return TRUE;
}

BOOL CDbToolPushover::Cal_PmcvIeheNew(int, int, UINT nAssignKey, T_IEHP_D& prop, double* pMy, double* pEndsM,
                                      double* pEndsD) {
  return Compute<CClassIehe, T_IEHE_D, CClassThpf>(nAssignKey, prop, pMy, pEndsM, pEndsD, &FillIehp);
}
