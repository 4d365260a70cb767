// Node loads, imposed displacements and masses: the node and load case each
// names, the records leaving with their node or case in the same update,
// model files and units. Fixture node_loads.json: nodes 101-106 (numbers 3,
// 1, 2, 6, 5, 4; 101 and 104 carry a column); cases 1 DL, 2 LL, 3 WX, 4 TMP,
// 5 SET; loads 1 (103, DL), 2 (102, WX), 3 (103, LL), 4 (105, WX), 5 (106,
// DL); displacements 1 (105, no case), 2 and 3 (103, SET), 4 (102, DL);
// masses of 102, 105, 106.
#include "DBTestSupport.h"

namespace {

class NodeLoadRecords : public DBFixture {
 protected:
  void SetUp() override { Load("node_loads.json"); }
  CClassPtld* Ptld() { return Table<CClassPtld>(); }
  CClassSdsp* Sdsp() { return Table<CClassSdsp>(); }
  CClassPmas* Pmas() { return Table<CClassPmas>(); }
  static std::string Model(const std::string& arrays) {
    return Wrap(", \"mdul\": [{\"key\": 1, \"name\": \"M\"}], \"stor\": [{\"key\": 1, \"name\": \"1F\", \"mdulKey\": 1}], \"pont\": [{\"key\": 1, \"no\": 1, \"storKey\": 1}]"
                ", \"stld\": [{\"key\": 1, \"name\": \"DL\"}]" +
                arrays);
  }
};

TEST_F(NodeLoadRecords, FileGivesEveryFieldAndIndexesFindRecordsByNodeAndCase) {
  T_SDSP_D d;
  ASSERT_TRUE(Sdsp()->Get(3, d));
  EXPECT_EQ(std::string(d.szFlag, 6), "100000");
  EXPECT_EQ(d.nStldK, 5u);
  EXPECT_DOUBLE_EQ(d.dValue[1], 7.0);
  ASSERT_TRUE(Sdsp()->Get(1, d));
  EXPECT_EQ(d.nStldK, 0u);
  T_PMAS_D m;
  ASSERT_TRUE(Pmas()->Get(106, m));
  EXPECT_DOUBLE_EQ(m.dMass[5], 0.5);
  EXPECT_EQ(Ptld()->GetKeysOfPont(103), (std::vector<UINT>{1, 3}));
  EXPECT_EQ(Ptld()->GetKeysOfStld(3), (std::vector<UINT>{2, 4}));
  EXPECT_EQ(Sdsp()->GetKeysOfStld(5), (std::vector<UINT>{2, 3}));
  // Written back as read.
  CDataBase again;
  CString err;
  ASSERT_TRUE(CModelFile::Read(Snapshot(), again, nullptr, err)) << err.str();
  EXPECT_EQ(CModelFile::Write(again, nullptr), Snapshot());
}

TEST_F(NodeLoadRecords, DeletingANodeDeletesItsLoadsDisplacementsAndMassInOneUpdate) {
  ASSERT_TRUE(Table<CClassPont>()->TR_Del(105));
  EXPECT_EQ(BufferEntries(db->GetViewBuff()),
            (std::vector<Entry>{{CClassPont::UR_PONT_DEL, 105},
                                {CClassPtld::UR_PTLD_DEL, 4},
                                {CClassSdsp::UR_SDSP_DEL, 1},
                                {CClassPmas::UR_PMAS_DEL, 105}}));
  EXPECT_EQ(view.hints.size(), 1u);
  EXPECT_TRUE(Ptld()->GetKeysOfPont(105).empty());
  EXPECT_EQ(Ptld()->GetKeysOfStld(3), (std::vector<UINT>{2}));
}

// Deleting cases deletes every record naming them: civil-defence and area
// loads first, then nodal loads and displacements; a displacement of no
// case stays.
TEST_F(NodeLoadRecords, DeletingACaseDeletesEveryRecordNamingIt) {
  T_GWEX_D civil;
  civil.nStldK = 1;
  ASSERT_TRUE(Table<CClassMemb>()->Exist(201));
  ASSERT_TRUE(Table<CClassGwex>()->TR_Add(201, civil));
  T_ARLD_D area;
  area.nMembK = 201;
  area.nStldK = 1;
  ASSERT_TRUE(Table<CClassArld>()->TR_Add(area));
  ASSERT_TRUE(Table<CClassStld>()->TR_Del(1));
  EXPECT_EQ(BufferEntries(db->GetViewBuff()),
            (std::vector<Entry>{{CClassStld::UR_STLD_DEL, 1},
                                {CClassGwex::UR_GWEX_DEL, 201},
                                {CClassArld::UR_ARLD_DEL, 1},
                                {CClassPtld::UR_PTLD_DEL, 1},
                                {CClassPtld::UR_PTLD_DEL, 5},
                                {CClassSdsp::UR_SDSP_DEL, 4}}));
  ASSERT_TRUE(Table<CClassStld>()->TR_Del(5));
  EXPECT_FALSE(Sdsp()->Exist(2));
  EXPECT_TRUE(Sdsp()->Exist(1));
}

TEST_F(NodeLoadRecords, ANodeOrCaseARecordNamesKeepsItsKeyAndRecordsMustNameWhatExists) {
  T_PONT_D p;
  ASSERT_TRUE(Table<CClassPont>()->Get(106, p));
  EXPECT_FALSE(Table<CClassPont>()->TR_Modify(106, 199, p));   // its mass
  ASSERT_TRUE(Table<CClassPont>()->Get(102, p));
  EXPECT_FALSE(Table<CClassPont>()->TR_Modify(102, 199, p));   // its loads
  T_STLD_D lc;
  ASSERT_TRUE(Table<CClassStld>()->Get(3, lc));
  EXPECT_FALSE(Table<CClassStld>()->TR_Modify(3, 33, lc));
  const std::string before = Snapshot();
  T_PTLD_D load;
  load.nPontK = 102;
  EXPECT_FALSE(Ptld()->TR_Add(load));   // no case
  load.nStldK = 77;
  EXPECT_FALSE(Ptld()->TR_Add(load));
  T_SDSP_D d;
  d.nPontK = 999;
  EXPECT_FALSE(Sdsp()->TR_Add(d));
  d.nPontK = 102;
  d.szFlag[2] = '2';
  EXPECT_FALSE(Sdsp()->TR_Add(d));
  EXPECT_FALSE(Pmas()->TR_Add(999, T_PMAS_D()));
  EXPECT_FALSE(Pmas()->TR_Add(102, T_PMAS_D()));   // a node has one mass
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(NodeLoadRecords, AFileNamingAMissingNodeOrCaseOrHoldingABadFlagIsRefused) {
  struct Case {
    const char* arrays;
    const char* message;
  } cases[] = {
      {", \"ptld\": [{\"key\": 1, \"node\": 9, \"stldKey\": 1}]", "ptld (key 1).node: names missing node 9"},
      {", \"ptld\": [{\"key\": 1, \"node\": 1, \"stldKey\": 4}]", "ptld (key 1).stldKey: names missing load case 4"},
      {", \"sdsp\": [{\"key\": 2, \"node\": 1, \"stldKey\": 8, \"flag\": \"000000\"}]",
       "sdsp (key 2).stldKey: names missing load case 8"},
      {", \"sdsp\": [{\"key\": 2, \"node\": 1, \"flag\": \"0010x0\"}]", "sdsp (key 2).flag: expected six characters"},
      {", \"pmas\": [{\"key\": 5}]", "pmas (key 5): names missing node"},
  };
  for (const Case& c : cases) {
    CDataBase fresh;
    CString err;
    EXPECT_FALSE(CModelFile::Read(Model(c.arrays), fresh, nullptr, err)) << c.arrays;
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
  }
  // Case 0 is none for a displacement.
  CDataBase fresh;
  CString err;
  EXPECT_TRUE(CModelFile::Read(Model(", \"sdsp\": [{\"key\": 2, \"node\": 1, \"flag\": \"001000\"}]"), fresh, nullptr, err))
      << err.str();
}

TEST_F(NodeLoadRecords, ValuesFollowTheUnitsAndRotationsStayInRadians) {
  doc.ChangeUnit(0, 2);   // N and mm
  T_PTLD_D load;
  ASSERT_TRUE(Ptld()->Get(4, load));
  EXPECT_NEAR(load.dValue[0], 6000.0, 1e-9);     // kN -> N
  EXPECT_NEAR(load.dValue[4], 1.5e6, 1e-6);      // kN*m -> N*mm
  T_SDSP_D d;
  ASSERT_TRUE(Sdsp()->Get(4, d));
  EXPECT_DOUBLE_EQ(d.dValue[5], 0.002);           // rad
  ASSERT_TRUE(Sdsp()->Get(3, d));
  EXPECT_NEAR(d.dValue[0], 5.0, 1e-12);          // m -> mm
  T_PMAS_D m;
  ASSERT_TRUE(Pmas()->Get(105, m));
  EXPECT_NEAR(m.dMass[0], 3.0, 1e-12);           // kN*s^2/m -> N*s^2/mm
}

}  // namespace
