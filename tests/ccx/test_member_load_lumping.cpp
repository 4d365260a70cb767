// The deck's nodal loads from the line and column load records: each load
// reaches its member's end nodes by the lever rule, in its own case, and a
// wind case such loads carry takes no wind of the deck's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CcxDeck.h"
#include "SampleBuilder.h"
#include "zyn_db.h"

namespace {

struct SmallTower : ::testing::Test {
  CDataBase db;
  UINT beam = 0, column = 0, windX = 0;
  void SetUp() override {
    SampleOptions opt;
    opt.nStories = 2;
    opt.nBaysX = 3;
    opt.nBaysY = 2;
    BuildSampleTower(db, opt);
    db.Get<CClassLnld>()->RemoveAllRecords();
    db.Get<CClassCmld>()->RemoveAllRecords();
    db.Get<CClassPtld>()->RemoveAllRecords();
    windX = db.Get<CClassStld>()->GetKey("WX");
    // A beam, and a column that shares no node with it.
    const CClassMemb* memb = db.Get<CClassMemb>();
    beam = memb->FindKey([](const T_MEMB_D& m) { return m.nType == MT_BEAM; });
    ASSERT_NE(beam, 0u);
    const auto& bn = memb->Find(beam)->aNodeK;
    for (const auto& [key, m] : memb->GetRecords())
      if (!column && m.nType == MT_COLUMN && std::find(bn.begin(), bn.end(), m.aNodeK[0]) == bn.end() &&
          std::find(bn.begin(), bn.end(), m.aNodeK[1]) == bn.end())
        column = key;
    ASSERT_TRUE(beam && column && windX);
  }
  // The deck's loads of a case at the member's end nodes (i, j).
  std::pair<CcxVec, CcxVec> EndLoads(const CcxDeck& deck, UINT memb) {
    const T_MEMB_D* m = db.Get<CClassMemb>()->Find(memb);
    const int i = (int)db.Get<CClassPont>()->Find(m->aNodeK[0])->nNo;
    const int j = (int)db.Get<CClassPont>()->Find(m->aNodeK[1])->nNo;
    for (const CcxStaticCase& c : deck.StaticCases())
      if (c.nStldKey == windX) return {c.loads.count(i) ? c.loads.at(i) : CcxVec{}, c.loads.count(j) ? c.loads.at(j) : CcxVec{}};
    return {};
  }
  double Length(UINT memb) {
    const T_MEMB_D* m = db.Get<CClassMemb>()->Find(memb);
    const T_PONT_D a = db.Get<CClassPont>()->Get3DPos(m->aNodeK[0]), b = db.Get<CClassPont>()->Get3DPos(m->aNodeK[1]);
    return std::sqrt((b.dX - a.dX) * (b.dX - a.dX) + (b.dY - a.dY) * (b.dY - a.dY) + (b.dZ - a.dZ) * (b.dZ - a.dZ));
  }
};

TEST_F(SmallTower, LoadsReachTheEndNodesByTheLeverRuleAndReplaceTheDecksWind) {
  // On the beam: 10 kN along global X at a quarter; -4 kN/m down over its
  // middle half, its resultant at mid-span.
  T_LNLD_D r;
  r.nMembK = beam;
  r.nStldK = windX;
  r.nLoadType = LT_CONC_FORCE;
  r.nDirection = LD_GLOBAL_X;
  r.dX[0] = 0.25;
  r.dP[0] = 10.0;
  ASSERT_TRUE(db.Get<CClassLnld>()->TR_Add(r));
  r.nLoadType = LT_UNIF_FORCE;
  r.nDirection = LD_GLOBAL_Z;
  r.dX[0] = 0.25, r.dX[1] = 0.75;
  r.dP[0] = r.dP[1] = -4.0;
  ASSERT_TRUE(db.Get<CClassLnld>()->TR_Add(r));
  // On the column: 2 kN/m along global Y rising to 4 kN/m at its top.
  T_CMLD_D c;
  c.nMembK = column;
  c.nStldK = windX;
  c.nLoadType = LT_UNIF_FORCE;
  c.nDirection = LD_GLOBAL_Y;
  c.dX[1] = 1.0;
  c.dP[0] = 2.0, c.dP[1] = 4.0;
  ASSERT_TRUE(db.Get<CClassCmld>()->TR_Add(c));

  CcxDeck deck;
  CString err;
  ASSERT_TRUE(deck.Build(db, err)) << err.str();
  const double L = Length(beam), H = Length(column);
  auto [bi, bj] = EndLoads(deck, beam);
  EXPECT_NEAR(bi[0], 7.5, 1e-9);
  EXPECT_NEAR(bj[0], 2.5, 1e-9);
  EXPECT_NEAR(bi[2], -L, 1e-9);
  EXPECT_NEAR(bj[2], -L, 1e-9);
  // The column's 3H kN, its resultant at 5/9 of its height.
  auto [ci, cj] = EndLoads(deck, column);
  EXPECT_NEAR(ci[1], 3 * H * 4 / 9, 1e-9);
  EXPECT_NEAR(cj[1], 3 * H * 5 / 9, 1e-9);
  // Nothing else in the case: the deck's own wind is gone.
  double fx = 0;
  for (const CcxStaticCase& cs : deck.StaticCases())
    if (cs.nStldKey == windX)
      for (const auto& [n, f] : cs.loads) fx += f[0];
  EXPECT_NEAR(fx, 10.0, 1e-9);
}

}  // namespace
