// Settings record of the pushover hinge tables (multi-linear and FEMA).
// Exchanged by value between the host, the model-table view, the settings
// dialog and the hinge tables; Initialize sets the defaults.
#pragma once

#include "framework/TBHingeParamFields.h"

struct T_TB_PHGE_PARAM : public TBHingeParamFields {
  T_TB_PHGE_PARAM() = default;
  T_TB_PHGE_PARAM(const T_TB_PHGE_PARAM&) = default;
  // Copies all 24 fields.
  T_TB_PHGE_PARAM& operator=(const T_TB_PHGE_PARAM& other) = default;
};

static_assert(sizeof(T_TB_PHGE_PARAM) == 96, "24 32-bit fields and nothing else");
