// CTBPostPSOVStek: elastic-link forces of the pushover cases: per link and
// chosen entry the maximum (value type 1), minimum (-1) or absolute maximum
// (0) of each force over the case's steps, with the step where it lies.
#pragma once

#include "tables/results/links/CTBPostStekNLBase.h"

class CTBPostPSOVStek : public CTBPostStekNLBase {
 public:
  CTBPostPSOVStek();

 protected:
  bool ReadEntry(UINT nLink, int j) override;
  // The value type's label followed by the step, "Maximum12".
  void SetMark(CString& out, double dStep, int V) override;
  void SetLoadOrder(CString& out, const T_PLCOM_D& comb, int j) override;
};
