// The SRC-column design-result reader of CPostCtrl4Dgn: "src" rows of the
// results' "design" block (CPostDesignSrc), in the current units.
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CPostCtrl.h"
#include "CPostCtrl4Dgn.h"
#include "CPostDesign.h"
#include "CPostResults.h"
#include "CUnitCtrl.h"

const CPostDesignSrc* CPostCtrl4Dgn::SrcRows() const {
  CMDBCtrl* mdb = m_pDoc ? m_pDoc->GetMDBCtrl() : nullptr;
  const CPostResults* res = mdb ? mdb->GetPostResults() : nullptr;
  return res ? &res->Design().Src() : nullptr;
}

int CPostCtrl4Dgn::GetMaxSrcColmElseFactors(UINT nMemb, UINT& nComb1, UINT& nComb2, UINT& nComb3, T_RSRC_ELSE& rec,
                                            int) {
  rec.Initialize();
  nComb1 = nComb2 = nComb3 = 0;
  const char* reader = "GetMaxSrcColmElseFactors";
  const bool bFail = m_pOwner && m_pOwner->Consume(reader);
  const DBDesignSrcRow* row = bFail || !SrcRows() ? nullptr : SrcRows()->Find(nMemb);
  if (row) {
    const CUnitCtrl* u = m_pDoc->GetUnitCtrl();
    double v[2 * DBDesignSrcRow::kPairs] = {};
    for (int k = 0; k < 2 * row->Pairs(); ++k)
      v[k] = row->dCheck[k] / u->GetConvertFactorCurrent(CPostDesignSrc::CheckUnit(row->bFilled, k));
    if (row->bFilled) {
      using namespace DBSrcPair;
      rec.F1 = v[2 * F1], rec.F1_f = v[2 * F1 + 1];
      rec.F3 = v[2 * F3], rec.F3_f = v[2 * F3 + 1];
      rec.F4 = v[2 * F4], rec.F4_f = v[2 * F4 + 1];
      rec.k = v[2 * UC], rec.kmax = v[2 * UC + 1];
      rec.SJB1 = v[2 * SJB1], rec.SJB_max = v[2 * SJB1 + 1], rec.SJB2 = v[2 * SJB2];
      rec.BTf = v[2 * TUBE_B], rec.BTf_max = v[2 * TUBE_B + 1];
      rec.HTw = v[2 * TUBE_H], rec.HTw_max = v[2 * TUBE_H + 1];
      rec.ARFc = v[2 * ARFC], rec.ARFc_min = v[2 * ARFC + 1];
    } else {
      // k to Vz_g in the record's order; the steel share's one minimum.
      double* const place[12] = {&rec.k,    &rec.kmax, &rec.Rs, &rec.Rsmax, &rec.Rsy, &rec.Rsymax,
                                 &rec.Rsz,  &rec.Rszmax, &rec.Vy, &rec.Vy_g, &rec.Vz, &rec.Vz_g};
      for (int k = 0; k < 12; ++k) *place[k] = v[k];
      using namespace DBSrcPair;
      rec.SCy = v[2 * SCY], rec.SC_min = v[2 * SCY + 1], rec.SCz = v[2 * SCZ];
      rec.BTf = v[2 * BTF], rec.BTf_max = v[2 * BTF + 1];
      rec.HTw = v[2 * HTW], rec.HTw_max = v[2 * HTW + 1];
    }
    nComb1 = row->nComb[0];
    nComb2 = row->nComb[1];
    nComb3 = row->nComb[2];
  }
  if (m_pOwner) m_pOwner->Log(reader, nMemb, 1, row ? 1 : 0);
  return row ? 1 : 0;
}
