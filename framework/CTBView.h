// CTBView: base of every table view of the module. A view shows one grid
// filling it, or a workbook: a tab window with one worksheet per table. The
// view owns that content and deletes it when it is destroyed.
//
// It forwards printing, copy and paste to the active grid, opens the colour
// and graph commands, locks or unlocks editing of its tables, and turns each
// document update hint into one of its update operations (which the derived
// views implement; the base ones do nothing):
//   0, 1  UpdateBuffer(hint object), then SetTableReadOnlyMode(analysed)
//   3     UpdateBuffer(hint object)       4  UpdateUnit
//   5     UpdateSelAdd                    6  UpdateSelDel
//   7     UpdateSelPre                    8  UpdateSelPost
//   9     UpdateExeStart                 10  UpdateExeEnd
//   12    UpdateRefresh                  14  UpdateDgnForceRemoved
//   20    UpdatePostDBChanged            27  UpdatePrefChanged
//   30    UpdateDgnForceChanged          others: nothing here
// A wait cursor is shown while an update runs, also when it throws.
#pragma once

#include "CArray.h"
#include "CTBViewBase.h"

class CDBDoc;
class CGXGridWnd;
class CMyGXTabWnd;
class CCmdUI;

class CTBView : public CTBViewBase {
  DECLARE_DYNCREATE(CTBView)
 public:
  CTBView();
  ~CTBView() override;

  CMyGXTabWnd* GetTabWnd() const { return m_pTabWnd; }
  CDBDoc* GetDocument() const;

  // The workbook's active worksheet when it is a grid window (else null),
  // or the single grid.
  virtual CGXGridWnd* GetActiveGrid();
  CGXGridWnd* GetActiveTBGrid() override { return GetActiveGrid(); }
  // Empties the array, then appends every worksheet's grid in tab order
  // (null for a worksheet that is no grid window) or, without a workbook,
  // the single grid (also when null). Returns the count.
  int GetAllGrid(CArray<CGXGridWnd*>& grids);

  // Creates the workbook's tab window (before the first AddWorksheet of a
  // view that shows several tables). Its first worksheet is a placeholder
  // that the first real worksheet replaces.
  BOOL BuildWorkbook();
  // With a workbook: adds the grid as a worksheet with the label (the
  // placeholder goes); without: the grid becomes the single grid. The view
  // owns the grid from now on, and a browser table takes the view's current
  // read-only mode at once. Returns the worksheet index (0 for a single
  // grid).
  int AddWorksheet(CGXGridWnd* pGrid, LPCSTR lpszLabel);
  void ChangeTabLabel(int nIndex, LPCSTR lpszLabel);

  // ---- Operations the derived views implement -------------------------
  virtual void OnTabSwitch() {}
  virtual void UpdateViewTitle() {}
  virtual void UpdateBuffer(CObject* pHint) {}
  virtual void UpdateUnit() {}
  virtual void UpdateSelAdd() {}
  virtual void UpdateSelDel() {}
  virtual void UpdateSelPre() {}
  virtual void UpdateSelPost() {}
  virtual void UpdateExeStart() {}
  virtual void UpdateExeEnd() {}
  virtual void UpdateRefresh() {}
  virtual void UpdatePostDBChanged() {}
  virtual void UpdatePrefChanged() {}
  // 1 read-only, 0 editable, for every table of the view. A worksheet that
  // is no browser table gets a message box (views holding other grids
  // override this).
  virtual void SetTableReadOnlyMode(int nMode);
  // The mode last given to SetTableReadOnlyMode (0 before any).
  int GetTableReadOnlyMode() const { return m_nReadOnlyMode; }
  virtual void UpdateDgnForceChanged() {}
  virtual void UpdateDgnForceRemoved() {}
  virtual void SetTabStyle() {}

  // ---- View operations ----------------------------------------------
  void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
  void OnDraw(CDC* pDC) override;
  BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
  void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
  void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
  void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
  void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

  // 1 while a real print run has switched the grid to the print font.
  int IsPrintFontSet() const { return m_bPrintFont; }

  // ---- Commands -----------------------------------------------------
  void OnTableColor();
  void OnTableGraph();
  void OnEditCopy();
  void OnEditPaste();
  void OnUpdateEditCopy(CCmdUI* pCmdUI);
  void OnUpdateEditPaste(CCmdUI* pCmdUI);
  void OnFilePrintPreview();
  void OnFilePrint();
  void OnFilePrintDirect();

 protected:
  // Deletes every worksheet and the tab window, or the single grid: the
  // view is empty again (as the destructor leaves it).
  void DeleteContent();
  // The active grid when its window exists, else null.
  CGXGridWnd* GetLiveActiveGrid();
  // The standard print loop: prepare, begin, prepare the device context,
  // print, end.
  void RunPrintJob(BOOL bDirect);

  BOOL OnEraseBkgnd(CDC* pDC);
  void OnSetFocus(CWnd* pOldWnd);
  void OnWindowPosChanging(WINDOWPOS* lpwndpos);

  CMyGXTabWnd* m_pTabWnd = nullptr;
  CGXGridWnd* m_pGridWnd = nullptr;
  int m_bPrintFont = 0;
  int m_nReadOnlyMode = 0;
  double m_dScreenFontSize = 0.0;

  DECLARE_MESSAGE_MAP()
};
