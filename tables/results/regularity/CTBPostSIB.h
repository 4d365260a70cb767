// CTBPostSIB: the basement's shear stiffness against the story above it:
// per check record of kind 1 and chosen load case the two shear
// stiffnesses, the two heights and their ratio, painted red where its shown
// text reads 2 or less.
#pragma once

#include "CStoryResult.h"
#include "tables/results/regularity/CTBPostShearStiffDS.h"

class CTBPostSIB : public CTBPostShearStiffDS {
 public:
  CTBPostSIB();

  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  int UserDefinedInit() override;
  void GetRecordTexts(CString* pTexts) override;
  void CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) override;

  // Whether a shown ratio text is painted red: its number - 2 < 1e-10.
  static bool IsRedRatio(const CString& text);
  // The column preferences: those of the shear-stiffness columns but the
  // remark.
  static void PrefInfo(CArray<STBPrefItem>* pItems);

  CStoryResult m_Reader;   // kept with the table; not read

 protected:
  bool PassesFilter(const T_PSICT_D& check) const override { return check.nKind == 1; }
};
