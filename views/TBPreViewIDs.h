// Command ids of the model-table view.
#pragma once

#include "framework/TBCommandIDs.h"

// The table display dialog of the member-detail view (context menu).
#define ID_TB_DISPLAY_TABLES 19000
// The docking pane of the model checker's findings.
#define ID_TB_DOCKVIEW_CHECKER 34551
