// The sample's member loads. First a rooftop plant frame of line elements
// (type 200), made after every other member: diagonals across the first
// roof bays of the middle row, between existing roof nodes. Then:
// - beams: facade cladding on the perimeter beams and partitions on the
//   sub-beams of every floor (uniform, global Z, DL); roof plant on the
//   inner roof beams (concentrated LL at 1/3 and 2/3); snow on one roof beam
//   with its projection (uniform LL);
// - walls: lift machinery on the core walls of the top story (DL, global
//   Z) and one landing-door load Normal to a core wall (LL);
// - columns: facade wind (uniform, global X in WX on the left face, global
//   Y in WY on the front face) and a bracket load (local y, DL) on one;
// - the plant frame: its own weight, the plant at mid-span and wind in Y.
// Members and nodes are found by type, story and position.
#include <algorithm>
#include <cmath>
#include <map>
#include <type_traits>
#include <vector>

#include "SampleBuilder.h"
#include "zyn_db.h"

namespace {

constexpr double kCladding = -4.0;    // kN/m on perimeter beams
constexpr double kPartitions = -2.5;  // kN/m on sub-beams
constexpr double kPlant = -18.0;      // kN at 1/3 and 2/3 of inner roof beams
constexpr double kSnow = -1.2;        // kN/m on one roof beam, projected
constexpr double kLift = -25.0;       // kN/m on the top story's core walls
constexpr double kLandingDoor = 1.5;  // kN/m normal to one core wall
constexpr double kWind = 0.8;         // kN/m^2 on the facade
constexpr double kBracket = -30.0;    // kN at 0.8 of one column, local y
constexpr double kFrameWeight = -0.8;  // kN/m on the plant frame
constexpr double kFramePlant = -12.0;  // kN at the middle of each diagonal
constexpr double kFrameWind = 0.6;     // kN/m on the plant frame (WY)
constexpr int kFrameBays = 3;

bool Near(double a, double b) { return std::fabs(a - b) < 1e-6; }

}  // namespace

void AddSampleLineLoads(DB_CDataBase& db, const SampleOptions& opt) {
  auto* memb = db.Get<CClassMemb>();
  auto* pont = db.Get<CClassPont>();
  auto* stor = db.Get<CClassStor>();
  auto* stld = db.Get<CClassStld>();
  auto* lnld = db.Get<CClassLnld>();
  auto* cmld = db.Get<CClassCmld>();
  const UINT dead = stld->GetKey("DL"), live = stld->GetKey("LL"), windX = stld->GetKey("WX"),
             windY = stld->GetKey("WY");
  if (!dead || !live || !windX || !windY) return;

  // Stories above the base, by top level; the roof is the highest.
  std::vector<std::pair<double, UINT>> floors;
  for (const auto& [key, s] : stor->GetRecords())
    if (!s.nBaseFlag) floors.emplace_back(s.dLevel + s.dHeight, key);
  std::sort(floors.begin(), floors.end());
  if (floors.empty()) return;
  const UINT roof = floors.back().second;
  auto above = [&](UINT storKey) {
    return std::any_of(floors.begin(), floors.end(), [&](const auto& f) { return f.second == storKey; });
  };
  // The plan's extent.
  double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
  for (const auto& [key, p] : pont->GetRecords()) {
    xmin = std::min(xmin, p.dX), xmax = std::max(xmax, p.dX);
    ymin = std::min(ymin, p.dY), ymax = std::max(ymax, p.dY);
  }
  auto ends = [&](const T_MEMB_D& m, const T_PONT_D*& a, const T_PONT_D*& b) {
    a = m.aNodeK.GetSize() > 0 ? pont->Find(m.aNodeK[0]) : nullptr;
    b = m.aNodeK.GetSize() > 1 ? pont->Find(m.aNodeK[1]) : nullptr;
    return a && b;
  };

  UINT lineKey = lnld->GetNewKey(), colKey = cmld->GetNewKey();
  // One load record: on a beam, line element or wall, or on a column.
  auto put = [&](auto* cls, UINT& key, UINT membK, UINT stldK, int type, int dir, std::vector<double> x,
                 std::vector<double> p, BOOL bProjection) {
    typename std::remove_pointer_t<decltype(cls)>::RecordType r;
    r.nMembK = membK;
    r.nStldK = stldK;
    r.nLoadType = type;
    r.nDirection = dir;
    r.bProjection = bProjection;
    std::copy(x.begin(), x.end(), r.dX);
    std::copy(p.begin(), p.end(), r.dP);
    cls->LoadRecord(key++, r);
  };
  auto line = [&](UINT membK, UINT stldK, int type, int dir, std::vector<double> x, std::vector<double> p,
                  BOOL bProjection = FALSE) { put(lnld, lineKey, membK, stldK, type, dir, x, p, bProjection); };
  auto column = [&](UINT membK, UINT stldK, int type, int dir, std::vector<double> x, std::vector<double> p) {
    put(cmld, colKey, membK, stldK, type, dir, x, p, FALSE);
  };

  // ---- The plant frame: line elements after every other member ----------------
  // Diagonals across the roof's first bays of the middle row, from node to
  // roof node, taking the section and material of a roof sub-beam.
  const T_MEMB_D* roofBeam = nullptr;
  for (const auto& [key, m] : memb->GetRecords())
    if (m.nStorK == roof && m.nType == MT_SBEAM) {
      roofBeam = &m;
      break;
    }
  auto roofNode = [&](int i, int j) -> UINT {
    for (const auto& [key, p] : pont->GetRecords())
      if (p.nStorK == roof && Near(p.dZ, 0.0) && Near(p.dX, xmin + i * opt.dSpanX) && Near(p.dY, ymin + j * opt.dSpanY))
        return key;
    return 0;
  };
  std::vector<UINT> frame;
  if (roofBeam) {
    const UINT propK = roofBeam->nPropK, matlK = roofBeam->nMatlK;
    UINT no = memb->GetNewNo(), key = memb->GetNewKey();
    const int j = opt.nBaysY / 2;
    for (int i = 0; i < kFrameBays && i < opt.nBaysX; ++i) {
      const UINT a = roofNode(i, j), b = roofNode(i + 1, j + 1);
      if (!a || !b) continue;
      T_MEMB_D m;
      m.nType = MT_LINE;
      m.nNo = no++;
      m.nStorK = roof;
      m.nPropK = propK;
      m.nMatlK = matlK;
      m.nPlanNo = 1;
      m.aNodeK = {a, b};
      memb->LoadRecord(key, m);
      frame.push_back(key++);
    }
  }
  for (UINT f : frame) {
    line(f, dead, LT_UNIF_FORCE, LD_GLOBAL_Z, {0, 1}, {kFrameWeight, kFrameWeight});
    line(f, live, LT_CONC_FORCE, LD_GLOBAL_Z, {0.5}, {kFramePlant});
    line(f, windY, LT_UNIF_FORCE, LD_GLOBAL_Y, {0, 1}, {kFrameWind, kFrameWind});
  }

  // ---- Beams ---------------------------------------------------------------------------
  bool bSnow = false;
  for (const auto& [key, m] : memb->GetRecords()) {
    const T_PONT_D *a, *b;
    if (!above(m.nStorK) || !ends(m, a, b)) continue;
    if (m.nType == MT_BEAM) {
      const bool perimeter = (Near(a->dY, b->dY) && (Near(a->dY, ymin) || Near(a->dY, ymax))) ||
                             (Near(a->dX, b->dX) && (Near(a->dX, xmin) || Near(a->dX, xmax)));
      if (perimeter && m.nStorK != roof)
        line(key, dead, LT_UNIF_FORCE, LD_GLOBAL_Z, {0, 1}, {kCladding, kCladding});
      else if (!perimeter && m.nStorK == roof)
        line(key, live, LT_CONC_FORCE, LD_GLOBAL_Z, {1.0 / 3, 2.0 / 3}, {kPlant, kPlant});
      if (perimeter && m.nStorK == roof && !bSnow) {
        line(key, live, LT_UNIF_FORCE, LD_GLOBAL_Z, {0, 1}, {kSnow, kSnow}, TRUE);
        bSnow = true;
      }
    } else if (m.nType == MT_SBEAM && m.nStorK != roof) {
      line(key, dead, LT_UNIF_FORCE, LD_GLOBAL_Z, {0, 1}, {kPartitions, kPartitions});
    }
  }

  // ---- Walls: the core's top story, one landing door lower down ----------------------
  const UINT topStory = roof;
  bool bDoor = false;
  for (const auto& [key, m] : memb->GetRecords()) {
    if (m.nType != MT_WALL || !above(m.nStorK)) continue;
    if (m.nStorK == topStory) line(key, dead, LT_UNIF_FORCE, LD_GLOBAL_Z, {0, 1}, {kLift, kLift});
    else if (!bDoor && m.nStorK == floors.front().second) {
      line(key, live, LT_UNIF_FORCE, LD_LOCAL_Z, {0.25, 0.75}, {kLandingDoor, kLandingDoor});
      bDoor = true;
    }
  }

  // ---- Columns: facade wind, one bracket -------------------------------------------------
  bool bBracket = false;
  for (const auto& [key, m] : memb->GetRecords()) {
    const T_PONT_D *a, *b;
    if (m.nType != MT_COLUMN || !above(m.nStorK) || !ends(m, a, b)) continue;
    if (Near(a->dX, xmin)) {
      const double w = kWind * opt.dSpanY * (Near(a->dY, ymin) || Near(a->dY, ymax) ? 0.5 : 1.0);
      column(key, windX, LT_UNIF_FORCE, LD_GLOBAL_X, {0, 1}, {w, w});
    }
    if (Near(a->dY, ymin)) {
      const double w = kWind * opt.dSpanX * (Near(a->dX, xmin) || Near(a->dX, xmax) ? 0.5 : 1.0);
      column(key, windY, LT_UNIF_FORCE, LD_GLOBAL_Y, {0, 1}, {w, w});
    }
    if (!bBracket && !Near(a->dX, xmin) && !Near(a->dY, ymin) && m.nStorK == floors.front().second) {
      column(key, dead, LT_CONC_FORCE, LD_LOCAL_Y, {0.8}, {kBracket});
      bBracket = true;
    }
  }
}
