// The deck's self-weight and temperatures come from the records: each
// self-weight record scales its member's weight in its case, system
// temperatures apply to every node and nodal ones add at their nodes.
#include <gtest/gtest.h>

#include <map>

#include "CcxDeck.h"
#include "SampleBuilder.h"
#include "zyn_db.h"

namespace {

struct Built {
  CDataBase db;
  CcxDeck deck;
  void Build() {
    CString err;
    ASSERT_TRUE(deck.Build(db, err)) << err.str();
  }
  const CcxStaticCase* Case(const char* name) {
    const UINT key = db.Get<CClassStld>()->GetKey(name);
    for (const CcxStaticCase& c : deck.StaticCases())
      if (c.nStldKey == key) return &c;
    return nullptr;
  }
  static CcxVec Total(const CcxStaticCase& c) {
    CcxVec t{0, 0, 0};
    for (const auto& [n, f] : c.loads)
      for (int d = 0; d < 3; ++d) t[d] += f[d];
    return t;
  }
};

class DeckSelfWeightTemps : public ::testing::Test {
 protected:
  void SetUp() override {
    SampleOptions o;
    o.nStories = 2;
    o.nBaysX = 2;
    o.nBaysY = 1;
    BuildSampleTower(b.db, o);
  }
  Built b;
};

// EV is a tenth of the roof members' weight; DL is the whole weight plus
// the dead floor loads. Doubling a roof member's records doubles its share
// in both, and a record in another case moves its weight there.
TEST_F(DeckSelfWeightTemps, EachRecordScalesItsMembersWeightInItsCase) {
  b.Build();
  const CcxStaticCase* ev = b.Case("EV");
  const CcxStaticCase* dl = b.Case("DL");
  ASSERT_TRUE(ev && dl);
  const double evBefore = Built::Total(*ev)[2], dlBefore = Built::Total(*dl)[2];
  EXPECT_LT(evBefore, 0);
  EXPECT_LT(dlBefore, 10 * evBefore);   // the roof is a part of the whole

  // One roof beam: its EV record pushes sideways as well, its DL record
  // moves to WX.
  CClassSwgt* swgt = b.db.Get<CClassSwgt>();
  const UINT ev0 = b.db.Get<CClassStld>()->GetKey("EV"), wx = b.db.Get<CClassStld>()->GetKey("WX");
  UINT beam = 0, evRec = 0;
  for (const auto& [k, r] : swgt->GetRecords())
    if (r.nStldK == ev0 && CClassMemb::IsBeam(b.db.Get<CClassMemb>()->Find(r.nMembK)->nType)) {
      beam = r.nMembK;
      evRec = k;
      break;
    }
  ASSERT_NE(beam, 0u);
  T_SWGT_D r;
  swgt->Get(evRec, r);
  r.dFactor[0] = 2.0;
  ASSERT_TRUE(swgt->TR_Add(r));
  const UINT dlRec = swgt->GetKeysOfMemb(beam)[0];
  T_SWGT_D d;
  swgt->Get(dlRec, d);
  d.nStldK = wx;
  ASSERT_TRUE(swgt->TR_Modify(dlRec, d));

  CcxDeck deck;
  CString err;
  ASSERT_TRUE(deck.Build(b.db, err)) << err.str();
  const CcxStaticCase *ev2 = nullptr, *dl2 = nullptr, *wx2 = nullptr;
  for (const CcxStaticCase& c : deck.StaticCases()) {
    if (c.nStldKey == ev0) ev2 = &c;
    if (c.nStldKey == dl->nStldKey) dl2 = &c;
    if (c.nStldKey == wx) wx2 = &c;
  }
  ASSERT_TRUE(ev2 && dl2 && wx2);
  // The beam's weight W left DL for WX; its EV record is (0, 0, -0.1), so
  // the new one (2, 0, -0.1) adds 2 W sideways and 0.1 W down.
  const double beamWeight = Built::Total(*dl2)[2] - Built::Total(*dl)[2];   // it left DL: W
  EXPECT_GT(beamWeight, 0);
  EXPECT_NEAR(Built::Total(*ev2)[0], 2.0 * beamWeight, 1e-9);
  EXPECT_NEAR(Built::Total(*ev2)[2], evBefore - 0.1 * beamWeight, 1e-9);
  EXPECT_NEAR(Built::Total(*wx2)[2] - Built::Total(*b.Case("WX"))[2], -beamWeight, 1e-9);
}

// A wall's weight in DL is a quarter at each corner: the halves at its two
// edges, kept for its cuts, are equal, straight down, and sum to what its
// corners carry of it.
TEST_F(DeckSelfWeightTemps, WallsKeepTheirWeightAtEachEdge) {
  b.Build();
  const CcxStaticCase* dl = b.Case("DL");
  ASSERT_TRUE(dl);
  ASSERT_FALSE(b.deck.Walls().empty());
  for (const CcxWall& w : b.deck.Walls()) {
    auto it = dl->wallWeights.find(w.nKey);
    ASSERT_NE(it, dl->wallWeights.end()) << w.nNo;
    double weight = 0;
    for (const auto& [n, share] : b.deck.MemberWeights().at(w.nKey)) weight += share;
    for (int e = 0; e < 2; ++e) {
      EXPECT_DOUBLE_EQ(it->second[e][0], 0) << w.nNo;
      EXPECT_DOUBLE_EQ(it->second[e][1], 0) << w.nNo;
      EXPECT_NEAR(it->second[e][2], -weight / 2, 1e-9 * weight) << w.nNo << " edge " << e;
    }
  }
  // A case without self-weight records has no wall weights.
  EXPECT_TRUE(b.Case("LL")->wallWeights.empty());
}

TEST_F(DeckSelfWeightTemps, TemperaturesAreTheCasesSystemAndNodalOnes) {
  b.Build();
  const CcxStaticCase* tu = b.Case("TU");
  const CcxStaticCase* td = b.Case("TD");
  ASSERT_TRUE(tu && td);
  EXPECT_DOUBLE_EQ(tu->dTemperature, 25.0);
  EXPECT_DOUBLE_EQ(td->dTemperature, -20.0);
  EXPECT_TRUE(td->nodeTemperatures.empty());
  EXPECT_TRUE(tu->loads.empty());
  // Every roof node of the deck at +10, written as 35 over the uniform 25;
  // a frame's inner nodes take its ends' linearly: 10 along a roof beam,
  // k/16 of it up a top-story column.
  ASSERT_FALSE(tu->nodeTemperatures.empty());
  int nRoof = 0;
  for (const auto& [n, t] : tu->nodeTemperatures)
    if (n < CcxDeck::kExtraNodeBase) {
      EXPECT_DOUBLE_EQ(t, 10.0);
      ++nRoof;
    }
  EXPECT_EQ(nRoof, b.db.Get<CClassPtmp>()->GetCount());
  int nColumns = 0;
  for (const CcxFrame& f : b.deck.Frames()) {
    const bool bTop = tu->nodeTemperatures.count(f.nodes.back()) > 0, bBottom = tu->nodeTemperatures.count(f.nodes.front()) > 0;
    if (!bTop && !bBottom) continue;
    for (size_t k = 1; k + 1 < f.nodes.size(); ++k)
      ASSERT_DOUBLE_EQ(tu->nodeTemperatures.at(f.nodes[k]), 10.0 * ((bBottom ? 1.0 : 0.0) * (16 - k) + (bTop ? 1.0 : 0.0) * k) / 16)
          << f.nNo << " " << k;
    nColumns += bTop && !bBottom;
  }
  EXPECT_GT(nColumns, 0);
  const std::string text = b.deck.Write();
  const int first = tu->nodeTemperatures.begin()->first;
  EXPECT_NE(text.find("*TEMPERATURE\nNALL, 25\n" + std::to_string(first) + ", 35\n"), std::string::npos);
  // A case without records of its own carries no temperature.
  EXPECT_DOUBLE_EQ(b.Case("LL")->dTemperature, 0.0);
}

}  // namespace
