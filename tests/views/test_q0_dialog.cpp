// The user-defined 0.2Q0 factor dialog on a model of two modules, each
// with a base story: the rows it lists, the factor cell following the tick,
// what saving keeps, what it refuses, and the view command that opens it.
#include "CClassMdul.h"
#include "CClassQchk.h"
#include "CClassStor.h"
#include "CScriptedUIDriver.h"
#include "CStoryResultPost.h"
#include "PostViewTestSupport.h"
#include "afxui.h"
#include "dialogs/CTBQ0FDlg.h"
#include "dialogs/CTBQ0Grid.h"
#include "tables/results/stories/CTBPostS02Q.h"

namespace {

// Sets up module 1 with stories 11 to 13 and module 2 with 21 and 22, of which 11 and 21 are base
// stories, then stores factors for two of them. The driver answers the dialogs, and each test
// queues a handler that works on the open dialog from within DoModal.
class Q0Dialog : public PostViewTest {
 protected:
  void SetUp() override {
    PostViewTest::SetUp();
    T_MDUL_D annex;
    annex.strName = "Annex";
    annex.dBaseLevel = 10;
    ASSERT_TRUE(ModelDB()->Get<CClassMdul>()->LoadRecord(2, annex));
    struct Story {
      UINT nKey, nMdul;
      const char* name;
      double dLevel;
      int nBase;
    } stories[] = {{11, 1, "B1", -3, 1}, {12, 1, "1F", 0, 0}, {13, 1, "2F", 3, 0}, {21, 2, "B1", 7, 1}, {22, 2, "1F", 10, 0}};
    for (const Story& s : stories) {
      T_STOR_D rec;
      rec.strName = s.name;
      rec.nMdulK = s.nMdul;
      rec.dLevel = s.dLevel;
      rec.dHeight = 3;
      rec.nBaseFlag = s.nBase;
      ASSERT_TRUE(ModelDB()->Get<CClassStor>()->LoadRecord(s.nKey, rec));
    }
    // Story 12: dead load 1.5 and, for a load case the table does not
    // show (WX, key 3), 2.0. Story 22: live load 1.2.
    Store(12, {{1, 1, 1.5}, {1, 3, 2.0}});
    Store(22, {{1, 2, 1.2}});
    CArray<UINT> keys;
    CArray<int> types;
    keys.Add(1), keys.Add(2);
    types.Add(1), types.Add(1);
    // The load cases are static in the dialog class and outlast a dialog, so each test sets them
    // afresh; one test below leaves other lists behind.
    ASSERT_EQ(CTBQ0FDlg::SetLoadCase(keys, types), 1);
    AfxUI::SetDriver(&driver);
    AfxUI::ClearRecords();
  }
  void TearDown() override {
    // The driver is a member of this fixture, so it is detached before it is destroyed and before
    // the base class closes what is still open.
    AfxUI::SetDriver(nullptr);
    PostViewTest::TearDown();
  }
  CClassQchk* Qchk() { return ModelDB()->Get<CClassQchk>(); }
  // Each item gives the combination type, the load key and the factor, in that order: {1, 3, 2.0}
  // is type 1, load case 3, factor 2.0.
  void Store(UINT nStor, std::vector<T_QCHK_BASE> items) {
    T_QCHK_D rec;
    for (const T_QCHK_BASE& b : items) rec.aItem.Add(b);
    ASSERT_TRUE(Qchk()->LoadRecord(nStor, rec));
  }
  std::vector<std::tuple<int, UINT, double>> Items(UINT nStor) {
    std::vector<std::tuple<int, UINT, double>> out;
    T_QCHK_D rec;
    // A missing record gives the same empty list as a record without items; Exist tells the two
    // apart.
    if (!Qchk()->Get(nStor, rec)) return out;
    for (const T_QCHK_BASE& b : rec.aItem) out.emplace_back(b.nCombType, b.nLoadKey, b.dFactor);
    return out;
  }
  static std::vector<std::string> Column(CTBQ0Grid* g, ROWCOL nCol) {
    std::vector<std::string> out;
    // Row 1 is skipped because the story rows start at row 2.
    for (ROWCOL r = 2; r <= g->GetRowCount(); ++r) out.push_back(g->GetValueRowCol(r, nCol).str());
    return out;
  }
  static bool FactorEnabled(CTBQ0Grid* g, ROWCOL nRow) {
    return g->LookupStyleRowCol(nRow, CTBQ0Grid::COL_FACTOR).GetEnabled();
  }
  CScriptedUIDriver driver;
};

TEST_F(Q0Dialog, RowsGroupByLoadCaseThenModuleWithTheStoredFactors) {
  // The checks sit inside the handler and would be passed over silently if the dialog never
  // opened; this flag proves that they ran.
  bool bRan = false;
  driver.QueueDialog(CTBQ0FDlg::IDD, [&](CDialog* pDlg) {
    CTBQ0Grid* g = static_cast<CTBQ0FDlg*>(pDlg)->GetGrid();
    bRan = true;
    // Base stories left out, one row per story and load case, no more.
    EXPECT_EQ(g->GetRowCount(), 7u);
    // Three stories that are not base stories times two load cases make six rows, which with row 1
    // gives the count of 7. Within a load case the first module comes first, and its upper story
    // 2F stands before 1F.
    EXPECT_EQ(Column(g, CTBQ0Grid::COL_STORY_KEY), (std::vector<std::string>{"13", "12", "22", "13", "12", "22"}));
    EXPECT_EQ(Column(g, CTBQ0Grid::COL_STORY),
              (std::vector<std::string>{"Tower : 2F", "Tower : 1F", "Annex : 1F", "Tower : 2F", "Tower : 1F", "Annex : 1F"}));
    EXPECT_EQ(Column(g, CTBQ0Grid::COL_LOAD), (std::vector<std::string>{"DL", "DL", "DL", "LL", "LL", "LL"}));
    // Ticked rows are those with a stored factor: story 12 under dead load and story 22 under live
    // load. The 2.0 of story 12 for load case 3 appears nowhere.
    EXPECT_EQ(Column(g, CTBQ0Grid::COL_USE), (std::vector<std::string>{"0", "1", "0", "0", "0", "1"}));
    EXPECT_EQ(Column(g, CTBQ0Grid::COL_FACTOR), (std::vector<std::string>{"", "1.5", "", "", "", "1.2"}));
    EXPECT_FALSE(FactorEnabled(g, 2));
    EXPECT_TRUE(FactorEnabled(g, 3));
    // Relies on the key columns having consecutive numbers from COL_STORY_KEY to COL_LOAD_KEY.
    for (ROWCOL c = CTBQ0Grid::COL_STORY_KEY; c <= CTBQ0Grid::COL_LOAD_KEY; ++c) EXPECT_TRUE(g->IsColHidden(c));
    // The tick switches the factor cell at once.
    g->SimulateCheckBoxClick(2, CTBQ0Grid::COL_USE);
    EXPECT_TRUE(FactorEnabled(g, 2));
    g->SimulateCheckBoxClick(3, CTBQ0Grid::COL_USE);
    EXPECT_FALSE(FactorEnabled(g, 3));
    return IDCANCEL;
  });
  CTBQ0FDlg dlg(nullptr);
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(bRan);
}

TEST_F(Q0Dialog, SavingChangesOnlyTheShownLoadCasesInOneTransaction) {
  // Both counters are compared as differences, since they may already stand above zero when the
  // test starts.
  const size_t nLog = ModelDB()->GetTransactionLog().size();
  const int nRemakes = CStoryResultPost::GetRemake02Q0Count();
  driver.QueueDialog(CTBQ0FDlg::IDD, [&](CDialog* pDlg) {
    CTBQ0Grid* g = static_cast<CTBQ0FDlg*>(pDlg)->GetGrid();
    // 2F, dead load, ticked: its factor is empty, then 0, both refused.
    g->SimulateCheckBoxClick(2, CTBQ0Grid::COL_USE);
    // Tries to save while the handler is still running; a refusal leaves the dialog open for the
    // next edit.
    pDlg->UserClick(IDOK);
    g->SimulateEdit(2, CTBQ0Grid::COL_FACTOR, "0", TRUE);
    pDlg->UserClick(IDOK);
    EXPECT_EQ(AfxUI::MessageBoxes().size(), 2u);
    EXPECT_EQ(ModelDB()->GetTransactionLog().size(), nLog) << "a refused save wrote";
    g->SimulateEdit(2, CTBQ0Grid::COL_FACTOR, "1.1", TRUE);
    // Annex 1F, live load, unticked: its only factor goes.
    g->SimulateCheckBoxClick(7, CTBQ0Grid::COL_USE);
    return IDOK;
  });
  CTBQ0FDlg dlg(nullptr);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  // Two records change, 13 gaining a factor and 22 losing its own, but the log must grow by a
  // single entry.
  EXPECT_EQ(ModelDB()->GetTransactionLog().size(), nLog + 1);
  EXPECT_EQ(CStoryResultPost::GetRemake02Q0Count(), nRemakes + 1);
  using I = std::vector<std::tuple<int, UINT, double>>;
  EXPECT_EQ(Items(12), (I{{1, 1, 1.5}, {1, 3, 2.0}}));  // WX kept
  EXPECT_EQ(Items(13), (I{{1, 1, 1.1}}));
  // With its last factor gone the record itself is deleted, not kept empty.
  EXPECT_FALSE(Qchk()->Exist(22));
}

TEST_F(Q0Dialog, ARefusedTransactionIsToldAndKeepsTheDialogOpen) {
  const int nRemakes = CStoryResultPost::GetRemake02Q0Count();
  driver.QueueDialog(CTBQ0FDlg::IDD, [&](CDialog* pDlg) {
    CTBQ0Grid* g = static_cast<CTBQ0FDlg*>(pDlg)->GetGrid();
    g->SimulateCheckBoxClick(3, CTBQ0Grid::COL_USE);
    // Armed right before the click, so that the save started by it is the transaction that fails.
    ModelDB()->FailNextTransaction();
    pDlg->UserClick(IDOK);
    EXPECT_FALSE(static_cast<CTBQ0FDlg*>(pDlg)->IsEnded());
    EXPECT_EQ(AfxUI::MessageBoxes().size(), 1u);
    return IDCANCEL;
  });
  CTBQ0FDlg dlg(nullptr);
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  // The results are remade only after a successful save, so the count must not move here.
  EXPECT_EQ(CStoryResultPost::GetRemake02Q0Count(), nRemakes);
  EXPECT_TRUE(Qchk()->Exist(12));
}

TEST_F(Q0Dialog, LoadCaseTypesWithoutCombinationTypeStopTheLists) {
  CArray<UINT> keys;
  CArray<int> types;
  keys.Add(1), keys.Add(2), keys.Add(3);
  types.Add(1), types.Add(10), types.Add(99);
  // Type 1 maps to combination type 1 and type 10 to 7, but 99 has none: the call returns 0 and
  // the lists keep the two entries that came before it.
  EXPECT_EQ(CTBQ0FDlg::SetLoadCase(keys, types), 0);
  EXPECT_EQ(CTBQ0FDlg::s_LoadKeys.vec(), (std::vector<UINT>{1, 2}));
  EXPECT_EQ(CTBQ0FDlg::s_CombTypes.vec(), (std::vector<int>{1, 7}));
}

// The 0.2Q0 check table's source, with its chosen load cases.
class S02QSource : public TestPostSource<CTBPostS02Q> {
 public:
  // Chooses load case 1 only, where SetUp gave the dialog two, so the row count shows whose load
  // cases the dialog used.
  S02QSource() {
    m_aLoadKeys.Add(1);
    m_aLoadTypes.Add(1);
    m_aValueTypes.Add(0);
  }
};

TEST_F(Q0Dialog, TheViewCommandPassesTheTablesLoadCasesAndRereadsAfterOk) {
  CTBPostIndexRegistration reg({39}, [](int) -> CTBPostDS* { return new S02QSource; });
  // The selection each view opens with is cancelled first.
  AfxUI::SetDriver(nullptr);
  CTBPostView* pView = Open(27);
  CTBPostView* pDisp = Open(2);
  // Runs the queued opening dialogs while no driver is set, so they cannot use up the answer
  // queued below.
  AfxQueue::Pump();
  AfxUI::SetDriver(&driver);
  // Forgets the dialogs seen so far; the final count of 1 then covers the command alone.
  AfxUI::ClearRecords();
  ASSERT_TRUE(pView);
  CTBCore* pCore = pView->GetGrid(39);
  const int nPasses = pCore->GetDisplayPassCount();
  driver.QueueDialog(CTBQ0FDlg::IDD, [&](CDialog* pDlg) {
    // Three stories under one load case plus row 1 make 4. With the two load cases from SetUp it
    // would be 7, so the command must have replaced them.
    EXPECT_EQ(static_cast<CTBQ0FDlg*>(pDlg)->GetGrid()->GetRowCount(), 4u);  // DL only
    return IDOK;
  });
  pView->SendMessage(WM_COMMAND, 46528, 0);
  EXPECT_EQ(driver.PendingDialogs(), 0);
  // One more display pass means that the table was read again after OK, and only once.
  EXPECT_EQ(pCore->GetDisplayPassCount(), nPasses + 1);
  // Elsewhere the command does nothing.
  pDisp->SendMessage(WM_COMMAND, 46528, 0);
  EXPECT_EQ(AfxUI::Dialogs().size(), 1u);
}

}  // namespace
