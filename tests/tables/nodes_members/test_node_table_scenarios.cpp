// The node table driven as a user drives it: edits, pastes and deletions go
// through the grid's events and the framework's record events, the
// database answers with its update buffer, and the rows follow it.
#include <algorithm>

#include "NodeTableHarness.h"

namespace {

TEST_F(NodeTableTest, OpensSortedByLevelThenNumberWithDerivedCells) {
  Open();
  ASSERT_EQ(table->GetRecordRowCount(), 12u);
  EXPECT_FALSE(table->HasAppendRow());
  EXPECT_EQ(table->GetTableName(), "TBPont");
  EXPECT_EQ(ColumnTexts(CTBPont::ID_NO),
            (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
  // Node 102: story 1F (top level 4), relative Z -0.5 -> absolute 3.5.
  ROWCOL r = RowOfKey(102);
  EXPECT_EQ(Cell(r, CTBPont::ID_STORY), "1F");
  EXPECT_EQ(Cell(r, CTBPont::ID_LEVEL), "4");
  EXPECT_EQ(Cell(r, CTBPont::ID_Z), "3.5");
  EXPECT_EQ(Cell(r, CTBPont::ID_NAME), "");
  EXPECT_TRUE(table->IsHiddenByIntend(Col(CTBPont::ID_KEY)));
  EXPECT_TRUE(table->IsHiddenByIntend(Col(CTBPont::ID_NAME)));
  EXPECT_TRUE(table->IsHiddenByIntend(Col(CTBPont::ID_PLAN_NO)));
  EXPECT_EQ(table->GetRowHeight(0), 36);
}

TEST_F(NodeTableTest, EditOfXSendsOneModifyKeepingOtherFieldsAndRowFollowsTheBuffer) {
  Open();
  T_PONT_D before;
  ASSERT_TRUE(Pont()->Get(103, before));  // carries attr 7, group 3, plan 1
  ROWCOL r = RowOfKey(103);
  HoldHints(true);  // the buffer does not come back yet
  ASSERT_TRUE(table->SimulateEdit(r, Col(CTBPont::ID_X), "=10+2.5", FALSE));
  ASSERT_TRUE(table->CommitRecordEdit());
  auto calls = Calls("TR_Modify");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].keys, std::vector<UINT>{103});
  EXPECT_EQ(calls[0].newKeys, std::vector<UINT>{103});
  T_PONT_D after;
  ASSERT_TRUE(Pont()->Get(103, after));
  EXPECT_EQ(after.dX, 12.5);
  EXPECT_EQ(after.dY, before.dY);
  EXPECT_EQ(after.dZ, before.dZ);
  EXPECT_EQ(after.nAttr, before.nAttr);  // fields no column shows are kept
  EXPECT_EQ(after.nGroup, before.nGroup);
  EXPECT_EQ(after.nPlanNo, before.nPlanNo);
  EXPECT_EQ(after.nStorK, before.nStorK);
  EXPECT_EQ(after.nNo, before.nNo);

  // Relative Z survives an edit of a node whose Z is not zero.
  HoldHints(false);
  ROWCOL r2 = RowOfKey(106);  // story 2F, relative Z -0.5
  ASSERT_TRUE(table->SimulateEdit(r2, Col(CTBPont::ID_Y), "9", FALSE));
  ASSERT_TRUE(table->CommitRecordEdit());
  ASSERT_TRUE(Pont()->Get(106, after));
  EXPECT_DOUBLE_EQ(after.dZ, -0.5);
  EXPECT_EQ(after.dY, 9.0);
  EXPECT_EQ(Cell(RowOfKey(106), CTBPont::ID_Y), "9");
  EXPECT_EQ(Cell(RowOfKey(106), CTBPont::ID_Z), "6.5");
}

// "%.15g" does not round-trip every double: cells the user did not change
// must give back the stored values exactly, not their rounded texts.
TEST_F(NodeTableTest, EditOfYKeepsUnchangedCoordinatesBitForBit) {
  Open();
  T_PONT_D rec;
  ASSERT_TRUE(Pont()->Get(106, rec));  // story 2F, top level 7
  rec.dX = 0.1 + 0.2;                  // shows "0.3"
  rec.dZ = 0.1;                        // shows "7.1"; 7.1 - 7 is not 0.1
  ASSERT_TRUE(Pont()->TR_Modify(106, 106, rec));
  ROWCOL r = RowOfKey(106);
  ASSERT_EQ(Cell(r, CTBPont::ID_X), "0.3");
  ASSERT_EQ(Cell(r, CTBPont::ID_Z), "7.1");
  ASSERT_TRUE(table->SimulateEdit(r, Col(CTBPont::ID_Y), "4", FALSE));
  ASSERT_TRUE(table->CommitRecordEdit());
  T_PONT_D after;
  ASSERT_TRUE(Pont()->Get(106, after));
  EXPECT_EQ(after.dY, 4.0);
  EXPECT_EQ(after.dX, rec.dX);
  EXPECT_EQ(after.dZ, rec.dZ);
}

TEST_F(NodeTableTest, SelectedRowsAreMarkedWhenTheBufferComesBack) {
  Open();
  UINT sel[] = {106, 9999, 103};  // 9999 is no node
  table->OnChangedSelectionPublic(sel, 3);
  T_PONT_D rec;
  ASSERT_TRUE(Pont()->Get(101, rec));
  rec.dX = 5.0;
  ASSERT_TRUE(Pont()->TR_Modify(101, 101, rec));
  std::vector<ROWCOL> want{RowOfKey(103), RowOfKey(106)};
  std::sort(want.begin(), want.end());
  EXPECT_EQ(table->GetMarkedRows(), want);
}

TEST_F(NodeTableTest, RowChangesOnlyWhenTheBufferComesBack) {
  Open();
  HoldHints(true);
  T_PONT_D rec;
  ASSERT_TRUE(Pont()->Get(101, rec));
  rec.dX = 99.0;
  ASSERT_TRUE(Pont()->TR_Modify(101, 101, rec));
  EXPECT_EQ(Cell(RowOfKey(101), CTBPont::ID_X), "0");
  CDBHint hint(DB_CDataBase::DB_MODEL);
  table->UpdateBuffer(&hint);
  EXPECT_EQ(Cell(RowOfKey(101), CTBPont::ID_X), "99");
  EXPECT_EQ(table->GetRecordRowCount(), 12u);
}

TEST_F(NodeTableTest, StoryChangeMovesTheRowToItsSortedPlace) {
  Open();
  T_PONT_D rec;
  ASSERT_TRUE(Pont()->Get(101, rec));
  rec.nStorK = 13;  // 1F -> 3F
  ASSERT_TRUE(Pont()->TR_Modify(101, 101, rec));
  ASSERT_EQ(table->GetRecordRowCount(), 12u);
  EXPECT_EQ(RowOfKey(101), 8u);  // after 2F's nodes, first of 3F (numbers 1, 9..12)
  EXPECT_EQ(Cell(8, CTBPont::ID_STORY), "3F");
  EXPECT_EQ(Cell(8, CTBPont::ID_LEVEL), "10");
  EXPECT_EQ(ColumnTexts(CTBPont::ID_NO),
            (std::vector<std::string>{"2", "3", "4", "5", "6", "7", "8", "1", "9", "10", "11", "12"}));
}

TEST_F(NodeTableTest, RefusedTransactionLeavesTheRow) {
  Open();
  ROWCOL r = RowOfKey(105);
  std::vector<std::string> before;
  for (int id = 0; id < CTBPont::ID_COUNT; ++id) before.push_back(Cell(r, id));
  DB()->FailNextTransaction(1);
  ASSERT_TRUE(table->SimulateEdit(r, Col(CTBPont::ID_X), "77", FALSE));
  EXPECT_FALSE(table->CommitRecordEdit());
  T_PONT_D rec;
  ASSERT_TRUE(Pont()->Get(105, rec));
  EXPECT_EQ(rec.dX, 0.0);
  table->CancelRecordEdit();
  for (int id = 0; id < CTBPont::ID_COUNT; ++id) EXPECT_EQ(Cell(r, id), before[(size_t)id]) << id;
  EXPECT_EQ(table->GetRecordRowCount(), 12u);
}

TEST_F(NodeTableTest, RunMode2DropsANodeTheModelViewNoLongerShows) {
  Open("nodes_small.json", 2);
  CArray<UINT, UINT> shown;
  for (UINT k = 101; k <= 112; ++k)
    if (k != 104) shown.Add(k);
  DB()->GetViewCtrl()->SetShownPonts(shown);
  T_PONT_D rec;
  ASSERT_TRUE(Pont()->Get(104, rec));
  rec.dX = 1.0;
  ASSERT_TRUE(Pont()->TR_Modify(104, 104, rec));
  EXPECT_EQ(RowOfKey(104), 0u);
  EXPECT_EQ(table->GetRecordRowCount(), 11u);
  // An added node outside the view does not appear; one inside does.
  rec.nNo = 50;
  ASSERT_TRUE(Pont()->TR_Add(200, rec));
  EXPECT_EQ(RowOfKey(200), 0u);
  shown.Add(201);
  DB()->GetViewCtrl()->SetShownPonts(shown);
  rec.nNo = 51;
  ASSERT_TRUE(Pont()->TR_Add(201, rec));
  EXPECT_NE(RowOfKey(201), 0u);
}

TEST_F(NodeTableTest, RunMode0ShowsEveryAddition) {
  Open();
  CArray<UINT, UINT> none;
  DB()->GetViewCtrl()->SetShownPonts(none);
  T_PONT_D rec;
  rec.nStorK = 12;
  rec.nNo = 40;
  ASSERT_TRUE(Pont()->TR_Add(300, rec));
  EXPECT_EQ(RowOfKey(300), 9u);  // last of 2F (level 7)
}

TEST_F(NodeTableTest, SetCurrentCellBeyondTheLastRowLandsOnTheLastRow) {
  Open();
  ROWCOL last = table->GetRowCount();
  ASSERT_TRUE(table->SetCurrentCell(last + 5, Col(CTBPont::ID_X)));
  ROWCOL r = 0, c = 0;
  table->GetCurrentCell(r, c);
  EXPECT_EQ(r, last);
  EXPECT_EQ(c, Col(CTBPont::ID_X));
  // The key column is disabled: the nearest cell to its right takes it.
  ASSERT_TRUE(table->SetCurrentCell(last + 1, Col(CTBPont::ID_KEY)));
  table->GetCurrentCell(r, c);
  EXPECT_EQ(r, last);
  EXPECT_EQ(c, Col(CTBPont::ID_NO));
  // Plan number (the last column) is disabled and the name column hidden:
  // the nearest cell to the left that can take the focus.
  ASSERT_TRUE(table->SetCurrentCell(last + 1, Col(CTBPont::ID_PLAN_NO)));
  table->GetCurrentCell(r, c);
  EXPECT_EQ(r, last);
  EXPECT_EQ(c, Col(CTBPont::ID_Z));
}

TEST_F(NodeTableTest, RowWithSeveralEmptyRequiredColumnsIsRefusedWithOneMessage) {
  Open();
  // Number, story and X empty; the hidden name column empty as always.
  EXPECT_FALSE(table->PasteRecordsText("101\t\t\t4\t\t0\t4\t\t1\n", 1, 1));
  ASSERT_EQ(AfxUI::MessageBoxes().size(), 1u);
  std::string none = CMsgDll::LoadStr("IDS_TB_has_not_been_entered").str();
  EXPECT_EQ(AfxUI::MessageBoxes()[0].strText.str(),
            RowMessage(1, table->GetColTitle(CTBPont::ID_NO) + ": " + none.c_str() + "\n" +
                              table->GetColTitle(CTBPont::ID_STORY) + ": " + none.c_str() + "\n" +
                              table->GetColTitle(CTBPont::ID_X) + ": " + none.c_str())
                .str());
  EXPECT_TRUE(Calls("TR_Modify").empty());
  EXPECT_EQ(Cell(1, CTBPont::ID_NO), "1");
}

TEST_F(NodeTableTest, PastedBlockOfTenRowsIsOneTransactionAndCopiedRowsPasteBack) {
  Open();
  CString text = table->GetCopyTextRange(CGXRange(1, 1, 10, table->GetColCount()));
  // Shift every X by 100: the pasted texts are the copied ones otherwise,
  // hidden name column (empty) included.
  std::vector<std::vector<CString>> rows;
  CGXGridCore::ParseTabText(text, rows);
  ASSERT_EQ(rows.size(), 10u);
  CString pasted;
  for (auto& row : rows) {
    row[Col(CTBPont::ID_X) - 1].Format("%.15g", std::atof(row[Col(CTBPont::ID_X) - 1]) + 100);
    for (size_t i = 0; i < row.size(); ++i) pasted += (i ? "\t" : "") + row[i];
    pasted += "\r\n";
  }
  ASSERT_TRUE(table->PasteRecordsText(pasted, 1, 1)) << table->GetWarningText().str();
  auto calls = Calls("TR_Modify");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].keys.size(), 10u);
  for (UINT k = 101; k <= 110; ++k) {
    T_PONT_D rec;
    ASSERT_TRUE(Pont()->Get(k, rec));
    EXPECT_EQ(rec.dX, 6.0 * ((k - 101) % 4) + 100) << k;
    EXPECT_EQ(Cell(RowOfKey(k), CTBPont::ID_X), std::to_string(int(rec.dX))) << k;
  }
  // Relative Z kept through the absolute Z text.
  T_PONT_D rec;
  ASSERT_TRUE(Pont()->Get(102, rec));
  EXPECT_DOUBLE_EQ(rec.dZ, -0.5);
  EXPECT_EQ(table->GetRecordRowCount(), 12u);
}

TEST_F(NodeTableTest, DeletingRowsSendsOneDeleteAndRowsGo) {
  Open();
  CRowColArray rows;
  rows.Add(1);
  rows.Add(2);
  ASSERT_TRUE(table->DeleteRowsByKey(rows));
  auto calls = Calls("TR_Del");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].keys, (std::vector<UINT>{101, 102}));
  EXPECT_EQ(table->GetRecordRowCount(), 10u);
  EXPECT_EQ(RowOfKey(101), 0u);
  CRowColArray none;
  EXPECT_TRUE(table->DeleteRecords(none));
  EXPECT_EQ(Calls("TR_Del").size(), 1u);
}

TEST_F(NodeTableTest, LoadByKeysSkipsKeysThatNoLongerExist) {
  Open();
  CArray<UINT> keys;
  keys.Add(105);
  keys.Add(999);
  keys.Add(101);
  table->PreFilterRecord(keys);
  EXPECT_EQ(table->GetRecordRowCount(), 2u);
  EXPECT_EQ(ColumnTexts(CTBPont::ID_KEY), (std::vector<std::string>{"101", "105"}));
}

TEST_F(NodeTableTest, DetailSelectionAddsAndRemovesRows) {
  Open("nodes_small.json", 2);
  CArray<UINT> keys;
  keys.Add(110);
  table->PreFilterRecord(keys);
  ASSERT_EQ(table->GetRecordRowCount(), 1u);
  CArray<UINT> more;
  more.Add(101);
  more.Add(998);
  table->UpdateSelInDetail(5, more);
  EXPECT_EQ(ColumnTexts(CTBPont::ID_KEY), (std::vector<std::string>{"101", "110"}));
  table->UpdateSelInDetail(6, keys);
  EXPECT_EQ(ColumnTexts(CTBPont::ID_KEY), (std::vector<std::string>{"101"}));
}

TEST_F(NodeTableTest, UnitChangeRereadsRowsInTheNewUnits) {
  Open();
  ASSERT_TRUE(doc->ChangeUnit(CUnitCtrl::FORCE_KN, CUnitCtrl::LENGTH_MM));
  EXPECT_EQ(Cell(RowOfKey(102), CTBPont::ID_X), "6000");
  EXPECT_EQ(Cell(RowOfKey(102), CTBPont::ID_Z), "3500");
  EXPECT_NE(table->GetValueRowCol(0, Col(CTBPont::ID_X)).Find("mm"), -1);
}

TEST_F(NodeTableTest, SelectionKeysAreKeptAndHandedOut) {
  Open();
  UINT keys[] = {103, 101};
  table->OnChangedSelectionPublic(keys, 2);
  CArray<UINT> out;
  out.Add(7);
  table->AppendSelectionKeys(out);
  EXPECT_EQ(std::vector<UINT>(out.begin(), out.end()), (std::vector<UINT>{7, 103, 101}));
  EXPECT_EQ(table->GetSelectedKeys(out), 2);
  table->OnChangedSelectionPublic(nullptr, 0);
  EXPECT_EQ(table->GetSelectedKeys(out), 0);
}

TEST_F(NodeTableTest, DefaultsAndCellChecks) {
  Open();
  EXPECT_EQ(table->GetNewKeyText(), "113");
  EXPECT_EQ(table->GetDefaultColText(0), "13");
  EXPECT_EQ(table->GetDefaultColText(2), "0");
  ASSERT_NE(table->GetDefaultColTexts(), nullptr);
  EXPECT_EQ(table->GetDefaultColTexts()->GetAt(0), "0");
  EXPECT_TRUE(table->ValidateCellText("12", CTBPont::ID_NO));
  EXPECT_FALSE(table->ValidateCellText("1.5x", CTBPont::ID_X));
  EXPECT_FALSE(table->ValidateCellText("1.5", CTBPont::ID_NO));
  EXPECT_TRUE(table->ValidateCellText("anything", CTBPont::ID_STORY));
  EXPECT_FALSE(table->ValidateCellText("1", CTBPont::ID_COUNT));
  CArray<STBPrefItem> prefs;
  CTBPont::PrefInfo(&prefs);
  ASSERT_EQ(prefs.GetSize(), 9);
  EXPECT_EQ(prefs[0], STBPrefItem(1, 2, 0, 10));
  EXPECT_EQ(prefs[6], STBPrefItem(2, 2, 3, 80));
}

}  // namespace

namespace {

TEST_F(NodeTableTest, ReloadPlacesRowsInSortOrderWhenKeyOrderDiffers) {
  Open();
  HoldHints(true);
  T_PONT_D rec;
  ASSERT_TRUE(Pont()->Get(112, rec));
  rec.nStorK = 11;  // the last key now sorts among the first story
  rec.nNo = 0;
  ASSERT_TRUE(Pont()->TR_Modify(112, 112, rec));
  table->MakeItemEx(nullptr, -2, 1);
  EXPECT_EQ(ColumnTexts(CTBPont::ID_NO),
            (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}));
  EXPECT_EQ(Cell(1, CTBPont::ID_KEY), "112");
  EXPECT_EQ(Cell(2, CTBPont::ID_KEY), "101");
}

}  // namespace

namespace {

class SampleBuilding : public TableHarness {};

// The sample building the host shows opens in the node table, every node a
// row (its model, written by the generator: the results are not read here).
TEST_F(SampleBuilding, NodeTableOpensOnIt) {
  ASSERT_NO_FATAL_FAILURE(LoadFile(ZYN_SAMPLE_MODEL));
  CTBPont& t = OpenTable<CTBPont>();
  EXPECT_EQ((int)t.GetRecordRowCount(), Get<CClassPont>()->GetCount());
  EXPECT_GT(t.GetRecordRowCount(), 0u);
}

}  // namespace
