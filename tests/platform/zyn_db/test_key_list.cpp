// The 16-byte key list a member keeps its nodes in: up to three keys in
// place, more in one heap block, with the CArray calls records use.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "zyn_db.h"

namespace {

// Drives DBKeyList through its editing calls and compares what it holds with ordinary vectors.
// Keys copies a list out through its iterators, and ExpectHolds uses that copy to check the size,
// index, iterator and storage views against one expected vector. A table of named edits covers
// chosen steps around the limit of three keys, and a seeded random run applies the same edits to a
// list and a vector side by side. Separate tests cover copying, moving, equality and bad indexes.
std::vector<UINT> Keys(const DBKeyList& l) { return std::vector<UINT>(l.begin(), l.end()); }

// Every view of the list agrees with the expected keys, and the keys are on
// the heap exactly when there are more than three.
void ExpectHolds(const DBKeyList& l, const std::vector<UINT>& want, const std::string& what) {
  // Failures are raised on lines shared by every case, so the trace is what tells which case and
  // stage failed.
  SCOPED_TRACE(what);
  EXPECT_EQ(Keys(l), want);
  EXPECT_EQ(l.GetSize(), (int)want.size());
  EXPECT_EQ(l.size(), want.size());
  EXPECT_EQ(l.empty(), want.empty());
  EXPECT_EQ(l.OnHeap(), want.size() > 3);
  EXPECT_GE(l.capacity(), want.size());
  // The size checks above do not stop the function, so a list that came out too short reaches l[i]
  // here and throws std::out_of_range.
  for (int i = 0; i < (int)want.size(); ++i) EXPECT_EQ(l[i], want[(size_t)i]);
  EXPECT_EQ(l.end() - l.begin(), (long)want.size());
  EXPECT_EQ(l.data(), l.begin());
}

TEST(KeyList, EditsMatchTheirVectorResultAcrossThePlaceAndHeapForms) {
  struct Case {
    const char* name;
    std::vector<UINT> start;
    std::function<void(DBKeyList&)> edit;
    std::vector<UINT> want;
  };
  // Most cases sit on either side of the three-key limit. For the padded insert, {5} with 9 placed
  // at index 3 fills indexes 1 and 2 with zeros, giving four keys and so a heap block.
  const std::vector<Case> cases = {
      {"add to three stays in place", {}, [](DBKeyList& l) { l.Add(1), l.Add(2), l.Add(3); }, {1, 2, 3}},
      {"the fourth key moves to the heap", {1, 2, 3}, [](DBKeyList& l) { l.Add(4); }, {1, 2, 3, 4}},
      {"growth past the first block", {1, 2, 3, 4}, [](DBKeyList& l) { for (UINT k = 5; k <= 20; ++k) l.Add(k); },
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
      {"insert at the front in place", {2, 3}, [](DBKeyList& l) { l.InsertAt(0, 1); }, {1, 2, 3}},
      {"insert into three crosses to the heap", {1, 3, 4}, [](DBKeyList& l) { l.InsertAt(1, 2); }, {1, 2, 3, 4}},
      {"insert several copies", {1, 4}, [](DBKeyList& l) { l.InsertAt(1, 7, 3); }, {1, 7, 7, 7, 4}},
      {"insert past the end pads with zeros", {5}, [](DBKeyList& l) { l.InsertAt(3, 9); }, {5, 0, 0, 9}},
      {"insert at the end", {1, 2, 3, 4}, [](DBKeyList& l) { l.InsertAt(4, 5); }, {1, 2, 3, 4, 5}},
      {"remove from the heap back in place", {1, 2, 3, 4}, [](DBKeyList& l) { l.RemoveAt(1); }, {1, 3, 4}},
      {"remove a run", {1, 2, 3, 4, 5, 6}, [](DBKeyList& l) { l.RemoveAt(1, 3); }, {1, 5, 6}},
      {"set size grows with zeros in place", {8}, [](DBKeyList& l) { l.SetSize(3); }, {8, 0, 0}},
      {"set size grows with zeros onto the heap", {8, 9}, [](DBKeyList& l) { l.SetSize(5); }, {8, 9, 0, 0, 0}},
      {"set size shrinks from the heap into place", {1, 2, 3, 4, 5}, [](DBKeyList& l) { l.SetSize(2); }, {1, 2}},
      {"set size shrinks on the heap", {1, 2, 3, 4, 5, 6}, [](DBKeyList& l) { l.SetSize(4); }, {1, 2, 3, 4}},
      {"shrink then grow again reads zeros, not old keys", {1, 2, 3},
       [](DBKeyList& l) { l.SetSize(1), l.SetSize(3); }, {1, 0, 0}},
      {"heap shrink then grow reads zeros", {1, 2, 3, 4, 5, 6},
       [](DBKeyList& l) { l.SetSize(4), l.SetSize(6); }, {1, 2, 3, 4, 0, 0}},
      {"set at and set at grow", {1, 2}, [](DBKeyList& l) { l.SetAt(0, 7), l.SetAtGrow(4, 9); }, {7, 2, 0, 0, 9}},
      {"remove all frees the block", {1, 2, 3, 4, 5}, [](DBKeyList& l) { l.RemoveAll(); }, {}},
      {"assign a vector onto the heap", {1}, [](DBKeyList& l) { l = std::vector<UINT>{4, 5, 6, 7}; }, {4, 5, 6, 7}},
      {"assign a list into place", {1, 2, 3, 4}, [](DBKeyList& l) { l = {8, 9}; }, {8, 9}},
      {"fill as the file reader does", {}, [](DBKeyList& l) { for (UINT k = 1; k <= 4; ++k) l.AppendNew() = k; },
       {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    // The list is checked before the edit too, so a fault in building it from the vector is not
    // taken for one in the edit.
    DBKeyList l(c.start);
    ExpectHolds(l, c.start, std::string(c.name) + " (start)");
    c.edit(l);
    ExpectHolds(l, c.want, c.name);
  }
}

TEST(KeyList, CopiesAreDeepMovesEmptyTheSourceAndEqualityComparesKeys) {
  // Sizes 3 and 4 are the last in-place list and the first on the heap; 0 has no element to write
  // or compare.
  for (size_t n : {0u, 1u, 3u, 4u, 9u}) {
    SCOPED_TRACE(n);
    std::vector<UINT> keys;
    for (size_t i = 0; i < n; ++i) keys.push_back((UINT)(100 + i));
    DBKeyList a(keys);
    DBKeyList b(a);
    EXPECT_TRUE(a == b);
    if (n) {
      b[0] = 1;
      EXPECT_EQ(a[0], 100u);   // the copy has its own keys
      EXPECT_TRUE(a != b);
      if (a.OnHeap()) {
        EXPECT_NE(a.data(), b.data());
      }
    }
    DBKeyList c;
    c = a;
    EXPECT_EQ(Keys(c), keys);
    const DBKeyList& self = c;
    // Assignment that released its old block before copying would lose the keys here when n is 4
    // or 9.
    c = self;   // self-assignment keeps the keys
    EXPECT_EQ(Keys(c), keys);
    // The address has to be taken before the move, because a is empty afterwards. In-place keys
    // have no block to hand over, so null skips the address check.
    const UINT* pHeap = a.OnHeap() ? a.data() : nullptr;
    DBKeyList d(std::move(a));
    EXPECT_EQ(Keys(d), keys);
    if (pHeap) {
      EXPECT_EQ(d.data(), pHeap);   // the block moves, it is not copied
    }
    EXPECT_TRUE(a.empty());
    // Five keys give e a heap block of its own, so the move assignment has something to replace
    // even when d holds its keys in place.
    DBKeyList e = {1, 2, 3, 4, 5};
    e = std::move(d);   // frees e's own block
    EXPECT_EQ(Keys(e), keys);
    EXPECT_TRUE(d.empty());
  }
  // Same length, different keys; same keys, different lengths.
  EXPECT_FALSE(DBKeyList({1, 2}) == DBKeyList({1, 3}));
  EXPECT_FALSE(DBKeyList({1, 2, 3}) == DBKeyList({1, 2, 3, 4}));
  EXPECT_TRUE(DBKeyList({1, 2, 3, 4, 5}) == DBKeyList({1, 2, 3, 4, 5}));
}

TEST(KeyList, OutOfRangePlacesThrowAsACArrayDoes) {
  DBKeyList l = {1, 2};
  // Two keys leave room in place for a third, yet index 2 throws: the bound is the size, not the
  // capacity.
  EXPECT_THROW(l[2], std::out_of_range);
  EXPECT_THROW(l[-1], std::out_of_range);
  EXPECT_THROW(l.SetAt(5, 1), std::out_of_range);
  EXPECT_THROW(l.InsertAt(-1, 1), std::out_of_range);
  // Removing two keys from index 1 would need index 2. The call throws without removing key 1
  // first, as the last check shows.
  EXPECT_THROW(l.RemoveAt(1, 2), std::out_of_range);
  EXPECT_EQ(Keys(l), (std::vector<UINT>{1, 2}));
}

TEST(KeyList, RandomEditsAgreeWithAVector) {
  // The fixed seed makes a failing step number repeatable.
  std::mt19937 rng(11);
  DBKeyList l;
  std::vector<UINT> ref;
  for (int step = 0; step < 4000; ++step) {
    const int n = (int)ref.size();
    const UINT v = (UINT)rng();
    switch (rng() % 6) {
      case 0: l.Add(v), ref.push_back(v); break;
      case 1: {
        // The modulus is n + 1 so that i can equal n, an insert at the end; with n at 0 it gives
        // index 0.
        const int i = (int)(rng() % (UINT)(n + 1));
        l.InsertAt(i, v), ref.insert(ref.begin() + i, v);
        break;
      }
      case 2:
        if (n) {
          const int i = (int)(rng() % (UINT)n);
          l.RemoveAt(i), ref.erase(ref.begin() + i);
        }
        break;
      case 3: {
        // Sizes 0 to 7 cross the limit in both directions. Both SetSize and vector resize fill new
        // places with zeros, so the two stay equal.
        const int s = (int)(rng() % 8);
        l.SetSize(s), ref.resize((size_t)s);
        break;
      }
      case 4:
        if (n) l.SetAt(n - 1, v), ref.back() = v;
        break;
      default: {
        // A copy moved back must leave the keys as they were, so ref is not touched.
        DBKeyList copy(l);
        l = std::move(copy);
      }
    }
    ASSERT_EQ(Keys(l), ref) << "step " << step;
    ASSERT_EQ(l.OnHeap(), ref.size() > 3);
  }
}

}  // namespace
