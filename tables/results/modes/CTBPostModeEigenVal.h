// CTBPostModeEigenVal: per mode the circular and cyclic frequency, the
// period and the tolerance. While the model checker traces the base-period
// check, the period of the first shown mode is marked red.
#pragma once

#include "tables/results/modes/CTBPostModeBase.h"

class CTBPostModeEigenVal : public CTBPostModeBase {
 public:
  // The checker's check mode of the structure's base period.
  static constexpr int kBaseCycleCheck = 58;

  CTBPostModeEigenVal();
  // Ends the checker's tracing of the base period, which this table shows.
  ~CTBPostModeEigenVal() override;
  void BuildColumnHeader() override;
  void CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) override;

  T_FREQ_D m_Freq;
  int m_bTracer = 0;

 protected:
  std::span<const TBResultColumn> Columns() const override;
  CString GetTableName() const override;
  int ReadMode(CPostCtrl& post, int nMode) override;
  std::span<const double> Values() const override;

 private:
  double m_values[4] = {};
};
