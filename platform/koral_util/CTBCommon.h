// CTBCommon: the framework base of every model table. It adds the set-up
// of the described columns, header titles with units, selection marking and
// the opening steps to the record grid.
#pragma once

#include "CTBBrowserWndEx.h"

class CTBCommon : public CTBBrowserWndEx {
  DECLARE_DYNAMIC(CTBCommon)
 public:
  CTBCommon();
  ~CTBCommon() override;

  // Once per table, after the window exists: the grid set-up, one grid
  // column per AddColInfo column, the header titles and the append row.
  void Initialize() override;
  BOOL IsTableInitialized() const { return m_bTableInitialized; }

  using CTBBrowserWndEx::SetHeaderTitle;
  // Every title with the current unit label (re-run on a unit change).
  virtual void SetHeaderTitle(int nReserved1, int nReserved2);

  // ---- Selection --------------------------------------------------------
  virtual int GetSelectedKeys(CArray<UINT>& keys) {
    keys.RemoveAll();
    return 0;
  }
  virtual void OnChangedSelectionPublic(UINT* pKeys, int nCount) {}
  // Grid-selects the rows whose key is in GetSelectedKeys.
  virtual void ShowSelected();
  // The rows (ascending) of the given keys, for tables that can find a
  // record's row without walking every row; FALSE to let ShowSelected walk.
  virtual BOOL FindRowsOfKeys(const CArray<UINT>& keys, std::vector<ROWCOL>& rows) { return FALSE; }
  int GetShowSelectedCount() const { return m_nShowSelected; }
  // Rows marked by the last ShowSelected.
  const std::vector<ROWCOL>& GetMarkedRows() const { return m_markedRows; }

  // ---- Opening ------------------------------------------------------------
  // The base: the append row kept last; with GoLastWhenOpen the current
  // cell goes to the last row.
  virtual void OnAfterOpen();
  virtual BOOL GoLastWhenOpen() { return FALSE; }

  // ---- Unit change while a row is in edit ------------------------------------
  virtual BOOL ReconvertRowUnits(ROWCOL nRow, CStringArray& texts) { return FALSE; }

 protected:
  BOOL m_bTableInitialized = FALSE;
  int m_nShowSelected = 0;
  std::vector<ROWCOL> m_markedRows;
};
