// A frame as the deck describes one, for tests that feed it section forces:
// member no from node i to node j, its inner nodes first..first+14, along
// the unit tangent t with section axis 1 along n1.
#pragma once

#include "CcxDeck.h"

inline CcxFrame CcxTestFrame(int no, int i, int j, int first, const CcxVec& t, const CcxVec& n1, double len) {
  CcxFrame f;
  f.nNo = no;
  f.dLength = len;
  f.nodes.push_back(i);
  for (int k = 0; k < 15; ++k) f.nodes.push_back(first + k);
  f.nodes.push_back(j);
  f.x = f.t = t;
  CcxLocalAxes(f.x, f.y, f.z);
  f.n1 = n1;
  f.n2 = {t[1] * n1[2] - t[2] * n1[1], t[2] * n1[0] - t[0] * n1[2], t[0] * n1[1] - t[1] * n1[0]};
  return f;
}

// The L-frame fixture's two members (tests/fixtures/ccx-lframe.inp): the
// column's inner nodes 101..115, the beam's 116..130; section axis 1 along
// X for the column and Z for the beam.
inline std::vector<CcxFrame> CcxTestLFrame() {
  return {CcxTestFrame(1, 1, 2, 101, {0, 0, 1}, {1, 0, 0}, 3.0), CcxTestFrame(2, 2, 3, 116, {1, 0, 0}, {0, 0, 1}, 4.0)};
}
