// Loads along a frame member's span (its self-weight, line and column
// loads): what the linear decks apply at the member's meshed nodes and
// what the member-force stations add to the line the solver's moments
// are fitted on.
//
// The linear decks give each of the eight three-node beams of a frame the
// consistent nodal loads of the part of the span load on it (the integral
// of the load times each node's quadratic shape function): the quadratic
// shape functions reproduce a linear function, so the first moment of a
// beam's three nodal loads about any point equals the load's, and the
// moment at every station (an element's end) is the statics of the load
// itself. The nonlinear decks do the same on their coarser merged
// elements. The model's other loads (the story tables' cuts) keep the
// lever rule: each span load as the two forces at the member's ends whose
// sum and first moment are the load's.
#pragma once

#include <map>
#include <span>
#include <vector>

#include "CcxDeck.h"
#include "CcxMemberForces.h"

// The lever rule: the forces at ends i and j whose sum and first moment
// are the loads'.
void CcxSpanLever(const CcxFrame& f, const std::vector<CcxSpanLoad>& loads, CcxVec& atI, CcxVec& atJ);

// The consistent nodal loads of the loads on the frame's eight three-node
// beams, added to `to` at their nodes.
void CcxSpanNodeLoads(const CcxFrame& f, const std::vector<CcxSpanLoad>& loads, std::map<int, CcxVec>& to);

// The statics of the loads at the nine stations (local axes, the stations'
// sign convention, CcxMemberForces.h) of the member with nothing at its
// end i: N, Vy, Vz the negative of the loads between end i and the
// station, My, Mz their moments about the station, T 0. A concentrated
// force right at a station counts half, as the solver's value at a node
// mixes the two elements meeting there.
void CcxSpanStatics(const CcxFrame& f, const std::vector<CcxSpanLoad>& loads, CcxStations& out);
// The same statics as the solver prints them at the stations: it
// extrapolates each beam's section forces linearly from its two
// integration points (at h / (2 sqrt 3) either side of its centre, h its
// length) to its end nodes, and gives a node the mean of its two beams'
// values. Under a uniform load the moment is a parabola, which this puts
// w h^2 / 12 below its true value at every station; a linear moment (what
// the member's ends carry) it prints as it is.
void CcxSpanPrinted(const CcxFrame& f, const std::vector<CcxSpanLoad>& loads, CcxStations& out);
