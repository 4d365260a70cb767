// The rigid link table: master, degrees of freedom and a compact slave
// list, driven through the grid and the database.
#include "LinkTableTest.h"
#include "tables/model/boundaries/CTBRigd.h"

namespace {

using RigdTest = LinkTableTest<CTBRigd>;
enum { KEY = CTBRigd::ID_KEY, MASTER = CTBRigd::ID_MASTER, DOF = CTBRigd::ID_DOF, SLAVES = CTBRigd::ID_SLAVES };

// Gives the stored node keys in their stored order, so a test can see the sorting; the grid shows
// node numbers instead.
std::vector<UINT> Slaves(CClassRigd* rigd, UINT key) {
  T_RIGD_D r;
  rigd->Get(key, r);
  return r.aSlave.vec();
}

TEST_F(RigdTest, RowsStandByMasterThenDegreesOfFreedomWithCompactSlaveLists) {
  // Links 1 (110001, slaves 14-16) and 2 (000001, slave 17) share master 13.
  ASSERT_EQ(table->GetRecordRowCount(), 2u);
  // The masters are equal, so the degrees of freedom decide: 000001 stands before 110001, and link
  // 2 comes before link 1.
  EXPECT_EQ(Row(1, {KEY, MASTER, DOF, SLAVES}), (std::vector<std::string>{"2", "13", "000001", "17"}));
  EXPECT_EQ(Row(2, {KEY, MASTER, DOF, SLAVES}), (std::vector<std::string>{"1", "13", "110001", "14-16"}));
  EXPECT_TRUE(table->IsHiddenByIntend(Col(KEY)));
}

TEST_F(RigdTest, ANewRowIsAddedWithoutAKeyAndItsSlavesSortedWithoutRepeats) {
  EXPECT_EQ(Cell(table->GetRecordRowCount() + 1, KEY), "");
  // The slaves typed are stored as keys 1002, 1003 and 1005 and shown as 2-3 5. Master 1 sorts
  // before 13, so the new row is row 1.
  ASSERT_TRUE(AddRow({{MASTER, "1"}, {DOF, "110000"}, {SLAVES, "3 5 2 2"}}));
  const auto calls = CallsOf("TR_Add", CClassRigd::m_nClassID);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].newKeys, std::vector<UINT>{3});
  EXPECT_EQ(Slaves(Get<CClassRigd>(), 3), (std::vector<UINT>{1002, 1003, 1005}));
  EXPECT_EQ(Row(1, {KEY, MASTER, DOF, SLAVES}), (std::vector<std::string>{"3", "1", "110000", "2-3 5"}));
}

TEST_F(RigdTest, BadInputGetsOneMessageAndChangesNothing) {
  const std::string title = CMsgDll::LoadStr("IDS_TB_RIGD_Slave_Point_List").str();
  const struct {
    int id;
    const char* text;
    std::string message;
  } cases[] = {
      {SLAVES, "1-2000000000", Fmt("IDS_TB_RIGD_Number_of_slave_point_not_exist_", "22-2000000000")},
      // A stepped range checks every number between its ends.
      {SLAVES, "18-24:3", Fmt("IDS_TB_RIGD_Number_of_slave_point_not_exist_", "22-24")},
      {SLAVES, "9-3", Fmt("IDS_TB_NODE_LIST_MALFORMED", title, "9-3")},
      {DOF, "000000", Msg("IDS_TB_RIGD_Slave_Type_was_not_selected_")},
      {MASTER, "9999", Fmt("IDS_TB_NODE_UNKNOWN", "9999")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string before = Model();
    // Boxes are counted around both attempts: exactly two more means one message for the stored
    // row and one for the new.
    const size_t nBoxes = AfxUI::MessageBoxes().size();
    // On a stored row and on a new one.
    EXPECT_FALSE(EditCells(2, {{c.id, c.text}}));
    table->CancelRecordEdit();
    // The bad cell comes after valid ones and replaces the valid text of its column, so it is the
    // single thing wrong in the row.
    EXPECT_FALSE(AddRow({{MASTER, "1"}, {DOF, "100000"}, {SLAVES, "2"}, {c.id, c.text}}));
    table->CancelRecordEdit();
    EXPECT_EQ(AfxUI::MessageBoxes().size(), nBoxes + 2);
    EXPECT_EQ(LastMessage(), c.message);
    EXPECT_EQ(Model(), before);
  }
}

TEST_F(RigdTest, ModificationsMergedInOneUpdateLeaveTheLastImageOrNoRow) {
  CClassRigd* rigd = Get<CClassRigd>();
  T_RIGD_D v0, v1, v2;
  ASSERT_TRUE(rigd->Get(1, v0));
  // With hints held, the grid still shows v0 while the database already has v2; the merged update
  // is then built by hand.
  HoldHints(true);
  v1 = v0;
  v1.nMaster = 1001;   // moves to the top
  ASSERT_TRUE(rigd->TR_Modify(1, v1));
  v2 = v1;
  v2.nMaster = 1020;   // and to the bottom
  ASSERT_TRUE(rigd->TR_Modify(1, v2));
  CViewBuff* buff = DB()->GetViewBuff();
  // Each modification is a pair, the new image (MFD) and then the one before it (MFS). The grid
  // shows v0, never v1, so the old image of the last pair does not match the row.
  buff->RemoveAll();
  buff->Add(CClassRigd::UR_RIGD_MFD, 1, v1);
  buff->Add(CClassRigd::UR_RIGD_MFS, 1, v0);
  buff->Add(CClassRigd::UR_RIGD_MFD, 1, v2);
  buff->Add(CClassRigd::UR_RIGD_MFS, 1, v1);
  CDBHint hint(DB_CDataBase::DB_MODEL);
  table->UpdateBuffer(&hint);
  ASSERT_EQ(table->GetRecordRowCount(), 2u);
  EXPECT_EQ(Row(2, {KEY, MASTER, DOF}), (std::vector<std::string>{"1", "20", "110001"}));
  EXPECT_EQ(Row(1, {KEY, MASTER}), (std::vector<std::string>{"2", "13"}));

  // Modified twice, then deleted: the row the grid shows goes.
  ASSERT_TRUE(rigd->TR_Del(1));
  T_RIGD_D v3 = v2;
  v3.nType = 1;
  buff->RemoveAll();
  buff->Add(CClassRigd::UR_RIGD_MFD, 1, v3);
  buff->Add(CClassRigd::UR_RIGD_MFS, 1, v2);
  buff->Add(CClassRigd::UR_RIGD_MFD, 1, v0);
  buff->Add(CClassRigd::UR_RIGD_MFS, 1, v3);
  buff->Add(CClassRigd::UR_RIGD_DEL, 1, v0);
  table->UpdateBuffer(&hint);
  ASSERT_EQ(table->GetRecordRowCount(), 1u);
  EXPECT_EQ(Cell(1, KEY), "2");
}

TEST_F(RigdTest, DeletingNodesChangesTheRowsInOneUpdate) {
  AddFreeNodes(3);   // 901..903
  CClassRigd* rigd = Get<CClassRigd>();
  T_RIGD_D r;
  // Link 3 gets free nodes as master and as two of its slaves, so the deletions below touch no
  // other link.
  r.nMaster = 9001;
  r.nType = 111000;
  r.aSlave.Add(1004);
  r.aSlave.Add(9002);
  r.aSlave.Add(9003);
  ASSERT_TRUE(rigd->TR_Add(r));   // 3
  ROWCOL row = RowOfKey(3);
  ASSERT_NE(row, 0u);
  EXPECT_EQ(Cell(row, SLAVES), "4 902-903");

  // A slave goes: the link keeps the others.
  CArray<UINT, UINT> gone;
  gone.Add(9002);
  ASSERT_TRUE(Get<CClassPont>()->TR_Del(gone));
  EXPECT_EQ(Slaves(rigd, 3), (std::vector<UINT>{1004, 9003}));
  EXPECT_EQ(Cell(RowOfKey(3), SLAVES), "4 903");
  // The master goes: the row goes.
  ASSERT_TRUE(Get<CClassPont>()->TR_Del(9001));
  EXPECT_EQ(RowOfKey(3), 0u);
  EXPECT_EQ(table->GetRecordRowCount(), 2u);
}

TEST_F(RigdTest, RenumberingRebuildsEverySlaveListButTheUsersText) {
  T_PONT_D p;
  ASSERT_TRUE(Get<CClassPont>()->Get(1015, p));
  // Slaves 14 to 16 become 14, 16 and 115: the run breaks, and the list is ordered by number, not
  // by key.
  p.nNo = 115;
  ASSERT_TRUE(Get<CClassPont>()->TR_Modify(1015, p));
  EXPECT_EQ(Cell(RowOfKey(1), SLAVES), "14 16 115");

  // The row in edit keeps what the user typed; its before-edit text is new.
  ROWCOL r = RowOfKey(1);
  ASSERT_TRUE(table->SimulateEdit(r, Col(SLAVES), "14", FALSE));
  ASSERT_TRUE(Get<CClassPont>()->Get(1016, p));
  p.nNo = 116;
  ASSERT_TRUE(Get<CClassPont>()->TR_Modify(1016, p));
  // The row is looked up again, as the update may have moved it. With 16 now 116, the numbers 115
  // and 116 form a run.
  r = RowOfKey(1);
  EXPECT_EQ(table->GetValueRowColBeforeEdit(r, Col(SLAVES)).str(), "14 115-116");
  table->CancelRecordEdit();
  EXPECT_EQ(Cell(RowOfKey(1), SLAVES), "14 115-116");
}

TEST_F(RigdTest, DetailViewsShowTheLinksOfTheirMasters) {
  CArray<UINT> nodes;
  nodes.Add(1013);
  table->PreFilterRecord(nodes);
  EXPECT_EQ(table->GetRecordRowCount(), 2u);
  nodes[0] = 1014;   // a slave only
  // Node 1014 is a slave of link 1 and master of none; the new filter replaces the old one, so
  // both rows go.
  table->PreFilterRecord(nodes);
  EXPECT_EQ(table->GetRecordRowCount(), 0u);
}

}  // namespace
