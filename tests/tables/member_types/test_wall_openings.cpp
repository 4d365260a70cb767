// The wall-opening table driven as a user drives it. Fixture
// walls_four_openings.json: wall 21 (key 11) with four openings of types
// 81, 82, 83, 84 (record 7); wall 12 (key 12) with two, the second at the
// middle (record 8); beam 13; wall 14 without openings.
#include "tables/model/nodes_members/CTBAwop.h"
#include "TableHarness.h"

namespace {

struct AwopTest : TableTest<CTBAwop> {
  CClassAwop* Awop() { return Get<CClassAwop>(); }
  std::vector<UINT> Types(UINT key) {
    std::vector<UINT> v;
    if (const T_AWOP_D* p = Awop()->Find(key))
      for (const T_AWOP_DATA& o : p->aOpen) v.push_back(o.nTwopK);
    return v;
  }
  ROWCOL RowOfWall(const char* no) { return RowOf(CTBAwop::ID_MEMBER, no); }
  static int Id(int n, int part) { return CTBAwop::ColID(n, part); }
};

TEST_F(AwopTest, ShowsFourOpeningsSideBySideInWallNumberOrder) {
  Open("walls_four_openings.json");
  EXPECT_EQ(ColumnTexts(CTBAwop::ID_MEMBER), (std::vector<std::string>{"12", "21"}));
  ROWCOL r = RowOfWall("21");
  EXPECT_EQ(Cell(r, CTBAwop::ID_COUNT_OPEN), "4");
  const char* dirs[] = {"i -> j", "j -> i", "i -> j", "j -> i"};
  const char* types[] = {"81", "82", "83", "84"};
  const char* widths[] = {"1", "1.2", "1.5", "1.8"};
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Cell(r, Id(n, CTBAwop::OP_TYPE)), types[n - 1]);
    EXPECT_EQ(Cell(r, Id(n, CTBAwop::OP_DIR)), dirs[n - 1]);
    EXPECT_EQ(Cell(r, Id(n, CTBAwop::OP_W)), widths[n - 1]);
    EXPECT_TRUE(table->IsHiddenByIntend(Col(Id(n, CTBAwop::OP_TYPE))));
  }
  EXPECT_EQ(table->GetRowHeight(0), 36);
  EXPECT_TRUE(table->HasAppendRow());
}

// Only the member, the directions of existing openings and the dx of those
// not at the middle take the focus in a stored row; the append row takes a
// whole new record.
TEST_F(AwopTest, StoredRowsEnableOnlyWhatTheirOpeningsAllow) {
  Open("walls_four_openings.json");
  ROWCOL r = RowOfWall("12");  // two openings, the second at the middle
  struct Case {
    int id;
    bool enabled;
  } cases[] = {
      {CTBAwop::ID_MEMBER, true},      {CTBAwop::ID_COUNT_OPEN, false}, {Id(1, CTBAwop::OP_DIR), true},
      {Id(1, CTBAwop::OP_DX), true},   {Id(1, CTBAwop::OP_W), false},   {Id(2, CTBAwop::OP_DIR), true},
      {Id(2, CTBAwop::OP_DX), false},  {Id(3, CTBAwop::OP_DIR), false}, {Id(3, CTBAwop::OP_DX), false},
      {Id(4, CTBAwop::OP_DIR), false}, {Id(4, CTBAwop::OP_DX), false},
  };
  for (const Case& c : cases) EXPECT_EQ(table->IsEnabledRowCol(r, Col(c.id)), c.enabled) << c.id;
  EXPECT_EQ(Cell(r, Id(3, CTBAwop::OP_DIR)), "");
  ROWCOL app = table->GetAppendRow();
  for (int id : {(int)CTBAwop::ID_MEMBER, (int)CTBAwop::ID_COUNT_OPEN, Id(4, CTBAwop::OP_DIR), Id(4, CTBAwop::OP_DX)})
    EXPECT_TRUE(table->IsEnabledRowCol(app, Col(id))) << id;
}

TEST_F(AwopTest, EditingAnyOfFourOpeningsKeepsEveryOpeningsType) {
  Open("walls_four_openings.json");
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    ROWCOL r = RowOfWall("21");
    std::string dx = std::to_string(n) + ".25";
    ASSERT_TRUE(EditRow(r, Id(n, CTBAwop::OP_DX), dx.c_str()));
    EXPECT_EQ(Types(7), (std::vector<UINT>{81, 82, 83, 84}));
    T_AWOP_D rec;
    Awop()->Get(7, rec);
    EXPECT_DOUBLE_EQ(rec.aOpen[n - 1].dDx, n + 0.25);
    EXPECT_EQ(Cell(RowOfWall("21"), Id(n, CTBAwop::OP_DX)), dx.substr(0, 4));
  }
}

TEST_F(AwopTest, EditingAWallWithFiveOpeningsKeepsTheFifth) {
  Open("model_basic.json");
  ROWCOL r = RowOfWall("107");  // record 3003, five openings
  EXPECT_EQ(Cell(r, CTBAwop::ID_COUNT_OPEN), "5");
  ASSERT_TRUE(EditRow(r, Id(1, CTBAwop::OP_DX), "0.4"));
  T_AWOP_D rec;
  ASSERT_TRUE(Awop()->Get(3003, rec));
  ASSERT_EQ(rec.aOpen.GetSize(), 5);
  EXPECT_DOUBLE_EQ(rec.aOpen[0].dDx, 0.4);
  EXPECT_EQ(rec.aOpen[4].nTwopK, 82u);
  EXPECT_DOUBLE_EQ(rec.aOpen[4].dDx, 4.3);
  EXPECT_EQ(rec.aOpen[4].nDir, 1);
}

// A stored row's wall can be changed to another wall only.
TEST_F(AwopTest, ChangingTheWallOfARowIsCheckedToo) {
  Open("walls_four_openings.json");
  EXPECT_FALSE(EditRow(RowOfWall("21"), CTBAwop::ID_MEMBER, "13"));  // a beam
  EXPECT_EQ(table->GetWarningText(), Msg("IDS_TB_WSSF_ERR__No_Selected_Wall"));
  table->CancelRecordEdit();
  T_AWOP_D rec;
  ASSERT_TRUE(Awop()->Get(7, rec));
  EXPECT_EQ(rec.nMembK, 11u);
  EXPECT_FALSE(EditRow(RowOfWall("21"), CTBAwop::ID_MEMBER, "99"));  // no such member
  EXPECT_EQ(LastMessage(), Msg("IDS_TB_AWOP_NOT_EXIST_IN_DB").str());
  table->CancelRecordEdit();
  EXPECT_EQ(Calls("TR_Modify", CClassAwop::m_nClassID), 0u);
  ASSERT_TRUE(EditRow(RowOfWall("21"), CTBAwop::ID_MEMBER, "14"));  // another wall
  ASSERT_TRUE(Awop()->Get(7, rec));
  EXPECT_EQ(rec.nMembK, 14u);
  EXPECT_EQ(rec.aOpen.GetSize(), 4);
}

TEST_F(AwopTest, DirectionTextsAreReadInAnyCase) {
  Open("walls_four_openings.json");
  struct Case {
    const char* text;
    int dir;
    const char* shown;
  } cases[] = {{"MIDDLE", 2, "middle"}, {"J -> I", 1, "j -> i"}, {"i -> J", 0, "i -> j"}, {"sideways", -1, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(EditRow(RowOfWall("21"), Id(3, CTBAwop::OP_DIR), c.text));
    T_AWOP_D rec;
    Awop()->Get(7, rec);
    EXPECT_EQ(rec.aOpen[2].nDir, c.dir);
    EXPECT_EQ(Cell(RowOfWall("21"), Id(3, CTBAwop::OP_DIR)), c.shown);
  }
}

// Pasted rows into the append row: what is refused, and with which words.
TEST_F(AwopTest, PastedNewRowsAreCheckedByTheirOwnTexts) {
  Open("walls_four_openings.json");
  // The current row is a wall's: a pasted beam is still refused.
  ASSERT_TRUE(table->SetCurrentCell(RowOfWall("21"), Col(CTBAwop::ID_MEMBER)));
  struct Case {
    const char* row;  // member, count, type 1, direction 1, dx 1
    std::string warning;
  } cases[] = {
      {"13\t1\t81\ti -> j\t0.5", Msg("IDS_TB_WSSF_ERR__No_Selected_Wall").str()},
      {"99\t1\t81\ti -> j\t0.5", Msg("IDS_TB_AWOP_NOT_EXIST_IN_DB").str()},
      {"14\t-1\t81\ti -> j\t0.5", "The number of openings cannot be negative (entered: -1)."},
      {"14\t1\t81\t\t0.5", std::string("Direction of opening 1: ") + Msg("IDS_TB_has_not_been_entered").str()},
      {"14\t1\t81\ti -> j\tabc", Msg("IDS_TB_INVALID_REAL_NUMBER").str()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const ROWCOL app = table->GetAppendRow();
    EXPECT_FALSE(table->PasteRecordsText(c.row, app, Col(CTBAwop::ID_MEMBER)));
    EXPECT_EQ(table->GetWarningText(), RowMessage(app, c.warning.c_str()));
  }
  EXPECT_EQ(Calls("TR_Add", CClassAwop::m_nClassID), 0u);

  // Count 1 with junk in opening 2's cells passes: missing openings are not checked.
  ASSERT_TRUE(table->PasteRecordsText("14\t1\t81\tmiddle\t0\t0\t0\t0\t0\tx\ty", table->GetAppendRow(),
                                      Col(CTBAwop::ID_MEMBER)));
  ROWCOL r = RowOfWall("14");
  ASSERT_NE(r, 0u);
  EXPECT_EQ(Cell(r, Id(1, CTBAwop::OP_DIR)), "middle");
  EXPECT_FALSE(table->IsEnabledRowCol(r, Col(Id(1, CTBAwop::OP_DX))));
}

TEST_F(AwopTest, AWallDeletedWithItsOpeningsLosesItsRowAndRenumberingMovesRows) {
  Open("walls_four_openings.json");
  CClassMemb* pMemb = Get<CClassMemb>();
  T_MEMB_D m;
  pMemb->Get(12, m);
  m.nNo = 30;  // wall 12 becomes 30 and moves after 21
  ASSERT_TRUE(pMemb->TR_Modify(12, m));
  EXPECT_EQ(ColumnTexts(CTBAwop::ID_MEMBER), (std::vector<std::string>{"21", "30"}));
  CArray<UINT> keys;
  keys.Add(11);
  ASSERT_TRUE(pMemb->TR_Del(keys));
  EXPECT_EQ(ColumnTexts(CTBAwop::ID_MEMBER), std::vector<std::string>{"30"});
}

TEST_F(AwopTest, DetailViewsSelectOpeningsByWall) {
  Open("walls_four_openings.json");
  CArray<UINT> walls;
  walls.Add(12);
  table->PreFilterRecord(walls);
  EXPECT_EQ(ColumnTexts(CTBAwop::ID_MEMBER), std::vector<std::string>{"12"});
  walls.RemoveAll();
  walls.Add(11);
  table->UpdateSelInDetail(5, walls);
  EXPECT_EQ(ColumnTexts(CTBAwop::ID_MEMBER), (std::vector<std::string>{"12", "21"}));
  table->UpdateSelInDetail(6, walls);
  EXPECT_EQ(ColumnTexts(CTBAwop::ID_MEMBER), std::vector<std::string>{"12"});
}

}  // namespace
