#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "CClassInmf.h"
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
  const SampleReadBack& loaded = SampleWithoutDoc();
  ASSERT_EQ(loaded.error, "");
  EXPECT_EQ(loaded.text, text);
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
    // The basement floor's grid nodes, the four ground nodes under the
    // linked bay and the corridor doorway's two edges on every level.
    EXPECT_EQ(n.nNodes, (c.stories + 1) * perLevel + (c.bx + 1) * (c.by + 1) + 4 + 2 * (c.stories + 1));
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
    // Four core walls a story, the corridor's one as two piers, and the
    // basement's four; two wall beams over the corridor on every story.
    EXPECT_EQ(db.Get<CClassMemb>()->GetWallKeyList(keys), 5 * c.stories + 4);
    int wallBeams = 0;
    // The corridor's two piers on each story stand apart: no node of one is
    // the other's.
    std::map<UINT, std::vector<std::set<UINT>>> piers;
    for (const auto& [k, m] : db.Get<CClassMemb>()->GetRecords()) {
      wallBeams += m.nType == MT_WALLBEAM;
      if (m.nType == MT_WALL && m.nWallID == 2)
        piers[m.nStorK].push_back(std::set<UINT>(m.aNodeK.begin(), m.aNodeK.end()));
    }
    EXPECT_EQ(wallBeams, 2 * c.stories);
    EXPECT_EQ(piers.size(), (size_t)c.stories);
    for (const auto& [stor, walls] : piers) {
      ASSERT_EQ(walls.size(), 2u) << stor;
      for (UINT n : walls[0]) EXPECT_FALSE(walls[1].count(n)) << stor;
    }
    EXPECT_EQ(db.Get<CClassAwop>()->GetCount(), 2 * c.stories);
  }
}

// Braces pretensioned, one floor beam, every damper link.
TEST(Sample, InitialForcesOnTheBracesOneFloorBeamAndTheDampers) {
  CDataBase db;
  BuildSampleTower(db, SampleOptions());
  const CClassMemb* memb = db.Get<CClassMemb>();
  int braces = 0, trusses = 0, beams = 0, links = 0;
  for (const auto& [k, m] : memb->GetRecords()) braces += m.nType == MT_BRACE;
  for (const auto& [k, r] : db.Get<CClassInmf>()->GetRecords()) {
    if (r.nType == INMF_TRUSS) {
      ++trusses;
      EXPECT_EQ(memb->GetMembType(r.nElemK), MT_BRACE);
      EXPECT_EQ(r.dForce[0], 150.0);
      EXPECT_EQ(r.dForce[6], 150.0);
    } else if (r.nType == INMF_BEAM) {
      ++beams;
      EXPECT_EQ(memb->GetMembType(r.nElemK), MT_BEAM);
      EXPECT_NE(r.dForce[4], 0.0);
    } else {
      ++links;
      EXPECT_TRUE(db.Get<CClassNlnk>()->Exist(r.nElemK));
    }
  }
  EXPECT_GT(braces, 0);
  EXPECT_EQ(trusses, braces);
  EXPECT_EQ(beams, 1);
  EXPECT_EQ(links, db.Get<CClassNlnk>()->GetCount());
}

}  // namespace
