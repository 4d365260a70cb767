// The sample's member boundaries, found by query (story, member type,
// position), never by member number:
// - every sub-beam released in bending at both ends;
// - the stair landings' edges released in bending;
// - frame beams offset at each end that frames into a column, by half the
//   column's depth;
// - the corner columns of the two top stories offset by reference to the
//   column below;
// - springs under the lowest slabs (the basement's bottom slabs): supports,
//   and compression-only general links under the first few.
#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "SampleBuilder.h"
#include "zyn_db.h"

namespace {

template <size_t N>
void SetFlag(char (&f)[N], const char* text) {
  std::memset(f, 0, N);
  std::memcpy(f, text, std::min(N, std::strlen(text)));
}

// Absolute elevation of a node: its story's top level plus its own offset.
double Elevation(const CClassStor& stor, const T_PONT_D& p) {
  T_STOR_D s;
  const double top = stor.Get(p.nStorK, s) ? s.dLevel + s.dHeight : 0.0;
  return top + p.dZ;
}

void SubBeamReleases(DB_CDataBase& db) {
  T_FRLS_D r;
  r.nType = 0;
  SetFlag(r.szFlag, "000011000011");   // My and Mz at end i and end j
  for (const auto& [key, m] : db.Get<CClassMemb>()->GetRecords())
    if (m.nType == MT_SBEAM) db.Get<CClassFrls>()->LoadRecord(key, r);
}

void LandingEdgeReleases(DB_CDataBase& db) {
  T_SRLS_D r;
  SetFlag(r.szFlag, "011");   // Mx and My
  r.nSide = 0;
  for (const auto& [key, m] : db.Get<CClassMemb>()->GetRecords())
    if (m.nType == MT_SLAB && m.nSubType == 2) db.Get<CClassSrls>()->LoadRecord(key, r);
}

void BeamEndOffsets(DB_CDataBase& db) {
  const CClassMemb& memb = *db.Get<CClassMemb>();
  const CClassSect& sect = *db.Get<CClassSect>();
  // Half the depth of the column whose top is at a node, per story.
  std::map<std::pair<UINT, UINT>, double> halfDepth;   // (story, node)
  for (const auto& [key, m] : memb.GetRecords()) {
    if (m.nType != MT_COLUMN || m.aNodeK.size() < 2) continue;
    T_SECT_D s;
    if (sect.Get(m.nPropK, s)) halfDepth[{m.nStorK, m.aNodeK[1]}] = s.part1.base1.dDim[0] / 2.0;
  }
  auto at = [&](UINT stor, UINT node) {
    auto it = halfDepth.find({stor, node});
    return it == halfDepth.end() ? 0.0 : it->second;
  };
  for (const auto& [key, m] : memb.GetRecords()) {
    if (m.nType != MT_BEAM || m.aNodeK.size() < 2) continue;
    const double i = at(m.nStorK, m.aNodeK[0]), j = at(m.nStorK, m.aNodeK[1]);
    if (i == 0.0 && j == 0.0) continue;
    T_OFFS_D o;
    o.nType = 1;
    o.dIEnd1 = i;
    o.dJEnd1 = j;
    o.nUseJEnd = j != 0.0 ? 1 : 0;
    db.Get<CClassOffs>()->LoadRecord(key, o);
  }
}

void CornerColumnOffsets(DB_CDataBase& db) {
  const CClassMemb& memb = *db.Get<CClassMemb>();
  const CClassPont& pont = *db.Get<CClassPont>();
  const CClassStor& stor = *db.Get<CClassStor>();
  std::vector<std::pair<double, UINT>> stories;   // (level, key)
  for (const auto& [key, s] : stor.GetRecords()) stories.emplace_back(s.dLevel, key);
  std::sort(stories.rbegin(), stories.rend());
  if (stories.size() > 2) stories.resize(2);
  // The column whose top is at a node: the column below another column.
  std::map<UINT, UINT> columnToppedAt;
  for (const auto& [key, m] : memb.GetRecords())
    if (m.nType == MT_COLUMN && m.aNodeK.size() >= 2) columnToppedAt[m.aNodeK[1]] = key;
  for (const auto& story : stories) {
    struct Col {
      UINT key, below;
      double x, y;
    };
    std::vector<Col> cols;
    for (const auto& [key, m] : memb.GetRecords()) {
      if (m.nType != MT_COLUMN || m.nStorK != story.second || m.aNodeK.size() < 2) continue;
      T_PONT_D p;
      if (!pont.Get(m.aNodeK[0], p)) continue;
      auto below = columnToppedAt.find(m.aNodeK[0]);
      if (below != columnToppedAt.end()) cols.push_back({key, below->second, p.dX, p.dY});
    }
    if (cols.empty()) continue;
    auto [minX, maxX] = std::minmax_element(cols.begin(), cols.end(), [](auto& a, auto& b) { return a.x < b.x; });
    auto [minY, maxY] = std::minmax_element(cols.begin(), cols.end(), [](auto& a, auto& b) { return a.y < b.y; });
    const double x0 = minX->x, x1 = maxX->x, y0 = minY->y, y1 = maxY->y;
    for (const Col& c : cols) {
      const bool bLowX = c.x == x0, bHighX = c.x == x1, bLowY = c.y == y0, bHighY = c.y == y1;
      if (!(bLowX || bHighX) || !(bLowY || bHighY)) continue;
      T_OFFS_D o;
      o.nType = 0;
      o.nRefMemb1 = c.below;
      // Inward: toward the building's centre from each corner.
      o.nDirection = bLowX ? (bLowY ? 3 : 8) : (bLowY ? 1 : 6);
      db.Get<CClassOffs>()->LoadRecord(c.key, o);
    }
  }
}

void BottomSlabSprings(DB_CDataBase& db) {
  const CClassMemb& memb = *db.Get<CClassMemb>();
  const CClassPont& pont = *db.Get<CClassPont>();
  const CClassStor& stor = *db.Get<CClassStor>();
  // The lowest slab level, not the lowest node: nodes under the base (the
  // ground ends of elastic links) lie below the bottom slabs.
  double lowest = 0.0;
  bool bAny = false;
  for (const auto& [key, m] : memb.GetRecords()) {
    if (m.nType != MT_SLAB) continue;
    for (UINT n : m.aNodeK) {
      T_PONT_D p;
      if (!pont.Get(n, p)) continue;
      const double z = Elevation(stor, p);
      if (!bAny || z < lowest) lowest = z;
      bAny = true;
    }
  }
  int nLinks = 0;
  for (const auto& [key, m] : memb.GetRecords()) {
    if (m.nType != MT_SLAB || m.nSubType != 0 || m.aNodeK.empty()) continue;
    bool bBottom = true;
    for (UINT n : m.aNodeK) {
      T_PONT_D p;
      if (!pont.Get(n, p) || Elevation(stor, p) != lowest) bBottom = false;
    }
    if (!bBottom) continue;
    T_SSPT_D s;
    if (nLinks < 2) {
      // Soil that carries compression only, through short links.
      ++nLinks;
      s.nConv = 1;
      s.nMemType = 0;
      s.dKxOrModulus = 20000.0;   // kN/m^3
      s.nDirection = 1;           // along the normal, downward
      s.dLinkLength = 0.5;
      s.nCompOnly = 1;
    } else {
      s.nConv = 0;
      s.nMemType = 0;
      s.dKxOrModulus = 5000.0;
      s.dKy = 5000.0;
      s.dKz = 20000.0;
    }
    db.Get<CClassSspt>()->LoadRecord(key, s);
  }
}

}  // namespace

void AddSampleMemberBoundaries(DB_CDataBase& db) {
  SubBeamReleases(db);
  LandingEdgeReleases(db);
  BeamEndOffsets(db);
  CornerColumnOffsets(db);
  BottomSlabSprings(db);
}
