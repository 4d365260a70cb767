// The Tracer column of the checker table: what a click on a finding's
// "..." button does for every check group, type and scope (the command
// posted, the id the document records, the selection in the model or
// post-processing view, the commands sent meanwhile), and the clicks that
// do nothing of the tracer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CCheckerCtrl.h"
#include "CClassPMemb.h"
#include "CFrameWnd.h"
#include "CPostCtrl.h"
#include "GMsgOut.h"
#include "I_MainFrameBase.h"
#include "I_ModelBase.h"
#include "CheckerFixture.h"
#include "tables/model/checker/CTBChk.h"
#include "tables/model/checker/TBTracerCases.h"

namespace {

// The application's main window: takes every command, noting whether the
// document was in tracer mode when it came.
class CMainWnd : public CWnd {
 public:
  BOOL OnCommand(WPARAM, LPARAM) override {
    modes.push_back(CDBDoc::m_pDBDoc && CDBDoc::m_pDBDoc->IsTracerMode());
    return TRUE;
  }
  std::vector<bool> modes;
};

class CheckerTracer : public CheckerFixture {
 protected:
  void SetUp() override {
    Load("model_basic.json");
    // Result members: a column, a beam, a sub-beam and a brace of story
    // 32, a wall beam and two wall columns of story 33, a wall column of
    // story 32.
    CDataBase* pPost = doc->GetMDBCtrl()->CreateDBPost();
    const struct {
      UINT nKey;
      int nType;
      UINT nStory;
    } members[] = {{2001, 101, 32}, {2003, 201, 32}, {2009, 205, 32}, {2010, 206, 32},
                   {2012, 210, 33}, {2011, 209, 33}, {2021, 209, 33}, {2022, 209, 32}};
    for (const auto& m : members) {
      T_PMEMB_D pm;
      pm.nType = m.nType;
      pm.nStorK = m.nStory;
      pPost->Get<CClassPMemb>()->LoadRecord(m.nKey, pm);
    }
    doc->SetOwnPostCtrl(std::make_unique<CPostCtrl>(doc.get()));
    ASSERT_TRUE(m_main.Create(nullptr, "main", WS_CHILD, CRect(0, 0, 10, 10), nullptr, 0));
    m_pOldMain = AfxGetApp()->m_pMainWnd;
    AfxGetApp()->m_pMainWnd = &m_main;
    I_MainFrameBase::SetMySelf(&m_frame);
    I_ModelBase::SetCurMySelfST(&m_model);
    ModelView().EnableSelectLog(TRUE);
    PostView()->EnableSelectLog(TRUE);
    AfxQueue::EnableLog(TRUE);
  }
  void TearDown() override {
    AfxQueue::EnableLog(FALSE);
    CloseViews();
    I_MainFrameBase::SetMySelf(nullptr);
    I_ModelBase::SetCurMySelfST(nullptr);
    AfxGetApp()->m_pMainWnd = m_pOldMain;
    m_main.DestroyWindow();
    GMsgOut::Clear();
    TableHarness::TearDown();
  }
  CViewCtrl& ModelView() { return *DB()->GetViewCtrl(); }
  // The post database's view control; null once the database is dropped.
  CViewCtrl* PostView() {
    CDataBase* p = doc->GetMDBCtrl()->GetDBPost();
    return p ? p->GetViewCtrl() : nullptr;
  }

  // Forgets what former clicks left: tracer mode, the recorded id, the
  // flag, the logs.
  void Reset() {
    AfxQueue::Pump();
    doc->EndTracerMode();
    doc->SetTableID4Checker(0);
    doc->SetModePre();
    Checker().SetTracerFlag(0);
    AfxQueue::ClearLog();
    ModelView().EnableSelectLog(FALSE);
    ModelView().EnableSelectLog(TRUE);
    if (CViewCtrl* p = PostView()) {
      p->EnableSelectLog(FALSE);
      p->EnableSelectLog(TRUE);
    }
    GMsgOut::Clear();
  }
  // The main window's commands in the order they were handled: "send N"
  // for those handled at once, "post N" for the queued ones.
  std::vector<std::string> MainLog() {
    std::vector<std::string> out;
    for (const AfxMessageLogEntry& e : AfxQueue::Log())
      if (e.hWnd == m_main.m_hWnd && e.message == WM_COMMAND)
        out.push_back((e.bPosted ? "post " : "send ") + std::to_string((UINT)(e.wParam & 0xFFFF)));
    return out;
  }
  // The last selection: "model" or "post", the array (1-4) holding keys
  // and the keys; empty when nothing was selected.
  std::string Selection() {
    auto text = [](const char* where, const CViewCtrl::SelectCall& c) {
      std::string s = where;
      int nArray = 0;
      for (const std::vector<UINT>* a : {&c.a1, &c.a2, &c.a3, &c.a4}) {
        ++nArray;
        if (a->empty()) continue;
        s += " " + std::to_string(nArray) + ":";
        for (UINT k : *a) s += " " + std::to_string(k);
      }
      return s;
    };
    std::string s;
    if (!ModelView().GetSelectLog().empty()) s += text("model", ModelView().GetSelectLog().back());
    if (PostView() && !PostView()->GetSelectLog().empty()) s += text("post", PostView()->GetSelectLog().back());
    return s;
  }

  CMainWnd m_main;
  CWnd* m_pOldMain = nullptr;
  I_MainFrameBase m_frame;
  I_ModelBase m_model;
};

TEST_F(CheckerTracer, EachGroupTypeAndScopeDoesWhatItsCaseSays) {
  struct Case {
    int nType, nScope;
    UINT nKey;
    int nRecorded;          // the id the document recorded; 0: none
    std::string selection;  // Selection()
    std::vector<std::string> log;
  };
  const std::string M = "send 34600", P0 = "post 0";
  const Case cases[] = {
      // Loads.
      {0, 1, 32, 0, "", {"post 32776"}},
      {0, 2, 2001, 33687, "", {"post 33687"}},
      {16, 2, 2001, 33687, "", {"post 33687"}},
      {0, 0, 0, 0, "", {P0}},
      {2, 2, 2001, 33064, "", {"post 33064"}},
      {5, 0, 0, 0, "", {"post 33178"}},
      {8, 0, 0, 0, "", {"post 33646"}},
      {17, 0, 0, 0, "", {"post 34560"}},
      {11, 2, 2001, 0, "", {P0}},
      {15, 0, 0, 0, "", {"post 34561"}},
      {14, 1, 32, 0, "", {"post 34561"}},
      {14, 2, 2001, 0, "", {P0}},
      // Materials: the member table by the element's type, a selection.
      {27, 1, 33, 0, "", {"post 34190"}},
      {18, 2, 2001, 34542, "", {"post 34542"}},
      {20, 2, 2003, 34543, "", {"post 34543"}},
      {21, 2, 2009, 34544, "", {"post 34544"}},
      {19, 2, 2005, 34545, "", {"post 34545"}},
      {19, 2, 2013, 34546, "", {"post 34546"}},
      {20, 2, 2008, 32861, "", {"post 32861"}},  // a transfer girder: no table, recorded
      {20, 2, 9999, 0, "", {"post 32861"}},      // no such element: not recorded
      {22, 2, 2001, 34600, "post 4: 2001", {M, P0}},
      {26, 2, 2001, 34600, "model 2: 2001", {M, "send 33041", P0}},
      // Sections.
      {28, 2, 2003, 34600, "model 2: 2003", {M, "send 33041", P0}},
      {36, 2, 2003, 34600, "post 4: 2003", {M, P0}},
      {37, 2, 2001, 33177, "", {"post 33177"}},
      {40, 1, 33, 34600, "post 4: 2011 2021", {M, "send 32789", P0}},
      {41, 1, 33, 0, "", {"post 32776"}},
      {42, 2, 2001, 0, "", {P0}},
      {38, 2, 2001, 0, "", {P0}},
      // Analysis.
      {46, 0, 0, 0, "", {"post 32776"}},
      {47, 1, 32, 0, "", {P0}},
      {48, 0, 0, 0, "", {"post 34563"}},
      {49, 1, 32, 33009, "", {"post 33009"}},
      {49, 2, 2001, 34546, "", {"post 34546"}},
      {50, 3, 11, 33826, "", {"post 33826"}},
      {50, 1, 32, 33826, "", {"post 33826"}},
      {51, 1, 32, 33154, "", {"post 33154"}},
      {67, 1, 32, 33016, "", {"post 33016"}},
      {53, 1, 32, 33018, "", {"post 33018"}},
      {54, 1, 32, 33015, "", {"post 33015"}},
      {55, 0, 0, 33015, "", {"post 33015"}},
      {56, 1, 32, 34128, "", {"post 34128"}},
      {57, 1, 32, 33152, "", {"post 33152"}},
      {58, 0, 0, 33112, "", {"post 33112"}},
      {59, 1, 32, 33828, "", {"post 33828"}},
      {61, 2, 2001, 34603, "", {"post 34603"}},
      {63, 0, 0, 0, "", {"post 34560"}},
      {64, 0, 0, 33014, "", {"post 33014"}},
      {65, 0, 0, 0, "", {"post 33646"}},
      {66, 0, 0, 0, "", {"post 32928"}},
      {68, 1, 32, 33014, "", {"post 33014"}},
      {60, 0, 0, 0, "", {P0}},
      // Design: the result member table by the physical member's type.
      {69, 2, 2001, 34600, "post 4: 2001", {M, P0}},
      {71, 2, 2001, 34603, "", {"post 34603"}},
      {71, 2, 2003, 34601, "", {"post 34601"}},
      {71, 2, 2009, 34601, "", {"post 34601"}},
      {71, 2, 2012, 34602, "", {"post 34602"}},
      {71, 2, 2011, 34604, "", {"post 34604"}},
      {71, 2, 2010, 33818, "", {"post 33818"}},
      {71, 2, 9999, 0, "", {"post 32861"}},
      {73, 2, 2001, 0, "", {"post 34598"}},
      {76, 2, 2001, 33789, "", {"post 33789"}},
      {78, 0, 0, 0, "", {"post 34599"}},
      {79, 0, 0, 0, "", {"post 34598"}},
      {74, 2, 2001, 0, "", {P0}},
      // Economy and the other items.
      {82, 1, 32, 0, "", {"post 34605"}},
      {83, 0, 0, 0, "", {P0}},
      {84, 2, 2001, 0, "", {P0}},
      {88, 0, 0, 0, "", {P0}},
      // An unflagged marker leaves its row unwritten, with the button.
      {13, 5, 0, 0, "", {P0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.nType) + " scope " + std::to_string(c.nScope));
    CTBChk& t = Show(c.nType, {{0, c.nScope, c.nKey}});
    Reset();
    t.SimulateClick(1, CTBChk::kColTracer);
    // The sent commands are handled already; the click's command waits.
    const size_t nSent = MainLog().size();
    EXPECT_EQ(AfxQueue::PendingCount(), 1);
    AfxQueue::Pump();
    EXPECT_EQ(MainLog(), c.log);
    EXPECT_EQ(nSent + 1, c.log.size());
    EXPECT_TRUE(doc->IsTracerMode());
    EXPECT_EQ(doc->GetTableID4Checker(), c.nRecorded);
    EXPECT_EQ(Selection(), c.selection);
    EXPECT_EQ(Checker().GetTracerFlag(), CTBChk::IsFlaggedRecordCode(c.nType) ? 1 : 0);
    EXPECT_TRUE(GMsgOut::Log().empty());
  }
}

TEST(CheckerTracerCases, TheGroupsCoverTheirTypesAndTheFlaggedCodesAreFixed) {
  for (int nType = -1; nType <= 89; ++nType) {
    const int nGroup = CCheckerCtrl::GetCheckGroupType(nType);
    const TBTracerCases::Group* pGroup = TBTracerCases::GroupOf(nGroup);
    if (nType < 0 || nType > 88) EXPECT_EQ(nGroup, -1);
    else if (nType >= 84) EXPECT_EQ(nGroup, 6) << nType;  // the other items: no table
    else ASSERT_TRUE(pGroup && nType >= pGroup->nFirstType && nType <= pGroup->nLastType) << nType;
  }
  for (int nCode : {17, 18, 20, 44, 45, 48, 49, 50})
    EXPECT_EQ(CTBChk::IsFlaggedRecordCode(nCode), (nCode >= 18 && nCode <= 44) || nCode == 49) << nCode;
}

TEST_F(CheckerTracer, TheSelectionHoldsTheClickedFindingOnly) {
  // Two member findings: each click selects its own member, in tracer
  // mode from the first command sent.
  CTBChk& t = Show(26, {{0, 2, 2001}, {0, 2, 2003}});
  for (ROWCOL r : {2u, 1u}) {
    Reset();
    m_main.modes.clear();
    t.SimulateClick(r, CTBChk::kColTracer);
    EXPECT_EQ(Selection(), r == 1 ? "model 2: 2001" : "model 2: 2003");
    EXPECT_EQ(m_main.modes, (std::vector<bool>{true, true}));
  }
  // With the selection button down, 33041 is not sent; the post
  // selection lifts the button and refreshes the host's model display.
  m_frame.SetCheckToolbarButton(33028, TRUE);
  Reset();
  t.SimulateClick(1, CTBChk::kColTracer);
  AfxQueue::Pump();
  EXPECT_EQ(MainLog(), (std::vector<std::string>{"send 34600", "post 0"}));
  Show(32, {{0, 2, 2001}, {0, 2, 2003}});
  Reset();
  const int nRefresh = m_model.GetRefreshCount();
  t.SimulateClick(2, CTBChk::kColTracer);
  EXPECT_EQ(Selection(), "post 4: 2003");
  EXPECT_FALSE(m_frame.IsToolbarButtonChecked(33028));
  EXPECT_EQ(m_model.GetRefreshCount(), nRefresh + 1);
  EXPECT_TRUE(doc->IsPostMode());
}

TEST_F(CheckerTracer, AStoryOfWallsShowsItsMembersAndSelectsItsWallColumns) {
  CTBChk& t = Show(38, {{0, 1, 32}, {0, 1, 33}});
  for (ROWCOL r : {1u, 2u}) {
    Reset();
    const size_t nCalls = m_model.GetSelectCalls().size();
    t.SimulateClick(r, CTBChk::kColTracer);
    AfxQueue::Pump();
    EXPECT_EQ(MainLog(), (std::vector<std::string>{"send 34600", "send 32789", "post 0"}));
    EXPECT_EQ(Selection(), r == 1 ? "post 4: 2022" : "post 4: 2011 2021");
    // The traced story's members go to the host's model, all types.
    ASSERT_EQ(m_model.GetSelectCalls().size(), nCalls + 1);
    const std::vector<UINT> members =
        r == 1 ? std::vector<UINT>{2001, 2003, 2009, 2010, 2022} : std::vector<UINT>{2011, 2012, 2021};
    EXPECT_EQ(m_model.GetSelectCalls().back().keys, members);
    EXPECT_EQ(m_model.GetSelectCalls().back().nMode, 0);
    EXPECT_EQ(t.GetTracerStoryKey(), 0u);  // reset when the selection ends
  }
}

TEST_F(CheckerTracer, WithoutResultsTheSelectionsSayTracingNeedsTheAnalysis) {
  doc->GetPostCtrl()->SetPostEnable(FALSE);
  for (int nType : {22, 38, 69}) {
    SCOPED_TRACE(nType);
    CTBChk& t = Show(nType, {{0, nType == 38 ? 1 : 2, nType == 38 ? 33u : 2001u}});
    Reset();
    t.SimulateClick(1, CTBChk::kColTracer);
    AfxQueue::Pump();
    EXPECT_EQ(MainLog(), std::vector<std::string>{"post 0"});
    EXPECT_EQ(doc->GetTableID4Checker(), 0);
    EXPECT_EQ(Selection(), "");
    EXPECT_EQ(t.GetTracerStoryKey(), 0u);
    ASSERT_EQ(GMsgOut::Log().size(), 1u);
    EXPECT_EQ(GMsgOut::Log()[0], Msg("IDS_CHK_TRACER_ENABLE_POST_MODE"));
    EXPECT_TRUE(doc->IsTracerMode());
  }
}

TEST_F(CheckerTracer, WithoutAResultDatabaseNothingIsSelectedOrOpened) {
  doc->GetMDBCtrl()->DropDBPost();
  // Post-processing is on but its database is gone: the selection stops
  // before it sends anything.
  CTBChk& t = Show(22, {{0, 2, 2001}});
  Reset();
  t.SimulateClick(1, CTBChk::kColTracer);
  AfxQueue::Pump();
  EXPECT_EQ(MainLog(), std::vector<std::string>{"post 0"});
  EXPECT_EQ(doc->GetTableID4Checker(), 34600);
  EXPECT_TRUE(ModelView().GetSelectLog().empty());
  EXPECT_TRUE(doc->IsPreMode());
  // A result member table of a member that no result database holds.
  Show(71, {{0, 2, 2001}});
  Reset();
  t.SimulateClick(1, CTBChk::kColTracer);
  AfxQueue::Pump();
  EXPECT_EQ(MainLog(), std::vector<std::string>{"post 32861"});
  EXPECT_EQ(doc->GetTableID4Checker(), 0);
}

TEST_F(CheckerTracer, ClicksOffAFindingDoNothingOfTheTracer) {
  // Row 1: a dash row; row 2: a finding of code 20; row 3 the trailing row.
  CTBChk& t = Show(13, {{1, 0, 0}, {0, 2, 2001, "finding", 20}});
  ASSERT_EQ(t.GetValueRowCol(1, CTBChk::kColTracer).str(), "-");
  struct Click {
    const char* what;
    ROWCOL nRow, nCol;
  };
  const Click clicks[] = {{"header", 0, 4}, {"Result column", 2, 3}, {"dash cell", 1, 4}, {"trailing row", 3, 4},
                          {"past the grid", 40, 4}};
  for (const Click& c : clicks) {
    SCOPED_TRACE(c.what);
    Reset();
    t.OnTracerClick((UINT)c.nRow, (UINT)c.nCol);
    AfxQueue::Pump();
    EXPECT_TRUE(MainLog().empty());
    EXPECT_FALSE(doc->IsTracerMode());
    EXPECT_EQ(Checker().GetTracerFlag(), 0);
  }
  // No records: nothing either.
  Show(3, {});
  Reset();
  t.OnTracerClick(1, 4);
  EXPECT_FALSE(doc->IsTracerMode());
  // The record code, not the check type, raises the flag; it stays raised.
  Show(3, {{0, 2, 2001, "finding", 20}, {0, 2, 2003, "finding", 50}});
  Reset();
  t.SimulateClick(2, CTBChk::kColTracer);
  EXPECT_EQ(Checker().GetTracerFlag(), 0);
  t.SimulateClick(1, CTBChk::kColTracer);
  EXPECT_EQ(Checker().GetTracerFlag(), 1);
  t.SimulateClick(2, CTBChk::kColTracer);
  EXPECT_EQ(Checker().GetTracerFlag(), 1);
}

TEST_F(CheckerTracer, WithoutADocumentOnlyTheFlagIsRaised) {
  CTBChk& t = Show(3, {{0, 2, 2001, "finding", 20}});
  Reset();
  CDBDoc::m_pDBDoc = nullptr;
  t.SimulateClick(1, CTBChk::kColTracer);
  CDBDoc::m_pDBDoc = doc.get();
  AfxQueue::Pump();
  EXPECT_EQ(Checker().GetTracerFlag(), 1);
  EXPECT_FALSE(doc->IsTracerMode());
  EXPECT_TRUE(MainLog().empty());
}

}  // namespace
