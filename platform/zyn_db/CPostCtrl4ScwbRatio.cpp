#include "CPostCtrl4ScwbRatio.h"

#include <algorithm>
#include <set>

#include "CClassLfeg.h"
#include "CClassMatl.h"
#include "CClassMemb.h"
#include "CClassPMemb.h"
#include "CClassPrel.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CPostCtrl.h"
#include "CPostDesign.h"
#include "CPostResults.h"
#include "CUnitCtrl.h"

namespace {

const CPostDesignSrc* Rows(CDBDoc* pDoc) {
  CMDBCtrl* mdb = pDoc ? pDoc->GetMDBCtrl() : nullptr;
  const CPostResults* res = mdb ? mdb->GetPostResults() : nullptr;
  return res ? &res->Design().Src() : nullptr;
}

}  // namespace

void CPostCtrl4ScwbRatio::GetPNodeKeyListSwcb(CArray<UINT>& keys) {
  keys.RemoveAll();
  CMDBCtrl* mdb = m_pDoc ? m_pDoc->GetMDBCtrl() : nullptr;
  CDataBase* pPost = mdb ? mdb->GetDBPost() : nullptr;
  const CClassPMemb* pmemb = pPost ? pPost->Get<CClassPMemb>() : nullptr;
  if (m_pOwner) m_pOwner->Log("GetPNodeKeyListSwcb", 0, 0, pmemb ? 1 : 0);
  if (!pmemb) return;
  std::set<UINT> nodes;
  for (const auto& [nMemb, pm] : pmemb->GetRecords())
    if (pm.nType == 101 && pm.strMatlType == "C" && pm.nNodeJ) nodes.insert(pm.nNodeJ);
  for (UINT n : nodes) keys.Add(n);
}

int CPostCtrl4ScwbRatio::IsExistScwbResult(UINT nNode) {
  const bool bFail = m_pOwner && m_pOwner->Consume("IsExistScwbResult");
  const CPostDesignSrc* rows = bFail ? nullptr : Rows(m_pDoc);
  const int nResult = rows && rows->FindScwb(nNode) ? 1 : 0;
  if (m_pOwner) m_pOwner->Log("IsExistScwbResult", nNode, 0, nResult);
  return nResult;
}

int CPostCtrl4ScwbRatio::ReadScwbRatioCon(UINT nNode, T_RCBC_D& rec) {
  rec.Initialize();
  const bool bFail = m_pOwner && m_pOwner->Consume("ReadScwbRatioCon");
  const CPostDesignSrc* rows = bFail ? nullptr : Rows(m_pDoc);
  const DBDesignScwbRow* row = rows ? rows->FindScwb(nNode) : nullptr;
  if (row) {
    const CUnitCtrl* u = m_pDoc->GetUnitCtrl();
    double v[DBDesignScwbRow::kValues];
    for (int k = 0; k < DBDesignScwbRow::kValues; ++k)
      v[k] = row->dValue[k] / u->GetConvertFactorCurrent(CPostDesignSrc::ScwbUnit(k));
    rec.nColm = (int)row->nMemb;
    T_RCBC_BASE* axes[2] = {&rec.y, &rec.z};
    for (int a = 0; a < 2; ++a) {
      const double* p = v + 5 * a;
      *axes[a] = T_RCBC_BASE{row->nComb[a], p[0], p[1], p[2], p[3], p[4], row->nStatus[a]};
    }
    rec.dEta = v[10];
  }
  if (m_pOwner) m_pOwner->Log("ReadScwbRatioCon", nNode, 1, row ? 1 : 0);
  return row ? 1 : 0;
}

CSCWBRatio::CSCWBRatio() {
  CDBDoc* doc = CDBDoc::m_pDBDoc;
  m_pModel = doc ? doc->GetMDBCtrl()->GetModelDB() : nullptr;
}

int CSCWBRatio::StrictestGrade() const {
  const CClassMemb* memb = m_pModel ? m_pModel->Get<CClassMemb>() : nullptr;
  const CClassPrel* prel = m_pModel ? m_pModel->Get<CClassPrel>() : nullptr;
  const CClassLfeg* lfeg = m_pModel ? m_pModel->Get<CClassLfeg>() : nullptr;
  const CClassMatl* matl = m_pModel ? m_pModel->Get<CClassMatl>() : nullptr;
  if (!memb || !prel || !lfeg || !matl) return 0;
  int nBest = 0;
  for (const auto& [nPart, g] : lfeg->GetRecords()) {
    const T_MEMB_D* m = memb->Find(prel->GetMembK(nPart));
    if (!m || m->nType != MT_COLUMN) continue;
    UINT nMatl = 0;
    int nFromStory = 0;
    memb->GetAppliedMatlKey(prel->GetMembK(nPart), nMatl, nFromStory, nullptr, nullptr,
                            static_cast<const T_MCTL_D*>(nullptr), nullptr);
    const T_MATL_D* mr = matl->Find(nMatl);
    if (!mr || !(mr->strType == "C")) continue;
    int nGrade = 0;
    switch (g.nStructC) {
      case 101:
      case 301: nGrade = 1; break;
      case 302: nGrade = 2; break;
      case 303: nGrade = 3; break;
      case 304: nGrade = 4; break;
      default: break;
    }
    if (nGrade && (!nBest || nGrade < nBest)) nBest = nGrade;
  }
  return nBest;
}

double CSCWBRatio::Get_Etac() const {
  switch (StrictestGrade()) {
    case 1: return 1.4;
    case 2: return 1.2;
    case 3: return 1.1;
    default: return 1.0;
  }
}
