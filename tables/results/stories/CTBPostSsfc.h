// CTBPostSsfc: the story shear-weight ratio check: per story record and
// chosen load case the story shear, the weight above, their ratio, the
// allowable ratio, the control coefficient for the seismic member forces
// and OK or NG. Its allowable-ratio setting is read and overwritten
// directly by the result view's parameter command, which then has the
// table reread its records.
#pragma once

#include "CStoryResult.h"
#include "framework/CTBPostStoryDS.h"
#include "framework/T_TB_SSFC_REF.h"

class CTBPostSsfc : public CTBPostStoryDS<T_SSFC_D> {
 public:
  CTBPostSsfc() { m_nKind = 30; }

  int Initialize(CTBCore* pCore) override;
  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  int UserDefinedInit() override;
  void GetRecordTexts(CString* pTexts) override;
  void CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) override;
  // Rereads into the arrays it has; the band map and the reader's ratio
  // stay.
  void UpdateUnit() override { RereadCache(); }

  CStoryResult m_Reader;
  T_TB_SSFC_REF m_Ref;

 protected:
  void ReadEntry(int e, CArray<T_SSFC_D>& out) override;
  // The ratio in force goes to the reader.
  void BeforeRead() override;
};
