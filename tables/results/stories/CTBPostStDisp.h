// CTBPostStDisp: the story displacements: per story record and chosen load
// case the module, the load case, the node of the largest displacement, the
// story, its level and height, and the largest and mean displacement of one
// direction. One class serves three result-table indexes by a component
// variant: 0 the X group, 1 the Y group, 2 the combined view, which has no
// group of its own in the record and shows the X group.
#pragma once

#include "CStoryResult.h"
#include "framework/CTBPostStoryDS.h"

class CTBPostStDisp : public CTBPostStoryDS<T_ADSP_D> {
 public:
  explicit CTBPostStDisp(int nVariant = 0) : m_nVariant(nVariant) { m_nKind = nVariant == 0 ? 25 : nVariant == 1 ? 26 : 0; }

  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  int UserDefinedInit() override;
  void GetRecordTexts(CString* pTexts) override;

  int GetVariant() const { return m_nVariant; }

  CStoryResult m_Reader;

 protected:
  void ReadEntry(int e, CArray<T_ADSP_D>& out) override;

 private:
  int m_nVariant;
};
