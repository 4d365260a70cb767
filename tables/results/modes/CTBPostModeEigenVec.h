// CTBPostModeEigenVec: mode shapes, one record per node and chosen mode:
// node, mode, UX, UY, UZ in the current length unit, RX, RY, RZ. The modes
// are the source's chosen steps; the table is empty until modes are chosen.
#pragma once

#include "CPostCtrl.h"
#include "tables/results/nodes/CTBPostNodeDS.h"

class CTBPostModeEigenVec : public CTBPostNodeDS {
 public:
  CTBPostModeEigenVec();

  int Initialize(CTBCore* pCore) override;
  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  void MakeRecords() override;
  int UserDefinedInit() override;
  int GetResultRecordCount() override;
  void GetRecordTexts(CString* pTexts) override;
  // Always 1 in range: a node without a shape in the mode shows zeros.
  int LoadResultRecord(int n) override;
  void UpdateUnit() override { m_dLengthFactor = GetLengthFactor(); }

  // Shapes are stored in metres: the factor to the result database's
  // current length unit.
  double GetLengthFactor() const;

  int m_nCurRec = 0;
  T_MODE_D m_Mode;
  double m_dLengthFactor = 1.0;

 private:
  UINT NodeOf(int n) const;
  int ModeOf(int n) const;
};
