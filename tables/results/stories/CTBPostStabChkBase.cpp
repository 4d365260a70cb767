#include "tables/results/stories/CTBPostStabChkBase.h"

#include "CGXStyle.h"
#include "CMsgDll.h"
#include "tables/results/TBResultColumns.h"

namespace {
// Fields of the normal variant; the frame variant's follow its Story.
constexpr int kLoadField_StabChkBase = 1, kStiffField_StabChkBase = 3, kStableField_StabChkBase = 7,
              kPDeltaField_StabChkBase = 8, kOrderField_StabChkBase = 9;
}  // namespace

void CTBPostStabChkBase::ReadEntry(int e, CArray<T_PSTC_D>& out) {
  const int i = LoadIndexOf(e);
  out.RemoveAll();
  if (i >= 0 && i < m_aLoadKeys.GetSize()) m_Reader.GetSTC((int)m_aLoadTypes[i], m_aLoadKeys[i], out);
}

void CTBPostStabChkBase::GetRecordTexts(CString* pTexts) {
  using namespace TBResultColumns;
  const int i = CurrentLoadIndex();
  T_PLCOM_D comb;
  MakeComb(i, comb);
  const T_PSTC_D& r = m_CurRec;
  CString strMdul, strStor;
  if (!TBStoryFrame::PostNames(m_pMDBCtrl, r.nMdulK, r.nStorK, strMdul, m_bStory ? &strStor : nullptr)) return;
  pTexts[kLoadField_StabChkBase - 1] = LoadCaseText(i, comb);
  pTexts[1] = strMdul;
  if (m_bStory) pTexts[2] = strStor;
  CString* v = pTexts + Field(kStiffField_StabChkBase) - 1;
  if (r.dStiff == -1.0) v[0] = "-";
  else SetReal(v[0], r.dStiff);
  SetReal(v[1], r.dHeight);
  SetReal(v[2], r.dSumG);
  SetReal(v[3], r.dRatio);
  v[4] = r.nStable == 0 ? CMsgDll::LoadStr("IDS_TB_POSTDISP_Unstble")
         : r.nStable == 1 ? CMsgDll::LoadStr("IDS_TB_POSTDISP_Stble")
                          : CString("-");
  v[5] = r.nPDelta == 0 ? CMsgDll::LoadStr("IDS_TB_POSTDISP_YSC_Not_Required")
         : r.nPDelta == 1 ? CMsgDll::LoadStr("IDS_TB_POSTDISP_YSC_Required")
                          : CString("-");
  SetInt(pTexts[Field(kOrderField_StabChkBase) - 1], LoadOrder(i));
  if (m_bStory) SetInt(pTexts[Field(kOrderField_StabChkBase)], r.nSeq);
  EnterBand(pTexts[kLoadField_StabChkBase - 1]);
}

void CTBPostStabChkBase::CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) {
  CustomizeStoryCell(nRow, nCol, style, kLoadField_StabChkBase, 0, CString());
  if (!m_pCore) return;
  ROWCOL r = 0, c = 0;
  if (m_pCore->GetCurrentCell(r, c) && r == nRow && c == nCol) return;
  const bool bStable = nCol == CTBCore::GridColOf(Field(kStableField_StabChkBase));
  const bool bPDelta = nCol == CTBCore::GridColOf(Field(kPDeltaField_StabChkBase));
  if (!bStable && !bPDelta) return;
  const int nRec = m_pCore->GetRecCtrl()->GetRecNo(nRow);
  const std::vector<CString>* pTexts = nRec ? m_pCore->GetRecordTexts(nRec) : nullptr;
  const int nField = Field(bStable ? kStableField_StabChkBase : kPDeltaField_StabChkBase);
  if (!pTexts || nField > (int)pTexts->size()) return;
  const CString& text = (*pTexts)[(size_t)nField - 1];
  // Verdicts change the text colour only.
  const char* pass = bStable ? "IDS_TB_POSTDISP_Stble" : "IDS_TB_POSTDISP_YSC_Not_Required";
  const char* fail = bStable ? "IDS_TB_POSTDISP_Unstble" : "IDS_TB_POSTDISP_YSC_Required";
  if (text == CMsgDll::LoadStr(pass)) style.SetTextColor(TBStoryFrame::kRemarkPass);
  else if (text == CMsgDll::LoadStr(fail)) style.SetTextColor(TBStoryFrame::kRemarkFail);
}
