// The result grid: the order of its calls on a data source, its layout of
// header, pre, record and post rows, sorting by typed keys, and the texts
// that copy, find and print read through its virtual cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CGXClipboard.h"
#include "CTBCore.h"
#include "CTBPrintPreview.h"
#include "CTBStaticOverOne.h"

namespace {

// Records of two grid rows: key and name over value and a hidden order
// field. Record n: key n, name "r<n>", value 1.5 n, order (count - n) % 3.
class TwoRowSource : public CTBDataSrc {
 public:
  explicit TwoRowSource(int nCount, bool* pDeleted = nullptr) : m_nCount(nCount), m_pDeleted(pDeleted) {}
  ~TwoRowSource() override {
    if (m_pDeleted) *m_pDeleted = true;
  }
  int Initialize(CTBCore* pCore) override {
    Note("Initialize");
    return CTBDataSrc::Initialize(pCore);
  }
  void BuildColumnHeader() override {
    Note("BuildColumnHeader");
    m_pCore->GetColHdr()->SetRowColCount(1, 3);
    m_pCore->GetColHdr()->SetTitle(1, 1, "Key");
    m_pCore->GetColHdr()->SetTitle(1, 2, "Name");
    m_pCore->GetColHdr()->SetTitle(1, 3, "Order");
  }
  void DeclareRecordFields() override {
    Note("DeclareRecordFields");
    CTBRecHdr* r = m_pCore->GetRecHdr();
    r->AddFld(1, 1, "Key", 1);
    r->AddFld(1, 2, "Name", 3);
    r->AddFld(2, 1, "Value", 2);
    r->AddFld(1, 3, "Order", 1);
    r->EndAdd();
  }
  int UserDefinedInit() override {
    Note("UserDefinedInit");
    m_pCore->GetVisibleCtrl()->HideColsByIntend(CTBCore::GridColOf(3), CTBCore::GridColOf(3), 1);
    m_pCore->GetSort()->AddSortInfo(4, 1);
    m_pCore->GetSort()->AddSortInfo(1, 1);
    return 1;
  }
  void MakeRecords() override { Note("MakeRecords"); }
  int GetResultRecordCount() override {
    Note("GetResultRecordCount");
    return m_nCount;
  }
  int LoadResultRecord(int n) override {
    if (m_bLog) Note("Load " + std::to_string(n));
    if (n < 1 || n > m_nCount || n == m_nFail) return 0;
    m_nCur = n;
    return 1;
  }
  void GetRecordTexts(CString* t) override {
    if (m_bLog) Note("Texts " + std::to_string(m_nCur));
    for (int i = 0; i < 4; ++i)
      if (!t[i].IsEmpty()) m_bDirtyTexts = true;
    t[0] = std::to_string(m_nCur).c_str();
    t[1] = ("r" + std::to_string(m_nCur)).c_str();
    t[2] = std::to_string(1.5 * m_nCur).c_str();
    t[3] = std::to_string((m_nCount - m_nCur) % 3).c_str();
  }
  void AfterSetRecCount() override {
    Note("AfterSetRecCount");
    m_pCore->InsertPrePostRows(1, 2);
  }
  void BeforeRedrawTable() override { Note("BeforeRedrawTable"); }
  void AfterRedrawTable() override {
    Note("AfterRedrawTable");
    ULONG t, l, b, r;
    m_pCore->GetPostRecRange(t, l, b, r);
    m_pCore->StoreValueRowCol(t, l, "total");
    m_pCore->Redraw();  // must not come back here
  }
  void CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) override {
    if (nCol == CTBCore::GridColOf(2)) style.SetTextColor(RGB(255, 0, 0));
    if (m_bTextStyles && nCol == CTBCore::GridColOf(1) && nRow % 2 == 1) style.SetFormat(GX_FMT_SCIENTIFIC).SetPlaces(1);
  }
  BOOL CustomizesCellText() override { return m_bTextStyles; }
  // With m_bNumbers the order and key fields come as numbers.
  BOOL GetRecordNumber(int nField, double& d) override {
    if (!m_bNumbers || (nField != 1 && nField != 4)) return FALSE;
    d = nField == 1 ? m_nCur : (m_nCount - m_nCur) % 3;
    return TRUE;
  }
  void OnEvent(T_TB_EVENT_D* p) override { events.push_back({p->nCode, p->nRow, p->nCol}); }

  void Note(const std::string& s) { log.push_back(s); }
  std::vector<std::string> log;
  struct Event {
    int nCode;
    ROWCOL nRow, nCol;
  };
  std::vector<Event> events;
  bool m_bLog = true;
  bool m_bDirtyTexts = false;
  bool m_bTextStyles = false;  // CustomizeCell formats some key cells
  bool m_bNumbers = false;     // GetRecordNumber gives the order and key fields
  int m_nCount;
  int m_nFail = 0;  // a record that cannot be loaded
  int m_nCur = 0;
  bool* m_pDeleted;
};

class ResultCore : public ::testing::Test {
 protected:
  void SetUp() override {
    src = new TwoRowSource(3);
    core.SetDataSrc(src);
    core.Initialize();
    ASSERT_TRUE(core.IsCoreInitialized());
  }
  CTBCore core;
  TwoRowSource* src = nullptr;
};

std::vector<std::string> Without(const std::vector<std::string>& log, const char* prefix) {
  std::vector<std::string> out;
  for (const auto& s : log)
    if (s.rfind(prefix, 0) != 0) out.push_back(s);
  return out;
}

TEST_F(ResultCore, CallsTheSourceInItsOrderAndDisplayNeverMakesRecords) {
  EXPECT_EQ(src->log, (std::vector<std::string>{"Initialize", "BuildColumnHeader", "DeclareRecordFields",
                                                 "UserDefinedInit"}));
  src->log.clear();
  core.GetRecCtrl()->ReadRecords();
  EXPECT_EQ(src->log, (std::vector<std::string>{"MakeRecords", "GetResultRecordCount", "AfterSetRecCount", "Load 1",
                                                "Texts 1", "Load 2", "Texts 2", "Load 3", "Texts 3",
                                                "BeforeRedrawTable", "AfterRedrawTable"}));
  EXPECT_FALSE(src->m_bDirtyTexts);  // every GetRecordTexts gets empty texts
  src->log.clear();
  core.GetRecCtrl()->DisplayRecords();
  EXPECT_EQ(Without(src->log, "Load"), (std::vector<std::string>{"GetResultRecordCount", "AfterSetRecCount",
                                                                 "Texts 1", "Texts 2", "Texts 3",
                                                                 "BeforeRedrawTable", "AfterRedrawTable"}));
  // Initialize runs once.
  src->log.clear();
  core.Initialize();
  EXPECT_TRUE(src->log.empty());
}

TEST_F(ResultCore, LaysOutHeaderPreRecordAndPostRowsAndSortsByTheHiddenField) {
  core.GetRecCtrl()->ReadRecords();
  // 1 header row, 1 pre row, 3 records x 2 rows, 2 post rows.
  EXPECT_EQ(core.GetRowCount(), 10u);
  EXPECT_EQ(core.GetColCount(), 4u);
  EXPECT_EQ(core.GetRowHeight(0), 0);
  ULONG t, l, b, r;
  core.GetPreRecRange(t, l, b, r);
  EXPECT_EQ(std::vector<ULONG>({t, l, b, r}), std::vector<ULONG>({2, 2, 2, 4}));
  core.GetPostRecRange(t, l, b, r);
  EXPECT_EQ(std::vector<ULONG>({t, l, b, r}), std::vector<ULONG>({9, 2, 10, 4}));
  EXPECT_EQ(core.GetValueRowCol(9, 2), "total");  // written after the redraw

  // Order field: record 1 -> 2, 2 -> 1, 3 -> 0: shown 3, 2, 1.
  CTBRecCtrl* rc = core.GetRecCtrl();
  struct Case {
    ROWCOL row;
    int rec, field;
    const char* text;
  };
  for (const Case& c : {Case{3, 3, 1, "3"}, Case{4, 3, 3, "4.500000"}, Case{5, 2, 1, "2"}, Case{7, 1, 1, "1"},
                        Case{8, 1, 3, "1.500000"}}) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(rc->GetRecNo(c.row), c.rec);
    const ROWCOL col = 2;
    EXPECT_EQ(rc->GetFldID(c.row, col), c.field);
    EXPECT_EQ(core.GetValueRowCol(c.row, col), c.text);
    ROWCOL fr, fc;
    ASSERT_TRUE(rc->GetRecFldRowCol(c.rec, c.field, fr, fc));
    EXPECT_EQ(std::make_pair(fr, fc), std::make_pair(c.row, (ROWCOL)2));
  }
  for (ROWCOL row : {1u, 2u, 9u, 10u}) EXPECT_EQ(rc->GetRecNo(row), 0);
  EXPECT_EQ(rc->GetFldID(4, 3), 0);  // nothing declared there
  EXPECT_EQ(core.GetValueRowCol(3, 1), "1");  // the leading column shows the position
  EXPECT_EQ(core.GetValueRowCol(7, 1), "3");
  // The hidden order column keeps its texts.
  EXPECT_TRUE(core.IsColHidden(4));
  EXPECT_TRUE(core.IsHiddenByIntend(4));
  EXPECT_EQ(core.GetValueRowCol(3, 4), "0");
  const int* map = rc->GetRecNoMapDataPtr();
  EXPECT_EQ(std::vector<int>(map, map + 3), std::vector<int>({3, 2, 1}));
  // Record cells are read-only; a pre cell takes a value once the lock is lifted.
  EXPECT_FALSE(core.SetValueRange(CGXRange(3, 2), "x"));
  BOOL old = core.GetParam()->SetLockReadOnly(FALSE);
  EXPECT_TRUE(core.SetValueRange(CGXRange(2, 2), "pre"));
  EXPECT_FALSE(core.SetValueRange(CGXRange(3, 2), "x"));
  core.GetParam()->SetLockReadOnly(old);
  EXPECT_EQ(core.GetValueRowCol(2, 2), "pre");
  EXPECT_EQ(core.GetValueRowCol(3, 2), "3");
}

// A sort takes the numbers a source gives for its key fields and makes no
// texts for them; one key it gives only as text still reads the texts.
TEST_F(ResultCore, SortTakesTheSourcesNumbersWithoutMakingTexts) {
  core.GetRecCtrl()->ReadRecords();
  struct Case {
    bool bNumbers;
    int nField;
    bool bTexts;
    std::vector<int> order;
  };
  for (const Case& c : {Case{false, 4, true, {3, 2, 1}}, Case{true, 4, false, {3, 2, 1}},
                        Case{true, 2, true, {1, 2, 3}}}) {
    SCOPED_TRACE(std::to_string(c.bNumbers) + " " + std::to_string(c.nField));
    src->m_bNumbers = c.bNumbers;
    core.GetSort()->RemoveAll();
    core.GetSort()->AddSortInfo(c.nField, 1);
    core.GetSort()->AddSortInfo(1, 1);
    src->log.clear();
    core.ClearRowCache();
    ASSERT_TRUE(core.SortRecords());
    bool bTexts = false;
    for (const std::string& s : src->log) bTexts |= s.rfind("Texts", 0) == 0;
    EXPECT_EQ(bTexts, c.bTexts);
    const int* map = core.GetRecCtrl()->GetRecNoMapDataPtr();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(std::vector<int>(map, map + 3), c.order);
  }
}

TEST_F(ResultCore, SortKeysNamingNoFieldAreIgnoredAndSortingIsStable) {
  core.GetSort()->RemoveAll();
  core.GetSort()->AddSortInfo(99, 1);
  core.GetSort()->AddSortInfo(4, 0);  // descending: 2, 1, 0 -> records 1, 2, 3
  core.GetRecCtrl()->ReadRecords();
  EXPECT_EQ(core.GetSort()->GetIgnoredKeys(), std::vector<int>({99}));
  const int* map = core.GetRecCtrl()->GetRecNoMapDataPtr();
  EXPECT_EQ(std::vector<int>(map, map + 3), std::vector<int>({1, 2, 3}));

  // Ties keep the record order: 9 records, order values 0,2,1,0,2,1,...
  auto* big = new TwoRowSource(9);
  CTBCore other;
  other.SetDataSrc(big);
  other.Initialize();
  ASSERT_TRUE(other.IsCoreInitialized());
  other.GetSort()->RemoveAll();
  other.GetSort()->AddSortInfo(4, 1);
  other.GetRecCtrl()->ReadRecords();
  map = other.GetRecCtrl()->GetRecNoMapDataPtr();
  EXPECT_EQ(std::vector<int>(map, map + 9), std::vector<int>({3, 6, 9, 2, 5, 8, 1, 4, 7}));
  // A text field sorts by bytes, descending here.
  other.GetSort()->RemoveAll();
  other.GetSort()->AddSortInfo(2, 0);
  ASSERT_TRUE(other.SortRecords());
  map = other.GetRecCtrl()->GetRecNoMapDataPtr();
  EXPECT_EQ(std::vector<int>(map, map + 9), std::vector<int>({9, 8, 7, 6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(other.GetValueRowCol(3, 3), "r9");
  // Several later keys break ties in their order, each in its own direction:
  // the second key ties everywhere, so the third (a text, descending) decides.
  for (bool bNumbers : {false, true}) {
    SCOPED_TRACE(bNumbers);
    big->m_bNumbers = bNumbers;
    other.GetSort()->RemoveAll();
    other.GetSort()->AddSortInfo(4, 1);
    other.GetSort()->AddSortInfo(4, 0);
    other.GetSort()->AddSortInfo(2, 0);
    other.GetSort()->AddSortInfo(1, 1);
    ASSERT_TRUE(other.SortRecords());
    map = other.GetRecCtrl()->GetRecNoMapDataPtr();
    EXPECT_EQ(std::vector<int>(map, map + 9), std::vector<int>({9, 6, 3, 8, 5, 2, 7, 4, 1}));
  }
}

TEST_F(ResultCore, PreAndPostCellsReachTheSourceAsEvents) {
  core.GetRecCtrl()->ReadRecords();
  // A style request: code 2 for pre/post cells; record cells are customised.
  EXPECT_EQ(core.LookupStyleRowCol(4, 2).GetTextColor(), RGB(0, 0, 0));
  EXPECT_EQ(core.LookupStyleRowCol(3, 3).GetTextColor(), RGB(255, 0, 0));
  src->events.clear();
  core.LookupStyleRowCol(2, 3);
  ASSERT_EQ(src->events.size(), 1u);
  EXPECT_EQ(src->events[0].nCode, 2);
  // A committed edit of a pre cell: code 1 with its row and column.
  CGXStyle editable;
  editable.SetReadOnly(FALSE).SetControl(GX_IDS_CTRL_EDIT);
  BOOL old = core.GetParam()->SetLockReadOnly(FALSE);
  core.SetStyleRange(CGXRange(2, 3), editable);
  core.GetParam()->SetLockReadOnly(old);
  src->events.clear();
  ASSERT_TRUE(core.SimulateEdit(2, 3, "B"));
  bool bSeen = false;
  for (const auto& e : src->events) bSeen = bSeen || (e.nCode == 1 && e.nRow == 2 && e.nCol == 3);
  EXPECT_TRUE(bSeen);
  EXPECT_EQ(core.GetValueRowCol(2, 3), "B");
}

TEST_F(ResultCore, CopyFindAndPrintGiveTheShownTexts) {
  core.GetRecCtrl()->ReadRecords();
  CGXStyle fixed;
  fixed.SetFormat(GX_FMT_FIXED).SetPlaces(2);
  core.SetStyleRange(CGXRange().SetCols(2), fixed);

  core.SelectRange(CGXRange(3, 1, 4, 4));
  ASSERT_TRUE(core.Copy());
  // Hidden column 4 left out; 4.5 shows with two places.
  EXPECT_EQ(CGXClipboard::GetText(), "1\t3.00\tr3\r\n\t4.50\t\r\n");

  CTBGrid::m_Find = STBFindStruct();
  CTBGrid::m_Find.m_strFind = "3.00";  // shown, never stored
  CTBGrid::m_Find.m_bDownward = TRUE;
  CTBGrid::m_Find.m_nStartPos = 0;
  ASSERT_TRUE(CTBGrid::Find(&core, CTBGrid::m_Find));
  ROWCOL r, c;
  core.GetCurrentCell(r, c);
  EXPECT_EQ(std::make_pair(r, c), std::make_pair((ROWCOL)3, (ROWCOL)2));

  TBPrintTable pt;
  CTBPrintPreview::BuildPrintTable(&core, pt);
  ASSERT_EQ(pt.columns.size(), 2u);  // leading and hidden columns left out
  EXPECT_EQ(pt.columns[0].strTitle, "Key");
  EXPECT_EQ(pt.columns[1].strTitle, "Name");
  // Pre row, three records of two rows, two post rows.
  ASSERT_EQ(pt.rows.size(), 9u);
  EXPECT_EQ(pt.rows[1][0], "3.00");
  EXPECT_EQ(pt.rows[1][1], "r3");
  EXPECT_EQ(pt.rows[2][0], "4.50");
  EXPECT_EQ(pt.rows[7][0], "total");
}

// Printing, CSV and export read the rows in one pass, each column's style
// composed once: every text is still what the cell shows, whether it
// follows its column or the source's customising, from a text or from a
// number the source gives.
TEST_F(ResultCore, OutputRowsGiveWhatEveryCellShows) {
  core.GetRecCtrl()->ReadRecords();
  CGXStyle fixed;
  fixed.SetFormat(GX_FMT_FIXED).SetPlaces(2);
  core.SetStyleRange(CGXRange().SetCols(2), fixed);
  const std::vector<ROWCOL> cols = core.GetOutputColumns();
  ASSERT_EQ(cols, (std::vector<ROWCOL>{2, 3}));
  for (int nCase = 0; nCase < 4; ++nCase) {
    const bool bTextStyles = nCase & 1;
    SCOPED_TRACE(nCase);
    src->m_bTextStyles = bTextStyles;
    src->m_bNumbers = nCase & 2;  // the key and order fields as numbers, formatted from them
    std::vector<std::vector<std::string>> rows;
    core.ForEachOutputRow(cols, [&](const std::vector<std::string_view>& texts) {
      rows.emplace_back(texts.begin(), texts.end());
    });
    ASSERT_EQ(rows.size(), core.GetRowCount() - (ROWCOL)core.GetHeaderRowCount());
    for (size_t i = 0; i < rows.size(); ++i)
      for (size_t k = 0; k < cols.size(); ++k) {
        const ROWCOL r = (ROWCOL)(core.GetHeaderRowCount() + 1 + i);
        EXPECT_EQ(rows[i][k], core.GetDisplayTextRowCol(r, cols[k]).str()) << r << " " << cols[k];
      }
    EXPECT_EQ(rows[2][0], "4.50");
    EXPECT_EQ(rows[3][0], bTextStyles ? "2.0e+00" : "2.00");
  }
}

TEST_F(ResultCore, RowTextsAreCachedWithinABound) {
  auto* big = new TwoRowSource(3000);
  CTBCore other;
  other.SetDataSrc(big);
  other.Initialize();
  ASSERT_TRUE(other.IsCoreInitialized());
  other.GetSort()->RemoveAll();
  big->m_nFail = 5;
  other.GetRecCtrl()->ReadRecords();
  big->log.clear();
  for (ROWCOL row = other.GetFirstRecordRow(); row <= other.GetRowCount(); ++row) other.GetValueRowCol(row, 2);
  EXPECT_LE(other.GetCachedRecordCount(), CTBCore::kRowCacheSize);
  // Each record was made once for its two rows.
  int texts = 0;
  for (const auto& s : big->log) texts += s.rfind("Texts", 0) == 0;
  EXPECT_EQ(texts, 2999);
  // A record that cannot be loaded shows empty texts.
  EXPECT_EQ(other.GetValueRowCol(other.GetFirstRecordRow() + 2 * 4, 2), "");
  EXPECT_EQ(other.GetValueRowCol(other.GetFirstRecordRow() + 2 * 5, 2), "6");
}

TEST(ResultCoreSource, ReplacingTheSourceDeletesTheOldOne) {
  bool bFirst = false, bSecond = false;
  {
    CTBCore core;
    core.SetDataSrc(new TwoRowSource(1, &bFirst));
    core.SetDataSrc(new TwoRowSource(1, &bSecond));
    EXPECT_TRUE(bFirst);
    EXPECT_FALSE(bSecond);
    CTBCore empty;
    empty.Initialize();
    EXPECT_FALSE(empty.IsCoreInitialized());
    EXPECT_EQ(empty.GetRecCtrl()->ReadRecords(), 0);
  }
  EXPECT_TRUE(bSecond);
}

}  // namespace

namespace {

// A unit change reaches the source as UpdateUnit, then the display pass
// without making the records; description rows keep their heights; their
// text control registers once.
TEST_F(ResultCore, AUnitChangeCallsUpdateUnitThenRedisplays) {
  core.GetRecCtrl()->ReadRecords();
  src->log.clear();
  core.UpdateUnit();
  ASSERT_FALSE(src->log.empty());
  EXPECT_EQ(src->log.front(), "GetResultRecordCount");  // TwoRowSource keeps the default UpdateUnit
  EXPECT_EQ(std::count(src->log.begin(), src->log.end(), "MakeRecords"), 0);

  // A description row keeps the height a table gives it through a
  // redisplay.
  ULONG t, l, b, r;
  core.GetPreRecRange(t, l, b, r);
  ASSERT_GT(t, 0u);
  core.SetRowHeight(t, t, 44, nullptr, GX_NOREDRAW);
  core.GetRecCtrl()->DisplayRecords();
  core.GetPreRecRange(t, l, b, r);
  EXPECT_EQ(core.GetRowHeight(t), 44);

  CTBStaticOverOne* p = CTBStaticOverOne::Initialize(&core);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(CTBStaticOverOne::Initialize(&core), p);
  EXPECT_EQ(core.GetRegisteredControl(GX_IDS_CTRL_STATIC_OVERONE), p);
  EXPECT_FALSE(p->CanEdit());
}

}  // namespace
