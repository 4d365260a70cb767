// CTBPostStDrftTH2: the time-history story drift ratio table, the second
// worksheet of the time-history drift view: per story record and chosen
// history the second form of the check in the history's direction (the
// largest drift of a column or wall line), its time, its angle beside the
// first form's, and its ratio to the allowable angle, bold red where the
// reader finds it failing. It computes its allowable angles as the first
// worksheet does, so the reader never checks against an unset block.
#pragma once

#include "tables/results/stories/CTBPostStDrftHistory.h"

class CTBPostStDrftTH2 : public CTBPostStDrftHistory {
 public:
  CTBPostStDrftTH2() { m_nKind = 21; }

  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  int UserDefinedInit() override;
  void GetRecordTexts(CString* pTexts) override;
  void CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) override;
};
