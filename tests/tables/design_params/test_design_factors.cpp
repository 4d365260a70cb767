// The MRFT, TRFT and SUEQ factor tables and their physical-member twins,
// through grid events and the database. model_basic.json has a record of
// each kind on the parts of columns 101 (4001) and 102 (4002, 4003), beams
// 103 (4005) and 104 (4006-4008), wall 105 (4004), transfer beam 108
// (4021), sub-beam 109 (4009), brace 110, wall column 111, slabs 113 (4025)
// and 114 (4026, 4027), opening slab 115, line 118 and SRC column 119
// (4030); the SUEQ record of 4001 carries the reserve {1, 2, 3}. Beams 103
// and 104 stand on story 32, which can apply its own beam material.
//
// The design database made here has a physical member per member with
// parts (the part's pmembKey is the member number), typed as the member,
// all "C" but the brace 110 ("S") and the column 119 ("SRC"), and a steel
// beam 900 with no part.
#include "CClassPMemb.h"
#include "afxui.h"
#include "framework/CMyGXTabWnd.h"
#include "tables/model/design_params/CTBMrft.h"
#include "tables/model/design_params/CTBPMrft.h"
#include "tables/model/design_params/CTBPSueq.h"
#include "tables/model/design_params/CTBPTrft.h"
#include "tables/model/design_params/CTBSueq.h"
#include "tables/model/design_params/CTBTrft.h"
#include "tables/model/design_params/TBDesignParamRules.h"
#include "views/TBPreViewKinds.h"
#include "DesignTableTest.h"

namespace {

using Texts = std::vector<std::string>;

// Adds the design database described above; with bSteelStoryBeams the
// beams of story 32 are steel, as the results tool records a material the
// story applies.
void AddDesignDatabase(CDBDoc& doc, bool bSteelStoryBeams = false) {
  CDataBase* model = doc.GetMDBCtrl()->GetModelDB();
  CDataBase* post = doc.GetMDBCtrl()->CreateDBPost();
  for (const auto& [k, part] : model->Get<CClassPrel>()->GetRecords()) {
    const T_MEMB_D* m = model->Get<CClassMemb>()->Find(part.nMembK);
    T_PMEMB_D pm;
    pm.nType = m->nType;
    pm.nStorK = m->nStorK;
    pm.strMatlType = m->nNo == 110 ? "S" : m->nNo == 119 ? "SRC" : "C";
    if (bSteelStoryBeams && m->nStorK == 32 && m->nType == MT_BEAM) pm.strMatlType = "S";
    post->Get<CClassPMemb>()->LoadRecord(part.nPMembK, pm);
  }
  T_PMEMB_D steel;
  steel.nType = MT_BEAM;
  steel.strMatlType = "S";
  post->Get<CClassPMemb>()->LoadRecord(900, steel);
}

template <class TTable>
struct FactorTest : DesignTableTest<TTable> {
  void OpenWithDesign(bool bSteelStoryBeams = false) {
    this->Load("model_basic.json");
    AddDesignDatabase(*this->doc, bSteelStoryBeams);
    this->OpenTable();
  }
  // Story 32 applies the steel material 53 to its beams (103, 104).
  void ApplySteelToStoryBeams() {
    T_STOR_D s;
    ASSERT_TRUE(this->template Get<CClassStor>()->Get(32, s));
    s.nBeamMatlK = 53;
    ASSERT_TRUE(this->template Get<CClassStor>()->TR_Modify(32, s));
  }
  std::string ModelText() { return CModelFile::Write(*this->DB(), nullptr).c_str(); }
};

using MrftTest = FactorTest<CTBMrft>;
using TrftTest = FactorTest<CTBTrft>;
using SueqTest = FactorTest<CTBSueq>;
using PMrftTest = FactorTest<CTBPMrft>;
using PSueqTest = FactorTest<CTBPSueq>;

TEST(DesignFactorRules, BeamReductionTakesConcreteBeamsAndSueqFourTypes) {
  struct Case {
    int nType;
    const char* matl;
    BOOL reduction, sueq;
  };
  const Case cases[] = {
      {MT_BEAM, "C", 1, 1},       {MT_SBEAM, "C", 1, 1},     {MT_BEAM, "S", 0, 1},      {MT_SBEAM, "SRC", 0, 1},
      {MT_TRANSFER, "C", 0, 0},   {MT_WALLBEAM, "C", 0, 0},  {MT_COLUMN, "C", 0, 1},    {MT_COLUMN, "S", 0, 1},
      {MT_WALL, "C", 0, 1},       {MT_WALLCOLUMN, "C", 0, 0}, {MT_SLAB, "C", 0, 0},     {MT_BRACE, "S", 0, 0},
      {MT_BEAM, "", 0, 1},
  };
  for (const Case& c : cases) {
    const CString m(c.matl);
    EXPECT_EQ(TBDesignParamRules::TakesBeamReduction(c.nType, m), c.reduction) << c.nType << c.matl;
    EXPECT_EQ(TBDesignParamRules::TakesSueq(c.nType, m), c.sueq) << c.nType << c.matl;
  }
}

TEST_F(MrftTest, EveryRecordHasARowAndCellStatesFollowTheTable) {
  Open("model_basic.json");
  // Rows whatever the member's type or material.
  EXPECT_EQ(ColumnTexts(CTBMrft::ID_MEMBER), (Texts{"101", "102", "102", "103", "104", "104", "104", "105", "108",
                                                    "109", "110", "111", "113", "114", "114", "115", "118", "119"}));
  EXPECT_EQ(Cell(RowOf(CTBMrft::ID_KEY, "4002"), CTBMrft::ID_FACTOR), "1.11");
  EXPECT_TRUE(table->IsHiddenByIntend(Col(CTBMrft::ID_KEY)));
  EXPECT_TRUE(table->IsHiddenByIntend(Col(CTBMrft::ID_PART)));
  EXPECT_FALSE(Enabled(1, CTBMrft::ID_KEY));
  EXPECT_FALSE(Enabled(1, CTBMrft::ID_MEMBER));
  EXPECT_TRUE(Enabled(1, CTBMrft::ID_FACTOR));
  EXPECT_FALSE(table->HasAppendRow());
  EXPECT_FALSE(table->CanInsertRowByPressingKey());
  EXPECT_EQ(table->GetDefaultColText(CTBMrft::ID_FACTOR - 1), "0.0");

  // TRFT and SUEQ let Key and Member be edited; SUEQ shows the part of a
  // divided member in its Member text.
  auto& trft = TableHarness::OpenTable<CTBTrft>();
  EXPECT_TRUE(trft.LookupStyleRowCol(1, TableHarness::Col(trft, CTBTrft::ID_MEMBER)).GetEnabled());
  auto& sueq = TableHarness::OpenTable<CTBSueq>();
  EXPECT_TRUE(sueq.LookupStyleRowCol(1, TableHarness::Col(sueq, CTBSueq::ID_MEMBER)).GetEnabled());
  const Texts members = TableHarness::ColumnTexts(sueq, CTBSueq::ID_MEMBER);
  EXPECT_EQ(Texts(members.begin(), members.begin() + 4), (Texts{"101", "102 - 1/2", "102 - 2/2", "103"}));
  EXPECT_EQ(TableHarness::Cell(sueq, 1, CTBSueq::ID_V), "1.2");
  EXPECT_EQ(sueq.GetDefaultColText(CTBSueq::ID_M - 1), "0.0");
}

// The Member and Key checks, table by table: a rejected text gets its
// message (empty texts: accepted).
TEST_F(MrftTest, KeyAndMemberChecksOfEveryFactorTable) {
  Load("model_basic.json");
  AddDesignDatabase(*doc);
  auto msg = [](const char* key) { return Msg(key).str(); };
  const std::string mrft = msg("IDS_TB_MRFT_Wrong_MemberType"), trft = msg("IDS_TB_TRFT_Wrong_MemberType"),
                    sueq = msg("IDS_TB_SUEQ_Wrong_MemberType"), badInt = msg("IDS_TB_INVALID_INTEGER_NUMBER");
  struct Case {
    const char* table;
    int nColID;
    const char* text;
    std::string warning;
  };
  const Case cases[] = {
      {"CTBMrft", 1, "103", ""},   {"CTBMrft", 1, "109", ""},   {"CTBMrft", 1, "101", mrft},
      {"CTBMrft", 1, "105", mrft}, {"CTBMrft", 1, "113", mrft}, {"CTBMrft", 1, "108", mrft},
      {"CTBMrft", 1, "112", mrft}, {"CTBMrft", 1, "9999", "Member 9999 does not exist in the model."},
      {"CTBMrft", 0, "9999", "Part 9999 does not exist in the model."},
      {"CTBMrft", 2, "1/2", ""},   // the hidden Part text: any text
      {"CTBMrft", 3, "abc", msg("IDS_TB_INVALID_REAL_NUMBER")},
      {"CTBTrft", 1, "104", ""},   {"CTBTrft", 1, "102", trft}, {"CTBTrft", 1, "113", trft},
      // The shown text of a divided member validates; a slab does not.
      {"CTBSueq", 1, "102 - 2/2", ""}, {"CTBSueq", 1, "101", ""},  {"CTBSueq", 1, "105", ""},
      {"CTBSueq", 1, "109", ""},       {"CTBSueq", 1, "119", ""},  {"CTBSueq", 1, "113", sueq},
      {"CTBSueq", 1, "110", sueq},     {"CTBSueq", 1, "108", sueq},
      // A hyphen at position 0 or 1 is part of the text checked.
      {"CTBSueq", 1, "-3", "Member -3 does not exist in the model."}, {"CTBSueq", 1, "1-2", badInt},
      {"CTBSueq", 2, "2/2", ""},
      {"CTBPMrft", 1, "103", ""},  {"CTBPMrft", 1, "109", ""},  {"CTBPMrft", 1, "900", mrft},
      {"CTBPMrft", 1, "101", mrft}, {"CTBPMrft", 1, "113", mrft},
      {"CTBPMrft", 1, "9999", "Physical member 9999 does not exist in the design results."},
      {"CTBPMrft", 0, "9999", "Part 9999 does not exist in the model."},
      {"CTBPMrft", 2, "abc", msg("IDS_TB_INVALID_REAL_NUMBER")},
      {"CTBPTrft", 1, "900", trft}, {"CTBPTrft", 1, "104", ""},
      // Any material; a part suffix is no number here.
      {"CTBPSueq", 1, "900", ""},  {"CTBPSueq", 1, "110", sueq}, {"CTBPSueq", 1, "119", ""},
      {"CTBPSueq", 1, "113", sueq}, {"CTBPSueq", 1, "102 - 1/2", badInt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.table) + " " + c.text);
    CTBCommonWnd* t = OpenClass(c.table, 0);
    ASSERT_NE(t, nullptr);
    t->SetWarningText("");
    EXPECT_EQ(t->ValidateCellText(c.text, c.nColID), c.warning.empty());
    EXPECT_EQ(t->GetWarningText().str(), c.warning);
    CloseLastView();
  }
}

TEST_F(MrftTest, AStoryAppliedSteelRefusesABeamInBothTables) {
  OpenWithDesign(true);
  ApplySteelToStoryBeams();
  EXPECT_FALSE(table->ValidateCellText("103", CTBMrft::ID_MEMBER));
  EXPECT_EQ(table->GetWarningText(), Msg("IDS_TB_MRFT_Wrong_MemberType"));
  auto& twin = TableHarness::OpenTable<CTBPMrft>();
  EXPECT_FALSE(twin.ValidateCellText("103", CTBPMrft::ID_MEMBER));
  EXPECT_EQ(twin.GetWarningText(), Msg("IDS_TB_MRFT_Wrong_MemberType"));
  // The rows stay; a pasted row re-keying a record onto a part of the
  // steel beam is refused whatever its Member text says.
  EXPECT_NE(RowOf(CTBMrft::ID_KEY, "4006"), 0u);
  ASSERT_TRUE(Get<CClassMrft>()->TR_Del(4005));
  const ROWCOL r = RowOf(CTBMrft::ID_KEY, "4009");
  std::vector<std::string> row = RowTexts(r);
  row[Col(CTBMrft::ID_KEY) - 1] = "4005";
  const std::string before = ModelText();
  EXPECT_FALSE(table->PasteTextFromBuffer(Lines({row}), CGXRange(r, 1)));
  EXPECT_NE(table->GetWarningText().str().find(Msg("IDS_TB_MRFT_Wrong_MemberType").str()), std::string::npos)
      << table->GetWarningText().str();
  EXPECT_EQ(ModelText(), before);
}

TEST_F(MrftTest, EditsAreStoredAndShowInTheTwinInTheSameUpdate) {
  OpenWithDesign();
  auto& twin = TableHarness::OpenTable<CTBPMrft>();
  ASSERT_TRUE(EditRow(RowOf(CTBMrft::ID_KEY, "4005"), CTBMrft::ID_FACTOR, "1.50"));
  EXPECT_EQ(Get<CClassMrft>()->Find(4005)->dFactor, 1.5);
  EXPECT_EQ(Cell(RowOf(CTBMrft::ID_KEY, "4005"), CTBMrft::ID_FACTOR), "1.5");
  EXPECT_EQ(TableHarness::Cell(twin, TableHarness::RowOf(twin, CTBPMrft::ID_KEY, "4005"), CTBPMrft::ID_FACTOR), "1.5");
  // The reverse, with a formula: fifteen significant digits.
  const ROWCOL r = TableHarness::RowOf(twin, CTBPMrft::ID_KEY, "4009");
  ASSERT_TRUE(twin.SimulateEdit(r, TableHarness::Col(twin, CTBPMrft::ID_FACTOR), "=1/3", FALSE));
  ASSERT_TRUE(twin.CommitRecordEdit());
  EXPECT_NEAR(Get<CClassMrft>()->Find(4009)->dFactor, 1.0 / 3.0, 1e-15);
  EXPECT_EQ(Cell(RowOf(CTBMrft::ID_KEY, "4009"), CTBMrft::ID_FACTOR), "0.333333333333333");
}

TEST_F(TrftTest, AMemberEditStoresNothingAndTheRowShowsItsOwnMember) {
  Open("model_basic.json");
  const ROWCOL r = RowOf(CTBTrft::ID_KEY, "4005");   // beam 103
  const std::string before = ModelText();
  EXPECT_TRUE(EditRow(r, CTBTrft::ID_MEMBER, "109"));
  EXPECT_EQ(ModelText(), before);
  EXPECT_EQ(Cell(RowOf(CTBTrft::ID_KEY, "4005"), CTBTrft::ID_MEMBER), "103");
}

TEST_F(SueqTest, AnEditKeepsTheOtherFactorsAndTheReserve) {
  OpenWithDesign();
  auto& twin = TableHarness::OpenTable<CTBPSueq>();
  ASSERT_TRUE(EditRow(RowOf(CTBSueq::ID_KEY, "4001"), CTBSueq::ID_N, "0.5"));
  const T_SUEQ_D* p = Get<CClassSueq>()->Find(4001);
  EXPECT_EQ(p->dN, 0.5);
  EXPECT_EQ(p->dM, 1.1);
  EXPECT_EQ(p->dV, 1.2);
  EXPECT_EQ(std::vector<double>(p->dReserve, p->dReserve + 3), (std::vector<double>{1, 2, 3}));
  // The twin shows it, and its own edits and pasted rows keep the reserve
  // too.
  const ROWCOL r = TableHarness::RowOf(twin, CTBPSueq::ID_KEY, "4001");
  EXPECT_EQ(TableHarness::Cell(twin, r, CTBPSueq::ID_N), "0.5");
  ASSERT_TRUE(twin.SimulateEdit(r, TableHarness::Col(twin, CTBPSueq::ID_V), "2.5", FALSE));
  ASSERT_TRUE(twin.CommitRecordEdit());
  std::vector<std::string> cells = RowTexts(twin, r);
  cells[TableHarness::Col(twin, CTBPSueq::ID_M) - 1] = "4.25";
  ASSERT_TRUE(twin.PasteTextFromBuffer(Lines({cells}), CGXRange(r, 1)))
      << twin.GetWarningText().str();
  p = Get<CClassSueq>()->Find(4001);
  EXPECT_EQ(p->dN, 0.5);
  EXPECT_EQ(p->dM, 4.25);
  EXPECT_EQ(p->dV, 2.5);
  EXPECT_EQ(std::vector<double>(p->dReserve, p->dReserve + 3), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(Cell(RowOf(CTBSueq::ID_KEY, "4001"), CTBSueq::ID_M), "4.25");
}

TEST_F(SueqTest, AWholeRowPasteCarryingThePartTextIsStored) {
  Open("model_basic.json");
  const ROWCOL r = RowOf(CTBSueq::ID_KEY, "4003");
  std::vector<std::string> row = RowTexts(r);
  ASSERT_EQ(row[Col(CTBSueq::ID_PART) - 1], "2/2");
  ASSERT_EQ(row[Col(CTBSueq::ID_MEMBER) - 1], "102 - 2/2");
  row[Col(CTBSueq::ID_V) - 1] = "3";
  ASSERT_TRUE(table->PasteTextFromBuffer(Lines({row}), CGXRange(r, 1))) << table->GetWarningText().str();
  EXPECT_EQ(Get<CClassSueq>()->Find(4003)->dV, 3.0);
  EXPECT_EQ(Get<CClassSueq>()->Find(4003)->dN, 1.2);
}

// Adding: none of the six tables adds a record; a paste reaching past the
// last row is refused whole with one message.
TEST_F(MrftTest, NoTableAddsRecordsAndAPastePastTheEndChangesNothing) {
  Load("model_basic.json");
  AddDesignDatabase(*doc);
  const std::string before = ModelText();
  for (const char* cls : {"CTBMrft", "CTBTrft", "CTBSueq", "CTBPMrft", "CTBPTrft", "CTBPSueq"}) {
    SCOPED_TRACE(cls);
    CTBCommonWnd* t = OpenClass(cls, 0);
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->AddRecord(t->GetRecordRowCount()));
    EXPECT_EQ(t->GetWarningText(), Msg("IDS_TB_DESIGN_NO_NEW_ROWS"));
    const ROWCOL nLast = t->GetRecordRowCount();
    const CString line = TableHarness::TabLine(TableHarness::RowCells(*t, nLast));
    AfxUI::ClearRecords();
    EXPECT_FALSE(t->PasteTextFromBuffer(line + "\n" + line + "\n", CGXRange(nLast, 1)));
    CString expected;
    expected.Format(Msg("IDS_TB_PASTE_ROW"), (int)nLast + 1, Msg("IDS_TB_DESIGN_NO_NEW_ROWS").GetString());
    EXPECT_EQ(LastMessage(), expected.str());
    EXPECT_EQ(t->GetRecordRowCount(), nLast);
    CloseLastView();
  }
  EXPECT_EQ(ModelText(), before);
}

TEST_F(MrftTest, DeletingHereRemovesTheRowWhenTheDeletionReturnsAndTwinsRefuse) {
  OpenWithDesign();
  CRowColArray rows;
  rows.Add(RowOf(CTBMrft::ID_KEY, "4006"));
  ASSERT_TRUE(table->DeleteRecords(rows));
  EXPECT_FALSE(Get<CClassMrft>()->Exist(4006));
  EXPECT_TRUE(Get<CClassPrel>()->Exist(4006));
  EXPECT_EQ(RowOf(CTBMrft::ID_KEY, "4006"), 0u);

  const std::string before = ModelText();
  for (const char* cls : {"CTBPMrft", "CTBPTrft", "CTBPSueq"}) {
    SCOPED_TRACE(cls);
    CTBCommonWnd* t = OpenClass(cls, 0);
    ASSERT_NE(t, nullptr);
    CRowColArray one;
    one.Add(1);
    EXPECT_FALSE(t->DeleteRecords(one));
    EXPECT_FALSE(t->DeleteRecordOfRow(1));
    const char* caption = std::string(cls) == "CTBPMrft"   ? "IDB_TB_PREVIEW_Mrft"
                          : std::string(cls) == "CTBPTrft" ? "IDB_TB_PREVIEW_Trft"
                                                           : "IDB_TB_PREVIEW_Sueq";
    CString refused;
    refused.Format(Msg("IDS_TB_TWIN_DELETE_REFUSED"), Msg(caption).GetString());
    EXPECT_EQ(t->GetWarningText(), refused);
  }
  EXPECT_EQ(ModelText(), before);
}

TEST_F(PMrftTest, APhysicalMemberOfThreePartsShowsThreeRows) {
  OpenWithDesign();
  EXPECT_EQ(ColumnTexts(CTBPMrft::ID_MEMBER), (Texts{"101", "102", "102", "103", "104", "104", "104", "105", "108",
                                                     "109", "110", "111", "113", "114", "114", "115", "118", "119"}));
  const Texts keys = ColumnTexts(CTBPMrft::ID_KEY);
  EXPECT_EQ(Texts(keys.begin() + 4, keys.begin() + 7), (Texts{"4006", "4007", "4008"}));
  EXPECT_EQ(table->GetColCount(), (ROWCOL)CTBPMrft::ID_COUNT);
  EXPECT_FALSE(Enabled(1, CTBPMrft::ID_MEMBER));
  // Filtering by physical member keeps that member's parts.
  Load("model_basic.json");
  AddDesignDatabase(*doc);
  OpenTable(2);
  CArray<UINT> membs;
  membs.Add(2004);
  table->PreFilterRecord(membs);
  EXPECT_EQ(ColumnTexts(CTBPMrft::ID_KEY), (Texts{"4006", "4007", "4008"}));
}

// The factor converters over the three SUEQ factors: cells out and in.
TEST_F(PSueqTest, TheFactorConvertersServeThreeFactors) {
  OpenWithDesign();
  EXPECT_EQ(table->GetColCount(), (ROWCOL)CTBPSueq::ID_COUNT);
  EXPECT_TRUE(Enabled(1, CTBPSueq::ID_MEMBER));
  T_SUEQ_D rec;
  rec.dN = 0.25;
  rec.dM = 1.0 / 3.0;
  rec.dV = -2;
  struct Case {
    int nColID;
    UINT nKey;
    const char* text;
  };
  const Case cases[] = {{CTBPSueq::ID_KEY, 4003, "4003"}, {CTBPSueq::ID_MEMBER, 4003, "102"},
                        {CTBPSueq::ID_N, 4003, "0.25"},   {CTBPSueq::ID_M, 4003, "0.333333333333333"},
                        {CTBPSueq::ID_V, 4003, "-2"},     {CTBPSueq::ID_KEY, 0, ""},
                        {CTBPSueq::ID_MEMBER, 0, ""},     {5, 4003, ""}};
  std::string text = "x";
  for (const Case& c : cases) {
    table->FormatPFactorCell(c.nColID, c.nKey, rec, text);
    EXPECT_EQ(text, c.text) << c.nColID;
  }
  // A row: the key by its text, each factor into its field, the Member
  // text never; a refused row is not parsed.
  CStringArray texts;
  for (const char* s : {"4005", "109", "2.50", "=1/4", "7"}) texts.Add(s);
  CArray<int> colMap;
  for (int i = 0; i < 5; ++i) colMap.Add(i);   // the text of each column id
  UINT nKey = 0;
  T_SUEQ_D parsed;
  ASSERT_TRUE(table->ParsePFactorRow(texts, colMap, nKey, parsed)) << table->GetWarningText().str();
  EXPECT_EQ(nKey, 4005u);
  EXPECT_EQ(parsed.dN, 2.5);
  EXPECT_EQ(parsed.dM, 0.25);
  EXPECT_EQ(parsed.dV, 7.0);
  texts[3] = "abc";
  T_SUEQ_D untouched;
  EXPECT_FALSE(table->ParsePFactorRow(texts, colMap, nKey, untouched));
  EXPECT_EQ(untouched.dN, 0.0);
}

TEST_F(MrftTest, TheWorkbooksOpenOnTheAskedWorksheet) {
  Load("model_basic.json");
  for (int nKind : {45, 46, 47, 50, 51, 52}) {
    SCOPED_TRACE(nKind);
    CTBPreView* pView = OpenAsHost(nKind);
    ASSERT_NE(pView, nullptr);
    ASSERT_NE(pView->GetTabWnd(), nullptr);
    EXPECT_EQ(pView->GetTabWnd()->GetTabCount(), 3);
    EXPECT_EQ(pView->GetTabWnd()->GetActiveTab(), (nKind - 45) % 5);
    EXPECT_EQ(pView->GetWindowTitleName(), Msg("IDB_TB_PREVIEW_Dfft"));
    CloseLastView();
  }
}

}  // namespace
