// Opening the model-table view: every kind, groups, member types, detail
// and hinge views, the checker.
#include "CClassMctl.h"
#include "CClassPfct.h"
#include "tables/model/checker/CTBChk.h"
#include "framework/CTBCommonWnd.h"
#include "tables/model/hinges/CTBPhgeFEMA.h"
#include "CDBProgressDlg.h"
#include "tables/model/hinges/CTBIeheMUL.h"
#include "tables/model/hinges/CTBPhgeMUL.h"
#include "tables/model/nodes_members/CTBPont.h"
#include "PreViewTestSupport.h"
#include "views/TBPreViewKinds.h"

namespace {

// The group a kind opens, the kind itself otherwise.
int TitleKind(int nKind) {
  int nGroup = TBPreViewKinds::GetOpeningGroup(nKind);
  return nGroup >= 0 ? nGroup : nKind;
}

TEST_F(PreViewTest, EveryKindOpensThroughSetTable) {
  CScriptedUIDriver driver;  // hinge settings dialogs answer Cancel
  CUIDriverScope scope(&driver);
  for (int nKind = 0; nKind <= 149; ++nKind) {
    HWND hFrame = nullptr;
    CTBPreView* pView = Open(nKind, nullptr, &hFrame);
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->GetTableKind(), nKind);
    EXPECT_EQ(pView->GetWindowTitleName(), CTBPreView::GetTableName(TitleKind(nKind))) << nKind;
    const int nRole = TBPreViewKinds::GetRole(nKind);
    if (!TBPreViewKinds::IsViewKind(nKind) || nKind == 0) {
      EXPECT_EQ(pView->GetActiveGrid(), nullptr) << nKind;
    } else if (nRole == TBK_SINGLE) {
      EXPECT_EQ(pView->GetTabWnd(), nullptr) << nKind;
      EXPECT_NE(pView->GetActiveGrid(), nullptr) << nKind;
      EXPECT_EQ(pView->GetWorksheetTables().GetSize(), 0) << nKind;
    } else {
      ASSERT_NE(pView->GetTabWnd(), nullptr) << nKind;
      EXPECT_EQ(pView->GetTabWnd()->GetTabCount(), pView->GetWorksheetTables().GetSize()) << nKind;
      EXPECT_GT(pView->GetWorksheetTables().GetSize(), 0) << nKind;
    }
    CWnd::FromHandle(hFrame)->DestroyWindow();
    AfxQueue::Pump();
  }
}

TEST_F(PreViewTest, AWorksheetKindOpensItsGroupOnThatWorksheet) {
  CTBPreView* pView = Open(36);
  ASSERT_NE(pView->GetTabWnd(), nullptr);
  EXPECT_EQ(pView->GetTabWnd()->GetTabCount(), 11);
  EXPECT_EQ(pView->GetTabWnd()->GetActiveTab(), 3);
  EXPECT_EQ(Labels(pView)[3], Text("IDB_TB_PREVIEW_Nwex"));
  EXPECT_EQ(pView->GetWindowTitleName(), Text("IDB_TB_PREVIEW_Cbld"));
  EXPECT_EQ(pView->GetTableKind(), 36);
  for (CTBCommonWnd* pTable : pView->GetWorksheetTables()) EXPECT_EQ(pTable->GetTableRunMode(), 1);
  // The stored kind is the worksheet's, so a later title comes from it.
  pView->UpdateViewTitle();
  EXPECT_EQ(pView->GetWindowTitleName(), Text("IDB_TB_PREVIEW_Nwex"));

  EXPECT_EQ(Open(44)->GetTabWnd()->GetActiveTab(), 0);
}

TEST_F(PreViewTest, MemberCategoryKindsOpenTheMemberCategoryWorkbook) {
  const std::vector<std::string> expected = {
      Text("IDS_TB_MEMB_TYPE_COLUMN"), Text("IDS_TB_MEMB_TYPE_BEAM"),  Text("IDS_TB_MEMB_TYPE_SBEAM"),
      Text("IDS_TB_MEMB_TYPE_WALL"),   Text("IDS_TB_MEMB_TYPE_SLAB"),  Text("IDS_TB_MEMB_TYPE_STAIR"),
      Text("IDS_TB_MEMB_TYPE_BREACE"), Text("IDS_TB_MEMB_TYPE_LINE"),  Text("IDS_TB_MEMB_TYPE_OPENING_SLAB")};
  for (int nKind : {139, 148}) {
    CTBPreView* pView = Open(nKind);
    EXPECT_EQ(Labels(pView), expected) << nKind;
    EXPECT_EQ(pView->GetTabWnd()->GetActiveTab(), 0) << nKind;
    EXPECT_EQ(pView->GetWindowTitleName(), Text("IDS_TB_PREVIEW_Memb")) << nKind;
    // Rows are loaded: the sample building has columns.
    EXPECT_GT(pView->GetWorksheetTables()[0]->GetRowCount(), 0u) << nKind;
  }
  EXPECT_EQ(Open(142)->GetTabWnd()->GetActiveTab(), 3);
}

TEST_F(PreViewTest, BraceMemberTypesExistOnlyUnderCodeTypeST) {
  ASSERT_FALSE(CClassMctl::IsCurCodeTypeST(1));
  CTBPreView* pView = Open(83);
  EXPECT_EQ(pView->GetTabWnd()->GetTabCount(), 4);
  // Asked for the brace types that are not there: the first worksheet.
  EXPECT_EQ(pView->GetTabWnd()->GetActiveTab(), 0);

  CClassMctl* pMctl = DB()->Get<CClassMctl>();
  T_MCTL_D mctl;
  pMctl->Get(CClassMctl::RECORD_KEY, mctl);
  mctl.nCodeType = 1;
  ASSERT_TRUE(pMctl->TR_Modify(CClassMctl::RECORD_KEY, mctl));
  ASSERT_TRUE(CClassMctl::IsCurCodeTypeST(1));
  pView = Open(83);
  EXPECT_EQ(pView->GetTabWnd()->GetTabCount(), 5);
  EXPECT_EQ(pView->GetTabWnd()->GetActiveTab(), 4);
  EXPECT_EQ(Labels(pView).back(), Text("IDB_TB_PREVIEW_Mtbr"));
}

TEST_F(PreViewTest, NodeDetailViewHasFiveWorksheetsWithoutAppendRows) {
  ViewCtrl()->SetSelectedPont({100012, 100003, 100007});
  CTBPreView* pView = Open(85);
  EXPECT_EQ(Labels(pView), (std::vector<std::string>{Text("IDS_TB_PREVIEW_Pont"), Text("IDS_TB_PREVIEW_Spts"),
                                                     Text("IDS_TB_PREVIEW_Elnk"), Text("IDS_TB_PREVIEW_Pold"),
                                                     Text("IDS_TB_PREVIEW_Sdsp")}));
  EXPECT_EQ(std::vector<UINT>(pView->GetSelectionKeys().begin(), pView->GetSelectionKeys().end()),
            (std::vector<UINT>{100003, 100007, 100012}));
  for (CTBCommonWnd* pTable : pView->GetWorksheetTables()) {
    EXPECT_EQ(pTable->GetTableRunMode(), 2);
    EXPECT_FALSE(pTable->HasAppendRow());
    EXPECT_FALSE(pTable->CanInsertRowByPressingKey());
  }
  // The node worksheet shows exactly the selected nodes.
  auto* pPont = dynamic_cast<CTBPont*>(pView->GetWorksheetTables()[0]);
  ASSERT_NE(pPont, nullptr);
  EXPECT_EQ(pPont->GetRowCount(), 3u);
}

TEST_F(PreViewTest, MemberDetailListDependsOnTheMode) {
  ViewCtrl()->SetSelectedMemb({500002, 500001});
  EXPECT_EQ(Open(86)->GetWorksheetTables().GetSize(), 35);
  doc.SetModePost();
  CTBPreView* pView = Open(86);
  EXPECT_EQ(pView->GetWorksheetTables().GetSize(), 14);
  EXPECT_EQ(Labels(pView)[0], Text("IDB_TB_PREVIEW_Lfeg"));
  // The performance levels after the CB coefficients, in the model's form.
  EXPECT_EQ(Labels(pView)[12], Text("IDB_TB_PREVIEW_Uccf"));
  EXPECT_EQ(Labels(pView)[13], Text("IDB_TB_PREVIEW_Mpff"));
  CClassPfct* pPfct = DB()->Get<CClassPfct>();
  T_PFCT_D pfct;
  pPfct->Get(1, pfct);
  pfct.nForm = 0;
  ASSERT_TRUE(pPfct->TR_Modify(1, pfct));
  pView = Open(86);
  ASSERT_EQ(pView->GetWorksheetTables().GetSize(), 15);
  EXPECT_EQ(Labels(pView)[13], Text("IDB_TB_PREVIEW_Mpff_Tab1"));
  EXPECT_EQ(Labels(pView)[14], Text("IDB_TB_PREVIEW_Mpff_Tab2"));
}

TEST_F(PreViewTest, PerformanceLevelsFollowTheFactorRecord) {
  // The sample's record has the one-table form (first field 1).
  EXPECT_EQ(Labels(Open(74)), std::vector<std::string>{Text("IDB_TB_PREVIEW_Mpff")});
  CClassPfct* pPfct = DB()->Get<CClassPfct>();
  T_PFCT_D pfct;
  pPfct->Get(1, pfct);
  pfct.nForm = 2;
  ASSERT_TRUE(pPfct->TR_Modify(1, pfct));
  EXPECT_EQ(Labels(Open(74)),
            (std::vector<std::string>{Text("IDB_TB_PREVIEW_Mpff_Tab1"), Text("IDB_TB_PREVIEW_Mpff_Tab2")}));
  // Without a record, a new record's form decides: the one table.
  ASSERT_TRUE(pPfct->TR_Del(1));
  EXPECT_EQ(Labels(Open(74)), std::vector<std::string>{Text("IDB_TB_PREVIEW_Mpff")});
}

TEST_F(PreViewTest, HingeViewsTakeTheRecordOrAskForIt) {
  CScriptedUIDriver driver;
  CUIDriverScope scope(&driver);

  // A given record with member choice 1: no dialog, the selected-members
  // tables, each with a copy of the record.
  T_TB_PHGE_PARAM param;
  param.Initialize();
  param.nMembScope = 1;
  param.bFx = 0;
  CTBPreView* pView = Open(120, &param);
  EXPECT_TRUE(AfxUI::Dialogs().empty());
  ASSERT_EQ(pView->GetWorksheetTables().GetSize(), 2);
  auto* pMul = dynamic_cast<CTBPhgeMUL*>(pView->GetWorksheetTables()[0]);
  auto* pFema = dynamic_cast<CTBPhgeFEMA*>(pView->GetWorksheetTables()[1]);
  ASSERT_TRUE(pMul && pFema);
  EXPECT_TRUE(pMul->IsSelectedOnly());
  EXPECT_EQ(pMul->m_TableParam.bFx, 0);
  EXPECT_TRUE(pFema->IsSelectedOnly());
  EXPECT_EQ(pFema->m_TableParam.bFx, 0);
  for (CTBCommonWnd* p : pView->GetWorksheetTables()) EXPECT_EQ(p->GetTableRunMode(), 1);

  // No record: the settings dialog first; choosing all members there gives
  // the all-members tables.
  driver.QueueDialog(19165, [](CDialog* pDlg) {
    pDlg->UserSetCheck(19084, 1);
    return IDOK;
  });
  pView = Open(120);
  ASSERT_EQ(AfxUI::Dialogs().size(), 1u);
  EXPECT_FALSE(dynamic_cast<CTBPhgeMUL*>(pView->GetWorksheetTables()[0])->IsSelectedOnly());

  // Time-history hinges with member choice 0: table 127, no dialog.
  AfxUI::ClearRecords();
  T_TB_IEHE_PARAM iehe;
  iehe.Initialize();
  iehe.nMembScope = 0;
  pView = Open(126, &iehe);
  EXPECT_TRUE(AfxUI::Dialogs().empty());
  ASSERT_EQ(pView->GetWorksheetTables().GetSize(), 1);
  EXPECT_EQ(pView->GetKindTable(127), pView->GetWorksheetTables()[0]);
  EXPECT_FALSE(dynamic_cast<CTBIeheMUL*>(pView->GetWorksheetTables()[0])->IsSelectedOnly());
  EXPECT_TRUE(driver.Errors().empty());
}

TEST_F(PreViewTest, InitialUpdateBuildsTheStoredKindAndFillsHingeViews) {
  CTBPreView* pView = NewView();
  pView->SetTableKind(131);
  CDBProgressDlg::ClearJournal();
  pView->OnInitialUpdate();
  ASSERT_EQ(pView->GetWorksheetTables().GetSize(), 3);
  // Each wall table filled once, under a progress dialog of its own.
  EXPECT_EQ(CDBProgressDlg::Journal().size(), 3u);

  // A worksheet kind becomes its group's kind.
  pView = NewView();
  pView->SetTableKind(60);
  pView->OnInitialUpdate();
  EXPECT_EQ(pView->GetTableKind(), 62);
  EXPECT_EQ(pView->GetTabWnd()->GetActiveTab(), 1);
}

TEST_F(PreViewTest, TheCheckerFillsItselfUnderSetTable) {
  // One finding of the current item: the fill shows it, a refresh shows
  // what the checker holds then, a resize re-lays the columns.
  CCheckerCtrl* pChecker = CDBDoc::m_pDBDoc->GetChekCtrl();
  ASSERT_NE(pChecker, nullptr);
  T_CHECKER_BN_D rec;
  rec.aTexts.Add("finding");
  pChecker->ClearCheckingResults();
  pChecker->AddCheckingResult(29, rec);
  pChecker->SetCurrentSelecteCheckType(29);
  CTBPreView* pView = Open(149);
  CTBChk* pChk = pView->GetChkTable();
  ASSERT_NE(pChk, nullptr);
  EXPECT_EQ(pChk->GetRecords().GetSize(), 1);
  EXPECT_EQ(pChk->GetValueRowCol(1, 3).str(), "finding");
  EXPECT_FALSE(pChk->IsAppendRowEnabled());
  pChecker->AddCheckingResult(29, rec);
  pView->UpdateChk();
  EXPECT_EQ(pChk->GetRecords().GetSize(), 2);
  pView->SendMessage(WM_SIZE, 0, MAKELPARAM(800, 300));
  CRect rc;
  pChk->GetClientRect(&rc);
  EXPECT_EQ(pChk->GetColWidth(3), rc.Width() <= 511 ? 315 : rc.Width() - 202);

  // The initial update's record loading keeps the rows.
  pView = NewView();
  pView->SetTableKind(149);
  pView->OnInitialUpdate();
  EXPECT_EQ(pView->GetChkTable()->GetValueRowCol(2, 3).str(), "finding");
  pChecker->ClearCheckingResults();
}

TEST_F(PreViewTest, ASecondSetTableReplacesWhatTheViewShowed) {
  CTBPreView* pView = Open(1);
  ASSERT_NE(pView->GetKindTable(1), nullptr);
  pView->SetTable(36);
  EXPECT_EQ(pView->GetKindTable(1), nullptr);
  ASSERT_NE(pView->GetTabWnd(), nullptr);
  EXPECT_EQ(pView->GetTabWnd()->GetTabCount(), 11);
  pView->SetTable(2);
  EXPECT_EQ(pView->GetTabWnd(), nullptr);
  EXPECT_EQ(pView->GetWorksheetTables().GetSize(), 0);
  EXPECT_EQ(pView->GetActiveGrid(), pView->GetKindTable(2));
}

TEST_F(PreViewTest, FindTBFrameFindsAViewByClassAndTitle) {
  CFrameWnd* pFrame = nullptr;
  CTBPreView* pView = NewView(&pFrame);
  pView->SetTable(1);
  CString title = CTBPreView::GetTableName(1);
  EXPECT_EQ(CTBPreView::FindTBFrame(RUNTIME_CLASS(CTBPreView), &doc, title), pFrame);
  EXPECT_EQ(CTBPreView::FindTBFrame(RUNTIME_CLASS(CTBPreView), &doc, "nodes"), nullptr);
  EXPECT_EQ(CTBPreView::FindTBFrame(RUNTIME_CLASS(CTBPreView), nullptr, title), nullptr);
  EXPECT_EQ(CTBPreView::FindTBFrame(RUNTIME_CLASS(CView), &doc, title), nullptr);
}

// A workbook none of whose tables could be made keeps only its placeholder
// worksheet (the brace member types need a design code of type ST); closing
// the view must not touch that worksheet after its window has gone.
TEST_F(PreViewTest, AViewWhoseWorkbookKeptOnlyItsPlaceholderClosesCleanly) {
  ASSERT_FALSE(CClassMctl::IsCurCodeTypeST(1));
  CFrameWnd* pFrame = nullptr;
  CTBPreView* pView = NewView(&pFrame);
  ASSERT_TRUE(pView->BuildWorkbook());
  pView->AddTables(&doc, std::vector<int>{83});
  ASSERT_EQ(pView->GetTabWnd()->GetTabCount(), 1);
  EXPECT_TRUE(pView->GetTabWnd()->HasPlaceholder());
  EXPECT_EQ(pView->GetWorksheetTables().GetSize(), 0);
  HWND hFrame = pFrame->m_hWnd;
  pFrame->DestroyWindow();  // the view and its workbook go with the frame
  EXPECT_FALSE(IsOpen(hFrame));
}

}  // namespace
