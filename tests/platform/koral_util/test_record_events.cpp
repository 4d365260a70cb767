// The record-event driver: what a user does in the grid reaches the table's
// operations in the framework's order, and a refusal leaves the grid as the
// store has it.
#include <gtest/gtest.h>

#include "CMsgDll.h"
#include "CScriptedUIDriver.h"
#include "TestTable.h"

namespace {

// Drives a test table the way a user would, by editing, committing, cancelling, pasting,
// inserting, deleting and selecting, then checks what came of it. Each test starts from three
// stored records with keys 1 to 3, shown in rows 1 to 3. Results are read in three places: the
// grid's cells, the store t.db, and t.log, which holds the table operations in call order. An
// accepted change must show in all of them; a refused one must leave t.db as it was.
class RecordEvents : public ::testing::Test {
 protected:
  CScriptedUIDriver driver;
  // Members are destroyed in reverse order, so the table goes first, then this scope, and the
  // driver it points to goes last.
  CUIDriverScope scope{&driver};
  CTestTable t;

  void SetUp() override {
    AfxUI::ClearRecords();
    t.db[1] = {10, 0.0, "A"};
    t.db[2] = {20, 3.5, "B"};
    t.db[3] = {30, 7.0, "C"};
    t.AddSortInfo(CTestTable::ID_KEY, 0, 0);
    t.Open();
    // Drops whatever opening the table logged, so the tests that compare the whole log see only
    // their own calls.
    t.log.clear();
  }
  // Turns a column id into a grid column: SimulateEdit and SetCurrentCell take grid columns, while
  // Cell takes the id itself.
  ROWCOL Col(int id) {
    ROWCOL c = 0;
    t.GetColumnNoFor(id, c);
    return c;
  }
  std::vector<std::string> Keys() {
    std::vector<std::string> v;
    // Rows count from 1, and the append row lies past GetRecordRowCount, so it never adds an entry
    // to the list.
    for (ROWCOL r = 1; r <= t.GetRecordRowCount(); ++r) v.push_back(t.Cell(r, 0).str());
    return v;
  }
};

TEST_F(RecordEvents, NewRowCommittedReachesAddOnceAndLandsInSortOrder) {
  ROWCOL app = t.GetAppendRow();
  ASSERT_EQ(app, 4u);
  ASSERT_TRUE(t.SimulateEdit(app, Col(CTestTable::ID_NAME), "D"));
  // The key and the defaults were filled in when the row edit began.
  EXPECT_EQ(t.Cell(app, CTestTable::ID_KEY), "4");
  EXPECT_EQ(t.Cell(app, CTestTable::ID_LEVEL), "0.0");
  ASSERT_TRUE(t.CommitRecordEdit());

  EXPECT_EQ(t.Count("AddRecord"), 1);
  EXPECT_EQ(t.Count("ValidateRowTexts"), 1);
  EXPECT_EQ(t.nUpdates, 1);
  // Checked before the next line because indexing the map with a missing key would itself create
  // the entry.
  ASSERT_EQ(t.db.count(4), 1u);
  EXPECT_EQ(t.db[4].strName, "D");
  EXPECT_EQ(Keys(), (std::vector<std::string>{"1", "2", "3", "4"}));
  // The append row is last again and empty, and nothing is in edit.
  EXPECT_EQ(t.GetAppendRow(), 5u);
  EXPECT_EQ(t.Cell(5, CTestTable::ID_NAME), "");
  EXPECT_FALSE(t.IsRowInEdit());
}

TEST_F(RecordEvents, EditedRowReachesModifyWithTheKeyFromBeforeTheEdit) {
  // Row 2 (key 2) gets key 9: the row moves to its sorted place.
  ASSERT_TRUE(t.SimulateEdit(2, Col(CTestTable::ID_KEY), "9"));
  EXPECT_EQ(t.GetKeyStringBeforeEdit(2), "2");
  EXPECT_EQ(t.GetKeyString(2), "9");
  ASSERT_TRUE(t.CommitRecordEdit());
  // The colon keeps a "ModifyRecords:" entry, the form a paste logs, out of this count.
  ASSERT_EQ(t.Count("ModifyRecord:"), 1);
  EXPECT_EQ(t.log.back(), "ModifyRecord:2");
  // Key 2 is gone, not copied: its row now stands after 3 under the new key 9.
  EXPECT_EQ(Keys(), (std::vector<std::string>{"1", "3", "9"}));
  EXPECT_FALSE(t.IsRowInEdit());
  EXPECT_EQ(t.Count("ValidateRowTexts"), 0);  // existing rows are not validated by the table
}

TEST_F(RecordEvents, RefusedTransactionLeavesTheStoredRowsAndTheEditUntilCancel) {
  t.bRefuseTransaction = true;
  ASSERT_TRUE(t.SimulateEdit(2, Col(CTestTable::ID_NAME), "X"));
  EXPECT_FALSE(t.CommitRecordEdit());
  // The operation was reached and refused there, unlike a failed validation, which stops before
  // any transaction.
  EXPECT_EQ(t.Count("ModifyRecord:2"), 1);
  EXPECT_TRUE(t.IsRowInEdit());
  EXPECT_EQ(t.GetValueRowColBeforeEdit(2, Col(CTestTable::ID_NAME)), "B");
  EXPECT_EQ(t.db[2].strName, "B");
  t.CancelRecordEdit();
  EXPECT_EQ(t.log.back(), "OnCanceledModify");
  EXPECT_EQ(t.Cell(2, CTestTable::ID_NAME), "B");
  EXPECT_FALSE(t.IsRowInEdit());
}

TEST_F(RecordEvents, RefusedValidationLeavesTheWarningAndNoTransaction) {
  ROWCOL app = t.GetAppendRow();
  ASSERT_TRUE(t.SimulateEdit(app, Col(CTestTable::ID_NUM), "5"));  // name left empty
  EXPECT_FALSE(t.CommitRecordEdit());
  EXPECT_EQ(t.GetWarningText(), "Name has not been entered");
  EXPECT_EQ(t.Count("AddRecord"), 0);
  EXPECT_EQ(t.nUpdates, 0);
  EXPECT_EQ(t.db.size(), 3u);
  ASSERT_FALSE(AfxUI::MessageBoxes().empty());
  EXPECT_EQ(AfxUI::MessageBoxes().back().strText, "Name has not been entered");
  // Cancelling the new row empties it again.
  t.CancelRecordEdit();
  EXPECT_EQ(t.log.back(), "OnCanceledAddNew");
  EXPECT_EQ(t.Cell(app, CTestTable::ID_NUM), "");
}

TEST_F(RecordEvents, EditedNumberCellIsCheckedByTheFrameworkAndFormulasBecomeValues) {
  // The edit itself takes the bad text; the refusal comes only at the commit.
  ASSERT_TRUE(t.SimulateEdit(1, Col(CTestTable::ID_LEVEL), "abc"));
  EXPECT_FALSE(t.CommitRecordEdit());
  EXPECT_EQ(t.Count("ModifyRecord"), 0);
  EXPECT_EQ(t.GetWarningText(), CMsgDll::LoadStr("IDS_TB_INVALID_REAL_NUMBER"));
  t.CancelRecordEdit();

  ASSERT_TRUE(t.SimulateEdit(1, Col(CTestTable::ID_LEVEL), "=2*(1+0.5)"));
  ASSERT_TRUE(t.CommitRecordEdit());
  // 1 + 0.5 is 1.5, times 2 gives 3.0, and the store gets that number, not the formula text.
  EXPECT_DOUBLE_EQ(t.db[1].dLevel, 3.0);
}

TEST_F(RecordEvents, DeleteOneRowOrSeveral) {
  CRowColArray one;
  one.Add(2);
  ASSERT_TRUE(t.DeleteRowsByKey(one));
  EXPECT_EQ(t.log.back(), "DeleteRecordOfRow:2");
  EXPECT_EQ(Keys(), (std::vector<std::string>{"1", "3"}));

  CRowColArray two;
  two.Add(1);
  // Row 2 now holds key 3, since key 2 was deleted above; the log therefore names keys 1 and 3,
  // not rows 1 and 2.
  two.Add(2);
  two.Add(t.GetAppendRow());  // the append row is never a record
  ASSERT_TRUE(t.DeleteRowsByKey(two));
  EXPECT_EQ(t.log.back(), "DeleteRecords:1,3,");
  EXPECT_EQ(t.GetRecordRowCount(), 0u);

  t.EnableDeleteRowByPressingKey(FALSE);
  // The grid has just been emptied, so a record is brought back first; otherwise the refusal below
  // could come from there being no row to delete.
  t.db[5] = {1, 1, "E"};
  t.MakeItemEx(nullptr, -2, 0);
  CRowColArray r1;
  r1.Add(1);
  EXPECT_FALSE(t.DeleteRowsByKey(r1));
}

TEST_F(RecordEvents, InsertKeyMakesANewRowThatCommitsAsAnAdd) {
  ASSERT_TRUE(t.SetCurrentCell(2, Col(CTestTable::ID_NAME)));
  ASSERT_TRUE(t.InsertRowByKey());
  EXPECT_EQ(t.GetRecordRowCount(), 4u);
  // The new row takes position 2 but gets the next free key, 4; only the commit moves it to its
  // sorted place at the end.
  EXPECT_EQ(t.Cell(2, CTestTable::ID_KEY), "4");
  ASSERT_TRUE(t.SimulateEdit(2, Col(CTestTable::ID_NAME), "N"));
  ASSERT_TRUE(t.CommitRecordEdit());
  EXPECT_EQ(t.Count("AddRecord"), 1);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"1", "2", "3", "4"}));

  // Cancelling an inserted row removes it.
  ASSERT_TRUE(t.SetCurrentCell(1, Col(CTestTable::ID_NAME)));
  ASSERT_TRUE(t.InsertRowByKey());
  EXPECT_EQ(t.GetRecordRowCount(), 5u);
  // An inserted row disappears on cancel, while a cancelled append row stays and is only emptied.
  t.CancelRecordEdit();
  EXPECT_EQ(t.GetRecordRowCount(), 4u);
  EXPECT_EQ(t.log.back(), "OnCanceledAddNew");
}

TEST_F(RecordEvents, PasteParsesEachRowThenOneTransactionThenFree) {
  // Two rows over records 1 and 2.
  ASSERT_TRUE(t.PasteRecordsText("1\t11\t1.5\tP\r\n2\t22\t2.5\tQ\r\n", 1, 1));
  // Each line is parsed and validated before anything is sent, and the parsed records are freed
  // only after the transaction has used them.
  EXPECT_EQ(t.log, (std::vector<std::string>{"ParseNewRecord", "ValidateRowTexts", "ParseNewRecord",
                                             "ValidateRowTexts", "ModifyRecords:1,2,", "FreeParsedRecords:2"}));
  EXPECT_EQ(t.db[1].strName, "P");
  EXPECT_EQ(t.db[2].nNumber, 22);

  // Onto the append row and beyond: one add.
  t.log.clear();
  ROWCOL app = t.GetAppendRow();
  ASSERT_TRUE(t.PasteRecordsText("7\t70\t0\tG\n8\t80\t0\tH\n", app, 1));
  // Both lines count as new, though only the first falls on the append row, and they travel in a
  // single AddRecords call.
  EXPECT_EQ(t.log, (std::vector<std::string>{"ParseNewRecord", "ValidateRowTexts", "ParseNewRecord",
                                             "ValidateRowTexts", "AddRecords:2", "FreeParsedRecords:2"}));
  EXPECT_EQ(Keys(), (std::vector<std::string>{"1", "2", "3", "7", "8"}));
}

TEST_F(RecordEvents, PasteIsAllOrNothing) {
  // The second row has no name: parsing stops, nothing is sent.
  EXPECT_FALSE(t.PasteRecordsText("1\t11\t1.5\tP\n2\t22\t2.5\t\n3\t1\t1\tZ\n", 1, 1));
  // The third line is never parsed. Both parsed records are freed, including the one that failed
  // validation, and the valid first line is not sent either.
  EXPECT_EQ(t.log, (std::vector<std::string>{"ParseNewRecord", "ValidateRowTexts", "ParseNewRecord",
                                             "ValidateRowTexts", "FreeParsedRecords:2"}));
  EXPECT_EQ(t.db[1].strName, "A");
  EXPECT_EQ(t.GetWarningText(), "Name has not been entered");
  EXPECT_EQ(t.nUpdates, 0);
}

TEST_F(RecordEvents, NoNewRowsWhenTheTableTakesNone) {
  t.EnableAppendRow(FALSE);
  t.EnableInsertRowByPressingKey(FALSE);
  // The first line covers record 3; the second would need a new row and is left out, yet the paste
  // still succeeds.
  ASSERT_TRUE(t.PasteRecordsText("3\t33\t0\tS\n9\t90\t0\tT\n", 3, 1));
  EXPECT_EQ(t.Count("AddRecords"), 0);
  EXPECT_EQ(t.Count("ModifyRecords:3,"), 1);
  EXPECT_EQ(t.db.count(9), 0u);
}

TEST_F(RecordEvents, LockedTableRefusesEditsButFollowsUpdates) {
  t.LockEditMode(1);
  EXPECT_FALSE(t.CanSaveData());
  EXPECT_FALSE(t.SimulateEdit(1, Col(CTestTable::ID_NAME), "Z"));
  EXPECT_FALSE(t.PasteRecordsText("1\t1\t1\tZ\n", 1, 1));
  EXPECT_EQ(t.Cell(1, CTestTable::ID_NAME), "A");
  // A change arriving as a transaction, not as a user's edit, still adds its row while the lock is
  // on.
  t.Transact({{'A', 0, 6, {}, {6, 6.0, "F"}}});
  EXPECT_EQ(Keys(), (std::vector<std::string>{"1", "2", "3", "6"}));
  t.LockEditMode(0);
  EXPECT_TRUE(t.CanSaveData());
}

TEST_F(RecordEvents, SelectionMarksTheRowsOfTheSelectedKeys) {
  t.selected.Add(3);
  t.selected.Add(1);
  t.ShowSelected();
  // The keys were added as 3, 1, but the marked rows come back in ascending order.
  EXPECT_EQ(t.GetMarkedRows(), (std::vector<ROWCOL>{1, 3}));
  EXPECT_TRUE(t.IsSelectedCell(3, 2));
  EXPECT_FALSE(t.IsSelectedCell(2, 2));
}

}  // namespace
