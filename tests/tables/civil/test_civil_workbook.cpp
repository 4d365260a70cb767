// The civil-defence load workbook driven as an engineer drives it: the
// eleven worksheets, their fixed load cases, members typed by number, the
// Auto box of the pressure tables, the single/double list of door and window
// frames, pastes, and the refusals of bad input.
//
// model_basic.json: walls 105, 106, 107 (keys 2005-2007), slab 113 (2013),
// beam 103 (2003); wall 105 stands on story "Tower A : 2F", the others on
// "Tower A : 1F".
#include <string>
#include <vector>

#include "CClassCivilLoads.h"
#include "TableHarness.h"
#include "framework/CMyGXTabWnd.h"
#include "tables/model/loads/CTBDrld.h"
#include "tables/model/loads/CTBGwex.h"
#include "tables/model/loads/CTBNdld.h"
#include "tables/model/loads/CTBNwex.h"
#include "tables/model/loads/CTBSprs.h"
#include "tables/model/loads/CTBWnld.h"
#include "tables/model/loads/CTBWprs.h"

namespace {

const char* const kCaseKeys[] = {"IDS_DB_Earth_Pressure",        "IDS_DB_Water_Pressure",
                                 "IDS_DB_Weapon_outside_load",   "IDS_DB_Nuclear_weapon_outside_load",
                                 "IDS_DB_WEAPON_DOOR",           "IDS_DB_WEAPON_WINDOW",
                                 "IDS_DB_Weapon_top_load",       "IDS_DB_Nuclear_weapon_top_load",
                                 "IDS_DB_Nuclear_weapon_bottom_load"};

class CivilTest : public TableHarness {
 protected:
  // model_basic.json with the nine fixed cases (keys 951 on).
  void LoadWithCases() {
    Load("model_basic.json");
    UINT k = 951;
    for (const char* key : kCaseKeys) {
      T_STLD_D c;
      c.strName = Msg(key);
      ASSERT_TRUE(Get<CClassStld>()->TR_Add(k++, c));
    }
  }
  UINT CaseOf(const char* key) { return Get<CClassStld>()->GetKey(Msg(key)); }

  // Types the texts (column id, text) into the append row and commits.
  BOOL AddRow(CTBCommonWnd& t, std::initializer_list<std::pair<int, const char*>> cells) {
    const ROWCOL r = t.GetAppendRow();
    for (const auto& [id, text] : cells)
      if (!t.SimulateEdit(r, Col(t, id), text, TRUE)) return FALSE;
    return t.CommitRecordEdit();
  }
  BOOL EditRow(CTBCommonWnd& t, ROWCOL r, int id, const char* text) {
    if (!t.SimulateEdit(r, Col(t, id), text, TRUE)) return FALSE;
    return t.CommitRecordEdit();
  }
  std::string Snapshot() { return CModelFile::Write(*DB(), nullptr); }
  static std::string Unknown(const char* no) {
    CString msg;
    msg.Format(Msg("IDS_TB_MEMBER_UNKNOWN"), no);
    return msg.str();
  }
};

TEST_F(CivilTest, OpeningAWorksheetKindOpensTheWorkbookOnIt) {
  LoadWithCases();
  CTBPreView* pView = OpenAsHost(37);
  ASSERT_NE(pView->GetTabWnd(), nullptr);
  ASSERT_EQ(pView->GetWorksheetTables().GetSize(), 11);
  EXPECT_EQ(pView->GetTabWnd()->GetActiveTab(), 4);  // the door frames
  EXPECT_EQ(pView->GetTabWnd()->GetTabName(4), Msg("IDB_TB_PREVIEW_Drld"));
  const char* const classes[] = {"CTBSprs", "CTBWprs", "CTBGwex", "CTBNwex", "CTBDrld", "CTBWnld",
                                 "CTBGwup", "CTBNwup", "CTBNwlw", "CTBNdld", "CTBNwld"};
  for (int i = 0; i < 11; ++i) {
    CTBCommonWnd* t = pView->GetWorksheetTables()[i];
    EXPECT_STREQ(t->GetRuntimeClass()->m_lpszClassName, classes[i]);
    EXPECT_EQ(t->GetTableRunMode(), 1);
  }
  EXPECT_EQ(OpenAsHost(44)->GetTabWnd()->GetActiveTab(), 0);
}

// The shared preference callbacks give each column of their tables its own
// preference: the hidden key closed, loads with two decimals.
TEST(CivilPreferences, EachCallbackMatchesItsTablesColumns) {
  auto check = [](PFN_TBPREFINFO pfn, const auto& cols) {
    CArray<STBPrefItem> items;
    pfn(&items);
    ASSERT_EQ((size_t)items.GetSize(), std::size(cols));
    for (size_t i = 0; i < std::size(cols); ++i) EXPECT_EQ(items[(int)i], cols[i].pref.Item()) << i;
    EXPECT_EQ(items[0].m_nWidth, 0);
  };
  check(TBCivil::DefaultPrefItems, kCivilSingleValueColumns<CTBGwex>);
  check(TBCivil::SprsPrefItems, kCivilPressureColumns<CTBWprs>);
  check(TBCivil::DoorFramePrefItems, kCivilDoorFrameColumns<CTBNdld>);
  check(TBCivil::WindowFramePrefItems, kCivilWindowFrameColumns<CTBWnld>);
  CArray<STBPrefItem> single;
  TBCivil::DefaultPrefItems(&single);
  EXPECT_EQ(single[3], STBPrefItem(2, 2, 2, 80));
}

// Every record is listed, in member-key order, whatever case it carries;
// values are shown as stored.
TEST_F(CivilTest, RowsShowTheStoredLoadsInKeyOrder) {
  LoadWithCases();
  T_GWEX_D g;
  g.dQ = 12.5;
  ASSERT_TRUE(Get<CClassGwex>()->TR_Add(2007, g));  // no case at all
  g.nStldK = 901;                                   // another case
  g.dQ = 0.1;
  ASSERT_TRUE(Get<CClassGwex>()->TR_Add(2005, g));
  auto& t = OpenTable<CTBGwex>();
  EXPECT_EQ(ColumnTexts(t, CTBGwex::ID_MEMBER), (std::vector<std::string>{"105", "107"}));
  EXPECT_EQ(ColumnTexts(t, CTBGwex::ID_FIRST_LOAD), (std::vector<std::string>{"0.1", "12.5"}));
  EXPECT_EQ(Cell(t, 1, CTBGwex::ID_STORY), "Tower A : 2F");
  EXPECT_FALSE(t.IsEnabledRowCol(1, Col(t, CTBGwex::ID_STORY)));
  EXPECT_TRUE(t.IsColHidden(Col(t, CTBGwex::ID_KEY)));
  // A new row: empty Member and Story, q "0".
  EXPECT_EQ(t.GetDefaultColText(CTBGwex::ID_MEMBER - 1), "");
  EXPECT_EQ(t.GetDefaultColText(CTBGwex::ID_FIRST_LOAD - 1), "0");
  EXPECT_EQ(t.GetNewKeyText(), "");
}

TEST_F(CivilTest, ANewRowGoesToTheFixedCaseOfItsTable) {
  LoadWithCases();
  auto& t = OpenTable<CTBGwex>();
  ASSERT_TRUE(AddRow(t, {{CTBGwex::ID_MEMBER, "106"}, {CTBGwex::ID_FIRST_LOAD, "45"}})) << t.GetWarningText().str();
  const T_GWEX_D* p = Get<CClassGwex>()->Find(2006);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->nStldK, CaseOf("IDS_DB_Weapon_outside_load"));
  EXPECT_EQ(p->dQ, 45.0);
  EXPECT_EQ(Cell(t, RowOf(t, CTBGwex::ID_MEMBER, "106"), CTBGwex::ID_STORY), "Tower A : 1F");
}

// One clear message, nothing sent.
TEST_F(CivilTest, BadInputIsRefusedWithOneMessage) {
  LoadWithCases();
  struct Case {
    const char* member;
    const char* q;
    std::string message;
  } cases[] = {
      {"999", "1", Unknown("999")},
      {"1x", "1", Msg("IDS_TB_INVALID_INTEGER_NUMBER").str()},
      {"106", "abc", Msg("IDS_TB_INVALID_REAL_NUMBER").str()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member + std::string(" ") + c.q);
    auto& t = OpenTable<CTBGwex>();
    AfxUI::ClearRecords();
    EXPECT_FALSE(AddRow(t, {{CTBGwex::ID_MEMBER, c.member}, {CTBGwex::ID_FIRST_LOAD, c.q}}));
    EXPECT_EQ(LastMessage(), c.message);
    EXPECT_EQ(AfxUI::MessageBoxes().size(), 1u);
    EXPECT_TRUE(CallsOf("TR_Add", CClassGwex::m_nClassID).empty());
    t.CancelRecordEdit();
  }
  EXPECT_EQ(Get<CClassGwex>()->GetCount(), 0);
}

// With no case bearing the table's name the load would belong to no case:
// the write is refused, naming the case to create.
TEST_F(CivilTest, AWriteWithoutTheFixedCaseIsRefusedNamingIt) {
  Load("model_basic.json");
  auto& t = OpenTable<CTBNwex>();
  AfxUI::ClearRecords();
  EXPECT_FALSE(AddRow(t, {{CTBNwex::ID_MEMBER, "105"}, {CTBNwex::ID_FIRST_LOAD, "3"}}));
  CString msg;
  msg.Format(Msg("IDS_TB_CIVIL_CASE_MISSING"), Msg("IDS_DB_Nuclear_weapon_outside_load").GetString());
  EXPECT_EQ(LastMessage(), msg.str());
  EXPECT_EQ(Get<CClassNwex>()->GetCount(), 0);
  EXPECT_TRUE(CallsOf("TR_Add", CClassNwex::m_nClassID).empty());
}

// A changed Member moves the record: another member's load is never
// overwritten, and deleting a row deletes the record it shows.
TEST_F(CivilTest, EditsAddressTheStoredMember) {
  LoadWithCases();
  T_NWEX_D n;
  n.nStldK = CaseOf("IDS_DB_Nuclear_weapon_outside_load");
  n.nReserve[0] = 5;
  n.dQ = 7;
  ASSERT_TRUE(Get<CClassNwex>()->TR_Add(2005, n));
  n.nReserve[0] = 0;
  n.dQ = 8;
  ASSERT_TRUE(Get<CClassNwex>()->TR_Add(2006, n));
  auto& t = OpenTable<CTBNwex>();

  // Onto a member that has this load: refused, both records as they were.
  AfxUI::ClearRecords();
  EXPECT_FALSE(EditRow(t, RowOf(t, CTBNwex::ID_MEMBER, "105"), CTBNwex::ID_MEMBER, "106"));
  CString has;
  has.Format(Msg("IDS_TB_CIVIL_MEMBER_HAS_LOAD"), "106");
  EXPECT_EQ(LastMessage(), has.str());
  EXPECT_EQ(AfxUI::MessageBoxes().size(), 1u);
  EXPECT_TRUE(CallsOf("TR_Modify", CClassNwex::m_nClassID).empty());
  EXPECT_EQ(Get<CClassNwex>()->Find(2006)->dQ, 8.0);
  t.CancelRecordEdit();

  // Onto a free member: moved, the unshown ints with it.
  ASSERT_TRUE(EditRow(t, RowOf(t, CTBNwex::ID_MEMBER, "105"), CTBNwex::ID_MEMBER, "107"));
  EXPECT_FALSE(Get<CClassNwex>()->Exist(2005));
  ASSERT_TRUE(Get<CClassNwex>()->Exist(2007));
  EXPECT_EQ(Get<CClassNwex>()->Find(2007)->nReserve[0], 5);
  EXPECT_EQ(ColumnTexts(t, CTBNwex::ID_MEMBER), (std::vector<std::string>{"106", "107"}));

  // Deleting a row whose Member cell is being edited deletes its record.
  const ROWCOL r = RowOf(t, CTBNwex::ID_MEMBER, "106");
  ASSERT_TRUE(t.SimulateEdit(r, Col(t, CTBNwex::ID_MEMBER), "107", FALSE));
  CRowColArray rows;
  rows.Add(r);
  ASSERT_TRUE(t.DeleteRowsByKey(rows));
  EXPECT_FALSE(Get<CClassNwex>()->Exist(2006));
  EXPECT_TRUE(Get<CClassNwex>()->Exist(2007));
}

// The Auto box decides h in whatever order the grid raises its events: the
// button-clicked notification carries the new value.
TEST_F(CivilTest, AutoDisablesAndEmptiesTheHeight) {
  LoadWithCases();
  T_SPRS_D s;
  s.nStldK = CaseOf("IDS_DB_Earth_Pressure");
  s.nAuto = 1;
  s.dH = 9.0;  // hidden by Auto
  s.dQ1 = 10;
  ASSERT_TRUE(Get<CClassSprs>()->TR_Add(2005, s));
  auto& t = OpenTable<CTBSprs>();
  const ROWCOL autoCol = Col(t, CTBSprs::ID_AUTO), hCol = Col(t, CTBSprs::ID_H);
  ROWCOL r = RowOf(t, CTBSprs::ID_MEMBER, "105");
  EXPECT_EQ(Cell(t, r, CTBSprs::ID_AUTO), "1");
  EXPECT_EQ(Cell(t, r, CTBSprs::ID_H), "");
  EXPECT_FALSE(t.IsEnabledRowCol(r, hCol));
  EXPECT_EQ(t.GetColTitle(CTBSprs::ID_H), "h");
  EXPECT_EQ(t.GetColTitle(CTBSprs::ID_Q2), "q2");

  // Saving the row stores h = 0.
  ASSERT_TRUE(EditRow(t, r, CTBSprs::ID_Q1, "11")) << LastMessage();
  EXPECT_EQ(Get<CClassSprs>()->Find(2005)->dH, 0.0);
  EXPECT_EQ(Get<CClassSprs>()->Find(2005)->dQ1, 11.0);

  // Unticking enables an empty h; a typed height is stored with Auto off.
  r = RowOf(t, CTBSprs::ID_MEMBER, "105");
  ASSERT_TRUE(t.SimulateCheckBoxClick(r, autoCol));
  EXPECT_TRUE(t.IsEnabledRowCol(r, hCol));
  EXPECT_EQ(Cell(t, r, CTBSprs::ID_H), "");
  ASSERT_TRUE(t.SimulateEdit(r, hCol, "3.25", TRUE));
  ASSERT_TRUE(t.CommitRecordEdit()) << t.GetWarningText().str();
  EXPECT_EQ(Get<CClassSprs>()->Find(2005)->nAuto, 0);
  EXPECT_EQ(Get<CClassSprs>()->Find(2005)->dH, 3.25);

  // Ticking it on a row that shows a height empties and disables h.
  r = RowOf(t, CTBSprs::ID_MEMBER, "105");
  EXPECT_EQ(Cell(t, r, CTBSprs::ID_H), "3.25");
  ASSERT_TRUE(t.SimulateCheckBoxClick(r, autoCol));
  EXPECT_FALSE(t.IsEnabledRowCol(r, hCol));
  EXPECT_EQ(Cell(t, r, CTBSprs::ID_H), "");
  ASSERT_TRUE(t.CommitRecordEdit());
  EXPECT_EQ(Get<CClassSprs>()->Find(2005)->nAuto, 1);
  EXPECT_EQ(Get<CClassSprs>()->Find(2005)->dH, 0.0);

  // A new row: Auto ticked, h empty and disabled.
  ASSERT_TRUE(AddRow(t, {{CTBSprs::ID_MEMBER, "106"}}));
  const T_SPRS_D* p = Get<CClassSprs>()->Find(2006);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->nAuto, 1);
  EXPECT_EQ(p->dQ2, 0.0);
  EXPECT_EQ(Cell(t, RowOf(t, CTBSprs::ID_MEMBER, "106"), CTBSprs::ID_H), "");
}

TEST_F(CivilTest, DoorFramesStoreSingleOrDouble) {
  LoadWithCases();
  auto& door = OpenTable<CTBDrld>();
  const ROWCOL codeCol = Col(door, CTBDrld::ID_FIRST_LOAD + 4);
  EXPECT_EQ(door.GetColumnKind(CTBDrld::ID_FIRST_LOAD + 4), 1);
  ASSERT_TRUE(AddRow(door, {{CTBDrld::ID_MEMBER, "105"}, {CTBDrld::ID_FIRST_LOAD + 3, "200"}}));
  EXPECT_EQ(Get<CClassDrld>()->Find(2005)->nCode, 0);  // "0" names neither item: single
  ROWCOL r = RowOf(door, CTBDrld::ID_MEMBER, "105");
  EXPECT_EQ(door.GetValueRowCol(r, codeCol), Msg("IDS_TB_SINGLE"));
  ASSERT_TRUE(door.SimulateChoice(r, codeCol, 1, TRUE));
  ASSERT_TRUE(door.CommitRecordEdit()) << LastMessage();
  EXPECT_EQ(Get<CClassDrld>()->Find(2005)->nCode, 1);
  r = RowOf(door, CTBDrld::ID_MEMBER, "105");
  EXPECT_EQ(door.GetValueRowCol(r, codeCol), Msg("IDS_TB_DOUBLE"));
  // Texts match exactly: another letter case leaves the code as it was.
  std::vector<CString> cells = RowCells(door, r);
  cells[codeCol - 1] = Msg("IDS_TB_SINGLE");
  cells[codeCol - 1].MakeLower();
  ASSERT_TRUE(door.PasteTextFromBuffer(TabLine(cells), CGXRange(r, 1))) << LastMessage();
  EXPECT_EQ(Get<CClassDrld>()->Find(2005)->nCode, 1);

  // The nuclear door of the same member goes to the same case.
  auto& ndoor = OpenTable<CTBNdld>();
  ASSERT_TRUE(AddRow(ndoor, {{CTBNdld::ID_MEMBER, "105"}}));
  EXPECT_EQ(Get<CClassNdld>()->Find(2005)->nStldK, Get<CClassDrld>()->Find(2005)->nStldK);
  EXPECT_EQ(Get<CClassNdld>()->Find(2005)->nStldK, CaseOf("IDS_DB_WEAPON_DOOR"));
  // A code outside the list shows an empty cell.
  T_NDLD_D odd;
  odd.nCode = 7;
  ASSERT_TRUE(Get<CClassNdld>()->TR_Add(2006, odd));
  EXPECT_EQ(Cell(ndoor, RowOf(ndoor, CTBNdld::ID_MEMBER, "106"), CTBNdld::ID_FIRST_LOAD + 4), "");
}

// A renamed case reloads every tab; a later write is refused until a case
// bears the name again.
TEST_F(CivilTest, RenamingAFixedCaseReloadsEveryTabAndStopsWrites) {
  LoadWithCases();
  T_WNLD_D w;
  w.dA1 = 1.0;
  w.dA2 = 2.0;
  ASSERT_TRUE(Get<CClassWnld>()->TR_Add(2006, w));
  CTBPreView* pView = OpenAsHost(44);
  CTBCommonWnd& wnld = *pView->GetWorksheetTables()[5];
  const ROWCOL r = RowOf(wnld, CTBWnld::ID_MEMBER, "106");
  ASSERT_NE(r, 0u);
  EXPECT_EQ(Cell(wnld, r, CTBWnld::ID_FIRST_LOAD + 1), "2");

  // A record the workbook did not hear of shows after the reload.
  w.dA2 = 2.5;
  ASSERT_TRUE(Get<CClassWnld>()->LoadRecord(2007, w));
  EXPECT_EQ(RowOf(wnld, CTBWnld::ID_MEMBER, "107"), 0u);
  const UINT nWindow = CaseOf("IDS_DB_WEAPON_WINDOW");
  T_STLD_D c;
  ASSERT_TRUE(Get<CClassStld>()->Get(nWindow, c));
  c.strName = "Windows, old";
  ASSERT_TRUE(Get<CClassStld>()->TR_Modify(nWindow, c));
  ASSERT_NE(RowOf(wnld, CTBWnld::ID_MEMBER, "107"), 0u);
  EXPECT_EQ(Cell(wnld, RowOf(wnld, CTBWnld::ID_MEMBER, "107"), CTBWnld::ID_FIRST_LOAD + 1), "2.5");

  AfxUI::ClearRecords();
  EXPECT_FALSE(EditRow(wnld, RowOf(wnld, CTBWnld::ID_MEMBER, "106"), CTBWnld::ID_FIRST_LOAD, "4"));
  CString msg;
  msg.Format(Msg("IDS_TB_CIVIL_CASE_MISSING"), Msg("IDS_DB_WEAPON_WINDOW").GetString());
  EXPECT_EQ(LastMessage(), msg.str());
  EXPECT_EQ(Get<CClassWnld>()->Find(2006)->dA1, 1.0);
}

// A member deleted in an update leaves every tab in that update.
TEST_F(CivilTest, ADeletedMemberLeavesEveryTab) {
  LoadWithCases();
  DBForEachCivilLoadClass(*DB(), [&](auto* pCls) {
    typename std::remove_pointer_t<decltype(pCls)>::RecordType rec;
    ASSERT_TRUE(pCls->TR_Add(2006, rec));
    ASSERT_TRUE(pCls->TR_Add(2007, rec));
  });
  CTBPreView* pView = OpenAsHost(44);
  for (CTBCommonWnd* t : pView->GetWorksheetTables())
    EXPECT_EQ(ColumnTexts(*t, 1), (std::vector<std::string>{"106", "107"}));
  ASSERT_TRUE(Get<CClassMemb>()->TR_Del(2006));
  for (CTBCommonWnd* t : pView->GetWorksheetTables())
    EXPECT_EQ(ColumnTexts(*t, 1), (std::vector<std::string>{"107"})) << t->GetRuntimeClass()->m_lpszClassName;
}

// A pasted row is read as a typed one: a bad row refuses the whole paste
// with one message; a good paste over rows modifies the members it names
// and keeps what no column shows.
TEST_F(CivilTest, PastesAreReadLikeEditedRows) {
  LoadWithCases();
  T_NWEX_D n;
  n.nStldK = CaseOf("IDS_DB_Nuclear_weapon_outside_load");
  n.nReserve[1] = 3;
  n.dQ = 7;
  ASSERT_TRUE(Get<CClassNwex>()->TR_Add(2005, n));
  auto& t = OpenTable<CTBNwex>();
  const ROWCOL r = RowOf(t, CTBNwex::ID_MEMBER, "105");
  const ROWCOL memberCol = Col(t, CTBNwex::ID_MEMBER), qCol = Col(t, CTBNwex::ID_FIRST_LOAD);

  for (const char* member : {"", "999"}) {
    SCOPED_TRACE(member);
    std::vector<CString> mod = RowCells(t, r), add = RowCells(t, r);
    mod[qCol - 1] = "9";
    add[memberCol - 1] = member;
    const std::string before = Snapshot();
    AfxUI::ClearRecords();
    EXPECT_FALSE(t.PasteTextFromBuffer(TabLine(mod) + TabLine(add), CGXRange(r, 1)));
    EXPECT_EQ(AfxUI::MessageBoxes().size(), 1u);
    EXPECT_NE(LastMessage().find("Row 2"), std::string::npos) << LastMessage();
    EXPECT_EQ(Snapshot(), before);
  }

  std::vector<CString> mod = RowCells(t, r);
  mod[qCol - 1] = "9.5";
  ASSERT_TRUE(t.PasteTextFromBuffer(TabLine(mod), CGXRange(r, 1))) << LastMessage();
  const T_NWEX_D* p = Get<CClassNwex>()->Find(2005);
  EXPECT_EQ(p->dQ, 9.5);
  EXPECT_EQ(p->nReserve[1], 3);
  EXPECT_EQ(p->nStldK, n.nStldK);
}

}  // namespace
