// The nodal-load, imposed-displacement and nodal-mass tables driven as a
// user drives them, through the grid's events and the database. Fixture
// node_loads.json: nodes 101-106 numbered 3, 1, 2, 6, 5, 4 (101-103 at 1F,
// 104-106 at 2F; 101 and 104 carry a column); cases 1 DL (D), 2 LL (L),
// 3 WX (W), 4 TMP (T), 5 SET (D); loads 1 (node 2, DL), 2 (1, WX), 3 (2, LL),
// 4 (5, WX), 5 (4, DL); displacements 1 (node 5, no case, "001000"), 2 and
// 3 (node 2, SET), 4 (node 1, DL, "000001"); masses of nodes 1, 5, 4.
#include <functional>
#include <initializer_list>
#include <utility>

#include "tables/model/loads/CTBPmas.h"
#include "tables/model/loads/CTBPtld.h"
#include "tables/model/loads/CTBSdsp.h"
#include "TableHarness.h"

namespace {

using Texts = std::vector<std::string>;
using Cells = std::initializer_list<std::pair<int, const char*>>;

// Drives the nodal-load, imposed-displacement and nodal-mass tables through simulated typing,
// pasting and database changes, then compares the rows shown with the records stored. The template
// holds what the three fixtures share: it opens the model before each test, flattens rows to
// strings, builds paste lines and changes nodes or load cases behind the table's back. Each
// derived fixture adds its own row summary and a lookup from a key or node number to a row. Rows
// move when records change, so tests look them up again after an edit instead of keeping the old
// row number.
template <class TTable>
struct NodeLoadTest : TableTest<TTable> {
  using TableTest<TTable>::table;
  void SetUp() override { this->Open("node_loads.json"); }
  // Each record row's texts of these columns, blank-separated.
  Texts Rows(std::initializer_list<int> ids) { return RowsOf(*table, ids); }
  // Static and taking the window as a parameter, so that a test can also read tables other than
  // its own fixture's, as the node deletion test does.
  static Texts RowsOf(CTBCommonWnd& t, std::initializer_list<int> ids) {
    Texts out;
    for (ROWCOL r = 1; r <= t.GetRecordRowCount(); ++r) {
      std::string line;
      // The separator depends on the text so far, not on the column: a first cell with no text
      // leaves no leading blank ("" then "5" gives "5"), while a later empty cell leaves a
      // trailing one ("6" then "" gives "6 ").
      for (int id : ids) line += (line.empty() ? "" : " ") + TableHarness::Cell(t, r, id);
      out.push_back(line);
    }
    return out;
  }
  // Types texts into a row (the append row when r is 0) and commits it.
  BOOL EditCells(ROWCOL r, Cells cells) {
    // Row numbers start at 1, which leaves 0 free to stand for the append row.
    if (r == 0) r = table->GetAppendRow();
    // Cells are typed in the order given, so a column named twice ends with its later text. A
    // refused cell stops here with nothing committed; the caller then has to cancel the edit
    // before going on.
    for (const auto& [id, text] : cells)
      if (!table->SimulateEdit(r, this->Col(id), text, FALSE)) return FALSE;
    return table->CommitRecordEdit();
  }
  // A tab-separated line of a row's texts (empty ones for r 0) with some
  // changed.
  CString Line(ROWCOL r, Cells changes) {
    // Cells are placed by grid position, not by column id: Col() counts from 1, the vector from 0.
    // A column without an id stays empty but still takes its place in the line.
    std::vector<std::string> cells(table->GetColCount());
    for (int id = 0; id < TTable::ID_COUNT; ++id) cells[this->Col(id) - 1] = r ? this->Cell(r, id) : "";
    for (const auto& [id, text] : changes) cells[this->Col(id) - 1] = text;
    std::string line;
    // The tab depends on the index, so empty cells keep their tabs and later texts stay under
    // their columns.
    for (size_t i = 0; i < cells.size(); ++i) line += (i ? "\t" : "") + cells[i];
    // The closing newline lets several lines be joined with + into one multi-row paste.
    return CString((line + "\n").c_str());
  }
  // Gives one digit per column in the order asked, the same form as a displacement's flag, so the
  // two can be compared as strings.
  std::string Enabled(ROWCOL r, std::initializer_list<int> ids) {
    std::string s;
    for (int id : ids) s += table->IsEnabledRowCol(r, this->Col(id)) ? '1' : '0';
    return s;
  }
  // Changes the number the tables show and leaves the key, by which loads refer to the node, as it
  // was. The function returns void because ASSERT_TRUE needs that; a failure here ends the helper,
  // not the calling test.
  void Renumber(UINT nKey, UINT nNo) {
    T_PONT_D p;
    ASSERT_TRUE(this->template Get<CClassPont>()->Get(nKey, p));
    p.nNo = nNo;
    ASSERT_TRUE(this->template Get<CClassPont>()->TR_Modify(nKey, p));
  }
  void RenameCase(UINT nKey, const char* name) {
    T_STLD_D lc;
    ASSERT_TRUE(this->template Get<CClassStld>()->Get(nKey, lc));
    lc.strName = name;
    ASSERT_TRUE(this->template Get<CClassStld>()->TR_Modify(nKey, lc));
  }
  // Counts what the log holds since it was last cleared, so a test that has already made a change
  // clears the log before expecting 0.
  size_t Transactions() { return this->DB()->GetTransactionLog().size(); }
};

// ---- Nodal loads ----------------------------------------------------------------------

struct PtldTest : NodeLoadTest<CTBPtld> {
  // Hides the base Rows(ids), hence the qualified call.
  Texts Rows() { return NodeLoadTest::Rows({CTBPtld::ID_KEY, CTBPtld::ID_POINT, CTBPtld::ID_STORY, CTBPtld::ID_LOADCASE}); }
  // Gives 0 when no row shows the key, which the detail view test uses to check that a row is
  // absent.
  ROWCOL RowOfKey(const char* key) { return RowOf(CTBPtld::ID_KEY, key); }
};

TEST_F(PtldTest, RowsStandInKeyOrderWithNodeStoryAndCase) {
  // The second column is the node's number, not its key: load 1 is stored on node key 103, which
  // is numbered 2.
  EXPECT_EQ(Rows(), (Texts{"1 2 1F DL", "2 1 1F WX", "3 2 1F LL", "4 5 2F WX", "5 4 2F DL"}));
  EXPECT_TRUE(table->IsHiddenByIntend(Col(CTBPtld::ID_KEY)));
  EXPECT_FALSE(table->IsEnabledRowCol(1, Col(CTBPtld::ID_STORY)));
  EXPECT_EQ(Cell(RowOfKey("4"), CTBPtld::ID_MY), "1.5");
  // The list offers the cases of types D, L, W, E and EV, in key order.
  EXPECT_EQ(table->LookupStyleRowCol(1, Col(CTBPtld::ID_LOADCASE)).GetChoiceList().str(), "DL\nLL\nWX\nSET\n");
}

TEST_F(PtldTest, ANewRowShowsTheNextKeyAndIsAddedUnderIt) {
  const ROWCOL app = table->GetAppendRow();
  // The first edit in the append row is what fills in its defaults, so a value equal to the
  // default is typed just to start the row.
  ASSERT_TRUE(table->SimulateEdit(app, Col(CTBPtld::ID_FX), "0", FALSE));
  EXPECT_EQ(Cell(app, CTBPtld::ID_KEY), "6");
  EXPECT_EQ(Cell(app, CTBPtld::ID_POINT), "0");
  EXPECT_EQ(Cell(app, CTBPtld::ID_STORY), "");
  EXPECT_EQ(Cell(app, CTBPtld::ID_LOADCASE), "");
  EXPECT_EQ(Cell(app, CTBPtld::ID_MZ), "0");
  // Saved with the case still empty: one line naming the case column.
  AfxUI::ClearRecords();
  EXPECT_FALSE(table->CommitRecordEdit());
  const std::string notEntered = Msg("IDS_TB_has_not_been_entered").str();
  EXPECT_EQ(LastMessage(), Msg("IDS_TB_LOAD_CASE").str() + ": " + notEntered);
  // The refused commit left the row open with its texts, so only the missing cells are typed
  // before it is committed again.
  ASSERT_TRUE(EditCells(app, {{CTBPtld::ID_POINT, "6"}, {CTBPtld::ID_LOADCASE, "LL"}, {CTBPtld::ID_FZ, "-3"}}))
      << LastMessage();
  EXPECT_EQ(Rows().back(), "6 6 2F LL");
  T_PTLD_D rec;
  ASSERT_TRUE(Get<CClassPtld>()->Get(6, rec));
  // The record holds the node's key: number 6 was typed, and that node's key is 104.
  EXPECT_EQ(rec.nPontK, 104u);
  EXPECT_EQ(rec.dValue[2], -3.0);
}

TEST_F(PtldTest, SeveralEmptyCellsGiveOneMessageInColumnOrder) {
  AfxUI::ClearRecords();
  const ROWCOL app = table->GetAppendRow();
  ASSERT_TRUE(table->SimulateEdit(app, Col(CTBPtld::ID_FX), "1", FALSE));
  ASSERT_TRUE(table->SimulateEdit(app, Col(CTBPtld::ID_POINT), "", FALSE));
  ASSERT_TRUE(table->SimulateEdit(app, Col(CTBPtld::ID_FY), "", FALSE));
  EXPECT_FALSE(table->CommitRecordEdit());
  const std::string notEntered = ": " + Msg("IDS_TB_has_not_been_entered").str();
  const std::string lines = Msg("IDS_TB_Point").str() + notEntered + "\n" + Msg("IDS_TB_LOAD_CASE").str() + notEntered +
                            "\n" + Msg("IDS_TB_POSTDISP_FY").str() + notEntered;
  // Searching for the joined lines as one string checks their order and that nothing stands
  // between them.
  EXPECT_NE(LastMessage().find(lines), std::string::npos) << LastMessage();
  // With no node the story cell is empty too, but it is derived from the node and cannot be typed,
  // so it must not be reported.
  EXPECT_EQ(LastMessage().find(Msg("IDS_TB_Story").str()), std::string::npos);
}

// Typed into a new row, into a stored row or pasted, bad input gets one
// message naming the text and sends nothing.
TEST_F(PtldTest, BadInputIsRefusedNamingTheTextAndChangesNothing) {
  const std::string before = CModelFile::Write(*DB(), nullptr);
  // Has to outlive the case table below, which keeps a pointer into this string.
  const std::string none = Msg("IDS_TB_NAME_NONE").str();
  struct Case {
    int id;
    const char* text;
    std::string message;
  } cases[] = {
      {CTBPtld::ID_POINT, "9999", "Node 9999 does not exist in the model."},
      {CTBPtld::ID_POINT, "0", "Node 0 does not exist in the model."},
      {CTBPtld::ID_LOADCASE, "XX", Msg("IDS_TB_LOAD_CASE").str() + ": no load case is named \"XX\"."},
      // The none text names no case here.
      {CTBPtld::ID_LOADCASE, none.c_str(), Msg("IDS_TB_LOAD_CASE").str() + ": no load case is named \"" + none + "\"."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    AfxUI::ClearRecords();
    // The bad text comes last and replaces the good one in the same column (point "1", then
    // "9999"), so it is the sole reason for the refusal.
    EXPECT_FALSE(EditCells(0, {{CTBPtld::ID_POINT, "1"}, {CTBPtld::ID_LOADCASE, "DL"}, {c.id, c.text}}));
    EXPECT_EQ(LastMessage(), c.message);
    // Drops the refused row; otherwise its texts would still be open when the next attempt starts.
    table->CancelRecordEdit();
    AfxUI::ClearRecords();
    EXPECT_FALSE(EditCells(RowOfKey("3"), {{c.id, c.text}}));
    EXPECT_EQ(LastMessage(), c.message);
    table->CancelRecordEdit();
    // Row 2 is pasted over; 0 stands for the first row past the records, where the paste would add
    // a load.
    for (ROWCOL r : {RowOfKey("2"), (ROWCOL)0}) {
      AfxUI::ClearRecords();
      const ROWCOL at = r ? r : table->GetRecordRowCount() + 1;
      // Both pastes start from row 2's valid texts, so the one changed cell is what gets refused.
      CString line = Line(r ? r : RowOfKey("2"), {{c.id, c.text}});
      EXPECT_FALSE(table->PasteTextFromBuffer(line, CGXRange(at, 1)));
      EXPECT_NE(LastMessage().find(c.message), std::string::npos) << LastMessage();
    }
  }
  // An empty log shows that nothing was sent; the equal model text below shows that nothing
  // changed by another way either.
  EXPECT_EQ(Transactions(), 0u);
  EXPECT_EQ(CModelFile::Write(*DB(), nullptr), before);
}

// A renamed case shows in every row at once (so saving a row keeps its
// case); a deleted case takes its loads' rows with it.
TEST_F(PtldTest, CaseChangesRebuildTheListAndReloadEveryRow) {
  RenameCase(3, "WIND-X");
  EXPECT_EQ(Rows(), (Texts{"1 2 1F DL", "2 1 1F WIND-X", "3 2 1F LL", "4 5 2F WIND-X", "5 4 2F DL"}));
  EXPECT_NE(table->LookupStyleRowCol(1, Col(CTBPtld::ID_LOADCASE)).GetChoiceList().Find("WIND-X\n"), -1);
  // Saving turns the case text back into a key. A cell still showing "WX" would name no case by
  // now.
  ASSERT_TRUE(EditRow(RowOfKey("2"), CTBPtld::ID_FX, "7")) << LastMessage();
  T_PTLD_D rec;
  ASSERT_TRUE(Get<CClassPtld>()->Get(2, rec));
  EXPECT_EQ(rec.nStldK, 3u);
  EXPECT_EQ(rec.dValue[0], 7.0);
  // Loads 1 and 5 stand in case 1, so both go and rows 2, 3 and 4 stay.
  ASSERT_TRUE(Get<CClassStld>()->TR_Del(1));
  EXPECT_EQ(Rows(), (Texts{"2 1 1F WIND-X", "3 2 1F LL", "4 5 2F WIND-X"}));
  // Find also matches the tail of a longer name; the check holds because none of the names left
  // (LL, WIND-X, SET) ends in DL.
  EXPECT_EQ(table->LookupStyleRowCol(1, Col(CTBPtld::ID_LOADCASE)).GetChoiceList().Find("DL\n"), -1);
}

TEST_F(PtldTest, RowsFollowRenumberedNodesAndNodesMovedToAnotherStory) {
  // Loads 1 and 3 show the new number 20 but keep their places, since these rows are ordered by
  // load key and not by node number.
  Renumber(103, 20);
  EXPECT_EQ(Rows(), (Texts{"1 20 1F DL", "2 1 1F WX", "3 20 1F LL", "4 5 2F WX", "5 4 2F DL"}));
  T_PONT_D p;
  ASSERT_TRUE(Get<CClassPont>()->Get(103, p));
  // Story key 12 is 2F; key 11, renamed below, is 1F.
  p.nStorK = 12;
  ASSERT_TRUE(Get<CClassPont>()->TR_Modify(103, p));
  EXPECT_EQ(Rows(), (Texts{"1 20 2F DL", "2 1 1F WX", "3 20 2F LL", "4 5 2F WX", "5 4 2F DL"}));
  T_STOR_D s;
  ASSERT_TRUE(Get<CClassStor>()->Get(11, s));
  s.strName = "GF";
  ASSERT_TRUE(Get<CClassStor>()->TR_Modify(11, s));
  EXPECT_EQ(Cell(RowOfKey("2"), CTBPtld::ID_STORY), "GF");
}

// One update removes a deleted node's rows from all three tables.
TEST_F(PtldTest, DeletingANodeRemovesItsRowsFromEveryNodeLoadTable) {
  // Both tables must be open before the deletion, so that they have to follow the update rather
  // than load the model afterwards.
  CTBCommonWnd& sdsp = TableHarness::OpenTable<CTBSdsp>();
  CTBCommonWnd& pmas = TableHarness::OpenTable<CTBPmas>();
  ASSERT_TRUE(Get<CClassPont>()->TR_Del(105));
  EXPECT_EQ(Rows(), (Texts{"1 2 1F DL", "2 1 1F WX", "3 2 1F LL", "5 4 2F DL"}));
  EXPECT_EQ(RowsOf(sdsp, {CTBSdsp::ID_KEY, CTBSdsp::ID_POINT}), (Texts{"4 1", "2 2", "3 2"}));
  EXPECT_EQ(RowsOf(pmas, {CTBPmas::ID_POINT}), (Texts{"1", "4"}));
}

TEST_F(PtldTest, PastedRowsModifyCoveredRowsUnderTheirKeysAndAddTheRestInOneTransaction) {
  // The paste starts on the last row, load 5: the first line covers it, and the other two fall
  // past the end and are added.
  const ROWCOL last = table->GetRecordRowCount();
  CString text = Line(last, {{CTBPtld::ID_FZ, "-9"}}) +
                 Line(last, {{CTBPtld::ID_KEY, "1"}, {CTBPtld::ID_POINT, "3"}, {CTBPtld::ID_LOADCASE, "SET"}}) +
                 Line(last, {{CTBPtld::ID_POINT, "6"}});
  ASSERT_TRUE(table->PasteTextFromBuffer(text, CGXRange(last, 1))) << LastMessage();
  EXPECT_EQ(Transactions(), 1u);
  EXPECT_EQ(Rows(), (Texts{"1 2 1F DL", "2 1 1F WX", "3 2 1F LL", "4 5 2F WX", "5 4 2F DL", "6 3 1F SET", "7 6 2F DL"}));
  T_PTLD_D rec;
  ASSERT_TRUE(Get<CClassPtld>()->Get(5, rec));
  EXPECT_EQ(rec.dValue[2], -9.0);
}

TEST_F(PtldTest, ACancelledEditShowsTheStoredRowAgain) {
  const ROWCOL r = RowOfKey("4");
  // Two cells are changed before cancelling, to show that the whole row is restored and not just
  // the cell edited last.
  ASSERT_TRUE(table->SimulateEdit(r, Col(CTBPtld::ID_FX), "99", FALSE));
  ASSERT_TRUE(table->SimulateEdit(r, Col(CTBPtld::ID_POINT), "1", FALSE));
  table->CancelRecordEdit();
  EXPECT_EQ(Cell(RowOfKey("4"), CTBPtld::ID_FX), "6");
  EXPECT_EQ(Cell(RowOfKey("4"), CTBPtld::ID_POINT), "5");
}

TEST_F(PtldTest, DetailViewsShowTheLoadsOfTheNodesShown) {
  OpenTable(2);
  CArray<UINT> nodes;
  // Filters take node keys, not numbers: 105 is node 5 with load 4, and 103 is node 2 with loads 1
  // and 3.
  nodes.Add(105);
  nodes.Add(103);
  table->PreFilterRecord(nodes);
  EXPECT_EQ(Rows(), (Texts{"1 2 1F DL", "3 2 1F LL", "4 5 2F WX"}));
  nodes.RemoveAll();
  nodes.Add(102);
  // With 5 the given nodes join those shown, so load 2 of node key 102 appears; the call with 6
  // below takes them out again.
  table->UpdateSelInDetail(5, nodes);
  EXPECT_EQ(Rows(), (Texts{"1 2 1F DL", "2 1 1F WX", "3 2 1F LL", "4 5 2F WX"}));
  table->UpdateSelInDetail(6, nodes);
  EXPECT_EQ(Rows(), (Texts{"1 2 1F DL", "3 2 1F LL", "4 5 2F WX"}));
  // A load on a node the model view hides gets no row; one it shows does.
  CArray<UINT, UINT> shown;
  shown.Add(105);
  DB()->GetViewCtrl()->SetShownPonts(shown);
  T_PTLD_D rec;
  rec.nPontK = 106;
  rec.nStldK = 1;
  ASSERT_TRUE(Get<CClassPtld>()->TR_Add(rec));
  // The load is stored even without a row: it used up key 6, so the next one added gets 7.
  EXPECT_EQ(RowOfKey("6"), 0u);
  rec.nPontK = 105;
  ASSERT_TRUE(Get<CClassPtld>()->TR_Add(rec));
  EXPECT_NE(RowOfKey("7"), 0u);
}

// ---- Imposed displacements ------------------------------------------------------------

struct SdspTest : NodeLoadTest<CTBSdsp> {
  Texts Rows() { return NodeLoadTest::Rows({CTBSdsp::ID_KEY, CTBSdsp::ID_POINT, CTBSdsp::ID_LOADCASE, CTBSdsp::ID_FLAG}); }
  ROWCOL RowOfKey(const char* key) { return RowOf(CTBSdsp::ID_KEY, key); }
  // The columns are listed in the order of the flag's digits, so the result should equal the row's
  // flag.
  std::string Values(ROWCOL r) {
    return Enabled(r, {CTBSdsp::ID_DX, CTBSdsp::ID_DY, CTBSdsp::ID_DZ, CTBSdsp::ID_RX, CTBSdsp::ID_RY, CTBSdsp::ID_RZ});
  }
  std::string Flag(UINT key) {
    T_SDSP_D d;
    // Exactly six characters are taken, so no terminator is relied on. "?" marks a missing record
    // and can never equal a six-digit flag.
    return Get<CClassSdsp>()->Get(key, d) ? std::string(d.szFlag, 6) : "?";
  }
};

TEST_F(SdspTest, RowsStandInNodeOrderThenKeyOrderAndTheFlagEnablesTheValues) {
  const std::string none = Msg("IDS_TB_NAME_NONE").str();
  EXPECT_EQ(Rows(), (Texts{"4 1 DL 000001", "2 2 SET 111111", "3 2 SET 100000", "1 5 " + none + " 001000"}));
  EXPECT_EQ(Values(RowOfKey("4")), "000001");
  EXPECT_EQ(Values(RowOfKey("1")), "001000");
  // A disabled value is shown as stored.
  EXPECT_EQ(Cell(RowOfKey("3"), CTBSdsp::ID_DY), "7");
  // A node's later displacement goes after its earlier ones.
  ASSERT_TRUE(EditCells(0, {{CTBSdsp::ID_POINT, "2"}, {CTBSdsp::ID_LOADCASE, "DL"}})) << LastMessage();
  // Index 3 is the fourth row: displacement 5 follows 4 (node 1), 2 and 3 (node 2), and stands
  // before 1 (node 5).
  EXPECT_EQ(Rows()[3], "5 2 DL 111111");
}

TEST_F(SdspTest, ANewRowImposesEverythingAndTheNoneTextInAnyCaseIsNoCase) {
  const ROWCOL app = table->GetAppendRow();
  ASSERT_TRUE(table->SimulateEdit(app, Col(CTBSdsp::ID_POINT), "4", FALSE));
  // Unlike the nodal loads, a new displacement shows no key until it is saved; it then gets 5.
  EXPECT_EQ(Cell(app, CTBSdsp::ID_KEY), "");
  EXPECT_EQ(Cell(app, CTBSdsp::ID_FLAG), "111111");
  EXPECT_EQ(Cell(app, CTBSdsp::ID_RZ), "0");
  EXPECT_EQ(Values(app), "111111");
  CString none = Msg("IDS_TB_NAME_NONE");
  // Typed in capitals, the text must still be stored as case 0, and the saved row shows it in its
  // usual spelling again.
  none.MakeUpper();
  ASSERT_TRUE(table->SimulateEdit(app, Col(CTBSdsp::ID_LOADCASE), none, FALSE));
  ASSERT_TRUE(table->CommitRecordEdit()) << LastMessage();
  T_SDSP_D d;
  ASSERT_TRUE(Get<CClassSdsp>()->Get(5, d));
  EXPECT_EQ(d.nStldK, 0u);
  EXPECT_EQ(d.nPontK, 106u);
  EXPECT_EQ(Cell(RowOfKey("5"), CTBSdsp::ID_LOADCASE), Msg("IDS_TB_NAME_NONE").str());
}

// Flags are read as decimal digits: leading zeros dropped, padded to six
// or cut to the first six; anything but '0' and '1' is refused, typed or
// pasted.
TEST_F(SdspTest, FlagsAreReadAsDigitsZeroAndOneAndAnythingElseIsRefused) {
  struct Case {
    const char* text;
    // "0000001" fixes the order of the steps: dropping zeros first leaves "1", padded to "000001",
    // while cutting to six first would give "000000". "1010001" has no leading zero and loses its
    // seventh digit.
    const char* stored;  // null: refused
  } cases[] = {{"1", "000001"},       {"0000001", "000001"}, {"1010001", "101000"}, {"", "000000"},
               {"101000", "101000"},  {"2", nullptr},        {"-1", nullptr},       {"abc", nullptr},
               {"1x", nullptr},       {"12345678901234567890", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    AfxUI::ClearRecords();
    // Taken anew for each text, because row 2 keeps the flag of the last accepted one: when "2" is
    // tried it holds "101000".
    const std::string was = Flag(2);
    const BOOL ok = EditCells(RowOfKey("2"), {{CTBSdsp::ID_FLAG, c.text}});
    if (!c.stored) {
      EXPECT_FALSE(ok);
      EXPECT_EQ(LastMessage(), Msg("IDS_TB_SDSP_Flag").str() + ": \"" + c.text + "\" is not made of the digits 0 and 1.");
      table->CancelRecordEdit();
      AfxUI::ClearRecords();
      EXPECT_FALSE(table->PasteTextFromBuffer(Line(RowOfKey("2"), {{CTBSdsp::ID_FLAG, c.text}}), CGXRange(RowOfKey("2"), 1)));
      EXPECT_NE(LastMessage().find("is not made of the digits 0 and 1."), std::string::npos) << LastMessage();
      EXPECT_EQ(Flag(2), was);
      continue;
    }
    ASSERT_TRUE(ok) << LastMessage();
    EXPECT_EQ(Flag(2), c.stored);
    EXPECT_EQ(Cell(RowOfKey("2"), CTBSdsp::ID_FLAG), c.stored);
  }
  // "1" imposes Rz alone.
  ASSERT_TRUE(EditCells(RowOfKey("2"), {{CTBSdsp::ID_FLAG, "1"}}));
  EXPECT_EQ(Values(RowOfKey("2")), "000001");
}

TEST_F(SdspTest, ANewFlagSwitchesTheValuesWhileTheListIsOpenAndDisabledValuesAreSaved) {
  const ROWCOL r = RowOfKey("2");
  ASSERT_TRUE(table->SetCurrentCell(r, Col(CTBSdsp::ID_FLAG)));
  // Typing leaves the cell in edit, with nothing committed, so the check below sees the columns
  // switch from the typed text alone.
  ASSERT_TRUE(table->SimulateTyping("101000"));
  EXPECT_EQ(Values(r), "101000");
  ASSERT_TRUE(table->SimulateEdit(r, Col(CTBSdsp::ID_DZ), "-0.03", FALSE));
  ASSERT_TRUE(table->CommitRecordEdit()) << LastMessage();
  T_SDSP_D d;
  ASSERT_TRUE(Get<CClassSdsp>()->Get(2, d));
  EXPECT_EQ(std::string(d.szFlag, 6), "101000");
  EXPECT_EQ(d.dValue[2], -0.03);
  EXPECT_EQ(Values(RowOfKey("2")), "101000");
}

TEST_F(SdspTest, DeletingACaseRemovesItsRowsAndKeepsThoseOfNoCase) {
  ASSERT_TRUE(Get<CClassStld>()->TR_Del(5));
  const std::string none = Msg("IDS_TB_NAME_NONE").str();
  // Displacements 2 and 3 were in the deleted case 5. Displacement 1 has case 0, which refers to
  // no case and so is not touched.
  EXPECT_EQ(Rows(), (Texts{"4 1 DL 000001", "1 5 " + none + " 001000"}));
  // Key 102 was node 1, at the top; as node 9 its row must move below node 5, because this table
  // sorts by node number.
  Renumber(102, 9);
  EXPECT_EQ(Rows(), (Texts{"1 5 " + none + " 001000", "4 9 DL 000001"}));
}

// ---- Nodal masses ------------------------------------------------------------------------

struct PmasTest : NodeLoadTest<CTBPmas> {
  Texts Rows() { return NodeLoadTest::Rows({CTBPmas::ID_POINT, CTBPmas::ID_MX}); }
  ROWCOL RowOfNode(const char* no) { return RowOf(CTBPmas::ID_POINT, no); }
};

TEST_F(PmasTest, RowsStandInNodeNumberOrderAndTheirKeysAreNodeKeys) {
  EXPECT_EQ(Rows(), (Texts{"1 1", "4 2", "5 3"}));
  // A mass has no key of its own: the row of node number 4 answers with that node's key, 106.
  EXPECT_EQ(table->GetKeyString(RowOfNode("4")), "106");
  EXPECT_EQ(Cell(RowOfNode("4"), CTBPmas::ID_RMZ), "0.5");
  const ROWCOL app = table->GetAppendRow();
  ASSERT_TRUE(table->SimulateEdit(app, Col(CTBPmas::ID_MY), "0", FALSE));
  // The point starts empty here, where a new nodal load starts with "0".
  EXPECT_EQ(Cell(app, CTBPmas::ID_POINT), "");
  EXPECT_EQ(Cell(app, CTBPmas::ID_MX), "0");
  ASSERT_TRUE(table->SimulateEdit(app, Col(CTBPmas::ID_POINT), "3", FALSE));
  ASSERT_TRUE(table->CommitRecordEdit()) << LastMessage();
  EXPECT_TRUE(Get<CClassPmas>()->Exist(101));
  EXPECT_EQ(Rows(), (Texts{"1 1", "3 0", "4 2", "5 3"}));
}

// An edit naming another node moves the mass there; a node that has a mass
// takes no second one, and the message names it.
TEST_F(PmasTest, AMassMovesWithItsPointAndANodeTakesOneMass) {
  // Node 1 is key 102 and node 2 is key 103, so the record must vanish under the first key and
  // appear under the second.
  ASSERT_TRUE(EditRow(RowOfNode("1"), CTBPmas::ID_POINT, "2")) << LastMessage();
  EXPECT_FALSE(Get<CClassPmas>()->Exist(102));
  EXPECT_TRUE(Get<CClassPmas>()->Exist(103));
  EXPECT_EQ(Rows(), (Texts{"2 1", "4 2", "5 3"}));
  const std::string before = CModelFile::Write(*DB(), nullptr);
  // The move above was logged; without clearing, the count of 0 expected at the end would fail.
  DB()->ClearTransactionLog();
  struct Case {
    const char* what;
    // Stored as a function so that each attempt runs inside the loop, after the messages are
    // cleared, and not while the table of cases is built.
    std::function<BOOL()> act;
    std::string message;
  } cases[] = {
      {"moved onto a node with a mass", [&] { return EditRow(RowOfNode("2"), CTBPmas::ID_POINT, "5"); },
       "Node 5 has a mass already: change the row that shows it."},
      {"added on a node with a mass", [&] { return EditCells(0, {{CTBPmas::ID_POINT, "4"}}); },
       "Node 4 has a mass already: change the row that shows it."},
      {"a node that does not exist", [&] { return EditCells(0, {{CTBPmas::ID_POINT, "9999"}}); },
       "Node 9999 does not exist in the model."},
  };
  for (Case& c : cases) {
    AfxUI::ClearRecords();
    EXPECT_FALSE(c.act()) << c.what;
    EXPECT_EQ(LastMessage(), c.message) << c.what;
    table->CancelRecordEdit();
  }
  EXPECT_EQ(Transactions(), 0u);
  EXPECT_EQ(CModelFile::Write(*DB(), nullptr), before);
}

// A paste over a row names the node the mass goes to.
TEST_F(PmasTest, APasteOverARowMovesItsMassToTheNodeItNames) {
  const ROWCOL r = RowOfNode("4");
  // The line carries the row's other texts along, so the mass arrives at node 6 (key 104) with its
  // old MX of 2 and RMZ of 0.5 beside the new MY.
  ASSERT_TRUE(table->PasteTextFromBuffer(Line(r, {{CTBPmas::ID_POINT, "6"}, {CTBPmas::ID_MY, "7"}}), CGXRange(r, 1)))
      << LastMessage();
  EXPECT_FALSE(Get<CClassPmas>()->Exist(106));
  T_PMAS_D m;
  ASSERT_TRUE(Get<CClassPmas>()->Get(104, m));
  EXPECT_EQ(m.dMass[1], 7.0);
  EXPECT_EQ(m.dMass[5], 0.5);
  EXPECT_EQ(Rows(), (Texts{"1 1", "5 3", "6 2"}));
}

TEST_F(PmasTest, DeletingRowsDeletesTheMassesOfTheirNodesAndRenumberedNodesResort) {
  Renumber(102, 8);
  EXPECT_EQ(Rows(), (Texts{"4 2", "5 3", "8 1"}));
  CRowColArray rows;
  rows.Add(RowOfNode("4"));
  rows.Add(RowOfNode("8"));
  ASSERT_TRUE(table->DeleteRecords(rows));
  // The keys go out in one call, in the order the rows were added and not in row or key order:
  // node 4 is 106, node 8 is 102.
  EXPECT_EQ(CallsOf("TR_Del", CClassPmas::m_nClassID).back().keys, (std::vector<UINT>{106, 102}));
  EXPECT_EQ(Rows(), (Texts{"5 3"}));
}

TEST_F(PmasTest, DetailViewsShowTheMassesOfTheNodesShown) {
  OpenTable(2);
  CArray<UINT> nodes;
  // A node in the filter without a mass must give no row, not an empty one.
  nodes.Add(103);   // no mass
  nodes.Add(105);
  table->PreFilterRecord(nodes);
  EXPECT_EQ(Rows(), (Texts{"5 3"}));
  nodes.RemoveAll();
  nodes.Add(106);
  // As for the loads, 5 adds the given nodes to those shown and 6 takes them out: 106 brings in
  // the row of node 4.
  table->UpdateSelInDetail(5, nodes);
  EXPECT_EQ(Rows(), (Texts{"4 2", "5 3"}));
  table->UpdateSelInDetail(6, nodes);
  EXPECT_EQ(Rows(), (Texts{"5 3"}));
}

}  // namespace
