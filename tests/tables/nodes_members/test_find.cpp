// Find on the node and all-members tables: the search matches what a cell
// shows, and goes on from the row below (or above) the current cell, row by
// row.
#include "CTBGrid.h"
#include "TableHarness.h"
#include "framework/CTBFindDlg.h"
#include "tables/model/nodes_members/CTBMemb.h"
#include "tables/model/nodes_members/CTBPont.h"

namespace {

class FindTest : public TableHarness {
 protected:
  void SetUp() override {
    saved = CTBGrid::m_Find;
    CTBGrid::m_Find = STBFindStruct();
    CTBGrid::m_Find.m_bWholeWord = TRUE;
  }
  void TearDown() override {
    CTBGrid::m_Find = saved;
    TableHarness::TearDown();
  }
  // One find step from the current cell; the cell found, or (0, 0).
  std::pair<ROWCOL, ROWCOL> FindFrom(CTBCommonWnd& t, ROWCOL nRow, ROWCOL nCol, const CString& text, bool bDown) {
    t.SetCurrentCell(nRow, nCol);
    CTBGrid::m_Find.m_strFind = text;
    CTBGrid::m_Find.m_bDownward = bDown ? TRUE : FALSE;
    if (!CTBFindDlg::FindNextIn(&t)) return {0, 0};
    ROWCOL r = 0, c = 0;
    t.GetCurrentCell(r, c);
    return {r, c};
  }
  static CString Shown(CTBCommonWnd& t, ROWCOL r, ROWCOL c) { return t.GetDisplayTextRowCol(r, c); }
  // The first cell, row by row from the cell one row below (step 1) or
  // above (step -1) the given one, that shows or stores the text; (0, 0)
  // when none.
  static std::pair<ROWCOL, ROWCOL> NextShowing(CTBCommonWnd& t, ROWCOL nRow, ROWCOL nCol, const CString& text,
                                               int step) {
    const long nCols = (long)t.GetColCount(), nLast = (long)t.GetRowCount() * nCols - 1;
    for (long pos = ((long)nRow - 1 + step) * nCols + (long)nCol - 1; pos >= 0 && pos <= nLast; pos += step) {
      ROWCOL r = (ROWCOL)(pos / nCols) + 1, c = (ROWCOL)(pos % nCols) + 1;
      if (!t.IsColHidden(c) && (Shown(t, r, c) == text || t.GetValueRowCol(r, c) == text)) return {r, c};
    }
    return {0, 0};
  }
  static ROWCOL NextRowShowing(CTBCommonWnd& t, ROWCOL nFrom, ROWCOL nCol, const CString& text, int step) {
    for (long r = (long)nFrom + step; r >= 1 && r <= (long)t.GetRecordRowCount(); r += step)
      if (Shown(t, (ROWCOL)r, nCol) == text) return (ROWCOL)r;
    return 0;
  }

  STBFindStruct saved;
};

TEST_F(FindTest, NodeTableFindsTheShownNumberOneRowAwayInTheColumn) {
  Load("model_basic.json");
  CTBPont& t = OpenTable<CTBPont>();
  const ROWCOL cX = Col(t, CTBPont::ID_X), cY = Col(t, CTBPont::ID_Y);
  // A row in the middle whose X and Y both show the same formatted number,
  // with rows above and below showing it in the X column.
  ROWCOL m = 0;
  for (ROWCOL r = 2; r < t.GetRecordRowCount() && !m; ++r)
    if (Shown(t, r, cX) == Shown(t, r, cY) && NextRowShowing(t, r, cX, Shown(t, r, cX), 1) &&
        NextRowShowing(t, r, cX, Shown(t, r, cX), -1))
      m = r;
  ASSERT_NE(m, 0u);
  const CString text = Shown(t, m, cX);
  ASSERT_NE(text, t.GetValueRowCol(m, cX)) << "the X column shows a formatted number";

  // Down: not the Y cell of the same row, but on from the row below; up:
  // on from the row above.
  auto down = FindFrom(t, m, cX, text, true);
  EXPECT_EQ(down, NextShowing(t, m, cX, text, 1));
  EXPECT_GT(down.first, m);
  auto up = FindFrom(t, m, cX, text, false);
  EXPECT_EQ(up, NextShowing(t, m, cX, text, -1));
  EXPECT_LT(up.first, m);
  EXPECT_EQ(LastMessage(), "");
}

TEST_F(FindTest, AllMembersTableFindsTheMaterialNameShownForItsKey) {
  Load("model_basic.json");
  CTBMemb& t = OpenTable<CTBMemb>();
  const ROWCOL cMatl = Col(t, CTBMemb::ID_MATL);
  ROWCOL m = 0;
  for (ROWCOL r = 2; r < t.GetRecordRowCount() && !m; ++r)
    if (Shown(t, r, cMatl) == "C30" && NextRowShowing(t, r, cMatl, "C30", 1) && NextRowShowing(t, r, cMatl, "C30", -1))
      m = r;
  ASSERT_NE(m, 0u);
  ASSERT_EQ(Cell(t, m, CTBMemb::ID_MATL), "51");  // the row stores the key
  EXPECT_EQ(FindFrom(t, m, cMatl, "C30", true), NextShowing(t, m, cMatl, "C30", 1));
  EXPECT_EQ(FindFrom(t, m, cMatl, "c30", false), NextShowing(t, m, cMatl, "C30", -1));
  EXPECT_EQ(FindFrom(t, m, cMatl, "C30", true).second, cMatl);
  // The stored key is found too.
  auto byKey = FindFrom(t, m, cMatl, "51", true);
  EXPECT_EQ(byKey, NextShowing(t, m, cMatl, "51", 1));
  EXPECT_EQ(byKey.second, cMatl);
  EXPECT_EQ(LastMessage(), "");
  // A name no cell shows: one message, the current cell stays.
  EXPECT_EQ(FindFrom(t, m, cMatl, "C99", true), std::make_pair(ROWCOL(0), ROWCOL(0)));
  ROWCOL r = 0, c = 0;
  t.GetCurrentCell(r, c);
  EXPECT_EQ(std::make_pair(r, c), std::make_pair(m, cMatl));
  EXPECT_EQ(LastMessage(), Msg("IDS_TB_FIND_NOT_FOUND").str());
}

}  // namespace
