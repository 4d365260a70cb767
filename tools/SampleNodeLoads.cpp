// The sample's node loads: wind in WX and WY on the windward facade nodes of
// every floor, growing with height; roof equipment (dead and live loads
// with its masses) on four roof nodes; and a settlement case "SET" in which
// one corner base node sinks 10 mm. Nodes are found by story and position,
// never by number. EX and EY carry no nodal loads: the solver deck gives
// them the equivalent lateral forces of the building's own masses.
#include <algorithm>
#include <iterator>
#include <cmath>
#include <utility>
#include <vector>

#include "SampleBuilder.h"
#include "zyn_db.h"

namespace {

// Wind force per facade node (kN): base value and growth per metre of height.
constexpr double kWindBase = 2.0;
constexpr double kWindPerMetre = 0.08;
// Roof equipment per node: dead and live load (kN) and its mass (t).
constexpr double kEquipmentDead = 30.0;
constexpr double kEquipmentLive = 8.0;
constexpr double kEquipmentMass = kEquipmentDead / 9.806;
constexpr double kSettlement = -0.010;   // m

bool Near(double a, double b) { return std::fabs(a - b) < 1e-6; }

}  // namespace

void AddSampleNodeLoads(DB_CDataBase& db, const SampleOptions& opt) {
  auto* pont = db.Get<CClassPont>();
  auto* stor = db.Get<CClassStor>();
  auto* stld = db.Get<CClassStld>();
  auto* ptld = db.Get<CClassPtld>();
  auto* sdsp = db.Get<CClassSdsp>();
  auto* pmas = db.Get<CClassPmas>();
  auto* spts = db.Get<CClassSpts>();
  if (!pont || !stor || !stld || !ptld || !sdsp || !pmas || !spts) return;

  // The settlement case, after the cases that exist.
  T_STLD_D set;
  set.strName = "SET";
  set.strType = "D";
  set.strDesc = "Support settlement";
  const UINT setKey = stld->GetNewKey();
  stld->LoadRecord(setKey, set);

  // Floors: the top levels of the stories above ground, with their nodes
  // (those at the story's top).
  std::vector<std::pair<double, UINT>> floors;
  for (const auto& [key, s] : stor->GetRecords())
    if (s.dLevel + s.dHeight > 1e-6) floors.emplace_back(s.dLevel + s.dHeight, key);
  std::sort(floors.begin(), floors.end());
  if (floors.empty()) return;
  const UINT roof = floors.back().second;

  UINT loadKey = ptld->GetNewKey();
  auto load = [&](UINT node, UINT caseKey, int dof, double value) {
    if (!caseKey) return;
    T_PTLD_D r;
    r.nPontK = node;
    r.nStldK = caseKey;
    r.dValue[dof] = value;
    ptld->LoadRecord(loadKey++, r);
  };
  const UINT wx = stld->GetKey("WX"), wy = stld->GetKey("WY");
  for (const auto& [level, storKey] : floors) {
    const double wind = kWindBase + kWindPerMetre * level;
    for (const auto& [key, p] : pont->GetRecords()) {
      if (p.nStorK != storKey || !Near(p.dZ, 0.0)) continue;
      if (Near(p.dX, 0.0)) load(key, wx, 0, wind);
      if (Near(p.dY, 0.0)) load(key, wy, 1, wind);
    }
  }

  // Roof equipment on the inner corners of the outer bays.
  const UINT dead = stld->GetKey("DL"), live = stld->GetKey("LL");
  const double xs[] = {opt.dSpanX, (opt.nBaysX - 1) * opt.dSpanX};
  const double ys[] = {opt.dSpanY, (opt.nBaysY - 1) * opt.dSpanY};
  for (const auto& [key, p] : pont->GetRecords()) {
    if (p.nStorK != roof || !Near(p.dZ, 0.0)) continue;
    // By value: a structured binding is not captured by every compiler.
    const double dX = p.dX, dY = p.dY;
    const bool bX = std::any_of(std::begin(xs), std::end(xs), [dX](double x) { return Near(dX, x); });
    const bool bY = std::any_of(std::begin(ys), std::end(ys), [dY](double y) { return Near(dY, y); });
    if (!bX || !bY) continue;
    load(key, dead, 2, -kEquipmentDead);
    load(key, live, 2, -kEquipmentLive);
    T_PMAS_D m;
    for (int d = 0; d < 3; ++d) m.dMass[d] = kEquipmentMass;
    pmas->LoadRecord(key, m);
  }

  // The settlement: the supported base node at the lowest corner of the grid.
  UINT corner = 0;
  double zmin = 1e300;
  for (const auto& [key, s] : spts->GetRecords()) {
    const T_PONT_D p = pont->Get3DPos(key);
    if (!Near(p.dX, 0.0) || !Near(p.dY, 0.0) || p.dZ >= zmin) continue;
    zmin = p.dZ;
    corner = key;
  }
  if (corner) {
    T_SDSP_D d;
    d.nPontK = corner;
    d.nStldK = setKey;
    std::copy_n("001000", 6, d.szFlag);
    d.dValue[2] = kSettlement;
    sdsp->LoadRecord(sdsp->GetNewKey(), d);
  }
}
