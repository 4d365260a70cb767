// CTBPostView: the view in which the host shows analysis and design results.
// A workbook whose worksheets are result grids (CTBCore), one per
// result-table index 0-187 (views/TBPostViewIndex.h), each bound to the data
// source that index names.
//
// Opening: the host makes the view (runtime class "CTBPostView"), runs its
// initial update, then calls exactly one opener (views/TBPostViewKinds.inl).
// The opener sets the view kind, builds the workbook, loads the captions and
// adds the worksheets of its indexes; the first worksheet is active and the
// selection command (46516) is posted to the view unless the kind or the
// active worksheet says otherwise. A second opener on a built view first
// releases the worksheets it shows.
//
// The candidate lists the selection dialog offers (load cases by view kind,
// steps and positions by the active worksheet's index) are built by the
// list members below from the result database.
#pragma once

#include <functional>
#include <set>

#include "CArray.h"
#include "CString.h"
#include "framework/CTBView.h"

class CDBDoc;
class CDataBase;
class CGXGridWnd;
class CMenu;
class CTBCore;
class CTBPostDS;
struct TB_ACTIVE_PARAM;

class CTBPostView : public CTBView {
  DECLARE_DYNCREATE(CTBPostView)
 public:
  // View kinds are plain numbers 1-99 (0 until an opener runs).
  enum enTableKind : int { TB_KIND_NONE = 0, TB_KIND_LAST = 99 };
  static constexpr int kTableCount = 188;

  CTBPostView();
  ~CTBPostView() override;

  // ---- Openers (one per view kind; see views/TBPostViewKinds.inl) --------
#define TB_POST_OPENER_FIXED(name) void name();
#define TB_POST_OPENER_PAIR(name) void name(int nForce, int nStress);
#define TB_POST_OPENER_FIRST(name) void name(int nForce, int nUnused);
#define TB_POST_OPENER_KIND(name) void name(enTableKind eKind);
#define TB_POST_OPENER_SHARED(name)
#define TB_POST_OPENER_NONE(name)
#define TB_POST_KIND(kind, title, opener, form, cond, ...) TB_POST_OPENER_##form(opener)
#define TB_POST_IDLE_OPENER(name) void name() {}
#include "views/TBPostViewKinds.inl"
#undef TB_POST_KIND
#undef TB_POST_IDLE_OPENER
#undef TB_POST_OPENER_FIXED
#undef TB_POST_OPENER_PAIR
#undef TB_POST_OPENER_FIRST
#undef TB_POST_OPENER_KIND
#undef TB_POST_OPENER_SHARED
#undef TB_POST_OPENER_NONE

  // Calls the opener of a kind as a host does: force and stress 1 and 1,
  // AddTGView 1, AddDgnMaxFctView the kind. FALSE for a kind without opener.
  BOOL OpenKind(int nKind);
  static BOOL HasOpener(int nKind);
  // Opens the one result-table index nIndex as an opener would, under view
  // kind nViewKind (which decides the load cases its selection offers):
  // the workbook with that worksheet alone, then the selection. FALSE,
  // changing nothing, for an index outside 0-187 or one no table fills.
  BOOL OpenIndex(int nIndex, int nViewKind);
  static BOOL HasTable(int nIndex);
  // The view kind that shows an index: the kind of an opener that opens it
  // (of several, the one that opens the fewest indexes), else a kind that
  // names it without an opener (the weight checks, 35); 0 for none.
  static int ViewKindOfIndex(int nIndex);

  // ---- Kinds and indexes ----------------------------------------------------
  // The title text of a kind; empty for a kind without title and for any
  // value outside 1-99.
  static CString GetTableName(enTableKind eKind);
  static CString GetTableName(int nKind) { return GetTableName(static_cast<enTableKind>(nKind)); }
  // The title a view of the kind shows once OpenKind has opened it: the
  // kind's title; for a kind without one, that of the kind whose opener it
  // shares, else its worksheets' captions joined by " / ". Empty for a
  // kind without opener and for any value outside 1-99.
  static CString GetViewTitle(int nKind);
  static int GetAllTableNum() { return kTableCount; }
  // 1 for the design-force kinds 92-95.
  int IsDgnForceTable() const;
  // Makes worksheet 0-3 active; other values (or no workbook) do nothing.
  void ActiveMaxFctTab(int nTab);
  // 1 for the indexes whose source fills the selection's custom group.
  static int IsPOResTableForActiveEtc(int nIndex);
  int IsQueryTable() const { return 0; }

  // Nulls every grid slot (deleting nothing) and loads the captions.
  void InitComponentTables();
  // Makes the worksheets match the flags (one per index).
  void AddnDelView(int* pFlags);

  // ---- State ------------------------------------------------------------------
  enTableKind GetViewKind() const { return m_eViewKind; }
  int GetDlgArg() const { return m_nDlgArg; }
  int GetDriftTabFlag() const { return m_bDriftTab; }
  CTBCore* GetGrid(int nIndex) const;
  CString GetCaption(int nIndex) const;
  // The result-table index of the active worksheet, -1 without one.
  int GetActiveIndex();
  // The data source of the active worksheet, null without one.
  CTBPostDS* GetActiveDataSrc();

  // ---- View operations ---------------------------------------------------------
  void OnDraw(CDC* pDC) override { CTBView::OnDraw(pDC); }
  // Result tables never switch between read-only and editable.
  void SetTableReadOnlyMode(int) override {}
  // Command 46529: the modal-mass participation chart, run modally.
  static constexpr UINT kExportGraphCommand = 46529;
  void OnExportGraph();

  // ---- The selection road (views/CTBPostViewSelect.cpp) ----------------------------
  // Command 46516: the road with 0 and the view's dialog argument.
  void OnActiveNewDlg();
  // The selection dialog for the active worksheet; on OK the settings step
  // of the view kind (given bApplyToAll), then the choice applied to every
  // worksheet whose source takes it. The second int is not read.
  void OnActiveNew(int bApplyToAll);
  void OnActiveNew(int bApplyToAll, int nUnused);
  // What the selection dialog offers for a worksheet's source (the active
  // one's): the source's record, the load cases, steps and positions of the
  // view kind and the active index, the custom group. FALSE when the source
  // has nothing to choose.
  BOOL FillSelectionOffer(CTBPostDS* pDS, TB_ACTIVE_PARAM* p);
  // Settings steps: 1 when the selection may go on being applied.
  int OnTbSetStorParam(int bApplyToAll);
  int OnTbSetStorParam2(int bApplyToAll);
  int OnTbSetSICParam(int bApplyToAll);
  int OnTbSetWICParam(int bApplyToAll);
  int OnTbSetSsfcMinRefValue(int bApplyToAll);

  // ---- Candidate lists of the selection dialog ------------------------------------
  // The database the builders read: for kinds 44-47 outside post mode the
  // model's linked sub-database, else the result database.
  CDataBase* GetDB();
  void GetAllLoadcaseForActiveNew(TB_ACTIVE_PARAM* p);
  void GetAllStepForActiveNew(TB_ACTIVE_PARAM* p);
  void GetAllPartForActiveNew(TB_ACTIVE_PARAM* p);
  CString GetStepNameByStepNo(CDBDoc* pDoc, int nStep, int nLoadType, int nMode);
  // 1 when the combination holds, directly or through nested combinations,
  // a component of kind 14 or 20; 0 otherwise, when it cannot be read, and
  // for a combination met again on the way (one containing itself).
  int IsExistES(UINT nKey);
  // For each candidate triple, 1 when the source has it chosen, else 0.
  void SetActiveCheck(CTBPostDS* pDS, CArray<UINT>& keys, CArray<UINT>& types, CArray<int>& valueTypes,
                      CWordArray& checks);

  // The builders: each appends its candidates (and, with bDefault, the
  // default set). An int first argument is IsQueryTable's answer, unused.
  void GetAllStld(CDBDoc* pDoc, int nQuery, TB_ACTIVE_PARAM* p, int bDefault);
  void GetAllStldWithoutSType(CDBDoc* pDoc, int nQuery, TB_ACTIVE_PARAM* p, CString strType, int bDefault);
  void GetPartStld(CDBDoc* pDoc, int nQuery, TB_ACTIVE_PARAM* p, CString strType, int bDefault);
  void GetAllSeisWithoutES(CDBDoc* pDoc, TB_ACTIVE_PARAM* p, int bDefault);
  void GetAllEsst(CDBDoc* pDoc, TB_ACTIVE_PARAM* p, int bDefault);
  void GetAllPtlc(CDBDoc* pDoc, TB_ACTIVE_PARAM* p, int bDefault);
  void GetAllSplc(CDBDoc* pDoc, TB_ACTIVE_PARAM* p, int bDefault, int bIncludeKind2);
  void GetAllSplcWithoutES(CDBDoc* pDoc, TB_ACTIVE_PARAM* p, int bDefault);
  void GetAllEspc(CDBDoc* pDoc, TB_ACTIVE_PARAM* p, int bDefault);
  void GetAllThlc(CDBDoc* pDoc, TB_ACTIVE_PARAM* p, int bDefault);
  void GetAllThlcWithAvg(CDBDoc* pDoc, TB_ACTIVE_PARAM* p, int bDefault);
  void GetAllThld(CDBDoc* pDoc, TB_ACTIVE_PARAM* p, int bDefault);
  void GetSingleThldMax(CDBDoc* pDoc, TB_ACTIVE_PARAM* p, int bDefault);
  void GetAllThnc(CDBDoc* pDoc, TB_ACTIVE_PARAM* p, int bDefault, int bSkipSingle);
  void GetAllThncWithAvg(CDBDoc* pDoc, TB_ACTIVE_PARAM* p, int bDefault, int bSkipSingle);
  // Every nonlinear history once, by its bare name (value type 0): for a
  // table whose values no side changes.
  void GetEveryThncOnce(CDBDoc* pDoc, TB_ACTIVE_PARAM* p, int bDefault);
  void GetAllThnl(CDBDoc* pDoc, TB_ACTIVE_PARAM* p, int bDefault);
  void GetSingleThnlMax(CDBDoc* pDoc, TB_ACTIVE_PARAM* p, int bDefault);
  void GetAllPolc(CDBDoc* pDoc, TB_ACTIVE_PARAM* p, int bDefault);
  void GetMinMaxAllPolc(CDBDoc* pDoc, TB_ACTIVE_PARAM* p, int bDefault);
  void GetAllSmlc(CDBDoc* pDoc, TB_ACTIVE_PARAM* p, int bDefault);
  void GetAllLcomWithoutInbang(CDBDoc* pDoc, TB_ACTIVE_PARAM* p, int bDefault);
  void GetAllLcom(CDBDoc* pDoc, TB_ACTIVE_PARAM* p, int bDefault);
  void GetPartLcom(CDBDoc* pDoc, TB_ACTIVE_PARAM* p, CArray<int>& types, int bDefault);
  void GetESCombinedLcom(CDBDoc* pDoc, TB_ACTIVE_PARAM* p, int bDefault);
  void GetREKCombinedLcom(CDBDoc* pDoc, TB_ACTIVE_PARAM* p, int bDefault);
  void GetREKCombinedLcomWithoutES(CDBDoc* pDoc, TB_ACTIVE_PARAM* p, int bDefault);
  void GetLoadcase4StTIC(CDBDoc* pDoc, int nQuery, TB_ACTIVE_PARAM* p);

  // ---- Commands (views/CTBPostViewCommands.cpp) ------------------------------
  // The right-click menu: menu 19002's first popup, edited for the view kind
  // and the active worksheet, then offered at the point.
  void OnContextMenu(CWnd* pWnd, CPoint point);
  // Applies the edits of the view kind and active worksheet to the popup.
  void CustomizeResultMenu(CMenu* pPopup);
  void OnSort();
  void OnStyleDlg();
  void OnTbGvFind();
  void OnExportExcel();
  void OnExportExcelGraph();
  void OnTbCmenuSetUserDeinfed02Q();
  // The story-parameter items: the settings steps for the active worksheet.
  void OnTbCmenuSetDrftParam() { OnTbSetStorParam(0); }
  void OnTbCmenuSetDrftParam2() { OnTbSetStorParam2(0); }
  void OnTbCmenuSICParam() { OnTbSetSICParam(0); }
  void OnTbCmenuWICParam() { OnTbSetWICParam(0); }
  void OnTbCmenuSetSsfcMinRefValue() { OnTbSetSsfcMinRefValue(0); }
  // Commands that do nothing in this view.
  void OnTbCmenuIdle() {}
  void OnTbCMenuSetTICParam() {}
  void OnTbCmenuSelDrftMethod() {}
  void OnTbCmenuSetOTMParam() {}
  void OnViewByLoadCases() {}
  void OnViewByMaxValueItem() {}
  void OnViewByItem(int nItem);
  // The caption of the grid slot holding the grid; empty when none does.
  CString GetCaptionOfGrid(CGXGridWnd* pGrid) const;

  // ---- Updates, printing, worksheet switches (views/CTBPostViewUpdate.cpp) ----
  void OnInitialUpdate() override;
  void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
  void UpdateBuffer(CObject* pHint) override;
  void UpdateUnit() override;
  void UpdateSelPre() override;
  void UpdateRefresh() override;
  void UpdatePostDBChanged() override;
  void UpdateDgnForceChanged() override;
  void UpdateDgnForceRemoved() override;
  void OnTabSwitch() override;
  void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
  void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
  int GetSavedColWidth() const { return m_nSavedColWidth; }

 protected:
  // Posts WM_CLOSE to the parent frame when it exists; FALSE without one.
  BOOL CloseFrame();
  // Posts WM_CLOSE to the view's direct parent window.
  void CloseParent();
  // Worksheets whose chosen load cases name a deleted combination drop it;
  // those naming a changed one are shown again.
  void FollowCombinations(const std::set<UINT>& deleted, const std::set<UINT>& changed);

  // The opener's steps: kind, workbook, captions, flags of the kind's line.
  void Open(int nViewKind, int nLineKind, int nFirst, int nSecond);
  // What every opening does before its flags: the earlier worksheets
  // released, the kind and title set, the workbook built, the captions loaded.
  void BeginWorkbook(int nViewKind, const CString& strTitle);
  // Deletes every worksheet (and its data source) and the tab window.
  void ReleaseWorksheets();
  void PostSelectionCommand();
  // f on the data source of every worksheet, or on pActive alone when the
  // view has fewer than two worksheets.
  void ForEachWorksheetSource(CTBPostDS* pActive, const std::function<void(CTBPostDS*)>& f);
  // Combinations: the walk behind IsExistES.
  int IsExistES(UINT nKey, std::set<UINT>& visited);
  void AppendLcom(TB_ACTIVE_PARAM* p, int bDefault, BOOL bSkipKind2);

  enTableKind m_eViewKind = TB_KIND_NONE;
  CTBCore** m_pGrids = nullptr;   // one per index
  CString* m_pCaptions = nullptr; // one per index
  int m_nSavedColWidth = 0;
  int m_bDriftTab = 1;
  int m_nDlgArg = 0;  // handed to the selection command; 3 for the pushover event steps

  DECLARE_MESSAGE_MAP()
};
