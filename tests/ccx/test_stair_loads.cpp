// Stair flights in the deck: each flight's weight reaches the elements that
// carry its edges at the edges' own levels, whole (a foot at the ground
// goes to the basement wall it stands on, never to the beam above it), and
// a flight whose corner nothing carries is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "CcxDeck.h"
#include "SampleBuilder.h"
#include "zyn_db.h"

namespace {

struct Flight {
  UINT nKey = 0, nNo = 0;
  double dWeight = 0;         // kN: its material's weight times its thickness and area
  double dLow = 0, dHigh = 0; // levels of its lower and upper edges
};

CcxVec PosOf(const CClassPont& pont, UINT key) {
  const T_PONT_D p = pont.Get3DPos(key);
  return {p.dX, p.dY, p.dZ};
}

// The flights from the model alone: the slope's area from its corners.
std::vector<Flight> Flights(DB_CDataBase& db) {
  std::vector<Flight> out;
  const CClassPont& pont = *db.Get<CClassPont>();
  for (const auto& [key, m] : db.Get<CClassMemb>()->GetRecords()) {
    if (m.nType != MT_SLAB || m.nSubType != 1) continue;
    std::vector<CcxVec> c;
    for (UINT k : m.aNodeK) c.push_back(PosOf(pont, k));
    const CcxVec d1{c[2][0] - c[0][0], c[2][1] - c[0][1], c[2][2] - c[0][2]};
    const CcxVec d2{c[3][0] - c[1][0], c[3][1] - c[1][1], c[3][2] - c[1][2]};
    const CcxVec n{d1[1] * d2[2] - d1[2] * d2[1], d1[2] * d2[0] - d1[0] * d2[2], d1[0] * d2[1] - d1[1] * d2[0]};
    const double area = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) / 2;
    double t = db.Get<CClassThik>()->Find(m.nPropK)->dThik;
    if (const T_STIK_D* inc = db.Get<CClassStik>()->Find(key)) t += inc->dThikInc;
    const double gamma = db.Get<CClassMatl>()->Find(m.nMatlK)->all1.dDensity;
    Flight f{key, m.nNo, gamma * t * area, 1e300, -1e300};
    for (const CcxVec& p : c) f.dLow = std::min(f.dLow, p[2]), f.dHigh = std::max(f.dHigh, p[2]);
    out.push_back(f);
  }
  return out;
}

SampleOptions Small() {
  SampleOptions o;
  o.nStories = 2;
  o.nBaysX = 3;
  o.nBaysY = 2;
  return o;
}

// Every flight's weight lands whole on deck nodes, half at its lower
// edge's level and half at its upper's; the first flight's foot at the
// ground (one corner on a column, one on the basement wall's top edge
// between its mesh points) stays at the ground.
TEST(StairLoads, EachFlightsWeightReachesTheElementsUnderItsEdgesWhole) {
  CDataBase db;
  BuildSampleTower(db, Small());
  CcxDeck deck;
  CString err;
  ASSERT_TRUE(deck.Build(db, err)) << err.str();
  const std::vector<Flight> flights = Flights(db);
  ASSERT_EQ(flights.size(), 2u);
  EXPECT_EQ(flights[0].dLow, 0.0);
  for (const Flight& f : flights) {
    SCOPED_TRACE(f.nNo);
    const auto& shares = deck.MemberWeights().at(f.nKey);
    double total = 0, low = 0, high = 0;
    for (const auto& [n, w] : shares) {
      ASSERT_TRUE(deck.Positions().count(n)) << "node " << n;
      const double z = deck.Positions().at(n)[2];
      total += w;
      if (std::fabs(z - f.dLow) < 1e-6) low += w;
      else if (std::fabs(z - f.dHigh) < 1e-6) high += w;
    }
    EXPECT_NEAR(total, f.dWeight, 1e-9 * f.dWeight);
    EXPECT_NEAR(low, f.dWeight / 2, 1e-9 * f.dWeight);
    EXPECT_NEAR(high, f.dWeight / 2, 1e-9 * f.dWeight);
  }
  // The foot's corner off the wall's mesh points goes to the wall's top
  // corners by the lever rule: a quarter of the weight at x = 4 of a 24 m
  // wall meshed at 6 m, 5/6 of it at the corner at x = 0 and 1/6 at
  // x = 24, with the corner on the column at x = 0 adding its own quarter.
  std::map<double, double> atGround;   // x -> kN
  for (const auto& [n, w] : deck.MemberWeights().at(flights[0].nKey))
    if (deck.Positions().at(n)[2] == 0.0) atGround[deck.Positions().at(n)[0]] += w;
  const double q = flights[0].dWeight / 4;
  ASSERT_EQ(atGround.size(), 2u);
  EXPECT_NEAR(atGround[0.0], q + q * 5 / 6, 1e-9 * q);
  EXPECT_NEAR(atGround[24.0], q / 6, 1e-9 * q);
}

// The same flight with its foot's corner moved off the wall: nothing
// carries that corner, and the deck names the load and the node.
TEST(StairLoads, AFlightCornerThatNoElementCarriesIsRefused) {
  CDataBase db;
  BuildSampleTower(db, Small());
  const Flight first = Flights(db).front();
  const T_MEMB_D* m = db.Get<CClassMemb>()->Find(first.nKey);
  UINT corner = 0;
  for (UINT k : m->aNodeK) {
    const CcxVec p = PosOf(*db.Get<CClassPont>(), k);
    if (p[2] == 0.0 && p[0] > 0) corner = k;
  }
  ASSERT_NE(corner, 0u);
  T_PONT_D p;
  ASSERT_TRUE(db.Get<CClassPont>()->Get(corner, p));
  p.dY += 0.5;
  ASSERT_TRUE(db.Get<CClassPont>()->TR_Modify(corner, p));
  CcxDeck deck;
  CString err;
  EXPECT_FALSE(deck.Build(db, err));
  const std::string why = err.str();
  EXPECT_NE(why.find("member " + std::to_string(first.nNo)), std::string::npos) << why;
  EXPECT_NE(why.find("node " + std::to_string(p.nNo)), std::string::npos) << why;
}

// A nodal load on a node that no element reaches would act on nothing:
// refused as well, naming the record and the node.
TEST(StairLoads, ANodalLoadOnANodeNoElementReachesIsRefused) {
  CDataBase db;
  BuildSampleTower(db, Small());
  // The flight's foot corner on the wall's top edge: no element's node.
  const T_MEMB_D* m = db.Get<CClassMemb>()->Find(Flights(db).front().nKey);
  UINT corner = 0;
  for (UINT k : m->aNodeK) {
    const CcxVec p = PosOf(*db.Get<CClassPont>(), k);
    if (p[2] == 0.0 && p[0] > 0) corner = k;
  }
  ASSERT_NE(corner, 0u);
  CClassPtld* ptld = db.Get<CClassPtld>();
  ASSERT_GT(ptld->GetCount(), 0);
  CArray<UINT, UINT> keys;
  ptld->GetKeyList(keys);
  T_PTLD_D r;
  ASSERT_TRUE(ptld->Get(keys[0], r));
  r.nPontK = corner;
  ASSERT_TRUE(ptld->TR_Modify(keys[0], r));
  CcxDeck deck;
  CString err;
  EXPECT_FALSE(deck.Build(db, err));
  const std::string why = err.str();
  EXPECT_NE(why.find("nodal load " + std::to_string(keys[0])), std::string::npos) << why;
  EXPECT_NE(why.find("node " + std::to_string(db.Get<CClassPont>()->GetPontNoByKey(corner))), std::string::npos) << why;
}

// The sample: the flights' whole weight is in the member weights (what
// the self-weight and the member-weight table take), and the perimeter
// beams under the flights' feet carry along their spans only their own
// weight and cladding (0.35 x 0.75 x 25 + 4.0 = 10.5625 kN/m): a flight
// reaches a beam at its edge's nodes, never along a beam's span.
TEST(StairLoads, TheSamplesFlightsWeighWholeAndNoBeamCarriesOneAlongItsSpan) {
  CDataBase db;
  BuildSampleTower(db, SampleOptions());
  CcxDeck deck;
  CString err;
  ASSERT_TRUE(deck.Build(db, err)) << err.str();
  double want = 0, got = 0;
  for (const Flight& f : Flights(db)) {
    want += f.dWeight;
    for (const auto& [n, w] : deck.MemberWeights().at(f.nKey)) got += w;
  }
  EXPECT_NEAR(got, want, 1e-9 * want);
  const UINT dl = db.Get<CClassStld>()->GetKey("DL");
  const CcxStaticCase* dead = nullptr;
  for (const CcxStaticCase& c : deck.StaticCases())
    if (c.nStldKey == dl) dead = &c;
  ASSERT_NE(dead, nullptr);
  int nBeams = 0;
  for (UINT no = 21; no <= 1201; no += 118) {
    const UINT key = db.Get<CClassMemb>()->GetMembKeyByNo(no);
    const CcxFrame* f = deck.FrameOf(key);
    ASSERT_NE(f, nullptr) << no;
    double w = 0;
    for (const CcxSpanLoad& l : dead->spans.at(key)) w -= (l.qa[2] + l.qb[2]) / 2 * (l.b - l.a);
    EXPECT_NEAR(w / f->dLength, 10.5625, 1e-9) << "beam " << no;
    ++nBeams;
  }
  EXPECT_EQ(nBeams, 11);
}

}  // namespace
