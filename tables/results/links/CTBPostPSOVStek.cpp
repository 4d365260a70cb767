/*
 * Reads and labels the extreme link forces of pushover cases for the table built by
 * CTBPostStekNLBase. The base calls ReadEntry while loading a record, then SetMark and
 * SetLoadOrder while making its texts.
 */
#include "tables/results/links/CTBPostPSOVStek.h"

#include "CDBDoc.h"
#include "CMsgDll.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

namespace {

constexpr auto kColumns_PSOVStek = TBStekColumns({2, 2, 3, 90}, "IDS_TB_POSTDISP_Step", {2, 2, 0, 50});

}  // namespace

TB_RESULT_REGISTRATION(CTBPostPSOVStek, s_reg_PSOVStek, TBResultColumns::PrefInfoOf<kColumns_PSOVStek>);
static CTBPostIndexRegistration s_index_PSOVStek({101}, [](int) -> CTBPostDS* { return new CTBPostPSOVStek; });

CTBPostPSOVStek::CTBPostPSOVStek()
    : CTBPostStekNLBase(101, kColumns_PSOVStek, "IDS_TB_POSTDISP_Step", s_reg_PSOVStek.GetTableName()) {
  m_bPOSteps = 1;
}

bool CTBPostPSOVStek::ReadEntry(UINT nLink, int j) {
  const int V = m_aValueTypes[j];
  // Maximum, minimum, absolute maximum: the value image and the step image
  // in the value type's places.
  const int i = V == 1 ? 0 : V == -1 ? 1 : V == 0 ? 2 : -1;
  // An unknown value type makes the base's load fail; a missing post controller, below, still
  // gives a record, with freshly constructed values.
  if (i < 0) return false;
  CPostCtrl* pPost = m_pDoc ? m_pDoc->GetPostCtrl() : nullptr;
  if (!pPost) return true;
  T_PLCOM_D comb;
  MakePostLoadComb(m_pDoc, m_aLoadTypes[j], m_aLoadKeys[j], comb);
  pPost->SelectLoadComb(comb, 0, 0);
  // A read by steps, as the other pushover step readers mark theirs.
  pPost->m_nStepRead = 1;
  T_STEK_D* p[6] = {};
  // Places 0 to 2 take values and 3 to 5 the steps: for the minimum, V = -1 gives i = 1, so p[1]
  // and p[4] are set and the other four stay null.
  p[i] = &m_Values;
  p[3 + i] = &m_Marks;
  pPost->GetElnkWithStep(nLink, p[0], p[1], p[2], p[3], p[4], p[5]);
  return true;
}

// The step arrives as a double and is cut to a whole number, 12.0 to 12.
void CTBPostPSOVStek::SetMark(CString& out, double dStep, int V) {
  const char* key = V == 0 ? "IDS_TB_abs_max_" : V == -1 ? "IDS_TB_min_" : V == 1 ? "IDS_TB_max_" : nullptr;
  if (key)
    out = GetEnvelopeStepLabel(key, (int)dStep);
  else
    out.Format("%d", (int)dStep);
}

void CTBPostPSOVStek::SetLoadOrder(CString& out, const T_PLCOM_D& comb, int j) {
  TBResultColumns::SetInt(out, MakeResultKey((int)comb.nNo, (int)m_aLoadTypes[j], m_aValueTypes[j]));
}
