// The four line-load tables driven through grid events and the database.
// Fixture member_loads.json: beams 21 (key 301, 2F), 22 (302, sub-beam),
// 23 (303, transfer girder, 1F), 61 (341); column 31 (311); member 32 (312,
// type 207); wall 41 (321); line element 51 (331); cases DL, LL, WX, EX.
// Line loads: 1 (22 LL, type 2), 2 (21 DL), 3 (23 DL, projection),
// 4 (41 LL, direction 1), 5 (41 DL, Normal), 6 (51 DL), 7 (21 WX, type 1
// global X with its projection flag kept); column loads 1 (31 WX global X),
// 2 (31 DL local x), 3 (32 LL global Z).
#include <initializer_list>
#include <utility>

#include "TableHarness.h"
#include "tables/model/loads/CTBBeamld.h"
#include "tables/model/loads/CTBCmld.h"
#include "tables/model/loads/CTBLnld.h"
#include "tables/model/loads/CTBWallld.h"

namespace {

using Texts = std::vector<std::string>;

class LineLoadTest : public TableHarness {
 protected:
  void SetUp() override { Load("member_loads.json"); }
  // Rows as "member story case type direction key" of a table.
  static Texts Rows(CTBCommonWnd& t) {
    Texts out;
    for (ROWCOL r = 1; r <= t.GetRecordRowCount(); ++r) {
      std::string s;
      for (int id : {LL_MEMBER, LL_STORY, LL_LOADCASE, LL_LOADTYPE, LL_DIRECTION, LL_KEY})
        s += (s.empty() ? "" : "|") + Cell(t, r, id);
      out.push_back(s);
    }
    return out;
  }
  static std::vector<std::string> Keys(CTBCommonWnd& t) { return ColumnTexts(t, LL_KEY); }
  static BOOL AddRow(CTBCommonWnd& t, std::initializer_list<std::pair<int, const char*>> cells) {
    const ROWCOL r = t.GetAppendRow();
    for (const auto& [id, text] : cells)
      if (!t.SimulateEdit(r, Col(t, id), text, FALSE)) return FALSE;
    return t.CommitRecordEdit();
  }
  // A tab-separated line of a row's texts (a new row's defaults for row 0)
  // with some changed.
  static CString Line(CTBCommonWnd& t, ROWCOL r, std::initializer_list<std::pair<int, const char*>> changes) {
    std::vector<CString> cells(t.GetColCount());
    for (int id = 0; id < LL_COUNT; ++id)
      cells[Col(t, id) - 1] = r ? CString(Cell(t, r, id).c_str()) : (id ? t.GetDefaultColText(id - 1) : CString());
    for (const auto& [id, text] : changes) cells[Col(t, id) - 1] = text;
    return TabLine(cells);
  }
  size_t Writes() {
    size_t n = 0;
    for (int id : {CClassLnld::m_nClassID, CClassCmld::m_nClassID})
      for (const char* c : {"TR_Add", "TR_Modify", "TR_Apply", "TR_Del"}) n += CallsOf(c, id).size();
    return n;
  }
  static std::string Str(const char* key) { return Msg(key).str(); }
};

TEST_F(LineLoadTest, EachTableListsItsLoadsInSortOrderWithStoryAndUnit) {
  const std::string uniform = Str("IDS_TB_LNLD_Uniform_Loads"), conc = Str("IDS_TB_LNLD_Concentrated_Forces"),
                    moment = Str("IDS_TB_LNLD_Concentrated_Moments_Torsions"), gz = Str("IDS_TB_LNLD_Global_Z"),
                    gx = Str("IDS_TB_LNLD_Global_X"), ly = Str("IDS_TB_LNLD_Local_y"), lx = Str("IDS_TB_LNLD_Local_x");
  CTBBeamld& beams = OpenTable<CTBBeamld>();
  // Sub-beam and transfer girder included; rows by member, then case text.
  EXPECT_EQ(Rows(beams), (Texts{"21|2F|DL|" + uniform + "|" + gz + "|2", "21|2F|WX|" + conc + "|" + gx + "|7",
                                "22|2F|LL|" + moment + "|" + ly + "|1", "23|1F|DL|" + uniform + "|" + gz + "|3"}));
  EXPECT_EQ(Cell(beams, 1, LL_UNIT), "kN/m");
  EXPECT_EQ(Cell(beams, 2, LL_UNIT), "kN");
  EXPECT_EQ(Cell(beams, 3, LL_UNIT), "kN*m");
  EXPECT_EQ(Cell(beams, 1, LL_P1), "-5");
  EXPECT_EQ(Cell(beams, 1, LL_DESC), "cladding");
  EXPECT_TRUE(beams.IsHiddenByIntend(Col(beams, LL_KEY)));
  EXPECT_TRUE(beams.IsHiddenByIntend(Col(beams, LL_DESC)));
  // Walls: Normal is code 3; another code shows an empty Direction.
  CTBWallld& walls = OpenTable<CTBWallld>();
  EXPECT_EQ(Rows(walls), (Texts{"41|2F|DL|" + uniform + "|" + Str("IDS_TB_DIR_NORMAL") + "|5",
                                "41|2F|LL|" + uniform + "||4"}));
  CTBLnld& lines = OpenTable<CTBLnld>();
  EXPECT_EQ(Rows(lines), (Texts{"51|1F|DL|" + conc + "|" + gz + "|6"}));
  EXPECT_TRUE(lines.IsHiddenByIntend(Col(lines, LL_DIRECTION)));
  EXPECT_TRUE(lines.IsHiddenByIntend(Col(lines, LL_PROJECTION)));
  // Columns: all their records, local x shown though not offered.
  CTBCmld& cols = OpenTable<CTBCmld>();
  EXPECT_EQ(Rows(cols), (Texts{"31|2F|DL|" + conc + "|" + lx + "|2", "31|2F|WX|" + uniform + "|" + gx + "|1",
                               "32|2F|LL|" + uniform + "|" + gz + "|3"}));
  EXPECT_EQ(cols.LookupStyleRowCol(1, Col(cols, LL_DIRECTION)).GetChoiceList().Find(lx.c_str()), -1);
}

TEST_F(LineLoadTest, RegisteredNamesCaseListsAndNewRowTexts) {
  struct Case {
    const char* cls;
    const char* name;
    bool offersWind;
    const char* dirKey;
  } cases[] = {{"CTBBeamld", "CTBBeamld", true, "IDS_TB_LNLD_Global_Z"},
               {"CTBLnld", "CTBLnld", false, "IDS_TB_LNLD_Global_Z"},
               {"CTBWallld", "CTBWallld", false, "IDS_TB_LNLD_Global_Z"},
               {"CTBCmld", "TBCmld", true, "IDS_TB_LNLD_Local_z"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cls);
    CTBCommonWnd& t = *OpenClass(c.cls, 0);
    EXPECT_EQ(t.GetTableName().str(), c.name);
    const CString list = t.LookupStyleRowCol(1, Col(t, LL_LOADCASE)).GetChoiceList();
    EXPECT_NE(list.Find("DL\n"), -1);
    EXPECT_EQ(list.Find("WX\n") != -1, c.offersWind);
    EXPECT_EQ(list.Find("EX\n"), -1);
    // Only types 1 and 3 are offered.
    const CString types = t.LookupStyleRowCol(1, Col(t, LL_LOADTYPE)).GetChoiceList();
    EXPECT_EQ(types.Find(Msg("IDS_TB_LNLD_Concentrated_Moments_Torsions")), -1);
    EXPECT_NE(types.Find(Msg("IDS_TB_LNLD_Uniform_Loads")), -1);
    EXPECT_EQ(t.GetDefaultColText(LL_LOADTYPE - 1), Msg("IDS_TB_LNLD_Uniform_Loads"));
    EXPECT_EQ(t.GetDefaultColText(LL_DIRECTION - 1), Msg(c.dirKey));
    EXPECT_EQ(t.GetDefaultColText(LL_PROJECTION - 1), Msg("IDS_TB_LNLD_No"));
    EXPECT_EQ(t.GetDefaultColText(LL_X1 - 1), "0");
    EXPECT_EQ(t.GetDefaultColText(LL_UNIT - 1), "");
    CloseViews();
  }
}

// The Unit cell names the unit of the row's load type: a force, a moment,
// a force per length, a moment per length.
TEST_F(LineLoadTest, TheUnitFollowsTheLoadTypeOfTheRecord) {
  CTBBeamld& t = OpenTable<CTBBeamld>();
  const char* units[] = {"kN", "kN*m", "kN/m", "kN*m/m"};
  T_LNLD_D rec;
  ASSERT_TRUE(Get<CClassLnld>()->Get(2, rec));
  for (int type = LT_CONC_FORCE; type <= LT_UNIF_MOMENT; ++type) {
    rec.nLoadType = type;
    ASSERT_TRUE(Get<CClassLnld>()->TR_Modify(2, rec));
    EXPECT_EQ(Cell(t, RowOf(t, LL_KEY, "2"), LL_UNIT), units[type - 1]) << type;
  }
}

// Projection is enabled for a uniform load in a global direction, while
// the cells are chosen and after the row is written; a disabled flag is
// kept and saved.
TEST_F(LineLoadTest, ProjectionFollowsLoadTypeAndDirectionAndKeepsItsFlag) {
  CTBBeamld& t = OpenTable<CTBBeamld>();
  const ROWCOL proj = Col(t, LL_PROJECTION);
  const ROWCOL r2 = RowOf(t, LL_KEY, "2"), r7 = RowOf(t, LL_KEY, "7"), r1 = RowOf(t, LL_KEY, "1");
  EXPECT_TRUE(t.IsEnabledRowCol(r2, proj));    // uniform, global Z
  EXPECT_FALSE(t.IsEnabledRowCol(r7, proj));   // concentrated, global X
  EXPECT_FALSE(t.IsEnabledRowCol(r1, proj));   // moment, local y
  EXPECT_EQ(Cell(t, r7, LL_PROJECTION), "Yes");

  // Choosing Local z for row 2: disabled while the list is open.
  ASSERT_TRUE(t.SimulateEdit(r2, Col(t, LL_DIRECTION), Msg("IDS_TB_LNLD_Local_z"), TRUE));
  EXPECT_FALSE(t.IsEnabledRowCol(r2, proj));
  t.CancelRecordEdit();
  EXPECT_TRUE(t.IsEnabledRowCol(r2, proj));

  // Row 7 becomes uniform: enabled; its stored Yes is saved as it stands.
  ASSERT_TRUE(t.SimulateEdit(r7, Col(t, LL_LOADTYPE), Msg("IDS_TB_LNLD_Uniform_Loads"), TRUE));
  EXPECT_TRUE(t.IsEnabledRowCol(r7, proj));
  EXPECT_EQ(Cell(t, r7, LL_UNIT), "kN/m");   // the Unit follows the Load type cell
  ASSERT_TRUE(t.CommitRecordEdit()) << t.GetWarningText().str();
  T_LNLD_D rec;
  ASSERT_TRUE(Get<CClassLnld>()->Get(7, rec));
  EXPECT_EQ(rec.nLoadType, 3);
  EXPECT_EQ(rec.bProjection, TRUE);
  EXPECT_TRUE(t.IsEnabledRowCol(RowOf(t, LL_KEY, "7"), proj));

  // Changing the Direction leaves the Unit alone; the disabled flag stays.
  const ROWCOL r = RowOf(t, LL_KEY, "7");
  ASSERT_TRUE(t.SimulateEdit(r, Col(t, LL_DIRECTION), Msg("IDS_TB_LNLD_Local_y"), FALSE));
  EXPECT_FALSE(t.IsEnabledRowCol(r, proj));
  EXPECT_EQ(Cell(t, r, LL_UNIT), "kN/m");
  ASSERT_TRUE(t.CommitRecordEdit());
  ASSERT_TRUE(Get<CClassLnld>()->Get(7, rec));
  EXPECT_EQ(rec.nDirection, 2);
  EXPECT_EQ(rec.bProjection, TRUE);

  // In the column table Global Y opens it, Local z closes it.
  CTBCmld& c = OpenTable<CTBCmld>();
  const ROWCOL rc = RowOf(c, LL_KEY, "1");
  EXPECT_TRUE(c.IsEnabledRowCol(rc, Col(c, LL_PROJECTION)));
  ASSERT_TRUE(c.SimulateEdit(rc, Col(c, LL_DIRECTION), Msg("IDS_TB_LNLD_Local_z"), TRUE));
  EXPECT_FALSE(c.IsEnabledRowCol(rc, Col(c, LL_PROJECTION)));
  c.CancelRecordEdit();
}

TEST_F(LineLoadTest, ANewRowGetsTheDatabasesKeyAndItsMembersStory) {
  CTBBeamld& t = OpenTable<CTBBeamld>();
  const ROWCOL app = t.GetAppendRow();
  ASSERT_TRUE(t.SimulateEdit(app, Col(t, LL_P1), "-3", FALSE));
  EXPECT_EQ(Cell(t, app, LL_MEMBER), "");
  EXPECT_EQ(Cell(t, app, LL_UNIT), "");
  EXPECT_EQ(Cell(t, app, LL_LOADTYPE), Str("IDS_TB_LNLD_Uniform_Loads"));
  ASSERT_TRUE(t.SimulateEdit(app, Col(t, LL_MEMBER), "61", FALSE));
  ASSERT_TRUE(t.SimulateEdit(app, Col(t, LL_LOADCASE), "LL", FALSE));
  ASSERT_TRUE(t.SimulateEdit(app, Col(t, LL_X2), "1", FALSE));
  ASSERT_TRUE(t.CommitRecordEdit()) << t.GetWarningText().str();
  T_LNLD_D rec;
  ASSERT_TRUE(Get<CClassLnld>()->Get(8, rec));
  EXPECT_EQ(rec.nMembK, 341u);
  EXPECT_EQ(rec.nStldK, 2u);
  EXPECT_EQ(rec.nDirection, LD_GLOBAL_Z);
  EXPECT_EQ(rec.bProjection, FALSE);
  EXPECT_EQ(rec.dP[0], -3.0);
  const ROWCOL r = RowOf(t, LL_KEY, "8");
  ASSERT_NE(r, 0u);
  EXPECT_EQ(Cell(t, r, LL_STORY), "1F");
  EXPECT_EQ(Cell(t, r, LL_UNIT), "kN/m");
}

// Typed or pasted, bad input gets one message and changes nothing.
TEST_F(LineLoadTest, BadInputIsRefusedTypedOrPastedNamingIt) {
  const std::string before = CModelFile::Write(*DB(), nullptr);
  struct Case {
    const char* cls;
    int id;
    std::string text;
    std::string message;
  } cases[] = {
      {"CTBBeamld", LL_X1, "1.5", "X1 must lie between 0 and 1 (entered: 1.5)."},
      {"CTBBeamld", LL_X3, "-0.5", "X3 must lie between 0 and 1 (entered: -0.5)."},
      {"CTBBeamld", LL_MEMBER, "31", Str("IDS_TB_LOAD_NOT_BEAM_TYPE")},
      {"CTBBeamld", LL_MEMBER, "9999", "Member 9999 does not exist in the model."},
      {"CTBCmld", LL_MEMBER, "21", Str("IDS_TB_LOAD_NOT_COLM_TYPE")},
      {"CTBWallld", LL_MEMBER, "51", Str("IDS_TB_LOAD_NOT_WALL_TYPE")},
      {"CTBLnld", LL_MEMBER, "41", Str("IDS_TB_LOAD_NOT_LINE_TYPE")},
      {"CTBBeamld", LL_LOADCASE, "XX", Str("IDS_TB_LoadCase") + ": no load case is named \"XX\"."},
      {"CTBBeamld", LL_LOADTYPE, "Sideways", Str("IDS_TB_LNLD_LoadType") + ": \"Sideways\" is not one of the choices."},
      {"CTBWallld", LL_DIRECTION, Str("IDS_TB_LNLD_Local_y"),
       Str("IDS_TB_LNLD_Direction") + ": \"" + Str("IDS_TB_LNLD_Local_y") + "\" is not one of the choices."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cls) + " " + c.text);
    const char* text = c.text.c_str();
    CTBCommonWnd& t = *OpenClass(c.cls, 0);
    const ROWCOL r = 1;
    const std::string member = Cell(t, r, LL_MEMBER);
    // A stored row edited.
    AfxUI::ClearRecords();
    EXPECT_FALSE(t.SimulateEdit(r, Col(t, c.id), text, FALSE) && t.CommitRecordEdit());
    EXPECT_NE(LastMessage().find(c.message), std::string::npos) << LastMessage();
    t.CancelRecordEdit();
    // Pasted over the row and as a new row.
    for (ROWCOL at : {r, t.GetRecordRowCount() + 1}) {
      AfxUI::ClearRecords();
      CString line = at == r ? Line(t, r, {{c.id, text}})
                             : Line(t, 0, {{LL_MEMBER, member.c_str()}, {LL_LOADCASE, "DL"}, {c.id, text}});
      EXPECT_FALSE(t.PasteTextFromBuffer(line, CGXRange(at, 1)));
      EXPECT_NE(LastMessage().find(c.message), std::string::npos) << LastMessage();
    }
    CloseViews();
  }
  EXPECT_EQ(Writes(), 0u);
  EXPECT_EQ(CModelFile::Write(*DB(), nullptr), before);
}

TEST_F(LineLoadTest, AModelWithoutMembersRefusesEveryMemberAndPTakesAnyNumber) {
  CTBBeamld& t = OpenTable<CTBBeamld>();
  // P of any size and sign; a text that is no number is refused.
  ASSERT_TRUE(t.SimulateEdit(1, Col(t, LL_P2), "-1e6", FALSE));
  EXPECT_TRUE(t.CommitRecordEdit()) << t.GetWarningText().str();
  AfxUI::ClearRecords();
  EXPECT_FALSE(t.SimulateEdit(1, Col(t, LL_P1), "abc", FALSE) && t.CommitRecordEdit());
  t.CancelRecordEdit();
  CloseViews();
  Load("nodes_small.json");
  CTBBeamld& empty = OpenTable<CTBBeamld>();
  CString msg;
  EXPECT_EQ(empty.MemberKeyOfText("1", msg), 0u);
  EXPECT_EQ(msg, Msg("IDS_TB_NO_EXIST_MEMB_ERROR"));
}

// The buffer's pairs decide: an old image removes the row that shows it,
// a new one enters the table its member belongs to.
TEST_F(LineLoadTest, UpdatesMoveRowsBetweenTablesAndDeletedMembersTakeTheirRowsEverywhere) {
  CTBBeamld& beams = OpenTable<CTBBeamld>();
  CTBWallld& walls = OpenTable<CTBWallld>();
  CTBLnld& lines = OpenTable<CTBLnld>();
  CTBCmld& cols = OpenTable<CTBCmld>();
  const Texts beamRows = Rows(beams);
  // A column load changes nothing in the beam table.
  T_CMLD_D c;
  c.nMembK = 311;
  c.nStldK = 1;
  ASSERT_TRUE(Get<CClassCmld>()->TR_Add(c));
  EXPECT_EQ(Rows(beams), beamRows);
  EXPECT_EQ(Keys(cols), (Texts{"2", "4", "1", "3"}));
  // Load 2 moves from beam 21 to wall 41.
  T_LNLD_D rec;
  ASSERT_TRUE(Get<CClassLnld>()->Get(2, rec));
  rec.nMembK = 321;
  rec.nDirection = LD_LOCAL_Z;
  ASSERT_TRUE(Get<CClassLnld>()->TR_Modify(2, rec));
  EXPECT_EQ(Keys(beams), (Texts{"7", "1", "3"}));
  EXPECT_EQ(Keys(walls), (Texts{"2", "5", "4"}));
  // Renumbered members show their new numbers.
  T_MEMB_D m;
  ASSERT_TRUE(Get<CClassMemb>()->Get(331, m));
  m.nNo = 5;
  ASSERT_TRUE(Get<CClassMemb>()->TR_Modify(331, m));
  EXPECT_EQ(ColumnTexts(lines, LL_MEMBER), (Texts{"5"}));
  // One deletion: wall 41, line element 51, column 31 and beam 23.
  CArray<UINT, UINT> keys;
  for (UINT k : {321u, 331u, 311u, 303u}) keys.Add(k);
  ASSERT_TRUE(Get<CClassMemb>()->TR_Del(keys));
  EXPECT_EQ(Keys(beams), (Texts{"7", "1"}));
  EXPECT_TRUE(Keys(walls).empty());
  EXPECT_TRUE(Keys(lines).empty());
  EXPECT_EQ(Keys(cols), (Texts{"3"}));
}

TEST_F(LineLoadTest, CaseChangesRebuildTheListAndRewriteEveryRow) {
  CTBBeamld& t = OpenTable<CTBBeamld>();
  T_STLD_D lc;
  ASSERT_TRUE(Get<CClassStld>()->Get(1, lc));
  lc.strName = "ZDL";
  ASSERT_TRUE(Get<CClassStld>()->TR_Modify(1, lc));
  EXPECT_EQ(ColumnTexts(t, LL_LOADCASE), (Texts{"WX", "ZDL", "LL", "ZDL"}));
  const CString list = t.LookupStyleRowCol(1, Col(t, LL_LOADCASE)).GetChoiceList();
  EXPECT_NE(list.Find("ZDL\n"), -1);
  EXPECT_EQ(list.Find("DL\n"), list.Find("ZDL\n") + 1);
  // A member moved to another story shows it at once.
  T_MEMB_D m;
  ASSERT_TRUE(Get<CClassMemb>()->Get(301, m));
  m.nStorK = 11;
  ASSERT_TRUE(Get<CClassMemb>()->TR_Modify(301, m));
  EXPECT_EQ(ColumnTexts(t, LL_STORY), (Texts{"1F", "1F", "2F", "1F"}));
}

TEST_F(LineLoadTest, TurningALoadedBeamIntoAWallIsRefusedAndChangesNoRow) {
  CTBBeamld& t = OpenTable<CTBBeamld>();
  const Texts before = Rows(t);
  T_MEMB_D m;
  ASSERT_TRUE(Get<CClassMemb>()->Get(301, m));
  m.nType = MT_WALL;
  EXPECT_FALSE(Get<CClassMemb>()->TR_Modify(301, m));
  EXPECT_NE(DB()->GetTransactionLog().back().strRefusal.find("lnld (key 2)"), std::string::npos);
  EXPECT_EQ(Rows(t), before);
}

TEST_F(LineLoadTest, DetailViewsFollowTheMembersAndHideWhatTheModelViewHides) {
  CTBLnld& t = OpenTable<CTBLnld>(2);
  CArray<UINT> membs;
  membs.Add(301);   // a beam: none of this table's loads
  t.PreFilterRecord(membs);
  EXPECT_TRUE(Keys(t).empty());
  membs.RemoveAll();
  membs.Add(331);
  t.UpdateSelInDetail(5, membs);
  EXPECT_EQ(Keys(t), (Texts{"6"}));
  t.UpdateSelInDetail(6, membs);
  EXPECT_TRUE(Keys(t).empty());
  // A load on a member the model view hides gets no row.
  CArray<UINT, UINT> shown;
  shown.Add(341);
  DB()->GetViewCtrl()->SetShownMembs(shown);
  T_LNLD_D rec;
  rec.nMembK = 331;
  rec.nStldK = 1;
  rec.nDirection = LD_GLOBAL_Z;
  ASSERT_TRUE(Get<CClassLnld>()->TR_Add(rec));
  EXPECT_TRUE(Keys(t).empty());
  CTBBeamld& b = OpenTable<CTBBeamld>(2);
  CArray<UINT> none;
  b.PreFilterRecord(none);
  EXPECT_TRUE(Keys(b).empty());
  rec.nMembK = 341;
  ASSERT_TRUE(Get<CClassLnld>()->TR_Add(rec));
  EXPECT_EQ(Keys(b), (Texts{"9"}));
}

TEST_F(LineLoadTest, OnlyTheBeamTableColoursPWhileTheCheckerTraces) {
  doc->StartTracerMode();
  doc->SetCheckMode(2);
  CTBBeamld& b = OpenTable<CTBBeamld>();
  EXPECT_EQ(b.LookupStyleRowCol(1, Col(b, LL_P1)).GetTextColor(), RGB(255, 0, 0));
  EXPECT_NE(b.LookupStyleRowCol(1, Col(b, LL_X1)).GetTextColor(), RGB(255, 0, 0));
  CTBCmld& c = OpenTable<CTBCmld>();
  EXPECT_NE(c.LookupStyleRowCol(1, Col(c, LL_P1)).GetTextColor(), RGB(255, 0, 0));
  doc->SetCheckMode(1);
  EXPECT_NE(b.LookupStyleRowCol(1, Col(b, LL_P1)).GetTextColor(), RGB(255, 0, 0));
}

TEST_F(LineLoadTest, LoadingByKeysSkipsKeysWithoutARecord) {
  CTBBeamld& t = OpenTable<CTBBeamld>();
  UINT keys[] = {3, 99, 2};
  t.MakeItemEx(keys, 3, 0);
  EXPECT_EQ(Keys(t), (Texts{"2", "3"}));
}

}  // namespace
