// The results tool's time-history story step: at every output time of a
// linear time history, each story's shear in X and Y from that time's
// member section forces (the modes' forces weighted by the time's modal
// coordinates, summed over the story's bottom cut as the static story step
// does) and each story's drifts of both forms from that time's node
// displacements (as the drift step does); per story the largest and the
// smallest of each with the first time it occurs, as the "thShear" and
// "thDrift" rows of the "stories" block (platform/zyn_db/README.md). A
// pure function of its input: no solver, no files.
#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <vector>

#include "CString.h"
#include "CcxDeck.h"
#include "CcxDrifts.h"
#include "CcxHistory.h"
#include "CcxModalResponse.h"
#include "CcxStories.h"

// What the results entry's making keeps of the histories for this step:
// the modes' member forces (member key -> the 54 values of its stations)
// and per history the modal coordinates, the supports' summed forces and
// the model nodes' displacements at every output time.
struct CcxHistoryRuns {
  struct Run {
    double dStep = 0.0;
    std::vector<std::vector<double>> q;
    CcxSeries reaction;
    std::map<int, CcxSeries> disp;
  };
  std::vector<std::map<UINT, std::vector<double>>> modeMemb;
  std::array<Run, CcxDeck::kHistories> runs;
  // The modes as the spectrum cases took them (the spectrum story step's).
  CcxSpectrumInput spectrum;
};

struct CcxHistoryStoryInput {
  // The stories and members of the static story step (its cases unused).
  CcxStoryInput shear;
  // The stories and lines of the drift step (its cases unused).
  CcxDriftInput drift;
  // Per mode: member key -> its stations.
  std::vector<std::map<unsigned, CcxStoryInput::Stations>> modes;
  struct History {
    unsigned nKey = 0;
    double dStep = 0.0;
    // Per output time (time k * dStep, time 0 the rest the record starts
    // from): one coordinate per mode, the supports' summed forces X, Y,
    // and the displacements X, Y of the drift lines' nodes.
    std::vector<std::vector<double>> q;
    std::vector<std::array<double, 2>> reaction;
    std::vector<std::map<unsigned, std::array<double, 2>>> disp;
  };
  std::vector<History> histories;
};

// The block {"cases": [{"type": 5, "key": k, "thShear": rows, "thDrift":
// rows}]}: thShear [story, largest X, Y, smallest X, Y, their four times],
// thDrift [story, largest first X, Y, second X, Y, the four smallest, the
// times of the largest, of the smallest]. Throws std::runtime_error naming
// the place ("history 1, time 2.5, story 3 (bottom 4.5): ...") when the
// input breaks an invariant (a step that is not positive, an output time
// without one coordinate per mode, reactions or displacements, what the
// static story step and the drift step refuse) or a check fails at an
// output time, within kCcxStoryTolerance as the static step checks: a
// story's own columns, walls and braces against all members crossing its
// cut, the lowest story's shear against the opposite of the reactions; or
// a peak other than 0 at time 0, where the record starts at rest.
nlohmann::json CcxHistoryStoryBlock(const CcxHistoryStoryInput& in);

// The checks of one state's cuts, within kCcxStoryTolerance as the static
// step checks: each level's own columns, walls and braces against all the
// members crossing its cut, and the lowest level's shear against the
// opposite of the supports' summed forces (X, Y). Throws
// std::runtime_error naming the place ("AT, story 3 (bottom 4.5): ...").
void CcxCheckStoryCuts(const CcxStoryCuts& cuts, const double reaction[2], const std::string& at);

// The step's input from the model, its deck, the results entry (the drift
// lines of its model) and what the entry's making kept; FALSE naming the
// place when they do not fit.
BOOL CcxHistoryStoryInputOf(DB_CDataBase& db, const CcxDeck& deck, const nlohmann::json& entry,
                            const CcxHistoryRuns& runs, CcxHistoryStoryInput& in, CString& strError);

// The step of `zyn-ccx results`: its block merged into the entry's
// "stories"; FALSE naming the place ("stories: history 1, ...").
BOOL CcxAddHistoryStories(DB_CDataBase& db, const CcxDeck& deck, nlohmann::json& entry, const CcxHistoryRuns& runs,
                          CString& strError);
