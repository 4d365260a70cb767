// The results tool's overturning-moment step: per static case and story the
// overturning moment at the story's bottom that its frames (columns and
// braces) and its walls carry, and what every member crossing the cut
// carries, about the centre of the story's own members there; added to the
// "stories" block as "otm" rows (platform/zyn_db/README.md). A pure
// function of its input: it checks the moments against those of the loads
// the deck applies above each cut.
#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <vector>

#include "CString.h"
#include "CcxDeck.h"
#include "CcxStories.h"

// How far the moments may differ: a share of the larger of the loads'
// moment and a tenth of the summed sizes of the crossing members' own
// moments about the centre. The walls' forces are the solver's section
// prints on the four-node shells at mid-height, moved to the cut: off by
// up to 1.4 % of a cut's sum on the sample, as for the level checks of the
// member forces, and their moments by as much.
constexpr double kCcxOverturningTolerance = 0.02;

struct CcxOverturningInput {
  // Stories, members and each case's member forces, as the story step
  // takes them.
  CcxStoryInput story;
  // Member key -> the plan position (X, Y) of its lower cut point: a
  // frame's lower end node, a wall panel's bottom edge centre (its
  // stations' moments are about it).
  std::map<unsigned, std::array<double, 2>> at;
  // Every force and moment the deck applies in a case, at its node; and
  // each wall's own weight at its bottom edge centre (`bCut`), which the
  // deck puts at the corners on the level but the wall's bottom cut bears:
  // it counts at that level's cut only (below, the corners' loads hold it).
  struct Load {
    double p[3] = {};
    double f[3] = {};
    double m[3] = {};
    bool bCut = false;
  };
  std::map<unsigned, std::vector<Load>> loads;   // by static case key
};

// The "otm" rows of each case: [story, frame X, wall X, total X, frame Y,
// wall Y, total Y] in kN m, X the moment the X forces make (about the
// global Y axis, positive for +X loads above), Y the one of the Y forces
// (about -X). Throws std::runtime_error naming the place for a member
// without a position, a value that is not finite, or a cut whose frames and
// walls carry other than all the members crossing it, or whose members
// carry other than the loads above it, within kCcxOverturningTolerance.
nlohmann::json CcxOverturningBlock(const CcxOverturningInput& in);

// The input from the model, the deck and the entry's member forces (the
// story step's input with the positions and the deck's loads); FALSE naming
// the place.
BOOL CcxOverturningInputOf(DB_CDataBase& db, const CcxDeck& deck, const nlohmann::json& entry,
                           CcxOverturningInput& in, CString& strError);

// The step: computed, checked and merged into the entry's "stories" block;
// nothing when no static case carries member forces. FALSE naming the place
// ("stories.otm: case 5, story 3 ...").
BOOL CcxAddOverturning(DB_CDataBase& db, const CcxDeck& deck, nlohmann::json& entry, CString& strError);
