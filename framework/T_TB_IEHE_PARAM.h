// Settings record of the time-history hinge table (hysteresis). Its FEMA
// fields (17 to 19) are carried but its settings dialog leaves them alone.
// Exchanged by value between the host, the model-table view, the settings
// dialog and the hinge tables; Initialize sets the defaults.
#pragma once

#include "framework/TBHingeParamFields.h"

struct T_TB_IEHE_PARAM : public TBHingeParamFields {
  T_TB_IEHE_PARAM() = default;
  T_TB_IEHE_PARAM(const T_TB_IEHE_PARAM&) = default;
  // Copies all 24 fields.
  T_TB_IEHE_PARAM& operator=(const T_TB_IEHE_PARAM& other) = default;
};

static_assert(sizeof(T_TB_IEHE_PARAM) == 96, "24 32-bit fields and nothing else");
