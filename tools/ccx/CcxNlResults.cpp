#include "CcxNlResults.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CcxDeckNl.h"
#include "CcxEngineRun.h"
#include "CcxHinges.h"
#include "CcxWallCells.h"
#include "FrBeam.h"
#include "FrFromModel.h"
#include "FrFromModelHinges.h"
#include "FrHinge.h"
#include "FrLink.h"
#include "FrShell.h"
#include "ToolRounding.h"
#include "zyn_db.h"
#include "zyn_post.h"

namespace {

// The base shear from the supports' reactions against the lateral load the
// engine applied (its load factor times its pattern): the engine's Newton
// iterations end far closer than this.
constexpr double kShearTolerance = 0.001;

DBPostRow Single(const double* v, int n) {
  DBPostRow r;
  std::copy_n(v, n, r.max);
  std::copy_n(v, n, r.min);
  return r;
}

DBPostRow PeakRow(const CcxNlPeaks& p) {
  DBPostRow r;
  std::copy(p.max.begin(), p.max.end(), r.max);
  std::copy(p.min.begin(), p.min.end(), r.min);
  std::copy(p.tmax.begin(), p.tmax.end(), r.tmax);
  std::copy(p.tmin.begin(), p.tmin.end(), r.tmin);
  return r;
}

// Rounded to seven significant digits, as the linear results are stored.
void Round(double* v, int n) {
  for (int i = 0; i < n; ++i) v[i] = ZynSignificant7(v[i]);
}

// A member row of a step: its stations as the step rows keep them (the i
// end's six values and the j end's moments), expanded as the post results
// hold them.
DBPostRow FitRow(const CcxStations& st) {
  double fit[kDBPostFitComp];
  DBPostFitOf(st.data(), fit);
  Round(fit, kDBPostFitComp);
  DBPostRow r;
  DBPostExpandFit(fit, r.max);
  std::copy_n(r.max, kDBPostMaxComp, r.min);
  return r;
}

// What one recorded step gives: the model nodes' displacements, the
// supports' reactions, frame and wall stations, link rows (i end then j
// end), the base shear and the roof's displacement along the push or the
// ground's direction.
struct Snapshot {
  std::map<int, std::array<double, 6>> disp, reac;
  std::vector<CcxStations> frames, walls;
  std::vector<std::array<double, 12>> links;
  double dShear = 0, dRoof = 0;
};

// The links of a structure (CcxNlLink), with their element indices.
std::vector<std::pair<int, CcxNlLink>> LinksOf(const FrStructure& s, const FrModelMap& map) {
  UINT largest = 0;   // the largest elastic link key
  for (const FrElementOrigin& o : map.elements)
    if (o.kind == FrPartKind::kElasticLink) largest = std::max(largest, o.nKey);
  std::vector<std::pair<int, CcxNlLink>> out;
  for (size_t e = 0; e < s.elements.size() && e < map.elements.size(); ++e) {
    const FrElementOrigin& o = map.elements[e];
    const auto* l = dynamic_cast<const FrLink*>(s.elements[e].get());
    if (!l || (o.kind != FrPartKind::kElasticLink && o.kind != FrPartKind::kGeneralLink)) continue;
    const bool bGeneral = o.kind == FrPartKind::kGeneralLink;
    CcxNlLink k;
    k.nPostKey = bGeneral ? largest + o.nKey : o.nKey;
    k.strName = (bGeneral ? "G" : "L") + std::to_string(o.nKey);
    const FrNode &a = s.nodes[(size_t)l->Nodes()[0]], &b = s.nodes[(size_t)l->Nodes()[1]];
    k.nI = a.nId;
    k.nJ = b.nId;
    k.dZi = a.x.z();
    k.dZj = b.x.z();
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) k.axes[r][c] = l->Axes()(r, c);
    out.emplace_back((int)e, k);
  }
  return out;
}

// The engine's structure of one analysis (its hinges that analysis'), built
// again from the model as zyn-frame builds it, for what the output's values
// stand on: each member's beam with its span loads, each wall cell's shell.
class EngineModel {
 public:
  BOOL Build(DB_CDataBase& db, const CcxDeck& deck, FrHingeAnalysis a, CString& strError) {
    std::string why;
    if (!FrBuildStructure(db, deck, m_s, m_map, why, a, &m_parts)) {
      strError = why.c_str();
      return FALSE;
    }
    // The members carry gravity's span loads from the gravity analysis on.
    if (m_map.nGravity >= 0)
      for (const auto& [e, loads] : m_s.patterns[(size_t)m_map.nGravity].span) m_s.elements[(size_t)e]->SetLoads(loads);
    for (const CcxFrame& f : deck.Frames()) {
      const int e = m_map.ElementOf(FrPartKind::kMember, f.nKey);
      const auto* b = e >= 0 ? dynamic_cast<const FrBeam*>(m_s.elements[(size_t)e].get()) : nullptr;
      if (!b) {
        strError.Format("member %d has no beam in the engine's structure", f.nNo);
        return FALSE;
      }
      m_frames.emplace_back(e, b);
    }
    for (const CcxWall& w : deck.Walls()) {
      std::array<int, 8> cells{};
      for (int c = 0; c < 8; ++c) {
        cells[(size_t)c] = m_map.ElementOf(FrPartKind::kWallCell, w.nKey, c);
        if (cells[(size_t)c] < 0 || !dynamic_cast<const FrShell*>(m_s.elements[(size_t)cells[(size_t)c]].get())) {
          strError.Format("wall %d has no cell %d in the engine's structure", w.nNo, c);
          return FALSE;
        }
      }
      m_walls.push_back(cells);
    }
    m_links = LinksOf(m_s, m_map);
    return TRUE;
  }

  // Whether a run's element list is this structure's; FALSE naming the
  // first element that differs.
  BOOL Matches(const CcxEngineRun& run, CString& strError) const {
    const auto& list = run.Elements();
    if (list.size() != m_s.elements.size()) {
      strError.Format("the output lists %zu elements, the model's structure has %zu", list.size(), m_s.elements.size());
      return FALSE;
    }
    for (size_t e = 0; e < list.size(); ++e)
      if (list[e].first != m_s.elements[e]->Kind() || (int)list[e].second != m_s.elements[e]->ModelKey()) {
        strError.Format("element %zu is %s %u in the output, %s %d in the model's structure", e, list[e].first.c_str(),
                        list[e].second, m_s.elements[e]->Kind(), m_s.elements[e]->ModelKey());
        return FALSE;
      }
    return TRUE;
  }

  const FrStructure& Structure() const { return m_s; }
  const FrModelMap& Map() const { return m_map; }
  // Per deck frame: its element index and beam.
  const std::vector<std::pair<int, const FrBeam*>>& Frames() const { return m_frames; }
  // Per deck wall: its eight cells' element indices (4 k + i).
  const std::vector<std::array<int, 8>>& Walls() const { return m_walls; }
  // The data a wall cell's shell (element e) was made of.
  const FrShellData& ShellOf(int e) const { return m_parts.shells[(size_t)e - m_parts.beams.size()]; }
  // The links with their element indices.
  const std::vector<std::pair<int, CcxNlLink>>& Links() const { return m_links; }

 private:
  FrStructure m_s;
  FrModelMap m_map;
  FrModelParts m_parts;
  std::vector<std::pair<int, const FrBeam*>> m_frames;
  std::vector<std::array<int, 8>> m_walls;
  std::vector<std::pair<int, CcxNlLink>> m_links;
};

// A wall panel's bottom and top cuts (stations 0 and 8, the others 0) from
// its cells' nodal forces (each cell's forces on its corners, its own axes):
// at the bottom what the panel puts on what is below it, the opposite of
// what the bottom row's corners on the bottom edge put on the cells; at the
// top what is above puts on the panel, what the top row's corners on the top
// edge put on the cells; each about its edge's centre, in the wall's axes
// (CcxWall: N up, Vy along, Vz out of its plane).
BOOL WallCuts(const CcxWall& w, const std::array<int, 8>& cells, const FrStructure& s, const CcxEngineStep& st,
              CcxStations& out, CString& strError) {
  out.fill(0.0);
  for (int cut = 0; cut < 2; ++cut) {
    const double level = cut ? w.dTop : w.dBottom;
    const CcxVec& c0 = cut ? w.top : w.bottom;
    Eigen::Vector3d F = Eigen::Vector3d::Zero(), M = Eigen::Vector3d::Zero();
    for (int k = 4 * cut; k < 4 * cut + 4; ++k) {
      const int e = cells[(size_t)k];
      const auto* sh = static_cast<const FrShell*>(s.elements[(size_t)e].get());
      const std::vector<double>& f = st.f[(size_t)e];
      if (f.size() < 24) {
        strError.Format("step %d: wall %d: no forces of its cell %d", st.nStep, w.nNo, k);
        return FALSE;
      }
      for (size_t n = 0; n < sh->Nodes().size(); ++n) {
        const FrNode& node = s.nodes[(size_t)sh->Nodes()[n]];
        if (std::fabs(node.x.z() - level) > 1e-6) continue;
        const Eigen::Vector3d fl(f[6 * n], f[6 * n + 1], f[6 * n + 2]), ml(f[6 * n + 3], f[6 * n + 4], f[6 * n + 5]);
        const Eigen::Vector3d fg = sh->Axes().transpose() * fl, mg = sh->Axes().transpose() * ml;
        const Eigen::Vector3d arm = node.x - Eigen::Vector3d(c0[0], c0[1], c0[2]);
        F += fg;
        M += mg + arm.cross(fg);
      }
    }
    if (!cut) F = -F, M = -M;
    const CcxVec* axes[3] = {&w.x, &w.y, &w.z};
    for (int a = 0; a < 3; ++a) {
      const Eigen::Vector3d d((*axes[a])[0], (*axes[a])[1], (*axes[a])[2]);
      out[(size_t)(48 * cut + a)] = F.dot(d);
      out[(size_t)(48 * cut + 3 + a)] = M.dot(d);
    }
  }
  return TRUE;
}

// The walls whose cells yield on a wall hinge, checked at every output of a
// case (CcxWallCells.h): each cell's stresses and states replayed from its
// recorded strains by the wall's laws and held to its recorded forces, each
// panel's bottom and top cuts held to its cells' forces; nothing of it is
// stored (no result table shows wall hinges). The replay follows the
// record's steps, not the parts of a step the engine cut (its halvings), in
// which a cell's strain may turn back unrecorded: from the first such step
// on the laws no longer know the cells' past, and only the cuts are checked.
class WallChecks {
 public:
  explicit WallChecks(bool bPushover) : m_cells(bPushover) {}

  BOOL Build(const DB_CDataBase& db, const CcxDeck& deck, const EngineModel& m, FrHingeAnalysis a, CString& strError) {
    const std::vector<CcxWall>& walls = deck.Walls();
    for (size_t i = 0; i < walls.size(); ++i) {
      const CcxWall& w = walls[i];
      FrWallHinge hinge;
      std::unique_ptr<FrWallCell> law;
      std::string why;
      if (!FrModelWallHinge(db, w.nKey, a, hinge, law, why)) {
        strError = why.c_str();
        return FALSE;
      }
      if (!hinge.bYields) continue;
      Wall k;
      k.nKey = w.nKey;
      k.nNo = w.nNo;
      k.cells = m.Walls()[i];
      std::array<FrShellData, kCcxWallCells> shells;
      for (int c = 0; c < kCcxWallCells; ++c) {
        shells[(size_t)c] = m.ShellOf(k.cells[(size_t)c]);
        if (shells[(size_t)c].nKey != (int)w.nKey) {
          strError.Format("wall %d: its cell %d is another wall's shell in the engine's structure", w.nNo, c);
          return FALSE;
        }
      }
      const T_MEMB_D* memb = db.Get<CClassMemb>()->Find(w.nKey);
      const T_STOR_D* story = memb ? db.Get<CClassStor>()->Find(memb->nStorK) : nullptr;
      if (!m_cells.AddWall(w.nKey, w.nNo, hinge, strError) ||
          !k.panel.Make(w.nNo, story ? story->strName : CString(), shells, strError))
        return FALSE;
      m_walls.push_back(std::move(k));
    }
    return TRUE;
  }

  // One output: at the step (gravity, pushover) or time (history), label
  // naming it; gravity's move the laws alone.
  BOOL Step(const CcxEngineStep& st, double at, const std::string& label, bool bGravity, CString& strError) {
    if (st.nCuts > 0 && m_strUntil.empty() && !m_walls.empty())
      m_strUntil = "walls' cells replayed before " + label + ", which the engine cut in parts the record does not hold";
    for (const Wall& w : m_walls) {
      std::array<const double*, kCcxWallCells> forces{}, values{};
      for (int c = 0; c < kCcxWallCells; ++c) {
        const size_t e = (size_t)w.cells[(size_t)c];
        if (st.f[e].size() != 24 || st.w[e].size() != 24) {
          strError.Format("wall %d cell %d %s: no nodal forces or strains", w.nNo, c, label.c_str());
          return FALSE;
        }
        forces[(size_t)c] = st.f[e].data();
        values[(size_t)c] = st.w[e].data();
        if (m_strUntil.empty() && !m_cells.Offer(w.nKey, c, values[(size_t)c], at, strError, bGravity)) return FALSE;
      }
      if (!w.panel.Check(forces, values, label.c_str(), strError)) return FALSE;
    }
    return TRUE;
  }

  // At the case's end: every cell's states against its stored strains.
  BOOL End(CString& strError) const {
    std::vector<CcxWallCellValues> out;
    return m_cells.Values(out, strError);
  }
  // Where the replay stopped (empty: it followed every step).
  const std::string& Until() const { return m_strUntil; }

 private:
  struct Wall {
    UINT nKey = 0;
    int nNo = 0;
    std::array<int, kCcxWallCells> cells{};
    CcxWallPanel panel;
  };
  CcxWallCellsStep m_cells;
  std::vector<Wall> m_walls;
  std::string m_strUntil;
};

class Reader {
 public:
  Reader(const CcxDeck& deck, const EngineModel& m) : m_deck(deck), m_m(m) {
    // The roof: the masses at the highest level, their centre.
    double top = -1e300;
    for (const auto& [n, mass] : deck.Masses()) top = std::max(top, deck.Positions().at(n)[2]);
    for (const auto& [n, mass] : deck.Masses())
      if (std::fabs(deck.Positions().at(n)[2] - top) < 1e-6) m_roof[n] = mass;
  }

  // The nodes' part of a step: the model nodes' displacements, the
  // reactions, the base shear and the roof along nDir.
  BOOL Base(const CcxEngineStep& st, int nDir, Snapshot& s, CString& strError) const {
    for (const auto& [n, key] : m_deck.ModelNodes())
      if (auto it = st.u.find(n); it != st.u.end()) s.disp[n] = it->second;
    s.reac = st.r;
    for (const auto& [n, r] : s.reac) s.dShear -= r[(size_t)nDir];
    double mass = 0;
    for (const auto& [n, m] : m_roof) {
      auto it = st.u.find(n);
      if (it == st.u.end()) {
        strError.Format("step %d: no displacement of roof node %d", st.nStep, n);
        return FALSE;
      }
      s.dRoof += m * it->second[(size_t)nDir];
      mass += m;
    }
    if (mass > 0) s.dRoof /= mass;
    return TRUE;
  }

  // The whole step; factor: the share of gravity's span loads on the
  // members (1 once gravity has run).
  BOOL Read(const CcxEngineStep& st, int nDir, double factor, Snapshot& s, CString& strError) const {
    if (!Base(st, nDir, s, strError)) return FALSE;
    const std::vector<CcxFrame>& frames = m_deck.Frames();
    s.frames.assign(frames.size(), {});
    for (size_t i = 0; i < frames.size(); ++i) {
      const auto [e, beam] = m_m.Frames()[i];
      const std::vector<double>& f = st.f[(size_t)e];
      if (f.size() < 12) {
        strError.Format("step %d: member %d: no end forces", st.nStep, frames[i].nNo);
        return FALSE;
      }
      FrBeam::Vec12 fs;
      for (int k = 0; k < 12; ++k) fs[k] = f[(size_t)k];
      for (int k = 0; k <= 8; ++k) beam->StationForces(fs, factor, beam->Length() * k / 8, s.frames[i].data() + 6 * k);
    }
    const std::vector<CcxWall>& walls = m_deck.Walls();
    s.walls.assign(walls.size(), {});
    for (size_t i = 0; i < walls.size(); ++i)
      if (!WallCuts(walls[i], m_m.Walls()[i], m_m.Structure(), st, s.walls[i], strError)) return FALSE;
    // A link's forces at its mid-length (its own axes) give its ends': the
    // shears' moments grow along it (dMy/dx = Vz, dMz/dx = -Vy).
    for (const auto& [e, link] : m_m.Links()) {
      const std::vector<double>& q = st.f[(size_t)e];
      if (q.size() < 6) {
        strError.Format("step %d: link %s: no forces", st.nStep, link.strName.c_str());
        return FALSE;
      }
      const FrNode &a = m_m.Structure().nodes[(size_t)m_m.Structure().elements[(size_t)e]->Nodes()[0]],
                   &b = m_m.Structure().nodes[(size_t)m_m.Structure().elements[(size_t)e]->Nodes()[1]];
      const double half = (b.x - a.x).norm() / 2;
      std::array<double, 12> row{};
      for (int end = 0; end < 2; ++end) {
        const double x = end ? half : -half;
        double* r = row.data() + 6 * end;
        for (int k = 0; k < 4; ++k) r[k] = q[(size_t)k];
        r[4] = q[4] + x * q[2];
        r[5] = q[5] - x * q[1];
      }
      s.links.push_back(row);
    }
    return TRUE;
  }

 private:
  const CcxDeck& m_deck;
  const EngineModel& m_m;
  std::map<int, double> m_roof;
};

// The forces the elements put on the nodes at or below `level` at a step
// (global axes, forces only), by node id: each element's own nodal forces
// there (a beam's end forces on its span turned out of its axes, a shell's
// corner forces out of its own, a link's F = R' (N, Vy, Vz) at its j end and
// -F at its i end). FALSE naming the element when it has no forces.
BOOL OnPartBelow(const FrStructure& s, const CcxEngineStep& st, double level, std::map<int, std::array<double, 6>>& out,
                CString& strError) {
  std::set<int> supports;   // the nodes below the cut
  for (size_t n = 0; n < s.nodes.size(); ++n)
    if (s.nodes[n].x.z() <= level + 1e-6) supports.insert((int)n);
  for (size_t e = 0; e < s.elements.size(); ++e) {
    const FrElement* el = s.elements[e].get();
    const std::vector<int>& nodes = el->Nodes();
    if (std::none_of(nodes.begin(), nodes.end(), [&](int n) { return supports.count(n) != 0; })) continue;
    const std::vector<double>& f = st.f[e];
    Eigen::Matrix3d R;
    std::vector<Eigen::Vector3d> local;   // per node, the element's own axes
    if (const auto* b = dynamic_cast<const FrBeam*>(el)) {
      R = b->Axes();
      if (f.size() >= 12) local = {{f[0], f[1], f[2]}, {f[6], f[7], f[8]}};
    } else if (const auto* sh = dynamic_cast<const FrShell*>(el)) {
      R = sh->Axes();
      if (f.size() >= 24)
        for (size_t c = 0; c < 4; ++c) local.emplace_back(f[6 * c], f[6 * c + 1], f[6 * c + 2]);
    } else if (const auto* l = dynamic_cast<const FrLink*>(el)) {
      R = l->Axes();
      if (f.size() >= 3) local = {{-f[0], -f[1], -f[2]}, {f[0], f[1], f[2]}};
    }
    if (local.size() != nodes.size()) {
      strError.Format("element %zu (%s %d) at a support has no forces", e, el->Kind(), el->ModelKey());
      return FALSE;
    }
    for (size_t k = 0; k < nodes.size(); ++k) {
      if (!supports.count(nodes[k])) continue;
      const Eigen::Vector3d g = R.transpose() * local[k];
      std::array<double, 6>& o = out[s.nodes[(size_t)nodes[k]].nId];
      for (int d = 0; d < 3; ++d) o[(size_t)d] += g[d];
    }
  }
  return TRUE;
}

// The hinge components the engine reports at a step, by (member number,
// end, component).
CcxHingeStep::Reported HingesOf(const CcxEngineStep& st, const CcxDeck& deck, const EngineModel& m) {
  CcxHingeStep::Reported out;
  for (const CcxEngineHinge& h : st.h) {
    const CcxFrame* f = deck.FrameOf((UINT)m.Structure().elements[(size_t)h.nElem]->ModelKey());
    if (!f || m.Map().elements[(size_t)h.nElem].kind != FrPartKind::kMember) continue;
    out[{(UINT)f->nNo, (UINT)h.nEnd, (UINT)h.nComp}] = {h.dDeform, h.dForce};
  }
  return out;
}

// Each hinge component's curve as the engine makes its rule of it
// (FrModelHingeCurves, FrMakeHingeRule), by (member number, end,
// component), with the largest excursion each side has reached: what the
// curve allows the component at each step, FrHingeRule::AllowedForce's
// rule (the backbone's force at that excursion or at the yield
// deformation, whichever is larger: a FEMA curve's drops past C and E
// included, a PMM column's curve at no axial force, the most it allows).
class HingeCurves {
 public:
  BOOL Build(const DB_CDataBase& db, const CcxDeck& deck, FrHingeAnalysis a, CString& strError) {
    for (const CcxFrame& f : deck.Frames()) {
      std::vector<FrHingeCurve> curves;
      std::string why;
      if (!FrModelHingeCurves(db, f.nKey, a, curves, why)) {
        strError = why.c_str();
        return FALSE;
      }
      for (const FrHingeCurve& c : curves) {
        Curve& k = m_curves[{(UINT)f.nNo, (UINT)c.nEnd, (UINT)c.nComp}];
        k.rule = FrMakeHingeRule(c.pos, c.neg, c.hysteresis, why);
        if (!k.rule) {
          strError.Format("member %d %c end component %d: %s", f.nNo, c.nEnd ? 'J' : 'I', c.nComp, why.c_str());
          return FALSE;
        }
      }
    }
    return TRUE;
  }

  // FALSE naming the component and the step when one carries more than its
  // curve allows by over kHingeTolerance of its yield force; worst keeps
  // the largest force over what is allowed.
  BOOL Check(const CcxHingeStep::Reported& reported, double at, const char* pszAt, CcxHingeWorst& worst,
             CString& strError) {
    for (const auto& [key, df] : reported) {
      auto it = m_curves.find(key);
      if (it == m_curves.end()) continue;
      const auto [D, F] = df;
      Curve& c = it->second;
      double& peak = c.peak[D >= 0 ? 0 : 1];
      peak = std::max(peak, std::fabs(D));
      const int side = F >= 0 ? 1 : -1;
      const double x = std::max(c.peak[side > 0 ? 0 : 1], c.rule->YieldDeformation(side));
      const double allowed = std::fabs(c.rule->BackboneForce(side * x));
      if (std::fabs(F) > allowed + kHingeTolerance * c.rule->YieldForce(side)) {
        strError.Format("%s: member %u %c end component %u carries %.6g, more than the %.6g its curve allows at a "
                        "deformation of %.6g",
                        pszAt, key[0], key[1] ? 'J' : 'I', key[2], F, side * allowed, side * x);
        return FALSE;
      }
      if (allowed > 0 && std::fabs(F) / allowed > worst.dRatio) {
        worst.dRatio = std::fabs(F) / allowed;
        worst.nMembK = key[0];
        worst.nLoc = (int)key[1];
        worst.nComp = (int)key[2];
        worst.at = at;
      }
    }
    return TRUE;
  }

  // Whether the engine makes a hinge of the component.
  bool Has(const std::array<UINT, 3>& key) const { return m_curves.count(key) != 0; }

 private:
  // A share of the component's yield force.
  static constexpr double kHingeTolerance = 0.01;
  struct Curve {
    std::unique_ptr<FrHingeRule> rule;
    double peak[2] = {0, 0};   // the largest excursion of each side
  };
  std::map<std::array<UINT, 3>, Curve> m_curves;
};

// The stop of a run that gave way before its end, as one line an engineer
// reads: the step, the place, the hinges past C or E, the engine's message.
std::string StopLine(const CcxEngineRun& run, const CcxDeck& deck) {
  const CcxEngineStop& s = run.Stop();
  if (!s.bStopped) return {};
  std::string line = "stopped at step " + std::to_string(s.nStep);
  // A member is named by its model key there; the tables name it by number.
  std::string place = s.strPlace;
  if (place.rfind("member ", 0) == 0)
    if (const CcxFrame* f = deck.FrameOf((UINT)std::strtoul(place.c_str() + 7, nullptr, 10)))
      place = "member " + std::to_string(f->nNo);
  if (!place.empty()) line += ", at " + place;
  static const char* const kComp[6] = {"N", "Vy", "Vz", "T", "My", "Mz"};
  std::string past;
  for (const CcxEngineStop::Hinge& h : s.hinges) {
    const CcxFrame* f = deck.FrameOf(h.nKey);
    past += std::string(past.empty() ? "" : ", ") + "member " + std::to_string(f ? f->nNo : (int)h.nKey) + " " +
            (h.nEnd ? "J" : "I") + " " + (h.nComp >= 0 && h.nComp < 6 ? kComp[h.nComp] : "?") + " past " + h.cPast;
  }
  if (!past.empty()) line += "; hinges " + past;
  if (!s.strReason.empty()) line += ": " + s.strReason;
  return line;
}

}  // namespace

void CcxNlPeaks::Offer(const double* v, size_t n, double t) {
  if (max.empty()) {
    max.assign(v, v + n);
    min.assign(v, v + n);
    tmax.assign(n, t);
    tmin.assign(n, t);
    return;
  }
  for (size_t i = 0; i < n; ++i) {
    if (v[i] > max[i]) max[i] = v[i], tmax[i] = t;
    if (v[i] < min[i]) min[i] = v[i], tmin[i] = t;
  }
}

void CcxNlStoreReactionSum(CcxNlPeaks total, DBPostCase& pc) {
  Round(total.max.data(), (int)total.max.size());
  Round(total.min.data(), (int)total.min.size());
  pc.reacSum = PeakRow(total);
  pc.bReacSum = true;
}

BOOL CcxNlCurve::Add(int nStep, double dShear, double dRoof, double dApplied, CString& strError) {
  const double shear = dShear - m_dGravityShear, roof = dRoof - m_dGravityRoof;
  if (std::fabs(shear - dApplied) > kShearTolerance * std::fabs(dApplied)) {
    strError.Format("step %d: the base shear %.6g differs from the applied lateral load %.6g by more than %g %%",
                    nStep, shear, dApplied, 100 * kShearTolerance);
    return FALSE;
  }
  if (!m_points.empty() && !(roof > m_dRoof)) {
    strError.Format("step %d: the roof displacement %.6g does not grow (step %d: %.6g)", nStep, roof,
                    m_points.back().nStep, m_dRoof);
    return FALSE;
  }
  const double secant = roof != 0 ? shear / roof : 0;
  if (!m_points.empty() && secant > m_dSecant) {
    strError.Format("step %d: the secant stiffness %.6g rises (step %d: %.6g)", nStep, secant, m_points.back().nStep,
                    m_dSecant);
    return FALSE;
  }
  m_dSecant = secant;
  m_dRoof = roof;
  m_points.push_back({nStep, ZynSignificant7(shear), ZynSignificant7(roof)});
  return TRUE;
}

BOOL CcxNlResultsInto(CDBDoc& doc, const CcxDeck& deck, const std::vector<std::string>& outputs,
                      std::vector<CcxNlSummary>& summary, CString& strError, CcxNlHistoryObserver* pObserver) {
  CMDBCtrl* mdb = doc.GetMDBCtrl();
  CDataBase* pPost = mdb ? mdb->GetDBPost() : nullptr;
  CPostResults* results = mdb ? mdb->GetPostResults() : nullptr;
  if (!pPost || !results) {
    strError = "the model has no results";
    return FALSE;
  }
  if (outputs.size() != CcxNlCases().size()) {
    strError.Format("expected the output of %zu runs", CcxNlCases().size());
    return FALSE;
  }
  // The engine's structure of each analysis, as zyn-frame builds it.
  EngineModel models[2];
  for (int a = 0; a < 2; ++a)
    if (!models[a].Build(*mdb->GetModelDB(), deck, a == 0 ? FrHingeAnalysis::kPushover : FrHingeAnalysis::kHistory,
                         strError))
      return FALSE;
  summary.assign(outputs.size(), {});
  CArray<UINT> polcKeys, thncKeys;
  CArray<T_PPOLC_D> polc;
  CArray<T_PTHNC_D> thnc;
  const std::vector<CcxFrame>& frames = deck.Frames();
  const std::vector<CcxWall>& walls = deck.Walls();
  // The hinges of the two analyses, offered every step like the rest.
  std::vector<CcxHinge> hinges[2];
  for (int a = 0; a < 2; ++a)
    if (!CcxModelHinges(doc, deck, a == 0, hinges[a], strError)) return FALSE;
  for (size_t c = 0; c < outputs.size(); ++c) {
    const CcxNlCase& nc = CcxNlCases()[c];
    const EngineModel& model = models[nc.bPushover ? 0 : 1];
    const Reader reader(deck, model);
    CcxNlSummary& sum = summary[c];
    CcxEngineRun run;
    std::string why;
    auto fail = [&](const std::string& what) {
      strError.Format("%s: %s", nc.name, what.c_str());
      return FALSE;
    };
    if (!run.Open(outputs[c], why)) return fail(why);
    if (run.Analysis(1).strKind != (nc.bPushover ? "pushover" : "history") ||
        (!nc.bPushover && run.Analysis(1).nDirection != nc.nDir))
      return fail(outputs[c] + " holds a " + run.Analysis(1).strKind + ", not the case's analysis");
    if (!model.Matches(run, strError)) return fail(outputs[c] + ": " + strError.GetString());
    sum.strStop = StopLine(run, deck);
    // The state gravity ends in, from which the push and the history start.
    CcxEngineStep st, rest;
    const FrHingeAnalysis analysis = nc.bPushover ? FrHingeAnalysis::kPushover : FrHingeAnalysis::kHistory;
    WallChecks wallChecks(nc.bPushover);
    if (!wallChecks.Build(*mdb->GetModelDB(), deck, model, analysis, strError))
      return fail(std::string("walls: ") + strError.GetString());
    if (!run.Start(0, why)) return fail(why);
    for (int k = 0; k < run.Analysis(0).nSteps; ++k) {
      if (!run.Next(rest, why)) return fail(why);
      if (!wallChecks.Step(rest, k, "gravity step " + std::to_string(k), true, strError))
        return fail(strError.GetString());
    }
    if (run.Analysis(0).nSteps == 0) return fail(outputs[c] + ": gravity holds no step");
    if (!run.Start(1, why)) return fail(why);
    // A pushover's step 0 is the state gravity ends in; a history's its rest
    // at time 0, where its rates are 0.
    sum.nSteps = run.Analysis(1).nSteps - (nc.bPushover ? 1 : 0);
    if (sum.nSteps <= 0 || (nc.bPushover && !run.Next(st, why)))
      return fail(outputs[c] + ": the " + run.Analysis(1).strKind + " holds no step");
    const UINT nKey = (UINT)(nc.bPushover ? c + 1 : c - 1);
    CcxHingeStep hingeStep(hinges[nc.bPushover ? 0 : 1], nc.bPushover);
    HingeCurves curves;
    if (!curves.Build(*mdb->GetModelDB(), deck, analysis, strError))
      return fail(std::string("hinges: ") + strError.GetString());
    // The step's hinges: each within what its curve allows, then offered (a
    // hinge of the model on a component its member releases carries nothing:
    // the engine makes none there); its walls' cells and cuts checked.
    auto offer = [&](double at, const std::string& where) {
      CcxHingeStep::Reported reported = HingesOf(st, deck, model);
      for (const CcxHinge& h : hinges[nc.bPushover ? 0 : 1])
        for (UINT comp = 0; comp < 6; ++comp)
          if (const std::array<UINT, 3> key{h.rec.nMembK, (UINT)h.rec.nLoc, comp}; h.rec.nComp[comp] && !curves.Has(key))
            reported.emplace(key, std::pair{0.0, 0.0});
      return curves.Check(reported, at, where.c_str(), sum.hinges, strError) &&
             hingeStep.Offer(reported, at, where.c_str(), strError) &&
             wallChecks.Step(st, at, where, false, strError);
    };
    if (nc.bPushover) {
      Snapshot g;
      if (!reader.Base(rest, nc.nDir, g, strError)) return fail(std::string("gravity: ") + strError.GetString());
      // The lateral load the engine applies: its load factor times the
      // pattern's sum along the push.
      const int pattern = model.Map().lateral[(size_t)nc.nDir];
      if (pattern < 0) return fail(std::string("the model has no earthquake case along ") + (nc.nDir ? "Y" : "X"));
      double total = 0;
      for (const auto& [n, f] : model.Structure().patterns[(size_t)pattern].nodal) total += f[(size_t)nc.nDir];
      CcxNlCurve curve(g.dShear, g.dRoof);
      for (int i = 0; i < sum.nSteps; ++i) {
        if (!run.Next(st, why)) return fail(why);
        const int step = i + 1;
        Snapshot s;
        if (!reader.Read(st, nc.nDir, 1.0, s, strError))
          return fail("step " + std::to_string(step) + ": " + strError.GetString());
        if (!curve.Add(step, s.dShear, s.dRoof, st.dLambda * total, strError)) return fail(strError.GetString());
        DBPostCase& pc = results->Steps().Add(17, nKey, step);
        for (auto& [node, v] : s.disp) {
          Round(v.data(), 6);
          pc.rows[DBPQ_DISP].Append((UINT)node, Single(v.data(), 6));
        }
        for (auto& [node, v] : s.reac) {
          Round(v.data(), 6);
          pc.rows[DBPQ_REAC].Append((UINT)node, Single(v.data(), 6));
        }
        for (size_t f = 0; f < frames.size(); ++f) pc.rows[DBPQ_MEMB].Append((UINT)frames[f].nNo, FitRow(s.frames[f]));
        for (size_t w = 0; w < walls.size(); ++w) pc.rows[DBPQ_MEMB].Append((UINT)walls[w].nNo, FitRow(s.walls[w]));
        for (size_t l = 0; l < s.links.size(); ++l) {
          Round(s.links[l].data(), 12);
          pc.rows[DBPQ_ELNK].Append(model.Links()[l].second.nPostKey, Single(s.links[l].data(), 12));
        }
        for (DBPostRows& r : pc.rows) r.Finish();
        if (!offer(step, "step " + std::to_string(step))) return fail(strError.GetString());
        sum.dShear = curve.Points().back().dShear;
        sum.dRoof = curve.Points().back().dDisp;
      }
      if (!wallChecks.End(strError)) return fail(strError.GetString());
      sum.strWalls = wallChecks.Until();
      results->Add(17, nKey).strStop = sum.strStop;
      results->Steps().AddCurve(17, nKey) = curve.Points();
      if (!hingeStep.Values(results->Hinges().Add(17, nKey), strError))
        return fail(std::string("hinges: ") + strError.GetString());
      T_PPOLC_D p;
      p.strName = nc.name;
      p.nSetting = 0;
      p.nIncStep = sum.nSteps;
      p.nStepFactor = 1;
      polcKeys.Add(nKey);
      polc.Add(p);
      continue;
    }
    // A history: peaks with their times (from the record's start) of every
    // quantity, step by step.
    std::map<int, CcxNlPeaks> disp, reac, velo, raccl, accl;
    std::vector<CcxNlPeaks> memb(frames.size() + walls.size()), links(model.Links().size());
    CcxNlPeaks total;
    double floorLevel = 1e300;   // the lowest floor's: its masses' level
    for (const auto& [n, m] : deck.Masses()) floorLevel = std::min(floorLevel, deck.Positions().at(n)[2]);
    for (int i = 0; i < sum.nSteps; ++i) {
      if (!run.Next(st, why)) return fail(why);
      const double t = st.dTime;
      const std::string at = "time " + std::to_string(t);
      Snapshot s;
      if (!reader.Read(st, nc.nDir, 1.0, s, strError)) return fail(at + ": " + strError.GetString());
      // What the part below the lowest story carries: what the elements put
      // on its nodes. The engine's reactions hold besides the inertia and
      // the damping of the masses there and the members' share of the
      // damping forces, which no member's recorded forces carry.
      std::map<int, std::array<double, 6>> held;
      if (!OnPartBelow(model.Structure(), st, floorLevel, held, strError)) return fail(at + ": " + strError.GetString());
      std::map<UINT, std::array<double, 12>> linkRows;
      for (size_t l = 0; l < s.links.size(); ++l) linkRows[model.Links()[l].second.nPostKey] = s.links[l];
      if (pObserver &&
          !pObserver->OnOutput(nc.name, nKey, t, frames, s.frames, walls, s.walls, linkRows, s.disp, held, strError))
        return FALSE;
      for (const auto& [n, v] : s.disp) {
        disp[n].Offer(v.data(), 6, t);
        const std::pair<const std::map<int, std::array<double, 6>>*, std::map<int, CcxNlPeaks>*> rates[2] = {
            {&st.v, &velo}, {&st.a, &raccl}};
        for (const auto& [from, to] : rates) {
          auto it = from->find(n);
          if (it == from->end()) return fail(at + ": node " + std::to_string(n) + " has no velocity or acceleration");
          (*to)[n].Offer(it->second.data(), 6, t);
        }
        // The absolute acceleration: the relative one plus the ground's.
        std::array<double, 6> absolute = st.a.at(n);
        absolute[(size_t)nc.nDir] += st.dGround;
        accl[n].Offer(absolute.data(), 6, t);
      }
      for (const auto& [n, v] : s.reac) reac[n].Offer(v.data(), 6, t);
      std::array<double, 6> all{};
      for (const auto& [n, v] : s.reac)
        for (int d = 0; d < 6; ++d) all[(size_t)d] += v[(size_t)d];
      total.Offer(all.data(), 6, t);
      for (size_t f = 0; f < frames.size(); ++f) memb[f].Offer(s.frames[f].data(), 54, t);
      for (size_t w = 0; w < walls.size(); ++w) memb[frames.size() + w].Offer(s.walls[w].data(), 54, t);
      for (size_t l = 0; l < s.links.size(); ++l) links[l].Offer(s.links[l].data(), 12, t);
      if (!offer(t, at)) return fail(strError.GetString());
    }
    if (!wallChecks.End(strError)) return fail(strError.GetString());
    sum.strWalls = wallChecks.Until();
    if (!hingeStep.Values(results->Hinges().Add(29, nKey), strError))
      return fail(std::string("hinges: ") + strError.GetString());
    sum.dShear = std::max(total.max[(size_t)nc.nDir], -total.min[(size_t)nc.nDir]);
    DBPostCase& pc = results->Add(29, nKey);
    auto store = [&](int q, UINT key, CcxNlPeaks& p) {
      Round(p.max.data(), (int)p.max.size());
      Round(p.min.data(), (int)p.min.size());
      pc.rows[q].Append(key, PeakRow(p));
    };
    for (auto& [n, p] : disp) store(DBPQ_DISP, (UINT)n, p);
    // As in the linear histories a peak at time 0, where the record starts
    // at rest, must be the rest state's 0.
    const std::pair<const char*, std::pair<int, std::map<int, CcxNlPeaks>*>> parts[3] = {
        {"velo", {DBPQ_VELO, &velo}}, {"accl", {DBPQ_ACCL, &accl}}, {"raccl", {DBPQ_RACCL, &raccl}}};
    for (const auto& [name, q] : parts)
      for (auto& [n, p] : *q.second) {
        if (!disp.count(n)) continue;
        CcxPeaks check;
        for (int d = 0; d < 6; ++d) {
          check.max[d] = p.max[(size_t)d];
          check.min[d] = p.min[(size_t)d];
          check.tmax[d] = p.tmax[(size_t)d];
          check.tmin[d] = p.tmin[(size_t)d];
        }
        if (const std::string whyPeak = CcxCheckPeaks(check); !whyPeak.empty())
          return fail(std::string(name) + " node " + std::to_string(n) + ": " + whyPeak);
        store(q.first, (UINT)n, p);
      }
    for (auto& [n, p] : reac) store(DBPQ_REAC, (UINT)n, p);
    for (size_t f = 0; f < frames.size(); ++f) store(DBPQ_MEMB, (UINT)frames[f].nNo, memb[f]);
    for (size_t w = 0; w < walls.size(); ++w) store(DBPQ_MEMB, (UINT)walls[w].nNo, memb[frames.size() + w]);
    for (size_t l = 0; l < links.size(); ++l) store(DBPQ_ELNK, model.Links()[l].second.nPostKey, links[l]);
    for (DBPostRows& r : pc.rows) r.Finish();
    CcxNlStoreReactionSum(total, pc);
    pc.strStop = sum.strStop;
    T_PTHNC_D t;
    t.strName = nc.name;
    t.bOneResult = 0;
    t.nSteps = sum.nSteps;
    thncKeys.Add(nKey);
    thnc.Add(t);
  }
  // The links, named after their ends.
  CArray<UINT> linkKeys;
  CArray<T_PELNK_D> linkRecs;
  for (const auto& [e, l] : models[0].Links()) {
    T_PELNK_D r;
    r.nNodeI = (UINT)l.nI;
    r.nNodeJ = (UINT)l.nJ;
    r.strName = l.strName.c_str();
    linkKeys.Add(l.nPostKey);
    linkRecs.Add(r);
  }
  auto replace = [&](auto* table, auto& keys, auto& recs) {
    CArray<UINT> old;
    table->GetKeyList(old);
    return (!old.GetSize() || table->TR_Del(old)) && (!keys.GetSize() || table->TR_Add(keys, recs));
  };
  if (!replace(pPost->Get<CClassPPolc>(), polcKeys, polc) || !replace(pPost->Get<CClassPThnc>(), thncKeys, thnc) ||
      !replace(pPost->Get<CClassPElnk>(), linkKeys, linkRecs)) {
    strError = "the nonlinear cases' records could not be stored";
    return FALSE;
  }
  return CcxStoreHinges(doc, hinges[0], true, strError) && CcxStoreHinges(doc, hinges[1], false, strError);
}

BOOL CcxNlLinks(DB_CDataBase& db, const CcxDeck& deck, std::vector<CcxNlLink>& out, CString& strError) {
  FrStructure s;
  FrModelMap map;
  std::string why;
  if (!FrBuildStructure(db, deck, s, map, why)) {
    strError = why.c_str();
    return FALSE;
  }
  out.clear();
  for (auto& [e, l] : LinksOf(s, map)) out.push_back(l);
  return TRUE;
}

CcxStations CcxNlLinkStations(const double* row) {
  CcxStations st{};
  for (int k = 0; k <= 8; ++k)
    for (int c = 0; c < 6; ++c)
      st[(size_t)(6 * k + c)] = c < 4 ? row[c] : row[c] + (row[6 + c] - row[c]) * k / 8.0;
  return st;
}
