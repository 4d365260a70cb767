#include "CClassMctl.h"

#include "CDBDoc.h"

T_MCTL_D CClassMctl::GetCurrent() {
  T_MCTL_D rec;
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  if (!pDoc) return rec;
  const CClassMctl* c = pDoc->GetMDBCtrl()->GetModelDB()->Get<CClassMctl>();
  if (c && !c->Get(RECORD_KEY, rec) && !c->GetRecords().empty()) rec = c->GetRecords().begin()->second;
  return rec;
}

BOOL CClassMctl::IsCurCodeTypeST(int) { return GetCurrent().nCodeType == 1 ? TRUE : FALSE; }
BOOL CClassMctl::IsApply_015Q0_Max() { return GetCurrent().bApply015Q0Max ? TRUE : FALSE; }
BOOL CClassMctl::IsApply_025Q0_18Vfmax() { return GetCurrent().bApply025Q0_18Vfmax ? TRUE : FALSE; }
