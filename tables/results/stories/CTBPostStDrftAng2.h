// CTBPostStDrftAng2: the story drift ratio table, the second worksheet of
// the story drift view: per story record and chosen load case the second
// form of the check (the largest drift of a column or wall line of the
// story), its angle beside the first form's, and its ratio to the
// allowable angle, bold red where the record fails. The reader takes the
// ratio against its own limits: the table's block is not read.
#pragma once

#include "tables/results/stories/CTBPostStDrftCheck.h"

class CTBPostStDrftAng2 : public CTBPostStDrftCheck {
 public:
  CTBPostStDrftAng2();

  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  int UserDefinedInit() override;
  void GetRecordTexts(CString* pTexts) override;
  void CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) override;
  // The limits the reader's ratio is taken against (shown by the view's
  // dialog).
  int CalcAllowDriftAngle(T_STOR_DFT_PARAM* pParam) override;
};
