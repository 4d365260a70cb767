// Pastes are all or nothing: a refused paste shows one message naming the
// row and the reason, and the model (saved to a file) is what it was.
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "TableHarness.h"
#include "tables/model/nodes_members/CTBAwop.h"
#include "tables/model/nodes_members/CTBFrsf.h"
#include "tables/model/nodes_members/CTBMemb.h"
#include "tables/model/nodes_members/CTBPont.h"
#include "tables/model/factors/CTBWssf.h"

namespace {

// Drives table pastes and row deletions on a freshly loaded model and checks that each one is
// either made whole or leaves no trace. A test copies rows as text, changes single cells, joins
// the lines and pastes them at a target row. Refusals are judged by the message boxes recorded and
// by comparing the saved model before and after; accepted pastes by the cells, the records or the
// transaction log. Recorded boxes and logged calls pile up, so tests that count them clear them
// just before the action.
class PasteRefusalTest : public TableHarness {
 protected:
  std::string SavedModel() {
    // The process id keeps test processes running side by side from writing over each other's
    // file. Calls within one process reuse the path, which works because each call removes the
    // file after reading it.
    const std::string path = ::testing::TempDir() + "paste_refusal_" + std::to_string(::getpid()) + ".json";
    CString strError;
    // A fatal ASSERT can't be used in a function that returns a value, so a failed save is
    // recorded here and the function goes on to read whatever is there.
    EXPECT_TRUE(doc->SaveModel(path.c_str(), strError)) << strError.str();
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(path.c_str());
    return text;
  }
  // The texts of a row as the table copies them, one cell changed.
  static std::vector<CString> RowCells(CTBCommonWnd& t, ROWCOL r) {
    // Element 0 holds column 1, which is why callers write to Col(...) - 1. They index the result
    // unchecked, so the row passed in must exist.
    std::vector<std::vector<CString>> rows;
    CGXGridCore::ParseTabText(t.GetCopyTextRange(CGXRange(r, 1, r, t.GetColCount())), rows);
    return rows.empty() ? std::vector<CString>() : rows[0];
  }
  static CString Line(const std::vector<CString>& cells) {
    CString s;
    // A tab goes before every cell but the first, so cells "a" and "b" give "a", tab, "b" and the
    // line end. Nothing is quoted: a tab inside a cell would shift all later cells by one column.
    for (size_t i = 0; i < cells.size(); ++i) s += (i ? "\t" : "") + cells[i];
    return s + "\r\n";
  }
  // The openings table's last row with opening 1 moved, then a new row for
  // the wall numbered member (and, given, opening 1 of that type).
  void ModifiedAndNewOpenings(CTBCommonWnd*& t, CString& text, ROWCOL& r, const char* member, const char* type) {
    auto& a = OpenTable<CTBAwop>();
    t = &a;
    // With r on the last record row, the first pasted line overwrites that record and the second
    // falls on r + 1, past the records, where it makes a new one.
    r = a.GetRecordRowCount();
    // Both lines start as copies of the same row, so whatever isn't changed below is text the
    // table itself produced.
    std::vector<CString> mod = RowCells(a, r), add = RowCells(a, r);
    mod[Col(a, CTBAwop::ColID(1, CTBAwop::OP_DX)) - 1] = "0.25";
    add[Col(a, CTBAwop::ID_MEMBER) - 1] = member;
    // A null type leaves the copied opening type in place, so only the member cell can be what
    // gets the new row refused.
    if (type) add[Col(a, CTBAwop::ColID(1, CTBAwop::OP_TYPE)) - 1] = type;
    text = Line(mod) + Line(add);
  }
  static CString RowMsg(int nRow, const CString& reason) { return RowMessage((ROWCOL)nRow, reason); }
};

TEST_F(PasteRefusalTest, ARefusedPasteShowsOneMessageAndChangesNothing) {
  struct Case {
    const char* name;
    // Opens the table, returns the paste (text, target row) and the message.
    std::function<void(CTBCommonWnd*&, CString&, ROWCOL&, CString&)> setUp;
  } cases[] = {
      {"factors: a modified row and a new row for a member that has factors",
       [&](CTBCommonWnd*& t, CString& text, ROWCOL& r, CString& msg) {
         auto& f = OpenTable<CTBFrsf>();
         t = &f;
         r = RowOf(f, CTBFrsf::ID_MEMBER, "110");
         // Without this the second line would overwrite an existing record, and the case would no
         // longer test a new row.
         ASSERT_EQ(r, f.GetRecordRowCount());  // the last record row: the next line is new
         // The new line is member 103's row unchanged, so it asks for a second set of factors for
         // a member that already has one.
         std::vector<CString> mod = RowCells(f, r), add = RowCells(f, RowOf(f, CTBFrsf::ID_MEMBER, "103"));
         mod[Col(f, CTBFrsf::ID_MY) - 1] = "2.5";
         text = Line(mod) + Line(add);
         CString reason;
         // The message gives the record's key, not the number in the member cell: member 103 is
         // stored under 2003.
         reason.Format(Msg("IDS_TB_PASTE_KEY_USED"), 2003u);
         msg = RowMsg((int)r + 1, reason);
       }},
      {"walls: a modified row and a copy of another wall's row on the append row",
       [&](CTBCommonWnd*& t, CString& text, ROWCOL& r, CString& msg) {
         auto& w = OpenTable<CTBWssf>();
         t = &w;
         r = RowOf(w, CTBWssf::ID_MEMBER, "106");
         ASSERT_EQ(r, w.GetRecordRowCount());
         std::vector<CString> mod = RowCells(w, r);
         mod[Col(w, CTBWssf::ID_SHEAR) - 1] = "0.33";
         // Wall 105 already has a record, under key 2005, so the copy on the append row must be
         // refused and the 0.33 in the line above it dropped too.
         text = Line(mod) + Line(RowCells(w, RowOf(w, CTBWssf::ID_MEMBER, "105")));
         CString reason;
         reason.Format(Msg("IDS_TB_PASTE_KEY_USED"), 2005u);
         msg = RowMsg((int)r + 1, reason);
       }},
      {"nodes: a row pasted over another node's key",
       [&](CTBCommonWnd*& t, CString& text, ROWCOL& r, CString& msg) {
         auto& p = OpenTable<CTBPont>();
         t = &p;
         r = 1;
         // Row 2's line lands on row 1, which would give row 1's node the key that row 2 still
         // holds. The message names the target row, 1, and the key taken from row 2.
         text = Line(RowCells(p, 2));
         CString reason;
         reason.Format(Msg("IDS_TB_PASTE_REFUSED"), ("new key exists: " + Cell(p, 2, CTBPont::ID_KEY)).c_str());
         msg = RowMsg(1, reason);
       }},
      {"nodes: a story name that names no story",
       [&](CTBCommonWnd*& t, CString& text, ROWCOL& r, CString& msg) {
         auto& p = OpenTable<CTBPont>();
         t = &p;
         r = 2;
         std::vector<CString> cells = RowCells(p, 3);
         cells[Col(p, CTBPont::ID_STORY) - 1] = "Nowhere";
         // The first line puts row 2's own texts back, so only the second can be refused. It lands
         // on row 3, and the message must name that row rather than the one where the paste
         // starts.
         text = Line(RowCells(p, 2)) + Line(cells);
         CString reason;
         reason.Format(Msg("IDS_TB_STORY_UNKNOWN"), "Nowhere");
         msg = RowMsg(3, reason);
       }},
      // The model alone refuses these new rows; the overwritten rows above
      // them must not be stored either.
      {"openings: a modified row and a new row naming a missing opening type",
       [&](CTBCommonWnd*& t, CString& text, ROWCOL& r, CString& msg) {
         ModifiedAndNewOpenings(t, text, r, "105", "99");
         CString reason;
         // 3004 is the key the new record would have received: the last existing openings record
         // is 3003 and the model numbers new ones itself.
         reason.Format(Msg("IDS_TB_PASTE_REFUSED"), "awop 3004: openings: names missing opening type 99");
         msg = RowMsg((int)r + 1, reason);
       }},
      {"openings: the second of two modified rows names a missing opening type, a new row follows",
       [&](CTBCommonWnd*& t, CString& text, ROWCOL& r, CString& msg) {
         auto& a = OpenTable<CTBAwop>();
         t = &a;
         const ROWCOL last = a.GetRecordRowCount();
         // Starting one row above the last puts the three lines on last - 1, last and last + 1.
         // The bad line is in the middle, so a good change before it and a good new row after it
         // must both be dropped.
         r = last - 1;
         std::vector<CString> first = RowCells(a, r), bad = RowCells(a, last), add = RowCells(a, last);
         first[Col(a, CTBAwop::ColID(1, CTBAwop::OP_DX)) - 1] = "0.25";
         bad[Col(a, CTBAwop::ColID(1, CTBAwop::OP_TYPE)) - 1] = "99";
         add[Col(a, CTBAwop::ID_MEMBER) - 1] = "105";
         text = Line(first) + Line(bad) + Line(add);
         CString reason;
         reason.Format(Msg("IDS_TB_PASTE_REFUSED"),
                       ("awop " + Cell(a, last, CTBAwop::ID_KEY) + ": openings: names missing opening type 99").c_str());
         msg = RowMsg((int)last, reason);
       }},
      {"openings: a new row naming no member",
       [&](CTBCommonWnd*& t, CString& text, ROWCOL& r, CString& msg) {
         // The empty member cell is the only bad value here; the null type keeps the copied
         // opening type.
         ModifiedAndNewOpenings(t, text, r, "", nullptr);
         msg = RowMsg((int)r + 1, Msg("IDS_TB_AWOP_NOT_EXIST_IN_DB"));
       }},
      {"factors: the model refuses the paste as a whole",
       [&](CTBCommonWnd*& t, CString& text, ROWCOL& r, CString& msg) {
         auto& f = OpenTable<CTBFrsf>();
         t = &f;
         r = RowOf(f, CTBFrsf::ID_MEMBER, "110");
         std::vector<CString> mod = RowCells(f, r), add = RowCells(f, r);
         mod[Col(f, CTBFrsf::ID_MY) - 1] = "2.5";
         add[Col(f, CTBFrsf::ID_MEMBER) - 1] = "104";
         text = Line(mod) + Line(add);
         // The two lines are valid by themselves, as AGoodPasteOfModifiedAndNewRowsIsMade pastes
         // the same ones successfully. Only the injected failure refuses them, so no single line
         // is to blame and the message names the first pasted row, r.
         DB()->FailNextTransaction();
         CString reason;
         reason.Format(Msg("IDS_TB_PASTE_ALL_REFUSED"), "injected failure");
         msg = RowMsg((int)r, reason);
       }},
  };
  // The grid's paste, and the same text pasted at the cell directly.
  for (const Case& c : cases)
    for (const bool bGrid : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (bGrid ? ", the grid's paste" : ", pasted at the cell"));
      // Each way of pasting gets its own fresh model. The load must come before setUp, which opens
      // its table on that model and reads rows and keys from it.
      Load("model_basic.json");
      CTBCommonWnd* t = nullptr;
      CString text, msg;
      ROWCOL r = 0;
      c.setUp(t, text, r, msg);
      ASSERT_NE(t, nullptr);
      // Taken after setUp, so anything that opening the table does is part of the baseline and
      // isn't counted as a change made by the paste.
      const std::string before = SavedModel();
      DB()->ClearTransactionLog();
      AfxUI::ClearRecords();
      EXPECT_FALSE(bGrid ? t->PasteTextFromBuffer(text, CGXRange(r, 1)) : t->PasteRecordsText(text, r, 1));
      // Fatal, because the next check reads element 0.
      ASSERT_EQ(AfxUI::MessageBoxes().size(), 1u);
      EXPECT_EQ(AfxUI::MessageBoxes()[0].strText, msg);
      // An empty log passes, as do calls that the model turned down. A call that succeeded fails
      // the test even if its effect was undone later, which the comparison of saved models
      // couldn't show.
      for (const DBTrCall& call : DB()->GetTransactionLog()) EXPECT_FALSE(call.bResult) << call.strCall;
      EXPECT_EQ(SavedModel(), before);
    }
}

// The same paste without the bad row goes through as before.
TEST_F(PasteRefusalTest, AGoodPasteOfModifiedAndNewRowsIsMade) {
  Load("model_basic.json");
  auto& f = OpenTable<CTBFrsf>();
  ROWCOL r = RowOf(f, CTBFrsf::ID_MEMBER, "110");
  std::vector<CString> mod = RowCells(f, r), add = RowCells(f, r);
  mod[Col(f, CTBFrsf::ID_MY) - 1] = "2.5";
  add[Col(f, CTBFrsf::ID_MEMBER) - 1] = "104";
  ASSERT_TRUE(f.PasteTextFromBuffer(Line(mod) + Line(add), CGXRange(r, 1))) << f.GetWarningText().str();
  EXPECT_TRUE(AfxUI::MessageBoxes().empty());
  // The row is looked up again by member instead of reusing r, so the check doesn't depend on
  // where the new record's row was placed.
  EXPECT_EQ(Cell(f, RowOf(f, CTBFrsf::ID_MEMBER, "110"), CTBFrsf::ID_MY), "2.5");
  // RowOf gives 0 when no row matches; record rows count from 1.
  EXPECT_NE(RowOf(f, CTBFrsf::ID_MEMBER, "104"), 0u);
}

// Overwritten rows and new rows reach the model as one transaction: one
// logged call, one broadcast, every change in it.
TEST_F(PasteRefusalTest, AMixedPasteIsOneTransaction) {
  struct Case {
    const char* name;
    std::function<CTBCommonWnd*(CString&, ROWCOL&)> setUp;
    std::function<void()> check;
  } cases[] = {
      {"factors",
       [&](CString& text, ROWCOL& r) -> CTBCommonWnd* {
         auto& f = OpenTable<CTBFrsf>();
         r = RowOf(f, CTBFrsf::ID_MEMBER, "103");
         // The middle line repeats row r + 1 unchanged. It is there to carry the paste past that
         // record, so that the line for member 104 lands on r + 2 as a new row.
         std::vector<CString> mod = RowCells(f, r), keep = RowCells(f, r + 1), add = RowCells(f, r);
         mod[Col(f, CTBFrsf::ID_MY) - 1] = "2.5";
         add[Col(f, CTBFrsf::ID_MEMBER) - 1] = "104";
         text = Line(mod) + Line(keep) + Line(add);
         return &f;
       },
       [&] {
         // 2.5 has an exact binary form, so comparing for equality is sound; the same goes for
         // 0.75 in the openings case.
         EXPECT_EQ(Get<CClassFrsf>()->Find(2003)->dMy, 2.5);
         EXPECT_TRUE(Get<CClassFrsf>()->Exist(2004));
       }},
      {"openings, whose new records the model numbers",
       [&](CString& text, ROWCOL& r) -> CTBCommonWnd* {
         auto& a = OpenTable<CTBAwop>();
         r = a.GetRecordRowCount();
         std::vector<CString> mod = RowCells(a, r), add = RowCells(a, r);
         mod[Col(a, CTBAwop::ColID(1, CTBAwop::OP_DX)) - 1] = "0.75";
         add[Col(a, CTBAwop::ID_MEMBER) - 1] = "105";
         text = Line(mod) + Line(add);
         return &a;
       },
       [&] {
         EXPECT_EQ(Get<CClassAwop>()->Find(3003)->aOpen[0].dDx, 0.75);
         // Fatal, so that the lambda ends here instead of reading through the result of Find for a
         // record that was not made.
         ASSERT_TRUE(Get<CClassAwop>()->Exist(3004));
         EXPECT_EQ(Get<CClassAwop>()->Find(3004)->nMembK, 2005u);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load("model_basic.json");
    CString text;
    ROWCOL r = 0;
    CTBCommonWnd* t = c.setUp(text, r);
    DB()->ClearTransactionLog();
    AfxUI::ClearRecords();
    // Compared as a difference, since the count isn't reset and may already include broadcasts
    // from loading the model or opening the table.
    const int nBroadcasts = DB()->GetBroadcastCount();
    ASSERT_TRUE(t->PasteTextFromBuffer(text, CGXRange(r, 1))) << t->GetWarningText().str();
    EXPECT_TRUE(AfxUI::MessageBoxes().empty());
    // One entry for both kinds of change: storing the overwritten rows and the new ones separately
    // would log two calls and fail here.
    ASSERT_EQ(DB()->GetTransactionLog().size(), 1u);
    EXPECT_EQ(DB()->GetTransactionLog()[0].strCall, "TR_Apply");
    EXPECT_TRUE(DB()->GetTransactionLog()[0].bResult);
    EXPECT_EQ(DB()->GetBroadcastCount(), nBroadcasts + 1);
    c.check();
  }
}

// A pasted row that would give a record other records name a new key is
// refused, and every table says why, whichever way the row is pasted.
TEST_F(PasteRefusalTest, ARefusedRekeySaysOtherRecordsNameTheRecord) {
  const CString inUse = Msg("IDS_TB_KEY_IN_USE");
  struct Case {
    const char* name;
    std::function<CTBCommonWnd&()> open;
    // The id of the key column, not its position; Col turns it into the position in the table that
    // is open.
    int nKeyCol;
    const char* key;   // the record others name
    bool bGrid;        // the grid's paste, else pasted at the cell
  } cases[] = {
      {"nodes: pasted rows", [&]() -> CTBCommonWnd& { return OpenTable<CTBPont>(); }, CTBPont::ID_KEY, "1001", false},
      {"nodes: the grid's paste", [&]() -> CTBCommonWnd& { return OpenTable<CTBPont>(); }, CTBPont::ID_KEY, "1001", true},
      {"members: the grid's paste", [&]() -> CTBCommonWnd& { return OpenTable<CTBMemb>(); }, CTBMemb::ID_KEY, "2005",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load("model_basic.json");
    CTBCommonWnd& t = c.open();
    const ROWCOL r = RowOf(t, c.nKeyCol, c.key);
    ASSERT_NE(r, 0u);
    const std::string before = SavedModel();
    AfxUI::ClearRecords();
    std::vector<CString> cells = RowCells(t, r);
    // Only the key cell differs from what the row already shows, so nothing but the change of key
    // can cause the refusal.
    cells[Col(t, c.nKeyCol) - 1] = "7777";
    if (c.bGrid) EXPECT_FALSE(t.PasteTextFromBuffer(Line(cells), CGXRange(r, 1)));
    else EXPECT_FALSE(t.PasteRecordsText(Line(cells), r, 1));
    ASSERT_EQ(AfxUI::MessageBoxes().size(), 1u);
    EXPECT_EQ(AfxUI::MessageBoxes()[0].strText, RowMsg((int)r, inUse));
    EXPECT_EQ(SavedModel(), before);
  }
}

// Deleting rows whose records others use shows one message naming the row
// and what uses the record; nothing is deleted.
TEST_F(PasteRefusalTest, ARefusedDeletionNamesTheRowAndWhatUsesItsRecord) {
  // The second pass adds node 1003, which could be deleted by itself, to show that one refused row
  // keeps the others from going as well.
  for (const bool bAlone : {true, false}) {
    SCOPED_TRACE(bAlone ? "one row" : "with a row that could go");
    Load("model_basic.json");
    CTBCommonWnd& t = OpenTable<CTBPont>();
    const ROWCOL used = RowOf(t, CTBPont::ID_KEY, "1001"), unused = RowOf(t, CTBPont::ID_KEY, "1003");
    ASSERT_NE(used, 0u);
    ASSERT_NE(unused, 0u);
    const std::string before = SavedModel();
    AfxUI::ClearRecords();
    CRowColArray rows;
    rows.Add(used);
    if (!bAlone) rows.Add(unused);
    EXPECT_FALSE(t.DeleteRowsByKey(rows));
    CString reason;
    reason.Format(Msg("IDS_TB_DELETE_REFUSED"), "node 1001 is used by a member");
    ASSERT_EQ(AfxUI::MessageBoxes().size(), 1u);
    // Even with two rows chosen, the single message names the row of the node in use.
    EXPECT_EQ(AfxUI::MessageBoxes()[0].strText, RowMsg((int)used, reason));
    EXPECT_EQ(SavedModel(), before);
    // The saved text covers only the model; this checks that the table still shows all 21 node
    // rows too.
    EXPECT_EQ(t.GetRecordRowCount(), 21u);
  }
}

}  // namespace
