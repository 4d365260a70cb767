// Number lists, node lists, comparators, set operations and rounding.
#include <gtest/gtest.h>

#include <cstdlib>

#include "CArrayUtil.h"
#include "CCompFunc.h"
#include "CLoadingStatus.h"
#include "CMapEx.h"
#include "CMathFunc.h"
#include "CNumericOptimizer.h"
#include "CStrParser.h"
#include "GMsgOut.h"
#include "ICmdDialog.h"

namespace {
// Exercises small helper classes one by one: number and node list texts, set operations on key
// arrays, comparators, rounding, a hash map, recording services and menu separators. Several tests
// run a table of inputs and expected results through one loop and print the case's text on
// failure. U builds a key array from a literal list, and V copies an array into a std::vector so
// that whole results compare by value. The message and dialog records are static, so their test
// clears them before it counts entries.
CArray<UINT, UINT> U(std::initializer_list<UINT> v) {
  CArray<UINT, UINT> a;
  for (UINT x : v) a.Add(x);
  return a;
}
std::vector<UINT> V(const CArray<UINT, UINT>& a) { return {a.begin(), a.end()}; }
}  // namespace

TEST(CStrParser, NodeListsReadBlankSeparatedNumbersAndRanges) {
  struct Case {
    const char* text;
    std::vector<int> nodes;
    // FALSE does not imply an empty list ("3 x 5" still yields two nodes), so the loop checks both
    // results.
    BOOL ok;
  } cases[] = {
      {"", {}, TRUE},
      {"12 13 27", {12, 13, 27}, TRUE},
      {"  12   13\t27 ", {12, 13, 27}, TRUE},
      {"1,2, 3", {1, 2, 3}, TRUE},
      {"4-7", {4, 5, 6, 7}, TRUE},
      {"10 - 20 : 5", {10, 15, 20}, TRUE},
      {"3 x 5", {3, 5}, FALSE},   // unreadable item skipped, the rest kept
      {"7-3", {}, FALSE},         // a backwards range is malformed
      {"1-4000000000", {}, FALSE},  // refused rather than expanded
  };
  for (const Case& c : cases) {
    CArray<int, int> nodes;
    nodes.Add(99);  // emptied first
    BOOL ok = CStrParser::GetNodeList(c.text, nodes);
    EXPECT_EQ(ok, c.ok) << c.text;
    EXPECT_EQ(std::vector<int>(nodes.begin(), nodes.end()), c.nodes) << c.text;
  }
}

TEST(CNumericOptimizer, CompactTextsRoundTripThroughTheReaders) {
  struct Case {
    // Two numbers form a range only when they are neighbours: {1, 2} gives "1-2" but {1, 3} stays
    // "1 3". In the longest case 30 closes the stepped run 10-30:10, which leaves 31 on its own.
    std::vector<UINT> nums;
    const char* text;
  } cases[] = {
      {{}, ""},
      {{5}, "5"},
      {{1, 2}, "1-2"},
      {{3, 1, 2, 2}, "1-3"},
      {{1, 3}, "1 3"},
      {{1, 3, 5, 7}, "1-7:2"},
      {{1, 2, 3, 10, 20, 30, 31}, "1-3 10-30:10 31"},
      {{100, 7}, "7 100"},
  };
  for (const Case& c : cases) {
    CArray<UINT, UINT> in;
    for (UINT x : c.nums) in.Add(x);
    CString text = CNumericOptimizer::OptimizeUnsortedArray(in);
    EXPECT_EQ(text, c.text);
    CArray<UINT, UINT> back;
    ASSERT_TRUE(CNumericOptimizer::ExpandNumbers(text, back));
    // The text keeps neither input order nor duplicates, so {3, 1, 2, 2} must come back as {1, 2,
    // 3}.
    std::vector<UINT> want = c.nums;
    std::sort(want.begin(), want.end());
    want.erase(std::unique(want.begin(), want.end()), want.end());
    EXPECT_EQ(V(back), want) << c.text;
    // The int overload writes the same text.
    CArray<int, int> ints;
    // The numbers go in unsorted here too, so Optimize has to order {100, 7} itself.
    for (UINT x : c.nums) ints.Add((int)x);
    EXPECT_EQ(CNumericOptimizer::Optimize(ints), c.text);
  }
}

TEST(CNumericOptimizer, StrCpyRemoveSpaceNormalisesOrFails) {
  CString out;
  // Blanks around '-' and ':' vanish, while a run of blanks or tabs between items shrinks to the
  // one blank that separates them.
  EXPECT_TRUE(CNumericOptimizer::StrCpyRemoveSpace(out, "  1 -  5 :2    8\t9 "));
  EXPECT_EQ(out, "1-5:2 8 9");
  EXPECT_TRUE(CNumericOptimizer::StrCpyRemoveSpace(out, ""));
  EXPECT_EQ(out, "");
  EXPECT_FALSE(CNumericOptimizer::StrCpyRemoveSpace(out, "1 to 5"));
  EXPECT_EQ(out, "");
}

TEST(CNumericOptimizer, SelectNumByStrKeepsOnlyListedKeysWithoutExpanding) {
  // 4000000000 does not fit a signed 32-bit int, so a key passing through int would show up as a
  // wrong result.
  CArray<UINT, UINT> all = U({1, 2, 5, 9, 10, 4000000000u}), got;
  EXPECT_TRUE(CNumericOptimizer::SelectNumByStr("2-9:1 10", all, got));
  EXPECT_EQ(V(got), (std::vector<UINT>{2, 5, 9, 10}));
  // A key matches when its distance from the start is a multiple of the step: 10 is 9 away and
  // 4000000000 is 3999999999 away, both divisible by 3, while 2, 5 and 9 are 1, 4 and 8 away.
  EXPECT_TRUE(CNumericOptimizer::SelectNumByStr("1-4000000000:3", all, got));
  EXPECT_EQ(V(got), (std::vector<UINT>{1, 10, 4000000000u}));
  EXPECT_FALSE(CNumericOptimizer::SelectNumByStr("1;2", all, got));
  // got still held three keys from the call before, so this shows that a refused text empties the
  // output.
  EXPECT_TRUE(got.IsEmpty());
  CArray<UINT, UINT> big;
  EXPECT_FALSE(CNumericOptimizer::ExpandNumbers("1-4000000000", big, 1000));
  EXPECT_GE(GF_GetHashSizeByCount(10000), 10000u);
}

TEST(CArrayUtil, SetOperationsGiveSortedUniqueKeys) {
  CArray<UINT, UINT> a = U({5, 1, 3, 3}), b = U({4, 3, 9}), out;
  CArrayUtil::UnionUINT(a, b, out);
  EXPECT_EQ(V(out), (std::vector<UINT>{1, 3, 4, 5, 9}));
  CArrayUtil::IntersectUINT(a, b, out);
  EXPECT_EQ(V(out), (std::vector<UINT>{3}));
  CArrayUtil::SubtractUINT(a, b, out);
  EXPECT_EQ(V(out), (std::vector<UINT>{1, 5}));
  // The result is the second array alone, sorted; 1 and 5 from the first are gone.
  CArrayUtil::ReplaceUINT(a, b, out);
  EXPECT_EQ(V(out), (std::vector<UINT>{3, 4, 9}));
  CArrayUtil::SubtractUINT(a, a, a);  // output may alias an input
  EXPECT_TRUE(a.IsEmpty());
}

TEST(CCompFunc, ComparatorsAndNameEquality) {
  // Compared as signed ints, 4000000000 would turn negative and sort before 1.
  UINT keys[] = {30, 4000000000u, 1, 7};
  std::qsort(keys, 4, sizeof(UINT), CCompFunc::UINTAsc);
  EXPECT_EQ(std::vector<UINT>(keys, keys + 4), (std::vector<UINT>{1, 7, 30, 4000000000u}));
  int ints[] = {3, -2, 0};
  std::qsort(ints, 3, sizeof(int), CCompFunc::intAsc);
  EXPECT_EQ(std::vector<int>(ints, ints + 3), (std::vector<int>{-2, 0, 3}));
  EXPECT_TRUE(CCompFunc::CompString("C30", "C30"));
  EXPECT_FALSE(CCompFunc::CompString("C30", "c30"));
  EXPECT_FALSE(CCompFunc::CompString("C30", "C30 "));
  EXPECT_TRUE(CCompFunc::CompString(nullptr, ""));
}

TEST(CMathFunc, RoundOffIsHalfAwayFromZeroAndToleratesRepresentation) {
  EXPECT_DOUBLE_EQ(CMathFunc::mathRoundOff(1.0 / 0.002, 1), 500.0);
  // 2.25 is exact in binary, so this and the next line test a true tie, which moves away from zero
  // on both sides.
  EXPECT_DOUBLE_EQ(CMathFunc::mathRoundOff(2.25, 1), 2.3);
  EXPECT_DOUBLE_EQ(CMathFunc::mathRoundOff(-2.25, 1), -2.3);
  // The double nearest to 0.15 lies slightly below it, yet the result must be that of the decimal
  // tie.
  EXPECT_DOUBLE_EQ(CMathFunc::mathRoundOff(0.15, 1), 0.2);
  EXPECT_DOUBLE_EQ(CMathFunc::mathRoundOff(123.44, 1), 123.4);
  // Negative digits round to the left of the decimal point, here to hundreds.
  EXPECT_DOUBLE_EQ(CMathFunc::mathRoundOff(1234.5, -2), 1200.0);
  EXPECT_DOUBLE_EQ(CMathFunc::mathLength(0, 0, 0, 3, 4, 12), 13.0);
}

TEST(CMapEx, WorksWithIntAndTextKeys) {
  CMapEx<CString, LPCSTR, int, int> ord;
  ord.InitHashTable(101);
  ord.SetAt("DL", 0);
  ord.SetAt("LL", 1);
  int v = -1;
  EXPECT_TRUE(ord.Lookup("LL", v));
  EXPECT_EQ(v, 1);
  EXPECT_FALSE(ord.Lookup("ll", v));
  CMapEx<UINT, UINT, int, int> m(10);
  // Far more keys than the 10 given at construction, so the map must still find them all when
  // heavily filled.
  for (UINT k = 0; k < 20000; ++k) m.SetAt(k, (int)k * 2);
  EXPECT_EQ(m.GetCount(), 20000);
  EXPECT_TRUE(m.Lookup(19999, v));
  EXPECT_EQ(v, 39998);
  m.RemoveAll();
  EXPECT_EQ(m.GetCount(), 0);
}

TEST(SmallServices, LoadingStatusMessageOutputAndCommandDialogsAreRecorded) {
  static CLoadingStatus status("zyn_tb_test");
  auto mods = CLoadingStatus::GetLoadedModules();
  EXPECT_NE(std::find(mods.begin(), mods.end(), "zyn_tb_test"), mods.end());

  GMsgOut::Clear();
  // The lone '%' must survive: read as a printf format, "% d" would be taken for a conversion.
  GMsgOutFormatNF("100% done");
  ASSERT_EQ(GMsgOut::Log().size(), 1u);
  EXPECT_EQ(GMsgOut::Log()[0], "100% done");

  ICmdDialog::ClearRequests();
  // With no handler set the answer is IDCANCEL, but the request is still recorded, as entry 0
  // below.
  EXPECT_EQ(ICmdDialog::DoModal("CModelPropMatlDlg", (void*)(uintptr_t)7), IDCANCEL);
  int seen = 0;
  ICmdDialog::SetHandler([&](const CString& cls, void* p) {
    seen = (int)(uintptr_t)p;
    return cls == "CCMSectItemDlg" ? IDOK : IDCANCEL;
  });
  EXPECT_EQ(ICmdDialog::DoModal("CCMSectItemDlg", (void*)(uintptr_t)12), IDOK);
  // The handler refers to the local variable seen, so it must not outlive this test.
  ICmdDialog::SetHandler(nullptr);
  EXPECT_EQ(seen, 12);
  ASSERT_EQ(ICmdDialog::GetRequests().size(), 2u);
  EXPECT_EQ(ICmdDialog::GetRequests()[0].strClassName, "CModelPropMatlDlg");
  EXPECT_EQ(ICmdDialog::GetRequests()[0].nParamValue, 7u);
  EXPECT_EQ(ICmdDialog::GetRequests()[1].nParamValue, 12u);
}

#include "CMenu.h"
#include "CMenuUtil.h"

TEST(CMenuUtil, DropsLeadingTrailingAndDoubledSeparators) {
  CMenu menu;
  ASSERT_TRUE(menu.CreatePopupMenu());
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING, 1, "Copy");
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING, 2, "Sort");
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_SEPARATOR);
  // The four are the leading one, one of the middle pair and both trailing ones, which leaves
  // three of seven items.
  EXPECT_EQ(CMenuUtil::DeleteUselessSeparator(&menu), 4);
  ASSERT_EQ(menu.GetMenuItemCount(), 3u);
  EXPECT_EQ(menu.GetMenuItemID(0), 1u);
  EXPECT_EQ(menu.GetMenuItemID(1), 0u);  // the one separator between items stays
  EXPECT_EQ(menu.GetMenuItemID(2), 2u);
  EXPECT_EQ(CMenuUtil::DeleteUselessSeparator(&menu), 0);
  EXPECT_EQ(CMenuUtil::DeleteUselessSeparator(nullptr), 0);
  menu.DestroyMenu();
}
