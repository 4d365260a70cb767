/*
 * Turns each case's member station forces into overturning moments per story and checks them
 * against the applied loads. CcxAddOverturning drives the step: CcxOverturningInputOf gathers the
 * members, plan positions and loads, CcxOverturningBlock computes the rows, and the result is
 * merged into the entry. Within a level, the members and the loads take their moments about one
 * shared centre, so their sums can be compared directly. Failed checks travel as
 * std::runtime_error up to CcxAddOverturning, which turns them into FALSE and a message.
 */
#include "CcxOverturning.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "CcxStoryDeck.h"
#include "zyn_db.h"

using nlohmann::json;

namespace {

[[noreturn]] void Refuse(const std::string& where, const std::string& why) { throw std::runtime_error(where + ": " + why); }

void Finite(double d, const std::string& where) {
  if (!std::isfinite(d)) Refuse(where, "not a finite number");
}

std::string Pair(const double v[2]) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.6g, %.6g)", v[0], v[1]);
  return buf;
}

// The overturning moments (X, Y) of a force f and moment m acting at p
// about c: X the moment about the global Y axis, Y the one about -X.
void AddMoment(const double p[3], const double c[3], const double f[3], const double m[3], double out[2]) {
  // Adds to out, so callers start from zero. A force of 10 along +X acting 3 above c gives X = 30;
  // a downward force of 10 at 2 along +X from c gives X = 20.
  const double r[3] = {p[0] - c[0], p[1] - c[1], p[2] - c[2]};
  out[0] += m[1] + r[2] * f[0] - r[0] * f[2];
  out[1] += -m[0] - r[1] * f[2] + r[2] * f[1];
}

// One member's force and moment at its lower cut point in global axes:
// what the part above puts on the part below.
void CutForce(const CcxStoryInput::Member& m, const CcxStoryInput::Stations& st, double f[3], double mo[3],
              const std::string& where) {
  // The lower end is station 0 when the member runs up from i, else station 8. In the second case
  // the upper part lies on the i side, so the sign flips to keep the action of the part above on
  // the part below.
  const bool bUp = m.dZi <= m.dZj;
  const auto& s = st[bUp ? 0 : 8];
  const double sign = bUp ? 1.0 : -1.0;
  for (double d : s) Finite(d, where);
  for (int d = 0; d < 3; ++d) {
    f[d] = sign * (s[0] * m.axes[0][d] + s[1] * m.axes[1][d] + s[2] * m.axes[2][d]);
    mo[d] = sign * (s[3] * m.axes[0][d] + s[4] * m.axes[1][d] + s[5] * m.axes[2][d]);
  }
}

}  // namespace

json CcxOverturningBlock(const CcxOverturningInput& in) {
  std::map<unsigned, const CcxStoryInput::Member*> members;
  for (const auto& m : in.story.members) {
    if (!in.at.count(m.nKey)) Refuse("member " + std::to_string(m.nKey), "no position");
    for (double d : in.at.at(m.nKey)) Finite(d, "member " + std::to_string(m.nKey) + ".at");
    members.emplace(m.nKey, &m);
  }
  const auto levels = CcxStoryLevels(in.story);
  json cases = json::array();
  for (const auto& [nCase, c] : in.story.cases) {
    const std::string where = "case " + std::to_string(nCase);
    // Checked before any members.at() below: that would throw std::out_of_range, which is no
    // std::runtime_error and would pass CcxAddOverturning's catch.
    for (const auto& [nMemb, st] : c.forces)
      if (!members.count(nMemb)) Refuse(where + ".member " + std::to_string(nMemb), "not among the members");
    const auto itLoads = in.loads.find(nCase);
    const std::vector<CcxOverturningInput::Load> none;
    const auto& loads = itLoads == in.loads.end() ? none : itLoads->second;
    for (size_t i = 0; i < loads.size(); ++i)
      for (int d = 0; d < 3; ++d) {
        const std::string at = where + ".loads[" + std::to_string(i) + "]";
        Finite(loads[i].p[d], at);
        Finite(loads[i].f[d], at);
        Finite(loads[i].m[d], at);
      }
    json rows = json::array();
    for (const auto& [level, keys] : levels) {
      // Just above the level, so columns ending at it stay out and those starting from it cross. A
      // horizontal member never crosses, its two ends being on the same side.
      const double cut = level + kCcxCutAbove;
      auto crosses = [&](const CcxStoryInput::Member& m) { return std::min(m.dZi, m.dZj) < cut && std::max(m.dZi, m.dZj) > cut; };
      // The init capture of keys is needed because C++17 lambdas cannot capture a structured
      // binding by name.
      auto own = [&, &keys = keys](const CcxStoryInput::Member& m) { return std::find(keys.begin(), keys.end(), m.nStory) != keys.end(); };
      // The centre: the mean plan position of the level's stories' own
      // columns, walls and braces crossing the cut (of every crossing
      // member when none is), at the level.
      double centre[3] = {0, 0, level};
      int n = 0;
      // The second pass runs only when the first found nothing, and then takes every crossing
      // member.
      for (int pass = 0; pass < 2 && n == 0; ++pass)
        for (const auto& [nMemb, st] : c.forces) {
          const auto& m = *members.at(nMemb);
          if (!crosses(m) || (pass == 0 && (!own(m) || CcxStoryShareOf(m.nType) < 0))) continue;
          centre[0] += in.at.at(nMemb)[0];
          centre[1] += in.at.at(nMemb)[1];
          ++n;
        }
      if (n) centre[0] /= n, centre[1] /= n;
      // Per story: frame, wall, every own member; the level: every member
      // crossing and the summed sizes of their moments.
      std::map<unsigned, std::array<double, 6>> story;
      // Zero rows first, so a story without crossing members still gets its row.
      for (unsigned key : keys) story[key] = {};
      double cross[2] = {}, size = 0.0;
      for (const auto& [nMemb, st] : c.forces) {
        const auto& m = *members.at(nMemb);
        if (!crosses(m)) continue;
        double f[3], mo[3], otm[2] = {};
        CutForce(m, st, f, mo, where + ".member " + std::to_string(nMemb));
        // The lower end, matching the station CutForce reads and the plan position in `at`.
        const double p[3] = {in.at.at(nMemb)[0], in.at.at(nMemb)[1], m.dZi <= m.dZj ? m.dZi : m.dZj};
        AddMoment(p, centre, f, mo, otm);
        cross[0] += otm[0];
        cross[1] += otm[1];
        // Sizes do not cancel: two columns with +500 and -500 add 0 to cross but 1000 to size.
        size += std::hypot(otm[0], otm[1]);
        if (!own(m)) continue;
        auto& row = story[m.nStory];
        const int share = CcxStoryShareOf(m.nType);
        for (int d = 0; d < 2; ++d) {
          // Row layout is X frame, wall, total at 0 to 2 and Y at 3 to 5: a wall's Y moment goes
          // to 4 and 5. A negative share enters the total alone.
          if (share >= 0) row[3 * d + (share == 1 ? 1 : 0)] += otm[d];
          row[3 * d + 2] += otm[d];
        }
      }
      double load[2] = {};
      // Loads at nodes on the level itself lie below the cut and are left out; only a bCut load
      // counts there.
      for (const auto& l : loads)
        if (l.bCut ? std::fabs(l.p[2] - level) < kCcxCutAbove : l.p[2] > cut) AddMoment(l.p, centre, l.f, l.m, load);
      double total[2] = {}, own2[2] = {};
      for (const auto& [key, row] : story)
        for (int d = 0; d < 2; ++d) {
          total[d] += row[3 * d + 2];
          own2[d] += row[3 * d] + row[3 * d + 1];
        }
      const auto floor = c.floor.find(level);
      // With loads of 1000, size 4000 and no floor entry, this is 0.02 * max(1000, 400) = 20. The
      // 1e-9 absorbs rounding when all is near zero.
      const double tol = kCcxOverturningTolerance * std::max({std::hypot(load[0], load[1]), 0.1 * size,
                                                               floor == c.floor.end() ? 0.0 : floor->second[1]}) +
                         1e-9;
      CcxStoryCuts::Level place{level, keys, {}, {}, 0.0};
      const std::string at = CcxCutPlace(where, place);
      // The three checks form a chain: frames and walls, own members, all crossing members, loads.
      // The first break throws, and no rows of any case are returned.
      if (std::hypot(own2[0] - total[0], own2[1] - total[1]) > tol)
        Refuse(at, "its frames and walls carry the overturning moments " + Pair(own2) + ", its members " + Pair(total));
      if (std::hypot(total[0] - cross[0], total[1] - cross[1]) > tol)
        Refuse(at, "its members carry the overturning moments " + Pair(total) + ", all members crossing its bottom " +
                       Pair(cross));
      if (std::hypot(cross[0] - load[0], cross[1] - load[1]) > tol)
        Refuse(at, "the members crossing its bottom carry the overturning moments " + Pair(cross) +
                       ", the loads above it make " + Pair(load));
      for (const auto& [key, row] : story) {
        json r = json::array({key});
        for (double d : row) r.push_back(d);
        rows.push_back(std::move(r));
      }
    }
    // Rows were gathered level by level; readers get them by story key.
    std::sort(rows.begin(), rows.end(), [](const json& a, const json& b) { return a[0] < b[0]; });
    cases.push_back({{"type", 1}, {"key", nCase}, {"otm", std::move(rows)}});
  }
  return {{"cases", std::move(cases)}};
}

BOOL CcxOverturningInputOf(DB_CDataBase& db, const CcxDeck& deck, const json& entry, CcxOverturningInput& in,
                           CString& strError) {
  in = CcxOverturningInput();
  // Must come first: the load loop below keeps only cases found in in.story.cases.
  if (!CcxStoryInputOf(db, deck, entry, in.story, strError)) return FALSE;
  const auto& pos = deck.Positions();
  for (const CcxFrame& f : deck.Frames()) {
    const CcxVec& i = pos.at(f.nodes.front());
    const CcxVec& j = pos.at(f.nodes.back());
    // A tie goes to i, as in CutForce, so position and station belong to the same end.
    const CcxVec& lower = i[2] <= j[2] ? i : j;
    in.at[(unsigned)f.nNo] = {lower[0], lower[1]};
  }
  for (const CcxWall& w : deck.Walls()) in.at[(unsigned)w.nNo] = {w.bottom[0], w.bottom[1]};
  for (const CcxStaticCase& sc : deck.StaticCases()) {
    if (!in.story.cases.count(sc.nStldKey)) continue;
    auto& loads = in.loads[sc.nStldKey];
    // A null f or m becomes zeros, so a node with both a force and a moment gives two entries.
    auto add = [&](int n, const CcxVec* f, const CcxVec* m) {
      CcxOverturningInput::Load l;
      for (int d = 0; d < 3; ++d) {
        l.p[d] = pos.at(n)[d];
        l.f[d] = f ? (*f)[d] : 0.0;
        l.m[d] = m ? (*m)[d] : 0.0;
      }
      loads.push_back(l);
    };
    for (const auto& [n, f] : sc.loads) add(n, &f, nullptr);
    for (const auto& [n, m] : sc.moments) add(n, nullptr, &m);
    for (const CcxWall& w : deck.Walls())
      if (const auto* weight = sc.WallWeight(w.nKey)) {
        CcxOverturningInput::Load l;
        l.bCut = true;
        for (int d = 0; d < 3; ++d) {
          l.p[d] = w.bottom[d];
          l.f[d] = (*weight)[0][d];
        }
        loads.push_back(l);
      }
  }
  return TRUE;
}

BOOL CcxAddOverturning(DB_CDataBase& db, const CcxDeck& deck, json& entry, CString& strError) {
  CcxOverturningInput in;
  if (!CcxOverturningInputOf(db, deck, entry, in, strError)) return FALSE;
  if (in.story.cases.empty()) return TRUE;
  try {
    // The block is complete and checked before the merge starts, so a refused check leaves the
    // entry as it was.
    CcxMergeStories(entry, CcxOverturningBlock(in));
  } catch (const std::runtime_error& e) {
    strError = CString(std::string("stories.otm: ") + e.what());
    return FALSE;
  }
  return TRUE;
}
