// The elastic-link table driven through the grid's events and the
// database.
#include "BoundaryFixture.h"
#include "tables/model/boundaries/CTBElnk.h"

namespace {

struct ElnkTest : BoundaryTest<CTBElnk> {
  CClassElnk* Elnk() { return Get<CClassElnk>(); }
  // One character per stiffness in the order Kdx, Kdy, Kdz, Krx, Kry, Krz, so "100000" means that
  // Kdx alone can be edited.
  std::string Stiffs(ROWCOL r) {
    return Enabled(r, {CTBElnk::ID_KDX, CTBElnk::ID_KDY, CTBElnk::ID_KDZ, CTBElnk::ID_KRX, CTBElnk::ID_KRY, CTBElnk::ID_KRZ});
  }
  // Lists the rows from top to bottom, so a comparison checks their order as well as their
  // content.
  std::vector<std::string> Pairs() {
    std::vector<std::string> v;
    for (ROWCOL r = 1; r <= table->GetRecordRowCount(); ++r)
      v.push_back(Cell(r, CTBElnk::ID_NODE1) + "-" + Cell(r, CTBElnk::ID_NODE2));
    return v;
  }
};

TEST_F(ElnkTest, RowsAreOrderedByTheirTwoNodeNumbers) {
  Open();
  // The order is numeric: sorted as text, "21-5" would come before "4-3".
  EXPECT_EQ(Pairs(), (std::vector<std::string>{"1-2", "4-3", "21-5"}));
  EXPECT_EQ(Cell(1, CTBElnk::ID_TYPE), Msg("IDS_TB_ELNK_TYPE_GEN").str());
  EXPECT_EQ(Cell(1, CTBElnk::ID_KRZ), "60");
  EXPECT_EQ(Cell(3, CTBElnk::ID_KEY), "3");
  // The stiffness style sits on the six stiffness columns.
  EXPECT_EQ(table->LookupStyleRowCol(1, Col(CTBElnk::ID_KRZ)).GetPlaces(), 6);
}

TEST_F(ElnkTest, TheTypeEnablesTheStiffnessesItUsesAndKeepsTheOthers) {
  Open();
  EXPECT_EQ(Stiffs(1), "111111");
  EXPECT_EQ(Stiffs(2), "000000");
  EXPECT_EQ(Stiffs(3), "100000");
  struct Case {
    const char* type;
    std::string states;
  } cases[] = {{"IDS_TB_ELNK_TYPE_RIGD", "000000"},
               {"IDS_TB_ELNK_TYPE_TONLY", "100000"},
               {"IDS_TB_ELNK_TYPE_CONLY", "100000"},
               {"IDS_TB_ELNK_TYPE_GEN", "111111"}};
  // The cases run within one uncommitted edit of row 1, so the cell states must follow the typed
  // text, not the saved record. General comes last and must enable again what the earlier types
  // disabled.
  for (const Case& c : cases) {
    ASSERT_TRUE(table->SetCurrentCell(1, Col(CTBElnk::ID_TYPE)));
    ASSERT_TRUE(table->SimulateTyping(Msg(c.type)));
    EXPECT_EQ(Stiffs(1), c.states) << c.type;
    // Three of the four types disable Kdy, yet its value has to stay on display.
    EXPECT_EQ(Cell(1, CTBElnk::ID_KDY), "2000") << c.type;
  }
  // The type cell is still the current cell from the loop, so the typing lands there.
  ASSERT_TRUE(table->SimulateTyping(Msg("IDS_TB_ELNK_TYPE_RIGD")));
  ASSERT_TRUE(table->CommitRecordEdit());
  T_ELNK_D l;
  ASSERT_TRUE(Elnk()->Get(1, l));
  EXPECT_EQ(l.nType, 1);
  // Index 1 is Kdy: the commit saves the value of a disabled cell instead of clearing it.
  EXPECT_EQ(l.dStiff[1], 2000);
}

TEST_F(ElnkTest, ANewLinkTakesItsKeyFromTheDatabase) {
  Open();
  const ROWCOL app = table->GetAppendRow();
  // Editing any one cell starts the new record. Links 1 to 3 exist, so the key offered is 4.
  ASSERT_TRUE(table->SimulateEdit(app, Col(CTBElnk::ID_BETA), "0", FALSE));
  EXPECT_EQ(Cell(app, CTBElnk::ID_KEY), "4");
  EXPECT_EQ(Cell(app, CTBElnk::ID_NODE1), "0");
  EXPECT_EQ(Cell(app, CTBElnk::ID_TYPE), "");
  // The type is still empty, and the commit is refused for that.
  EXPECT_FALSE(table->CommitRecordEdit());
  EXPECT_EQ(LastMessage(), (Msg("IDS_TB_ELNK_Type") + ": " + Msg("IDS_TB_has_not_been_entered")).str());
  table->CancelRecordEdit();
  ASSERT_TRUE(EditCells(0, {{CTBElnk::ID_NODE1, "6"}, {CTBElnk::ID_NODE2, "3"},
                            {CTBElnk::ID_TYPE, Msg("IDS_TB_ELNK_TYPE_CONLY")}, {CTBElnk::ID_KDX, "900"}}));
  const DBTrCall& call = DB()->GetTransactionLog().back();
  // The cancelled attempt used up no key, so the link still gets 4.
  EXPECT_EQ(call.newKeys, std::vector<UINT>{4});
  T_ELNK_D l;
  ASSERT_TRUE(Elnk()->Get(4, l));
  EXPECT_EQ(l.nPont1, 1006u);
  EXPECT_EQ(l.nPont2, 1003u);
  EXPECT_EQ(l.nType, 3);
  // The new link sorts by its first node, 6, between 4 and 21.
  EXPECT_EQ(Pairs(), (std::vector<std::string>{"1-2", "4-3", "6-3", "21-5"}));
}

TEST_F(ElnkTest, UnknownTypesAndNodesAreRefused) {
  Open();
  struct Case {
    int id;
    const char* text;
    std::string message;
  } cases[] = {
      {CTBElnk::ID_TYPE, "Springy", Msg("IDS_TB_ELNK_Type").str() + ": \"Springy\" is not one of the choices."},
      {CTBElnk::ID_NODE2, "9999", "Node 9999 does not exist in the model."},
  };
  for (const Case& c : cases) {
    // Clearing first ensures that the message read below comes from this case.
    AfxUI::ClearRecords();
    EXPECT_FALSE(EditCells(1, {{c.id, c.text}})) << c.text;
    EXPECT_EQ(LastMessage(), c.message) << c.text;
    EXPECT_EQ(Transactions(), 0u) << c.text;
    // Drops the refused text, so the next case starts from the saved row.
    table->CancelRecordEdit();
  }
}

TEST_F(ElnkTest, RowsFollowRenumberingsAndDeletionsOfTheirNodes) {
  Open();
  Renumber(1003, 33);
  Renumber(1001, 50);
  // Links refer to nodes by key, so they survive the new numbers: 4-3 now reads 4-33, and 1-2
  // reads 50-2 and moves to the end.
  EXPECT_EQ(Pairs(), (std::vector<std::string>{"4-33", "21-5", "50-2"}));
  ASSERT_TRUE(Pont()->TR_Del(1021));
  EXPECT_EQ(Pairs(), (std::vector<std::string>{"4-33", "50-2"}));
  // Deleting one row deletes the link of its key.
  CRowColArray rows;
  // Row 1 is now 4-33, which is link 2, so row number and key differ here.
  rows.Add(1);
  ASSERT_TRUE(table->DeleteRowsByKey(rows));
  EXPECT_FALSE(Elnk()->Exist(2));
}

TEST_F(ElnkTest, TheDetailViewShowsLinksWhoseTwoNodesItShows) {
  Open(2);
  // Filtering by a node lists the links whose first node it is.
  CArray<UINT> keys;
  keys.Add(1005);
  keys.Add(1004);
  table->PreFilterRecord(keys);
  // Node 5 is the second node of link 21-5, so its key brings no row; node 4 brings 4-3.
  EXPECT_EQ(Pairs(), (std::vector<std::string>{"4-3"}));
  // A link between a shown and a hidden node gets no row.
  CArray<UINT, UINT> shown;
  for (UINT k : {1001u, 1002u, 1004u, 1006u}) shown.Add(k);
  DB()->GetViewCtrl()->SetShownPonts(shown);
  T_ELNK_D l;
  l.nPont1 = 1006;
  l.nPont2 = 1005;
  ASSERT_TRUE(Elnk()->TR_Add(l));
  l.nPont2 = 1002;
  ASSERT_TRUE(Elnk()->TR_Add(l));
  // Link 6-5 is left out because node 5 is hidden, while 6-2 appears. Row 4-3 stays although node
  // 3 is not in the shown set: the set is applied to added links, not to rows already there.
  EXPECT_EQ(Pairs(), (std::vector<std::string>{"4-3", "6-2"}));
  // Hints 5 and 6 follow links whose two nodes are selected.
  CArray<UINT> sel;
  sel.Add(1001);
  sel.Add(1002);
  sel.Add(1021);
  table->UpdateSelInDetail(5, sel);
  // Link 21-5 stays out, as node 5 is not selected.
  EXPECT_EQ(Pairs(), (std::vector<std::string>{"1-2", "4-3", "6-2"}));
  table->UpdateSelInDetail(6, sel);
  // Row 6-2 survives the removal because just one of its nodes, 2, is selected.
  EXPECT_EQ(Pairs(), (std::vector<std::string>{"4-3", "6-2"}));
}

}  // namespace
