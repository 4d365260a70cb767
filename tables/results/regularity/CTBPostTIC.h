// CTBPostTIC: the torsional irregularity check along X: per story and
// chosen load case the average and largest story drift and displacement,
// their ratios and the remark, under a description row that reports the
// period ratio of the first torsional to the first translational mode.
// CTBPostTIC2 shows the same records along Y; the two share this body and
// both report kind 58.
#pragma once

#include "CStoryResultPost.h"
#include "tables/results/regularity/CTBPostRegularityDS.h"

class CTBPostTIC : public CTBPostRegularityDS<T_PSTIC_D> {
 public:
  CTBPostTIC() : CTBPostTIC(0) {}

  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  int UserDefinedInit() override;
  void GetRecordTexts(CString* pTexts) override;
  void CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) override;
  void AfterSetRecCount() override;
  void AfterRedrawTable() override;
  void ApplyLoadCaseSelection(void* pSource) override { RunLoadCaseBlock(pSource); }
  void ApplyLoadCaseBlock(void*) override {}

  // The description row's first line: what the table checks, along X
  // (set 0) or Y (set 1).
  static CString TitleLine(int nSet);
  // The description row's second line of a period check (T1, Tt, Tt / T1
  // and its status).
  static CString PeriodLine(double dT1, double dTt, double dRatio, int nStatus);
  // The column preferences both twins register.
  static void PrefInfo(CArray<STBPrefItem>* pItems);

  CStoryResultPost m_Reader;

 protected:
  // nSet: the value set shown, 0 along X, 1 along Y.
  explicit CTBPostTIC(int nSet);
  // The name its preferences are saved under.
  virtual CString TableName() const;
  void ReadEntry(int e, CArray<T_PSTIC_D>& out) override;

 private:
  int m_nSet;
};
