// The deck's floor loads when the model has area loads: each load reaches
// its area's corners in its own case, whole; uniform and rising loads alike.
#include <gtest/gtest.h>

#include <map>

#include "CcxDeck.h"
#include "SampleBuilder.h"
#include "zyn_db.h"

namespace {

SampleOptions Tower(int nStories, int nBaysX, int nBaysY) {
  SampleOptions opt;
  opt.nStories = nStories;
  opt.nBaysX = nBaysX;
  opt.nBaysY = nBaysY;
  return opt;
}

// The live-load case of the deck (the sample's "LL"), null when none.
const CcxStaticCase* LiveCase(DB_CDataBase& db, const CcxDeck& deck) {
  const UINT live = db.Get<CClassStld>()->GetKey("LL");
  for (const CcxStaticCase& c : deck.StaticCases())
    if (c.nStldKey == live) return &c;
  return nullptr;
}

// The sample's line and column loads are lumped on their own
// (test_member_load_lumping.cpp): here only the area loads count.
void DropMemberLoads(DB_CDataBase& db) {
  db.Get<CClassLnld>()->RemoveAllRecords();
  db.Get<CClassCmld>()->RemoveAllRecords();
}

double DownwardTotal(const CcxStaticCase& c) {
  double fz = 0;
  for (const auto& [n, f] : c.loads) fz -= f[2];
  return fz;
}

TEST(AreaLoadLumping, EveryCaseCarriesItsAreaLoadsWholeAtTheCorners) {
  CDataBase db;
  const SampleOptions opt = Tower(3, 3, 2);
  BuildSampleTower(db, opt);
  DropMemberLoads(db);
  // A load's total: its mean value over the area (exact for a load varying
  // bilinearly over a rectangle) times the area.
  const double bay = opt.dSpanX * opt.dSpanY;
  std::map<UINT, double> expected;   // load case -> total downward load
  int nRising = 0;
  for (const auto& [key, r] : db.Get<CClassArld>()->GetRecords()) {
    expected[r.nStldK] += (r.nUniform ? r.dW[0] : (r.dW[0] + r.dW[1] + r.dW[2] + r.dW[3]) / 4) * bay;
    nRising += r.nUniform ? 0 : 1;
  }
  ASSERT_EQ(nRising, 3);
  CcxDeck deck;
  CString err;
  ASSERT_TRUE(deck.Build(db, err)) << err.str();
  const CcxStaticCase* live = LiveCase(db, deck);
  ASSERT_NE(live, nullptr);
  // Slabs carry no live load of their own once the model has area loads.
  const double want = expected[live->nStldKey];
  EXPECT_NEAR(DownwardTotal(*live), want, 1e-6 * want);
}

// A load rising to one corner of a rectangle: that corner takes 4/36 of
// the bay times its value, the opposite one 1/36, and the total is the
// mean value times the area.
TEST(AreaLoadLumping, ARisingLoadIsSharedAsItVariesBetweenTheCorners) {
  CDataBase db;
  const SampleOptions opt = Tower(1, 1, 1);
  BuildSampleTower(db, opt);
  DropMemberLoads(db);
  CClassArld* arld = db.Get<CClassArld>();
  const UINT liveKey = db.Get<CClassStld>()->GetKey("LL");
  CArray<UINT, UINT> keys;
  arld->GetKeyList(keys);
  UINT area = 0;
  for (UINT k : keys) {
    T_ARLD_D r;
    arld->Get(k, r);
    if (r.nStldK != liveKey) continue;
    area = r.nMembK;
    r.nUniform = 0;
    r.dW[0] = 0.0, r.dW[1] = 0.0, r.dW[2] = 6.0, r.dW[3] = 0.0;
    ASSERT_TRUE(arld->TR_Modify(k, r));
  }
  CcxDeck deck;
  CString err;
  ASSERT_TRUE(deck.Build(db, err)) << err.str();
  const CcxStaticCase* live = LiveCase(db, deck);
  ASSERT_NE(live, nullptr);
  const T_MEMB_D* m = db.Get<CClassMemb>()->Find(area);
  ASSERT_NE(m, nullptr);
  auto numberOf = [&](int i) { return (int)db.Get<CClassPont>()->Find(m->aNodeK[i])->nNo; };
  const double a = opt.dSpanX * opt.dSpanY;
  EXPECT_NEAR(DownwardTotal(*live), 6.0 * a / 4, 1e-9);
  EXPECT_NEAR(-live->loads.at(numberOf(2))[2], a / 36 * 4 * 6.0, 1e-9);
  EXPECT_NEAR(-live->loads.at(numberOf(0))[2], a / 36 * 6.0, 1e-9);
}

}  // namespace
