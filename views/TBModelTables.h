// Every model-table class the model-table view makes: the tables written so
// far and the placeholders of those still to come. When a placeholder is
// replaced, its real header is added here.
#pragma once

// Nodes and members.
#include "tables/model/nodes_members/CTBAwop.h"
#include "tables/model/nodes_members/CTBFrsf.h"
#include "tables/model/nodes_members/CTBMbbm.h"
#include "tables/model/nodes_members/CTBMbbr.h"
#include "tables/model/nodes_members/CTBMbcl.h"
#include "tables/model/nodes_members/CTBMbln.h"
#include "tables/model/nodes_members/CTBMbos.h"
#include "tables/model/nodes_members/CTBMbsb.h"
#include "tables/model/nodes_members/CTBMbsl.h"
#include "tables/model/nodes_members/CTBMbst.h"
#include "tables/model/nodes_members/CTBMbwl.h"
#include "tables/model/nodes_members/CTBMemb.h"
#include "tables/model/nodes_members/CTBMtbm.h"
#include "tables/model/nodes_members/CTBMtbr.h"
#include "tables/model/nodes_members/CTBMtcm.h"
#include "tables/model/nodes_members/CTBMtsb.h"
#include "tables/model/nodes_members/CTBMtwl.h"
#include "tables/model/nodes_members/CTBPont.h"

// Tables of other subsystems not written yet.
#include "tables/model/placeholders/CTBChk.h"
#include "tables/model/placeholders/CTBHingePlaceholders.h"
#include "tables/model/placeholders/CTBPlaceholderTable.h"
