// Second column and wall force-adjustment factors of the sample: the parts
// of the columns of the lowest story that has columns take more moment
// ("010"), the parts of the core walls (the walls above ground, the
// basement's being its perimeter) more shear ("001"). Members are found by
// type and story, so the generator's numbering can change.
#include <map>

#include "SampleBuilder.h"
#include "zyn_db.h"

void AddSampleSecondFactors(DB_CDataBase& db) {
  const CClassMemb& memb = *db.Get<CClassMemb>();
  const CClassStor& stor = *db.Get<CClassStor>();
  const CClassPrel& prel = *db.Get<CClassPrel>();
  CClassLffd& lffd = *db.Get<CClassLffd>();
  std::map<double, UINT> columnStories;
  for (const auto& [key, m] : memb.GetRecords()) {
    const T_STOR_D* s = m.nType == MT_COLUMN ? stor.Find(m.nStorK) : nullptr;
    if (s) columnStories.emplace(s->dLevel, m.nStorK);
  }
  const UINT nBottom = columnStories.empty() ? 0 : columnStories.begin()->second;
  for (const auto& [key, part] : prel.GetRecords()) {
    const T_MEMB_D* m = memb.Find(part.nMembK);
    const T_STOR_D* s = m ? stor.Find(m->nStorK) : nullptr;
    if (!s) continue;
    T_LFFD_D f;
    if (m->nType == MT_COLUMN && m->nStorK == nBottom) {
      f.dFactor = 1.15;
      f.nMoment = 1;
    } else if (m->nType == MT_WALL && s->dLevel >= 0.0) {
      f.dFactor = 1.1;
      f.nShear = 1;
    } else {
      continue;
    }
    lffd.LoadRecord(key, f);
  }
}
