// Model-side analysis and design records: how they are stored in model
// files, read back and refused when malformed.
#include <gtest/gtest.h>

#include "DBTestSupport.h"

namespace {

std::string Wrap(const std::string& body) {
  return "{\"format\": \"zyn-model\", \"version\": 1, \"units\": {\"force\": \"kN\", \"length\": \"m\"}" +
         body + "}";
}

const char kRecords[] =
    ", \"mdul\": [{\"key\": 5, \"name\": \"M\"}]"
    ", \"stor\": [{\"key\": 6, \"name\": \"1F\", \"mdulKey\": 5, \"height\": 3.0}]"
    ", \"eigv\": [{\"key\": 1, \"numMode\": 30, \"type\": 1, \"standard\": 85.5}]";

TEST(ModelRecords, AnalysisRecordsLoadAndSaveByteIdentically) {
  CDataBase first;
  CString err;
  ASSERT_TRUE(CModelFile::Read(Wrap(kRecords), first, nullptr, err)) << err.str();

  T_EIGV_D eigv;
  ASSERT_TRUE(first.Get<CClassEigv>()->Get(CClassEigv::RECORD_KEY, eigv));
  EXPECT_EQ(eigv.nNumMode, 30);
  EXPECT_EQ(eigv.nType, 1);
  EXPECT_EQ(eigv.dStandard, 85.5);

  const std::string text = CModelFile::Write(first, nullptr);
  EXPECT_NE(text.find("\"eigv\": [\n  {\"key\":1,\"numMode\":30,\"type\":1,\"standard\":85.5}"), std::string::npos)
      << text;
  CDataBase second;
  ASSERT_TRUE(CModelFile::Read(text, second, nullptr, err)) << err.str();
  EXPECT_EQ(CModelFile::Write(second, nullptr), text);

  // A missing record reads as the initialised one.
  CDataBase none;
  EXPECT_FALSE(none.Get<CClassEigv>()->Get(CClassEigv::RECORD_KEY, eigv));
  EXPECT_EQ(eigv.dStandard, 90.0);
  EXPECT_EQ(CClassEigv::UR_EIGV_MFS, 184);
}

TEST(ModelRecords, MalformedRecordsAreRefusedWithThePlace) {
  struct Case {
    std::string body;
    const char* place;
  };
  const std::vector<Case> cases = {
      {", \"eigv\": [{\"key\": 1, \"standard\": \"high\"}]", "eigv[0] (key 1).standard: expected a number"},
      {", \"eigv\": [{\"key\": 1, \"modes\": 3}]", "eigv[0] (key 1).modes: unknown field"},
  };
  for (const Case& c : cases) {
    CDataBase db;
    CString err;
    EXPECT_FALSE(CModelFile::Read(Wrap(c.body), db, nullptr, err)) << c.body;
    EXPECT_NE(err.str().find(c.place), std::string::npos) << "message: " << err.str();
  }
}

}  // namespace
