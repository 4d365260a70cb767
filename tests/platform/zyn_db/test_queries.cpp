/*
 * Checks the read-only lookups of the model tables: keys against shown numbers, names, member
 * categories, the material that applies to a member, and which records are in use. Each test takes
 * its tables from the fixture's loaded model through Table<C>() and compares the answers with
 * fixed keys of that model, so a change to the model data has to be matched here. Lookups that
 * find nothing are pinned down too, mostly as key 0 or FALSE. The last test is the one that
 * touches state outside the fixture, the static document pointer, and it puts it back.
 */
#include <set>

#include "DBTestSupport.h"

namespace {

class Queries : public DBFixture {};

TEST_F(Queries, NodesShowNumbersApartFromKeysAndAbsoluteZ) {
  CClassPont* pont = Table<CClassPont>();
  EXPECT_EQ(pont->GetPontNoByKey(1007), 7u);
  EXPECT_EQ(pont->GetPontKeyByNo(7), 1007u);
  EXPECT_EQ(pont->GetPontKeyByNo(9999), 0u);
  EXPECT_EQ(pont->GetNewNo(), 22u);
  // Node 1007 sits on story 32 (level 0, height 3.5).
  EXPECT_DOUBLE_EQ(pont->Get3DPos(1007).dZ, 3.5);
  // The stored z is relative to the story: 0 + level 0 + height 3.5 gives the absolute 3.5 above,
  // while the record itself still reads 0.
  T_PONT_D rec;
  pont->Get(1007, rec);
  EXPECT_DOUBLE_EQ(rec.dZ, 0.0);
}

TEST_F(Queries, StoriesByModuleLevelAndName) {
  CClassStor* stor = Table<CClassStor>();
  CArray<UINT, UINT> keys;
  stor->GetKeyListReverse(keys, 11);
  EXPECT_EQ(keys.vec(), (std::vector<UINT>{37, 36, 35, 34, 33, 32, 31}));
  stor->GetKeyListReverseWithoutBase(keys, 11);
  EXPECT_EQ(keys.GetSize(), 6);
  EXPECT_DOUBLE_EQ(stor->GetStorTopLevel(33), 7.0);
  // Both modules have a story "1F", so the module key decides which one is meant: 41 in module 12,
  // 32 in module 11.
  EXPECT_EQ(stor->GetKey("1F", 12), 41u);
  EXPECT_EQ(stor->GetKey("1F", 11), 32u);
  EXPECT_EQ(stor->GetNameWithModule(41).str(), "Tower B : 1F");
  // Counted from the lowest story: 31 is 1, 32 is 2, 33 is 3, the opposite direction to the
  // reversed list above.
  EXPECT_EQ(stor->GetSeqConsiderModule(33), 3);
  EXPECT_TRUE(stor->IsBaseBottomStor(31));
  EXPECT_EQ(Table<CClassMdul>()->GetKey("Tower B"), 12u);
  EXPECT_EQ(Table<CClassMdul>()->GetKey("Tower C"), 0u);
}

TEST_F(Queries, OneModuleNamesCarryNoPrefix) {
  // SetUp has already loaded the default model, so it is torn down first. The framework calls
  // TearDown once more after the body, which the fixture must tolerate.
  TearDown();
  Load("model_one_module.json");
  EXPECT_EQ(Table<CClassStor>()->GetNameWithModule(32).str(), "1F");
}

TEST_F(Queries, MemberCategoriesAndTypes) {
  CClassMemb* memb = Table<CClassMemb>();
  CArray<UINT, UINT> keys;
  struct Case {
    int (CClassMemb::*list)(CArray<UINT, UINT>&) const;
    std::vector<UINT> expected;
  };
  const Case cases[] = {
      {&CClassMemb::GetColumnKeyList, {2001, 2002, 2019}},
      {&CClassMemb::GetBeamKeyList, {2003, 2004, 2008, 2020}},
      {&CClassMemb::GetSBeamKeyList, {2009}},
      {&CClassMemb::GetWallKeyList, {2005, 2006, 2007}},
      {&CClassMemb::GetStairKeyList, {2016, 2017}},
      {&CClassMemb::GetBraceKeyList, {2010}},
      {&CClassMemb::GetLineKeyList, {2018}},
      {&CClassMemb::GetOSlabKeyList, {2015}},
  };
  // The same array serves each call, so a list that appended instead of replacing would fail from
  // the second case on.
  for (const Case& c : cases) {
    (memb->*c.list)(keys);
    EXPECT_EQ(keys.vec(), c.expected);
  }
  memb->GetSlabKeyList(keys, 0);
  EXPECT_EQ(keys.GetSize(), 7);
  memb->GetSlabKeyList(keys, 1);
  EXPECT_EQ(keys.GetSize(), 9);

  T_MEMB_D flight, landing;
  memb->Get(2016, flight);
  memb->Get(2017, landing);
  // The flight is a stair without the flag; the landing becomes one only with the flag set to 1,
  // and its type counts as a slab as well.
  EXPECT_TRUE(CClassMemb::IsStair(flight, 0));
  EXPECT_FALSE(CClassMemb::IsStair(landing, 0));
  EXPECT_TRUE(CClassMemb::IsStair(landing, 1));
  EXPECT_TRUE(CClassMemb::IsSlab(landing.nType));
  EXPECT_FALSE(CClassMemb::IsFrameType(MT_WALL));
  EXPECT_EQ(CClassMemb::GetMembTypeName(MT_SBEAM).str(), "Sub-Beam");
  CArray<int, int> codes;
  EXPECT_EQ(memb->GetMembTypeList(codes), 14);
  EXPECT_EQ(memb->GetMembKeyByNo(103), 2003u);
  EXPECT_EQ(memb->GetMembKeyByNo(5000), 0u);
}

TEST_F(Queries, AppliedMaterialFollowsTheStory) {
  CClassMemb* memb = Table<CClassMemb>();
  T_MCTL_D mctl;
  Table<CClassMctl>()->Get(1, mctl);
  UINT matl = 0;
  int fromStory = 0;
  // Walls of story 33 take material 52, the wall itself names 51.
  ASSERT_TRUE(memb->GetAppliedMatlKey(2005, matl, fromStory, Table<CClassStor>(), Table<CClassPlan>(),
                                      mctl, Table<CClassSect>()));
  EXPECT_EQ(matl, 52u);
  EXPECT_EQ(fromStory, 1);
  ASSERT_TRUE(memb->GetAppliedMatlKey(2006, matl, fromStory, nullptr, nullptr, nullptr, nullptr));
  EXPECT_EQ(matl, 51u);
  EXPECT_EQ(fromStory, 0);
  // Only the local copy of the control record changes. With the switch off, wall 2005 falls back
  // from its story's 52 to its own 51.
  mctl.nMatlByStory = 0;
  memb->GetAppliedMatlKey(2005, matl, fromStory, nullptr, nullptr, mctl, nullptr);
  EXPECT_EQ(matl, 51u);
  EXPECT_FALSE(memb->GetAppliedMatlKey(9999, matl, fromStory, nullptr, nullptr, mctl, nullptr));
}

TEST_F(Queries, MemberTypesAndTheirMembers) {
  CClassMbtp* mbtp = Table<CClassMbtp>();
  CArray<UINT, UINT> keys;
  ASSERT_TRUE(mbtp->GetMembKbyMbtpK(92, keys));
  EXPECT_EQ(keys.vec(), (std::vector<UINT>{2003, 2004}));
  // Type 96 exists but has no members: the call still succeeds with an empty list, and the
  // single-key form answers 0.
  ASSERT_TRUE(mbtp->GetMembKbyMbtpK(96, keys));
  EXPECT_EQ(keys.GetSize(), 0);
  EXPECT_EQ(mbtp->GetMembKbyMbtpK(96), 0u);
  EXPECT_EQ(mbtp->GetMembKbyMbtpK(95), 2010u);
  std::set<int> categories;
  for (const auto& kv : mbtp->GetRecords()) categories.insert(kv.second.nCategory);
  EXPECT_EQ(categories, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST_F(Queries, NamedLookupsAndUsedKeys) {
  EXPECT_EQ(Table<CClassStld>()->GetKey("LC-NWN"), 919u);
  EXPECT_EQ(Table<CClassName>()->GetKey("N-Corner", 100), 101u);
  EXPECT_EQ(Table<CClassName>()->GetKey("N-Corner", 200), 0u);
  // Duplicate material name: the first key in ascending order.
  EXPECT_EQ(Table<CClassMatl>()->GetKey("C30"), 51u);
  double t = 0;
  EXPECT_TRUE(Table<CClassThik>()->GetThikForThikName(73, t));
  EXPECT_DOUBLE_EQ(t, 0.15);
  EXPECT_FALSE(Table<CClassThik>()->GetThikForThikName(79, t));
  CArray<UINT, UINT> keys;
  Table<CClassThik>()->GetUsedKeyList(keys);
  EXPECT_EQ(keys.vec(), (std::vector<UINT>{71, 72, 73}));
  Table<CClassMatl>()->GetUsedKeyList(keys);
  EXPECT_EQ(keys.vec(), (std::vector<UINT>{51, 52, 53, 54, 55}));
  EXPECT_FALSE(CClassMctl::IsCurCodeTypeST(1));
}

TEST_F(Queries, NoDocumentMeansNoCodeSwitch) {
  // The pointer is static and shared with other tests. EXPECT carries on after a failure, so the
  // restoring line below is reached either way.
  CDBDoc* saved = CDBDoc::m_pDBDoc;
  CDBDoc::m_pDBDoc = nullptr;
  EXPECT_FALSE(CClassMctl::IsCurCodeTypeST(1));
  CDBDoc::m_pDBDoc = saved;
}

}  // namespace
