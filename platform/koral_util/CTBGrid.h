// CTBGrid: the grid of every table (model tables and result worksheets).
// It adds to the plain grid what every table window shares: the registered
// table name and its column preferences, the shared find state and colour
// table, graph data of a selected range, and the column-width command.
#pragma once

#include <set>

#include "CGXGridWnd.h"
#include "CTBPrefRegistry.h"
#include "STBFindStruct.h"
#include "STBPrefItem.h"
#include "T_GRAPH_D.h"

class CMenu;
struct TBPrintTable;

// One sort criterion of a model table: column id, sort type (0 number,
// 1 text) and order (0 ascending, 1 descending).
struct CTBSortInfo {
  int m_nColID = 0;
  int m_nSortType = 0;
  int m_nSortOrder = 0;
  CTBSortInfo() = default;
  CTBSortInfo(int nColID, int nSortType, int nSortOrder = 0)
      : m_nColID(nColID), m_nSortType(nSortType), m_nSortOrder(nSortOrder) {}
  bool operator==(const CTBSortInfo&) const = default;
};
typedef CArray<CTBSortInfo> CTBSortInfoArray;

class CTBGrid : public CGXGridWnd {
  DECLARE_DYNAMIC(CTBGrid)
 public:
  CTBGrid();
  ~CTBGrid() override;

  // ---- Preferences (shared by every table of the process) -------------
  // Registers a table name with its preference callback (first wins).
  static CString RegisterTable(LPCSTR lpszName, PFN_TBPREFINFO pfn);
  // The items in force for a name (stored over registered), or null when
  // the name is not registered.
  static CArray<STBPrefItem>* GetPrefInfo(LPCSTR lpszName);
  // Stores the items in force of a name in the preference file.
  static BOOL WriteToRegistry(LPCSTR lpszName);
  // Copies widths (index = column id) into the items in force of this
  // table's name.
  BOOL SetCurrColWithInPrefInfo(const CArray<int>& widths);
  static BOOL SetCurrColWithInPrefInfo(LPCSTR lpszName, const CArray<int>& widths);

  // The name under which this table keeps its preferences.
  virtual CString GetTableName() const { return m_strTableName; }
  void SetTableName(LPCSTR lpszName) { m_strTableName = lpszName ? lpszName : ""; }

  // ---- Shared state ---------------------------------------------------
  static STBFindStruct m_Find;
  // Colour table shared by all tables: entry 0 text, 1 interior, further
  // entries free for the tables.
  static COLORREF m_Color[16];

  // Searches the grid from the state's start position in its direction,
  // row by row, for a cell whose shown text or stored value matches;
  // moves the current cell to the first match and sets the start position
  // there. FALSE (with a message box) when nothing matches.
  static BOOL Find(CGXGridCore* pGrid, STBFindStruct& state);
  // Linear position of a data cell for the find state (row by row), and
  // the distance of one row in it.
  static long FindPosOf(CGXGridCore* pGrid, ROWCOL nRow, ROWCOL nCol);
  static long FindRowStep(CGXGridCore* pGrid);

  // Colour dialog; answered by the UI driver. The count is recorded.
  static BOOL ShowColorDlg();
  static int GetColorDlgCount();

  // Fits column widths to their texts: nPercent of the widest text of each
  // visible column (header included), at least 20 px.
  virtual void ResizeColWidthsToFitSmart(int nPercent = 100);

  // ---- Slots the tables may override -----------------------------------
  // Graph data of the selected range (or the current cell's column): one
  // item per column holding at least one number. FALSE without numbers.
  virtual BOOL GetGraphData(T_GRAPH_D* pData);
  // Rows and columns of the selection as (top, bottom, left, right) lists.
  virtual BOOL GetGraphRange(CDWordArray& aTop, CDWordArray& aBottom, CDWordArray& aLeft, CDWordArray& aRight);
  // Columns hidden on purpose by the table (not by a zero width).
  virtual BOOL IsHiddenByIntend(ROWCOL nCol);
  // Refreshes the find state's start position from the current cell.
  virtual void UpdateFindParam(STBFindStruct& state);
  // Sorts the rows by the criteria; the base does nothing.
  virtual BOOL Sort(CTBSortInfoArray& sortInfo);
  virtual void CustomizeContextMenu(CMenu* pMenu) {}
  virtual void HandleCustomContextMenu(const MSG* pMsg) {}

  // Title and unit label shown for a grid column (graph and print use
  // them); the base reads the header cell.
  virtual CString GetColumnTitleForOutput(ROWCOL nCol);

  // The label of a unit code in the current document's unit system ("m",
  // "kN*m"); empty for code 0 or an unknown code.
  static CString UnitLabelOf(int nUnitCode);

  // A grid that lays out its own printed table (header rows, records)
  // fills it, its rows held or given on demand (TBPrintTable::walkRows),
  // and answers TRUE; the base leaves it to the printing code.
  virtual BOOL BuildOwnPrintTable(TBPrintTable& table) { return FALSE; }

  // Printing: the begin-printing step of a real run writes the PDF (to
  // CTBPrintPreview's output path), of a preview the PNG pages.
  void OnGridBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;

 protected:
  CString m_strTableName;
  std::set<ROWCOL> m_hiddenByIntend;  // grid columns hidden on purpose
};
