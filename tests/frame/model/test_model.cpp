// The engine's analysis model of a project model: the sample builds with
// every node, member, wall cell, support, floor and link of the deck and
// the model, the deck's masses and each case's loads; a member's release,
// rigid end zone, stiffness factor, section and hinges, a skewed support's
// axes and a floor's rigid link reach the element data they should; a
// floor panel's load goes along the beams round it as the panel rule puts
// it; bad models are refused with the place named.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "CModelFile.h"
#include "CcxDeck.h"
#include "CcxDeckNl.h"
#include "FrFromModel.h"
#include "SampleBuilder.h"
#include "zyn_db.h"

namespace {

// The resultant force of a pattern: nodal forces and the span loads'
// integrals.
Eigen::Vector3d Resultant(const FrLoadPattern& p) {
  Eigen::Vector3d r = Eigen::Vector3d::Zero();
  for (const auto& [n, f] : p.nodal) r += Eigen::Vector3d(f[0], f[1], f[2]);
  for (const auto& [e, loads] : p.span)
    for (const FrSpanLoad& l : loads) r += l.a == l.b ? l.qa : Eigen::Vector3d((l.qa + l.qb) / 2 * (l.b - l.a));
  return r;
}

Eigen::Vector3d DeckResultant(const CcxStaticCase& c) {
  Eigen::Vector3d r = Eigen::Vector3d::Zero();
  for (const auto& [n, f] : c.loads) r += Eigen::Vector3d(f[0], f[1], f[2]);
  return r;
}

struct Built {
  CDataBase db;
  CcxDeck deck;
  FrStructure s;
  FrModelMap map;
  FrModelParts parts;
  std::string why;
  bool ok = false;
};

// The sample, loaded and built once for the suite.
class FrModelSample : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    b = new Built;
    CString err;
    if (!CModelFile::Load(ZYN_SAMPLE_MODEL, b->db, nullptr, err)) {
      b->why = err.str();
      return;
    }
    b->ok = FrBuildModel(b->db, b->deck, b->s, b->map, b->why, std::nullopt, &b->parts);
  }
  static void TearDownTestSuite() {
    delete b;
    b = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(b->ok) << b->why; }
  static Built* b;

  const CcxFrame* FrameOf(const FrBeamData& d) const { return b->deck.FrameOf((UINT)d.nKey); }
  const FrBeamData* BeamOf(UINT key) const {
    for (const FrBeamData& d : b->parts.beams)
      if ((UINT)d.nKey == key) return &d;
    return nullptr;
  }
};
Built* FrModelSample::b = nullptr;

TEST_F(FrModelSample, HoldsTheDecksNodesMembersWallsSupportsFloorsAndLinks) {
  DB_CDataBase& db = b->db;
  const CcxDeck& deck = b->deck;
  std::set<int> nodes;
  for (const auto& [n, key] : deck.ModelNodes()) nodes.insert(n);
  for (const CcxWall& w : deck.Walls())
    for (const auto& c : w.cells) nodes.insert(c.begin(), c.end());
  ASSERT_EQ(b->s.nodes.size(), nodes.size());
  EXPECT_GT(nodes.size(), deck.ModelNodes().size());   // the walls' mesh points
  EXPECT_EQ(b->parts.beams.size(), deck.Frames().size());
  EXPECT_EQ(b->parts.shells.size(), 8 * deck.Walls().size());
  EXPECT_EQ(b->s.supports.size(), (size_t)db.Get<CClassSpts>()->GetCount());
  EXPECT_EQ(b->s.rigid.size(), (size_t)db.Get<CClassRigd>()->GetCount());
  EXPECT_EQ(b->parts.links.size(), (size_t)(db.Get<CClassElnk>()->GetCount() + db.Get<CClassNlnk>()->GetCount()));
  EXPECT_EQ(b->s.elements.size(), b->map.elements.size());
  EXPECT_EQ(b->map.elements.size(), b->parts.beams.size() + b->parts.shells.size() + b->parts.links.size());
  // The skewed supports keep their axes, one by each method: 30 degrees
  // about Z; x towards (1, 1, 0) from three points; x along (1, -1, 0) from
  // two vectors; z up in each.
  const double r = std::sqrt(0.5);
  const Eigen::Vector3d want[3] = {{std::sqrt(3.0) / 2, 0.5, 0}, {r, r, 0}, {r, -r, 0}};
  int skewed = 0;
  for (const FrSupport& sp : b->s.supports) {
    const T_SKEW_D* k = db.Get<CClassSkew>()->Find(b->map.nodeKey[(size_t)sp.node]);
    if (!k) {
      EXPECT_TRUE(sp.axes.isIdentity(0));
      continue;
    }
    ++skewed;
    ASSERT_GE(k->nMethod, 1);
    EXPECT_LE((sp.axes.row(0).transpose() - want[k->nMethod - 1]).norm(), 1e-12) << k->nMethod;
    EXPECT_LE((sp.axes.row(2).transpose() - Eigen::Vector3d::UnitZ()).norm(), 1e-12) << k->nMethod;
    EXPECT_LE((sp.axes * sp.axes.transpose() - Eigen::Matrix3d::Identity()).norm(), 1e-12);
  }
  EXPECT_EQ(skewed, 3);
  // Every wall cell's corners are its panel's mesh points, bottom row first.
  const CcxWall& w = deck.Walls().front();
  EXPECT_DOUBLE_EQ(b->parts.shells[0].x[0][2], w.dBottom);
  EXPECT_DOUBLE_EQ(b->parts.shells[7].x[2][2], w.dTop);
}

TEST_F(FrModelSample, KeepsTheDecksMassesAndEachCasesLoads) {
  double deckMass = 0, mass = 0;
  for (const auto& [n, m] : b->deck.Masses()) deckMass += m;
  for (const FrDofs6& m : b->s.mass) {
    mass += m[0];
    EXPECT_EQ(m[0], m[1]);
    EXPECT_EQ(m[3] + m[4] + m[5], 0.0);
  }
  EXPECT_NEAR(mass, deckMass, 1e-9 * deckMass);
  EXPECT_GT(mass, 1000.0);
  // The frames carry no mass of their own: the deck's masses hold it.
  for (const FrBeamData& d : b->parts.beams) ASSERT_EQ(d.section.dMassPerLength, 0.0);

  const auto& cases = b->deck.StaticCases();
  ASSERT_EQ(b->s.patterns.size(), cases.size() + 3);
  auto same = [](const Eigen::Vector3d& got, const Eigen::Vector3d& want, const std::string& name) {
    EXPECT_LE((got - want).norm(), 1e-9 * std::max(1.0, want.norm())) << name << ": " << got.transpose() << " against "
                                                                       << want.transpose();
  };
  size_t spans = 0;
  for (size_t i = 0; i < cases.size(); ++i) {
    same(Resultant(b->s.patterns[i]), DeckResultant(cases[i]), cases[i].strName.str());
    EXPECT_EQ(b->map.patterns[i].nStldKey, cases[i].nStldKey);
    spans += b->s.patterns[i].span.size();
  }
  EXPECT_GT(spans, 0u);
  same(Resultant(b->s.patterns[(size_t)b->map.nGravity]), DeckResultant(CcxNlGravity(b->deck)), "gravity");
  for (int dir = 0; dir < 2; ++dir) {
    std::string why;
    const CcxStaticCase* e = CcxNlLateral(b->deck, dir, why);
    ASSERT_NE(e, nullptr) << why;
    same(Resultant(b->s.patterns[(size_t)b->map.lateral[(size_t)dir]]), DeckResultant(*e), e->strName.str());
  }
  // Gravity is dead plus half the live load.
  Eigen::Vector3d want = Eigen::Vector3d::Zero();
  for (const CcxStaticCase& c : cases) want += CcxNlGravityShare(c) * DeckResultant(c);
  same(Resultant(b->s.patterns[(size_t)b->map.nGravity]), want, "D + 0.5 L");
  // The settlement case keeps its imposed translation beside its pattern.
  int imposed = 0;
  for (const FrPatternInfo& p : b->map.patterns) imposed += (int)p.imposed.size();
  EXPECT_EQ(imposed, 1);
}

TEST_F(FrModelSample, ControlNodeIsTheRoofFloorsMaster) {
  ASSERT_FALSE(b->map.floors.empty());
  double top = -1e300, base = -1e300;
  for (const FrRigidLink& l : b->s.rigid) top = std::max(top, b->s.nodes[(size_t)l.master].x[2]);
  for (const CcxSupport& sp : b->deck.Supports()) base = std::max(base, b->deck.Positions().at(sp.nNode)[2]);
  ASSERT_GE(b->map.nControl, 0);
  EXPECT_EQ(b->map.nControl, b->map.floors.back().master);
  EXPECT_DOUBLE_EQ(b->s.nodes[(size_t)b->map.nControl].x[2], top);
  EXPECT_DOUBLE_EQ(b->map.dHeight, top - base);
  for (size_t i = 1; i < b->map.floors.size(); ++i) EXPECT_LE(b->map.floors[i - 1].z, b->map.floors[i].z);
  EXPECT_DOUBLE_EQ(b->map.settings.dHistoryScale, CcxNlSettings::kHistoryScale);
  EXPECT_DOUBLE_EQ(b->map.settings.dDamping, 0.05);
  EXPECT_DOUBLE_EQ(b->map.settings.dLiveShare, 0.5);
  ASSERT_EQ(b->map.settings.recordTime.size(), (size_t)CcxGroundMotion::Count() + 1);
  EXPECT_DOUBLE_EQ(b->map.settings.recordAccel[57], CcxGroundMotion::At(57));
}

TEST_F(FrModelSample, MembersCarryTheirReleasesOffsetsFactorsAndSections) {
  DB_CDataBase& db = b->db;
  auto* memb = db.Get<CClassMemb>();
  // A sub-beam: released in bending about y and z at both ends, nothing else.
  const FrBeamData* sub = nullptr;
  for (const FrBeamData& d : b->parts.beams)
    if (memb->Find((UINT)d.nKey)->nType == MT_SBEAM) {
      sub = &d;
      break;
    }
  ASSERT_NE(sub, nullptr);
  const std::array<bool, 6> bending{false, false, false, false, true, true};
  EXPECT_EQ(sub->relI, bending);
  EXPECT_EQ(sub->relJ, bending);
  // A frame beam offset by values: rigid end zones along it from each joint.
  int offset = 0;
  for (const auto& [key, o] : db.Get<CClassOffs>()->GetRecords()) {
    const FrBeamData* d = BeamOf(key);
    ASSERT_NE(d, nullptr);
    const Eigen::Vector3d x = (d->xj - d->xi).normalized();
    if (o.nType == 1 && memb->Find(key)->nType == MT_BEAM) {
      EXPECT_LE((d->offI - o.dIEnd1 * x).norm(), 1e-12) << key;
      EXPECT_LE((d->offJ + (o.nUseJEnd ? o.dJEnd1 : 0.0) * x).norm(), 1e-12) << key;
      offset += o.dIEnd1 > 0 && o.nUseJEnd && o.dJEnd1 > 0;
    } else if (o.nType == 0) {
      // A corner column under a reference: its arms square to it.
      EXPECT_LE(std::fabs(d->offI.dot(x)), 1e-12);
      EXPECT_EQ(d->offI, d->offJ);
    }
  }
  EXPECT_GT(offset, 0);
  // Stiffness factors: the flanged beams' My and cracked torsion.
  int factored = 0;
  for (const auto& [key, f] : db.Get<CClassFrsf>()->GetRecords()) {
    const FrBeamData* d = BeamOf(key);
    ASSERT_NE(d, nullptr);
    const std::array<double, 6> want{f.dA, f.dVy, f.dVz, f.dT, f.dMy, f.dMz};
    EXPECT_EQ(d->factor, want);
    factored += f.dMy != 1;
  }
  EXPECT_GT(factored, 0);
  // Sections: a level beam's depth stands along z, so Iy is the strong
  // one; a column's Iy, Iz by its sides along y and z; the torsion
  // constant of a rectangle and Cowper's shear coefficient.
  int beams = 0, columns = 0;
  for (const FrBeamData& d : b->parts.beams) {
    const CcxFrame* f = FrameOf(d);
    if (f->strSection != "RECT") continue;
    const double E = d.section.E, nu = E / (2 * d.section.G) - 1;
    const double a1 = f->d1, a2 = f->d2;   // along n1, n2
    ASSERT_DOUBLE_EQ(d.section.A, a1 * a2);
    ASSERT_DOUBLE_EQ(d.section.Asy, 10 * (1 + nu) / (12 + 11 * nu) * a1 * a2);
    ASSERT_DOUBLE_EQ(d.section.Asz, d.section.Asy);
    const double side = std::fabs(d.ey.dot(Eigen::Vector3d(f->n1[0], f->n1[1], f->n1[2])));
    if (f->nType == MT_BEAM) {
      ASSERT_EQ(d.ez, Eigen::Vector3d::UnitZ());
      ASSERT_DOUBLE_EQ(d.section.Iy, a2 * a1 * a1 * a1 / 12) << f->nNo;   // n1 up: the depth
      ASSERT_DOUBLE_EQ(d.section.Iz, a1 * a2 * a2 * a2 / 12);
      ++beams;
    } else if (f->nType == MT_COLUMN) {
      ASSERT_EQ(d.ez, Eigen::Vector3d::UnitX());
      ASSERT_LT(side, 1e-12);   // y along -Y, n1 along X
      ASSERT_DOUBLE_EQ(d.section.Iy, a2 * a1 * a1 * a1 / 12);
      ++columns;
    }
    if (a1 == a2) {
      // The square's exact 0.1406 a^4, within the approximation's 0.2 %.
      ASSERT_NEAR(d.section.J, 0.1406 * a1 * a1 * a1 * a1, 0.002 * 0.1406 * a1 * a1 * a1 * a1);
    }
  }
  EXPECT_GT(beams, 0);
  EXPECT_GT(columns, 0);
}

// With the hinges of an analysis: a frame beam's My at both ends, a
// column's My and Mz at both ends, a brace's N at its outer end, a
// sub-beam none (released); each with where it came from.
TEST_F(FrModelSample, MembersTakeTheHingesOfTheirAnalysis) {
  auto* memb = b->db.Get<CClassMemb>();
  for (FrHingeAnalysis a : {FrHingeAnalysis::kHistory, FrHingeAnalysis::kPushover}) {
    FrStructure s;
    FrModelMap map;
    FrModelParts parts;
    std::string why;
    ASSERT_TRUE(FrBuildStructure(b->db, b->deck, s, map, why, a, &parts)) << (int)a << ": " << why;
    ASSERT_EQ(map.hinges.size(), parts.beams.size());
    std::map<int, std::set<std::vector<int>>> layouts;   // member type -> (end, component) lists
    for (size_t i = 0; i < parts.beams.size(); ++i) {
      const FrBeamData& d = parts.beams[i];
      ASSERT_EQ(map.hinges[i].size(), d.hinges.size());
      std::vector<int> layout;
      for (size_t k = 0; k < d.hinges.size(); ++k) {
        layout.push_back(10 * d.hinges[k].nEnd + d.hinges[k].nComp);
        EXPECT_EQ(map.hinges[i][k].nMembK, (unsigned)d.nKey);
      }
      layouts[memb->Find((UINT)d.nKey)->nType].insert(layout);
    }
    EXPECT_EQ(layouts[MT_BEAM], (std::set<std::vector<int>>{{4, 14}}));
    EXPECT_EQ(layouts[MT_COLUMN], (std::set<std::vector<int>>{{4, 5, 14, 15}}));
    // A brace's N hinges sit at its physical member's outer ends.
    ASSERT_FALSE(layouts[MT_BRACE].empty());
    for (const std::vector<int>& l : layouts[MT_BRACE]) {
      EXPECT_EQ(l.size(), 1u);
      for (int c : l) EXPECT_EQ(c % 10, 0);
    }
    EXPECT_EQ(layouts[MT_SBEAM], (std::set<std::vector<int>>{{}}));
    std::vector<FrHingeReport> reports;
    s.elements.front()->Hinges(reports);
    EXPECT_EQ(reports.size(), parts.beams.front().hinges.size());
  }
}

TEST_F(FrModelSample, FloorsFollowTheirMasters) {
  DB_CDataBase& db = b->db;
  auto* pont = db.Get<CClassPont>();
  const auto& rigd = db.Get<CClassRigd>()->GetRecords();
  ASSERT_FALSE(rigd.empty());
  const auto& [key, r] = *rigd.begin();
  const FrRigidLink& l = b->s.rigid.front();
  EXPECT_EQ(l.nId, (int)key);
  EXPECT_EQ(b->s.nodes[(size_t)l.master].nId, (int)pont->GetPontNoByKey(r.nMaster));
  const std::array<bool, 6> floor{true, true, false, false, false, true};
  EXPECT_EQ(l.dofs, floor);
  // Every slave an element reaches, and only those.
  std::set<int> want;
  for (UINT k : r.aSlave) {
    const int no = (int)pont->GetPontNoByKey(k);
    if (b->deck.ModelNodes().count(no)) want.insert(no);
  }
  std::set<int> got;
  for (int n : l.slaves) got.insert(b->s.nodes[(size_t)n].nId);
  EXPECT_EQ(got, want);
  EXPECT_GT(got.size(), 10u);
}

// The generator's small tower: 2 stories of 3 x 2 bays.
void BuildSmallTower(CDataBase& db) {
  SampleOptions opt;
  opt.nStories = 2;
  opt.nBaysX = 3;
  opt.nBaysY = 2;
  BuildSampleTower(db, opt);
}

// A floor panel's load goes along the beams round it by the panel rule: a
// uniform 10 kN/m^2 on the corner bay (8 m along x, 7.5 m along y) of a
// small tower, alone in a case of its own, puts trapezoids (0 to 37.5 kN/m
// over 3.75 m, then level) on the two x sides, each split into two 4 m
// beams at the sub-beam's node (79.6875 kN each), and triangles (37.5 kN/m
// at mid-span) on the two y sides (140.625 kN each): 600 kN in all, none of
// it left at the corners.
TEST(FrModelPanels, AnAreaLoadGoesAlongTheBeamsRoundItsBay) {
  CDataBase db;
  BuildSmallTower(db);
  auto* stld = db.Get<CClassStld>();
  T_STLD_D snow;
  snow.strName = "SN";
  snow.strType = "S";
  const UINT nCase = stld->GetNewKey();
  ASSERT_TRUE(stld->LoadRecord(nCase, snow));
  // The area member over the corner bay of the first floor.
  auto* pont = db.Get<CClassPont>();
  UINT area = 0;
  for (const auto& [key, m] : db.Get<CClassMemb>()->GetRecords()) {
    if (m.nType != MT_PLATE || m.aNodeK.size() != 4) continue;
    double xmax = 0, ymax = 0, z = 0;
    for (UINT k : m.aNodeK) {
      const T_PONT_D p = pont->Get3DPos(k);
      xmax = std::max(xmax, p.dX), ymax = std::max(ymax, p.dY), z = p.dZ;
    }
    if (xmax == 8 && ymax == 7.5 && z == 4.5) area = key;
  }
  ASSERT_NE(area, 0u);
  T_ARLD_D load;
  load.nMembK = area;
  load.nStldK = nCase;
  load.nUniform = 1;
  load.dW[0] = 10;
  ASSERT_TRUE(db.Get<CClassArld>()->LoadRecord(db.Get<CClassArld>()->GetNewKey(), load));

  CcxDeck deck;
  FrStructure s;
  FrModelMap map;
  FrModelParts parts;
  std::string why;
  ASSERT_TRUE(FrBuildModel(db, deck, s, map, why, std::nullopt, &parts)) << why;
  const FrLoadPattern* p = nullptr;
  for (const FrLoadPattern& q : s.patterns)
    if (q.strName == "SN") p = &q;
  ASSERT_NE(p, nullptr);
  for (const auto& [n, f] : p->nodal)
    for (double v : f) EXPECT_NEAR(v, 0, 1e-9) << s.nodes[(size_t)n].nId;
  std::multiset<double> totals;
  double peak = 0;
  for (const auto& [e, loads] : p->span) {
    double total = 0;
    for (const FrSpanLoad& l : loads) {
      EXPECT_EQ(l.qa.head<2>().norm() + l.qb.head<2>().norm(), 0.0);
      total -= (l.qa[2] + l.qb[2]) / 2 * (l.b - l.a);
      peak = std::max({peak, -l.qa[2], -l.qb[2]});
    }
    totals.insert(std::round(total * 1e6) / 1e6);
  }
  EXPECT_EQ(totals, (std::multiset<double>{79.6875, 79.6875, 79.6875, 79.6875, 140.625, 140.625}));
  EXPECT_NEAR(peak, 37.5, 1e-12);
}

// A small tower built in memory, edited, then built: refused with the
// place named.
struct Refusal {
  const char* name;
  std::function<void(DB_CDataBase&)> edit;
  const char* says;
  std::optional<FrHingeAnalysis> hinges = std::nullopt;
};

UINT FirstOfType(DB_CDataBase& db, int type) {
  for (const auto& [key, m] : db.Get<CClassMemb>()->GetRecords())
    if (m.nType == type) return key;
  return 0;
}

// Stores rec under the key of the first member of a type that has none in
// that table yet.
template <class Class, class Rec>
void OnFirstBare(DB_CDataBase& db, int type, const Rec& rec) {
  for (const auto& [key, m] : db.Get<CClassMemb>()->GetRecords())
    if (m.nType == type && !db.Get<Class>()->Find(key)) {
      ASSERT_TRUE(db.Get<Class>()->LoadRecord(key, rec));
      return;
    }
  FAIL() << "no bare member of type " << type;
}

class FrModelRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(FrModelRefusals, NameThePlace) {
  CDataBase db;
  BuildSmallTower(db);
  GetParam().edit(db);
  CcxDeck deck;
  FrStructure s;
  FrModelMap map;
  std::string why;
  EXPECT_FALSE(FrBuildModel(db, deck, s, map, why, GetParam().hinges));
  EXPECT_NE(why.find(GetParam().says), std::string::npos) << why;
  EXPECT_EQ(why.find('\n'), std::string::npos) << why;
  EXPECT_TRUE(s.nodes.empty());
}

const Refusal kRefusals[] = {
    {"MemberWithAMissingNode",
     [](DB_CDataBase& db) {
       auto* memb = db.Get<CClassMemb>();
       T_MEMB_D m = *memb->Find(FirstOfType(db, MT_BEAM));
       m.nNo = memb->GetNewNo();
       m.aNodeK = std::vector<UINT>{m.aNodeK[0], 999999u};
       memb->LoadRecord(memb->GetNewKey(), m);
     },
     ": node key 999999 is not in the model"},
    {"SlaveHeldByASupport",
     [](DB_CDataBase& db) {
       const T_RIGD_D& r = db.Get<CClassRigd>()->GetRecords().begin()->second;
       T_SPTS_D fixed;
       std::copy_n("111111", 7, fixed.szFlag);   // the deck holds fixed supports only
       ASSERT_TRUE(db.Get<CClassSpts>()->LoadRecord(r.aSlave[0], fixed));
     },
     "holds a component the link moves"},
    {"SlaveOfTwoFloors",
     [](DB_CDataBase& db) {
       auto* rigd = db.Get<CClassRigd>();
       T_RIGD_D r = rigd->GetRecords().begin()->second;
       T_RIGD_D again = r;
       again.nMaster = r.aSlave[0];
       again.aSlave.vec() = {r.aSlave[1]};
       rigd->LoadRecord(rigd->GetNewKey(), again);
     },
     " too"},
    {"PartialRelease",
     [](DB_CDataBase& db) {
       T_FRLS_D r;
       std::copy_n("000010000000", 12, r.szFlag);
       r.dValue[4] = 0.5;
       OnFirstBare<CClassFrls>(db, MT_COLUMN, r);
     },
     ": a partial end release (value 0.5"},
    {"ZeroStiffnessFactor",
     [](DB_CDataBase& db) {
       T_FRSF_D f;
       f.dMz = 0;
       OnFirstBare<CClassFrsf>(db, MT_COLUMN, f);
     },
     ": a stiffness factor not above 0"},
    {"OffsetByAWall",
     [](DB_CDataBase& db) {
       T_OFFS_D o;
       o.nType = 0;
       o.nRefMemb1 = FirstOfType(db, MT_WALL);
       o.nDirection = 1;
       OnFirstBare<CClassOffs>(db, MT_COLUMN, o);
     },
     ", which is no frame"},
    {"HingeCurveThatGoesBack",
     [](DB_CDataBase& db) {
       // Every pushover type's C before its B: the frame beams' FEMA curves go back.
       auto* phgt = db.Get<CClassPhgt>();
       std::vector<std::pair<UINT, T_PHGT_D>> types;
       for (const auto& [key, t] : phgt->GetRecords()) types.emplace_back(key, t);
       phgt->RemoveAllRecords();
       for (auto& [key, t] : types) {
         t.skcvI[HINGE_MY].fema.dDDY[FEMA_C] = t.skcvJ[HINGE_MY].fema.dDDY[FEMA_C] = 0.5;
         ASSERT_TRUE(phgt->LoadRecord(key, t));
       }
     },
     "pushover hinge type \"", FrHingeAnalysis::kPushover},
};

INSTANTIATE_TEST_SUITE_P(Model, FrModelRefusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// The pushovers' lateral patterns are the earthquake cases whose loads
// push along X and along Y, whatever their names: the small tower's EX as
// "QUAKE-1" (the deck's equivalent lateral forces, along X) and EY as
// "QUAKE-2" with a nodal load along Y in their place. A third earthquake
// case loaded along X leaves X two candidates: a pushover's structure is
// refused naming both, a linear one builds without a pattern along X.
TEST(FrModelLateral, ByTheCasesKindAndDirection) {
  CDataBase db;
  BuildSmallTower(db);
  auto* stld = db.Get<CClassStld>();
  const UINT ex = stld->GetKey("EX"), ey = stld->GetKey("EY");
  ASSERT_TRUE(ex && ey);
  T_STLD_D c = *stld->Find(ex);
  c.strName = "QUAKE-1";
  ASSERT_TRUE(stld->TR_Modify(ex, c));
  c.strName = "QUAKE-2";
  ASSERT_TRUE(stld->TR_Modify(ey, c));
  const T_MEMB_D& column = *db.Get<CClassMemb>()->Find(FirstOfType(db, MT_COLUMN));
  auto* ptld = db.Get<CClassPtld>();
  auto load = [&](UINT nCase, int d) {
    T_PTLD_D p;
    p.nPontK = column.aNodeK[1];
    p.nStldK = nCase;
    p.dValue[d] = 100;
    ASSERT_TRUE(ptld->LoadRecord(ptld->GetNewKey(), p));
  };
  load(ey, 1);
  auto build = [&](std::optional<FrHingeAnalysis> hinges, FrStructure& s, FrModelMap& map, std::string& why) {
    CcxDeck deck;
    return FrBuildModel(db, deck, s, map, why, hinges);
  };
  {
    FrStructure s;
    FrModelMap map;
    std::string why;
    ASSERT_TRUE(build(FrHingeAnalysis::kPushover, s, map, why)) << why;
    for (int dir = 0; dir < 2; ++dir) {
      ASSERT_GE(map.lateral[(size_t)dir], 0) << dir;
      const FrLoadPattern& p = s.patterns[(size_t)map.lateral[(size_t)dir]];
      EXPECT_EQ(map.patterns[(size_t)map.lateral[(size_t)dir]].nStldKey, dir ? ey : ex);
      const Eigen::Vector3d r = Resultant(p);
      EXPECT_GT(std::fabs(r[dir]), 0.0) << dir;
      EXPECT_EQ(r[1 - dir], 0.0) << dir;
    }
    EXPECT_NEAR(Resultant(s.patterns[(size_t)map.lateral[1]])[1], 100, 1e-9);
  }
  c.strName = "QUAKE-3";
  const UINT third = stld->GetNewKey();
  ASSERT_TRUE(stld->LoadRecord(third, c));
  load(third, 0);
  {
    FrStructure s;
    FrModelMap map;
    std::string why;
    EXPECT_FALSE(build(FrHingeAnalysis::kPushover, s, map, why));
    EXPECT_NE(why.find("\"QUAKE-1\" and \"QUAKE-3\" both push along X"), std::string::npos) << why;
    EXPECT_TRUE(s.nodes.empty());
  }
  {
    FrStructure s;
    FrModelMap map;
    std::string why;
    ASSERT_TRUE(build(std::nullopt, s, map, why)) << why;
    EXPECT_EQ(map.lateral[0], -1);
    EXPECT_EQ(map.patterns[(size_t)map.lateral[1]].nStldKey, ey);
  }
}

}  // namespace
