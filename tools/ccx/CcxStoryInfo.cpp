#include "CcxStoryInfo.h"
#include "CcxFrameSection.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "zyn_db.h"

namespace {

using json = nlohmann::json;

[[noreturn]] void Refuse(const std::string& where, const std::string& why) { throw std::runtime_error(where + ": " + why); }

void Finite(double d, const std::string& where) {
  if (!std::isfinite(d)) Refuse(where, "not a finite number");
}
void NotNegative(double d, const std::string& where) {
  Finite(d, where);
  if (d < 0) Refuse(where, "below 0");
}

// What a story gathers.
struct Sums {
  double m = 0, mx = 0, my = 0;              // mass, its first moments
  std::vector<const CcxStoryInfoInput::Mass*> masses;
  double weight[CcxStoryInfoInput::KINDS] = {};
  double kx = 0, ky = 0, kxy = 0, kyx = 0;   // sum kx, sum ky, sum kx y, sum ky x
  std::vector<const CcxStoryInfoInput::Lateral*> laterals;
};

// Two totals agree: within a millionth of the larger magnitude (sums made
// in another order).
bool Agree(double a, double b) { return std::fabs(a - b) <= 1e-6 * std::max({std::fabs(a), std::fabs(b), 1e-9}); }

// The weight kind of a member type; -1 for a type the deck weighs but no
// kind holds.
int KindOf(int nType) {
  switch (nType) {
    case MT_COLUMN: return CcxStoryInfoInput::COLUMN;
    case MT_LINE:
    case MT_BEAM:
    case MT_TRANSFER:
    case MT_SBEAM:
    case MT_TRUSS:
    case MT_WALLBEAM: return CcxStoryInfoInput::BEAM;
    case MT_WALL:
    case MT_WALLCOLUMN: return CcxStoryInfoInput::WALL;
    case MT_SLAB:
    case MT_OSLAB: return CcxStoryInfoInput::SLAB;
    case MT_BRACE: return CcxStoryInfoInput::BRACE;
    default: return -1;
  }
}

}  // namespace

double CcxColumnStiffness(double dE, double dI, double dHeight) { return 12 * dE * dI / (dHeight * dHeight * dHeight); }

double CcxWallStiffness(double dE, double dNu, double dThick, double dLength, double dHeight) {
  const double I = dThick * dLength * dLength * dLength / 12, A = dThick * dLength;
  const double G = dE / (2 * (1 + dNu));
  return 1 / (dHeight * dHeight * dHeight / (12 * dE * I) + dHeight / (5.0 / 6.0 * G * A));
}

json CcxStoryInfoBlock(const CcxStoryInfoInput& in) {
  std::map<unsigned, Sums> stories;
  for (size_t i = 0; i < in.stories.size(); ++i)
    if (!stories.emplace(in.stories[i].nKey, Sums{}).second)
      Refuse("stories[" + std::to_string(i) + "]", "story " + std::to_string(in.stories[i].nKey) + " given twice");
  auto story = [&](unsigned nStory, const std::string& where) -> Sums& {
    auto it = stories.find(nStory);
    if (it == stories.end()) Refuse(where, "story " + std::to_string(nStory) + " is not among the stories");
    return it->second;
  };

  double dMassIn = 0, dWeightIn = 0;
  std::set<int> massNodes;
  for (size_t i = 0; i < in.masses.size(); ++i) {
    const auto& m = in.masses[i];
    const std::string where = "masses[" + std::to_string(i) + "]";
    NotNegative(m.dMass, where + ".mass");
    Finite(m.x, where + ".x");
    Finite(m.y, where + ".y");
    if (!massNodes.insert(m.nNode).second) Refuse(where, "node " + std::to_string(m.nNode) + " given twice");
    Sums& s = story(m.nStory, where);
    s.m += m.dMass;
    s.mx += m.dMass * m.x;
    s.my += m.dMass * m.y;
    s.masses.push_back(&m);
    dMassIn += m.dMass;
  }
  for (size_t i = 0; i < in.weights.size(); ++i) {
    const auto& w = in.weights[i];
    const std::string where = "weights[" + std::to_string(i) + "]";
    NotNegative(w.dWeight, where + ".weight");
    if (w.nKind < 0 || w.nKind >= CcxStoryInfoInput::KINDS)
      Refuse(where, "member " + std::to_string(w.nMember) + ": kind " + std::to_string(w.nKind) + " out of range");
    story(w.nStory, where).weight[w.nKind] += w.dWeight;
    dWeightIn += w.dWeight;
  }
  for (size_t i = 0; i < in.laterals.size(); ++i) {
    const auto& l = in.laterals[i];
    const std::string where = "laterals[" + std::to_string(i) + "]";
    NotNegative(l.kx, where + ".kx");
    NotNegative(l.ky, where + ".ky");
    Finite(l.x, where + ".x");
    Finite(l.y, where + ".y");
    Sums& s = story(l.nStory, where);
    s.kx += l.kx;
    s.ky += l.ky;
    s.kxy += l.kx * l.y;
    s.kyx += l.ky * l.x;
    s.laterals.push_back(&l);
  }

  json info = json::array();
  double dMassOut = 0, dWeightOut = 0;
  for (const auto& [key, s] : stories) {
    // The centre of mass and the rotational mass about it; a story without
    // mass has its centre at the origin.
    const double cx = s.m > 0 ? s.mx / s.m : 0.0, cy = s.m > 0 ? s.my / s.m : 0.0;
    double rot = 0;
    for (const auto* m : s.masses) rot += m->dMass * ((m->x - cx) * (m->x - cx) + (m->y - cy) * (m->y - cy));
    // The centre of stiffness: the stiffness against a sway in Y weighted
    // by X, and the other way; the torsional stiffness about it; the
    // elastic radii sqrt(Kt / sum kx) and sqrt(Kt / sum ky). A direction
    // without stiffness has its centre coordinate at 0 and no radius.
    const double sx = s.ky > 0 ? s.kyx / s.ky : 0.0, sy = s.kx > 0 ? s.kxy / s.kx : 0.0;
    double kt = 0;
    for (const auto* l : s.laterals) kt += l->kx * (l->y - sy) * (l->y - sy) + l->ky * (l->x - sx) * (l->x - sx);
    const double rx = s.kx > 0 ? std::sqrt(kt / s.kx) : 0.0, ry = s.ky > 0 ? std::sqrt(kt / s.ky) : 0.0;
    const double* w = s.weight;
    using K = CcxStoryInfoInput;
    json row = json::array({key, s.m, s.m, s.m, rot, cx, cy, w[K::COLUMN], w[K::BEAM], w[K::WALL], w[K::SLAB],
                            w[K::BRACE], sx, sy, kt, rx, ry});
    for (size_t k = 1; k < row.size(); ++k)
      Finite(row[k].get<double>(), "info of story " + std::to_string(key) + "[" + std::to_string(k) + "]");
    dMassOut += s.m;
    for (double d : s.weight) dWeightOut += d;
    info.push_back(std::move(row));
  }
  if (!Agree(dMassIn, dMassOut))
    Refuse("info", "the stories' masses add up to " + std::to_string(dMassOut) + " t, the nodes' to " + std::to_string(dMassIn));
  if (!Agree(dWeightIn, dWeightOut))
    Refuse("info", "the stories' weights add up to " + std::to_string(dWeightOut) + " kN, the members' to " +
                       std::to_string(dWeightIn));

  json cases = json::array();
  for (const auto& [nCase, loads] : in.cases) {
    std::map<unsigned, CcxVec> byStory;
    CcxVec total{};
    for (size_t i = 0; i < loads.size(); ++i) {
      const auto& l = loads[i];
      const std::string where = "cases[" + std::to_string(nCase) + "].loads[" + std::to_string(i) + "]";
      story(l.nStory, where);
      CcxVec& to = byStory[l.nStory];
      for (int d = 0; d < 3; ++d) {
        Finite(l.f[d], where);
        to[d] += l.f[d];
        total[d] += l.f[d];
      }
    }
    if (byStory.empty()) continue;
    json rows = json::array();
    CcxVec out{};
    for (const auto& [key, f] : byStory) {
      rows.push_back(json::array({key, f[0], f[1], f[2]}));
      for (int d = 0; d < 3; ++d) out[d] += f[d];
    }
    for (int d = 0; d < 3; ++d)
      if (!Agree(out[d], total[d]) && std::fabs(out[d] - total[d]) > 1e-9)
        Refuse("cases[" + std::to_string(nCase) + "]", "the stories' loads do not add up to the nodes'");
    cases.push_back({{"type", 1}, {"key", nCase}, {"load", std::move(rows)}});
  }
  return {{"info", std::move(info)}, {"cases", std::move(cases)}};
}

BOOL CcxStoryInfoInputOf(DB_CDataBase& db, const CcxDeck& deck, CcxStoryInfoInput& out, CString& strError) {
  out = CcxStoryInfoInput();
  auto* pont = db.Get<CClassPont>();
  auto* memb = db.Get<CClassMemb>();
  auto* sect = db.Get<CClassSect>();
  auto* thik = db.Get<CClassThik>();
  auto* matl = db.Get<CClassMatl>();
  auto* stor = db.Get<CClassStor>();
  T_MCTL_D mctl;
  db.Get<CClassMctl>()->Get(CClassMctl::RECORD_KEY, mctl);
  for (const auto& [key, s] : stor->GetRecords()) out.stories.push_back({key});

  // The story of a deck node: a model node's own; a node the deck added
  // (on a wall's mesh or a brace's middle) the story whose height holds
  // it, the lowest story's bottom included.
  const std::map<int, CcxVec>& pos = deck.Positions();
  std::map<int, UINT> storyOfModel;
  for (const auto& [no, key] : deck.ModelNodes())
    if (const T_PONT_D* p = pont->Find(key)) storyOfModel[no] = p->nStorK;
  double dLowest = 1e300;
  for (const auto& [key, s] : stor->GetRecords()) dLowest = std::min(dLowest, s.dLevel);
  auto storyOf = [&](int n, UINT& nStory) {
    if (auto it = storyOfModel.find(n); it != storyOfModel.end()) {
      nStory = it->second;
      return true;
    }
    auto p = pos.find(n);
    if (p == pos.end()) return false;
    const double z = p->second[2];
    for (const auto& [key, s] : stor->GetRecords())
      if ((z > s.dLevel + 1e-6 || (z > s.dLevel - 1e-6 && s.dLevel <= dLowest + 1e-6)) && z <= s.dLevel + s.dHeight + 1e-6) {
        nStory = key;
        return true;
      }
    return false;
  };

  // The lumped masses of the free nodes: a supported node does not move.
  std::set<int> supported;
  for (const CcxSupport& s : deck.Supports()) supported.insert(s.nNode);
  for (const auto& [n, m] : deck.Masses()) {
    if (supported.count(n)) continue;
    UINT nStory = 0;
    if (!storyOf(n, nStory)) {
      strError.Format("node %d: a mass outside every story", n);
      return FALSE;
    }
    const CcxVec& p = pos.at(n);
    out.masses.push_back({n, nStory, p[0], p[1], m});
  }

  // The members' own weight, as the deck's self-weight takes it.
  for (const auto& [key, shares] : deck.MemberWeights()) {
    const T_MEMB_D* m = memb->Find(key);
    if (!m) continue;
    double w = 0;
    for (const auto& [n, d] : shares) w += d;
    const int kind = KindOf(m->nType);
    if (kind < 0) {
      strError.Format("member %u: the deck weighs type %d, which no weight kind holds", m->nNo, m->nType);
      return FALSE;
    }
    out.weights.push_back({m->nNo, m->nStorK, kind, w});
  }

  // Columns: 12 E I / h^3 about each axis, I of the section's dimensions
  // as the deck orients it (a vertical member's section direction 1 is
  // global X). Walls: their in-plane stiffness along their direction.
  for (const auto& [key, m] : memb->GetRecords()) {
    const bool bColumn = m.nType == MT_COLUMN, bWall = CClassMemb::IsWall(m.nType);
    if (!bColumn && !bWall) continue;
    UINT nMatl = 0;
    int nFromStory = 0;
    memb->GetAppliedMatlKey(key, nMatl, nFromStory, stor, nullptr, &mctl, sect);
    const T_MATL_D* mr = matl->Find(nMatl);
    if (!mr) {
      strError.Format("member %u: no material", m.nNo);
      return FALSE;
    }
    double E = mr->all1.dElast;
    std::vector<T_PONT_D> p;
    for (UINT k : m.aNodeK) p.push_back(pont->Get3DPos(k));
    if (bColumn) {
      const T_SECT_D* s = sect->Find(m.nPropK);
      if (!s || p.size() != 2) {
        strError.Format("member %u: a column needs a section and two nodes", m.nNo);
        return FALSE;
      }
      const double h = std::fabs(p[1].dZ - p[0].dZ);
      // Against a sway in X (about Y) and in Y (about X), with the deck's
      // modulus (a composite section's transformed one).
      CcxFrameSection fs;
      std::string why;
      if (!CcxFrameSectionOf(*s, *mr, fs, why)) {
        strError.Format("member %u: %s", m.nNo, why.c_str());
        return FALSE;
      }
      const double Ix = fs.dIx, Iy = fs.dIy;
      E = fs.dE;
      if (h <= 0) {
        strError.Format("member %u: a column without height", m.nNo);
        return FALSE;
      }
      out.laterals.push_back({m.nNo, m.nStorK, p[0].dX, p[0].dY, CcxColumnStiffness(E, Ix, h), CcxColumnStiffness(E, Iy, h)});
    } else {
      const T_THIK_D* t = thik->Find(m.nPropK);
      if (!t || p.size() != 4) {
        strError.Format("member %u: a wall needs a thickness and four nodes", m.nNo);
        return FALSE;
      }
      // Nodes run bottom i, bottom j, top j, top i.
      const double dx = p[1].dX - p[0].dX, dy = p[1].dY - p[0].dY;
      const double L = std::sqrt(dx * dx + dy * dy), h = p[3].dZ - p[0].dZ;
      if (L <= 0 || h <= 0) {
        strError.Format("member %u: a wall without length or height", m.nNo);
        return FALSE;
      }
      const double k = CcxWallStiffness(E, mr->all1.dPoisson, t->dThik, L, h);
      const double c = dx / L, s = dy / L;
      out.laterals.push_back({m.nNo, m.nStorK, (p[0].dX + p[1].dX) / 2, (p[0].dY + p[1].dY) / 2, k * c * c, k * s * s});
    }
  }

  // Each static case's forces at the deck's nodes (the slabs' weight is
  // among them).
  for (const CcxStaticCase& c : deck.StaticCases()) {
    std::vector<CcxStoryInfoInput::Load>& to = out.cases[c.nStldKey];
    auto add = [&](int n, const CcxVec& f) {
      UINT nStory = 0;
      if (!storyOf(n, nStory)) {
        strError.Format("case %s, node %d: a load outside every story", c.strName.GetString(), n);
        return false;
      }
      to.push_back({n, nStory, f});
      return true;
    };
    for (const auto& [n, f] : c.loads)
      if (!add(n, f)) return FALSE;
  }
  return TRUE;
}

void CcxMergeStoryInfo(json& entry, const json& block) {
  json& stories = entry["stories"];
  if (!stories.is_object()) stories = json::object();
  stories["info"] = block.at("info");
  json& cases = stories["cases"];
  if (!cases.is_array()) cases = json::array();
  for (const json& c : block.at("cases")) {
    json* into = nullptr;
    for (json& e : cases)
      if (e.value("type", 0) == c["type"].get<int>() && e.value("key", 0u) == c["key"].get<unsigned>()) into = &e;
    if (!into) {
      cases.push_back({{"type", c["type"]}, {"key", c["key"]}});
      into = &cases.back();
    }
    (*into)["load"] = c["load"];
  }
}
