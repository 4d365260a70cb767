// The story readers of the story response: displacements and axial force
// sums composed from the node and member results of a combination,
// spectrum story shears and story mode shapes from the stored story
// quantities (CPostStories).
#include <algorithm>
#include <cmath>
#include <functional>

#include "CDBDoc.h"
#include "CPostCtrl.h"
#include "CPostStories.h"
#include "CUnitCtrl.h"
#include "zyn_post.h"

namespace {

// Whether two levels are one (a thousandth of a millimetre apart at most).
bool SameLevel(double a, double b) { return std::fabs(a - b) <= 1e-6; }

// The image of a value type: -1 the minimum, 0 the envelope, else the
// maximum (or the single value).
const double* ImageOf(const CPostCtrl::Image& img, int nValueType) {
  return nValueType == -1 ? img.row.min : nValueType == 0 ? img.env : img.row.max;
}

}  // namespace

void DBForEachStory(const CDataBase& db, const CPostStories* pStories,
                    const std::function<void(UINT, const T_PSTOR_D&, const T_PMDUL_D*)>& f) {
  const CClassPStor* pStor = db.Get<CClassPStor>();
  const CClassPMdul* pMdul = db.Get<CClassPMdul>();
  CArray<UINT> stories, modules;
  pStor->GetKeyListReverse(stories);
  pMdul->GetKeyList(modules);
  for (UINT nMdul : modules)
    for (UINT nStory : stories) {
      const T_PSTOR_D* ps = pStor->Find(nStory);
      if (!ps || ps->nMdulK != nMdul || (pStories && pStories->IsBase(nStory))) continue;
      f(nStory, *ps, pMdul->Find(nMdul));
    }
}

int CStoryReaderBase::GetDSP(const T_PLCOM_D& comb, CArray<T_ADSP_D>& out, int nValueType, int) {
  out.RemoveAll();
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  CDataBase* db = DBPostOf(pDoc);
  CPostCtrl* pCtrl = pDoc ? pDoc->GetPostCtrl() : nullptr;
  if (!db || !pCtrl) {
    Log("GetDSP", &comb, 0, 0);
    return 0;
  }
  pCtrl->SelectLoadComb(comb, 0, 0);
  const double toLength = DBToCurrent(pDoc, DBU_LENGTH);
  std::map<UINT, std::vector<std::pair<UINT, const T_PNODE_D*>>> nodesOf;
  for (const auto& [key, n] : db->Get<CClassPNode>()->GetRecords()) nodesOf[n.nStorK].push_back({key, &n});
  const CPostResults* res = DBResultsOf(pDoc);
  int nSeq = 0;
  DBForEachStory(*db, res ? &res->Stories() : nullptr, [&](UINT nStory, const T_PSTOR_D& s, const T_PMDUL_D* pm) {
    T_ADSP_D rec;
    rec.nSeq = ++nSeq;
    rec.strMdulName = pm ? pm->strName : CString();
    rec.strStorName = s.strName;
    const double top = s.dLevel + s.dHeight;
    rec.dLevel = top * toLength;
    rec.dHeight = s.dHeight * toLength;
    // The nodes at the story's top level; all its nodes when none is there.
    std::vector<UINT> nodes;
    const auto it = nodesOf.find(nStory);
    if (it != nodesOf.end()) {
      for (const auto& [key, p] : it->second)
        if (SameLevel(p->dZ, top)) nodes.push_back(key);
      if (nodes.empty())
        for (const auto& [key, p] : it->second) nodes.push_back(key);
    }
    int* node[2] = {&rec.nNodeX, &rec.nNodeY};
    double* mx[2] = {&rec.dMaxX, &rec.dMaxY};
    double* avg[2] = {&rec.dAvgX, &rec.dAvgY};
    double sum[2] = {0, 0};
    int count = 0;
    for (UINT key : nodes) {
      CPostCtrl::Image img;
      if (!pCtrl->Evaluate(DBPQ_DISP, key, img)) continue;
      const double* v = ImageOf(img, nValueType);
      ++count;
      for (int d = 0; d < 2; ++d) {
        const double a = std::fabs(v[d]);
        sum[d] += a;
        if (*node[d] == 0 || a > *mx[d]) {
          *node[d] = (int)key;
          *mx[d] = a;
        }
      }
    }
    for (int d = 0; d < 2; ++d) {
      *mx[d] *= toLength;
      *avg[d] = count ? sum[d] / count * toLength : 0.0;
    }
    out.Add(rec);
  });
  Log("GetDSP", &comb, out.GetSize() ? 1 : 0, out.GetSize());
  return out.GetSize() ? 1 : 0;
}

int CStoryReaderBase::GetSHR4RS(const T_PLCOM_D& comb, CArray<T_RSHR_D>& out) {
  out.RemoveAll();
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  CDataBase* db = DBPostOf(pDoc);
  const CPostResults* res = DBResultsOf(pDoc);
  if (!db || !res) {
    Log("GetSHR4RS", &comb, 0, 0);
    return 0;
  }
  const double toForce = DBToCurrent(pDoc, DBU_FORCE), toLength = DBToCurrent(pDoc, DBU_LENGTH);
  struct Row {
    T_RSHR_D rec;
    std::vector<double> v;
    double dEcc;
  };
  std::vector<Row> rows;
  int nSeq = 0;
  DBForEachStory(*db, &res->Stories(), [&](UINT nStory, const T_PSTOR_D& s, const T_PMDUL_D* pm) {
    Row r;
    if (!DBStoryCompose(pDoc, comb, DBSQ_SPECTRUM_SHEAR, nStory, r.v)) return;
    std::vector<double> ecc;
    r.dEcc = DBStoryCompose(pDoc, comb, DBSQ_ACCIDENTAL_ECC, nStory, ecc) ? std::fabs(ecc[0]) : 0.0;
    r.rec.nSeq = ++nSeq;
    r.rec.strMdulName = pm ? pm->strName : CString();
    r.rec.strStorName = s.strName;
    r.rec.dLevel = (s.dLevel + s.dHeight) * toLength;
    rows.push_back(std::move(r));
  });
  // The case's direction: the larger shear at the lowest story shown.
  const int dir = !rows.empty() && std::fabs(rows.back().v[3]) > std::fabs(rows.back().v[2]) ? 1 : 0;
  for (Row& r : rows) {
    T_RSHR_D& rec = r.rec;
    rec.dInertiaX = r.v[0] * toForce;
    rec.dInertiaY = r.v[1] * toForce;
    // No spring supports: the springs' part is 0 and both shears agree.
    rec.dWithoutSpringX = rec.dWithSpringX = r.v[2] * toForce;
    rec.dWithoutSpringY = rec.dWithSpringY = r.v[3] * toForce;
    rec.nDir = dir;
    rec.dEcc = r.dEcc * toLength;
    rec.dStoryForce = std::fabs(dir ? rec.dInertiaY : rec.dInertiaX);
    rec.dEccMoment = r.dEcc * std::fabs(r.v[dir]) * toForce * toLength;
    out.Add(rec);
  }
  Log("GetSHR4RS", &comb, out.GetSize() ? 1 : 0, out.GetSize());
  return out.GetSize() ? 1 : 0;
}

int CStoryReaderBase::GetAFS(const T_PLCOM_D& comb, CArray<T_SAFS_D>& out) {
  out.RemoveAll();
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  CDataBase* db = DBPostOf(pDoc);
  CPostCtrl* pCtrl = pDoc ? pDoc->GetPostCtrl() : nullptr;
  if (!db || !pCtrl) {
    Log("GetAFS", &comb, 0, 0);
    return 0;
  }
  pCtrl->SelectLoadComb(comb, 0, 0);
  const double toForce = DBToCurrent(pDoc, DBU_FORCE), toLength = DBToCurrent(pDoc, DBU_LENGTH);
  const CClassPNode* pNode = db->Get<CClassPNode>();
  // The vertical members of each story: columns and wall panels (101, 209),
  // walls (202) and braces (206).
  std::map<UINT, std::vector<std::pair<UINT, const T_PMEMB_D*>>> membersOf;
  for (const auto& [key, m] : db->Get<CClassPMemb>()->GetRecords())
    if (m.nType == 101 || m.nType == 209 || m.nType == 202 || m.nType == 206) membersOf[m.nStorK].push_back({key, &m});
  const CPostResults* res = DBResultsOf(pDoc);
  int nSeq = 0;
  DBForEachStory(*db, res ? &res->Stories() : nullptr, [&](UINT nStory, const T_PSTOR_D& s, const T_PMDUL_D* pm) {
    T_SAFS_D rec;
    rec.nSeq = ++nSeq;
    rec.strMdulName = pm ? pm->strName : CString();
    rec.strStorName = s.strName;
    rec.dLevel = (s.dLevel + s.dHeight) * toLength;   // the story's level, as every story table shows it
    rec.dHeight = s.dHeight * toLength;
    double sum = 0, mx = 0, my = 0;
    if (auto it = membersOf.find(nStory); it != membersOf.end())
      for (const auto& [key, m] : it->second) {
        const T_PNODE_D* a = pNode->Find(m->nNodeI);
        const T_PNODE_D* b = pNode->Find(m->nNodeJ);
        CPostCtrl::Image img;
        if (!a || !b || !pCtrl->Evaluate(DBPQ_MEMB, key, img)) continue;
        // A wall's stations run up from its bottom cut, between its bottom
        // corners i and j; a frame's from end i: its lower end is station 0
        // or 8.
        const bool bWall = m->nType == 209 || m->nType == 202;
        const bool bUp = bWall || a->dZ <= b->dZ;
        const double n = -img.row.max[bUp ? 0 : 6 * (kDBPostStations - 1)];
        const double x = bWall ? (a->dX + b->dX) / 2 : bUp ? a->dX : b->dX;
        const double y = bWall ? (a->dY + b->dY) / 2 : bUp ? a->dY : b->dY;
        sum += n;
        mx += n * x;
        my += n * y;
      }
    rec.dSum = sum * toForce;
    // The centre of a sum of 0 is undefined: 0 then.
    rec.dX = sum != 0 ? mx / sum * toLength : 0.0;
    rec.dY = sum != 0 ? my / sum * toLength : 0.0;
    out.Add(rec);
  });
  Log("GetAFS", &comb, out.GetSize() ? 1 : 0, out.GetSize());
  return out.GetSize() ? 1 : 0;
}

int CStoryReaderBase::GetMode(const CArray<int>& modes, CArray<T_STOR_MOD>* pOut) {
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  CDataBase* db = DBPostOf(pDoc);
  const CPostResults* res = DBResultsOf(pDoc);
  for (int j = 0; j < modes.GetSize(); ++j) pOut[j].RemoveAll();
  if (!db || !res) {
    Log("GetMode", nullptr, 0, 0);
    return 0;
  }
  const CPostStories& st = res->Stories();
  const double toLength = DBToCurrent(pDoc, DBU_LENGTH);
  int nResult = modes.GetSize() ? 1 : 0;
  for (int j = 0; j < modes.GetSize(); ++j) {
    const CPostStories::ModeRows* rows = st.FindMode(modes[j]);
    if (!rows) {
      nResult = 0;
      continue;
    }
    DBForEachStory(*db, &st, [&](UINT nStory, const T_PSTOR_D& s, const T_PMDUL_D* pm) {
      T_STOR_MOD rec;
      rec.strMdulName = pm ? pm->strName : CString();
      rec.strStorName = s.strName;
      rec.dLevel = (s.dLevel + s.dHeight) * toLength;
      if (auto it = rows->find(nStory); it != rows->end()) {
        const std::vector<double>& v = it->second;
        rec.dMass = v[0];
        rec.dX = v[1] * toLength;
        rec.dY = v[2] * toLength;
        double* comps[6] = {&rec.dUX, &rec.dUY, &rec.dUZ, &rec.dRX, &rec.dRY, &rec.dRZ};
        for (int k = 0; k < 6; ++k) *comps[k] = v[3 + k];
        rec.nValid = 1;
      }
      pOut[j].Add(rec);
    });
  }
  Log("GetMode", nullptr, nResult, modes.GetSize() ? pOut[0].GetSize() : 0);
  return nResult;
}
