// The self-weight, system, nodal and element temperature tables driven
// through grid events and the database. Fixture temperature_loads.json:
// nodes 101, 102, 105-109 (numbers 1, 2, 5-9); beams 11 (key 201) and 14
// (204), columns 12 (202) and 15 (205), slab 13 (203), all on story RF;
// cases 1 DL, 2 EV, 3 TU, 4 TD; self-weight 1 (11 DL), 2 (11 EV), 3 (12, no
// case); system temperatures TU 25, TD -20; nodal temperatures 1-3 at nodes
// 5, 6, 9, all in DL; element temperatures of 11 and 13 (30, 10).
#include <initializer_list>
#include <utility>

#include "TableHarness.h"
#include "tables/model/loads/CTBMtmp.h"
#include "tables/model/loads/CTBPtmp.h"
#include "tables/model/loads/CTBStmp.h"
#include "tables/model/loads/CTBSwgt.h"

namespace {

using Texts = std::vector<std::string>;

class TempLoadTest : public TableHarness {
 protected:
  void SetUp() override { Load("temperature_loads.json"); }
  // Rows as the given columns' texts joined by "|".
  static Texts Rows(CTBCommonWnd& t, std::initializer_list<int> ids) {
    Texts out;
    for (ROWCOL r = 1; r <= t.GetRecordRowCount(); ++r) {
      std::string s;
      for (int id : ids) s += (s.empty() ? "" : "|") + Cell(t, r, id);
      out.push_back(s);
    }
    return out;
  }
  static Texts SwgtRows(CTBSwgt& t) {
    return Rows(t, {CTBSwgt::ID_MEMBER, CTBSwgt::ID_LOADCASE, CTBSwgt::ID_Z, CTBSwgt::ID_KEY});
  }
  static BOOL AddRow(CTBCommonWnd& t, std::initializer_list<std::pair<int, const char*>> cells) {
    const ROWCOL r = t.GetAppendRow();
    for (const auto& [id, text] : cells)
      if (!t.SimulateEdit(r, Col(t, id), text, FALSE)) return FALSE;
    return t.CommitRecordEdit();
  }
  // A tab-separated line: a row's texts (a new row's defaults for row 0)
  // with some changed.
  static CString Line(CTBCommonWnd& t, ROWCOL r, int nCount, std::initializer_list<std::pair<int, const char*>> changes) {
    std::vector<CString> cells(t.GetColCount());
    for (int id = 0; id < nCount; ++id)
      cells[Col(t, id) - 1] = r ? CString(Cell(t, r, id).c_str()) : (id ? t.GetDefaultColText(id - 1) : CString());
    for (const auto& [id, text] : changes) cells[Col(t, id) - 1] = text;
    return TabLine(cells);
  }
  size_t Writes() {
    size_t n = 0;
    for (int id : {CClassSwgt::m_nClassID, CClassStmp::m_nClassID, CClassPtmp::m_nClassID, CClassMtmp::m_nClassID})
      for (const char* c : {"TR_Add", "TR_Modify", "TR_Apply", "TR_Del"}) n += CallsOf(c, id).size();
    return n;
  }
  static std::string Str(const char* key) { return Msg(key).str(); }
  std::string Snapshot() { return CModelFile::Write(*DB(), nullptr); }
};

TEST_F(TempLoadTest, EachTableListsItsRecordsInOrder) {
  const std::string none = Str("IDS_TB_NAME_NONE");
  CTBSwgt& swgt = OpenTable<CTBSwgt>();
  EXPECT_EQ(swgt.GetTableName().str(), "TBSwgt");
  // By member number, equal members by key; the none text for case 0.
  EXPECT_EQ(SwgtRows(swgt), (Texts{"11|DL|-1|1", "11|EV|-0.2|2", "12|" + none + "|-1|3"}));
  EXPECT_TRUE(swgt.IsHiddenByIntend(Col(swgt, CTBSwgt::ID_KEY)));
  CTBStmp& stmp = OpenTable<CTBStmp>();
  EXPECT_EQ(stmp.GetTableName().str(), "TBStmp");
  EXPECT_EQ(Rows(stmp, {CTBStmp::ID_LOADCASE, CTBStmp::ID_TEMPERATURE, CTBStmp::ID_KEY}),
            (Texts{"TU|25|3", "TD|-20|4"}));
  // Nodes by their numbers, which are not their keys.
  CTBPtmp& ptmp = OpenTable<CTBPtmp>();
  EXPECT_EQ(ptmp.GetTableName().str(), "TBPtmp");
  EXPECT_EQ(Rows(ptmp, {CTBPtmp::ID_POINT, CTBPtmp::ID_TEMPERATURE, CTBPtmp::ID_KEY}),
            (Texts{"5|10|1", "6|10|2", "9|5|3"}));
  CTBMtmp& mtmp = OpenTable<CTBMtmp>();
  EXPECT_EQ(mtmp.GetTableName().str(), "TBMtmp");
  EXPECT_EQ(Rows(mtmp, {CTBMtmp::ID_MEMBER, CTBMtmp::ID_STORY, CTBMtmp::ID_TEMPP, CTBMtmp::ID_TEMPM}),
            (Texts{"11|RF|30|10", "13|RF|30|10"}));
  // The Story cell cannot be edited.
  EXPECT_FALSE(mtmp.IsEnabledRowCol(1, Col(mtmp, CTBMtmp::ID_STORY)));
}

TEST_F(TempLoadTest, NewRowsTakeTheirKeysCasesAndMembers) {
  CTBSwgt& swgt = OpenTable<CTBSwgt>();
  const ROWCOL app = swgt.GetAppendRow();
  ASSERT_TRUE(swgt.SimulateEdit(app, Col(swgt, CTBSwgt::ID_X), "0.5", FALSE));
  EXPECT_EQ(Cell(swgt, app, CTBSwgt::ID_KEY), "4");
  EXPECT_EQ(Cell(swgt, app, CTBSwgt::ID_MEMBER), "0");
  EXPECT_EQ(Cell(swgt, app, CTBSwgt::ID_LOADCASE), "");
  EXPECT_EQ(Cell(swgt, app, CTBSwgt::ID_Z), "0");
  ASSERT_TRUE(swgt.SimulateEdit(app, Col(swgt, CTBSwgt::ID_MEMBER), "11", FALSE));
  // An empty case is not entered.
  AfxUI::ClearRecords();
  EXPECT_FALSE(swgt.CommitRecordEdit());
  const std::string shown = LastMessage().empty() ? swgt.GetWarningText().str() : LastMessage();
  EXPECT_NE(shown.find(Str("IDS_TB_LoadCase") + ": " + Str("IDS_TB_has_not_been_entered")), std::string::npos)
      << shown;
  // The none text in any letter case is case 0.
  ASSERT_TRUE(swgt.SimulateEdit(app, Col(swgt, CTBSwgt::ID_LOADCASE), CString(Msg("IDS_TB_NAME_NONE")).MakeUpper(),
                                FALSE));
  ASSERT_TRUE(swgt.CommitRecordEdit()) << swgt.GetWarningText().str();
  T_SWGT_D s;
  ASSERT_TRUE(Get<CClassSwgt>()->Get(4, s));
  EXPECT_EQ(s.nMembK, 201u);
  EXPECT_EQ(s.nStldK, 0u);
  EXPECT_EQ(s.dFactor[0], 0.5);

  // Element temperatures: the member decides the key.
  CTBMtmp& mtmp = OpenTable<CTBMtmp>();
  ASSERT_TRUE(AddRow(mtmp, {{CTBMtmp::ID_MEMBER, "14"}, {CTBMtmp::ID_TEMPP, "5"}})) << mtmp.GetWarningText().str();
  T_MTMP_D m;
  ASSERT_TRUE(Get<CClassMtmp>()->Get(204, m));
  EXPECT_EQ(m.dTempP, 5.0);
  EXPECT_EQ(Cell(mtmp, RowOf(mtmp, CTBMtmp::ID_MEMBER, "14"), CTBMtmp::ID_STORY), "RF");

  // System temperatures: the case decides the key.
  CTBStmp& stmp = OpenTable<CTBStmp>();
  EXPECT_EQ(stmp.GetNewKeyText(), "");
  ASSERT_TRUE(AddRow(stmp, {{CTBStmp::ID_LOADCASE, "EV"}, {CTBStmp::ID_TEMPERATURE, "3"}}));
  EXPECT_EQ(Rows(stmp, {CTBStmp::ID_KEY}), (Texts{"2", "3", "4"}));
}

// With several static cases, a typed or pasted nodal temperature goes under
// the first; an edited or pasted-over one keeps its own case.
TEST_F(TempLoadTest, NodalTemperaturesTakeTheFirstCaseAndKeepTheirOwn) {
  T_PTMP_D p;
  ASSERT_TRUE(Get<CClassPtmp>()->Get(3, p));
  p.nStldK = 3;
  ASSERT_TRUE(Get<CClassPtmp>()->TR_Modify(3, p));
  CTBPtmp& t = OpenTable<CTBPtmp>();
  ASSERT_TRUE(AddRow(t, {{CTBPtmp::ID_POINT, "7"}, {CTBPtmp::ID_TEMPERATURE, "8"}})) << t.GetWarningText().str();
  ASSERT_TRUE(t.PasteTextFromBuffer(Line(t, 0, CTBPtmp::ID_COUNT, {{CTBPtmp::ID_POINT, "8"}}),
                                    CGXRange(t.GetRecordRowCount() + 1, 1)));
  const ROWCOL r9 = RowOf(t, CTBPtmp::ID_POINT, "9");
  ASSERT_TRUE(t.SimulateEdit(r9, Col(t, CTBPtmp::ID_TEMPERATURE), "6", FALSE));
  ASSERT_TRUE(t.CommitRecordEdit()) << t.GetWarningText().str();
  ASSERT_TRUE(t.PasteTextFromBuffer(Line(t, r9, CTBPtmp::ID_COUNT, {{CTBPtmp::ID_TEMPERATURE, "7"}}), CGXRange(r9, 1)));
  std::vector<std::pair<UINT, UINT>> nodeCase;
  for (const auto& [k, r] : Get<CClassPtmp>()->GetRecords()) nodeCase.emplace_back(r.nPontK, r.nStldK);
  EXPECT_EQ(nodeCase, (std::vector<std::pair<UINT, UINT>>{{105, 1}, {106, 1}, {109, 3}, {107, 1}, {108, 1}}));
  ASSERT_TRUE(Get<CClassPtmp>()->Get(3, p));
  EXPECT_EQ(p.dTemp, 7.0);
}

// Typed, bad input gets one message and changes nothing.
TEST_F(TempLoadTest, BadInputIsRefusedNamingIt) {
  const std::string before = Snapshot();
  const std::string none = Str("IDS_TB_NAME_NONE");
  auto format = [](const char* key, const std::string& a) {
    CString s;
    s.Format(Msg(key), a.c_str());
    return std::string(s.str());
  };
  auto unknownCase = [&](const std::string& text) {
    CString s;
    s.Format(Msg("IDS_TB_STLD_UNKNOWN"), Msg("IDS_TB_LoadCase").GetString(), text.c_str());
    return std::string(s.str());
  };
  struct Case {
    const char* cls;
    ROWCOL row;
    int id;
    std::string text, message;
  } cases[] = {
      {"CTBSwgt", 1, CTBSwgt::ID_MEMBER, "9999", format("IDS_TB_MEMBER_UNKNOWN", "9999")},
      {"CTBSwgt", 1, CTBSwgt::ID_LOADCASE, "XX", unknownCase("XX")},
      {"CTBSwgt", 1, CTBSwgt::ID_X, "abc", ""},
      {"CTBStmp", 1, CTBStmp::ID_LOADCASE, none, unknownCase(none)},
      {"CTBStmp", 1, CTBStmp::ID_LOADCASE, "XX", unknownCase("XX")},
      {"CTBStmp", 1, CTBStmp::ID_LOADCASE, "TD", format("IDS_TB_STMP_CASE_HAS_ONE", "TD")},
      {"CTBPtmp", 1, CTBPtmp::ID_POINT, "9999", format("IDS_TB_NODE_UNKNOWN", "9999")},
      {"CTBMtmp", 1, CTBMtmp::ID_MEMBER, "9999", format("IDS_TB_MEMBER_UNKNOWN", "9999")},
      {"CTBMtmp", 1, CTBMtmp::ID_MEMBER, "13", format("IDS_TB_MEMBER_HAS_RECORD", "13")},
      {"CTBMtmp", 1, CTBMtmp::ID_TEMPM, "abc", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cls) + " " + c.text);
    CTBCommonWnd& t = *OpenClass(c.cls, 0);
    AfxUI::ClearRecords();
    t.SetWarningText("");
    EXPECT_FALSE(t.SimulateEdit(c.row, Col(t, c.id), c.text.c_str(), FALSE) && t.CommitRecordEdit());
    const std::string shown = LastMessage().empty() ? t.GetWarningText().str() : LastMessage();
    EXPECT_FALSE(shown.empty());
    if (!c.message.empty()) EXPECT_NE(shown.find(c.message), std::string::npos) << shown;
    t.CancelRecordEdit();
    CloseViews();
  }
  EXPECT_EQ(Writes(), 0u);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(TempLoadTest, ANodalTemperatureInAModelWithoutStaticCasesIsRefusedSayingWhy) {
  Load("nodes_small.json");
  CTBPtmp& t = OpenTable<CTBPtmp>();
  AfxUI::ClearRecords();
  EXPECT_FALSE(AddRow(t, {{CTBPtmp::ID_POINT, "1"}, {CTBPtmp::ID_TEMPERATURE, "5"}}));
  const std::string shown = LastMessage().empty() ? t.GetWarningText().str() : LastMessage();
  EXPECT_NE(shown.find(Str("IDS_TB_PTMP_NO_STATIC_CASE")), std::string::npos) << shown;
  EXPECT_EQ(Get<CClassPtmp>()->GetCount(), 0);
}

// A changed key cell moves the record of the row's key before the edit;
// deleting a row deletes that record, whatever the cell shows now.
TEST_F(TempLoadTest, KeyCellsMoveTheRowsRecordAndDeletionTakesIt) {
  CTBStmp& stmp = OpenTable<CTBStmp>();
  const ROWCOL tu = RowOf(stmp, CTBStmp::ID_LOADCASE, "TU");
  ASSERT_TRUE(stmp.SimulateEdit(tu, Col(stmp, CTBStmp::ID_LOADCASE), "DL", FALSE));
  ASSERT_TRUE(stmp.CommitRecordEdit()) << stmp.GetWarningText().str();
  EXPECT_FALSE(Get<CClassStmp>()->Exist(3));
  EXPECT_TRUE(Get<CClassStmp>()->Exist(1));
  EXPECT_EQ(Rows(stmp, {CTBStmp::ID_LOADCASE, CTBStmp::ID_TEMPERATURE}), (Texts{"DL|25", "TD|-20"}));
  const ROWCOL td = RowOf(stmp, CTBStmp::ID_LOADCASE, "TD");
  ASSERT_TRUE(stmp.SimulateEdit(td, Col(stmp, CTBStmp::ID_LOADCASE), "DL", FALSE));
  ASSERT_TRUE(stmp.DeleteRecordOfRow(td));
  EXPECT_FALSE(Get<CClassStmp>()->Exist(4));
  EXPECT_TRUE(Get<CClassStmp>()->Exist(1));

  CTBMtmp& mtmp = OpenTable<CTBMtmp>();
  const ROWCOL r11 = RowOf(mtmp, CTBMtmp::ID_MEMBER, "11");
  ASSERT_TRUE(mtmp.SimulateEdit(r11, Col(mtmp, CTBMtmp::ID_MEMBER), "15", FALSE));
  ASSERT_TRUE(mtmp.CommitRecordEdit()) << mtmp.GetWarningText().str();
  EXPECT_FALSE(Get<CClassMtmp>()->Exist(201));
  EXPECT_TRUE(Get<CClassMtmp>()->Exist(205));
  EXPECT_EQ(ColumnTexts(mtmp, CTBMtmp::ID_MEMBER), (Texts{"13", "15"}));
  const ROWCOL r13 = RowOf(mtmp, CTBMtmp::ID_MEMBER, "13");
  ASSERT_TRUE(mtmp.SimulateEdit(r13, Col(mtmp, CTBMtmp::ID_MEMBER), "14", FALSE));
  ASSERT_TRUE(mtmp.DeleteRecordOfRow(r13));
  EXPECT_FALSE(Get<CClassMtmp>()->Exist(203));
}

// One update removes the rows of what it deletes; a rename shows at once.
TEST_F(TempLoadTest, UpdatesFollowDeletionsRenamesAndMoves) {
  CTBSwgt& swgt = OpenTable<CTBSwgt>();
  CTBStmp& stmp = OpenTable<CTBStmp>();
  CTBPtmp& ptmp = OpenTable<CTBPtmp>();
  CTBMtmp& mtmp = OpenTable<CTBMtmp>();
  T_STLD_D lc;
  ASSERT_TRUE(Get<CClassStld>()->Get(3, lc));
  lc.strName = "RISE";
  ASSERT_TRUE(Get<CClassStld>()->TR_Modify(3, lc));
  EXPECT_EQ(ColumnTexts(stmp, CTBStmp::ID_LOADCASE), (Texts{"RISE", "TD"}));
  ASSERT_TRUE(Get<CClassStld>()->Get(1, lc));
  lc.strName = "DEAD";
  ASSERT_TRUE(Get<CClassStld>()->TR_Modify(1, lc));
  EXPECT_EQ(ColumnTexts(swgt, CTBSwgt::ID_LOADCASE)[0], "DEAD");
  EXPECT_NE(swgt.LookupStyleRowCol(1, Col(swgt, CTBSwgt::ID_LOADCASE)).GetChoiceList().Find("DEAD\n"), -1);

  // A case: its self-weight and system temperature.
  CArray<UINT, UINT> keys;
  keys.Add(2);
  keys.Add(4);
  ASSERT_TRUE(Get<CClassStld>()->TR_Del(keys));
  EXPECT_EQ(ColumnTexts(swgt, CTBSwgt::ID_KEY), (Texts{"1", "3"}));
  EXPECT_EQ(ColumnTexts(stmp, CTBStmp::ID_KEY), (Texts{"3"}));
  // A node: its temperature.
  ASSERT_TRUE(Get<CClassPont>()->TR_Del(109));
  EXPECT_EQ(ColumnTexts(ptmp, CTBPtmp::ID_POINT), (Texts{"5", "6"}));
  // A member moved to another story, a story renamed: the Story cells.
  T_MEMB_D m;
  ASSERT_TRUE(Get<CClassMemb>()->Get(203, m));
  m.nStorK = 11;
  ASSERT_TRUE(Get<CClassMemb>()->TR_Modify(203, m));
  EXPECT_EQ(ColumnTexts(mtmp, CTBMtmp::ID_STORY), (Texts{"RF", "1F"}));
  T_STOR_D st;
  ASSERT_TRUE(Get<CClassStor>()->Get(12, st));
  st.strName = "Roof";
  ASSERT_TRUE(Get<CClassStor>()->TR_Modify(12, st));
  EXPECT_EQ(ColumnTexts(mtmp, CTBMtmp::ID_STORY), (Texts{"Roof", "1F"}));
  // Members renumbered, then deleted: their self-weight and temperatures.
  ASSERT_TRUE(Get<CClassMemb>()->Get(201, m));
  m.nNo = 21;
  ASSERT_TRUE(Get<CClassMemb>()->TR_Modify(201, m));
  EXPECT_EQ(ColumnTexts(mtmp, CTBMtmp::ID_MEMBER), (Texts{"13", "21"}));
  EXPECT_EQ(ColumnTexts(swgt, CTBSwgt::ID_MEMBER), (Texts{"12", "21"}));
  keys.RemoveAll();
  keys.Add(201);
  keys.Add(203);
  ASSERT_TRUE(Get<CClassMemb>()->TR_Del(keys));
  EXPECT_EQ(ColumnTexts(swgt, CTBSwgt::ID_MEMBER), (Texts{"12"}));
  EXPECT_EQ(mtmp.GetRecordRowCount(), 0u);
}

// The member detail view's filters go by member for both member tables;
// the system temperatures' by load case.
TEST_F(TempLoadTest, DetailFiltersGoByMemberOrCase) {
  CTBSwgt& swgt = OpenTable<CTBSwgt>(2);
  CArray<UINT> membs;
  membs.Add(201);
  swgt.PreFilterRecord(membs);
  EXPECT_EQ(ColumnTexts(swgt, CTBSwgt::ID_KEY), (Texts{"1", "2"}));
  CTBMtmp& mtmp = OpenTable<CTBMtmp>(2);
  mtmp.PreFilterRecord(membs);
  EXPECT_EQ(ColumnTexts(mtmp, CTBMtmp::ID_MEMBER), (Texts{"11"}));
  CTBStmp& stmp = OpenTable<CTBStmp>();
  CArray<UINT> cases;
  cases.Add(4);
  stmp.PreFilterRecord(cases);
  EXPECT_EQ(ColumnTexts(stmp, CTBStmp::ID_LOADCASE), (Texts{"TD"}));
}

}  // namespace
