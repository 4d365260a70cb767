// The model checker's findings of a model and its results: the check items
// the sample computes (tools/ccx/README.md, "The sample's checks"), each a
// list of records of that check type. A finding names its story, member or
// the whole model with the value and its limit; an item without findings
// gets one flagged record with its pass text.
#pragma once

#include <string>

#include "CPostChecks.h"

class CDBDoc;

// The check types computed, in the order they are written.
inline constexpr int kZynCheckTypes[] = {3, 8, 18, 27, 28, 29, 31, 32, 36, 49, 51, 55, 66};

// Every computed item's records, in check-type order; false with the reason
// (naming the place) when the model or its results break an invariant the
// checks rely on.
bool ZynComputeChecks(CDBDoc& doc, DBCheckRecords& out, std::string& error);

int ZynCheckMain(int argc, char** argv);
