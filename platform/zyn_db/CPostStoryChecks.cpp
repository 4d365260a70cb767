/*
 * Checks one load case against story limits: lateral stiffness against weight, and yield shear
 * capacity against the shear the case produces. Both getters start with DBCaseStoryShears, which
 * turns the case into a combination and collects shears and weights per module, with one direction
 * for the whole model. GetSTC then adds the composed drifts, while GetYSC sums member capacities
 * from the model through DBStoryYieldShear. Each getter empties its output array first, numbers
 * its records across modules and logs the call even when no rows could be collected.
 */
#include "CPostStoryChecks.h"

#include <algorithm>
#include <cmath>

#include "CDBDoc.h"
#include "CStoryResultPost.h"
#include "DBPlasticMoment.h"
#include "zyn_db.h"
#include "zyn_post.h"

namespace {

struct Vec3 {
  double x = 0, y = 0, z = 0;
};
Vec3 EndSpan(const CClassPont& pont, UINT a, UINT b) {
  const T_PONT_D p = pont.Get3DPos(a), q = pont.Get3DPos(b);
  return {q.dX - p.dX, q.dY - p.dY, q.dZ - p.dZ};
}
double Length(const Vec3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// A wall's shear strength: concrete a fraction of its compressive strength,
// steel its shear yield sigma_y / sqrt(3).
double WallShearStrength(const T_MATL_D& m, const CUnitCtrl* pUnit) {
  if (m.strType == "C") return kDBWallShearFraction * m.all1.dStrength1;
  if (m.strType == "SRC") return kDBWallShearFraction * m.all2.dStrength1;
  return DBEquivalentYieldStress(m, pUnit) / std::sqrt(3.0);
}

}  // namespace

// The chain stops at the first failure, and comb must be filled before the rows are collected from
// it. After true, callers use the document and its post database without testing them again.
bool DBCaseStoryShears(int nLoadType, UINT nLoadKey, T_PLCOM_D& comb, DBStoryShearRows& rows) {
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  CPostCtrl* pPost = pDoc ? pDoc->GetPostCtrl() : nullptr;
  return pPost && pDoc->GetMDBCtrl()->GetDBPost() && pPost->MakeLoadComb((UINT)nLoadType, nLoadKey, comb) &&
         DBCollectStoryShears(pDoc, comb, rows, true);
}

bool DBIsFrameModel(int nModelType) { return nModelType == 0 || nModelType == 201; }

// Both sums are zeroed before any exit, so the array is usable even on false, which means no
// member could be counted. A member lacking data is skipped and the rest still add up.
bool DBStoryYieldShear(const CDBDoc* pDoc, UINT nStory, double (&dShear)[2]) {
  dShear[0] = dShear[1] = 0.0;
  CDataBase* model = pDoc ? const_cast<CDBDoc*>(pDoc)->GetMDBCtrl()->GetModelDB() : nullptr;
  const CClassMemb* pMemb = model ? model->Get<CClassMemb>() : nullptr;
  const CClassPont* pPont = model ? model->Get<CClassPont>() : nullptr;
  if (!pMemb || !pPont) return false;
  const CClassThik* pThik = model->Get<CClassThik>();
  const CClassMatl* pMatl = model->Get<CClassMatl>();
  const CUnitCtrl* pUnit = const_cast<CDBDoc*>(pDoc)->GetUnitCtrl();
  bool bAny = false;
  for (const auto& [key, m] : pMemb->GetRecords()) {
    if (m.nStorK != nStory || m.aNodeK.GetSize() < 2) continue;
    const Vec3 v = EndSpan(*pPont, m.aNodeK[0], m.aNodeK[1]);
    if (m.nType == MT_COLUMN || m.nType == MT_WALLCOLUMN) {
      // Both ends hinge: 2 Mp / h, about the weaker axis.
      DBPlasticMoment mp;
      const double h = Length(v);
      if (!DBMemberPlasticMoment(*model, key, pUnit, mp) || h <= 0) continue;
      // The weaker axis serves both directions, so the column's orientation does not matter: with
      // moments 300 and 200 and h = 4, X and Y each gain 2 * 200 / 4 = 100.
      const double dV = 2.0 * std::min(mp.dMpY, mp.dMpZ) / h;
      dShear[0] += dV;
      dShear[1] += dV;
      bAny = true;
    } else if (CClassMemb::IsWall(m.nType)) {
      // The web along a direction: thickness times the bottom edge's run.
      double t = 0;
      UINT nMatl = 0;
      int nFromStory = 0;
      pMemb->GetAppliedMatlKey(key, nMatl, nFromStory, nullptr, nullptr, (const T_MCTL_D*)nullptr, nullptr);
      const T_MATL_D* pm = pMatl ? pMatl->Find(nMatl) : nullptr;
      if (!pThik || !pThik->GetThikForThikName(m.nPropK, t) || !pm) continue;
      const double tau = WallShearStrength(*pm, pUnit);
      // A bottom edge running 3 in X and 4 in Y with t = 0.2 gives areas 0.6 and 0.8; the absolute
      // values make the node order irrelevant.
      dShear[0] += tau * t * std::fabs(v.x);
      dShear[1] += tau * t * std::fabs(v.y);
      bAny = true;
    } else if (CClassMemb::IsBrace(m.nType)) {
      // The horizontal share of the yield axial force of an inclined brace.
      DBPlasticMoment mp;
      const double L = Length(v);
      // A brace with no rise between its ends is left out. One spanning 3 in X and 4 in Z has L =
      // 5 and gives 0.6 N to X.
      if (std::fabs(v.z) < 1e-9 || L <= 0 || !DBMemberPlasticMoment(*model, key, pUnit, mp)) continue;
      const double N = mp.dArea * mp.dSigmaY;
      dShear[0] += N * std::fabs(v.x) / L;
      dShear[1] += N * std::fabs(v.y) / L;
      bAny = true;
    }
  }
  return bAny;
}

int CStoryResultPost::GetSTC(int nLoadType, UINT nLoadKey, CArray<T_PSTC_D>& out) {
  out.RemoveAll();
  T_PLCOM_D comb;
  DBStoryShearRows rows;
  if (!DBCaseStoryShears(nLoadType, nLoadKey, comb, rows)) {
    Log("GetSTC", &comb, 0, 0);
    return 0;
  }
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  const CClassPStor* pStor = pDoc->GetMDBCtrl()->GetDBPost()->Get<CClassPStor>();
  const CUnitCtrl* pUnit = pDoc->GetUnitCtrl();
  // The composed rows come in kN and m, so these reciprocals bring them to the current units; the
  // story height is used as stored.
  const double toForce = 1.0 / pUnit->GetConvertFactorCurrent(DBU_FORCE);
  const double toLength = 1.0 / pUnit->GetConvertFactorCurrent(DBU_LENGTH);
  const bool bFrame = DBIsFrameModel(CClassMctl::GetCurrent().nModelType);
  const DBStabilityLimits lim = bFrame ? kDBFrameStability : kDBOtherStability;
  const int d = rows.nDir;
  int nSeq = 0;
  // State 2 means the ratio could not be formed. A ratio exactly at its limit gives nStable 1 but
  // nPDelta 0.
  auto verdicts = [&](T_PSTC_D& r, bool bHave) {
    r.dStableLimit = lim.dStable;
    r.dPDeltaLimit = lim.dPDelta;
    r.nStable = bHave ? (r.dRatio >= lim.dStable ? 1 : 0) : 2;
    r.nPDelta = bHave ? (r.dRatio < lim.dPDelta ? 1 : 0) : 2;
  };
  for (const auto& [nMdul, list] : rows.byModule) {
    if (list.empty()) continue;
    // Per story: V (current force), drift (current length), weight, height.
    double dTop = 0, dHeight = 0;
    for (const DBStoryShearRow& r : list) {
      const T_PSTOR_D* ps = pStor->Find(r.nStory);
      std::vector<double> drift;
      // A story without drift rows counts as zero. Drifts keep their sign in dTop, so opposite
      // ones cancel.
      const double dDrift = DBStoryCompose(pDoc, comb, DBSQ_DRIFT, r.nStory, drift) ? drift[d] * toLength : 0.0;
      dTop += dDrift;
      dHeight += ps->dHeight;
      if (!bFrame) continue;
      T_PSTC_D rec;
      rec.nSeq = ++nSeq;
      rec.nMdulK = nMdul;
      rec.nStorK = r.nStory;
      rec.dHeight = ps->dHeight;
      rec.dSumG = r.dWeight * toForce;
      const bool bHave = dDrift != 0.0 && rec.dSumG > 0;
      // -1 marks a stiffness that has no drift to divide by. Shear 1000 over drift 0.002 gives
      // 500000; with height 4 and weight 50000 the ratio is 40.
      rec.dStiff = dDrift != 0.0 ? std::fabs(r.Shear(d)) * toForce / std::fabs(dDrift) : -1.0;
      rec.dRatio = bHave ? rec.dStiff * rec.dHeight / rec.dSumG : 0.0;
      verdicts(rec, bHave);
      out.Add(rec);
    }
    if (bFrame) continue;
    // The module as a cantilever under an inverted triangular load of the
    // same base shear: EJd = 11 V0 H^3 / (60 u).
    const DBStoryShearRow& base = list.back();
    T_PSTC_D rec;
    rec.nSeq = ++nSeq;
    rec.nMdulK = nMdul;
    rec.dHeight = dHeight;
    rec.dSumG = base.dWeight * toForce;
    const bool bHave = dTop != 0.0 && rec.dSumG > 0 && dHeight > 0;
    // With V0 = 6000, H = 100 and u = 0.11 this is 1e10; a weight of 500000 then gives a ratio of
    // 1e10 / (1e4 * 5e5) = 2.
    rec.dStiff = dTop != 0.0 ? 11.0 * std::fabs(base.Shear(d)) * toForce * dHeight * dHeight * dHeight / (60.0 * std::fabs(dTop))
                             : -1.0;
    rec.dRatio = bHave ? rec.dStiff / (dHeight * dHeight * rec.dSumG) : 0.0;
    verdicts(rec, bHave);
    out.Add(rec);
  }
  Log("GetSTC", &comb, out.GetSize() ? 1 : 0, out.GetSize());
  return out.GetSize() ? 1 : 0;
}

int CStoryResultPost::GetYSC(int nLoadType, UINT nLoadKey, CArray<T_PSYSC_D>& out) {
  out.RemoveAll();
  T_PLCOM_D comb;
  DBStoryShearRows rows;
  if (!DBCaseStoryShears(nLoadType, nLoadKey, comb, rows)) {
    Log("GetYSC", &comb, 0, 0);
    return 0;
  }
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  const double toForce = 1.0 / pDoc->GetUnitCtrl()->GetConvertFactorCurrent(DBU_FORCE);
  int nSeq = 0;
  for (const auto& [nMdul, list] : rows.byModule) {
    for (const DBStoryShearRow& r : list) {
      T_PSYSC_D rec;
      rec.nSeq = ++nSeq;
      rec.nMdulK = nMdul;
      rec.nStorK = r.nStory;
      double dCap[2];
      DBStoryYieldShear(pDoc, r.nStory, dCap);
      rec.dYieldShear = dCap[rows.nDir];
      rec.dEqShear = std::fabs(r.Shear(rows.nDir)) * toForce;
      rec.dRatio = rec.dEqShear > 0 ? rec.dYieldShear / rec.dEqShear : 0.0;
      // The order matters: a case that is not seismic gets 3 even with zero shear, and 2 is kept
      // for seismic stories with no shear to compare. A ratio equal to the limit gets 1.
      if (!rows.bSeismic) rec.nStatus = 3;
      else if (rec.dEqShear <= 0) rec.nStatus = 2;
      else rec.nStatus = rec.dRatio < kDBYieldRatioLimit ? 0 : 1;
      out.Add(rec);
    }
  }
  Log("GetYSC", &comb, out.GetSize() ? 1 : 0, out.GetSize());
  return out.GetSize() ? 1 : 0;
}
