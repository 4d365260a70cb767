#include "CcxDeck.h"
#include "CcxDeckNl.h"

#include "CcxSeismic.h"
#include "CcxFrameSection.h"
#include "CcxSpanLoads.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <cstdarg>
#include <cstdio>
#include <iterator>
#include <set>

#include "DBPlasticMoment.h"
#include "zyn_db.h"

namespace {

// Floor loads the deck assumes (kN/m^2): finishes on every slab, live load
// on typical floors, the roof and stairs; the wind pressure on the facade.
constexpr double kFinishes = 1.5;
constexpr double kLiveFloor = 2.0;
constexpr double kLiveRoof = 0.5;
constexpr double kLiveStair = 3.5;
constexpr double kWindPressure = 0.8;
// Wall mesh: divisions along the wall and up its height.
constexpr int kWallAlong = 4;
constexpr int kWallUp = 2;
// Deck materials of composite sections: keys past every model material's.
constexpr UINT kCompositeMatl = 0x80000000u;
// A composite section's deck material: "SRC-" and the section's name,
// letters and digits kept, other characters as "_".
std::string CompositeName(const std::string& sect) {
  std::string n = "SRC-";
  for (char c : sect) n += std::isalnum((unsigned char)c) ? c : '_';
  return n;
}
// Support stubs: one metre long, far stiffer than any member.
constexpr double kStubLength = 1.0;
constexpr double kStubModulus = 3.0e10;

CcxVec Sub(const CcxVec& a, const CcxVec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
CcxVec Add(const CcxVec& a, const CcxVec& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
CcxVec Scale(const CcxVec& a, double s) { return {a[0] * s, a[1] * s, a[2] * s}; }
CcxVec Cross(const CcxVec& a, const CcxVec& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Norm(const CcxVec& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }

// Area of a planar polygon in space (Newell's normal).
double PolygonArea(const std::vector<CcxVec>& p) {
  CcxVec n{0, 0, 0};
  for (size_t i = 0; i < p.size(); ++i) n = Add(n, Cross(p[i], p[(i + 1) % p.size()]));
  return Norm(n) / 2;
}

// Direction 1 of a beam's section: across a column x, up for a level
// member (so the depth stands upright), else square to the member and z.
CcxVec SectionAxis(const CcxVec& t) {
  if (std::fabs(t[2]) > 1 - 1e-9) return {1, 0, 0};
  if (std::fabs(t[2]) < 1e-9) return {0, 0, 1};
  CcxVec n = Cross(t, {0, 0, 1});
  return Scale(n, 1 / Norm(n));
}

// The supports' boundary conditions: pins, and the stubs that hold their
// rotations.
constexpr const char* kSupportBoundary = "NPIN, 1, 3\nNSTUBV, 1, 2\nNSTUBH, 2, 2\n";

double Round(double v) {
  double r = std::round(v * 1e9) / 1e9;
  return r == 0 ? 0 : r;
}

}  // namespace

std::string CcxFmt(const char* f, ...) {
  char buf[512];
  va_list ap;
  va_start(ap, f);
  std::vsnprintf(buf, sizeof buf, f, ap);
  va_end(ap);
  return buf;
}

double CcxGroundMotion::At(int i) {
  const double t = i * kStep;
  constexpr double pi = 3.14159265358979323846;
  // Rise over 1 s, plateau to 4 s, then decay.
  const double env = t < 1 ? t : t < 4 ? 1 : std::exp(-0.6 * (t - 4));
  struct Wave { double f, a, phase; };
  static const Wave waves[] = {{0.7, 1.0, 0.0}, {1.3, 0.8, 1.1}, {2.1, 0.6, 2.3}, {3.4, 0.45, 0.4},
                               {5.5, 0.3, 1.9}};
  // The peak of the unscaled sum over the record, once.
  static const double peak = [] {
    double m = 0;
    for (int k = 0; k <= Count(); ++k) {
      const double tk = k * kStep;
      const double ek = tk < 1 ? tk : tk < 4 ? 1 : std::exp(-0.6 * (tk - 4));
      double s = 0;
      for (const Wave& w : waves) s += w.a * std::sin(2 * pi * w.f * tk + w.phase);
      m = std::max(m, std::fabs(ek * s));
    }
    return m;
  }();
  double s = 0;
  for (const Wave& w : waves) s += w.a * std::sin(2 * pi * w.f * t + w.phase);
  return kPeakAccel * env * s / peak;
}

void CcxLocalAxes(const CcxVec& x, CcxVec& y, CcxVec& z) {
  if (std::fabs(x[2]) > 1 - 1e-9) {
    z = {1, 0, 0};
  } else {
    z = Sub({0, 0, 1}, Scale(x, x[2]));
    z = Scale(z, 1 / Norm(z));
  }
  y = Cross(z, x);
}

double CcxFrame::SolverArea() const {
  if (strSection == "PIPE") return std::numbers::pi * (d1 * d1 - (d1 - d2) * (d1 - d2));
  return d1 * d2;
}

void CcxDeck::MeshFrame(UINT nKey, int nNo, int nType, int a, int b, ElemSet& set, const CcxVec& n1) {
  CcxFrame f;
  f.nKey = nKey;
  f.nNo = nNo;
  f.nType = nType;
  const CcxVec pa = m_pos[a], d = Sub(m_pos[b], pa);
  f.dLength = Norm(d);
  f.x = f.t = Scale(d, 1 / f.dLength);
  CcxLocalAxes(f.x, f.y, f.z);
  f.n1 = n1;
  f.n2 = Cross(f.t, n1);
  f.strCard = set.strSection;
  f.nodes.push_back(a);
  for (int k = 1; k < 16; ++k) f.nodes.push_back(AddNode(Add(pa, Scale(d, k / 16.0))));
  f.nodes.push_back(b);
  for (int e = 0; e < 8; ++e)
    set.elems.push_back(Elem{0, {f.nodes[2 * e], f.nodes[2 * e + 1], f.nodes[2 * e + 2]}});
  m_frames.push_back(std::move(f));
}

int CcxDeck::AddNode(const CcxVec& p) {
  m_pos[m_nNextNode] = p;
  return m_nNextNode++;
}

// A mesh point: the model's node where one stands there (a beam framing
// into a wall meets it), else a new node.
int CcxDeck::MeshPoint(const CcxVec& p) {
  auto it = m_byPos.find({Round(p[0]), Round(p[1]), Round(p[2])});
  if (it == m_byPos.end()) return AddNode(p);
  m_modelNodes.emplace(it->second, 0);
  m_pos[it->second] = it->first;
  return it->second;
}

// The n + 1 points from a to b, shared by every element on that edge.
const std::vector<int>& CcxDeck::EdgeNodes(int a, int b, int n) {
  auto it = m_edges.find({a, b});
  if (it != m_edges.end()) return it->second;
  auto rev = m_edges.find({b, a});
  std::vector<int> pts(n + 1);
  if (rev != m_edges.end()) {
    std::reverse_copy(rev->second.begin(), rev->second.end(), pts.begin());
  } else {
    pts[0] = a;
    pts[n] = b;
    for (int i = 1; i < n; ++i) pts[i] = MeshPoint(Add(m_pos[a], Scale(Sub(m_pos[b], m_pos[a]), (double)i / n)));
  }
  return m_edges[{a, b}] = pts;
}

CcxDeck::ElemSet& CcxDeck::Set(const std::string& key, const std::string& type, const std::string& section) {
  auto it = m_setIndex.find(key);
  if (it != m_setIndex.end()) return m_sets[it->second];
  m_setIndex[key] = (int)m_sets.size();
  m_sets.push_back(ElemSet{type, section, {}});
  return m_sets.back();
}

BOOL CcxDeck::Build(DB_CDataBase& db, CString& strError) {
  if (!AddMembers(db, strError) || !AddLinks(db, strError) || !AddSupports(db, strError) || !PlaceGravity(strError))
    return FALSE;
  if (!AddNodeRecords(db, strError)) return FALSE;
  AddMemberLoads(db);
  return AddCases(db, strError);
}

// A model node the deck holds, at its absolute position.
int CcxDeck::UseNode(DB_CDataBase& db, UINT nKey) {
  auto* pont = db.Get<CClassPont>();
  const int no = (int)pont->GetPontNoByKey(nKey);
  if (!m_modelNodes.count(no)) {
    const T_PONT_D p = pont->Get3DPos(nKey);
    m_modelNodes[no] = nKey;
    m_pos[no] = {Round(p.dX), Round(p.dY), Round(p.dZ)};
  }
  return no;
}

// Rigid elastic links become stiff beams between their two nodes.
BOOL CcxDeck::AddLinks(DB_CDataBase& db, CString& strError) {
  for (const auto& [key, link] : db.Get<CClassElnk>()->GetRecords()) {
    if (link.nType != 1) {
      strError.Format("elastic link %u: the deck holds rigid links only", key);
      return FALSE;
    }
    const int a = UseNode(db, link.nPont1), b = UseNode(db, link.nPont2);
    const CcxVec d = Sub(m_pos[b], m_pos[a]);
    // The section's axis must not lie along the link.
    const bool bVertical = std::fabs(d[2]) > std::fabs(d[0]) + std::fabs(d[1]);
    const char* card = bVertical ? "MATERIAL=STUB, SECTION=RECT\n1, 1\n1, 0, 0" : "MATERIAL=STUB, SECTION=RECT\n1, 1\n0, 0, 1";
    Set(bVertical ? " link v" : " link h", "B31", card).elems.push_back(Elem{m_nNextElem++, {a, b}});
    m_links.push_back(LinkEnds{key, a, b});
  }
  return TRUE;
}

BOOL CcxDeck::AddMembers(DB_CDataBase& db, CString& strError) {
  auto* pont = db.Get<CClassPont>();
  auto* memb = db.Get<CClassMemb>();
  auto* sect = db.Get<CClassSect>();
  auto* thik = db.Get<CClassThik>();
  auto* matl = db.Get<CClassMatl>();
  auto* stor = db.Get<CClassStor>();
  auto* stik = db.Get<CClassStik>();
  T_MCTL_D mctl;
  db.Get<CClassMctl>()->Get(CClassMctl::RECORD_KEY, mctl);

  std::map<UINT, int> number;          // model node key -> number
  std::map<int, CcxVec> where;         // number -> absolute position
  for (const auto& [key, rec] : pont->GetRecords()) {
    T_PONT_D p = pont->Get3DPos(key);
    number[key] = (int)rec.nNo;
    where[(int)rec.nNo] = {Round(p.dX), Round(p.dY), Round(p.dZ)};
    m_byPos[where[(int)rec.nNo]] = (int)rec.nNo;
  }
  m_modelPos = where;
  auto use = [&](int no) {
    if (!m_modelNodes.count(no)) {
      m_modelNodes[no] = 0;
      m_pos[no] = where[no];
    }
    return no;
  };
  double topLevel = -1e300;
  for (const auto& [key, s] : stor->GetRecords()) topLevel = std::max(topLevel, s.dLevel + s.dHeight);

  // Floor loads are the model's area loads when it has any; else the
  // deck assumes its own on the slabs.
  auto* arld = db.Get<CClassArld>();
  const bool bAreaLoads = arld && arld->GetCount() > 0;
  std::map<UINT, std::vector<int>> cornersOf;   // member key -> node numbers

  // The shells along each wall's bottom and top edges, by place.
  struct WallShell {
    size_t nWall;
    int nSet, nElem;
  };
  std::vector<WallShell> wallShells;
  std::vector<std::pair<size_t, size_t>> frameElems;   // per frame: its set and its first element there
  for (const auto& [key, m] : memb->GetRecords()) {
    std::vector<int> nodes;
    for (UINT k : m.aNodeK)
      if (k != 0 && k != 0xFFFFFFFF) nodes.push_back(number.at(k));
    cornersOf[key] = nodes;
    // Area members only carry area loads: the deck has no element for them.
    if (m.nType == MT_PLATE) continue;
    UINT nMatl = 0;
    int nFromStory = 0;
    memb->GetAppliedMatlKey(key, nMatl, nFromStory, stor, nullptr, mctl, sect);
    const T_MATL_D* mr = matl->Find(nMatl);
    if (!mr) {
      strError.Format("member %u: no material", m.nNo);
      return FALSE;
    }
    const double gamma = mr->all1.dDensity;
    // A composite material has a deck material per section (below).
    const bool bComposite = mr->strType == "SRC";
    if (bComposite && !CClassMemb::IsFrameType(m.nType)) {
      strError.Format("member %u: a composite material on a member that is not a frame", m.nNo);
      return FALSE;
    }
    if (!bComposite && !m_matls.count(nMatl))
      m_matls[nMatl] = Material{mr->strName.str(), mr->all1.dElast, mr->all1.dPoisson, gamma / kGravity,
                                mr->all1.dThermal, DBEquivalentYieldStress(*mr, nullptr)};
    const std::string mname = mr->strName.str();

    if (CClassMemb::IsFrameType(m.nType)) {
      const T_SECT_D* s = sect->Find(m.nPropK);
      if (!s || nodes.size() != 2) {
        strError.Format("member %u: a frame needs a section and two nodes", m.nNo);
        return FALSE;
      }
      const CcxVec a = where[nodes[0]], b = where[nodes[1]];
      const CcxVec d = Sub(b, a);
      const double len = Norm(d);
      const CcxVec n1 = SectionAxis(Scale(d, 1 / len));
      const std::string axis = CcxFmt("%.9g, %.9g, %.9g", Round(n1[0]), Round(n1[1]), Round(n1[2]));
      CcxFrameSection fs;
      std::string why;
      if (!CcxFrameSectionOf(*s, *mr, fs, why)) {
        strError.Format("member %u: %s", m.nNo, why.c_str());
        return FALSE;
      }
      std::string frameMatl = mname;
      double weight = gamma;
      if (fs.bComposite) {
        // A composite section has a deck material of its own.
        const UINT id = kCompositeMatl + (nMatl << 16) + m.nPropK;
        if (!m_matls.count(id))
          m_matls[id] = Material{CompositeName(s->strName.str()), fs.dE, fs.dNu, fs.dRho / kGravity, fs.dAlpha,
                                  DBEquivalentYieldStress(*mr, nullptr)};
        frameMatl = m_matls[id].strName;
        weight = fs.dRho;
      }
      const double area = fs.dArea;
      const std::string skey = CcxFmt("%s %s %s", s->strName.GetString(), frameMatl.c_str(), axis.c_str());
      const std::string card = CcxFmt("MATERIAL=%s, SECTION=%s\n%.9g, %.9g\n%s", frameMatl.c_str(), fs.strKind.c_str(),
                                   fs.d1, fs.d2, axis.c_str());
      // Eight three-node beams, so that the section forces at the member's
      // eighths are read at nodes of its own.
      ElemSet& frameSet = Set(skey, "B32R", card);
      frameElems.emplace_back((size_t)(&frameSet - m_sets.data()), frameSet.elems.size());
      MeshFrame(key, (int)m.nNo, m.nType, use(nodes[0]), use(nodes[1]), frameSet, n1);
      m_frames.back().strSection = fs.strKind;
      m_frames.back().d1 = fs.d1;
      m_frames.back().d2 = fs.d2;
      m_frames.back().bComposite = fs.bComposite;
      if (const CClassFrls* frls = db.Get<CClassFrls>())
        if (const T_FRLS_D* r = frls->Find(key)) m_frames.back().bReleased = r->szFlag[4] == '1' && r->szFlag[10] == '1';
      for (int n : nodes) m_memberWeight[key].emplace_back(n, weight * area * len / 2);
      m_carriers.emplace_back(nodes[0], nodes[1]);
    } else if (CClassMemb::IsWall(m.nType)) {
      const T_THIK_D* t = thik->Find(m.nPropK);
      if (!t || nodes.size() != 4) {
        strError.Format("member %u: a wall needs a thickness and four nodes", m.nNo);
        return FALSE;
      }
      for (int n : nodes) use(n);
      // Nodes run bottom i, bottom j, top j, top i.
      const std::vector<int> bottom = EdgeNodes(nodes[0], nodes[1], kWallAlong);
      const std::vector<int> top = EdgeNodes(nodes[3], nodes[2], kWallAlong);
      const std::vector<int> left = EdgeNodes(nodes[0], nodes[3], kWallUp);
      const std::vector<int> right = EdgeNodes(nodes[1], nodes[2], kWallUp);
      std::vector<std::vector<int>> g(kWallUp + 1, std::vector<int>(kWallAlong + 1));
      for (int k = 0; k <= kWallUp; ++k)
        for (int i = 0; i <= kWallAlong; ++i) {
          if (k == 0) g[k][i] = bottom[i];
          else if (k == kWallUp) g[k][i] = top[i];
          else if (i == 0) g[k][i] = left[k];
          else if (i == kWallAlong) g[k][i] = right[k];
          else
            g[k][i] = MeshPoint(Add(m_pos[left[k]], Scale(Sub(m_pos[right[k]], m_pos[left[k]]), (double)i / kWallAlong)));
        }
      ElemSet& es = Set(CcxFmt("%s %s", t->strName.GetString(), mname.c_str()), "S4",
                        CcxFmt("MATERIAL=%s\n%.9g", mname.c_str(), t->dThik));
      // The panel's shells are numbered below; keep their places.
      CcxWall w;
      w.nKey = key;
      w.nNo = (int)m.nNo;
      w.nWallID = m.nWallID;
      const int set = m_setIndex[CcxFmt("%s %s", t->strName.GetString(), mname.c_str())];
      for (int k = 0; k < kWallUp; ++k)
        for (int i = 0; i < kWallAlong; ++i) {
          if (k == kWallUp / 2 - 1) wallShells.push_back({m_walls.size(), set, (int)es.elems.size()});
          es.elems.push_back(Elem{0, {g[k][i], g[k][i + 1], g[k + 1][i + 1], g[k + 1][i]}});
          w.cells.push_back({g[k][i], g[k][i + 1], g[k + 1][i + 1], g[k + 1][i]});
        }
      w.x = {0, 0, 1};
      const CcxVec along = Sub(where[nodes[1]], where[nodes[0]]);
      w.y = Scale(along, 1 / Norm(along));
      w.z = Cross(w.x, w.y);
      w.dBottom = where[nodes[0]][2];
      w.dTop = where[nodes[3]][2];
      w.bottom = Scale(Add(where[nodes[0]], where[nodes[1]]), 0.5);
      w.top = Scale(Add(where[nodes[2]], where[nodes[3]]), 0.5);
      m_walls.push_back(std::move(w));
      std::vector<CcxVec> poly;
      for (int n : nodes) poly.push_back(where[n]);
      const double weight = gamma * t->dThik * PolygonArea(poly);
      for (int n : nodes) m_memberWeight[key].emplace_back(n, weight / 4);
      for (size_t k = 0; k < 4; ++k) m_carriers.emplace_back(nodes[k], nodes[(k + 1) % 4]);
    } else {
      // Slabs, stairs and plates carry their weight, finishes and live
      // load to their corners; the deck has no element for them.
      const T_THIK_D* t = thik->Find(m.nPropK);
      double thick = t ? t->dThik : 0.0;
      if (const T_STIK_D* inc = stik->Find(key)) thick += inc->dThikInc;
      std::vector<CcxVec> poly;
      double z = -1e300;
      for (int n : nodes) {
        poly.push_back(where[n]);
        z = std::max(z, where[n][2]);
      }
      const double area = PolygonArea(poly);
      const double live = CClassMemb::IsStair(m, 1) ? kLiveStair : z >= topLevel - 1e-6 ? kLiveRoof : kLiveFloor;
      if (m.nType == MT_SLAB) m_slabs.insert(key);
      for (int n : nodes) {
        m_memberWeight[key].emplace_back(n, gamma * thick * area / nodes.size());
        m_loadAt.emplace(n, CcxFmt("the weight of member %u", m.nNo));
        if (!bAreaLoads) m_dead[n] += kFinishes * area / nodes.size();
        if (!bAreaLoads) m_live[n] += live * area / nodes.size();
      }
      if (m.nType == MT_SLAB) m_slabWeight[key] = m_memberWeight[key];
    }
  }
  if (bAreaLoads) AddAreaLoads(db, cornersOf, where);
  // Members' elements are numbered set by set; links and stubs follow.
  for (ElemSet& s : m_sets)
    for (Elem& e : s.elems)
      if (e.nId == 0) e.nId = m_nNextElem++;
  // A frame's eight elements are the last eight of its set when it was meshed.
  for (size_t i = 0; i < m_frames.size(); ++i) {
    const auto& [set, first] = frameElems[i];
    for (int e = 0; e < 8; ++e) m_frames[i].elems.push_back(m_sets[set].elems[first + e].nId);
  }
  for (const WallShell& ws : wallShells)
    m_walls[ws.nWall].middle.push_back(m_sets[ws.nSet].elems[ws.nElem].nId);
  for (const auto& [key, rec] : pont->GetRecords())
    if (m_modelNodes.count((int)rec.nNo)) m_modelNodes[(int)rec.nNo] = key;
  return TRUE;
}

// Each area load goes to its area's corners, downwards: a uniform load in
// equal shares; four values at four corners (node order) as the consistent
// nodal forces of the load varying bilinearly between them, exact on a
// parallelogram (A/36 (4 own + 2 each neighbour + 1 opposite)); other
// shapes take the mean of their values. Dead and live cases join the
// gravity weights (and so the masses); other cases load on their own.
void CcxDeck::AddAreaLoads(DB_CDataBase& db, const std::map<UINT, std::vector<int>>& cornersOf,
                           std::map<int, CcxVec>& where) {
  auto* stld = db.Get<CClassStld>();
  for (const auto& [key, r] : db.Get<CClassArld>()->GetRecords()) {
    auto it = cornersOf.find(r.nMembK);
    const T_STLD_D* c = stld->Find(r.nStldK);
    if (it == cornersOf.end() || !c || it->second.size() < 3) continue;
    const std::vector<int>& nodes = it->second;
    std::vector<CcxVec> poly;
    for (int n : nodes) poly.push_back(where[n]);
    const double area = PolygonArea(poly);
    const size_t k = nodes.size();
    std::vector<double> share(k, r.dW[0] * area / k);
    if (!r.nUniform && k == 4) {
      for (size_t i = 0; i < 4; ++i)
        share[i] = area / 36 * (4 * r.dW[i] + 2 * r.dW[(i + 1) % 4] + 2 * r.dW[(i + 3) % 4] + r.dW[(i + 2) % 4]);
    } else if (!r.nUniform) {
      const double mean = (r.dW[0] + r.dW[1] + r.dW[2] + r.dW[3]) / 4;
      std::fill(share.begin(), share.end(), mean * area / k);
    }
    std::map<int, double>& to = c->strType == "D" ? m_dead : c->strType == "L" ? m_live : m_caseLoads[r.nStldK];
    for (size_t i = 0; i < k; ++i) {
      to[nodes[i]] += share[i];
      m_loadAt.emplace(nodes[i], CcxFmt("area load %u (%s)", key, c->strName.GetString()));
    }
  }
}

std::vector<std::pair<int, double>> CcxDeck::CarriersOf(int n) const {
  if (m_pos.count(n)) return {{n, 1.0}};
  auto at = m_modelPos.find(n);
  if (at == m_modelPos.end()) return {};
  for (const auto& [a, b] : m_carriers) {
    const CcxVec &pa = m_pos.at(a), &pb = m_pos.at(b);
    const CcxVec d = Sub(pb, pa), r = Sub(at->second, pa);
    const double len2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    if (!(len2 > 0)) continue;
    const double t = (r[0] * d[0] + r[1] * d[1] + r[2] * d[2]) / len2;
    if (t <= 0 || t >= 1 || Norm(Sub(r, Scale(d, t))) > 1e-6) continue;
    return {{a, 1 - t}, {b, t}};
  }
  return {};
}

// Gravity at a node that no element reaches (a stair's corner on a wall's
// top edge between the wall's mesh points) goes to the element edge it
// lies on; a load that nothing carries would leave the deck lighter than
// the model, so the deck refuses it.
BOOL CcxDeck::PlaceGravity(CString& strError) {
  auto refuse = [&](int n) {
    auto it = m_loadAt.find(n);
    strError.Format("%s at node %d: no element reaches the node or runs through it",
                    it == m_loadAt.end() ? "a load" : it->second.c_str(), n);
    return FALSE;
  };
  std::vector<std::map<int, double>*> weights{&m_dead, &m_live};
  for (auto& [k, w] : m_caseLoads) weights.push_back(&w);
  for (auto* w : weights) {
    std::map<int, double> placed;
    for (const auto& [n, f] : *w) {
      const auto to = CarriersOf(n);
      if (to.empty()) return refuse(n);
      for (const auto& [m, share] : to) placed[m] += f * share;
    }
    *w = std::move(placed);
  }
  for (auto& [key, shares] : m_memberWeight) {
    std::vector<std::pair<int, double>> placed;
    for (const auto& [n, f] : shares) {
      const auto to = CarriersOf(n);
      if (to.empty()) return refuse(n);
      for (const auto& [m, share] : to) placed.emplace_back(m, f * share);
    }
    shares = std::move(placed);
  }
  return TRUE;
}

// The support records: each fixed support is a pinned node with two stubs
// (the deck holds fixed supports only).
BOOL CcxDeck::AddSupports(DB_CDataBase& db, CString& strError) {
  Set(" stub v", "B31", "MATERIAL=STUB, SECTION=RECT\n1, 1\n1, 0, 0");
  Set(" stub h", "B31", "MATERIAL=STUB, SECTION=RECT\n1, 1\n0, 0, 1");
  for (const auto& [key, spt] : db.Get<CClassSpts>()->GetRecords()) {
    if (std::string(spt.szFlag, 6) != "111111") {
      strError.Format("support of node %u: the deck holds fixed supports only", db.Get<CClassPont>()->GetPontNoByKey(key));
      return FALSE;
    }
    const int n = UseNode(db, key);
    CcxSupport s;
    s.nNode = n;
    s.nStubV = AddNode(Add(m_pos[n], {0, 0, -kStubLength}));
    s.nStubH = AddNode(Add(m_pos[n], {kStubLength, 0, 0}));
    m_sets[m_setIndex[" stub v"]].elems.push_back(Elem{m_nNextElem++, {s.nNode, s.nStubV}});
    m_sets[m_setIndex[" stub h"]].elems.push_back(Elem{m_nNextElem++, {s.nNode, s.nStubH}});
    m_supports.push_back(s);
  }
  return TRUE;
}

BOOL CcxDeck::AddCases(DB_CDataBase& db, CString& strError) {
  std::set<int> supported;
  for (const CcxSupport& s : m_supports) supported.insert(s.nNode);
  // Seismic weight and mass of every free model node: the members' own
  // weight, dead and half the live floor loads.
  std::map<int, double> own;
  for (const auto& [key, shares] : m_memberWeight)
    for (const auto& [n, w] : shares) own[n] += w;
  for (const auto& [n, key] : m_modelNodes) {
    if (supported.count(n)) continue;
    const double w = (own.count(n) ? own.at(n) : 0.0) + (m_dead.count(n) ? m_dead.at(n) : 0.0) +
                     0.5 * (m_live.count(n) ? m_live.at(n) : 0.0);
    if (w > 0) m_mass[n] = w / kGravity;
  }
  AddNodeMasses(db);
  // Levels above the highest support, ascending, with the nodes on each.
  double zmin = -1e300, xmin = 1e300, ymin = 1e300, xmax = -1e300, ymax = -1e300;
  for (const CcxSupport& s : m_supports) zmin = std::max(zmin, m_pos[s.nNode][2]);
  for (const auto& [n, key] : m_modelNodes) {
    const CcxVec& p = m_pos[n];
    xmin = std::min(xmin, p[0]);
    xmax = std::max(xmax, p[0]);
    ymin = std::min(ymin, p[1]);
    ymax = std::max(ymax, p[1]);
  }
  std::map<double, std::vector<int>> levels;
  for (const auto& [n, key] : m_modelNodes)
    if (m_pos[n][2] > zmin + 1e-6) levels[m_pos[n][2]].push_back(n);
  std::vector<double> z;
  for (const auto& [lz, ns] : levels) z.push_back(lz);

  auto wind = [&](CcxStaticCase& c, int dir) {
    for (size_t k = 0; k < z.size(); ++k) {
      const std::vector<int>& ns = levels[z[k]];
      const double below = z[k] - (k ? z[k - 1] : zmin);
      const double above = k + 1 < z.size() ? z[k + 1] - z[k] : 0.0;
      const double width = dir == 0 ? ymax - ymin : xmax - xmin;
      const double f = kWindPressure * width * (below + above) / 2;
      std::vector<int> face;
      for (int n : ns)
        if (std::fabs(m_pos[n][dir] - (dir == 0 ? xmin : ymin)) < 1e-6) face.push_back(n);
      for (int n : face) c.loads[n][dir] += f / face.size();
    }
  };
  // The earthquake's levels: the lumped masses (the model's nodal masses
  // included) of the free nodes above the highest support, by height.
  std::vector<CcxSeismicLevel> quakeLevels;
  for (const auto& [lz, ns] : levels) {
    CcxSeismicLevel l;
    l.dHeight = lz - zmin;
    for (int n : ns)
      if (!supported.count(n) && m_mass.count(n)) l.nodes.emplace_back(n, m_mass.at(n));
    if (!l.nodes.empty()) quakeLevels.push_back(std::move(l));
  }

  for (const auto& [key, stld] : db.Get<CClassStld>()->GetRecords()) {
    CcxStaticCase c;
    c.nStldKey = key;
    c.strName = stld.strName;
    c.strType = stld.strType.str();
    const std::string type = stld.strType.str(), name = stld.strName.str();
    const int dir = !name.empty() && name.back() == 'Y' ? 1 : 0;
    if (IsSettlementCase(key)) {
      // Only its records.
    } else if (type == "D") {
      for (const auto& [n, w] : m_dead) c.loads[n][2] -= w;
    } else if (type == "L") {
      for (const auto& [n, w] : m_live) c.loads[n][2] -= w;
    } else if (type == "W") {
      // A wind case that nodal or member loads carry takes no wind of the
      // deck's own.
      if (!HasNodeForces(key) && !m_memberLoads.count(key)) wind(c, dir);
    } else if (type == "E") {
      // A horizontal earthquake case that nodal loads carry takes those
      // alone; otherwise the equivalent lateral forces (CcxSeismic.h).
      if (!HasNodeForces(key)) {
        double shear = 0.0;
        if (!CcxEquivalentLateralForces(quakeLevels, dir, CcxSeismicRule::kFirstPeriod[dir], kGravity, c.loads, shear,
                                        strError)) {
          strError = CString(name.c_str()) + ": " + strError;
          return FALSE;
        }
        m_quakeShear[key] = shear;
      }
    }
    // Self-weight and temperatures are the records'.
    const BOOL bOwn = AddSelfWeightTemps(db, c);
    if (type != "D" && type != "L" && type != "W" && type != "E" && !bOwn && !m_caseLoads.count(key) &&
        !m_memberLoads.count(key) && !m_nodeRecords.count(key))
      continue;   // a case the deck does not load
    if (auto it = m_memberLoads.find(key); it != m_memberLoads.end())
      for (const auto& [n, f] : it->second)
        for (int d = 0; d < 3; ++d) c.loads[n][d] += f[d];
    if (auto it = m_memberSpans.find(key); it != m_memberSpans.end())
      for (const auto& [membKey, loads] : it->second)
        c.spans[membKey].insert(c.spans[membKey].end(), loads.begin(), loads.end());
    ApplyNodeRecords(c);
    if (type != "D" && type != "L" && !IsSettlementCase(key))
      if (auto it = m_caseLoads.find(key); it != m_caseLoads.end())
        for (const auto& [n, w] : it->second) c.loads[n][2] -= w;
    m_cases.push_back(std::move(c));
  }
  return TRUE;
}

const CcxFrame* CcxDeck::FrameOf(UINT nKey) const {
  auto it = std::lower_bound(m_frames.begin(), m_frames.end(), nKey,
                             [](const CcxFrame& f, UINT k) { return f.nKey < k; });
  return it != m_frames.end() && it->nKey == nKey ? &*it : nullptr;
}

std::map<int, CcxVec> CcxDeck::DeckLoads(const CcxStaticCase& c) const {
  std::map<int, CcxVec> out = c.loads;
  for (const auto& [key, loads] : c.spans) {
    if (c.lumped.count(key)) continue;
    const CcxFrame* f = FrameOf(key);
    CcxVec atI, atJ;
    CcxSpanLever(*f, loads, atI, atJ);
    std::map<int, CcxVec> along;
    CcxSpanNodeLoads(*f, loads, along);
    for (int d = 0; d < 3; ++d) {
      along[f->nodes.front()][d] -= atI[d];
      along[f->nodes.back()][d] -= atJ[d];
    }
    for (const auto& [n, v] : along)
      for (int d = 0; d < 3; ++d) out[n][d] += v[d];
  }
  return out;
}

std::set<int> CcxDeck::ShellOnlyNodes() const {
  std::set<int> shells, beams;
  for (const ElemSet& s : m_sets)
    for (const Elem& e : s.elems)
      for (int n : e.nodes)
        if (m_modelNodes.count(n)) (s.strType == "S4" ? shells : beams).insert(n);
  std::set<int> only;
  std::set_difference(shells.begin(), shells.end(), beams.begin(), beams.end(), std::inserter(only, only.end()));
  return only;
}

std::set<int> CcxDeck::NonFrameNodes() const {
  std::set<int> out;
  for (const ElemSet& s : m_sets)
    if (s.strType != "B32R")
      for (const Elem& e : s.elems) out.insert(e.nodes.begin(), e.nodes.end());
  return out;
}

std::vector<std::pair<double, double>> CcxDeck::LinkSpans() const {
  std::vector<std::pair<double, double>> out;
  for (const ElemSet& s : m_sets)
    if (s.strType == "B31")
      for (const Elem& e : s.elems) {
        const double a = m_pos.at(e.nodes[0])[2], b = m_pos.at(e.nodes[1])[2];
        out.emplace_back(std::min(a, b), std::max(a, b));
      }
  return out;
}

bool CcxDeck::FrameMaterial(const CcxFrame& f, std::string& strName, double& dE, double& dNu, double& dSigmaY) const {
  strName = CcxCardMaterial(f.strCard);
  for (const auto& [id, m] : m_matls)
    if (m.strName == strName) {
      dE = m.dE;
      dNu = m.dNu;
      dSigmaY = m.dSigmaY;
      return true;
    }
  return false;
}

void CcxDeck::WriteModel(std::string& o, const std::string& heading) const {
  o += "** Sample building: frames as beams, walls as shells, floors as lumped\n"
       "** masses and loads. Units kN, m, t, s. Written by zyn-ccx; do not edit.\n";
  o += "*HEADING\nsample building, " + heading + "\n";
  auto nodes = [&](const char* set, bool bModel) {
    o += CcxFmt("*NODE, NSET=%s\n", set);
    for (const auto& [n, p] : m_pos)
      if ((n < kExtraNodeBase) == bModel)
        o += CcxFmt("%d, %.9g, %.9g, %.9g\n", n, p[0], p[1], p[2]);
  };
  nodes("NMODEL", true);
  nodes("NEXTRA", false);
  int setNo = 0;
  for (const ElemSet& s : m_sets) {
    o += CcxFmt("*ELEMENT, TYPE=%s, ELSET=E%d\n", s.strType.c_str(), ++setNo);
    for (const Elem& e : s.elems) {
      o += CcxFmt("%d", e.nId);
      for (int n : e.nodes) o += CcxFmt(", %d", n);
      o += "\n";
    }
  }
  // Each wall's mid-height: the top faces (S5) of its lower row of shells.
  for (const CcxWall& w : m_walls) {
    o += "*SURFACE, NAME=" + w.MidSurface() + "\n";
    for (int e : w.middle) o += CcxFmt("%d, S5\n", e);
  }
  int nElem = 0;
  for (const ElemSet& s : m_sets)
    for (const Elem& e : s.elems) nElem = std::max(nElem, e.nId);
  // Every mass is lumped at the model nodes, one element set per value.
  std::map<std::string, std::vector<int>> masses;
  for (const auto& [n, m] : m_mass) masses[CcxFmt("%.9g", m)].push_back(n);
  int massNo = 0;
  for (const auto& [m, ns] : masses) {
    o += CcxFmt("*ELEMENT, TYPE=MASS, ELSET=M%d\n", ++massNo);
    for (int n : ns) o += CcxFmt("%d, %d\n", ++nElem, n);
    o += CcxFmt("*MASS, ELSET=M%d\n%s\n", massNo, m.c_str());
  }
  for (const auto& [id, m] : m_matls)
    o += CcxFmt("*MATERIAL, NAME=%s\n*ELASTIC\n%.9g, %.9g\n*DENSITY\n1e-09\n*EXPANSION\n%.9g\n", m.strName.c_str(),
             m.dE, m.dNu, m.dAlpha);
  o += CcxFmt("*MATERIAL, NAME=STUB\n*ELASTIC\n%.9g, 0.2\n*DENSITY\n1e-09\n*EXPANSION\n0\n", kStubModulus);
  setNo = 0;
  for (const ElemSet& s : m_sets) {
    ++setNo;
    if (s.strType == "S4") o += CcxFmt("*SHELL SECTION, ELSET=E%d, %s\n", setNo, s.strSection.c_str());
    else o += CcxFmt("*BEAM SECTION, ELSET=E%d, %s\n", setNo, s.strSection.c_str());
  }
  auto list = [&](const char* name, const std::vector<int>& ns) {
    o += CcxFmt("*NSET, NSET=%s\n", name);
    for (size_t i = 0; i < ns.size(); ++i) o += CcxFmt("%d%s", ns[i], i % 8 == 7 || i + 1 == ns.size() ? "\n" : ", ");
  };
  std::vector<int> pins, stubV, stubH;
  for (const CcxSupport& s : m_supports) {
    pins.push_back(s.nNode);
    stubV.push_back(s.nStubV);
    stubH.push_back(s.nStubH);
  }
  list("NPIN", pins);
  list("NSTUBV", stubV);
  list("NSTUBH", stubH);
  o += "*NSET, NSET=NSUP\nNPIN, NSTUBV, NSTUBH\n*NSET, NSET=NALL\nNMODEL, NEXTRA\n";
  o += "*BOUNDARY\n" + std::string(kSupportBoundary);
  o += "*INITIAL CONDITIONS, TYPE=TEMPERATURE\nNALL, 0\n";
  o += "*AMPLITUDE, NAME=AG\n";
  for (int i = 0; i <= CcxGroundMotion::Count(); ++i)
    o += CcxFmt("%.9g, %.9g%s", i * CcxGroundMotion::kStep, Round(CcxGroundMotion::At(i)),
             i % 4 == 3 || i == CcxGroundMotion::Count() ? "\n" : ", ");
}

std::string CcxDeck::Write() const {
  std::string o;
  WriteModel(o, "static cases and modes");
  bool bImposed = false;
  for (const CcxStaticCase& c : m_cases) bImposed = bImposed || !c.imposed.empty();
  auto output = [&](const char* node) {
    o += CcxFmt("*NODE PRINT, NSET=NMODEL\n%s\n*NODE PRINT, NSET=NSUP\nRF\n", node);
  };
  // The walls' forces at mid-height, in the printed output.
  std::string sections;
  for (const CcxWall& w : m_walls)
    sections += "*SECTION PRINT, SURFACE=" + w.MidSurface() + ", NAME=P" + w.MidSurface() + "\nSOF, SOM\n";
  // The beams' section forces at their nodes, in the result file.
  const char* kSectionForces = "*NODE FILE, OUTPUT=2D\nU\n*EL FILE, SECTION FORCES, OUTPUT=2D\nS\n";
  for (const CcxStaticCase& c : m_cases) {
    o += CcxFmt("** static case %u %s\n*STEP\n*STATIC\n*CLOAD, OP=NEW\n", c.nStldKey, c.strName.GetString());
    int lines = 0;
    for (const auto& [n, f] : DeckLoads(c))
      for (int d = 0; d < 3; ++d)
        if (f[d] != 0) {
          o += CcxFmt("%d, %d, %.9g\n", n, d + 1, f[d]);
          ++lines;
        }
    for (const auto& [n, m] : c.moments)
      for (int d = 0; d < 3; ++d)
        if (m[d] != 0) {
          o += CcxFmt("%d, %d, %.9g\n", n, d + 4, m[d]);
          ++lines;
        }
    if (!lines) o += CcxFmt("%d, 1, 0\n", m_modelNodes.begin()->first);
    if (bImposed) {
      // Each case's own imposed translations over the supports.
      o += "*BOUNDARY, OP=NEW\n" + std::string(kSupportBoundary);
      for (const auto& [nd, v] : c.imposed) o += CcxFmt("%d, %d, %d, %.9g\n", nd.first, nd.second, nd.second, v);
    }
    o += CcxFmt("*TEMPERATURE\nNALL, %.9g\n", c.dTemperature);
    for (const auto& [n, t] : c.nodeTemperatures) o += CcxFmt("%d, %.9g\n", n, c.dTemperature + t);
    output("U");
    o += sections;
    o += kSectionForces;
    o += "*END STEP\n";
  }
  o += CcxFmt("** modes\n*STEP\n*FREQUENCY\n%d\n", kModes);
  // The supports alone again after cases that imposed displacements.
  if (bImposed) o += "*BOUNDARY, OP=NEW\n" + std::string(kSupportBoundary);
  o += "*TEMPERATURE\nNALL, 0\n";
  // Each mode's support forces, for the spectrum cases' reactions.
  output("U");
  o += sections;
  o += kSectionForces;
  o += "*END STEP\n";
  return o;
}

std::string CcxCardMaterial(const std::string& card) {
  const size_t at = card.find("MATERIAL="), end = card.find(',', at);
  if (at == std::string::npos || end == std::string::npos) return "";
  return card.substr(at + 9, end - at - 9);
}

std::string CcxCardWithMaterial(const std::string& card, const std::string& name) {
  const size_t at = card.find("MATERIAL="), end = card.find(',', at);
  if (at == std::string::npos || end == std::string::npos) return card;
  return card.substr(0, at + 9) + name + card.substr(end);
}
