// CTBPostThss: the story shears of the linear time histories: per story
// record and chosen history the largest and smallest shear in X and Y over
// the record, then the times they occur. The value type of a chosen entry
// only relabels its rows: all, max and min of one history show the same
// values.
#pragma once

#include "CStoryResult.h"
#include "framework/CTBPostStoryDS.h"

class CTBPostThss : public CTBPostStoryDS<T_TSHR_D> {
 public:
  CTBPostThss() { m_nKind = 31; }

  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  int UserDefinedInit() override;
  void GetRecordTexts(CString* pTexts) override;
  void CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) override;

  CStoryResult m_Reader;

 protected:
  void ReadEntry(int e, CArray<T_TSHR_D>& out) override;
};
