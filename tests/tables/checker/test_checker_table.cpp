// The model checker's findings table: the rows each check item builds from
// the checker's records, the key sets it leaves, the layout by client
// width, the row heights, and what the table does without a checker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCheckerCtrl.h"
#include "CClassStor.h"
#include "CFrameWnd.h"
#include "CMenu.h"
#include "CheckerFixture.h"
#include "TableHarness.h"
#include "tables/model/checker/CTBChk.h"
#include "tables/model/checker/TBCheckItems.h"

namespace {

using Rec = CheckerRec;

// One row as the grid shows it: Section, No, Result, and the Tracer cell
// ("..." for the button, "-" for the static cell).
struct Row {
  std::string section, no, result, tracer;
  bool operator==(const Row&) const = default;
};
// Argument-dependent lookup finds this operator, so a failed EXPECT_EQ on rows prints the cells,
// as in [a|b|c|...], rather than raw bytes.
std::ostream& operator<<(std::ostream& os, const Row& r) {
  return os << "[" << r.section << "|" << r.no << "|" << r.result << "|" << r.tracer << "]";
}

std::string T(const char* key) { return CMsgDll::LoadStr(key).str(); }

class CheckerTable : public CheckerFixture {
 protected:
  void SetUp() override { Load("model_basic.json"); }
  // The record rows (the trailing row left out, which stays hidden).
  std::vector<Row> Rows(CTBChk& t) {
    std::vector<Row> out;
    // The count includes the trailing row as its last row, so a table without records still has
    // one row, and the loop below stops before n.
    const ROWCOL n = t.GetRowCount();
    EXPECT_GE(n, 1u);
    EXPECT_TRUE(t.IsRowHidden(n));
    for (ROWCOL r = 1; r < n; ++r) {
      // The button is recognised by the cell's control, not by its value; any other control yields
      // the cell's text, which is how the "-" of the static cell arrives.
      const CGXStyle& s = t.LookupStyleRowCol(r, CTBChk::kColTracer);
      const std::string tracer = s.GetControl() == GX_IDS_CTRL_PUSHBTN ? "..." : t.GetValueRowCol(r, 4).str();
      out.push_back({t.GetValueRowCol(r, 1).str(), t.GetValueRowCol(r, 2).str(), t.GetValueRowCol(r, 3).str(), tracer});
    }
    return out;
  }
  // Probes a fixed list in a fixed order, so the result does not depend on the map's own order. A
  // key missing from the list would go unnoticed: a test using a new key must add it here, and
  // expected sets must follow this order.
  std::vector<UINT> Keys(const CMap<UINT, UINT, int, int>& m) {
    std::vector<UINT> k;
    for (UINT key : {2001u, 2002u, 2003u, 31u, 32u, 33u, 41u, 7u, 9u})
      if (int v; m.Lookup(key, v)) k.push_back(key);
    return k;
  }
};

TEST_F(CheckerTable, EachItemBuildsItsRowsAndKeySets) {
  const std::string G = T("IDS_TB_CHK_GLOBAL"), S = T("IDS_TB_CHK_STORY"), M = T("IDS_TB_CHK_MEMBER"),
                    MD = T("IDS_TB_CHK_MODULE");
  auto storyName = [&](UINT k) { return DB()->Get<CClassStor>()->GetNameWithModule(k, nullptr).str(); };
  struct Case {
    const char* what;
    int nType;
    std::vector<Rec> recs;
    std::vector<Row> rows;       // in the order of the grid
    // Both sets are compared in the probing order of Keys(), member keys first and then story keys
    // as listed there.
    std::vector<UINT> membKeys, storKeys;
  };
  // A No of "?key" is that story's name with its module.
  const std::vector<Case> cases = {
      {"flagged first record: the dash row, the rest unwritten", 3,
       {{1, 2, 2001, "pass"}, {0, 2, 2002, "b"}, {0, 1, 32, "c"}},
       {{"-", "-", "pass", "-"}, {"", "", "", "..."}, {"", "", "", "..."}}, {}, {}},
      {"story, flagged, member", 3,
       {{0, 1, 32, "s"}, {1, 0, 0, "ok"}, {0, 2, 2001, "m"}},
       {{S, "?32", "s", "..."}, {"-", "-", "ok", "-"}, {"", "", "", "..."}}, {}, {32}},
      {"item 7 reads no flag", 7, {{1, 2, 2001, "m"}}, {{M, "101", "m", "..."}}, {2001}, {}},
      {"items 13/16/17: flagged global without button, markers", 13,
       {{1, 0, 0, "g"}, {1, 5, 0, "mk"}, {0, 5, 0, "hidden"}, {0, 2, 2002, "m"}},
       {{G, "-", "g", "-"}, {"-", "-", "mk", "-"}, {"", "", "", "..."}, {M, "102", "m", "..."}}, {2002}, {}},
      {"items 19-25: flagged story row without button, key kept", 22,
       {{1, 1, 33, "s"}, {1, 2, 2001, "m"}, {0, 0, 0, "g"}},
       {{S, "?33", "s", "-"}, {M, "2001", "m", "-"}, {G, "-", "g", "..."}}, {2001}, {33}},
      {"item 50: module rows", 50, {{0, 3, 11, "mod"}}, {{MD, "-", "mod", "..."}}, {}, {}},
      {"a module record under another item stays unwritten", 49, {{0, 3, 11, "mod"}}, {{"", "", "", "..."}}, {}, {}},
      {"item 59: the pass text over row 1", 59, {{0, 0, 0, "g"}, {1, 0, 0, "x"}},
       {{"-", "-", T(TBCheckItems::kStiffWeightOk), "-"}, {"", "", "", "..."}}, {}, {}},
      {"item 70: story and member rows without button", 70, {{0, 1, 32, "s"}, {0, 2, 2001, "m"}},
       {{S, "?32", "s", "-"}, {M, "2001", "m", "-"}}, {2001}, {32}},
      {"item 68 names each record's story", 68, {{0, 1, 33, "a"}, {0, 1, 41, "b"}, {0, 0, 0, "g"}},
       {{S, "?33", "a", "..."}, {S, "?41", "b", "..."}, {"", "", "", "..."}}, {}, {33, 41}},
      {"items 80/81: member rows only", 80, {{0, 1, 32, "s"}, {0, 2, 2001, "m"}},
       {{"", "", "", "..."}, {M, "2001", "m", "..."}}, {2001}, {}},
      {"formatted: %% becomes %", 0, {{0, 2, 2001, "90%% of 100%%"}}, {{M, "101", "90% of 100%", "..."}}, {2001}, {}},
      {"taken: the text as it is", 8, {{0, 0, 0, "90%% and %d"}}, {{G, "-", "90%% and %d", "..."}}, {}, {}},
      {"item 32 shows the key", 32, {{0, 2, 2001, "m"}}, {{M, "2001", "m", "..."}}, {2001}, {}},
      {"a record without texts", 28, {{0, 2, 2001, nullptr}}, {{M, "101", "", "..."}}, {2001}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first case opens the table and later ones refill that same table and checker, so rows or
    // keys left by the case before would show up here. The third case, for instance, expects no
    // story key although the second left 32.
    CTBChk& t = Show(c.nType, c.recs);
    // The cases are const, so the story names are filled into a copy: "?32" loses its first
    // character, becomes key 32 and then that story's name.
    std::vector<Row> want = c.rows;
    for (Row& r : want)
      if (!r.no.empty() && r.no[0] == '?') r.no = storyName((UINT)std::stoul(r.no.substr(1)));
    EXPECT_EQ(Rows(t), want);
    // Row 0 is the header. ItemOf's result is dereferenced unchecked, so each type in the cases
    // must belong to an item; types outside the items are tested separately below.
    EXPECT_EQ(t.GetValueRowCol(0, 3).str(),
              T("IDS_TB_CHK_RESULT") + " - " + T(TBCheckItems::ItemOf(c.nType)->lpszKey));
    EXPECT_EQ(Keys(Checker().m_mapMembKey), c.membKeys);
    EXPECT_EQ(Keys(Checker().m_mapStorKey), c.storKeys);
    EXPECT_EQ(t.GetLastRecordCountMode(), 2);
  }
}

TEST_F(CheckerTable, EmptyResultsKeepOrEmptyTheKeySets) {
  Show(3, {{0, 2, 2001, "m"}, {0, 1, 32, "s"}});
  struct Case {
    int nType;
    std::vector<Row> rows;
    bool bKeysKept;
  };
  // With no records, types 3 and 7 leave the former key sets alone, though 7 still writes one row
  // of its own, while type 59 empties both sets.
  const Case cases[] = {
      {3, {}, true},
      {7, {{"-", "-", T(TBCheckItems::kModeCountOk), "-"}}, true},
      {59, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nType);
    // Fills the sets with 2001 and 32 anew for each case, so that "kept" and "emptied" are told
    // apart whatever the case before did.
    Show(3, {{0, 2, 2001, "m"}, {0, 1, 32, "s"}});
    CTBChk& t = Show(c.nType, {});
    EXPECT_EQ(Rows(t), c.rows);
    EXPECT_EQ(Keys(Checker().m_mapMembKey), c.bKeysKept ? std::vector<UINT>{2001} : std::vector<UINT>{});
    EXPECT_EQ(Keys(Checker().m_mapStorKey), c.bKeysKept ? std::vector<UINT>{32} : std::vector<UINT>{});
  }
  // A type outside the items: no rows, the plain Result caption.
  for (int nType : {89, -1}) {
    CTBChk& t = Show(nType, {{0, 2, 2001, "m"}});
    EXPECT_TRUE(Rows(t).empty());
    EXPECT_EQ(t.GetValueRowCol(0, 3).str(), T("IDS_TB_CHK_RESULT"));
  }
}

TEST_F(CheckerTable, ColumnsFollowTheClientWidth) {
  struct Case {
    int nWidth, nType;
    std::vector<Rec> recs;
    std::vector<int> widths;  // columns 0 to 4 (Tracer 0: hidden)
    int nHorzMode;
  };
  // The layout changes between 511 and 512. At 511 the columns add up to 15+60+70+315+50 = 510, at
  // 512 to 505; in both, hiding the Tracer column gives its 50 to Result. A single flagged marker
  // under item 13 hides the column, two markers keep it.
  const Case cases[] = {
      {511, 3, {{0, 2, 2001, "m"}}, {15, 60, 70, 315, 50}, 1},
      {511, 11, {{0, 2, 2001, "m"}}, {15, 60, 70, 365, 0}, 1},
      {512, 3, {{0, 2, 2001, "m"}}, {15, 60, 70, 310, 50}, 0},
      {512, 11, {}, {15, 60, 70, 360, 0}, 0},
      {512, 13, {{1, 5, 0, "mk"}}, {15, 60, 70, 360, 0}, 0},
      {512, 13, {{1, 5, 0, "a"}, {1, 5, 0, "b"}}, {15, 60, 70, 310, 50}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.nWidth) + " type " + std::to_string(c.nType));
    CTBChk& t = Show(c.nType, c.recs);
    t.MoveWindow(0, 0, c.nWidth, 300);
    CRect rc;
    t.GetClientRect(&rc);
    // The window must have no border taking up client width, or the cases would miss the 511/512
    // boundary they aim at.
    ASSERT_EQ(rc.Width(), c.nWidth);
    t.AdjustColWidths();
    std::vector<int> got;
    for (ROWCOL col = 0; col <= 4; ++col) got.push_back(t.IsColHidden(col) ? 0 : t.GetColWidth(col));
    EXPECT_EQ(got, c.widths);
    EXPECT_EQ(t.GetScrollBarMode(0), c.nHorzMode);
  }
}

TEST(CheckerTableText, LinesCountTheStoredBytes) {
  struct Case {
    std::string text;
    int nWidth, nLines;
  };
  // At width 315 a line takes 54 bytes and the 55th starts a second one. A newline at the very end
  // still opens a line, so "ab\n" counts 2, and "ab\ncd\n" counts 3 even where a width of -5 rules
  // out wrapping.
  const Case cases[] = {
      {"", 315, 1},
      {std::string(54, 'a'), 315, 1},
      {std::string(55, 'a'), 315, 2},
      {std::string(110, 'a'), 315, 3},
      {"ab\ncd", 315, 2},
      {"ab\n", 315, 2},
      {"\xC2\xB0\xC2\xB0", 11, 3},        // four bytes of UTF-8, two characters
      {std::string(55, 'a'), 0, 1},        // no width: one line per segment
      {"ab\ncd\n", -5, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CTBChk::CountTextLines(CString(c.text), c.nWidth), c.nLines) << c.text.size() << " " << c.nWidth;
}

TEST(CheckerTableText, OnlyDoubledPercentSignsChange) {
  // Pairs are replaced from the left and the result is not scanned again: of the closing "%%%" the
  // first two become one sign and the third stays, giving "%%".
  EXPECT_EQ(TBCheckItems::FormatText("a %% b %d %s %%%").str(), "a % b %d %s %%");
  EXPECT_EQ(TBCheckItems::FormatText("%").str(), "%");
}

TEST_F(CheckerTable, RowHeightsFollowTheResultWidth) {
  CTBChk& t = Show(3, {{0, 2, 2001, nullptr}, {0, 1, 32, nullptr}});
  // The width has to be set before the records are shown again, because the second Show is what
  // refills the rows and no layout call follows it.
  t.MoveWindow(0, 0, 400, 300);
  // The temporary string lives until the end of this statement, which covers the whole Show call;
  // a record list kept in a variable would be left with a dangling pointer.
  Show(3, {{0, 0, 0, std::string(55, 'a').c_str()}, {0, 1, 32, "ab\ncd\nef"}});
  // Each line of text adds 18: the 55 bytes wrap to two lines for 36, and the three short segments
  // below give 54.
  EXPECT_EQ(t.GetRowHeight(1), 36);
  EXPECT_EQ(t.GetRowHeight(2), 54);
}

TEST_F(CheckerTable, WithoutACheckerNothingIsShownAndTheLayoutHolds) {
  CTBChk& t = Show(3, {{0, 2, 2001, "m"}});
  doc->EnableChecker(FALSE);
  // Refreshed directly, since Show would go through Checker(), which dereferences the document's
  // checker.
  t.RefreshResults();
  EXPECT_EQ(t.GetRecords().GetSize(), 0);  // the former records are gone
  EXPECT_EQ(t.GetChecker(), nullptr);
  EXPECT_TRUE(Rows(t).empty());
  EXPECT_EQ(t.GetValueRowCol(0, 3).str(), T("IDS_TB_CHK_RESULT"));
  t.MoveWindow(0, 0, 600, 300);
  t.AdjustColWidths();
  EXPECT_FALSE(t.IsColHidden(4));
  doc->EnableChecker(TRUE);
}

TEST_F(CheckerTable, TheMenuKeepsCopyPasteAndFind) {
  CTBChk& t = Show(3, {});
  CMenu menu;
  menu.CreatePopupMenu();
  for (UINT id : {57634u, 57637u, 57636u}) menu.AppendMenu(MF_STRING, id, "x");
  menu.AppendMenu(MF_SEPARATOR, 0, nullptr);
  for (UINT id : {46502u, 46503u, 46504u, 46501u, 46531u, 46500u}) menu.AppendMenu(MF_STRING, id, "x");
  t.CustomizeContextMenu(&menu);
  // Ten entries went in, the separator among them, and three must remain in their original order.
  // The assertion stops the test before positions that may not exist are read.
  ASSERT_EQ(menu.GetMenuItemCount(), 3u);
  EXPECT_EQ(menu.GetMenuItemID(0), 57634u);
  EXPECT_EQ(menu.GetMenuItemID(1), 57637u);
  EXPECT_EQ(menu.GetMenuItemID(2), 57636u);
}

TEST_F(CheckerTable, RecordOperationsSucceedWithoutEffect) {
  CTBChk& t = Show(3, {{0, 2, 2001, "m"}});
  EXPECT_TRUE(t.OnModifyRecord(1));
  EXPECT_TRUE(t.DeleteRecordOfRow(1));
  // The finding occupies a row of the grid, yet the table reports no records of its own.
  EXPECT_EQ(t.GetRecordCount(), 0);
  // The view's record loading leaves the rows Initialize wrote.
  t.MakeItemEx(nullptr, -2, 0);
  EXPECT_EQ(Rows(t).size(), 1u);
}

// The application's main window, recording the commands it is sent.
class CMainRecorder : public CWnd {
 public:
  std::vector<UINT> ids;
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    // The low word of wParam carries the command id; the high word is dropped.
    ids.push_back((UINT)(wParam & 0xFFFF));
    return TRUE;
  }
};

TEST_F(CheckerTable, DestroyingTheTableEndsTracerModeAndTellsTheApplication) {
  CMainRecorder main;
  ASSERT_TRUE(main.Create(nullptr, "main", WS_CHILD, CRect(0, 0, 10, 10), nullptr, 0));
  CWnd* pOld = AfxGetApp()->m_pMainWnd;
  AfxGetApp()->m_pMainWnd = &main;
  doc->StartTracerMode();
  // The table is created but never opened, so what follows comes from its destruction alone.
  auto* pChk = new CTBChk;
  delete pChk;
  EXPECT_FALSE(doc->IsTracerMode());
  // The queue is not pumped before this check, so the command must have been sent and handled
  // during the delete, exactly once.
  EXPECT_EQ(main.ids, std::vector<UINT>{34568});
  // Without a document nothing is sent.
  pChk = new CTBChk;
  CDBDoc::m_pDBDoc = nullptr;
  delete pChk;
  // The fixture still owns the document, so the global pointer is put back as soon as the delete
  // is done.
  CDBDoc::m_pDBDoc = doc.get();
  EXPECT_EQ(main.ids.size(), 1u);
  // Restored before the recorder is destroyed, so that the application does not keep pointing at a
  // local window that is gone.
  AfxGetApp()->m_pMainWnd = pOld;
  main.DestroyWindow();
}

}  // namespace
