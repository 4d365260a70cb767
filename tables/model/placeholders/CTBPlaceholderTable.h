// CTBPlaceholderTable: a model table of another subsystem that is not
// written yet. It has no columns and no rows, but it answers everything the
// model-table view asks of a model table: construction, InitTable (the grid
// is set up, the registered name and its stored preferences apply), the row
// loads (MakeItemEx, PreFilterRecord), OnAfterOpen, UpdateBuffer,
// UnitChanged and the detail-view selection changes (all of which simply
// leave the table empty).
//
// The classes themselves keep the names the view and the host know; each is
// a PLACEHOLDER line of tables/TBTableList.inl.
#pragma once

#include "framework/CTBCommonWnd.h"
#include "tables/TBTableList.h"

class CTBTableRegistration;

class CTBPlaceholderTable : public CTBCommonWnd {
  DECLARE_DYNAMIC(CTBPlaceholderTable)
 public:
  explicit CTBPlaceholderTable(CTBTableRegistration* pReg = nullptr) : m_pReg(pReg) {}
  ~CTBPlaceholderTable() override = default;

  void InitTable(CView* pView = nullptr) override;
  // The name the table's preferences are kept under.
  CString RegisteredName() const;

  // How often the rows were loaded (MakeItemEx); what a caller can observe
  // of a table without rows.
  int GetLoadCount() const { return m_nLoads; }
  void MakeItemEx(UINT* pKeys, int nCount, int nFlag) override;

  // The preference callback of every placeholder: no columns, no items.
  static void PrefInfo(CArray<STBPrefItem>* pItems) {}

 protected:
  CTBTableRegistration* m_pReg;
  int m_nLoads = 0;
};

#define TB_PLACEHOLDER_CLASS_PLACEHOLDER(cls) \
  class cls : public CTBPlaceholderTable {    \
    DECLARE_DYNCREATE(cls)                    \
   public:                                    \
    cls();                                    \
  };
#define TB_PLACEHOLDER_CLASS_WRITTEN(cls)
#define TB_PLACEHOLDER_CLASS_PLACEHOLDER_FILE(cls)
#define TB_MODEL(status, cls, ...) TB_PLACEHOLDER_CLASS_##status(cls)
#define TB_PROP(status, cls, ...) TB_PLACEHOLDER_CLASS_##status(cls)
#define TB_NAME(set, name)
#include "tables/TBTableList.inl"
#undef TB_MODEL
#undef TB_PROP
#undef TB_NAME
#undef TB_PLACEHOLDER_CLASS_PLACEHOLDER
#undef TB_PLACEHOLDER_CLASS_WRITTEN
#undef TB_PLACEHOLDER_CLASS_PLACEHOLDER_FILE
