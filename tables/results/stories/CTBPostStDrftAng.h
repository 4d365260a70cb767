// CTBPostStDrftAng: the story drift angle table, the first worksheet of the
// story drift view: per story record and chosen load case the story drift,
// its angle as 1/n, the allowable angle 1/x (the frame-supported stories'
// own x for a frame-supported story) and OK or NG, under a description row.
// A master (role 0) is its class's master table; a secondary (role 1)
// takes the master's first cache.
#pragma once

#include "tables/results/stories/CTBPostStDrftCheck.h"

class CTBPostStDrftAng : public CTBPostStDrftCheck {
 public:
  explicit CTBPostStDrftAng(int nRole = 0);

  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  int UserDefinedInit() override;
  void GetRecordTexts(CString* pTexts) override;
  void CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) override;
  void AfterSetRecCount() override { InsertDescriptionRow(); }
  void AfterRedrawTable() override;
  int FillActiveObjects(TB_ACTIVE_PARAM*) override { return 1; }
  // The elastic limits of the model.
  int CalcAllowDriftAngle(T_STOR_DFT_PARAM* pParam) override;
};
