// The framework's own small dialogs: sort, number format and colours. Each
// runs modally through the UI driver; a script reads and changes the public
// members (the dialog's state) and presses OK or Cancel. OK applies.
#pragma once

#include "CDialog.h"
#include "CTBGrid.h"

class CTBBrowserWndEx;

// Dialog template ids of the framework (registered on first use).
#define IDD_TB_SORT_DLG 46901
#define IDD_TB_STYLE_DLG 46902
#define IDD_TB_COLOR_DLG 46903

class CTBSortDlg : public CDialog {
  DECLARE_DYNAMIC(CTBSortDlg)
 public:
  explicit CTBSortDlg(CTBBrowserWndEx* pTable);
  CTBBrowserWndEx* m_pTable;
  // Criteria shown and chosen: {column id, type 0 number / 1 text, order
  // 0 ascending / 1 descending}.
  CTBSortInfoArray m_SortInfo;
  // Column ids and titles the user can choose from.
  CArray<int> m_aColIDs;
  CStringArray m_aColTitles;
};

// Columns the format dialog offers: title, value kind, grid column.
class CTBStyleCtrl {
 public:
  struct Col {
    CString strTitle;
    int nKind = 3;
    ROWCOL nGridCol = 0;
    int nNotation = 0;  // 0 none, 1 exponent, 2 fixed, 3 general
    int nDecimals = 0;
  };
  virtual ~CTBStyleCtrl() = default;
  void AddCol(LPCSTR lpszTitle, int nKind, ROWCOL nGridCol);
  // Takes the column's number format as the grid shows it now.
  void ReadFormat(Col& c) const;
  void Reset() { m_cols.clear(); }
  std::vector<Col>& GetCols() { return m_cols; }
  void SetGrid(CTBGrid* pGrid) { m_pGrid = pGrid; }
  CTBGrid* GetGrid() const { return m_pGrid; }

 protected:
  std::vector<Col> m_cols;
  CTBGrid* m_pGrid = nullptr;
};

// The format dialog's column list taken from a model table.
class CTBStyleCtrlEx : public CTBStyleCtrl {
 public:
  BOOL Initialize(CTBBrowserWndEx* pTable);
};

class CTBStyleDlg : public CDialog {
  DECLARE_DYNAMIC(CTBStyleDlg)
 public:
  explicit CTBStyleDlg(CTBStyleCtrl* pCtrl);
  CTBStyleCtrl* m_pCtrl;
  std::vector<CTBStyleCtrl::Col> m_cols;  // edited copy
};

class CTBStyle {
 public:
  // Shows the format dialog over the columns; OK sets the number format of
  // the numeric columns and keeps it in the table's preferences in force.
  static BOOL ShowStyleDlg(CTBStyleCtrl* pCtrl);
};

class CTBColorDlg : public CDialog {
  DECLARE_DYNAMIC(CTBColorDlg)
 public:
  CTBColorDlg();
  COLORREF m_Color[16];
};

// Registers the framework's dialog templates once.
void TBRegisterFrameworkDialogs();
