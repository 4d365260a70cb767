#include "CPostDrifts.h"

#include <algorithm>
#include <cmath>

#include "CDBDoc.h"
#include "CStoryResult.h"
#include "CStoryResultPost.h"
#include "zyn_db.h"
#include "zyn_post.h"

namespace {

// x of the allowable angle 1/x: per mode, ordinary stories of a frame, a
// frame with walls and a wall structure, then frame-supported stories.
struct DriftLimits {
  double dFrame, dFrameWall, dWall, dTransfer;
};
constexpr DriftLimits kLimits[] = {
    {550, 800, 1000, 1000},  // DBDL_RATIO
    {550, 800, 1000, 1000},  // DBDL_ELASTIC
    {50, 100, 120, 120},     // DBDL_PLASTIC
};
constexpr int kModes = (int)(sizeof(kLimits) / sizeof(kLimits[0]));

// Whether a load entry carries a lateral load: anything but static cases
// of types other than wind ("W") and earthquake ("E"), and combinations of
// those alone.
bool IsLateral(CDataBase* db, const T_PLCOM_D& comb, int nDepth) {
  if (nDepth > kLcomMaxDepth) return false;
  const CClassPLcom* pLcom = db->Get<CClassPLcom>();
  const CClassPStld* pStld = db->Get<CClassPStld>();
  for (const T_PLCOM_COMP& c : comb.aComp) {
    if (T_PLCOM_D::IsCombKind(c.nKind)) {
      const T_PLCOM_D* inner = pLcom ? pLcom->Find(c.nKey) : nullptr;
      if (inner && IsLateral(db, *inner, nDepth + 1)) return true;
    } else if (c.nKind == 1) {
      const T_PSTLD_D* p = pStld ? pStld->Find(c.nKey) : nullptr;
      if (p && (p->strType == "W" || p->strType == "E")) return true;
    } else {
      return true;
    }
  }
  return false;
}

// Whether the model's story is frame-supported.
bool IsTransfer(CDataBase* model, UINT nStory) {
  const CClassStor* pStor = model ? model->Get<CClassStor>() : nullptr;
  const T_STOR_D* p = pStor ? pStor->Find(nStory) : nullptr;
  return p && p->nTransfer != 0;
}

}  // namespace

DBStructureKind DBStructureKindOf(const CDBDoc* pDoc) {
  CDataBase* model = DBModelOf(pDoc);
  const CClassMemb* pMemb = model ? model->Get<CClassMemb>() : nullptr;
  if (!pMemb) return DBSK_FRAME;
  bool bColumns = false, bWalls = false;
  for (const auto& [key, m] : pMemb->GetRecords()) {
    bColumns = bColumns || CClassMemb::IsColumn(m.nType);
    bWalls = bWalls || CClassMemb::IsWall(m.nType);
  }
  if (!bWalls) return DBSK_FRAME;
  return bColumns ? DBSK_FRAME_WALL : DBSK_WALL;
}

double DBAllowDriftX(int nMode, DBStructureKind kind, bool bTransfer) {
  if (nMode < 0 || nMode >= kModes) return 0.0;
  const DriftLimits& l = kLimits[nMode];
  if (bTransfer) return l.dTransfer;
  return kind == DBSK_WALL ? l.dWall : kind == DBSK_FRAME_WALL ? l.dFrameWall : l.dFrame;
}

BOOL DBCalcAllowDrift(const CDBDoc* pDoc, T_STOR_DFT_PARAM& param, int nMode) {
  if (nMode < 0 || nMode >= kModes) return FALSE;
  const DBStructureKind kind = DBStructureKindOf(pDoc);
  param.dAllowX = DBAllowDriftX(nMode, kind, false);
  param.dTransferAllowX = DBAllowDriftX(nMode, kind, true);
  param.dAllowAngle = 1.0 / param.dAllowX;
  param.dTransferAllowAngle = 1.0 / param.dTransferAllowX;
  return TRUE;
}

bool DBDriftExceeds(double dAngle, double dAllowX) { return dAllowX > 0 && std::fabs(dAngle) - 1.0 / dAllowX > 1e-10; }

// ---- Readers ---------------------------------------------------------------------

int CStoryResult::CalcAlwAngle4DFT(T_STOR_DFT_PARAM& param, int nMode) {
  const int nResult = DBCalcAllowDrift(CDBDoc::m_pDBDoc, param, nMode) ? 1 : 0;
  Log("CalcAlwAngle4DFT", nullptr, nResult, 0);
  if (LogOn()) {
    CStoryCall& c = GetCallLog().back();
    c.nDriftMode = nMode;
    c.dAllowDriftX = param.dAllowX;
    c.dTransferAllowDriftX = param.dTransferAllowX;
  }
  return nResult;
}

int CStoryResultPost::GetDFT(int nLoadType, UINT nLoadKey, CArray<T_PDFT_D>& out) {
  out.RemoveAll();
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  CDataBase* db = DBPostOf(pDoc);
  T_PLCOM_D comb;
  T_STOR_DFT_PARAM limits;
  DBCalcAllowDrift(pDoc, limits, DBDL_RATIO);
  auto log = [&](int nResult) {
    Log("GetDFT", &comb, nResult, out.GetSize());
    if (!LogOn()) return;
    CStoryCall& c = GetCallLog().back();
    c.nDriftMode = DBDL_RATIO;
    c.dAllowDriftX = limits.dAllowX;
    c.dTransferAllowDriftX = limits.dTransferAllowX;
  };
  if (!db || !DBStoriesOf(pDoc) || !pDoc->GetPostCtrl()->MakeLoadComb((UINT)nLoadType, nLoadKey, comb)) {
    log(0);
    return 0;
  }
  const CPostStories& st = *DBStoriesOf(pDoc);
  const double toLength = 1.0 / pDoc->GetUnitCtrl()->GetConvertFactorCurrent(DBU_LENGTH);
  const CClassPStor* pStor = db->Get<CClassPStor>();
  const CClassPMdul* pMdul = db->Get<CClassPMdul>();
  CDataBase* model = DBModelOf(pDoc);
  CArray<UINT> stories;
  pStor->GetKeyListReverse(stories);
  CArray<UINT> modules;
  pMdul->GetKeyList(modules);
  const bool bLateral = IsLateral(db, comb, 0);

  int nSeq = 0;
  bool bAny = false;
  for (UINT nMdul : modules) {
    // The module's rows, then the case's direction: the one of the larger
    // sum of first-form drifts (the top's displacement over the base).
    std::vector<std::pair<UINT, std::vector<double>>> rows;
    double dSum[2] = {0, 0};
    for (UINT nStory : stories) {
      const T_PSTOR_D* ps = pStor->Find(nStory);
      if (!ps || ps->nMdulK != nMdul || st.IsBase(nStory)) continue;
      std::vector<double> v;
      if (DBStoryCompose(pDoc, comb, DBSQ_DRIFT, nStory, v)) {
        dSum[0] += v[0];
        dSum[1] += v[1];
        bAny = true;
      }
      rows.emplace_back(nStory, std::move(v));
    }
    const int dir = std::fabs(dSum[1]) > std::fabs(dSum[0]) ? 1 : 0;
    for (const auto& [nStory, v] : rows) {
      const T_PSTOR_D* ps = pStor->Find(nStory);
      T_PDFT_D rec;
      rec.nSeq = ++nSeq;
      rec.nMdulK = nMdul;
      rec.nStorK = nStory;
      rec.nTransfer = IsTransfer(model, nStory) ? 1 : 0;
      // The story table's records are in the current units, the drift rows
      // in m.
      rec.dHeight = ps->dHeight;
      const double dHeight = ps->dHeight / toLength;
      rec.nDir = dir;
      rec.bHasData = !v.empty() && dHeight > 0 ? 1 : 0;
      if (rec.bHasData) {
        const double d1 = v[dir];
        // A combination's second form is its cases' governing lines
        // combined; it is never below the first form.
        double d2 = v[2 + dir];
        if (std::fabs(d2) < std::fabs(d1)) d2 = d1;
        rec.dDrift = d1 * toLength;
        rec.dAngle = d1 / dHeight;
        rec.dDrift2 = d2 * toLength;
        rec.dAngle2 = d2 / dHeight;
        rec.dAllowX2 = rec.nTransfer ? limits.dTransferAllowX : limits.dAllowX;
        if (!bLateral) {
          rec.nStatus2 = 2;
        } else {
          rec.dRatio2 = std::fabs(rec.dAngle2) * rec.dAllowX2;
          rec.nStatus2 = DBDriftExceeds(rec.dAngle2, rec.dAllowX2) ? 1 : 0;
        }
      }
      out.Add(rec);
    }
  }
  if (!bAny) out.RemoveAll();
  log(out.GetSize() ? 1 : 0);
  return out.GetSize() ? 1 : 0;
}
