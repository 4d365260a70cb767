// The member stiffness scale-factor table driven as a user drives it.
// model_basic.json holds factors for beam 103 (key 2003) and brace 110
// (key 2010).
#include "tables/model/nodes_members/CTBFrsf.h"
#include "TableHarness.h"

namespace {

struct FrsfTest : TableTest<CTBFrsf> {
  CClassFrsf* Frsf() { return Get<CClassFrsf>(); }
  // Types a member number and factor A into the append row and commits.
  BOOL AddFor(const char* no) {
    ROWCOL app = table->GetAppendRow();
    if (!table->SimulateEdit(app, Col(CTBFrsf::ID_MEMBER), no, TRUE)) return FALSE;
    return table->CommitRecordEdit();
  }
};

TEST_F(FrsfTest, RowsFollowMemberNumbersWhateverTheKeys) {
  Load("model_basic.json");
  // Beam 103 becomes 200: its key still sorts first.
  CClassMemb* pMemb = Get<CClassMemb>();
  T_MEMB_D m;
  pMemb->Get(2003, m);
  m.nNo = 200;
  ASSERT_TRUE(pMemb->TR_Modify(2003, m));
  OpenTable();
  EXPECT_EQ(ColumnTexts(CTBFrsf::ID_MEMBER), (std::vector<std::string>{"110", "200"}));
  ROWCOL r = RowOf(CTBFrsf::ID_MEMBER, "200");
  EXPECT_EQ(Cell(r, CTBFrsf::ID_TYPE), "Beam");
  EXPECT_EQ(Cell(r, CTBFrsf::ID_STORY), "Tower A : 1F");
  EXPECT_EQ(Cell(r, CTBFrsf::ID_MY), "1.5");
  EXPECT_FALSE(table->IsEnabledRowCol(r, Col(CTBFrsf::ID_TYPE)));

  // A new row lands at its number's place; renumbering moves rows.
  ASSERT_TRUE(AddFor("125"));
  EXPECT_EQ(ColumnTexts(CTBFrsf::ID_MEMBER), (std::vector<std::string>{"110", "125", "200"}));
  ASSERT_TRUE(Frsf()->Exist(2020));
  m.nNo = 100;
  ASSERT_TRUE(pMemb->TR_Modify(2003, m));
  EXPECT_EQ(ColumnTexts(CTBFrsf::ID_MEMBER), (std::vector<std::string>{"100", "110", "125"}));
  // A member deleted with its factors loses its row.
  CArray<UINT> keys;
  keys.Add(2010);
  ASSERT_TRUE(pMemb->TR_Del(keys));
  EXPECT_EQ(ColumnTexts(CTBFrsf::ID_MEMBER), (std::vector<std::string>{"100", "125"}));
}

TEST_F(FrsfTest, OnlyFrameMembersAreAcceptedAndEveryRefusalSaysWhy) {
  struct Case {
    const char* fixture;
    const char* no;
    std::string warning;  // empty: accepted
  } cases[] = {
      {"model_basic.json", "113", Msg("IDS_TB_BWLD_Wrong_MemberType").str()},  // slab
      {"model_basic.json", "105", Msg("IDS_TB_BWLD_Wrong_MemberType").str()},  // wall
      {"model_basic.json", "999", "Member 999 does not exist in the model."},
      {"model_basic.json", "1x", Msg("IDS_TB_INVALID_INTEGER_NUMBER").str()},
      {"nodes_small.json", "1", Msg("IDS_TB_NO_EXIST_MEMB_ERROR").str()},
      {"model_basic.json", "104", ""},  // beam
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no);
    Open(c.fixture);
    BOOL ok = AddFor(c.no);
    EXPECT_EQ(ok, c.warning.empty());
    EXPECT_EQ(table->GetWarningText().str(), c.warning);
    if (!c.warning.empty()) {
      EXPECT_EQ(LastMessage(), c.warning);
      EXPECT_EQ(Calls("TR_Add", CClassFrsf::m_nClassID), 0u);
      table->CancelRecordEdit();
    }
  }
  EXPECT_NE(RowOf(CTBFrsf::ID_MEMBER, "104"), 0u);
}

TEST_F(FrsfTest, ChangingTheMemberOfARowIsCheckedToo) {
  Open("model_basic.json");
  ROWCOL r = RowOf(CTBFrsf::ID_MEMBER, "103");
  EXPECT_FALSE(EditRow(r, CTBFrsf::ID_MEMBER, "113"));
  EXPECT_EQ(table->GetWarningText(), Msg("IDS_TB_BWLD_Wrong_MemberType"));
  table->CancelRecordEdit();
  // Moving the factors to another frame member is fine.
  ASSERT_TRUE(EditRow(RowOf(CTBFrsf::ID_MEMBER, "103"), CTBFrsf::ID_MEMBER, "104"));
  EXPECT_FALSE(Frsf()->Exist(2003));
  EXPECT_TRUE(Frsf()->Exist(2004));
  EXPECT_EQ(ColumnTexts(CTBFrsf::ID_MEMBER), (std::vector<std::string>{"104", "110"}));
}

TEST_F(FrsfTest, CancelRestoresTheStoredFactors) {
  Open("model_basic.json");
  ROWCOL r = RowOf(CTBFrsf::ID_MEMBER, "103");
  ASSERT_TRUE(table->SimulateEdit(r, Col(CTBFrsf::ID_MY), "7", TRUE));
  ASSERT_TRUE(table->SimulateEdit(r, Col(CTBFrsf::ID_A), "5", TRUE));
  EXPECT_EQ(Cell(r, CTBFrsf::ID_A), "5");
  table->CancelRecordEdit();
  r = RowOf(CTBFrsf::ID_MEMBER, "103");
  EXPECT_EQ(Cell(r, CTBFrsf::ID_A), "1");
  EXPECT_EQ(Cell(r, CTBFrsf::ID_MY), "1.5");
  EXPECT_EQ(Calls("TR_Modify", CClassFrsf::m_nClassID), 0u);
  T_FRSF_D rec;
  Frsf()->Get(2003, rec);
  EXPECT_EQ(rec.dMy, 1.5);
}

TEST_F(FrsfTest, LoadingByKeysSkipsKeysWithoutFactors) {
  Open("model_basic.json");
  UINT keys[] = {2010, 2004, 2003};
  table->MakeItemEx(keys, 3, 0);
  EXPECT_EQ(ColumnTexts(CTBFrsf::ID_MEMBER), (std::vector<std::string>{"103", "110"}));
}

TEST_F(FrsfTest, PasteOverRowsModifiesTheFactorsOfThoseMembers) {
  Open("model_basic.json");
  ROWCOL r = RowOf(CTBFrsf::ID_MEMBER, "110");
  ASSERT_TRUE(table->PasteRecordsText("0.5\t0.6", r, Col(CTBFrsf::ID_A)));
  T_FRSF_D rec;
  ASSERT_TRUE(Frsf()->Get(2010, rec));
  EXPECT_EQ(rec.dA, 0.5);
  EXPECT_EQ(rec.dVy, 0.6);
  EXPECT_EQ(Cell(RowOf(CTBFrsf::ID_MEMBER, "110"), CTBFrsf::ID_VY), "0.6");
}

// Rows answer member keys: a selection made in the model view marks its
// rows again once an update has rewritten them, the member renumbered.
TEST_F(FrsfTest, SelectedRowsAreMarkedAgainAfterAnUpdate) {
  Open("model_basic.json");
  UINT sel = 2003;
  table->OnChangedSelectionPublic(&sel, 1);
  T_MEMB_D m;
  ASSERT_TRUE(Get<CClassMemb>()->Get(2003, m));
  m.nNo = 130;
  ASSERT_TRUE(Get<CClassMemb>()->TR_Modify(2003, m));
  T_FRSF_D rec;
  ASSERT_TRUE(Frsf()->Get(2003, rec));
  rec.dVz = 0.9;
  ASSERT_TRUE(Frsf()->TR_Modify(2003, rec));
  EXPECT_EQ(table->GetMarkedRows(), std::vector<ROWCOL>{RowOf(CTBFrsf::ID_MEMBER, "130")});
}

}  // namespace
