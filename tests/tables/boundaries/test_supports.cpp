// The support table driven through the grid's events and the database.
#include <functional>

#include "BoundaryFixture.h"
#include "tables/model/boundaries/CTBSpts.h"

namespace {

struct SptsTest : BoundaryTest<CTBSpts> {
  CClassSpts* Spts() { return Get<CClassSpts>(); }
  std::string Values(ROWCOL r) {
    return Enabled(r, {CTBSpts::ID_DX, CTBSpts::ID_DY, CTBSpts::ID_DZ, CTBSpts::ID_RX, CTBSpts::ID_RY, CTBSpts::ID_RZ});
  }
};

TEST_F(SptsTest, RowsListSupportsInNodeNumberOrder) {
  Open();
  EXPECT_EQ(ColumnTexts(CTBSpts::ID_NODE), (std::vector<std::string>{"1", "2", "3", "21"}));
  const ROWCOL r = RowOf(CTBSpts::ID_NODE, "3");
  EXPECT_EQ(Cell(r, CTBSpts::ID_FLAG), "101000");
  EXPECT_EQ(Cell(r, CTBSpts::ID_DY), "50");
  EXPECT_EQ(Cell(r, CTBSpts::ID_COMP_DY), Msg("IDS_TB_POSITIVE_DIR").str());
  EXPECT_EQ(Cell(r, CTBSpts::ID_COMP_DZ), Msg("IDS_TB_NEGATIVE_DIR").str());
  // The framework's selection reads record keys.
  EXPECT_EQ(table->GetKeyString(r), "1003");
}

TEST_F(SptsTest, TheFlagEnablesTheValuesOfFreeDegreesAndDisabledValuesAreKept) {
  Open();
  const ROWCOL r = RowOf(CTBSpts::ID_NODE, "3");
  // "101000": Dx and Dz restrained at once.
  EXPECT_EQ(Values(r), "010111");
  EXPECT_EQ(Values(RowOf(CTBSpts::ID_NODE, "1")), "000000");
  // A new flag in the check-list switches the cells before it is saved.
  ASSERT_TRUE(table->SetCurrentCell(r, Col(CTBSpts::ID_FLAG)));
  ASSERT_TRUE(table->SimulateTyping("111001"));
  EXPECT_EQ(Values(r), "000110");
  // Dy, now disabled, keeps the value it shows, and it is saved.
  EXPECT_EQ(Cell(r, CTBSpts::ID_DY), "50");
  ASSERT_TRUE(table->CommitRecordEdit());
  T_SPTS_D s;
  ASSERT_TRUE(Spts()->Get(1003, s));
  EXPECT_STREQ(s.szFlag, "111001");
  EXPECT_EQ(s.dValue[1], 50);
  EXPECT_EQ(Values(RowOf(CTBSpts::ID_NODE, "3")), "000110");
}

TEST_F(SptsTest, ANewSupportIsAddedUnderItsNodesKey) {
  Open();
  ASSERT_TRUE(EditCells(0, {{CTBSpts::ID_NODE, "5"}, {CTBSpts::ID_FLAG, "001000"}, {CTBSpts::ID_RX, "7.5"},
                            {CTBSpts::ID_COMP_DX, "positive DIRECTION"}}));
  T_SPTS_D s;
  ASSERT_TRUE(Spts()->Get(1005, s));
  EXPECT_STREQ(s.szFlag, "001000");
  EXPECT_EQ(s.dValue[3], 7.5);
  // Directions match ignoring letter case.
  EXPECT_EQ(s.nCompType[0], 1);
  EXPECT_EQ(s.nCompType[1], 0);
  EXPECT_EQ(ColumnTexts(CTBSpts::ID_NODE), (std::vector<std::string>{"1", "2", "3", "5", "21"}));
}

TEST_F(SptsTest, BadInputGetsOneMessageAndChangesNothing) {
  Open();
  const std::string rowThree = std::to_string(RowOf(CTBSpts::ID_NODE, "3"));
  struct Case {
    const char* what;
    std::function<BOOL()> act;
    std::string message;
  } cases[] = {
      {"pasted short flag",
       [&] { return table->PasteTextFromBuffer("3\t11", CGXRange(RowOf(CTBSpts::ID_NODE, "3"), Col(CTBSpts::ID_NODE))); },
       "Row " + rowThree + ": " + Msg("IDS_TB_SPTS_Flag").str() + ": \"11\" is not a flag of 6 characters '0' or '1'."},
      {"typed flag with another character",
       [&] { return EditCells(RowOf(CTBSpts::ID_NODE, "2"), {{CTBSpts::ID_FLAG, "1110x0"}}); },
       Msg("IDS_TB_SPTS_Flag").str() + ": \"1110x0\" is not a flag of 6 characters '0' or '1'."},
      {"unknown direction", [&] { return EditCells(RowOf(CTBSpts::ID_NODE, "2"), {{CTBSpts::ID_COMP_DY, "Sideways"}}); },
       Msg("IDS_TB_SPTS_Comp_Type_Dy").str() + ": \"Sideways\" is not one of the choices."},
      {"node that does not exist", [&] { return EditCells(0, {{CTBSpts::ID_NODE, "9999"}}); },
       "Node 9999 does not exist in the model."},
  };
  for (Case& c : cases) {
    AfxUI::ClearRecords();
    EXPECT_FALSE(c.act()) << c.what;
    EXPECT_EQ(LastMessage(), c.message) << c.what;
    EXPECT_EQ(Transactions(), 0u) << c.what;
    table->CancelRecordEdit();
  }
  T_SPTS_D s;
  ASSERT_TRUE(Spts()->Get(1002, s));
  EXPECT_STREQ(s.szFlag, "111000");
}

TEST_F(SptsTest, RowsFollowNodeDeletionsAndRenumberings) {
  Open();
  // Node 2 becomes 30: the rows re-sort by the new number.
  Renumber(1002, 30);
  EXPECT_EQ(ColumnTexts(CTBSpts::ID_NODE), (std::vector<std::string>{"1", "3", "21", "30"}));
  // Deleting the free node removes its support, local axes and link in one
  // update, and the support's row by the node's former number.
  ASSERT_TRUE(Pont()->TR_Del(1021));
  EXPECT_EQ(ColumnTexts(CTBSpts::ID_NODE), (std::vector<std::string>{"1", "3", "30"}));
  CViewBuff* pBuff = DB()->GetViewBuff();
  EXPECT_TRUE(pBuff->HasCode(CClassSpts::UR_SPTS_DEL));
  EXPECT_TRUE(pBuff->HasCode(CClassSkew::UR_SKEW_DEL));
  EXPECT_TRUE(pBuff->HasCode(CClassElnk::UR_ELNK_DEL));
  EXPECT_FALSE(Get<CClassSkew>()->Exist(1021));
  EXPECT_FALSE(Get<CClassElnk>()->Exist(3));
}

TEST_F(SptsTest, AMovedSupportChangesRowsAndSelectedRowsAreMarkedAgain) {
  Open();
  UINT sel = 1003;
  table->OnChangedSelectionPublic(&sel, 1);
  ASSERT_TRUE(EditCells(RowOf(CTBSpts::ID_NODE, "2"), {{CTBSpts::ID_NODE, "4"}}));
  EXPECT_FALSE(Spts()->Exist(1002));
  EXPECT_TRUE(Spts()->Exist(1004));
  EXPECT_EQ(ColumnTexts(CTBSpts::ID_NODE), (std::vector<std::string>{"1", "3", "4", "21"}));
  EXPECT_EQ(table->GetMarkedRows(), std::vector<ROWCOL>{RowOf(CTBSpts::ID_NODE, "3")});
}

TEST_F(SptsTest, TheDetailViewShowsSupportsOfShownNodesOnly) {
  Open(2);
  CArray<UINT> keys;
  keys.Add(1003);
  table->PreFilterRecord(keys);
  EXPECT_EQ(ColumnTexts(CTBSpts::ID_NODE), (std::vector<std::string>{"3"}));
  // A support added to a node the model view does not show gets no row.
  CArray<UINT, UINT> shown;
  shown.Add(1003);
  DB()->GetViewCtrl()->SetShownPonts(shown);
  T_SPTS_D s;
  ASSERT_TRUE(Spts()->TR_Add(1005, s));
  EXPECT_EQ(ColumnTexts(CTBSpts::ID_NODE), (std::vector<std::string>{"3"}));
  // Hints 5 and 6 add and remove rows; a node without a support adds none.
  CArray<UINT> more;
  more.Add(1001);
  more.Add(1007);
  table->UpdateSelInDetail(5, more);
  EXPECT_EQ(ColumnTexts(CTBSpts::ID_NODE), (std::vector<std::string>{"1", "3"}));
  table->UpdateSelInDetail(6, keys);
  EXPECT_EQ(ColumnTexts(CTBSpts::ID_NODE), (std::vector<std::string>{"1"}));
}

TEST(SptsModelFile, ASupportOfAMissingNodeRefusesTheFileNamingThePlace) {
  CDBDoc doc;
  std::string text = R"({"format": "zyn-model", "version": 1, "pont": [{"key": 1, "no": 1}],
    "spts": [{"key": 1, "flag": "111111"}, {"key": 9, "flag": "111000"}]})";
  CString err;
  EXPECT_FALSE(doc.LoadModelFromText(text, err));
  EXPECT_NE(err.str().find("spts (key 9): names missing node"), std::string::npos) << err.str();
}

}  // namespace
