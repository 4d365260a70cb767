/*
 * Lists one record per slab, setting its deflection against the allowable one. Header, fields and
 * styles all follow the one column array, so a column's place in it is also its field number, and
 * its text index is one less. LoadResultRecord leaves the slab's result in m_slab and its
 * availability in m_bNoResult; GetRecordTexts turns that state into cells, so a record has to be
 * loaded before its texts are asked for.
 */
#include "tables/results/design/CTBPostDgnSlabDeflection.h"

#include <algorithm>
#include <cmath>

#include "CClassPMemb.h"
#include "CClassPSlab.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "CPostCtrl.h"
#include "CTBCore.h"
#include "framework/CTBPostIndexRegistration.h"
#include "framework/CTBPostStoryDS.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"

namespace {

const int kDefl_DgnSlabDeflection = T_RSLB_D::unit[15], kAllow_DgnSlabDeflection = T_RSLB_D::unit[16];
// The limit takes two columns, the fifth as a number and the sixth as text for the span fraction.
// Moving a column also means changing the spans in UserDefinedInit and the indices in
// GetRecordTexts.
const TBResultColumn kColumns_DgnSlabDeflection[] = {
    {"IDS_TB_POSTDISP_Memb", 1, 0, {1, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 80}},
    {"IDS_TB_POSTDISP_Level", 2, 1, {2, 2, 2, 60}},
    {"IDS_TB_POSTDGN_Absolute_Deflection", 2, kDefl_DgnSlabDeflection, {2, 2, 6, 70}, nullptr, nullptr, nullptr, 0, 1},
    {"IDS_TB_POSTDGN_Limite_Value", 2, kAllow_DgnSlabDeflection, {2, 2, 3, 100}, nullptr, nullptr, nullptr, 0, 1},
    {"IDS_TB_POSTDGN_Limite_Value", 3, kAllow_DgnSlabDeflection, {3, 0, 0, 100}, nullptr, nullptr, nullptr, 0, 0},
    {"IDS_TB_POSTDISP_Remark", 3, 0, {3, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Seq_Num", 1, 0, {1, 2, 0, 50}},
};
constexpr int N_DgnSlabDeflection = (int)std::size(kColumns_DgnSlabDeflection);

void PrefInfo_DgnSlabDeflection(CArray<STBPrefItem>* pItems) {
  TBResultColumns::AppendPrefItems(kColumns_DgnSlabDeflection, pItems);
}

}  // namespace

TB_RESULT_REGISTRATION(CTBPostDgnSlabDeflection, s_reg_DgnSlabDeflection, PrefInfo_DgnSlabDeflection);
static CTBPostIndexRegistration s_index_DgnSlabDeflection({179}, [](int) -> CTBPostDS* {
  return new CTBPostDgnSlabDeflection;
});

CTBPostDgnSlabDeflection::CTBPostDgnSlabDeflection() : CTBPostDgnDeflectionDS(179, 7) {}

void CTBPostDgnSlabDeflection::BuildColumnHeader() {
  TBResultColumns::BuildHeader(m_pCore, kColumns_DgnSlabDeflection);
}

void CTBPostDgnSlabDeflection::DeclareRecordFields() {
  TBResultColumns::DeclareFields(m_pCore, kColumns_DgnSlabDeflection, 7);
}

int CTBPostDgnSlabDeflection::UserDefinedInit() {
  const TBStoryStyleSpan spans[] = {
      {1, 1, TBStoryStyleSpan::NUMBER, 0}, {2, 2, TBStoryStyleSpan::TEXT},
      {3, 3, TBStoryStyleSpan::TEXT, 2},   {4, 4, TBStoryStyleSpan::NUMBER, 2},
      {5, 7, TBStoryStyleSpan::TEXT},      {N_DgnSlabDeflection, N_DgnSlabDeflection, TBStoryStyleSpan::ORDER},
  };
  TBStoryFrame::ApplyStyles(m_pCore, 36, N_DgnSlabDeflection, spans);
  TBResultColumns::ApplyTablePreference(m_pCore, s_reg_DgnSlabDeflection.GetTableName());
  // The sequence number (field 8) is added as a sort key ahead of the member number (field 1).
  for (int f : {N_DgnSlabDeflection, 1}) m_pCore->GetSort()->AddSortInfo(f, 1);
  return 1;
}

int CTBPostDgnSlabDeflection::LoadResultRecord(int n) {
  const UINT nMemb = BeginLoad(n);
  // Cleared before the key is tested, so that a failed load cannot leave the previous slab's
  // values behind.
  m_slab.Initialize();
  if (!nMemb) return 0;
  // A slab without a result still counts as loaded: the method returns 1, m_bNoResult is not
  // cleared, and the row shows dashes.
  if (m_pDgn && m_pDgn->ReadConcreteDesignResultSlab(nMemb, 0, 1, m_slab)) m_bNoResult = 0;
  return 1;
}

void CTBPostDgnSlabDeflection::GetRecordTexts(CString* pTexts) {
  if (m_nCurRec < 1 || m_nCurRec > GetResultRecordCount()) return;
  const UINT nMemb = m_aShown[m_nCurRec - 1];
  if (!LeadTexts(nMemb, pTexts)) return;
  if (m_bNoResult) {
    for (int c = 3; c <= 5; ++c) pTexts[c] = "-";
  } else {
    const double d = m_slab.dDefl, a = m_slab.dDeflAllow;
    pTexts[3].Format("%.15f", d);
    // The deflection keeps its sign, while the limit is printed by magnitude.
    pTexts[4].Format("%.15f", std::fabs(a));
    CDBDoc* pDoc = CDBDoc::m_pDBDoc;
    CClassPSlab slab;
    if (!pDoc || !slab.ConnectToDB(pDoc->GetMDBCtrl()->GetDBPost())) return;
    double s1 = 0, s2 = 0;
    slab.GetNetLength(nMemb, s1, s2, 0);
    pTexts[5] = AllowFraction(std::min(s1, s2), a, 9999);
    // Fails compares magnitudes and counts equality as failure: d = -12 against a = 12 gives 12 >=
    // 12, hence NG, and d = -11.9 gives OK.
    pTexts[6] = CMsgDll::LoadStr(Fails(d, a) ? "IDS_TB_RESULTVIEW_NG" : "IDS_TB_POSTDISP_OK");
  }
  TBResultColumns::SetInt(pTexts[7], SeqOf(nMemb));
}
