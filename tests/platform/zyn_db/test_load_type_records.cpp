// Load types and their assignments: model files, the member cascade and
// types that assignments keep. Fixture load_types.json: slabs 201, 202
// (numbers 31, 32), membrane 203 (33), opening slab 204, beams 211, 212
// (41, 42), sub-beam 213 (43), line 214, wall 215, column 216; slab-load
// types 1-4, slab loads on 201 (type 3) and 203 (type 4); beam-wall types
// 1-3, wall loads on 211 (1) and 213 (2); beam-load types 1-3, beam loads 1
// and 2 on 211, 3 on 212.
#include <cstring>
#include <map>

#include "CClassLoadAssign.h"
#include "DBTestSupport.h"
#include "SampleBuilder.h"

namespace {

class LoadTypeRecords : public DBFixture {
 protected:
  void SetUp() override { Load("load_types.json"); }
  using DBFixture::Load;
  const std::string& Refusal() const { return db->GetTransactionLog().back().strRefusal; }
};

TEST_F(LoadTypeRecords, FileGivesEveryFieldAndWritesItBack) {
  T_SBLA_D s;
  ASSERT_TRUE(Table<CClassSbla>()->Get(203, s));
  EXPECT_EQ(s.nSltpK, 4u);
  EXPECT_EQ(s.dDL, 0.30000000000000004);
  EXPECT_EQ(s.nDirection, 1);
  EXPECT_EQ(s.nProjection, 1);
  T_BWTP_D w;
  ASSERT_TRUE(Table<CClassBwtp>()->Get(2, w));
  EXPECT_EQ(w.bAutoHeight, 1);
  T_BMLA_D b;
  ASSERT_TRUE(Table<CClassBmla>()->Get(3, b));
  EXPECT_EQ(b.nMembK, 212u);
  EXPECT_EQ(b.dHeight, 2.5);
  EXPECT_EQ(b.strText.str(), "east");
  EXPECT_EQ(Table<CClassBmla>()->GetKeysOfMemb(211), (std::vector<UINT>{1, 2}));
  EXPECT_EQ(Table<CClassBmla>()->GetKeysOfType(1), (std::vector<UINT>{1, 3}));
  CDataBase again;
  CString err;
  ASSERT_TRUE(CModelFile::Read(Snapshot(), again, nullptr, err)) << err.str();
  EXPECT_EQ(CModelFile::Write(again, nullptr), Snapshot());
}

// A record naming a missing member or type refuses the whole file.
TEST_F(LoadTypeRecords, AFileNamingAMissingMemberOrTypeIsRefused) {
  const struct {
    const char *from, *to, *why;
  } cases[] = {
      {R"({"key":201,"sltpKey":3)", R"({"key":209,"sltpKey":3)", "sbla (key 209): names missing member"},
      {R"({"key":201,"sltpKey":3)", R"({"key":201,"sltpKey":7)", "sbla (key 201).sltpKey: names missing slab-load type 7"},
      {R"({"key":211,"bwtpKey":1)", R"({"key":211,"bwtpKey":7)", "bwld (key 211).bwtpKey: names missing beam-wall type 7"},
      {R"({"key":3,"memb":212)", R"({"key":3,"memb":9)", "bmla (key 3).memb: names missing member 9"},
  };
  const std::string text = Snapshot();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    std::string bad = text;
    const size_t at = bad.find(c.from);
    ASSERT_NE(at, std::string::npos);
    bad.replace(at, std::strlen(c.from), c.to);
    CDataBase other;
    CString err;
    EXPECT_FALSE(CModelFile::Read(bad, other, nullptr, err));
    EXPECT_NE(err.str().find(c.why), std::string::npos) << err.str();
  }
}

// Deleting members takes their assignments in the same buffer, table by
// table after the member entries.
TEST_F(LoadTypeRecords, DeletingMembersTakesTheirAssignments) {
  CArray<UINT, UINT> keys;
  keys.Add(201);
  keys.Add(211);
  ASSERT_TRUE(Table<CClassMemb>()->TR_Del(keys)) << Refusal();
  EXPECT_EQ(BufferEntries(db->GetViewBuff()),
            (std::vector<Entry>{{CClassMemb::UR_MEMB_DEL, 201},
                                {CClassMemb::UR_MEMB_DEL, 211},
                                {CClassSbla::UR_SBLA_DEL, 201},
                                {CClassBwld::UR_BWLD_DEL, 211},
                                {CClassBmla::UR_BMLA_DEL, 1},
                                {CClassBmla::UR_BMLA_DEL, 2}}));
  EXPECT_EQ(Table<CClassBmla>()->GetKeysOfType(1), (std::vector<UINT>{3}));
  EXPECT_EQ(Table<CClassSltp>()->GetCount(), 4);   // types stay
}

// A type an assignment names is neither deleted nor re-keyed; the reason
// names the member. A type no assignment names goes.
TEST_F(LoadTypeRecords, ATypeInUseIsKeptAndTheReasonNamesTheMember) {
  const std::string before = Snapshot();
  EXPECT_FALSE(Table<CClassSltp>()->TR_Del(3));
  EXPECT_EQ(Refusal(), "slab-load type 3 is used by sbla (key 201).sltpKey (member 31)");
  EXPECT_FALSE(Table<CClassBwtp>()->TR_Del(2));
  EXPECT_EQ(Refusal(), "beam-wall type 2 is used by bwld (key 213).bwtpKey (member 43)");
  EXPECT_FALSE(Table<CClassBltp>()->TR_Del(1));
  EXPECT_EQ(Refusal(), "beam-load type 1 is used by bmla (key 1).bltpKey (member 41)");
  T_SLTP_D t;
  Table<CClassSltp>()->Get(4, t);
  EXPECT_FALSE(Table<CClassSltp>()->TR_Modify(4, 9, t));
  EXPECT_EQ(Snapshot(), before);
  EXPECT_TRUE(Table<CClassSltp>()->TR_Del(1));
  EXPECT_TRUE(Table<CClassBltp>()->TR_Del(3));
  // Once its assignment goes, the type may go too, in one transaction.
  CArray<UINT, UINT> gone;
  gone.Add(211);
  ASSERT_TRUE(Table<CClassMemb>()->TR_Del(gone));
  EXPECT_TRUE(Table<CClassBltp>()->TR_Del(2));
}

}  // namespace


namespace {

// The sample's types: every slab has a slab load by its use, interior beams
// of the floors a partition wall, the roof's edge beams a parapet of
// automatic height, perimeter beams cladding (mostly automatic height).
TEST(SampleLoadTypes, EverySlabHasItsUseAndBeamsTheirWallsAndCladding) {
  CDataBase db;
  BuildSampleTower(db, SampleOptions());
  auto* memb = db.Get<CClassMemb>();
  auto* sbla = db.Get<CClassSbla>();
  auto* sltp = db.Get<CClassSltp>();
  std::map<std::string, int> slabsByType;
  int slabs = 0;
  for (const auto& [key, m] : memb->GetRecords()) {
    if (m.nType != MT_SLAB) continue;
    ++slabs;
    const T_SBLA_D* a = sbla->Find(key);
    ASSERT_NE(a, nullptr) << "slab " << m.nNo;
    const T_SLTP_D* t = sltp->Find(a->nSltpK);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(a->dDL, t->dDL);
    EXPECT_EQ(a->dLL, t->dLL);
    ++slabsByType[t->strName.str()];
  }
  EXPECT_EQ(sbla->GetCount(), slabs);
  for (const char* name : {"Office", "Corridor", "Roof", "Plant"}) EXPECT_GT(slabsByType[name], 0) << name;
  for (const auto& [key, t] : sltp->GetRecords())
    if (t.strName == "Corridor") {
      EXPECT_EQ(t.dLL, 3.5);
    }

  std::map<int, int> walls;   // auto height -> count
  for (const auto& [key, w] : db.Get<CClassBwld>()->GetRecords()) {
    EXPECT_EQ(memb->GetMembType(key), MT_BEAM);
    ++walls[db.Get<CClassBwtp>()->Find(w.nBwtpK)->bAutoHeight];
  }
  EXPECT_GT(walls[0], walls[1]);
  EXPECT_GT(walls[1], 0);
  int autoHeights = 0, entered = 0;
  for (const auto& [key, b] : db.Get<CClassBmla>()->GetRecords()) {
    EXPECT_EQ(memb->GetMembType(b.nMembK), MT_BEAM);
    (b.bAutoHeight ? autoHeights : entered)++;
  }
  EXPECT_GT(entered, 0);
  EXPECT_GT(autoHeights, entered);
}

}  // namespace
