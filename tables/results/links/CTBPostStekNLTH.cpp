/*
 * Supplies the nonlinear time-history side of the link force table: the base class handles the
 * records, while the overrides here read the peaks with their times, print a time and build the
 * load-order text.
 */
#include "tables/results/links/CTBPostStekNLTH.h"

#include "CDBDoc.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"
#include "tables/results/TBThisResults.h"

namespace {

constexpr auto kColumns_StekNLTH = TBStekColumns({2, 2, 4, 100}, "IDS_TB_THIS_TIME", {2, 2, 3, 70});

}  // namespace

TB_RESULT_REGISTRATION(CTBPostStekNLTH, s_reg_StekNLTH, TBResultColumns::PrefInfoOf<kColumns_StekNLTH>);
static CTBPostIndexRegistration s_index_StekNLTH({83}, [](int) -> CTBPostDS* { return new CTBPostStekNLTH; });

CTBPostStekNLTH::CTBPostStekNLTH()
    : CTBPostStekNLBase(83, kColumns_StekNLTH, "IDS_TB_THIS_TIME", s_reg_StekNLTH.GetTableName()) {}

bool CTBPostStekNLTH::ReadEntry(UINT nLink, int j) {
  CPostCtrl* pPost = m_pDoc ? m_pDoc->GetPostCtrl() : nullptr;
  // Without a result controller the entry still counts as readable, so the record loads with
  // cleared values; false would make the load answer 0.
  if (!pPost) return true;
  T_PLCOM_D comb;
  MakePostLoadComb(m_pDoc, m_aLoadTypes[j], m_aLoadKeys[j], comb);
  // Combination and time-history case are selected before the read, which is itself given only the
  // link and the value type.
  pPost->SelectLoadComb(comb, 0, 0);
  pPost->SelectThnc(m_aLoadKeys[j]);
  TBThisResults::ReadWithTime(pPost, &CThisInfo::GetElnkWithTimeNL, nLink, m_aValueTypes[j], m_Values, m_Marks);
  return true;
}

void CTBPostStekNLTH::SetMark(CString& out, double dTime, int) { TBThisResults::SetFixed(out, dTime); }

void CTBPostStekNLTH::SetLoadOrder(CString& out, const T_PLCOM_D& comb, int j) {
  TBThisResults::SetNLLoadOrder(m_pMDBCtrl, out, comb.nNo, m_aLoadKeys[j], m_aLoadTypes[j], m_aValueTypes[j]);
}
