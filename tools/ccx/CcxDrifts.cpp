/*
 * Computes story drifts from node displacements and stores them in a results entry.
 * CcxDriftInputOf gathers the stories, the vertical lines and the static displacements, changing
 * database keys to node numbers on the way. CcxDriftRows groups the line ends by module and level
 * and turns each case into rows, and CcxMergeStoryRows files those rows under the case's type and
 * key. Input that breaks a rule of CcxDriftRows ends in an exception from Refuse, so the caller
 * gets no partial rows.
 */
#include "CcxDrifts.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>

#include "zyn_db.h"

namespace {

[[noreturn]] void Refuse(const std::string& where, const std::string& why) {
  throw std::runtime_error(where + ": " + why);
}

void Finite(double d, const std::string& where) {
  if (!std::isfinite(d)) Refuse(where, "not a finite number");
}

// Two levels within this are one level (m).
constexpr double kLevelTolerance = 1e-6;
// A second form may fall short of the first by this much of the first
// (the sums' rounding), no more.
constexpr double kFormTolerance = 1e-9;

// The nodes at a level of a module: the line ends there, each once.
using LevelKey = std::pair<unsigned, double>;
// Compares modules exactly and levels with the tolerance, so 3.2 and 3.2000004 in one module find
// the same map entry, while equal levels of two modules stay apart. The level inserted first
// remains the key.
struct LevelLess {
  bool operator()(const LevelKey& a, const LevelKey& b) const {
    if (a.first != b.first) return a.first < b.first;
    return a.second < b.second - kLevelTolerance;
  }
};

}  // namespace

std::map<unsigned, nlohmann::json> CcxDriftRows(const CcxDriftInput& in) {
  std::map<unsigned, const CcxDriftInput::Story*> stories;
  for (size_t i = 0; i < in.stories.size(); ++i) {
    const auto& s = in.stories[i];
    const std::string where = "stories[" + std::to_string(i) + "]";
    Finite(s.dLevel, where + ".level");
    Finite(s.dHeight, where + ".height");
    if (!(s.dHeight > 0)) Refuse(where, "story " + std::to_string(s.nKey) + " has no height");
    if (!stories.emplace(s.nKey, &s).second) Refuse(where, "story " + std::to_string(s.nKey) + " given twice");
  }
  auto levelOf = [&](unsigned nNode, const std::string& where) {
    auto it = in.levels.find(nNode);
    if (it == in.levels.end()) Refuse(where, "node " + std::to_string(nNode) + " has no level");
    Finite(it->second, where + ".level");
    return it->second;
  };
  // Keyed by module and not by story, so the top of one story and the bottom of the next share one
  // set of nodes. The set keeps a node where several lines meet from weighing more than once in
  // the mean.
  std::map<LevelKey, std::set<unsigned>, LevelLess> levelNodes;
  std::map<unsigned, std::vector<const CcxDriftInput::Line*>> storyLines;
  for (size_t i = 0; i < in.lines.size(); ++i) {
    const auto& l = in.lines[i];
    const std::string where = "lines[" + std::to_string(i) + "]";
    auto st = stories.find(l.nStory);
    if (st == stories.end()) Refuse(where, "story " + std::to_string(l.nStory) + " is not among the stories");
    levelNodes[{st->second->nMdul, levelOf(l.nBottom, where)}].insert(l.nBottom);
    levelNodes[{st->second->nMdul, levelOf(l.nTop, where)}].insert(l.nTop);
    storyLines[l.nStory].push_back(&l);
  }

  std::map<unsigned, nlohmann::json> out;
  for (const auto& [nCase, disp] : in.cases) {
    const std::string where = "cases[" + std::to_string(nCase) + "]";
    // The init capture is there because C++17 lets no lambda capture a structured binding
    // directly.
    auto u = [&, &disp = disp](unsigned nNode) -> const std::array<double, 2>& {
      auto it = disp.find(nNode);
      if (it == disp.end()) Refuse(where + ".node " + std::to_string(nNode), "no displacement");
      for (double d : it->second) Finite(d, where + ".node " + std::to_string(nNode));
      return it->second;
    };
    auto mean = [&](const std::set<unsigned>& nodes, int d) {
      double sum = 0;
      for (unsigned n : nodes) sum += u(n)[d];
      return sum / (double)nodes.size();
    };
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& [nStory, lines] : storyLines) {
      const CcxDriftInput::Story& s = *stories.at(nStory);
      // The top level is a computed sum, which need not equal a node's stored level to the last
      // bit; the tolerance in LevelLess still finds it.
      auto top = levelNodes.find({s.nMdul, s.dLevel + s.dHeight});
      auto bottom = levelNodes.find({s.nMdul, s.dLevel});
      // Without line ends at both levels there is no mean to subtract, so the story gets no row in
      // place of a zero drift.
      if (top == levelNodes.end() || bottom == levelNodes.end()) continue;
      double first[2], second[2] = {0, 0};
      for (int d = 0; d < 2; ++d) first[d] = mean(top->second, d) - mean(bottom->second, d);
      // The lines standing on the story's bottom and reaching its top.
      bool any = false;
      for (const CcxDriftInput::Line* l : lines) {
        // A line that runs past the story, such as a column two stories high, is left out of the
        // second form, though its end still counts in the mean of the level it lies on.
        if (!top->second.count(l->nTop) || !bottom->second.count(l->nBottom)) continue;
        any = true;
        for (int d = 0; d < 2; ++d) {
          const double dd = u(l->nTop)[d] - u(l->nBottom)[d];
          // Compares sizes but keeps the sign: line drifts of 0.004 and -0.006 give -0.006. X and
          // Y are chosen separately and may come from different lines.
          if (std::fabs(dd) > std::fabs(second[d])) second[d] = dd;
        }
      }
      if (!any) continue;
      for (int d = 0; d < 2; ++d)
        if (in.bFormCheck && std::fabs(second[d]) < std::fabs(first[d]) * (1 - kFormTolerance))
          Refuse(where + ".story " + std::to_string(nStory),
                 std::string("the largest line drift in ") + (d ? "Y" : "X") + " is below the mean drift");
      rows.push_back({nStory, first[0], first[1], second[0], second[1]});
    }
    if (!rows.empty()) out[nCase] = std::move(rows);
  }
  return out;
}

CcxDriftInput CcxDriftInputOf(const DB_CDataBase& db, const nlohmann::json& entry) {
  CcxDriftInput in;
  for (const auto& [key, s] : db.Get<CClassStor>()->GetRecords())
    in.stories.push_back({key, s.nMdulK, s.dLevel, s.dHeight});
  const CClassPont* pont = db.Get<CClassPont>();
  std::map<UINT, T_PONT_D> pos;
  // Caches positions by key; references into a std::map survive later insertions, so several
  // results of at can be used side by side.
  auto at = [&](UINT nKey) -> const T_PONT_D& {
    auto it = pos.find(nKey);
    if (it == pos.end()) it = pos.emplace(nKey, pont->Get3DPos(nKey)).first;
    return it->second;
  };
  auto number = [&](UINT nKey) {
    const T_PONT_D* p = pont->Find(nKey);
    return p ? p->nNo : 0u;
  };
  auto addLine = [&](UINT nStory, UINT a, UINT b) {
    // CcxDriftRows takes the first node as the bottom, whatever order the member lists its ends
    // in.
    if (at(a).dZ > at(b).dZ) std::swap(a, b);
    const unsigned na = number(a), nb = number(b);
    in.lines.push_back({nStory, na, nb});
    in.levels[na] = at(a).dZ;
    in.levels[nb] = at(b).dZ;
    in.plan[na] = {at(a).dX, at(a).dY};
    in.plan[nb] = {at(b).dX, at(b).dY};
  };
  for (const auto& [key, m] : db.Get<CClassMemb>()->GetRecords()) {
    const auto& nodes = m.aNodeK;
    if ((CClassMemb::IsColumn(m.nType) || m.nType == MT_WALLCOLUMN) && nodes.size() == 2) {
      addLine(m.nStorK, nodes[0], nodes[1]);
    } else if (CClassMemb::IsWall(m.nType) && nodes.size() == 4) {
      // Its two vertical edges: each lower corner with the upper corner
      // above it.
      std::vector<UINT> c(nodes.begin(), nodes.end());
      // After sorting by height, c[0] and c[1] are the lower corners, c[2] and c[3] the upper
      // ones.
      std::sort(c.begin(), c.end(), [&](UINT a, UINT b) { return at(a).dZ < at(b).dZ; });
      for (int k = 0; k < 2; ++k) {
        // Distance in plan only: for a lower corner at X 0 and upper corners at X 0 and X 6, the
        // distances are 0 and 6, and the first is taken.
        auto dist = [&](UINT t) { return std::hypot(at(t).dX - at(c[k]).dX, at(t).dY - at(c[k]).dY); };
        addLine(m.nStorK, c[k], dist(c[2]) <= dist(c[3]) ? c[2] : c[3]);
      }
    }
  }
  for (const auto& c : entry.at("cases")) {
    if (c.value("type", 0) != 1 || !c.contains("disp")) continue;
    auto& disp = in.cases[c.at("key").get<unsigned>()];
    for (const auto& row : c.at("disp"))
      disp[row.at(0).get<unsigned>()] = {row.at(1).get<double>(), row.at(2).get<double>()};
  }
  return in;
}

void CcxMergeDrifts(nlohmann::json& entry, const std::map<unsigned, nlohmann::json>& rows) {
  CcxMergeStoryRows(entry, "drift", rows);
}

void CcxMergeStoryRows(nlohmann::json& entry, const char* pszName, const std::map<unsigned, nlohmann::json>& rows,
                       int nType) {
  nlohmann::json& block = entry["stories"];
  if (!block.is_object()) block = nlohmann::json::object();
  nlohmann::json& cases = block["cases"];
  if (!cases.is_array()) cases = nlohmann::json::array();
  for (const auto& [nCase, r] : rows) {
    auto it = std::find_if(cases.begin(), cases.end(), [&, nCase = nCase](const nlohmann::json& c) {
      return c.value("type", 0) == nType && c.value("key", 0u) == nCase;
    });
    // A new case entry is appended and the iterator taken afresh, since push_back may move the
    // array's elements.
    if (it == cases.end()) {
      cases.push_back({{"type", nType}, {"key", nCase}});
      it = cases.end() - 1;
    }
    (*it)[pszName] = r;
  }
}
