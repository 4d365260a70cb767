// The sample's links: a rigid diaphragm on every floor, damper links in the
// braced bay of the lowest floors with two link properties, and one
// property change. Nodes and members are found by query (story, member
// type, position), never by their numbers.
#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "SampleBuilder.h"
#include "zyn_db.h"

namespace {

// Node keys of one story, by plan position.
using PlanNodes = std::map<std::pair<double, double>, UINT>;

std::map<UINT, PlanNodes> NodesByStory(const CClassPont& pont) {
  std::map<UINT, PlanNodes> out;
  for (const auto& kv : pont.GetRecords()) out[kv.second.nStorK][{kv.second.dX, kv.second.dY}] = kv.first;
  return out;
}

}  // namespace

void AddSampleLinks(DB_CDataBase& db) {
  const CClassPont& pont = *db.Get<CClassPont>();
  const CClassMemb& memb = *db.Get<CClassMemb>();
  const CClassStor& stor = *db.Get<CClassStor>();
  const std::map<UINT, PlanNodes> byStory = NodesByStory(pont);

  // One rigid diaphragm per floor (every story but the base): the core's
  // lowest-numbered wall node on the floor is the master, the floor's other
  // nodes are the slaves.
  auto* rigd = db.Get<CClassRigd>();
  for (const auto& sv : stor.GetRecords()) {
    if (sv.second.nBaseFlag) continue;
    const UINT nStor = sv.first;
    UINT master = 0;
    for (const auto& mv : memb.GetRecords()) {
      if (mv.second.nType != MT_WALL || mv.second.nStorK != nStor) continue;
      for (UINT n : mv.second.aNodeK) {
        const T_PONT_D* p = pont.Find(n);
        if (p && p->nStorK == nStor && (!master || p->nNo < pont.Find(master)->nNo)) master = n;
      }
    }
    auto it = byStory.find(nStor);
    if (!master || it == byStory.end()) continue;
    T_RIGD_D r;
    r.nMaster = master;
    r.nType = 110001;
    std::vector<UINT> slaves;
    for (const auto& pv : it->second)
      if (pv.second != master) slaves.push_back(pv.second);
    std::sort(slaves.begin(), slaves.end());
    r.aSlave.vec() = slaves;
    if (!slaves.empty()) rigd->LoadRecord(rigd->GetNewKey(), r);
  }

  // Two damper properties.
  auto* nllp = db.Get<CClassNllp>();
  const struct {
    const char* name;
    double k, kr;
  } props[] = {{"Damper-A", 2.0e5, 1.0e3}, {"Damper-B", 3.5e5, 2.0e3}};
  UINT propKey[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    T_NLLP_D p;
    p.strName = props[i].name;
    p.nSeq = i + 1;
    p.nType = 1;
    for (int d = 0; d < 6; ++d) p.dStiff[d] = d < 3 ? props[i].k : props[i].kr;
    propKey[i] = nllp->GetNewKey();
    nllp->LoadRecord(propKey[i], p);
  }

  // Damper links across the braced bay of the three lowest floors, on the
  // diagonal the brace leaves free: from below the brace's upper end to
  // above its lower end.
  std::vector<std::tuple<double, const T_MEMB_D*>> braces;   // (story level, brace)
  for (const auto& mv : memb.GetRecords())
    if (mv.second.nType == MT_BRACE) braces.emplace_back(stor.GetStorTopLevel(mv.second.nStorK), &mv.second);
  std::stable_sort(braces.begin(), braces.end(),
                   [](const auto& a, const auto& b) { return std::get<0>(a) < std::get<0>(b); });
  auto* nlnk = db.Get<CClassNlnk>();
  UINT firstLink = 0;
  for (size_t i = 0; i < braces.size() && i < 3; ++i) {
    const T_MEMB_D& b = *std::get<1>(braces[i]);
    if (b.aNodeK.GetSize() < 2) continue;
    const T_PONT_D* lo = pont.Find(b.aNodeK[0]);
    const T_PONT_D* hi = pont.Find(b.aNodeK[1]);
    if (!lo || !hi) continue;
    auto at = [&](UINT nStor, const T_PONT_D* where) -> UINT {
      auto s = byStory.find(nStor);
      if (s == byStory.end()) return 0;
      auto n = s->second.find({where->dX, where->dY});
      return n == s->second.end() ? 0 : n->second;
    };
    T_NLNK_D l;
    l.nPont1 = at(lo->nStorK, hi);
    l.nPont2 = at(hi->nStorK, lo);
    if (!l.nPont1 || !l.nPont2) continue;
    l.nProp = propKey[i % 2];
    if (i == 0) {
      l.nType = 0;       // along the element, turned by beta
      l.dBeta = 30.0;
    } else if (i == 1) {
      l.nType = 1;       // global axes by two vectors
      l.nMethod = 2;
      l.dVector[0][0] = 1.0;
      l.dVector[1][1] = 1.0;
    } else {
      l.nType = 1;       // global axes by three angles
      l.nMethod = 0;
      l.dAngle[2] = 90.0;
    }
    const UINT key = nlnk->GetNewKey();
    nlnk->LoadRecord(key, l);
    if (!firstLink) firstLink = key;
  }

  // The first damper takes the second property in a later stage.
  if (firstLink) {
    T_CGLP_D c;
    c.nLink = firstLink;
    c.nProp = propKey[1];
    db.Get<CClassCglp>()->LoadRecord(db.Get<CClassCglp>()->GetNewKey(), c);
  }
}
