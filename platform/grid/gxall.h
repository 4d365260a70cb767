// Umbrella header of the grid layer.
#pragma once

#include "gxtypes.h"
#include "CGXRange.h"
#include "CGXRangeList.h"
#include "CGXFont.h"
#include "CGXStyle.h"
#include "CGXProperties.h"
#include "CGXGridParam.h"
#include "CGXControl.h"
#include "CGXCellStore.h"
#include "CGXClipboard.h"
#include "CGXGridCore.h"
#include "CGXGridWnd.h"
#include "CGXGridView.h"
#include "CGXTabBeam.h"
#include "CGXTabWnd.h"
