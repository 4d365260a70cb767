// The FEMA pushover hinge property table (CTBPhgeFEMA) and the frame of the
// hinge property tables, on model_basic.json with a design database made
// here (a physical member per member that has parts). Its hinge types: 1
// BC-RC-J (My at the J end only), 2 BC-ST-PMM (trilinear: no FEMA row), 3
// BC-RC-I (bilinear), 4 TR-ST (Fx), 7 BC-RC-USER (My at both ends, user).
#include "CClassPMemb.h"
#include "CDBProgressDlg.h"
#include "I_ModelBase.h"
#include "ILoadData.h"
#include "TableHarness.h"
#include "CMenu.h"
#include "framework/TBCommandIDs.h"
#include "tables/model/hinges/CTBPhgeFEMA.h"

namespace {

using C = CTBPhgeFEMA;
using Texts = std::vector<std::string>;
constexpr int kFFY = C::ID_FFY, kDDY = C::ID_DDY;

TEST(HingePropText, ChoicesAndEndsReadBackAsTheWritersGiveThem) {
  CStringArray list;
  list.Add("a");
  list.Add("b");
  struct Choice {
    int i;
    const char* text;
  } choices[] = {{0, "a"}, {1, "b"}, {2, "a"}, {-1, "a"}};
  for (const Choice& c : choices) EXPECT_EQ(CTBHingePropTableCore::GetChoiceText(list, c.i), CString(c.text)) << c.i;
  EXPECT_EQ(CTBHingePropTableCore::FindChoiceIndex(list, "b"), 1);
  EXPECT_EQ(CTBHingePropTableCore::FindChoiceIndex(list, "B"), 0);
  const CString i = CMsgDll::LoadStr("IDS_TB_PHGE_PROP_IEnd"), j = CMsgDll::LoadStr("IDS_TB_PHGE_PROP_JEnd");
  struct End {
    int nLoc, nRow;
    CString text;
    int nCode;
  } ends[] = {{0, 0, i, 1}, {1, 0, j, 3}, {2, 0, i, 1}, {2, 1, j, 3}, {2, 2, "", 0}, {3, 0, "", 0}};
  for (const End& e : ends) {
    EXPECT_EQ(CTBHingePropTableCore::GetEndText(e.nLoc, e.nRow), e.text) << e.nLoc << e.nRow;
    EXPECT_EQ(CTBHingePropTableCore::GetEndCode(e.text), e.nCode) << e.nLoc << e.nRow;
  }
  EXPECT_EQ(CTBHingePropTableCore::GetEndCode(CMsgDll::LoadStr("IDS_TB_PHGE_PROP_Center")), 2);
}

struct FemaTest : TableTest<CTBPhgeFEMA> {
  void OpenWithDesign(bool bOpen = true) {
    Load("model_basic.json");
    MakeDesignFromParts();
    if (bOpen) OpenTable();
  }
  // Member, component and end of every row.
  Texts Rows() {
    Texts rows;
    for (ROWCOL r = 1; r <= table->GetRowCount(); ++r)
      rows.push_back(Cell(r, C::ID_KEYMAP) + " " + Cell(r, C::ID_DOF) + " " + Cell(r, C::ID_LOC));
    return rows;
  }
  std::string T(const char* key) { return Msg(key).str(); }
  // Replaces hinge type 7 (BC-RC-USER, assignment 3) and reloads.
  void SetType7(const std::function<void(T_PHGT_D&)>& f) {
    T_PHGT_D rec = *Get<CClassPhgt>()->Find(7);
    f(rec);
    ASSERT_TRUE(Get<CClassPhgt>()->TR_Modify(7, rec));
    table->MakeItemEx(nullptr, -2, 0);
  }
  ROWCOL RowOfKey(const char* key, int nth = 0) {
    for (ROWCOL r = 1; r <= table->GetRowCount(); ++r)
      if (Cell(r, C::ID_KEYMAP) == key && nth-- == 0) return r;
    return 0;
  }
  TBCellState State(ROWCOL r, int id) { return table->CellState(r, id); }
  const CGXStyle Style(ROWCOL r, int id) { return table->LookupStyleRowCol(r, Col(id)); }
};

TEST_F(FemaTest, RowsPerFemaComponentAndEndInStoryMemberOrder) {
  OpenWithDesign();
  const std::string my = T("IDS_TB_PHGE_SKCV_DOF_My"), fx = T("IDS_TB_PHGE_SKCV_DOF_Fx");
  const std::string i = T("IDS_TB_PHGE_PROP_IEnd"), j = T("IDS_TB_PHGE_PROP_JEnd");
  // Assignment 2 (J end only), 3 (both ends), 5 (truss Fx); 1 and 6 have
  // no FEMA component.
  EXPECT_EQ(Rows(), (Texts{"2 " + my + " " + j, "3 " + my + " " + i, "3 " + my + " " + j, "5 " + fx + " " + i}));
  EXPECT_EQ(table->GetColCount(), (ROWCOL)C::ID_COUNT);
  EXPECT_EQ(table->GetRowHeight(0), 36);
  EXPECT_EQ(table->GetFrozenCols(), 7u);
  // The story follows the member number; user-defined comes before F/FY
  // (moved to 15 before the story moved to 2).
  EXPECT_EQ(Col(C::ID_STORY), 2u);
  EXPECT_EQ(Col(C::ID_USER_DEFINED), 16u);
  EXPECT_TRUE(table->IsHiddenByIntend(Col(C::ID_KEYMAP)));
  EXPECT_TRUE(table->IsHiddenByIntend(Col(C::ID_IJ_SYM)));
  EXPECT_EQ(Cell(1, C::ID_WALL_TYPE), "temp");
  EXPECT_EQ(Cell(2, C::ID_INPUT), T("IDS_TB_PHGE_PROP_User"));
  EXPECT_EQ(Cell(2, C::ID_FY_P), "250");
  EXPECT_EQ(Cell(3, C::ID_FY_P), "240");
  // Member number and story of an assignment's rows are one cell each.
  CGXRange covered;
  ASSERT_TRUE(table->GetCoveredCellsRowCol(2, Col(C::ID_ELEM_NO), covered));
  EXPECT_EQ(covered.bottom, 3u);
}

TEST_F(FemaTest, RowCountFollowsComponentsEndsDefinitionAndSettings) {
  OpenWithDesign();
  struct Case {
    int nDef, bFx;
    size_t nRows;
    const char* loc0;  // the location cell of the first row
  } cases[] = {
      {0, 1, 3, "IDS_TB_PHGE_PROP_IEnd"},  // Fx I, Fx J, My I
      {0, 0, 1, "IDS_TB_PHGE_PROP_IEnd"},  // My I
      {1, 1, 2, nullptr},                  // one row a component, location as a number
  };
  for (const Case& c : cases) {
    table->m_TableParam.bFx = c.bFx;
    SetType7([&](T_PHGT_D& p) {
      p.nDef = c.nDef;
      p.nActive[HINGE_FX] = 1;
      p.nLoc[HINGE_FX] = HINGE_LOC_BOTH;
      p.nLoc[HINGE_MY] = HINGE_LOC_I;
    });
    const ROWCOL r = RowOfKey("3");
    size_t n = 0;
    while (RowOfKey("3", (int)n)) ++n;
    EXPECT_EQ(n, c.nRows) << c.nDef << c.bFx;
    EXPECT_EQ(Cell(r, C::ID_LOC), c.loc0 ? T(c.loc0) : "2") << c.nDef << c.bFx;
    EXPECT_EQ(table->CountHingeRows(*Get<CClassPhgt>()->Find(7)), (int)c.nRows);
  }
}

TEST_F(FemaTest, MasonryShowsNoneAtMinusBAndBAndDisablesStrengthAndLimits) {
  OpenWithDesign();
  SetType7([](T_PHGT_D& p) {
    p.nMatl = PHGT_MATL_MASONRY;
    p.nActive[HINGE_FX] = 1;
  });
  const ROWCOL fx = RowOfKey("3"), my = RowOfKey("3", 1);
  EXPECT_EQ(Cell(fx, C::ID_DOF), T("IDS_TB_PHGE_SKCV_DOF_Fx"));
  EXPECT_EQ(Cell(fx, C::ID_DEFIN), T("IDS_TB_PHGE_PROP_Pier"));
  EXPECT_EQ(Cell(fx, C::ID_SKELETON), T("IDS_TB_PHGE_PROP_Bi"));
  EXPECT_NE(Cell(fx, kDDY + FEMA_MB), "None");
  EXPECT_EQ(Cell(my, kDDY + FEMA_MB), "None");
  EXPECT_EQ(Cell(my, kDDY + FEMA_B), "None");
  for (int id : {(int)C::ID_FY_P, (int)C::ID_FY_M, (int)C::ID_ACCEPT, C::ID_ACCEPT + 5, (int)C::ID_USER_DY})
    EXPECT_EQ(State(my, id), TBCellState::Disabled) << id;
  EXPECT_EQ(State(my, C::ID_INPUT), TBCellState::ReadOnly);
  // User input: the None cells are disabled, and a save skips them.
  EXPECT_EQ(State(my, kDDY + FEMA_B), TBCellState::Disabled);
  ASSERT_TRUE(EditRow(my, kFFY + FEMA_C, "1.5"));
  const T_PHGT_D* pNew = Get<CClassPhgt>()->Find(Get<CClassPhge>()->Find(3)->nHingeTypeK);
  EXPECT_EQ(pNew->skcvI[HINGE_MY].fema.dFFY[FEMA_C], 1.5);
  EXPECT_EQ(pNew->skcvI[HINGE_MY].fema.dDDY[FEMA_B], Get<CClassPhgt>()->Find(7)->skcvI[HINGE_MY].fema.dDDY[FEMA_B]);
}

TEST_F(FemaTest, InputMethodSwitchesTheCellStatesAtOnce) {
  OpenWithDesign();
  const ROWCOL r = 1;  // assignment 2, automatic
  ASSERT_EQ(Cell(r, C::ID_INPUT), T("IDS_TB_PHGE_PROP_Auto"));
  EXPECT_TRUE(Style(r, kFFY + FEMA_C).GetReadOnly());
  EXPECT_FALSE(Style(r, C::ID_PM_TYPE).GetEnabled());
  EXPECT_FALSE(Style(r, C::ID_USER_DY).GetEnabled());
  ASSERT_TRUE(table->SimulateEdit(r, Col(C::ID_INPUT), T("IDS_TB_PHGE_PROP_User").c_str(), FALSE));
  EXPECT_FALSE(Style(r, kFFY + FEMA_C).GetReadOnly());
  EXPECT_TRUE(Style(r, C::ID_PM_TYPE).GetEnabled());
  EXPECT_TRUE(Style(r, C::ID_USER_DY).GetEnabled());
  EXPECT_FALSE(Style(r, C::ID_FY_P).GetReadOnly());
  EXPECT_TRUE(Style(r, C::ID_FY_M).GetReadOnly());  // +/- symmetric
  ASSERT_TRUE(table->SimulateEdit(r, Col(C::ID_INPUT), T("IDS_TB_PHGE_PROP_Auto").c_str(), FALSE));
  EXPECT_TRUE(Style(r, kFFY + FEMA_C).GetReadOnly());
  EXPECT_FALSE(Style(r, C::ID_USER_DY).GetEnabled());
  // My of a beam-column by M-theta offers the EI choices.
  EXPECT_EQ(Style(r, C::ID_INIT_STIFF).GetChoiceList(),
            CString(T("IDS_TB_PHGE_PROP_6EI") + "\n" + T("IDS_TB_PHGE_PROP_3EI") + "\n" + T("IDS_TB_PHGE_PROP_2EI") +
                    "\n" + T("IDS_TB_PHGE_PROP_User") + "\n"));
  // A definition outside the list shows its first text but is no M-theta:
  // the user value and the elastic stiffness.
  SetType7([](T_PHGT_D& p) { p.nDef = 9; });
  EXPECT_EQ(Cell(RowOfKey("3"), C::ID_DEFIN), T("IDS_TB_PHGE_PROP_MTheta"));
  EXPECT_EQ(Style(RowOfKey("3"), C::ID_INIT_STIFF).GetChoiceList(),
            CString(T("IDS_TB_PHGE_PROP_User") + "\n" + T("IDS_TB_PHGE_PROP_ElasticStiff") + "\n"));
  // The J end of a symmetric two-ended hinge follows its I end.
  SetType7([](T_PHGT_D& p) {
    p.nDef = 0;
    p.nIJSym[HINGE_MY] = 1;
  });
  EXPECT_EQ(State(RowOfKey("3", 1), C::ID_FY_P), TBCellState::Disabled);
  EXPECT_NE(State(RowOfKey("3"), C::ID_FY_P), TBCellState::Disabled);
  EXPECT_NE(State(RowOfKey("2"), C::ID_FY_P), TBCellState::Disabled);
}

TEST_F(FemaTest, UserStiffnessIsYieldStrengthOverYieldDeformation) {
  OpenWithDesign();
  struct Case {
    const char* pm;
    const char *fyP, *dyP, *fyM, *dyM;
    const char* k;
  } cases[] = {
      {"IDS_TB_PHGE_PROP_ASym", "100", "2", "-90", "-1", "90"},
      {"IDS_TB_PHGE_PROP_Sym", "100", "2", "-90", "-1", "50"},
      {"IDS_TB_PHGE_PROP_Sym", "100", "0", "-90", "-1", "0"},
  };
  const ROWCOL r = RowOfKey("3");
  for (const Case& c : cases) {
    table->StoreValueRowCol(r, Col(C::ID_PM_TYPE), T(c.pm).c_str());
    table->StoreValueRowCol(r, Col(C::ID_FY_M), c.fyM);
    table->StoreValueRowCol(r, Col(C::ID_DY_M), c.dyM);
    table->StoreValueRowCol(r, Col(C::ID_USER_DY), T("IDS_TB_PHGE_PROP_Yes").c_str());
    table->StoreValueRowCol(r, Col(C::ID_DY_P), c.dyP);
    ASSERT_TRUE(table->SimulateEdit(r, Col(C::ID_FY_P), c.fyP, TRUE));
    EXPECT_EQ(Cell(r, C::ID_USER_STIFF), c.k) << c.pm << " " << c.dyP;
    table->CancelRecordEdit();
  }
}

TEST_F(FemaTest, SaveChangesOnlyTheRowsComponentAndCurveAndNoRowUntilTheBuffer) {
  OpenWithDesign();
  const std::string user = T("IDS_TB_PHGE_PROP_User");
  struct Case {
    const char* key;
    int nth;
    bool bJ;  // the curve the row shows
  } cases[] = {{"2", 0, true}, {"3", 0, false}, {"3", 1, true}};
  for (const Case& c : cases) {
    table->MakeItemEx(nullptr, -2, 0);
    const ROWCOL r = RowOfKey(c.key, c.nth);
    const UINT nAssign = (UINT)std::atoi(c.key);
    const T_PHGT_D before = *Get<CClassPhgt>()->Find(Get<CClassPhge>()->Find(nAssign)->nHingeTypeK);
    HoldHints(true);
    const Texts rows = Rows();
    ASSERT_TRUE(EditRow(r, C::ID_INIT_STIFF, user.c_str())) << c.key;
    EXPECT_EQ(Rows(), rows);
    HoldHints(false);
    const T_PHGT_D* pNew = Get<CClassPhgt>()->Find(Get<CClassPhge>()->Find(nAssign)->nHingeTypeK);
    ASSERT_NE(pNew->strName, before.strName) << c.key;
    const T_PHGT_SKCV& edited = c.bJ ? pNew->skcvJ[HINGE_MY] : pNew->skcvI[HINGE_MY];
    const T_PHGT_SKCV& other = c.bJ ? pNew->skcvI[HINGE_MY] : pNew->skcvJ[HINGE_MY];
    const T_PHGT_SKCV& otherBefore = c.bJ ? before.skcvI[HINGE_MY] : before.skcvJ[HINGE_MY];
    EXPECT_EQ(edited.nInitStiff, HINGE_K_USER) << c.key;
    EXPECT_EQ(other.nInitStiff, otherBefore.nInitStiff) << c.key;
    EXPECT_EQ(other.fema.dAccept[2], otherBefore.fema.dAccept[2]) << c.key;
    EXPECT_EQ(pNew->skcvI[HINGE_FX].nInitStiff, before.skcvI[HINGE_FX].nInitStiff) << c.key;
    // Read back from the curve it was saved into.
    table->MakeItemEx(nullptr, -2, 0);
    EXPECT_EQ(Cell(RowOfKey(c.key, c.nth), C::ID_INIT_STIFF), user) << c.key;
  }
}

TEST_F(FemaTest, NothingIsSavedWithoutTheAssignmentOrItsHingeType) {
  OpenWithDesign();
  const size_t nBefore = Calls("TR_ModifyWithNewPhgt", CClassPhge::m_nClassID);
  table->StoreValueRowCol(1, Col(C::ID_KEYMAP), "999", GX_VT_NUMERIC);
  EXPECT_FALSE(table->ModifyRecord(1));
  EXPECT_EQ(Calls("TR_ModifyWithNewPhgt", CClassPhge::m_nClassID), nBefore);
  // No paste, no new rows, no sort.
  EXPECT_FALSE(table->PasteRecordsText("1\t2\n", 1, Col(C::ID_FFY)));
  EXPECT_FALSE(table->ValidateCellText("1", C::ID_FFY));
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, ID_TB_SORT, "sort");
  menu.AppendMenu(MF_STRING, ID_TB_HINGE_TABLE_SETTING, "settings");
  table->CustomizeContextMenu(&menu);
  ASSERT_EQ(menu.GetMenuItemCount(), 1u);
  EXPECT_EQ(menu.GetMenuItemID(0), (UINT)ID_TB_HINGE_TABLE_SETTING);
}

TEST_F(FemaTest, EachFillStepsOnceAHingeUnderItsOwnProgressDialog) {
  OpenWithDesign(false);
  CDBProgressDlg::ClearJournal();
  OpenTable();
  ASSERT_FALSE(CDBProgressDlg::Journal().empty());
  const CDBProgressDlg::Record rec = CDBProgressDlg::Journal().back();
  EXPECT_EQ(rec.nTemplate, 6046u);
  EXPECT_EQ(rec.nCount, 5);  // assignments 1, 2, 3, 5, 6
  EXPECT_EQ(rec.nSteps, rec.nCount);
  EXPECT_TRUE(rec.bShown && rec.bClosed && rec.bDestroyed);
  EXPECT_EQ(CDBProgressDlg::LiveCount(), 0);

  // A buffer without a watched code reloads nothing; a hinge change does.
  const size_t n = CDBProgressDlg::Journal().size();
  T_PONT_D node = *Get<CClassPont>()->Find(Get<CClassPont>()->GetRecords().begin()->first);
  node.dX += 1.0;
  ASSERT_TRUE(Get<CClassPont>()->TR_Modify(Get<CClassPont>()->GetRecords().begin()->first, node));
  EXPECT_EQ(CDBProgressDlg::Journal().size(), n);
  ASSERT_TRUE(EditRow(1, C::ID_INIT_STIFF, T("IDS_TB_PHGE_PROP_User").c_str()));
  EXPECT_EQ(CDBProgressDlg::Journal().size(), n + 1);
}

TEST_F(FemaTest, TheFillWritesNoRowPastTheCount) {
  OpenWithDesign();
  CArray<int> colMap;
  table->GetColumnMap(colMap);
  const int n = table->GetRecordCount();
  ASSERT_EQ(n, 4);
  table->SetRecordCount(2, 0);
  table->LoadAllRecords(2, colMap);
  EXPECT_EQ(table->GetRowCount(), 2u);
  EXPECT_EQ(Cell(2, C::ID_KEYMAP), "3");
}

TEST_F(FemaTest, DoubleClickAsksTheHostForTheRowsHinge) {
  OpenWithDesign();
  ILoadData host;
  ILoadData::m_pInstance = &host;
  table->SetClientSize(4000, 2000);
  auto click = [&](ROWCOL r, ROWCOL c) {
    table->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(table->CalcRectFromRowCol(r, c).CenterPoint().x,
                                                        table->CalcRectFromRowCol(r, c).CenterPoint().y));
  };
  click(3, Col(C::ID_FFY));  // assignment 3, My, J end
  click(1, 1);               // assignment 2, My, J end, on the member number
  click(0, Col(C::ID_FFY));  // the header row: nothing
  ASSERT_EQ(host.GetHingeCalls().size(), 2u);
  const ILoadData::HingeCall& a = host.GetHingeCalls()[0];
  EXPECT_EQ(a.nAssignKey, 3u);
  EXPECT_EQ(a.nComponent, HINGE_MY);
  EXPECT_TRUE(a.bJEnd);
  EXPECT_TRUE(a.bFlag);
  EXPECT_FALSE(a.bDynamic);
  EXPECT_EQ(host.GetHingeCalls()[1].nAssignKey, 2u);
  EXPECT_FALSE(host.GetHingeCalls()[1].bFlag);
  ILoadData::m_pInstance = nullptr;

  // A click on the identification columns moves to grid column 8 of the
  // row. Here column 8 is the location, disabled since set-up (the story's
  // move pushed it there), so the click leaves no current cell; with that
  // column enabled it becomes the current cell.
  auto press = [&](ROWCOL r, ROWCOL c) {
    table->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(table->CalcRectFromRowCol(r, c).CenterPoint().x,
                                                      table->CalcRectFromRowCol(r, c).CenterPoint().y));
  };
  ASSERT_EQ(Col(C::ID_LOC), 8u);
  ROWCOL r = 0, c = 0;
  press(2, 4);
  EXPECT_FALSE(table->GetCurrentCell(r, c));
  table->SetStyleRange(CGXRange().SetCols(8), CGXStyle().SetEnabled(TRUE));
  press(2, 4);
  ASSERT_TRUE(table->GetCurrentCell(r, c));
  EXPECT_EQ(r, 2u);
  EXPECT_EQ(c, 8u);
}

TEST_F(FemaTest, SelectedOnlyListsTheSelectedMembersHingesAfterTheNextFocus) {
  OpenWithDesign();
  table->SetSelectedOnly(1);
  table->MakeItemEx(nullptr, -2, 0);
  EXPECT_EQ(table->GetRowCount(), 0u);  // no model view: nothing selected

  I_ModelBase model;
  I_ModelBase::SetCurMySelfST(&model);
  const UINT nPMemb = Get<CClassPrel>()->GetPMembKOfPrel(Get<CClassPhge>()->Find(3)->aPrelK[0]);
  model.SetSelectedMembers({nPMemb});
  CArray<UINT> none;
  table->UpdateSelInDetail(5, none);
  EXPECT_EQ(table->GetRowCount(), 0u);  // not until the focus
  table->SendMessage(WM_SETFOCUS, 0, 0);
  EXPECT_EQ(Rows().size(), 2u);
  EXPECT_EQ(Cell(1, C::ID_KEYMAP), "3");
  EXPECT_FALSE(table->IsSelectionChanged());
  I_ModelBase::SetCurMySelfST(nullptr);
}

TEST_F(FemaTest, SettingsHideTheirGroupsAndResetEveryWidth) {
  OpenWithDesign();
  table->SetColWidth(Col(C::ID_PROP_NAME), Col(C::ID_PROP_NAME), 200);
  struct Case {
    int nField, nFirst, nLast;
  } cases[] = {{19, C::ID_ACCEPT, C::ID_ACCEPT + 5}, {18, C::ID_DDY, C::ID_DDY + 8}, {17, C::ID_FFY, C::ID_FFY + 8}};
  for (const Case& c : cases) {
    table->m_TableParam.Initialize();
    table->m_TableParam.Field(c.nField) = 1;
    table->ApplyTableParam();
    EXPECT_GT(table->GetColWidth(Col(c.nFirst)), 0);
    table->m_TableParam.Field(c.nField) = 0;
    table->ApplyTableParam();
    for (int id = c.nFirst; id <= c.nLast; ++id) EXPECT_EQ(table->GetColWidth(Col(id)), 0) << c.nField << " " << id;
    EXPECT_GT(table->GetColWidth(Col(C::ID_FY_P)), 0);
  }
  EXPECT_EQ(table->GetColWidth(Col(C::ID_PROP_NAME)), 60);
}

}  // namespace
