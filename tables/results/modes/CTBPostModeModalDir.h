// CTBPostModeModalDir: per mode the modal direction factors TX..RZ.
#pragma once

#include "tables/results/modes/CTBPostModeBase.h"

class CTBPostModeModalDir : public CTBPostModeBase {
 public:
  CTBPostModeModalDir();
  void BuildColumnHeader() override;

  T_MDRF_D m_Mdrf;

 protected:
  std::span<const TBResultColumn> Columns() const override;
  CString GetTableName() const override;
  int ReadMode(CPostCtrl& post, int nMode) override;
  std::span<const double> Values() const override { return m_Mdrf.dFactor; }
};
