// The results tool's story step: from the section forces of the vertical
// members cut at each story's bottom and the lumped masses, the story
// shears by member kind and the weight above each story, as the "stories"
// block of the model file's "results" entry (platform/zyn_db/README.md).
// A pure function of its input: no solver, no files.
#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <string>
#include <vector>

// Gravity used to turn the lumped masses (t) into weights (kN).
constexpr double kCcxGravity = 9.80665;

struct CcxStoryInput {
  struct Story {
    unsigned nKey = 0;
    double dLevel = 0.0;   // bottom level (m)
    bool bBase = false;    // below the fixed base: no shear row of its own
  };
  // Section forces of one member under one case: stations 0..8 along the
  // member (0 at node i), each N, Vy, Vz, T, My, Mz in its local axes (kN,
  // kN m), as the solver's member forces give them: the force the part
  // beyond the station exerts on the part before it.
  using Stations = std::array<std::array<double, 6>, 9>;
  struct Member {
    unsigned nKey = 0;
    int nType = 0;          // 101 / 209 column, 202 wall, 206 brace; others carry no story shear
    unsigned nStory = 0;    // the story the member belongs to
    double axes[3][3] = {}; // local x, y, z as unit vectors in global X, Y, Z
    double dZi = 0.0, dZj = 0.0;   // levels of nodes i and j
  };
  struct Mass {
    unsigned nNode = 0;
    double dMass = 0.0;     // translational mass (t)
    double dZ = 0.0;        // its level
  };
  std::vector<Story> stories;
  std::vector<Member> members;
  std::vector<Mass> masses;
  // Per static case key: member key -> its stations.
  std::map<unsigned, std::map<unsigned, Stations>> cases;
  double dIntensity = 0.0;  // written when not 0
};

// The block; throws std::runtime_error naming the place ("members[3]:
// story 9 is not among the stories") when the input breaks an invariant:
// a member or mass out of place, a value that is not finite, a mass below
// 0, a case naming a member that is not listed, a story or member twice.
nlohmann::json CcxStoryBlock(const CcxStoryInput& in);
