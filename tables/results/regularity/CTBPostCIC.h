// CTBPostCIC: the story shear-strength irregularity check: per story and
// chosen load case the story's shear strength, that of the story above,
// their ratio and the member-force control coefficient of a weak story
// (shown while the design control's member-force switch is on), with the
// remark.
#pragma once

#include "CStoryResultPost.h"
#include "tables/results/regularity/CTBPostRegularityDS.h"

class CTBPostCIC : public CTBPostRegularityDS<T_PSCIC_D> {
 public:
  // The argument is not used (the result view passes 0).
  explicit CTBPostCIC(int nArg = 0);

  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  int UserDefinedInit() override;
  void GetRecordTexts(CString* pTexts) override;
  void CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) override;
  void AfterSetRecCount() override {}
  void AfterRedrawTable() override {}
  void OnEvent(T_TB_EVENT_D*) override {}
  void ApplyLoadCaseSelection(void* pSource) override { RunLoadCaseBlock(pSource); }

  CStoryResultPost m_Reader;
  int m_nArg = 0;

 protected:
  void ReadEntry(int e, CArray<T_PSCIC_D>& out) override;
};
