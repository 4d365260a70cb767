// CTBArld: the area (floor) loads. One row per load record: the area member
// (shown and typed by its number), the static load case (a drop-down list of
// the case names), whether the load is uniform, and the values W1 to W4.
// The record key is the database's: it sits in a hidden column, is ignored
// when a row is added (the database assigns one) and shows once the update
// returns. Rows are kept in (Area, LoadCase) order; several rows may name
// the same area and case. While Uniform is ticked, W2 to W4 are disabled but
// keep, and save, their values.
#pragma once

#include "CClassArld.h"
#include "CClassMemb.h"
#include "framework/CTBMemberKeyed.h"

class CTBArld : public CTBMemberKeyed<CTBRecordTable<CClassArld, T_ARLD_D>> {
  DECLARE_DYNCREATE(CTBArld)
 public:
  enum { ID_KEY = 0, ID_AREA, ID_LOADCASE, ID_UNIFORM, ID_W1, ID_W2, ID_W3, ID_W4, ID_COUNT };

  CTBArld();
  ~CTBArld() override;

  // The Uniform rule: W2 to W4 of the row are disabled while uniform, else
  // enabled; their values are never touched. A cell is styled only where it
  // differs from its column (the columns are disabled), so uniform rows
  // cost nothing.
  void ApplyUniformToRow(ROWCOL nRow, BOOL bUniform);
  // Whether a Uniform text means uniform (exactly "1").
  static BOOL IsUniformText(const CString& strText) { return strText == "1"; }
  // The grid raises a check box's start, modify and further notification
  // before the box changes: the hook applies the state the box is about to
  // take, the opposite of the one it shows.
  void OnUniformCellEvent(ROWCOL nRow, ROWCOL nCol);

  // ---- Operations of the framework ----------------------------------------
  BOOL OnStartEditing(ROWCOL nRow, ROWCOL nCol) override;
  void OnModifyCell(ROWCOL nRow, ROWCOL nCol) override;
  void PassGridCellEvent(ROWCOL nRow, ROWCOL nCol) override;
  // After the box changed: the stored value decides, whatever the timing of
  // the notifications before.
  BOOL OnClickedButtonRowCol(ROWCOL nRow, ROWCOL nCol) override;
  void OnCancelEditRow(ROWCOL nRow) override;
  BOOL OnCanceledModify() override;

  BOOL ValidateCellText(const CString& strText, int nColID) override;
  BOOL ValidateRowTexts(CStringArray& texts, CArray<int>& colMap) override;
  BOOL AddRecord(ROWCOL nRow) override;
  BOOL ModifyRecord(ROWCOL nRow) override;
  BOOL AddRecords(CPtrArray& keys, CPtrArray& records) override;
  BOOL ModifyRecords(CStringArray& oldKeyTexts, CPtrArray& keys, CPtrArray& records) override;

  // Detail views go by the area member: the loads on these members.
  void PreFilterRecord(CArray<UINT>& keys) override;
  void UpdateSelInDetail(int nHint, CArray<UINT>& keys) override;

  CClassMemb* Memb();

 protected:
  void OnInitColumns() override;
  void OnBufferArrived(CViewBuff* pBuff) override;
  void OnBufferWalked(CViewBuff* pBuff) override;
  void OnRecordRowWritten(ROWCOL nRow, UINT nKey, const T_ARLD_D& rec) override;
  BOOL IsShownInView(CViewCtrl* pView, UINT nKey, const T_ARLD_D& rec) override;
  BOOL PastedRecordsKeepTheirKeys() override { return FALSE; }

 private:
  ROWCOL GridCol(int nColID);
  // The load keys on the given members, ascending.
  void KeysOnMembers(const CArray<UINT>& membKeys, CArray<UINT>& loadKeys);
  void RewriteCaseCells();
  BOOL m_bCasesChanged = FALSE;
};
