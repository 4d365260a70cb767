// The sample's floor loads: an area member (type 300) over every bay of
// every floor above the base, numbered after the members that exist, each
// carrying dead and live area loads. Stair bays and the roof carry more;
// a few roof bays along the first frame line carry a live load that rises
// across the bay (W1 to W4 at the area's corners, in node order).
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "SampleBuilder.h"
#include "zyn_db.h"

namespace {

// Superimposed dead and live loads (kN/m^2).
struct FloorLoad {
  double dead, live;
};
constexpr FloorLoad kTypical{1.5, 2.0};
constexpr FloorLoad kStair{2.0, 3.5};
constexpr FloorLoad kRoof{3.0, 2.5};
// The rising roof load: W1 to W4 at the area's four corners.
constexpr double kRoofRamp[4] = {2.5, 4.0, 4.0, 2.5};
constexpr int kRampBays = 3;

long Grid(double v) { return std::lround(v * 1000.0); }

}  // namespace

void AddSampleAreaLoads(DB_CDataBase& db, const SampleOptions& opt) {
  auto* memb = db.Get<CClassMemb>();
  auto* pont = db.Get<CClassPont>();
  auto* stor = db.Get<CClassStor>();
  auto* stld = db.Get<CClassStld>();
  auto* arld = db.Get<CClassArld>();
  const UINT dead = stld->GetKey("DL"), live = stld->GetKey("LL");
  if (!dead || !live) return;

  // Nodes by (story, x, y), in millimetres.
  std::map<std::tuple<UINT, long, long>, UINT> nodeAt;
  for (const auto& [key, p] : pont->GetRecords()) nodeAt[{p.nStorK, Grid(p.dX), Grid(p.dY)}] = key;
  // Floors: every story above the base; the roof is the highest.
  std::vector<std::pair<double, UINT>> floors;
  for (const auto& [key, s] : stor->GetRecords())
    if (!s.nBaseFlag) floors.emplace_back(s.dLevel + s.dHeight, key);
  std::sort(floors.begin(), floors.end());
  if (floors.empty()) return;
  const UINT roof = floors.back().second;
  // Bays holding a stair flight or landing, by story and bay.
  auto bayOf = [&](double x, double y) {
    return std::make_pair((int)std::floor(x / opt.dSpanX), (int)std::floor(y / opt.dSpanY));
  };
  std::map<UINT, std::vector<std::pair<int, int>>> stairBays;
  for (const auto& [key, m] : memb->GetRecords()) {
    if (!CClassMemb::IsStair(m, 1)) continue;
    double x = 0, y = 0;
    int n = 0;
    for (UINT k : m.aNodeK)
      if (const T_PONT_D* p = pont->Find(k)) x += p->dX, y += p->dY, ++n;
    if (n) stairBays[m.nStorK].push_back(bayOf(x / n, y / n));
  }

  UINT no = memb->GetNewNo();
  UINT key = memb->GetNewKey();
  UINT loadKey = arld->GetNewKey();
  auto load = [&](UINT area, UINT stldKey, int uniform, const double* w) {
    T_ARLD_D r;
    r.nMembK = area;
    r.nStldK = stldKey;
    r.nUniform = uniform;
    std::copy(w, w + 4, r.dW);
    arld->LoadRecord(loadKey++, r);
  };
  for (const auto& [level, storKey] : floors) {
    for (int j = 0; j < opt.nBaysY; ++j)
      for (int i = 0; i < opt.nBaysX; ++i) {
        std::vector<UINT> nodes;
        for (auto [di, dj] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
          auto it = nodeAt.find({storKey, Grid((i + di) * opt.dSpanX), Grid((j + dj) * opt.dSpanY)});
          if (it != nodeAt.end()) nodes.push_back(it->second);
        }
        if (nodes.size() != 4) continue;
        T_MEMB_D m;
        m.nType = MT_PLATE;
        m.nNo = no++;
        m.nStorK = storKey;
        m.nPlanNo = 1;
        m.aNodeK = nodes;
        const UINT area = key++;
        memb->LoadRecord(area, m);
        const auto& bays = stairBays[storKey];
        const bool bStair = std::find(bays.begin(), bays.end(), std::make_pair(i, j)) != bays.end();
        const FloorLoad f = storKey == roof ? kRoof : bStair ? kStair : kTypical;
        const double d[4] = {f.dead, 0, 0, 0}, l[4] = {f.live, 0, 0, 0};
        load(area, dead, 1, d);
        if (storKey == roof && j == 0 && i >= opt.nBaysX - kRampBays) load(area, live, 0, kRoofRamp);
        else load(area, live, 1, l);
      }
  }
}
