// The sample's hinges as the engine's curves: one member of each kind gets
// the components, ends and points its hinge type's rule gives it (the yield
// moment Zp sigma_y at My L / (6 E I), the first break ft S, the axial yield
// A sigma_y at sigma_y L / E, the FEMA multiples of its material and
// element), worked here from the member's own section, material and length;
// a released end carries none; a curve that goes back is refused by name;
// a wall with a wall hinge yields on its block's values.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CcxDeck.h"
#include "FrFromModelHinges.h"
#include "FrFromModelWalls.h"
#include "zyn_db.h"

namespace {

constexpr double kTol = 1e-12;   // relative: the closed forms and the model's computation differ by rounding only

// The sample's model, loaded once for the program.
CDBDoc& Doc() {
  static const std::unique_ptr<CDBDoc> doc = [] {
    auto d = std::make_unique<CDBDoc>();
    CString err;
    if (!d->LoadModel(ZYN_SAMPLE_MODEL, err)) ADD_FAILURE() << ZYN_SAMPLE_MODEL << ": " << err.str();
    return d;
  }();
  CDBDoc::m_pDBDoc = doc.get();
  return *doc;
}
DB_CDataBase& Model() { return *Doc().GetMDBCtrl()->GetModelDB(); }

// The member of the first single-member assignment of the pushover hinge
// type `name`, and its assignments and their types in both analyses.
struct Pick {
  UINT nMembK = 0, nMembNo = 0;
  UINT nAssign[2] = {}, nType[2] = {};   // pushover, history
  UINT Assign(FrHingeAnalysis a) const { return nAssign[a == FrHingeAnalysis::kHistory]; }
};
Pick MemberOfType(const char* name) {
  DB_CDataBase& db = Model();
  const UINT type = db.Get<CClassPhgt>()->GetKey(CString(name));
  for (const auto& [key, a] : db.Get<CClassPhge>()->GetRecords())
    if (type && a.nHingeTypeK == type && a.aPrelK.GetSize() == 1) {
      Pick p;
      p.nMembK = db.Get<CClassPrel>()->GetMembKOfPrel(a.aPrelK[0]);
      p.nMembNo = db.Get<CClassMemb>()->Find(p.nMembK)->nNo;
      p.nAssign[0] = key;
      p.nType[0] = type;
      const CClassIehe& iehe = *db.Get<CClassIehe>();
      const std::vector<UINT> h = iehe.GetKeysOfPrel(a.aPrelK[0]);
      EXPECT_EQ(h.size(), 1u);
      if (!h.empty()) {
        p.nAssign[1] = h[0];
        p.nType[1] = iehe.Find(h[0])->nHingeTypeK;
      }
      return p;
    }
  ADD_FAILURE() << "no member of hinge type " << name;
  return {};
}

// What a member's closed forms start from: its length, material and
// section dimensions (depth h, width b of a rectangle; diameter and wall
// of a pipe), read from the model's records.
struct Facts {
  double L = 0, E = 0, fc = 0;
  double dim0 = 0, dim1 = 0;
};
Facts FactsOf(UINT nMembK) {
  DB_CDataBase& db = Model();
  const CClassMemb& memb = *db.Get<CClassMemb>();
  const T_MEMB_D& m = *memb.Find(nMembK);
  const T_PONT_D a = db.Get<CClassPont>()->Get3DPos(m.aNodeK[0]);
  const T_PONT_D b = db.Get<CClassPont>()->Get3DPos(m.aNodeK[1]);
  Facts f;
  const CcxVec d{b.dX - a.dX, b.dY - a.dY, b.dZ - a.dZ};
  f.L = std::sqrt(CcxDot(d, d));
  UINT nMatl = 0;
  int nFromStory = 0;
  memb.GetAppliedMatlKey(nMembK, nMatl, nFromStory, nullptr, nullptr, (const T_MCTL_D*)nullptr, nullptr);
  const T_MATL_D& mat = *db.Get<CClassMatl>()->Find(nMatl);
  f.E = mat.all1.dElast;
  f.fc = mat.all1.dStrength1;
  const double* dim = db.Get<CClassSect>()->Find(m.nPropK)->part1.base1.dDim;
  f.dim0 = dim[0];
  f.dim1 = dim[1];
  return f;
}

struct Pt {
  double d, f;
};
// A curve mirrored on its two sides.
struct Expect {
  int nEnd, nComp;
  std::vector<Pt> pts;
  int nYield;
  double dSlopeAfter;
  bool bFails;
  FrHysteresis h;
  double dNy = 0;   // > 0: a PMM hinge
};

void Near(double got, double want, const std::string& what) {
  EXPECT_NEAR(got, want, kTol * std::fabs(want)) << what;
}

void Check(const std::vector<FrHingeCurve>& got, const std::vector<Expect>& want, const Pick& p, FrHingeAnalysis a) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    const FrHingeCurve& g = got[i];
    const Expect& w = want[i];
    SCOPED_TRACE("hinge " + std::to_string(i));
    EXPECT_EQ(g.nEnd, w.nEnd);
    EXPECT_EQ(g.nComp, w.nComp);
    EXPECT_EQ(g.hysteresis, w.h);
    EXPECT_EQ(g.bPmm, w.dNy > 0);
    Near(g.dNy, w.dNy, "Ny");
    for (const FrBackbone* b : {&g.pos, &g.neg}) {
      SCOPED_TRACE(b == &g.pos ? "positive" : "negative");
      ASSERT_EQ(b->points.size(), w.pts.size());
      for (size_t k = 0; k < w.pts.size(); ++k) {
        Near(b->points[k].d, w.pts[k].d, "d of point " + std::to_string(k));
        Near(b->points[k].f, w.pts[k].f, "f of point " + std::to_string(k));
      }
      EXPECT_EQ(b->nYieldPoint, w.nYield);
      Near(b->dSlopeAfter, w.dSlopeAfter, "slope after");
      EXPECT_EQ(b->bFailsAfter, w.bFails);
    }
    // Where it comes from, as the hinge tables index it.
    EXPECT_EQ(g.origin.nAssignKey, p.Assign(a));
    EXPECT_EQ(g.origin.nTypeKey, p.nType[a == FrHingeAnalysis::kHistory]);
    EXPECT_EQ(g.origin.nMembK, p.nMembK);
    EXPECT_EQ(g.origin.nMembNo, p.nMembNo);
    EXPECT_EQ(g.origin.nLoc, w.nEnd);
    EXPECT_EQ(g.origin.nComp, w.nComp);
  }
}

std::vector<FrHingeCurve> CurvesOf(UINT nMembK, FrHingeAnalysis a) {
  std::vector<FrHingeCurve> out;
  std::string why;
  EXPECT_TRUE(FrModelHingeCurves(Model(), nMembK, a, out, why)) << why;
  EXPECT_EQ(why, "");
  return out;
}

// A rectangle's bending about y (depth h across it, along z) and about z.
struct Bending {
  double My, thetaY, M1, theta1;
};
Bending RectBending(const Facts& f, double depth, double width) {
  const double sy = 0.6 * f.fc, ft = 0.1 * f.fc;
  const double I = width * depth * depth * depth / 12, Zp = width * depth * depth / 4, S = width * depth * depth / 6;
  Bending b;
  b.My = Zp * sy;
  b.thetaY = b.My * f.L / (6 * f.E * I);
  b.M1 = ft * S;
  b.theta1 = b.M1 * f.L / (6 * f.E * I);
  return b;
}

// A frame beam: My at both ends, a FEMA curve for pushovers (concrete
// beam-column: C at 6, residual 0.2, E at 8) and the degrading trilinear
// for histories. Its section is 300 x 700, its depth along the engine's z
// (up): its My is the bending about the engine's y axis, across the depth
// (I = b h^3 / 12 with h the depth), not about z.
TEST(HingesModel, AFrameBeamBendsAboutYOnAFemaCurveAndATakedaOne) {
  const Pick p = MemberOfType("Beam B300x700 C30");
  const Facts f = FactsOf(p.nMembK);
  ASSERT_DOUBLE_EQ(f.dim0, 0.7);   // depth
  ASSERT_DOUBLE_EQ(f.dim1, 0.3);
  // The deck's frame, whose axes the engine takes: z up, and the section's
  // direction 1, its depth, along z.
  CcxDeck deck;
  CString err;
  ASSERT_TRUE(deck.Build(Model(), err)) << err.str();
  const CcxFrame* fr = deck.FrameOf(p.nMembK);
  ASSERT_TRUE(fr);
  EXPECT_NEAR(fr->z[2], 1.0, 1e-12);
  EXPECT_NEAR(CcxDot(fr->n1, fr->z), 1.0, 1e-12);
  EXPECT_DOUBLE_EQ(fr->d1, 0.7);
  const Bending b = RectBending(f, 0.7, 0.3);
  const Bending wrongAxis = RectBending(f, 0.3, 0.7);
  ASSERT_GT(std::fabs(wrongAxis.thetaY / b.thetaY - 1), 0.1);

  const double My = b.My, ty = b.thetaY;
  const std::vector<Pt> fema = {{ty, My}, {6 * ty, My}, {6 * ty, 0.2 * My}, {8 * ty, 0.2 * My}};
  const FrHysteresis el = FrHysteresis::kElasticUnload, takeda = FrHysteresis::kTakeda;
  Check(CurvesOf(p.nMembK, FrHingeAnalysis::kPushover),
        {{0, 4, fema, 0, 0.0, true, el}, {1, 4, fema, 0, 0.0, true, el}}, p, FrHingeAnalysis::kPushover);
  const std::vector<Pt> tri = {{b.theta1, b.M1}, {ty, My}};
  Check(CurvesOf(p.nMembK, FrHingeAnalysis::kHistory),
        {{0, 4, tri, 1, 0.01, false, takeda}, {1, 4, tri, 1, 0.01, false, takeda}}, p, FrHingeAnalysis::kHistory);
}

// A column: My and Mz at both ends on a trilinear curve (the first break
// ft S on the initial stiffness, then the yield point, 1 % after), with
// the PMM surface's squash load A sigma_y; histories the degrading
// trilinear on the same points.
TEST(HingesModel, AColumnHasTrilinearPmmMomentsAboutBothAxesAtBothEnds) {
  const Pick p = MemberOfType("Column C600x600 C35");
  const Facts f = FactsOf(p.nMembK);
  const Bending b = RectBending(f, f.dim0, f.dim1);
  const double Ny = f.dim0 * f.dim1 * 0.6 * f.fc;
  const std::vector<Pt> tri = {{b.theta1, b.M1}, {b.thetaY, b.My}};
  for (FrHingeAnalysis a : {FrHingeAnalysis::kPushover, FrHingeAnalysis::kHistory}) {
    SCOPED_TRACE(a == FrHingeAnalysis::kPushover ? "pushover" : "history");
    const FrHysteresis h = a == FrHingeAnalysis::kPushover ? FrHysteresis::kElasticUnload : FrHysteresis::kTakeda;
    Check(CurvesOf(p.nMembK, a),
          {{0, 4, tri, 1, 0.01, false, h, Ny},
           {0, 5, tri, 1, 0.01, false, h, Ny},
           {1, 4, tri, 1, 0.01, false, h, Ny},
           {1, 5, tri, 1, 0.01, false, h, Ny}},
          p, a);
  }
}

// A brace (a steel truss): Fx at its I end only, as its type places it; a
// FEMA curve for pushovers (steel truss: C at 7, residual 0.5, E at 9) and
// the kinematic bilinear (2 % after yield) for histories.
TEST(HingesModel, ABraceYieldsAxiallyOnAFemaCurveAndAKinematicOne) {
  const Pick p = MemberOfType("Brace P273x12 Q355");
  const Facts f = FactsOf(p.nMembK);
  const double sy = 355000;   // Q355: 355 MPa
  const double di = f.dim0 - 2 * f.dim1;
  const double A = std::numbers::pi / 4 * (f.dim0 * f.dim0 - di * di);
  const double Py = A * sy, dy = sy * f.L / f.E;
  Check(CurvesOf(p.nMembK, FrHingeAnalysis::kPushover),
        {{0, 0, {{dy, Py}, {7 * dy, Py}, {7 * dy, 0.5 * Py}, {9 * dy, 0.5 * Py}}, 0, 0.0, true,
          FrHysteresis::kElasticUnload}},
        p, FrHingeAnalysis::kPushover);
  Check(CurvesOf(p.nMembK, FrHingeAnalysis::kHistory), {{0, 0, {{dy, Py}}, 0, 0.02, false, FrHysteresis::kKinematic}},
        p, FrHingeAnalysis::kHistory);
}

std::vector<FrHingeDef> HingesOf(UINT nMembK, FrHingeAnalysis a, std::vector<FrHingeOrigin>& origins) {
  std::vector<FrHingeDef> out;
  std::string why;
  EXPECT_TRUE(FrModelHinges(Model(), nMembK, a, out, &origins, why)) << why;
  return out;
}

// The definitions carry their curves as rules, each its own, with the origins in
// step: the rule's initial stiffness is the curve's first slope (6 E I / L
// for a moment, E A / L for a brace), its yield point the curve's on both
// sides, a FEMA rule keeps the residual past the drop and has no strength
// past E.
TEST(HingesModel, TheDefinitionsCarryTheCurvesAsRules) {
  struct Case {
    const char* type;
    std::function<double(const Facts&)> k0;   // the first slope by hand
  };
  const Case cases[] = {
      {"Beam B300x700 C30", [](const Facts& f) { return 6 * f.E * (0.3 * 0.7 * 0.7 * 0.7 / 12) / f.L; }},
      {"Column C600x600 C35", [](const Facts& f) { return 6 * f.E * std::pow(0.6, 4) / 12 / f.L; }},
      {"Brace P273x12 Q355",
       [](const Facts& f) {
         const double di = f.dim0 - 2 * f.dim1;
         return f.E * std::numbers::pi / 4 * (f.dim0 * f.dim0 - di * di) / f.L;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const Pick p = MemberOfType(c.type);
    const Facts f = FactsOf(p.nMembK);
    for (FrHingeAnalysis a : {FrHingeAnalysis::kPushover, FrHingeAnalysis::kHistory}) {
      SCOPED_TRACE(a == FrHingeAnalysis::kPushover ? "pushover" : "history");
      const std::vector<FrHingeCurve> curves = CurvesOf(p.nMembK, a);
      std::vector<FrHingeOrigin> origins;
      const std::vector<FrHingeDef> defs = HingesOf(p.nMembK, a, origins);
      ASSERT_EQ(defs.size(), curves.size());
      ASSERT_EQ(origins.size(), curves.size());
      for (size_t i = 0; i < defs.size(); ++i) {
        const FrHingeDef& s = defs[i];
        const FrHingeCurve& cv = curves[i];
        ASSERT_TRUE(s.rule);
        EXPECT_EQ(s.nEnd, cv.nEnd);
        EXPECT_EQ(s.nComp, cv.nComp);
        EXPECT_EQ(s.bPmm, cv.bPmm);
        EXPECT_EQ(s.dNy, cv.dNy);
        EXPECT_EQ(origins[i].nAssignKey, p.Assign(a));
        EXPECT_EQ(origins[i].nLoc, cv.origin.nLoc);
        EXPECT_EQ(origins[i].nComp, cv.origin.nComp);
        for (size_t j = 0; j < i; ++j) EXPECT_NE(s.rule.get(), defs[j].rule.get());
        Near(s.rule->InitialStiffness(), c.k0(f), "k0");
        const FrBackbone::Point& y = cv.pos.points[cv.pos.nYieldPoint];
        for (int side : {1, -1}) {
          Near(s.rule->YieldForce(side), y.f, "yield force");
          Near(s.rule->YieldDeformation(side), y.d, "yield deformation");
        }
        if (cv.pos.bFailsAfter) {
          const FrBackbone::Point& d = cv.pos.points[2];
          const FrBackbone::Point& e = cv.pos.points[3];
          Near(s.rule->BackboneForce((d.d + e.d) / 2), d.f, "the residual");
          EXPECT_EQ(s.rule->BackboneForce(1.01 * e.d), 0.0);
        }
      }
    }
  }
}

// The types holding rounded user values give the same curves to three
// significant digits.
TEST(HingesModel, UserTypesHoldTheAutomaticCurvesRounded) {
  for (const char* name : {"Beam B350x750 C30 user", "Column C700x700 C40 user"}) {
    SCOPED_TRACE(name);
    const Pick p = MemberOfType(name);
    const Facts f = FactsOf(p.nMembK);
    const Bending b = RectBending(f, f.dim0, f.dim1);
    for (FrHingeAnalysis a : {FrHingeAnalysis::kPushover, FrHingeAnalysis::kHistory}) {
      const std::vector<FrHingeCurve> got = CurvesOf(p.nMembK, a);
      ASSERT_FALSE(got.empty());
      for (const FrHingeCurve& c : got) {
        const FrBackbone::Point& y = c.pos.points[c.pos.nYieldPoint];
        EXPECT_NEAR(y.f / b.My, 1, 5e-3);
        EXPECT_NEAR(y.d / b.thetaY, 1, 5e-3);
        EXPECT_EQ(c.origin.strType, name);
      }
    }
  }
}

// An edit of the shared model, undone when the case ends.
template <class Cls, class Rec>
class Edit {
 public:
  Edit(UINT nKey, const std::function<void(Rec&)>& change) : m_nKey(nKey) {
    Cls& cls = *Model().Get<Cls>();
    EXPECT_TRUE(cls.Get(nKey, m_old));
    Rec r = m_old;
    change(r);
    EXPECT_TRUE(cls.TR_Modify(nKey, r));
  }
  ~Edit() { EXPECT_TRUE(Model().Get<Cls>()->TR_Modify(m_nKey, m_old)); }

 private:
  UINT m_nKey;
  Rec m_old;
};

// The sample's sub-beams release My (and Mz) at both ends: their bilinear
// hinges carry nothing and the engine gets none. Released at its J end
// only, a sub-beam keeps its I end's: the bilinear curve's yield point, 1 %
// after, for pushovers, and the degrading trilinear for histories.
TEST(HingesModel, AReleasedEndCarriesNoHinge) {
  const Pick p = MemberOfType("Sub-beam B250x600 C30");
  for (FrHingeAnalysis a : {FrHingeAnalysis::kPushover, FrHingeAnalysis::kHistory})
    EXPECT_TRUE(CurvesOf(p.nMembK, a).empty());

  Edit<CClassFrls, T_FRLS_D> jOnly(p.nMembK, [](T_FRLS_D& r) {
    for (int i = 0; i < 6; ++i) r.szFlag[i] = '0';
  });
  const Facts f = FactsOf(p.nMembK);
  const Bending b = RectBending(f, f.dim0, f.dim1);
  Check(CurvesOf(p.nMembK, FrHingeAnalysis::kPushover),
        {{0, 4, {{b.thetaY, b.My}}, 0, 0.01, false, FrHysteresis::kElasticUnload}}, p, FrHingeAnalysis::kPushover);
  Check(CurvesOf(p.nMembK, FrHingeAnalysis::kHistory),
        {{0, 4, {{b.theta1, b.M1}, {b.thetaY, b.My}}, 1, 0.01, false, FrHysteresis::kTakeda}}, p,
        FrHingeAnalysis::kHistory);
}

// A type whose curve cannot be made into a rule is refused in one line
// naming the analysis, the type, the member, the component and end, and
// why (the reader's, or the rule's for a curve only the rule refuses: here
// a second slope ten times the first); nothing is returned.
TEST(HingesModel, ACurveThatGoesBackIsRefusedByName) {
  const Pick beam = MemberOfType("Beam B350x750 C30 user");
  const Pick column = MemberOfType("Column C700x700 C40 user");
  const Pick brace = MemberOfType("Brace P273x12 Q355");
  const UINT beamType = beam.nType[0], columnType = column.nType[0];
  const UINT beamHistory = beam.nType[1], columnHistory = column.nType[1], braceHistory = brace.nType[1];
  const std::string beamAt = "\"Beam B350x750 C30 user\", member " + std::to_string(beam.nMembNo) + ", My at the ";
  const std::string colAt = "\"Column C700x700 C40 user\", member " + std::to_string(column.nMembNo) + ", ";
  struct Case {
    const char* what;
    UINT nMemb;
    FrHingeAnalysis a;
    std::function<void()> edit;   // applies the edit for the case's lifetime
    std::string want;             // how the reason starts
    bool bRuleOnly = false;       // the curve reads, its rule refuses it
  };
  using Phgt = Edit<CClassPhgt, T_PHGT_D>;
  using Iehp = Edit<CClassIehp, T_IEHP_D>;
  std::unique_ptr<Phgt> pe;
  std::unique_ptr<Iehp> he;
  const Case cases[] = {
      {"FEMA C before B", beam.nMembK, FrHingeAnalysis::kPushover,
       [&] { pe = std::make_unique<Phgt>(beamType, [](T_PHGT_D& t) { t.skcvJ[HINGE_MY].fema.dDDY[FEMA_C] = 0.5; }); },
       "pushover hinge type " + beamAt + "J end: its positive side goes back at C"},
      {"FEMA -E before -D", beam.nMembK, FrHingeAnalysis::kPushover,
       [&] { pe = std::make_unique<Phgt>(beamType, [](T_PHGT_D& t) { t.skcvI[HINGE_MY].fema.dDDY[FEMA_ME] = -2; }); },
       "pushover hinge type " + beamAt + "I end: its negative side goes back at -E"},
      {"a FEMA drop that rises", beam.nMembK, FrHingeAnalysis::kPushover,
       [&] { pe = std::make_unique<Phgt>(beamType, [](T_PHGT_D& t) { t.skcvI[HINGE_MY].fema.dFFY[FEMA_D] = 1.5; }); },
       "pushover hinge type " + beamAt + "I end: its positive side rises at the drop to D"},
      {"trilinear yield before the first break", column.nMembK, FrHingeAnalysis::kPushover,
       [&] {
         pe = std::make_unique<Phgt>(columnType, [](T_PHGT_D& t) {
           T_PHGT_MULT& m = t.skcvI[HINGE_MZ].mult;
           m.dRotD[1] = 0.5 * m.dRotD[0];
         });
       },
       "pushover hinge type " + colAt + "Mz at the I end: its positive side goes back at point 2"},
      {"history yield force below the first break", column.nMembK, FrHingeAnalysis::kHistory,
       [&] {
         he = std::make_unique<Iehp>(columnHistory, [](T_IEHP_D& t) {
           T_IEHP_MULT& m = t.multJ[HINGE_MY];
           m.dMomentP[5] = 0.5 * m.dMomentP[4];
         });
       },
       "time-history hinge type " + colAt + "My at the J end: its negative side falls at point -2 before it yields"},
      {"a hysteresis without a rule", beam.nMembK, FrHingeAnalysis::kHistory,
       [&] { he = std::make_unique<Iehp>(beamHistory, [](T_IEHP_D& t) { t.nHyst[HINGE_MY] = IEHP_SKCV_CLOUGH; }); },
       "time-history hinge type " + beamAt + "I end: the Clough model has no rule in the engine"},
      {"two squash loads", column.nMembK, FrHingeAnalysis::kPushover,
       [&] { pe = std::make_unique<Phgt>(columnType, [](T_PHGT_D& t) { t.ylds.dNy[1] *= 2; }); },
       "pushover hinge type " + colAt + "My at the I end: its PMM surface needs one positive squash load"},
      {"an automatic component with no values", brace.nMembK, FrHingeAnalysis::kHistory,
       [&] { he = std::make_unique<Iehp>(braceHistory, [](T_IEHP_D& t) { t.nActive[HINGE_FY] = 1; }); },
       "time-history hinge type \"Brace P273x12 Q355\", member " + std::to_string(brace.nMembNo) +
           ", Fy at the I end: its positive side has no yield point"},
      {"a second slope steeper than the first", column.nMembK, FrHingeAnalysis::kPushover,
       [&] {
         pe = std::make_unique<Phgt>(columnType, [](T_PHGT_D& t) { t.skcvI[HINGE_MY].mult.dMomentP[1] *= 10; });
       },
       "pushover hinge type " + colAt + "My at the I end: ", true},
      {"a curvature definition", beam.nMembK, FrHingeAnalysis::kPushover,
       [&] { pe = std::make_unique<Phgt>(beamType, [](T_PHGT_D& t) { t.nDef = 1; }); },
       "pushover hinge type " + beamAt + "I end: a curvature definition has no rule"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.edit();
    std::vector<FrHingeDef> defs(1);
    std::vector<FrHingeOrigin> origins(1);
    std::string why;
    EXPECT_FALSE(FrModelHinges(Model(), c.nMemb, c.a, defs, &origins, why));
    EXPECT_EQ(why.rfind(c.want, 0), 0u) << why;
    if (c.bRuleOnly) {
      EXPECT_GT(why.size(), c.want.size()) << "the rule's reason follows the place";
    }
    EXPECT_EQ(why.find('\n'), std::string::npos);
    EXPECT_TRUE(defs.empty());
    EXPECT_TRUE(origins.empty());
    // The curves are refused alike, but for a curve only its rule refuses.
    std::vector<FrHingeCurve> curves(1);
    std::string whyCurves;
    EXPECT_EQ(FrModelHingeCurves(Model(), c.nMemb, c.a, curves, whyCurves), c.bRuleOnly);
    if (!c.bRuleOnly) {
      EXPECT_EQ(whyCurves, why);
    }
    EXPECT_EQ(curves.empty(), !c.bRuleOnly);
    pe.reset();
    he.reset();
  }
  // Undone, each reads again.
  for (const Pick& p : {beam, column, brace})
    for (FrHingeAnalysis a : {FrHingeAnalysis::kPushover, FrHingeAnalysis::kHistory})
      EXPECT_FALSE(CurvesOf(p.nMembK, a).empty());
}

}  // namespace

// A wall with a wall hinge yields on its block's automatic values, worked
// here from the wall's thickness and material: the concrete's fck and ftk
// on curve 1 (peak strain 0.002, crushing at CL5 = 0.0033), the shear from
// the concrete (tau1 = ftk on G1 = E / 2(1 + nu), then to max(ftk, 0.2 fck)
// on G1 / 10 where the type asks for a second branch), the bars the
// assumed 0.25 % each way at 360 MPa and 200 GPa. A block whose cells are
// not the mesh's 4 x 2 is refused by name.
TEST(HingesModel, AWallYieldsOnItsWallHinge) {
  DB_CDataBase& db = Model();
  UINT nAssign = 0, nWall = 0;
  for (const auto& [key, a] : db.Get<CClassPhge>()->GetRecords())
    if (a.nElemType == PHGT_MEMB_WALL && a.aPrelK.GetSize() > 0) {
      nAssign = key;
      nWall = db.Get<CClassPrel>()->GetMembKOfPrel(a.aPrelK[0]);
      break;
    }
  ASSERT_NE(nWall, 0u);
  const T_MEMB_D& m = *db.Get<CClassMemb>()->Find(nWall);
  const double t = db.Get<CClassThik>()->Find(m.nPropK)->dThik;
  UINT nMatl = 0;
  int nFromStory = 0;
  db.Get<CClassMemb>()->GetAppliedMatlKey(nWall, nMatl, nFromStory, nullptr, nullptr, (const T_MCTL_D*)nullptr,
                                          nullptr);
  const T_MATL_ALL& c = db.Get<CClassMatl>()->Find(nMatl)->all1;
  const double G1 = c.dElast / (2 * (1 + c.dPoisson));
  for (FrHingeAnalysis an : {FrHingeAnalysis::kPushover, FrHingeAnalysis::kHistory}) {
    SCOPED_TRACE(an == FrHingeAnalysis::kPushover ? "pushover" : "history");
    FrWallHinge h;
    std::unique_ptr<FrWallCell> law;
    std::string why;
    ASSERT_TRUE(FrModelWallHinge(db, nWall, an, h, law, why)) << why;
    ASSERT_TRUE(h.bYields);
    ASSERT_TRUE(law);
    if (an == FrHingeAnalysis::kPushover) {
      EXPECT_EQ(h.nAssignKey, nAssign);
    }
    Near(h.t, t, "t");
    Near(h.concrete.fck, c.dStrength1, "fck");
    Near(h.concrete.ftk, c.dStrength2, "ftk");
    Near(h.concrete.eps0, 0.002, "eps0");
    Near(h.concrete.epsCu, 0.0033, "eps_cu");
    Near(h.concrete.E, c.dElast, "E");
    Near(h.shear.tau1, c.dStrength2, "tau1");
    Near(h.shear.gamma1, c.dStrength2 / G1, "gamma1");
    if (h.shear.gamma2 > 0) {
      const double tau2 = std::max(c.dStrength2, 0.2 * c.dStrength1);
      Near(h.shear.tau2, tau2, "tau2");
      Near(h.shear.gamma2, c.dStrength2 / G1 + (tau2 - c.dStrength2) / (0.1 * G1), "gamma2");
    }
    for (const FrWallSteel* s : {&h.steelV, &h.steelH}) {
      Near(s->fy, 360000, "fy");
      Near(s->Es, 2e8, "Es");
    }
    Near(h.aV, 0.0025 * t, "aV");
    Near(h.aH, 0.0025 * t, "aH");
    // The limits the results judge the cells' states by: k/5 eps_cu in
    // compression, k ftk / E in tension.
    for (int k = 1; k <= 5; ++k) {
      Near(h.limits[k - 1], 0.0033 * k / 5, "CL(+)");
      Near(h.limits[4 + k], k * c.dStrength2 / c.dElast, "CL(-)");
    }
  }
  const UINT type = db.Get<CClassPhge>()->Find(nAssign)->nHingeTypeK;
  const T_PHGT_D* pt = db.Get<CClassPhgt>()->Find(type);
  ASSERT_TRUE(pt);
  const std::string name = pt->strName.str();
  Edit<CClassPhgt, T_PHGT_D> e(type, [](T_PHGT_D& r) { r.wall.nVerCell = 3; });
  FrWallHinge h;
  std::unique_ptr<FrWallCell> law;
  std::string why;
  EXPECT_FALSE(FrModelWallHinge(db, nWall, FrHingeAnalysis::kPushover, h, law, why));
  EXPECT_EQ(why, "pushover hinge type \"" + name + "\", wall " + std::to_string(m.nNo) +
                     ": its 3 x 2 cells are not the wall mesh's 4 across and 2 up");
}
