/*
 * Drives the array, map and list containers through growth, removal and walks, and checks that
 * number parsing stops at the first character that does not fit. Each container test builds its
 * own containers, so no state passes between them. Map and list walks use a POSITION that the
 * container moves on and sets to null at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "afxwin.h"

namespace {

TEST(CArray, SetSizeValueInitialisesAndDropsTheSurplus) {
  CArray<double, double> a;
  a.Add(1.5);
  a.SetSize(3);
  EXPECT_EQ(a.GetSize(), 3);
  EXPECT_EQ(a[0], 1.5);
  EXPECT_EQ(a[2], 0.0);
  a.SetSize(1);
  EXPECT_EQ(a.GetSize(), 1);
  // Removing while walking from the last to the first.
  CUIntArray u;
  for (UINT i = 0; i < 6; ++i) u.Add(i);
  // Going down keeps i valid, since RemoveAt shifts only elements already visited; i is signed so
  // that the loop can end at -1.
  for (int i = u.GetSize() - 1; i >= 0; --i)
    if (u[i] % 2) u.RemoveAt(i);
  EXPECT_EQ(u.vec(), (std::vector<UINT>{0, 2, 4}));
  CUIntArray v;
  v.Copy(u);
  v.Append(u);
  EXPECT_EQ(v.GetSize(), 6);
  auto* arrays = new CArray<int, int>[4];
  arrays[3].Add(7);
  delete[] arrays;
}

TEST(CMap, MapAndSetUseWithPositionsEndingInNull) {
  CMap<UINT, UINT, int, int> m;
  m.InitHashTable(17);
  for (UINT k = 1; k <= 50; ++k) m[k] = (int)k * 2;
  EXPECT_EQ(m.GetCount(), 50);
  int v = 0;
  EXPECT_TRUE(m.Lookup(25, v));
  EXPECT_EQ(v, 50);
  EXPECT_TRUE(m.RemoveKey(25));
  EXPECT_FALSE(m.Lookup(25, v));
  int seen = 0;
  long sum = 0;
  for (POSITION p = m.GetStartPosition(); p;) {
    UINT k;
    int val;
    m.GetNextAssoc(p, k, val);
    ++seen;
    sum += val;
  }
  EXPECT_EQ(seen, 49);
  // The values 2k for k from 1 to 50 add up to 2550; key 25 took its 50 along, leaving 2500.
  EXPECT_EQ(sum, 50 * 51 - 50);
  CMapStringToPtr byName;
  byName.InitHashTable(9199);
  byName["a"] = nullptr;
  EXPECT_EQ(byName.GetCount(), 1);
}

TEST(CList, PositionsWalkBothWaysAndSurviveOtherRemovals) {
  CStringList l;
  l.AddTail("b");
  l.AddTail("c");
  l.AddHead("a");
  POSITION pb = l.Find("b");
  ASSERT_NE(pb, nullptr);
  // pb has to stay usable after another node goes.
  l.RemoveAt(l.Find("c"));
  l.InsertAfter(pb, "b2");
  std::vector<CString> out;
  for (POSITION p = l.GetHeadPosition(); p;) out.push_back(l.GetNext(p));
  EXPECT_EQ(out, (std::vector<CString>{"a", "b", "b2"}));
  POSITION p = l.GetTailPosition();
  EXPECT_EQ(l.GetPrev(p), "b2");
  EXPECT_EQ(l.GetAt(p), "b");
  EXPECT_EQ(l.FindIndex(3), nullptr);
  CPtrList ptrs;
  int x = 0;
  ptrs.AddTail(&x);
  EXPECT_EQ(ptrs.RemoveHead(), &x);
  EXPECT_TRUE(ptrs.IsEmpty());
}

// The readers rely on the C library reading a leading number only.
TEST(NumberParsing, LeadingNumberOnly) {
  EXPECT_EQ(std::atol("12 - 3"), 12);
  EXPECT_EQ(std::atoi("-"), 0);
  EXPECT_EQ(std::atof(" -1.5e2x"), -150.0);
}

}  // namespace
