#include "tables/results/stories/CTBPostTHShearForce.h"

#include "CGXFont.h"
#include "CMsgDll.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"

namespace {

constexpr int kShear_THShearForce = T_STSR_D::unit[1];
constexpr STBPrefItem kValue_THShearForce = {2, 2, 3, 100};
constexpr TBResultColumn kColumns_THShearForce[] = {
    {"IDS_TB_POSTDISP_Load_Data", 3, 0, {3, 0, 0, 90}},
    {"IDS_TB_POSTDISP_Module", 3, 0, {3, 0, 0, 90}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 80}},
    {"IDS_TB_POSTDISP_LC1", 2, kShear_THShearForce, kValue_THShearForce},
    {"IDS_TB_POSTDISP_LC2", 2, kShear_THShearForce, kValue_THShearForce},
    {"IDS_TB_POSTDISP_LC3", 2, kShear_THShearForce, kValue_THShearForce},
    {"IDS_TB_POSTDISP_LC4", 2, kShear_THShearForce, kValue_THShearForce},
    {"IDS_TB_POSTDISP_LC5", 2, kShear_THShearForce, kValue_THShearForce},
    {"IDS_TB_POSTDISP_LC6", 2, kShear_THShearForce, kValue_THShearForce},
    {"IDS_TB_POSTDISP_LC7", 2, kShear_THShearForce, kValue_THShearForce},
    {"IDS_TB_POSTDISP_Mean", 2, kShear_THShearForce, kValue_THShearForce},
    {"IDS_TB_POSTDISP_RS", 2, kShear_THShearForce, kValue_THShearForce},
    {"IDS_TB_POSTDISP_Sequence", 1, 0, {1, 0, 0, 0}},
};
constexpr int kFields_THShearForce = 13, kStyled_THShearForce = 12, kLoadField_THShearForce = 1,
              kFirstSlot_THShearForce = 4, kLastSlot_THShearForce = 12, kSeqField_THShearForce = 13;
constexpr TBStoryStyleSpan kStyles_THShearForce[] = {
    {1, 3, TBStoryStyleSpan::TEXT},
    {4, 12, TBStoryStyleSpan::NUMBER, 4},
    {13, 13, TBStoryStyleSpan::ORDER},
};
constexpr COLORREF kFirstRowBack_THShearForce = RGB(0, 0, 255), kFirstRowText_THShearForce = RGB(255, 255, 0),
                   kLastRowBack_THShearForce = RGB(247, 252, 184);

}  // namespace

TB_RESULT_REGISTRATION(CTBPostTHShearForce, s_reg_THShearForce, TBResultColumns::PrefInfoOf<kColumns_THShearForce>);
static CTBPostIndexRegistration s_index_THShearForce({32}, [](int) -> CTBPostDS* { return new CTBPostTHShearForce; });

void CTBPostTHShearForce::BuildColumnHeader() { TBResultColumns::BuildHeader(m_pCore, kColumns_THShearForce); }

void CTBPostTHShearForce::DeclareRecordFields() {
  TBResultColumns::DeclareFields(m_pCore, kColumns_THShearForce, kStyled_THShearForce);
}

int CTBPostTHShearForce::UserDefinedInit() {
  TBStoryFrame::ApplyStyles(m_pCore, 40, kFields_THShearForce, kStyles_THShearForce);
  TBResultColumns::ApplyTablePreference(m_pCore, s_reg_THShearForce.GetTableName());
  m_pCore->GetSort()->AddSortInfo(kSeqField_THShearForce, 1);
  m_pCore->GetSort()->AddSortInfo(2, 0);
  m_pCore->GetSort()->AddSortInfo(3, 0);
  return 1;
}

void CTBPostTHShearForce::FillKeyList(CArray<UINT>& keys) {
  m_BandMap.RemoveAll();
  if (EntryCount() < 1 || m_aValueTypes.GetSize() < 1) return;
  m_aFirstRows.RemoveAll();
  m_aLastRows.RemoveAll();
  CTBPostStoryDS::FillKeyList(keys);
  for (int e = 0; e < GetCacheCount(); ++e) {
    const CArray<T_SFTR_D>& a = *GetCache(e);
    if (a.GetSize() == 0) continue;
    m_aFirstRows.Add((UINT)a[0].nSeq);
    m_aLastRows.Add((UINT)a[a.GetSize() - 1].nSeq);
  }
}

void CTBPostTHShearForce::ReadEntry(int e, CArray<T_SFTR_D>& out) {
  // The sequence numbers run on over the histories read before, whatever
  // their row counts.
  int nFirst = 0;
  for (int k = 0; k < e; ++k) nFirst += GetCache(k)->GetSize();
  UINT nKey = e < m_aLoadKeys.GetSize() ? m_aLoadKeys[e] : 0;
  const int nValueType = e < m_aValueTypes.GetSize() ? m_aValueTypes[e] : 1;
  m_Reader.GetSSF_THRS(nKey, nFirst, out, nValueType);
}

int CTBPostTHShearForce::LoadResultRecord(int n) {
  if (n < 1 || n > GetResultRecordCount()) return 0;
  m_nCurRec = n;
  const CArray<T_SFTR_D>* pCases = GetCache(0);
  if (!pCases || pCases->GetSize() == 0) return 0;
  const int m = pCases->GetSize();
  // Load case by load case; a history with fewer rows than the first
  // shows nothing past its own.
  const int k = (n - 1) / m;
  if (const T_SFTR_D* p = CachedRecord(k, (n - 1) % m)) {
    m_CurRec = *p;
    return 1;
  }
  // Past a shorter history's rows: its name, "-" elsewhere, and a sequence
  // number no history's first or last row has.
  m_CurRec.Initialize();
  const T_SFTR_D* pFirst = CachedRecord(k, 0);
  m_CurRec.strLoadName = pFirst ? pFirst->strLoadName : CString("-");
  m_CurRec.strMdulName = m_CurRec.strStorName = "-";
  m_CurRec.nSeq = -1;
  return 1;
}

void CTBPostTHShearForce::GetRecordTexts(CString* pTexts) {
  using namespace TBResultColumns;
  const T_SFTR_D& r = m_CurRec;
  pTexts[0] = r.strLoadName;
  if (r.nKind == 1) {
    pTexts[1] = pTexts[2] = "-";
    for (int j = 0; j < T_SFTR_D::kSlots; ++j) pTexts[3 + j] = r.strCol[j].IsEmpty() ? CString("-") : r.strCol[j];
  } else {
    pTexts[1] = r.strMdulName;
    pTexts[2] = r.strStorName;
    for (int j = 0; j < T_SFTR_D::kSlots; ++j) {
      if (r.bVerdictRow) {
        const int v = r.nVerdict[j];
        if (v == 0) pTexts[3 + j] = CMsgDll::pfuncLoadStr("IDS_TB_POSTDISP_OK", 0);
        else if (v == 1) pTexts[3 + j] = CMsgDll::pfuncLoadStr("IDS_TB_POSTDISP_NG", 0);
        else if (v == -1) pTexts[3 + j] = "-";
      } else if (r.strCol[j].IsEmpty()) {
        pTexts[3 + j] = "-";
      } else {
        SetReal(pTexts[3 + j], r.dValue[j]);
      }
    }
  }
  SetInt(pTexts[kSeqField_THShearForce - 1], r.nSeq);
  EnterBand(pTexts[0]);
}

void CTBPostTHShearForce::CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) {
  if (!m_pCore) return;
  CustomizeStoryCell(nRow, nCol, style, kLoadField_THShearForce, 0, CString());
  // The current cell, and a row not formatted since the last fill, keep
  // their style.
  ROWCOL r = 0, c = 0;
  if (m_pCore->GetCurrentCell(r, c) && r == nRow && c == nCol) return;
  const int nRec = m_pCore->GetRecCtrl()->GetRecNo(nRow);
  const std::vector<CString>* pTexts = nRec ? m_pCore->GetRecordTexts(nRec) : nullptr;
  int nBand = 0;
  if (!pTexts || (int)pTexts->size() < kFields_THShearForce ||
      !m_BandMap.Lookup((*pTexts)[kLoadField_THShearForce - 1], nBand))
    return;
  // A history's first row yellow on blue, its last on pale yellow, over
  // the band.
  const CString& seq = (*pTexts)[kSeqField_THShearForce - 1];
  CString text;
  for (int i = 0; i < m_aFirstRows.GetSize(); ++i) {
    TBResultColumns::SetInt(text, m_aFirstRows[i]);
    if (text == seq) style.SetInterior(kFirstRowBack_THShearForce).SetTextColor(kFirstRowText_THShearForce);
  }
  for (int i = 0; i < m_aLastRows.GetSize(); ++i) {
    TBResultColumns::SetInt(text, m_aLastRows[i]);
    if (text == seq) style.SetInterior(kLastRowBack_THShearForce);
  }
  // The verdicts bold in their colours.
  const int nField = m_pCore->GetRecCtrl()->GetFldID(nRow, nCol);
  if (nField < kFirstSlot_THShearForce || nField > kLastSlot_THShearForce) return;
  const CString& cell = (*pTexts)[nField - 1];
  const bool bOK = cell == CMsgDll::pfuncLoadStr("IDS_TB_POSTDISP_OK", 0);
  const bool bNG = cell == CMsgDll::pfuncLoadStr("IDS_TB_POSTDISP_NG", 0);
  if (!bOK && !bNG) return;
  CGXFont font;
  font.SetWeight(700);
  style.SetFont(font).SetTextColor(bNG ? TBStoryFrame::kRemarkFail : TBStoryFrame::kRemarkPass);
}
