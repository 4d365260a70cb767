#include "CPostStoryShares.h"

#include <algorithm>
#include <cmath>

#include "CDBDoc.h"
#include "CDBLib.h"
#include "CStoryResultPost.h"
#include "zyn_db.h"
#include "zyn_post.h"

namespace {

// The current document's unit factor from the stored unit of a code.
double ToCurrent(int nCode) { return 1.0 / CDBDoc::m_pDBDoc->GetUnitCtrl()->GetConvertFactorCurrent(nCode); }

const CClassPStor* PostStories() { return CDBDoc::m_pDBDoc->GetMDBCtrl()->GetDBPost()->Get<CClassPStor>(); }

// The DBSQ_SHEAR components of a direction: columns, walls, braces.
struct Parts {
  double dFrame, dWall, dBrace;
};
Parts PartsOf(const DBStoryShearRow& r, int d) { return {r.shear[3 * d], r.shear[3 * d + 1], r.shear[3 * d + 2]}; }

}  // namespace

DBStorySystemCode DBStorySystemOf(const CDBDoc* pDoc) {
  if (CClassMctl::GetCurrent().nModelType == 203) return DBSS_NONE;
  switch (DBStructureKindOf(pDoc)) {
    case DBSK_WALL: return DBSS_WALL;
    case DBSK_FRAME_WALL: return DBSS_FRAME_WALL;
    default: return DBSS_FRAME;
  }
}

int DBOtmSystemKind(DBStorySystemCode code) {
  switch (code) {
    case DBSS_WALL: return 0;
    case DBSS_FRAME: return 1;
    case DBSS_NONE: return 2;
    default: return 3;
  }
}

int CStoryResultPost::GetSFR(int nLoadType, UINT nLoadKey, CArray<T_PSSFR_D>& out) {
  out.RemoveAll();
  T_PLCOM_D comb;
  DBStoryShearRows rows;
  if (!DBCaseStoryShears(nLoadType, nLoadKey, comb, rows)) {
    Log("GetSFR", &comb, 0, 0);
    return 0;
  }
  const double toForce = ToCurrent(DBU_FORCE);
  const DBStorySystemCode code = DBStorySystemOf(CDBDoc::m_pDBDoc);
  const int d = rows.nDir;
  int nSeq = 0;
  for (const auto& [nMdul, list] : rows.byModule)
    for (const DBStoryShearRow& r : list) {
      const T_PSTOR_D* ps = PostStories()->Find(r.nStory);
      T_PSSFR_D rec;
      rec.nSeq = ++nSeq;
      rec.nMdulK = nMdul;
      rec.nStorK = r.nStory;
      rec.dLevel = ps->dLevel + ps->dHeight;
      const double V = r.Shear(d);
      const Parts p = PartsOf(r, d);
      rec.dShear = std::fabs(V) * toForce;
      rec.nSystem = code;
      // Slabs are no elements of the analysis: they carry no share.
      if (V != 0.0) {
        rec.dFrameShare = (p.dFrame + p.dBrace) / V;
        rec.dWallShare = p.dWall / V;
        rec.dBraceShare = p.dBrace / V;
      }
      rec.dWallCoef = rec.dFrameShare + rec.dWallShare + rec.dSlabShare;
      out.Add(rec);
    }
  Log("GetSFR", &comb, out.GetSize() ? 1 : 0, out.GetSize());
  return out.GetSize() ? 1 : 0;
}

int CStoryResultPost::Get02Q0(int nLoadType, UINT nLoadKey, CArray<T_PS02Q_D>& out) {
  out.RemoveAll();
  T_PLCOM_D comb;
  DBStoryShearRows rows;
  if (!DBCaseStoryShears(nLoadType, nLoadKey, comb, rows)) {
    Log("Get02Q0", &comb, 0, 0);
    return 0;
  }
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  const double toForce = ToCurrent(DBU_FORCE);
  const DBStorySystemCode code = DBStorySystemOf(pDoc);
  const bool b015 = CClassMctl::IsApply_015Q0_Max(), b025 = !b015 && CClassMctl::IsApply_025Q0_18Vfmax();
  const double kQ = b025 ? 0.25 : 0.2, kV = b025 ? 1.8 : 1.5;
  // The user's factors of the case, by story.
  CMap<UINT, UINT, double, double> factors;
  int nCombType = 0;
  const CClassQchk* pQchk = pDoc->GetMDBCtrl()->GetModelDB()->Get<CClassQchk>();
  if (pQchk && CDBLib::GetLoadCombTypeByLoadCaseType(nLoadType, nCombType))
    pQchk->GetFactorByLoadCase(nCombType, nLoadKey, factors);
  const int d = rows.nDir;
  int nSeq = 0;
  for (const auto& [nMdul, list] : rows.byModule) {
    if (list.empty()) continue;
    // The frame shear of a story: its columns' shear, positive along the
    // story's shear.
    auto frameShear = [&](const DBStoryShearRow& r) {
      const double V = r.Shear(d);
      return (V < 0 ? -1.0 : 1.0) * PartsOf(r, d).dFrame * toForce;
    };
    const double dQ0 = std::fabs(list.back().Shear(d)) * toForce;
    double dVfMax = frameShear(list.front());
    for (const DBStoryShearRow& r : list) dVfMax = std::max(dVfMax, frameShear(r));
    for (const DBStoryShearRow& r : list) {
      T_PS02Q_D rec;
      rec.nSeq = ++nSeq;
      rec.nMdulK = nMdul;
      rec.nStorK = r.nStory;
      rec.dQ0 = dQ0;
      rec.dVfMax = dVfMax;
      rec.dFrameShear = frameShear(r);
      rec.dQ = kQ * dQ0;
      rec.dVmax = kV * dVfMax;
      rec.dMin = std::min(rec.dQ, rec.dVmax);
      if (b015) rec.dMin = std::max(rec.dMin, 0.15 * dQ0);
      double f = 0.0;
      if (factors.Lookup(r.nStory, f) && f > 0) rec.dUserFactor = f;
      rec.nNoResult = code == DBSS_NONE || dQ0 == 0.0;
      // The adjustment is the dual system's: earthquake cases of a model
      // with frames and walls.
      if (!rows.bSeismic || code != DBSS_FRAME_WALL) rec.nRemark = 2;
      else rec.nRemark = rec.dFrameShear >= rec.dMin ? 0 : 1;
      out.Add(rec);
    }
  }
  Log("Get02Q0", &comb, out.GetSize() ? 1 : 0, out.GetSize());
  return out.GetSize() ? 1 : 0;
}

int CStoryResultPost::GetOTM(int nLoadType, UINT nLoadKey, CArray<T_PSOTM_D>& out) {
  out.RemoveAll();
  T_PLCOM_D comb;
  DBStoryShearRows rows;
  if (!DBCaseStoryShears(nLoadType, nLoadKey, comb, rows)) {
    Log("GetOTM", &comb, 0, 0);
    return 0;
  }
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  const double toMoment = ToCurrent(DBU_MOMENT);
  const int nKind = DBOtmSystemKind(DBStorySystemOf(pDoc));
  const int d = rows.nDir;
  int nSeq = 0;
  for (const auto& [nMdul, list] : rows.byModule)
    for (const DBStoryShearRow& r : list) {
      std::vector<double> m;
      if (!DBStoryCompose(pDoc, comb, DBSQ_OTM, r.nStory, m)) continue;
      const T_PSTOR_D* ps = PostStories()->Find(r.nStory);
      T_PSOTM_D rec;
      rec.nSeq = ++nSeq;
      rec.nMdulK = nMdul;
      rec.nStorK = r.nStory;
      rec.dLevel = ps->dLevel + ps->dHeight;   // the story's level, as every story table shows it
      rec.dFrame = m[3 * d] * toMoment;
      rec.dWall = m[3 * d + 1] * toMoment;
      rec.dSum = rec.dFrame + rec.dWall2 + rec.dWall + rec.dSlabStair;
      if (rec.dSum != 0.0) {
        rec.dColumnRatio = rec.dFrame / rec.dSum;
        rec.dWall2Ratio = rec.dWall2 / rec.dSum;
        rec.dWallRatio = (rec.dWall + rec.dWall2) / rec.dSum;
      }
      rec.d05Ratio = rec.dColumnRatio / kDBOtmFrameLimit;
      rec.nSystemKind = nKind;
      if (nKind == 1 || nKind == 2 || rec.dSum == 0.0) rec.nCheck = 2;
      else rec.nCheck = rec.dColumnRatio <= kDBOtmFrameLimit ? 1 : 0;
      out.Add(rec);
    }
  Log("GetOTM", &comb, out.GetSize() ? 1 : 0, out.GetSize());
  return out.GetSize() ? 1 : 0;
}
