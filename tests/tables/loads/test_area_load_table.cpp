// The area-load table driven as a user drives it, through the grid's events
// and the database. Fixture area_loads.json: plates 11 (key 201), 12 (202),
// 14 (204), 16 (206), beam 13, column 15; cases DL, LL, SDL; loads, keyed
// out of their display order: 1 (12, DL, four values 1 2 3 4, desc "ramp"),
// 2 (11, LL, uniform 2 with 9 8 7 kept behind), 3 (11, DL), 4 (12, LL),
// 5 (11, LL, 0.5), 6 (14, SDL).
#include <initializer_list>
#include <utility>

#include "tables/model/loads/CTBArld.h"
#include "TableHarness.h"

namespace {

using Texts = std::vector<std::string>;

struct ArldTest : TableTest<CTBArld> {
  CClassArld* Arld() { return Get<CClassArld>(); }
  void SetUp() override { Open("area_loads.json"); }
  // Rows as "area case key".
  Texts Rows() {
    Texts out;
    for (ROWCOL r = 1; r <= table->GetRecordRowCount(); ++r)
      out.push_back(Cell(r, CTBArld::ID_AREA) + " " + Cell(r, CTBArld::ID_LOADCASE) + " " + Cell(r, CTBArld::ID_KEY));
    return out;
  }
  ROWCOL RowOfKey(const char* key) { return RowOf(CTBArld::ID_KEY, key); }
  std::vector<bool> WEnabled(ROWCOL r) {
    std::vector<bool> v;
    for (int id : {CTBArld::ID_W2, CTBArld::ID_W3, CTBArld::ID_W4}) v.push_back(table->IsEnabledRowCol(r, Col(id)) != 0);
    return v;
  }
  // A tab-separated line of the row's texts with some changed.
  CString Line(ROWCOL r, std::initializer_list<std::pair<int, const char*>> changes) {
    std::vector<std::string> cells(table->GetColCount());
    for (int id = 0; id < CTBArld::ID_COUNT; ++id) cells[Col(id) - 1] = r ? Cell(r, id) : "";
    for (const auto& [id, text] : changes) cells[Col(id) - 1] = text;
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) line += (i ? "\t" : "") + cells[i];
    return CString((line + "\n").c_str());
  }
  BOOL AddRow(std::initializer_list<std::pair<int, const char*>> cells) {
    const ROWCOL r = table->GetAppendRow();
    for (const auto& [id, text] : cells)
      if (!table->SimulateEdit(r, Col(id), text, FALSE)) return FALSE;
    return table->CommitRecordEdit();
  }
  size_t Writes() {
    return Calls("TR_Add", CClassArld::m_nClassID) + Calls("TR_Modify", CClassArld::m_nClassID) +
           Calls("TR_Apply", CClassArld::m_nClassID);
  }
};

const std::vector<bool> kDisabled{false, false, false}, kEnabled{true, true, true};

TEST_F(ArldTest, RowsFollowAreaThenCaseAndUniformRowsDisableW2ToW4) {
  EXPECT_EQ(Rows(), (Texts{"11 DL 3", "11 LL 2", "11 LL 5", "12 DL 1", "12 LL 4", "14 SDL 6"}));
  EXPECT_TRUE(table->IsHiddenByIntend(Col(CTBArld::ID_KEY)));
  EXPECT_EQ(table->GetRowHeight(0), 36);
  // A uniform row keeps what W2 to W4 hold, disabled.
  const ROWCOL r2 = RowOfKey("2");
  EXPECT_EQ(Cell(r2, CTBArld::ID_UNIFORM), "1");
  EXPECT_EQ(Cell(r2, CTBArld::ID_W2), "9");
  EXPECT_EQ(WEnabled(r2), kDisabled);
  const ROWCOL r1 = RowOfKey("1");
  EXPECT_EQ(Cell(r1, CTBArld::ID_UNIFORM), "0");
  EXPECT_EQ(Cell(r1, CTBArld::ID_W4), "4");
  EXPECT_EQ(WEnabled(r1), kEnabled);
  EXPECT_TRUE(table->IsEnabledRowCol(r2, Col(CTBArld::ID_W1)));
  // The LoadCase column offers every case.
  EXPECT_NE(table->LookupStyleRowCol(r1, Col(CTBArld::ID_LOADCASE)).GetChoiceList().Find("SDL\n"), -1);
}

TEST_F(ArldTest, ANewRowStartsUniformWithZerosAndGetsTheDatabasesKey) {
  const ROWCOL app = table->GetAppendRow();
  ASSERT_TRUE(table->SimulateEdit(app, Col(CTBArld::ID_W1), "4", FALSE));
  EXPECT_EQ(Cell(app, CTBArld::ID_AREA), "");
  EXPECT_EQ(Cell(app, CTBArld::ID_LOADCASE), "");
  EXPECT_EQ(Cell(app, CTBArld::ID_UNIFORM), "1");
  EXPECT_EQ(Cell(app, CTBArld::ID_W4), "0");
  EXPECT_EQ(WEnabled(app), kDisabled);
  // Whatever stands in the hidden key column is not the record's key.
  table->StoreValueRowCol(app, Col(CTBArld::ID_KEY), "3");
  ASSERT_TRUE(table->SimulateEdit(app, Col(CTBArld::ID_AREA), "11", FALSE));
  ASSERT_TRUE(table->SimulateEdit(app, Col(CTBArld::ID_LOADCASE), "LL", FALSE));
  ASSERT_TRUE(table->CommitRecordEdit()) << table->GetWarningText().str();
  // A third load of plate 11 in LL: a record of its own.
  EXPECT_EQ(Rows(), (Texts{"11 DL 3", "11 LL 2", "11 LL 5", "11 LL 7", "12 DL 1", "12 LL 4", "14 SDL 6"}));
  T_ARLD_D rec;
  ASSERT_TRUE(Arld()->Get(7, rec));
  EXPECT_EQ(rec.nMembK, 201u);
  EXPECT_EQ(rec.nStldK, 2u);
  EXPECT_EQ(rec.nUniform, 1);
  EXPECT_EQ(rec.dW[0], 4.0);
  T_ARLD_D three;
  ASSERT_TRUE(Arld()->Get(3, three));
  EXPECT_EQ(three.dW[0], 1.5);
}

// The grid raises the box's start, modify and further notification before
// it changes the value, then stores it and reports the click: W2 to W4
// follow the box at each step and end with the stored value.
TEST_F(ArldTest, TickingAndUntickingUniformSwitchesW2ToW4AndKeepsTheirValues) {
  const ROWCOL c = Col(CTBArld::ID_UNIFORM);
  ASSERT_TRUE(table->OnStartEditing(RowOfKey("2"), c));
  table->OnModifyCell(RowOfKey("2"), c);
  table->OnEditNotify(RowOfKey("2"), c);
  EXPECT_EQ(WEnabled(RowOfKey("2")), kDisabled);   // the box still ticked
  table->CancelRecordEdit();

  // The whole click: unticked, W2 to W4 open with the values they kept.
  ASSERT_TRUE(table->SimulateCheckBoxClick(RowOfKey("2"), c));
  EXPECT_EQ(Cell(RowOfKey("2"), CTBArld::ID_UNIFORM), "0");
  EXPECT_EQ(WEnabled(RowOfKey("2")), kEnabled);
  ASSERT_TRUE(table->CommitRecordEdit());
  T_ARLD_D rec;
  ASSERT_TRUE(Arld()->Get(2, rec));
  EXPECT_EQ(rec.nUniform, 0);
  EXPECT_EQ(rec.dW[1], 9.0);
  EXPECT_EQ(rec.dW[3], 7.0);
  EXPECT_EQ(WEnabled(RowOfKey("2")), kEnabled);

  // Ticked again: closed, values still saved as they are.
  ASSERT_TRUE(table->SimulateCheckBoxClick(RowOfKey("2"), c));
  EXPECT_EQ(WEnabled(RowOfKey("2")), kDisabled);
  ASSERT_TRUE(table->CommitRecordEdit());
  ASSERT_TRUE(Arld()->Get(2, rec));
  EXPECT_EQ(rec.nUniform, 1);
  EXPECT_EQ(rec.dW[2], 8.0);
  EXPECT_EQ(WEnabled(RowOfKey("2")), kDisabled);
}

TEST_F(ArldTest, AModificationKeepsWhatNoColumnShows) {
  ASSERT_TRUE(EditRow(RowOfKey("1"), CTBArld::ID_W3, "3.5"));
  T_ARLD_D rec;
  ASSERT_TRUE(Arld()->Get(1, rec));
  EXPECT_EQ(rec.strDesc.str(), "ramp");
  EXPECT_EQ(rec.dW[2], 3.5);
  EXPECT_EQ(rec.dW[3], 4.0);
  EXPECT_EQ(Cell(RowOfKey("1"), CTBArld::ID_W3), "3.5");
}

// Typed into a new row, into a stored row or pasted, bad input gets one
// message naming what is wrong and sends nothing.
TEST_F(ArldTest, BadInputIsRefusedWithOneMessageAndChangesNothing) {
  const std::string before = CModelFile::Write(*DB(), nullptr);
  struct Case {
    int id;
    const char* text;
    std::string message;
    bool bTyped;  // a drop-down list offers only what exists: pasted only
  } cases[] = {
      {CTBArld::ID_AREA, "13", Msg("IDS_TB_ARLD_NOT_AREA_TYPE").str(), true},   // a beam
      {CTBArld::ID_AREA, "15", Msg("IDS_TB_ARLD_NOT_AREA_TYPE").str(), true},   // a column
      {CTBArld::ID_AREA, "9999", "Member 9999 does not exist in the model.", true},
      {CTBArld::ID_W1, "abc", Msg("IDS_TB_INVALID_REAL_NUMBER").str(), true},
      {CTBArld::ID_LOADCASE, "XX", Msg("IDS_TB_LoadCase").str() + ": \"XX\" is not one of the choices.", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    if (c.bTyped) {
      // A new row.
      AfxUI::ClearRecords();
      EXPECT_FALSE(AddRow({{CTBArld::ID_AREA, "12"}, {CTBArld::ID_LOADCASE, "LL"}, {c.id, c.text}}));
      EXPECT_EQ(LastMessage(), c.message);
      table->CancelRecordEdit();
      // A stored row.
      AfxUI::ClearRecords();
      EXPECT_FALSE(EditRow(RowOfKey("1"), c.id, c.text));
      EXPECT_EQ(LastMessage(), c.message);
      table->CancelRecordEdit();
    }
    // A paste over a stored row, and as a new row.
    for (ROWCOL r : {RowOfKey("4"), (ROWCOL)0}) {
      AfxUI::ClearRecords();
      const ROWCOL at = r ? r : table->GetRecordRowCount() + 1;
      CString line = r ? Line(r, {{c.id, c.text}})
                       : Line(0, {{CTBArld::ID_AREA, "12"}, {CTBArld::ID_LOADCASE, "LL"}, {CTBArld::ID_UNIFORM, "1"},
                                  {CTBArld::ID_W1, "1"}, {c.id, c.text}});
      EXPECT_FALSE(table->PasteTextFromBuffer(line, CGXRange(at, 1)));
      EXPECT_NE(LastMessage().find(c.message), std::string::npos) << LastMessage();
    }
  }
  EXPECT_EQ(Writes(), 0u);
  EXPECT_EQ(CModelFile::Write(*DB(), nullptr), before);
  EXPECT_EQ(Rows(), (Texts{"11 DL 3", "11 LL 2", "11 LL 5", "12 DL 1", "12 LL 4", "14 SDL 6"}));
}

TEST_F(ArldTest, APastedRowNeedsItsCaseAndUniform) {
  AfxUI::ClearRecords();
  const ROWCOL r = RowOfKey("4");
  CString line = Line(r, {{CTBArld::ID_LOADCASE, ""}, {CTBArld::ID_UNIFORM, ""}});
  EXPECT_FALSE(table->PasteTextFromBuffer(line, CGXRange(r, 1)));
  const std::string notEntered = Msg("IDS_TB_has_not_been_entered").str();
  EXPECT_NE(LastMessage().find(Msg("IDS_TB_LoadCase").str() + ": " + notEntered), std::string::npos) << LastMessage();
  EXPECT_NE(LastMessage().find(Msg("IDS_TB_ARLD_Uniform").str() + ": " + notEntered), std::string::npos);
  EXPECT_EQ(Writes(), 0u);
}

// Pasted rows: overwritten ones stay under their keys, new ones take the
// database's, all in one transaction.
TEST_F(ArldTest, APasteRewritesCoveredRowsUnderTheirKeysAndAddsTheRest) {
  // Pasted from the last record row: the second line is a new record.
  const ROWCOL last = table->GetRecordRowCount();
  CString text = Line(last, {{CTBArld::ID_W1, "3.5"}}) +
         Line(0, {{CTBArld::ID_AREA, "16"}, {CTBArld::ID_LOADCASE, "DL"}, {CTBArld::ID_UNIFORM, "0"},
                  {CTBArld::ID_W1, "1"}, {CTBArld::ID_W2, "2"}, {CTBArld::ID_W3, "3"}, {CTBArld::ID_W4, "0"}});
  ASSERT_TRUE(table->PasteTextFromBuffer(text, CGXRange(last, 1))) << LastMessage();
  EXPECT_EQ(Calls("TR_Apply", CClassArld::m_nClassID), 1u);
  T_ARLD_D rec;
  ASSERT_TRUE(Arld()->Get(6, rec));
  EXPECT_EQ(rec.dW[0], 3.5);
  ASSERT_TRUE(Arld()->Get(7, rec));
  EXPECT_EQ(rec.nMembK, 206u);
  EXPECT_EQ(rec.nUniform, 0);
  EXPECT_EQ(WEnabled(RowOfKey("7")), kEnabled);
  EXPECT_EQ(Rows().back(), "16 DL 7");
}

TEST_F(ArldTest, ARenamedCaseShowsInEveryRowAndSortsAnew) {
  T_STLD_D lc;
  ASSERT_TRUE(Get<CClassStld>()->Get(2, lc));
  lc.strName = "A-LIVE";
  ASSERT_TRUE(Get<CClassStld>()->TR_Modify(2, lc));
  EXPECT_EQ(Rows(), (Texts{"11 A-LIVE 2", "11 A-LIVE 5", "11 DL 3", "12 A-LIVE 4", "12 DL 1", "14 SDL 6"}));
  const ROWCOL r = RowOfKey("1");
  EXPECT_NE(table->LookupStyleRowCol(r, Col(CTBArld::ID_LOADCASE)).GetChoiceList().Find("A-LIVE\n"), -1);
  EXPECT_EQ(table->LookupStyleRowCol(r, Col(CTBArld::ID_LOADCASE)).GetChoiceList().Find("LL\n"), -1);
  EXPECT_EQ(WEnabled(RowOfKey("1")), kEnabled);
}

// Deleting a load case deletes its loads in the same update, and their rows
// go with them; the other cases' rows stay as they were.
TEST_F(ArldTest, ADeletedCaseTakesItsLoadsAndTheirRows) {
  const UINT nSdl = Get<CClassStld>()->GetKey("SDL");
  ASSERT_NE(nSdl, 0u);
  ASSERT_TRUE(Get<CClassStld>()->TR_Del(nSdl));
  EXPECT_FALSE(Get<CClassArld>()->Exist(6));
  EXPECT_EQ(Rows(), (Texts{"11 DL 3", "11 LL 2", "11 LL 5", "12 DL 1", "12 LL 4"}));
}

// Rows are found by what they show: a member deleted in the update still
// shows its number, so its rows go; renumbered members follow.
TEST_F(ArldTest, DeletedMembersTakeTheirRowsAndRenumberedOnesFollow) {
  ASSERT_TRUE(Get<CClassMemb>()->TR_Del(201));
  EXPECT_EQ(Rows(), (Texts{"12 DL 1", "12 LL 4", "14 SDL 6"}));
  T_MEMB_D m;
  ASSERT_TRUE(Get<CClassMemb>()->Get(202, m));
  m.nNo = 40;
  ASSERT_TRUE(Get<CClassMemb>()->TR_Modify(202, m));
  EXPECT_EQ(Rows(), (Texts{"14 SDL 6", "40 DL 1", "40 LL 4"}));
}

// While a cell is in edit the rows keep their places: the numbers follow,
// the edited row's before-edit number too, and the user's text stays.
TEST_F(ArldTest, ARenumberingDuringAnEditRewritesAreaButDoesNotSort) {
  const ROWCOL r = RowOfKey("1");   // 12 DL
  ASSERT_TRUE(table->SimulateEdit(r, Col(CTBArld::ID_W1), "7", FALSE));
  T_MEMB_D m;
  ASSERT_TRUE(Get<CClassMemb>()->Get(201, m));
  m.nNo = 40;
  ASSERT_TRUE(Get<CClassMemb>()->TR_Modify(201, m));
  EXPECT_EQ(Rows(), (Texts{"40 DL 3", "40 LL 2", "40 LL 5", "12 DL 1", "12 LL 4", "14 SDL 6"}));
  ASSERT_TRUE(Get<CClassMemb>()->Get(202, m));
  m.nNo = 41;
  ASSERT_TRUE(Get<CClassMemb>()->TR_Modify(202, m));
  EXPECT_EQ(table->GetValueRowColBeforeEdit(r, Col(CTBArld::ID_AREA)).str(), "41");
  ASSERT_TRUE(table->CommitRecordEdit()) << table->GetWarningText().str();
  EXPECT_EQ(Get<CClassArld>()->Find(1)->dW[0], 7.0);
  EXPECT_EQ(Get<CClassArld>()->Find(1)->nMembK, 202u);
}

// The units change: W1 to W4 are shown in the new ones, and every row keeps
// the cells its Uniform flag enables.
TEST_F(ArldTest, AUnitChangeConvertsWAndKeepsEachRowsEnabledCells) {
  ASSERT_TRUE(doc->ChangeUnit(CUnitCtrl::FORCE_N, CUnitCtrl::LENGTH_MM));
  EXPECT_EQ(Cell(RowOfKey("1"), CTBArld::ID_W4), "0.004");   // 4 kN/m^2 in N/mm^2
  EXPECT_EQ(Cell(RowOfKey("2"), CTBArld::ID_W2), "0.009");
  EXPECT_EQ(WEnabled(RowOfKey("1")), kEnabled);
  EXPECT_EQ(WEnabled(RowOfKey("2")), kDisabled);
  EXPECT_NE(table->GetValueRowCol(0, Col(CTBArld::ID_W1)).Find("mm"), -1);
}

// A cancelled edit shows the stored record, even one changed behind the
// row; a row whose record has gone stays as it was.
TEST_F(ArldTest, ACancelledEditShowsTheStoredRecordOrLeavesAnOrphanRowAlone) {
  HoldHints(true);
  T_ARLD_D rec;
  ASSERT_TRUE(Arld()->Get(1, rec));
  rec.dW[0] = 9.0;
  ASSERT_TRUE(Arld()->TR_Modify(1, rec));
  ASSERT_TRUE(Arld()->TR_Del(4));
  HoldHints(false);
  ASSERT_TRUE(table->SimulateEdit(RowOfKey("1"), Col(CTBArld::ID_W1), "5", FALSE));
  table->CancelRecordEdit();
  EXPECT_EQ(Cell(RowOfKey("1"), CTBArld::ID_W1), "9");
  ASSERT_TRUE(table->SimulateEdit(RowOfKey("4"), Col(CTBArld::ID_W1), "5", FALSE));
  table->CancelRecordEdit();
  EXPECT_EQ(Cell(RowOfKey("4"), CTBArld::ID_W1), "2");
  EXPECT_EQ(Rows(), (Texts{"11 DL 3", "11 LL 2", "11 LL 5", "12 DL 1", "12 LL 4", "14 SDL 6"}));
}

TEST_F(ArldTest, AnUpdateMarksTheSelectedRowsAgain) {
  UINT sel = 6;
  table->OnChangedSelectionPublic(&sel, 1);
  // Load 1 moves from plate 12 to plate 16, past the selected row.
  T_ARLD_D rec;
  ASSERT_TRUE(Arld()->Get(1, rec));
  rec.nMembK = 206;
  ASSERT_TRUE(Arld()->TR_Modify(1, rec));
  EXPECT_EQ(Rows(), (Texts{"11 DL 3", "11 LL 2", "11 LL 5", "12 LL 4", "14 SDL 6", "16 DL 1"}));
  EXPECT_EQ(table->GetMarkedRows(), std::vector<ROWCOL>{RowOfKey("6")});
}

TEST_F(ArldTest, AreaCellsShowNumbersFormerNumbersOrZero) {
  const auto& area = table->GetColumnDef(CTBArld::ID_AREA);
  T_ARLD_D rec;
  std::string out;
  for (const auto& [key, text] : {std::pair<UINT, const char*>{204, "14"}, {777, "0"}, {0, ""}}) {
    rec.nMembK = key;
    out.clear();
    area.pfnWrite(*table, 1, rec, out);
    EXPECT_EQ(out, text);
  }
}

TEST_F(ArldTest, LoadingByKeysSkipsKeysWithoutARecord) {
  UINT keys[] = {3, 99, 1};
  table->MakeItemEx(keys, 3, 0);
  EXPECT_EQ(Rows(), (Texts{"11 DL 3", "12 DL 1"}));
}

TEST_F(ArldTest, DetailViewsFollowTheAreaMembers) {
  OpenTable(2);
  CArray<UINT> membs;
  membs.Add(202);
  table->PreFilterRecord(membs);
  EXPECT_EQ(Rows(), (Texts{"12 DL 1", "12 LL 4"}));
  membs.RemoveAll();
  membs.Add(201);
  table->UpdateSelInDetail(5, membs);
  EXPECT_EQ(Rows(), (Texts{"11 DL 3", "11 LL 2", "11 LL 5", "12 DL 1", "12 LL 4"}));
  table->UpdateSelInDetail(6, membs);
  EXPECT_EQ(Rows(), (Texts{"12 DL 1", "12 LL 4"}));
  // Members without loads, or none at all, add nothing.
  membs.RemoveAll();
  membs.Add(203);
  membs.Add(999);
  table->UpdateSelInDetail(5, membs);
  EXPECT_EQ(Rows(), (Texts{"12 DL 1", "12 LL 4"}));
  // A load on an area the model view hides gets no row; one it shows does.
  CArray<UINT, UINT> shown;
  shown.Add(202);
  DB()->GetViewCtrl()->SetShownMembs(shown);
  T_ARLD_D rec;
  rec.nMembK = 204;
  rec.nStldK = 1;
  rec.nUniform = 1;
  ASSERT_TRUE(Arld()->TR_Add(rec, 0));
  EXPECT_EQ(RowOfKey("7"), 0u);
  rec.nMembK = 202;
  ASSERT_TRUE(Arld()->TR_Add(rec, 0));
  EXPECT_NE(RowOfKey("8"), 0u);
}

}  // namespace
