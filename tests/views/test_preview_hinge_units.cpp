// Unit changes, selection notices and the settings command of hinge views;
// the tab style of workbooks.
#include "CDBProgressDlg.h"
#include "CGXTabBeam.h"
#include "CGdiObject.h"
#include "tables/model/hinges/CTBPhgeFEMA.h"
#include "tables/model/hinges/CTBIeheMUL.h"
#include "tables/model/hinges/CTBPhgeMUL.h"
#include "tables/model/placeholders/CTBPlaceholderTable.h"
#include "PreViewTestSupport.h"

namespace {

// Whether a hinge property table heard that the model's selection changed.
bool Noticed(CTBCommonWnd* p) { return dynamic_cast<CTBHingePropTableCore&>(*p).IsSelectionChanged(); }

TEST_F(PreViewTest, UnitChangesReachEveryWorksheet) {
  // Each wall table of every open view fills again, under a progress dialog
  // of its own.
  size_t nOpen = 0;
  // The count adds up over the passes because the view of the first kind stays open: in the second
  // pass the update must reach the tables of 131 as well as those of 135.
  for (int nKind : {131, 135}) {
    nOpen += (size_t)Open(nKind)->GetWorksheetTables().GetSize();
    // Cleared after the view is opened, so the journal holds only the dialogs that the update
    // itself brings up.
    CDBProgressDlg::ClearJournal();
    doc.UpdateAllViews(nullptr, 4, nullptr);
    EXPECT_EQ(CDBProgressDlg::Journal().size(), nOpen) << nKind;
  }
}

TEST_F(PreViewTest, SelectionChangesNoticeHingeTablesOfSelectedMembers) {
  T_TB_PHGE_PARAM param;
  param.Initialize();
  param.nMembScope = 1;
  CTBPreView* pSelected = Open(120, &param);
  // The same param object is changed for the second view; pSelected must go on with the scope 1 it
  // was opened with, or the notices checked below would not differ.
  param.nMembScope = 0;
  CTBPreView* pAll = Open(120, &param);
  CScriptedUIDriver driver;
  CUIDriverScope scope(&driver);
  // The selected-members workbook: its tables whatever the radio says.
  driver.QueueDialog(19165, [](CDialog* pDlg) {
    // Ticks 19084, not the selected-members choice 19083, so that both tables being selected-only
    // can only come from kind 123 itself.
    pDlg->UserSetCheck(19084, 1);
    return IDOK;
  });
  CTBPreView* pSelectedView = Open(123);
  ASSERT_EQ(pSelectedView->GetWorksheetTables().GetSize(), 2);
  EXPECT_TRUE(dynamic_cast<CTBPhgeMUL*>(pSelectedView->GetWorksheetTables()[0])->IsSelectedOnly());
  EXPECT_TRUE(dynamic_cast<CTBPhgeFEMA*>(pSelectedView->GetWorksheetTables()[1])->IsSelectedOnly());
  doc.UpdateAllViews(nullptr, 6, nullptr);  // a removal notices as an addition
  for (CTBCommonWnd* p : pSelected->GetWorksheetTables()) EXPECT_TRUE(Noticed(p));
  for (CTBCommonWnd* p : pSelectedView->GetWorksheetTables()) EXPECT_TRUE(Noticed(p));
  // A table that lists all members does not depend on the selection, so the same hint must pass it
  // by.
  for (CTBCommonWnd* p : pAll->GetWorksheetTables()) EXPECT_FALSE(Noticed(p));
}

TEST_F(PreViewTest, HingeSettingsCommandReappliesWithoutRebuilding) {
  CScriptedUIDriver driver;
  CUIDriverScope scope(&driver);
  T_TB_PHGE_PARAM param;
  param.Initialize();
  param.nMembScope = 0;
  CTBPreView* pView = Open(120, &param);
  // Taken before the command runs, to compare with the tabs afterwards: new settings must go into
  // the existing worksheets.
  std::vector<std::string> labels = Labels(pView);
  driver.QueueDialog(19165, [](CDialog* pDlg) {
    pDlg->UserSetCheck(19083, 1);  // selected members
    pDlg->UserSetCheck(19103, 0);  // no Fx
    return IDOK;
  });
  // SendMessage returns only after the command is handled, so the queued dialog has ended and the
  // tables can be read at once.
  pView->SendMessage(WM_COMMAND, 46531, 0);
  EXPECT_EQ(Labels(pView), labels);
  auto* pMul = dynamic_cast<CTBPhgeMUL*>(pView->GetWorksheetTables()[0]);
  auto* pFema = dynamic_cast<CTBPhgeFEMA*>(pView->GetWorksheetTables()[1]);
  ASSERT_TRUE(pMul && pFema);
  EXPECT_TRUE(pMul->IsSelectedOnly());
  EXPECT_EQ(pMul->m_TableParam.bFx, 0);
  // Only Fx was unticked; the other components must come back from the dialog as they went in.
  EXPECT_EQ(pMul->m_TableParam.bFy, 1);
  EXPECT_TRUE(pFema->IsSelectedOnly());
  EXPECT_EQ(pFema->m_TableParam.bFx, 0);
  EXPECT_EQ(pFema->m_TableParam.bFy, 1);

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
  // The parameters take the new scope 1 while IsSelectedOnly stays false: the setting is stored,
  // but the built table does not follow it.
  EXPECT_EQ(pIehe->m_TableParam.nMembScope, 1);

  // Cancel changes nothing.
  pIehe->m_TableParam.bPropName = 0;
  // The 0 written straight into the table's parameters above is a marker that has to survive the
  // cancelled dialog.
  driver.QueueDialog(19166, [](CDialog*) { return IDCANCEL; });
  pView->SendMessage(WM_COMMAND, 46531, 0);
  EXPECT_EQ(pIehe->m_TableParam.bPropName, 0);
  EXPECT_TRUE(driver.Errors().empty());
}

TEST_F(PreViewTest, WorkbooksGetTheTabStyle) {
  // Counted before the view is opened, so that the last check sees just the two fonts the tab
  // style adds.
  int nFonts = CGdiObject::LiveCount();
  CTBPreView* pView = Open(44);
  CMyGXTabWnd* pTabs = pView->GetTabWnd();
  CGXTabBeam& beam = pTabs->GetBeam();
  // Colours read as 0x00bbggrr: 0xff0000 is pure blue, and 0xffc0a0 has blue ff, green c0 and red
  // a0, a light blue.
  EXPECT_EQ(beam.m_clrTabText, 0xff0000u);
  EXPECT_EQ(beam.m_clrTabFace, 0xffc0a0u);
  EXPECT_EQ(beam.m_clrTabEdge, 0xa0a09eu);
  EXPECT_EQ(beam.m_nTabMargin, 5);
  EXPECT_EQ(beam.m_nTabHeight, 17);
  LOGFONT selected, normal;
  ASSERT_TRUE(beam.m_pFontSelected && beam.m_pFontNormal);
  beam.m_pFontSelected->GetLogFont(&selected);
  beam.m_pFontNormal->GetLogFont(&normal);
  // A positive lfHeight asks for a cell height, a negative one for a character height, so the sign
  // matters here as well as the number.
  EXPECT_EQ(selected.lfHeight, 16);
  EXPECT_EQ(selected.lfWeight, FW_BOLD);
  EXPECT_EQ(normal.lfHeight, 15);
  EXPECT_STREQ(normal.lfFaceName, "Arial");
  EXPECT_EQ(pTabs->m_nBeamWidth, 240 + 160);
  EXPECT_EQ(pTabs->m_nBeamHeight, 19);
  EXPECT_EQ(CGdiObject::LiveCount(), nFonts + 2);
}

}  // namespace
