// A short extract of a time history's printed output, kept beside the
// tests so that they can recompute what the results tool stored without
// the solver: the support forces at the output times of the history's
// summed-reaction peaks, and the velocities
// of one node (of those with printed velocities, the one of the largest
// relative acceleration along the ground motion) around the times of its
// acceleration peaks. Lines are the solver's own, in output order; the
// tests read them with CcxReadDat.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "CcxResults.h"

// The extract of history nHistory's run: run is its printed output read
// from text, whose lines are lines; entry the results entry made from it.
// FALSE with the reason when the entry lacks what the extract is made from.
BOOL CcxExtract(const CcxDeck& deck, int nHistory, const CcxDat& run, const std::vector<std::string>& lines,
                const nlohmann::json& entry, std::string& out, CString& strError);
