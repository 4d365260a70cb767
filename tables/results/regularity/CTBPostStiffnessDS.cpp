/*
 * Holds what the stiffness irregularity tables share: reading records per load case, the texts at
 * both ends of a row, the cell colours and the sort. A derived table calls BeginTexts, writes its
 * own values with AngleText and SetValue, and finishes with EndTexts. EndTexts also records the
 * highlight flag of the story in m_Highlight, which CustomizeCell later looks up by the sequence
 * number in the row's text.
 */
#include "tables/results/regularity/CTBPostStiffnessDS.h"

#include <cmath>
#include <cstdlib>

#include "CMathFunc.h"
#include "tables/results/TBResultColumns.h"

namespace {

// Status 0 regular, 1 irregular; 2 (no story above), 3, 4, 5 (no drift or
// no shear) and any other "-". The alarm is the irregular text.
constexpr const char* kRemarkKeys_StiffnessDS[] = {TBRegularity::kRegular, TBRegularity::kIrregular};
constexpr const char* kAlarmKeys_StiffnessDS[] = {TBRegularity::kIrregular};
const TBRemarkRule kRule_StiffnessDS{kRemarkKeys_StiffnessDS, kAlarmKeys_StiffnessDS};

}  // namespace

CTBPostStiffnessDS::CTBPostStiffnessDS(int nKind, int nLoadField, int nRemarkField, int nSeqField)
    : CTBPostRegularityDS(kRule_StiffnessDS),
      m_nLoadField(nLoadField),
      m_nRemarkField(nRemarkField),
      m_nSeqField(nSeqField) {
  m_nKind = nKind;
  m_Highlight.InitHashTable(11);
}

void CTBPostStiffnessDS::FillKeyList(CArray<UINT>& keys) {
  // Sequence numbers are the map's keys and can recur in a new fill, so old flags must go before
  // new records arrive.
  m_Highlight.RemoveAll();
  CTBPostRegularityDS::FillKeyList(keys);
}

void CTBPostStiffnessDS::ReadEntry(int e, CArray<T_PSSIC_D>& out) {
  const int i = LoadIndexOf(e);
  // Clearing first means that an entry without a valid load index yields an empty case and not the
  // rows of an earlier one.
  out.RemoveAll();
  if (i >= 0 && i < m_aLoadKeys.GetSize()) m_Reader.GetSIC((int)m_aLoadTypes[i], m_aLoadKeys[i], out);
}

bool CTBPostStiffnessDS::IsHighlighted(int nSeq) const {
  int n = 0;
  return nSeq > 0 && m_Highlight.Lookup((UINT)nSeq, n) && n != 0;
}

CString CTBPostStiffnessDS::AngleText(double dTheta, int nStatus, int bNoTheta) {
  CString s;
  if (nStatus == 3 || bNoTheta) return "-";
  // Keeps the reciprocal below from dividing by zero or by a vanishing angle.
  if (std::fabs(dTheta) <= 1e-10) {
    s.Format("%ld", (long)dTheta);
    return s;
  }
  // An angle of 0.002 gives 500 and the text "1/500"; 0.0018 gives 555.56, rounded to 555.6 and
  // cut to 555, so "1/555".
  const long n = (long)CMathFunc::mathRoundOff(1.0 / dTheta, 1);
  // An angle of 2 has the reciprocal 0.5, which is cut to 0; printing the angle itself avoids
  // "1/0".
  if (n == 0 || n == 1) s.Format("%ld", (long)dTheta);
  else if (n < 0) s.Format("-1/%ld", -n);
  else s.Format("1/%ld", n);
  return s;
}

void CTBPostStiffnessDS::SetValue(CString& out, double d, bool bDash) {
  if (bDash) out = "-";
  else TBResultColumns::SetReal(out, d);
}

bool CTBPostStiffnessDS::BeginTexts(CString* pTexts, int nFields, int& i) {
  using namespace TBResultColumns;
  i = CurrentLoadIndex();
  T_PLCOM_D comb;
  MakeComb(i, comb);
  if (CurrentMissing()) {
    // A later case with fewer stories than the first.
    for (int f = 0; f < nFields; ++f) pTexts[f] = "-";
    pTexts[0] = pTexts[1] = "";
    pTexts[3] = LoadCaseText(i, comb);
    // The load order is set on padding rows too, because it is a sort key and keeps them with
    // their own case.
    SetInt(pTexts[nFields - 2], LoadOrder(i));
    EnterBand(pTexts[3]);
    return false;
  }
  const T_PSSIC_D& r = m_CurRec;
  if (!TBStoryFrame::PostNames(m_pMDBCtrl, r.nMdulK, r.nStorK, pTexts[0], &pTexts[1])) return false;
  SetReal(pTexts[2], r.dLevel);
  pTexts[3] = LoadCaseText(i, comb);
  return true;
}

void CTBPostStiffnessDS::EndTexts(CString* pTexts, int nFields, int nStatus, int i) {
  using namespace TBResultColumns;
  // A status without a remark text falls back to a dash.
  if (!m_Rule.Text(nStatus, pTexts[nFields - 3])) pTexts[nFields - 3] = "-";
  SetInt(pTexts[nFields - 2], LoadOrder(i));
  SetInt(pTexts[nFields - 1], m_CurRec.nSeq);
  EnterBand(pTexts[3]);
  // The key is the story's sequence number, so a later record of the same story replaces the flag
  // of an earlier one.
  if (m_nSeqField) m_Highlight.SetAt((UINT)m_CurRec.nSeq, m_CurRec.bHighlight);
}

void CTBPostStiffnessDS::CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) {
  CustomizeRegularityCell(nRow, nCol, style, m_nLoadField, m_nRemarkField);
  if (!m_nSeqField || !m_pCore) return;
  ROWCOL r = 0, c = 0;
  const BOOL bCur = m_pCore->GetCurrentCell(r, c);
  // The current cell itself keeps the style it has so far; the rest of its row takes the
  // current-row colour below.
  if (bCur && r == nRow && c == nCol) return;
  const int nRec = m_pCore->GetRecCtrl()->GetRecNo(nRow);
  const std::vector<CString>* pTexts = nRec ? m_pCore->GetRecordTexts(nRec) : nullptr;
  if (!pTexts || m_nSeqField > (int)pTexts->size()) return;
  // A padding row holds "-" here, which atoi reads as 0, and IsHighlighted refuses 0.
  if (!IsHighlighted(std::atoi((*pTexts)[(size_t)m_nSeqField - 1].GetString()))) return;
  style.SetInterior(bCur && r == nRow ? TBStoryFrame::kCurrentRow : kHighlight);
}

void CTBPostStiffnessDS::SetUpColumns(int nHeaderHeight, int nFields, std::span<const TBStoryStyleSpan> styles,
                                      const CString& strName) {
  TBStoryFrame::ApplyStyles(m_pCore, nHeaderHeight, nFields, styles);
  TBResultColumns::ApplyTablePreference(m_pCore, strName);
  // For 12 fields the keys are added as 11, 4 and 12: load order, load case, sequence.
  m_pCore->GetSort()->AddSortInfo(nFields - 1, 1);
  m_pCore->GetSort()->AddSortInfo(m_nLoadField, 1);
  m_pCore->GetSort()->AddSortInfo(nFields, 1);
}
