// The results tool's spectrum story step: the story quantities of the
// response-spectrum cases RSX and RSY that the static cases get from their
// own steps, each the CQC of the modes' own values (CcxModalResponse.h),
// never a sum or difference of combined values:
// - "shear": each mode's story shears by member kind, as the static story
//   step cuts them from the mode's member forces (checked, per mode, against
//   its inertia forces above the cut and its supports' reactions); each
//   kind's CQC, scaled by one factor per story and direction so that the
//   kinds add up to the CQC of the mode's story shears (a CQC of parts adds
//   up to more than the CQC of their sum): the shares keep the kinds' CQC
//   proportions and the story shear is the combined one. "weight" as the
//   static step's;
// - "otm": each mode's overturning moments as the static step computes
//   them (checked against the moments of its inertia forces), frame and
//   wall scaled the same way to the CQC of the total;
// - "drift": first form the CQC of the modes' first forms; second form the
//   largest over the story's lines of each line's CQC drift, raised to the
//   first where below it.
// A pure function of its input: no solver, no files.
#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <vector>

#include "CString.h"
#include "CcxDrifts.h"
#include "CcxOverturning.h"

struct CcxHistoryRuns;

struct CcxModalStoryInput {
  // Stories, members and their positions; one case per mode (key m + 1):
  // its member forces, its inertia forces w^2 m phi as the loads at their
  // nodes, and its supports' summed reactions.
  CcxOverturningInput otm;
  // Stories and lines; one case per mode (key m + 1): its shape at the
  // lines' nodes.
  CcxDriftInput drift;
  std::vector<double> omega;               // per mode, rad/s
  std::vector<std::array<double, 2>> peak;  // per mode, its peak modal coordinate under RSX, RSY
};

// The block {"cases": [{"type": 4, "key": 1 (RSX) or 2 (RSY), "shear",
// "weight", "otm", "drift"}]}. Throws std::runtime_error naming the place
// ("mode 3, story 5 (bottom 4.5): ...") for what the static story,
// overturning and drift steps refuse of a mode, or a mode count that is not
// the cases'.
nlohmann::json CcxModalStoryBlock(const CcxModalStoryInput& in);

// The step of `zyn-ccx results`: its input from the model, the deck, the
// entry and the modes the entry's making kept, its block merged into the
// entry's "stories"; FALSE naming the place ("stories.spectrum: ...").
BOOL CcxAddModalStories(DB_CDataBase& db, const CcxDeck& deck, nlohmann::json& entry, const CcxHistoryRuns& runs,
                           CString& strError);
