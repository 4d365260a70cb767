// The sample's civil-defence loads: the basement is a protective shelter.
// Its perimeter walls carry earth and water pressure and the blast of
// conventional and nuclear weapons, two of them a door and a window frame;
// the slabs over it carry the top-slab blast loads, the slabs under it the
// nuclear bottom-slab load. Walls and slabs are found by story and member
// type, whatever their numbers.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "CMsgDll.h"
#include "SampleBuilder.h"
#include "zyn_db.h"

namespace {

// The fixed load cases of the civil-defence tables: the tables find each by
// its name, so the names are the message texts the tables look up.
struct CivilCase {
  const char* pszNameKey;
  const char* pszType;
};
constexpr CivilCase kCases[] = {
    {"IDS_DB_Earth_Pressure", "EP"},
    {"IDS_DB_Water_Pressure", "WP"},
    {"IDS_DB_Weapon_outside_load", "GWE"},
    {"IDS_DB_Nuclear_weapon_outside_load", "NWE"},
    {"IDS_DB_WEAPON_DOOR", "WDL"},
    {"IDS_DB_WEAPON_WINDOW", "WWL"},
    {"IDS_DB_Weapon_top_load", "GWU"},
    {"IDS_DB_Nuclear_weapon_top_load", "NWU"},
    {"IDS_DB_Nuclear_weapon_bottom_load", "NWL"},
};
enum CaseIndex { EARTH, WATER, GWEX, NWEX, DOOR, WINDOW, GWUP, NWUP, NWLW };

// The lowest story: the basement.
UINT BasementStory(DB_CDataBase& db) {
  UINT nKey = 0;
  double dLevel = std::numeric_limits<double>::infinity();
  for (const auto& [k, s] : db.Get<CClassStor>()->GetRecords())
    if (s.dLevel < dLevel) dLevel = s.dLevel, nKey = k;
  return nKey;
}

// Mean absolute height of a member's nodes.
double MeanZ(DB_CDataBase& db, const T_MEMB_D& m) {
  const CClassPont* pont = db.Get<CClassPont>();
  double z = 0;
  int n = 0;
  for (UINT k : m.aNodeK)
    if (pont->Exist(k)) z += pont->Get3DPos(k).dZ, ++n;
  return n ? z / n : 0.0;
}

// A door frame's load: a double door 1.5 m wide and 2.1 m high.
template <class TRecord>
TRecord DoorFrame(UINT nCase, double dQ) {
  TRecord r;
  r.nStldK = nCase;
  r.nCode = 1;
  r.dA = 1.5;
  r.dB = 2.1;
  r.dC = 0.3;
  r.dQ = dQ;
  return r;
}
// A window frame's load: a single window.
template <class TRecord>
TRecord WindowFrame(UINT nCase, double dQ) {
  TRecord r;
  r.nStldK = nCase;
  r.nCode = 0;
  r.dA1 = 0.8;
  r.dA2 = 1.0;
  r.dB = 0.6;
  r.dC = 0.25;
  r.dQ = dQ;
  return r;
}
// A load of one value.
template <class TRecord>
TRecord Blast(UINT nCase, double dQ) {
  TRecord r;
  r.nStldK = nCase;
  r.dQ = dQ;
  return r;
}

}  // namespace

void AddSampleCivilDefence(DB_CDataBase& db) {
  CClassStld* stld = db.Get<CClassStld>();
  UINT caseKey[std::size(kCases)];
  UINT next = stld->GetNewKey();
  for (size_t i = 0; i < std::size(kCases); ++i) {
    T_STLD_D c;
    c.strName = CMsgDll::LoadStr(kCases[i].pszNameKey);
    c.strType = kCases[i].pszType;
    caseKey[i] = next++;
    stld->LoadRecord(caseKey[i], c);
  }

  const UINT nBasement = BasementStory(db);
  const T_STOR_D* pStor = db.Get<CClassStor>()->Find(nBasement);
  if (!pStor) return;
  const double dMid = pStor->dLevel + pStor->dHeight / 2;
  std::vector<UINT> walls, topSlabs, bottomSlabs;
  for (const auto& [k, m] : db.Get<CClassMemb>()->GetRecords()) {
    if (m.nStorK != nBasement) continue;
    if (m.nType == MT_WALL) walls.push_back(k);
    else if (m.nType == MT_SLAB) (MeanZ(db, m) > dMid ? topSlabs : bottomSlabs).push_back(k);
  }

  for (size_t i = 0; i < walls.size(); ++i) {
    const UINT w = walls[i];
    // The height comes from the story but on the last wall, which is
    // backfilled only part of the way up.
    const bool bOwnHeight = i + 1 == walls.size();
    T_SPRS_D earth;
    earth.nStldK = caseKey[EARTH];
    earth.nAuto = bOwnHeight ? 0 : 1;
    earth.dH = bOwnHeight ? 3.2 : 0.0;
    earth.dQ1 = 12.0;
    earth.dQ2 = 58.5;
    db.Get<CClassSprs>()->LoadRecord(w, earth);
    T_WPRS_D water;
    water.nStldK = caseKey[WATER];
    water.nAuto = earth.nAuto;
    water.dH = earth.dH;
    water.dQ2 = 35.0;
    db.Get<CClassWprs>()->LoadRecord(w, water);
    db.Get<CClassGwex>()->LoadRecord(w, Blast<T_GWEX_D>(caseKey[GWEX], 50.0));
    T_NWEX_D nwex;
    nwex.nStldK = caseKey[NWEX];
    nwex.dQ = 120.0;
    db.Get<CClassNwex>()->LoadRecord(w, nwex);
  }
  // The entrance: a door in the first wall, a window in the second; both
  // kinds of weapon.
  if (!walls.empty()) {
    db.Get<CClassDrld>()->LoadRecord(walls[0], DoorFrame<T_DRLD_D>(caseKey[DOOR], 250.0));
    db.Get<CClassNdld>()->LoadRecord(walls[0], DoorFrame<T_NDLD_D>(caseKey[DOOR], 400.0));
  }
  if (walls.size() > 1) {
    db.Get<CClassWnld>()->LoadRecord(walls[1], WindowFrame<T_WNLD_D>(caseKey[WINDOW], 150.0));
    db.Get<CClassNwld>()->LoadRecord(walls[1], WindowFrame<T_NWLD_D>(caseKey[WINDOW], 240.0));
  }
  for (UINT s : topSlabs) {
    db.Get<CClassGwup>()->LoadRecord(s, Blast<T_GWUP_D>(caseKey[GWUP], 65.0));
    db.Get<CClassNwup>()->LoadRecord(s, Blast<T_NWUP_D>(caseKey[NWUP], 120.0));
  }
  for (UINT s : bottomSlabs) db.Get<CClassNwlw>()->LoadRecord(s, Blast<T_NWLW_D>(caseKey[NWLW], 55.0));
}
