// The initial-force table driven as a user drives it, through the grid's
// events and the database. initial_forces.json: records 1 (Beam on member
// 2004, number 104), 2 (Truss on brace 2010, number 110, moments 2.5 at i
// and -1.5 at j kept behind), 3 (link 2), 4 (Beam on 2003, number 103),
// 5 (link 1); members 101 (column), 103, 104 (beams), 110 (brace), keyed
// 2001, 2003, 2004, 2010.
#include <initializer_list>
#include <utility>

#include "tables/model/loads/CTBInmf.h"
#include "TableHarness.h"

namespace {

using Texts = std::vector<std::string>;

struct InmfTest : TableTest<CTBInmf> {
  CClassInmf* Inmf() { return Get<CClassInmf>(); }
  void SetUp() override { Open("initial_forces.json"); }
  // Rows as "type id key", the type as T, B or L.
  Texts Rows() {
    Texts out;
    for (ROWCOL r = 1; r <= table->GetRecordRowCount(); ++r) {
      const int t = CTBInmf::TypeFromText(CString(Cell(r, CTBInmf::ID_TYPE).c_str()));
      out.push_back(std::string(t == 1 ? "T" : t == 2 ? "B" : t == 3 ? "L" : "?") + " " + Cell(r, CTBInmf::ID_ID) +
                    " " + Cell(r, CTBInmf::ID_KEY));
    }
    return out;
  }
  ROWCOL RowOfKey(const char* key) { return RowOf(CTBInmf::ID_KEY, key); }
  // The enabled state of the ten shear, torsion and moment cells, and of
  // the two axial cells.
  std::vector<bool> Enabled(ROWCOL r, std::initializer_list<int> ids) {
    std::vector<bool> v;
    for (int id : ids) v.push_back(table->IsEnabledRowCol(r, Col(id)) != 0);
    return v;
  }
  std::vector<bool> Dependent(ROWCOL r) {
    return Enabled(r, {CTBInmf::ID_SHEAR_Y_I, CTBInmf::ID_SHEAR_Z_I, CTBInmf::ID_TORSION_I, CTBInmf::ID_MOMENT_Y_I,
                       CTBInmf::ID_MOMENT_Z_I, CTBInmf::ID_SHEAR_Y_J, CTBInmf::ID_SHEAR_Z_J, CTBInmf::ID_TORSION_J,
                       CTBInmf::ID_MOMENT_Y_J, CTBInmf::ID_MOMENT_Z_J});
  }
  std::vector<bool> Axial(ROWCOL r) { return Enabled(r, {CTBInmf::ID_AXIAL_I, CTBInmf::ID_AXIAL_J}); }
  static std::string Type(const char* key) { return Msg(key).str(); }
  // A tab-separated line of the row's texts (a new row's: zeros) with some
  // changed.
  CString Line(ROWCOL r, const std::vector<std::pair<int, std::string>>& changes) {
    std::vector<std::string> cells(table->GetColCount());
    for (int id = 0; id < CTBInmf::ID_COUNT; ++id) cells[Col(id) - 1] = r ? Cell(r, id) : id > 2 ? "0" : "";
    for (const auto& [id, text] : changes) cells[Col(id) - 1] = text;
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) line += (i ? "\t" : "") + cells[i];
    return CString((line + "\n").c_str());
  }
  BOOL AddRow(std::initializer_list<std::pair<int, std::string>> cells) {
    const ROWCOL r = table->GetAppendRow();
    for (const auto& [id, text] : cells)
      if (!table->SimulateEdit(r, Col(id), text.c_str(), FALSE)) return FALSE;
    return table->CommitRecordEdit();
  }
  void Renumber(UINT key, UINT no) {
    T_MEMB_D m;
    ASSERT_TRUE(Get<CClassMemb>()->Get(key, m));
    m.nNo = no;
    ASSERT_TRUE(Get<CClassMemb>()->TR_Modify(key, m));
  }
  size_t Writes() {
    return Calls("TR_Add", CClassInmf::m_nClassID) + Calls("TR_Modify", CClassInmf::m_nClassID) +
           Calls("TR_Apply", CClassInmf::m_nClassID);
  }
};

const std::vector<bool> kOff(10, false), kOn(10, true), kAxialOn(2, true);
const Texts kAll{"B 103 4", "B 104 1", "L 1 5", "L 2 3", "T 110 2"};

TEST_F(InmfTest, RowsFollowTypeThenIDAndTrussRowsKeepTheirMomentsDisabled) {
  EXPECT_EQ(Rows(), kAll);
  EXPECT_TRUE(table->IsHiddenByIntend(Col(CTBInmf::ID_KEY)));
  EXPECT_EQ(table->GetRowHeight(0), 36);
  EXPECT_EQ(table->GetFrozenCols(), Col(CTBInmf::ID_ID));
  const ROWCOL truss = RowOfKey("2");
  EXPECT_EQ(Cell(truss, CTBInmf::ID_TYPE), Type("IDS_TB_INMF_TYPE_TRUSS"));
  EXPECT_EQ(Cell(truss, CTBInmf::ID_MOMENT_Y_I), "2.5");
  EXPECT_EQ(Cell(truss, CTBInmf::ID_MOMENT_Z_J), "-1.5");
  EXPECT_EQ(Dependent(truss), kOff);
  EXPECT_EQ(Axial(truss), kAxialOn);
  EXPECT_EQ(Dependent(RowOfKey("1")), kOn);
  EXPECT_EQ(Dependent(RowOfKey("5")), kOn);
  // Saved as it is: the disabled values go with the row.
  ASSERT_TRUE(EditRow(truss, CTBInmf::ID_AXIAL_I, "160"));
  T_INMF_D rec;
  ASSERT_TRUE(Inmf()->Get(2, rec));
  EXPECT_EQ(rec.dForce[0], 160.0);
  EXPECT_EQ(rec.dForce[4], 2.5);
  EXPECT_EQ(rec.dForce[11], -1.5);
  EXPECT_EQ(Dependent(RowOfKey("2")), kOff);
}

// While the list is open the pending choice decides; the values stay.
TEST_F(InmfTest, ChoosingTrussDisablesTenCellsAtOnceAndBeamOrLinkEnablesThem) {
  const ROWCOL r = RowOfKey("1");
  const ROWCOL c = Col(CTBInmf::ID_TYPE);
  ASSERT_TRUE(table->SimulateChoice(r, c, 0, FALSE));   // Truss
  EXPECT_EQ(Dependent(r), kOff);
  EXPECT_EQ(Axial(r), kAxialOn);
  EXPECT_EQ(Cell(r, CTBInmf::ID_MOMENT_Z_I), "4");
  ASSERT_TRUE(table->SimulateChoice(r, c, 1, FALSE));   // Beam
  EXPECT_EQ(Dependent(r), kOn);
  ASSERT_TRUE(table->SimulateChoice(r, c, 0, FALSE));
  ASSERT_TRUE(table->SimulateChoice(r, c, 2, FALSE));   // general link
  EXPECT_EQ(Dependent(r), kOn);
  table->CancelRecordEdit();
  // Committed as Truss: the record keeps every force.
  ASSERT_TRUE(table->SimulateChoice(r, c, 0, FALSE));
  ASSERT_TRUE(table->CommitRecordEdit()) << table->GetWarningText().str();
  T_INMF_D rec;
  ASSERT_TRUE(Inmf()->Get(1, rec));
  EXPECT_EQ(rec.nType, INMF_TRUSS);
  EXPECT_EQ(rec.dForce[5], 4.0);
  EXPECT_EQ(Rows(), (Texts{"B 103 4", "L 1 5", "L 2 3", "T 104 1", "T 110 2"}));
  EXPECT_EQ(Dependent(RowOfKey("1")), kOff);
}

// The same ID text under another type names an element of another table.
TEST_F(InmfTest, ChangingTheTypeReadsTheIDAgainInItsTable) {
  const ROWCOL c = Col(CTBInmf::ID_TYPE);
  ASSERT_TRUE(table->SimulateChoice(RowOfKey("1"), c, 2, FALSE));   // 104 as a link
  EXPECT_FALSE(table->CommitRecordEdit());
  EXPECT_EQ(table->GetWarningText().str(), "General link 104 does not exist in the model.");
  table->CancelRecordEdit();
  ASSERT_TRUE(table->SimulateChoice(RowOfKey("5"), c, 1, FALSE));   // link 1 as a beam: no member 1
  EXPECT_FALSE(table->CommitRecordEdit());
  EXPECT_EQ(table->GetWarningText().str(), "Member 1 does not exist in the model.");
  table->CancelRecordEdit();
  EXPECT_EQ(Writes(), 0u);
  // Pasted over the link row: beam 103.
  ASSERT_TRUE(table->PasteTextFromBuffer(
      Line(RowOfKey("5"), {{CTBInmf::ID_TYPE, Type("IDS_TB_INMF_TYPE_BEAM")}, {CTBInmf::ID_ID, "103"}}),
      CGXRange(RowOfKey("5"), 1)))
      << LastMessage();
  T_INMF_D rec;
  ASSERT_TRUE(Inmf()->Get(5, rec));
  EXPECT_EQ(rec.nType, INMF_BEAM);
  EXPECT_EQ(rec.nElemK, 2003u);
  EXPECT_EQ(Rows(), (Texts{"B 103 4", "B 103 5", "B 104 1", "L 2 3", "T 110 2"}));
}

TEST_F(InmfTest, ANewRowStartsEmptyWithZerosAndGetsTheDatabasesKey) {
  const ROWCOL app = table->GetAppendRow();
  ASSERT_TRUE(table->SimulateEdit(app, Col(CTBInmf::ID_AXIAL_I), "100", FALSE));
  EXPECT_EQ(Cell(app, CTBInmf::ID_KEY), "");
  EXPECT_EQ(Cell(app, CTBInmf::ID_TYPE), "");
  EXPECT_EQ(Cell(app, CTBInmf::ID_ID), "");
  for (int id = CTBInmf::ID_SHEAR_Y_I; id < CTBInmf::ID_COUNT; ++id) EXPECT_EQ(Cell(app, id), "0.0") << id;
  EXPECT_EQ(Dependent(app), kOn);
  // A truss on a beam member: any member type is taken.
  ASSERT_TRUE(table->SimulateChoice(app, Col(CTBInmf::ID_TYPE), 0, FALSE));
  ASSERT_TRUE(table->SimulateEdit(app, Col(CTBInmf::ID_ID), "103", FALSE));
  ASSERT_TRUE(table->CommitRecordEdit()) << table->GetWarningText().str();
  EXPECT_EQ(Rows(), (Texts{"B 103 4", "B 104 1", "L 1 5", "L 2 3", "T 103 6", "T 110 2"}));
  T_INMF_D rec;
  ASSERT_TRUE(Inmf()->Get(6, rec));
  EXPECT_EQ(rec.nElemK, 2003u);
  EXPECT_EQ(rec.dForce[0], 100.0);
  // A link row names the link by its key.
  ASSERT_TRUE(AddRow({{CTBInmf::ID_TYPE, Type("IDS_TB_INMF_TYPE_NLNK")}, {CTBInmf::ID_ID, "2"}}));
  ASSERT_TRUE(Inmf()->Get(7, rec));
  EXPECT_EQ(rec.nType, INMF_NLNK);
  EXPECT_EQ(rec.nElemK, 2u);
}

// Typed into a new row, into a stored row or pasted, bad input gets one
// message naming what is wrong and sends nothing.
TEST_F(InmfTest, BadInputIsRefusedWithOneMessageAndChangesNothing) {
  const std::string before = CModelFile::Write(*DB(), nullptr);
  const std::string beam = Type("IDS_TB_INMF_TYPE_BEAM"), link = Type("IDS_TB_INMF_TYPE_NLNK");
  struct Case {
    std::vector<std::pair<int, std::string>> cells;
    std::string message;
    bool bTyped;  // a drop-down list offers only its items: pasted only
  } cases[] = {
      {{{CTBInmf::ID_TYPE, "Cable"}, {CTBInmf::ID_ID, "104"}}, Msg("IDS_TB_INMF_Type").str() + ": \"Cable\" is not one of the choices.", false},
      {{{CTBInmf::ID_TYPE, beam}, {CTBInmf::ID_ID, "9999"}}, "Member 9999 does not exist in the model.", true},
      {{{CTBInmf::ID_TYPE, link}, {CTBInmf::ID_ID, "9999"}}, "General link 9999 does not exist in the model.", true},
      {{{CTBInmf::ID_TYPE, beam}, {CTBInmf::ID_ID, "104"}, {CTBInmf::ID_SHEAR_Z_J, "abc"}},
       Msg("IDS_TB_INVALID_REAL_NUMBER").str(), true},
      {{{CTBInmf::ID_TYPE, ""}, {CTBInmf::ID_ID, "104"}},
       Msg("IDS_TB_INMF_Type").str() + ": " + Msg("IDS_TB_has_not_been_entered").str(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    if (c.bTyped) {
      AfxUI::ClearRecords();
      const ROWCOL app = table->GetAppendRow();
      for (const auto& [id, text] : c.cells) ASSERT_TRUE(table->SimulateEdit(app, Col(id), text.c_str(), FALSE));
      EXPECT_FALSE(table->CommitRecordEdit());
      EXPECT_EQ(LastMessage(), c.message);
      table->CancelRecordEdit();
      AfxUI::ClearRecords();
      const ROWCOL r = RowOfKey("4");
      for (const auto& [id, text] : c.cells) ASSERT_TRUE(table->SimulateEdit(r, Col(id), text.c_str(), FALSE));
      EXPECT_FALSE(table->CommitRecordEdit());
      EXPECT_EQ(LastMessage(), c.message);
      table->CancelRecordEdit();
    }
    // A paste over a stored row, and as a new row.
    for (ROWCOL r : {RowOfKey("4"), (ROWCOL)0}) {
      AfxUI::ClearRecords();
      const ROWCOL at = r ? r : table->GetRecordRowCount() + 1;
      EXPECT_FALSE(table->PasteTextFromBuffer(Line(r, c.cells), CGXRange(at, 1)));
      EXPECT_NE(LastMessage().find(c.message), std::string::npos) << LastMessage();
    }
  }
  EXPECT_EQ(Writes(), 0u);
  EXPECT_EQ(CModelFile::Write(*DB(), nullptr), before);
  EXPECT_EQ(Rows(), kAll);
}

// A renumbering rewrites member numbers only; a link's ID is its key.
TEST_F(InmfTest, ARenumberingRewritesTrussAndBeamIDsOnlyAndSortsAgain) {
  Renumber(2001, 2);    // a column takes number 2, then leaves it:
  Renumber(2001, 77);   // the link row showing 2 stays
  EXPECT_EQ(Rows(), kAll);
  Renumber(2004, 150);
  EXPECT_EQ(Rows(), (Texts{"B 103 4", "B 150 1", "L 1 5", "L 2 3", "T 110 2"}));
  Renumber(2003, 160);
  EXPECT_EQ(Rows(), (Texts{"B 150 1", "B 160 4", "L 1 5", "L 2 3", "T 110 2"}));
}

TEST_F(InmfTest, DeletedMembersAndLinksTakeTheirRowsInOneUpdate) {
  ASSERT_TRUE(Get<CClassMemb>()->TR_Del(2010));
  EXPECT_EQ(Rows(), (Texts{"B 103 4", "B 104 1", "L 1 5", "L 2 3"}));
  ASSERT_TRUE(Get<CClassNlnk>()->TR_Del(1));
  EXPECT_EQ(Rows(), (Texts{"B 103 4", "B 104 1", "L 2 3"}));
}

TEST_F(InmfTest, IDCellsShowNumbersFormerNumbersZeroOrNothing) {
  const auto& id = table->GetColumnDef(CTBInmf::ID_ID);
  struct Case {
    int type;
    UINT key;
    const char* text;
  } cases[] = {{INMF_BEAM, 2004, "104"}, {INMF_TRUSS, 777, "0"}, {INMF_TRUSS, 0, ""},
               {INMF_NLNK, 2, "2"},      {INMF_NLNK, 0, "0"},    {-1, 2004, ""}};
  for (const Case& c : cases) {
    T_INMF_D rec;
    rec.nType = c.type;
    rec.nElemK = c.key;
    std::string out;
    id.pfnWrite(*table, 1, rec, out);
    EXPECT_EQ(out, c.text) << c.type << " " << c.key;
  }
}

TEST_F(InmfTest, LoadingByKeysSkipsKeysWithoutARecord) {
  UINT keys[] = {2, 99, 5};
  table->MakeItemEx(keys, 3, 0);
  EXPECT_EQ(Rows(), (Texts{"L 1 5", "T 110 2"}));
}

// A detail view: truss and beam rows of the given members, never a link's;
// the Type list drops the link at its first event.
TEST_F(InmfTest, DetailViewsShowTheMembersRowsOnly) {
  OpenTable(2);
  EXPECT_EQ(Rows(), (Texts{"B 103 4", "B 104 1", "T 110 2"}));
  CArray<UINT> membs;
  membs.Add(2004);
  table->PreFilterRecord(membs);
  EXPECT_EQ(Rows(), (Texts{"B 104 1"}));
  membs.RemoveAll();
  membs.Add(2010);
  membs.Add(2001);   // no record
  table->UpdateSelInDetail(5, membs);
  EXPECT_EQ(Rows(), (Texts{"B 104 1", "T 110 2"}));
  // No append row: the last row follows a renumbering too.
  Renumber(2010, 300);
  EXPECT_EQ(Rows(), (Texts{"B 104 1", "T 300 2"}));
  table->UpdateSelInDetail(6, membs);
  EXPECT_EQ(Rows(), (Texts{"B 104 1"}));
  // Records of links, or of members the model view hides, get no row.
  CArray<UINT, UINT> shown;
  shown.Add(2004);
  DB()->GetViewCtrl()->SetShownMembs(shown);
  T_INMF_D rec;
  rec.nType = INMF_NLNK;
  rec.nElemK = 1;
  ASSERT_TRUE(Inmf()->TR_Add(rec, 0));
  rec.nType = INMF_BEAM;
  rec.nElemK = 2003;
  ASSERT_TRUE(Inmf()->TR_Add(rec, 0));
  rec.nElemK = 2004;
  ASSERT_TRUE(Inmf()->TR_Add(rec, 0));
  EXPECT_EQ(Rows(), (Texts{"B 104 1", "B 104 8"}));
  // The Type list.
  const ROWCOL c = Col(CTBInmf::ID_TYPE);
  const std::string link = Type("IDS_TB_INMF_TYPE_NLNK") + "\n";
  EXPECT_NE(table->LookupStyleRowCol(1, c).GetChoiceList().Find(link.c_str()), -1);
  table->OnStartEditing(1, c);
  EXPECT_EQ(table->LookupStyleRowCol(1, c).GetChoiceList().Find(link.c_str()), -1);
  EXPECT_FALSE(table->OffersLink());
}

// A cancelled edit shows the stored record again.
TEST_F(InmfTest, ACancelledEditShowsTheStoredRecord) {
  ASSERT_TRUE(table->SimulateEdit(RowOfKey("1"), Col(CTBInmf::ID_AXIAL_I), "55", FALSE));
  table->CancelRecordEdit();
  EXPECT_EQ(Cell(RowOfKey("1"), CTBInmf::ID_AXIAL_I), "10");
}

}  // namespace
