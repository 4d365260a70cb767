// Initial-force records: the element each type names (a member for truss
// and beam, a general link for type 3), keys the database assigns, the
// records leaving with their member or link, model files and units.
// initial_forces.json: 1 beam on member 2004, 2 truss on brace 2010
// (moments kept), 3 on link 2, 4 beam on member 2003, 5 on link 1 (which
// has property change 1).
#include "CClassInmf.h"
#include "DBTestSupport.h"

namespace {

class InitialForceRecords : public DBFixture {
 protected:
  void SetUp() override { Load("initial_forces.json"); }
  CClassInmf* Inmf() { return Table<CClassInmf>(); }
  static T_INMF_D Force(int type, UINT elem, double n = 1.0) {
    T_INMF_D r;
    r.nType = type;
    r.nElemK = elem;
    r.dForce[0] = r.dForce[6] = n;
    return r;
  }
  std::string Refusal() { return db->GetTransactionLog().back().strRefusal; }
};

TEST_F(InitialForceRecords, FileGivesEveryFieldAndTheElementsRecords) {
  T_INMF_D r;
  ASSERT_TRUE(Inmf()->Get(2, r));
  EXPECT_EQ(r.nType, INMF_TRUSS);
  EXPECT_EQ(r.nElemK, 2010u);
  EXPECT_EQ(r.dForce[4], 2.5);
  EXPECT_EQ(r.dForce[11], -1.5);
  EXPECT_EQ(Inmf()->GetKeysOfMemb(2004), (std::vector<UINT>{1}));
  EXPECT_EQ(Inmf()->GetKeysOfLink(2), (std::vector<UINT>{3}));
  // Link 1 and member 1 are different elements.
  EXPECT_TRUE(Inmf()->GetKeysOfMemb(1).empty());
  CDataBase again;
  CString err;
  ASSERT_TRUE(CModelFile::Read(Snapshot(), again, nullptr, err)) << err.str();
  EXPECT_EQ(CModelFile::Write(again, nullptr), Snapshot());
}

TEST_F(InitialForceRecords, ForcesAndMomentsFollowTheUnits) {
  doc.ChangeUnit(0, 2);   // N and mm
  T_INMF_D r;
  ASSERT_TRUE(Inmf()->Get(1, r));
  EXPECT_NEAR(r.dForce[0], 1.0e4, 1e-9);   // 10 kN
  EXPECT_NEAR(r.dForce[3], 5.0e5, 1e-6);   // 0.5 kN*m
  EXPECT_NEAR(r.dForce[6], -1.0e4, 1e-9);  // end j as end i
  EXPECT_NEAR(r.dForce[11], -4.0e6, 1e-6);
}

TEST_F(InitialForceRecords, KeylessAddsTakeTheNextKeysAndOneElementMayHaveSeveral) {
  ASSERT_TRUE(Inmf()->TR_Add(Force(INMF_BEAM, 2004), 0));
  ASSERT_TRUE(Inmf()->TR_Add(Force(INMF_TRUSS, 2004), 0));   // any member type
  EXPECT_EQ(Inmf()->GetKeysOfMemb(2004), (std::vector<UINT>{1, 6, 7}));
}

// Each type names its own table; a code outside 1 to 3 names nothing.
TEST_F(InitialForceRecords, AnElementOfTheWrongTableOrAnUnknownTypeIsRefusedWithThePlaceNamed) {
  const std::string before = Snapshot();
  struct Case {
    int type;
    UINT elem;
    const char* why;
  } cases[] = {{INMF_TRUSS, 9999, "elem: names missing member 9999"},
               {INMF_BEAM, 0, "elem: names missing member 0"},
               {INMF_BEAM, 2, "elem: names missing member 2"},   // a link's key
               {INMF_NLNK, 2004, "elem: names missing general link 2004"},
               {INMF_NLNK, 0, "elem: names missing general link 0"},
               {-1, 0, "type: -1 is not 1, 2 or 3"},
               {4, 2004, "type: 4 is not 1, 2 or 3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_FALSE(Inmf()->TR_Add(Force(c.type, c.elem), 0));
    EXPECT_NE(Refusal().find(c.why), std::string::npos) << Refusal();
  }
  T_INMF_D r;
  ASSERT_TRUE(Inmf()->Get(3, r));
  r.nType = INMF_BEAM;   // link 2's key as a member: none
  EXPECT_FALSE(Inmf()->TR_Modify(3, r));
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(InitialForceRecords, DeletingMembersTakesTheirTrussAndBeamRecords) {
  CArray<UINT, UINT> keys;
  keys.Add(2010);
  keys.Add(2003);
  ASSERT_TRUE(Table<CClassMemb>()->TR_Del(keys));
  const std::vector<Entry> entries = BufferEntries(db->GetViewBuff());
  // The members first, the forces last, member by member.
  ASSERT_GE(entries.size(), 4u);
  EXPECT_EQ(entries[0], Entry(CClassMemb::UR_MEMB_DEL, 2010));
  EXPECT_EQ(std::vector<Entry>(entries.end() - 2, entries.end()),
            (std::vector<Entry>{{CClassInmf::UR_INMF_DEL, 2}, {CClassInmf::UR_INMF_DEL, 4}}));
  EXPECT_EQ(view.hints.size(), 1u);
  EXPECT_EQ(Inmf()->GetCount(), 3);
}

TEST_F(InitialForceRecords, DeletingGeneralLinksTakesTheirRecordsAfterTheirChanges) {
  ASSERT_TRUE(Table<CClassNlnk>()->TR_Del(1));
  EXPECT_EQ(BufferEntries(db->GetViewBuff()),
            (std::vector<Entry>{{CClassNlnk::UR_NLNK_DEL, 1}, {CClassCglp::UR_CGLP_DEL, 1}, {CClassInmf::UR_INMF_DEL, 5}}));
  EXPECT_TRUE(Inmf()->Exist(3));
}

TEST_F(InitialForceRecords, AMemberOrLinkARecordNamesKeepsItsKey) {
  T_MEMB_D m;
  ASSERT_TRUE(Table<CClassMemb>()->Get(2004, m));
  EXPECT_FALSE(Table<CClassMemb>()->TR_Modify(2004, 2999, m));
  EXPECT_EQ(Refusal().rfind("key in use", 0), 0u) << Refusal();
  T_NLNK_D l;
  ASSERT_TRUE(Table<CClassNlnk>()->Get(2, l));
  EXPECT_FALSE(Table<CClassNlnk>()->TR_Modify(2, 9, l));
  EXPECT_EQ(Refusal().rfind("key in use", 0), 0u) << Refusal();
}

TEST_F(InitialForceRecords, AFileWhoseRecordNamesAMissingElementOrTypeIsRefused) {
  struct Case {
    const char* record;
    const char* why;
  } cases[] = {{"{\"key\": 4, \"type\": 1, \"elem\": 12}", "inmf (key 4).elem: names missing member 12"},
               {"{\"key\": 4, \"type\": 3, \"elem\": 12}", "inmf (key 4).elem: names missing general link 12"},
               {"{\"key\": 4, \"type\": 7, \"elem\": 12}", "inmf (key 4).type: 7 is not 1, 2 or 3"}};
  for (const Case& c : cases) {
    CDataBase fresh;
    CString err;
    EXPECT_FALSE(CModelFile::Read(Wrap(std::string(", \"inmf\": [") + c.record + "]"), fresh, nullptr, err));
    EXPECT_NE(err.str().find(c.why), std::string::npos) << err.str();
  }
}

}  // namespace
