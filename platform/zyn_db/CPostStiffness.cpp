#include "CPostStiffness.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "CDBDoc.h"
#include "CPostStoryChecks.h"
#include "CSectUtil.h"
#include "CStoryDataCalc.h"
#include "CStoryResultPost.h"
#include "zyn_db.h"
#include "zyn_post.h"

namespace {

// The size of a story's drift in a direction (stored m): the first form of
// its "drift" row, else (the spectrum cases) the drift at its centre of
// mass of its "torsion" row; 0 without either.
double StoryDrift(const CDBDoc* pDoc, const T_PLCOM_D& comb, UINT nStory, int nDir) {
  std::vector<double> v;
  if (DBStoryCompose(pDoc, comb, DBSQ_DRIFT, nStory, v) && (size_t)nDir < v.size()) return std::fabs(v[(size_t)nDir]);
  if (DBStoryCompose(pDoc, comb, DBSQ_TORSION, nStory, v) &&
      (size_t)(DBTQ_PER_DIR * nDir + DBTQ_MASS_CENTRE_DRIFT) < v.size())
    return std::fabs(v[(size_t)(DBTQ_PER_DIR * nDir + DBTQ_MASS_CENTRE_DRIFT)]);
  return 0.0;
}

// A value against references: the mean of the valid ones among the first
// n; false when none of the first n exists or one of them is not valid.
struct Ref {
  double d;
  bool bValid;
};
bool MeanOf(const std::vector<Ref>& above, size_t n, double& dMean) {
  if (above.empty()) return false;
  n = std::min(n, above.size());
  double s = 0;
  for (size_t k = 0; k < n; ++k) {
    if (!above[k].bValid) return false;
    s += above[k].d;
  }
  dMean = s / (double)n;
  return dMean > 0;
}

// The model's story above nStory in its module: the one with the lowest
// level above nStory's (post stories); 0 without.
UINT StoryAbove(const CClassPStor& stor, UINT nStory) {
  const T_PSTOR_D* s = stor.Find(nStory);
  if (!s) return 0;
  UINT nBest = 0;
  double dBest = 0;
  for (const auto& [key, r] : stor.GetRecords()) {
    if (r.nMdulK != s->nMdulK || r.dLevel <= s->dLevel + 1e-9) continue;
    if (!nBest || r.dLevel < dBest) {
      nBest = key;
      dBest = r.dLevel;
    }
  }
  return nBest;
}

// The case's largest story shear, either direction, any story: the
// measure a story's shear along a direction is loaded against.
double LargestShear(const DBStoryShearRows& rows) {
  double d = 0;
  for (const auto& [nMdul, list] : rows.byModule)
    for (const DBStoryShearRow& row : list)
      for (int k = 0; k < 2; ++k) d = std::max(d, std::fabs(row.Shear(k)));
  return d;
}

}  // namespace

double DBShearStiffLimit(int bSwitch1, int bSwitch2) {
  return bSwitch1 == 0 && bSwitch2 == 0 ? kDBShearStiffLimitLoose : kDBShearStiffLimit;
}

bool DBModelWithoutWalls(const CDBDoc* pDoc) {
  CDataBase* model = pDoc ? const_cast<CDBDoc*>(pDoc)->GetMDBCtrl()->GetModelDB() : nullptr;
  const CClassMemb* pMemb = model ? model->Get<CClassMemb>() : nullptr;
  if (!pMemb) return true;
  for (const auto& [key, m] : pMemb->GetRecords())
    if (CClassMemb::IsWall(m.nType)) return false;
  return true;
}

double DBStoryShearStiffness(const CDBDoc* pDoc, UINT nStory, int nDir) {
  CDataBase* model = pDoc ? const_cast<CDBDoc*>(pDoc)->GetMDBCtrl()->GetModelDB() : nullptr;
  const CClassMemb* pMemb = model ? model->Get<CClassMemb>() : nullptr;
  const CClassPont* pPont = model ? model->Get<CClassPont>() : nullptr;
  if (!pMemb || !pPont) return 0.0;
  const CClassSect* pSect = model->Get<CClassSect>();
  const CClassThik* pThik = model->Get<CClassThik>();
  const CClassMatl* pMatl = model->Get<CClassMatl>();
  double dGA = 0.0;
  for (const auto& [key, m] : pMemb->GetRecords()) {
    if (m.nStorK != nStory || m.aNodeK.GetSize() < 2) continue;
    const bool bColumn = m.nType == MT_COLUMN || m.nType == MT_WALLCOLUMN;
    const bool bWall = CClassMemb::IsWall(m.nType);
    if (!bColumn && !bWall) continue;
    UINT nMatl = 0;
    int nFromStory = 0;
    pMemb->GetAppliedMatlKey(key, nMatl, nFromStory, nullptr, nullptr, (const T_MCTL_D*)nullptr, nullptr);
    const T_MATL_D* pm = pMatl ? pMatl->Find(nMatl) : nullptr;
    if (!pm || pm->all1.dElast <= 0) continue;
    double G = pm->all1.dElast / (2.0 * (1.0 + pm->all1.dPoisson));
    double dArea = 0.0;
    if (bColumn) {
      const T_SECT_D* ps = pSect ? pSect->Find(m.nPropK) : nullptr;
      if (!ps) continue;
      // A steel-reinforced-concrete section is one material of the
      // transformed modulus, as the analysis and the story stiffness take it.
      CSectUtil::SrcTransformed t;
      std::string why;
      if (ps->nCategory == 2 && CSectUtil::CalcSrcTransformed(*ps, *pm, t, why)) G = t.dE / (2.0 * (1.0 + t.dNu));
      const T_SECT_STIFFNESS& st = ps->part1.base1.stiff;
      dArea = nDir ? st.dAsz : st.dAsy;
    } else {
      double t = 0;
      if (!pThik || !pThik->GetThikForThikName(m.nPropK, t)) continue;
      const T_PONT_D p = pPont->Get3DPos(m.aNodeK[0]), q = pPont->Get3DPos(m.aNodeK[1]);
      dArea = t * std::fabs(nDir ? q.dY - p.dY : q.dX - p.dX);
    }
    dGA += G * dArea;
  }
  return dGA;
}

// ---- Stiffness irregularity -----------------------------------------------------

int CStoryResultPost::CheckSIC_ForFrameStruct() const {
  if (s_nFrameStructAnswer >= 0) return s_nFrameStructAnswer;
  return DBModelWithoutWalls(CDBDoc::m_pDBDoc) ? 1 : 0;
}

int CStoryResultPost::GetSIC(int nLoadType, UINT nLoadKey, CArray<T_PSSIC_D>& out) {
  out.RemoveAll();
  T_PLCOM_D comb;
  DBStoryShearRows rows;
  if (!DBCaseStoryShears(nLoadType, nLoadKey, comb, rows)) {
    Log("GetSIC", &comb, 0, 0);
    return 0;
  }
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  const CClassPStor* pStor = pDoc->GetMDBCtrl()->GetDBPost()->Get<CClassPStor>();
  const CUnitCtrl* pUnit = pDoc->GetUnitCtrl();
  const double toForce = 1.0 / pUnit->GetConvertFactorCurrent(DBU_FORCE);
  const double toLength = 1.0 / pUnit->GetConvertFactorCurrent(DBU_LENGTH);
  const bool bFrame = CheckSIC_ForFrameStruct() != 0;
  const int d = rows.nDir;
  int nSeq = 0;
  for (const auto& [nMdul, list] : rows.byModule) {
    // The stories above, nearest first: K, K h and V / theta.
    std::vector<Ref> aboveK, aboveKh, aboveKt;
    for (const DBStoryShearRow& row : list) {
      const T_PSTOR_D* ps = pStor->Find(row.nStory);
      T_PSSIC_D r;
      r.nSeq = ++nSeq;
      r.nMdulK = nMdul;
      r.nStorK = row.nStory;
      r.dHeight = ps ? ps->dHeight : 0.0;
      r.dLevel = ps ? ps->dLevel + ps->dHeight : 0.0;
      const double V = std::fabs(row.Shear(d)) * toForce;
      const double D = StoryDrift(pDoc, comb, row.nStory, d) * toLength;
      const bool bV = V > 0, bD = D > 0, bH = r.dHeight > 0;
      const int nBase = !bD && !bV ? 4 : !bD ? 3 : !bV ? 5 : 0;
      const bool bK = bV && bD;
      const double K = bK ? V / D : 0.0;
      const double theta = bD && bH ? D / r.dHeight : 0.0;
      const bool bKt = bV && theta > 0;
      const double Kt = bKt ? V / theta : 0.0;

      // The frame structure's set.
      r.dDrift = D;
      r.dShear = V;
      r.dStiff = K;
      r.bNoStiff = !bK;
      r.bNoKU1 = !MeanOf(aboveK, 1, r.dKU1);
      r.bNoKU123 = !MeanOf(aboveK, 3, r.dKU123);
      if (bK && !r.bNoKU1) r.dRatio1 = K / r.dKU1;
      if (bK && !r.bNoKU123) r.dRatio2 = K / r.dKU123;
      if (nBase) r.nStatus = nBase;
      else if (aboveK.empty()) r.nStatus = 2;
      else if (r.bNoKU1) r.nStatus = 2;
      else r.nStatus = r.dRatio1 < kDBStiffRatioAbove || (!r.bNoKU123 && r.dRatio2 < kDBStiffRatioThree) ? 1 : 0;

      // The drift-angle set.
      r.dTheta = theta;
      r.bNoTheta = !(theta > 0);
      r.bNoThetaStiff1 = !MeanOf(aboveKt, 1, r.dThetaStiff1);
      r.bNoThetaStiff123 = !MeanOf(aboveKt, 3, r.dThetaStiff123);
      if (bKt && !r.bNoThetaStiff1) r.dThetaRatio1 = Kt / r.dThetaStiff1;
      if (bKt && !r.bNoThetaStiff123) r.dThetaRatio2 = Kt / r.dThetaStiff123;
      if (r.bNoTheta) r.nThetaStatus = 3;
      else if (!bV) r.nThetaStatus = 5;
      else if (r.bNoThetaStiff1) r.nThetaStatus = 2;
      else
        r.nThetaStatus = r.dThetaRatio1 < kDBStiffRatioAbove ||
                                 (!r.bNoThetaStiff123 && r.dThetaRatio2 < kDBStiffRatioThree)
                             ? 1
                             : 0;

      // The set of structures with walls.
      r.dAngle = theta;
      r.dAngleShear = V;
      r.dAngleStiff = K;
      double dKhAbove = 0.0;
      const bool bAbove = MeanOf(aboveKh, 1, dKhAbove);
      r.dStiffAbove = bAbove && !aboveK.empty() ? aboveK[0].d : 0.0;
      r.bNoAngleStiff = !bK || !bH || !bAbove;
      if (!r.bNoAngleStiff) r.dAngleRatio = K * r.dHeight / dKhAbove;
      if (nBase) r.nAngleStatus = nBase;
      else if (!bAbove) r.nAngleStatus = 2;
      else r.nAngleStatus = r.dAngleRatio < kDBStiffHeightRatio ? 1 : 0;

      r.bHighlight = (bFrame ? r.nStatus : r.nAngleStatus) == 1 ? 1 : 0;
      aboveK.insert(aboveK.begin(), Ref{K, bK});
      aboveKh.insert(aboveKh.begin(), Ref{K * r.dHeight, bK && bH});
      aboveKt.insert(aboveKt.begin(), Ref{Kt, bKt});
      out.Add(r);
    }
  }
  Log("GetSIC", &comb, out.GetSize() ? 1 : 0, out.GetSize());
  return out.GetSize() ? 1 : 0;
}

// ---- Shear stiffness and drift per unit shear of the check records ----------

int CPostCtrl::GetTRST(CArray<_TRST_STLD_BN>& out) {
  out.RemoveAll();
  CDBDoc* pDoc = m_pDoc;
  CDataBase* post = pDoc ? pDoc->GetMDBCtrl()->GetDBPost() : nullptr;
  const CPostResults* res = pDoc ? pDoc->GetMDBCtrl()->GetPostResults() : nullptr;
  const CClassPSict* pSict = post ? post->Get<CClassPSict>() : nullptr;
  const CClassPStor* pStor = post ? post->Get<CClassPStor>() : nullptr;
  if (!pSict || !pStor) return 0;
  const CUnitCtrl* pUnit = pDoc->GetUnitCtrl();
  const double fForce = pUnit->GetConvertFactorCurrent(DBU_FORCE);
  const double fLength = pUnit->GetConvertFactorCurrent(DBU_LENGTH);
  auto height = [&](UINT nStory) {
    const T_PSTOR_D* s = pStor->Find(nStory);
    return s ? s->dHeight * fLength : 0.0;
  };
  // Drift per unit shear (m per kN) of a static case's stored rows.
  auto flexibility = [&](UINT nLoadKey, UINT nStory, int nDir) {
    const DBStoryCase* c = res ? res->Stories().Find(1, nLoadKey) : nullptr;
    if (!c) return 0.0;
    const auto drift = c->rows[DBSQ_DRIFT].find(nStory);
    const auto shear = c->rows[DBSQ_SHEAR].find(nStory);
    if (drift == c->rows[DBSQ_DRIFT].end() || shear == c->rows[DBSQ_SHEAR].end()) return 0.0;
    if (drift->second.size() < 2 || shear->second.size() < 6) return 0.0;
    const double V = std::fabs(shear->second[(size_t)(3 * nDir)] + shear->second[(size_t)(3 * nDir + 1)] +
                               shear->second[(size_t)(3 * nDir + 2)]);
    return V > 0 ? std::fabs(drift->second[(size_t)nDir]) / V : 0.0;
  };
  for (const auto& [key, r] : pSict->GetRecords()) {
    _TRST_STLD_BN v;
    const UINT nAbove = StoryAbove(*pStor, r.nStorK);
    const int nDir = r.nDir ? 1 : 0;
    v.dHeight1 = height(r.nStorK);
    v.dHeight2 = nAbove ? height(nAbove) : 0.0;
    if (r.nKind == 0 && r.nVariant == 2) {
      const UINT nCase = r.nLoadK1 ? r.nLoadK1 : r.nLoadK2;
      v.dValue1 = flexibility(nCase, r.nStorK, nDir);
      v.dValue2 = nAbove ? flexibility(nCase, nAbove, nDir) : 0.0;
    } else {
      v.dValue1 = DBStoryShearStiffness(pDoc, r.nStorK, nDir) * fForce;
      v.dValue2 = nAbove ? DBStoryShearStiffness(pDoc, nAbove, nDir) * fForce : 0.0;
    }
    out.Add(v);
  }
  return out.GetSize() ? 1 : 0;
}

int CStoryDataCalc::GetStiffness(int nLoadType, UINT nLoadKey, CArray<T_STOR_DFT>& out) {
  out.RemoveAll();
  T_PLCOM_D comb;
  DBStoryShearRows rows;
  if (!DBCaseStoryShears(nLoadType, nLoadKey, comb, rows)) {
    Log("GetStiffness", &comb, 0, 0);
    return 0;
  }
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  CDataBase* db = pDoc->GetMDBCtrl()->GetDBPost();
  const CClassPStor* pStor = db->Get<CClassPStor>();
  const CClassPMdul* pMdul = db->Get<CClassPMdul>();
  const CUnitCtrl* pUnit = pDoc->GetUnitCtrl();
  const double toForce = 1.0 / pUnit->GetConvertFactorCurrent(DBU_FORCE);
  const double toLength = 1.0 / pUnit->GetConvertFactorCurrent(DBU_LENGTH);
  const double dLoaded = kDBLoadedShearShare * LargestShear(rows);
  for (const auto& [nMdul, list] : rows.byModule)
    for (const DBStoryShearRow& row : list) {
      const T_PSTOR_D* ps = pStor->Find(row.nStory);
      const T_PMDUL_D* pm = pMdul ? pMdul->Find(nMdul) : nullptr;
      T_STOR_DFT r;
      r.nMdulK = nMdul;
      r.strMdulName = pm ? pm->strName : CString();
      r.strStorName = ps ? ps->strName : CString();
      r.dLevel = ps ? (ps->dLevel + ps->dHeight) * toLength : 0.0;   // the story's level, as every story table shows it
      r.dHeight = ps ? ps->dHeight * toLength : 0.0;
      double* drift[2] = {&r.dDriftX, &r.dDriftY};
      double* stiff[2] = {&r.dStiffX, &r.dStiffY};
      for (int d = 0; d < 2; ++d) {
        const double D = StoryDrift(pDoc, comb, row.nStory, d) * toLength;
        const double V = std::fabs(row.Shear(d)) * toForce;
        const bool bLoaded = std::fabs(row.Shear(d)) >= dLoaded && dLoaded > 0;
        *drift[d] = D;
        *stiff[d] = !bLoaded ? T_STOR_DFT::kUnloaded : D > 0 && V > 0 ? V / D : -1.0;
      }
      out.Add(r);
    }
  Log("GetStiffness", &comb, out.GetSize() ? 1 : 0, out.GetSize());
  return out.GetSize() ? 1 : 0;
}
