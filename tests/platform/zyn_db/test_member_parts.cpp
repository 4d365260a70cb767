// Member parts and the force-adjustment factors keyed by them.
// model_basic.json: part 4001 keeps column 101 (key 2001) whole; column 102
// (2002) has parts 4002 and 4003 (position 0.5); beam 104 (2004) has 4006,
// 4007 (0.3) and 4008 (0.7); whole parts 4004 (wall 105), 4005 (beam 103),
// 4009 (sub-beam 109), 4010 (wall 106). Column and wall factors on 4001 to
// 4004, beam factors on 4005, 4006, 4007 and 4009.
#include "CClassDesignParams.h"
#include "DBTestSupport.h"

namespace {

class MemberParts : public DBFixture {
 protected:
  CClassPrel* Prel() { return Table<CClassPrel>(); }
  static std::vector<UINT> Vec(const CArray<UINT>& a) { return std::vector<UINT>(a.begin(), a.end()); }
  static CArray<UINT> Keys(std::initializer_list<UINT> keys) {
    CArray<UINT> a;
    for (UINT k : keys) a.Add(k);
    return a;
  }
  // (code, key) of every buffer entry, in order.
  std::vector<std::pair<int, UINT>> Buffer() {
    std::vector<std::pair<int, UINT>> out;
    CViewBuff* b = db->GetViewBuff();
    for (int i = 0; i < b->GetCount(); ++i) out.emplace_back(b->GetAt(i).nCode, b->GetAt(i).nKey);
    return out;
  }
};

TEST_F(MemberParts, APartAnswersItsMemberPhysicalMemberAndPlace) {
  EXPECT_EQ(Prel()->GetMembKOfPrel(4003), 2002u);
  EXPECT_EQ(Prel()->GetMembK(4003), 2002u);
  EXPECT_EQ(Prel()->GetMembNo(4003), 102u);
  EXPECT_EQ(Prel()->GetPMembKOfPrel(4007), 104u);
  EXPECT_EQ(Prel()->GetMembKOfPrel(9999), 0u);
  EXPECT_EQ(Prel()->GetMembNo(9999), 0u);

  const std::pair<UINT, const char*> texts[] = {{4001, "1/1"}, {4002, "1/2"}, {4003, "2/2"}, {4006, "1/3"},
                                                {4007, "2/3"}, {4008, "3/3"}, {9999, "-"}};
  for (const auto& [key, text] : texts) EXPECT_EQ(Prel()->GetPartText(key).str(), text) << key;

  CArray<UINT> keys;
  EXPECT_EQ(Prel()->GetKeyListFromMembK(2004, keys), 3);
  EXPECT_EQ(Vec(keys), (std::vector<UINT>{4006, 4007, 4008}));
  EXPECT_EQ(Prel()->GetKeyListFromMembK(2007, keys), 0);
  EXPECT_EQ(Prel()->GetKeyListFromPMembK(102, keys), 2);

  // The place counts from the i end, whatever the keys: a part added at
  // 0.25 comes between the two of column 102.
  T_PREL_D part;
  part.nKind = 2;
  part.nMembK = 2002;
  part.nPMembK = 102;
  part.dPos = 0.25;
  ASSERT_TRUE(Prel()->TR_Add(4011, part));
  EXPECT_EQ(Prel()->GetPartText(4011).str(), "2/3");
  EXPECT_EQ(Prel()->GetPartText(4003).str(), "3/3");
  // A part that has gone is counted among its member's remaining parts and
  // those given with it.
  T_PREL_D gone;
  ASSERT_TRUE(Prel()->Get(4003, gone));
  ASSERT_TRUE(Prel()->TR_Del(4003));
  const CClassPrel::Part further[] = {{4003, gone}};
  EXPECT_EQ(Prel()->GetPartText(4003, gone, further).str(), "3/3");
  EXPECT_EQ(Prel()->GetPartText(4011).str(), "2/2");
}

TEST_F(MemberParts, FactorsAreListedByMemberOrPhysicalMemberInPartKeyOrder) {
  CArray<UINT> keys;
  CArray<T_LFBM_D> beams;
  EXPECT_EQ(Table<CClassLfbm>()->GetListByMemb(Keys({2009, 2004, 2007, 2004}), keys, &beams), 3);
  EXPECT_EQ(Vec(keys), (std::vector<UINT>{4006, 4007, 4009}));
  ASSERT_EQ(beams.GetSize(), 3);
  EXPECT_EQ(beams[0].dFactor, 1.1);
  EXPECT_EQ(beams[2].dFactor, 0.95);
  EXPECT_EQ(Table<CClassLfcw>()->GetListByMemb(Keys({2002, 2006}), keys), 2);
  EXPECT_EQ(Vec(keys), (std::vector<UINT>{4002, 4003}));
  CArray<T_LFCW_D> cols;
  EXPECT_EQ(Table<CClassLfcw>()->GetListByPMemb(Keys({105, 101}), keys, &cols), 2);
  EXPECT_EQ(Vec(keys), (std::vector<UINT>{4001, 4004}));
  EXPECT_EQ(cols[1].nAll, 1);
  EXPECT_EQ(Table<CClassLfbm>()->GetListByPMemb(Keys({999}), keys), 0);
}

TEST_F(MemberParts, DeletingAMemberDeletesItsPartsAndTheirFactorsInOneTransaction) {
  ASSERT_TRUE(Table<CClassMemb>()->TR_Del(2004));
  EXPECT_EQ(db->GetTransactionLog().size(), 1u);
  for (UINT p : {4006u, 4007u, 4008u}) EXPECT_FALSE(Prel()->Exist(p)) << p;
  EXPECT_FALSE(Table<CClassLfbm>()->Exist(4006));
  EXPECT_FALSE(Table<CClassLfbm>()->Exist(4007));
  EXPECT_TRUE(Table<CClassLfbm>()->Exist(4005));
  // The member's own entries and today's cascades, then its parts, then
  // the factors keyed by them.
  // (The design parameters keyed by the parts follow these.)
  auto buff = Buffer();
  using Entries = std::vector<std::pair<int, UINT>>;
  std::erase_if(buff, [](const std::pair<int, UINT>& e) { return e.first / 10 >= CClassKfac::m_nClassID; });
  const Entries tail = {
      {CClassPrel::UR_PREL_DEL, 4006}, {CClassPrel::UR_PREL_DEL, 4007}, {CClassPrel::UR_PREL_DEL, 4008},
      {CClassLfbm::UR_LFBM_DEL, 4006}, {CClassLfbm::UR_LFBM_DEL, 4007}};
  ASSERT_GE(buff.size(), tail.size() + 1);
  EXPECT_EQ(buff.front(), std::make_pair(CClassMemb::UR_MEMB_DEL, 2004u));
  EXPECT_EQ(Entries(buff.end() - (long)tail.size(), buff.end()), tail);
  EXPECT_EQ(view.hints.size(), 1u);

  // Deleting a part on its own takes its factor with it (and then its
  // design parameters).
  ASSERT_TRUE(Prel()->TR_Del(4002));
  EXPECT_FALSE(Table<CClassLfcw>()->Exist(4002));
  const Entries alone = Buffer();
  ASSERT_GE(alone.size(), 2u);
  EXPECT_EQ(Entries(alone.begin(), alone.begin() + 2),
            (Entries{{CClassPrel::UR_PREL_DEL, 4002}, {CClassLfcw::UR_LFCW_DEL, 4002}}));
}

TEST_F(MemberParts, SeismicGradesAreKeyedByPartsAndGoWithThem) {
  CClassLfeg* pLfeg = Table<CClassLfeg>();
  T_LFEG_D g;
  g.nInnerC = 302;
  g.nStructSRC = 309;
  ASSERT_TRUE(pLfeg->TR_Add(4006, g));
  ASSERT_TRUE(pLfeg->TR_Add(4002, g));
  EXPECT_FALSE(pLfeg->TR_Add(5000, g));
  EXPECT_EQ(db->GetTransactionLog().back().strRefusal, "lfeg (key 5000): names missing part");
  CArray<UINT> keys;
  CArray<T_LFEG_D> grades;
  EXPECT_EQ(pLfeg->GetListByMemb(Keys({2004}), keys, &grades), 1);
  EXPECT_EQ(grades[0].nStructSRC, 309);
  EXPECT_EQ(pLfeg->GetListByPMemb(Keys({102, 104}), keys), 2);
  EXPECT_EQ(Vec(keys), (std::vector<UINT>{4002, 4006}));
  // A file keeps every grade field, whatever its code.
  g.nInnerS = 12345;
  ASSERT_TRUE(pLfeg->TR_Modify(4002, g));
  const std::string text = Snapshot();
  EXPECT_NE(text.find("\"lfeg\": ["), std::string::npos);
  CString err;
  ASSERT_TRUE(doc.LoadModelFromText(text, err)) << err.str();
  ASSERT_TRUE(Table<CClassLfeg>()->Get(4002, g));
  EXPECT_EQ(g.nInnerS, 12345);
  EXPECT_EQ(g.nInnerC, 302);

  // The member's parts take their grades along, after the other records
  // keyed by them.
  ASSERT_TRUE(Table<CClassMemb>()->TR_Del(2004));
  EXPECT_FALSE(Table<CClassLfeg>()->Exist(4006));
  auto buff = Buffer();
  std::erase_if(buff, [](const std::pair<int, UINT>& e) { return e.first / 10 >= CClassKfac::m_nClassID; });
  EXPECT_EQ(buff.back(), std::make_pair(CClassLfeg::UR_LFEG_DEL, 4006u));
  EXPECT_TRUE(Table<CClassLfeg>()->Exist(4002));
}

TEST_F(MemberParts, APartNamesAMemberAndAFactorNamesAPart) {
  T_PREL_D part;
  part.nMembK = 9999;
  const std::string before = Snapshot();
  EXPECT_FALSE(Prel()->TR_Add(5000, part));
  EXPECT_EQ(db->GetTransactionLog().back().strRefusal, "prel (key 5000).membKey: names missing member 9999");
  EXPECT_FALSE(Table<CClassLfcw>()->TR_Add(5000, T_LFCW_D()));
  EXPECT_EQ(db->GetTransactionLog().back().strRefusal, "lfcw (key 5000): names missing part");
  EXPECT_FALSE(Table<CClassLfbm>()->TR_Add(4017, T_LFBM_D()));
  // A part that a factor names, or a member that a part names, keeps its key.
  T_PREL_D p;
  ASSERT_TRUE(Prel()->Get(4001, p));
  EXPECT_FALSE(Prel()->TR_Modify(4001, 5001, p));
  EXPECT_EQ(db->GetTransactionLog().back().strRefusal.rfind("key in use", 0), 0u);
  T_MEMB_D m;
  ASSERT_TRUE(Table<CClassMemb>()->Get(2020, m));
  ASSERT_TRUE(Table<CClassMemb>()->TR_Modify(2020, 2999, m));   // no part names beam 125
  ASSERT_TRUE(Table<CClassMemb>()->Get(2005, m));
  EXPECT_FALSE(Table<CClassMemb>()->TR_Modify(2005, 2998, m));
  EXPECT_EQ(db->GetTransactionLog().back().strRefusal.rfind("key in use", 0), 0u);
  // A part moved to another member is listed under it.
  ASSERT_TRUE(Prel()->Get(4010, p));
  p.nMembK = 2999;
  ASSERT_TRUE(Prel()->TR_Modify(4010, p));
  EXPECT_EQ(Prel()->GetKeysOfMemb(2999), std::vector<UINT>{4010});
  EXPECT_TRUE(Prel()->GetKeysOfMemb(2006).empty());
}

TEST_F(MemberParts, AModelFileWhosePartsOrFactorsNameNothingIsRefused) {
  const std::string base =
      ", \"mdul\": [{\"key\": 5, \"name\": \"M\"}]"
      ", \"stor\": [{\"key\": 6, \"name\": \"1F\", \"mdulKey\": 5, \"height\": 3.0}]"
      ", \"pont\": [{\"key\": 7, \"no\": 1, \"storKey\": 6}, {\"key\": 8, \"no\": 2, \"x\": 1.5, \"storKey\": 6}]"
      ", \"memb\": [{\"key\": 12, \"no\": 1, \"type\": 101, \"nodes\": [7, 8]}]";
  CString err;
  ASSERT_TRUE(doc.LoadModelFromText(
      Wrap(base + ", \"prel\": [{\"key\": 1, \"membKey\": 12}], \"lfcw\": [{\"key\": 1, \"factor\": 1.2}]"), err))
      << err.str();
  EXPECT_EQ(Prel()->GetPartText(1).str(), "1/1");
  const std::pair<std::string, const char*> cases[] = {
      {", \"prel\": [{\"key\": 1, \"membKey\": 13}]", "prel (key 1).membKey: names missing member 13"},
      {", \"prel\": [{\"key\": 1}]", "prel (key 1).membKey: names missing member 0"},
      {", \"lfcw\": [{\"key\": 3, \"factor\": 1.2}]", "lfcw (key 3): names missing part"},
      {", \"prel\": [{\"key\": 1, \"membKey\": 12}], \"lfbm\": [{\"key\": 2}]", "lfbm (key 2): names missing part"},
  };
  for (const auto& [body, message] : cases) {
    EXPECT_FALSE(doc.LoadModelFromText(Wrap(base + body), err)) << body;
    EXPECT_NE(err.str().find(message), std::string::npos) << err.str();
  }
}

}  // namespace
