// CTBChk: the model checker's findings table (model-table kind 149). A
// read-only browser grid of five columns (Key, Section, No, Result, Tracer)
// showing the records of the checker's current check item, one row per
// record: the item's builder (one, driven by TBCheckItems) writes the
// Result title and the rows through the row writers. It reads no database
// table: every record operation of the framework succeeds without effect.
// The last grid row is the hidden trailing row, never written.
#pragma once

#include "CCheckerCtrl.h"
#include "framework/CTBCommonWnd.h"
#include "tables/TBTableList.h"
#include "tables/model/checker/TBCheckItems.h"

class CClassMemb;
class CClassPMemb;

class CTBChk : public CTBCommonWnd {
  DECLARE_DYNCREATE(CTBChk)
 public:
  CTBChk();
  ~CTBChk() override;

  // Grid set-up and first fill.
  void Initialize() override;
  // Re-reads the checker's result and rebuilds every row, then re-lays the
  // columns.
  void RefreshResults();
  // Columns for the current client width (fixed widths up to 511 pixels,
  // Result taking the rest above) and every row's height.
  void AdjustColWidths();
  // The view's record loading would empty the rows Initialize wrote.
  void MakeItemEx(UINT* pKeys, int nCount, int nFlag) override {}
  // The header is the table's own (InitHeader), not the column titles.
  void SetHeaderTitle(int nReserved1, int nReserved2) override {}
  void UpdateBuffer(CObject* pHint) override {}
  void CustomizeContextMenu(CMenu* pMenu) override;

  // ---- Record operations: nothing is stored -------------------------------
  BOOL OnModifyRecord(ROWCOL nRow) override;
  BOOL AddRecords(CPtrArray& keys, CPtrArray& records) override { return TRUE; }
  BOOL AddRecord(ROWCOL nRow) override { return TRUE; }
  BOOL DeleteRecords(CRowColArray& rows) override { return TRUE; }
  BOOL DeleteRecordOfRow(ROWCOL nRow) override { return TRUE; }
  BOOL ModifyRecords(CStringArray& oldKeyTexts, CPtrArray& keys, CPtrArray& records) override { return TRUE; }
  BOOL ModifyRecord(ROWCOL nRow) override { return TRUE; }
  CString GetNewKeyText() override { return CString(); }
  CString GetDefaultColText(int nIndex) override { return CString(); }
  CStringArray* GetDefaultColTexts() override;
  BOOL ParseNewRecord(CStringArray& texts, CArray<int>& colMap, CPtrArray& keys, CPtrArray& records) override {
    return AcceptAnyRowTexts(texts, colMap, keys, records);
  }
  int FreeParsedRecords(CPtrArray& keys, CPtrArray& records) override { return 0; }
  BOOL ValidateCellText(const CString& strText, int nColID) override { return AcceptAnyCellText(strText, nColID); }
  BOOL ValidateRowTexts(CStringArray& texts, CArray<int>& colMap) override { return TRUE; }
  int GetRecordCount() override { return 0; }
  void LoadRecordsByKeys(int nCount, UINT* pKeys, CArray<int>& colMap) override {}
  void LoadAllRecords(int nCount, CArray<int>& colMap) override {}
  BOOL ReconvertRowUnits(ROWCOL nRow, CStringArray& texts) override { return FALSE; }
  void PreFilterRecord(CArray<UINT>& keys) override {}
  void UpdateSelInDetail(int nHint, CArray<UINT>& keys) override {}
  // Deletes the grid rows from the row count - 1 down to 1 (the trailing
  // row stays).
  virtual void ClearRows();

  // Every data row is followed by the trailing row.
  BOOL SetRecordCount(ROWCOL nCount, int nMode = 0) override;
  void OnModifyCell(ROWCOL nRow, ROWCOL nCol) override;

  // ---- Row writers (row: 1-based grid row) -----------------------------------
  void AddDashRow(int nRow, CString strText);
  void AddGlobalRow(int nRow, CString strText, int nTracer);
  void AddStoryRow(int nRow, UINT nStorKey, CString* pText, int nTracer);
  void AddMemberNoRow(int nRow, UINT nMembKey, CString* pText, int nTracer);
  void AddMemberKeyRow(int nRow, UINT nMembKey, CString* pText, int nTracer);
  void AddModuleRow(int nRow, UINT nKey, CString* pText);

  // Lines of a text wrapped at width pixels, estimated at 5.8 pixels per
  // byte of the stored text; every "\n"-ended segment and the rest after
  // the last "\n" count at least one line. A width of 0 or below counts one
  // line per segment.
  static int CountTextLines(const CString& strText, int nWidth);

  // ---- What the view and the tests read ---------------------------------------
  const CArray<T_CHECKER_BN_D>& GetRecords() const { return m_aRecords; }
  CCheckerCtrl* GetChecker() const { return m_pChecker; }
  // The check type the last read found (-1 without a checker).
  int GetCheckType() const { return m_nCheckType; }
  int GetRowUnit() const { return m_nRowUnit; }
  BOOL IsTracerColumnHidden();

  // ---- The Tracer column (CTBChkTracer.cpp) ------------------------------------
  // A click on a finding's "..." button: the document enters tracer mode
  // and the host is told what to open for the finding (a command posted to
  // the main window, 0 when none), or the finding's members are selected.
  // The header, other columns, "-" cells and rows past the records do
  // nothing of the tracer.
  BOOL OnClickedButtonRowCol(ROWCOL nRow, ROWCOL nCol) override { return OnTracerClick(nRow, nCol); }
  BOOL OnTracerClick(UINT nRow, UINT nCol);
  // The record codes whose click raises the checker's tracer-type flag.
  static BOOL IsFlaggedRecordCode(int nCode);
  // The command for a record (0-based) of the current check item, by its
  // check group's table (TBTracerCases); records or selects as the case says.
  UINT GetTracerCommand(int nRecord);
  UINT GetTracerCommandLoad(int nType, const T_CHECKER_BN_D& rec) { return RunTracerCase(0, nType, rec); }
  UINT GetTracerCommandMatl(int nType, const T_CHECKER_BN_D& rec) { return RunTracerCase(1, nType, rec); }
  UINT GetTracerCommandSect(int nType, const T_CHECKER_BN_D& rec) { return RunTracerCase(2, nType, rec); }
  UINT GetTracerCommandAnal(int nType, const T_CHECKER_BN_D& rec) { return RunTracerCase(3, nType, rec); }
  UINT GetTracerCommandDgn(int nType, const T_CHECKER_BN_D& rec) { return RunTracerCase(4, nType, rec); }
  UINT GetTracerCommandEcon(int nType, const T_CHECKER_BN_D& rec) { return RunTracerCase(5, nType, rec); }
  // The member table of an element's (a result member's) member type,
  // recorded in the document; 32861, unrecorded, for a key the table (or,
  // without results, the missing result database) does not hold.
  UINT GetMemberTableCommand(UINT nMembKey);
  UINT GetPostMemberTableCommand(UINT nMembKey);
  // Nonzero when post-processing is available; otherwise the message
  // output says tracing needs the analysis.
  BOOL CheckPostEnabled();
  // Selects the followed finding's members in the model view (second key
  // array) or in the post-processing view (fourth).
  void SelectInModel();
  void SelectInPostModel();
  UINT GetTracerStoryKey() const { return m_nTracerStorKey; }

  static constexpr ROWCOL kColSection = 1, kColNo = 2, kColResult = 3, kColTracer = 4;
  static constexpr int kHeaderHeight = 30;

 protected:
  void InitStyles();
  void InitHeader();
  void FillTable();
  void ReadCheckResults();
  // The builder of every check item, by its entry of TBCheckItems.
  void BuildItemRows(const TBCheckItems::Item& item);
  void SetCellText(const CGXRange& range, const CString& strText);
  void AdjustRowHeights();
  void SetFixedColWidths();

 private:
  void WriteRowCells(int nRow, const CString& strSection, const CString& strNo, const CString& strText);
  void SetRowHeightFor(int nRow, const CString& strText);
  void WriteTracerCell(int nRow, int nTracer);
  void AddMemberRow(int nRow, const CString& strNo, UINT nMembKey, CString* pText, int nTracer);
  // What a group's case does for a check type and record (see TBTracerCases).
  UINT RunTracerCase(int nGroup, int nType, const T_CHECKER_BN_D& rec);
  // Model member keys the result database does not hold into its keys,
  // the members' numbers.
  void ToResultMemberKeys(const CClassPMemb* pPMemb, CArray<UINT, UINT>& keys);

  CArray<T_CHECKER_BN_D> m_aRecords;
  CCheckerCtrl* m_pChecker = nullptr;
  int m_nRowUnit = 18;
  UINT m_nTracerStorKey = 0;
  // The finding followed names model members (by key) for the post view.
  bool m_bTracerModelMembers = false;
  CClassMemb* m_pMembClass = nullptr;
  int m_nCheckType = -1;
};
