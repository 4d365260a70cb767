// The sample's self-weight and temperatures. Every member that weighs
// anything (all but the area members, which only carry area loads) has its
// weight act downwards in DL; the roof story's members also carry a share
// of it upwards and downwards as the vertical earthquake (EV). The rise and
// drop cases carry uniform temperatures, the rise a further one at the roof
// nodes, and the roof's slabs and beams a temperature difference across
// their depth.
#include "SampleBuilder.h"
#include "zyn_db.h"

namespace {

constexpr double kVerticalShare = -0.1;   // EV on the roof: a tenth of the weight
constexpr double kRise = 25.0, kDrop = -20.0;
constexpr double kRoofNodes = 10.0;
constexpr double kRoofP = 30.0, kRoofM = 10.0;

// The roof: the story whose top is highest.
UINT RoofStory(const CClassStor& stor) {
  UINT roof = 0;
  double top = -1e300;
  for (const auto& [key, s] : stor.GetRecords())
    if (s.dLevel + s.dHeight > top) top = s.dLevel + s.dHeight, roof = key;
  return roof;
}

}  // namespace

void AddSampleSelfWeightTemps(DB_CDataBase& db) {
  auto* memb = db.Get<CClassMemb>();
  auto* stld = db.Get<CClassStld>();
  auto* swgt = db.Get<CClassSwgt>();
  const UINT dead = stld->GetKey("DL"), vertical = stld->GetKey("EV");
  const UINT rise = stld->GetKey("TU"), drop = stld->GetKey("TD");
  const UINT roof = RoofStory(*db.Get<CClassStor>());

  UINT key = swgt->GetNewKey();
  auto weight = [&](UINT membKey, UINT stldKey, double z) {
    T_SWGT_D r;
    r.nMembK = membKey;
    r.nStldK = stldKey;
    r.dFactor[2] = z;
    swgt->LoadRecord(key++, r);
  };
  if (dead)
    for (const auto& [k, m] : memb->GetRecords())
      if (m.nType != MT_PLATE) weight(k, dead, -1.0);
  if (vertical)
    for (const auto& [k, m] : memb->GetRecords())
      if (m.nType != MT_PLATE && m.nStorK == roof) weight(k, vertical, kVerticalShare);

  auto* stmp = db.Get<CClassStmp>();
  T_STMP_D t;
  t.dTemp = kRise;
  if (rise) stmp->LoadRecord(rise, t);
  t.dTemp = kDrop;
  if (drop) stmp->LoadRecord(drop, t);

  auto* ptmp = db.Get<CClassPtmp>();
  if (rise) {
    UINT n = ptmp->GetNewKey();
    for (const auto& [k, p] : db.Get<CClassPont>()->GetRecords())
      if (p.nStorK == roof) {
        T_PTMP_D r;
        r.nPontK = k;
        r.nStldK = rise;
        r.dTemp = kRoofNodes;
        ptmp->LoadRecord(n++, r);
      }
  }

  auto* mtmp = db.Get<CClassMtmp>();
  for (const auto& [k, m] : memb->GetRecords())
    if (m.nStorK == roof && (CClassMemb::IsSlab(m.nType) || CClassMemb::IsBeam(m.nType))) {
      T_MTMP_D r;
      r.dTempP = kRoofP;
      r.dTempM = kRoofM;
      mtmp->LoadRecord(k, r);
    }
}
