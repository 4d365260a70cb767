// The member end offset and surface spring tables, driven through the
// grid's events and the database. model_basic.json: columns 101 (key 2001),
// 102 (2002), 119 (2019); beams 103 (2003), 104 (2004); wall 105 (2005);
// sub-beam 109 (2009); slabs 113 (2013), 114 (2014).
#include <cstring>

#include "afxui.h"
#include "CDBHint.h"
#include "tables/model/boundaries/CTBOffs.h"
#include "tables/model/boundaries/CTBSspt.h"
#include "TableHarness.h"

namespace {

using Texts = std::vector<std::string>;

// The references are member keys such as 2002, not the numbers the table shows. A ref2 of 0 stands
// for no second member.
T_OFFS_D ByMembers(UINT ref1, int direction, UINT ref2 = 0) {
  T_OFFS_D o;
  o.nType = 0;
  o.nRefMemb1 = ref1;
  o.nRefMemb2 = ref2;
  o.nDirection = direction;
  return o;
}

// The J end switch is derived from the value: 0.3 turns it on, 0.0 leaves it off. A record whose J
// end is in use with an offset of 0 cannot be built with this helper.
T_OFFS_D ByValues(double i1, double j1, double vertical) {
  T_OFFS_D o;
  o.nType = 1;
  o.dIEnd1 = i1;
  o.dJEnd1 = j1;
  o.nUseJEnd = j1 != 0.0;
  o.dVertOffset = vertical;
  return o;
}

struct OffsTest : TableTest<CTBOffs> {
  CClassOffs* Offs() { return Get<CClassOffs>(); }
  // Column 101 by reference to column 102 (direction 3), beam 103 by values.
  void OpenWithOffsets(int nRunMode = 0) {
    // The records go in before the table opens, so both rows are there from the start. They are
    // stored under the member keys 2001 and 2003, while the rows are found by the member numbers
    // 101 and 103.
    Load("model_basic.json");
    ASSERT_TRUE(Offs()->LoadRecord(2001, ByMembers(2002, 3)));
    ASSERT_TRUE(Offs()->LoadRecord(2003, ByValues(0.25, 0.3, -0.1)));
    OpenTable(nRunMode);
  }
  BOOL Enabled(ROWCOL r, int id) { return table->IsEnabledRowCol(r, Col(id)); }
  CString Choices(ROWCOL r, int id) { return table->LookupStyleRowCol(r, Col(id)).GetChoiceList(); }
  // Lists the open cells of a row as the grid reports them, from the first reference member to the
  // display-only box. Each id is followed by a space, so the expected texts end with one too.
  std::string OpenIds(ROWCOL r) {
    std::string s;
    for (int id = tboffs::REF1; id <= tboffs::DISPLAY_ONLY; ++id)
      if (Enabled(r, id)) s += std::to_string(id) + " ";
    return s;
  }
};

TEST_F(OffsTest, RowsShowTheirCellsByKindAndTypeAndTheCheckBoxesSwitchThem) {
  OpenWithOffsets();
  EXPECT_EQ(ColumnTexts(CTBOffs::ID_MEMBER), (Texts{"101", "103"}));
  const ROWCOL col = RowOf(CTBOffs::ID_MEMBER, "101"), beam = RowOf(CTBOffs::ID_MEMBER, "103");
  EXPECT_EQ(Cell(col, CTBOffs::ID_KIND), Msg("IDS_TB_OFFS_COLM").str());
  EXPECT_EQ(Cell(col, CTBOffs::ID_REF1), "102");
  EXPECT_EQ(Cell(col, CTBOffs::ID_DIRECTION), Msg("IDS_TB_PSYPSZ").str());
  // The row is by reference members, so its value cells are closed, and a closed cell shows 0.
  EXPECT_EQ(Cell(col, CTBOffs::ID_I_END1), "0");
  // 4 is the first reference member, 5 the second member's check box, 7 the direction and 14 the
  // display-only box. Cell 6, the second member, stays out until its box is checked.
  EXPECT_EQ(OpenIds(col), "4 5 7 14 ");
  EXPECT_EQ(Cell(beam, CTBOffs::ID_I_END1), "0.25");
  EXPECT_EQ(Cell(beam, CTBOffs::ID_J_END1), "0.3");
  EXPECT_EQ(Cell(beam, CTBOffs::ID_REF1), "0");
  EXPECT_EQ(OpenIds(beam), "8 10 11 13 14 ");

  // The box's events come before its value changes; the cells follow the
  // value it ends with.
  ASSERT_TRUE(table->SimulateCheckBoxClick(col, Col(CTBOffs::ID_USE_REF2)));
  EXPECT_EQ(OpenIds(col), "4 5 6 7 14 ");
  // A real member is entered first, so that the 0 expected after the next click can only come from
  // closing the cell.
  ASSERT_TRUE(table->SimulateEdit(col, Col(CTBOffs::ID_REF2), "119", FALSE));
  ASSERT_TRUE(table->SimulateCheckBoxClick(col, Col(CTBOffs::ID_USE_REF2)));
  EXPECT_EQ(OpenIds(col), "4 5 7 14 ");
  EXPECT_EQ(Cell(col, CTBOffs::ID_REF2), "0");
  // The column's row is saved here, before the edit of the beam's row begins.
  ASSERT_TRUE(table->CommitRecordEdit());

  ASSERT_TRUE(table->SimulateCheckBoxClick(beam, Col(CTBOffs::ID_USE_J_END)));
  EXPECT_EQ(OpenIds(beam), "8 10 13 14 ");
  EXPECT_EQ(Cell(beam, CTBOffs::ID_J_END1), "0");
  ASSERT_TRUE(table->CommitRecordEdit());
  T_OFFS_D o;
  // Reads the record back, because the cells alone would not show that the cleared switch and the
  // zeroed J end were stored.
  ASSERT_TRUE(Offs()->Get(2003, o));
  EXPECT_EQ(o.nUseJEnd, 0);
  EXPECT_EQ(o.dJEnd1, 0.0);
  EXPECT_EQ(o.dIEnd1, 0.25);
}

TEST_F(OffsTest, TheDirectionListFollowsTheFirstReferenceMember) {
  OpenWithOffsets();
  const ROWCOL r = RowOf(CTBOffs::ID_MEMBER, "101");
  // Columns 101 and 102 together give the long list, and this item is found only there; the list
  // for other members is compared in full below.
  EXPECT_NE(Choices(r, CTBOffs::ID_DIRECTION).Find(Msg("IDS_TB_MNYMNZ")), -1);
  // A beam as first reference member: Left and Right, and the stored 3
  // names none of them.
  ASSERT_TRUE(table->SimulateEdit(r, Col(CTBOffs::ID_REF1), "103", FALSE));
  // Each item is closed by a line break, the last one included.
  EXPECT_EQ(Choices(r, CTBOffs::ID_DIRECTION), Msg("IDS_TB_OFFS_Left") + "\n" + Msg("IDS_TB_OFFS_Right") + "\n");
  // The typed 103 has to be dropped before the record is changed through the database, or the row
  // would still be in edit when the update arrives.
  table->SimulateCancel();
  table->SimulateCancel();
  // The same pair now comes from the database: beam 103 as reference with direction 3 stored. That
  // value has no item in the Left and Right list, so the cell stays empty instead of showing a
  // wrong direction.
  ASSERT_TRUE(Offs()->TR_Modify(2001, ByMembers(2003, 3)));
  EXPECT_EQ(Cell(RowOf(CTBOffs::ID_MEMBER, "101"), CTBOffs::ID_DIRECTION), "");
}

// The member number picks the key of the record, so editing it is a move: the offset leaves key
// 2003 and appears under 2004 with its values intact.
TEST_F(OffsTest, ANewMemberNumberMovesTheRecordOrIsRefusedWithAMessage) {
  OpenWithOffsets();
  ROWCOL r = RowOf(CTBOffs::ID_MEMBER, "103");
  ASSERT_TRUE(EditRow(r, CTBOffs::ID_MEMBER, "104")) << table->GetWarningText().str();
  EXPECT_FALSE(Offs()->Exist(2003));
  T_OFFS_D o;
  ASSERT_TRUE(Offs()->Get(2004, o));
  EXPECT_EQ(o.dIEnd1, 0.25);
  EXPECT_EQ(ColumnTexts(CTBOffs::ID_MEMBER), (Texts{"101", "104"}));

  // Onto a member that has an offset: the model refuses, the user is told.
  r = RowOf(CTBOffs::ID_MEMBER, "104");
  // Member 101 already holds an offset under key 2001. The refusal must leave both records alone:
  // the source still exists, and the target keeps its own reference to 2002.
  EXPECT_FALSE(EditRow(r, CTBOffs::ID_MEMBER, "101"));
  EXPECT_NE(table->GetWarningText().Find("101"), -1) << table->GetWarningText().str();
  EXPECT_TRUE(Offs()->Exist(2004));
  ASSERT_TRUE(Offs()->Get(2001, o));
  EXPECT_EQ(o.nRefMemb1, 2002u);
}

// Cells show member numbers while records hold keys. Saving any cell of a row turns the shown
// numbers back into keys, which would lose the reference if the old number were used.
TEST_F(OffsTest, AfterARenumberingSavingARowKeepsItsReferenceMembers) {
  OpenWithOffsets();
  T_MEMB_D m;
  ASSERT_TRUE(Get<CClassMemb>()->Get(2002, m));
  // Only the number changes, from 102 to 900; the key stays 2002, and so does the reference stored
  // in the offset of member 101.
  m.nNo = 900;
  ASSERT_TRUE(Get<CClassMemb>()->TR_Modify(2002, m));
  const ROWCOL r = RowOf(CTBOffs::ID_MEMBER, "101");
  EXPECT_EQ(Cell(r, CTBOffs::ID_REF1), "900");
  // Edits another cell on purpose: the reference is not touched by the user, yet the whole row is
  // written, and 900 must be read back as key 2002.
  ASSERT_TRUE(EditRow(r, CTBOffs::ID_DIRECTION, Msg("IDS_TB_MNY"))) << table->GetWarningText().str();
  T_OFFS_D o;
  ASSERT_TRUE(Offs()->Get(2001, o));
  EXPECT_EQ(o.nRefMemb1, 2002u);
  EXPECT_EQ(o.nDirection, 4);
}

TEST_F(OffsTest, RowsAreCheckedByTheirOwnMemberAndTypeBeforeAnythingIsSent) {
  OpenWithOffsets();
  // The whole model as text. Comparing it after the refused rows catches a change to any record it
  // writes, not just to the offsets.
  const std::string before = CModelFile::Write(*DB(), nullptr);
  // The fifteen fields of a row run in column order: member, two left blank, offset type, first
  // reference, second reference switch, second reference, direction, then five end offset fields,
  // the vertical offset and the display-only box.
  struct Case {
    const char* row;
    std::string expect;  // a part of the message
  } cases[] = {
      // A reference member that names no member.
      {"102\t\t\tRTYPE\t9999\t0\t0\tDIR\t0\t0\t0\t0\t0\t0\t0", "9999"},
      // A pasted direction outside the row's own list (a column and a column).
      {"102\t\t\tRTYPE\t101\t0\t0\tLeft\t0\t0\t0\t0\t0\t0\t0", "Left"},
      // An offset type that is neither item.
      {"104\t\t\tSideways\t0\t0\t0\t\t0\t0\t0\t0\t0\t0\t0", "Sideways"},
  };
  for (const Case& c : cases) {
    std::string row = c.row;
    // RTYPE and DIR are placeholders for item texts that come from the message table. A row
    // without one of them, such as the one with Sideways, passes through unchanged.
    for (auto [from, to] : {std::pair<std::string, std::string>{"RTYPE", Msg("IDS_TB_OFFS_RefMembNo").str()},
                            {"DIR", Msg("IDS_TB_MNY").str()}})
      if (size_t at = row.find(from); at != std::string::npos) row.replace(at, from.size(), to);
    SCOPED_TRACE(row);
    // Clears what earlier cases left, so that the message checked below belongs to this paste.
    AfxUI::ClearRecords();
    EXPECT_FALSE(table->PasteRecordsText(row.c_str(), table->GetAppendRow(), 1));
    EXPECT_NE(LastMessage().find(c.expect), std::string::npos) << LastMessage();
  }
  // A row whose offset type is cleared: its not-entered line.
  EXPECT_FALSE(EditRow(RowOf(CTBOffs::ID_MEMBER, "103"), CTBOffs::ID_TYPE, ""));
  EXPECT_EQ(table->GetWarningText(), Msg("IDS_TB_OffsetType") + ": " + Msg("IDS_TB_has_not_been_entered"));
  // Gives up the refused edit, so that the grid holds no pending row when the next paste starts.
  table->SimulateCancel();
  table->SimulateCancel();
  EXPECT_EQ(CModelFile::Write(*DB(), nullptr), before);

  // The same row's own member decides: column 102 with two reference
  // members, pasted while the current cell is on the beam's row.
  table->SetCurrentCell(RowOf(CTBOffs::ID_MEMBER, "103"), Col(CTBOffs::ID_MEMBER));
  std::string good = "102\t\t\t" + Msg("IDS_TB_OFFS_RefMembNo").str() + "\t101\t1\t119\t" + Msg("IDS_TB_MNY").str() +
                     "\t0\t0\t0\t0\t0\t0\t0";
  ASSERT_TRUE(table->PasteRecordsText(good.c_str(), table->GetAppendRow(), 1)) << LastMessage();
  T_OFFS_D o;
  // The pasted numbers arrive as keys: 101 becomes 2001 and 119 becomes 2019.
  ASSERT_TRUE(Offs()->Get(2002, o));
  EXPECT_EQ(o.nRefMemb1, 2001u);
  EXPECT_EQ(o.nRefMemb2, 2019u);
  EXPECT_EQ(o.nDirection, 4);
}

TEST_F(OffsTest, TheFinishingHintClosesItsViewAndTheTableEndsTheTracing) {
  OpenWithOffsets();
  doc->StartTracerMode();
  doc->SetCheckMode(CTBOffs::kOffsetCheckMode);
  // Counted before the hint is sent, so the final check asks for exactly one more end of tracing,
  // neither none nor two.
  const int nEnded = doc->GetTracerEndCount();
  CDBFinishHint hint;
  hint.m_strText = "FINISH_BNDR_OFFS_TABLE";
  doc->UpdateAllViews(nullptr, 38, &hint);
  // The hint has closed the view, so the fixture's pointer must not be used again, not even during
  // clean-up.
  table = nullptr;
  CloseViews();
  EXPECT_EQ(doc->GetTracerEndCount(), nEnded + 1);
}

struct SsptTest : TableTest<CTBSspt> {
  CClassSspt* Sspt() { return Get<CClassSspt>(); }
  // Both records carry values that do not apply to their conversion, such as the link length of
  // the support and the Ky of the link. They are there to prove that such values are neither shown
  // nor kept.
  void OpenWithSprings() {
    Load("model_basic.json");
    T_SSPT_D support;
    support.nConv = 0;
    support.dKxOrModulus = 100.0;
    support.dKy = 200.0;
    support.dKz = 300.0;
    support.dLinkLength = 9.0;   // not shown: does not apply
    support.nTensOnly = 1;
    ASSERT_TRUE(Sspt()->LoadRecord(2013, support));
    T_SSPT_D link;
    link.nConv = 1;
    link.nMemType = 1;
    link.dWidth = 0.4;
    // The same field serves two columns: it shows as Kx for the support, 100, and as the modulus
    // for the link, 20000.
    link.dKxOrModulus = 20000.0;
    link.dKy = 5.0;
    link.nDirection = 3;
    link.dLinkLength = 0.5;
    link.nCompOnly = 1;
    ASSERT_TRUE(Sspt()->LoadRecord(2014, link));
    OpenTable();
  }
  BOOL Enabled(ROWCOL r, int id) { return table->IsEnabledRowCol(r, Col(id)); }
};

TEST_F(SsptTest, CellsFollowTheConversionAndTheMemberTypeAndShowZeroWhenClosed) {
  OpenWithSprings();
  EXPECT_EQ(table->GetRowHeight(0), CTBSspt::kHeaderHeight);
  const ROWCOL sup = RowOf(CTBSspt::ID_MEMBER, "113"), link = RowOf(CTBSspt::ID_MEMBER, "114");
  // One text for each column from ID_WIDTH to ID_COMP_ONLY in grid order: width, Kx, Ky, Kz,
  // direction, modulus, link length, tension only, compression only. The loop indexes by id minus
  // ID_WIDTH, so a new column in between needs an entry in both lists.
  const Texts supTexts = {"0", "100", "200", "300", "0", "0", "0", "0", "0"};
  const Texts linkTexts = {"0.4", "0", "0", "0", Msg("IDS_TB_SSPT_UCS_XM").str(), "20000", "0.5", "0", "1"};
  for (int id = CTBSspt::ID_WIDTH; id <= CTBSspt::ID_COMP_ONLY; ++id) {
    SCOPED_TRACE(id);
    const size_t i = (size_t)(id - CTBSspt::ID_WIDTH);
    EXPECT_EQ(Cell(sup, id), supTexts[i]);
    EXPECT_EQ(Cell(link, id), linkTexts[i]);
    // The support opens just its three stiffnesses. The link is the other way round: width, then
    // everything from the direction on.
    EXPECT_EQ(Enabled(sup, id), id >= CTBSspt::ID_KX && id <= CTBSspt::ID_KZ);
    EXPECT_EQ(Enabled(link, id), id == CTBSspt::ID_WIDTH || id >= CTBSspt::ID_DIRECTION);
  }

  // Saving the support row stores 0 for what does not apply to it.
  ASSERT_TRUE(EditRow(sup, CTBSspt::ID_KY, "250")) << table->GetWarningText().str();
  T_SSPT_D r;
  ASSERT_TRUE(Sspt()->Get(2013, r));
  EXPECT_EQ(r.dKy, 250.0);
  EXPECT_EQ(r.dKxOrModulus, 100.0);
  EXPECT_EQ(r.dLinkLength, 0.0);
  EXPECT_EQ(r.nTensOnly, 0);

  // Planar closes the width and sets it to 0.
  ASSERT_TRUE(EditRow(link, CTBSspt::ID_MEM_TYPE, Msg("IDS_TB_SSPT_PLANER")));
  ASSERT_TRUE(Sspt()->Get(2014, r));
  EXPECT_EQ(r.dWidth, 0.0);
  EXPECT_EQ(r.dKxOrModulus, 20000.0);
}

TEST_F(SsptTest, TensionOnlyAndCompressionOnlyExcludeEachOther) {
  OpenWithSprings();
  const ROWCOL link = RowOf(CTBSspt::ID_MEMBER, "114");
  // The link starts as compression only, so checking tension has to clear the other box at once,
  // before the row is saved. The second click goes the opposite way.
  ASSERT_TRUE(table->SimulateCheckBoxClick(link, Col(CTBSspt::ID_TENS_ONLY)));
  EXPECT_EQ(Cell(link, CTBSspt::ID_TENS_ONLY), "1");
  EXPECT_EQ(Cell(link, CTBSspt::ID_COMP_ONLY), "0");
  ASSERT_TRUE(table->SimulateCheckBoxClick(link, Col(CTBSspt::ID_COMP_ONLY)));
  EXPECT_EQ(Cell(link, CTBSspt::ID_TENS_ONLY), "0");
  ASSERT_TRUE(table->CommitRecordEdit());
  T_SSPT_D r;
  ASSERT_TRUE(Sspt()->Get(2014, r));
  EXPECT_EQ(r.nTensOnly, 0);
  EXPECT_EQ(r.nCompOnly, 1);
}

TEST_F(SsptTest, BadRowsAreRefusedWithOneMessage) {
  OpenWithSprings();
  const std::string before = CModelFile::Write(*DB(), nullptr);
  const std::string gen = Msg("IDS_TB_SSPT_GENLINK").str(), plan = Msg("IDS_TB_SSPT_PLANER").str();
  // Row fields in order: member, conversion, member type, width, Kx, Ky, Kz, direction, modulus,
  // link length, tension only, compression only. Each row has one fault, so the expected text
  // names the check that refused it.
  struct Case {
    std::string row;
    std::string expect;
  } cases[] = {
      // General links need a direction; "0" names none.
      {"109\t" + gen + "\t" + plan + "\t0\t0\t0\t0\t0\t100\t0.5\t0\t1", Msg("IDS_TB_SSPT_Direction").str()},
      {"\t" + gen + "\t" + plan + "\t0\t0\t0\t0\t" + Msg("IDS_TB_SSPT_NormalP").str() + "\t100\t0.5\t0\t1",
       Msg("IDS_TB_Member").str()},
      {"9999\t" + Msg("IDS_TB_SSPT_SUPPORT").str() + "\t" + plan + "\t0\t1\t1\t1\t0\t0\t0\t0\t0", "9999"},
      {"109\tSoil\t" + plan + "\t0\t1\t1\t1\t0\t0\t0\t0\t0", "Soil"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    AfxUI::ClearRecords();
    EXPECT_FALSE(table->PasteRecordsText(c.row.c_str(), table->GetAppendRow(), 1));
    EXPECT_NE(LastMessage().find(c.expect), std::string::npos) << LastMessage();
  }
  EXPECT_EQ(CModelFile::Write(*DB(), nullptr), before);
}

// Every member boundary table loses the row of a member the update deleted.
struct AllBoundaryTables : TableHarness {};

TEST_F(AllBoundaryTables, AMemberDeletedInAnUpdateTakesItsRows) {
  Load("model_basic.json");
  T_FRLS_D frls;
  // Exactly twelve characters are copied, without a terminating null; the flags are a fixed run of
  // characters, not a string.
  std::memcpy(frls.szFlag, "111111111111", 12);
  T_SRLS_D srls;
  std::memcpy(srls.szFlag, "111", 3);
  ASSERT_TRUE(Get<CClassFrls>()->LoadRecord(2009, frls));
  ASSERT_TRUE(Get<CClassSrls>()->LoadRecord(2009, srls));
  ASSERT_TRUE(Get<CClassOffs>()->LoadRecord(2009, ByValues(0.1, 0.0, 0.0)));
  ASSERT_TRUE(Get<CClassSspt>()->LoadRecord(2009, T_SSPT_D()));
  std::vector<CTBCommonWnd*> tables;
  // All four tables stay open together, so the one deletion below has to reach each of them.
  // Column 0 holds the member number.
  for (const char* cls : {"CTBFrls", "CTBSrls", "CTBOffs", "CTBSspt"}) {
    tables.push_back(OpenClass(cls, 0));
    ASSERT_NE(tables.back(), nullptr) << cls;
    EXPECT_EQ(ColumnTexts(*tables.back(), 0), (Texts{"109"})) << cls;
  }
  // Only the member is deleted here. The rows have to go as a consequence of that update, without
  // a call on the boundary records themselves.
  ASSERT_TRUE(Get<CClassMemb>()->TR_Del(2009));
  for (CTBCommonWnd* t : tables) EXPECT_TRUE(ColumnTexts(*t, 0).empty());
}

}  // namespace
