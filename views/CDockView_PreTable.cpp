/*
 * Keeps the table kind from SetInitData in the pane until OnAfterCreateView, when the view exists
 * to take it; a view of another class is left alone.
 */
#include "views/CDockView_PreTable.h"

#include "views/CTBPreView.h"

IMPLEMENT_DYNAMIC(CDockView_PreTable, CDockView)

CRuntimeClass* CDockView_PreTable::GetRuntimeViewClass() { return RUNTIME_CLASS(CTBPreView); }

void CDockView_PreTable::SetInitData(UINT nID, void* pParam) {
  CDockView::SetInitData(nID, pParam);
  if (pParam) m_nTableKind = *static_cast<const int*>(pParam);
}

void CDockView_PreTable::OnAfterCreateView() {
  if (auto* pView = dynamic_cast<CTBPreView*>(m_pView)) pView->SetTable(m_nTableKind, nullptr);
}
