// The wall hinge results of the nonlinear analyses: what the frame engine's
// wall cells went through (tools/frame/FrWallCell.h, FrFromModelWalls.h),
// read from its record (the `w` lines of FrRecorder.h: per cell and
// output, each of its four Gauss points' strains eh, ev, ghv and forces per
// length Nh, Nv, Nhv in the wall's axes, h along, v up), and the check that
// a wall panel's section forces meet its cells' forces.
//
// A cell's laws replayed. Each Gauss point of a cell gets its own copy of
// the laws the engine's cell holds (FrWallMaterial.h, made from the wall's
// hinge as FrModelWallHinge makes them): concrete and bars along h and v,
// shear apart. Every output offers the recorded strains to them in order
// and commits, so the concrete's stresses sc_h, sc_v, the bars' ss_h, ss_v
// and the shear stress tau follow from the stored strains by the engine's
// own laws. The recorded forces cannot tell the concrete's share from the
// bars', so they check the replay instead: at every point
//   |t sc_h + aH ss_h - Nh| and |t sc_v + aV ss_v - Nv|
//        <= kCcxWallReplayTol (fck t + a fy) of that direction,
//   |t tau - Nhv| <= kCcxWallReplayTol t tau_max (tau2, or tau1 alone),
// else the offer is refused naming the wall, cell, point and output. The
// record holds the steps and the history's outputs, not the parts of a step
// the engine cut (nor a push's landing on a hinge's drop): where a strain
// turns back inside such a step, the replayed laws miss the turn's far end
// by that much, hence a tolerance rather than the record's digits.
//
// A cell's values at an output (WC_*): each of eh, ev, ghv, sc_h, sc_v,
// ss_h, ss_v, tau the value, of the cell's four Gauss points, largest in
// size (the first on a tie), with its sign; and the two strains its states
// are judged by, the concrete's most compressive strain ec = min(0, eh, ev)
// and its most stretched et = max(0, eh, ev), over the four points and both
// directions (the concrete's laws act along h and along v alone).
//
// States against the hinge's concrete limits (FrWallHinge::limits: CL1 to
// CL5 in compression, CL1 to CL5 in tension, strains as magnitudes): the
// compression state k (1 to 5) once the most compressive ec so far reaches
// CLk(+), the tension state once the largest et so far reaches CLk(-); 0
// before CL1. A limit of 0 is none (a concrete curve that computes none). A
// cell does not heal: its states follow the extremes so far. Past CL5 in
// compression the cell's concrete is crushed (the engine's ultimate strain).
//
// Pushovers keep every output's values and states; histories each value's
// extremes with their times and the states reached. The gravity's outputs,
// which the push and the history start from, move the laws and count for
// nothing else. Values() checks, before
// anything is written, that every state is the one its stored strains give
// (the extremes of the stored ec and et so far), so a state never falls
// back, naming the wall, cell and output otherwise.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "CString.h"
#include "FrFromModelWalls.h"
#include "FrShell.h"

// The values of a wall cell, in this order (strains as ratios, stresses in
// kN/m²).
enum { WC_EH = 0, WC_EV, WC_GHV, WC_SCH, WC_SCV, WC_SSH, WC_SSV, WC_TAU, WC_EC, WC_ET, WC_COUNT };
// A cell's Gauss points and their values as the engine records them.
constexpr int kCcxWallPoints = 4, kCcxWallPointValues = 6;
constexpr int kCcxWallCells = 8;   // a wall's cells: 4 k + i, row k from the bottom, i from the panel's i side
constexpr double kCcxWallReplayTol = 0.01;

struct CcxWallCellStep {
  int nStep = 0;
  double v[WC_COUNT] = {};
  int nState[2] = {};   // compression, tension: 0 to 5
  bool operator==(const CcxWallCellStep&) const = default;
};

// What one cell went through in one case.
struct CcxWallCellValues {
  UINT nMembK = 0;
  int nCell = 0;
  std::vector<CcxWallCellStep> steps;   // pushover
  // History: each value's extremes and their times (s), the states reached.
  double max[WC_COUNT] = {}, tmax[WC_COUNT] = {}, min[WC_COUNT] = {}, tmin[WC_COUNT] = {};
  int nState[2] = {};
  bool operator==(const CcxWallCellValues&) const = default;
};

// The state of a strain x >= 0 (a magnitude) on one side of a hinge's
// limits (0 compression, 1 tension).
int CcxWallCellState(const double limits[10], int side, double x);

// The running wall hinge values of one case, offered output by output.
class CcxWallCellsStep {
 public:
  explicit CcxWallCellsStep(bool bPushover) : m_bPushover(bPushover) {}
  // A wall whose cells yield on its hinge (FrModelWallHinge's, bYields),
  // nMembNo its number for messages. FALSE naming the wall where a law
  // refuses the hinge's values, its limits do not rise, or it was added.
  BOOL AddWall(UINT nMembK, int nMembNo, const FrWallHinge& hinge, CString& strError);
  // One output of one cell of an added wall: its `w` values (24: eh ev ghv
  // Nh Nv Nhv per Gauss point, FrShell's order), at a step (pushover) or a
  // time (history). Every cell is offered once per output, outputs in order,
  // the gravity's first (bGravity: the laws move, nothing is kept; the push
  // and the history start from its state). FALSE naming the wall, cell,
  // point and output where the replayed laws miss the recorded forces
  // (above) or a value is not finite.
  BOOL Offer(UINT nMembK, int nCell, const double* w, double at, CString& strError, bool bGravity = false);
  // The case's entries, by wall key and cell; FALSE naming the place where
  // a state does not follow from the stored strains.
  BOOL Values(std::vector<CcxWallCellValues>& out, CString& strError) const;
  // The largest replay miss so far over its tolerance's scale.
  double WorstMiss() const { return m_dWorst; }

 private:
  struct Point {
    std::unique_ptr<FrWallLaw> c[2], s[2], v;   // [0] h, [1] v
  };
  struct Cell {
    std::array<Point, kCcxWallPoints> points;
    CcxWallCellValues values;
    double ec = 0, et = 0;   // extremes so far
    bool bFirst = true;
  };
  struct Wall {
    int nMembNo = 0;
    FrWallHinge hinge;
    std::array<Cell, kCcxWallCells> cells;
  };
  bool m_bPushover;
  std::map<UINT, Wall> m_walls;
  double m_dWorst = 0;
};

// A wall panel's section forces at its bottom and top cuts against its
// cells' forces: the shear V (along h), the axial force N (along v, tension
// positive) and the in-plane moment M (about the wall's normal h x v), each
// what the wall above puts on the wall below, about the centre of the cut's
// row of cells at its mid-height.
// - nodes: the shells' nodal forces (`f` lines, FrShell::LocalForces) of
//   that row at the cut's nodes (minus the bottom row's at its bottom nodes,
//   the top row's at its top nodes), their forces' and moments' sum;
// - cells: the cells' Nv and Nhv integrated along the wall by their Gauss
//   points, each standing for its share of the cell's area over the cell's
//   height (the row's two Gauss lines stand for its mid-height line);
// - membrane: the cells' recorded forces carried to the cut's nodes by the
//   element's own statics (FrShell::MembraneNodalForces); on the wall
//   mesh's rectangular cells its V and N are the cells' integrals exactly,
//   its M differs from theirs by what Allman's drilling terms carry;
// - penalty: the drilling penalty's share (FrShell::DrillingRow, its force
//   P minus the sum of each cell's corners' Mz), no membrane force the
//   cells report, and elastic however the cells crack.
// The nodes' section must be the membrane's and the penalty's: within
// kCcxWallCutTol of each scale (the record's digits; the scales the sums of
// |Nhv|, |Nv| and |Nv| |dh| + |Nhv| |dv| over the row, times the points'
// dA / h, dh and dv a point's offsets from the centre; V's with a tenth of
// N's beside it, the shear being small under gravity alone), else the cut
// is refused naming the wall, story, cut and output. So a record whose
// cells' and shells' forces do not belong together, or a panel laid out
// other than its cells, is refused, and the penalty's share of each wall's
// shear is known.
constexpr double kCcxWallCutTol = 1e-6;

struct CcxWallSection {
  double V = 0, N = 0, M = 0;
};

struct CcxWallCut {
  CcxWallSection cells;     // the cells' forces integrated along the wall
  CcxWallSection membrane;  // the same through the element's statics (FrShell::MembraneNodalForces)
  CcxWallSection penalty;   // the drilling penalty's share
  CcxWallSection nodes;     // the shells' nodal forces
  CcxWallSection scale;   // what the tolerances above multiply
};

// A wall panel's eight cells as the engine's model gives them (FrShellData,
// cell order as above, corners bottom i, bottom j, top j, top i), its
// geometry worked out once.
class CcxWallPanel {
 public:
  // nMembNo and strStory name the panel in messages. FALSE naming the wall
  // where a cell is no shell the engine makes.
  BOOL Make(int nMembNo, const CString& strStory, const std::array<FrShellData, kCcxWallCells>& cells,
            CString& strError);
  // The bottom (0) and top (1) cuts at one output: per cell its 24 local
  // nodal forces and its 24 `w` values.
  void Cuts(const std::array<const double*, kCcxWallCells>& forces, const std::array<const double*, kCcxWallCells>& w,
            CcxWallCut cuts[2]) const;
  // The same, refused where a cut misses: FALSE naming the wall, story,
  // cut, output (`at`, a text such as "step 12") and the values.
  BOOL Check(const std::array<const double*, kCcxWallCells>& forces, const std::array<const double*, kCcxWallCells>& w,
             const char* at, CString& strError) const;

 private:
  struct CellGeometry {
    Eigen::Matrix3d R;                            // the shell's axes (rows e1, e2, e3)
    std::shared_ptr<const FrShell> shell;
    std::array<Eigen::Vector3d, 4> corners;
    std::array<Eigen::Vector3d, kCcxWallPoints> points;
    std::array<double, kCcxWallPoints> weight{};  // the point's share of the area over the cell's height
  };
  int m_nMembNo = 0;
  CString m_strStory;
  Eigen::Vector3d m_h, m_v, m_n;                  // the wall's axes: along, up, normal
  std::array<Eigen::Vector3d, 2> m_centre;        // each row's mid-height centre
  std::array<CellGeometry, kCcxWallCells> m_cells;
};
