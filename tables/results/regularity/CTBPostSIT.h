// CTBPostSIT: the shear-stiffness ratio of a story above ground to the story
// above it: per check record of kind 0, variant 0 and chosen load case the
// two shear stiffnesses, the two heights, their ratio and the remark, which
// calls the story irregular where the ratio exceeds the limit of the
// model's settings (CClassLdct, CClassSpch, CClassSsch). Without a load
// control record no text is written. CTBPostSIT2 shows the drifts per unit
// shear of variant 2 on the same body.
#pragma once

#include "tables/results/regularity/CTBPostShearStiffDS.h"

#include "tables/results/TBResultColumns.h"

class CTBPostSIT : public CTBPostShearStiffDS {
 public:
  CTBPostSIT();

  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  int UserDefinedInit() override;
  void GetRecordTexts(CString* pTexts) override;
  void CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) override;

  // The limit of the current model's settings; false without a load
  // control record (or document).
  bool ReadLimit(double& dLimit) const;
  // The remark key of a ratio under a limit.
  static const char* RemarkKey(double dRatio, double dLimit);
  // The column preferences both register.
  static void PrefInfo(CArray<STBPrefItem>* pItems);

 protected:
  // nVariant: the check variant shown; nValueUnit its values' unit.
  CTBPostSIT(int nKind, int nVariant, int nValueUnit, std::span<const TBResultColumn> columns);
  virtual CString TableName() const;
  bool PassesFilter(const T_PSICT_D& check) const override { return check.nKind == 0 && check.nVariant == m_nVariant; }

 private:
  int m_nVariant;
  std::span<const TBResultColumn> m_Columns;
};
