// CTBBrowserWndEx: a record grid with described columns. Each column has an
// id (the order of AddColInfo), a title, a value kind (1 integer, 2 real,
// 3 text) and a unit code; ids map to grid columns. Rows are kept in the
// order of the table's sort criteria, so FindRecordByKey can bisect.
#pragma once

#include <cstdint>
#include <vector>

#include "CTBBrowserWnd.h"

class CTBBrowserWndEx : public CTBBrowserWnd {
  DECLARE_DYNAMIC(CTBBrowserWndEx)
 public:
  CTBBrowserWndEx();
  ~CTBBrowserWndEx() override;

  // ---- Columns ----------------------------------------------------------
  // Appends a column; returns its id. Titles must be unique in a table.
  int AddColInfo(LPCSTR lpszTitle, int nKind, int nUnitCode = 0);
  int GetColInfoCount() const { return m_ColTitles.GetSize(); }
  CString GetColTitle(int nColID) const;
  int GetColUnit(int nColID) const;
  int GetColumnKind(int nColID) override;
  virtual int GetInitialColCount() { return m_ColTitles.GetSize(); }

  // Key columns (ids); every table appends its key column id.
  void AddKeyColID(int nColID) { m_KeyColIDs.Add(nColID); }
  const CArray<int>& GetKeyColIDs() const { return m_KeyColIDs; }

  using CTBBrowserWnd::GetColumnNoFor;
  BOOL GetColumnNoFor(int nColID, ROWCOL& nCol) override;
  // By the title given to AddColInfo (never the shown title with its unit).
  BOOL GetColumnNoFor(LPCSTR lpszTitle, ROWCOL& nCol);
  BOOL GetColumnIDFor(ROWCOL nCol, int& nColID) override;
  void GetColumnMap(CArray<int>& colMap) override;
  // Moves grid columns nFrom..nTo before grid column nDest (values, widths,
  // column styles and hidden state move along); the id mapping follows.
  BOOL MoveCols(ROWCOL nFrom, ROWCOL nTo, ROWCOL nDest);

  // Hides or shows grid columns on purpose; a hidden column keeps its texts.
  BOOL HideColsByIntend(ROWCOL nFrom, ROWCOL nTo, BOOL bHide = TRUE);
  BOOL IsHiddenByIntend(ROWCOL nCol) override;

  // Header titles with the current unit labels, e.g. "X (m)". pColIDs null
  // means every column; nCount ids otherwise. The third argument is unused.
  virtual void SetHeaderTitle(int* pColIDs, int nCount, int nReserved);
  // The label of a unit code in the current unit system ("" for none).
  virtual CString GetUnitLabel(int nUnitCode);

  // Applies the stored (else the registered) preferences of the table's
  // name: widths, and the number format of integer and real columns.
  virtual void ApplyPreference();

  // ---- Order and lookup ----------------------------------------------------
  void SetSortInfo(const CTBSortInfoArray& sortInfo) { m_SortInfo.Copy(sortInfo); }
  void AddSortInfo(int nColID, int nSortType, int nSortOrder = 0) {
    m_SortInfo.Add(CTBSortInfo(nColID, nSortType, nSortOrder));
  }
  void ClearSortInfo() { m_SortInfo.RemoveAll(); }
  const CTBSortInfoArray& GetSortInfo() const { return m_SortInfo; }
  // The criteria in force: the sort info, else the first key column
  // compared by its kind.
  void GetEffectiveSortInfo(CTBSortInfoArray& out);

  // Nonzero when a record row holds exactly these texts in the sort
  // columns (row set to it); otherwise row is where such a record belongs:
  // the first row whose texts sort after them.
  virtual BOOL FindRecordByKey(const CStringArray& sortTexts, ROWCOL& nRow);
  // Re-sort of the record rows by a copy of the criteria, which then become
  // the table's; rows that sort alike are ordered by record key. The rows
  // are reordered in the grid (a row permutation: values, cell states,
  // hidden state and row ids follow their rows; no text is rewritten).
  // FALSE while a row is in edit.
  virtual BOOL SortTable(const CTBSortInfoArray& sortInfo);
  BOOL Sort(CTBSortInfoArray& sortInfo) override { return SortTable(sortInfo); }

  // ---- Filling ----------------------------------------------------------------
  // keys null and count -2: every record (GetRecordCount, LoadAllRecords);
  // otherwise those keys (LoadRecordsByKeys). Flag 0 first fill, 1 reload
  // (the current cell is kept, clamped). Rows are sorted afterwards.
  virtual void MakeItemEx(UINT* pKeys, int nCount, int nFlag);
  // Only these records, in this order; count 0 shows none.
  virtual void FilterRecord(UINT* pKeys, int nCount) { MakeItemEx(pKeys, nCount, 0); }
  virtual int GetRecordCount() { return 0; }
  virtual void LoadAllRecords(int nCount, CArray<int>& colMap) {}
  virtual void LoadRecordsByKeys(int nCount, UINT* pKeys, CArray<int>& colMap) {}

  // The sort dialog: the UI driver answers it and may change the criteria
  // (see CTBSortDlg); OK re-sorts.
  virtual BOOL ShowSortDlg();

 protected:
  // Sort texts of a record row for the criteria (before-edit texts of the
  // row in edit).
  void GetSortTextsOfRow(ROWCOL nRow, const CTBSortInfoArray& crit, std::vector<CString>& out);
  // The sort by a single numeric column when every row holds a number
  // there; FALSE (nothing done) otherwise.
  BOOL SortByOneNumber(ROWCOL nCol, BOOL bDesc);
  // A fill that read a column's numbers as it wrote the record rows
  // (values[i]: row i + 1's, before any reorder) hands them over, so that
  // a sort by that column reads no cell back while no value changes.
  void KeepColumnNumbers(int nColID, const std::vector<double>& values);
  // The numbers of a column as the table's source wrote them into the
  // cells, so that a sort by it need not read and parse the cells back.
  // keys: each record row's key (its tag, 0 when untagged), rows 1..n in
  // their current order. FALSE (the default) when the source cannot vouch
  // for every cell: the cells are then read. bRaw TRUE: the values are the
  // fields the cells show through "%.15g", so two neighbours that differ
  // only past 15 significant digits are settled by SourceShownNumber;
  // otherwise each value is exactly the number its cell's text shows.
  virtual BOOL SourceColumnNumbers(int nColID, const std::vector<UINT>& keys, std::vector<double>& values,
                                   BOOL& bRaw) {
    return FALSE;
  }
  // The number the cell of the record's row shows in the column, made
  // afresh by the source (for SourceColumnNumbers' raw values).
  virtual BOOL SourceShownNumber(int nColID, UINT nKey, double& value) { return FALSE; }
  // The record key of a row: its tag when the table tagged it, else the
  // number its key column shows (0 when none).
  UINT GetRowKeyNumber(ROWCOL nRow);
  int CompareSortTexts(const std::vector<CString>& a, const std::vector<CString>& b, const CTBSortInfoArray& crit);

  CStringArray m_ColTitles;
  CArray<int> m_ColKinds;
  CArray<int> m_ColUnits;
  std::vector<ROWCOL> m_colOfId;  // grid column of each id
  CArray<int> m_KeyColIDs;
  CTBSortInfoArray m_SortInfo;

 private:
  // The numbers of the column last sorted by a single number, by row id
  // (order-preserving bits), valid while the grid's value epoch stays.
  struct NumberKeys {
    ROWCOL nCol = 0, nRows = 0;
    uint64_t nEpoch = 0;
    bool bValid = false;
    std::vector<uint64_t> bitsById;
  };
  NumberKeys m_numberKeys;
};
