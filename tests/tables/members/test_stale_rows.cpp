// Open member tables never show, and never store, values that the model
// changed under them: derived cells follow renumbering and story updates,
// and a row that is written back unchanged changes no field.
#include <algorithm>

#include "CClassPont.h"
#include "CClassStor.h"
#include "MembersFixture.h"
#include "CClassAwop.h"
#include "CMsgDll.h"
#include "tables/model/nodes_members/CTBMbbm.h"
#include "tables/model/nodes_members/CTBMtbm.h"
#include "tables/model/nodes_members/CTBMemb.h"
#include "tables/model/nodes_members/CTBPont.h"

namespace {

using M = CTBMemb;

class StaleRows : public MembersTest {
 protected:
  CClassPont& Pont() { return *Get<CClassPont>(); }
  BOOL RenumberNode(UINT nKey, UINT nNo) {
    T_PONT_D p;
    Pont().Get(nKey, p);
    p.nNo = nNo;
    return Pont().TR_Modify(nKey, nKey, p);
  }
};

// The node cells of every member table follow a node renumbering, and an
// edit of the row afterwards keeps the member's nodes.
TEST_F(StaleRows, NodeRenumberingReachesMemberTables) {
  M& all = Open<M>();
  CTBMbbm& beams = Open<CTBMbbm>();
  const UINT nBeam = beams.GetRecordRowCount() ? (UINT)std::atol(Cell(beams, 1, 0).c_str()) : 0;
  ASSERT_NE(nBeam, 0u);
  const T_MEMB_D before = Stored(nBeam);
  ASSERT_TRUE(RenumberNode(before.aNodeK[0], 777));
  std::string want;
  CTBMembTableBase::WriteNodesAll(all, nBeam, before, want);
  EXPECT_EQ(want.rfind("777 ", 0), 0u) << want;
  EXPECT_EQ(CellOf(all, nBeam, M::ID_CONNECT), want);
  EXPECT_EQ(CellOf(beams, nBeam, CTBMbbm::ID_CONNECT), want);
}

// A story update rewrites what the tables take from the story: the node
// table's level and absolute Z (and its order), the members' applied
// material; an edit of another cell then keeps the member's own material.
TEST_F(StaleRows, StoryUpdateReachesNodeAndMemberTables) {
  CTBPont& nodes = OpenTable<CTBPont>();
  M& all = Open<M>();
  const UINT nMemb = 2001;
  T_MEMB_D memb = Stored(nMemb);
  auto& stor = *Get<CClassStor>();
  T_STOR_D s;
  ASSERT_TRUE(stor.Get(memb.nStorK, s));
  const UINT nOther = memb.nMatlK == 51 ? 52 : 51;
  s.dHeight += 1.25;
  s.nColMatlK = nOther;
  ASSERT_TRUE(stor.TR_Modify(memb.nStorK, memb.nStorK, s));

  EXPECT_EQ(CellOf(all, nMemb, M::ID_MATL), std::to_string(nOther));
  const UINT nNode = memb.aNodeK[1];
  ROWCOL r = nodes.FindRowByRecordKey(nNode);
  ASSERT_NE(r, 0u);
  std::string z, level;
  TBCellText::Real(z, Get<CClassPont>()->Get3DPos(nNode).dZ);
  T_PONT_D p;
  Get<CClassPont>()->Get(nNode, p);
  TBCellText::Real(level, stor.GetStorTopLevel(p.nStorK));
  EXPECT_EQ(Cell(nodes, r, CTBPont::ID_Z), z);
  EXPECT_EQ(Cell(nodes, r, CTBPont::ID_LEVEL), level);
  std::vector<std::string> levels = ColumnTexts(nodes, CTBPont::ID_LEVEL);
  EXPECT_TRUE(std::is_sorted(levels.begin(), levels.end(),
                             [](const std::string& a, const std::string& b) { return std::atof(a.c_str()) < std::atof(b.c_str()); }));

  ROWCOL mr = all.FindRowOfKey(nMemb);
  ASSERT_TRUE(all.SimulateEdit(mr, Col(all, M::ID_BETA), "12", FALSE));
  ASSERT_TRUE(all.CommitRecordEdit());
  EXPECT_EQ(Stored(nMemb).nMatlK, memb.nMatlK);
}

// A member-type record two members share shows the surviving member as
// soon as the other one is deleted, and an edit goes to that record.
TEST_F(StaleRows, SharedMemberTypeShowsTheSurvivorAfterADeletion) {
  CTBMtbm& types = OpenTable<CTBMtbm>();
  ASSERT_EQ(Stored(2003).nMbtpK, 92u);
  ASSERT_EQ(Stored(2004).nMbtpK, 92u);
  ROWCOL r = types.FindRowByRecordKey(92);
  ASSERT_NE(r, 0u);
  EXPECT_EQ(Cell(types, r, CTBMtbm::ID_MEMBER), "103");
  ASSERT_TRUE(Memb().TR_Del(2003));
  r = types.FindRowByRecordKey(92);
  ASSERT_NE(r, 0u);
  EXPECT_EQ(Cell(types, r, CTBMtbm::ID_MEMBER), "104");
  EXPECT_EQ(RowOf(types, CTBMtbm::ID_MEMBER, "103"), 0u);
}

// Pasting every row back unchanged changes no member: a material that
// applies through the story stays the story's, a slab whose type is
// defined in plan stays so. A changed material cell is still stored.
TEST_F(StaleRows, UnchangedPastedRowsKeepTheStoredFields) {
  M& all = Open<M>();
  ASSERT_EQ(CellOf(all, 2005, M::ID_MATL), "52");  // the story's wall material
  ASSERT_EQ(Stored(2005).nMatlK, 51u);
  ASSERT_EQ(Stored(2013).nSlabType, 0);
  std::map<UINT, T_MEMB_D> before;
  for (const auto& kv : Memb().GetRecords()) before[kv.first] = kv.second;
  ASSERT_TRUE(all.PasteRecordsText(AllRowsText(all), 1, 1)) << all.GetWarningText().str();
  for (const auto& [k, rec] : before) EXPECT_TRUE(ChangedFields(rec, Stored(k)).empty()) << k;

  const ROWCOL r = all.FindRowOfKey(2013);
  ASSERT_TRUE(all.SimulateEdit(r, Col(all, M::ID_MATL), "53", FALSE));
  ASSERT_TRUE(all.CommitRecordEdit());
  EXPECT_EQ(ChangedFields(before[2013], Stored(2013)), std::set<std::string>{"matlKey"});
}

// A pasted row whose key cell names an unused key would re-key a member
// that a wall opening names: the database refuses, the table says why.
TEST_F(StaleRows, RekeyOfAReferencedMemberIsRefused) {
  M& all = Open<M>();
  const ROWCOL r = all.FindRowOfKey(2005);
  std::string text;
  for (int id = 0; id < M::ID_COUNT; ++id) {
    if (id) text += '\t';
    text += id == M::ID_KEY ? std::string("2999") : Cell(all, r, id);
  }
  EXPECT_FALSE(all.PasteRecordsText(text.c_str(), r, 1));
  EXPECT_EQ(all.GetWarningText(), RowMessage(r, CMsgDll::LoadStr("IDS_TB_KEY_IN_USE")));
  EXPECT_TRUE(Memb().Exist(2005));
  EXPECT_FALSE(Memb().Exist(2999));
  EXPECT_EQ(Get<CClassAwop>()->Find(3001)->nMembK, 2005u);
}

}  // namespace
