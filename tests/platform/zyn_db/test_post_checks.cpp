// The model checker's findings stored with the results: read into the
// document's checker per check type, saved back byte for byte, and bad
// rows refused naming their place.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include "CCheckerCtrl.h"
#include "DBTestSupport.h"

namespace {

// Parses the fixture and sets its "checks" entry, adding it or overwriting one already there.
// nlohmann::json sorts object keys, so the returned text need not follow the fixture's entry
// order.
std::string WithChecks(const nlohmann::json& checks) {
  nlohmann::json model = nlohmann::json::parse(ReadText(FixturePath("results_basic.json")));
  model["results"]["checks"] = checks;
  return model.dump();
}

TEST(PostChecks, TheCheckerHoldsTheStoredRecordsPerType) {
  CDBDoc doc;
  CString err;
  // Each row is type, flag, code, scope, key, then zero or more texts. The two rows of type 29 are
  // kept apart by one of type 8, so reading by type has to gather them across the list.
  const nlohmann::json checks = nlohmann::json::parse(
      R"([[29, 0, 29, 2, 7, "side 250 mm < 300 mm"], [8, 1, 8, 0, 0, "90%"], [29, 0, 29, 2, 9, "a", "b"],
          [51, 0, 51, 1, 3]])");
  ASSERT_TRUE(doc.LoadModelFromText(WithChecks(checks), err)) << err.str();
  CCheckerCtrl* pChecker = doc.GetChekCtrl();
  CArray<T_CHECKER_BN_D> got;
  pChecker->SetCurrentSelecteCheckType(29);
  got.Add(T_CHECKER_BN_D());  // appended to, not replaced
  // The return value counts the records added, not the array's size: 2 come back while the array
  // holds 3, with the blank one still at index 0.
  EXPECT_EQ(pChecker->ReadCurSelCheckingResult(got), 2);
  ASSERT_EQ(got.GetSize(), 3);
  EXPECT_EQ(got[1].nKey, 7u);
  EXPECT_EQ(got[1].nScope, 2);
  EXPECT_EQ(got[1].nCode, 29);
  EXPECT_EQ(got[1].aTexts[0].str(), "side 250 mm < 300 mm");
  EXPECT_EQ(got[2].aTexts.GetSize(), 2);
  // This call names its type directly and starts the array afresh, so the record is at index 0.
  EXPECT_EQ(pChecker->GetCheckingResult(8, got), 1);
  EXPECT_EQ(got[0].nFlag, 1);
  EXPECT_EQ(pChecker->GetCheckingResult(51, got), 1);
  EXPECT_EQ(got[0].aTexts.GetSize(), 0);

  // Saved and read again: the same records, the same bytes.
  const std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_checks.json";
  ASSERT_TRUE(doc.SaveModel(path.c_str(), err)) << err.str();
  const std::string first = ReadText(path);
  // Pins the layout as well as the values: one row per line, with no spaces after the commas.
  EXPECT_NE(first.find("\n  \"checks\": [\n    [29,0,29,2,7,\"side 250 mm < 300 mm\"],"), std::string::npos);
  CDBDoc again;
  ASSERT_TRUE(again.LoadModel(path.c_str(), err)) << err.str();
  EXPECT_TRUE(again.GetMDBCtrl()->GetPostResults()->Checks() == doc.GetMDBCtrl()->GetPostResults()->Checks());
  ASSERT_TRUE(again.SaveModel(path.c_str(), err)) << err.str();
  EXPECT_EQ(ReadText(path), first);
  ::unlink(path.c_str());

  // A model without results leaves the checker empty.
  ASSERT_TRUE(doc.LoadModel(FixturePath("model_basic.json").c_str(), err)) << err.str();
  // The checker pointer was taken before this load, so the document must keep the same checker
  // object across loads.
  EXPECT_EQ(pChecker->GetCheckingResult(29, got), 0);
}

TEST(PostChecks, BadRowsAreRefusedNamingThePlace) {
  struct Case {
    const char* rows;
    const char* message;
  };
  // Places count from 0: [1][3] is the fourth value of the second row, the string "2" where a
  // number belongs.
  const Case cases[] = {
      {R"({})", "results.checks: expected an array"},
      {R"([[29, 0, 29, 2]])", "results.checks[0]: expected [type, flag, code, scope, key, texts...]"},
      {R"([[29, 0, 29, 2, 7, "a"], [29, 0, 29, "2", 7]])", "results.checks[1][3]: expected a whole number"},
      {R"([[89, 0, 89, 0, 0]])", "results.checks[0][0]: a check type is 0 to 88"},
      {R"([[29, 0, 29, 2, -1]])", "results.checks[0][4]: not a key"},
      {R"([[29, 0, 29, 2, 7, 5]])", "results.checks[0][5]: expected a text"},
  };
  for (const Case& c : cases) {
    // A new document per case, so no earlier load can affect the message.
    CDBDoc doc;
    CString err;
    EXPECT_FALSE(doc.LoadModelFromText(WithChecks(nlohmann::json::parse(c.rows)), err)) << c.rows;
    EXPECT_EQ(err.str(), c.message);
  }
}

}  // namespace
