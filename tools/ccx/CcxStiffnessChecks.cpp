/*
 * Decides which stories get a stiffness check and writes one numbered record per check, holding
 * only the case, direction, story and kind. Stories are grouped by module and sorted by height, so
 * that the next entry in a list is the story above. For each earthquake case the stored shears and
 * drifts then give the direction and prove that the data a check needs is there. The "stories"
 * block must therefore be in the entry beforehand.
 */
#include "CcxStiffnessChecks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "zyn_db.h"

using nlohmann::json;

namespace {

// Slack for comparing levels with ground at 0, because a top is a sum of level and height and may
// miss 0 by rounding.
constexpr double kEps = 1e-9;

struct Story {
  unsigned key;
  double level, top;
};

// The rows of a static case's quantity: story -> components.
std::map<unsigned, std::vector<double>> Rows(const json& entry, unsigned nCase, const char* quantity) {
  std::map<unsigned, std::vector<double>> out;
  const json* st = entry.contains("stories") ? &entry["stories"] : nullptr;
  // An empty result is no error here; the caller then misses the row and names the case and story.
  if (!st || !st->contains("cases")) return out;
  for (const json& c : (*st)["cases"]) {
    if (c.value("type", 0) != 1 || c.value("key", 0u) != nCase || !c.contains(quantity)) continue;
    for (const json& r : c[quantity]) {
      std::vector<double> v;
      // Entry 0 of a row is the story key, the rest are its components.
      for (size_t k = 1; k < r.size(); ++k) v.push_back(r[k].get<double>());
      out[r[0].get<unsigned>()] = v;
    }
  }
  return out;
}

// A shear row holds three shares for X, then three for Y, so nDir 1 adds entries 3 to 5. A shorter
// row counts as 0, which the checks below refuse.
double Shear(const std::vector<double>& v, int nDir) {
  return v.size() >= 6 ? v[(size_t)(3 * nDir)] + v[(size_t)(3 * nDir + 1)] + v[(size_t)(3 * nDir + 2)] : 0.0;
}

}  // namespace

json CcxStiffnessCheckRecords(const DB_CDataBase& db, const json& entry) {
  // The stories of each module from the lowest up.
  std::map<unsigned, std::vector<Story>> modules;
  for (const auto& [key, s] : db.Get<CClassStor>()->GetRecords())
    modules[s.nMdulK].push_back({key, s.dLevel, s.dLevel + s.dHeight});
  for (auto& [m, list] : modules)
    std::sort(list.begin(), list.end(), [](const Story& a, const Story& b) { return a.level < b.level; });

  json out = json::array();
  unsigned nKey = 0;
  // Keys run on from 1 across cases and modules, so they are unique within the list.
  auto add = [&](int nKind, int nDir, unsigned nStory, int nVariant, unsigned nCase) {
    out.push_back({{"key", ++nKey}, {"kind", nKind}, {"dir", nDir}, {"storKey", nStory}, {"variant", nVariant},
                   {"loadKey1", nCase}});
  };
  for (const auto& [nCase, ld] : db.Get<CClassStld>()->GetRecords()) {
    if (ld.strType != "E") continue;
    const std::string where = "static case " + std::to_string(nCase) + " (" + ld.strName.str() + ")";
    const auto shear = Rows(entry, nCase, "shear");
    const auto drift = Rows(entry, nCase, "drift");
    // Throws unless the story has a nonzero shear in the direction and, when asked, a drift row
    // with a finite value there.
    auto need = [&](unsigned nStory, int nDir, bool bDrift) {
      const auto s = shear.find(nStory);
      if (s == shear.end() || std::fabs(Shear(s->second, nDir)) <= 0)
        throw std::runtime_error(where + ", story " + std::to_string(nStory) + ": no story shear to check");
      const auto d = drift.find(nStory);
      if (bDrift && (d == drift.end() || d->second.size() < 2 || !std::isfinite(d->second[(size_t)nDir])))
        throw std::runtime_error(where + ", story " + std::to_string(nStory) + ": no story drift to check");
    };
    for (const auto& [nMdul, list] : modules) {
      if (list.empty()) continue;
      // The case's direction: the larger shear at the module's lowest story.
      const auto base = shear.find(list.front().key);
      if (base == shear.end())
        throw std::runtime_error(where + ", story " + std::to_string(list.front().key) + ": no story shear row");
      const double vx = std::fabs(Shear(base->second, 0)), vy = std::fabs(Shear(base->second, 1));
      // Also catches a lowest story with no shear at all, where both are 0.
      if (vx == vy) throw std::runtime_error(where + ": no direction (equal shears in X and Y at its lowest story)");
      const int nDir = vx > vy ? 0 : 1;
      // The basement directly below ground against the story above it.
      for (size_t i = 0; i + 1 < list.size(); ++i)
        if (list[i].top <= kEps && list[i + 1].level >= -kEps) {
          // Drift is not asked for, as this kind rests on shear here.
          need(list[i].key, nDir, false);
          need(list[i + 1].key, nDir, false);
          add(1, nDir, list[i].key, 0, nCase);
        }
      // The top story has none above it and gets no record. With stories 3 m high at -3, 0, 3 and
      // 6, the first gets kind 1, those at 0 and 3 get two records each, and the one at 6 serves
      // only as the story above.
      for (size_t i = 0; i + 1 < list.size(); ++i) {
        if (list[i].level < -kEps) continue;
        need(list[i].key, nDir, true);
        need(list[i + 1].key, nDir, true);
        add(0, nDir, list[i].key, 0, nCase);
        add(0, nDir, list[i].key, 2, nCase);
      }
    }
  }
  return out;
}

BOOL CcxAddStiffnessChecks(const DB_CDataBase& db, json& entry, CString& strError) {
  try {
    // The records are built before "psict" is assigned, so a throw leaves the entry as it was.
    // JSON type errors are caught below as well.
    entry["psict"] = CcxStiffnessCheckRecords(db, entry);
  } catch (const std::exception& e) {
    strError = (std::string("story stiffness checks: ") + e.what()).c_str();
    return FALSE;
  }
  return TRUE;
}
