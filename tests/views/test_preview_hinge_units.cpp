// Unit changes, selection notices and the settings command of hinge views;
// the tab style of workbooks.
#include "CGXTabBeam.h"
#include "CGdiObject.h"
#include "tables/model/placeholders/CTBHingePlaceholders.h"
#include "PreViewTestSupport.h"

namespace {

using PhgeTable = CTBHingePlaceholder<T_TB_PHGE_PARAM>;

TEST_F(PreViewTest, UnitChangesReachEveryWorksheet) {
  for (int nKind : {131}) {
    CTBPreView* pView = Open(nKind);
    std::vector<int> before;
    for (CTBCommonWnd* p : pView->GetWorksheetTables())
      before.push_back(dynamic_cast<CTBPlaceholderTable*>(p)->GetLoadCount());
    doc.UpdateAllViews(nullptr, 4, nullptr);
    for (int i = 0; i < pView->GetWorksheetTables().GetSize(); ++i)
      EXPECT_EQ(dynamic_cast<CTBPlaceholderTable*>(pView->GetWorksheetTables()[i])->GetLoadCount(), before[i] + 1)
          << nKind;
  }
}

TEST_F(PreViewTest, SelectionChangesNoticeHingeTablesOfSelectedMembers) {
  T_TB_PHGE_PARAM param;
  param.Initialize();
  param.nMembScope = 1;
  CTBPreView* pSelected = Open(120, &param);
  param.nMembScope = 0;
  CTBPreView* pAll = Open(120, &param);
  doc.UpdateAllViews(nullptr, 6, nullptr);  // a removal notices as an addition
  for (CTBCommonWnd* p : pSelected->GetWorksheetTables()) EXPECT_TRUE(static_cast<PhgeTable*>(p)->NeedsReload());
  for (CTBCommonWnd* p : pAll->GetWorksheetTables()) EXPECT_FALSE(static_cast<PhgeTable*>(p)->NeedsReload());
}

TEST_F(PreViewTest, HingeSettingsCommandReappliesWithoutRebuilding) {
  CScriptedUIDriver driver;
  CUIDriverScope scope(&driver);
  T_TB_PHGE_PARAM param;
  param.Initialize();
  param.nMembScope = 0;
  CTBPreView* pView = Open(120, &param);
  std::vector<std::string> labels = Labels(pView);
  driver.QueueDialog(19165, [](CDialog* pDlg) {
    pDlg->UserSetCheck(19083, 1);  // selected members
    pDlg->UserSetCheck(19103, 0);  // no Fx
    return IDOK;
  });
  pView->SendMessage(WM_COMMAND, 46531, 0);
  EXPECT_EQ(Labels(pView), labels);
  for (CTBCommonWnd* p : pView->GetWorksheetTables()) {
    auto* pTable = static_cast<PhgeTable*>(p);
    EXPECT_TRUE(pTable->IsSelectedOnly());
    EXPECT_EQ(pTable->GetApplyCount(), 2);
    EXPECT_EQ(pTable->GetAppliedParam().bFx, 0);
    EXPECT_EQ(pTable->GetAppliedParam().bFy, 1);
  }

  // Time-history hinges keep the scope they were built with.
  T_TB_IEHE_PARAM iehe;
  iehe.Initialize();
  iehe.nMembScope = 0;
  pView = Open(126, &iehe);
  driver.QueueDialog(19166, [](CDialog* pDlg) {
    pDlg->UserSetCheck(19083, 1);
    return IDOK;
  });
  pView->SendMessage(WM_COMMAND, 46531, 0);
  auto* pIehe = dynamic_cast<CTBIeheMUL*>(pView->GetWorksheetTables()[0]);
  EXPECT_FALSE(pIehe->IsSelectedOnly());
  EXPECT_EQ(pIehe->GetAppliedParam().nMembScope, 1);

  // Cancel changes nothing.
  driver.QueueDialog(19166, [](CDialog*) { return IDCANCEL; });
  pView->SendMessage(WM_COMMAND, 46531, 0);
  EXPECT_EQ(pIehe->GetApplyCount(), 2);
  EXPECT_TRUE(driver.Errors().empty());
}

TEST_F(PreViewTest, WorkbooksGetTheTabStyle) {
  int nFonts = CGdiObject::LiveCount();
  CTBPreView* pView = Open(44);
  CMyGXTabWnd* pTabs = pView->GetTabWnd();
  CGXTabBeam& beam = pTabs->GetBeam();
  EXPECT_EQ(beam.m_clrTabText, 0xff0000u);
  EXPECT_EQ(beam.m_clrTabFace, 0xffc0a0u);
  EXPECT_EQ(beam.m_clrTabEdge, 0xa0a09eu);
  EXPECT_EQ(beam.m_nTabMargin, 5);
  EXPECT_EQ(beam.m_nTabHeight, 17);
  LOGFONT selected, normal;
  ASSERT_TRUE(beam.m_pFontSelected && beam.m_pFontNormal);
  beam.m_pFontSelected->GetLogFont(&selected);
  beam.m_pFontNormal->GetLogFont(&normal);
  EXPECT_EQ(selected.lfHeight, 16);
  EXPECT_EQ(selected.lfWeight, FW_BOLD);
  EXPECT_EQ(normal.lfHeight, 15);
  EXPECT_STREQ(normal.lfFaceName, "Arial");
  EXPECT_EQ(pTabs->m_nBeamWidth, 240 + 160);
  EXPECT_EQ(pTabs->m_nBeamHeight, 19);
  EXPECT_EQ(CGdiObject::LiveCount(), nFonts + 2);
}

}  // namespace
