// Every model-table class the model-table view makes: the tables written so
// far and the placeholders of those still to come. When a placeholder is
// replaced, its real header is added here.
#pragma once

// Nodes and members.
#include "CTBAwop.h"
#include "CTBFrsf.h"
#include "CTBMbbm.h"
#include "CTBMbbr.h"
#include "CTBMbcl.h"
#include "CTBMbln.h"
#include "CTBMbos.h"
#include "CTBMbsb.h"
#include "CTBMbsl.h"
#include "CTBMbst.h"
#include "CTBMbwl.h"
#include "CTBMemb.h"
#include "CTBMtbm.h"
#include "CTBMtbr.h"
#include "CTBMtcm.h"
#include "CTBMtsb.h"
#include "CTBMtwl.h"
#include "CTBPont.h"

// Tables of other subsystems not written yet.
#include "CTBChk.h"
#include "CTBHingePlaceholders.h"
#include "CTBPlaceholderTable.h"
