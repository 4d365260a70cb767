// Seismic grades of the sample: every part of a column, wall, beam or brace
// gets one. Concrete members take grade 1 in the lower third of the tower's
// stories and grade 2 above, inner and structure alike; steel braces take
// intensities, 8 low and 7 above. Members are found by type and story, so
// the generator's numbering can change.
#include <algorithm>
#include <vector>

#include "SampleBuilder.h"
#include "zyn_db.h"

void AddSampleSeismicGrades(DB_CDataBase& db) {
  const CClassMemb& memb = *db.Get<CClassMemb>();
  const CClassStor& stor = *db.Get<CClassStor>();
  const CClassPrel& prel = *db.Get<CClassPrel>();
  CClassLfeg& lfeg = *db.Get<CClassLfeg>();
  // The stories by level; the lowest third of them counts as low.
  std::vector<std::pair<double, UINT>> levels;
  for (const auto& [key, s] : stor.GetRecords()) levels.emplace_back(s.dLevel, key);
  std::sort(levels.begin(), levels.end());
  const size_t nLow = (levels.size() + 2) / 3;
  auto isLow = [&](UINT nStorK) {
    for (size_t i = 0; i < nLow && i < levels.size(); ++i)
      if (levels[i].second == nStorK) return true;
    return false;
  };
  for (const auto& [key, part] : prel.GetRecords()) {
    const T_MEMB_D* m = memb.Find(part.nMembK);
    if (!m) continue;
    const bool bLow = isLow(m->nStorK);
    T_LFEG_D g;
    switch (m->nType) {
      case MT_COLUMN:
        g.nInnerSRC = g.nStructSRC = bLow ? 301 : 302;  // composite columns read these
        [[fallthrough]];
      case MT_WALL:
      case MT_BEAM:
        g.nInnerC = g.nStructC = bLow ? 301 : 302;
        break;
      case MT_BRACE:
        g.nInnerS = g.nStructS = bLow ? 308 : 307;
        break;
      default:
        continue;
    }
    lfeg.LoadRecord(key, g);
  }
}
