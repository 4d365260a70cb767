// The property view: three worksheets whatever the kind, filled with every
// record however the view was opened, kept in step through the hints.
#include "PropViewHarness.h"

#include "CTitleCtrlView.h"
#include "framework/CMyGXTabWnd.h"

namespace {

class PropertyView : public PropViewHarness {
 protected:
  void SetUp() override { Load("model_basic.json"); }
  static std::vector<std::string> Labels(CTBPropView* v) {
    std::vector<std::string> labels;
    for (int i = 0; i < v->GetTabWnd()->GetTabCount(); ++i) labels.push_back(v->GetTabWnd()->GetTabName(i).str());
    return labels;
  }
};

TEST_F(PropertyView, EveryKindBuildsTheThreeWorksheetsAndShowsItsOwnFirst) {
  const std::vector<std::string> labels = {Msg("IDB_TB_PREVIEW_Matl").str(), Msg("IDB_TB_PREVIEW_Sect").str(),
                                           Msg("IDS_TB_PREVIEW_Thik").str()};
  for (int nKind : {1, 2, 3, -1, -3}) {
    CTBPropView* v = OpenView(nKind);
    ASSERT_NE(v, nullptr);
    ASSERT_NE(v->GetTabWnd(), nullptr) << nKind;
    EXPECT_EQ(Labels(v), labels) << nKind;
    const int nShown = nKind < 0 ? -nKind : nKind;
    EXPECT_EQ(v->GetActiveGrid(), v->GetKindTable(nShown)) << nKind;
    EXPECT_EQ(v->GetWindowTitleName(), Msg("IDS_TB_PROPVIEW_PROPERTIES")) << nKind;
    EXPECT_NE(Msg("IDS_TB_PROPVIEW_PROPERTIES"), "Propview properties");
    // Both ways of opening fill every record.
    EXPECT_EQ(v->GetKindTable(1)->GetRecordRowCount(), (ROWCOL)Get<CClassMatl>()->GetCount()) << nKind;
    EXPECT_EQ(v->GetKindTable(3)->GetRecordRowCount(), (ROWCOL)Get<CClassThik>()->GetCount()) << nKind;
    for (CTBCommonWnd* t : v->GetWorksheetTables()) EXPECT_EQ(t->GetTableRunMode(), 1);
    CloseViews();
  }
}

// The initial update used to keep only the rows whose keys were among the
// selected nodes' keys: with a node selected, materials vanished.
TEST_F(PropertyView, TheInitialUpdateIgnoresTheNodeSelection) {
  DB()->GetViewCtrl()->SetSelectedPont({1001, 51});
  CTBPropView* v = OpenView(-1);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->GetKindTable(1)->GetRecordRowCount(), 5u);
  EXPECT_EQ(v->GetKindTable(3)->GetRecordRowCount(), 3u);
}

TEST_F(PropertyView, SetTableThenTheInitialUpdateBuildsOnceAndASecondSetTableRebuilds) {
  CTBPropView* v = OpenView(1);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->GetTabWnd()->GetTabCount(), 3);
  EXPECT_EQ(v->GetWorksheetTables().GetSize(), 3);
  CTBCommonWnd* pMatl = v->GetKindTable(1);
  v->OnInitialUpdate();  // a host may run it again: nothing is built or refilled
  EXPECT_EQ(v->GetKindTable(1), pMatl);
  EXPECT_EQ(v->GetWorksheetTables().GetSize(), 3);
  EXPECT_EQ(pMatl->GetRecordRowCount(), 5u);

  v->SetTable(3);
  EXPECT_EQ(v->GetTabWnd()->GetTabCount(), 3);
  EXPECT_EQ(v->GetWorksheetTables().GetSize(), 3);
  EXPECT_EQ(v->GetActiveGrid(), v->GetKindTable(3));
  EXPECT_EQ(v->GetKindTable(3)->GetRecordRowCount(), 3u);
}

TEST_F(PropertyView, KindZeroShowsNothingAndForwardsNothing) {
  CTBPropView* v = OpenView(0);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->GetTabWnd(), nullptr);
  EXPECT_EQ(v->GetActiveGrid(), nullptr);
  T_THIK_D t;
  t.strName = "T1";
  t.dThik = 0.1;
  EXPECT_TRUE(Get<CClassThik>()->TR_Add(99, t));
  doc->ChangeUnit(CUnitCtrl::FORCE_N, CUnitCtrl::LENGTH_MM);
  EXPECT_TRUE(v->GetWorksheetTables().IsEmpty());
}

TEST_F(PropertyView, AnalysedModelsOpenReadOnlyUntilTheAnalysisEnds) {
  doc->SetExcuted(TRUE);
  CTBPropView* v = OpenView(1);
  ASSERT_NE(v, nullptr);
  auto& matl = Table<CTBMatl>(v, 1);
  ROWCOL r = RowOf(matl, CTBMatl::ID_KEY, "51");
  EXPECT_FALSE(matl.SimulateEdit(r, Col(matl, CTBMatl::ID_NAME), "X", TRUE));
  doc->UpdateAllViews(nullptr, 10, nullptr);
  EXPECT_TRUE(matl.SimulateEdit(r, Col(matl, CTBMatl::ID_NAME), "X", FALSE));
  EXPECT_TRUE(matl.CommitRecordEdit());
  EXPECT_EQ(Get<CClassMatl>()->Find(51)->strName, "X");
  EXPECT_EQ(Cell(matl, r, CTBMatl::ID_NAME), "X");
}

TEST_F(PropertyView, UpdatesReachTheWorkbookButNotASingleTable) {
  CTBPropView* v = OpenView(1);
  ASSERT_NE(v, nullptr);
  CTBPropView* single = OpenView(0);
  ASSERT_NE(single, nullptr);
  CRect rect(0, 0, 500, 300);
  CTBThik* pSingle = single->OnInitialUpdateThik(doc.get(), rect);
  ASSERT_NE(pSingle, nullptr);
  EXPECT_EQ(single->GetActiveGrid(), pSingle);
  EXPECT_EQ(pSingle->GetRecordRowCount(), 0u);  // an opener fills nothing

  T_THIK_D t;
  t.strName = "T400";
  t.dThik = 0.4;
  ASSERT_TRUE(Get<CClassThik>()->TR_Add(74, t));
  auto& thik = Table<CTBThik>(v, 3);
  EXPECT_EQ(Cell(thik, thik.GetRecordRowCount(), CTBThik::ID_NAME), "T400");
  EXPECT_EQ(pSingle->GetRecordRowCount(), 0u);

  // A unit change reaches the materials and the thicknesses of the workbook.
  doc->ChangeUnit(CUnitCtrl::FORCE_N, CUnitCtrl::LENGTH_MM);
  EXPECT_EQ(Cell(thik, RowOf(thik, CTBThik::ID_NAME, "W200"), CTBThik::ID_THICKNESS), "200");
  auto& matl = Table<CTBMatl>(v, 1);
  EXPECT_EQ(Cell(matl, RowOf(matl, CTBMatl::ID_KEY, "51"), CTBMatl::ID_ELAST1), "3.0000e+04");
  EXPECT_EQ(pSingle->GetRecordRowCount(), 0u);
}

}  // namespace
