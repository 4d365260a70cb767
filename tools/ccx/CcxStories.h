// The results tool's story step: from the section forces of the vertical
// members cut at each story's bottom and the lumped masses, the story
// shears by member kind and the weight above each story, as the "stories"
// block of the model file's "results" entry (platform/zyn_db/README.md).
// A pure function of its input: no solver, no files. It checks what it
// writes against the loads and reactions of each case.
#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "CcxDeck.h"

// Gravity that turns the lumped masses (t) back into weights (kN): the
// deck's, which made the masses from the weights.
constexpr double kCcxGravity = CcxDeck::kGravity;

// How far a story's shear may differ from the loads above its cut, and the
// lowest story's from the reactions: a share of the larger of that load
// and a tenth of the summed shears of the members crossing the cut (the
// floor for cuts a case hardly loads sideways, where the members' shears
// largely cancel).
constexpr double kCcxStoryTolerance = 0.005;
// What the solver's six printed digits leave of a sum: a share of the
// summed force lengths crossing a cut (a case that loads the building only
// vertically nets its columns' and walls' shears to some thousandths of a
// kN, not to nought).
constexpr double kCcxStoryPrinted = 1e-5;

// A level is a story's bottom; its cut lies just above it, so that floors
// and beams at the level stay below it.
constexpr double kCcxCutAbove = 1e-6;

struct CcxStoryInput {
  struct Story {
    unsigned nKey = 0;
    double dLevel = 0.0;   // bottom level (m)
    bool bBase = false;    // below the fixed base: no shear row of its own
  };
  // Section forces of one member under one case: stations 0..8 along the
  // member (0 at node i), each N, Vy, Vz, T, My, Mz in its local axes (kN,
  // kN m), as the solver's member forces give them: the force the part
  // towards node j puts on the part towards node i across the cut.
  using Stations = std::array<std::array<double, 6>, 9>;
  struct Member {
    unsigned nKey = 0;
    // The post member type: 101 column (frame share), 202 or 209 wall
    // (the post keeps a wall panel as a wall column), 206 brace; other
    // members carry no share of the story shear.
    int nType = 0;
    unsigned nStory = 0;    // the story the member belongs to
    double axes[3][3] = {}; // local x, y, z as unit vectors in global X, Y, Z
    double dZi = 0.0, dZj = 0.0;   // levels of nodes i and j
  };
  struct Mass {
    unsigned nNode = 0;
    double dMass = 0.0;     // translational mass (t) of a free node
    double dZ = 0.0;        // its level
  };
  // A horizontal load the case applies at a level (kN).
  struct Load {
    double dZ = 0.0;
    double f[2] = {};
  };
  struct Case {
    std::map<unsigned, Stations> forces;   // member key -> its stations
    std::vector<Load> loads;
    double reaction[2] = {};               // the supports' forces summed, X and Y
    // Per level (a story's bottom): the least shear (kN) and overturning
    // moment (kN m) the checks' tolerance there is a share of; none for a
    // static case. A mode of a combination gets the size its combined share
    // makes small, so that a mode the combination hardly takes is held to
    // what it changes there, not to its own size.
    std::map<double, std::array<double, 2>> floor;
  };
  std::vector<Story> stories;
  std::vector<Member> members;
  std::vector<Mass> masses;
  std::map<unsigned, Case> cases;   // by static case key
  double dIntensity = 0.0;  // written when not 0
};

// The share a member type carries: 0 frame, 1 wall, 2 brace; -1 none.
int CcxStoryShareOf(int nType);

// The stories above the base by bottom level, from the lowest: the stories
// of one level (one per module) share its cut, just above it.
std::map<double, std::vector<unsigned>> CcxStoryLevels(const CcxStoryInput& in);

// The cuts of one set of member forces (member key -> its stations): per
// level what every member crossing its cut puts on the part below (X, Y),
// what the level's stories' own columns, walls and braces put there, and
// the summed sizes of the crossing members' forces; per story its shares
// (X frame, wall, brace, then Y). Throws naming where for a member that is
// not listed or a force that is not finite.
struct CcxStoryCuts {
  struct Level {
    double dLevel = 0.0;
    std::vector<unsigned> stories;
    double cross[2] = {}, shares[2] = {};
    double size = 0.0;
    // The summed length of the crossing members' whole forces, vertical
    // part included: the solver prints six digits of each, so a cut's sum
    // is known to some millionths of this.
    double printed = 0.0;
  };
  std::vector<Level> levels;
  std::map<unsigned, std::array<double, 6>> shear;
};
CcxStoryCuts CcxCutStories(const CcxStoryInput& in, const std::map<double, std::vector<unsigned>>& levels,
                           const std::map<unsigned, CcxStoryInput::Stations>& forces, const std::string& where);
// The place of a cut in a refusal: "WHERE, story 3+7 (bottom 4.5)".
std::string CcxCutPlace(const std::string& where, const CcxStoryCuts::Level& cut);

// The block; throws std::runtime_error naming the place when the input
// breaks an invariant ("members[3]: story 9 is not among the stories": a
// member or mass out of place, a value that is not finite, a mass below 0,
// a case naming a member that is not listed, a story or member twice) or
// the shears fail a check, within kCcxStoryTolerance ("case 5, story 3
// (bottom 4.5): ..."): the story's shares differ from what all the members
// crossing its bottom cut carry, its shear from the loads above the cut,
// or the lowest story's shear from the opposite of the reactions.
nlohmann::json CcxStoryBlock(const CcxStoryInput& in);
