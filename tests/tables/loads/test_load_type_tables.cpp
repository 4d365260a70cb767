// The slab-load and wall-on-beam tables driven through the grid's events and
// the database. Fixture load_types.json: slabs 31, 32, membrane 33, opening
// slab 34, beams 41, 42, sub-beam 43, line 44, wall 45, column 46 (story
// 2F); slab-load types 1 "SlabLoad_2" (1.5, 2), 2 "SlabLoad_1" (4, 2),
// 3 "Office" (1.5, 2), 4 "office" (0.1 + 0.2, 1/3); slab loads on 31
// (Office) and 33 (office, global Z, projected); beam-wall types 1
// "Partition" (2.5, 3 m), 2 "Parapet" (1.2, automatic), 3 "partition";
// wall loads on 41 (Partition) and 43 (Parapet); beam-load types 1
// "Cladding", 2 "Partition", 3 "cladding", beam loads 1 (41, Cladding,
// automatic height), 2 (41, Partition, 1.2), 3 (42, Cladding, 2.5).
#include <initializer_list>
#include <utility>

#include "CClassLoadAssign.h"
#include "TableHarness.h"
#include "tables/model/loads/CTBBmla.h"
#include "tables/model/loads/CTBBwld.h"
#include "tables/model/loads/CTBSbla.h"

namespace {

using Texts = std::vector<std::string>;
using Cells = std::initializer_list<std::pair<int, const char*>>;

template <class TTable>
struct AssignTest : TableTest<TTable> {
  using TableTest<TTable>::table;
  using TableTest<TTable>::Col;
  using TableTest<TTable>::Cell;
  void SetUp() override { this->Open("load_types.json"); }
  // Each row's texts joined by blanks.
  Texts Rows() {
    Texts out;
    for (ROWCOL r = 1; r <= table->GetRecordRowCount(); ++r) {
      std::string s;
      for (int id = 0; id < TTable::ID_COUNT; ++id) s += (id ? " " : "") + Cell(r, id);
      out.push_back(s);
    }
    return out;
  }
  ROWCOL RowOfMember(const char* no) { return this->RowOf(0, no); }
  BOOL AddRow(Cells cells) {
    const ROWCOL r = table->GetAppendRow();
    for (const auto& [id, text] : cells)
      if (!table->SimulateEdit(r, Col(id), text, FALSE)) return FALSE;
    return table->CommitRecordEdit();
  }
  // A tab-separated line of a row's texts (empty for r = 0) with some changed.
  CString Line(ROWCOL r, Cells changes) {
    std::vector<std::string> cells(table->GetColCount());
    for (int id = 0; id < TTable::ID_COUNT; ++id) cells[Col(id) - 1] = r ? Cell(r, id) : "";
    for (const auto& [id, text] : changes) cells[Col(id) - 1] = text;
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) line += (i ? "\t" : "") + cells[i];
    return CString((line + "\n").c_str());
  }
  std::string Snapshot() { return CModelFile::Write(*this->DB(), nullptr); }
};

using SblaTest = AssignTest<CTBSbla>;
using BwldTest = AssignTest<CTBBwld>;
using BmlaTest = AssignTest<CTBBmla>;

// ---- Slab loads ---------------------------------------------------------------------------

TEST_F(SblaTest, RowsShowTheTypesLoadsAndProjectionFollowsTheDirection) {
  EXPECT_EQ(Rows(), (Texts{"31 2F Normal No Office 1.5 2", "33 2F Global Z Yes office 0.3 0.333333333333333"}));
  EXPECT_FALSE(table->IsEnabledRowCol(RowOfMember("31"), Col(CTBSbla::ID_PROJECTION)));
  EXPECT_TRUE(table->IsEnabledRowCol(RowOfMember("33"), Col(CTBSbla::ID_PROJECTION)));
  // The type list in key order; a new row starts normal, not projected, 0.0.
  const CString list = table->LookupStyleRowCol(1, Col(CTBSbla::ID_TYPENAME)).GetChoiceList();
  EXPECT_EQ(list.str(), "SlabLoad_2\nSlabLoad_1\nOffice\noffice\n");
  EXPECT_EQ(table->GetDefaultColText(CTBSbla::ID_DIRECTION - 1).str(), "Normal");
  EXPECT_EQ(table->GetDefaultColText(CTBSbla::ID_PROJECTION - 1).str(), "No");
  EXPECT_EQ(table->GetDefaultColText(CTBSbla::ID_LL - 1).str(), "0.0");
  // Choosing the global Z direction enables Projection at once.
  const ROWCOL r = RowOfMember("31");
  ASSERT_TRUE(table->SimulateEdit(r, Col(CTBSbla::ID_DIRECTION), "Global Z", FALSE));
  EXPECT_TRUE(table->IsEnabledRowCol(r, Col(CTBSbla::ID_PROJECTION)));
  ASSERT_TRUE(table->CommitRecordEdit()) << table->GetWarningText().str();
  EXPECT_EQ(Get<CClassSbla>()->Find(201)->nDirection, 1);
  // A pasted direction that names neither reads as normal.
  const ROWCOL r33 = RowOfMember("33");
  ASSERT_TRUE(table->PasteTextFromBuffer(Line(r33, {{CTBSbla::ID_DIRECTION, "Sideways"}}), CGXRange(r33, 1)))
      << LastMessage();
  EXPECT_EQ(Get<CClassSbla>()->Find(203)->nDirection, 0);
  EXPECT_EQ(Get<CClassSbla>()->Find(203)->nSltpK, 4u);
}

// A typed pair finds its type (the last of equal ones); a new pair makes
// "SlabLoad_n" and the row shows it, in one save.
TEST_F(SblaTest, ASavedPairFindsItsTypeOrMakesOne) {
  ASSERT_TRUE(AddRow({{CTBSbla::ID_MEMBER, "32"}, {CTBSbla::ID_TYPENAME, "SlabLoad_2"}, {CTBSbla::ID_DL, "1.5"},
                      {CTBSbla::ID_LL, "2"}}))
      << table->GetWarningText().str();
  EXPECT_EQ(Get<CClassSbla>()->Find(202)->nSltpK, 3u);
  EXPECT_EQ(Cell(RowOfMember("32"), CTBSbla::ID_TYPENAME), "Office");
  EXPECT_EQ(Calls("TR_Add", CClassSltp::m_nClassID), 0u);

  const ROWCOL r = RowOfMember("31");
  ASSERT_TRUE(table->SimulateEdit(r, Col(CTBSbla::ID_LL), "2.5", FALSE));
  ASSERT_TRUE(table->CommitRecordEdit()) << table->GetWarningText().str();
  EXPECT_EQ(Calls("TR_Add", CClassSltp::m_nClassID), 1u);
  T_SLTP_D made;
  ASSERT_TRUE(Get<CClassSltp>()->Get(5, made));
  EXPECT_EQ(made.strName.str(), "SlabLoad_3");
  EXPECT_EQ(made.dLL, 2.5);
  EXPECT_EQ(Get<CClassSbla>()->Find(201)->nSltpK, 5u);
  EXPECT_EQ(Rows()[0], "31 2F Normal No SlabLoad_3 1.5 2.5");
  EXPECT_NE(table->LookupStyleRowCol(1, Col(CTBSbla::ID_TYPENAME)).GetChoiceList().Find("SlabLoad_3\n"), -1);
  // The same pair again: the type just made.
  const ROWCOL r33 = RowOfMember("33");
  ASSERT_TRUE(table->SimulateEdit(r33, Col(CTBSbla::ID_DL), "1.5", FALSE));
  ASSERT_TRUE(EditRow(r33, CTBSbla::ID_LL, "2.5")) << table->GetWarningText().str();
  EXPECT_EQ(Get<CClassSbla>()->Find(203)->nSltpK, 5u);
  EXPECT_EQ(Get<CClassSltp>()->GetCount(), 5);
}

// A row whose type needs more digits than its cells show keeps its type
// when saved unchanged, and deleting or re-reading rows makes no type.
TEST_F(SblaTest, SavingAnUnchangedRowKeepsItsType) {
  const ROWCOL r = RowOfMember("33");
  ASSERT_TRUE(EditRow(r, CTBSbla::ID_PROJECTION, "No")) << table->GetWarningText().str();
  EXPECT_EQ(Get<CClassSbla>()->Find(203)->nSltpK, 4u);
  EXPECT_EQ(Get<CClassSbla>()->Find(203)->nProjection, 0);
  // Choosing the type fills in its loads ("%.13g"), and they read back exact.
  const ROWCOL app = table->GetAppendRow();
  ASSERT_TRUE(table->SimulateEdit(app, Col(CTBSbla::ID_TYPENAME), "office", FALSE));
  EXPECT_EQ(Cell(app, CTBSbla::ID_DL), "0.3");
  EXPECT_EQ(Cell(app, CTBSbla::ID_LL), "0.3333333333333");
  ASSERT_TRUE(table->SimulateEdit(app, Col(CTBSbla::ID_MEMBER), "32", FALSE));
  ASSERT_TRUE(table->CommitRecordEdit()) << table->GetWarningText().str();
  EXPECT_EQ(Get<CClassSbla>()->Find(202)->nSltpK, 4u);
  CRowColArray rows;
  rows.Add(RowOfMember("32"));
  ASSERT_TRUE(table->DeleteRecords(rows));
  table->UnitChanged();
  EXPECT_EQ(Get<CClassSltp>()->GetCount(), 4);
}

// Choosing a type rewrites DL and LL only when one differs by more than
// 1e-10.
TEST_F(SblaTest, ChoosingATypeFillsInItsLoadsUnlessTheyAreThere) {
  const ROWCOL app = table->GetAppendRow();
  ASSERT_TRUE(table->SimulateEdit(app, Col(CTBSbla::ID_DL), "1.50000000001", FALSE));
  ASSERT_TRUE(table->SimulateEdit(app, Col(CTBSbla::ID_LL), "2", FALSE));
  ASSERT_TRUE(table->SimulateEdit(app, Col(CTBSbla::ID_TYPENAME), "Office", FALSE));
  EXPECT_EQ(Cell(app, CTBSbla::ID_DL), "1.50000000001");
  ASSERT_TRUE(table->SimulateEdit(app, Col(CTBSbla::ID_TYPENAME), "SlabLoad_1", FALSE));
  EXPECT_EQ(Cell(app, CTBSbla::ID_DL), "4");
  EXPECT_EQ(Cell(app, CTBSbla::ID_LL), "2");
}

// A change of the types refills the list and reloads every row.
TEST_F(SblaTest, ATypeChangeReloadsTheRows) {
  T_SLTP_D t;
  Get<CClassSltp>()->Get(3, t);
  t.strName = "Desk";
  t.dDL = 1.75;
  ASSERT_TRUE(Get<CClassSltp>()->TR_Modify(3, t));
  EXPECT_EQ(Rows()[0], "31 2F Normal No Desk 1.75 2");
  EXPECT_NE(table->LookupStyleRowCol(1, Col(CTBSbla::ID_TYPENAME)).GetChoiceList().Find("Desk\n"), -1);
}

// A paste resolves every row, then adds its new types in one transaction:
// rows with the same new pair share one.
TEST_F(SblaTest, APasteAddsItsNewTypesOnceBeforeItsRows) {
  // Over the last row, and one new row.
  const ROWCOL r33 = RowOfMember("33");
  const CString text = Line(r33, {{CTBSbla::ID_DL, "9"}, {CTBSbla::ID_LL, "2"}}) +
                       Line(0, {{CTBSbla::ID_MEMBER, "32"}, {CTBSbla::ID_DIRECTION, "Normal"},
                                {CTBSbla::ID_PROJECTION, "No"}, {CTBSbla::ID_TYPENAME, "x"}, {CTBSbla::ID_DL, "9"},
                                {CTBSbla::ID_LL, "2"}});
  ASSERT_TRUE(table->PasteTextFromBuffer(text, CGXRange(r33, 1))) << LastMessage();
  EXPECT_EQ(Calls("TR_Add", CClassSltp::m_nClassID), 1u);
  EXPECT_EQ(Get<CClassSltp>()->GetCount(), 5);
  EXPECT_EQ(Get<CClassSbla>()->Find(203)->nSltpK, 5u);
  EXPECT_EQ(Get<CClassSbla>()->Find(202)->nSltpK, 5u);
  EXPECT_EQ(Rows(), (Texts{"31 2F Normal No Office 1.5 2", "32 2F Normal No SlabLoad_3 9 2",
                           "33 2F Global Z Yes SlabLoad_3 9 2"}));
}

// Bad input gets one message and changes nothing: no type is made.
TEST_F(SblaTest, BadInputIsRefusedWithOneMessageAndMakesNoType) {
  const std::string before = Snapshot();
  const struct {
    const char* member;
    std::string message;
  } cases[] = {
      {"45", Msg("IDS_TB_LOAD_NOT_SLAB_TYPE").str()},   // a wall
      {"34", Msg("IDS_TB_LOAD_NOT_SLAB_TYPE").str()},   // an opening slab
      {"9999", "Member 9999 does not exist in the model."},
      {"31", "Member 31 already has a slab load."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.member);
    // A new row, with a pair that would make a type.
    AfxUI::ClearRecords();
    EXPECT_FALSE(AddRow({{CTBSbla::ID_MEMBER, c.member}, {CTBSbla::ID_TYPENAME, "Office"}, {CTBSbla::ID_DL, "7"},
                         {CTBSbla::ID_LL, "7"}}));
    EXPECT_EQ(LastMessage(), c.message);
    table->CancelRecordEdit();
    // A stored row moved there.
    AfxUI::ClearRecords();
    if (std::string(c.member) != "31") {
      EXPECT_FALSE(EditRow(RowOfMember("33"), CTBSbla::ID_MEMBER, c.member));
      EXPECT_EQ(LastMessage(), c.message);
      table->CancelRecordEdit();
    }
  }
  // A moved row is refused where the member has a load.
  AfxUI::ClearRecords();
  EXPECT_FALSE(EditRow(RowOfMember("33"), CTBSbla::ID_MEMBER, "31"));
  EXPECT_EQ(LastMessage(), "Member 31 already has a slab load.");
  table->CancelRecordEdit();
  // A paste refused on one row sends nothing and makes no type.
  AfxUI::ClearRecords();
  const CString text = Line(RowOfMember("31"), {{CTBSbla::ID_DL, "8"}}) +
                       Line(RowOfMember("33"), {{CTBSbla::ID_MEMBER, "45"}});
  EXPECT_FALSE(table->PasteTextFromBuffer(text, CGXRange(RowOfMember("31"), 1)));
  EXPECT_NE(LastMessage().find(Msg("IDS_TB_LOAD_NOT_SLAB_TYPE").str()), std::string::npos) << LastMessage();
  // Empty cells: one message, a line per column.
  AfxUI::ClearRecords();
  EXPECT_FALSE(table->PasteTextFromBuffer(Line(0, {{CTBSbla::ID_MEMBER, "32"}}), CGXRange(3, 1)));
  EXPECT_NE(LastMessage().find(Msg("IDS_TB_SBLA_TypeName").str() + ": " +
                               Msg("IDS_TB_SBLA_has_not_been_entered_").str()),
            std::string::npos)
      << LastMessage();
  EXPECT_EQ(Snapshot(), before);
}

// In tracer mode the load the check follows is red: DL for check modes 0
// and 1, LL for 3, 4 and 16, neither otherwise.
TEST_F(SblaTest, TracerModeColoursTheFollowedLoad) {
  auto red = [&](int id) {
    const CGXStyle st = table->LookupStyleRowCol(1, Col(id));
    return st.GetIncludeTextColor() && st.GetTextColor() == RGB(255, 0, 0);
  };
  EXPECT_FALSE(red(CTBSbla::ID_DL));
  doc->StartTracerMode();
  const struct {
    int mode;
    bool dl, ll;
  } cases[] = {{0, true, false}, {1, true, false}, {3, false, true}, {4, false, true}, {16, false, true}, {2, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    doc->SetCheckMode(c.mode);
    EXPECT_EQ(red(CTBSbla::ID_DL), c.dl);
    EXPECT_EQ(red(CTBSbla::ID_LL), c.ll);
  }
  doc->EndTracerMode();
}

// A row is deleted by the member it showed before the edit.
TEST_F(SblaTest, DeletingARowDeletesTheRecordItShowed) {
  const ROWCOL r = RowOfMember("31");
  ASSERT_TRUE(table->SimulateEdit(r, Col(CTBSbla::ID_MEMBER), "32", FALSE));
  ASSERT_TRUE(table->DeleteRecordOfRow(r));
  EXPECT_FALSE(Get<CClassSbla>()->Exist(201));
  EXPECT_FALSE(Get<CClassSbla>()->Exist(202));
}

// ---- Wall loads on beams ------------------------------------------------------------------

TEST_F(BwldTest, RowsShowTheTypesLoadAndHeight) {
  EXPECT_EQ(Rows(), (Texts{"41 Partition 2.5 3", "43 Parapet 1.2 Auto"}));
  // A type change reloads every row.
  T_BWTP_D t;
  Get<CClassBwtp>()->Get(1, t);
  t.bAutoHeight = 1;
  ASSERT_TRUE(Get<CClassBwtp>()->TR_Modify(1, t));
  EXPECT_EQ(Rows()[0], "41 Partition 2.5 Auto");
}

// Names are exact: "partition" is a type of its own, "PARTITION" none.
TEST_F(BwldTest, NamesMatchExactlyAndBeamLineAndSubBeamTakeWalls) {
  ASSERT_TRUE(AddRow({{CTBBwld::ID_MEMBER, "42"}, {CTBBwld::ID_TYPENAME, "partition"}}))
      << table->GetWarningText().str();
  ASSERT_TRUE(AddRow({{CTBBwld::ID_MEMBER, "44"}, {CTBBwld::ID_TYPENAME, "Parapet"}})) << table->GetWarningText().str();
  EXPECT_EQ(Rows(), (Texts{"41 Partition 2.5 3", "42 partition 2 2.8", "43 Parapet 1.2 Auto", "44 Parapet 1.2 Auto"}));
}

TEST_F(BwldTest, BadInputIsRefusedWithOneMessageAndChangesNothing) {
  const std::string before = Snapshot();
  const std::string wrong = Msg("IDS_TB_BWLD_Wrong_MemberType").str();
  const struct {
    const char *member, *type;
    std::string message;
  } cases[] = {
      {"45", "Partition", wrong},   // a wall
      {"46", "Partition", wrong},   // a column
      {"9999", "Partition", "Member 9999 does not exist in the model."},
      {"43", "Partition", "Member 43 already has a load of this kind."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.member);
    AfxUI::ClearRecords();
    EXPECT_FALSE(AddRow({{CTBBwld::ID_MEMBER, c.member}, {CTBBwld::ID_TYPENAME, c.type}}));
    EXPECT_EQ(LastMessage(), c.message);
    table->CancelRecordEdit();
    AfxUI::ClearRecords();
    const ROWCOL r = RowOfMember("41");
    EXPECT_FALSE(table->SimulateEdit(r, Col(CTBBwld::ID_MEMBER), c.member, FALSE) &&
                 table->SimulateEdit(r, Col(CTBBwld::ID_TYPENAME), c.type, FALSE) && table->CommitRecordEdit());
    EXPECT_EQ(LastMessage(), c.message);
    table->CancelRecordEdit();
  }
  // A pasted name that is no type, and one differing only in case.
  for (const char* name : {"Wall", "PARTITION"}) {
    AfxUI::ClearRecords();
    const ROWCOL r = RowOfMember("41");
    EXPECT_FALSE(table->PasteTextFromBuffer(Line(r, {{CTBBwld::ID_TYPENAME, name}}), CGXRange(r, 1)));
    EXPECT_NE(LastMessage().find(Msg("IDS_TB_BWLD_TypeName").str() + ": \"" + name + "\" is not one of the choices."),
              std::string::npos)
        << LastMessage();
  }
  // A pasted row must give the Height it only shows.
  AfxUI::ClearRecords();
  EXPECT_FALSE(
      table->PasteTextFromBuffer(Line(RowOfMember("41"), {{CTBBwld::ID_HEIGHT, ""}}), CGXRange(RowOfMember("41"), 1)));
  EXPECT_NE(LastMessage().find(Msg("IDS_TB_BWLD_Height").str() + ": " + Msg("IDS_TB_has_not_been_entered").str()),
            std::string::npos)
      << LastMessage();
  EXPECT_EQ(Snapshot(), before);
}

// ---- Beam loads ---------------------------------------------------------------------------

TEST_F(BmlaTest, RowsFollowMemberThenTypeAndAutomaticHeightsDisableHeight) {
  EXPECT_EQ(Rows(), (Texts{"1 41 Cladding 1 0", "2 41 Partition 0 1.2", "3 42 Cladding 0 2.5"}));
  EXPECT_TRUE(table->IsHiddenByIntend(Col(CTBBmla::ID_KEY)));
  EXPECT_EQ(table->GetRowHeight(0), 36);
  EXPECT_FALSE(table->IsEnabledRowCol(1, Col(CTBBmla::ID_HEIGHT)));
  EXPECT_TRUE(table->IsEnabledRowCol(2, Col(CTBBmla::ID_HEIGHT)));
  // The list in the reverse of key order.
  EXPECT_EQ(table->LookupStyleRowCol(1, Col(CTBBmla::ID_TYPE)).GetChoiceList().str(), "cladding\nPartition\nCladding\n");
  // Ticking AutoHeight disables Height (its value kept), unticking enables it.
  ASSERT_TRUE(table->SimulateCheckBoxClick(2, Col(CTBBmla::ID_AUTOHEIGHT)));
  EXPECT_FALSE(table->IsEnabledRowCol(2, Col(CTBBmla::ID_HEIGHT)));
  ASSERT_TRUE(table->CommitRecordEdit()) << table->GetWarningText().str();
  EXPECT_EQ(Get<CClassBmla>()->Find(2)->bAutoHeight, 1);
  EXPECT_EQ(Get<CClassBmla>()->Find(2)->dHeight, 1.2);
  EXPECT_FALSE(table->IsEnabledRowCol(RowOf(CTBBmla::ID_KEY, "2"), Col(CTBBmla::ID_HEIGHT)));
  ASSERT_TRUE(table->SimulateCheckBoxClick(1, Col(CTBBmla::ID_AUTOHEIGHT)));
  EXPECT_TRUE(table->IsEnabledRowCol(1, Col(CTBBmla::ID_HEIGHT)));
}

// Names match ignoring case, the first type in key order winning; a member
// may carry several assignments, each under the key the database gives.
TEST_F(BmlaTest, PastedNamesIgnoreCaseAndAMemberTakesSeveral) {
  const ROWCOL app = table->GetAppendRow();
  const CString text =
      Line(0, {{CTBBmla::ID_MEMBER, "42"}, {CTBBmla::ID_TYPE, "PARTITION"}, {CTBBmla::ID_AUTOHEIGHT, "0"},
               {CTBBmla::ID_HEIGHT, "3"}}) +
      Line(0, {{CTBBmla::ID_MEMBER, "42"}, {CTBBmla::ID_TYPE, "cladding"}, {CTBBmla::ID_AUTOHEIGHT, "1"},
               {CTBBmla::ID_HEIGHT, "0"}});
  ASSERT_TRUE(table->PasteTextFromBuffer(text, CGXRange(app, 1))) << LastMessage();
  EXPECT_EQ(Get<CClassBmla>()->Find(4)->nBltpK, 2u);
  EXPECT_EQ(Get<CClassBmla>()->Find(5)->nBltpK, 1u);
  EXPECT_EQ(Get<CClassBmla>()->GetKeysOfMemb(212), (std::vector<UINT>{3, 4, 5}));
  EXPECT_EQ(Rows(), (Texts{"1 41 Cladding 1 0", "2 41 Partition 0 1.2", "3 42 Cladding 0 2.5", "5 42 Cladding 1 0",
                           "4 42 Partition 0 3"}));
}

// A change of the types refills the list and reloads every row; the list
// keeps its entries when the last type goes.
TEST_F(BmlaTest, ATypeChangeReloadsTheRowsAndTheLastTypeLeavesTheList) {
  T_BLTP_D t;
  Get<CClassBltp>()->Get(1, t);
  t.strName = "Glass";
  ASSERT_TRUE(Get<CClassBltp>()->TR_Modify(1, t));
  EXPECT_EQ(Rows()[0], "1 41 Glass 1 0");
  EXPECT_EQ(table->LookupStyleRowCol(1, Col(CTBBmla::ID_TYPE)).GetChoiceList().str(), "cladding\nPartition\nGlass\n");
  CArray<UINT, UINT> keys;
  for (UINT k : {1u, 2u, 3u}) keys.Add(k);
  ASSERT_TRUE(Get<CClassBmla>()->TR_Del(keys));
  ASSERT_TRUE(Get<CClassBltp>()->TR_Del(keys));
  EXPECT_EQ(table->GetRecordRowCount(), 0u);
  EXPECT_EQ(table->LookupStyleRowCol(table->GetAppendRow(), Col(CTBBmla::ID_TYPE)).GetChoiceList().str(),
            "cladding\nPartition\nGlass\n");
}

TEST_F(BmlaTest, BadInputIsRefusedWithOneMessageAndChangesNothing) {
  const std::string before = Snapshot();
  AfxUI::ClearRecords();
  EXPECT_FALSE(EditRow(2, CTBBmla::ID_MEMBER, "9999"));
  EXPECT_EQ(LastMessage(), "Member 9999 does not exist in the model.");
  table->CancelRecordEdit();
  const struct {
    int id;
    const char* text;
    std::string message;
  } cases[] = {
      {CTBBmla::ID_MEMBER, "9999", "Member 9999 does not exist in the model."},
      {CTBBmla::ID_TYPE, "Roof", Msg("IDS_TB_BMLA_BeamLoadType").str() + ": \"Roof\" is not one of the choices."},
      {CTBBmla::ID_HEIGHT, "abc", Msg("IDS_TB_INVALID_REAL_NUMBER").str()},
      {CTBBmla::ID_TYPE, "", Msg("IDS_TB_BMLA_BeamLoadType").str() + ": " + Msg("IDS_TB_has_not_been_entered").str()},
      {CTBBmla::ID_AUTOHEIGHT, "",
       Msg("IDS_TB_BMLA_AutoHeight").str() + ": " + Msg("IDS_TB_has_not_been_entered").str()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    AfxUI::ClearRecords();
    EXPECT_FALSE(table->PasteTextFromBuffer(Line(2, {{c.id, c.text}}), CGXRange(2, 1)));
    EXPECT_NE(LastMessage().find(c.message), std::string::npos) << LastMessage();
  }
  EXPECT_EQ(Snapshot(), before);
}

}  // namespace
