// CTBPostStekNLTH: elastic-link forces of the nonlinear time histories: per
// link and chosen entry the maximum, minimum or envelope peak of each
// force with its time.
#pragma once

#include "tables/results/links/CTBPostStekNLBase.h"

class CTBPostStekNLTH : public CTBPostStekNLBase {
 public:
  CTBPostStekNLTH();

 protected:
  bool ReadEntry(UINT nLink, int j) override;
  // The time, "%f".
  void SetMark(CString& out, double dTime, int V) override;
  void SetLoadOrder(CString& out, const T_PLCOM_D& comb, int j) override;
};
