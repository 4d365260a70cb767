// The civil-defence load tables: one record per member in each, naming an
// optional load case; stored in model files, checked by every transaction
// and deleted with their members.
#include <set>
#include <utility>

#include "CMsgDll.h"
#include "DBTestSupport.h"
#include "SampleBuilder.h"

namespace {

using Entry = std::pair<int, UINT>;

class CivilLoads : public DBFixture {};

// Walls 2005, 2006; slab 2013; load cases 901 (D), 903 (W) of the fixture.
TEST_F(CivilLoads, RecordsOfEveryShapeRoundTripThroughTheModelFile) {
  T_SPRS_D sprs;
  sprs.nStldK = 901;
  sprs.dH = 3.5;
  sprs.dQ1 = 10;
  sprs.dQ2 = 20;
  sprs.nAuto = 0;
  ASSERT_TRUE(Table<CClassSprs>()->TR_Add(2005, sprs));
  T_NWEX_D nwex;
  nwex.nStldK = 903;
  nwex.nReserve[0] = 7;
  nwex.nReserve[1] = -2;
  nwex.dQ = 55;
  ASSERT_TRUE(Table<CClassNwex>()->TR_Add(2006, nwex));
  T_NDLD_D ndld;
  ndld.nCode = 1;
  ndld.dA = 1.2;
  ndld.dB = 2.1;
  ndld.dC = 0.3;
  ndld.dQ = 180;
  ndld.nTail = 9;
  ASSERT_TRUE(Table<CClassNdld>()->TR_Add(2005, ndld));
  T_WNLD_D wnld;
  wnld.dA1 = 0.6;
  wnld.dA2 = 0.9;
  wnld.nTail = 4;
  ASSERT_TRUE(Table<CClassWnld>()->TR_Add(2006, wnld));
  T_NWLW_D nwlw;
  nwlw.nStldK = 901;
  nwlw.dQ = 12.5;
  ASSERT_TRUE(Table<CClassNwlw>()->TR_Add(2013, nwlw));

  const std::string text = Snapshot();
  for (const char* code : {"\"sprs\"", "\"nwex\"", "\"ndld\"", "\"wnld\"", "\"nwlw\"", "\"reserve\":[7,-2]",
                           "\"tail\":9"})
    EXPECT_NE(text.find(code), std::string::npos) << code;
  CDataBase second;
  CString err;
  ASSERT_TRUE(CModelFile::Read(text, second, nullptr, err)) << err.str();
  EXPECT_EQ(CModelFile::Write(second, nullptr), text);
  const T_NWEX_D* pNwex = second.Get<CClassNwex>()->Find(2006);
  ASSERT_NE(pNwex, nullptr);
  EXPECT_EQ(pNwex->nReserve[0], 7);
  EXPECT_EQ(pNwex->nReserve[1], -2);
  EXPECT_EQ(second.Get<CClassWnld>()->Find(2006)->dA2, 0.9);
  EXPECT_EQ(second.Get<CClassNdld>()->Find(2005)->nTail, 9);
  EXPECT_EQ(CClassSprs::UR_SPRS_ADD, 611);
  EXPECT_EQ(CClassNwld::UR_NWLD_MFS, 714);
}

// Heights and frame sizes are lengths, loads are pressures.
TEST_F(CivilLoads, ValuesFollowTheUnits) {
  T_WPRS_D wprs;
  wprs.dH = 2.0;
  wprs.dQ1 = 3.0;
  ASSERT_TRUE(Table<CClassWprs>()->TR_Add(2005, wprs));
  doc.ChangeUnit(1, 2);  // kN, mm
  const T_WPRS_D* p = Table<CClassWprs>()->Find(2005);
  EXPECT_DOUBLE_EQ(p->dH, 2000.0);
  EXPECT_DOUBLE_EQ(p->dQ1, 3.0e-6);
}

TEST_F(CivilLoads, TransactionsCheckTheMemberAndTheLoadCase) {
  const std::string before = Snapshot();
  T_GWEX_D gwex;
  EXPECT_FALSE(Table<CClassGwex>()->TR_Add(9999, gwex));  // no such member
  gwex.nStldK = 777;
  EXPECT_FALSE(Table<CClassGwex>()->TR_Add(2005, gwex));  // no such case
  EXPECT_NE(db->GetTransactionLog().back().strRefusal.find("load case"), std::string::npos);
  EXPECT_EQ(Snapshot(), before);
  gwex.nStldK = 0;  // a load of no case is the database's to take
  EXPECT_TRUE(Table<CClassGwex>()->TR_Add(2005, gwex));

  // One record per member: moving it onto a member that has one is refused.
  ASSERT_TRUE(Table<CClassGwex>()->TR_Add(2006, gwex));
  EXPECT_FALSE(Table<CClassGwex>()->TR_Modify(2005, 2006, gwex));
  EXPECT_TRUE(Table<CClassGwex>()->TR_Modify(2005, 2007, gwex));
}

TEST_F(CivilLoads, AModelFileNamingAMissingMemberOrCaseIsRefusedWithThePlace) {
  CDataBase db2;
  CString err;
  EXPECT_FALSE(CModelFile::Read(Wrap(", \"gwup\": [{\"key\": 12, \"q\": 1}]"), db2, nullptr, err));
  EXPECT_NE(err.Find("gwup (key 12): names missing member"), -1) << err.str();
  std::string text = Snapshot();
  text.insert(text.rfind('}'), ", \"drld\": [{\"key\": 2005, \"stldKey\": 4444}]");
  EXPECT_FALSE(CModelFile::Read(text, db2, nullptr, err));
  EXPECT_NE(err.Find("drld (key 2005).stldKey: names missing load case 4444"), -1) << err.str();
}

// The member's records of all eleven tables go with it, after the cascades
// of the member's own records, in one buffer.
TEST_F(CivilLoads, DeletingAMemberDeletesItsLoadsOfEveryTable) {
  DBForEachCivilLoadClass(*db, [&](auto* pCls) {
    typename std::remove_pointer_t<decltype(pCls)>::RecordType rec;
    rec.nStldK = 905;
    ASSERT_TRUE(pCls->TR_Add(2006, rec));
  });
  ASSERT_TRUE(Table<CClassSprs>()->TR_Add(2007, T_SPRS_D()));
  view.hints.clear();
  ASSERT_TRUE(Table<CClassMemb>()->TR_Del(2006));

  std::vector<Entry> entries;
  CViewBuff* buff = db->GetViewBuff();
  for (POSITION pos = buff->GetStartPosition(); pos;) {
    int code;
    UINT key;
    buff->GetNext(pos, code, key);
    entries.emplace_back(code, key);
  }
  // the member, its opening record, its wall factors, its part, its two
  // hinge assignments, 11 loads
  ASSERT_EQ(entries.size(), 17u);
  EXPECT_EQ(entries.front(), Entry(CClassMemb::UR_MEMB_DEL, 2006));
  std::vector<Entry> loads(entries.end() - 11, entries.end());
  std::vector<Entry> expected;
  for (int id = 61; id <= 71; ++id) expected.emplace_back(id * 10 + DBUR_DEL, 2006);
  EXPECT_EQ(loads, expected);
  EXPECT_TRUE(Table<CClassSprs>()->Exist(2007));
  EXPECT_EQ(view.hints.size(), 1u);

  // A member that loads name cannot be re-keyed; deleting the load case
  // they name deletes them with it, in the same update.
  T_MEMB_D memb;
  ASSERT_TRUE(Table<CClassMemb>()->Get(2007, memb));
  EXPECT_FALSE(Table<CClassMemb>()->TR_Modify(2007, 2999, memb));
  ASSERT_TRUE(Table<CClassNwlw>()->TR_Add(2013, T_NWLW_D{905, 1.0}));
  ASSERT_TRUE(Table<CClassStld>()->TR_Del(905));
  EXPECT_FALSE(Table<CClassNwlw>()->Exist(2013));
  EXPECT_TRUE(buff->HasCode(CClassNwlw::UR_NWLW_DEL));
}

// The sample's loads go by story and member type: the lowest story's walls
// and the slabs over and under it, whatever their numbers.
TEST(CivilSample, LoadsGoToTheBasementsWallsAndSlabs) {
  const char* kModel =
      ", \"mdul\": [{\"key\": 1, \"name\": \"M\"}]"
      ", \"stor\": [{\"key\": 1, \"name\": \"B1\", \"mdulKey\": 1, \"level\": -4, \"height\": 4},"
      "             {\"key\": 2, \"name\": \"1F\", \"mdulKey\": 1, \"height\": 3}]"
      ", \"pont\": [{\"key\": 1, \"no\": 1, \"storKey\": 1}, {\"key\": 2, \"no\": 2, \"x\": 6, \"storKey\": 1},"
      "  {\"key\": 3, \"no\": 3, \"x\": 6, \"y\": 6, \"storKey\": 1}, {\"key\": 4, \"no\": 4, \"y\": 6, \"storKey\": 1},"
      "  {\"key\": 5, \"no\": 5, \"z\": -4, \"storKey\": 1}, {\"key\": 6, \"no\": 6, \"x\": 6, \"z\": -4, \"storKey\": 1},"
      "  {\"key\": 7, \"no\": 7, \"x\": 6, \"y\": 6, \"z\": -4, \"storKey\": 1},"
      "  {\"key\": 8, \"no\": 8, \"y\": 6, \"z\": -4, \"storKey\": 1},"
      "  {\"key\": 9, \"no\": 9, \"storKey\": 2}, {\"key\": 10, \"no\": 10, \"x\": 6, \"storKey\": 2}]"
      ", \"memb\": [{\"key\": 11, \"no\": 11, \"type\": 202, \"storKey\": 1, \"nodes\": [5, 6, 2, 1]},"
      "  {\"key\": 12, \"no\": 12, \"type\": 202, \"storKey\": 1, \"nodes\": [6, 7, 3, 2]},"
      "  {\"key\": 13, \"no\": 13, \"type\": 301, \"storKey\": 1, \"nodes\": [1, 2, 3, 4]},"
      "  {\"key\": 14, \"no\": 14, \"type\": 301, \"storKey\": 1, \"nodes\": [5, 6, 7, 8]},"
      "  {\"key\": 15, \"no\": 15, \"type\": 202, \"storKey\": 2, \"nodes\": [1, 2, 10, 9]}]";
  CDataBase db;
  CString err;
  ASSERT_TRUE(CModelFile::Read(Wrap(kModel), db, nullptr, err)) << err.str();
  AddSampleCivilDefence(db);

  for (const char* key : {"IDS_DB_Earth_Pressure", "IDS_DB_WEAPON_DOOR", "IDS_DB_Nuclear_weapon_bottom_load"})
    EXPECT_NE(db.Get<CClassStld>()->GetKey(CMsgDll::LoadStr(key)), 0u) << key;
  EXPECT_EQ(db.Get<CClassStld>()->GetCount(), 9);
  const UINT nEarth = db.Get<CClassStld>()->GetKey(CMsgDll::LoadStr("IDS_DB_Earth_Pressure"));
  // Walls of the basement only; the last keeps a height of its own.
  EXPECT_EQ(db.Get<CClassSprs>()->GetCount(), 2);
  EXPECT_EQ(db.Get<CClassSprs>()->Find(11)->nAuto, 1);
  EXPECT_EQ(db.Get<CClassSprs>()->Find(11)->nStldK, nEarth);
  EXPECT_EQ(db.Get<CClassSprs>()->Find(12)->nAuto, 0);
  EXPECT_GT(db.Get<CClassSprs>()->Find(12)->dH, 0.0);
  for (UINT w : {11u, 12u}) {
    EXPECT_TRUE(db.Get<CClassWprs>()->Exist(w));
    EXPECT_TRUE(db.Get<CClassGwex>()->Exist(w));
    EXPECT_TRUE(db.Get<CClassNwex>()->Exist(w));
  }
  EXPECT_TRUE(db.Get<CClassDrld>()->Exist(11));
  EXPECT_TRUE(db.Get<CClassNdld>()->Exist(11));
  EXPECT_TRUE(db.Get<CClassWnld>()->Exist(12));
  EXPECT_TRUE(db.Get<CClassNwld>()->Exist(12));
  // The slab over the basement takes the top loads, the one under it the
  // bottom load.
  EXPECT_TRUE(db.Get<CClassGwup>()->Exist(13));
  EXPECT_TRUE(db.Get<CClassNwup>()->Exist(13));
  EXPECT_FALSE(db.Get<CClassGwup>()->Exist(14));
  EXPECT_TRUE(db.Get<CClassNwlw>()->Exist(14));
  EXPECT_FALSE(db.Get<CClassNwlw>()->Exist(13));
}

}  // namespace
