// The analysis model of a project model: nodes, supports, rigid floor links,
// walls, links, masses, the control node and the settings; the members and
// the loads have files of their own. FrFromModel.h states the choices.
#include "FrFromModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <map>
#include <set>

#include "CcxDeckNl.h"
#include "FrFromModelBuild.h"
#include "zyn_db.h"

namespace {

// Axes rows from x and a vector in the xy plane.
bool AxesFrom(const FrVec3& x, const FrVec3& inPlane, Eigen::Matrix3d& rows) {
  const FrVec3 z = x.cross(inPlane);
  // Both tests are written as a negated greater-than, so a NaN fails them too. The second is
  // relative: |z| / (|x| |inPlane|) is the sine of the angle between the vectors, so parallel
  // vectors are refused whatever their length, and so is a zero inPlane.
  if (!(x.norm() > 1e-12) || !(z.norm() > 1e-12 * x.norm() * inPlane.norm())) return false;
  const FrVec3 ex = x.normalized(), ez = z.normalized();
  rows.row(0) = ex.transpose();
  // z cross x gives a y that is square to x and on the side of inPlane. With x = (2,0,0) and
  // inPlane = (1,1,0), z is (0,0,2) and y comes out as (0,1,0).
  rows.row(1) = ez.cross(ex).transpose();
  rows.row(2) = ez.transpose();
  return true;
}

std::string NodeName(const FrModelBuild& b, int node) { return "node " + std::to_string(b.s.nodes[(size_t)node].nId); }

// The deck's nodes the engine keeps: the model nodes and the walls' mesh
// points, in the deck's order.
void AddNodes(FrModelBuild& b) {
  // Neighbouring wall cells share corners, and corners can be model nodes too. The set drops the
  // repeats and gives ascending node numbers, which fixes the engine's node order.
  std::set<int> used;
  for (const auto& [n, key] : b.deck.ModelNodes()) used.insert(n);
  for (const CcxWall& w : b.deck.Walls())
    for (const auto& cell : w.cells) used.insert(cell.begin(), cell.end());
  for (int n : used) {
    // The index is taken before the push, so it is the place the node is about to get. nodeOf,
    // s.nodes and map.nodeKey must grow together here, because later steps use one index for all
    // of them.
    b.nodeOf[n] = (int)b.s.nodes.size();
    b.s.nodes.push_back(FrNode{n, FrVec(b.deck.Positions().at(n))});
    auto it = b.deck.ModelNodes().find(n);
    b.map.nodeKey.push_back(it == b.deck.ModelNodes().end() ? 0u : it->second);
  }
}

// Turns each support record into held components and springs. It needs AddNodes to have run, and
// it must run before AddRigidLinks and AddControl, which read s.supports.
bool AddSupports(FrModelBuild& b) {
  auto* pont = b.db.Get<CClassPont>();
  const CClassSkew* skew = b.db.Get<CClassSkew>();
  for (const auto& [key, r] : b.db.Get<CClassSpts>()->GetRecords()) {
    const int no = (int)pont->GetPontNoByKey(key);
    const int node = b.Node(no);
    if (node < 0) return b.Fail("support of node " + std::to_string(no) + ": no element reaches the node");
    FrSupport sp;
    sp.node = node;
    bool bAny = false;
    for (int d = 0; d < 6; ++d) {
      if (r.szFlag[d] != '0' && r.szFlag[d] != '1')
        return b.Fail("support of node " + std::to_string(no) + ": flag '" + std::string(r.szFlag, 6) +
                      "' is not six 0 or 1");
      sp.held[(size_t)d] = r.szFlag[d] == '1';
      // A held component takes no spring, so whatever value the record keeps beside a '1' flag is
      // ignored, even a negative one. Only a free component's value is used and checked.
      sp.spring[(size_t)d] = sp.held[(size_t)d] ? 0.0 : r.dValue[d];
      if (sp.spring[(size_t)d] < 0)
        return b.Fail("support of node " + std::to_string(no) + ": a negative spring");
      bAny = bAny || sp.held[(size_t)d] || sp.spring[(size_t)d] > 0;
    }
    // A record that neither holds nor springs anything makes no support. It is dropped before its
    // local axes are read, so axes that fix nothing cannot fail the build there, and its level
    // does not count towards the height in AddControl.
    if (!bAny) continue;
    if (const T_SKEW_D* k = skew ? skew->Find(key) : nullptr) {
      // The methods count from 1 here, while a general link's count from 0 for the same three
      // forms (see AddLinks). Any other number is refused.
      const bool ok = k->nMethod == 1   ? FrAxesByAngles(k->dAngle, sp.axes)
                      : k->nMethod == 2 ? FrAxesByPoints(k->dPoint, sp.axes)
                      : k->nMethod == 3 ? FrAxesByVectors(k->dVector, sp.axes)
                                        : false;
      if (!ok) return b.Fail("local axes of node " + std::to_string(no) + ": they fix no axes");
    }
    b.s.supports.push_back(sp);
    b.map.supportNodes.push_back(node);
  }
  return true;
}

// Reads the links first, then checks them against each other and against the supports. The later
// checks need the full list of slaves, since a link's master may be bound by a record that comes
// after it.
bool AddRigidLinks(FrModelBuild& b) {
  auto* pont = b.db.Get<CClassPont>();
  std::map<int, UINT> bound;   // node -> the rigid link that names it
  for (const auto& [key, r] : b.db.Get<CClassRigd>()->GetRecords()) {
    const std::string name = "rigid link " + std::to_string(key);
    FrRigidLink l;
    l.nId = (int)key;
    // The type is a decimal number whose digits are flags, the leftmost of six being global X
    // translation. The loop peels digits from the right, so d = 0 fills dofs[5]. 110001 gives X, Y
    // and the rotation about Z.
    for (int d = 0, t = r.nType; d < 6; ++d, t /= 10) {
      if (t % 10 > 1) return b.Fail(name + ": components " + std::to_string(r.nType) + " are not six 0 or 1");
      l.dofs[(size_t)(5 - d)] = t % 10 == 1;
    }
    const int masterNo = (int)pont->GetPontNoByKey(r.nMaster);
    l.master = b.Node(masterNo);
    if (l.master < 0) return b.Fail(name + ": no element reaches its master node " + std::to_string(masterNo));
    for (UINT k : r.aSlave) {
      const int node = b.Node((int)pont->GetPontNoByKey(k));
      // The master in its own slave list is dropped as well, otherwise the node would follow
      // itself.
      if (node >= 0 && node != l.master) l.slaves.push_back(node);   // a slave nothing reaches carries nothing
    }
    // A node follows one master at most, and a master follows none.
    for (int n : l.slaves) {
      // emplace leaves an existing entry alone, so on a repeat the iterator still names the link
      // that took the node first. A node listed twice in one link is refused the same way.
      auto [it, fresh] = bound.emplace(n, key);
      if (!fresh)
        return b.Fail(name + ": " + NodeName(b, n) + " is a slave of rigid link " + std::to_string(it->second) +
                      " too");
    }
    b.s.rigid.push_back(std::move(l));
  }
  for (const FrRigidLink& l : b.s.rigid)
    if (auto it = bound.find(l.master); it != bound.end() && (int)it->second != l.nId)
      return b.Fail("rigid link " + std::to_string(l.nId) + ": its master " + NodeName(b, l.master) +
                    " is a slave of rigid link " + std::to_string(it->second));
  // A slave's support must not hold a component the link moves: along a
  // held support axis, no flagged translation (rotation) may have a share.
  std::map<int, const FrSupport*> supportAt;
  // The pointers go into s.supports, so nothing may be added to that vector while this map is in
  // use.
  for (const FrSupport& sp : b.s.supports) supportAt[sp.node] = &sp;
  for (const FrRigidLink& l : b.s.rigid)
    for (int n : l.slaves) {
      auto it = supportAt.find(n);
      if (it == supportAt.end()) continue;
      const FrSupport& sp = *it->second;
      for (int d = 0; d < 6; ++d) {
        if (!sp.held[(size_t)d]) continue;
        // Translations are compared with translations and rotations with rotations. Row d - base
        // of the axes is the support axis in global components: turned 30 degrees about Z, local x
        // is (0.866, 0.5, 0), so holding it clashes with a link that moves only global Y. Springs
        // do not clash, as only held components are tested.
        const int base = d < 3 ? 0 : 3;
        for (int g = 0; g < 3; ++g)
          if (l.dofs[(size_t)(base + g)] && std::fabs(sp.axes(d - base, g)) > 1e-9)
            return b.Fail("rigid link " + std::to_string(l.nId) + ": the support of its slave " + NodeName(b, n) +
                          " holds a component the link moves");
      }
    }
  return true;
}

// Makes one shell per mesh cell, each with an origin entry pushed in the same step. MakeElements
// pairs the two by position, so neither list may be reordered or filled alone.
bool AddWalls(FrModelBuild& b) {
  auto* memb = b.db.Get<CClassMemb>();
  auto* stor = b.db.Get<CClassStor>();
  auto* sect = b.db.Get<CClassSect>();
  T_MCTL_D mctl;
  b.db.Get<CClassMctl>()->Get(CClassMctl::RECORD_KEY, mctl);
  for (const CcxWall& w : b.deck.Walls()) {
    const T_MEMB_D* m = memb->Find(w.nKey);
    const T_THIK_D* t = m ? b.db.Get<CClassThik>()->Find(m->nPropK) : nullptr;
    UINT nMatl = 0;
    int nFromStory = 0;
    // The thickness comes from the member's own property key, but the material is the key this
    // call hands back. If the member is not found nMatl stays 0, and the missing thickness already
    // fails the wall below.
    if (m) memb->GetAppliedMatlKey(w.nKey, nMatl, nFromStory, stor, nullptr, mctl, sect);
    const T_MATL_D* mr = b.db.Get<CClassMatl>()->Find(nMatl);
    if (!t || !mr) return b.Fail("wall " + std::to_string(w.nNo) + ": no thickness or material");
    for (size_t c = 0; c < w.cells.size(); ++c) {
      FrShellData d;
      d.nKey = (int)w.nKey;
      for (size_t k = 0; k < 4; ++k) {
        // The index is used unchecked because AddNodes has entered every cell corner of the deck's
        // walls.
        d.nodes[k] = b.Node(w.cells[c][k]);
        d.x[k] = b.s.nodes[(size_t)d.nodes[k]].x;
      }
      d.t = t->dThik;
      d.E = mr->all1.dElast;
      d.nu = mr->all1.dPoisson;
      b.parts.shells.push_back(d);
      b.map.elements.push_back({FrPartKind::kWallCell, w.nKey, (int)c});
    }
  }
  return true;
}

// A link's axes: x along it (global X for a link of no length), y and z as
// a member of that direction has them, turned by beta (degrees) about x.
void LinkAlong(FrLinkData& d, double beta) {
  const FrVec3 dx = d.xj - d.xi;
  CcxVec x{1, 0, 0}, y, z;
  if (dx.norm() > 1e-9) x = {dx[0] / dx.norm(), dx[1] / dx.norm(), dx[2] / dx.norm()};
  CcxLocalAxes(x, y, z);
  if (dx.norm() <= 1e-9) y = {0, 1, 0}, z = {0, 0, 1};
  const double c = std::cos(beta * std::numbers::pi / 180), s = std::sin(beta * std::numbers::pi / 180);
  d.ex = FrVec(x);
  // With beta = 90 degrees, ey becomes the unturned z. Only x and y are stored; the third axis
  // follows from them.
  d.ey = c * FrVec(y) + s * FrVec(z);
}

// Fills in the end indices and coordinates, which LinkAlong and the stiffness formulas need, so it
// has to come first. A link whose two ends are the same node is refused.
bool LinkEnds(FrModelBuild& b, const std::string& name, UINT k1, UINT k2, FrLinkData& d) {
  auto* pont = b.db.Get<CClassPont>();
  const int n1 = (int)pont->GetPontNoByKey(k1), n2 = (int)pont->GetPontNoByKey(k2);
  d.ni = b.Node(n1);
  d.nj = b.Node(n2);
  if (d.ni < 0 || d.nj < 0 || d.ni == d.nj)
    return b.Fail(name + ": its nodes " + std::to_string(n1) + " and " + std::to_string(n2) +
                  " are not two nodes of the structure");
  d.xi = b.s.nodes[(size_t)d.ni].x;
  d.xj = b.s.nodes[(size_t)d.nj].x;
  return true;
}

// The deck's stiff stub: a 1 m square section of modulus 3e10 kN/m^2.
constexpr double kStubModulus = 3.0e10, kStubNu = 0.2;

bool AddLinks(FrModelBuild& b) {
  for (const auto& [key, r] : b.db.Get<CClassElnk>()->GetRecords()) {
    const std::string name = "elastic link " + std::to_string(key);
    FrLinkData d;
    d.nKey = (int)key;
    if (!LinkEnds(b, name, r.nPont1, r.nPont2, d)) return false;
    LinkAlong(d, r.dBeta);
    if (r.nType == 1) {
      // The floor of 1 mm keeps the divisions by L and L cubed finite for nodes that coincide. For
      // L = 2 m the axial stiffness is 1.5e10, shear 3.75e9 and bending 1.25e9.
      const double L = std::max((d.xj - d.xi).norm(), 1e-3);
      const double E = kStubModulus, G = E / (2 * (1 + kStubNu)), A = 1.0, I = 1.0 / 12, J = 0.1406;
      d.k = {E * A / L, 12 * E * I / (L * L * L), 12 * E * I / (L * L * L), G * J / L, E * I / L, E * I / L};
    } else if (r.nType == 0) {
      for (int c = 0; c < 6; ++c) d.k[(size_t)c] = r.dStiff[c];
    } else {
      return b.Fail(name + ": tension- and compression-only links are not modelled");
    }
    b.parts.links.push_back(d);
    b.map.elements.push_back({FrPartKind::kElasticLink, key, 0});
  }
  const CClassNllp* nllp = b.db.Get<CClassNllp>();
  for (const auto& [key, r] : b.db.Get<CClassNlnk>()->GetRecords()) {
    const std::string name = "general link " + std::to_string(key);
    const T_NLLP_D* p = r.nProp && nllp ? nllp->Find(r.nProp) : nullptr;
    // The skip comes before either push, so parts.links and map.elements stay in step.
    if (!p) continue;   // no property: it carries nothing
    FrLinkData d;
    d.nKey = (int)key;
    if (!LinkEnds(b, name, r.nPont1, r.nPont2, d)) return false;
    if (r.nType == 0) {
      // Type 0 takes its axes from the line between the ends and beta. Other types carry axes of
      // their own, which do not depend on where the ends lie.
      LinkAlong(d, r.dBeta);
    } else {
      Eigen::Matrix3d rows;
      const bool ok = r.nMethod == 0   ? FrAxesByAngles(r.dAngle, rows)
                      : r.nMethod == 1 ? FrAxesByPoints(r.dPoint, rows)
                      : r.nMethod == 2 ? FrAxesByVectors(r.dVector, rows)
                                       : false;
      if (!ok) return b.Fail(name + ": its local axes fix no axes");
      d.ex = rows.row(0).transpose();
      d.ey = rows.row(1).transpose();
    }
    for (int c = 0; c < 6; ++c) {
      if (p->dStiff[c] < 0) return b.Fail(name + ": property " + p->strName.str() + " has a negative stiffness");
      d.k[(size_t)c] = p->dStiff[c];
    }
    b.parts.links.push_back(d);
    b.map.elements.push_back({FrPartKind::kGeneralLink, key, 0});
  }
  return true;
}

// Puts the deck's masses on the translations of the engine's nodes and checks that none was lost.
// AddControl needs the result to find the centre of mass.
bool AddMasses(FrModelBuild& b) {
  b.s.mass.assign(b.s.nodes.size(), FrDofs6{});
  double deckTotal = 0, total = 0;
  for (const auto& [n, m] : b.deck.Masses()) {
    deckTotal += m;
    const int node = b.Node(n);
    if (node < 0) return b.Fail("node " + std::to_string(n) + ": its mass is at no node of the structure");
    // This sets rather than adds, so a second mass landing on the same node would replace the
    // first. The comparison of totals below would then come up short and fail the build.
    b.s.mass[(size_t)node] = {m, m, m, 0, 0, 0};
  }
  for (const FrDofs6& m : b.s.mass) total += m[0];
  // The tolerance is relative for larger totals: 2000 t may differ by 2e-6 t. Below 1 t it stays
  // at 1e-9 t.
  if (std::fabs(total - deckTotal) > 1e-9 * std::max(1.0, deckTotal))
    return b.Fail("the structure's mass " + std::to_string(total) + " t is not the deck's " + std::to_string(deckTotal));
  return true;
}

// The centre of the masses at level z, in plan.
Eigen::Vector2d MassCentre(const FrModelBuild& b, double z) {
  Eigen::Vector2d c = Eigen::Vector2d::Zero();
  double m = 0;
  // Every node with mass at the level counts, whether or not a rigid link binds it. If there is
  // none, the result is the plan origin, not a division by zero.
  for (size_t i = 0; i < b.s.nodes.size(); ++i)
    if (std::fabs(b.s.nodes[i].x[2] - z) < 1e-6 && b.s.mass[i][0] > 0) {
      c += b.s.mass[i][0] * b.s.nodes[i].x.head<2>();
      m += b.s.mass[i][0];
    }
  return m > 0 ? Eigen::Vector2d(c / m) : c;
}

// Picks the node a pushover pushes and measures its height. It reads the rigid links, supports and
// masses, so it runs after the steps that add them.
bool AddControl(FrModelBuild& b) {
  for (const FrRigidLink& l : b.s.rigid)
    b.map.floors.push_back({(UINT)l.nId, l.master, b.s.nodes[(size_t)l.master].x[2]});
  // Levels are compared exactly here, since a tolerance would break the strict ordering std::sort
  // requires. Node number and then link key settle ties, so the order does not depend on the
  // records' order.
  std::sort(b.map.floors.begin(), b.map.floors.end(), [&](const FrFloor& p, const FrFloor& q) {
    if (p.z != q.z) return p.z < q.z;
    const int a = b.s.nodes[(size_t)p.master].nId, c = b.s.nodes[(size_t)q.master].nId;
    return a != c ? a < c : p.nRigidKey < q.nRigidKey;
  });
  // The candidates: the top floors' masters, else the top level's nodes with mass.
  std::vector<int> at;
  double top = -1e300;
  if (!b.map.floors.empty()) {
    // The last floor is the highest after the sort. The loop still scans them all, because floors
    // within 1e-6 of that level count as the same one.
    top = b.map.floors.back().z;
    for (const FrFloor& f : b.map.floors)
      if (std::fabs(f.z - top) < 1e-6) at.push_back(f.master);
  } else {
    for (size_t i = 0; i < b.s.nodes.size(); ++i)
      if (b.s.mass[i][0] > 0) top = std::max(top, b.s.nodes[i].x[2]);
    for (size_t i = 0; i < b.s.nodes.size(); ++i)
      if (b.s.mass[i][0] > 0 && std::fabs(b.s.nodes[i].x[2] - top) < 1e-6) at.push_back((int)i);
  }
  if (at.empty()) return b.Fail("the structure has no floor and no mass: no node to push");
  const Eigen::Vector2d c = MassCentre(b, top);
  int best = at[0];
  for (int n : at) {
    const double dn = (b.s.nodes[(size_t)n].x.head<2>() - c).norm(), db = (b.s.nodes[(size_t)best].x.head<2>() - c).norm();
    // Distances within 1e-9 count as equal, so rounding does not decide between symmetric masters:
    // nodes 101 and 205, each 2 m from the centre, give 101.
    if (dn < db - 1e-9 || (std::fabs(dn - db) <= 1e-9 && b.s.nodes[(size_t)n].nId < b.s.nodes[(size_t)best].nId)) best = n;
  }
  b.map.nControl = best;
  double base = -1e300;
  // The highest support is the base: with supports at 0 and 3 m and the control node at 12 m, the
  // height is 9 m. The empty check below keeps the -1e300 start value from being used.
  for (const FrSupport& sp : b.s.supports) base = std::max(base, b.s.nodes[(size_t)sp.node].x[2]);
  if (b.s.supports.empty()) return b.Fail("no support holds the structure");
  b.map.dHeight = b.s.nodes[(size_t)best].x[2] - base;
  return true;
}

void AddSettings(FrModelMap& map) {
  FrSettings& s = map.settings;
  // Both ends are included, so the record holds Count() + 1 points, from time 0 to Count() *
  // kStep.
  for (int i = 0; i <= CcxGroundMotion::Count(); ++i) {
    s.recordTime.push_back(i * CcxGroundMotion::kStep);
    s.recordAccel.push_back(CcxGroundMotion::At(i));
  }
  s.dHistoryScale = CcxNlSettings::kHistoryScale;
  s.dHistoryDuration = CcxNlSettings::kHistoryDuration;
  s.dDamping = CcxNlSettings::kDamping;
  s.dLiveShare = CcxNlSettings::kLiveShare;
}

// Makes the elements in the order beams, shells, links, the order in which their origins were
// recorded. The parts must be final by now, hinges included, because the elements are made from
// them.
bool MakeElements(FrModelBuild& b) {
  std::map<UINT, int> number;   // member key -> number
  for (const CcxFrame& f : b.deck.Frames()) number[f.nKey] = f.nNo;
  std::string why;
  for (const FrBeamData& d : b.parts.beams) {
    std::unique_ptr<FrElement> e = FrBeam::Make(d, why);
    if (!e) return b.Fail("member " + std::to_string(number[(UINT)d.nKey]) + ": " + why);
    b.s.elements.push_back(std::move(e));
  }
  for (size_t i = 0; i < b.parts.shells.size(); ++i) {
    std::unique_ptr<FrElement> e = FrMakeShell(b.parts.shells[i], why);
    // Until the push, the number of elements made so far is the index of this one, and so finds
    // its origin for the message.
    const FrElementOrigin& o = b.map.elements[b.s.elements.size()];
    if (!e) return b.Fail("wall " + std::to_string(b.db.Get<CClassMemb>()->GetMembNoByKey(o.nKey)) + ", cell " +
                          std::to_string(o.nCell) + ": " + why);
    b.s.elements.push_back(std::move(e));
  }
  for (const FrLinkData& d : b.parts.links) {
    std::unique_ptr<FrElement> e = FrMakeLink(d, why);
    const FrElementOrigin& o = b.map.elements[b.s.elements.size()];
    if (!e)
      return b.Fail((o.kind == FrPartKind::kElasticLink ? "elastic link " : "general link ") + std::to_string(o.nKey) +
                    ": " + why);
    b.s.elements.push_back(std::move(e));
  }
  return true;
}

// The references the deck reads without looking: every node a member,
// link, support or local axes names must be the model's.
bool CheckReferences(DB_CDataBase& db, std::string& why) {
  const CClassPont* pont = db.Get<CClassPont>();
  auto missing = [&](UINT k) { return !pont->Find(k); };
  for (const auto& [key, m] : db.Get<CClassMemb>()->GetRecords())
    for (UINT k : m.aNodeK)
      if (k != 0 && k != 0xFFFFFFFF && missing(k)) {
        why = "member " + std::to_string(m.nNo) + ": node key " + std::to_string(k) + " is not in the model";
        return false;
      }
  auto pair = [&](const char* what, UINT key, UINT a, UINT b) {
    if (!missing(a) && !missing(b)) return true;
    why = std::string(what) + " " + std::to_string(key) + ": node key " + std::to_string(missing(a) ? a : b) +
          " is not in the model";
    return false;
  };
  for (const auto& [key, r] : db.Get<CClassElnk>()->GetRecords())
    if (!pair("elastic link", key, r.nPont1, r.nPont2)) return false;
  for (const auto& [key, r] : db.Get<CClassNlnk>()->GetRecords())
    if (!pair("general link", key, r.nPont1, r.nPont2)) return false;
  for (const auto& [key, r] : db.Get<CClassRigd>()->GetRecords()) {
    // A single key is passed twice to reuse the two-ended check.
    if (!pair("rigid link", key, r.nMaster, r.nMaster)) return false;
    for (UINT k : r.aSlave)
      if (!pair("rigid link", key, k, k)) return false;
  }
  for (const auto& [key, r] : db.Get<CClassSpts>()->GetRecords())
    if (missing(key)) {
      why = "support of node key " + std::to_string(key) + ": the node is not in the model";
      return false;
    }
  return true;
}

}  // namespace

bool FrAxesByAngles(const double deg[3], Eigen::Matrix3d& rows) {
  const double k = std::numbers::pi / 180;
  // The rightmost factor acts first, so the turns are about the fixed global X, then Y, then Z.
  const Eigen::Matrix3d r = (Eigen::AngleAxisd(deg[2] * k, FrVec3::UnitZ()) *
                             Eigen::AngleAxisd(deg[1] * k, FrVec3::UnitY()) *
                             Eigen::AngleAxisd(deg[0] * k, FrVec3::UnitX()))
                                .toRotationMatrix();
  // The columns of r are the turned axes, while the callers expect them as rows. For angles (0, 0,
  // 90), row 0 is (0,1,0) and row 1 is (-1,0,0).
  rows = r.transpose();
  return true;
}

bool FrAxesByPoints(const double p[3][3], Eigen::Matrix3d& rows) {
  const FrVec3 o(p[0][0], p[0][1], p[0][2]), a(p[1][0], p[1][1], p[1][2]), c(p[2][0], p[2][1], p[2][2]);
  // Only differences from the first point count, so the points may lie anywhere. Coinciding
  // points, or three on one line, fix no plane and return false.
  return AxesFrom(a - o, c - o, rows);
}

bool FrAxesByVectors(const double v[2][3], Eigen::Matrix3d& rows) {
  return AxesFrom(FrVec3(v[0][0], v[0][1], v[0][2]), FrVec3(v[1][0], v[1][1], v[1][2]), rows);
}

int FrModelMap::ElementOf(FrPartKind kind, UINT nKey, int nCell) const {
  // The kind is part of the match because elastic and general links come from separate tables and
  // may share a key. The scan is linear in the number of elements.
  for (size_t i = 0; i < elements.size(); ++i)
    if (elements[i].kind == kind && elements[i].nKey == nKey && elements[i].nCell == nCell) return (int)i;
  return -1;
}

bool FrBuildStructure(DB_CDataBase& db, const CcxDeck& deck, FrStructure& s, FrModelMap& map, std::string& why,
                      std::optional<FrHingeAnalysis> hinges, FrModelParts* partsOut) {
  // Everything is built in these locals and moved out at the end, so a failure leaves the caller's
  // structure, map and parts as they were. Only why is written on the way.
  FrStructure out;
  FrModelMap m;
  FrModelParts parts;
  FrModelBuild b{db, deck, out, m, parts, why, {}, {}};
  AddNodes(b);
  // Elements: the members, then the walls' cells, then the links.
  if (!AddSupports(b) || !AddRigidLinks(b) || !FrAddMembers(b) || !AddWalls(b) || !AddLinks(b) || !AddMasses(b) ||
      !AddControl(b))
    return false;
  FrAddPanels(b);
  // An empty optional compares unequal to kPushover, so the linear analyses pass false here just
  // as a history does.
  if (!FrAddPatterns(b, hinges == FrHingeAnalysis::kPushover)) return false;
  AddSettings(m);
  // The members' hinges for the analysis asked for.
  if (hinges) {
    // Sized once before the loop, so the address handed out for each member's origins stays valid.
    // The hinges go into the beam data, which is why this precedes MakeElements.
    m.hinges.resize(parts.beams.size());
    for (size_t i = 0; i < parts.beams.size(); ++i)
      if (!FrModelHinges(db, (unsigned)parts.beams[i].nKey, *hinges, parts.beams[i].hinges, &m.hinges[i], why))
        return false;
  }
  if (!MakeElements(b)) return false;
  // The walls' cells yield where the wall has a wall hinge of the analysis.
  if (hinges) {
    // One law per wall, shared by its cells, so the hinge is looked up once for a wall's eight
    // cells. A null law is stored too: it means the wall has none, and its cells stay elastic.
    std::map<UINT, std::unique_ptr<FrWallCell>> laws;
    for (size_t i = 0; i < out.elements.size(); ++i) {
      const FrElementOrigin& o = m.elements[i];
      if (o.kind != FrPartKind::kWallCell) continue;
      auto it = laws.find(o.nKey);
      if (it == laws.end()) {
        FrWallHinge h;
        std::unique_ptr<FrWallCell> law;
        if (!FrModelWallHinge(db, o.nKey, *hinges, h, law, why)) return false;
        it = laws.emplace(o.nKey, std::move(law)).first;
      }
      // The cast relies on elements[i] and map.elements[i] describing the same part, with wall
      // cells made by FrMakeShell.
      if (it->second && !static_cast<FrShell&>(*out.elements[i]).SetMembraneLaw(*it->second, why)) return false;
    }
  }
  s = std::move(out);
  map = std::move(m);
  if (partsOut) *partsOut = std::move(parts);
  return true;
}

bool FrBuildModel(DB_CDataBase& db, CcxDeck& deck, FrStructure& s, FrModelMap& map, std::string& why,
                  std::optional<FrHingeAnalysis> hinges, FrModelParts* parts) {
  // This has to come before the deck is built, since the deck reads these references without
  // checking them.
  if (!CheckReferences(db, why)) return false;
  CString err;
  if (!deck.Build(db, err)) {
    why = err.str();
    return false;
  }
  return FrBuildStructure(db, deck, s, map, why, hinges, parts);
}
