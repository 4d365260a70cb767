// CTBPreView: the view in which the host shows model tables. It turns a
// table kind (0 to 149, see TBPreViewKinds.h) into one editable grid or a
// workbook of several grids, keeps them in step with the database through
// the update hints, and can live in a docking pane (CDockView_PreTable).
//
// Opening: SetTable(kind, param) builds, titles and fills the view; a view
// made by a host frame without SetTable builds its stored kind in
// OnInitialUpdate. A worksheet kind of a group opens the whole group with
// that worksheet active. The view always works on the current database
// document, CDBDoc::m_pDBDoc, whatever document it is attached to.
//
// Run modes of the tables: 1 in group, composite and hinge workbooks, 2 in
// the node- and member-detail workbooks (no append row, rows only of the
// selected nodes or members); single tables keep their own.
#pragma once

#include <vector>

#include "CArray.h"
#include "framework/CTBCommonView.h"
#include "tables/TBTableList.h"

class CDBDoc;
class CMDIChildWnd;
class CTBCommonWnd;
struct TBPreViewKindInfo;
struct T_TB_PHGE_PARAM;
struct T_TB_IEHE_PARAM;

class CTBPreView : public CTBCommonView {
  DECLARE_DYNCREATE(CTBPreView)
 public:
  // The kinds are plain numbers 0 to 149 that the host stores; the names
  // of TBPreViewKinds.h (enTBPreViewKind) name the ones the code refers to.
  enum enTableKind : int { TB_KIND_NONE = 0, TB_KIND_LAST = 149 };

  CTBPreView();
  ~CTBPreView() override;

  // The current database document (not necessarily the attached one).
  CDBDoc* GetDocument() const;

  // ---- Opening --------------------------------------------------------------
  // Builds the view for the kind, titles it and fills its rows. pParam is
  // the hinge-setting record of kinds 120 (T_TB_PHGE_PARAM) and 126
  // (T_TB_IEHE_PARAM), may be null, and is ignored for other kinds.
  void SetTable(enTableKind eKind, void* pParam = nullptr);
  void SetTable(int nKind, void* pParam = nullptr) { SetTable(static_cast<enTableKind>(nKind), pParam); }
  // Builds and fills the stored kind (hinge views 120 and 126 ask for their
  // settings first).
  void OnInitialUpdate() override;
  // Appends one worksheet per table kind, in order (the tab window must
  // exist). Sets no run mode, activates nothing, loads no rows.
  void AddTables(CDBDoc* pDoc, CArray<enTableKind>& kinds);
  void AddTables(CDBDoc* pDoc, const std::vector<int>& kinds);

  // The text of the kind's caption; empty for a kind without one.
  static CString GetTableName(enTableKind eKind);
  static CString GetTableName(int nKind) { return GetTableName(static_cast<enTableKind>(nKind)); }
  // The frame of the first view of pDoc that is of the class (a
  // CTitleCtrlView) and carries exactly this window title; null when none.
  static CMDIChildWnd* FindTBFrame(CRuntimeClass* pViewClass, CDocument* pDoc, const CString& strTitle);

  // ---- Host operations --------------------------------------------------------
  // Reloads every worksheet when eKind is a member-category kind (139-148).
  void UpdateMemberTable(enTableKind eKind);
  // The checker table, when the view has one, re-reads its results.
  void UpdateChk();

  // ---- Named builders -----------------------------------------------------------
  // The named builder of a table's line in tables/TBTableList.inl: a
  // single table returned typed as its class, or a group opened on the
  // table's worksheet.
#define TB_PREVIEW_DECLARE_SINGLE_BUILDER(cls, name) cls* name(CDBDoc* pDoc, CRect& rect);
#define TB_PREVIEW_DECLARE_GROUP_FORWARDER(cls, name) void name(CDBDoc* pDoc, CRect& rect);
#define TB_PREVIEW_DECLARE_NO_BUILDER(cls, name)
#define TB_MODEL(status, cls, regName, role, kind, selKind, group, caption, label, builder, name, opens) \
  TB_PREVIEW_DECLARE_##builder(cls, name)
#define TB_NAME(set, name)
#include "tables/TBTableList.inl"
#undef TB_MODEL
#undef TB_NAME
#undef TB_PREVIEW_DECLARE_SINGLE_BUILDER
#undef TB_PREVIEW_DECLARE_GROUP_FORWARDER
#undef TB_PREVIEW_DECLARE_NO_BUILDER
  // The group builders: the group kind, opened on the worksheet of nKind.
#define TB_GROUP_BUILDER(name, kind) void name(CDBDoc* pDoc, CRect& rect, int nKind);
#include "views/TBPreViewBuilders.inl"
#undef TB_GROUP_BUILDER
  void OnInitialUpdatePontMemb(CDBDoc* pDoc, CRect& rect);
  void OnInitialUpdatePontDetail(CDBDoc* pDoc, CRect& rect);
  void OnInitialUpdateMembDetail(CDBDoc* pDoc, CRect& rect);
  void OnInitialUpdatePhgeAll(CDBDoc* pDoc, CRect& rect, int nKind, T_TB_PHGE_PARAM* pParam);
  void OnInitialUpdatePhgeAll2(CDBDoc* pDoc, CRect& rect, int nKind);
  void OnInitialUpdateIeheAll(CDBDoc* pDoc, CRect& rect, int nKind, T_TB_IEHE_PARAM* pParam);
  void OnInitialUpdatePhgeWallAll(CDBDoc* pDoc, CRect& rect, int nKind);
  void OnInitialUpdateIeheWallAll(CDBDoc* pDoc, CRect& rect, int nKind);

  // ---- Row loaders ----------------------------------------------------------------
  // Detail views: every worksheet loads the rows of the selection keys,
  // then OnAfterOpen.
  void MakeItemExMultiTable(int nUnused = 0);
  // Every worksheet loads all its rows.
  void MakeItemExMemberTable();

  // ---- Update operations (hints) -----------------------------------------------------
  void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
  void OnDraw(CDC* pDC) override { CTBCommonView::OnDraw(pDC); }
  void UpdateViewTitle() override;
  void UpdateBuffer(CObject* pHint) override;
  void UpdateUnit() override;
  void UpdateSelAdd() override;
  void UpdateSelDel() override;
  void UpdateSelPre() override;
  void UpdateSelPost() override;
  void UpdatePrefChanged() override {}
  void SetTabStyle() override;
  void CustomizeContextMenu(CMenu* pMenu) override;

  // ---- Commands -------------------------------------------------------------------
  // 19000: the table display dialog of the member-detail view.
  void OnTableDisplayDlg();
  // 46531: new settings for the tables of a hinge view.
  void OnTableHingePropSetting();
  // 46530: nothing.
  void OnContextBasis() {}
  void OnSize(UINT nType, int cx, int cy);

  // ---- State --------------------------------------------------------------------------
  enTableKind GetTableKind() const { return m_eTableKind; }
  void SetTableKind(int nKind) { m_eTableKind = static_cast<enTableKind>(nKind); }
  // The table made for a table kind (kinds sharing a class share it), or null.
  CTBCommonWnd* GetKindTable(int nKind) const;
  // The worksheet tables in worksheet order (empty for a single table).
  const CArray<CTBCommonWnd*>& GetWorksheetTables() const { return m_arrTables; }
  // The selected node or member keys a detail view shows, ascending.
  const CArray<UINT>& GetSelectionKeys() const { return m_arrSelKeys; }
  CTBChk* GetChkTable() const { return m_pChk; }

 protected:
  // Builds for a kind without filling it (nothing for kind 0 and for
  // kinds that are no view kinds). The kind's row is looked up once, where
  // the view is asked for the kind, and passed along.
  void Build(CDBDoc* pDoc, CRect& rect, const TBPreViewKindInfo& kind, void* pParam);
  // Makes the table of a table kind, stores it in the kind's slot; null for
  // a kind without a table class.
  CTBCommonWnd* MakeTable(const TBPreViewKindInfo& kind);
  CTBCommonWnd* BuildSingle(CDBDoc* pDoc, CRect& rect, const TBPreViewKindInfo& kind);
  void BuildGroup(CDBDoc* pDoc, CRect& rect, int nGroupKind, int nAskedKind);
  // Tab window, tables of the kind's list, run mode on every worksheet.
  void BuildWorkbookOf(CDBDoc* pDoc, int nViewKind, int nRunMode, int nMembScope = 0);
  void ActivateWorksheet(int nIndex);
  void BuildHingeView(CDBDoc* pDoc, int nKind, const void* pParam);
  // The model's selected nodes or members, sorted ascending.
  void LoadSelectionKeys(BOOL bMembers);
  void Fill(const TBPreViewKindInfo& kind, BOOL bBySetTable);
  // Load with the redraw lock held, optionally OnAfterOpen, one redraw.
  static void LoadAllRows(CTBCommonWnd* pTable, BOOL bAfterOpen);
  void UpdateBufferMultiTable(CObject* pHint);
  void UnitChangedMultiTable();
  void UpdateSelDetail(int nHint);
  // Sends WM_CLOSE to the parent frame.
  void CloseParentFrame();
  // Read-only mode 1 while the current model has results.
  void KeepReadOnlyWhileAnalysed();
  // Removes worksheet nIndex and deletes its table.
  void RemoveWorksheet(int nIndex);
  static int SlotOf(int nKind);
  // Whether the view holds a workbook or a single grid already.
  BOOL HasContent() const;
  // Deletes the worksheets (or the single grid) and forgets every table.
  void DestroyContent();

  enTableKind m_eTableKind = TB_KIND_NONE;
  CTBChk* m_pChk = nullptr;
  // One table pointer per kind (kinds that share a class share a slot).
  CTBCommonWnd* m_pKindTables[TB_KIND_LAST + 1] = {};
  CArray<CTBCommonWnd*> m_arrTables;
  CArray<int> m_arrTableKinds;  // the kind of each worksheet table
  CArray<UINT> m_arrSelKeys;

  DECLARE_MESSAGE_MAP()
};
