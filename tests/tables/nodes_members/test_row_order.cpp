// Sorting reorders whole rows: a record keeps its row (hidden state and cell
// states included), rows that sort alike stand in key order, and a record's
// row is found by its key, never a row that shows another record.
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

#include "NodeTableHarness.h"

namespace {

class PontProbe : public CTBPont {
 public:
  using CTBPont::FindRowOf;
};

class RowOrderTest : public NodeTableTest {
 protected:
  std::unique_ptr<PontProbe> probe;

  void OpenProbe(const CTBSortInfoArray* pSort = nullptr) {
    Open();
    probe = std::make_unique<PontProbe>();
    probe->InitTable();
    if (pSort) probe->SetSortInfo(*pSort);
    probe->MakeItemEx(nullptr, -2, 0);
  }
  void TearDown() override {
    probe.reset();
    NodeTableTest::TearDown();
  }
  ROWCOL ProbeCol(int id) {
    ROWCOL c = 0;
    probe->GetColumnNoFor(id, c);
    return c;
  }
  UINT KeyAt(ROWCOL r) { return (UINT)std::atol(probe->GetValueRowCol(r, ProbeCol(CTBPont::ID_KEY))); }
  std::vector<UINT> Keys() {
    std::vector<UINT> v;
    for (ROWCOL r = 1; r <= probe->GetRecordRowCount(); ++r) v.push_back(KeyAt(r));
    return v;
  }
  // The row FindRowOf answers for a record (0 when it answers FALSE).
  ROWCOL Found(UINT nKey) {
    T_PONT_D rec;
    if (!Pont()->Get(nKey, rec)) return 0;
    CStringArray texts;
    probe->GetRecordSortTexts(nKey, rec, texts);
    ROWCOL r = 0;
    return probe->FindRowOf(nKey, texts, r) ? r : 0;
  }
  void ExpectEveryRecordFoundAtItsRow() {
    for (ROWCOL r = 1; r <= probe->GetRecordRowCount(); ++r) EXPECT_EQ(Found(KeyAt(r)), r) << KeyAt(r);
  }
  // Keys ordered by X (as a number, descending when bDesc), equal X by key.
  std::vector<UINT> KeysByX(bool bDesc) {
    std::vector<std::pair<double, UINT>> v;
    for (const auto& kv : Pont()->GetRecords()) v.emplace_back(kv.second.dX, kv.first);
    std::sort(v.begin(), v.end(), [&](const auto& a, const auto& b) {
      if (a.first != b.first) return bDesc ? a.first > b.first : a.first < b.first;
      return a.second < b.second;
    });
    std::vector<UINT> keys;
    for (const auto& p : v) keys.push_back(p.second);
    return keys;
  }
};

TEST_F(RowOrderTest, DescendingSortPreferenceIsAppliedAtLoadAndKept) {
  CTBSortInfoArray desc;
  desc.Add(CTBSortInfo(CTBPont::ID_X, 0, 1));
  OpenProbe(&desc);
  EXPECT_EQ(Keys(), KeysByX(true));
  EXPECT_EQ(probe->GetSortInfo()[0].m_nSortOrder, 1);
  // Sorting again by the preference changes nothing.
  CTBSortInfoArray again;
  again.Copy(probe->GetSortInfo());
  ASSERT_TRUE(probe->SortTable(again));
  EXPECT_EQ(Keys(), KeysByX(true));
  // Rows reversed, then sorted by what the fill read of X.
  std::vector<ROWCOL> reversed(probe->GetRecordRowCount());
  for (size_t i = 0; i < reversed.size(); ++i) reversed[i] = (ROWCOL)(reversed.size() - i);
  ASSERT_TRUE(probe->PermuteRows(1, reversed, GX_NOREDRAW));
  ASSERT_TRUE(probe->SortTable(again));
  EXPECT_EQ(Keys(), KeysByX(true));
  ExpectEveryRecordFoundAtItsRow();
}

TEST_F(RowOrderTest, RowsThatSortAlikeStandInKeyOrderAndEachRecordFindsItsOwnRow) {
  OpenProbe();
  // Descending Y first, so rows of equal X come out of key order...
  CTBSortInfoArray byY;
  byY.Add(CTBSortInfo(CTBPont::ID_Y, 0, 1));
  ASSERT_TRUE(probe->SortTable(byY));
  // ... then by X: rows of equal X are ordered by key, not by their former place.
  CTBSortInfoArray byX;
  byX.Add(CTBSortInfo(CTBPont::ID_X, 0, 0));
  ASSERT_TRUE(probe->SortTable(byX));
  EXPECT_EQ(Keys(), KeysByX(false));
  ExpectEveryRecordFoundAtItsRow();
}

TEST_F(RowOrderTest, HiddenRowAndCellStatesStayWithTheirRecordThroughASort) {
  OpenProbe();
  const ROWCOL xCol = ProbeCol(CTBPont::ID_X);
  ROWCOL r105 = 0;
  for (ROWCOL r = 1; r <= probe->GetRecordRowCount(); ++r)
    if (KeyAt(r) == 105) r105 = r;
  ASSERT_NE(r105, 0u);
  const UINT id = probe->GetRowId(r105);
  probe->HideRows(r105, r105, TRUE, nullptr, GX_NOREDRAW);
  probe->SetStyleRange(CGXRange(r105, xCol), CGXStyle().SetEnabled(FALSE), gxOverride, 0, GX_NOREDRAW);

  CTBSortInfoArray desc;
  desc.Add(CTBSortInfo(CTBPont::ID_X, 0, 1));
  ASSERT_TRUE(probe->SortTable(desc));
  EXPECT_EQ(Keys(), KeysByX(true));
  for (ROWCOL r = 1; r <= probe->GetRecordRowCount(); ++r) {
    const bool b105 = KeyAt(r) == 105;
    EXPECT_EQ(probe->IsRowHidden(r) != FALSE, b105) << KeyAt(r);
    EXPECT_EQ(probe->IsEnabledRowCol(r, xCol) == FALSE, b105) << KeyAt(r);
    if (b105) {
      EXPECT_EQ(probe->FindRowById(id), r);
    }
  }
}

// A sort keeps what it read of a column only while no cell changes: after
// an edit (through a transaction, or a value written into the grid) the
// same sort orders by the new value.
TEST_F(RowOrderTest, ASortAfterAnEditOfACellOrdersByTheEditedValue) {
  Open();
  CTBSortInfoArray byX;
  byX.Add(CTBSortInfo(CTBPont::ID_X, 0, 0));
  auto keysShown = [&] {
    std::vector<UINT> v;
    for (ROWCOL r = 1; r <= table->GetRecordRowCount(); ++r) v.push_back((UINT)std::stoul(Cell(r, CTBPont::ID_KEY)));
    return v;
  };
  ASSERT_TRUE(table->SortTable(byX));
  ASSERT_EQ(keysShown(), KeysByX(false));
  // The first row's node moves past every other.
  const UINT moved = keysShown().front();
  ASSERT_TRUE(EditRow(1, CTBPont::ID_X, "1000"));
  ASSERT_TRUE(table->SortTable(byX));
  EXPECT_EQ(keysShown(), KeysByX(false));
  EXPECT_EQ(keysShown().back(), moved);
  // A value written into the grid alone sorts as it shows.
  const ROWCOL last = table->GetRecordRowCount();
  ASSERT_TRUE(table->SetValueRange(CGXRange(last, Col(CTBPont::ID_X)), "-1000", gxOverride, 0, GX_NOREDRAW));
  ASSERT_TRUE(table->SortTable(byX));
  EXPECT_EQ(keysShown().front(), moved);
}

// The first sort after an open takes its numbers from the records, not the
// cells; the order must be the one reading the cells gives: numbers as
// their texts show them (two that show alike tie and the key decides),
// texts after numbers, descending reversed.
TEST_F(RowOrderTest, FirstSortAfterAnOpenOrdersAsTheCellsShow) {
  // The rows by what the X cells show, as the sort reads cells.
  auto keysByCells = [&](bool bDesc) {
    struct Row {
      bool bNum;
      double d;
      std::string s;
      UINT key;
    };
    std::vector<Row> rows;
    for (ROWCOL r = 1; r <= probe->GetRecordRowCount(); ++r) {
      const std::string text = CString(probe->GetValueRowCol(r, ProbeCol(CTBPont::ID_X))).str();
      char* end = nullptr;
      const double d = std::strtod(text.c_str(), &end);
      const bool bNum = !text.empty() && end && *end == '\0';
      rows.push_back({bNum, d, text, KeyAt(r)});
    }
    std::sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
      int c = a.bNum != b.bNum ? (a.bNum ? -1 : 1)
                               : (a.bNum ? (a.d < b.d ? -1 : a.d > b.d) : a.s.compare(b.s) < 0 ? -1 : a.s != b.s);
      if (bDesc) c = -c;
      return c ? c < 0 : a.key < b.key;
    });
    std::vector<UINT> keys;
    for (const Row& r : rows) keys.push_back(r.key);
    return keys;
  };
  struct Case {
    const char* what;
    bool bDesc;
    const char* cellText;  // written into the last row's X cell after the open; null for none
  };
  const Case cases[] = {
      {"ascending", false, nullptr},
      {"descending", true, nullptr},
      {"a cell edited in the grid, not stored", false, "0.3"},
      {"a text among the numbers", false, "abc"},
      {"a text among the numbers, descending", true, "abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    probe.reset();
    Open();
    // Values that differ only past the 15 significant digits the cells
    // show, the larger on the lower key: they must tie and go by key.
    std::vector<UINT> nodeKeys;
    for (const auto& kv : Pont()->GetRecords()) nodeKeys.push_back(kv.first);
    ASSERT_GE(nodeKeys.size(), 6u);
    const double xs[] = {1.0000000000000002, 1.0, 0.30000000000000004, 0.3, -0.09999999999999999, -0.1};
    for (size_t i = 0; i < std::size(xs); ++i) {
      T_PONT_D rec;
      ASSERT_TRUE(Pont()->Get(nodeKeys[i], rec));
      rec.dX = xs[i];
      ASSERT_TRUE(Pont()->TR_Modify(nodeKeys[i], rec));
    }
    probe = std::make_unique<PontProbe>();
    probe->InitTable();
    probe->MakeItemEx(nullptr, -2, 0);
    if (c.cellText) {
      const ROWCOL last = probe->GetRecordRowCount();
      ASSERT_TRUE(probe->SetValueRange(CGXRange(last, ProbeCol(CTBPont::ID_X)), c.cellText, gxOverride, 0,
                                       GX_NOREDRAW));
    }
    CTBSortInfoArray byX;
    byX.Add(CTBSortInfo(CTBPont::ID_X, 0, c.bDesc ? 1 : 0));
    ASSERT_TRUE(probe->SortTable(byX));
    EXPECT_EQ(Keys(), keysByCells(c.bDesc));
    // A re-sort from another order keeps it.
    std::vector<ROWCOL> reversed(probe->GetRecordRowCount());
    for (size_t i = 0; i < reversed.size(); ++i) reversed[i] = (ROWCOL)(reversed.size() - i);
    ASSERT_TRUE(probe->PermuteRows(1, reversed, GX_NOREDRAW));
    ASSERT_TRUE(probe->SortTable(byX));
    EXPECT_EQ(Keys(), keysByCells(c.bDesc));
  }
}

TEST_F(RowOrderTest, FindRowOfAnswersFalseWhenNoRowShowsTheKey) {
  OpenProbe();
  T_PONT_D rec;
  ASSERT_TRUE(Pont()->Get(101, rec));
  CStringArray texts;
  probe->GetRecordSortTexts(101, rec, texts);
  // Another record with node 101's sort texts: no row shows it.
  ROWCOL r = 0;
  EXPECT_FALSE(probe->FindRowOf(999, texts, r));
  // The record whose row went is not found at a neighbour's row.
  const ROWCOL r101 = Found(101);
  ASSERT_NE(r101, 0u);
  ASSERT_TRUE(probe->DeleteRecord(r101));
  EXPECT_FALSE(probe->FindRowOf(101, texts, r));
  EXPECT_EQ(r, r101);  // where it belongs
}

}  // namespace
