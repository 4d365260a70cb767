// The sample's self-weight and temperatures, found by what they name
// (story, member type, case), never by number.
#include "DBTestSupport.h"
#include "SampleBuilder.h"

namespace {

// The roof is the story whose level plus height is greatest. Each table is then walked from the
// member or node side, so a missing record fails as well as an extra one.
TEST(SampleTemps, SelfWeightTemperaturesAndTheirCases) {
  SampleOptions o;
  o.nStories = 3;
  o.nBaysX = 2;
  o.nBaysY = 2;
  CDataBase db;
  BuildSampleTower(db, o);
  auto* stld = db.Get<CClassStld>();
  const UINT dead = stld->GetKey("DL"), ev = stld->GetKey("EV"), tu = stld->GetKey("TU"), td = stld->GetKey("TD");
  UINT roof = 0;
  // Starts below any real elevation, so the first story always replaces it and sets the roof key.
  double top = -1e300;
  for (const auto& [k, s] : db.Get<CClassStor>()->GetRecords())
    if (s.dLevel + s.dHeight > top) top = s.dLevel + s.dHeight, roof = k;

  // Every member but the area members weighs in DL; the roof's also in EV.
  auto* swgt = db.Get<CClassSwgt>();
  int nWeighing = 0, nRoof = 0;
  for (const auto& [k, m] : db.Get<CClassMemb>()->GetRecords()) {
    if (m.nType == MT_PLATE) {
      EXPECT_TRUE(swgt->GetKeysOfMemb(k).empty());
      continue;
    }
    ++nWeighing;
    std::vector<UINT> keys = swgt->GetKeysOfMemb(k);
    // Fatal on a mismatch, because the indexing of keys below relies on this size. The checks also
    // rely on order: the DL record comes first, the EV one second.
    ASSERT_EQ(keys.size(), m.nStorK == roof ? 2u : 1u) << m.nNo;
    const T_SWGT_D* r = swgt->Find(keys[0]);
    EXPECT_EQ(r->nStldK, dead);
    EXPECT_EQ(std::vector<double>(r->dFactor, r->dFactor + 3), (std::vector<double>{0, 0, -1}));
    if (m.nStorK != roof) continue;
    ++nRoof;
    EXPECT_EQ(swgt->Find(keys[1])->nStldK, ev);
    EXPECT_LT(swgt->Find(keys[1])->dFactor[2], 0);
  }
  // The loop sees only records reached through an existing member; the total also catches records
  // that belong to none. A roof member counts twice, once for each case.
  EXPECT_EQ(swgt->GetCount(), nWeighing + nRoof);
  EXPECT_GT(nRoof, 0);

  T_STMP_D t;
  ASSERT_TRUE(db.Get<CClassStmp>()->Get(tu, t));
  EXPECT_DOUBLE_EQ(t.dTemp, 25.0);
  ASSERT_TRUE(db.Get<CClassStmp>()->Get(td, t));
  EXPECT_DOUBLE_EQ(t.dTemp, -20.0);
  EXPECT_EQ(db.Get<CClassStmp>()->GetCount(), 2);

  // +10 at every roof node, in TU.
  int nRoofNodes = 0;
  for (const auto& [k, p] : db.Get<CClassPont>()->GetRecords()) {
    std::vector<UINT> keys = db.Get<CClassPtmp>()->GetKeysOfPont(k);
    // Nodes below the roof must have no record at all, so this runs before the empty ones are
    // skipped.
    ASSERT_EQ(keys.size(), p.nStorK == roof ? 1u : 0u) << p.nNo;
    if (keys.empty()) continue;
    ++nRoofNodes;
    EXPECT_EQ(db.Get<CClassPtmp>()->Find(keys[0])->nStldK, tu);
    EXPECT_DOUBLE_EQ(db.Get<CClassPtmp>()->Find(keys[0])->dTemp, 10.0);
  }
  EXPECT_GT(nRoofNodes, 0);

  // Element temperatures on the roof's slabs and beams only.
  for (const auto& [k, m] : db.Get<CClassMemb>()->GetRecords()) {
    const bool bWant = m.nStorK == roof && (CClassMemb::IsSlab(m.nType) || CClassMemb::IsBeam(m.nType));
    T_MTMP_D r;
    // Get's result is compared with bWant for every member, so r is read only where a record is
    // expected.
    EXPECT_EQ((bool)db.Get<CClassMtmp>()->Get(k, r), bWant) << m.nNo;
    if (bWant) {
      EXPECT_EQ(std::make_pair(r.dTempP, r.dTempM), std::make_pair(30.0, 10.0));
    }
  }
  for (DB_CDataClass* cls : db.GetClasses()) EXPECT_EQ(cls->CheckReferences(), "") << cls->GetDataCode();
}

}  // namespace
