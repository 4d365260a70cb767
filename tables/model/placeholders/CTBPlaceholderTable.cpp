#include "tables/model/placeholders/CTBPlaceholderTable.h"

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
#define TB_PLACEHOLDER_DEFINE_PLACEHOLDER(cls)                                      \
  TB_TABLE_REGISTRATION(cls, s_reg_##cls, &CTBPlaceholderTable::PrefInfo);          \
  IMPLEMENT_DYNCREATE(cls, CTBPlaceholderTable)                                     \
  cls::cls() : CTBPlaceholderTable(&s_reg_##cls) {}
#define TB_PLACEHOLDER_DEFINE_WRITTEN(cls)
#define TB_PLACEHOLDER_DEFINE_PLACEHOLDER_FILE(cls)
#define TB_MODEL(status, cls, ...) TB_PLACEHOLDER_DEFINE_##status(cls)
#define TB_PROP(status, cls, ...) TB_PLACEHOLDER_DEFINE_##status(cls)
#define TB_NAME(set, name)
#include "tables/TBTableList.inl"
#undef TB_MODEL
#undef TB_PROP
#undef TB_NAME
