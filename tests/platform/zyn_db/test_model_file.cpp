#include <unistd.h>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "DBTestSupport.h"

namespace {

class ModelFile : public DBFixture {};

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

TEST(ModelFileSyntax, TextThatIsNotJsonIsToldInWordsWithItsLineAndColumn) {
  struct Case {
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {"", "line 1, column 1: expected a value, found the end of the file"},
      {"{\"pont\": [ {\"key\": 1,, } ]}", "line 1, column 22: expected a name in double quotes, found ','"},
      {"{\n  \"pont\" [1]\n}", "line 2, column 10: expected ':', found '['"},
      // A token out of place is placed at its first character.
      {"{\"title\" \"x y\"}", "line 1, column 10: expected ':', found a text in double quotes"},
      // A column counts characters: the sharp s is two bytes.
      {"{\"title\": \"\xc3\x9f\" 2}", "line 1, column 15: expected ',' or '}', found a number"},
      {"{\"title\": [1 2]}", "line 1, column 14: expected ',' or ']', found a number"},
      {"{\"title\":\n tru}", "line 2, column 5: expected a value, found 'tru}'"},
      {"{}\r\n x", "line 2, column 2: expected the end of the file, found 'x'"},
      {"{\"title\": -}", "line 1, column 12: expected a digit after '-' in a number, found '}'"},
      {"{\"title\": 1e999}", "line 1, column 11: a number out of range: 1e999"},
      {"{\"title\": \"x", "line 1, column 13: a text without its closing quote"},
  };
  for (const Case& c : cases) {
    CDataBase db;
    CString err;
    EXPECT_FALSE(CModelFile::Read(c.text, db, nullptr, err)) << c.text;
    EXPECT_EQ(err.str(), std::string("not a model file: ") + c.message) << c.text;
  }
}

// An element is read as it streams, but of several problems in it the one
// reported is the first a reader would meet that checks the key, then
// unknown names (alphabetically), then the fields in their list order.
TEST(ModelFileElements, OfSeveralProblemsTheFirstInReadingOrderIsReported) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"\"pont\": [{\"key\": 3, \"zz\": 1, \"x\": \"a\", \"aa\": 2}]", "pont[0] (key 3).aa: unknown field"},
      {"\"pont\": [{\"x\": \"a\", \"no\": -1}]", "pont[0]: missing key"},
      {"\"pont\": [{\"x\": \"a\", \"key\": 0}]", "pont[0].key: key 0 is not a key"},
      {"\"pont\": [{\"group\": 1.5, \"x\": \"a\", \"key\": 4}]", "pont[0] (key 4).x: expected a number"},
      {"\"memb\": [{\"key\": 9, \"outline\": [{\"x\": 1}, {\"q\": 1}], \"beta\": \"b\"}]",
       "memb[0] (key 9).beta: expected a number"},
      {"\"memb\": [{\"key\": 9, \"outline\": [{\"x\": 1}, {\"y\": \"s\", \"q\": 1}]}]",
       "memb[0] (key 9).outline[1].q: unknown field"},
      {"\"sect\": [{\"key\": 1, \"part1\": {\"base1\": {\"dim\": [1, \"a\", 3, 4, 5, 6, 7, 8, 9, 10, 11]}}}]",
       "sect[0] (key 1).part1.base1.dim: too many values"},
  };
  for (const auto& c : cases) {
    CDataBase db;
    CString err;
    EXPECT_FALSE(CModelFile::Read("{\"format\": \"zyn-model\", " + c.first + "}", db, nullptr, err));
    EXPECT_EQ(err.str(), c.second);
    EXPECT_EQ(db.Get<CClassMemb>()->GetCount() + db.Get<CClassPont>()->GetCount(), 0);
  }
}

// Every table a member can name, and two members that load.
const char kFullBase[] =
    ", \"mdul\": [{\"key\": 5, \"name\": \"M\"}]"
    ", \"plan\": [{\"key\": 21, \"name\": \"P\"}]"
    ", \"stor\": [{\"key\": 6, \"name\": \"1F\", \"mdulKey\": 5, \"height\": 3.0, \"planKey\": 21, \"wallMatlKey\": 51}]"
    ", \"matl\": [{\"key\": 51, \"name\": \"C30\"}]"
    ", \"sect\": [{\"key\": 61, \"name\": \"B\"}]"
    ", \"thik\": [{\"key\": 71, \"name\": \"W\", \"thik\": 0.2}]"
    ", \"twop\": [{\"key\": 81, \"name\": \"D\"}]"
    ", \"mbtp\": [{\"key\": 91, \"category\": 2}]"
    ", \"pont\": [{\"key\": 7, \"no\": 1, \"storKey\": 6}, {\"key\": 8, \"no\": 2, \"x\": 1.5, \"storKey\": 6},"
    "            {\"key\": 10, \"no\": 3, \"y\": 2.0, \"storKey\": 6}, {\"key\": 11, \"no\": 4}]";

std::string Memb(const std::string& fields) {
  return ", \"memb\": [{\"key\": 9, \"no\": 1, \"type\": 201, \"storKey\": 6, \"propKey\": 61, \"matlKey\": 51,"
         " \"mbtpKey\": 91, \"nodes\": [7, 8]}, {\"key\": 12, \"no\": 2, " + fields + "}]";
}

TEST_F(ModelFile, BrokenReferencesNumbersAndRepeatedFieldsAreRefusedWithThePlace) {
  const std::string base = kFullBase;
  // Key 0 names nothing: a node without a story, a member without section,
  // material or member type load; a wall column may name a thickness.
  CString err;
  ASSERT_TRUE(doc.LoadModelFromText(
      Wrap(base + Memb("\"type\": 209, \"propKey\": 71, \"nodes\": [7, 11]") +
           ", \"awop\": [{\"key\": 1, \"membKey\": 12, \"openings\": [{\"twopKey\": 81}, {\"twopKey\": 0}]}]"
           ", \"stik\": [{\"key\": 12}], \"frsf\": [{\"key\": 9}]"),
      err))
      << err.str();
  struct Case {
    std::string body;
    const char* message;
  };
  const std::vector<Case> cases = {
      {base + ", \"name\": [{\"key\": 1}]" + Memb("\"type\": 201, \"storKey\": 99, \"nodes\": [7, 8]"),
       "memb (key 12).storKey: names missing story 99"},
      {base + Memb("\"type\": 201, \"matlKey\": 99, \"nodes\": [7, 8]"),
       "memb (key 12).matlKey: names missing material 99"},
      {base + Memb("\"type\": 201, \"propKey\": 71, \"nodes\": [7, 8]"),
       "memb (key 12).propKey: names missing section 71"},
      {base + Memb("\"type\": 202, \"propKey\": 61, \"nodes\": [7, 8]"),
       "memb (key 12).propKey: names missing thickness 61"},
      {base + Memb("\"type\": 210, \"propKey\": 99, \"nodes\": [7, 8]"),
       "memb (key 12).propKey: names missing section or thickness 99"},
      {base + Memb("\"type\": 201, \"mbtpKey\": 99, \"nodes\": [7, 8]"),
       "memb (key 12).mbtpKey: names missing member type 99"},
      {base + Memb("\"type\": 201, \"nodes\": [7]"), "memb (key 12).nodes: type 201 needs 2 nodes, has 1"},
      {base + Memb("\"type\": 206, \"nodes\": [4294967295, 8]"),
       "memb (key 12).nodes: type 206 needs 2 nodes, has 1"},
      {base + Memb("\"type\": 301, \"nodes\": [7, 8]"), "memb (key 12).nodes: type 301 needs 3 nodes, has 2"},
      {base + Memb("\"type\": 201, \"nodes\": [8, 8]"),
       "memb (key 12).nodes: zero length, every node is at one place"},
      // Node 11 has no story: at z 3.0 it is where node 7 is (story top 3.0).
      {std::string(kFullBase).replace(std::string(kFullBase).find("{\"key\": 11, \"no\": 4}"), 20,
                                      "{\"key\": 11, \"no\": 4, \"z\": 3.0}") +
           Memb("\"type\": 101, \"nodes\": [7, 11]"),
       "memb (key 12).nodes: zero length, every node is at one place"},
      {base + ", \"memb\": [{\"key\": 9, \"no\": 1, \"type\": 201, \"nodes\": [7, 8]},"
              " {\"key\": 12, \"no\": 1, \"type\": 201, \"nodes\": [7, 10]}]",
       "memb (key 12).no: duplicate number 1 (also key 9)"},
      {std::string(kFullBase).replace(std::string(kFullBase).find("\"no\": 2"), 7, "\"no\": 1"),
       "pont (key 8).no: duplicate number 1 (also key 7)"},
      {base + ", \"stik\": [{\"key\": 99}]", "stik (key 99): names missing member"},
      {base + ", \"frsf\": [{\"key\": 99}]", "frsf (key 99): names missing member"},
      {base + ", \"sfwb\": [{\"key\": 99, \"factor\": 0.7}]", "sfwb (key 99): names missing member"},
      {base + Memb("\"type\": 202, \"propKey\": 71, \"nodes\": [7, 8]") +
           ", \"awop\": [{\"key\": 1, \"membKey\": 12, \"openings\": [{\"twopKey\": 82}]}]",
       "awop (key 1).openings: names missing opening type 82"},
      {base + ", \"awop\": [{\"key\": 1}]", "awop (key 1).membKey: names missing member 0"},
      {std::string(kFullBase).replace(std::string(kFullBase).find("\"planKey\": 21"), 13, "\"planKey\": 22"),
       "stor (key 6).planKey: names missing plan 22"},
      {std::string(kFullBase).replace(std::string(kFullBase).find("\"wallMatlKey\": 51"), 17, "\"wallMatlKey\": 5"),
       "stor (key 6).wallMatlKey: names missing material 5"},
      {std::string(kFullBase).replace(std::string(kFullBase).find("{\"key\": 11, \"no\": 4}"), 20,
                                      "{\"key\": 11, \"no\": 4, \"storKey\": 3}"),
       "pont (key 11).storKey: names missing story 3"},
      // A field, a record key or a header entry given twice: the parser would keep the last.
      {base + ", \"name\": [{\"key\": 1, \"name\": \"a\", \"name\": \"b\"}]", "name[0].name: appears twice"},
      {base + ", \"name\": [{\"key\": 1}, {\"key\": 2, \"key\": 3}]", "name[1].key: appears twice"},
      {base + Memb("\"type\": 202, \"propKey\": 71, \"nodes\": [7, 8]") +
           ", \"awop\": [{\"key\": 1, \"membKey\": 12, \"openings\": [{\"dx\": 1}, {\"dx\": 1, \"dx\": 2}]}]",
       "awop[0].openings[1].dx: appears twice"},
      {base + Memb("\"type\": 201, \"no\": 3, \"nodes\": [7, 8]"), "memb[1].no: appears twice"},
  };
  const std::string before = Snapshot();
  for (const Case& c : cases) {
    EXPECT_FALSE(doc.LoadModelFromText(Wrap(c.body), err)) << c.body;
    EXPECT_NE(err.str().find(c.message), std::string::npos) << "message: " << err.str() << "\nwanted: " << c.message;
    EXPECT_EQ(Snapshot(), before) << c.body;
  }
}

TEST_F(ModelFile, HeaderAndValuesAFileCannotHoldAreRefused) {
  const std::string before = Snapshot();
  CString err;
  // No format: not taken for a model.
  EXPECT_FALSE(doc.LoadModelFromText("{\"version\": 1, \"pont\": []}", err));
  EXPECT_EQ(err.str(), "format: expected \"zyn-model\"");
  EXPECT_FALSE(doc.LoadModelFromText("{\"format\": \"zyn-model\", \"units\": {\"force\": \"kN\", \"force\": \"N\"}}", err));
  EXPECT_EQ(err.str(), "units.force: appears twice");
  // 1e308 tonf/mm^2 is more than a double holds in kN/m^2.
  EXPECT_FALSE(doc.LoadModelFromText(
      "{\"format\": \"zyn-model\", \"units\": {\"force\": \"tonf\", \"length\": \"mm\"},"
      " \"matl\": [{\"key\": 51, \"group1\": {\"elast\": 1e308}}]}",
      err));
  EXPECT_EQ(err.str(), "matl (key 51).group1.elast: not a finite number in kN and m");
  EXPECT_FALSE(doc.LoadModelFromText(Wrap(", \"matl\": [{\"key\": 51, \"damping\": 1e999}]"), err));
  EXPECT_NE(err.str().find("1e999"), std::string::npos) << err.str();
  EXPECT_EQ(Snapshot(), before);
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
    // The sample as the program reads it once (DBTestSupport.h).
    const bool bSample = f == files[2];
    CDataBase own;
    CString err;
    if (bSample)
      ASSERT_EQ(SampleWithoutDoc().error, "");
    else
      ASSERT_TRUE(CModelFile::Load(f.c_str(), own, nullptr, err)) << err.str();
    CDataBase& first = bSample ? SampleWithoutDoc().db : own;
    EXPECT_GT(first.Get<CClassMemb>()->GetCount(), 0) << f;
    const std::string tmp = ::testing::TempDir() + std::to_string(::getpid()) + "_roundtrip.json";
    ASSERT_TRUE(CModelFile::Save(tmp.c_str(), first, nullptr, err)) << err.str();
    CDataBase second;
    ASSERT_TRUE(CModelFile::Load(tmp.c_str(), second, nullptr, err)) << err.str();
    EXPECT_EQ(CModelFile::Write(second, nullptr), bSample ? SampleWithoutDoc().text : CModelFile::Write(first, nullptr))
        << f;
    for (DB_CDataClass* c : first.GetClasses())
      EXPECT_EQ(second.GetClass(c->GetClassID())->GetCount(), c->GetCount()) << c->GetDataCode();
    std::remove(tmp.c_str());
  }
}

TEST_F(ModelFile, SaveReplacesTheFileThroughATemporaryOne) {
  const std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_saved_model.json";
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
