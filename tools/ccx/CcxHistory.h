// What the results tool makes of a time history's printed samples: rates
// by differences, peaks with their times, the total over the supports, and
// the checks those must pass before they are stored.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

// One node's or support's six components at the output times k * dt,
// k = 0..n; sample 0 is the state at rest that the record starts from.
using CcxSeries = std::vector<std::array<double, 6>>;

// The rate of change by central differences. The structure is at rest
// before the record, so the sample before the first is 0; the last sample
// takes the backward difference.
CcxSeries CcxRate(const CcxSeries& s, double dt);

// Each component's largest and smallest sample and the times of their
// first occurrence.
struct CcxPeaks {
  double max[6] = {}, min[6] = {}, tmax[6] = {}, tmin[6] = {};
};
CcxPeaks CcxPeaksOf(const CcxSeries& s, double dt);

// The sum over the supports at every output time: the reaction of the
// whole structure, whose peaks are not the sums of the supports' peaks.
CcxSeries CcxTotal(const std::map<int, CcxSeries>& supports);

// Empty when a history's peaks may be stored; else why not, naming the
// component (what names the history, quantity and node is the caller's).
// A peak at time 0, where the record starts at rest, must be the rest
// state's 0.
std::string CcxCheckPeaks(const CcxPeaks& p);
// Whether a component of the series is ever not 0.
bool CcxMoves(const CcxSeries& s);

// The velocities of a history's nodes: the solver's printed ones wherever
// it prints any (v), the central differences of the displacements (u) at
// the nodes of `none` (those that only shells reach, where it may print
// none) whose printed velocities are 0 at every output time.
void CcxFillVelocities(const std::map<int, CcxSeries>& u, std::map<int, CcxSeries>& v, const std::set<int>& none,
                       double dt);
