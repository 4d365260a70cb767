#include <cstdio>
#include <fstream>
#include <sstream>

#include "DBTestSupport.h"

namespace {

class ModelFile : public DBFixture {};

std::string Wrap(const std::string& body) {
  return "{\"format\": \"zyn-model\", \"version\": 1, \"units\": {\"force\": \"kN\", \"length\": \"m\"}" +
         body + "}";
}

const char kGoodBase[] =
    ", \"mdul\": [{\"key\": 5, \"name\": \"M\"}]"
    ", \"stor\": [{\"key\": 6, \"name\": \"1F\", \"mdulKey\": 5, \"height\": 3.0}]"
    ", \"pont\": [{\"key\": 7, \"no\": 1, \"storKey\": 6}, {\"key\": 8, \"no\": 2, \"x\": 1.5}]";

TEST_F(ModelFile, MalformedFilesAreRefusedWithThePlaceAndLeaveTheModel) {
  struct Case {
    std::string text;
    const char* place;   // expected in the message
  };
  const std::vector<Case> cases = {
      {"{\"pont\": [ {\"key\": 1,, } ]}", "line 1"},
      {"[1, 2]", "top level: expected an object"},
      {Wrap(", \"pont\": {\"key\": 1}"), "pont: expected an array"},
      {Wrap(", \"pont\": [{\"key\": 3}, 4]"), "pont[1]: expected an object"},
      {Wrap(", \"pont\": [{\"key\": 3, \"x\": \"far\"}]"), "pont[0] (key 3).x: expected a number"},
      {Wrap(", \"pont\": [{\"key\": 3, \"no\": -2}]"), "pont[0] (key 3).no: expected an unsigned integer"},
      {Wrap(", \"pont\": [{\"key\": 3}, {\"key\": 3}]"), "pont[1] (key 3): duplicate key"},
      {Wrap(", \"pont\": [{\"x\": 1.0}]"), "pont[0]: missing key"},
      {Wrap(", \"pont\": [{\"key\": 3, \"colour\": 1}]"), "pont[0] (key 3).colour: unknown field"},
      {Wrap(", \"ponts\": []"), "ponts: unknown entry"},
      {Wrap(", \"pont\": [], \"pont\": []"), "pont: appears twice"},
      {Wrap(std::string(kGoodBase) +
            ", \"memb\": [{\"key\": 9, \"type\": 201, \"nodes\": [7, 99]}]"),
       "memb (key 9).nodes: names missing node 99"},
      {Wrap(std::string(kGoodBase) +
            ", \"memb\": [{\"key\": 9, \"type\": 201, \"nodes\": [7, \"8\"]}]"),
       "memb[0] (key 9).nodes[1]: expected an unsigned integer"},
      {Wrap(", \"stor\": [{\"key\": 6, \"name\": \"1F\", \"mdulKey\": 5}]"),
       "stor (key 6).mdulKey: names missing module 5"},
      {Wrap(", \"awop\": [{\"key\": 1, \"membKey\": 4, \"openings\": [{\"twopKey\": 1, \"dx\": true}]}]"),
       "awop[0] (key 1).openings[0].dx: expected a number"},
      {"{\"format\": \"zyn-model\", \"units\": {\"force\": \"kN\", \"length\": \"furlong\"}}",
       "units.length: unknown unit"},
  };
  const std::string before = Snapshot();
  for (const Case& c : cases) {
    CString err;
    EXPECT_FALSE(doc.LoadModelFromText(c.text, err)) << c.text;
    EXPECT_NE(err.str().find(c.place), std::string::npos) << "message: " << err.str();
    EXPECT_EQ(Snapshot(), before) << c.text;
  }
  EXPECT_TRUE(view.hints.empty());
  // The good part alone loads.
  CString err;
  EXPECT_TRUE(doc.LoadModelFromText(Wrap(kGoodBase), err)) << err.str();
  EXPECT_EQ(Table<CClassPont>()->GetCount(), 2);
}

TEST_F(ModelFile, FileErrorsNameTheFile) {
  CString err;
  EXPECT_FALSE(doc.LoadModel(FixturePath("no_such_model.json").c_str(), err));
  EXPECT_NE(err.str().find("no_such_model.json"), std::string::npos);
  EXPECT_FALSE(doc.LoadModel(FixturePath("bad_member_node.json").c_str(), err));
  EXPECT_NE(err.str().find("bad_member_node.json: memb (key 3)"), std::string::npos) << err.str();
  EXPECT_EQ(Table<CClassMemb>()->GetCount(), 25);
}

TEST(ModelFiles, FixturesAndSampleLoadAndSurviveASaveAndLoad) {
  const std::string files[] = {FixturePath("model_basic.json"), FixturePath("model_one_module.json"),
                               std::string(ZYN_SOURCE_DIR) + "/samples/tower.json"};
  for (const std::string& f : files) {
    CDataBase first;
    CString err;
    ASSERT_TRUE(CModelFile::Load(f.c_str(), first, nullptr, err)) << err.str();
    EXPECT_GT(first.Get<CClassMemb>()->GetCount(), 0) << f;
    const std::string tmp = ::testing::TempDir() + "roundtrip.json";
    ASSERT_TRUE(CModelFile::Save(tmp.c_str(), first, nullptr, err)) << err.str();
    CDataBase second;
    ASSERT_TRUE(CModelFile::Load(tmp.c_str(), second, nullptr, err)) << err.str();
    EXPECT_EQ(CModelFile::Write(second, nullptr), CModelFile::Write(first, nullptr)) << f;
    for (DB_CDataClass* c : first.GetClasses())
      EXPECT_EQ(second.GetClass(c->GetClassID())->GetCount(), c->GetCount()) << c->GetDataCode();
    std::remove(tmp.c_str());
  }
}

TEST_F(ModelFile, SaveReplacesTheFileThroughATemporaryOne) {
  const std::string path = ::testing::TempDir() + "saved_model.json";
  { std::ofstream(path) << "old content"; }
  CString err;
  ASSERT_TRUE(doc.SaveModel(path.c_str(), err)) << err.str();
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_EQ(ss.str(), CModelFile::Write(*db, doc.GetUnitCtrl()));
  EXPECT_FALSE(std::ifstream(path + ".tmp").good());
  // An unwritable place fails and names it.
  EXPECT_FALSE(doc.SaveModel("/nonexistent-dir/x.json", err));
  EXPECT_NE(err.str().find("/nonexistent-dir/x.json"), std::string::npos);
  std::remove(path.c_str());
}

}  // namespace
