// The frame engine's analysis model of a project model: nodes, supports,
// rigid floor links, frame members, wall shells, links, lumped masses and
// load patterns, built on what the linear deck (tools/ccx/CcxDeck.h) already
// makes of the model, with the model's records read directly for what the
// deck leaves out (releases, rigid end zones, stiffness factors, floors,
// skewed supports and springs, general links).
//
// What each part of the engine stands for, and the choices made:
// - Nodes: every model node the deck's elements reach (frames' ends, walls'
//   corners, links' ends, supports) and the deck's wall mesh points, in the
//   deck's node order (model numbers, then the points the deck adds). The
//   frames' inner mesh nodes and the supports' stubs are the deck's way of
//   meshing and holding; the engine has a member element and real supports.
// - Supports: each support record's held components and the springs of its
//   free ones, in the node's local axes where the model gives the node some
//   (angles: rotations about global X, then Y, then Z; three points: the
//   first the origin, the second on x, the third in the xy plane; two
//   vectors: x and a vector in the xy plane). A compression-only flag is
//   not modelled: the support holds both ways.
// - Rigid floor links: each slave's flagged components follow the master.
//   A slave no element reaches (a slab's corner) carries nothing and is
//   left out; a master no element reaches is refused (its other components
//   would be held by nothing).
// - Frame members: one beam-column per member between its end joints, in
//   the deck's member axes (CcxLocalAxes: x from i to j, z up for a level
//   member, global X for a vertical one, else the upward normal in the
//   member's vertical plane; y = z x x). The section is the one the deck
//   gives the solver (a rectangle d1 x d2 along the section's directions n1
//   and n2, a pipe, a composite outline): A the solver's area, I about the
//   member's y and z by which of n1, n2 each lies along, J of the rectangle
//   by the series approximation J = a b^3 (1/3 - 0.21 (b/a)(1 - (b/a)^4 / 12))
//   (a >= b; Roark) or the ring's polar moment, shear areas k A with
//   Cowper's coefficients (1966: rectangle 10 (1 + nu) / (12 + 11 nu); hollow
//   circle of radius ratio m 6 (1 + nu)(1 + m^2)^2 / ((7 + 6 nu)(1 + m^2)^2 +
//   (20 + 12 nu) m^2)), E and nu of the deck's material (a composite
//   section's transformed one), G = E / (2 (1 + nu)). Releases, stiffness
//   factors and offsets are the model's in the member's axes
//   (FrFromModelMembers.cpp states how each offset reads). No mass along
//   the member: the deck's lumped masses already hold half of each
//   member's weight at each end. Hinges: none for the linear analyses; for
//   a pushover or a history, the member's hinge assignments of that
//   analysis (FrFromModelHinges.h).
// - Walls: each panel's eight cells of the deck's mesh (4 across, 2 up) as
//   flat four-node shells with the wall's thickness, E and nu; for a
//   pushover or a history, the cells of a wall with a wall hinge of that
//   analysis yield on its laws (FrFromModelWalls.h), the others stay
//   elastic.
// - Links: an elastic link of the rigid type is the deck's stiff stub (a
//   1 m x 1 m section of modulus 3e10 kN/m^2, nu 0.2) as a link of the
//   same length: axial E A / L, shear 12 E I / L^3 on the deflection
//   against the chord, bending E I / L, torsion G J / L (the link's
//   mid-length form is then the Euler beam's stiffness exactly); a general
//   elastic link its six stiffnesses. A general (nonlinear) link takes the
//   six stiffnesses of its own property: the property holds nothing else
//   (no curve, no damping), so every component is elastic; a property
//   change of a later stage is not applied, and a link without a property
//   carries nothing and is left out. Tension- and compression-only elastic
//   links are refused.
// - Masses: the deck's lumped masses (the members' own weight, dead and
//   half the live floor loads over g, and the model's nodal masses) at the
//   same nodes, translations only; the floors' rotary inertia follows from
//   the rigid links' transformation of the slaves' masses.
// - Load patterns: every static case of the deck, then gravity (dead plus
//   the live share), then the lateral patterns of the pushovers along X and
//   Y (the static earthquake case whose loads' resultant lies along each,
//   whatever its name; two along one direction refuse a pushover's
//   structure, naming them); each the deck's nodal forces and
//   moments with every frame's span loads taken off its ends (the deck
//   holds them there by the lever rule too) and given to the member as its
//   own loads, and floor panels' loads along the members that carry their
//   edges (FrFromModelPanels.cpp). Imposed displacements and temperatures
//   have no form here: the map keeps them beside the pattern.
// - The control node of a pushover: the master of the highest floor; where
//   several floors share that level, the one whose master lies nearest the
//   centre of the masses there (the lowest node number on a tie); without
//   floors, the node at the highest level with mass nearest that centre.
//   The height is the control node's above the highest support.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CcxDeck.h"
#include "FrBeam.h"
#include "FrFromModelHinges.h"
#include "FrFromModelWalls.h"
#include "FrLink.h"
#include "FrModel.h"
#include "FrShell.h"

// What an element of the structure stands for.
enum class FrPartKind { kMember, kWallCell, kElasticLink, kGeneralLink };

struct FrElementOrigin {
  FrPartKind kind = FrPartKind::kMember;
  UINT nKey = 0;        // the model's member or link key
  int nCell = 0;        // a wall's cell: 4 k + i, row k from the bottom, i from the panel's i side
};

// What a pattern holds beside its loads: its static case, and what it asks
// that the engine has no load for.
struct FrPatternInfo {
  UINT nStldKey = 0;            // 0 for gravity; a lateral pattern's earthquake case
  std::string strType;          // the case's load type ("D", "L", "E", ...)
  // Imposed translations (node index, component 0-2, m).
  std::vector<std::pair<std::pair<int, int>, double>> imposed;
  bool bTemperature = false;    // the case changes temperatures
};

// The nonlinear analyses' settings, one place for both tools: the ground
// record (times in s, acceleration in m/s^2), the history's scale and
// duration, the damping ratio at the first two periods, the live load's
// share of gravity.
struct FrSettings {
  std::vector<double> recordTime, recordAccel;
  double dHistoryScale = 0;
  double dHistoryDuration = 0;
  double dDamping = 0;
  double dLiveShare = 0;
};

struct FrFloor {
  UINT nRigidKey = 0;
  int master = 0;               // node index
  double z = 0;
};

struct FrModelMap {
  std::vector<UINT> nodeKey;               // per node: the model's node key, 0 for a node the deck adds
  std::vector<FrElementOrigin> elements;   // per element
  // Per frame member (its element index, the members coming first), where
  // each of its hinges comes from, in the order of FrBeamData::hinges;
  // empty when the structure has no hinges.
  std::vector<std::vector<FrHingeOrigin>> hinges;
  std::vector<int> supportNodes;           // per support: its node index
  std::vector<FrFloor> floors;             // by level, then master
  int nControl = -1;                       // the pushovers' control node
  double dHeight = 0;                      // its height above the highest support (m)
  std::vector<FrPatternInfo> patterns;     // per pattern
  int nGravity = -1;                       // pattern indices; -1 for none
  std::array<int, 2> lateral{-1, -1};      // along X, along Y
  FrSettings settings;

  int ElementOf(FrPartKind kind, UINT nKey, int nCell = 0) const;   // -1 for none
};

// The elements' data before the elements are made (what the tests look at).
struct FrModelParts {
  std::vector<FrBeamData> beams;     // one per frame member, in model key order
  std::vector<FrShellData> shells;   // each wall's eight cells, walls in model key order
  std::vector<FrLinkData> links;     // elastic links, then general links, each in key order
};

// The structure of a model whose deck is built, the members' hinges those
// of the analysis given (none without one: the linear analyses). FALSE
// with a one-line reason naming the place, and nothing built, when the
// model holds what the engine cannot take. parts, when given, receives the
// elements' data.
bool FrBuildStructure(DB_CDataBase& db, const CcxDeck& deck, FrStructure& s, FrModelMap& map, std::string& why,
                      std::optional<FrHingeAnalysis> hinges = std::nullopt, FrModelParts* parts = nullptr);

// The same from the model alone: its references checked first (a member
// naming a node the model does not hold, ...), then the deck built, then
// the structure.
bool FrBuildModel(DB_CDataBase& db, CcxDeck& deck, FrStructure& s, FrModelMap& map, std::string& why,
                  std::optional<FrHingeAnalysis> hinges = std::nullopt, FrModelParts* parts = nullptr);
