// Deleted-key maps and the renumbering of number cells.
#include "framework/CTBNumberConverter.h"
#include "NodeTableHarness.h"

namespace {

T_PONT_D Node(UINT no) {
  T_PONT_D r;
  r.nNo = no;
  return r;
}

TEST(DeletedKeyMaps, RebuiltFromEachBuffer) {
  CTBDeletedKeyMaps maps;
  CViewBuff buff;
  buff.Add(CClassPont::UR_PONT_DEL, 7, Node(70));
  buff.Add(CClassPont::UR_PONT_ADD, 8, Node(80));
  buff.Add(CClassPont::UR_PONT_DEL, 7, Node(71));  // a later entry wins
  maps.MakeDeletedPontMap(&buff);
  EXPECT_EQ(maps.PontMap().GetHashTableSize(), CTBDeletedKeyMaps::kRebuiltBuckets);
  EXPECT_TRUE(maps.IsDeletedPont(7));
  EXPECT_EQ(maps.GetPontNoByDeletedKey(7), 71);
  EXPECT_FALSE(maps.IsDeletedPont(8));
  EXPECT_EQ(maps.GetPontNoByDeletedKey(8), 0);

  T_MEMB_D m;
  m.nNo = 33;
  m.nMbtpK = 90;
  CViewBuff mb;
  mb.Add(CClassMemb::UR_MEMB_DEL, 5, m);
  maps.MakeDeletedMembMap(&mb);
  EXPECT_TRUE(maps.IsDeletedMemb(5));
  EXPECT_EQ(maps.GetMembNoByDeletedKey(5), 33);
  EXPECT_EQ(maps.GetDeletedMembKByMbtpK(90), 5);

  CViewBuff empty;
  maps.MakeDeletedPontMap(&empty);
  EXPECT_FALSE(maps.IsDeletedPont(7));
  maps.RemoveAllDeletedMembMap();
  EXPECT_FALSE(maps.IsDeletedMemb(5));
  EXPECT_EQ(maps.GetDeletedMembKByMbtpK(90), 0);
}

class Renumbering : public NodeTableTest {
 protected:
  // Renumbers node n as m in a hand-made buffer (new image, then old).
  void Renumber(CViewBuff& b, UINT key, UINT oldNo, UINT newNo) {
    b.Add(CClassPont::UR_PONT_MFD, key, Node(newNo));
    b.Add(CClassPont::UR_PONT_MFS, key, Node(oldNo));
  }
};

TEST_F(Renumbering, EveryNumberColumnOfEveryRecordRowIncludingTheLast) {
  Open();
  // The plan-number column serves as a second node-number column here.
  CViewBuff b;
  Renumber(b, 112, 12, 40);  // the last row of a table without an append row
  Renumber(b, 101, 1, 3);    // 1 -> 3 in the number column, and plan 1 -> 3
  ASSERT_TRUE(table->ConvOldPontNo2NewPontNo(&b, CTBPont::ID_NO, CTBPont::ID_PLAN_NO));
  EXPECT_EQ(Cell(table->GetRecordRowCount(), CTBPont::ID_NO), "40");
  EXPECT_EQ(Cell(RowOfKey(101), CTBPont::ID_NO), "3");
  // Both columns of a row are converted; rows re-sorted by level, number.
  EXPECT_EQ(Cell(RowOfKey(101), CTBPont::ID_PLAN_NO), "3");
  EXPECT_EQ(Cell(RowOfKey(104), CTBPont::ID_PLAN_NO), "3");
  EXPECT_EQ(ColumnTexts(CTBPont::ID_KEY)[0], "102");
}

TEST_F(Renumbering, UnchangedNumbersChangeNothing) {
  Open();
  CViewBuff b;
  Renumber(b, 101, 1, 1);
  EXPECT_FALSE(table->ConvOldPontNo2NewPontNo(&b, CTBPont::ID_NO));
  EXPECT_EQ(Cell(1, CTBPont::ID_NO), "1");
}

TEST_F(Renumbering, TheEditedRowKeepsTheUsersTextAndItsBeforeEditValueFollows) {
  Open();
  // The number columns of this table are read-only, so the X column (0 in
  // row 1) stands in for an editable number column, with the number
  // column converted beside it.
  ASSERT_TRUE(table->SimulateEdit(1, Col(CTBPont::ID_X), "77", FALSE));
  CViewBuff b;
  Renumber(b, 101, 0, 5);
  Renumber(b, 102, 1, 6);
  ASSERT_TRUE(table->ConvOldPontNo2NewPontNo(&b, CTBPont::ID_X, CTBPont::ID_NO));
  CString typed;
  ASSERT_TRUE(table->GetCurrentCellText(typed));
  EXPECT_EQ(typed, "77");
  EXPECT_EQ(Cell(1, CTBPont::ID_X), "0");  // the current cell is not rewritten
  EXPECT_EQ(table->GetValueRowColBeforeEdit(1, Col(CTBPont::ID_X)), "5");
  EXPECT_EQ(Cell(1, CTBPont::ID_NO), "6");
  EXPECT_EQ(table->GetValueRowColBeforeEdit(1, Col(CTBPont::ID_NO)), "6");
  EXPECT_EQ(Cell(5, CTBPont::ID_X), "5");
  EXPECT_EQ(table->GetEditRow(), 1u);  // no re-sort while a row is in edit
}

TEST_F(Renumbering, AnAppendRowIsLeftAlone) {
  Open();
  table->EnableAppendRow(TRUE);
  ROWCOL app = table->GetAppendRow();
  ASSERT_NE(app, 0u);
  table->StoreValueRowCol(app, Col(CTBPont::ID_NO), "1", GX_VT_NUMERIC);
  CViewBuff b;
  Renumber(b, 101, 1, 9);
  ASSERT_TRUE(table->ConvOldPontNo2NewPontNo(&b, CTBPont::ID_NO));
  EXPECT_EQ(table->GetValueRowCol(app, Col(CTBPont::ID_NO)), "1");
}

}  // namespace
