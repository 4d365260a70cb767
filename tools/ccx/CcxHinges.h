// The hinge step of the nonlinear results: every plastic hinge the model
// assigns (a member end of a pushover or time-history assignment, per
// component) with the deformation and force the frame engine reports for it
// at every step of the pushovers and histories, judged against the hinge
// type's points (tools/ccx/README.md, "The sample's hinge results").
//
//   D/D1, D/D2         D over the point of the side of D's sign
//   Dp                 sign(D) max(0, |D| - Dy)
//   states             from the largest excursion of each side so far
//   k-th yield         the first step (time) with |D| >= Dk
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CClassHinges.h"
#include "CClassPPhgt.h"
#include "CPostHinges.h"
#include "CString.h"
#include "CcxDeck.h"
#include "CcxMemberForces.h"

class CDBDoc;

// One component's curve at one end: up to three points per side (D and P
// positive magnitudes), the yield point's index and, for a FEMA curve, the
// acceptance limits IO, LS, CP per side as deformations.
struct CcxHingeCurve {
  int nModel = PHINGE_FEMA;
  int nPoints = 0;
  int nYield = 0;
  double d[2][3] = {};
  double p[2][3] = {};
  double accept[2][3] = {};
  double Dy(int side) const { return nYield < nPoints ? d[side][nYield] : 0.0; }
};

// What a hinge component went through so far.
struct CcxHingeTrack {
  double peak[2] = {};           // largest excursion of each side
  int state[2] = {};
  double yield[3] = {-1.0, -1.0, -1.0};
};

// The state code of an excursion x >= 0 of one side.
int CcxHingeState(const CcxHingeCurve& c, int side, double x);
// One output: D and F at `at` (a step, or a time) into the values of the
// step and the track.
DBHingeStep CcxHingeOffer(const CcxHingeCurve& c, CcxHingeTrack& t, double D, double F, double at);

// A hinge of the model: its record and, per component, the curve at its
// end and the frame it stands on.
struct CcxHinge {
  T_PPHGT_D rec;                 // the record (the time-history table's has the same fields)
  size_t nFrame = 0;             // index into CcxDeck::Frames()
  CcxHingeCurve curves[6];
};

// The hinges of the pushover (bPushover) or time-history assignments of
// doc's model on the deck's frames, ordered by member and location; FALSE
// naming the assignment when its member or hinge type cannot be read.
BOOL CcxModelHinges(CDBDoc& doc, const CcxDeck& deck, bool bPushover, std::vector<CcxHinge>& out,
                    CString& strError);

// The largest force of a case's hinge components over what their curves
// allow, and where.
struct CcxHingeWorst {
  double dRatio = 0;
  UINT nMembK = 0;
  int nLoc = 0, nComp = 0;
  double at = 0;   // the step or time
};

// The running hinge values of one case, offered output by output.
class CcxHingeStep {
 public:
  CcxHingeStep(const std::vector<CcxHinge>& hinges, bool bPushover);
  // One output of the frame engine: each component's deformation and force
  // as the engine reports them, by (member number, end, component). FALSE
  // naming the hinge and the output when the engine reports none for a
  // hinge of the model.
  using Reported = std::map<std::array<UINT, 3>, std::pair<double, double>>;
  BOOL Offer(const Reported& reported, double at, const char* pszAt, CString& strError);
  // The case's entries (CPostHinges.h), one per hinge and component,
  // rounded as the solver prints. FALSE naming the hinge when an entry
  // breaks what the rules promise (a state falling back, a plastic
  // deformation without a yielded state).
  BOOL Values(std::vector<DBHingeValues>& out, CString& strError) const;

 private:
  struct Entry {
    size_t nHinge;
    int nComp;
    CcxHingeTrack track;
    DBHingeValues values;
    std::vector<double> peaks;   // running peaks of D, F, Dp, DD1, DD2
    bool bFirst = true;
  };
  // The output's values into the entry: a pushover's step, a history's peaks.
  void Keep(Entry& e, const DBHingeStep& s, double at);
  const std::vector<CcxHinge>& m_hinges;
  bool m_bPushover;
  std::vector<Entry> m_entries;
};

// The hinge records into the post database's table of the analysis,
// replacing what it holds; FALSE when the post database refuses them.
BOOL CcxStoreHinges(CDBDoc& doc, const std::vector<CcxHinge>& hinges, bool bPushover, CString& strError);
