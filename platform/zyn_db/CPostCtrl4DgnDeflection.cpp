// The deflection readers of CPostCtrl4Dgn (the "beamServ", "steelServ"
// and "slab" rows of the results' "design" block, CPostDesignDeflection)
// and a beam's clear span (CPostCtrl::GetMembNetLength), in the current
// units.
#include <algorithm>
#include <cmath>

#include "CClassMemb.h"
#include "CClassPMemb.h"
#include "CClassPont.h"
#include "CClassSect.h"
#include "CClassThik.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CPostCtrl.h"
#include "CPostCtrl4Dgn.h"
#include "CPostDesign.h"
#include "CPostResults.h"
#include "CUnitCtrl.h"

namespace {

const DBDeflectionRow* DeflectionRow(CDBDoc* pDoc, int nKind, UINT nMemb) {
  CMDBCtrl* mdb = pDoc ? pDoc->GetMDBCtrl() : nullptr;
  const CPostResults* res = mdb ? mdb->GetPostResults() : nullptr;
  return res ? res->Design().Deflection().Find(nKind, nMemb) : nullptr;
}

double LengthFactor(CDBDoc* pDoc) { return pDoc->GetUnitCtrl()->GetConvertFactorCurrent(DBU_LENGTH); }

}  // namespace

int CPostCtrl4Dgn::ReadConcreteDesignResultBeam(UINT nMemb, T_RBEM_D& rec, int) {
  rec.Initialize();
  const char* reader = "ReadConcreteDesignResultBeam";
  const bool bFail = m_pOwner && m_pOwner->Consume(reader);
  const DBDeflectionRow* row = bFail ? nullptr : DeflectionRow(m_pDoc, CPostDesignDeflection::BEAM, nMemb);
  if (row) {
    const double f = LengthFactor(m_pDoc);
    rec.nMemb = nMemb;
    for (int s = 0; s < T_RBEM_D::kStations; ++s) {
      T_RBEM_SERV& v = rec.serv[s];
      v.nLcomKey = row->comb[(size_t)s];
      v.dRelDfl = row->values[3 * (size_t)s] / f;
      v.dAbsDfl = row->values[3 * (size_t)s + 1] / f;
      v.dAllowDfl = row->values[3 * (size_t)s + 2] / f;
    }
  }
  if (m_pOwner) m_pOwner->Log(reader, nMemb, 1, row ? 1 : 0);
  return row ? 1 : 0;
}

int CPostCtrl4Dgn::ReadConcreteDesignResultSlab(UINT nMemb, int, int, T_RSLB_D& rec) {
  rec.Initialize();
  const char* reader = "ReadConcreteDesignResultSlab";
  const bool bFail = m_pOwner && m_pOwner->Consume(reader);
  const DBDeflectionRow* row = bFail ? nullptr : DeflectionRow(m_pDoc, CPostDesignDeflection::SLAB, nMemb);
  if (row) {
    const double f = LengthFactor(m_pDoc);
    rec.dDefl = row->values[0] / f;
    rec.dDeflAllow = row->values[1] / f;
  }
  if (m_pOwner) m_pOwner->Log(reader, nMemb, 1, row ? 1 : 0);
  return row ? 1 : 0;
}

bool CPostCtrl4Dgn::FillSteelDeflection(UINT nMemb, T_RSTL_D& rec) const {
  const DBDeflectionRow* row = DeflectionRow(m_pDoc, CPostDesignDeflection::STEEL, nMemb);
  if (!row) return false;
  const double f = LengthFactor(m_pDoc);
  rec.nMemb = nMemb;
  rec.nLcomKey = row->comb[0];
  rec.dAllowDfl = row->values[2] / f;
  for (int s = 0; s < T_RSTL_D::kStations; ++s) {
    rec.dRelDfl[s] = row->values[3 * (size_t)s] / f;
    rec.dAbsDfl[s] = row->values[3 * (size_t)s + 1] / f;
  }
  return true;
}

// A column's width along the beam is its section's extent in the beam's
// plan direction (the first dimension along X, the second along Y; a
// round section or pipe its diameter); a wall's is its thickness.
int CPostCtrl::GetMembNetLength(UINT nMemb, double& l1, double& l2) {
  l1 = l2 = 0;
  CMDBCtrl* mdb = m_pDoc ? m_pDoc->GetMDBCtrl() : nullptr;
  CDataBase* pPost = mdb ? mdb->GetDBPost() : nullptr;
  const CClassPMemb* pmemb = pPost ? pPost->Get<CClassPMemb>() : nullptr;
  const T_PMEMB_D* pm = pmemb ? pmemb->Find(nMemb) : nullptr;
  if (!pm) return 0;
  l1 = l2 = pm->dLength;
  CDataBase* pModel = mdb->GetModelDB();
  const CClassMemb* memb = pModel ? pModel->Get<CClassMemb>() : nullptr;
  const CClassPont* pont = pModel ? pModel->Get<CClassPont>() : nullptr;
  const UINT nKey = memb ? memb->GetMembKeyByNo(nMemb) : 0;
  const T_MEMB_D* m = nKey ? memb->Find(nKey) : nullptr;
  if (!m || m->aNodeK.size() != 2 || !pont) return 1;
  const T_PONT_D* a = pont->Find(m->aNodeK[0]);
  const T_PONT_D* b = pont->Find(m->aNodeK[1]);
  if (!a || !b) return 1;
  const double dx = b->dX - a->dX, dy = b->dY - a->dY, plan = std::hypot(dx, dy);
  const double cx = plan > 0 ? std::fabs(dx) / plan : 0, cy = plan > 0 ? std::fabs(dy) / plan : 0;
  const CClassSect* sect = pModel->Get<CClassSect>();
  const CClassThik* thik = pModel->Get<CClassThik>();
  double half[2] = {0, 0};
  for (const auto& [key, o] : memb->GetRecords()) {
    const bool bColumn = o.nType == 101 && o.aNodeK.size() == 2;
    const bool bWall = CClassMemb::IsWall(o.nType) && o.aNodeK.size() == 4;
    if (!bColumn && !bWall) continue;
    double w = 0;
    if (bWall) {
      const T_THIK_D* t = thik ? thik->Find(o.nPropK) : nullptr;
      w = t ? t->dThik : 0;
    } else if (const T_SECT_D* s = sect ? sect->Find(o.nPropK) : nullptr) {
      const double* d = s->part1.base1.dDim;
      const CString& shape = s->part1.strShape;
      w = shape == "SR" || shape == "P" ? d[0] : d[0] * cx + d[1] * cy;
    }
    for (int e = 0; e < 2; ++e)
      if (std::find(o.aNodeK.begin(), o.aNodeK.end(), m->aNodeK[(size_t)e]) != o.aNodeK.end())
        half[e] = std::max(half[e], w / 2);
  }
  l2 = std::max(0.0, l1 - half[0] - half[1]);
  return 1;
}
