#include "CPostCtrl4PerformDgn.h"

#include "CClassPPolc.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CPostCtrl.h"
#include "CPostDesign.h"
#include "CPostResults.h"
#include "CUnitCtrl.h"

namespace {

const CPostDesignPerform* Rows(CDBDoc* pDoc) {
  CMDBCtrl* mdb = pDoc ? pDoc->GetMDBCtrl() : nullptr;
  const CPostResults* res = mdb ? mdb->GetPostResults() : nullptr;
  return res ? &res->Design().Perform() : nullptr;
}

// The stored capacity record in the current units.
template <class Rec>
void ToCurrent(const CUnitCtrl* u, Rec& rec) {
  for (int b = 0; b < Rec::kLevels; ++b) {
    auto& block = rec.Block(b);
    for (int i = 0; i < block.kItems; ++i) {
      const double f = u->GetConvertFactorCurrent(block.unit[i]);
      block.Item(i).dValue1 /= f;
      block.Item(i).dValue2 /= f;
    }
  }
}

}  // namespace

int CPostCtrl4PerformDgn::ReadPerformDesignCapaCon(UINT nMemb, T_RPFC_D& rec) {
  rec.Initialize();
  const bool bFail = m_pOwner && m_pOwner->Consume("ReadPerformDesignCapaCon");
  const CPostDesignPerform* rows = bFail ? nullptr : Rows(m_pDoc);
  const T_RPFC_D* row = rows ? rows->FindCon(nMemb) : nullptr;
  if (row) {
    rec = *row;
    ToCurrent(m_pDoc->GetUnitCtrl(), rec);
  }
  if (m_pOwner) m_pOwner->Log("ReadPerformDesignCapaCon", nMemb, 1, row ? 1 : 0);
  return row ? 1 : 0;
}

int CPostCtrl4PerformDgn::ReadPerformDesignCapaStl(UINT nMemb, T_RPFS_D& rec) {
  rec.Initialize();
  const bool bFail = m_pOwner && m_pOwner->Consume("ReadPerformDesignCapaStl");
  const CPostDesignPerform* rows = bFail ? nullptr : Rows(m_pDoc);
  const T_RPFS_D* row = rows ? rows->FindStl(nMemb) : nullptr;
  if (row) {
    rec = *row;
    ToCurrent(m_pDoc->GetUnitCtrl(), rec);
  }
  if (m_pOwner) m_pOwner->Log("ReadPerformDesignCapaStl", nMemb, 1, row ? 1 : 0);
  return row ? 1 : 0;
}

int CPostCtrl4PerformDgn::ReadPerformDesignDrift(UINT nMemb, T_RPFD_D& rec) {
  rec.Initialize();
  const bool bFail = m_pOwner && m_pOwner->Consume("ReadPerformDesignDrift");
  const CPostDesignPerform* rows = bFail ? nullptr : Rows(m_pDoc);
  const T_RPFD_D* row = rows ? rows->FindDrift(nMemb) : nullptr;
  if (row) {
    rec = *row;
    const double f = m_pDoc->GetUnitCtrl()->GetConvertFactorCurrent(DBU_LENGTH);
    for (int b = 0; b < T_RPFD_D::kLevels; ++b) {
      rec.Block(b).dDelta /= f;
      rec.Block(b).dHeight /= f;
    }
  }
  if (m_pOwner) m_pOwner->Log("ReadPerformDesignDrift", nMemb, 1, row ? 1 : 0);
  return row ? 1 : 0;
}

int CPostCtrl4PerformDgn::CheckMembType_PerformDgnDrft(int nMembType) const {
  return CPostDesignPerform::TakesDrift(nMembType) ? 1 : 0;
}

int CPostCtrl4PerformDgn::ReadPerformLevelCases(std::array<LevelCases, 3>& out) {
  out = {};
  const bool bFail = m_pOwner && m_pOwner->Consume("ReadPerformLevelCases");
  const CPostDesignPerform* rows = bFail ? nullptr : Rows(m_pDoc);
  CDataBase* pPost = rows ? m_pDoc->GetMDBCtrl()->GetDBPost() : nullptr;
  const CClassPPolc* polc = pPost ? pPost->Get<CClassPPolc>() : nullptr;
  int n = 0;
  if (rows)
    for (const auto& [nCase, steps] : rows->LevelSteps()) {
      const T_PPOLC_D* rec = polc ? polc->Find(nCase) : nullptr;
      CString name;
      if (rec) name = rec->strName;
      else name.Format("case %u", nCase);
      const DBPostCase* pCase = m_pDoc->GetMDBCtrl()->GetPostResults()->Find(17, nCase);
      for (size_t lv = 0; lv < 3; ++lv) {
        if (steps[lv]) {
          out[lv].reached.push_back(name);
          continue;
        }
        out[lv].beyond.push_back(name);
        out[lv].beyondStops.push_back(pCase ? pCase->strStop : std::string());
      }
      ++n;
    }
  if (m_pOwner) m_pOwner->Log("ReadPerformLevelCases", 0, 1, n ? 1 : 0);
  return n ? 1 : 0;
}
