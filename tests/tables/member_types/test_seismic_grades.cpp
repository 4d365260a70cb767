// The seismic-grade tables of member parts, driven through the grid and the
// database. member_parts_design.json is model_basic.json with grades on parts
// 4001-4006 and 4009-4013, and design results whose members carry material
// types. What decides each row's editable grades:
//   4001, 4002/4003 columns 101, 102 (section of kind 1); 4004 wall 105
//   (story material "C"); 4005, 4006 beams 103, 104 (kind 1); 4009
//   sub-beam 109 (no section, material "S"); 4010 wall 106 (no material);
//   4011 brace 110 (kind 2); 4012 transfer girder 108 (kind 3); 4013
//   column 119 (kind 2, material "SRC": the section decides).
// Physical members 101-105 are "C", 108 "SRC", 109 and 110 "S", 119 "X",
// 106 has no type; 113 is a slab.
#include "CClassMctl.h"
#include "CClassPMemb.h"
#include "afxui.h"
#include "tables/model/factors/CTBLfeg.h"
#include "tables/model/factors/CTBPLfeg.h"
#include "TableHarness.h"

namespace {

using Texts = std::vector<std::string>;
using TBSeismicGrades::SCells;

// Fixture for the model-side grade table and its physical-member twin. It serves both because they
// share the column id names, and it counts on the six grade ids following one another from
// ID_CONCRETE_INNER and ending just before ID_COUNT.
template <class TTable>
struct GradeTableTest : TableTest<TTable> {
  BOOL Enabled(ROWCOL r, int nColID) { return this->table->LookupStyleRowCol(r, this->Col(nColID)).GetEnabled(); }
  // Which of the six grade cells of a part's row are enabled, as six
  // characters '1'/'0' in column order.
  std::string EnabledGrades(UINT nPart) {
    // RowOf gives 0 for a part without a row, and row 0 is the header, so the result means
    // something only for a part that is listed.
    const ROWCOL r = this->RowOf(TTable::ID_KEY, std::to_string(nPart));
    std::string s;
    for (int id = TTable::ID_CONCRETE_INNER; id < TTable::ID_COUNT; ++id) s += Enabled(r, id) ? '1' : '0';
    return s;
  }
  // One entry per column id, in id order: nine for CTBLfeg and eight for CTBPLfeg, which has no
  // Part column.
  std::vector<bool> Visible() {
    std::vector<bool> v;
    for (int id = 0; id < TTable::ID_COUNT; ++id) v.push_back(!this->table->IsHiddenByIntend(this->Col(id)));
    return v;
  }
  std::string Title(int nColID) { return this->table->GetColTitle(nColID).str(); }
  CString ChoicesOf(int nColID) { return this->table->LookupStyleRowCol(1, this->Col(nColID)).GetChoiceList(); }
  // Changes three fields of the model-control record and writes back the others as they were read.
  // A code type of 1 puts the grade table into ST mode and 0 takes it out. A failed assertion here
  // ends the helper, not the calling test.
  void SetControl(int nCodeType, int nLastFlag, double dGravity = 9.806) {
    T_MCTL_D c;
    ASSERT_TRUE(this->template Get<CClassMctl>()->Get(CClassMctl::RECORD_KEY, c));
    c.nCodeType = nCodeType;
    c.nLastFlag = nLastFlag;
    c.dGravity = dGravity;
    ASSERT_TRUE(this->template Get<CClassMctl>()->TR_Modify(CClassMctl::RECORD_KEY, c));
  }
  void SetSection(UINT nMembKey, UINT nSectKey) {
    T_MEMB_D m;
    ASSERT_TRUE(this->template Get<CClassMemb>()->Get(nMembKey, m));
    m.nPropK = nSectKey;
    ASSERT_TRUE(this->template Get<CClassMemb>()->TR_Modify(nMembKey, m));
  }
  T_LFEG_D Grades(UINT nPart) {
    T_LFEG_D g;
    EXPECT_TRUE(this->template Get<CClassLfeg>()->Get(nPart, g));
    return g;
  }
  // A row as the table copies it, with one cell replaced.
  CString RowWith(ROWCOL r, int nColID, const char* text) {
    // The cells include the hidden columns, so a pasted row carries its key. Vector index 0 is
    // grid column 1, hence the minus one below.
    std::vector<CString> cells = TableHarness::RowCells(*this->table, r);
    cells[this->Col(nColID) - 1] = text;
    return TableHarness::TabLine(cells);
  }
};

using LfegTest = GradeTableTest<CTBLfeg>;
using PLfegTest = GradeTableTest<CTBPLfeg>;

// Builds a choice list in the form the tables return it, with a line end after the last item too.
CString Items(std::initializer_list<const char*> keys) {
  CString s;
  for (const char* k : keys) s += CMsgDll::LoadStr(k) + "\n";
  return s;
}
const CString kGradeItems = Items({"IDS_TB_LFEG_GRAD_SP_1", "IDS_TB_LFEG_GRAD_1", "IDS_TB_LFEG_GRAD_2",
                                   "IDS_TB_LFEG_GRAD_3", "IDS_TB_LFEG_GRAD_4", "IDS_TB_LFEG_GRAD_NONE"});
const CString kIntensityItems =
    Items({"IDS_TB_LFEG_INTS_9", "IDS_TB_LFEG_INTS_8", "IDS_TB_LFEG_INTS_7", "IDS_TB_LFEG_INTS_6"});

TEST(SeismicGrades, TheSectionDecidesFirstThenTheMaterialThenTheType) {
  // The last three flags stand for concrete, steel and SRC. The first, set only in the cases with
  // neither section nor material, leaves the concrete cells as they were instead of deciding them.
  const struct {
    int type, sectKind;
    const char* matl;
    SCells cells;
  } cases[] = {
      {MT_COLUMN, 1, "SRC", {false, true, false, false}},   // the section decides
      {MT_BEAM, 2, nullptr, {false, false, true, false}},
      {MT_BRACE, 3, "C", {false, false, false, true}},
      {MT_BEAM, 0, "S", {false, false, true, false}},        // then the material
      {MT_WALL, 0, "C", {false, true, false, false}},
      {MT_COLUMN, 0, "SRC", {false, false, false, true}},
      {MT_COLUMN, 0, "src", {false, false, false, false}},   // matched exactly
      {MT_COLUMN, 0, "", {false, false, false, false}},      // another type: none
      {MT_COLUMN, 0, nullptr, {true, false, true, true}},    // neither: by type, concrete kept
      {MT_TRANSFER, 0, nullptr, {true, false, true, true}},
      {MT_WALL, 0, nullptr, {true, false, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.sectKind << " " << (c.matl ? c.matl : "null"));
    EXPECT_EQ(TBSeismicGrades::CellsOf(c.type, c.sectKind, c.matl), c.cells);
  }
}

TEST_F(LfegTest, OutsideSTModeFourColumnsShowWithTheIntensityLists) {
  Open("member_parts_design.json");
  EXPECT_FALSE(table->IsSTMode());
  // In id order: Key, Member, Part, then inner and structure for concrete, steel and SRC. Outside
  // ST mode the structure half of each pair is hidden.
  EXPECT_EQ(Visible(), (std::vector<bool>{false, true, false, true, false, true, false, true, false}));
  EXPECT_EQ(Title(CTBLfeg::ID_CONCRETE_INNER), Msg("IDS_TB_LFEG_ConcreteGrade").str());
  // The hidden structure column keeps its two-part title, while the visible steel column shows the
  // bare material name in this mode.
  EXPECT_EQ(Title(CTBLfeg::ID_SRC_STRUCT), (Msg("IDS_TB_LFEG_SRC") + " " + Msg("IDS_TB_LFEG_GRADE_STRUCTURE")).str());
  EXPECT_EQ(ChoicesOf(CTBLfeg::ID_CONCRETE_INNER), kGradeItems);
  EXPECT_EQ(ChoicesOf(CTBLfeg::ID_STEEL_INNER), kIntensityItems);
  EXPECT_EQ(ChoicesOf(CTBLfeg::ID_SRC_STRUCT), kIntensityItems);
  EXPECT_FALSE(table->HasAppendRow());
  EXPECT_EQ(table->GetRecordCount(), 11);

  // Divided members show their part; the rows go by (Member, Key), a
  // member's parts by its number, then the part.
  EXPECT_EQ(ColumnTexts(CTBLfeg::ID_MEMBER), (Texts{"101", "102 - 1/2", "102 - 2/2", "103", "104 - 1/3", "105",
                                                    "106", "108", "109", "110", "119"}));
  // An undivided member reads "1/1" here, unlike in the column and wall factor table, which shows
  // "-".
  EXPECT_EQ(ColumnTexts(CTBLfeg::ID_PART), (Texts{"1/1", "1/2", "2/2", "1/1", "1/3", "1/1", "1/1", "1/1", "1/1",
                                                  "1/1", "1/1"}));
  const ROWCOL r = RowOf(CTBLfeg::ID_KEY, "4001");
  EXPECT_EQ(Cell(r, CTBLfeg::ID_CONCRETE_INNER), Msg("IDS_TB_LFEG_GRAD_1").str());
  EXPECT_EQ(Cell(r, CTBLfeg::ID_CONCRETE_STRUCT), Msg("IDS_TB_LFEG_GRAD_2").str());
  EXPECT_EQ(Cell(r, CTBLfeg::ID_STEEL_INNER), Msg("IDS_TB_LFEG_INTS_9").str());
  // The cell shows the "none" grade although the intensity list of this column has no such item,
  // so display is not limited to what the drop-down offers.
  EXPECT_EQ(Cell(r, CTBLfeg::ID_SRC_INNER), Msg("IDS_TB_LFEG_GRAD_NONE").str());
  // A concrete cell cannot show an intensity; a steel cell shows a grade.
  EXPECT_EQ(Cell(RowOf(CTBLfeg::ID_KEY, "4003"), CTBLfeg::ID_CONCRETE_INNER), "");
  EXPECT_EQ(Cell(RowOf(CTBLfeg::ID_KEY, "4002"), CTBLfeg::ID_STEEL_STRUCT), Msg("IDS_TB_LFEG_GRAD_1").str());

  // The default texts as registered, and nothing past the last.
  EXPECT_EQ(table->GetDefaultColText(0), "0");
  EXPECT_EQ(table->GetDefaultColText(1), Msg("IDS_TB_LFEG_GRAD_SP_1"));
  EXPECT_EQ(table->GetDefaultColText(6), Msg("IDS_TB_LFEG_INTS_9"));
  EXPECT_EQ(table->GetDefaultColText(7), "");
  EXPECT_EQ(table->GetNewKeyText(), "");
}

TEST_F(LfegTest, OnlyTheGradesThatFitTheMembersMaterialAreEnabled) {
  Open("member_parts_design.json");
  // Concrete inner/structure, steel inner/structure, SRC inner/structure.
  EXPECT_EQ(EnabledGrades(4001), "110000");   // section of kind 1
  EXPECT_EQ(EnabledGrades(4011), "001100");   // kind 2
  EXPECT_EQ(EnabledGrades(4012), "000011");   // kind 3
  EXPECT_EQ(EnabledGrades(4013), "001100");   // kind 2 before the material "SRC"
  EXPECT_EQ(EnabledGrades(4009), "001100");   // no section, material "S"
  EXPECT_EQ(EnabledGrades(4004), "110000");   // a wall of the story's "C"
  EXPECT_EQ(EnabledGrades(4010), "110000");   // a wall with neither: concrete as it was
  EXPECT_FALSE(Enabled(1, CTBLfeg::ID_KEY));
  EXPECT_FALSE(Enabled(1, CTBLfeg::ID_MEMBER));

  // A new section enables nothing until the row is written again, nor
  // does a change of another model-control field; its last field reloads.
  SetSection(2001, 63);
  // The new section is of kind 2, as the steel cells enabled at the end show, but the change alone
  // must leave row 4001 as it was loaded.
  EXPECT_EQ(EnabledGrades(4001), "110000");
  // Gravity is the field under test here. The next call repeats 9.81 and changes the last flag
  // alone, so the reload can be traced to that flag.
  SetControl(0, 0, 9.81);
  EXPECT_EQ(EnabledGrades(4001), "110000");
  SetControl(0, 1, 9.81);
  EXPECT_EQ(EnabledGrades(4001), "001100");
  EXPECT_EQ(ChoicesOf(CTBLfeg::ID_STEEL_INNER), kIntensityItems);
}

TEST_F(LfegTest, STModeShowsSixColumnsAndSwitchingTheCodeTypeSetsTheTableUpAgain) {
  // Loading and opening are split so that the code type is already set when the table is first set
  // up.
  Load("member_parts_design.json");
  SetControl(1, 0);
  OpenTable();
  EXPECT_TRUE(table->IsSTMode());
  EXPECT_EQ(Visible(), (std::vector<bool>{false, true, false, true, true, true, true, true, true}));
  EXPECT_EQ(Title(CTBLfeg::ID_STEEL_INNER), (Msg("IDS_TB_LFEG_Steel") + " " + Msg("IDS_TB_LFEG_GRADE_INNER")).str());
  EXPECT_EQ(Title(CTBLfeg::ID_CONCRETE_INNER), "Concrete grade (for internal forces)");
  // In ST mode steel and SRC take the same grade list as concrete.
  EXPECT_EQ(ChoicesOf(CTBLfeg::ID_STEEL_INNER), kGradeItems);
  EXPECT_EQ(ChoicesOf(CTBLfeg::ID_SRC_STRUCT), kGradeItems);

  // The table stays open through the switch: columns, titles and lists must follow without another
  // OpenTable.
  SetControl(0, 0);
  EXPECT_FALSE(table->IsSTMode());
  EXPECT_EQ(Visible(), (std::vector<bool>{false, true, false, true, false, true, false, true, false}));
  EXPECT_EQ(Title(CTBLfeg::ID_STEEL_INNER), Msg("IDS_TB_LFEG_Steel").str());
  // Row 0 holds the header cells of the grid, which have to be rewritten along with the title the
  // table keeps.
  EXPECT_EQ(table->GetValueRowCol(0, Col(CTBLfeg::ID_STEEL_INNER)), Msg("IDS_TB_LFEG_Steel"));
  EXPECT_EQ(ChoicesOf(CTBLfeg::ID_STEEL_INNER), kIntensityItems);
  EXPECT_EQ(ChoicesOf(CTBLfeg::ID_SRC_STRUCT), kIntensityItems);
  EXPECT_EQ(table->GetRecordRowCount(), 11u);
}

TEST_F(LfegTest, AGradeIsStoredByItsTextAndATextNamingNoGradeIsRefused) {
  Open("member_parts_design.json");
  ROWCOL r = RowOf(CTBLfeg::ID_KEY, "4002");
  ASSERT_TRUE(EditRow(r, CTBLfeg::ID_CONCRETE_INNER, Msg("IDS_TB_LFEG_GRAD_SP_1")));
  EXPECT_EQ(Grades(4002).nInnerC, 101);
  // Writing the concrete grade leaves the steel grade of the same record in place: 301 is the code
  // of the grade 1 that the steel structure cell shows.
  EXPECT_EQ(Grades(4002).nStructS, 301);

  // The text must name a grade of its own column.
  const struct {
    const char* part;
    int column;
    const char* key;   // message key of the text, or the text itself
  } refused[] = {{"4002", CTBLfeg::ID_CONCRETE_INNER, "IDS_TB_LFEG_INTS_7"},
                 {"4002", CTBLfeg::ID_CONCRETE_INNER, "grade 1"},
                 {"4011", CTBLfeg::ID_STEEL_INNER, "Grade 9"}};
  // Each case starts from a fresh load, so the call count checked at its end belongs to that case.
  // The first text is a valid intensity, but a concrete column has no intensities.
  for (const auto& c : refused) {
    SCOPED_TRACE(c.key);
    Open("member_parts_design.json");
    r = RowOf(CTBLfeg::ID_KEY, c.part);
    // A text beginning with IDS_ is looked up as a message; the others are typed into the cell as
    // they stand.
    const CString text = std::string(c.key).rfind("IDS_", 0) == 0 ? Msg(c.key) : CString(c.key);
    EXPECT_FALSE(EditRow(r, c.column, text));
    CString want;
    want.Format(Msg("IDS_TB_CHOICE_UNKNOWN"), table->GetColTitle(c.column).GetString(), text.GetString());
    EXPECT_EQ(table->GetWarningText(), want);
    EXPECT_EQ(Calls("TR_Modify", CClassLfeg::m_nClassID), 0u);
  }
  // A steel cell takes a grade outside ST mode too.
  Open("member_parts_design.json");
  // The drop-down offers intensities here, yet the text of grade 3 is accepted and stored as 303,
  // so the accepted texts are more than the list on show.
  ASSERT_TRUE(EditRow(RowOf(CTBLfeg::ID_KEY, "4011"), CTBLfeg::ID_STEEL_INNER, Msg("IDS_TB_LFEG_GRAD_3")));
  EXPECT_EQ(Grades(4011).nInnerS, 303);
}

TEST_F(LfegTest, CellChecksSayWhatIsWrong) {
  const struct {
    const char* fixture;
    int column;
    const char* text;
    std::string warning;   // empty: accepted
  } cases[] = {
      {"member_parts_design.json", CTBLfeg::ID_MEMBER, "113", Msg("IDS_TB_LFEG_Wrong_MemberType").str()},   // slab
      {"member_parts_design.json", CTBLfeg::ID_MEMBER, "110", ""},          // brace
      {"member_parts_design.json", CTBLfeg::ID_MEMBER, "102 - 2/2", ""},    // the number before " -"
      {"member_parts_design.json", CTBLfeg::ID_MEMBER, "999", "Member 999 does not exist in the model."},
      {"nodes_small.json", CTBLfeg::ID_MEMBER, "1", Msg("IDS_TB_NO_EXIST_MEMB_ERROR").str()},
      {"member_parts_design.json", CTBLfeg::ID_KEY, "9999", "Part 9999 does not exist in the model."},
      {"member_parts_design.json", CTBLfeg::ID_KEY, "4x", Msg("IDS_TB_INVALID_INTEGER_NUMBER").str()},
      {"member_parts_design.json", CTBLfeg::ID_PART, "-", ""},
  };
  // The fixture differs between cases, so the table is opened each time. The message for
  // nodes_small.json is a general one and does not name the number, unlike the one for member 999.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Open(c.fixture);
    table->SetWarningText("");
    EXPECT_EQ(table->ValidateCellText(c.text, c.column), c.warning.empty());
    EXPECT_EQ(table->GetWarningText().str(), c.warning);
  }
}

TEST_F(LfegTest, APastedSlabOrUnknownPartChangesNothing) {
  Open("member_parts_design.json");
  const ROWCOL r = RowOf(CTBLfeg::ID_KEY, "4001");
  const struct {
    int column;
    const char* text;
    std::string message;
  } cases[] = {{CTBLfeg::ID_MEMBER, "113", Msg("IDS_TB_LFEG_Wrong_MemberType").str()},
               {CTBLfeg::ID_KEY, "9999", "Part 9999 does not exist in the model."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    AfxUI::ClearRecords();
    table->SetWarningText("");
    // The whole row goes in from column 1 with one bad cell among valid ones, and that one must
    // stop the others too.
    EXPECT_FALSE(table->PasteTextFromBuffer(RowWith(r, c.column, c.text), CGXRange(r, 1)));
    EXPECT_NE(table->GetWarningText().str().find(c.message), std::string::npos) << table->GetWarningText().str();
    EXPECT_TRUE(DB()->GetTransactionLog().empty());
  }
  // The row copied and pasted back as it is goes through.
  ASSERT_TRUE(
      table->PasteTextFromBuffer(RowWith(r, CTBLfeg::ID_CONCRETE_INNER, Msg("IDS_TB_LFEG_GRAD_3")), CGXRange(r, 1)))
      << table->GetWarningText().str();
  // Grade 3 in the concrete cell is stored as 303. The cells pasted back unchanged must return to
  // the codes they came from, 302 and 309, even the steel one, which is disabled for this row.
  EXPECT_EQ(Grades(4001).nInnerC, 303);
  EXPECT_EQ(Grades(4001).nStructC, 302);
  EXPECT_EQ(Grades(4001).nInnerS, 309);
}

TEST_F(LfegTest, ADeletedDividedMemberLosesTheRowsOfAllItsPartsInOneUpdate) {
  Open("member_parts_design.json");
  ASSERT_TRUE(Get<CClassMemb>()->TR_Del(2002));
  EXPECT_EQ(RowOf(CTBLfeg::ID_KEY, "4002"), 0u);
  EXPECT_EQ(RowOf(CTBLfeg::ID_KEY, "4003"), 0u);
  EXPECT_EQ(table->GetRecordRowCount(), 9u);
  // A renumbered member shows its new number with its part.
  T_MEMB_D m;
  // Member 2004 is beam 104. Of its three parts 4006 alone has grades, so one row shows the
  // change.
  ASSERT_TRUE(Get<CClassMemb>()->Get(2004, m));
  m.nNo = 150;
  ASSERT_TRUE(Get<CClassMemb>()->TR_Modify(2004, m));
  EXPECT_EQ(Cell(RowOf(CTBLfeg::ID_KEY, "4006"), CTBLfeg::ID_MEMBER), "150 - 1/3");
}

TEST_F(PLfegTest, RowsShowThePhysicalMembersAndTheirMaterialsGrades) {
  Open("member_parts_design.json");
  // Part is missing from the ids, and the structure cells are hidden as in the model-side table.
  EXPECT_EQ(Visible(), (std::vector<bool>{false, true, true, false, true, false, true, false}));
  EXPECT_EQ(ColumnTexts(CTBPLfeg::ID_MEMBER),
            (Texts{"101", "102", "102", "103", "104", "105", "106", "108", "109", "110", "119"}));
  // Part 4004 of wall 105 comes after part 4006 of beam 104: rows go by member number first and by
  // key within a member.
  EXPECT_EQ(ColumnTexts(CTBPLfeg::ID_KEY),
            (Texts{"4001", "4002", "4003", "4005", "4006", "4004", "4010", "4012", "4009", "4011", "4013"}));
  EXPECT_EQ(EnabledGrades(4001), "110000");   // "C"
  EXPECT_EQ(EnabledGrades(4012), "000011");   // "SRC"
  EXPECT_EQ(EnabledGrades(4011), "001100");   // "S"
  // Here the physical member's material type decides alone. In the model-side table the section
  // gives this part its steel cells, and wall part 4010 below keeps its concrete cells; neither
  // fallback applies here.
  EXPECT_EQ(EnabledGrades(4013), "000000");   // "X"
  EXPECT_EQ(EnabledGrades(4010), "000000");   // no type given
  EXPECT_EQ(ChoicesOf(CTBPLfeg::ID_SRC_INNER), kIntensityItems);
  EXPECT_EQ(table->GetDefaultColText(5), Msg("IDS_TB_LFEG_INTS_9"));
  EXPECT_EQ(table->GetDefaultColText(6), "");
  EXPECT_EQ(table->GetDefaultColText(7), "");

  // A member renumbering changes no cell.
  const CString before = TableHarness::AllRowsText(*table);
  T_MEMB_D m;
  ASSERT_TRUE(Get<CClassMemb>()->Get(2002, m));
  m.nNo = 150;
  ASSERT_TRUE(Get<CClassMemb>()->TR_Modify(2002, m));
  // The member numbers shown come from the design results, which renumbering in the model does not
  // touch.
  EXPECT_EQ(TableHarness::AllRowsText(*table), before);
}

TEST_F(PLfegTest, TheMemberCheckGoesToThePhysicalMembers) {
  const struct {
    const char* fixture;
    const char* text;
    std::string warning;
  } cases[] = {
      {"member_parts_design.json", "110", ""},
      {"member_parts_design.json", "113", Msg("IDS_TB_LFEG_Wrong_MemberType").str()},
      {"member_parts_design.json", "9999", "Physical member 9999 does not exist in the design results."},
      {"member_parts_design.json", "102 - 1/2", Msg("IDS_TB_INVALID_INTEGER_NUMBER").str()},
      {"model_basic.json", "101", Msg("IDS_TB_NO_EXIST_MEMB_ERROR").str()},
  };
  // Unlike the model-side check, this one takes the whole text as a number, so "102 - 1/2" is
  // refused. Without design results, as in model_basic.json, the message differs from the one for
  // an unknown number.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Open(c.fixture);
    table->SetWarningText("");
    EXPECT_EQ(table->ValidateCellText(c.text, CTBPLfeg::ID_MEMBER), c.warning.empty());
    EXPECT_EQ(table->GetWarningText().str(), c.warning);
  }
}

TEST_F(PLfegTest, DeletingIsRefusedWithWhereToDeleteAndEditsShowInTheOtherTable) {
  Open("member_parts_design.json");
  // Both tables are open on the same records, so each can be checked against changes made outside
  // it.
  CTBLfeg& model = TableHarness::OpenTable<CTBLfeg>();
  CRowColArray rows;
  rows.Add(RowOf(CTBPLfeg::ID_KEY, "4001"));
  rows.Add(RowOf(CTBPLfeg::ID_KEY, "4002"));
  EXPECT_FALSE(table->DeleteRecords(rows));
  CString want;
  want.Format(Msg("IDS_TB_TWIN_DELETE_REFUSED"), Msg("IDB_TB_PREVIEW_Lfeg").GetString());
  EXPECT_EQ(table->GetWarningText(), want);
  // Deleting a single row is a separate entry point and has to refuse as well.
  EXPECT_FALSE(table->DeleteRecordOfRow(rows[0]));
  EXPECT_EQ(Calls("TR_Del", CClassLfeg::m_nClassID), 0u);
  EXPECT_EQ(table->GetRecordRowCount(), 11u);

  // An edit here shows in the model-side table, and the reverse.
  ASSERT_TRUE(EditRow(RowOf(CTBPLfeg::ID_KEY, "4003"), CTBPLfeg::ID_CONCRETE_INNER, Msg("IDS_TB_LFEG_GRAD_4")));
  EXPECT_EQ(TableHarness::Cell(model, TableHarness::RowOf(model, CTBLfeg::ID_KEY, "4003"), CTBLfeg::ID_CONCRETE_INNER),
            Msg("IDS_TB_LFEG_GRAD_4").str());
  T_LFEG_D g = Grades(4011);
  g.nInnerS = 309;
  ASSERT_TRUE(Get<CClassLfeg>()->TR_Modify(4011, g));
  EXPECT_EQ(Cell(RowOf(CTBPLfeg::ID_KEY, "4011"), CTBPLfeg::ID_STEEL_INNER), Msg("IDS_TB_LFEG_INTS_9").str());

  // Deleting the member there removes both parts' rows here.
  ASSERT_TRUE(Get<CClassMemb>()->TR_Del(2002));
  EXPECT_EQ(ColumnTexts(CTBPLfeg::ID_KEY).size(), 9u);
  EXPECT_EQ(RowOf(CTBPLfeg::ID_KEY, "4003"), 0u);
}

TEST_F(PLfegTest, WithoutDesignResultsMembersShowZeroAndACancelledEditReadsNothing) {
  Load("model_basic.json");
  // Default records are enough: what is tested is the Member text of parts whose physical member
  // cannot be found.
  ASSERT_TRUE(Get<CClassLfeg>()->TR_Add(4002, T_LFEG_D()));
  ASSERT_TRUE(Get<CClassLfeg>()->TR_Add(4006, T_LFEG_D()));
  OpenTable();
  EXPECT_EQ(ColumnTexts(CTBPLfeg::ID_MEMBER), (Texts{"0", "0"}));
  // Both rows tie on member 0, so the key decides their order.
  EXPECT_EQ(ColumnTexts(CTBPLfeg::ID_KEY), (Texts{"4002", "4006"}));
  table->SetCurrentCell(1, Col(CTBPLfeg::ID_CONCRETE_INNER));
  EXPECT_FALSE(table->OnCanceledModify());
}

TEST_F(PLfegTest, TheDetailViewGoesByThePartsModelMember) {
  // The 2 opens the table as a detail view, the mode in which rows are filtered by member.
  Open("member_parts_design.json", 2);
  CArray<UINT> membs;
  membs.Add(2002);
  // The filter is given the model member's key 2002, not the physical number 102 that the rows
  // show.
  table->PreFilterRecord(membs);
  EXPECT_EQ(ColumnTexts(CTBPLfeg::ID_KEY), (Texts{"4002", "4003"}));
  CArray<UINT, UINT> shown;
  shown.Add(2002);
  DB()->GetViewCtrl()->SetShownMembs(shown);
  // The record is stored, but part 4007 belongs to beam 104, key 2004, which the model view does
  // not show yet, so no row appears.
  ASSERT_TRUE(Get<CClassLfeg>()->TR_Add(4007, T_LFEG_D()));
  EXPECT_EQ(RowOf(CTBPLfeg::ID_KEY, "4007"), 0u);
  shown.Add(2004);
  DB()->GetViewCtrl()->SetShownMembs(shown);
  // With 2004 now shown, another part of the same beam gets its row as soon as its record arrives.
  ASSERT_TRUE(Get<CClassLfeg>()->TR_Add(4008, T_LFEG_D()));
  EXPECT_NE(RowOf(CTBPLfeg::ID_KEY, "4008"), 0u);
}

}  // namespace
