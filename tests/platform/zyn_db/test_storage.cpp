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

// An index by a field with few values (the records of each load case)
// gets each next pair at the end of its value's run, inside the set: runs
// ending at a full block's end start blocks of their own, others split
// the block. Either way the set holds what a std::set holds.
TEST(Storage, OrderedSetTakesRunsGrowingInsideIt) {
  DBOrderedSet s;
  std::set<unsigned long long> ref;
  std::mt19937 rng(11);
  for (unsigned key = 1; key <= 6000; ++key) {
    const unsigned long long v = DBPack(1 + key % 3, key);
    EXPECT_TRUE(s.Insert(v));
    ref.insert(v);
    if (key % 4 == 0) {   // and now and then a pair of a fourth value, anywhere
      const unsigned long long w = DBPack(1 + rng() % 4, 100000 + rng() % 50000);
      EXPECT_EQ(s.Insert(w), ref.insert(w).second);
    }
  }
  EXPECT_EQ(Values(s), std::vector<unsigned long long>(ref.begin(), ref.end()));
  for (unsigned hi = 1; hi <= 4; ++hi) {
    std::vector<UINT> expect;
    for (auto it = ref.lower_bound(DBPack(hi, 0)); it != ref.end() && DBHi(*it) == hi; ++it) expect.push_back(DBLo(*it));
    EXPECT_EQ(DBLowsOf(s, hi), expect) << hi;
  }
}

// Searches start near the place found last: in order, the same value
// twice, backwards, at random and between insertions and erasures, every
// lower bound is the one a std::set gives.
TEST(Storage, OrderedSetLowerBoundsFromAnyLastPlace) {
  DBOrderedSet s;
  std::set<unsigned long long> ref;
  std::mt19937 rng(3);
  for (unsigned long long v = 0; v < 20000; v += 1 + rng() % 5) s.Insert(v), ref.insert(v);
  auto check = [&](unsigned long long v) {
    const auto p = s.LowerBound(v);
    const auto r = ref.lower_bound(v);
    if (r == ref.end()) {
      EXPECT_TRUE(p == s.End()) << v;
    } else {
      ASSERT_FALSE(p == s.End()) << v;
      EXPECT_EQ(s.At(p), *r) << v;
    }
  };
  for (unsigned long long v = 0; v < 20100; v += 1 + rng() % 3) check(v), check(v);
  for (unsigned long long v = 20100; v-- > 0;)
    if (rng() % 7 == 0) check(v);
  for (int k = 0; k < 5000; ++k) {
    const unsigned long long v = rng() % 20100;
    check(v);
    if (k % 3 == 0) s.Insert(v), ref.insert(v);
    if (k % 5 == 0 && s.Erase(v + 1)) ref.erase(v + 1);
    check(v + 1);
  }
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

// Member types are held once per distinct contents; each key still reads,
// changes and leaves on its own.
TEST(Storage, KeysOfEqualRecordsShareAPlaceAndChangeAlone) {
  CDataBase db;
  CClassMbtp* pMbtp = db.Get<CClassMbtp>();
  T_MBTP_D a, b, c;
  a.nCategory = 1;
  b.nCategory = 2;
  c.nCategory = 2;
  c.nAuto8 = 7;
  for (UINT k : {1u, 2u, 3u}) ASSERT_TRUE(pMbtp->LoadRecord(k, a));
  ASSERT_TRUE(pMbtp->LoadRecord(4, b));
  auto category = [&](UINT k) { return pMbtp->Find(k) ? pMbtp->Find(k)->nCategory : -1; };
  EXPECT_EQ(pMbtp->Find(1), pMbtp->Find(3));
  EXPECT_NE(pMbtp->Find(1), pMbtp->Find(4));

  ASSERT_TRUE(pMbtp->TR_Modify(2, b));
  EXPECT_EQ(pMbtp->Find(2), pMbtp->Find(4));
  EXPECT_EQ(category(1), 1);
  EXPECT_EQ(category(3), 1);
  CArray<UINT, UINT> keys;
  keys.Add(1);
  keys.Add(3);
  CArray<T_MBTP_D> recs;
  recs.Add(c);
  recs.Add(c);
  ASSERT_TRUE(pMbtp->TR_Modify(keys, recs));
  EXPECT_EQ(pMbtp->Find(1)->nAuto8, 7);
  EXPECT_EQ(pMbtp->Find(4)->nAuto8, 0);
  ASSERT_TRUE(pMbtp->TR_Del(4));
  EXPECT_EQ(category(2), 2);
  EXPECT_EQ(category(4), -1);
  ASSERT_TRUE(pMbtp->TR_Modify(2, 5, a));   // a key moves, its record with it
  EXPECT_EQ(category(5), 1);
  EXPECT_EQ(category(2), -1);

  std::vector<std::pair<UINT, int>> seen;
  for (const auto& kv : pMbtp->GetRecords()) seen.emplace_back(kv.first, kv.second.nCategory);
  EXPECT_EQ(seen, (std::vector<std::pair<UINT, int>>{{1, 2}, {3, 2}, {5, 1}}));
  EXPECT_EQ(pMbtp->GetRecords().rbegin()->first, 5u);

  // Through a file and back, and again: the same text.
  const std::string text = CModelFile::Write(db, nullptr);
  CDataBase again;
  CString err;
  ASSERT_TRUE(CModelFile::Read(text, again, nullptr, err)) << err.str();
  EXPECT_EQ(again.Get<CClassMbtp>()->Find(1), again.Get<CClassMbtp>()->Find(3));
  EXPECT_EQ(CModelFile::Write(again, nullptr), text);
}

// The lists a member carries unchanged cost a pointer while empty, and
// read, write and copy as lists.
TEST(Storage, CarriedMemberListsReadWriteAndCopyWhole) {
  const std::string text =
      "{\"format\": \"zyn-model\", \"memb\": [{\"key\": 9, \"outline\": [{\"x\": 1.5}, {\"y\": -2}],"
      " \"hole\": [{\"x\": 0.25, \"y\": 0.5}], \"subKeys\": [3, 4], \"extraKeys\": [8]}, {\"key\": 10}]}";
  CDataBase db;
  CString err;
  ASSERT_TRUE(CModelFile::Read(text, db, nullptr, err)) << err.str();
  const T_MEMB_D& m = *db.Get<CClassMemb>()->Find(9);
  ASSERT_EQ(m.aOutline.GetSize(), 2);
  EXPECT_EQ(m.aOutline[1].y, -2.0);
  EXPECT_EQ(m.aHole[0].y, 0.5);
  EXPECT_EQ(m.aSubK.GetSize(), 2);
  EXPECT_EQ(m.aExtraK[0], 8u);
  EXPECT_TRUE(db.Get<CClassMemb>()->Find(10)->aOutline.IsEmpty());
  T_MEMB_D copy = m;
  copy.aOutline[0].x = 9.0;
  copy.aSubK.RemoveAll();
  EXPECT_EQ(m.aOutline[0].x, 1.5);
  EXPECT_EQ(m.aSubK.GetSize(), 2);
  const std::string saved = CModelFile::Write(db, nullptr);
  for (const char* part : {"\"outline\":[{\"x\":1.5,\"y\":0.0},{\"x\":0.0,\"y\":-2.0}]", "\"hole\":[{\"x\":0.25,\"y\":0.5}]",
                           "\"subKeys\":[3,4]", "\"extraKeys\":[8]"})
    EXPECT_NE(saved.find(part), std::string::npos) << part << " in " << saved;
}

}  // namespace
