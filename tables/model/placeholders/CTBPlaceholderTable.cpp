#include "tables/model/placeholders/CTBPlaceholderTable.h"

#include "framework/CTBTableRegistration.h"

IMPLEMENT_DYNAMIC(CTBPlaceholderTable, CTBCommonWnd)

void CTBPlaceholderTable::InitTable(CView*) {
  CTBCommon::Initialize();
  SetTableName(RegisteredName());
  ApplyPreference();
}

CString CTBPlaceholderTable::RegisteredName() const {
  if (!m_pReg) return CString();
  if (!m_pReg->GetTableName().IsEmpty()) return m_pReg->GetTableName();
  return m_pReg->GetRequestedName();
}

void CTBPlaceholderTable::MakeItemEx(UINT* pKeys, int nCount, int nFlag) {
  ++m_nLoads;
  CTBCommonWnd::MakeItemEx(pKeys, nCount, nFlag);
}

// Each placeholder registers its table name, as every table source file does.
#define TB_PLACEHOLDER(cls, name)                                                  \
  static CTBTableRegistration s_reg_##cls(name, &CTBPlaceholderTable::PrefInfo);   \
  IMPLEMENT_DYNCREATE(cls, CTBPlaceholderTable)                                    \
  cls::cls() : CTBPlaceholderTable(&s_reg_##cls) {}
#include "tables/model/placeholders/TBPlaceholderList.h"
#undef TB_PLACEHOLDER
