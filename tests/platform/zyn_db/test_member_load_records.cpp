// Line and column load records: the subsets by member kind, the checks of
// every transaction and file, the loads leaving with their member, the kind
// a loaded member keeps, and P converted by its load type. Fixture
// member_loads.json: beams 301 (201), 302 (205), 303 (204), 341 (201);
// column 311; member 312 of type 207; wall 321; line element 331; cases
// 1 DL, 2 LL, 3 WX, 4 EX; line loads 1 (302), 2 (301), 3 (303), 4 and 5
// (321), 6 (331), 7 (301); column loads 1, 2 (311), 3 (312).
#include "DBTestSupport.h"

namespace {

class MemberLoadRecords : public DBFixture {
 protected:
  void SetUp() override { Load("member_loads.json"); }
  using DBFixture::Load;
  CClassLnld* Lnld() { return Table<CClassLnld>(); }
  CClassCmld* Cmld() { return Table<CClassCmld>(); }
  static T_LNLD_D Line(UINT memb, UINT stld = 1, int type = 3, int dir = 6) {
    T_LNLD_D r;
    r.nMembK = memb;
    r.nStldK = stld;
    r.nLoadType = type;
    r.nDirection = dir;
    r.dP[0] = -1.0;
    return r;
  }
  // The keys of a subset as its iteration gives them.
  std::vector<UINT> Walk(int nKind) {
    std::vector<UINT> keys;
    T_LNLD_D rec;
    UINT k = 0;
    for (POSITION pos = Lnld()->SubsetStart(nKind); pos;)
      if (Lnld()->SubsetNext(nKind, pos, k, rec)) keys.push_back(k);
    return keys;
  }
  std::string LastRefusal() { return db->GetTransactionLog().back().strRefusal; }
};

TEST_F(MemberLoadRecords, EachSubsetListsItsKindInKeyOrderAndFollowsAddsAndDeletes) {
  EXPECT_EQ(Walk(LK_BEAM), (std::vector<UINT>{1, 2, 3, 7}));  // sub-beam and transfer girder included
  EXPECT_EQ(Walk(LK_LINE), (std::vector<UINT>{6}));
  EXPECT_EQ(Walk(LK_WALL), (std::vector<UINT>{4, 5}));
  EXPECT_EQ(Lnld()->GetCount_beam(), 4);
  T_LNLD_D rec;
  POSITION pos = Lnld()->GetStartData_wall();
  UINT k = 0;
  ASSERT_TRUE(Lnld()->GetNextData_wall(pos, k, rec));
  EXPECT_EQ(k, 4u);
  EXPECT_EQ(rec.nDirection, 1);

  ASSERT_TRUE(Lnld()->TR_Add(Line(341)));
  ASSERT_TRUE(Lnld()->TR_Add(Line(312)));   // type 207 is a line element's kind
  EXPECT_EQ(Walk(LK_BEAM), (std::vector<UINT>{1, 2, 3, 7, 8}));
  EXPECT_EQ(Walk(LK_LINE), (std::vector<UINT>{6, 9}));
  ASSERT_TRUE(Lnld()->TR_Del(2));
  EXPECT_EQ(Walk(LK_BEAM), (std::vector<UINT>{1, 3, 7, 8}));
  EXPECT_EQ(Lnld()->KindOfLoad(9), LK_LINE);
  EXPECT_EQ(Lnld()->GetKeysOfMemb(301), (std::vector<UINT>{7}));
  EXPECT_EQ(Lnld()->GetKeysOfCase(1), (std::vector<UINT>{3, 5, 6, 8, 9}));
}

TEST_F(MemberLoadRecords, ARecordNamingNothingOrHoldingAnUnknownCodeIsRefused) {
  const std::string before = Snapshot();
  struct Case {
    T_LNLD_D rec;
    const char* why;
  } cases[] = {{Line(999), "memb: names missing member 999"},
               {Line(0), "memb: names missing member 0"},
               {Line(301, 77), "stldKey: names missing load case 77"},
               {Line(311), "is no beam, line element or wall"},
               {Line(301, 1, 5), "loadType: 5 is not a load type"},
               {Line(301, 1, -1), "loadType: -1 is not a load type"},
               {Line(301, 1, 3, 0), "direction: 0 is not a direction"},
               {Line(301, 1, 3, 7), "direction: 7 is not a direction"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_FALSE(Lnld()->TR_Add(c.rec));
    EXPECT_NE(LastRefusal().find(c.why), std::string::npos) << LastRefusal();
  }
  // A column load takes any member; its codes are checked all the same.
  T_CMLD_D col;
  col.nMembK = 301;
  col.nDirection = 9;
  EXPECT_FALSE(Cmld()->TR_Add(col));
  EXPECT_EQ(Snapshot(), before);
  col.nDirection = 1;
  EXPECT_TRUE(Cmld()->TR_Add(col));
  // Case 0 is no case, and allowed.
  EXPECT_TRUE(Lnld()->TR_Add(Line(301, 0)));
}

TEST_F(MemberLoadRecords, AFileWhoseLoadNamesAColumnOrAnUnknownCodeIsRefused) {
  const std::string nodes =
      ", \"pont\": [{\"key\": 1, \"no\": 1}, {\"key\": 2, \"no\": 2, \"x\": 3.0}]"
      ", \"memb\": [{\"key\": 5, \"type\": 101, \"no\": 5, \"nodes\": [1, 2]}]";
  const struct {
    const char* array;
    const char* why;
  } cases[] = {{", \"lnld\": [{\"key\": 4, \"memb\": 5, \"loadType\": 1, \"direction\": 1}]",
                "lnld (key 4).memb: member 5 of type 101 is no beam"},
               {", \"cmld\": [{\"key\": 2, \"memb\": 5, \"loadType\": 1, \"direction\": 8}]",
                "cmld (key 2).direction: 8 is not a direction"},
               {", \"cmld\": [{\"key\": 3, \"memb\": 6, \"loadType\": 1, \"direction\": 1}]",
                "cmld (key 3).memb: names missing member 6"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    CDataBase fresh;
    CString err;
    EXPECT_FALSE(CModelFile::Read(Wrap(nodes + c.array), fresh, nullptr, err));
    EXPECT_NE(err.str().find(c.why), std::string::npos) << err.str();
  }
}

TEST_F(MemberLoadRecords, DeletingMembersTakesTheirLineAndColumnLoadsInOneBuffer) {
  CArray<UINT, UINT> keys;
  keys.Add(301);
  keys.Add(311);
  ASSERT_TRUE(Table<CClassMemb>()->TR_Del(keys));
  EXPECT_EQ(BufferEntries(db->GetViewBuff()),
            (std::vector<Entry>{{CClassMemb::UR_MEMB_DEL, 301},
                                {CClassMemb::UR_MEMB_DEL, 311},
                                {CClassLnld::UR_LNLD_DEL, 2},
                                {CClassLnld::UR_LNLD_DEL, 7},
                                {CClassCmld::UR_CMLD_DEL, 1},
                                {CClassCmld::UR_CMLD_DEL, 2}}));
  EXPECT_EQ(Walk(LK_BEAM), (std::vector<UINT>{1, 3}));
  EXPECT_EQ(Cmld()->GetCount(), 1);
}

TEST_F(MemberLoadRecords, ALoadedMemberKeepsItsKindAndItsKey) {
  T_MEMB_D m;
  ASSERT_TRUE(Table<CClassMemb>()->Get(301, m));
  m.nType = MT_WALL;
  const std::string before = Snapshot();
  EXPECT_FALSE(Table<CClassMemb>()->TR_Modify(301, m));
  EXPECT_NE(LastRefusal().find("memb (key 301): type 201 cannot become 202 while lnld (key 2) loads it"),
            std::string::npos)
      << LastRefusal();
  EXPECT_EQ(Snapshot(), before);
  // Within its kind (a beam becoming a transfer girder) it may change.
  m.nType = MT_TRANSFER;
  EXPECT_TRUE(Table<CClassMemb>()->TR_Modify(301, m));
  EXPECT_EQ(Lnld()->KindOfLoad(2), LK_BEAM);
  // A beam without line loads may become a wall; a column with column
  // loads may change its type (the column table takes what it is given).
  ASSERT_TRUE(Table<CClassMemb>()->Get(341, m));
  m.nType = MT_WALL;
  EXPECT_TRUE(Table<CClassMemb>()->TR_Modify(341, m));
  ASSERT_TRUE(Table<CClassMemb>()->Get(311, m));
  EXPECT_FALSE(Table<CClassMemb>()->TR_Modify(311, 900, m));
  EXPECT_NE(LastRefusal().find("key in use: cmld (key 1).memb names member 311"), std::string::npos) << LastRefusal();
}

TEST_F(MemberLoadRecords, PConvertsByItsLoadType) {
  // kN and m to N and mm: F x1000, F*L x1e6, F/L x1, F*L/L x1000.
  const double want[4] = {1000.0, 1.0e6, 1.0, 1000.0};
  for (int type = 1; type <= 4; ++type) {
    SCOPED_TRACE(type);
    CDataLnld data;
    data.m_Data.nLoadType = type;
    data.m_Data.dP[0] = 1.0;
    data.m_Data.dX[0] = 0.5;
    doc.ChangeUnit(CUnitCtrl::FindForceUnit("N"), CUnitCtrl::FindLengthUnit("mm"));
    data.ConvertUnitPrev(doc.GetUnitCtrl());
    EXPECT_DOUBLE_EQ(data.m_Data.dP[0], want[type - 1]);
    EXPECT_DOUBLE_EQ(data.m_Data.dX[0], 0.5);
    doc.ChangeUnit(CUnitCtrl::FindForceUnit("kN"), CUnitCtrl::FindLengthUnit("m"));
  }
}

}  // namespace
