// The node local-axis table driven through the grid's events and the
// database.
#include "BoundaryFixture.h"
#include "tables/model/boundaries/CTBSkew.h"

namespace {

struct SkewTest : BoundaryTest<CTBSkew> {
  CClassSkew* Skew() { return Get<CClassSkew>(); }
  // Enabled states of the angle, point and vector groups: one character
  // per group, '1' when its cells are enabled, '0' when disabled, '?' when
  // mixed.
  std::string Groups(ROWCOL r) {
    std::string s;
    // Each pair holds the first and last column id of a group. The loop below steps through the
    // ids between them, so a group's ids must be consecutive.
    for (auto [first, last] : {std::pair{CTBSkew::ID_ANGLE_X, CTBSkew::ID_ANGLE_Z},
                               std::pair{CTBSkew::ID_P0_X, CTBSkew::ID_P2_Z}, std::pair{CTBSkew::ID_V1_X, CTBSkew::ID_V2_Z}}) {
      int on = 0;
      for (int id = first; id <= last; ++id) on += table->IsEnabledRowCol(r, Col(id)) ? 1 : 0;
      // For a group of three cells, 0 enabled gives '0', 3 give '1', and 1 or 2 give '?'.
      s += on == 0 ? '0' : on == last - first + 1 ? '1' : '?';
    }
    return s;
  }
};

TEST_F(SkewTest, RowsShowTheMethodAndOnlyItsValues) {
  Open();
  // Rows are ordered by number; as text, "21" would come first.
  EXPECT_EQ(ColumnTexts(CTBSkew::ID_NODE), (std::vector<std::string>{"5", "6", "21"}));
  struct Row {
    const char* node;
    const char* method;
    std::string groups;
  } rows[] = {{"5", "IDS_TB_SKEW_Angle", "100"}, {"6", "IDS_TB_SKEW_3Points", "010"}, {"21", "IDS_TB_SKEW_Vector", "001"}};
  for (const Row& w : rows) {
    const ROWCOL r = RowOf(CTBSkew::ID_NODE, w.node);
    EXPECT_EQ(Cell(r, CTBSkew::ID_METHOD), Msg(w.method).str()) << w.node;
    EXPECT_EQ(Groups(r), w.groups) << w.node;
    // The record has no key of its own but uses its node's, so node 21 gives 1021.
    EXPECT_EQ(Cell(r, CTBSkew::ID_KEY), std::to_string(1000 + std::atoi(w.node))) << w.node;
  }
  EXPECT_EQ(Cell(RowOf(CTBSkew::ID_NODE, "5"), CTBSkew::ID_ANGLE_Y), "20");
  EXPECT_EQ(Cell(RowOf(CTBSkew::ID_NODE, "6"), CTBSkew::ID_P1_X), "7");
  EXPECT_EQ(Cell(RowOf(CTBSkew::ID_NODE, "21"), CTBSkew::ID_V2_Y), "1");
}

TEST_F(SkewTest, ChoosingThreePointsShowsZeroInTheOtherGroupsAndSavesThem) {
  Open();
  const ROWCOL r = RowOf(CTBSkew::ID_NODE, "5");
  ASSERT_TRUE(table->SetCurrentCell(r, Col(CTBSkew::ID_METHOD)));
  ASSERT_TRUE(table->SimulateTyping(Msg("IDS_TB_SKEW_3Points")));
  // The groups switch as soon as the method is typed, before any commit.
  EXPECT_EQ(Groups(r), "010");
  // Unlike the elastic-link table, which keeps the values of disabled cells, this one shows zero
  // in the groups the method does not use.
  EXPECT_EQ(Cell(r, CTBSkew::ID_ANGLE_X), "0");
  EXPECT_EQ(Cell(r, CTBSkew::ID_ANGLE_Z), "0");
  ASSERT_TRUE(table->SimulateEdit(r, Col(CTBSkew::ID_P2_Y), "3.5", FALSE));
  ASSERT_TRUE(table->CommitRecordEdit());
  T_SKEW_D s;
  ASSERT_TRUE(Skew()->Get(1005, s));
  EXPECT_EQ(s.nMethod, 2);
  // The zeros shown are what gets saved, so the former angles are gone from the record.
  EXPECT_EQ(s.dAngle[0], 0);
  EXPECT_EQ(s.dAngle[2], 0);
  // The first index is the point and the second the coordinate, so [2][1] is the Y of P2.
  EXPECT_EQ(s.dPoint[2][1], 3.5);
}

TEST_F(SkewTest, AMethodTextMustMatchExactly) {
  Open();
  CString lower = Msg("IDS_TB_SKEW_Vector");
  // Only the letter case differs from a valid choice. The support table accepts such a difference
  // in its directions; this table must not.
  lower.MakeLower();
  EXPECT_FALSE(EditCells(RowOf(CTBSkew::ID_NODE, "5"), {{CTBSkew::ID_METHOD, lower}}));
  EXPECT_EQ(LastMessage(), (Msg("IDS_TB_SKEW_Method") + ": \"" + lower + "\" is not one of the choices.").str());
  EXPECT_EQ(Transactions(), 0u);
  T_SKEW_D s;
  ASSERT_TRUE(Skew()->Get(1005, s));
  // The record keeps the angle method and its Y angle of 20, so the refusal left the stored values
  // alone.
  EXPECT_EQ(s.nMethod, 1);
  EXPECT_EQ(s.dAngle[1], 20);
}

TEST_F(SkewTest, TheNodeNumberDecidesTheKey) {
  Open();
  // A changed number moves the record of the number before the edit.
  ASSERT_TRUE(EditCells(RowOf(CTBSkew::ID_NODE, "5"), {{CTBSkew::ID_NODE, "8"}}));
  const DBTrCall& call = DB()->GetTransactionLog().back();
  // A single logged call carries both the old and the new key, so the move is one transaction and
  // not a deletion followed by an addition.
  EXPECT_EQ(call.keys, std::vector<UINT>{1005});
  EXPECT_EQ(call.newKeys, std::vector<UINT>{1008});
  EXPECT_EQ(ColumnTexts(CTBSkew::ID_NODE), (std::vector<std::string>{"6", "8", "21"}));
  // A new row is added under its node's key; an unknown node is refused.
  ASSERT_TRUE(EditCells(0, {{CTBSkew::ID_NODE, "2"}, {CTBSkew::ID_ANGLE_Z, "45"}}));
  T_SKEW_D s;
  ASSERT_TRUE(Skew()->Get(1002, s));
  // No method was entered for the new row, and it is saved with 1, the angle method.
  EXPECT_EQ(s.nMethod, 1);
  EXPECT_EQ(s.dAngle[2], 45);
  // Removes earlier messages, so the one checked below belongs to the refused row.
  AfxUI::ClearRecords();
  EXPECT_FALSE(EditCells(0, {{CTBSkew::ID_NODE, "9999"}}));
  EXPECT_EQ(LastMessage(), "Node 9999 does not exist in the model.");
}

TEST_F(SkewTest, RowsFollowRenumberingsAndDeletions) {
  Open();
  Renumber(1005, 40);
  // The record keeps key 1005 while its row moves to the end under the number 40.
  EXPECT_EQ(ColumnTexts(CTBSkew::ID_NODE), (std::vector<std::string>{"6", "21", "40"}));
  ASSERT_TRUE(Pont()->TR_Del(1021));
  // The local axes of node 21 go together with the node, without a separate deletion.
  EXPECT_EQ(ColumnTexts(CTBSkew::ID_NODE), (std::vector<std::string>{"6", "40"}));
  // Loading by keys skips a key without local axes.
  CArray<UINT> keys;
  keys.Add(1001);
  keys.Add(1006);
  table->PreFilterRecord(keys);
  // The filter replaces the rows listed before: node 40 is no longer shown, though its record was
  // not deleted.
  EXPECT_EQ(ColumnTexts(CTBSkew::ID_NODE), (std::vector<std::string>{"6"}));
}

}  // namespace
