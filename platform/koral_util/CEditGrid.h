// CEditGrid: a plain editable grid for dialogs. Row 1 holds the column
// titles (AddRowInfo_h), data rows start at 2. Each column has a cell
// type (AddColInfo): 0 an editable number, 1 a read-only text, 3 a check
// box whose value reads "1" or "0". The grid also hears the document's
// updates (OnUpdate, empty here) while its dialog is open.
//
// A click on a check box reaches OnClickedButtonRowCol after the box has
// toggled, so an override sees the new value.
#pragma once

#include <vector>

#include "CArray.h"
#include "CDBUpdateConnector.h"
#include "CGXGridWnd.h"

class CEditGrid : public CGXGridWnd, public CDBUpdateConnector {
  DECLARE_DYNAMIC(CEditGrid)
 public:
  enum CELTYPE { CELTYPE_NUMBER = 0, CELTYPE_TEXT = 1, CELTYPE_CHECK = 3 };

  CEditGrid();
  ~CEditGrid() override;

  // Sets the grid up (type recorded; 1 is the dialog list) and joins the
  // current document's updates.
  void InitEditGrid(int nGridType);
  int GetEditGridType() const { return m_nGridType; }

  // Changes between the two calls are drawn once, at the end. Nested pairs
  // draw at the outermost end.
  void StartGridUpdate();
  void EndGridUpdate();
  int GetGridUpdateDepth() const { return m_nUpdateDepth; }

  // Column titles on row 1, from column 1.
  void AddRowInfo_h(const CStringArray& titles);
  // The cell type of a column (1-based).
  void AddColInfo(ROWCOL nCol, int nCelType);
  int GetColInfo(ROWCOL nCol) const;

 private:
  int m_nGridType = 0;
  int m_nUpdateDepth = 0;
  BOOL m_bOldLock = FALSE;
  std::vector<int> m_colTypes;  // index = column
};
