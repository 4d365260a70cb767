/*
 * Builds the story tables of the static cases, shear by member group and weight above, from member
 * forces, loads, masses and reactions. CcxStoryBlock checks the input, lets CcxStoryLevels gather
 * stories into shared cuts, and has CcxCutStories sum the member forces through each cut. It then
 * holds those sums against the loads above and the reactions before it writes a row. A failed
 * check throws with the place in the message, so no partial block is returned.
 */
#include "CcxStories.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <stdexcept>

namespace {

[[noreturn]] void Refuse(const std::string& where, const std::string& why) { throw std::runtime_error(where + ": " + why); }

void Finite(double d, const std::string& where) {
  if (!std::isfinite(d)) Refuse(where, "not a finite number");
}

std::string Num(double d) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", d);
  return buf;
}

std::string Pair(const double v[2]) { return "(" + Num(v[0]) + ", " + Num(v[1]) + ")"; }

}  // namespace

// The result is the column within a direction's three shear shares. A member with -1 still counts
// in the total through a cut but in no share, so a sizeable force in one makes CcxStoryBlock
// refuse the cut.
int CcxStoryShareOf(int nType) {
  switch (nType) {
    case 101: return 0;
    case 202:
    case 209: return 1;
    case 206: return 2;
    default: return -1;
  }
}

std::map<double, std::vector<unsigned>> CcxStoryLevels(const CcxStoryInput& in) {
  std::map<double, std::vector<unsigned>> levels;
  std::map<unsigned, const CcxStoryInput::Story*> stories;
  // emplace keeps the first story of a repeated key; CcxStoryBlock refuses repeats before it gets
  // here.
  for (const auto& s : in.stories) stories.emplace(s.nKey, &s);
  // The stories of one level (one per module) share its cut.
  for (const auto& [key, s] : stories) {
    // Base stories get no cut, and so no shear or weight rows.
    if (s->bBase) continue;
    // Looks for a level already stored within kCcxCutAbove on either side. The story with the
    // lowest key sets the level, and later ones join it without moving it.
    auto it = levels.lower_bound(s->dLevel - kCcxCutAbove);
    if (it != levels.end() && it->first <= s->dLevel + kCcxCutAbove) it->second.push_back(key);
    else levels[s->dLevel].push_back(key);
  }
  return levels;
}

// Expects the levels from CcxStoryLevels and sums, per level, the horizontal force passing through
// a plane just above it, once over the crossing members and once over the shares of the level's
// own stories.
CcxStoryCuts CcxCutStories(const CcxStoryInput& in, const std::map<double, std::vector<unsigned>>& levels,
                           const std::map<unsigned, CcxStoryInput::Stations>& forces, const std::string& where) {
  std::map<unsigned, const CcxStoryInput::Member*> members;
  for (const auto& m : in.members) members.emplace(m.nKey, &m);
  // Checked up front so that the lookup further down cannot fail without naming the member.
  for (const auto& [nMemb, st] : forces)
    if (!members.count(nMemb)) Refuse(where + ".member " + std::to_string(nMemb), "not among the members");
  CcxStoryCuts out;
  for (const auto& [level, keys] : levels) {
    // Raising the plane a little leaves out beams lying in the floor and columns that end there
    // from below, while columns starting at the floor cross it.
    const double cut = level + kCcxCutAbove;
    std::set<unsigned> own(keys.begin(), keys.end());
    // What the part above the cut puts on the part below, summed over
    // every member crossing it, and over the stories' shares.
    CcxStoryCuts::Level l{level, keys, {}, {}, 0.0};
    // Zero rows first, so a story that no member supports still appears in the table.
    for (unsigned key : keys) out.shear[key] = {};
    for (const auto& [nMemb, st] : forces) {
      const auto& m = *members.at(nMemb);
      if (std::min(m.dZi, m.dZj) >= cut || std::max(m.dZi, m.dZj) <= cut) continue;
      // The lower end's station. Its force is what the part towards j
      // puts on the part towards i: the part above when i is below,
      // the part below when i is on top.
      const bool bUp = m.dZi <= m.dZj;
      // Station 0 is end i and station 8 is end j.
      const auto& f = st[bUp ? 0 : 8];
      const double sign = bUp ? 1.0 : -1.0;
      for (int k = 0; k < 3; ++k) Finite(f[k], where + ".member " + std::to_string(nMemb));
      double g[2];
      // Turns the local force into global X and Y by the member's axes. A column drawn from 0 up
      // to 3 uses station 0 with sign +1, the same column drawn downwards uses station 8 with -1,
      // and both give the same force.
      for (int d = 0; d < 2; ++d) g[d] = sign * (f[0] * m.axes[0][d] + f[1] * m.axes[1][d] + f[2] * m.axes[2][d]);
      l.cross[0] += g[0];
      l.cross[1] += g[1];
      // Adds magnitudes, so forces that cancel across the cut still widen the tolerance.
      l.size += std::hypot(g[0], g[1]);
      l.printed += std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
      const int share = CcxStoryShareOf(m.nType);
      // A crossing member that belongs to another story is in cross but not in shares, and the gap
      // shows up in the first check of CcxStoryBlock.
      if (share < 0 || !own.count(m.nStory)) continue;
      for (int d = 0; d < 2; ++d) {
        // X fills entries 0 to 2 and Y 3 to 5, so type 206 in Y lands in 3 + 2 = 5.
        out.shear[m.nStory][3 * d + share] += g[d];
        l.shares[d] += g[d];
      }
    }
    out.levels.push_back(std::move(l));
  }
  return out;
}

// Stories 4 and 9 on a cut at 3 in case 2 read "case 2, story 4+9 (bottom 3)". The list must not
// be empty, which holds for levels from CcxStoryLevels.
std::string CcxCutPlace(const std::string& where, const CcxStoryCuts::Level& cut) {
  std::string at = where + ", story " + std::to_string(cut.stories.front());
  for (size_t k = 1; k < cut.stories.size(); ++k) at += "+" + std::to_string(cut.stories[k]);
  return at + " (bottom " + Num(cut.dLevel) + ")";
}

// Input is checked in full before any sum, because the maps used later would silently keep the
// first of two equal keys and a NaN would slip through the comparisons with the tolerance.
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

  const std::map<double, std::vector<unsigned>> levels = CcxStoryLevels(in);

  // The weight above each story's bottom: every mass above its cut. A
  // floor at the bottom level rests on the story below.
  std::map<unsigned, double> weight;
  for (const auto& [level, keys] : levels) {
    double w = 0.0;
    for (const auto& m : in.masses)
      if (m.dZ > level + kCcxCutAbove) w += m.dMass * kCcxGravity;
    // Stories sharing a cut each get the whole weight above it, not a part per module.
    for (unsigned key : keys) weight[key] = w;
  }

  nlohmann::json cases = nlohmann::json::array();
  for (const auto& [nCase, c] : in.cases) {
    const std::string where = "case " + std::to_string(nCase);
    for (size_t i = 0; i < c.loads.size(); ++i) {
      const std::string at = where + ".loads[" + std::to_string(i) + "]";
      Finite(c.loads[i].dZ, at);
      Finite(c.loads[i].f[0], at);
      Finite(c.loads[i].f[1], at);
    }
    Finite(c.reaction[0], where + ".reaction");
    Finite(c.reaction[1], where + ".reaction");
    const CcxStoryCuts cuts = CcxCutStories(in, levels, c.forces, where);
    const auto& shear = cuts.shear;
    for (const CcxStoryCuts::Level& cut : cuts.levels) {
      const double level = cut.dLevel;
      const double* cross = cut.cross;
      const double* shares = cut.shares;
      const double size = cut.size;
      double load[2] = {};
      // A load at the floor itself is not above the cut, so it goes to the story below, as the
      // masses do.
      for (const auto& l : c.loads)
        if (l.dZ > level + kCcxCutAbove) {
          load[0] += l.f[0];
          load[1] += l.f[1];
        }
      const double base[2] = {-c.reaction[0], -c.reaction[1]};
      // Exact comparison is sound, since the cut's level is a copy of the map's key. Only at the
      // lowest cut must the shear balance the reactions.
      const bool bLowest = level == levels.begin()->first;
      // Found by exact value, so the case's floor entries must use the very levels CcxStoryLevels
      // returns.
      const auto floor = c.floor.find(level);
      // The relative part follows the largest of the loads above, the reactions at the lowest cut,
      // a tenth of the summed member forces and the floor value. The printed part allows for
      // rounded member forces, and 1e-9 keeps a case without load from failing on noise.
      const double tol = kCcxStoryTolerance * std::max({std::hypot(load[0], load[1]),
                                                         bLowest ? std::hypot(base[0], base[1]) : 0.0, 0.1 * size,
                                                         floor == c.floor.end() ? 0.0 : floor->second[0]}) +
                         kCcxStoryPrinted * cut.printed + 1e-9;
      const std::string at = CcxCutPlace(where, cut);
      // Comparing the shares with all crossing members first tells a wrongly assigned member apart
      // from a real imbalance with the loads.
      if (std::hypot(shares[0] - cross[0], shares[1] - cross[1]) > tol)
        Refuse(at, "its columns, walls and braces carry " + Pair(shares) + ", the members crossing its bottom " +
                       Pair(cross));
      if (std::hypot(cross[0] - load[0], cross[1] - load[1]) > tol)
        Refuse(at, "the members crossing its bottom carry " + Pair(cross) + ", the loads above it are " + Pair(load));
      if (bLowest && std::hypot(cross[0] - base[0], cross[1] - base[1]) > tol)
        Refuse(at, "the lowest story's shear " + Pair(cross) + " is not the opposite of the reactions " +
                       Pair(c.reaction));
    }
    nlohmann::json rowsV = nlohmann::json::array(), rowsW = nlohmann::json::array();
    for (const auto& [key, v] : shear) {
      // The key comes first, then the six shares, the layout that Rows in CcxStiffnessChecks.cpp
      // reads back.
      nlohmann::json row = nlohmann::json::array({key});
      for (double d : v) row.push_back(d);
      rowsV.push_back(std::move(row));
      rowsW.push_back(nlohmann::json::array({key, weight[key]}));
    }
    cases.push_back({{"type", 1}, {"key", nCase}, {"shear", std::move(rowsV)}, {"weight", std::move(rowsW)}});
  }
  nlohmann::json block = nlohmann::json::object();
  // An intensity of 0 means none was given, and the entry is left out.
  if (in.dIntensity != 0.0) block["intensity"] = in.dIntensity;
  std::vector<unsigned> base;
  for (const auto& [key, s] : stories)
    if (s->bBase) base.push_back(key);
  if (!base.empty()) block["base"] = base;
  block["cases"] = std::move(cases);
  return block;
}
