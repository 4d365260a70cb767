#include "tables/results/stories/CTBPostStDrftCheck.h"

#include "CClassPMdul.h"
#include "CClassPStor.h"
#include "CMDBCtrl.h"
#include "CTBStaticOverOne.h"
#include "DB_CDataBase.h"

int CTBPostStDrftCheck::Initialize(CTBCore* pCore) {
  CTBPostStDrftDS::Initialize(pCore);
  m_pStaticText = CTBStaticOverOne::Initialize(pCore);
  return 1;
}

int CTBPostStDrftCheck::LoadResultRecord(int n) {
  if (!CTBPostStDrftDS::LoadResultRecord(n)) return 0;
  if (CurrentMissing()) {
    if (const T_PDFT_D* p = CachedRecord(0, (int)m_aRecordKeys[(n - 1) / EntryCount()])) {
      m_CurRec.nSeq = p->nSeq;
      m_CurRec.nMdulK = p->nMdulK;
      m_CurRec.nStorK = p->nStorK;
      m_CurRec.nTransfer = p->nTransfer;
      m_CurRec.dHeight = p->dHeight;
    }
  }
  return 1;
}

void CTBPostStDrftCheck::ReadDrift(int e, CArray<T_PDFT_D>& out) {
  const int i = LoadIndexOf(e);
  if (i < 0 || i >= m_aLoadKeys.GetSize()) {
    out.RemoveAll();
    return;
  }
  m_CheckReader.GetDFT((int)m_aLoadTypes[i], m_aLoadKeys[i], out);
}

bool CTBPostStDrftCheck::IdentityTexts(CString* pTexts) {
  const int i = CurrentLoadIndex();
  T_PLCOM_D comb;
  MakeComb(i, comb);
  if (!TBStoryFrame::PostNames(m_pMDBCtrl, m_CurRec.nMdulK, m_CurRec.nStorK, pTexts[0], &pTexts[1])) return false;
  TBResultColumns::SetReal(pTexts[2], m_CurRec.dHeight);
  pTexts[3] = LoadCaseText(i, comb);
  EnterBand(pTexts[3]);
  return true;
}

void CTBPostStDrftCheck::OrderTexts(CString* pTexts, int nOrderField, int nSeqField) {
  TBResultColumns::SetInt(pTexts[nOrderField - 1], LoadOrder(CurrentLoadIndex()));
  TBResultColumns::SetInt(pTexts[nSeqField - 1], m_CurRec.nSeq);
}

void TBDriftLayout::ApplyStyles(CTBCore* pCore, int nHeaderHeight, int nFields, std::span<const TBStoryStyleSpan> spans,
                                int nAngleFirst, int nAngleLast, const CString& strName, int nOrderField,
                                int nLoadField, int nSeqField) {
  TBStoryFrame::ApplyStyles(pCore, nHeaderHeight, nFields, spans);
  // The angles are texts ("1/550"), right-aligned.
  CGXStyle angle;
  angle.SetHorizontalAlignment(DT_RIGHT).SetValueType(GX_VT_STRING);
  pCore->SetStyleRange(CGXRange().SetCols(CTBCore::GridColOf(nAngleFirst), CTBCore::GridColOf(nAngleLast)), angle,
                       gxOverride, 0, GX_NOREDRAW);
  TBResultColumns::ApplyTablePreference(pCore, strName);
  pCore->GetSort()->AddSortInfo(nOrderField, 1);
  pCore->GetSort()->AddSortInfo(nLoadField, 1);
  pCore->GetSort()->AddSortInfo(nSeqField, 1);
}
