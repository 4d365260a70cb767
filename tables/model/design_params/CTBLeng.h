// CTBLeng: the member lengths Ly, Lz and Lb of frame-member parts, one row
// per part, with the check box Dnc that switches Lb off.
//
// Lb is enabled exactly while Dnc is "0": when a row is written and at once
// while Dnc is being changed. A disabled Lb shows "0" but is never read
// back: saving the row keeps the stored Lb (also when Dnc is ticked in the
// same edit), and unticking Dnc shows the stored Lb again.
#pragma once

#include "tables/model/design_params/TBDesignParams.h"

class CTBLeng : public CTBDesignParamTable<TBLengParam> {
  DECLARE_DYNCREATE(CTBLeng)
 public:
  enum { ID_KEY = 0, ID_MEMBER = 1, ID_LY = 2, ID_LZ, ID_LB, ID_DNC, ID_COUNT };

  CTBLeng();

  // Lb is enabled exactly while the Dnc text is "0".
  static uint64_t LbRule(const CString* texts);

  // Dnc: "1" or "0", else the table's message.
  BOOL ValidateCellText(const CString& strText, int nColID) override;
  BOOL ModifyRecord(ROWCOL nRow) override;
  BOOL ParseRowTexts(CStringArray& texts, CArray<int>& colMap, UINT& nKey, T_LENG_D& rec) override;

  // The Dnc box: its new value is stored before this notification.
  BOOL OnClickedButtonRowCol(ROWCOL nRow, ROWCOL nCol) override;
  // A Dnc typed in: the pending text decides.
  void OnEditNotify(ROWCOL nRow, ROWCOL nCol) override;

 protected:
  void OnInitColumns() override;

 private:
  // A Dnc change that enables Lb in the row being edited shows the stored
  // Lb again where the cell shows the "0" of a disabled Lb.
  void UpdateLbFromDnc(ROWCOL nRow, ROWCOL nCol);
  // A record read from a row whose Lb is off keeps the stored Lb (the
  // initial one for a part without a record).
  static void KeepHiddenLb(T_LENG_D& rec, const T_LENG_D* pStored);
};
