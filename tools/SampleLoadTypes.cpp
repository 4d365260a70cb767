// The sample's named load types and who carries them:
// - slab-load types "Office", "Corridor", "Roof" and "Plant" on every slab
//   by its use: the basement's plant rooms, the corridor row of bays and the
//   stairs, the roof, offices elsewhere;
// - beam-wall types "Partition" (3.0 m high) on the interior beams of the
//   floors and "Parapet" (height found automatically) on the roof's edge
//   beams;
// - beam-load types "Cladding" and "Partition" on the perimeter beams of
//   the floors: cladding everywhere, with its height found automatically,
//   and on the first floor a partition of a given height besides.
// Members are found by type, story and position, never by number.
#include <algorithm>
#include <cmath>
#include <vector>

#include "CClassLoadAssign.h"
#include "SampleBuilder.h"
#include "zyn_db.h"

namespace {

struct SlabType {
  const char* name;
  double dl, ll;   // kN/m^2
};
enum SlabUse { OFFICE = 1, CORRIDOR, ROOF, PLANT };
constexpr SlabType kSlabTypes[] = {{"Office", 1.5, 2.5}, {"Corridor", 1.5, 3.5}, {"Roof", 3.0, 0.5}, {"Plant", 2.0, 7.0}};

enum WallType { PARTITION_WALL = 1, PARAPET };
enum BeamLoadType { CLADDING = 1, PARTITION_LOAD };

constexpr double kPartitionHeight = 3.0;   // m
constexpr double kPartitionDL = 2.0;       // kN/m^2 of wall
constexpr double kParapetDL = 3.0;
constexpr double kFirstFloorPartition = 2.8;   // m, entered

}  // namespace

void AddSampleLoadTypes(DB_CDataBase& db, const SampleOptions& opt) {
  auto* memb = db.Get<CClassMemb>();
  auto* pont = db.Get<CClassPont>();
  auto* stor = db.Get<CClassStor>();
  auto* sltp = db.Get<CClassSltp>();
  auto* sbla = db.Get<CClassSbla>();
  auto* bwtp = db.Get<CClassBwtp>();
  auto* bwld = db.Get<CClassBwld>();
  auto* bltp = db.Get<CClassBltp>();
  auto* bmla = db.Get<CClassBmla>();

  UINT k = 1;
  for (const SlabType& t : kSlabTypes) {
    T_SLTP_D r;
    r.strName = t.name;
    r.dDL = t.dl;
    r.dLL = t.ll;
    sltp->LoadRecord(k++, r);
  }
  T_BWTP_D partition, parapet;
  partition.strName = "Partition";
  partition.dDL = kPartitionDL;
  partition.dHeight = kPartitionHeight;
  parapet.strName = "Parapet";
  parapet.dDL = kParapetDL;
  parapet.bAutoHeight = 1;
  bwtp->LoadRecord(PARTITION_WALL, partition);
  bwtp->LoadRecord(PARAPET, parapet);
  T_BLTP_D cladding, partitionLoad;
  cladding.strName = "Cladding";
  cladding.strDesc = "facade panels";
  partitionLoad.strName = "Partition";
  partitionLoad.strDesc = "lightweight partition";
  bltp->LoadRecord(CLADDING, cladding);
  bltp->LoadRecord(PARTITION_LOAD, partitionLoad);

  // Floors above the base, bottom up; the roof is the highest.
  std::vector<std::pair<double, UINT>> floors;
  for (const auto& [key, s] : stor->GetRecords())
    if (!s.nBaseFlag) floors.emplace_back(s.dLevel + s.dHeight, key);
  std::sort(floors.begin(), floors.end());
  if (floors.empty()) return;
  const UINT roof = floors.back().second, first = floors.front().second;
  auto isBase = [&](UINT storKey) {
    const T_STOR_D* s = stor->Find(storKey);
    return s && s->nBaseFlag;
  };

  const double maxX = opt.nBaysX * opt.dSpanX, maxY = opt.nBaysY * opt.dSpanY;
  const int corridorRow = opt.nBaysY / 2;
  auto near = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
  // A beam along the building's outline: both ends on one outer grid line.
  auto onPerimeter = [&](const T_MEMB_D& m) {
    if (m.aNodeK.GetSize() < 2) return false;
    const T_PONT_D* a = pont->Find(m.aNodeK[0]);
    const T_PONT_D* b = pont->Find(m.aNodeK[1]);
    if (!a || !b) return false;
    for (double v : {0.0, maxX})
      if (near(a->dX, v) && near(b->dX, v)) return true;
    for (double v : {0.0, maxY})
      if (near(a->dY, v) && near(b->dY, v)) return true;
    return false;
  };

  UINT bmlaKey = 1;
  for (const auto& [key, m] : memb->GetRecords()) {
    if (m.nType == MT_SLAB) {
      double y = 0;
      int n = 0;
      for (UINT p : m.aNodeK)
        if (const T_PONT_D* pt = pont->Find(p)) y += pt->dY, ++n;
      const int row = n ? (int)std::floor(y / n / opt.dSpanY) : 0;
      SlabUse use = OFFICE;
      if (isBase(m.nStorK)) use = PLANT;
      else if (m.nStorK == roof) use = ROOF;
      else if (CClassMemb::IsStair(m, 1) || row == corridorRow) use = CORRIDOR;
      T_SBLA_D r;
      r.nSltpK = use;
      r.dDL = kSlabTypes[use - 1].dl;
      r.dLL = kSlabTypes[use - 1].ll;
      sbla->LoadRecord(key, r);
      continue;
    }
    if (m.nType != MT_BEAM || isBase(m.nStorK)) continue;
    const bool bEdge = onPerimeter(m);
    if (m.nStorK == roof) {
      if (bEdge) {
        T_BWLD_D r;
        r.nBwtpK = PARAPET;
        bwld->LoadRecord(key, r);
      }
      continue;
    }
    if (!bEdge) {
      T_BWLD_D r;
      r.nBwtpK = PARTITION_WALL;
      bwld->LoadRecord(key, r);
      continue;
    }
    T_BMLA_D clad;
    clad.nMembK = key;
    clad.nBltpK = CLADDING;
    clad.bAutoHeight = 1;
    bmla->LoadRecord(bmlaKey++, clad);
    if (m.nStorK == first) {
      T_BMLA_D part;
      part.nMembK = key;
      part.nBltpK = PARTITION_LOAD;
      part.dHeight = kFirstFloorPartition;
      bmla->LoadRecord(bmlaKey++, part);
    }
  }
}
