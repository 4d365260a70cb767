#include "CcxStories.h"

#include <cmath>
#include <set>
#include <stdexcept>

namespace {

[[noreturn]] void Refuse(const std::string& where, const std::string& why) { throw std::runtime_error(where + ": " + why); }

// The share a member kind carries: 0 frame (columns), 1 wall, 2 brace; -1 none.
int ShareOf(int nType) {
  switch (nType) {
    case 101:
    case 209: return 0;
    case 202: return 1;
    case 206: return 2;
    default: return -1;
  }
}

void Finite(double d, const std::string& where) {
  if (!std::isfinite(d)) Refuse(where, "not a finite number");
}

}  // namespace

nlohmann::json CcxStoryBlock(const CcxStoryInput& in) {
  std::map<unsigned, const CcxStoryInput::Story*> stories;
  for (size_t i = 0; i < in.stories.size(); ++i) {
    const auto& s = in.stories[i];
    Finite(s.dLevel, "stories[" + std::to_string(i) + "].level");
    if (!stories.emplace(s.nKey, &s).second)
      Refuse("stories[" + std::to_string(i) + "]", "story " + std::to_string(s.nKey) + " given twice");
  }
  std::map<unsigned, size_t> members;
  for (size_t i = 0; i < in.members.size(); ++i) {
    const auto& m = in.members[i];
    const std::string where = "members[" + std::to_string(i) + "]";
    if (!stories.count(m.nStory)) Refuse(where, "story " + std::to_string(m.nStory) + " is not among the stories");
    if (!members.emplace(m.nKey, i).second) Refuse(where, "member " + std::to_string(m.nKey) + " given twice");
    for (const auto& row : m.axes)
      for (double d : row) Finite(d, where + ".axes");
    Finite(m.dZi, where + ".zi");
    Finite(m.dZj, where + ".zj");
  }
  for (size_t i = 0; i < in.masses.size(); ++i) {
    const auto& m = in.masses[i];
    const std::string where = "masses[" + std::to_string(i) + "]";
    Finite(m.dMass, where + ".mass");
    Finite(m.dZ, where + ".z");
    if (m.dMass < 0) Refuse(where + ".mass", "a mass below 0");
  }

  // The weight above each story's bottom: every mass above that level. A
  // floor at the bottom level rests on the story below.
  const double eps = 1e-9;
  std::map<unsigned, double> weight;
  for (const auto& [key, s] : stories) {
    double w = 0.0;
    for (const auto& m : in.masses)
      if (m.dZ > s->dLevel + eps) w += m.dMass * kCcxGravity;
    weight[key] = w;
  }

  nlohmann::json cases = nlohmann::json::array();
  for (const auto& [nCase, forces] : in.cases) {
    // Per story: X frame, wall, brace, then Y.
    std::map<unsigned, std::array<double, 6>> shear;
    for (const auto& [key, s] : stories)
      if (!s->bBase) shear[key] = {};
    for (const auto& [nMemb, st] : forces) {
      const std::string where = "cases[" + std::to_string(nCase) + "].member " + std::to_string(nMemb);
      auto it = members.find(nMemb);
      if (it == members.end()) Refuse(where, "not among the members");
      const auto& m = in.members[it->second];
      const int share = ShareOf(m.nType);
      if (share < 0 || stories.at(m.nStory)->bBase) continue;
      // The cut at the story's bottom is the member's lower end.
      const auto& f = st[m.dZi <= m.dZj ? 0 : 8];
      for (int k = 0; k < 3; ++k) Finite(f[k], where);
      for (int d = 0; d < 2; ++d)
        shear[m.nStory][3 * d + share] += f[0] * m.axes[0][d] + f[1] * m.axes[1][d] + f[2] * m.axes[2][d];
    }
    nlohmann::json rowsV = nlohmann::json::array(), rowsW = nlohmann::json::array();
    for (const auto& [key, v] : shear) {
      nlohmann::json row = nlohmann::json::array({key});
      for (double d : v) row.push_back(d);
      rowsV.push_back(std::move(row));
      rowsW.push_back(nlohmann::json::array({key, weight[key]}));
    }
    cases.push_back({{"type", 1}, {"key", nCase}, {"shear", std::move(rowsV)}, {"weight", std::move(rowsW)}});
  }
  nlohmann::json block = nlohmann::json::object();
  if (in.dIntensity != 0.0) block["intensity"] = in.dIntensity;
  std::vector<unsigned> base;
  for (const auto& [key, s] : stories)
    if (s->bBase) base.push_back(key);
  if (!base.empty()) block["base"] = base;
  block["cases"] = std::move(cases);
  return block;
}
