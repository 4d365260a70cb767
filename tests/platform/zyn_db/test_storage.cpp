// The compact storage under the table classes: ordered sets of 64-bit
// values in blocks and arenas whose elements never move.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "SampleBuilder.h"
#include "zyn_db.h"

namespace {

std::vector<unsigned long long> Values(const DBOrderedSet& s) {
  std::vector<unsigned long long> v;
  for (auto p = s.Begin(); !(p == s.End()); s.Next(p)) v.push_back(s.At(p));
  return v;
}

TEST(Storage, OrderedSetMatchesASetThroughAppendsSplitsAndErasures) {
  DBOrderedSet s;
  std::set<unsigned long long> ref;
  // In order (appended past the largest), then shuffled into the middle
  // of full blocks, then half erased.
  for (unsigned long long v = 0; v < 5000; v += 2) {
    EXPECT_TRUE(s.Insert(v));
    ref.insert(v);
  }
  std::vector<unsigned long long> odd;
  for (unsigned long long v = 1; v < 5000; v += 2) odd.push_back(v);
  std::shuffle(odd.begin(), odd.end(), std::mt19937(7));
  for (auto v : odd) {
    EXPECT_TRUE(s.Insert(v));
    ref.insert(v);
  }
  EXPECT_FALSE(s.Insert(4000));
  for (unsigned long long v = 0; v < 5000; v += 3) {
    EXPECT_TRUE(s.Erase(v));
    ref.erase(v);
  }
  EXPECT_FALSE(s.Erase(3));
  EXPECT_EQ(Values(s), std::vector<unsigned long long>(ref.begin(), ref.end()));
  EXPECT_EQ(s.size(), ref.size());
  EXPECT_EQ(s.Front(), *ref.begin());
  EXPECT_EQ(s.Back(), *ref.rbegin());
  for (unsigned long long v : {0ull, 1ull, 2ull, 1023ull, 1024ull, 4998ull, 4999ull, 6000ull})
    EXPECT_EQ(s.Contains(v), ref.count(v) == 1) << v;
}

TEST(Storage, ReplaceChangesAPairsLowHalfInPlace) {
  DBOrderedSet s;
  for (UINT k = 1; k <= 3000; ++k) s.Insert(DBPack(k, 1));
  // The first value of a block is also the block's search bound.
  for (UINT k : {1u, 1025u, 1500u, 3000u}) {
    auto p = s.LowerBound(DBPack(k, 0));
    s.Replace(p, DBPack(k, 9));
  }
  for (UINT k : {1u, 1025u, 1500u, 3000u}) {
    auto p = s.LowerBound(DBPack(k, 0));
    ASSERT_FALSE(p == s.End());
    EXPECT_EQ(s.At(p), DBPack(k, 9)) << k;
  }
  EXPECT_TRUE(s.Contains(DBPack(1024, 1)));
  EXPECT_EQ(s.size(), 3000u);
}

TEST(Storage, ArenaPlacesStayPutAndAFreedPlaceComesBackInitial) {
  DBArena<std::string> a;
  std::vector<const std::string*> where;
  for (UINT i = 0; i < 3000; ++i) {
    UINT s = a.Alloc();
    EXPECT_EQ(s, i);
    EXPECT_TRUE(a[s].empty());
    a[s] = std::to_string(i) + " a text longer than a short string buffer";
    where.push_back(&a[s]);
  }
  for (UINT i = 0; i < 3000; ++i) EXPECT_EQ(&a[i], where[i]);
  a.Free(17);
  EXPECT_EQ(a.Alloc(), 17u);
  EXPECT_TRUE(a[17].empty());
  DBArena<std::string> b = std::move(a);
  EXPECT_EQ(&b[2999], where[2999]);
  EXPECT_EQ(b[2999].substr(0, 5), "2999 ");
  EXPECT_EQ(b.Alloc(), 3000u);
}

// Node use counts follow every member added, re-noded and deleted.
TEST(Storage, NodeUseCountsAreThoseOfTheMembers) {
  CDataBase db;
  SampleOptions o;
  o.nStories = 2;
  BuildSampleTower(db, o);
  CClassMemb* pMemb = db.Get<CClassMemb>();
  auto expectCounts = [&] {
    std::map<UINT, int> uses;
    for (const auto& kv : pMemb->GetRecords())
      for (UINT k : kv.second.aNodeK)
        if (k != 0 && k != DB_NO_NODE) ++uses[k];
    for (const auto& kv : db.Get<CClassPont>()->GetRecords())
      EXPECT_EQ(pMemb->GetNodeUseCount(kv.first), uses[kv.first]) << kv.first;
  };
  expectCounts();
  const UINT first = pMemb->GetRecords().begin()->first;
  T_MEMB_D m = *pMemb->Find(first);
  ASSERT_GE(m.aNodeK.GetSize(), 2);
  m.aNodeK[1] = m.aNodeK[0] == 100001 ? 100002 : 100001;
  ASSERT_TRUE(pMemb->TR_Modify(first, m));
  expectCounts();
  CArray<UINT, UINT> keys;
  for (const auto& kv : pMemb->GetRecords())
    if (keys.GetSize() < 40) keys.Add(kv.first);
  ASSERT_TRUE(pMemb->TR_Del(keys));
  expectCounts();
}

}  // namespace
