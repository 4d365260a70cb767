// The hinges of a project model's frame members as the engine's hinge rules:
// for a member and an analysis (the pushover or the time-history hinge
// assignments), one FrHingeDef per active component per end, and where
// each came from as the hinge result tables index it. FrFromModelHinges.cpp
// states how the curves are read.
#pragma once

#include <string>
#include <vector>

#include "FrBeam.h"
#include "FrHinge.h"

class DB_CDataBase;

enum class FrHingeAnalysis {
  kPushover,   // the pushover types and assignments
  kHistory,    // the time-history types and assignments
};

// Where a hinge component comes from, as the hinge result tables index it:
// the assignment, the member (its number, as the tables name members), the
// end of the assignment's member (0 I, 1 J) and the model's component
// (0 Fx, 1 Fy, 2 Fz, 3 Mx, 4 My, 5 Mz: the engine's N, Vy, Vz, T, My, Mz in
// that order, about the same axes).
struct FrHingeOrigin {
  unsigned nAssignKey = 0;   // the pushover or time-history assignment
  unsigned nTypeKey = 0;     // its hinge type
  std::string strType;       // the type's name
  unsigned nMembK = 0;       // the model member the hinge sits on
  unsigned nMembNo = 0;      // its number
  int nLoc = 0;              // 0 I, 1 J
  int nComp = 0;             // 0 Fx ... 5 Mz
};

// One hinge component as read from the model, before it becomes a rule:
// the two sides of its curve (magnitudes), its hysteresis and, for a PMM
// column's moment, the squash load.
struct FrHingeCurve {
  int nEnd = 0;              // 0 i, 1 j of the member
  int nComp = 0;             // 0 N ... 5 Mz (member axes)
  FrBackbone pos, neg;
  FrHysteresis hysteresis = FrHysteresis::kElasticUnload;
  bool bPmm = false;
  double dNy = 0;            // kN
  FrHingeOrigin origin;
};

// The curves of the hinges on model member nMembK (key) for an analysis, in
// the order end i then j, each end's components from N to Mz; none for a
// member without an assignment, a wall's assignment, or a member inside a
// physical member (hinges sit at its first and last members' outer ends).
// A component the member releases at an end carries none there. False with
// a one-line reason naming the hinge type, member and component when a
// curve cannot be read or goes back where it must rise.
// Where the hinge readers start: the member's number and the hinge
// assignment of the analysis that names one of its parts (one per physical
// member: the lowest key where several do; 0 for none). False with the
// reason where the model holds no such member.
bool FrAssignmentOfMember(const DB_CDataBase& model, unsigned nMembK, FrHingeAnalysis analysis, unsigned& nMembNo,
                          unsigned& nAssign, std::string& why);

bool FrModelHingeCurves(const DB_CDataBase& model, unsigned nMembK, FrHingeAnalysis analysis,
                        std::vector<FrHingeCurve>& out, std::string& why);

// The same as the engine's hinge definitions: each curve's rule made by
// FrMakeHingeRule; origins (when given) gets each hinge's origin, in step.
bool FrModelHinges(const DB_CDataBase& model, unsigned nMembK, FrHingeAnalysis analysis,
                   std::vector<FrHingeDef>& out, std::vector<FrHingeOrigin>* origins, std::string& why);
