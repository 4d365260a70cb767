// Member forces of a linear modal time history. The solver prints the node
// translations at every output time and the mode shapes; the response is a
// combination of the modes, so its modal coordinates q(t) are the
// least-squares fit of the printed translations on the printed shapes
// (exact up to the printed digits). Any quantity linear in the response -
// a member's section forces at its stations, a wall's forces - is then
// sum_m q_m(t) F_m, F_m the quantity the solver prints for mode m.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "CString.h"
#include "CcxDeck.h"
#include "afxtypes.h"

// The largest residual of a fit, as a share of the largest printed
// translation of its time, that the printed digits explain.
constexpr double kCcxModalFitTolerance = 1e-6;

// shapes[m]: node -> translation of mode m+1 (only the printed nodes); disp:
// node -> translation. q: the coordinates minimising the squared residual
// over disp's nodes (Householder QR: the normal equations would square the
// shapes' conditioning); dResidual: the largest residual component. FALSE
// when a node of disp is missing from a shape or a shape is (within 1e-10
// of its size) a combination of those before it over disp's nodes.
BOOL CcxModalFit(const std::vector<const std::map<int, CcxVec>*>& shapes, const std::map<int, CcxVec>& disp,
                 std::vector<double>& q, double& dResidual, CString& strError);

// The coordinates of every output time of a history (disps[t] at time
// t * dStep, all over the same nodes; the shapes factored once); FALSE
// naming the history, the time and the residual when a
// time's residual passes kCcxModalFitTolerance of its largest translation,
// which no combination of the modes explains.
BOOL CcxModalHistory(const char* history, const std::vector<const std::map<int, CcxVec>*>& shapes,
                     const std::vector<const std::map<int, CcxVec>*>& disps, double dStep,
                     std::vector<std::vector<double>>& q, CString& strError);

// modeRows[m]: key -> n values of mode m+1; q[t]: the coordinates at time
// index t (time t * dStep). out: key -> 4n values (n maxima, n minima, the
// maxima's times, the minima's times), as the results file writes peaks:
// the first time of each extreme, and, as for the nodes' peaks
// (CcxCheckPeaks), FALSE naming the key and component when a nonzero
// extreme falls at time 0, where the record starts at rest. FALSE too
// when the modes' keys or lengths differ or a time has not one coordinate
// per mode.
BOOL CcxModalPeaks(const std::vector<const std::map<UINT, std::vector<double>>*>& modeRows,
                   const std::vector<std::vector<double>>& q, double dStep, std::map<UINT, std::vector<double>>& out,
                   CString& strError);
