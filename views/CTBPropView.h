// CTBPropView: the property view. It shows the materials, sections and
// plate thicknesses of the model as three worksheets of one workbook,
// always in that order; its kind (1 material, 2 section, 3 thickness) only
// picks the worksheet shown first. Database changes reach the worksheets
// through the update hints (buffer and unit changes); everything else of a
// table view comes from CTBCommonView.
//
// Opening: SetTable(kind) builds, titles and fills the workbook; a view made
// by a host frame without SetTable builds and fills its stored kind in
// OnInitialUpdate, and one that SetTable has built is left as it is. A
// second SetTable discards the worksheets shown before it builds anew.
// The single-table openers make one table as the view's only grid, without
// rows; the view forwards no updates to it (the host fills and refreshes it).
#pragma once

#include "CArray.h"
#include "framework/CTBCommonView.h"
#include "tables/TBTableList.h"

class CDBDoc;
class CTBCommonWnd;

class CTBPropView : public CTBCommonView {
  DECLARE_DYNCREATE(CTBPropView)
 public:
  enum enTableKind : int { TB_KIND_NONE = 0, TB_KIND_MATL = 1, TB_KIND_SECT = 2, TB_KIND_THIK = 3 };

  ~CTBPropView() override;

  CDBDoc* GetDocument() const;
  // The view's title, whatever the kind.
  static CString GetTableName(enTableKind eKind = TB_KIND_NONE);
  static CString GetTableName(int nKind) { return GetTableName(static_cast<enTableKind>(nKind)); }

  // ---- Opening ----------------------------------------------------------
  void SetTable(enTableKind eKind);
  void SetTable(int nKind) { SetTable(static_cast<enTableKind>(nKind)); }
  void SetTableKind(enTableKind eKind) { m_eTableKind = eKind; }
  enTableKind GetTableKind() const { return m_eTableKind; }
  void OnInitialUpdate() override;
  // Builds the workbook of the three tables with the kind's worksheet
  // active; the rows are not filled.
  void OnInitialUpdateProperties(CDBDoc* pDoc, CRect& rect, enTableKind eKind);
  // The single-table openers.
  CTBMatl* OninitialUpdateMatl(CDBDoc* pDoc, CRect& rect);
  CTBSect* OninitialUpdateSect(CDBDoc* pDoc, CRect& rect);
  CTBThik* OnInitialUpdateThik(CDBDoc* pDoc, CRect& rect);

  // ---- Tables -----------------------------------------------------------
  // The table of a kind (made by the workbook or an opener), null when none.
  CTBCommonWnd* GetKindTable(int nKind) const;
  // The workbook's tables in the order they were added.
  const CArray<CTBCommonWnd*>& GetWorksheetTables() const { return m_arrTables; }

  // ---- Updates ----------------------------------------------
  void UpdateViewTitle() override;
  void UpdateBuffer(CObject* pHint) override;
  void UpdateUnit() override;

 protected:
  CTBPropView();
  // Appends one worksheet per kind, in order; a kind outside 1 to 3 adds
  // nothing.
  void AddTables(CDBDoc* pDoc, CArray<enTableKind>& kinds);

 private:
  // Makes the table of a property kind's list line (looked up once by the
  // caller) and keeps it; null for a line without a class.
  CTBCommonWnd* MakeTable(const TBTableEntry& entry);
  CTBCommonWnd* OpenSingle(CDBDoc* pDoc, CRect& rect, int nKind);
  // Fills every worksheet with all its records, then the active grid takes
  // the model's read-only state and the focus.
  void FillWorkbook(BOOL bAfterOpen);
  BOOL HasContent() const { return m_pTabWnd || m_pGridWnd; }

  enTableKind m_eTableKind = TB_KIND_NONE;
  CTBCommonWnd* m_pKindTables[4] = {};
  CArray<CTBCommonWnd*> m_arrTables;

  DECLARE_MESSAGE_MAP()
};
