// CTBPostModeModalMas: per mode the participating mass and its cumulative
// sum (percent) in TX..RZ, as the result database holds them. The
// cumulative TX, TY and RZ of the last mode are marked bold: blue when they
// reach the required participation, red when they fall short.
#pragma once

#include "tables/results/modes/CTBPostModeBase.h"

class CTBPostModeModalMas : public CTBPostModeBase {
 public:
  CTBPostModeModalMas();
  int Initialize(CTBCore* pCore) override;
  void BuildColumnHeader() override;
  void CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) override;
  // The participation the cumulative sums are held against: 90 for Ritz
  // vectors (analysis kind 1), else the result database's target.
  double GetRequiredParticipation() const;

  T_MPAM_D m_Mpam;
  int m_nAnalysisKind = 0;
  double m_dTarget = 90.0;

 protected:
  std::span<const TBResultColumn> Columns() const override;
  CString GetTableName() const override;
  int ReadMode(CPostCtrl& post, int nMode) override;
  std::span<const double> Values() const override { return m_values; }

 private:
  double m_values[12] = {};  // mass, sum, mass, sum ... TX to RZ
};
