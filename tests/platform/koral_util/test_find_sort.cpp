// Rows stay in the order of the sort criteria; FindRecordByKey bisects.
#include <gtest/gtest.h>

#include <cmath>

#include "TestTable.h"
#include "TBTextUtil.h"

namespace {

struct SortCase {
  const char* name;
  int nColID;
  int nSortType;
  std::vector<const char*> inserts;   // sort texts inserted in this order
  std::vector<const char*> expected;  // resulting column order
};

class FindRecordByKeyCases : public ::testing::TestWithParam<SortCase> {};

TEST_P(FindRecordByKeyCases, PlacesRecordsInSortOrder) {
  const SortCase& sc = GetParam();
  CTestTable t;
  t.AddSortInfo(sc.nColID, sc.nSortType, 0);
  t.Open(FALSE);
  ROWCOL col;
  ASSERT_TRUE(t.GetColumnNoFor(sc.nColID, col));
  for (const char* text : sc.inserts) {
    CStringArray key;
    key.Add(text);
    ROWCOL r = 0;
    EXPECT_FALSE(t.FindRecordByKey(key, r)) << text;
    ASSERT_TRUE(t.InsertRecord(r));
    t.StoreValueRowCol(r, col, text);
  }
  std::vector<std::string> got;
  for (ROWCOL r = 1; r <= t.GetRecordRowCount(); ++r) got.push_back(t.GetValueRowCol(r, col).str());
  std::vector<std::string> want(sc.expected.begin(), sc.expected.end());
  EXPECT_EQ(got, want);
  // Every text is found again, at its row.
  for (size_t i = 0; i < want.size(); ++i) {
    CStringArray key;
    key.Add(want[i].c_str());
    ROWCOL r = 0;
    EXPECT_TRUE(t.FindRecordByKey(key, r)) << want[i];
    EXPECT_EQ(t.GetValueRowCol(r, col).str(), want[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FindRecordByKeyCases,
    ::testing::Values(
        SortCase{"Integer", CTestTable::ID_NUM, 0, {"10", "2", "33", "-5", "100", "7"}, {"-5", "2", "7", "10", "33", "100"}},
        SortCase{"Real", CTestTable::ID_LEVEL, 0, {"3.5", "-0.25", "1e3", "3.25", "12"}, {"-0.25", "3.25", "3.5", "12", "1e3"}},
        SortCase{"Text", CTestTable::ID_NAME, 1, {"beam", "Column", "apple", "wall", "Beam"}, {"Beam", "Column", "apple", "beam", "wall"}},
        SortCase{"NonNumbersAfterNumbers", CTestTable::ID_NUM, 0, {"x", "3", "", "1"}, {"1", "3", "", "x"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FindRecordByKey, LoadIsSortedStablyByTheCriteria) {
  CTestTable t;
  t.db[1] = {5, 2.0, "a"};
  t.db[2] = {5, 1.0, "b"};
  t.db[3] = {1, 9.0, "c"};
  t.db[4] = {5, 0.5, "d"};
  t.AddSortInfo(CTestTable::ID_NUM, 0, 0);  // equal numbers keep key order
  t.Open(TRUE);
  std::vector<std::string> keys;
  for (ROWCOL r = 1; r <= t.GetRecordRowCount(); ++r) keys.push_back(t.Cell(r, 0).str());
  EXPECT_EQ(keys, (std::vector<std::string>{"3", "1", "2", "4"}));
  // Two criteria: number, then level descending.
  CTBSortInfoArray crit;
  crit.Add(CTBSortInfo(CTestTable::ID_NUM, 0, 0));
  crit.Add(CTBSortInfo(CTestTable::ID_LEVEL, 0, 1));
  ASSERT_TRUE(t.SortTable(crit));
  keys.clear();
  for (ROWCOL r = 1; r <= t.GetRecordRowCount(); ++r) keys.push_back(t.Cell(r, 0).str());
  EXPECT_EQ(keys, (std::vector<std::string>{"3", "1", "2", "4"}));
  CStringArray k;
  k.Add("5");
  k.Add("1");
  ROWCOL r;
  ASSERT_TRUE(t.FindRecordByKey(k, r));
  EXPECT_EQ(t.Cell(r, 0), "2");
  // The append row stays last after a sort.
  EXPECT_EQ(t.GetAppendRow(), 5u);
}

TEST(FilterRecord, ShowsOnlyTheGivenRecordsAndNoneForZero) {
  CTestTable t;
  for (UINT k = 1; k <= 5; ++k) t.db[k] = {(int)k, 0, "n"};
  t.Open(FALSE);
  UINT keys[] = {4, 2};
  t.FilterRecord(keys, 2);
  ASSERT_EQ(t.GetRecordRowCount(), 2u);
  EXPECT_EQ(t.Cell(1, 0), "4");
  EXPECT_EQ(t.Cell(2, 0), "2");
  t.FilterRecord(nullptr, 0);
  EXPECT_EQ(t.GetRecordRowCount(), 0u);
}

TEST(Columns, IdsTitlesUnitsAndMoves) {
  CTestTable t;
  t.Open(FALSE);
  ROWCOL c;
  ASSERT_TRUE(t.GetColumnNoFor("Level", c));
  EXPECT_EQ(c, 3u);
  EXPECT_FALSE(t.GetColumnNoFor("Level (m)", c));  // the shown title is not a name
  EXPECT_EQ(t.GetValueRowCol(0, 3), "Level (m)");
  ASSERT_TRUE(t.MoveCols(4, 4, 1));  // name first
  ASSERT_TRUE(t.GetColumnNoFor(CTestTable::ID_NAME, c));
  EXPECT_EQ(c, 1u);
  ASSERT_TRUE(t.GetColumnNoFor(CTestTable::ID_KEY, c));
  EXPECT_EQ(c, 2u);
  EXPECT_EQ(t.GetValueRowCol(0, 1), "Name");
  int id;
  ASSERT_TRUE(t.GetColumnIDFor(4, id));
  EXPECT_EQ(id, CTestTable::ID_LEVEL);
  t.HideColsByIntend(2, 2, TRUE);
  EXPECT_TRUE(t.IsHiddenByIntend(2));
  EXPECT_TRUE(t.IsColHidden(2));
}

struct NumCase {
  const char* text;
  bool isLong;
  bool isDouble;
};

TEST(NumberChecks, LongAndDouble) {
  const NumCase cases[] = {{"12", true, true},   {"  -7 ", true, true}, {"", false, false},   {"1.5", false, true},
                           {"1e3", false, true}, {"abc", false, false}, {"3x", false, false}, {"2147483648", false, true},
                           {"-2147483648", true, true}, {".", false, false}, {"1e", false, false}, {"+.5", false, true}};
  for (const NumCase& c : cases) {
    int err = -1;
    EXPECT_EQ(CTBBrowserWnd::IsValidLongNumber(c.text, err) != FALSE, c.isLong) << c.text;
    EXPECT_EQ(CTBBrowserWnd::IsValidDoubleNumber(c.text, err) != FALSE, c.isDouble) << c.text;
  }
  int err = -1;
  EXPECT_FALSE(CTBBrowserWnd::IsValidLongNumber(" 12a", err));
  EXPECT_EQ(err, 3);
}

TEST(ConvertFormulaToValue, FormulasBecomeValuesOthersStay) {
  const std::pair<const char*, const char*> cases[] = {
      {"=2*3", "6"}, {"=(1+2)/4", "0.75"}, {"= -2 * -3", "6"}, {"=1/0", "=1/0"},
      {"=2*", "=2*"}, {"abc", "abc"},       {"12", "12"},       {"=1e2+1", "101"}};
  for (auto [in, out] : cases) {
    CString s = in;
    CTBBrowserWnd::ConvertFormulaToValue(s);
    EXPECT_EQ(s, out) << in;
  }
}

TEST(CompareKey, AscendingUnsigned) {
  UINT keys[] = {30, 4000000000u, 2, 7};
  qsort(keys, 4, sizeof(UINT), CTBBrowserWnd::CompareKey);
  EXPECT_EQ(keys[0], 2u);
  EXPECT_EQ(keys[3], 4000000000u);
}

}  // namespace

namespace {

// A numeric sort over texts that are not all numbers: numbers first by
// value, the rest after them by bytes, equal texts by record key; the
// plain all-numbers sort agrees on the numbers.
TEST(SortTable, NumbersThenOtherTextsAndEqualTextsByKey) {
  CTestTable t;
  const char* names[] = {"10", "2", "", "x", "-1", "2"};
  UINT k = 6;
  for (const char* n : names) t.db[k--] = {0, 0.0, n};  // keys 6..1, so "2" has keys 5 and 1
  t.Open(TRUE);
  CTBSortInfoArray byName;
  byName.Add(CTBSortInfo(CTestTable::ID_NAME, 0, 0));
  ASSERT_TRUE(t.SortTable(byName));
  std::vector<std::string> got;
  for (ROWCOL r = 1; r <= t.GetRecordRowCount(); ++r)
    got.push_back(t.Cell(r, CTestTable::ID_NAME).str() + "/" + t.Cell(r, CTestTable::ID_KEY).str());
  EXPECT_EQ(got, (std::vector<std::string>{"-1/2", "2/1", "2/5", "10/6", "/4", "x/3"}));
  // Descending numbers: the rows that are all numbers take the fast path.
  CTBSortInfoArray byNum;
  byNum.Add(CTBSortInfo(CTestTable::ID_KEY, 0, 1));
  ASSERT_TRUE(t.SortTable(byNum));
  got.clear();
  for (ROWCOL r = 1; r <= t.GetRecordRowCount(); ++r) got.push_back(t.Cell(r, CTestTable::ID_KEY).str());
  EXPECT_EQ(got, (std::vector<std::string>{"6", "5", "4", "3", "2", "1"}));
}

}  // namespace

namespace {

// A member with its part ("12 - 1/2") sorts with its number, after the
// plain number, by the part text; the sort, the lookup of a row by its
// texts and the text comparison agree.
TEST(SortTable, AMemberWithItsPartSortsByNumberThenPart) {
  CTestTable t;
  const char* names[] = {"12 - 2/2", "3", "12 - 1/2", "12", "100 - 1/3", "x", "5"};
  UINT k = 1;
  for (const char* n : names) t.db[k++] = {0, 0.0, n};
  t.Open(TRUE);
  CTBSortInfoArray byName;
  byName.Add(CTBSortInfo(CTestTable::ID_NAME, 0, 0));
  ASSERT_TRUE(t.SortTable(byName));
  std::vector<std::string> got;
  for (ROWCOL r = 1; r <= t.GetRecordRowCount(); ++r) got.push_back(t.Cell(r, CTestTable::ID_NAME).str());
  const std::vector<std::string> want = {"3", "5", "12", "12 - 1/2", "12 - 2/2", "100 - 1/3", "x"};
  EXPECT_EQ(got, want);
  for (size_t i = 0; i + 1 < want.size(); ++i)
    EXPECT_LT(TBText::CompareSortText(want[i].c_str(), want[i + 1].c_str(), TRUE), 0) << want[i];
  CStringArray key;
  key.Add("12 - 2/2");
  t.SetSortInfo(byName);
  ROWCOL r = 0;
  ASSERT_TRUE(t.FindRecordByKey(key, r));
  EXPECT_EQ(t.Cell(r, CTestTable::ID_NAME), "12 - 2/2");
  // A text sort keeps byte order.
  EXPECT_GT(TBText::CompareSortText("3", "12 - 1/2", FALSE), 0);
}

// A sort takes a number however its text is aligned: blanks before it, as
// a right-aligned "%15g" writes them, keep it a number; blanks alone are
// none.
TEST(SortNumber, BlankLedTextsAreNumbersAndBlanksAloneAreNot) {
  struct Case {
    const char* text;
    bool bNumber;
    double value;
  } cases[] = {{"          3.5", true, 3.5}, {"\t-0.25", true, -0.25}, {"  1e+06", true, 1e6},
               {"   ", false, 0}, {"  x3", false, 0}, {"12", true, 12}};
  for (const Case& c : cases) {
    double v = 0;
    EXPECT_EQ(TBText::ParseSortNumber(c.text, v), c.bNumber) << c.text;
    if (c.bNumber) EXPECT_EQ(v, c.value) << c.text;
  }
  double v = 1;
  ASSERT_TRUE(TBText::ParseSortNumber("             -0", v));
  EXPECT_TRUE(std::signbit(v));
}

}  // namespace
