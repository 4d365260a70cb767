// The story readers of the linear time histories: story shears and drifts
// from the stored peaks of each history ("thShear", "thDrift" of the story
// results), and the check of the histories' base shears against the
// response-spectrum case of their direction.
#include <algorithm>
#include <cmath>

#include "CDBDoc.h"
#include "CPostCtrl.h"
#include "CStoryResult.h"
#include "zyn_db.h"
#include "zyn_post.h"

namespace {

// A history's peak rows: n largest, n smallest, their times. Scaled by a
// factor (a negative one swaps largest and smallest, times with them).
std::vector<double> Scaled(const std::vector<double>& v, int n, double f) {
  std::vector<double> out(v);
  for (int k = 0; k < n; ++k) {
    const bool bSwap = f < 0;
    out[k] = f * v[bSwap ? n + k : k];
    out[n + k] = f * v[bSwap ? k : n + k];
    out[2 * n + k] = v[bSwap ? 3 * n + k : 2 * n + k];
    out[3 * n + k] = v[bSwap ? 2 * n + k : 3 * n + k];
  }
  return out;
}

// Where a history reader reads: the document's post database and story
// results, and the history of a combination of one history component with
// its factor (null for any other combination or without results).
struct HistoryRead {
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  CDataBase* db = DBPostOf(pDoc);
  const CPostStories* st = DBStoriesOf(pDoc);
  double dFactor = 1.0;
  const DBStoryCase* sc = nullptr;
  explicit HistoryRead(const T_PLCOM_D& comb, int nKind = 5) {
    if (db && st && comb.aComp.GetSize() == 1 && comb.aComp[0].nKind == nKind) {
      dFactor = comb.aComp[0].dFactor;
      sc = st->Find(nKind, comb.aComp[0].nKey);
    }
  }
};

// Component k of a peak row of n components under a value type: 1 the
// largest, -1 the smallest, 0 the larger in size (the smallest only when
// strictly larger); with its time.
std::pair<double, double> Peak(const std::vector<double>& v, int n, int k, int nValueType) {
  const std::pair<double, double> mx{v[k], v[2 * n + k]}, mn{v[n + k], v[3 * n + k]};
  if (nValueType == -1) return mn;
  if (nValueType == 0) return std::fabs(mn.first) > std::fabs(mx.first) ? mn : mx;
  return mx;
}

}  // namespace

int CStoryResult::GetSHR4TH(const T_PLCOM_D& comb, CArray<T_TSHR_D>& out) {
  out.RemoveAll();
  const HistoryRead h(comb);
  CDBDoc* pDoc = h.pDoc;
  const double f = h.dFactor;
  const DBStoryCase* sc = h.sc;
  if (!sc) {
    Log("GetSHR4TH", &comb, 0, 0);
    return 0;
  }
  const double toForce = DBToCurrent(pDoc, DBU_FORCE), toLength = DBToCurrent(pDoc, DBU_LENGTH);
  const auto& rows = sc->rows[DBSQ_TH_SHEAR];
  int nSeq = 0;
  DBForEachStory(*h.db, h.st, [&](UINT nStory, const T_PSTOR_D& s, const T_PMDUL_D* pm) {
    const auto it = rows.find(nStory);
    if (it == rows.end()) return;
    const std::vector<double> v = Scaled(it->second, 2, f);
    T_TSHR_D rec;
    rec.nSeq = ++nSeq;
    rec.strMdulName = pm ? pm->strName : CString();
    rec.strStorName = s.strName;
    rec.dLevel = (s.dLevel + s.dHeight) * toLength;
    rec.dMaxX = v[0] * toForce;
    rec.dMaxY = v[1] * toForce;
    rec.dMinX = v[2] * toForce;
    rec.dMinY = v[3] * toForce;
    rec.dMaxXTime = v[4];
    rec.dMaxYTime = v[5];
    rec.dMinXTime = v[6];
    rec.dMinYTime = v[7];
    out.Add(rec);
  });
  Log("GetSHR4TH", &comb, out.GetSize() ? 1 : 0, out.GetSize());
  return out.GetSize() ? 1 : 0;
}

int CStoryResult::GetDFT4TH(const T_PLCOM_D& comb, int nValueType, CArray<T_DRFT_D>& out) {
  return HistoryDrifts("GetDFT4TH", comb, 5, nValueType, -1, out);
}

int CStoryResult::HistoryDrifts(const char* pszCall, const T_PLCOM_D& comb, int nKind, int nValueType, int nDir,
                                CArray<T_DRFT_D>& out) {
  out.RemoveAll();
  const HistoryRead h(comb, nKind);
  CDBDoc* pDoc = h.pDoc;
  const double f = h.dFactor;
  const DBStoryCase* sc = h.sc;
  auto log = [&](int nResult) { LogDrift(pszCall, &comb, nResult, out.GetSize()); };
  if (!sc) {
    log(0);
    return 0;
  }
  const double toLength = DBToCurrent(pDoc, DBU_LENGTH);
  CDataBase* model = pDoc->GetMDBCtrl()->GetModelDB();
  const CClassStor* pModelStor = model ? model->Get<CClassStor>() : nullptr;
  const auto& rows = sc->rows[DBSQ_TH_DRIFT];
  constexpr int n = 4;
  // Per module its stories' rows; the direction is the given one, else the
  // module's larger summed first form (each story's larger peak in size).
  struct Row {
    UINT nStory;
    const T_PSTOR_D* ps;
    const T_PMDUL_D* pm;
    std::vector<double> v;
  };
  std::map<UINT, std::vector<Row>> byModule;
  std::vector<UINT> order;
  DBForEachStory(*h.db, h.st, [&](UINT nStory, const T_PSTOR_D& s, const T_PMDUL_D* pm) {
    const auto it = rows.find(nStory);
    if (it == rows.end()) return;
    if (!byModule.count(s.nMdulK)) order.push_back(s.nMdulK);
    byModule[s.nMdulK].push_back({nStory, &s, pm, Scaled(it->second, n, f)});
  });
  int nSeq = 0;
  for (UINT nMdul : order) {
    const std::vector<Row>& mrows = byModule[nMdul];
    double dSum[2] = {0, 0};
    for (const Row& r : mrows)
      for (int d = 0; d < 2; ++d) dSum[d] += std::fabs(Peak(r.v, n, d, 0).first);
    const int dir = nDir >= 0 ? nDir : dSum[1] > dSum[0] ? 1 : 0;
    for (const Row& r : mrows) {
      T_DRFT_D rec;
      rec.nSeq = ++nSeq;
      rec.strMdulName = r.pm ? r.pm->strName : CString();
      rec.strStorName = r.ps->strName;
      rec.dHeight = r.ps->dHeight * toLength;
      const T_STOR_D* pModel = pModelStor ? pModelStor->Find(r.nStory) : nullptr;
      rec.dAllowX = pModel && pModel->nTransfer ? m_dTransferAllowDriftX : m_dAllowDriftX;
      for (int b = 0; b < 2; ++b) {
        const int d = b == 0 ? dir : 1 - dir;
        T_DRFT_BASE& blk = rec.block[b];
        blk.nDir = d;
        const auto [d1, t1] = Peak(r.v, n, d, nValueType);
        auto [d2, t2] = Peak(r.v, n, 2 + d, nValueType);
        // The second form is never below the first.
        if (std::fabs(d2) < std::fabs(d1)) {
          d2 = d1;
          t2 = t1;
        }
        FillDriftBlock(blk, d1 * toLength, d2 * toLength, r.ps->dHeight * toLength, rec.dAllowX);
        blk.dTime = t1;
        blk.dTime2 = t2;
      }
      out.Add(rec);
    }
  }
  log(out.GetSize() ? 1 : 0);
  return out.GetSize() ? 1 : 0;
}

void CStoryResult::LogDrift(const char* pszCall, const T_PLCOM_D* pComb, int nResult, int nRecords, int nStep) {
  Log(pszCall, pComb, nResult, nRecords);
  if (!LogOn()) return;
  CStoryCall& c = GetCallLog().back();
  c.dAllowDriftX = m_dAllowDriftX;
  c.dTransferAllowDriftX = m_dTransferAllowDriftX;
  c.dLoadAngle = m_dLoadAngle;
  c.nStep = nStep;
}

void CStoryResult::FillDriftBlock(T_DRFT_BASE& blk, double d1, double d2, double h, double dAllowX) {
  blk.dDrift = d1;
  blk.dAngle = h > 0 ? d1 / h : 0.0;
  blk.nNG = DBDriftExceeds(blk.dAngle, dAllowX) ? 1 : 0;
  blk.dDrift2 = d2;
  blk.dAngle2 = h > 0 ? d2 / h : 0.0;
  blk.dRatio2 = std::fabs(blk.dAngle2) * dAllowX;
  blk.nNG2 = DBDriftExceeds(blk.dAngle2, dAllowX) ? 1 : 0;
}

int CStoryResult::GetSSF_THRS(UINT& nLoadKey, int nFirstSeq, CArray<T_SFTR_D>& out, int nValueType) {
  out.RemoveAll();
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  CDataBase* db = DBPostOf(pDoc);
  const CPostStories* st = DBStoriesOf(pDoc);
  const CClassPThlc* pThlc = db ? db->Get<CClassPThlc>() : nullptr;
  const T_PTHLC_D* pCase = pThlc ? pThlc->Find(nLoadKey) : nullptr;
  T_PLCOM_D named;
  named.strName = pCase ? pCase->strName : CString();
  named.nNo = nLoadKey;
  if (!st || !pCase || !st->Find(5, nLoadKey) || st->Find(5, nLoadKey)->rows[DBSQ_TH_SHEAR].empty()) {
    Log("GetSSF_THRS", &named, 0, 0);
    return 0;
  }
  const double toForce = DBToCurrent(pDoc, DBU_FORCE);
  // The histories of the case's spectrum case (the case alone without
  // one), by key, up to seven, each with its rows.
  const UINT nSplc = pCase->nPSplcK;
  std::vector<std::pair<UINT, const DBStoryCase*>> records;
  for (const auto& [key, rec] : pThlc->GetRecords()) {
    if (records.size() == 7) break;
    if (nSplc ? rec.nPSplcK != nSplc : key != nLoadKey) continue;
    if (const DBStoryCase* sc = st->Find(5, key); sc && !sc->rows[DBSQ_TH_SHEAR].empty()) records.push_back({key, sc});
  }
  const DBStoryCase* pSpectrum = nSplc ? st->Find(4, nSplc) : nullptr;
  const CClassPSplc* pSplc = db->Get<CClassPSplc>();

  // The stories (modules by key, stories top down), and the lowest of each
  // module, whose shears are the base shear.
  struct Story {
    UINT nKey;
    const T_PSTOR_D* ps;
    const T_PMDUL_D* pm;
  };
  std::vector<Story> stories;
  DBForEachStory(*db, st, [&](UINT nStory, const T_PSTOR_D& s, const T_PMDUL_D* pm) {
    stories.push_back({nStory, &s, pm});
  });
  std::vector<size_t> lowest;
  for (size_t i = 0; i < stories.size(); ++i)
    if (i + 1 == stories.size() || stories[i + 1].ps->nMdulK != stories[i].ps->nMdulK) lowest.push_back(i);

  // The direction: the spectrum's larger base shear; without one, the
  // case's own larger base shear in size.
  double base[2] = {0, 0};
  for (size_t i : lowest) {
    const DBStoryCase* from = pSpectrum ? pSpectrum : st->Find(5, nLoadKey);
    const int q = pSpectrum ? DBSQ_SPECTRUM_SHEAR : DBSQ_TH_SHEAR;
    auto it = from->rows[q].find(stories[i].nKey);
    if (it == from->rows[q].end()) continue;
    for (int d = 0; d < 2; ++d)
      base[d] += pSpectrum ? std::fabs(it->second[2 + d])
                           : std::max(std::fabs(it->second[d]), std::fabs(it->second[2 + d]));
  }
  const int dir = base[1] > base[0] ? 1 : 0;

  // A history's shear at a story in the direction; false without a row.
  auto historyShear = [&](const DBStoryCase* sc, UINT nStory, double& v) {
    auto it = sc->rows[DBSQ_TH_SHEAR].find(nStory);
    if (it == sc->rows[DBSQ_TH_SHEAR].end()) return false;
    const double mx = it->second[dir], mn = std::fabs(it->second[2 + dir]);
    v = (nValueType == -1 ? mn : nValueType == 0 ? std::max(std::fabs(mx), mn) : mx) * toForce;
    return true;
  };
  auto spectrumShear = [&](UINT nStory, double& v) {
    if (!pSpectrum) return false;
    auto it = pSpectrum->rows[DBSQ_SPECTRUM_SHEAR].find(nStory);
    if (it == pSpectrum->rows[DBSQ_SPECTRUM_SHEAR].end()) return false;
    v = std::fabs(it->second[2 + dir]) * toForce;
    return true;
  };
  constexpr int kMean = 7, kRS = 8;
  const CString strMean = "Mean";
  const CString strRS = pSpectrum ? pSplc->GetDisplayName(nSplc) : CString();
  int nSeq = nFirstSeq;
  auto add = [&](T_SFTR_D& r) {
    r.nSeq = nSeq++;
    r.strLoadName = pCase->strName;
    out.Add(r);
  };
  // The names.
  T_SFTR_D names;
  names.nKind = 1;
  for (size_t j = 0; j < records.size(); ++j) names.strCol[j] = pThlc->GetDisplayName(records[j].first);
  names.strCol[kRS] = strRS;
  add(names);
  // The shears of each story.
  double baseOf[T_SFTR_D::kSlots] = {};
  bool bBase[T_SFTR_D::kSlots] = {};
  for (size_t i = 0; i < stories.size(); ++i) {
    T_SFTR_D r;
    r.strMdulName = stories[i].pm ? stories[i].pm->strName : CString();
    r.strStorName = stories[i].ps->strName;
    double sum = 0;
    int count = 0;
    for (size_t j = 0; j < records.size(); ++j)
      if (historyShear(records[j].second, stories[i].nKey, r.dValue[j])) {
        r.strCol[j] = names.strCol[j];
        sum += r.dValue[j];
        ++count;
      }
    if (count) {
      r.dValue[kMean] = sum / count;
      r.strCol[kMean] = strMean;
    }
    if (spectrumShear(stories[i].nKey, r.dValue[kRS])) r.strCol[kRS] = strRS;
    // A story without any value has no row.
    if (!count && r.strCol[kRS].IsEmpty()) continue;
    if (std::find(lowest.begin(), lowest.end(), i) != lowest.end())
      for (int j = 0; j < T_SFTR_D::kSlots; ++j)
        if (!r.strCol[j].IsEmpty()) {
          baseOf[j] += r.dValue[j];
          bBase[j] = true;
        }
    add(r);
  }
  // The verdicts on the base shears.
  T_SFTR_D verdicts;
  verdicts.bVerdictRow = 1;
  if (!lowest.empty()) {
    verdicts.strMdulName = stories[lowest.front()].pm ? stories[lowest.front()].pm->strName : CString();
    verdicts.strStorName = stories[lowest.front()].ps->strName;
  }
  for (int j = 0; j < T_SFTR_D::kSlots; ++j) verdicts.strCol[j] = names.strCol[j];
  verdicts.strCol[kMean] = bBase[kMean] ? strMean : CString();
  if (bBase[kRS] && baseOf[kRS] > 0) {
    for (int j = 0; j < kRS; ++j) {
      if (!bBase[j]) continue;
      const double share = j == kMean ? kDBMeanShareOfSpectrum : kDBHistoryShareOfSpectrum;
      verdicts.nVerdict[j] = baseOf[j] >= share * baseOf[kRS] ? 0 : 1;
    }
  }
  add(verdicts);
  Log("GetSSF_THRS", &named, 1, out.GetSize());
  return 1;
}

// ---- Nonlinear histories and pushovers ------------------------------------

namespace {

// The loading direction of a nonlinear history: the axis of its larger
// peak base shear (the reactions' sum); without one, of the larger summed
// peak story shears; X on a tie.
int LoadDirection(const CDBDoc* pDoc, UINT nKey) {
  CMDBCtrl* mdb = pDoc ? const_cast<CDBDoc*>(pDoc)->GetMDBCtrl() : nullptr;
  const CPostResults* res = mdb ? mdb->GetPostResults() : nullptr;
  const DBPostCase* c = res ? res->Find(29, nKey) : nullptr;
  double size[2] = {0, 0};
  DBPostRow sum;
  if (c && DBPostReactionSum(*c, sum)) {
    for (int d = 0; d < 2; ++d) size[d] = std::max(std::fabs(sum.max[d]), std::fabs(sum.min[d]));
  } else if (const DBStoryCase* sc = res ? res->Stories().Find(29, nKey) : nullptr) {
    for (const auto& [story, v] : sc->rows[DBSQ_TH_SHEAR])
      for (int d = 0; d < 2; ++d) size[d] += std::max(std::fabs(v[d]), std::fabs(v[2 + d]));
  }
  return size[1] > size[0] ? 1 : 0;
}

// Where a pushover reader reads: the document's post database and story
// results, and the stored rows of a combination of one pushover case (load
// type 17) at a step (null otherwise).
struct PushoverRead {
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  CDataBase* db = DBPostOf(pDoc);
  const CPostStories* st = DBStoriesOf(pDoc);
  const DBStoryCase* sc = nullptr;
  PushoverRead(const T_PLCOM_D& comb, int nStep) {
    if (db && st && comb.aComp.GetSize() == 1 && comb.aComp[0].nKind == 17)
      sc = st->FindStep(17, comb.aComp[0].nKey, nStep);
  }
};

// A pair (X, Y) projected on an angle in degrees.
double Project(double x, double y, double dDegrees) {
  const double a = dDegrees * M_PI / 180.0;
  return x * std::cos(a) + y * std::sin(a);
}

CString StepName(int nStep) {
  CString s;
  s.Format("%d", nStep);
  return s;
}

}  // namespace

int CStoryResult::GetSHR4THNC(UINT& nLoadKey, int nValueType, CArray<T_NSHR_D>& out) {
  out.RemoveAll();
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  CDataBase* db = DBPostOf(pDoc);
  const CPostStories* st = DBStoriesOf(pDoc);
  const CClassPThnc* pThnc = db ? db->Get<CClassPThnc>() : nullptr;
  const T_PTHNC_D* pCase = pThnc ? pThnc->Find(nLoadKey) : nullptr;
  const DBStoryCase* sc = st && pCase ? st->Find(29, nLoadKey) : nullptr;
  T_PLCOM_D named;
  named.strName = pCase ? pCase->strName : CString();
  named.nNo = nLoadKey;
  if (!sc) {
    Log("GetSHR4THNC", &named, 0, 0);
    return 0;
  }
  CString strLoad = pCase->strName;
  strLoad += nValueType == 1 ? "(max)" : nValueType == -1 ? "(min)" : nValueType == 0 ? "(all)" : "";
  const double toForce = DBToCurrent(pDoc, DBU_FORCE);
  const int dir = LoadDirection(pDoc, nLoadKey);
  const auto& rows = sc->rows[DBSQ_TH_SHEAR];
  int nSeq = 0;
  DBForEachStory(*db, st, [&](UINT nStory, const T_PSTOR_D& s, const T_PMDUL_D* pm) {
    const auto it = rows.find(nStory);
    if (it == rows.end()) return;
    T_NSHR_D rec;
    rec.nSeq = ++nSeq;
    rec.strMdulName = pm ? pm->strName : CString();
    rec.strStorName = s.strName;
    rec.strLoadName = strLoad;
    const auto [v0, t0] = Peak(it->second, 2, dir, nValueType);
    const auto [v1, t1] = Peak(it->second, 2, 1 - dir, nValueType);
    rec.dShear = v0 * toForce;
    rec.dTime = t0;
    rec.dShear90 = v1 * toForce;
    rec.dTime90 = t1;
    out.Add(rec);
  });
  Log("GetSHR4THNC", &named, out.GetSize() ? 1 : 0, out.GetSize());
  return out.GetSize() ? 1 : 0;
}

int CStoryResult::GetDFT4THNC(const T_PLCOM_D& comb, int nValueType, CArray<T_DRFT_D>& out) {
  const int nDir = comb.aComp.GetSize() == 1 ? LoadDirection(CDBDoc::m_pDBDoc, comb.aComp[0].nKey) : 0;
  return HistoryDrifts("GetDFT4THNC", comb, 29, nValueType, nDir, out);
}

int CStoryResult::GetSHR4PV(const T_PLCOM_D& comb, int& nStep, CArray<T_PSHR_D>& out, int) {
  out.RemoveAll();
  const PushoverRead r(comb, nStep);
  if (!r.sc) {
    LogDrift("GetSHR4PV", &comb, 0, 0, nStep);
    return 0;
  }
  const double toForce = DBToCurrent(r.pDoc, DBU_FORCE);
  const auto& rows = r.sc->rows[DBSQ_SHEAR];
  int nSeq = 0;
  DBForEachStory(*r.db, r.st, [&](UINT nStory, const T_PSTOR_D& s, const T_PMDUL_D* pm) {
    const auto it = rows.find(nStory);
    if (it == rows.end()) return;
    const std::vector<double>& v = it->second;
    T_PSHR_D rec;
    rec.nSeq = ++nSeq;
    rec.strMdulName = pm ? pm->strName : CString();
    rec.strStorName = s.strName;
    rec.dShear = Project(v[0] + v[1] + v[2], v[3] + v[4] + v[5], m_dLoadAngle) * toForce;
    rec.nStep = nStep;
    rec.strStep = StepName(nStep);
    out.Add(rec);
  });
  LogDrift("GetSHR4PV", &comb, out.GetSize() ? 1 : 0, out.GetSize(), nStep);
  return out.GetSize() ? 1 : 0;
}

int CStoryResult::GetDFT4PV(const T_PLCOM_D& comb, int& nStep, CArray<T_DRFT_D>& out, int) {
  out.RemoveAll();
  const PushoverRead r(comb, nStep);
  if (!r.sc) {
    LogDrift("GetDFT4PV", &comb, 0, 0, nStep);
    return 0;
  }
  const double toLength = DBToCurrent(r.pDoc, DBU_LENGTH);
  CDataBase* model = r.pDoc->GetMDBCtrl()->GetModelDB();
  const CClassStor* pModelStor = model ? model->Get<CClassStor>() : nullptr;
  const auto& rows = r.sc->rows[DBSQ_DRIFT];
  int nSeq = 0;
  DBForEachStory(*r.db, r.st, [&](UINT nStory, const T_PSTOR_D& s, const T_PMDUL_D* pm) {
    const auto it = rows.find(nStory);
    if (it == rows.end()) return;
    const std::vector<double>& v = it->second;
    T_DRFT_D rec;
    rec.nSeq = ++nSeq;
    rec.strMdulName = pm ? pm->strName : CString();
    rec.strStorName = s.strName;
    rec.dHeight = s.dHeight * toLength;
    const T_STOR_D* pModel = pModelStor ? pModelStor->Find(nStory) : nullptr;
    rec.dAllowX = pModel && pModel->nTransfer ? m_dTransferAllowDriftX : m_dAllowDriftX;
    for (int b = 0; b < 2; ++b) {
      const double a = m_dLoadAngle + 90.0 * b;
      const double d1 = Project(v[0], v[1], a);
      double d2 = Project(v[2], v[3], a);
      if (std::fabs(d2) < std::fabs(d1)) d2 = d1;
      T_DRFT_BASE& blk = rec.block[b];
      blk.nDir = b;
      FillDriftBlock(blk, d1 * toLength, d2 * toLength, rec.dHeight, rec.dAllowX);
      blk.dTime = blk.dTime2 = nStep;
      blk.strStep = StepName(nStep);
    }
    out.Add(rec);
  });
  LogDrift("GetDFT4PV", &comb, out.GetSize() ? 1 : 0, out.GetSize(), nStep);
  return out.GetSize() ? 1 : 0;
}
