// The general link table and the property change table: nodes, property,
// orientation and local axes; which link a change names, shown live.
#include "LinkTableTest.h"
#include "tables/model/boundaries/CTBCglp.h"
#include "tables/model/boundaries/CTBNlnk.h"

namespace {

using NlnkTest = LinkTableTest<CTBNlnk>;
using CglpTest = LinkTableTest<CTBCglp>;
using N = CTBNlnk;
using C = CTBCglp;

std::string Text(const char* key) { return CMsgDll::LoadStr(key).str(); }

// The drop-down list of a column, as its cells compose it.
std::string ChoiceList(CTBCommonWnd& t, ROWCOL nCol) {
  // Row 1 stands for the whole column. The lists expected by the tests end each choice, the last
  // one too, with a newline.
  CGXStyle style;
  t.ComposeStyleRowCol(1, nCol, &style);
  return style.GetChoiceList().str();
}

TEST_F(NlnkTest, ANewRowStartsAsAnElementLinkAndTheRulesFollowTheTypeAndMethod) {
  const ROWCOL r = table->GetRecordRowCount() + 1;
  // The first edit in the append row fills in the defaults of the other cells: no number yet,
  // nodes 0, element type, angle method.
  ASSERT_TRUE(table->SimulateEdit(r, Col(N::ID_PROP), "Damper-A", FALSE));
  EXPECT_EQ(Row(r, {N::ID_NO, N::ID_POINT1, N::ID_POINT2, N::ID_TYPE, N::ID_METHOD}),
            (std::vector<std::string>{"", "0", "0", Text("IDS_TB_NLNK_ELEMENT"), Text("IDS_TB_NLNK_ANGLE")}));
  EXPECT_TRUE(table->IsEnabledRowCol(r, Col(N::ID_BETA)));
  // The list needs one element type: ID_VECTORS + 5 is already an int, so the enumerators are
  // cast. It is the last of the six vector columns.
  for (int id : {(int)N::ID_METHOD, (int)N::ID_ANGLE, (int)N::ID_POINTS, N::ID_VECTORS + 5})
    EXPECT_FALSE(table->IsEnabledRowCol(r, Col(id))) << id;

  // Beta gets a value other than 0 first; without it, the 0 expected after the change of type
  // would prove nothing.
  ASSERT_TRUE(table->SimulateEdit(r, Col(N::ID_BETA), "30", FALSE));
  ASSERT_TRUE(table->SimulateEdit(r, Col(N::ID_TYPE), Text("IDS_TB_NLNK_GLOBAL").c_str(), FALSE));
  EXPECT_FALSE(table->IsEnabledRowCol(r, Col(N::ID_BETA)));
  EXPECT_EQ(Cell(r, N::ID_BETA), "0");
  EXPECT_TRUE(table->IsEnabledRowCol(r, Col(N::ID_METHOD)));
  EXPECT_TRUE(table->IsEnabledRowCol(r, Col(N::ID_ANGLE + 2)));
  EXPECT_FALSE(table->IsEnabledRowCol(r, Col(N::ID_POINTS)));

  // Angles to points: the angles go back to 0, the points open.
  ASSERT_TRUE(table->SimulateEdit(r, Col(N::ID_ANGLE), "45", FALSE));
  ASSERT_TRUE(table->SimulateEdit(r, Col(N::ID_METHOD), Text("IDS_TB_NLNK_POINT").c_str(), FALSE));
  EXPECT_EQ(Cell(r, N::ID_ANGLE), "0");
  EXPECT_FALSE(table->IsEnabledRowCol(r, Col(N::ID_ANGLE)));
  for (int k = 0; k < 9; ++k) EXPECT_TRUE(table->IsEnabledRowCol(r, Col(N::ID_POINTS + k))) << k;
  EXPECT_FALSE(table->IsEnabledRowCol(r, Col(N::ID_VECTORS)));
  table->CancelRecordEdit();
}

TEST_F(NlnkTest, EachPointAndVectorColumnStoresItsOwnCoordinate) {
  const std::string texts[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
  // Type and method come before the coordinates, since the point columns are closed until both are
  // chosen. Their texts are filled in below from strings that outlive the loop, as the pairs hold
  // bare pointers.
  std::vector<std::pair<int, const char*>> cells = {{N::ID_POINT1, "1"},
                                                    {N::ID_POINT2, "2"},
                                                    {N::ID_PROP, "damper-b"},   // another letter case
                                                    {N::ID_TYPE, nullptr},
                                                    {N::ID_METHOD, nullptr}};
  const std::string global = Text("IDS_TB_NLNK_GLOBAL"), point = Text("IDS_TB_NLNK_POINT");
  cells[3].second = global.c_str();
  cells[4].second = point.c_str();
  for (int k = 0; k < 9; ++k) cells.emplace_back(N::ID_POINTS + k, texts[k].c_str());
  const ROWCOL r = table->GetRecordRowCount() + 1;
  // Typed cell by cell because AddRow takes a braced list, while these cells are built at run
  // time.
  for (const auto& [id, text] : cells) ASSERT_TRUE(table->SimulateEdit(r, Col(id), text, FALSE)) << id;
  ASSERT_TRUE(table->CommitRecordEdit()) << LastMessage();
  ASSERT_EQ(CallsOf("TR_Add", CClassNlnk::m_nClassID).size(), 1u);
  T_NLNK_D l;
  // Links 1 and 2 come with the model, so the new one has key 3.
  ASSERT_TRUE(Get<CClassNlnk>()->Get(3, l));
  EXPECT_EQ(l.nProp, 2u);
  EXPECT_EQ(l.nType, 1);
  EXPECT_EQ(l.nMethod, 1);
  // Column k belongs to point k / 3 and coordinate k % 3: k = 5 is dPoint[1][2] and must hold 6.
  // Nine different values make a swapped pair of columns visible.
  for (int k = 0; k < 9; ++k) EXPECT_EQ(l.dPoint[k / 3][k % 3], k + 1.0) << k;
  const ROWCOL shown = RowOfKey(3);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(Cell(shown, N::ID_POINTS + k), texts[k]);

  // The vectors likewise, on the stored row.
  const std::string vector = Text("IDS_TB_NLNK_VECTOR");
  // The method goes first again: it closes the points and opens the vectors before their texts are
  // typed.
  std::vector<std::pair<int, const char*>> edits = {{N::ID_METHOD, vector.c_str()}};
  for (int k = 0; k < 6; ++k) edits.emplace_back(N::ID_VECTORS + k, texts[k].c_str());
  for (const auto& [id, text] : edits) ASSERT_TRUE(table->SimulateEdit(shown, Col(id), text, FALSE)) << id;
  ASSERT_TRUE(table->CommitRecordEdit()) << LastMessage();
  ASSERT_TRUE(Get<CClassNlnk>()->Get(3, l));
  for (int k = 0; k < 6; ++k) EXPECT_EQ(l.dVector[k / 3][k % 3], k + 1.0) << k;
  // The same record held 1 to 9 here after the first commit, so the zeros show that the change of
  // method cleared them.
  for (int k = 0; k < 9; ++k) EXPECT_EQ(l.dPoint[k / 3][k % 3], 0.0) << k;   // not enabled: 0
}

TEST_F(NlnkTest, BadInputGetsOneMessageAndChangesNothing) {
  const std::string prop = Text("IDS_TB_NLNK_GLProperty"), p1 = Text("IDS_TB_NLNK_Point1"),
                    type = Text("IDS_TB_NLNK_Type");
  const struct {
    int id;
    const char* text;
    std::string message;
  } cases[] = {
      {N::ID_PROP, "Damper-X", Fmt("IDS_TB_CHOICE_UNKNOWN", prop, "Damper-X")},
      {N::ID_POINT1, "9999", Fmt("IDS_TB_NODE_UNKNOWN", "9999")},
      {N::ID_POINT1, "0", Fmt("IDS_TB_NLNK_POINT_ZERO", p1, "0")},
      {N::ID_TYPE, "global", Fmt("IDS_TB_CHOICE_UNKNOWN", type, "global")},
  };
  // Each case edits the row of link 1. EditCells gives FALSE whether the cell or the commit
  // refuses, and the edit is cancelled so that the next case does not start inside it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string before = Model();
    EXPECT_FALSE(EditCells(RowOfKey(1), {{c.id, c.text}}));
    table->CancelRecordEdit();
    EXPECT_EQ(LastMessage(), c.message);
    EXPECT_EQ(Model(), before);
  }
}

TEST_F(NlnkTest, RowsFollowPropertiesNodesAndDeletions) {
  // Axis cells a link does not use show 0 whatever is stored.
  T_NLNK_D l;
  ASSERT_TRUE(Get<CClassNlnk>()->Get(1, l));
  l.dAngle[0] = 5.0;
  ASSERT_TRUE(Get<CClassNlnk>()->TR_Modify(1, l));
  EXPECT_EQ(Cell(RowOfKey(1), N::ID_ANGLE), "0");

  // The properties in sequence order (1 and 3); a rename shows in the list
  // and in every row at once.
  EXPECT_EQ(ChoiceList(*table, Col(N::ID_PROP)), "Damper-A\nDamper-B\n");
  T_NLLP_D p;
  ASSERT_TRUE(Get<CClassNllp>()->Get(1, p));
  p.strName = "Viscous-1";
  // Sequence 4 puts the property behind Damper-B, which has 3, so the order of the list turns
  // although the property keeps key 1.
  p.nSeq = 4;
  ASSERT_TRUE(Get<CClassNllp>()->TR_Modify(1, p));
  EXPECT_EQ(Cell(RowOfKey(1), N::ID_PROP), "Viscous-1");
  EXPECT_EQ(ChoiceList(*table, Col(N::ID_PROP)), "Damper-B\nViscous-1\n");

  // Renumbered nodes show their new numbers.
  T_PONT_D n;
  ASSERT_TRUE(Get<CClassPont>()->Get(1009, n));
  // The link keeps node key 1009; only the number shown for it changes, so the link record needs
  // no edit.
  n.nNo = 109;
  ASSERT_TRUE(Get<CClassPont>()->TR_Modify(1009, n));
  EXPECT_EQ(Cell(RowOfKey(1), N::ID_POINT1), "109");

  // Deleting a node removes its links' rows in the same update.
  AddFreeNodes(1);
  // l still holds link 1, so it is reset before it becomes a new link. Node 9001 is used by this
  // link alone, so deleting it leaves links 1 and 2.
  l.Initialize();
  l.nPont1 = 9001;
  l.nPont2 = 1003;
  ASSERT_TRUE(Get<CClassNlnk>()->TR_Add(l));
  ASSERT_NE(RowOfKey(3), 0u);
  ASSERT_TRUE(Get<CClassPont>()->TR_Del(9001));
  EXPECT_EQ(RowOfKey(3), 0u);
  EXPECT_EQ(table->GetRecordRowCount(), 2u);
}

// The nodes and the first property are read through the link typed, before any commit.
TEST_F(CglpTest, TypingALinkNumberShowsItsNodesAndPropertyAtOnce) {
  ASSERT_EQ(table->GetRecordRowCount(), 1u);
  EXPECT_EQ(Row(1, {C::ID_LINK, C::ID_POINT1, C::ID_POINT2, C::ID_PROP1, C::ID_PROP2}),
            (std::vector<std::string>{"1", "9", "11", "Damper-A", "Damper-B"}));
  const ROWCOL r = table->GetRecordRowCount() + 1;
  ASSERT_TRUE(table->SimulateEdit(r, Col(C::ID_LINK), "2", FALSE));
  EXPECT_EQ(Row(r, {C::ID_POINT1, C::ID_POINT2, C::ID_PROP1}), (std::vector<std::string>{"10", "12", "Damper-B"}));
  // An unknown number is accepted as a cell text and empties the cells taken from the link, so no
  // nodes of link 2 linger beside it.
  ASSERT_TRUE(table->SimulateEdit(r, Col(C::ID_LINK), "77", FALSE));
  EXPECT_EQ(Row(r, {C::ID_POINT1, C::ID_POINT2, C::ID_PROP1}), (std::vector<std::string>{"", "", ""}));
  ASSERT_TRUE(table->SimulateEdit(r, Col(C::ID_LINK), "2", FALSE));
  ASSERT_TRUE(table->SimulateEdit(r, Col(C::ID_PROP2), "DAMPER-A", FALSE));
  ASSERT_TRUE(table->CommitRecordEdit()) << LastMessage();
  T_CGLP_D c;
  ASSERT_TRUE(Get<CClassCglp>()->Get(2, c));
  EXPECT_EQ(c.nLink, 2u);
  // nProp is the property of the second column: key 1 for Damper-A, while link 2 itself has
  // Damper-B.
  EXPECT_EQ(c.nProp, 1u);
  EXPECT_EQ(Cell(RowOfKey(2), C::ID_POINT1), "10");
}

TEST_F(CglpTest, BadInputGetsOneMessageAndChangesNothing) {
  const std::string no = Text("IDS_TB_No"), prop = Text("IDS_TB_CGLP_GLProperty2");
  const struct {
    int id;
    const char* text;
    std::string message;
  } cases[] = {
      {C::ID_LINK, "9999", Fmt("IDS_TB_CGLP_LINK_UNKNOWN", no, "9999")},
      {C::ID_PROP2, "Damper-X", Fmt("IDS_TB_CHOICE_UNKNOWN", prop, "Damper-X")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string before = Model();
    EXPECT_FALSE(EditCells(1, {{c.id, c.text}}));
    table->CancelRecordEdit();
    EXPECT_EQ(LastMessage(), c.message);
    EXPECT_EQ(Model(), before);
  }
}

TEST_F(CglpTest, RowsFollowTheirLinksAndProperties) {
  // A moved link shows its new nodes at once.
  T_NLNK_D l;
  ASSERT_TRUE(Get<CClassNlnk>()->Get(1, l));
  // Only the link is modified; change 1 stays as it is and still has to show node key 1004 as 4.
  l.nPont2 = 1004;
  ASSERT_TRUE(Get<CClassNlnk>()->TR_Modify(1, l));
  EXPECT_EQ(Cell(1, C::ID_POINT2), "4");
  // A renamed property shows in both property cells.
  T_NLLP_D p;
  ASSERT_TRUE(Get<CClassNllp>()->Get(2, p));
  p.strName = "Damper-C";
  ASSERT_TRUE(Get<CClassNllp>()->TR_Modify(2, p));
  EXPECT_EQ(Cell(1, C::ID_PROP2), "Damper-C");
  EXPECT_EQ(ChoiceList(*table, Col(C::ID_PROP2)), "Damper-A\nDamper-C\n");
  // Rows stand by link number, then key.
  T_CGLP_D c;
  c.nLink = 2;
  c.nProp = 1;
  ASSERT_TRUE(Get<CClassCglp>()->TR_Add(c));   // 2
  c.nLink = 1;
  ASSERT_TRUE(Get<CClassCglp>()->TR_Add(c));   // 3
  // Changes 1 and 3 name link 1 and change 2 names link 2, so key 3 stands before key 2.
  EXPECT_EQ(ColumnTexts(C::ID_KEY), (std::vector<std::string>{"1", "3", "2"}));
  // Deleting a link removes its changes' rows in the same update.
  ASSERT_TRUE(Get<CClassNlnk>()->TR_Del(1));
  EXPECT_EQ(ColumnTexts(C::ID_KEY), (std::vector<std::string>{"2"}));
}

}  // namespace
