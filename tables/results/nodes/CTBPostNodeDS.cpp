#include "tables/results/nodes/CTBPostNodeDS.h"

#include "CClassPNode.h"
#include "CMDBCtrl.h"
#include "CTBCore.h"

void CTBPostNodeDS::FillKeyList(CArray<UINT>& keys) {
  keys.RemoveAll();
  CClassPNode nodes;
  if (m_pMDBCtrl && nodes.ConnectToDB(m_pMDBCtrl->GetDBPost())) nodes.GetKeyList(keys);
}

void CTBPostNodeDS::InitNodeCaseTable(const TBResultColumns::StyleSpans& spans, int nOrderCol,
                                      const CString& strTableName) {
  TBResultColumns::SetHeaderHeight(m_pCore, 36);
  TBResultColumns::ApplyCellStyles(m_pCore, spans);
  TBResultColumns::HideLoadOrderColumn(m_pCore, nOrderCol);
  TBResultColumns::ApplyTablePreference(m_pCore, strTableName);
  m_pCore->GetSort()->AddSortInfo(nOrderCol, 1);
  m_pCore->GetSort()->AddSortInfo(1, 1);
}
