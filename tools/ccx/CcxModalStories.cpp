#include "CcxModalStories.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "CcxHistoryStories.h"
#include "CcxModalResponse.h"
#include "CcxStories.h"
#include "CcxStoryDeck.h"

using nlohmann::json;

namespace {

[[noreturn]] void Refuse(const std::string& where, const std::string& why) { throw std::runtime_error(where + ": " + why); }

// Two levels within this are one level (m), as the drift step takes them.
constexpr double kLevelTolerance = 1e-6;

// Per mode, the rows of one quantity of a per-mode block: mode index ->
// story -> its components.
using ModeRows = std::vector<std::map<unsigned, std::vector<double>>>;

ModeRows RowsOf(const json& block, const char* name, size_t nModes) {
  ModeRows out(nModes);
  for (const json& c : block.at("cases")) {
    const size_t m = c.at("key").get<size_t>() - 1;
    for (const json& row : c.value(name, json::array())) {
      std::vector<double> v;
      for (size_t k = 1; k < row.size(); ++k) v.push_back(row[k].get<double>());
      out.at(m)[row[0].get<unsigned>()] = std::move(v);
    }
  }
  return out;
}

// Each component's CQC over the modes, the modes' values weighted by their
// peak coordinates; then in each group of nParts components (followed, when
// bTotal, by their total) the parts scaled to add up to the CQC of the
// modes' totals (their sums of the parts without one).
json Combined(const ModeRows& rows, const CcxCqc& cqc, const std::vector<double>& peak, int nParts, bool bTotal) {
  json out = json::array();
  for (const auto& [story, v0] : rows.front()) {
    std::vector<double> r(v0.size()), a(rows.size());
    for (size_t k = 0; k < v0.size(); ++k) {
      for (size_t m = 0; m < rows.size(); ++m) a[m] = peak[m] * rows[m].at(story).at(k);
      r[k] = cqc(a);
    }
    const size_t group = (size_t)nParts + (bTotal ? 1 : 0);
    for (size_t g = 0; g + group <= v0.size(); g += group) {
      for (size_t m = 0; m < rows.size(); ++m) {
        const std::vector<double>& v = rows[m].at(story);
        a[m] = 0;
        if (bTotal) a[m] = peak[m] * v.at(g + nParts);
        else
          for (int p = 0; p < nParts; ++p) a[m] += peak[m] * v.at(g + p);
      }
      const double whole = cqc(a);
      double parts = 0;
      for (int p = 0; p < nParts; ++p) parts += r[g + p];
      for (int p = 0; p < nParts; ++p) r[g + p] = parts > 0 ? r[g + p] * whole / parts : 0.0;
      if (bTotal) r[g + nParts] = whole;
    }
    json row = json::array({story});
    for (double d : r) row.push_back(d);
    out.push_back(std::move(row));
  }
  return out;
}

// Sets each mode's floors of the story and overturning checks (the mode is
// case m + 1): at each level the largest share of its loads' shear (and
// moment) above the cut that any mode brings into a case, over this mode's
// own share (its peak coordinate), the tighter of the two cases. The mode
// that governs a level keeps its own size; a mode the cases hardly take is
// held to what it changes in them, not to its own forces (a local mode's
// member forces need not balance its loads as closely as a sway's).
void SetFloors(CcxOverturningInput& otm, const std::vector<std::array<double, 2>>& peak) {
  const size_t M = peak.size();
  for (const auto& [level, keys] : CcxStoryLevels(otm.story)) {
    const double cut = level + kCcxCutAbove;
    // Per mode the size of its loads' shear and overturning moment above
    // the cut, the moment about their mean position at the level.
    std::vector<std::array<double, 2>> own(M);
    for (size_t m = 0; m < M; ++m) {
      const auto it = otm.loads.find((unsigned)m + 1);
      if (it == otm.loads.end()) continue;
      double c[2] = {0, 0}, v[2] = {0, 0}, mo[2] = {0, 0};
      int n = 0;
      for (const auto& l : it->second)
        if (l.p[2] > cut) c[0] += l.p[0], c[1] += l.p[1], ++n;
      if (n) c[0] /= n, c[1] /= n;
      for (const auto& l : it->second)
        if (l.p[2] > cut)
          for (int d = 0; d < 2; ++d) {
            v[d] += l.f[d];
            mo[d] += (l.p[2] - level) * l.f[d] - (l.p[d] - c[d]) * l.f[2];
          }
      own[m] = {std::hypot(v[0], v[1]), std::hypot(mo[0], mo[1])};
    }
    for (int k = 0; k < 2; ++k) {
      double big[2] = {0, 0};
      for (int d = 0; d < 2; ++d)
        for (size_t m = 0; m < M; ++m) big[d] = std::max(big[d], std::fabs(peak[m][d]) * own[m][k]);
      for (size_t m = 0; m < M; ++m) {
        double f = 0;
        bool any = false;
        for (int d = 0; d < 2; ++d)
          if (peak[m][d] != 0) {
            const double g = big[d] / std::fabs(peak[m][d]);
            f = any ? std::min(f, g) : g;
            any = true;
          }
        otm.story.cases[(unsigned)m + 1].floor[level][k] = f;
      }
    }
  }
}

}  // namespace

json CcxModalStoryBlock(const CcxModalStoryInput& in) {
  const size_t M = in.omega.size();
  if (M == 0 || in.peak.size() != M || in.otm.story.cases.size() != M || in.otm.loads.size() != M ||
      in.drift.cases.size() != M)
    Refuse("spectrum stories", std::to_string(M) + " modes, " + std::to_string(in.otm.story.cases.size()) +
                                   " of member forces, " + std::to_string(in.drift.cases.size()) + " of shapes");
  // Each mode as a static case of the story, overturning and drift steps,
  // with their checks: its inertia forces are its loads.
  CcxOverturningInput modes = in.otm;
  SetFloors(modes, in.peak);
  json shear, otm;
  std::map<unsigned, json> drift;
  try {
    shear = CcxStoryBlock(modes.story);
    otm = CcxOverturningBlock(modes);
    drift = CcxDriftRows(in.drift);
  } catch (const std::runtime_error& e) {
    // The steps name a case "case 3" or "cases[3]": here it is a mode.
    std::string why = e.what();
    if (why.rfind("case ", 0) == 0) why = "mode " + why.substr(5);
    else if (why.rfind("cases[", 0) == 0) {
      const size_t end = why.find(']');
      if (end != std::string::npos) why = "mode " + why.substr(6, end - 6) + why.substr(end + 1);
    }
    throw std::runtime_error(why);
  }
  const ModeRows shears = RowsOf(shear, "shear", M), moments = RowsOf(otm, "otm", M);
  ModeRows firsts(M);
  for (const auto& [m, rows] : drift)
    for (const json& row : rows) firsts.at(m - 1)[row[0].get<unsigned>()] = {row[1].get<double>(), row[2].get<double>()};
  for (size_t m = 1; m < M; ++m)
    if (firsts[m].size() != firsts[0].size()) Refuse("mode " + std::to_string(m + 1), "drifts of other stories");
  // The lines standing on their story's bottom and reaching its top.
  std::map<unsigned, const CcxDriftInput::Story*> stories;
  for (const auto& s : in.drift.stories) stories[s.nKey] = &s;
  std::map<unsigned, std::vector<const CcxDriftInput::Line*>> lines;
  for (const auto& l : in.drift.lines) {
    const auto& s = *stories.at(l.nStory);
    if (std::fabs(in.drift.levels.at(l.nBottom) - s.dLevel) <= kLevelTolerance &&
        std::fabs(in.drift.levels.at(l.nTop) - s.dLevel - s.dHeight) <= kLevelTolerance)
      lines[l.nStory].push_back(&l);
  }

  const CcxCqc cqc(in.omega);
  json cases = json::array();
  for (int d = 0; d < 2; ++d) {
    std::vector<double> peak(M), a(M);
    for (size_t m = 0; m < M; ++m) peak[m] = in.peak[m][d];
    json weight = json::array();
    for (const json& c : shear.at("cases"))
      if (c.at("key") == 1) weight = c.at("weight");
    json drifts = json::array();
    for (const auto& [story, f0] : firsts[0]) {
      double first[2], second[2] = {0, 0};
      for (int k = 0; k < 2; ++k) {
        for (size_t m = 0; m < M; ++m) a[m] = peak[m] * firsts[m].at(story).at(k);
        first[k] = cqc(a);
      }
      for (const CcxDriftInput::Line* l : lines[story])
        for (int k = 0; k < 2; ++k) {
          for (size_t m = 0; m < M; ++m) {
            const auto& u = in.drift.cases.at((unsigned)m + 1);
            a[m] = peak[m] * (u.at(l->nTop)[k] - u.at(l->nBottom)[k]);
          }
          second[k] = std::max(second[k], cqc(a));
        }
      for (int k = 0; k < 2; ++k) second[k] = std::max(second[k], first[k]);
      drifts.push_back({story, first[0], first[1], second[0], second[1]});
    }
    cases.push_back({{"type", 4},
                     {"key", d + 1},
                     {"shear", Combined(shears, cqc, peak, 3, false)},
                     {"weight", std::move(weight)},
                     {"otm", Combined(moments, cqc, peak, 2, true)},
                     {"drift", std::move(drifts)}});
  }
  return {{"cases", std::move(cases)}};
}

BOOL CcxAddModalStories(DB_CDataBase& db, const CcxDeck& deck, json& entry, const CcxHistoryRuns& runs,
                           CString& strError) {
  const CcxSpectrumInput& sp = runs.spectrum;
  if (sp.modes.empty() || sp.modes.front().memb.empty() || sp.modes.front().reac.empty()) return TRUE;
  CcxModalStoryInput in;
  const json none = {{"cases", json::array()}};
  if (!CcxOverturningInputOf(db, deck, none, in.otm, strError)) return FALSE;
  in.drift = CcxDriftInputOf(db, none);
  in.drift.bFormCheck = false;
  for (size_t m = 0; m < sp.modes.size(); ++m) {
    const auto& md = sp.modes[m];
    const unsigned key = (unsigned)m + 1;
    in.omega.push_back(md.dOmega);
    in.peak.push_back({CcxPeakModalCoordinate(md.dOmega, md.part[0]), CcxPeakModalCoordinate(md.dOmega, md.part[1])});
    CcxStoryInput::Case& c = in.otm.story.cases[key];
    for (const auto& [nMemb, v] : md.memb) {
      if (v.size() != 54) {
        strError.Format("stories.spectrum: mode %zu, member %u: %zu section forces, not 54", m + 1, nMemb, v.size());
        return FALSE;
      }
      CcxStoryInput::Stations& st = c.forces[nMemb];
      for (size_t k = 0; k < 54; ++k) st[k / 6][k % 6] = v[k];
    }
    // The mode's inertia forces w^2 m phi are the loads its shape balances.
    auto& loads = in.otm.loads[key];
    for (const auto& [n, mass] : sp.mass) {
      auto u = md.shape.find(n);
      if (u == md.shape.end()) continue;
      const CcxVec& p = sp.pos.at(n);
      CcxOverturningInput::Load l;
      for (int k = 0; k < 3; ++k) {
        l.p[k] = p[k];
        l.f[k] = mass * md.dOmega * md.dOmega * u->second[k];
      }
      loads.push_back(l);
      c.loads.push_back({p[2], {l.f[0], l.f[1]}});
    }
    for (const auto& [n, r] : md.reac) {
      c.reaction[0] += r[0];
      c.reaction[1] += r[1];
    }
    auto& shape = in.drift.cases[key];
    for (const auto& [n, level] : in.drift.levels) {
      auto u = md.shape.find((int)n);
      if (u != md.shape.end()) shape[n] = {u->second[0], u->second[1]};
    }
  }
  try {
    CcxMergeStories(entry, CcxModalStoryBlock(in));
  } catch (const std::runtime_error& e) {
    strError = CString(std::string("stories.spectrum: ") + e.what());
    return FALSE;
  }
  return TRUE;
}
