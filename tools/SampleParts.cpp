// Member parts and force-adjustment factors of the sample: every column,
// wall, beam and sub-beam gets its parts, the columns of the lowest framed
// story two each and the frame beams of the story above it three each; the
// rest are kept whole. The lowest two framed stories carry column and wall
// factors, the beams above them and the roof's sub-beams beam factors.
// Members are found by their type and story, so the generator's numbering
// can change.
#include <algorithm>
#include <map>
#include <vector>

#include "SampleBuilder.h"
#include "zyn_db.h"

namespace {

// The stories that hold columns, from the lowest level up.
std::vector<UINT> FramedStories(const CClassMemb& memb, const CClassStor& stor) {
  std::map<double, UINT> byLevel;
  for (const auto& kv : memb.GetRecords()) {
    T_STOR_D s;
    if (kv.second.nType == MT_COLUMN && stor.Get(kv.second.nStorK, s)) byLevel.emplace(s.dLevel, kv.second.nStorK);
  }
  std::vector<UINT> keys;
  for (const auto& kv : byLevel) keys.push_back(kv.second);
  return keys;
}

}  // namespace

void BuildSampleParts(DB_CDataBase& db) {
  const CClassMemb& memb = *db.Get<CClassMemb>();
  CClassPrel& prel = *db.Get<CClassPrel>();
  CClassLfcw& lfcw = *db.Get<CClassLfcw>();
  CClassLfbm& lfbm = *db.Get<CClassLfbm>();
  const std::vector<UINT> framed = FramedStories(memb, *db.Get<CClassStor>());
  const UINT first = framed.empty() ? 0 : framed[0];
  const UINT second = framed.size() > 1 ? framed[1] : 0;
  UINT roof = 0;
  double roofLevel = 0.0;
  for (const auto& kv : db.Get<CClassStor>()->GetRecords())
    if (!roof || kv.second.dLevel > roofLevel) {
      roof = kv.first;
      roofLevel = kv.second.dLevel;
    }

  UINT nextKey = prel.GetNewKey();
  // The parts of a member, starting at the given places along it: a
  // member kept whole is kind 0; the parts of a divided one are kinds 1
  // (at the i end), 2 (between) and 3 (at the j end).
  auto parts = [&](UINT nMembKey, const T_MEMB_D& m, std::vector<double> starts) {
    std::vector<UINT> keys;
    const size_t n = starts.size();
    for (size_t i = 0; i < n; ++i) {
      T_PREL_D p;
      p.nKind = n == 1 ? 0 : i == 0 ? 1 : i + 1 == n ? 3 : 2;
      p.nMembK = nMembKey;
      p.nPMembK = m.nNo;   // the design database keys its members by number
      p.dPos = starts[i];
      prel.LoadRecord(nextKey, p);
      keys.push_back(nextKey++);
    }
    return keys;
  };
  for (const auto& kv : memb.GetRecords()) {
    const T_MEMB_D& m = kv.second;
    const bool bFirst = first && m.nStorK == first, bSecond = second && m.nStorK == second;
    switch (m.nType) {
      case MT_COLUMN: {
        std::vector<UINT> keys = bFirst ? parts(kv.first, m, {0.0, 0.5}) : parts(kv.first, m, {0.0});
        if (!bFirst && !bSecond) break;
        // The foot of the lowest columns takes more of every force; the
        // columns above more axial force and moment.
        T_LFCW_D f;
        f.dFactor = bFirst ? 1.25 : 1.1;
        f.nAxial = f.nMoment = 1;
        f.nShear = bFirst ? 1 : 0;
        f.nAll = bFirst ? 1 : 0;
        lfcw.LoadRecord(keys.front(), f);
        break;
      }
      case MT_WALL: {
        std::vector<UINT> keys = parts(kv.first, m, {0.0});
        if (!bFirst && !bSecond) break;
        T_LFCW_D f;
        f.dFactor = 1.2;
        f.nMoment = f.nShear = 1;
        lfcw.LoadRecord(keys.front(), f);
        break;
      }
      case MT_BEAM: {
        std::vector<UINT> keys = bSecond ? parts(kv.first, m, {0.0, 1.0 / 3.0, 2.0 / 3.0}) : parts(kv.first, m, {0.0});
        if (!bSecond) break;
        // The beam ends take more than the middle.
        for (size_t i = 0; i < keys.size(); ++i) {
          T_LFBM_D f;
          f.dFactor = i == 1 ? 1.0 : 1.1;
          lfbm.LoadRecord(keys[i], f);
        }
        break;
      }
      case MT_SBEAM: {
        std::vector<UINT> keys = parts(kv.first, m, {0.0});
        if (m.nStorK != roof) break;
        T_LFBM_D f;
        f.dFactor = 0.9;
        lfbm.LoadRecord(keys.front(), f);
        break;
      }
      default: break;
    }
  }
}
