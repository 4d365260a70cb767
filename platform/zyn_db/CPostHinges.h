// The hinge values of the nonlinear cases: per case (a pushover, code 17,
// or a nonlinear history, code 29) one entry per hinge and component,
// naming the hinge by its member and location (CClassPPhgt.h). A pushover
// entry holds the hinge's values at every output step it reached; a
// history entry its peaks with their times, the states reached and the
// times of its yield events.
//
// In the model file a case carries them beside its rows:
//   "hinges": [{"memb": m, "loc": l, "comp": c,
//               "steps": [[step, D, F, Dp, DD1, DD2, statePlus, stateMinus], ...]}, ...]
//   "hinges": [{"memb": m, "loc": l, "comp": c, "max": [D, F, Dp, DD1, DD2], "tmax": [...],
//               "min": [...], "tmin": [...], "state": [plus, minus], "yield": [t1, t2, t3]}, ...]
// a ratio the hinge's curve has no point for is null; a yield never reached
// is -1.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "DBTypes.h"

class DB_CDataBase;
class DBSaxNode;

// The values of a hinge's peaks and steps, in this order.
enum { HV_D = 0, HV_F, HV_DP, HV_DD1, HV_DD2, HV_COUNT };
// Hinge states: FEMA 0 elastic, 4 past B, 5 IO, 6 LS, 7 CP, 8 past C, 9
// past E; multi-linear 0 elastic, 1, 2, 3 past points 1, 2, 3.
constexpr int kHingeStateMax = 9;

struct DBHingeStep {
  int nStep = 0;
  double v[HV_COUNT] = {};
  bool bHas[HV_COUNT] = {true, true, true, true, true};   // DD1, DD2 may be absent
  int nState[2] = {};                                      // positive, negative side
  bool operator==(const DBHingeStep&) const = default;
};

struct DBHingeValues {
  UINT nMembK = 0;
  int nLoc = 0;
  int nComp = 0;
  std::vector<DBHingeStep> steps;   // pushover
  // History: peaks and their times (sec); absent ratios flagged.
  double max[HV_COUNT] = {}, tmax[HV_COUNT] = {}, min[HV_COUNT] = {}, tmin[HV_COUNT] = {};
  bool bHas[HV_COUNT] = {true, true, true, true, true};
  int nState[2] = {};
  double yield[3] = {-1.0, -1.0, -1.0};
  bool operator==(const DBHingeValues&) const = default;
};

class CPostHinges {
 public:
  using CaseId = std::pair<int, UINT>;
  const std::vector<DBHingeValues>* Find(int nType, UINT nKey) const {
    auto it = m_cases.find({nType, nKey});
    return it == m_cases.end() ? nullptr : &it->second;
  }
  std::vector<DBHingeValues>& Add(int nType, UINT nKey) { return m_cases[{nType, nKey}]; }
  const std::map<CaseId, std::vector<DBHingeValues>>& GetCases() const { return m_cases; }
  // A case's entry of a hinge and component; null when none.
  const DBHingeValues* FindValues(int nType, UINT nKey, UINT nMembK, int nLoc, int nComp) const;
  bool empty() const { return m_cases.empty(); }
  bool operator==(const CPostHinges&) const = default;

 private:
  std::map<CaseId, std::vector<DBHingeValues>> m_cases;
};

// Reads a case's "hinges" value (values in the file's units nForce,
// nLength, into kN and m) against the post database read whole: an entry
// naming a member that is missing or carries no hinge of the case's
// analysis at that location, a component the hinge does not have, an
// entry given twice, a step past the case's own step count or out of
// order, a state or time out of range throws DBFileError naming the place
// ("results.cases[nCase].hinges..."). v is the value as the parser kept it.
void DBReadCaseHinges(const DBSaxNode& v, int nType, UINT nKey, const DB_CDataBase& db, int nForce, int nLength,
                      size_t nCase, CPostHinges& out);
// The case's "hinges" value in the file's units; null when it has none.
nlohmann::json DBWriteCaseHinges(const CPostHinges& h, int nType, UINT nKey, int nForce, int nLength);
