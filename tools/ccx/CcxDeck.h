// The solver deck of a model: frames as beam elements, walls as shells,
// floors as lumped masses and loads (the model's area loads, else loads the
// deck assumes), the model's nodal loads, imposed displacements and added
// masses (a lateral case with nodal loads takes those instead of the loads
// the deck assumes; a case with imposed displacements carries only its
// records), rigid elastic links as stiff beams, the fixed supports of
// the support records, one
// static step per load case, a frequency step and a modal time history
// under a synthetic ground acceleration. Units: kN, m, t, s. Each time
// history has a deck of its own, the same but for its last step, so that
// each runs from rest.
//
// Deck node ids are the model's node numbers; nodes the deck adds (brace
// midpoints, wall mesh points, support stubs) are numbered from
// kExtraNodeBase. Every support is a pinned model node with two stiff stubs
// whose pinned far ends hold its rotations, so that the solver's reaction
// forces at the pins and stub ends give the support's forces and moments.
#pragma once

#include <array>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "DB_CDataBase.h"

using CcxVec = std::array<double, 3>;
inline double CcxDot(const CcxVec& a, const CcxVec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The material a section card names ("MATERIAL=<name>, ..."; empty for
// none), and the card naming another.
std::string CcxCardMaterial(const std::string& card);
std::string CcxCardWithMaterial(const std::string& card, const std::string& name);

// A load along a frame member from distance a to b from its end i (m), the
// force per length (kN/m, global axes) qa at a and qb at b, linear between;
// a == b: a concentrated force qa (kN) at a, strictly inside the span (one
// at an end is its joint's load). CcxSpanLoads.h.
struct CcxSpanLoad {
  double a = 0, b = 0;
  CcxVec qa{}, qb{};
};

struct CcxStaticCase {
  UINT nStldKey = 0;
  CString strName;
  std::string strType;                  // the case's load type ("D", "L", "E", ...)
  double dTemperature = 0.0;            // uniform change: the case's system temperature
  std::map<int, double> nodeTemperatures;  // deck node -> further change there
  // deck node -> force, each span load (below) by the lever rule at its
  // member's ends: what the story tables' cuts take.
  std::map<int, CcxVec> loads;
  // The loads along frame members (model member key -> loads), also in
  // `loads` by the lever rule; the decks apply them along the span
  // (CcxDeck::DeckLoads) but on the members in `lumped`, whose lever-rule
  // forces a deck applies at their ends as they stand (those of a member
  // the model releases at both ends: its reactions).
  std::map<UINT, std::vector<CcxSpanLoad>> spans;
  std::set<UINT> lumped;
  std::map<int, CcxVec> moments;        // deck node -> moment (the model's nodal loads)
  std::map<std::pair<int, int>, double> imposed;   // (deck node, dof 1-3) -> displacement
  // Each slab's loads at its corners: model member key -> deck node -> force
  // (the slab's own weight as its self-weight records scale it).
  std::map<UINT, std::map<int, CcxVec>> slabLoads;
  // Each wall panel's own weight as its self-weight records scale it, also
  // in `loads`: model member key -> {the share at its bottom edge, at its
  // top edge}. The deck puts a quarter at each corner, so each share acts at
  // its edge's centre; the panel's cuts take them (CcxWallStations).
  std::map<UINT, std::array<CcxVec, 2>> wallWeights;
  // Wall nKey's shares in wallWeights; nullptr where the case has none.
  const std::array<CcxVec, 2>* WallWeight(UINT nKey) const {
    auto it = wallWeights.find(nKey);
    return it == wallWeights.end() ? nullptr : &it->second;
  }
};

// A frame member as the deck meshes it: eight three-node beams at its
// eighths, so that its stations k/8 are nodes[2k] and no other member
// shares its inner nodes. Local axes: x from end i to end j; z up for a
// level member, global X for a vertical one, else the upward normal in the
// member's vertical plane; y = z x x. The solver's section axes: t along
// the member, n1 the section's direction 1, n2 = t x n1.
// printf into a string (a deck's lines are short: at most 511 characters).
std::string CcxFmt(const char* f, ...) __attribute__((format(printf, 1, 2)));

struct CcxFrame {
  UINT nKey = 0;                        // model member key
  int nNo = 0, nType = 0;               // model member number and type
  double dLength = 0;
  std::vector<int> nodes;               // 17 deck nodes from i to j
  CcxVec x{}, y{}, z{};
  CcxVec t{}, n1{}, n2{};
  std::vector<int> elems;               // its eight elements' numbers, i to j
  std::string strSection;               // the solver's section type, "RECT" or "PIPE"
  double d1 = 0, d2 = 0;                // RECT: the sides along n1 and n2
  bool bReleased = false;               // the model releases My at both its ends
  bool bComposite = false;              // a steel-reinforced-concrete section
  std::string strCard;                  // its section card: "MATERIAL=<name>, SECTION=...", data, axis
  // The area of the section the solver is given (a pipe's ring, a
  // rectangle's sides): its mean axial stress is N over it.
  double SolverArea() const;
};

// A wall panel, meshed in two rows of shells. The solver prints the section
// forces on the faces between its rows ("WM<no>"); a face that two panels
// share (a floor between them) would not tell which side a load at the
// floor's nodes acts on, and the panel carries no load between its edges,
// so its cut forces come from its mid-height. Axes: x up, y along the wall
// from its bottom i corner to its bottom j corner, z = x x y.
struct CcxWall {
  UINT nKey = 0;
  int nNo = 0;
  UINT nWallID = 0;                     // the model's wall line
  std::vector<int> middle;              // the shells below mid-height
  CcxVec x{}, y{}, z{};
  CcxVec bottom{}, top{};               // the centres of its bottom and top edges
  double dBottom = 0, dTop = 0;         // levels of the edges
  // Its shells' corners (deck nodes), row by row from the bottom, each row
  // from the panel's i side; a cell's corners run bottom i, bottom j, top
  // j, top i.
  std::vector<std::array<int, 4>> cells;
  std::string MidSurface() const { return "WM" + std::to_string(nNo); }
};

// The member's local axes as the model's member loads and forces use them.
void CcxLocalAxes(const CcxVec& x, CcxVec& y, CcxVec& z);

struct CcxSupport {
  int nNode = 0;                        // the pinned model node
  int nStubV = 0, nStubH = 0;           // stub ends: held in x and y, in y
};

// The synthetic ground acceleration: a few sines under a rise, plateau and
// decay envelope, peak kPeakAccel, sampled every kStep up to kDuration.
struct CcxGroundMotion {
  static constexpr double kStep = 0.02;
  static constexpr double kDuration = 10.0;
  static constexpr double kPeakAccel = 1.0;   // m/s^2
  static int Count() { return (int)(kDuration / kStep + 0.5); }
  // Acceleration at sample i (time i * kStep).
  static double At(int i);
};

class CcxDeck {
 public:
  static constexpr int kExtraNodeBase = 100001;
  static constexpr int kModes = 12;
  static constexpr double kGravity = 9.806;
  static constexpr int kHistories = 2;

  // FALSE with the reason when the model has something the deck cannot hold.
  BOOL Build(DB_CDataBase& db, CString& strError);
  // The linear deck: the static cases and the modes. The linear time
  // histories are the modes' sum (CcxModalHistory.h).
  std::string Write() const;

  const std::vector<CcxStaticCase>& StaticCases() const { return m_cases; }
  // The nodal loads the deck writes for a case: its loads with each span
  // load's lever-rule forces replaced by its consistent nodal loads along
  // its member's eight beams (CcxSpanLoads.h).
  std::map<int, CcxVec> DeckLoads(const CcxStaticCase& c) const;
  // The frame of a model member key, or nullptr.
  const CcxFrame* FrameOf(UINT nKey) const;
  const std::vector<CcxSupport>& Supports() const { return m_supports; }
  const std::map<int, CcxVec>& Positions() const { return m_pos; }
  // The lumped mass of each deck node (t): its seismic weight over
  // kGravity, and the model's nodal masses.
  const std::map<int, double>& Masses() const { return m_mass; }
  // The earthquake cases that carry the equivalent lateral forces
  // (CcxSeismic.h), by load case key, with their base shear F_Ek (kN).
  const std::map<UINT, double>& QuakeBaseShears() const { return m_quakeShear; }
  // Model nodes in the deck: number -> model key.
  const std::map<int, UINT>& ModelNodes() const { return m_modelNodes; }
  // The frame members in model key order.
  const std::vector<CcxFrame>& Frames() const { return m_frames; }
  // A frame's material as its section card names it: the name, E, nu and
  // the equivalent yield stress (0 for none); false for an unknown name.
  bool FrameMaterial(const CcxFrame& f, std::string& strName, double& dE, double& dNu, double& dSigmaY) const;
  // The rigid links (stiff beams), by the model's link key: their end nodes.
  struct LinkEnds {
    UINT nKey = 0;
    int nI = 0, nJ = 0;
  };
  const std::vector<LinkEnds>& Links() const { return m_links; }
  // The wall panels in model key order.
  const std::vector<CcxWall>& Walls() const { return m_walls; }
  // Each member's own weight as it reaches the deck's nodes (model member
  // key -> (deck node, kN)).
  const std::map<UINT, std::vector<std::pair<int, double>>>& MemberWeights() const { return m_memberWeight; }
  // The time-history cases: name and excitation direction (0 x, 1 y).
  static const char* HistoryName(int nDir) { return nDir == 0 ? "THX" : "THY"; }
  // Model nodes that only shells reach. The solver expands shells into
  // solids and carries the displacements back to a shell's own nodes, but
  // prints their velocities as 0 unless a beam joins there.
  std::set<int> ShellOnlyNodes() const;
  // Nodes that an element other than a frame's reaches: shells, links and
  // support stubs, whose forces the result file does not give.
  std::set<int> NonFrameNodes() const;
  // The levels each link and support stub runs between (low, high).
  std::vector<std::pair<double, double>> LinkSpans() const;

 private:
  struct Elem {
    int nId = 0;
    std::vector<int> nodes;
  };
  struct ElemSet {
    std::string strType;        // B31, B32R, S4
    std::string strSection;     // the section card's parameters and data
    std::vector<Elem> elems;
  };
  struct Material {
    std::string strName;
    double dE = 0, dNu = 0, dRho = 0, dAlpha = 0;
    double dSigmaY = 0;         // equivalent yield stress (kN/m^2), 0 for none
  };

  std::map<int, CcxVec> m_pos;
  std::map<int, UINT> m_modelNodes;
  std::vector<ElemSet> m_sets;
  std::vector<LinkEnds> m_links;
  std::map<UINT, Material> m_matls;      // by model material key
  std::map<std::string, int> m_setIndex;
  std::map<std::pair<int, int>, std::vector<int>> m_edges;
  std::map<CcxVec, int> m_byPos;         // model nodes by position
  std::vector<CcxSupport> m_supports;
  std::vector<CcxFrame> m_frames;
  std::vector<CcxWall> m_walls;
  std::map<int, double> m_dead, m_live;  // gravity weights per node (kN)
  // Each member's weight as it reaches the deck's nodes (kN): what its
  // self-weight records scale; all of it counts in the mass.
  std::map<UINT, std::vector<std::pair<int, double>>> m_memberWeight;
  // Each slab's weight at its own corners, where it brings it whatever
  // element then carries a corner (its plate forces).
  std::map<UINT, std::vector<std::pair<int, double>>> m_slabWeight;
  // Model node positions (number -> absolute position), the element edges
  // between model nodes that carry what lies on them (frames' ends, walls'
  // edges, links' ends) and, per node, the first load put there (its name).
  std::map<int, CcxVec> m_modelPos;
  std::vector<std::pair<int, int>> m_carriers;
  std::map<int, std::string> m_loadAt;
  std::map<int, double> m_mass;          // lumped mass per node (t)
  std::map<UINT, double> m_quakeShear;   // load case key -> F_Ek (kN)
  std::set<UINT> m_slabs;                // slab members (model keys)
  std::map<UINT, std::map<int, double>> m_caseLoads;  // area loads of other cases: case -> node -> kN
  // The nodal loads and imposed translations of each case, by case key
  // (tools/ccx/CcxDeckNodeLoads.cpp).
  std::map<UINT, CcxStaticCase> m_nodeRecords;
  std::map<UINT, std::map<int, CcxVec>> m_memberLoads;  // member loads: case -> node -> kN
  // The member loads on frames along their spans: case -> member key -> loads.
  std::map<UINT, std::map<UINT, std::vector<CcxSpanLoad>>> m_memberSpans;
  std::vector<CcxStaticCase> m_cases;
  int m_nNextNode = kExtraNodeBase;
  int m_nNextElem = 1;

  // Nodes, elements, masses, materials, sections, supports and the ground
  // motion.
  void WriteModel(std::string& o, const std::string& heading) const;
  int AddNode(const CcxVec& p);
  // Eight three-node beams from a to b in the set, the frame's record.
  void MeshFrame(UINT nKey, int nNo, int nType, int a, int b, ElemSet& set, const CcxVec& n1);
  int MeshPoint(const CcxVec& p);
  const std::vector<int>& EdgeNodes(int a, int b, int n);
  ElemSet& Set(const std::string& key, const std::string& type, const std::string& section);
  BOOL AddMembers(DB_CDataBase& db, CString& strError);
  void AddAreaLoads(DB_CDataBase& db, const std::map<UINT, std::vector<int>>& cornersOf, std::map<int, CcxVec>& where);
  int UseNode(DB_CDataBase& db, UINT nKey);
  BOOL AddLinks(DB_CDataBase& db, CString& strError);
  BOOL AddSupports(DB_CDataBase& db, CString& strError);
  // Moves each gravity load at a model node that no element reaches onto
  // the element edge it lies on; FALSE naming the load and the node when
  // it lies on none.
  BOOL PlaceGravity(CString& strError);
  // The deck nodes and shares that carry a load at model node n: n alone
  // when an element reaches it, else the ends of the first element edge
  // through it by the lever rule; empty when nothing carries it.
  std::vector<std::pair<int, double>> CarriersOf(int n) const;
  // The line and column load records as nodal loads (CcxDeckLineLoads.cpp).
  void AddMemberLoads(DB_CDataBase& db);
  BOOL AddCases(DB_CDataBase& db, CString& strError);
  // Reads the nodal loads and imposed displacements into m_nodeRecords.
  // FALSE naming a record at a node that no element reaches.
  BOOL AddNodeRecords(DB_CDataBase& db, CString& strError);
  // Adds the model's nodal masses to the lumped masses.
  void AddNodeMasses(DB_CDataBase& db);
  // The records of a case onto its static case; FALSE when it has none.
  BOOL ApplyNodeRecords(CcxStaticCase& c) const;
  // Whether the case's imposed displacements make it carry nothing else.
  BOOL IsSettlementCase(UINT nStldKey) const;
  // Whether the case's nodal loads replace the lateral loads the deck assumes.
  BOOL HasNodeForces(UINT nStldKey) const;
  // The case's self-weight, system and nodal temperatures from the
  // records (CcxDeckSelfWeightTemps.cpp); TRUE when it has any.
  BOOL AddSelfWeightTemps(DB_CDataBase& db, CcxStaticCase& c) const;
};
