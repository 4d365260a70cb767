#include "CViewCtrl.h"

BOOL CViewCtrl::IsExistPont(UINT nKey) const {
  return (m_bShowAllPont || m_shownPont.count(nKey)) ? TRUE : FALSE;
}

BOOL CViewCtrl::IsExistMemb(UINT nKey) const {
  return (m_bShowAllMemb || m_shownMemb.count(nKey)) ? TRUE : FALSE;
}

void CViewCtrl::ShowAll() {
  m_bShowAllPont = m_bShowAllMemb = true;
  m_shownPont.clear();
  m_shownMemb.clear();
}

void CViewCtrl::SetShownPonts(const CArray<UINT, UINT>& keys) {
  m_bShowAllPont = false;
  m_shownPont.clear();
  for (UINT k : keys) m_shownPont.insert(k);
}

void CViewCtrl::SetShownMembs(const CArray<UINT, UINT>& keys) {
  m_bShowAllMemb = false;
  m_shownMemb.clear();
  for (UINT k : keys) m_shownMemb.insert(k);
}

BOOL CViewCtrl::DoSelect(const SelectCall& c) {
  if (m_bSelectLog) m_selectLog.push_back(c);
  m_selPont = c.a1;
  m_selMemb = c.a2;
  return TRUE;
}
