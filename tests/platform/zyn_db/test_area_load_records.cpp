// Area-load records: keys the database assigns, the member and load case
// every record must name, the loads leaving with their member, model files
// and units. Fixture area_loads.json: plates 201, 202, 204, 206, beam 203,
// column 205; cases 1 DL, 2 LL, 3 SDL; loads 1-6 (201: 2, 3, 5; 202: 1, 4;
// 204: 6).
#include <set>

#include "DBTestSupport.h"

namespace {

// Every case starts from a freshly loaded area_loads.json, with the recording view and receiver
// attached by the base fixture.
class AreaLoadRecords : public DBFixture {
 protected:
  // Replaces the base SetUp, so model_basic.json is not loaded. The base Load still attaches the
  // view and receiver and clears the transaction log, and the inherited TearDown detaches them.
  void SetUp() override { Load("area_loads.json"); }
  CClassArld* Arld() { return Table<CClassArld>(); }
  // Builds a record without storing it. This overload would hide the base class's Load(name),
  // which SetUp calls, so the using declaration below brings that one back.
  static T_ARLD_D Load(UINT memb, UINT stld, double w1) {
    T_ARLD_D r;
    r.nMembK = memb;
    r.nStldK = stld;
    r.nUniform = 1;
    r.dW[0] = w1;
    return r;
  }
  using DBFixture::Load;
  // The update buffer as (code, key) pairs in the order they were recorded. GetNext moves pos on,
  // and a null pos ends the walk.
  std::vector<std::pair<int, UINT>> Buffer() {
    std::vector<std::pair<int, UINT>> out;
    CViewBuff* b = db->GetViewBuff();
    for (POSITION pos = b->GetStartPosition(); pos;) {
      int code;
      UINT key;
      b->GetNext(pos, code, key);
      out.emplace_back(code, key);
    }
    return out;
  }
};

TEST_F(AreaLoadRecords, FileGivesEveryFieldAndTheMembersLoads) {
  T_ARLD_D r;
  ASSERT_TRUE(Arld()->Get(1, r));
  EXPECT_EQ(r.nMembK, 202u);
  EXPECT_EQ(r.nStldK, 1u);
  EXPECT_EQ(r.nUniform, 0);
  EXPECT_DOUBLE_EQ(r.dW[3], 4.0);
  EXPECT_EQ(r.strDesc.str(), "ramp");
  EXPECT_EQ(Arld()->GetKeysOfMemb(201), (std::vector<UINT>{2, 3, 5}));
  // Beam 203 exists but carries no load, which gives an empty list.
  EXPECT_TRUE(Arld()->GetKeysOfMemb(203).empty());
  // Written back as read.
  CDataBase again;
  CString err;
  ASSERT_TRUE(CModelFile::Read(Snapshot(), again, nullptr, err)) << err.str();
  EXPECT_EQ(CModelFile::Write(again, nullptr), Snapshot());
}

TEST_F(AreaLoadRecords, KeylessAddsTakeTheNextKeysAndTwoLoadsMayShareAreaAndCase) {
  // The fixture's highest load key is 6.
  ASSERT_EQ(Arld()->GetNewKey(), 7u);
  ASSERT_TRUE(Arld()->TR_Add(Load(201, 1, 1.5), 0));
  CArray<T_ARLD_D> recs;
  recs.Add(Load(201, 1, 1.5));
  recs.Add(Load(206, 2, 4.0));
  ASSERT_TRUE(Arld()->TR_Add(recs, 0));
  EXPECT_EQ(Arld()->GetKeysOfMemb(201), (std::vector<UINT>{2, 3, 5, 7, 8}));
  // The buffer holds the last transaction only: key 7 from the single add is gone, and the array
  // add took 8 (on 201) and 9 (on 206).
  EXPECT_EQ(Buffer(), (std::vector<std::pair<int, UINT>>{{CClassArld::UR_ARLD_ADD, 8}, {CClassArld::UR_ARLD_ADD, 9}}));
}

// The database asks only that the member and the case exist; member type is
// the table's rule.
TEST_F(AreaLoadRecords, AMissingMemberOrCaseIsRefusedWithThePlaceNamed) {
  const std::string before = Snapshot();
  struct Case {
    UINT memb, stld;
    const char* why;
  } cases[] = {{999, 1, "area: names missing member 999"},
               {0, 1, "area: names missing member 0"},
               {201, 77, "stldKey: names missing load case 77"},
               {201, 0, "stldKey: names missing load case 0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_FALSE(Arld()->TR_Add(Load(c.memb, c.stld, 1.0), 0));
    // A refused transaction is logged too, so its reason is read from the newest log entry.
    EXPECT_NE(db->GetTransactionLog().back().strRefusal.find(c.why), std::string::npos)
        << db->GetTransactionLog().back().strRefusal;
  }
  EXPECT_TRUE(Arld()->TR_Add(Load(203, 1, 1.0), 0));   // a beam: the database takes it
  EXPECT_NE(Snapshot(), before);
}

TEST_F(AreaLoadRecords, DeletingMembersTakesTheirLoadsAfterTheOtherCascades) {
  CArray<UINT, UINT> keys;
  keys.Add(201);
  keys.Add(204);
  ASSERT_TRUE(Table<CClassMemb>()->TR_Del(keys));
  // Both members come first, then the loads member by member: 2, 3, 5 of 201, then 6 of 204.
  EXPECT_EQ(Buffer(), (std::vector<std::pair<int, UINT>>{{CClassMemb::UR_MEMB_DEL, 201},
                                                         {CClassMemb::UR_MEMB_DEL, 204},
                                                         {CClassArld::UR_ARLD_DEL, 2},
                                                         {CClassArld::UR_ARLD_DEL, 3},
                                                         {CClassArld::UR_ARLD_DEL, 5},
                                                         {CClassArld::UR_ARLD_DEL, 6}}));
  // The whole cascade is one update, so the view hears of it once.
  EXPECT_EQ(view.hints.size(), 1u);
  // Of six loads four are gone; 1 and 4 on plate 202 stay.
  EXPECT_EQ(Arld()->GetCount(), 2);
  EXPECT_TRUE(Arld()->GetKeysOfMemb(201).empty());
}

TEST_F(AreaLoadRecords, AMemberOrCaseALoadNamesKeepsItsKeyAndACaseTakesItsLoadsWithIt) {
  T_MEMB_D m;
  ASSERT_TRUE(Table<CClassMemb>()->Get(202, m));
  // Loads 1 and 4 name member 202, so moving it to key 299 is refused.
  EXPECT_FALSE(Table<CClassMemb>()->TR_Modify(202, 299, m));
  // rfind from position 0 returns 0 only when the text begins with the phrase.
  EXPECT_EQ(db->GetTransactionLog().back().strRefusal.rfind("key in use", 0), 0u);
  T_STLD_D lc;
  ASSERT_TRUE(Table<CClassStld>()->Get(3, lc));
  // Load 6 names case 3, which holds the case to its key in the same way.
  EXPECT_FALSE(Table<CClassStld>()->TR_Modify(3, 33, lc));
  // Deleting the case deletes its loads in the same update, found by case.
  ASSERT_TRUE(Table<CClassStld>()->TR_Del(3));
  EXPECT_FALSE(Arld()->Exist(6));
  EXPECT_TRUE(Arld()->GetKeysOfStld(3).empty());
  EXPECT_TRUE(db->GetViewBuff()->HasCode(CClassArld::UR_ARLD_DEL));
}

TEST_F(AreaLoadRecords, ValuesFollowTheUnitsAsPressure) {
  // The change converts the stored records, so the Get below already returns N/mm^2: 1000 N over
  // 1e6 mm^2 makes the factor 1e-3.
  doc.ChangeUnit(0, 2);   // N and mm
  T_ARLD_D r;
  ASSERT_TRUE(Arld()->Get(1, r));
  EXPECT_NEAR(r.dW[0], 1.0e-3, 1e-15);   // 1 kN/m^2 = 1e-3 N/mm^2
  EXPECT_NEAR(r.dW[3], 4.0e-3, 1e-15);
}

TEST_F(AreaLoadRecords, AFileWhoseLoadNamesAMissingMemberIsRefused) {
  // Case 1 is defined and no member is, so the area reference is the only one that can fail.
  const std::string text = Wrap(
      ", \"stld\": [{\"key\": 1, \"name\": \"DL\"}], \"arld\": [{\"key\": 4, \"area\": 12, \"stldKey\": 1}]");
  CDataBase fresh;
  CString err;
  EXPECT_FALSE(CModelFile::Read(text, fresh, nullptr, err));
  // The message gives the place as table, record key and field.
  EXPECT_NE(err.str().find("arld (key 4).area: names missing member 12"), std::string::npos) << err.str();
}

}  // namespace
