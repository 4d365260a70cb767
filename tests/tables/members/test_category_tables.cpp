// The nine member-category tables: membership and moves between them,
// tracer mode, the slab and stair cells, the material refresh after a story
// change, and edits that keep what the table does not show.
#include "CClassStor.h"
#include "CMsgDll.h"
#include "tables/model/nodes_members/CTBMbbm.h"
#include "tables/model/nodes_members/CTBMbbr.h"
#include "tables/model/nodes_members/CTBMbcl.h"
#include "tables/model/nodes_members/CTBMbln.h"
#include "tables/model/nodes_members/CTBMbos.h"
#include "tables/model/nodes_members/CTBMbsb.h"
#include "tables/model/nodes_members/CTBMbsl.h"
#include "tables/model/nodes_members/CTBMbst.h"
#include "tables/model/nodes_members/CTBMbwl.h"
#include "MembersFixture.h"

namespace {

class CategoryTables : public MembersTest {
 public:
  struct Named {
    std::string name;
    CTBMembTableBase* t;
  };
  std::vector<Named> OpenAll() {
    return {{"column", &Open<CTBMbcl>()}, {"beam", &Open<CTBMbbm>()}, {"sub-beam", &Open<CTBMbsb>()},
            {"wall", &Open<CTBMbwl>()},   {"slab", &Open<CTBMbsl>()}, {"stair", &Open<CTBMbst>()},
            {"brace", &Open<CTBMbbr>()},  {"line", &Open<CTBMbln>()}, {"opening slab", &Open<CTBMbos>()}};
  }
  // The names of the open tables that show the member.
  static std::vector<std::string> TablesOf(const std::vector<Named>& all, UINT nKey) {
    std::vector<std::string> v;
    for (const Named& n : all)
      if (n.t->FindRowOfKey(nKey)) v.push_back(n.name);
    return v;
  }
  static bool InNumberOrder(CTBMembTableBase& t) {
    for (ROWCOL r = 2; r <= t.GetRecordRowCount(); ++r)
      if (std::atoi(Cell(t, r - 1, 1).c_str()) >= std::atoi(Cell(t, r, 1).c_str())) return false;
    return true;
  }
  using V = std::vector<UINT>;
};

TEST_F(CategoryTables, EachMemberIsInItsCategoryAndMovesWithItsTypeInOneUpdate) {
  auto all = OpenAll();
  const std::vector<std::pair<std::string, V>> rows = {{"column", {2001, 2002, 2019}},
                                                       {"beam", {2003, 2004, 2008, 2020}},
                                                       {"sub-beam", {2009}},
                                                       {"wall", {2005, 2006, 2007}},
                                                       {"slab", {2013, 2014, 2031, 2032, 2033, 2034, 2035}},
                                                       {"stair", {2016, 2017}},
                                                       {"brace", {2010}},
                                                       {"line", {2018}},
                                                       {"opening slab", {2015}}};
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(Keys(*all[i].t), rows[i].second) << rows[i].first;

  struct Move {
    const char* pszWhat;
    UINT nKey;
    std::function<void(T_MEMB_D&)> change;
    std::vector<std::string> tables;
  };
  const Move moves[] = {
      {"beam into column", 2003, [](T_MEMB_D& r) { r.nType = MT_COLUMN; }, {"column"}},
      {"slab into stair", 2013, [](T_MEMB_D& r) { r.nSubType = 1; }, {"stair"}},
      {"slab into wall", 2014, [](T_MEMB_D& r) { r.nType = MT_WALL; }, {"wall"}},
      {"wall into slab", 2006, [](T_MEMB_D& r) { r.nType = MT_SLAB; }, {"slab"}},
      {"line into brace", 2018, [](T_MEMB_D& r) { r.nType = MT_BRACE; }, {"brace"}},
      {"column keeps its row", 2001, [](T_MEMB_D& r) { r.nMatlK = 52; }, {"column"}},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.pszWhat);
    ASSERT_TRUE(Change(m.nKey, m.change));
    EXPECT_EQ(TablesOf(all, m.nKey), m.tables);
    for (const Named& n : all) EXPECT_TRUE(InNumberOrder(*n.t)) << n.name;
  }
  EXPECT_EQ(CellOf(*all[0].t, 2001, CTBMbcl::ID_MATL), "52");
}

TEST_F(CategoryTables, InADetailViewAChangedMemberTheModelViewHidesLeavesTheTable) {
  CTBMbbm& beam = Open<CTBMbbm>(2);
  CArray<UINT, UINT> shown;
  shown.Add(2004);
  doc->GetMDBCtrl()->GetModelDB()->GetViewCtrl()->SetShownMembs(shown);
  ASSERT_TRUE(Change(2003, [](T_MEMB_D& r) { r.dBeta = 10.0; }));
  ASSERT_TRUE(Change(2004, [](T_MEMB_D& r) { r.dBeta = 20.0; }));
  EXPECT_EQ(Keys(beam), (V{2004, 2008, 2020}));
  EXPECT_EQ(CellOf(beam, 2004, CTBMbbm::ID_BETA), "20");
}

TEST_F(CategoryTables, TracerShowsOnlyTracedMembersMarksTheItemAndClearsTheFlag) {
  struct Case {
    const char* pszWhat;
    std::function<CTBMembCategory&()> open;
    int nCheckItem;
    V traced;
    V rows;
    int nMarkedColID;  // -1: nothing red
    bool bEndsTracerMode;
    bool bClearsFlag;
  };
  const Case cases[] = {
      {"beam material",
       [&]() -> CTBMembCategory& { return Open<CTBMbbm>(); },
       20,
       {2003, 2010},
       {2003},
       CTBMbbm::ID_MATL,
       true,
       true},
      {"slab thickness",
       [&]() -> CTBMembCategory& { return Open<CTBMbsl>(); },
       31,
       {2014, 2031, 2003},
       {2014, 2031},
       CTBMbsl::ID_THIK,
       true,
       true},
      {"stair thickness",
       [&]() -> CTBMembCategory& { return Open<CTBMbst>(); },
       31,
       {2016},
       {2016},
       CTBMbst::ID_THIK,
       true,
       true},
      {"wall, another table's item",
       [&]() -> CTBMembCategory& { return Open<CTBMbwl>(); },
       21,
       {2005},
       {2005},
       -1,
       true,
       true},
      {"column, nothing traced", [&]() -> CTBMembCategory& { return Open<CTBMbcl>(); }, 21, {}, {}, -1, true, true},
      {"line", [&]() -> CTBMembCategory& { return Open<CTBMbln>(); }, 18, {2018}, {2018}, -1, true, true},
      {"opening slab", [&]() -> CTBMembCategory& { return Open<CTBMbos>(); }, 18, {2015}, {2015}, -1, false, false},
  };
  CCheckerCtrl* pChk = doc->GetChekCtrl();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pszWhat);
    pChk->ClearTraced();
    for (UINT k : c.traced) pChk->AddTracedMemb(k);
    pChk->SetTracerFlag(1);
    doc->StartTracerMode();
    doc->SetCheckMode(c.nCheckItem);
    CTBMembCategory& t = c.open();
    EXPECT_EQ(Keys(t), c.rows);
    EXPECT_EQ(doc->IsTracerMode(), !c.bEndsTracerMode);
    for (ROWCOL r = 1; r <= t.GetRecordRowCount(); ++r)
      for (int id = 1; id < t.GetColInfoCount(); ++id)
        EXPECT_EQ(t.LookupStyleRowCol(r, Col(t, id)).GetTextColor() == RGB(255, 0, 0), id == c.nMarkedColID)
            << "row " << r << " column " << id;
    // A refill (new units) narrows again while the flag lasts.
    t.UnitChanged();
    EXPECT_EQ(Keys(t), c.rows);
    Close();
    EXPECT_EQ(pChk->GetTracerFlag(), c.bClearsFlag ? 0 : 1);
  }
}

TEST_F(CategoryTables, SlabTypeFromPlanLoadAngleForOneWayAndStairThickness) {
  CTBMbsl& slab = Open<CTBMbsl>();
  CTBMbst& stair = Open<CTBMbst>();
  struct Case {
    UINT nKey;
    const char* pszSlabTypeKey;  // null: empty cell
    bool bAngle;
  };
  // Slabs of type 0 on stories whose plans have slab codes 1 to 5, one on a
  // story without plan, one with its own type.
  const Case cases[] = {{2013, "IDS_TB_Diaphragm", false},    {2031, "IDS_TB_Diaphragm", false},
                        {2032, "IDS_TB_Membrane", false},     {2033, "IDS_TB_Plate", false},
                        {2034, "IDS_TB_PlateBending", false}, {2035, nullptr, false},
                        {2014, "IDS_TB_Plate", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nKey);
    EXPECT_EQ(CellOf(slab, c.nKey, CTBMbsl::ID_SLAB_TYPE),
              c.pszSlabTypeKey ? CMsgDll::LoadStr(c.pszSlabTypeKey).str() : "");
    EXPECT_EQ(Style(slab, c.nKey, CTBMbsl::ID_LOAD_ANGLE).GetEnabled(), c.bAngle);
  }
  EXPECT_EQ(CellOf(stair, 2016, CTBMbst::ID_TRANS_THIK), "0.235");  // 0.15 and its increment 0.085
  EXPECT_EQ(CellOf(stair, 2017, CTBMbst::ID_TRANS_THIK), "-");      // a landing
  EXPECT_EQ(CellOf(stair, 2016, CTBMbst::ID_SLAB_TYPE), CMsgDll::LoadStr("IDS_TB_Diaphragm").str());

  // Choosing one-way enables the angle at once; a cancelled edit takes it
  // back; saving stores it, and the slab type the row shows.
  ROWCOL r = slab.FindRowOfKey(2032);
  ASSERT_TRUE(slab.SimulateEdit(r, Col(slab, CTBMbsl::ID_LOADING_TYPE), CMsgDll::LoadStr("IDS_TB_One_way")));
  EXPECT_TRUE(Style(slab, 2032, CTBMbsl::ID_LOAD_ANGLE).GetEnabled());
  slab.CancelRecordEdit();
  EXPECT_EQ(CellOf(slab, 2032, CTBMbsl::ID_LOADING_TYPE), CMsgDll::LoadStr("IDS_TB_Two_way").str());
  EXPECT_FALSE(Style(slab, 2032, CTBMbsl::ID_LOAD_ANGLE).GetEnabled());

  ASSERT_TRUE(slab.SimulateEdit(r, Col(slab, CTBMbsl::ID_LOADING_TYPE), CMsgDll::LoadStr("IDS_TB_One_way")));
  EXPECT_TRUE(Style(slab, 2032, CTBMbsl::ID_LOAD_ANGLE).GetEnabled());
  ASSERT_TRUE(slab.SimulateEdit(r, Col(slab, CTBMbsl::ID_LOAD_ANGLE), "20"));
  ASSERT_TRUE(slab.CommitRecordEdit());
  EXPECT_EQ(Stored(2032).nLoadingType, 0);
  EXPECT_EQ(Stored(2032).dLoadAngle, 20.0);
  EXPECT_EQ(Stored(2032).nSlabType, 0);  // still defined in plan: its cell was not changed
  EXPECT_TRUE(Style(slab, 2032, CTBMbsl::ID_LOAD_ANGLE).GetEnabled());

  // The empty slab type of a slab whose story has no plan names no item:
  // an edit keeps the stored type.
  r = slab.FindRowOfKey(2035);
  ASSERT_TRUE(slab.SimulateEdit(r, Col(slab, CTBMbsl::ID_THIK), "73"));
  ASSERT_TRUE(slab.CommitRecordEdit());
  EXPECT_EQ(Stored(2035).nPropK, 73u);
  EXPECT_EQ(Stored(2035).nSlabType, 0);
  EXPECT_EQ(Stored(2035).nLoadingType, 1);
}

TEST_F(CategoryTables, StoryChangeWritesEachMembersMaterialIntoItsOwnRow) {
  CTBMbsb& sub = Open<CTBMbsb>();  // one row: sub-beam 2009 on 2F
  CTBMbbm& beam = Open<CTBMbbm>();
  CTBSortInfoArray desc;
  desc.Add(CTBSortInfo(CTBMbbm::ID_NO, 0, 1));
  ASSERT_TRUE(beam.SortTable(desc));
  ASSERT_EQ(Keys(beam), (V{2020, 2008, 2004, 2003}));

  CClassStor* pStor = doc->GetMDBCtrl()->GetModelDB()->Get<CClassStor>();
  T_STOR_D s;
  ASSERT_TRUE(pStor->Get(33, s));
  s.nBeamMatlK = 53;
  ASSERT_TRUE(pStor->TR_Modify(33, 33, s));

  EXPECT_EQ(CellOf(sub, 2009, CTBMbsb::ID_MATL), "53");
  const std::pair<UINT, const char*> expect[] = {{2020, "54"}, {2008, "53"}, {2004, "51"}, {2003, "51"}};
  for (auto [key, matl] : expect) EXPECT_EQ(CellOf(beam, key, CTBMbbm::ID_MATL), matl) << key;

  // Saving a row whose material cell still shows the applied material keeps
  // the member's own.
  ROWCOL r = beam.FindRowOfKey(2008);
  ASSERT_TRUE(beam.SimulateEdit(r, Col(beam, CTBMbbm::ID_BETA), "30"));
  ASSERT_TRUE(beam.CommitRecordEdit());
  EXPECT_EQ(Stored(2008).nMatlK, 52u);
  EXPECT_EQ(Stored(2008).dBeta, 30.0);
}

TEST_F(CategoryTables, BraceFlagsExcludeEachOther) {
  CTBMbbr& t = Open<CTBMbbr>();
  CheckBraceInterlock(*this, t, CTBMbbr::ID_CONSIDER_BENDING, CTBMbbr::ID_TENSION_ONLY, CTBMbbr::ID_DIVIDE_FRAME);
}

TEST_F(CategoryTables, PasteChangesOnlyEditedFieldsAndDeleteRemovesMembers) {
  CTBMbwl& wall = Open<CTBMbwl>();
  const T_MEMB_D before6 = Stored(2006), before7 = Stored(2007);
  ROWCOL r = wall.FindRowOfKey(2006);
  ASSERT_EQ(wall.FindRowOfKey(2007), r + 1);
  // Member number and connectivity texts in the paste are not taken.
  ASSERT_TRUE(wall.PasteRecordsText("999\tX\t53\t72\n998\tY\tC40\t72", r, Col(wall, CTBMbwl::ID_NO)))
      << wall.GetWarningText().str();
  EXPECT_EQ(ChangedFields(before6, Stored(2006)), (std::set<std::string>{"matlKey", "propKey"}));
  EXPECT_EQ(ChangedFields(before7, Stored(2007)), (std::set<std::string>{"matlKey", "propKey"}));
  EXPECT_EQ(Stored(2006).nMatlK, 53u);
  EXPECT_EQ(Stored(2007).nMatlK, 52u);  // looked up by name

  // Connectivity: keys naming no node are left out in the line table, every
  // key is written in the column table.
  // (A member keeps as many real nodes as its type needs.)
  ASSERT_TRUE(Change(2018, [](T_MEMB_D& m) {
    m.aNodeK.RemoveAll();
    m.aNodeK.Add(DB_NO_NODE);
    m.aNodeK.Add(1013);
    m.aNodeK.Add(1016);
  }));
  ASSERT_TRUE(Change(2001, [](T_MEMB_D& m) { m.aNodeK.InsertAt(1, DB_NO_NODE); }));
  CTBMbln& line = Open<CTBMbln>();
  CTBMbcl& col = Open<CTBMbcl>();
  EXPECT_EQ(CellOf(line, 2018, CTBMbln::ID_CONNECT), "13 16");
  EXPECT_EQ(CellOf(col, 2001, CTBMbcl::ID_CONNECT), "1 0 7");

  // The line table edits nothing, but deleting its row deletes the member.
  for (int id = 1; id < CTBMbln::ID_COUNT; ++id) EXPECT_TRUE(line.IsReadOnlyRowCol(1, Col(line, id))) << id;
  CRowColArray rows;
  rows.Add(line.FindRowOfKey(2018));
  ASSERT_TRUE(line.DeleteRowsByKey(rows));
  EXPECT_FALSE(Memb().Find(2018));
  EXPECT_EQ(line.GetRecordRowCount(), 0u);
}

}  // namespace
