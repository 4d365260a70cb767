// CTBAwop: the openings of walls. One row per wall-opening record: the
// wall (by its member number), the number of openings, and for the first
// four openings their type key (hidden), direction and offset dx with the
// opening type's dy, w and h. A wall may hold more than four openings: the
// row shows four, and an edit keeps the rest as stored.
//
// In the row of a stored record only the member, the directions of existing
// openings and the dx of existing openings not placed at the middle can be
// edited; the cells follow the row's texts (see GetStyleRowCol). The append
// row keeps the column styles, so a new record can be entered whole.
#pragma once

#include "CClassAwop.h"
#include "CClassMemb.h"
#include "CClassTwop.h"
#include "framework/CTBMemberKeyed.h"
#include "framework/CTBRecordTable.h"

class CTBAwop : public CTBMemberKeyed<CTBRecordTable<CClassAwop, T_AWOP_D>> {
  DECLARE_DYNCREATE(CTBAwop)
 public:
  enum { ID_KEY = 0, ID_MEMBER, ID_COUNT_OPEN, ID_FIRST_OPENING, ID_COUNT = 27 };
  // The six columns of opening n (1 to 4), in this order.
  enum { OP_TYPE = 0, OP_DIR, OP_DX, OP_DY, OP_W, OP_H, OP_COLS };
  static constexpr int kShownOpenings = 4;
  static constexpr int ColID(int n, int nPart) { return 6 * n - 3 + nPart; }

  CTBAwop();
  ~CTBAwop() override;


  // Member number text of a member key: empty for 0, the member's number,
  // the number of a member this update deleted, else "0".
  CString MemberText(UINT nMembKey);
  // 0 "i -> j", 1 "j -> i", 2 "middle"; other codes empty.
  static CString FormatOpeningDirection(int nDir);
  // Ignoring case; -1 for a text of no direction.
  static int ParseOpeningDirection(LPCSTR lpszText);

  BOOL AddRecord(ROWCOL nRow) override;
  BOOL AddRecords(CPtrArray& keys, CPtrArray& records) override;
  // New openings get keys of their own.
  BOOL PastedRecordsKeepTheirKeys() override { return FALSE; }
  BOOL ModifyRecord(ROWCOL nRow) override;
  BOOL ModifyRecords(CStringArray& oldKeyTexts, CPtrArray& keys, CPtrArray& records) override;
  BOOL ValidateCellText(const CString& strText, int nColID) override;
  BOOL ValidateRowTexts(CStringArray& texts, CArray<int>& colMap) override;
  // A pasted row must name a member: one left empty is refused with the
  // row, before anything is sent.
  BOOL ParseRowTexts(CStringArray& texts, CArray<int>& colMap, UINT& nKey, T_AWOP_D& rec) override;
  BOOL OnCanceledModify() override;
  void PreFilterRecord(CArray<UINT>& keys) override;
  void UpdateSelInDetail(int nHint, CArray<UINT>& keys) override;
  // Stored rows: the enabled state of each cell follows the row's opening
  // count and directions.
  BOOL GetStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle& style, GXModifyType mt = gxCopy, int nType = 0) override;

 protected:
  void OnInitColumns() override;
  BOOL IsShownInView(CViewCtrl* pView, UINT nKey, const T_AWOP_D& rec) override;

 private:
  // FALSE, with the message box, when the record's wall is not in the model.
  BOOL CheckMember(const T_AWOP_D& rec, BOOL bMessage);
  // Openings beyond the shown four come from the stored record.
  void KeepHiddenOpenings(UINT nKey, T_AWOP_D& rec);
  // Whether a stored row's cell can take the focus; -1 when the column
  // keeps its column style.
  int StoredCellEnabled(ROWCOL nRow, int nColID);
  CString PeekText(ROWCOL nRow, int nColID);
};
