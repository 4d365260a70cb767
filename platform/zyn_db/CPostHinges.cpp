#include "CPostHinges.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <tuple>

#include "CUnitCtrl.h"
#include "DB_CDataBase.h"
#include "zyn_post.h"

using json = nlohmann::json;

const DBHingeValues* CPostHinges::FindValues(int nType, UINT nKey, UINT nMembK, int nLoc, int nComp) const {
  const std::vector<DBHingeValues>* v = Find(nType, nKey);
  if (!v) return nullptr;
  for (const DBHingeValues& h : *v)
    if (h.nMembK == nMembK && h.nLoc == nLoc && h.nComp == nComp) return &h;
  return nullptr;
}

namespace {

// The unit code of value i of a hinge's component c.
int ValueUnit(int c, int i) {
  if (i == HV_F) return c < 3 ? DBU_FORCE : DBU_MOMENT;
  if (i == HV_D || i == HV_DP) return c < 3 ? DBU_LENGTH : DBU_ROTATION;
  return DBU_NONE;
}

double Number(const json& v, const std::string& where) {
  if (!v.is_number()) throw DBFileError{where + ": expected a number"};
  const double d = v.get<double>();
  if (!std::isfinite(d)) throw DBFileError{where + ": not a finite number"};
  return d;
}

int Integer(const json& v, const std::string& where) {
  if (!v.is_number_integer()) throw DBFileError{where + ": expected an integer"};
  return v.get<int>();
}

int State(const json& v, const std::string& where) {
  const int s = Integer(v, where);
  if (s < 0 || s > kHingeStateMax) throw DBFileError{where + ": state " + std::to_string(s) + " is no hinge state"};
  return s;
}

// n values (D, F, Dp, DD1, DD2: a ratio may be null) into stored units.
void Values(const json& v, int c, double f[HV_COUNT], const std::string& where, double* out, bool* has) {
  if (!v.is_array() || v.size() != HV_COUNT)
    throw DBFileError{where + ": expected an array of " + std::to_string(HV_COUNT) + " values"};
  for (int i = 0; i < HV_COUNT; ++i) {
    const std::string at = where + "[" + std::to_string(i) + "]";
    if (i >= HV_DD1 && v[i].is_null()) {
      has[i] = false;
      out[i] = 0;
      continue;
    }
    has[i] = true;
    out[i] = Number(v[i], at) * f[i];
  }
}

}  // namespace

void DBReadCaseHinges(const json& v, int nType, UINT nKey, const DB_CDataBase& db, int nForce, int nLength,
                      const std::string& where0, CPostHinges& out) {
  const std::string where = where0 + ".hinges";
  if (nType != 17 && nType != 29) throw DBFileError{where + ": only pushover and nonlinear history cases have hinges"};
  if (!v.is_array()) throw DBFileError{where + ": expected an array"};
  const bool bPushover = nType == 17;
  const DB_CDataClass* pMemb = db.GetClass(CClassPMemb::m_nClassID);
  // The hinges of the case's analysis by member and location.
  std::map<std::pair<UINT, int>, const int*> hinges;
  auto index = [&](const auto* table) {
    if (!table) return;
    for (const auto& [k, r] : table->GetRecords())
      if (!hinges.emplace(std::make_pair(r.nMembK, r.nLoc), r.nComp).second)
        throw DBFileError{std::string("results.") + table->GetDataCode() + ": member " + std::to_string(r.nMembK) +
                          " has two hinges at location " + std::to_string(r.nLoc)};
  };
  if (bPushover) index(db.Get<CClassPPhgt>());
  else index(db.Get<CClassPIehp>());
  int nSteps = -1;
  if (bPushover) {
    const CClassPPolc* t = db.Get<CClassPPolc>();
    const T_PPOLC_D* r = t ? t->Find(nKey) : nullptr;
    nSteps = r ? r->nIncStep : 0;
  }
  std::vector<DBHingeValues> list;
  std::set<std::tuple<UINT, int, int>> seen;
  for (size_t i = 0; i < v.size(); ++i) {
    const std::string at = where + "[" + std::to_string(i) + "]";
    const json& e = v[i];
    if (!e.is_object()) throw DBFileError{at + ": expected an object"};
    for (auto it = e.begin(); it != e.end(); ++it) {
      const std::string& k = it.key();
      const bool ok = k == "memb" || k == "loc" || k == "comp" ||
                      (bPushover ? k == "steps"
                                 : k == "max" || k == "tmax" || k == "min" || k == "tmin" || k == "state" ||
                                       k == "yield");
      if (!ok) throw DBFileError{at + "." + k + ": unknown field"};
    }
    for (const char* k : {"memb", "loc", "comp"})
      if (!e.contains(k)) throw DBFileError{at + ": needs " + k};
    DBHingeValues h;
    if (!e["memb"].is_number_unsigned()) throw DBFileError{at + ".memb: expected an unsigned integer"};
    h.nMembK = e["memb"].get<UINT>();
    h.nLoc = Integer(e["loc"], at + ".loc");
    h.nComp = Integer(e["comp"], at + ".comp");
    if (!pMemb || !pMemb->Exist(h.nMembK))
      throw DBFileError{at + ".memb: names missing member " + std::to_string(h.nMembK)};
    auto hinge = hinges.find({h.nMembK, h.nLoc});
    if (hinge == hinges.end())
      throw DBFileError{at + ": member " + std::to_string(h.nMembK) + " has no " +
                        (bPushover ? "pushover" : "time-history") + " hinge at location " + std::to_string(h.nLoc)};
    if (h.nComp < 0 || h.nComp > 5 || !hinge->second[h.nComp])
      throw DBFileError{at + ".comp: the hinge of member " + std::to_string(h.nMembK) + " has no component " +
                        std::to_string(h.nComp)};
    if (!seen.emplace(h.nMembK, h.nLoc, h.nComp).second)
      throw DBFileError{at + ": member " + std::to_string(h.nMembK) + " location " + std::to_string(h.nLoc) +
                        " component " + std::to_string(h.nComp) + " given twice"};
    double f[HV_COUNT];
    for (int k = 0; k < HV_COUNT; ++k)
      f[k] = CUnitCtrl::GetFactor(ValueUnit(h.nComp, k), nForce, nLength, CUnitCtrl::STORED_FORCE,
                                  CUnitCtrl::STORED_LENGTH);
    if (bPushover) {
      if (!e.contains("steps") || !e["steps"].is_array()) throw DBFileError{at + ".steps: expected an array"};
      const json& steps = e["steps"];
      for (size_t s = 0; s < steps.size(); ++s) {
        const std::string sat = at + ".steps[" + std::to_string(s) + "]";
        const json& row = steps[s];
        if (!row.is_array() || row.size() != 3 + HV_COUNT)
          throw DBFileError{sat + ": expected a step, 5 values and 2 states"};
        DBHingeStep st;
        st.nStep = Integer(row[0], sat + "[0]");
        if (st.nStep < 1 || st.nStep > nSteps)
          throw DBFileError{sat + "[0]: step " + std::to_string(st.nStep) + " is past the case's " +
                            std::to_string(nSteps) + " steps"};
        if (!h.steps.empty() && st.nStep <= h.steps.back().nStep)
          throw DBFileError{sat + "[0]: step " + std::to_string(st.nStep) + " out of order"};
        const json vals(std::vector<json>(row.begin() + 1, row.begin() + 1 + HV_COUNT));
        Values(vals, h.nComp, f, sat, st.v, st.bHas);
        st.nState[0] = State(row[1 + HV_COUNT], sat + "[" + std::to_string(1 + HV_COUNT) + "]");
        st.nState[1] = State(row[2 + HV_COUNT], sat + "[" + std::to_string(2 + HV_COUNT) + "]");
        h.steps.push_back(st);
      }
    } else {
      for (const char* k : {"max", "tmax", "min", "tmin", "state", "yield"})
        if (!e.contains(k)) throw DBFileError{at + ": needs " + k};
      bool hasMin[HV_COUNT], dummy[HV_COUNT];
      const double one[HV_COUNT] = {1, 1, 1, 1, 1};
      double ones[HV_COUNT];
      std::copy(one, one + HV_COUNT, ones);
      Values(e["max"], h.nComp, f, at + ".max", h.max, h.bHas);
      Values(e["min"], h.nComp, f, at + ".min", h.min, hasMin);
      Values(e["tmax"], h.nComp, ones, at + ".tmax", h.tmax, dummy);
      Values(e["tmin"], h.nComp, ones, at + ".tmin", h.tmin, dummy);
      for (int k = 0; k < HV_COUNT; ++k) {
        if (hasMin[k] != h.bHas[k]) throw DBFileError{at + ".min[" + std::to_string(k) + "]: null where max is not"};
        if (h.tmax[k] < 0 || h.tmin[k] < 0) throw DBFileError{at + ": a negative time"};
      }
      const json& st = e["state"];
      if (!st.is_array() || st.size() != 2) throw DBFileError{at + ".state: expected two states"};
      h.nState[0] = State(st[0], at + ".state[0]");
      h.nState[1] = State(st[1], at + ".state[1]");
      const json& y = e["yield"];
      if (!y.is_array() || y.size() != 3) throw DBFileError{at + ".yield: expected three times"};
      for (int k = 0; k < 3; ++k) {
        h.yield[k] = Number(y[k], at + ".yield[" + std::to_string(k) + "]");
        if (h.yield[k] < 0 && h.yield[k] != -1.0)
          throw DBFileError{at + ".yield[" + std::to_string(k) + "]: a time or -1"};
      }
    }
    list.push_back(std::move(h));
  }
  out.Add(nType, nKey) = std::move(list);
}

json DBWriteCaseHinges(const CPostHinges& hs, int nType, UINT nKey, int nForce, int nLength) {
  const std::vector<DBHingeValues>* list = hs.Find(nType, nKey);
  if (!list) return json();
  json a = json::array();
  for (const DBHingeValues& h : *list) {
    double f[HV_COUNT];
    for (int k = 0; k < HV_COUNT; ++k)
      f[k] = CUnitCtrl::GetFactor(ValueUnit(h.nComp, k), CUnitCtrl::STORED_FORCE, CUnitCtrl::STORED_LENGTH, nForce,
                                  nLength);
    auto values = [&](const double* v, const bool* has, bool bTime) {
      json r = json::array();
      for (int k = 0; k < HV_COUNT; ++k) r.push_back(has[k] ? json(v[k] * (bTime ? 1.0 : f[k])) : json());
      return r;
    };
    json e = {{"memb", h.nMembK}, {"loc", h.nLoc}, {"comp", h.nComp}};
    if (nType == 17) {
      json steps = json::array();
      for (const DBHingeStep& s : h.steps) {
        json r = json::array({s.nStep});
        for (const json& x : values(s.v, s.bHas, false)) r.push_back(x);
        r.push_back(s.nState[0]);
        r.push_back(s.nState[1]);
        steps.push_back(std::move(r));
      }
      e["steps"] = std::move(steps);
    } else {
      e["max"] = values(h.max, h.bHas, false);
      e["tmax"] = values(h.tmax, h.bHas, true);
      e["min"] = values(h.min, h.bHas, false);
      e["tmin"] = values(h.tmin, h.bHas, true);
      e["state"] = {h.nState[0], h.nState[1]};
      e["yield"] = {h.yield[0], h.yield[1], h.yield[2]};
    }
    a.push_back(std::move(e));
  }
  return a;
}
