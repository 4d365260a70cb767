// CTBPlaceholderTable: a model table of another subsystem that is not
// written yet. It has no columns and no rows, but it answers everything the
// model-table view asks of a model table: construction, InitTable (the grid
// is set up, the registered name and its stored preferences apply), the row
// loads (MakeItemEx, PreFilterRecord), OnAfterOpen, UpdateBuffer,
// UnitChanged and the detail-view selection changes (all of which simply
// leave the table empty).
//
// The classes themselves keep the names the view and the host know; they
// are listed in TBPlaceholderList.h, one line each.
#pragma once

#include "framework/CTBCommonWnd.h"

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

#define TB_PLACEHOLDER(cls, name)          \
  class cls : public CTBPlaceholderTable { \
    DECLARE_DYNCREATE(cls)                 \
   public:                                 \
    cls();                                 \
  };
#include "tables/model/placeholders/TBPlaceholderList.h"
#undef TB_PLACEHOLDER
