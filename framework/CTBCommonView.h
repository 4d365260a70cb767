// CTBCommonView: view base of the model-table and property views. On top of
// CTBView it gives the tables a right-click menu (copy, paste, find, sort,
// format, fit widths, graph, colour), the find dialog, column editing on and
// off, locks editing while an analysis runs, and saves the column widths of
// the active table when the view is destroyed.
#pragma once

#include "framework/CTBView.h"

class CMenu;
class CTBGrid;

class CTBCommonView : public CTBView {
  DECLARE_DYNCREATE(CTBCommonView)
 public:
  CTBCommonView();
  ~CTBCommonView() override;

  // Lets a derived view add items to the right-click menu; empty here.
  virtual void CustomizeContextMenu(CMenu* pMenu) {}

  // Editing is locked while an analysis runs and unlocked after it and on
  // the pre- and post-processing selection hints.
  void UpdateExeStart() override { SetTableReadOnlyMode(1); }
  void UpdateExeEnd() override { SetTableReadOnlyMode(0); }
  void UpdateSelPre() override { SetTableReadOnlyMode(0); }
  void UpdateSelPost() override { SetTableReadOnlyMode(0); }

  // ---- Commands -----------------------------------------------------
  void OnTableSort();
  void OnTableFormat();
  void OnTableFitColumnWidths();
  void OnTableFitColumnWidthsLocked();
  void OnTableFind();
  // Searches again with the shared find state; the find dialog when no
  // text was entered yet.
  void OnTbGvFindNext();
  void OnTableEnableEdit() { EnableColumnEditing(TRUE); }
  void OnTableDisableEdit() { EnableColumnEditing(FALSE); }
  void OnTableUnitSystem() {}
  // Passes the current window message to the active table.
  void OnTbSelectCustomContextMenu();

  // Where the last right-click menu was opened (screen coordinates).
  CPoint GetLastContextMenuPoint() const { return m_ptContextMenu; }

 protected:
  // Around the first fill of a built view: the frame, the view and the tab
  // window are painted before (under the wait cursor the caller shows);
  // after it the active grid takes the model's read-only state (locked
  // while the current model has results), is redrawn and focused.
  void PaintBeforeFill();
  void FinishFill();
  // The active grid as a table of the framework, when its window exists.
  CTBGrid* GetActiveTable();
  void OnContextMenu(CWnd* pWnd, CPoint point);
  void OnDestroy();
  // Enables or disables editing of the wholly selected columns (without
  // the row header and the current cell's column), or else of the column
  // under the last right-click.
  void EnableColumnEditing(BOOL bEnable);
  // Writes the current widths of the active table into its preferences.
  void SaveColumnWidths();

  CPoint m_ptContextMenu{-1, -1};

  DECLARE_MESSAGE_MAP()
};
