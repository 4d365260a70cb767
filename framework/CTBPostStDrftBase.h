// CTBPostStDrftBase: the base of every story-drift table. It holds the
// allowable drift angles the tables check against; the result view's
// parameter command reads them out, lets the user change them, writes them
// back and has the table reread its records.
#pragma once

#include "framework/CTBPostDS1.h"

// Allowable drift angles: the angle itself and its x (angle = 1/x), for
// normal stories and for transfer stories.
struct T_STOR_DFT_PARAM {
  double dAllowAngle = 0.0;
  double dAllowX = 0.0;
  double dTransferAllowAngle = 0.0;
  double dTransferAllowX = 0.0;
};

class CTBPostStDrftBase : public CTBPostDS1 {
 public:
  void GetDriftParam(T_STOR_DFT_PARAM& param) const { param = m_DriftParam; }
  void GetDriftParam(T_STOR_DFT_PARAM* pParam) const {
    if (pParam) *pParam = m_DriftParam;
  }
  void SetDriftParam(const T_STOR_DFT_PARAM& param) { m_DriftParam = param; }
  void SetDriftParam(const T_STOR_DFT_PARAM* pParam) {
    if (pParam) m_DriftParam = *pParam;
  }

 protected:
  T_STOR_DFT_PARAM m_DriftParam;
};
