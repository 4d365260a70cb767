// Design parameters of the sample, set per member part: the slabs and braces
// get their parts first (two slabs divided in two), then every kind of
// parameter gets values an engineer would plausibly give. Members are found
// by type, story, material and place, never by number.
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "SampleBuilder.h"
#include "CClassDesignParams.h"
#include "zyn_db.h"

namespace {

// The stories at or above ground, from the lowest up (the basement lies
// below level 0).
std::vector<UINT> StoriesAboveGround(const CClassStor& stor) {
  std::map<double, UINT> byLevel;
  for (const auto& kv : stor.GetRecords())
    if (kv.second.dLevel >= -1e-9) byLevel.emplace(kv.second.dLevel, kv.first);
  std::vector<UINT> keys;
  for (const auto& kv : byLevel) keys.push_back(kv.second);
  return keys;
}

// The two lowest stories, basement included.
std::vector<UINT> BottomStories(const CClassStor& stor) {
  std::map<double, UINT> byLevel;
  for (const auto& kv : stor.GetRecords()) byLevel.emplace(kv.second.dLevel, kv.first);
  std::vector<UINT> keys;
  for (const auto& kv : byLevel)
    if (keys.size() < 2) keys.push_back(kv.second);
  return keys;
}

// The floors whose slabs get design directions: the second and third
// stories above ground.
std::vector<UINT> DirectionFloors(const CClassStor& stor) {
  std::vector<UINT> above = StoriesAboveGround(stor);
  std::vector<UINT> floors;
  for (size_t i = 1; i < above.size() && i < 3; ++i) floors.push_back(above[i]);
  return floors;
}

bool Contains(const std::vector<UINT>& keys, UINT k) { return std::find(keys.begin(), keys.end(), k) != keys.end(); }

double MemberLength(const CClassPont& pont, const T_MEMB_D& m) {
  const DBKeyList& nodes = m.aNodeK;
  if (nodes.size() < 2) return 0.0;
  const T_PONT_D a = pont.Get3DPos(nodes[0]), b = pont.Get3DPos(nodes[1]);
  return std::sqrt((a.dX - b.dX) * (a.dX - b.dX) + (a.dY - b.dY) * (a.dY - b.dY) + (a.dZ - b.dZ) * (a.dZ - b.dZ));
}

// Whether the member's own material is concrete.
bool IsConcrete(const CClassMatl& matl, const T_MEMB_D& m) {
  T_MATL_D r;
  return matl.Get(m.nMatlK, r) && r.strType == "C";
}

}  // namespace

void AddSampleSlabBraceParts(DB_CDataBase& db) {
  const CClassMemb& memb = *db.Get<CClassMemb>();
  CClassPrel& prel = *db.Get<CClassPrel>();
  const std::vector<UINT> floors = DirectionFloors(*db.Get<CClassStor>());
  const UINT dividedFloor = floors.empty() ? 0 : floors[0];
  int divided = 0;
  UINT nextKey = prel.GetNewKey();
  for (const auto& kv : memb.GetRecords()) {
    const T_MEMB_D& m = kv.second;
    if (m.nType != MT_SLAB && m.nType != MT_BRACE) continue;
    // The first two ordinary slabs of the lower direction floor are
    // divided in two at mid-span.
    const bool bDivide = m.nType == MT_SLAB && m.nSubType == 0 && m.nStorK == dividedFloor && divided < 2;
    const std::vector<double> starts = bDivide ? std::vector<double>{0.0, 0.5} : std::vector<double>{0.0};
    divided += bDivide ? 1 : 0;
    for (size_t i = 0; i < starts.size(); ++i) {
      T_PREL_D p;
      p.nKind = starts.size() == 1 ? 0 : i == 0 ? 1 : 3;
      p.nMembK = kv.first;
      p.nPMembK = m.nNo;   // the design database keys its members by number
      p.dPos = starts[i];
      prel.LoadRecord(nextKey++, p);
    }
  }
}

void AddSampleDesignParams(DB_CDataBase& db) {
  const CClassMemb& memb = *db.Get<CClassMemb>();
  const CClassPrel& prel = *db.Get<CClassPrel>();
  const CClassPont& pont = *db.Get<CClassPont>();
  const CClassStor& stor = *db.Get<CClassStor>();
  const CClassMatl& matl = *db.Get<CClassMatl>();
  const std::vector<UINT> above = StoriesAboveGround(stor);
  const UINT firstAbove = above.empty() ? 0 : above[0];
  const std::vector<UINT> bottom = BottomStories(stor);
  const std::vector<UINT> floors = DirectionFloors(stor);
  const std::vector<UINT> lowerHalf(above.begin(), above.begin() + (long)above.size() / 2);

  // The frame line whose members take CB coefficients: the beams along
  // the lowest y of the grid.
  double lineY = 0.0;
  bool bLine = false;
  for (const auto& kv : pont.GetRecords())
    if (!bLine || kv.second.dY < lineY) lineY = kv.second.dY, bLine = true;
  auto onLine = [&](const T_MEMB_D& m) {
    for (UINT n : m.aNodeK)
      if (std::fabs(pont.Get3DPos(n).dY - lineY) > 1e-6) return false;
    return !m.aNodeK.empty();
  };

  for (const auto& kv : memb.GetRecords()) {
    const T_MEMB_D& m = kv.second;
    const std::vector<UINT> parts = prel.GetKeysOfMemb(kv.first);
    const size_t n = parts.size();
    for (size_t i = 0; i < n; ++i) {
      const UINT p = parts[i];
      const bool bEnd = n > 1 && (i == 0 || i + 1 == n);   // a divided member's end part
      if (m.nType == MT_COLUMN || m.nType == MT_WALL) {
        // The first story above ground stands on a stiffer base but
        // carries the highest axial force: its factors go up.
        T_KFAC_D k;
        const bool bFirst = m.nStorK == firstAbove;
        k.dKy = m.nType == MT_WALL ? (bFirst ? 1.1 : 1.0) : (bFirst ? 1.25 : 1.0);
        k.dKz = m.nType == MT_WALL ? 1.0 : (bFirst ? 1.25 : 1.0);
        db.Get<CClassKfac>()->LoadRecord(p, k);
      }
      if (CClassMemb::IsFrameType(m.nType)) {
        // Lengths between supports; columns and braces have no lateral
        // restraint length of their own.
        T_LENG_D l;
        const double len = MemberLength(pont, m) / (double)n;
        l.dLy = l.dLz = len;
        if (m.nType == MT_COLUMN || m.nType == MT_BRACE) {
          l.nDnc = 1;
          l.dLb = 0.0;
        } else {
          l.dLb = m.nType == MT_SBEAM ? len : len / 2.0;   // beams braced by the sub-beams at mid-span
        }
        db.Get<CClassLeng>()->LoadRecord(p, l);
      }
      if (m.nType == MT_COLUMN || m.nType == MT_BRACE) {
        T_LTSR_D t;
        t.dClmt = m.nType == MT_BRACE ? 120.0 : 150.0;
        t.dTlmt = m.nType == MT_BRACE ? 250.0 : 300.0;
        db.Get<CClassLtsr>()->LoadRecord(p, t);
      }
      if (m.nType == MT_BEAM) {
        T_CBFT_D c;
        c.dValue = bEnd ? 1.3 : n > 1 ? 1.14 : 1.0;
        db.Get<CClassCbft>()->LoadRecord(p, c);
        if (onLine(m)) {
          T_UCCF_D u;
          u.dValue = 0.85;
          db.Get<CClassUccf>()->LoadRecord(p, u);
        }
      }
      if (m.nType == MT_SLAB && Contains(floors, m.nStorK)) {
        // Ordinary slabs find their span direction themselves; a stair's
        // flight and landing span along its run.
        T_SDIR_D d;
        if (m.nSubType != 0) {
          d.nType = T_SDIR_D::USER;
          d.dAngle = 90.0;
        }
        db.Get<CClassSdir>()->LoadRecord(p, d);
      }
      if (m.nType == MT_COLUMN || m.nType == MT_WALL || m.nType == MT_BEAM) {
        // Operational under the frequent earthquake, moderate damage
        // under the rare one; walls are allowed more in bending than in
        // shear, so their levels go by force. The components of the other
        // levels repeat the single level: the model reads the same in the
        // single form and by force.
        T_MPFF_D f;
        f.nFreqSet = f.nMiddSet = f.nScarSet = 1;
        f.nFreqLevel = 0;
        f.nMiddLevel = m.nType == MT_BEAM ? 2 : 1;
        f.nScarLevel = 3;
        f.nFreqLevelN = f.nFreqLevelM = f.nFreqLevelV = f.nFreqLevel;
        f.nMiddLevelN = f.nMiddLevelM = f.nMiddLevelV = f.nMiddLevel;
        f.nScarLevelN = f.nScarLevelM = f.nScarLevelV = f.nScarLevel;
        if (m.nType == MT_WALL) {
          f.nMiddByForce = f.nScarByForce = 1;
          f.nMiddLevelN = 1, f.nMiddLevelM = 2, f.nMiddLevelV = 1;
          f.nScarLevelN = 2, f.nScarLevelM = 3, f.nScarLevelV = 2;
        }
        f.nMemberType = m.nType == MT_COLUMN ? 1 : m.nType == MT_WALL ? 2 : 3;
        db.Get<CClassMpff>()->LoadRecord(p, f);
      }
      if ((m.nType == MT_BEAM || m.nType == MT_SBEAM) && Contains(lowerHalf, m.nStorK) && IsConcrete(matl, m)) {
        T_MRFT_D r;
        r.dFactor = m.nType == MT_BEAM ? 0.85 : 0.9;
        db.Get<CClassMrft>()->LoadRecord(p, r);
        T_TRFT_D t;
        t.dFactor = 0.4;
        db.Get<CClassTrft>()->LoadRecord(p, t);
      }
      if ((m.nType == MT_COLUMN || m.nType == MT_WALL) && Contains(bottom, m.nStorK)) {
        T_SUEQ_D s;
        s.dN = 1.0;
        s.dM = m.nType == MT_WALL ? 1.2 : 1.1;
        s.dV = m.nType == MT_WALL ? 1.4 : 1.2;
        db.Get<CClassSueq>()->LoadRecord(p, s);
      }
    }
  }
}
