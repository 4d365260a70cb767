// Member forces from the solver's section forces: a frame's nine stations
// in its local axes, and the checks the forces pass before they are stored.
//
// The deck meshes a frame into eight three-node beams (CcxFrame); the
// solver's value at a node that two members share mixes both, so a frame's
// stations 1/8 to 7/8 are read at its own inner nodes. The deck loads a
// frame only at its ends, so along it N, V and T are constant and M is
// linear. The solver gets the moments (from the normal stresses of the
// solids it makes of a beam) far closer than the shears (from their shear
// stresses, off by up to a few tenths of a percent of the member's largest
// force near its ends): with the span loads' statics taken off, the
// stations hold N and T as the mean of the seven inner stations, each
// moment on its least-squares line through them, extended to the ends, and
// each shear as that line's slope; the statics are then added back, so the
// moments follow the loads (parabolic under a uniform one) and each shear
// is the moment's slope.
//
// Sign convention at a station (local axes of CcxFrame): the force and
// moment that the part of the member towards end j puts on the part towards
// end i, across the cut: N (along x, positive in tension), Vy, Vz, T (about
// x), My, Mz.
#pragma once

#include <array>
#include <map>
#include <set>
#include <vector>

#include "CString.h"
#include "CcxDeck.h"
#include "CcxSectionPrint.h"
#include "afxtypes.h"

// Nine stations k = 0..8, six components each: index 6 * k + c.
using CcxStations = std::array<double, 54>;

// The solver's six section values at a beam node (SXX, SYY, SZZ, SXY, SYZ,
// SZX of the result file) in the frame's local axes: N, Vy, Vz, T, My, Mz.
std::array<double, 6> CcxSectionToLocal(const CcxFrame& f, const std::vector<double>& s);

// The frame's stations from a block of section forces (node -> six values);
// FALSE naming the member and node when an inner node is missing.
// pShearOff: the largest difference between a shear taken from the
// moments' slope and the mean of the printed shears.
// pSpan: the loads along the frame in the step, when it has any.
BOOL CcxFrameStations(const CcxFrame& f, const std::map<int, std::vector<double>>& rows, CcxStations& out,
                      CString& strError, double* pShearOff = nullptr,
                      const std::vector<CcxSpanLoad>* pSpan = nullptr);

// The force and moment a frame's end puts on the joint at its node, in
// global axes (end 0: i, 1: j).
void CcxEndOnJoint(const CcxFrame& f, const CcxStations& s, int nEnd, CcxVec& force, CcxVec& moment);

// The loads a case puts on the joints themselves: its nodal loads without
// the lever-rule parts of its span loads, which the members' end forces
// carry whole.
std::map<int, CcxVec> CcxJointLoads(const std::vector<CcxFrame>& frames, const CcxStaticCase& c);

// At every joint that only frames reach (nodes in `skip` - shells, links,
// supports - are not checked), the frames' end forces balance the loads the
// case applies there (its loads less the lever-rule forces of the loads
// along the frames' spans, which the frames' end forces carry), forces within 0.5 % of the largest end force there
// and moments within 0.5 % of the largest end moment, or of the largest
// end force times an eighth of its member (the moments are read at the
// eighths), each at least a hundredth of the case's largest (the
// solver's forces carry an error of some millionths of the case's size,
// which would count at joints it hardly loads). FALSE naming the case and
// joint.
// dTolerance: the share (0.5 % above) that a joint may be off by;
// pWorst, when given, gets the largest share any joint is off by (at
// least its value on the call): every joint is then checked, and strError
// names the first one past the tolerance.
BOOL CcxCheckJoints(const std::vector<CcxFrame>& frames, const std::vector<CcxStations>& stations,
                    const CcxStaticCase& c, const std::set<int>& skip, CString& strError,
                    double dTolerance = 0.005, double* pWorst = nullptr);

// A wall panel's stations 0 (its bottom cut) and 8 (its top cut) in the
// wall's axes (CcxWall: N up, Vy in its plane, Vz out of it, T, My, Mz about
// the cut's centre) from the solver's section print at its mid-height, the
// force the upper half puts on the lower: the frames' convention (the part
// above on the part below). Both cuts carry that force, its moment moved to
// their centres, with the panel's own weight in the case (`own`, the shares
// at its bottom and top edges: CcxStaticCase::wallWeights), which the deck
// puts at its corners: the bottom cut bears the lower half's as well, the
// top cut not yet the upper half's. Stations 1 to 7 are 0.
void CcxWallStations(const CcxWall& w, const CcxSection& mid, CcxStations& out,
                     const std::array<CcxVec, 2>* own = nullptr);

// At every level that the deck's nodes stand on (but the highest), the cut
// just above it: the frames crossing it (at their lower ends' stations) and
// the walls standing on it carry the load the case applies above it (a
// frame's span loads whole when the frame reaches above the cut; the share
// of a standing wall's own weight at its bottom edge, which its bottom cut
// bears). Horizontally within 2 % of the larger of that load and the sum of
// the crossing members' horizontal forces: the walls' forces are the
// solver's section prints on four-node shells, good to about 1.5 % of that
// sum. Vertically within 0.5 % of the larger of the load and the crossing
// members' summed vertical forces. Each bound is at least a hundredth of
// the case's largest end force. A cut through a wall's height or through
// another element (`spans`: the levels from and to of links and stubs) is
// not checked. FALSE naming the case and level.
BOOL CcxCheckStories(const std::vector<CcxFrame>& frames, const std::vector<CcxStations>& frameStations,
                     const std::vector<CcxWall>& walls, const std::vector<CcxStations>& wallStations,
                     const CcxStaticCase& c, const std::map<int, CcxVec>& pos,
                     const std::vector<std::pair<double, double>>& spans, CString& strError);
