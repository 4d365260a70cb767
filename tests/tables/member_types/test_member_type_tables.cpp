// The five member-type tables driven as a user drives them: what each list
// cell shows for the stored settings, what picking an item stores, and how
// rows follow members that are deleted or renumbered.
#include <functional>

#include "CClassMctl.h"
#include "tables/model/nodes_members/CTBMtbm.h"
#include "tables/model/nodes_members/CTBMtbr.h"
#include "tables/model/nodes_members/CTBMtcm.h"
#include "tables/model/nodes_members/CTBMtsb.h"
#include "tables/model/nodes_members/CTBMtwl.h"
#include "TableHarness.h"

namespace {

using Setter = std::function<void(T_MBTP_D&)>;

// The eighteen fields by name, for readable comparisons.
std::vector<std::pair<std::string, int>> Fields(T_MBTP_D r) {
  std::vector<std::pair<std::string, int>> v;
  auto add = [&](const char* name, int& x) { v.emplace_back(name, x); };
  T_MBTP_D::FieldsOf(r, add);
  return v;
}

enum Kind { BEAM, BRACE, COLUMN, SLAB, WALL };

struct MbtpTest : TableTest<CTBMbtpBase> {
  void OpenKind(Kind k) {
    switch (k) {
      case BEAM: OpenTable<CTBMtbm>(1); break;
      case BRACE:
        // Brace member types exist only under design codes of type ST.
        SetCodeTypeST();
        OpenTable<CTBMtbr>(1);
        break;
      case COLUMN: OpenTable<CTBMtcm>(1); break;
      case SLAB: OpenTable<CTBMtsb>(1); break;
      case WALL: OpenTable<CTBMtwl>(1); break;
    }
  }
  void SetCodeTypeST() {
    T_MCTL_D mctl;
    Get<CClassMctl>()->Get(CClassMctl::RECORD_KEY, mctl);
    mctl.nCodeType = 1;
    ASSERT_TRUE(Get<CClassMctl>()->TR_Modify(CClassMctl::RECORD_KEY, mctl));
  }
  CClassMbtp* Mbtp() { return Get<CClassMbtp>(); }
  T_MBTP_D Stored(UINT key) {
    T_MBTP_D r;
    Mbtp()->Get(key, r);
    return r;
  }
  // Rewrites a stored record through a transaction (the table follows).
  void Store(UINT key, const Setter& set) {
    T_MBTP_D r = Stored(key);
    set(r);
    ASSERT_TRUE(Mbtp()->TR_Modify(key, r));
  }
  ROWCOL RowOfKey(UINT key) { return RowOf(CTBMbtpBase::ID_KEY, std::to_string(key)); }
};

// Fixture member types: 91 column (member 101), 92 beam (members 103 and
// 104), 93 wall (105), 94 slab (113), 95 brace (110), 96 beam without a
// member, 97 slab (114), 98 column (102).
struct Shown {
  Kind kind;
  UINT key;
  int col;
  Setter set;
  const char* msgKey;  // "" for an empty cell
};

TEST_F(MbtpTest, EachListCellShowsItsSettingByTheAutoRules) {
  const Shown cases[] = {
      // Beam: a set Auto flag wins over the value; a value without an item is empty.
      {BEAM, 92, CTBMtbm::ID_CANTILEVER, [](T_MBTP_D& r) { r.nValue3 = 1; r.nAuto3 = 1; }, "IDS_TB_AUTO"},
      {BEAM, 92, CTBMtbm::ID_CANTILEVER, [](T_MBTP_D& r) { r.nValue3 = 1; }, "IDS_TB_YES"},
      {BEAM, 92, CTBMtbm::ID_FRAME, [](T_MBTP_D& r) { r.nValue2 = 0; r.nAuto2 = 0; }, ""},
      {BEAM, 92, CTBMtbm::ID_FRAME, [](T_MBTP_D& r) { r.nValue2 = 1; }, "IDS_TB_BEAMTYPE_LINTEL"},
      {BEAM, 92, CTBMtbm::ID_FRAME, [](T_MBTP_D& r) { r.nValue2 = 3; }, "IDS_TB_BEAMTYPE_GENERAL"},
      {BEAM, 92, CTBMtbm::ID_BJPB, [](T_MBTP_D& r) { r.nAuto4 = 1; }, "IDS_TB_AUTO"},
      {BEAM, 92, CTBMtbm::ID_MIDDLE, [](T_MBTP_D& r) { r.nValue5 = 1; }, "IDS_TB_BEAMTYPE_VARI"},
      {BEAM, 92, CTBMtbm::ID_MIDDLE, [](T_MBTP_D& r) { r.nValue5 = 2; }, "IDS_TB_BEAMTYPE_WEIG"},
      {BEAM, 92, CTBMtbm::ID_MIDDLE, [](T_MBTP_D& r) { r.nValue5 = 0; }, "IDS_TB_BEAMTYPE_MID_NONE"},
      // The transfer cell shows the value only, whatever its Auto flag.
      {BEAM, 92, CTBMtbm::ID_TRANSFER, [](T_MBTP_D& r) { r.nValue6 = 1; r.nAuto6 = 1; }, "IDS_TB_YES"},
      {BEAM, 92, CTBMtbm::ID_PROTECT, [](T_MBTP_D& r) { r.nAuto8 = 1; }, "IDS_TB_AUTO"},
      {BEAM, 92, CTBMtbm::ID_SONUNG, [](T_MBTP_D& r) { r.nValue9 = 1; }, "IDS_TB_YES"},
      // Brace: the value alone decides; 0 is Auto.
      {BRACE, 95, CTBMtbr::ID_KIND, [](T_MBTP_D& r) { r.nValue2 = 0; r.nAuto2 = 0; }, "IDS_TB_AUTO"},
      {BRACE, 95, CTBMtbr::ID_KIND, [](T_MBTP_D& r) { r.nValue2 = 2; r.nAuto2 = 1; }, "IDS_TB_BRACETYPE_SIDE"},
      // Column.
      {COLUMN, 91, CTBMtcm::ID_BOTTOM, [](T_MBTP_D& r) { r.nAuto1 = 1; }, "IDS_TB_AUTO"},
      {COLUMN, 91, CTBMtcm::ID_CORNER, [](T_MBTP_D& r) { r.nValue4 = 0; r.nAuto4 = 1; }, "IDS_TB_NO"},
      {COLUMN, 91, CTBMtcm::ID_VOLUNTARY, [](T_MBTP_D& r) { r.nValue5 = 1; r.nAuto5 = 1; }, "IDS_TB_YES"},
      {COLUMN, 91, CTBMtcm::ID_PROTECT, [](T_MBTP_D& r) { r.nValue6 = 1; }, "IDS_TB_YES"},
      // Wall: Auto, then the outer-wall flag, then the protect kind.
      {WALL, 93, CTBMtwl::ID_PROTECTWALL, [](T_MBTP_D& r) { r.nValue4 = 1; r.nValue5 = 3; }, "IDS_TB_WALLTYPE_Outer"},
      {WALL, 93, CTBMtwl::ID_PROTECTWALL, [](T_MBTP_D& r) { r.nValue4 = 1; r.nAuto5 = 1; }, "IDS_TB_AUTO"},
      {WALL, 93, CTBMtwl::ID_PROTECTWALL, [](T_MBTP_D& r) { r.nValue5 = 4; }, "IDS_TB_PROTTYPE_DoorWall"},
      {WALL, 93, CTBMtwl::ID_PROTECTWALL, [](T_MBTP_D& r) { r.nValue5 = 0; }, "IDS_TB_NO"},
      {WALL, 93, CTBMtwl::ID_PROTECTWALL, [](T_MBTP_D& r) { r.nValue5 = 9; }, ""},
      {WALL, 93, CTBMtwl::ID_SHEAR, [](T_MBTP_D& r) { r.nValue1 = 1; }, "IDS_TB_YES"},
      {WALL, 93, CTBMtwl::ID_GJRJ, [](T_MBTP_D& r) { r.nAuto3 = 1; }, "IDS_TB_AUTO"},
      // Slab: the slope ignores its Auto flag; a protect kind without an item is empty.
      {SLAB, 94, CTBMtsb::ID_SLOPE, [](T_MBTP_D& r) { r.nValue2 = 2; r.nAuto2 = 1; }, "IDS_TB_SLABTYPE_STAIR"},
      {SLAB, 94, CTBMtsb::ID_SLOPE, [](T_MBTP_D& r) { r.nValue2 = 0; }, "IDS_TB_NO"},
      {SLAB, 94, CTBMtsb::ID_PROTECT, [](T_MBTP_D& r) { r.nValue1 = 3; }, ""},
      {SLAB, 94, CTBMtsb::ID_PROTECT, [](T_MBTP_D& r) { r.nValue1 = 2; r.nAuto1 = 1; }, "IDS_TB_AUTO"},
  };
  Load("model_basic.json");
  int i = 0;
  for (const Shown& c : cases) {
    SCOPED_TRACE("case " + std::to_string(i++));
    OpenKind(c.kind);
    Store(c.key, [&](T_MBTP_D& r) {
      T_MBTP_D init;
      init.Initialize();
      init.nCategory = r.nCategory;
      r = init;
      c.set(r);
    });
    ROWCOL row = RowOfKey(c.key);
    ASSERT_NE(row, 0u);
    EXPECT_EQ(Cell(row, c.col), *c.msgKey ? Msg(c.msgKey).str() : std::string());
  }
}

struct Chosen {
  Kind kind;
  UINT key;
  Setter before;  // stored before the edit
  int col;
  const char* item;
  Setter expect;  // the stored record after the edit, from the one before
};

// Picking an item rewrites the whole record from the row: the chosen value
// and Auto flag, every other list cell as it reads, the fields no column
// shows as initialised, and only the category and the carried-over field
// from the stored record. The cell then shows the item chosen.
TEST_F(MbtpTest, PickingAnItemStoresItsValueAndAutoFlagAndShowsItBack) {
  auto none = [](T_MBTP_D&) {};
  const Chosen cases[] = {
      {BEAM, 92, none, CTBMtbm::ID_CANTILEVER, "IDS_TB_AUTO", [](T_MBTP_D& r) { r.nValue3 = 0; r.nAuto3 = 1; }},
      {BEAM, 92, [](T_MBTP_D& r) { r.nAuto3 = 1; }, CTBMtbm::ID_CANTILEVER, "IDS_TB_YES",
       [](T_MBTP_D& r) { r.nValue3 = 1; r.nAuto3 = 0; }},
      {BEAM, 92, none, CTBMtbm::ID_FRAME, "IDS_TB_BEAMTYPE_GENERAL", [](T_MBTP_D& r) { r.nValue2 = 3; }},
      {BEAM, 92, none, CTBMtbm::ID_MIDDLE, "IDS_TB_BEAMTYPE_VARI", [](T_MBTP_D& r) { r.nValue5 = 1; }},
      {BEAM, 92, none, CTBMtbm::ID_MIDDLE, "IDS_TB_BEAMTYPE_WEIG", [](T_MBTP_D& r) { r.nValue5 = 2; }},
      // The transfer flag's Auto is cleared by any edit; nValue7 is carried
      // over, the unshown nAuto7 is not.
      {BEAM, 92, [](T_MBTP_D& r) { r.nAuto6 = 1; r.nValue7 = 7; r.nAuto7 = 3; }, CTBMtbm::ID_BJPB, "IDS_TB_NO",
       [](T_MBTP_D& r) { r.nAuto6 = 0; r.nAuto7 = 0; }},
      {BRACE, 95, [](T_MBTP_D& r) { r.nValue7 = 5; }, CTBMtbr::ID_KIND, "IDS_TB_BRACETYPE_CENTER",
       [](T_MBTP_D& r) { r.nValue2 = 1; r.nAuto2 = 0; r.nValue7 = 0; }},
      {COLUMN, 91, [](T_MBTP_D& r) { r.nAuto3 = 1; r.nValue2 = 6; }, CTBMtcm::ID_TRANSFER, "IDS_TB_YES",
       [](T_MBTP_D& r) { r.nValue3 = 1; r.nAuto3 = 0; }},
      {COLUMN, 91, none, CTBMtcm::ID_VOLUNTARY, "IDS_TB_YES", [](T_MBTP_D& r) { r.nValue5 = 1; }},
      {COLUMN, 91, none, CTBMtcm::ID_PROTECT, "IDS_TB_AUTO", [](T_MBTP_D& r) { r.nAuto6 = 1; }},
      {WALL, 93, [](T_MBTP_D& r) { r.nValue4 = 1; }, CTBMtwl::ID_PROTECTWALL, "IDS_TB_PROTTYPE_DoorWall",
       [](T_MBTP_D& r) { r.nValue4 = 0; r.nValue5 = 4; r.nAuto5 = 0; }},
      {WALL, 93, none, CTBMtwl::ID_PROTECTWALL, "IDS_TB_WALLTYPE_Outer",
       [](T_MBTP_D& r) { r.nValue4 = 1; r.nValue5 = 0; }},
      {WALL, 93, none, CTBMtwl::ID_INFORCELW, "IDS_TB_AUTO", [](T_MBTP_D& r) { r.nAuto2 = 1; }},
      {SLAB, 94, [](T_MBTP_D& r) { r.nAuto2 = 1; }, CTBMtsb::ID_SLOPE, "IDS_TB_SLABTYPE_ROOF",
       [](T_MBTP_D& r) { r.nValue2 = 3; r.nAuto2 = 0; }},
      {SLAB, 94, none, CTBMtsb::ID_PROTECT, "IDS_TB_SLABTYPE_PROT_LW", [](T_MBTP_D& r) { r.nValue1 = 2; }},
  };
  Load("model_basic.json");
  int i = 0;
  for (const Chosen& c : cases) {
    SCOPED_TRACE("case " + std::to_string(i++));
    OpenKind(c.kind);
    // Start from a clean record of the category; the table shows it.
    Store(c.key, [&](T_MBTP_D& r) {
      int cat = r.nCategory;
      r.Initialize();
      r.nCategory = cat;
      c.before(r);
    });
    T_MBTP_D expected;
    expected.Initialize();
    expected.nCategory = Stored(c.key).nCategory;
    if (c.kind == BEAM) expected.nValue7 = Stored(c.key).nValue7;
    if (c.kind == COLUMN) expected.nValue2 = Stored(c.key).nValue2;
    c.expect(expected);

    ROWCOL row = RowOfKey(c.key);
    ASSERT_NE(row, 0u);
    ASSERT_TRUE(EditRow(row, c.col, Msg(c.item)));
    EXPECT_EQ(Fields(Stored(c.key)), Fields(expected));
    EXPECT_EQ(Cell(RowOfKey(c.key), c.col), Msg(c.item).str());
  }
}

TEST_F(MbtpTest, ListsOnlyOwnedRecordsOfItsCategoryByMemberNumber) {
  struct Case {
    Kind kind;
    std::vector<std::string> members;
  } cases[] = {
      {BEAM, {"103"}},          // 92 (first of 103 and 104); 96 has no member
      {COLUMN, {"101", "102"}}, // 91, 98
      {WALL, {"105"}},
      {SLAB, {"113", "114"}},
      {BRACE, {"110"}},
  };
  Load("model_basic.json");
  for (const Case& c : cases) {
    OpenKind(c.kind);
    EXPECT_EQ(ColumnTexts(CTBMbtpBase::ID_MEMBER), c.members) << c.kind;
    EXPECT_FALSE(table->HasAppendRow());
    EXPECT_FALSE(table->CanDeleteRowByPressingKey());
    EXPECT_TRUE(table->IsHiddenByIntend(Col(CTBMbtpBase::ID_KEY)));
  }
  EXPECT_EQ(table->GetTableName(), "TBMtbr");
}

// A record that gains a row through the buffer while no member owns it:
// the beam and column tables show it with an empty member cell, the
// others leave it out.
TEST_F(MbtpTest, AnUnownedAdditionGetsARowOnlyInBeamAndColumnTables) {
  Load("model_basic.json");
  for (Kind k : {BEAM, SLAB}) {
    OpenKind(k);
    ROWCOL before = table->GetRecordRowCount();
    T_MBTP_D r;
    r.Initialize();
    r.nCategory = k == BEAM ? 2 : 4;
    ASSERT_TRUE(Mbtp()->TR_Add(400 + k, r));
    if (k == BEAM) {
      ASSERT_EQ(table->GetRecordRowCount(), before + 1);
      EXPECT_EQ(Cell(RowOfKey(400 + k), CTBMbtpBase::ID_MEMBER), "");
    } else {
      EXPECT_EQ(table->GetRecordRowCount(), before);
    }
  }
}

TEST_F(MbtpTest, DeletedMemberRowIsFoundByTheNumberItHad) {
  Load("model_basic.json");
  OpenKind(COLUMN);
  ASSERT_NE(RowOf(CTBMbtpBase::ID_MEMBER, "101"), 0u);
  // Member 101 alone owns 91: the delete takes the member type along, and
  // its row, found through the deleted-member maps, goes.
  CArray<UINT> keys;
  keys.Add(2001);
  ASSERT_TRUE(Get<CClassMemb>()->TR_Del(keys));
  ASSERT_FALSE(Mbtp()->Exist(91));
  EXPECT_EQ(ColumnTexts(CTBMbtpBase::ID_MEMBER), std::vector<std::string>{"102"});
  EXPECT_EQ(table->GetDeletedMaps().MembMap().GetCount(), 0);  // maps live for one update only
}

TEST_F(MbtpTest, RenumberingIsAppliedBeforeTheMemberTypesOfTheSameUpdate) {
  Load("model_basic.json");
  OpenKind(COLUMN);
  // Members 101 and 102 trade places (201, 99) and type 91 changes, all in
  // one update: the old image of 91 is found by its new number.
  HoldHints(true);
  CClassMemb* pMemb = Get<CClassMemb>();
  T_MEMB_D m1, m2;
  pMemb->Get(2001, m1);
  pMemb->Get(2002, m2);
  T_MEMB_D n1 = m1, n2 = m2;
  n1.nNo = 201;
  n2.nNo = 99;
  CArray<UINT> mk;
  mk.Add(2001);
  mk.Add(2002);
  CArray<T_MEMB_D> mr;
  mr.Add(n1);
  mr.Add(n2);
  ASSERT_TRUE(pMemb->TR_Modify(mk, mr));
  T_MBTP_D oldT = Stored(91), newT = oldT;
  newT.nValue6 = 1;
  ASSERT_TRUE(Mbtp()->TR_Modify(91, newT));

  CViewBuff* pBuff = DB()->GetViewBuff();
  pBuff->RemoveAll();
  pBuff->Add(CClassMemb::UR_MEMB_MFD, 2001, n1);
  pBuff->Add(CClassMemb::UR_MEMB_MFS, 2001, m1);
  pBuff->Add(CClassMemb::UR_MEMB_MFD, 2002, n2);
  pBuff->Add(CClassMemb::UR_MEMB_MFS, 2002, m2);
  pBuff->Add(CClassMbtp::UR_MBTP_MFD, 91, newT);
  pBuff->Add(CClassMbtp::UR_MBTP_MFS, 91, oldT);
  CDBHint hint(DB_CDataBase::DB_MODEL);
  table->UpdateBuffer(&hint);

  EXPECT_EQ(ColumnTexts(CTBMbtpBase::ID_MEMBER), (std::vector<std::string>{"99", "201"}));
  EXPECT_EQ(Cell(RowOfKey(91), CTBMtcm::ID_PROTECT), Msg("IDS_TB_YES").str());
}

TEST_F(MbtpTest, SonungColumnFollowsTheDesignCodeAndIsKeptWhenHidden) {
  Load("model_basic.json");
  for (int code : {0, 1}) {
    T_MCTL_D ctl;
    Get<CClassMctl>()->Get(CClassMctl::RECORD_KEY, ctl);
    ctl.nCodeType = code;
    ASSERT_TRUE(Get<CClassMctl>()->TR_Modify(CClassMctl::RECORD_KEY, ctl));
    OpenKind(BEAM);
    ROWCOL col = Col(CTBMtbm::ID_SONUNG);
    EXPECT_EQ(table->IsHiddenByIntend(col), code == 0) << code;
    if (code == 1) {
      EXPECT_EQ(table->GetColWidth(col), 100);
    }
  }
  // Hidden, the column is still written and read back with the row.
  T_MCTL_D ctl;
  Get<CClassMctl>()->Get(CClassMctl::RECORD_KEY, ctl);
  ctl.nCodeType = 0;
  ASSERT_TRUE(Get<CClassMctl>()->TR_Modify(CClassMctl::RECORD_KEY, ctl));
  Store(92, [](T_MBTP_D& r) { r.nValue9 = 1; });
  OpenKind(BEAM);
  ROWCOL row = RowOfKey(92);
  EXPECT_EQ(Cell(row, CTBMtbm::ID_SONUNG), Msg("IDS_TB_YES").str());
  ASSERT_TRUE(EditRow(row, CTBMtbm::ID_FRAME, Msg("IDS_TB_BEAMTYPE_LINTEL")));
  EXPECT_EQ(Stored(92).nValue9, 1);
}

TEST_F(MbtpTest, PasteMergesOntoTheStoredRecordsOfTheOverwrittenRows) {
  Load("model_basic.json");
  Store(92, [](T_MBTP_D& r) { r.nValue7 = 7; });
  OpenKind(BEAM);
  ROWCOL row = RowOfKey(92);
  CString text = Msg("IDS_TB_BEAMTYPE_GENERAL") + "\t" + Msg("IDS_TB_YES");
  ASSERT_TRUE(table->PasteRecordsText(text, row, Col(CTBMtbm::ID_FRAME)));
  T_MBTP_D got = Stored(92);
  EXPECT_EQ(got.nCategory, 2);
  EXPECT_EQ(got.nValue7, 7);
  EXPECT_EQ(got.nValue2, 3);
  EXPECT_EQ(got.nValue3, 1);
  // Still a beam type: the row stays.
  EXPECT_EQ(Cell(RowOfKey(92), CTBMtbm::ID_FRAME), Msg("IDS_TB_BEAMTYPE_GENERAL").str());
}

TEST_F(MbtpTest, RowsWithoutAMemberTypeKeyAreNeverAdded) {
  Load("model_basic.json");
  OpenKind(WALL);
  CStringArray texts;
  CArray<int> colMap;
  table->GetColumnMap(colMap);
  texts.SetSize(table->GetColCount() + 1);
  texts[colMap[CTBMtwl::ID_SHEAR]] = Msg("IDS_TB_YES");
  CPtrArray keys, recs;
  ASSERT_TRUE(table->ParseNewRecord(texts, colMap, keys, recs));
  EXPECT_FALSE(table->AddRecords(keys, recs));
  table->FreeParsedRecords(keys, recs);
  EXPECT_EQ(table->GetWarningText(), Msg("IDS_TB_MBTP_NO_NEW_RECORD"));
  EXPECT_EQ(Calls("TR_Add", CClassMbtp::m_nClassID), 0u);
}

TEST_F(MbtpTest, CancelShowsTheStoredSettingsAgain) {
  Load("model_basic.json");
  OpenKind(SLAB);
  ROWCOL row = RowOfKey(94);
  std::string shown = Cell(row, CTBMtsb::ID_SLOPE);
  ASSERT_TRUE(table->SimulateEdit(row, Col(CTBMtsb::ID_SLOPE), Msg("IDS_TB_SLABTYPE_ROOF"), FALSE));
  table->CancelRecordEdit();
  EXPECT_EQ(Cell(RowOfKey(94), CTBMtsb::ID_SLOPE), shown);
  EXPECT_EQ(Calls("TR_Modify", CClassMbtp::m_nClassID), 0u);
}

}  // namespace

// The buffer walk passes over member types of another category: an
// addition, a removal or a change of a record of another category leaves a
// category table's rows as they are, and a record whose category changes
// leaves the table it belonged to.
TEST_F(MbtpTest, BufferEntriesOfAnotherCategoryLeaveTheRowsAlone) {
  Load("model_basic.json");
  OpenKind(COLUMN);  // 91 (member 101) and 98 (member 102)
  const std::vector<std::string> shown = ColumnTexts(CTBMbtpBase::ID_MEMBER);
  ASSERT_EQ(shown, (std::vector<std::string>{"101", "102"}));
  T_MBTP_D beam = Stored(92), column = Stored(91);
  ASSERT_EQ(beam.nCategory, 2);
  T_MBTP_D beamChanged = beam;
  beamChanged.nValue1 = 1;
  // A beam type under a column type's key must not take the column's row.
  T_MBTP_D beamUnder91 = beam;
  CDBHint hint(DB_CDataBase::DB_MODEL);
  CViewBuff* pBuff = DB()->GetViewBuff();
  struct Entry {
    int nCode;
    UINT nKey;
    const T_MBTP_D* pRec;
  };
  const std::vector<std::vector<Entry>> buffers = {
      {{CClassMbtp::UR_MBTP_ADD, 92, &beam}},
      {{CClassMbtp::UR_MBTP_DEL, 92, &beam}},
      {{CClassMbtp::UR_MBTP_MFD, 92, &beamChanged}, {CClassMbtp::UR_MBTP_MFS, 92, &beam}},
      {{CClassMbtp::UR_MBTP_MFD, 91, &beamUnder91}, {CClassMbtp::UR_MBTP_MFS, 92, &beam}},
  };
  for (size_t i = 0; i < buffers.size(); ++i) {
    pBuff->RemoveAll();
    for (const Entry& e : buffers[i]) pBuff->Add(e.nCode, e.nKey, *e.pRec);
    table->UpdateBuffer(&hint);
    EXPECT_EQ(ColumnTexts(CTBMbtpBase::ID_MEMBER), shown) << "buffer " << i;
    EXPECT_EQ(RowOfKey(92), 0u) << "buffer " << i;
  }
  // Column type 91 becomes a beam type: its row goes.
  T_MBTP_D columnToBeam = column;
  columnToBeam.nCategory = 2;
  pBuff->RemoveAll();
  pBuff->Add(CClassMbtp::UR_MBTP_MFD, 91, columnToBeam);
  pBuff->Add(CClassMbtp::UR_MBTP_MFS, 91, column);
  table->UpdateBuffer(&hint);
  EXPECT_EQ(RowOfKey(91), 0u);
  EXPECT_EQ(ColumnTexts(CTBMbtpBase::ID_MEMBER), std::vector<std::string>{"102"});
}
