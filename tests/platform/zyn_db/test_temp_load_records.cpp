// Self-weight, system, nodal and element temperatures: what each record must
// name, the records leaving with their member, node or load case, the keys
// that move, and model files. Fixture temperature_loads.json: nodes 101,
// 102, 105-109 (numbers 1, 2, 5-9); beams 201, 204, columns 202, 205, slab
// 203; cases 1 DL, 2 EV, 3 TU, 4 TD; self-weight 1 (201, DL), 2 (201, EV),
// 3 (202, no case); system temperatures of TU and TD; nodal temperatures
// 1-3 at nodes 105, 106, 109, all in DL; element temperatures of 201, 203.
#include "DBTestSupport.h"

namespace {

// Each test starts from a freshly loaded fixture, so it can delete or re-key records without
// affecting the others. The builders set only the fields the tests vary and leave the rest as a
// new record has them.
class TempLoadRecords : public DBFixture {
 protected:
  void SetUp() override { Load("temperature_loads.json"); }
  // z goes into the third factor, the one the fixture check reads as -0.2 for record 2.
  static T_SWGT_D Swgt(UINT memb, UINT stld, double z) {
    T_SWGT_D r;
    r.nMembK = memb;
    r.nStldK = stld;
    r.dFactor[2] = z;
    return r;
  }
  static T_PTMP_D Ptmp(UINT node, UINT stld, double t) {
    T_PTMP_D r;
    r.nPontK = node;
    r.nStldK = stld;
    r.dTemp = t;
    return r;
  }
  // Reads the last log entry, so it must be called straight after the refused call and only once
  // something has been logged.
  std::string Refusal() { return db->GetTransactionLog().back().strRefusal; }
};

TEST_F(TempLoadRecords, FileGivesEveryFieldAndIndexesFindTheRecords) {
  T_SWGT_D s;
  ASSERT_TRUE(Table<CClassSwgt>()->Get(2, s));
  EXPECT_EQ(s.nMembK, 201u);
  EXPECT_EQ(s.nStldK, 2u);
  EXPECT_DOUBLE_EQ(s.dFactor[2], -0.2);
  EXPECT_EQ(Table<CClassSwgt>()->GetKeysOfMemb(201), (std::vector<UINT>{1, 2}));
  // Key 0 stands for no load case and is indexed like any other value, which is how record 3 is
  // found.
  EXPECT_EQ(Table<CClassSwgt>()->GetKeysOfStld(0), (std::vector<UINT>{3}));
  EXPECT_EQ(Table<CClassPtmp>()->GetKeysOfPont(109), (std::vector<UINT>{3}));
  EXPECT_EQ(Table<CClassPtmp>()->GetKeysOfStld(1), (std::vector<UINT>{1, 2, 3}));
  T_STMP_D t;
  ASSERT_TRUE(Table<CClassStmp>()->Get(4, t));
  EXPECT_DOUBLE_EQ(t.dTemp, -20.0);
  T_MTMP_D m;
  ASSERT_TRUE(Table<CClassMtmp>()->Get(203, m));
  EXPECT_DOUBLE_EQ(m.dTempP, 30.0);
  EXPECT_DOUBLE_EQ(m.dTempM, 10.0);
  // Written back as read; temperatures keep their values in other units.
  CDataBase again;
  CString err;
  ASSERT_TRUE(CModelFile::Read(Snapshot(), again, nullptr, err)) << err.str();
  EXPECT_EQ(CModelFile::Write(again, nullptr), Snapshot());
  // The record is fetched again after the change, so the check sees what the table now gives and
  // not the earlier copy.
  doc.ChangeUnit(0, 2);
  ASSERT_TRUE(Table<CClassStmp>()->Get(4, t));
  EXPECT_DOUBLE_EQ(t.dTemp, -20.0);
}

// The calls are stored as lambdas and run one by one in the loop. Case 0 is refused for a nodal
// temperature, while the end of the test shows self-weight accepting it.
TEST_F(TempLoadRecords, EachRecordMustNameWhatExists) {
  const std::string before = Snapshot();
  struct Case {
    std::function<BOOL()> call;
    const char* why;
  } cases[] = {
      {[&] { return Table<CClassSwgt>()->TR_Add(Swgt(999, 1, -1)); }, "memb: names missing member 999"},
      {[&] { return Table<CClassSwgt>()->TR_Add(Swgt(201, 77, -1)); }, "stldKey: names missing load case 77"},
      {[&] { return Table<CClassPtmp>()->TR_Add(Ptmp(999, 1, 5)); }, "node: names missing node 999"},
      {[&] { return Table<CClassPtmp>()->TR_Add(Ptmp(105, 0, 5)); }, "stldKey: names missing load case 0"},
      {[&] { return Table<CClassStmp>()->TR_Add(77, T_STMP_D()); }, "stmp (key 77): names missing load case"},
      {[&] { return Table<CClassMtmp>()->TR_Add(999, T_MTMP_D()); }, "is not a member"},
      {[&] { return Table<CClassStmp>()->TR_Add(3, T_STMP_D()); }, "key exists: 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_FALSE(c.call());
    // The reason is searched for anywhere in the refusal, because some of the expected texts are
    // only its middle or end.
    EXPECT_NE(Refusal().find(c.why), std::string::npos) << Refusal();
  }
  // One comparison after the loop covers all the refusals: a trace left by any of them would still
  // show here.
  EXPECT_EQ(Snapshot(), before);
  // Self-weight in no case is a record like any other.
  EXPECT_TRUE(Table<CClassSwgt>()->TR_Add(Swgt(204, 0, -1)));
  // The addition gave no key, so the record took 4, the one after the fixture's largest.
  EXPECT_EQ(Table<CClassSwgt>()->GetKeysOfStld(0), (std::vector<UINT>{3, 4}));
}

TEST_F(TempLoadRecords, DeletingMembersTakesTheirSelfWeightThenTheirTemperatures) {
  CArray<UINT, UINT> keys;
  keys.Add(201);
  keys.Add(203);
  ASSERT_TRUE(Table<CClassMemb>()->TR_Del(keys)) << Refusal();
  // Both members come first, then the self-weights 1 and 2, which both name 201, then the element
  // temperatures, which share their members' keys. Member 203 has no self-weight, so it adds no
  // such entry.
  EXPECT_EQ(BufferEntries(db->GetViewBuff()),
            (std::vector<Entry>{{CClassMemb::UR_MEMB_DEL, 201},
                                {CClassMemb::UR_MEMB_DEL, 203},
                                {CClassSwgt::UR_SWGT_DEL, 1},
                                {CClassSwgt::UR_SWGT_DEL, 2},
                                {CClassMtmp::UR_MTMP_DEL, 201},
                                {CClassMtmp::UR_MTMP_DEL, 203}}));
  EXPECT_EQ(view.hints.size(), 1u);
  EXPECT_TRUE(Table<CClassSwgt>()->GetKeysOfMemb(201).empty());
}

TEST_F(TempLoadRecords, DeletingANodeTakesItsTemperatures) {
  // Node 109 now has temperatures in two cases, DL and TU, so the deletion has to gather its
  // records by node.
  ASSERT_TRUE(Table<CClassPtmp>()->TR_Add(Ptmp(109, 3, 7)));   // key 4
  ASSERT_TRUE(Table<CClassPont>()->TR_Del(109));
  EXPECT_EQ(BufferEntries(db->GetViewBuff()),
            (std::vector<Entry>{{CClassPont::UR_PONT_DEL, 109}, {CClassPtmp::UR_PTMP_DEL, 3}, {CClassPtmp::UR_PTMP_DEL, 4}}));
  // Record 4 was the only one in case 3, so the index by case must have dropped it too.
  EXPECT_TRUE(Table<CClassPtmp>()->GetKeysOfStld(3).empty());
}

TEST_F(TempLoadRecords, DeletingACaseTakesItsSelfWeightAndSystemTemperature) {
  CArray<UINT, UINT> keys;
  keys.Add(2);
  keys.Add(4);
  ASSERT_TRUE(Table<CClassStld>()->TR_Del(keys));
  EXPECT_EQ(BufferEntries(db->GetViewBuff()),
            (std::vector<Entry>{{CClassStld::UR_STLD_DEL, 2},
                                {CClassStld::UR_STLD_DEL, 4},
                                {CClassSwgt::UR_SWGT_DEL, 2},
                                {CClassStmp::UR_STMP_DEL, 4}}));
  // Case 3 was not in the call, so its system temperature has to survive.
  EXPECT_TRUE(Table<CClassStmp>()->Exist(3));
}

// Nodal temperatures sit under a case their table does not show: deleting
// that case is refused while they are there, naming them.
TEST_F(TempLoadRecords, ACaseHoldingNodalTemperaturesStaysNamingThem) {
  const std::string before = Snapshot();
  CArray<UINT, UINT> keys;
  // Case 3 holds no nodal temperatures and goes first on purpose: the refusal must then point at
  // the second key, item 1 counting from 0.
  keys.Add(3);
  keys.Add(1);
  EXPECT_FALSE(Table<CClassStld>()->TR_Del(keys));
  // The message gives node numbers, not keys: nodes 105, 106 and 109 appear as 5, 6 and 9.
  EXPECT_EQ(Refusal(), "load case DL holds the nodal temperatures at nodes 5, 6, 9; delete them first");
  EXPECT_EQ(db->GetTransactionLog().back().nRefusedItem, 1);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(view.hints.size(), 0u);
  keys.RemoveAll();
  // These are keys of nodal temperature records, not load cases. With them gone, nothing blocks
  // deleting case 1.
  for (UINT k : {1u, 2u, 3u}) keys.Add(k);
  ASSERT_TRUE(Table<CClassPtmp>()->TR_Del(keys));
  ASSERT_TRUE(Table<CClassStld>()->TR_Del(1));
  // The self-weight in no case stays.
  EXPECT_EQ(Table<CClassSwgt>()->GetCount(), 2);
  EXPECT_FALSE(Table<CClassSwgt>()->Exist(1));
}

TEST_F(TempLoadRecords, WhatTheRecordsNameKeepsItsKey) {
  T_MEMB_D m;
  ASSERT_TRUE(Table<CClassMemb>()->Get(204, m));
  // The fixture gives 204 neither self-weight nor an element temperature, so one is added here to
  // hold the key.
  ASSERT_TRUE(Table<CClassMtmp>()->TR_Add(204, T_MTMP_D()));
  EXPECT_FALSE(Table<CClassMemb>()->TR_Modify(204, 299, m));   // element temperature
  // rfind from position 0 can match only at the start, so this checks how the refusal begins.
  EXPECT_EQ(Refusal().rfind("key in use", 0), 0u) << Refusal();
  ASSERT_TRUE(Table<CClassMemb>()->Get(201, m));
  EXPECT_FALSE(Table<CClassMemb>()->TR_Modify(201, 299, m));   // self-weight
  T_STLD_D c;
  ASSERT_TRUE(Table<CClassStld>()->Get(3, c));
  EXPECT_FALSE(Table<CClassStld>()->TR_Modify(3, 9, c));       // system temperature
  EXPECT_EQ(Refusal().rfind("key in use", 0), 0u) << Refusal();
  T_PONT_D p;
  ASSERT_TRUE(Table<CClassPont>()->Get(109, p));
  EXPECT_FALSE(Table<CClassPont>()->TR_Modify(109, 199, p));   // nodal temperature
  EXPECT_EQ(Refusal().rfind("key in use", 0), 0u) << Refusal();
}

// System and element temperatures are keyed by what they belong to: a move
// is a change of key, refused onto one that has a record.
TEST_F(TempLoadRecords, TemperaturesMoveOnlyOntoAFreeKey) {
  T_STMP_D t;
  t.dTemp = 30;
  EXPECT_FALSE(Table<CClassStmp>()->TR_Modify(3, 4, t));
  EXPECT_EQ(Refusal(), "new key exists: 4");
  // Case 2 exists and has no system temperature, so its key is free to take.
  ASSERT_TRUE(Table<CClassStmp>()->TR_Modify(3, 2, t));
  // The first entry carries the new key 2, the second the old key 3.
  EXPECT_EQ(BufferEntries(db->GetViewBuff()),
            (std::vector<Entry>{{CClassStmp::UR_STMP_MFD, 2}, {CClassStmp::UR_STMP_MFS, 3}}));
  T_MTMP_D m;
  EXPECT_FALSE(Table<CClassMtmp>()->TR_Modify(201, 203, m));
  // Member 204 has no element temperature yet. This move must succeed for the next call to find a
  // record under 204.
  EXPECT_TRUE(Table<CClassMtmp>()->TR_Modify(201, 204, m));
  EXPECT_FALSE(Table<CClassMtmp>()->TR_Modify(204, 999, m));   // no such member
}

TEST_F(TempLoadRecords, AFileWhoseRecordNamesAMissingNodeOrCaseIsRefused) {
  struct Case {
    const char* body;
    const char* why;
  } cases[] = {
      {"\"ptmp\": [{\"key\": 4, \"node\": 12, \"stldKey\": 1}]", "ptmp (key 4).node: names missing node 12"},
      {"\"swgt\": [{\"key\": 4, \"memb\": 1, \"stldKey\": 5}]", "swgt (key 4).memb: names missing member 1"},
      {"\"stmp\": [{\"key\": 5, \"temp\": 3}]", "stmp (key 5): names missing load case"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // A new database for each body keeps one refused read from influencing the next.
    CDataBase fresh;
    CString err;
    // Load case 1 is present in each text, so the nodal temperature fails on its node alone. The
    // self-weight names both a missing member and a missing case, and the expected reason is the
    // member.
    EXPECT_FALSE(CModelFile::Read(Wrap(", \"stld\": [{\"key\": 1, \"name\": \"DL\"}], " + std::string(c.body)), fresh,
                                  nullptr, err));
    EXPECT_NE(err.str().find(c.why), std::string::npos) << err.str();
  }
}

}  // namespace
