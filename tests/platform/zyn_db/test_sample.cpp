#include <fstream>
#include <sstream>

#include "DBTestSupport.h"
#include "SampleBuilder.h"

namespace {

TEST(Sample, CommittedFileIsTheGeneratorsOutputWithResultsAdded) {
  CDataBase db;
  BuildSampleTower(db, SampleOptions());
  const std::string path = std::string(ZYN_SOURCE_DIR) + "/samples/tower.json";
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  // The generator's text, then the solver's results as the last entry.
  const std::string text = CModelFile::Write(db, nullptr);
  const std::string head = text.substr(0, text.rfind("\n}"));
  EXPECT_EQ(ss.str().substr(0, head.size()), head);
  EXPECT_EQ(ss.str().compare(head.size(), 14, ",\n \"results\": "), 0);
  // Read without a document, the results are checked and left out.
  CDataBase loaded;
  CString err;
  ASSERT_TRUE(CModelFile::Load(path.c_str(), loaded, nullptr, err)) << err.str();
  EXPECT_EQ(CModelFile::Write(loaded, nullptr), text);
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
    // The basement floor's grid nodes and the four ground nodes under the
    // linked bay.
    EXPECT_EQ(n.nNodes, (c.stories + 1) * perLevel + (c.bx + 1) * (c.by + 1) + 4);
    EXPECT_EQ(db.Get<CClassPont>()->GetCount(), n.nNodes);
    EXPECT_EQ(db.Get<CClassSpts>()->GetCount(), (c.bx + 1) * (c.by + 1));
    EXPECT_EQ(db.Get<CClassElnk>()->GetCount(), 4);
    EXPECT_EQ(db.Get<CClassSkew>()->GetCount(), 3);
    EXPECT_EQ(db.Get<CClassMemb>()->GetCount(), n.nMembers);
    for (DB_CDataClass* cls : db.GetClasses())
      EXPECT_EQ(cls->CheckReferences(), "") << cls->GetDataCode();
    // Keys and numbers never coincide.
    const auto& recs = db.Get<CClassMemb>()->GetRecords();
    EXPECT_NE(recs.begin()->first, recs.begin()->second.nNo);
    CArray<UINT, UINT> keys;
    EXPECT_EQ(db.Get<CClassMemb>()->GetWallKeyList(keys), 4 * c.stories + 4);
    EXPECT_EQ(db.Get<CClassAwop>()->GetCount(), 2 * c.stories);
  }
}

}  // namespace
