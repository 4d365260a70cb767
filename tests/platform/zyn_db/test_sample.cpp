#include <fstream>
#include <sstream>

#include "DBTestSupport.h"
#include "SampleBuilder.h"

namespace {

TEST(Sample, CommittedFileIsTheGeneratorsOutput) {
  CDataBase db;
  BuildSampleTower(db, SampleOptions());
  std::ifstream in(std::string(ZYN_SOURCE_DIR) + "/samples/tower.json");
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_EQ(ss.str(), CModelFile::Write(db, nullptr));
}

TEST(Sample, TowerScalesWithStoriesAndBaysAndStaysConsistent) {
  struct Case { int stories, bx, by; };
  for (const Case& c : {Case{1, 1, 1}, Case{3, 2, 4}, Case{12, 5, 3}}) {
    SampleOptions o;
    o.nStories = c.stories;
    o.nBaysX = c.bx;
    o.nBaysY = c.by;
    CDataBase db;
    SampleCounts n = BuildSampleTower(db, o);
    const int perLevel = (c.bx + 1) * (c.by + 1) + c.bx * (c.by + 1);
    EXPECT_EQ(n.nNodes, (c.stories + 1) * perLevel);
    EXPECT_EQ(db.Get<CClassMemb>()->GetCount(), n.nMembers);
    for (DB_CDataClass* cls : db.GetClasses())
      EXPECT_EQ(cls->CheckReferences(), "") << cls->GetDataCode();
    // Keys and numbers never coincide.
    const auto& recs = db.Get<CClassMemb>()->GetRecords();
    EXPECT_NE(recs.begin()->first, recs.begin()->second.nNo);
    CArray<UINT, UINT> keys;
    EXPECT_EQ(db.Get<CClassMemb>()->GetWallKeyList(keys), 4 * c.stories);
    EXPECT_EQ(db.Get<CClassAwop>()->GetCount(), 2 * c.stories);
  }
}

}  // namespace
