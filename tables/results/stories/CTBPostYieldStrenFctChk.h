// CTBPostYieldStrenFctChk: the story yield strength check: per story and
// chosen load case the story's yield shear strength, the earthquake shear,
// their ratio and whether a pushover analysis is required, under two
// description rows.
#pragma once

#include "CStoryResultPost.h"
#include "framework/CTBPostStoryDS.h"

class CTBPostYieldStrenFctChk : public CTBPostStoryDS<T_PSYSC_D> {
 public:
  CTBPostYieldStrenFctChk() { m_nKind = 49; }

  int Initialize(CTBCore* pCore) override { return InitializeCheckTable(pCore); }
  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  int UserDefinedInit() override;
  void GetRecordTexts(CString* pTexts) override;
  void CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) override;
  void AfterSetRecCount() override;
  void AfterRedrawTable() override;

  CStoryResultPost m_Reader;

 protected:
  void ReadEntry(int e, CArray<T_PSYSC_D>& out) override;
};
