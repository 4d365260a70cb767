#include "framework/CTBPostStDrftBase.h"

#include <cmath>

#include "CGXStyle.h"
#include "CMathFunc.h"
#include "CMsgDll.h"
#include "CTBCore.h"
#include "framework/CTBPostStoryDS.h"

CTBPostStDrftBase::~CTBPostStDrftBase() {
  if (m_nRole == 0 && m_pClass) TBStoryFrame::ClearMaster(*m_pClass, this);
}

CTBPostStDrftBase* CTBPostStDrftBase::MasterOf(const std::type_info& cls) {
  return dynamic_cast<CTBPostStDrftBase*>(TBStoryFrame::MasterOf(cls));
}

void CTBPostStDrftBase::SetRole(int nRole, const std::type_info& cls) {
  m_nRole = nRole;
  m_pClass = &cls;
  if (nRole == 0) TBStoryFrame::SetMaster(cls, this);
}

CString CTBPostStDrftBase::DriftAngleText(double dAngle) {
  CString s;
  if (std::fabs(dAngle) < 1e-10) {
    s.Format("%ld", (long)std::trunc(dAngle));
    return s;
  }
  const long n = (long)std::trunc(CMathFunc::mathRoundOff(1.0 / dAngle, 1));
  if (n == 0 || n == 1) s.Format("%ld", (long)std::trunc(dAngle));
  else if (n < 0) s.Format("-1/%ld", -n);
  else s.Format("1/%ld", n);
  return s;
}

CString CTBPostStDrftBase::AllowableText(double dAllowX) {
  CString s;
  if (dAllowX < 0) s.Format("-1/%g", std::fabs(dAllowX));
  else s.Format("1/%g", dAllowX);
  return s;
}

CString CTBPostStDrftBase::CheckText(double dAngle, double dAllowX) {
  if (!(dAllowX > 0)) return "-";
  return DBDriftExceeds(dAngle, dAllowX) ? "NG" : "OK";
}

void CTBPostStDrftBase::InsertDescriptionRow() {
  if (m_pCore) m_pCore->InsertPrePostRows(1, 0);
}

void CTBPostStDrftBase::DrawDescriptionRow(LPCSTR pszKey, int nHeight, bool bVCenter, bool bScreenOnly) {
  TBStoryFrame::DrawDescriptionRow(m_pCore, 0, pszKey, nHeight, bVCenter, bScreenOnly);
}

void CTBPostStDrftBase::RatioCellStyle(ULONG nRow, ULONG nCol, CGXStyle& style, int nRatioField, int nRemarkField) {
  if (!m_pCore || m_pCore->GetRecCtrl()->GetFldID(nRow, nCol) != nRatioField) return;
  // The row's texts as the source wrote them (a cell's value would ask for
  // its style again).
  const int nRec = m_pCore->GetRecCtrl()->GetRecNo(nRow);
  const std::vector<CString>* pTexts = nRec ? m_pCore->GetRecordTexts(nRec) : nullptr;
  if (pTexts && nRemarkField >= 1 && nRemarkField <= (int)pTexts->size() && (*pTexts)[nRemarkField - 1] == "NG")
    TBStoryFrame::RemarkStyle(style, true);
}
