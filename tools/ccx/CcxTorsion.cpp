#include "CcxTorsion.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "CPostRegularity.h"
#include "CPostStoryInfo.h"
#include "CcxModalResponse.h"
#include "zyn_db.h"

namespace {

[[noreturn]] void Refuse(const std::string& where, const std::string& why) {
  throw std::runtime_error(where + ": " + why);
}

// Two levels, or two plan coordinates, within this are one (m).
constexpr double kTolerance = 1e-6;
// The largest line drift may differ from the drift step's second form by
// this share of it (the two are made from the same numbers).
constexpr double kSameDrift = 1e-9;
// A spectrum case's combined displacement may differ from the stored one by
// this share of the larger (the shapes as stored against those the case
// was combined from).
constexpr double kSameDisplacement = 0.005;

// A level's rigid in-plane motion fitted to its nodes' displacements:
// u = a - t (y - yc), v = b + t (x - xc), least squares; t = 0 for nodes on
// one point.
struct RigidFit {
  double xc = 0, yc = 0, a = 0, b = 0, t = 0;
  std::array<double, 2> At(double x, double y) const { return {a - t * (y - yc), b + t * (x - xc)}; }
};

// A case's response: its modes' displacements and their correlations; a
// static case is one mode of its own displacements, whose sizes are then
// the plain sizes.
struct Response {
  std::vector<const CcxTorsionInput::NodeDisp*> modes;
  const std::vector<std::vector<double>>* rho = nullptr;
  // The size of a quantity from its modal values.
  double Size(const std::vector<double>& r) const {
    if (!rho) return std::fabs(r[0]);
    double s = 0;
    for (size_t i = 0; i < r.size(); ++i)
      for (size_t j = 0; j < r.size(); ++j) s += (*rho)[i][j] * r[i] * r[j];
    return std::sqrt(std::max(s, 0.0));
  }
};

// The rows of one case; pSecond (static cases) the drift step's second
// forms by story, which the largest line drifts must equal; pDisp
// (spectrum cases) the stored displacement magnitudes the top nodes' sizes
// must equal.
nlohmann::json CaseRows(const CcxTorsionInput& in, const std::string& where, const Response& resp,
                        const std::map<unsigned, std::array<double, 2>>* pSecond,
                        const CcxTorsionInput::NodeDisp* pDisp) {
  const CcxDriftInput& dr = in.drift;
  std::map<unsigned, const CcxDriftInput::Story*> stories;
  for (const auto& s : dr.stories) stories.emplace(s.nKey, &s);
  std::map<unsigned, std::vector<const CcxDriftInput::Line*>> storyLines;
  for (const auto& l : dr.lines) storyLines[l.nStory].push_back(&l);
  auto sameLevel = [](double a, double b) { return std::fabs(a - b) <= kTolerance; };
  const size_t M = resp.modes.size();
  nlohmann::json rows = nlohmann::json::array();
  for (const auto& [nStory, lines] : storyLines) {
    auto st = stories.find(nStory);
    if (st == stories.end()) Refuse(where, "story " + std::to_string(nStory) + " is not among the stories");
    const CcxDriftInput::Story& s = *st->second;
    const std::string ws = where + ".story " + std::to_string(nStory);
    auto plan = [&](unsigned nNode) -> const std::array<double, 2>& {
      auto it = dr.plan.find(nNode);
      if (it == dr.plan.end()) Refuse(ws, "node " + std::to_string(nNode) + " has no plan position");
      for (double d : it->second)
        if (!std::isfinite(d)) Refuse(ws, "node " + std::to_string(nNode) + ": position not a finite number");
      return it->second;
    };
    // Mode m's displacement of a node.
    auto u = [&](size_t m, unsigned nNode) -> const std::array<double, 2>& {
      auto it = resp.modes[m]->find(nNode);
      if (it == resp.modes[m]->end()) Refuse(ws, "node " + std::to_string(nNode) + " has no displacement");
      for (double d : it->second)
        if (!std::isfinite(d)) Refuse(ws, "node " + std::to_string(nNode) + ": displacement not a finite number");
      return it->second;
    };
    const double dTop = s.dLevel + s.dHeight;
    // The nodes at the story's top and bottom levels: the ends there of
    // every line of the module; the story's own lines span both.
    std::set<unsigned> top, bottom;
    for (const auto& l : dr.lines) {
      auto ls = stories.find(l.nStory);
      if (ls == stories.end() || ls->second->nMdul != s.nMdul) continue;
      for (unsigned n : {l.nBottom, l.nTop}) {
        auto z = dr.levels.find(n);
        if (z == dr.levels.end()) Refuse(ws, "node " + std::to_string(n) + " has no level");
        if (sameLevel(z->second, dTop)) top.insert(n);
        if (sameLevel(z->second, s.dLevel)) bottom.insert(n);
      }
    }
    std::vector<const CcxDriftInput::Line*> spanning;
    for (const CcxDriftInput::Line* l : lines)
      if (top.count(l->nTop) && bottom.count(l->nBottom)) spanning.push_back(l);
    if (spanning.empty()) continue;
    auto c = in.centre.find(nStory);
    if (c == in.centre.end()) Refuse(ws, "the story has no centre of mass");
    auto fit = [&](size_t m, const std::set<unsigned>& nodes) {
      RigidFit f;
      for (unsigned n : nodes) {
        f.xc += plan(n)[0];
        f.yc += plan(n)[1];
        f.a += u(m, n)[0];
        f.b += u(m, n)[1];
      }
      const double k = (double)nodes.size();
      f.xc /= k, f.yc /= k, f.a /= k, f.b /= k;
      double num = 0, den = 0;
      for (unsigned n : nodes) {
        const double dx = plan(n)[0] - f.xc, dy = plan(n)[1] - f.yc;
        num += dx * (u(m, n)[1] - f.b) - dy * (u(m, n)[0] - f.a);
        den += dx * dx + dy * dy;
      }
      f.t = den > 0 ? num / den : 0.0;
      return f;
    };
    // Per mode, the drift at the centre of mass in X and Y.
    std::vector<double> centre[2];
    for (size_t m = 0; m < M; ++m) {
      const auto pt = fit(m, top).At(c->second[0], c->second[1]);
      const auto pb = fit(m, bottom).At(c->second[0], c->second[1]);
      for (int d = 0; d < 2; ++d) centre[d].push_back(pt[d] - pb[d]);
    }
    auto lineDrift = [&](const CcxDriftInput::Line* l, int d) {
      std::vector<double> r(M);
      for (size_t m = 0; m < M; ++m) r[m] = u(m, l->nTop)[d] - u(m, l->nBottom)[d];
      return resp.Size(r);
    };
    auto nodeDisp = [&](unsigned n, int d) {
      std::vector<double> r(M);
      for (size_t m = 0; m < M; ++m) r[m] = u(m, n)[d];
      return resp.Size(r);
    };
    nlohmann::json row = nlohmann::json::array({nStory});
    for (int d = 0; d < 2; ++d) {
      double v[DBTQ_PER_DIR];
      v[DBTQ_MAX_DRIFT] = 0, v[DBTQ_MIN_DRIFT] = INFINITY;
      // The floor's ends across the direction: the lines at the smallest
      // and the largest plan coordinate of the other axis.
      double lo = INFINITY, hi = -INFINITY;
      for (const CcxDriftInput::Line* l : spanning) {
        const double dd = lineDrift(l, d);
        v[DBTQ_MAX_DRIFT] = std::max(v[DBTQ_MAX_DRIFT], dd);
        v[DBTQ_MIN_DRIFT] = std::min(v[DBTQ_MIN_DRIFT], dd);
        lo = std::min(lo, plan(l->nTop)[1 - d]);
        hi = std::max(hi, plan(l->nTop)[1 - d]);
      }
      v[DBTQ_END_DRIFT] = 0;
      for (const CcxDriftInput::Line* l : spanning) {
        const double across = plan(l->nTop)[1 - d];
        if (std::fabs(across - lo) <= kTolerance || std::fabs(across - hi) <= kTolerance)
          v[DBTQ_END_DRIFT] = std::max(v[DBTQ_END_DRIFT], lineDrift(l, d));
      }
      v[DBTQ_MAX_DISP] = 0, v[DBTQ_MIN_DISP] = INFINITY;
      for (unsigned n : top) {
        const double a = nodeDisp(n, d);
        v[DBTQ_MAX_DISP] = std::max(v[DBTQ_MAX_DISP], a);
        v[DBTQ_MIN_DISP] = std::min(v[DBTQ_MIN_DISP], a);
        if (!pDisp) continue;
        auto stored = pDisp->find(n);
        if (stored == pDisp->end()) Refuse(ws, "node " + std::to_string(n) + " has no stored displacement");
        const double b = std::fabs(stored->second[d]);
        if (std::fabs(a - b) > kSameDisplacement * std::max(a, b) + 1e-12)
          Refuse(ws, "node " + std::to_string(n) + ": the modes combine to " + std::to_string(a) + " m in " +
                         (d ? "Y" : "X") + ", the case stores " + std::to_string(b));
      }
      v[DBTQ_MASS_CENTRE_DRIFT] = resp.Size(centre[d]);
      if (pSecond) {
        auto sec = pSecond->find(nStory);
        if (sec == pSecond->end() ||
            std::fabs(v[DBTQ_MAX_DRIFT] - std::fabs(sec->second[d])) > kSameDrift * std::fabs(sec->second[d]))
          Refuse(ws, std::string("the largest line drift in ") + (d ? "Y" : "X") + " is not the drift step's");
      }
      for (double x : v) {
        if (!std::isfinite(x)) Refuse(ws, "a value is not a finite number");
        row.push_back(x);
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

std::map<unsigned, nlohmann::json> CcxTorsionRows(const CcxTorsionInput& in) {
  // The drift step's rows, against which the largest line drifts are
  // checked; it also refuses what it refuses.
  const std::map<unsigned, nlohmann::json> driftRows = CcxDriftRows(in.drift);
  std::map<unsigned, nlohmann::json> out;
  for (const auto& [nCase, disp] : in.drift.cases) {
    std::map<unsigned, std::array<double, 2>> second;
    if (auto it = driftRows.find(nCase); it != driftRows.end())
      for (const auto& row : it->second)
        second[row.at(0).get<unsigned>()] = {row.at(3).get<double>(), row.at(4).get<double>()};
    Response resp;
    resp.modes = {&disp};
    nlohmann::json rows = CaseRows(in, "cases[" + std::to_string(nCase) + "]", resp, &second, nullptr);
    if (!rows.empty()) out[nCase] = std::move(rows);
  }
  return out;
}

std::map<unsigned, nlohmann::json> CcxSpectrumTorsionRows(const CcxTorsionInput& in) {
  std::map<unsigned, nlohmann::json> out;
  for (const auto& [nCase, sp] : in.spectra) {
    const std::string where = "spectrum cases[" + std::to_string(nCase) + "]";
    if (sp.modes.empty() || sp.rho.size() != sp.modes.size())
      Refuse(where, "the modes and their correlations do not match");
    Response resp;
    for (const auto& m : sp.modes) resp.modes.push_back(&m);
    resp.rho = &sp.rho;
    nlohmann::json rows = CaseRows(in, where, resp, nullptr, &sp.disp);
    if (!rows.empty()) out[nCase] = std::move(rows);
  }
  return out;
}

CcxTorsionInput CcxTorsionInputOf(const DB_CDataBase& db, const nlohmann::json& entry) {
  CcxTorsionInput in;
  in.drift = CcxDriftInputOf(db, entry);
  if (entry.contains("stories") && entry["stories"].contains("info"))
    for (const auto& row : entry["stories"]["info"])
      in.centre[row.at(0).get<unsigned>()] = {row.at(1 + DBSI_CENTRE_X).get<double>(),
                                              row.at(1 + DBSI_CENTRE_Y).get<double>()};
  // The spectrum cases from the modes: frequencies, the stored shapes at
  // the line nodes, and the participation factors of the stories' rows.
  if (!entry.contains("modes") || !entry.contains("stories") || !entry["stories"].contains("modes")) return in;
  std::map<int, std::array<double, 2>> part;   // mode -> G along X, Y
  for (const auto& m : entry["stories"]["modes"])
    for (const auto& row : m.at("rows"))
      for (int d = 0; d < 2; ++d) part[m.at("mode").get<int>()][d] += row.at(1).get<double>() * row.at(4 + d).get<double>();
  struct Mode {
    double dOmega = 0;
    std::array<double, 2> part{};
    CcxTorsionInput::NodeDisp shape;
  };
  std::vector<Mode> modes;
  for (const auto& m : entry["modes"]) {
    Mode md;
    md.dOmega = m.at("freq").at(0).get<double>();
    md.part = part[m.at("mode").get<int>()];
    for (const auto& row : m.at("shape")) {
      const unsigned n = row.at(0).get<unsigned>();
      if (in.drift.plan.count(n)) md.shape[n] = {row.at(1).get<double>(), row.at(2).get<double>()};
    }
    modes.push_back(std::move(md));
  }
  for (const auto& c : entry.at("cases")) {
    if (c.value("type", 0) != 4 || !c.contains("disp")) continue;
    const unsigned nKey = c.at("key").get<unsigned>();
    // RSX (key 1) excites along X, RSY (key 2) along Y.
    const int dir = nKey == 2 ? 1 : 0;
    CcxTorsionInput::Spectrum& sp = in.spectra[nKey];
    for (const Mode& m : modes) {
      const double Y =
          m.dOmega > 0 ? m.part[dir] * CcxDesignSpectrum::Sa(2 * M_PI / m.dOmega) / (m.dOmega * m.dOmega) : 0.0;
      CcxTorsionInput::NodeDisp peak;
      for (const auto& [n, v] : m.shape) peak[n] = {Y * v[0], Y * v[1]};
      sp.modes.push_back(std::move(peak));
    }
    for (const Mode& a : modes) {
      sp.rho.emplace_back();
      for (const Mode& b : modes)
        sp.rho.back().push_back(&a == &b ? 1.0 : CcxCqcCorrelation(a.dOmega, b.dOmega, CcxDesignSpectrum::kDamping));
    }
    for (const auto& row : c.at("disp")) {
      const unsigned n = row.at(0).get<unsigned>();
      if (in.drift.plan.count(n)) sp.disp[n] = {row.at(1).get<double>(), row.at(2).get<double>()};
    }
  }
  return in;
}

BOOL CcxAddTorsion(const DB_CDataBase& db, nlohmann::json& entry, CString& strError) {
  try {
    const CcxTorsionInput in = CcxTorsionInputOf(db, entry);
    CcxMergeStoryRows(entry, "torsion", CcxTorsionRows(in));
    CcxMergeStoryRows(entry, "torsion", CcxSpectrumTorsionRows(in), 4);
  } catch (const std::exception& e) {
    strError = (std::string("story torsion: ") + e.what()).c_str();
    return FALSE;
  }
  return TRUE;
}
