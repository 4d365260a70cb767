// The member length table through grid events and the database, on
// model_basic.json: every frame-member part of the fixture has lengths, Ly
// 3 + 0.25 i, Lz 2 + 0.5 i and Lb 1.5 + 0.1 i for the i-th part in key
// order, Dnc 1 on every other one (4002 has Dnc 1 and Lb 1.6; 4001 Dnc 0
// and Lb 1.5).
#include <algorithm>

#include "afxui.h"
#include "tables/model/design_params/CTBLeng.h"
#include "TableHarness.h"

namespace {

using Texts = std::vector<std::string>;

struct LengTest : TableTest<CTBLeng> {
  BOOL Enabled(ROWCOL r, int nColID) { return table->LookupStyleRowCol(r, Col(nColID)).GetEnabled(); }
  const T_LENG_D& Stored(UINT nKey) { return *Get<CClassLeng>()->Find(nKey); }
  ROWCOL Row(UINT nKey) { return RowOf(CTBLeng::ID_KEY, std::to_string(nKey)); }
};

TEST_F(LengTest, RowsShowTheLengthsWithTheirUnitAndLbOffAsADisabledZero) {
  Open("model_basic.json");
  EXPECT_EQ(table->GetColCount(), (ROWCOL)CTBLeng::ID_COUNT);
  EXPECT_EQ(ColumnTexts(CTBLeng::ID_KEY).size(), 18u);
  EXPECT_TRUE(table->IsHiddenByIntend(Col(CTBLeng::ID_KEY)));
  for (int id : {CTBLeng::ID_LY, CTBLeng::ID_LZ, CTBLeng::ID_LB})
    EXPECT_NE(table->GetValueRowCol(0, Col(id)).Find("(m)"), -1) << table->GetValueRowCol(0, Col(id)).str();
  EXPECT_EQ(table->LookupStyleRowCol(1, Col(CTBLeng::ID_DNC)).GetControl(), GX_IDS_CTRL_CHECKBOX);

  const ROWCOL on = Row(4001), off = Row(4002);
  EXPECT_EQ(Cell(on, CTBLeng::ID_LY), "3");
  EXPECT_EQ(Cell(on, CTBLeng::ID_LB), "1.5");
  EXPECT_EQ(Cell(on, CTBLeng::ID_DNC), "0");
  EXPECT_TRUE(Enabled(on, CTBLeng::ID_LB));
  EXPECT_EQ(Cell(off, CTBLeng::ID_LB), "0");
  EXPECT_EQ(Cell(off, CTBLeng::ID_DNC), "1");
  EXPECT_FALSE(Enabled(off, CTBLeng::ID_LB));
  EXPECT_EQ(Stored(4002).dLb, 1.6);
}

// A table sorted by Lb and filled again orders its rows by the Lb they
// show: a switched-off Lb shows "0" and sorts as 0, not as its stored value.
TEST_F(LengTest, AFillSortedByLbOrdersTheRowsByTheLbTheyShow) {
  Open("model_basic.json");
  CTBSortInfoArray byLb;
  byLb.Add(CTBSortInfo(CTBLeng::ID_LB, 0, 0));
  ASSERT_TRUE(table->SortTable(byLb));
  table->MakeItemEx(nullptr, -2, 0);
  std::vector<double> shown;
  for (const std::string& t : ColumnTexts(CTBLeng::ID_LB)) shown.push_back(std::stod(t));
  ASSERT_EQ(shown.size(), 18u);
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << ::testing::PrintToString(ColumnTexts(CTBLeng::ID_LB));
  EXPECT_EQ(shown.front(), 0.0);
}

// The first sort by Lb after an open orders by the shown "0" of a
// switched-off Lb too, not by the stored length its record keeps.
TEST_F(LengTest, TheFirstSortByLbAfterAnOpenOrdersByTheLbTheRowsShow) {
  Open("model_basic.json");
  for (int nOrder : {0, 1}) {
    table->MakeItemEx(nullptr, -2, 0);
    CTBSortInfoArray byLb;
    byLb.Add(CTBSortInfo(CTBLeng::ID_LB, 0, nOrder));
    ASSERT_TRUE(table->SortTable(byLb));
    std::vector<double> shown;
    for (const std::string& t : ColumnTexts(CTBLeng::ID_LB)) shown.push_back(std::stod(t));
    if (nOrder) std::reverse(shown.begin(), shown.end());
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << ::testing::PrintToString(ColumnTexts(CTBLeng::ID_LB));
    EXPECT_EQ(shown.front(), 0.0);
    EXPECT_EQ(Cell(Row(4002), CTBLeng::ID_LB), "0");
  }
}

// The box raises its editing events before its value changes and the
// button-clicked notification after; Lb follows the value it ends with.
TEST_F(LengTest, TickingDncGreysLbAtOnceAndUntickingShowsTheStoredLbAgain) {
  Open("model_basic.json");
  const ROWCOL r = Row(4001);
  const ROWCOL dnc = Col(CTBLeng::ID_DNC);
  ASSERT_TRUE(table->SimulateCheckBoxClick(r, dnc));
  EXPECT_FALSE(Enabled(r, CTBLeng::ID_LB));
  EXPECT_EQ(Cell(r, CTBLeng::ID_LB), "0");
  ASSERT_TRUE(table->SimulateCheckBoxClick(r, dnc));
  EXPECT_TRUE(Enabled(r, CTBLeng::ID_LB));
  EXPECT_EQ(Cell(r, CTBLeng::ID_LB), "1.5");

  // Ticked in the same edit as an Ly change: the stored Lb stays.
  ASSERT_TRUE(table->SimulateEdit(r, Col(CTBLeng::ID_LY), "3.5", FALSE));
  ASSERT_TRUE(table->SimulateCheckBoxClick(r, dnc));
  ASSERT_TRUE(table->CommitRecordEdit()) << table->GetWarningText().str();
  EXPECT_EQ(Stored(4001).nDnc, 1);
  EXPECT_EQ(Stored(4001).dLy, 3.5);
  EXPECT_EQ(Stored(4001).dLb, 1.5);
  const ROWCOL saved = Row(4001);
  EXPECT_EQ(Cell(saved, CTBLeng::ID_LB), "0");
  EXPECT_FALSE(Enabled(saved, CTBLeng::ID_LB));

  // Unticking the saved row shows its Lb again, enabled and stored as is.
  ASSERT_TRUE(table->SimulateCheckBoxClick(saved, dnc));
  EXPECT_TRUE(Enabled(saved, CTBLeng::ID_LB));
  EXPECT_EQ(Cell(saved, CTBLeng::ID_LB), "1.5");
  ASSERT_TRUE(table->CommitRecordEdit());
  EXPECT_EQ(Stored(4001).nDnc, 0);
  EXPECT_EQ(Stored(4001).dLb, 1.5);
}

TEST_F(LengTest, AnEditOrAPasteOfARowWithLbOffKeepsTheStoredLb) {
  Open("model_basic.json");
  ASSERT_TRUE(EditRow(Row(4002), CTBLeng::ID_LY, "=9/2"));
  EXPECT_EQ(Stored(4002).dLy, 4.5);
  EXPECT_EQ(Stored(4002).dLb, 1.6);
  EXPECT_EQ(Stored(4002).nDnc, 1);

  // Row 4002's texts (Lb "0", Dnc "1") pasted onto 4004's row, whose Lb is
  // off as well: Lz is taken, Lb stays 1.8.
  const std::vector<CString> cells = TableHarness::RowCells(*table, Row(4002));
  std::vector<CString> pasted = cells;
  pasted[Col(CTBLeng::ID_KEY) - 1] = "4004";
  pasted[Col(CTBLeng::ID_LZ) - 1] = "7.25";
  ASSERT_TRUE(table->PasteTextFromBuffer(TableHarness::TabLine(pasted), CGXRange(Row(4004), 1)))
      << table->GetWarningText().str();
  EXPECT_EQ(Stored(4004).dLz, 7.25);
  EXPECT_EQ(Stored(4004).dLb, 1.8);
  // An enabled Lb is stored as it reads, a zero too.
  ASSERT_TRUE(EditRow(Row(4001), CTBLeng::ID_LB, "0"));
  EXPECT_EQ(Stored(4001).dLb, 0.0);
}

TEST_F(LengTest, DncTakesOneOrZeroAndMembersMustBeFrameMembers) {
  Open("model_basic.json");
  auto msg = [](const char* key) { return CMsgDll::LoadStr(key).str(); };
  const struct {
    int nColID;
    const char* text;
    std::string warning;  // empty: accepted
  } cases[] = {
      {CTBLeng::ID_DNC, "1", ""},
      {CTBLeng::ID_DNC, "0", ""},
      {CTBLeng::ID_DNC, "Yes", msg("IDS_TB_LENG_Wrong_BOOLType")},
      {CTBLeng::ID_DNC, "2", msg("IDS_TB_LENG_Wrong_BOOLType")},
      {CTBLeng::ID_LB, "-3.5", ""},
      {CTBLeng::ID_LY, "abc", msg("IDS_TB_INVALID_REAL_NUMBER")},
      {CTBLeng::ID_MEMBER, "110", ""},   // brace
      {CTBLeng::ID_MEMBER, "118", ""},   // line element
      {CTBLeng::ID_MEMBER, "113", msg("IDS_TB_LENG_Wrong_MemberType")},   // slab
      {CTBLeng::ID_MEMBER, "105", msg("IDS_TB_LENG_Wrong_MemberType")},   // wall
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    table->SetWarningText("");
    EXPECT_EQ(table->ValidateCellText(c.text, c.nColID), c.warning.empty());
    EXPECT_EQ(table->GetWarningText().str(), c.warning);
  }

  // "Yes" pasted into Dnc: one message, nothing changes.
  const std::string before = CModelFile::Write(*DB(), nullptr).c_str();
  std::vector<CString> row = TableHarness::RowCells(*table, Row(4001));
  row[Col(CTBLeng::ID_DNC) - 1] = "Yes";
  AfxUI::ClearRecords();
  EXPECT_FALSE(table->PasteTextFromBuffer(TableHarness::TabLine(row), CGXRange(Row(4001), 1)));
  EXPECT_NE(LastMessage().find(msg("IDS_TB_LENG_Wrong_BOOLType")), std::string::npos) << LastMessage();
  EXPECT_EQ(CModelFile::Write(*DB(), nullptr).c_str(), before);
}

TEST_F(LengTest, AUnitChangeConvertsTheLengthsAndTheirTitles) {
  Open("model_basic.json");
  ASSERT_TRUE(doc->ChangeUnit(CUnitCtrl::FORCE_KN, CUnitCtrl::LENGTH_MM));
  EXPECT_EQ(Cell(Row(4001), CTBLeng::ID_LY), "3000");
  EXPECT_EQ(Cell(Row(4001), CTBLeng::ID_LB), "1500");
  EXPECT_EQ(Cell(Row(4002), CTBLeng::ID_LB), "0");
  EXPECT_FALSE(Enabled(Row(4002), CTBLeng::ID_LB));
  EXPECT_EQ(Stored(4002).dLb, 1600.0);
  EXPECT_NE(table->GetValueRowCol(0, Col(CTBLeng::ID_LB)).Find("(mm)"), -1);
}

}  // namespace
