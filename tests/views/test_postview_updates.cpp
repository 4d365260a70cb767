// How a result view follows the document through the message queue:
// which hints close which views, units, printing around the position
// column, worksheet switches, and load combinations that are deleted or
// changed under the worksheets that show them.
#include <filesystem>
#include <map>

#include "CClassDctl.h"
#include "CClassPLcom.h"
#include "CDBHint.h"
#include "CDC.h"
#include "CTBPrintPreview.h"
#include "PostViewTestSupport.h"
#include "afxui.h"
#include "../support/CommandOutput.h"

namespace {

namespace fs = std::filesystem;

class PostViewUpdates : public PostViewTest {
 protected:
  // Whether the view's frame is still there once the queue is empty.
  bool Open_(CTBPostView* pView) {
    AfxQueue::Pump();
    HWND h = FrameOf(pView);
    return h && ::IsWindow(h);
  }
  HWND FrameOf(CTBPostView* pView) {
    auto it = frameOf.find(pView);
    return it == frameOf.end() ? nullptr : it->second;
  }
  CTBPostView* OpenKind(int nKind) {
    CTBPostView* pView = nKind ? Open(nKind) : NewView();
    frameOf[pView] = frames.back();
    AfxQueue::Pump();
    return pView;
  }
  std::map<CTBPostView*, HWND> frameOf;
  CTBPostIndexRegistration probes{{14, 15, 16, 17, 39, 61, 62, 63, 67, 68, 69, 85, 86, 87, 88, 167, 169, 170, 171,
                                   172, 173, 174, 175, 176, 177, 180, 184, 185, 186, 187},
                                  [](int n) -> CTBPostDS* { return new ProbePostSource(n); }};
};

TEST_F(PostViewUpdates, FinishTextsCloseTheirKindsOnly) {
  struct Case {
    const char* text;
    int nKind;
    bool bCloses;
  } cases[] = {
      {"FINISH_MAXFCT_TABLE", 50, true},   {"FINISH_MAXFCT_TABLE", 53, true},
      {"FINISH_MAXFCT_TABLE", 54, true},   {"FINISH_MAXFCT_TABLE", 49, false},
      {"FINISH_FORCE_FRAME_TABLE", 49, true}, {"FINISH_MODE_TABLE", 10, true},
      {"FINISH_S02Q_TABLE", 27, true},     {"FINISH_S02Q_TABLE", 10, false},
      // The story mass view, not the time-history node view.
      {"FINISH_STMASS_TABLE", 45, true},   {"FINISH_STMASS_TABLE", 62, false},
      {"SOMETHING_ELSE", 10, false},
  };
  for (const Case& c : cases) {
    CTBPostView* pView = OpenKind(c.nKind);
    CDBFinishHint hint(c.text);
    doc.UpdateAllViews(nullptr, 38, &hint);
    EXPECT_EQ(Open_(pView), !c.bCloses) << c.text << " kind " << c.nKind;
  }
}

TEST_F(PostViewUpdates, DesignHintsCloseDesignViewsAndLeaveOthersOpen) {
  struct Case {
    LPARAM hint;
    int nKind;
    bool bCloses;
  } cases[] = {
      {14, 50, true}, {14, 54, true}, {14, 98, true}, {14, 99, true}, {14, 92, true},
      {14, 2, false}, {14, 10, false}, {13, 52, true}, {15, 99, true}, {13, 92, false},
  };
  for (const Case& c : cases) {
    CTBPostView* pView = OpenKind(c.nKind);
    doc.UpdateAllViews(nullptr, c.hint, nullptr);
    EXPECT_EQ(Open_(pView), !c.bCloses) << "hint " << c.hint << " kind " << c.nKind;
  }
}

TEST_F(PostViewUpdates, BufferHintsCloseStoryQueryViewsEvenWithoutObject) {
  for (int nKind : {44, 45, 46, 47}) {
    for (LPARAM hint : {0, 1, 3}) {
      CTBPostView* pView = OpenKind(nKind);
      doc.UpdateAllViews(nullptr, hint, nullptr);
      EXPECT_FALSE(Open_(pView)) << "hint " << hint << " kind " << nKind;
    }
    CTBPostView* pView = OpenKind(nKind);
    doc.UpdateAllViews(nullptr, 12, nullptr);
    EXPECT_FALSE(Open_(pView)) << "refresh, kind " << nKind;
  }
  CTBPostView* pView = OpenKind(2);
  doc.UpdateAllViews(nullptr, 3, nullptr);
  doc.UpdateAllViews(nullptr, 12, nullptr);
  EXPECT_TRUE(Open_(pView));
}

TEST_F(PostViewUpdates, ADesignControlChangeClosesTheQ0CheckViewOnly) {
  CTBPostView* pCheck = OpenKind(27);
  CTBPostView* pDisp = OpenKind(2);
  CTBPostView* pMode = OpenKind(10);
  CClassDctl* pDctl = ModelDB()->Get<CClassDctl>();
  T_DCTL_D rec;
  rec.Initialize();
  ASSERT_TRUE(pDctl->Exist(CClassDctl::RECORD_KEY) ? pDctl->TR_Modify(CClassDctl::RECORD_KEY, rec)
                                                    : pDctl->TR_Add(CClassDctl::RECORD_KEY, rec));
  EXPECT_FALSE(Open_(pCheck));
  EXPECT_TRUE(Open_(pDisp));
  EXPECT_TRUE(Open_(pMode));
}

TEST_F(PostViewUpdates, AnEmptyViewIgnoresBufferUnitAndSelectionHintsButClosesOnResultChange) {
  CTBPostView* pView = OpenKind(0);
  for (LPARAM hint : {0, 3, 4, 7}) doc.UpdateAllViews(nullptr, hint, nullptr);
  EXPECT_TRUE(Open_(pView));
  doc.UpdateAllViews(nullptr, 20, nullptr);
  EXPECT_FALSE(::IsWindow(FrameOf(pView))) << "closed inside the hint";
}

TEST_F(PostViewUpdates, ResultChangeClosesEveryResultViewOfTheDocumentAtOnce) {
  CTBPostView* pFirst = OpenKind(2);
  CTBPostView* pSecond = OpenKind(10);
  doc.UpdateAllViews(nullptr, 20, nullptr);
  // Sent, not posted: both are gone before the queue runs.
  EXPECT_FALSE(::IsWindow(FrameOf(pFirst)));
  EXPECT_FALSE(::IsWindow(FrameOf(pSecond)));
  AfxQueue::Pump();
}

TEST_F(PostViewUpdates, PreSelectionClosesTheViewAndUnitsReachEveryWorksheet) {
  CTBPostView* pView = OpenKind(10);
  std::vector<int> passes;
  for (int i : {14, 15, 16, 17}) passes.push_back(pView->GetGrid(i)->GetDisplayPassCount());
  doc.UpdateAllViews(nullptr, 4, nullptr);
  for (size_t k = 0; k < passes.size(); ++k)
    EXPECT_EQ(pView->GetGrid(14 + (int)k)->GetDisplayPassCount(), passes[k] + 1);
  doc.UpdateAllViews(nullptr, 7, nullptr);
  EXPECT_FALSE(Open_(pView));
}

TEST_F(PostViewUpdates, PrintingHidesThePositionColumnOnlyWhileItRuns) {
  CTBPostView* pView = OpenKind(2);
  CTBCore* pCore = pView->GetGrid(1);
  ASSERT_TRUE(pCore);
  pCore->SetColWidth(1, 1, 37);
  ScratchDir scratch;
  const fs::path pdf = scratch.path / "print.pdf";
  CTBPrintPreview::SetOutputPath(pdf.c_str());
  pView->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
  EXPECT_GT(CTBPrintPreview::GetLastPageCount(), 0);
  EXPECT_EQ(pView->GetSavedColWidth(), 37);
  EXPECT_EQ(pCore->GetColWidth(1), 37);
  // The grid's column 1 was at 0 when the pages were laid out.
  CDC dc;
  CPrintInfo info;
  pView->OnBeginPrinting(&dc, &info);
  EXPECT_EQ(pCore->GetColWidth(1), 0);
  pView->OnEndPrinting(&dc, &info);
  EXPECT_EQ(pCore->GetColWidth(1), 37);
  CTBPrintPreview::SetOutputPath("");
}

TEST_F(PostViewUpdates, AFirstSwitchToAPendingWorksheetOpensTheSelectionOnce) {
  CTBPostView* pView = OpenKind(10);  // 17, the eigenvectors, is pending
  StartLog();
  auto posted = [&] {
    AfxQueue::Pump();
    int n = 0;
    for (const AfxMessageLogEntry& e : AfxQueue::Log())
      n += e.bPosted && e.hWnd == pView->m_hWnd && e.message == WM_COMMAND && LOWORD(e.wParam) == ID_TB_ACTIVE_NEW_DLG;
    return n;
  };
  CMyGXTabWnd* pTabs = pView->GetTabWnd();
  pTabs->ActivateTab(3);
  EXPECT_EQ(posted(), 1);
  EXPECT_FALSE(pView->GetActiveDataSrc()->IsActiveDlgPending());
  pTabs->ActivateTab(0);
  pTabs->ActivateTab(3);
  EXPECT_EQ(posted(), 1);
}

// Worksheets whose chosen load cases name a combination follow it.
class PostViewCombinations : public PostViewTest {
 protected:
  CTBPostDS* Choose(CTBPostView* pView, int nIndex, std::vector<UINT> keys, std::vector<UINT> types) {
    auto* pDS = dynamic_cast<CTBPostDS*>(pView->GetGrid(nIndex)->GetDataSrc());
    pDS->m_aLoadKeys.RemoveAll();
    pDS->m_aLoadTypes.RemoveAll();
    pDS->m_aValueTypes.RemoveAll();
    for (size_t i = 0; i < keys.size(); ++i) {
      pDS->m_aLoadKeys.Add(keys[i]);
      pDS->m_aLoadTypes.Add(types[i]);
      pDS->m_aValueTypes.Add(0);
    }
    return pDS;
  }
  static std::vector<UINT> Keys(CTBPostDS* pDS) { return pDS->m_aLoadKeys.vec(); }
};

TEST_F(PostViewCombinations, ADeletedCombinationLeavesTheChosenLoadCases) {
  CTBPostView* pView = Open(2);
  // Combination 4 and static case 4 share the key: only the combination goes.
  CTBPostDS* pDS = Choose(pView, 1, {1, 4, 4, 3}, {1, 10, 1, 10});
  const int nPasses = pView->GetGrid(1)->GetDisplayPassCount();
  CClassPLcom* pLcom = PostDB()->Get<CClassPLcom>();
  ASSERT_TRUE(pLcom->TR_Del(4));
  EXPECT_EQ(Keys(pDS), (std::vector<UINT>{1, 4, 3}));
  EXPECT_EQ(pDS->m_aLoadTypes.vec(), (std::vector<UINT>{1, 1, 10}));
  EXPECT_EQ(pDS->m_aValueTypes.GetSize(), 3);
  EXPECT_GT(pView->GetGrid(1)->GetDisplayPassCount(), nPasses);
}

TEST_F(PostViewCombinations, AChangedCombinationIsShownAgainAndAnUnrelatedOneChangesNothing) {
  CTBPostView* pView = Open(2);
  CTBPostDS* pDS = Choose(pView, 1, {1, 3}, {1, 10});
  CTBCore* pCore = pView->GetGrid(1);
  CClassPLcom* pLcom = PostDB()->Get<CClassPLcom>();
  T_PLCOM_D rec;
  ASSERT_TRUE(pLcom->Get(3, rec));
  int nPasses = pCore->GetDisplayPassCount();
  rec.strName = "NEST-2";
  ASSERT_TRUE(pLcom->TR_Modify(3, rec));
  EXPECT_EQ(pCore->GetDisplayPassCount(), nPasses + 1);
  EXPECT_EQ(Keys(pDS), (std::vector<UINT>{1, 3}));

  nPasses = pCore->GetDisplayPassCount();
  ASSERT_TRUE(pLcom->Get(4, rec));
  rec.strName = "TH+D 2";
  ASSERT_TRUE(pLcom->TR_Modify(4, rec));
  EXPECT_EQ(pCore->GetDisplayPassCount(), nPasses);
}

}  // namespace
