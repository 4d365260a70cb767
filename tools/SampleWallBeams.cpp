// The core's north wall (wall line 2) opened at its corridor: on every story
// the wall becomes two piers either side of the doorway, and a coupling beam
// (a wall beam in two halves, meeting at the wall's middle node where the
// sub-beam of the bay beyond frames in) spans the doorway at the story's
// top. Made after every other member and node, so that their numbers stay.
#include <cmath>
#include <map>
#include <utility>

#include "SampleBuilder.h"
#include "zyn_db.h"

namespace {

constexpr UINT kCoupledWall = 2;   // the wall line with the corridor

bool Near(double a, double b) { return std::fabs(a - b) < 1e-6; }

}  // namespace

void AddSampleWallBeams(DB_CDataBase& db, SampleCounts& counts) {
  auto* memb = db.Get<CClassMemb>();
  auto* pont = db.Get<CClassPont>();
  double width = 0;
  for (const auto& [key, t] : db.Get<CClassTwop>()->GetRecords())
    if (t.strName == "D1524") width = t.dW;
  UINT lintel = 0;
  for (const auto& [key, s] : db.Get<CClassSect>()->GetRecords())
    if (s.strName == "LL300x800") lintel = key;
  std::map<UINT, UINT> walls;   // story -> the wall line's wall there
  for (const auto& [key, m] : memb->GetRecords())
    if (m.nType == MT_WALL && m.nWallID == kCoupledWall && m.aNodeK.size() == 4) walls[m.nStorK] = key;
  if (width <= 0 || !lintel || walls.empty()) return;

  // A node at part f of the way from node a to node b, once per place.
  std::map<std::pair<UINT, UINT>, UINT> made;
  auto between = [&](UINT a, UINT b, double f) {
    const auto place = std::make_pair(a, (UINT)std::lround(f * 1000));
    if (auto it = made.find(place); it != made.end()) return it->second;
    const T_PONT_D pa = *pont->Find(a), pb = *pont->Find(b);
    T_PONT_D p;
    p.dX = pa.dX + f * (pb.dX - pa.dX);
    p.dY = pa.dY + f * (pb.dY - pa.dY);
    p.dZ = pa.dZ;
    p.nStorK = pa.nStorK;
    p.nPlanNo = pa.nPlanNo;
    p.nNo = pont->GetNewNo();
    const UINT key = pont->GetNewKey();
    pont->LoadRecord(key, p);
    // The new node's temperatures are those of the node it starts from.
    auto* ptmp = db.Get<CClassPtmp>();
    for (UINT k : ptmp->GetKeysOfPont(a)) {
      T_PTMP_D t = *ptmp->Find(k);
      t.nPontK = key;
      ptmp->LoadRecord(ptmp->GetNewKey(), t);
    }
    return made[place] = key;
  };
  // The node standing at the middle of a and b.
  auto middle = [&](UINT a, UINT b) -> UINT {
    const T_PONT_D pa = pont->Get3DPos(a), pb = pont->Get3DPos(b);
    for (const auto& [key, p] : pont->GetRecords()) {
      const T_PONT_D q = pont->Get3DPos(key);
      if (Near(q.dX, (pa.dX + pb.dX) / 2) && Near(q.dY, (pa.dY + pb.dY) / 2) && Near(q.dZ, pa.dZ)) return key;
    }
    return 0;
  };
  // The new members weigh in the cases the wall weighs in.
  auto* swgt = db.Get<CClassSwgt>();
  auto weighAsWall = [&](UINT wall, UINT membKey) {
    for (UINT k : swgt->GetKeysOfMemb(wall)) {
      T_SWGT_D r = *swgt->Find(k);
      r.nMembK = membKey;
      swgt->LoadRecord(swgt->GetNewKey(), r);
    }
  };
  // Element temperatures of a story's beams, where they have any.
  auto* mtmp = db.Get<CClassMtmp>();
  std::map<UINT, T_MTMP_D> roofTemps;
  for (const auto& [k, m] : memb->GetRecords())
    if (m.nType == MT_BEAM)
      if (const T_MTMP_D* t = mtmp->Find(k)) roofTemps.emplace(m.nStorK, *t);
  for (const auto& [stor, key] : walls) {
    T_MEMB_D a = *memb->Find(key);
    // Nodes run bottom i, bottom j, top j, top i.
    const UINT bi = a.aNodeK[0], bj = a.aNodeK[1], tj = a.aNodeK[2], ti = a.aNodeK[3];
    const T_PONT_D pi = pont->Get3DPos(bi), pj = pont->Get3DPos(bj);
    const double length = std::hypot(pj.dX - pi.dX, pj.dY - pi.dY);
    const double from = (length - width) / 2 / length, to = (length + width) / 2 / length;
    const UINT mid = middle(ti, tj);
    if (!mid) continue;
    const UINT dbl = between(bi, bj, from), dbr = between(bi, bj, to);
    const UINT dtl = between(ti, tj, from), dtr = between(ti, tj, to);
    T_MEMB_D b = a;
    a.aNodeK = {bi, dbl, dtl, ti};
    if (!memb->TR_Modify(key, a)) continue;
    b.nNo = memb->GetNewNo();
    b.aNodeK = {dbr, bj, tj, dtr};
    const UINT pier = memb->GetNewKey();
    memb->LoadRecord(pier, b);
    weighAsWall(key, pier);
    for (auto [i, j] : {std::make_pair(dtl, mid), std::make_pair(mid, dtr)}) {
      T_MEMB_D beam;
      beam.nType = MT_WALLBEAM;
      beam.nNo = memb->GetNewNo();
      beam.nStorK = stor;
      beam.nPropK = lintel;
      beam.nMatlK = a.nMatlK;
      beam.nPlanNo = a.nPlanNo;
      beam.nWallID = kCoupledWall;
      beam.aNodeK = {i, j};
      const UINT beamKey = memb->GetNewKey();
      memb->LoadRecord(beamKey, beam);
      weighAsWall(key, beamKey);
      // A beam on the roof takes the roof beams' element temperatures.
      if (auto t = roofTemps.find(stor); t != roofTemps.end()) mtmp->LoadRecord(beamKey, t->second);
    }
  }
  counts.nNodes = (int)pont->GetCount();
}
