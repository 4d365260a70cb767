// The hinge assignment tables (CTBPhge pushover, CTBIehe time history) on
// model_basic.json with a design database made here: a physical member per
// member that has parts, typed as its member; the brace 110 bends only
// where a test says so.
#include "CClassPMemb.h"
#include "TableHarness.h"
#include "afxui.h"
#include "tables/model/hinges/CTBIehe.h"
#include "tables/model/hinges/CTBPhge.h"
#include "tables/model/hinges/TBHingeElemType.h"

namespace {

using Texts = std::vector<std::string>;

// Element codes are 0 for beam or column, 1 for wall, 2 for truss and -1 for none. The brace flag
// decides only for type 206, which is 0 when set and 2 when clear; type 210 stays a wall even with
// the flag set. Types such as 200 and 301 give -1 and have no text key.
TEST(HingeElemType, ThePhysicalMemberTypeAndBraceFlagGiveTheElementType) {
  struct Case {
    int nType, bBrace, nElem;
    const char* key;
  } cases[] = {
      {101, 0, 0, "IDS_TB_PHGE_ELEM_TYPE_BC"},   {201, 0, 0, "IDS_TB_PHGE_ELEM_TYPE_BC"},
      {205, 0, 0, "IDS_TB_PHGE_ELEM_TYPE_BC"},   {206, 1, 0, "IDS_TB_PHGE_ELEM_TYPE_BC"},
      {206, 0, 2, "IDS_TB_PHGE_ELEM_TYPE_TRUSS"}, {202, 0, 1, "IDS_TB_PHGE_ELEM_TYPE_WALL"},
      {204, 0, 1, "IDS_TB_PHGE_ELEM_TYPE_WALL"}, {209, 0, 1, "IDS_TB_PHGE_ELEM_TYPE_WALL"},
      {210, 1, 1, "IDS_TB_PHGE_ELEM_TYPE_WALL"}, {211, 0, 1, "IDS_TB_PHGE_ELEM_TYPE_WALL"},
      {212, 0, 1, "IDS_TB_PHGE_ELEM_TYPE_WALL"}, {301, 0, -1, nullptr},
      {200, 0, -1, nullptr},                     {0, 0, -1, nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TBHingeElemType::Of(c.nType, c.bBrace), c.nElem) << c.nType;
    const char* key = TBHingeElemType::TextKey(c.nElem);
    EXPECT_STREQ(key, c.key) << c.nType;
    // Read back: the three texts give their codes, anything else 0.
    EXPECT_EQ(TBHingeElemType::OfText(TBHingeElemType::Text(c.nElem)), c.nElem < 0 ? 0 : c.nElem);
  }
  // An unknown text gives the same 0 as the beam or column text, so callers cannot use OfText to
  // find out whether a text is valid.
  EXPECT_EQ(TBHingeElemType::OfText("beam"), 0);
}

// One fixture serves both tables. The table type picks the assignment and hinge property classes,
// so helpers such as Saves count calls on the class that belongs to the table under test.
template <class TTable>
struct HingeTableTest : TableTest<TTable> {
  using Base = TableTest<TTable>;
  using Base::table;
  static constexpr bool kPushover = std::is_same_v<TTable, CTBPhge>;
  using Assign = std::conditional_t<kPushover, CClassPhge, CClassIehe>;
  using Prop = std::conditional_t<kPushover, CClassPhgt, CClassIehp>;

  // The design data is made between loading the model and opening the table, so the first load of
  // the rows finds the physical members and their types. The argument reaches only member 110: 0
  // makes it a truss, 1 a beam or column.
  void OpenWithDesign(int bBraceBends = 0) {
    this->Load("model_basic.json");
    this->MakeDesignFromParts([&](const T_MEMB_D& m, T_PMEMB_D& pm) { pm.bBending = m.nNo == 110 ? bBraceBends : 0; });
    this->OpenTable();
  }
  // Gives one text per row, so a single comparison checks the order of the rows as well as their
  // contents.
  Texts Rows() {
    Texts rows;
    for (ROWCOL r = 1; r <= table->GetRecordRowCount(); ++r)
      rows.push_back(this->Cell(r, TTable::ID_MEMBER) + " " + this->Cell(r, TTable::ID_STORY) + " | " +
                     this->Cell(r, TTable::ID_ELEM_TYPE) + " | " + this->Cell(r, TTable::ID_HINGE_TYPE));
    return rows;
  }
  std::string Text(const char* key) { return this->Msg(key).str(); }
  // Types a member number into the append row.
  ROWCOL TypeMember(const char* text) {
    const ROWCOL r = table->GetAppendRow();
    // EXPECT is used because gtest's ASSERT macros need a function that returns void, and this one
    // returns the row. The edit stays pending so that callers can read the cells it fills before
    // they commit or cancel.
    EXPECT_TRUE(table->SimulateEdit(r, this->Col(TTable::ID_MEMBER), text, FALSE));
    return r;
  }
  // Names come back each ended by a newline, and a row without an element type gives an empty
  // list. Row 0 stands for the whole column.
  CString ChoicesOf(ROWCOL r) {
    return table->LookupStyleRowCol(r, this->Col(TTable::ID_HINGE_TYPE)).GetChoiceList();
  }
  static CArray<UINT> Keys(std::initializer_list<UINT> keys) {
    CArray<UINT> a;
    for (UINT k : keys) a.Add(k);
    return a;
  }
  // Counts only calls on this table's own assignment class, so a save that went to the other
  // table's class would show up as a missing call.
  size_t Saves() { return this->Calls("TR_Add_Replace", Assign::m_nClassID); }
  // The base class depends on TTable, so the template keyword is needed for the compiler to read
  // the angle bracket as template arguments.
  Assign* Assigns() { return this->template Get<Assign>(); }
  Prop* Props() { return this->template Get<Prop>(); }
};

using Phge = HingeTableTest<CTBPhge>;
using Iehe = HingeTableTest<CTBIehe>;

TEST_F(Phge, RowsShowMemberStoryElementTypeAndHingeTypeByMember) {
  OpenWithDesign();
  const std::string bc = Text("IDS_TB_PHGE_ELEM_TYPE_BC"), wall = Text("IDS_TB_PHGE_ELEM_TYPE_WALL"),
                    truss = Text("IDS_TB_PHGE_ELEM_TYPE_TRUSS");
  // Rows come in order of member number. Member 110 is a truss here because OpenWithDesign leaves
  // its bending flag at 0.
  EXPECT_EQ(Rows(), (Texts{"101 Tower A : 1F | " + bc + " | BC-ST-PMM", "103 Tower A : 1F | " + bc + " | BC-RC-J",
                           "104 Tower A : 1F | " + bc + " | BC-RC-USER", "106 Tower A : 1F | " + wall + " | WALL-RC",
                           "109 Tower A : 2F | " + bc + " | BC-RC-I", "110 Tower A : 2F | " + truss + " | TR-ST"}));
  EXPECT_EQ(table->GetColCount(), (ROWCOL)CTBPhge::ID_COUNT);
  EXPECT_EQ(table->GetRowHeight(0), 36);
  // Each row offers the names of its element type; the column all names.
  EXPECT_EQ(ChoicesOf(RowOf(CTBPhge::ID_MEMBER, "110")), CString("TR-ST\nTR-RC\n"));
  EXPECT_EQ(ChoicesOf(RowOf(CTBPhge::ID_MEMBER, "106")), CString("WALL-RC\n"));
  EXPECT_EQ(ChoicesOf(RowOf(CTBPhge::ID_MEMBER, "101")), CString("BC-RC-J\nBC-ST-PMM\nBC-RC-I\nBC-MAS\nBC-RC-USER\n"));
}

// Member 110 appears twice to show that the bending flag alone changes its type and its list of
// names. Member 114 has a story but no element type, so it is offered no names. Numbers that name
// no member, and text that is no number, leave everything blank.
TEST_F(Phge, TheMemberCellFillsStoryAndTypeAndTheRowsList) {
  struct Case {
    int bBends;
    const char* member;
    std::string story, type;
    CString list;
  } cases[] = {
      {1, "110", "Tower A : 2F", Text("IDS_TB_PHGE_ELEM_TYPE_BC"), "BC-RC-J\nBC-ST-PMM\nBC-RC-I\nBC-MAS\nBC-RC-USER\n"},
      {0, "110", "Tower A : 2F", Text("IDS_TB_PHGE_ELEM_TYPE_TRUSS"), "TR-ST\nTR-RC\n"},
      {0, "108", "Tower A : 2F", Text("IDS_TB_PHGE_ELEM_TYPE_WALL"), "WALL-RC\n"},
      {0, "114", "Tower A : 2F", "", ""},
      {0, "0", "", "", ""},
      {0, "abc", "", "", ""},
      {0, "999", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    // The model is loaded anew for each case because the bending flag is part of the design data,
    // which has to exist before the table opens.
    OpenWithDesign(c.bBends);
    const ROWCOL r = TypeMember(c.member);
    EXPECT_EQ(Cell(r, CTBPhge::ID_STORY), c.story);
    EXPECT_EQ(Cell(r, CTBPhge::ID_ELEM_TYPE), c.type);
    EXPECT_EQ(ChoicesOf(r), c.list);
    table->CancelRecordEdit();
  }
}

TEST_F(Phge, ASaveCallsAddReplaceOnceAndTheRowComesWithTheUpdate) {
  OpenWithDesign();
  const size_t nRows = table->GetRecordRowCount();
  // Held: the save reaches the database, no row changes.
  HoldHints(true);
  // Member 102 has no assignment yet, so its save would add a row as soon as the table heard of
  // it.
  ROWCOL r = TypeMember("102");
  ASSERT_TRUE(table->SimulateEdit(r, Col(CTBPhge::ID_HINGE_TYPE), "BC-RC-I", FALSE));
  ASSERT_TRUE(table->CommitRecordEdit()) << table->GetWarningText().str();
  EXPECT_EQ(Saves(), 1u);
  const DBTrCall call = CallsOf("TR_Add_Replace", CClassPhge::m_nClassID).back();
  EXPECT_EQ(call.keys, (std::vector<UINT>{102}));
  // The logged values are the element type, 0 for beam or column, and the key of the hinge type:
  // BC-RC-I is record 3, the one renamed further down.
  EXPECT_EQ(call.flags, (std::vector<double>{0, 3}));
  // The commit itself must not add a row. Rows come from the database's update, which is held back
  // at this point.
  EXPECT_EQ(table->GetRecordRowCount(), nRows);
  HoldHints(false);
  // ADD inserts at its place.
  DB()->ClearTransactionLog();
  ASSERT_TRUE(Assigns()->TR_Add_Replace(PHGT_MEMB_BC, 1, Keys({119})));
  // 119 is the highest member number in the table, so its row is the last one.
  EXPECT_EQ(Cell(table->GetRecordRowCount(), CTBPhge::ID_MEMBER), "119");
  EXPECT_EQ(Cell(table->GetRecordRowCount(), CTBPhge::ID_HINGE_TYPE), "BC-RC-J");
  // MFD + MFS replaces the row.
  ASSERT_TRUE(Assigns()->TR_Add_Replace(PHGT_MEMB_BC, 3, Keys({103})));
  EXPECT_EQ(Cell(RowOf(CTBPhge::ID_MEMBER, "103"), CTBPhge::ID_HINGE_TYPE), "BC-RC-I");
  // Only 119 counts as new: 103 was replaced in place, and 102, saved while the hints were held,
  // has not come into the table.
  EXPECT_EQ(table->GetRecordRowCount(), nRows + 1);
  // DEL: a deleted part takes its assignment's row.
  ASSERT_TRUE(Get<CClassPrel>()->TR_Del(4022));
  // RowOf gives 0 when no row shows the number.
  EXPECT_EQ(RowOf(CTBPhge::ID_MEMBER, "110"), 0u);
  // A renamed hinge type shows in every row and list at once.
  T_PHGT_D t = *Props()->Find(3);
  // The record is copied, renamed and written back under the same key 3. Assignments refer to the
  // key, so the row of 103 must show the new name without being saved again.
  t.strName = "BC-RC-I2";
  ASSERT_TRUE(Props()->TR_Modify(3, t));
  EXPECT_EQ(Cell(RowOf(CTBPhge::ID_MEMBER, "103"), CTBPhge::ID_HINGE_TYPE), "BC-RC-I2");
  // The newline in the searched text ties the match to the end of a name in the list.
  EXPECT_NE(ChoicesOf(RowOf(CTBPhge::ID_MEMBER, "103")).Find("BC-RC-I2\n"), -1);
  EXPECT_NE(table->LookupStyleRowCol(0, Col(CTBPhge::ID_HINGE_TYPE)).GetChoiceList().Find("BC-RC-I2\n"), -1);
}

TEST_F(Phge, ABadMemberOrHingeTypeIsRefusedAndEditsDeletesAndPastesWriteNothing) {
  OpenWithDesign();
  // The whole model is kept as text, so the comparison at the end also catches a change made
  // through a call that Saves does not count.
  const std::string before = CModelFile::Write(*DB(), nullptr).c_str();
  CString noMember;
  noMember.Format(Msg("IDS_TB_PMEMB_UNKNOWN"), 999);
  const std::string title = Msg("IDS_TB_HINGE_TYPE").str();
  struct Case {
    const char* member;
    const char* type;
    std::string message;
  } cases[] = {
      {"999", "BC-RC-J", noMember.str()},
      {"102", "", title + ": \"\" is not one of the choices."},
      {"102", "NOPE", title + ": \"NOPE\" is not one of the choices."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    AfxUI::ClearRecords();
    const ROWCOL r = TypeMember(c.member);
    // An empty type leaves the cell untouched, which tests a row committed with only its member
    // filled in.
    if (*c.type) ASSERT_TRUE(table->SimulateEdit(r, Col(CTBPhge::ID_HINGE_TYPE), c.type, FALSE));
    EXPECT_FALSE(table->CommitRecordEdit());
    EXPECT_EQ(LastMessage(), c.message);
    table->CancelRecordEdit();
  }
  // Editing, deleting and pasting over rows send nothing.
  const ROWCOL r = RowOf(CTBPhge::ID_MEMBER, "103");
  EXPECT_FALSE(EditRow(r, CTBPhge::ID_HINGE_TYPE, "BC-RC-I"));
  table->CancelRecordEdit();
  CRowColArray rows;
  rows.Add(r);
  // Deletion has two entry points, by a set of rows and by a single row, and both have to refuse.
  EXPECT_FALSE(table->DeleteRecords(rows));
  EXPECT_FALSE(table->DeleteRecordOfRow(r));
  const CString line = TableHarness::TabLine(TableHarness::RowCells(*table, r));
  // The row's own text is pasted back over it. The result of the call is not checked; the lines
  // below check that nothing was written.
  table->PasteTextFromBuffer(line + "\n", CGXRange(r, 1));
  EXPECT_EQ(Saves(), 0u);
  EXPECT_EQ(CModelFile::Write(*DB(), nullptr).c_str(), before);
  EXPECT_EQ(Cell(r, CTBPhge::ID_HINGE_TYPE), "BC-RC-J");
}

TEST_F(Iehe, TheTimeHistoryTwinListsItsOwnAssignmentsAndNames) {
  OpenWithDesign();
  const std::string bc = Text("IDS_TB_PHGE_ELEM_TYPE_BC"), wall = Text("IDS_TB_PHGE_ELEM_TYPE_WALL"),
                    truss = Text("IDS_TB_PHGE_ELEM_TYPE_TRUSS");
  EXPECT_EQ(Rows(), (Texts{"101 Tower A : 1F | " + bc + " | TH-BC-RC", "106 Tower A : 1F | " + wall + " | TH-WALL",
                           "110 Tower A : 2F | " + truss + " | TH-TR-ST"}));
  // No pushover name is offered; a save goes to the time-history table.
  const ROWCOL r = TypeMember("103");
  // Member 103 is a beam or column, so it gets the one time-history name of that type; its
  // pushover name BC-RC-J must not appear.
  EXPECT_EQ(ChoicesOf(r), CString("TH-BC-RC\n"));
  ASSERT_TRUE(table->SimulateEdit(r, Col(CTBIehe::ID_HINGE_TYPE), "TH-BC-RC", FALSE));
  ASSERT_TRUE(table->CommitRecordEdit()) << table->GetWarningText().str();
  EXPECT_EQ(Saves(), 1u);
  // Hints are not held in this test, so the new row for 103 is already in the table after the
  // commit.
  EXPECT_EQ(Cell(RowOf(CTBIehe::ID_MEMBER, "103"), CTBIehe::ID_HINGE_TYPE), "TH-BC-RC");
  // Together with the count of 1 above, this shows that the save went to the time-history class
  // alone.
  EXPECT_EQ(Calls("TR_Add_Replace", CClassPhge::m_nClassID), 0u);
}

}  // namespace
