// The model checker's table on the sample: each item the checks tool
// computes shows its title and at least one row, and the findings of
// items 29, 8 and 51 are exactly what the model and its results say.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "CClassMemb.h"
#include "CClassPMemb.h"
#include "CClassSect.h"
#include "CClassStld.h"
#include "CClassStor.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "CPostResults.h"
#include "CStoryResultPost.h"
#include "HostTestSupport.h"
#include "tables/model/checker/CTBChk.h"
#include "tables/model/checker/TBCheckItems.h"

namespace {

constexpr int kComputed[] = {3, 8, 18, 27, 28, 29, 31, 32, 36, 49, 51, 55, 66};

// The table's rows (header first) for one check type.
std::vector<std::vector<std::string>> Table(int nType) {
  HostRun r = Exec({"--model", SamplePath(), "--table", "149", "--check", std::to_string(nType), "--csv"});
  EXPECT_EQ(r.code, 0) << r.err;
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : Lines(r.out, "\r\n")) rows.push_back(CsvFields(line));
  return rows;
}

class HostChecker : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_doc = &SampleDoc();
  }
  static void TearDownTestSuite() { s_doc = nullptr; }
  static CDBDoc* s_doc;
};
CDBDoc* HostChecker::s_doc = nullptr;

TEST_F(HostChecker, EveryComputedItemShowsItsTitleAndRows) {
  for (int nType : kComputed) {
    SCOPED_TRACE(nType);
    auto rows = Table(nType);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0][2], "Result - " + CMsgDll::LoadStr(TBCheckItems::ItemOf(nType)->lpszKey).str());
  }
}

TEST_F(HostChecker, ColumnSidesNameExactlyTheThinColumns) {
  CDBDoc::m_pDBDoc = s_doc;
  CDataBase* pDB = s_doc->GetMDBCtrl()->GetModelDB();
  CClassMemb* pMemb = pDB->Get<CClassMemb>();
  CClassSect* pSect = pDB->Get<CClassSect>();
  std::set<std::string> thin;
  CArray<UINT> keys;
  pMemb->GetKeyList(keys);
  for (UINT k : keys) {
    T_MEMB_D m;
    T_SECT_D s;
    if (!pMemb->Get(k, m) || m.nType != 101 || !pSect->Get(m.nPropK, s)) continue;
    const CString& shape = s.part1.strShape;
    const double h = s.part1.base1.dDim[0];
    const double b = (shape == "SR" || shape == "P" || shape == "FP") ? h : s.part1.base1.dDim[1];
    if (std::min(h, b) < 0.3) thin.insert(std::to_string(m.nNo));
  }
  auto rows = Table(29);
  std::set<std::string> shown;
  for (size_t i = 1; i < rows.size(); ++i) {
    if (rows[i][0] == "-") {
      EXPECT_EQ(rows.size(), 2u);  // the pass row alone
      continue;
    }
    shown.insert(rows[i][1]);
  }
  EXPECT_EQ(shown, thin);
}

TEST_F(HostChecker, ModalMassHasARowPerShortDirection) {
  const auto& modes = s_doc->GetMDBCtrl()->GetPostResults()->GetModes();
  ASSERT_FALSE(modes.empty());
  const DBPostMode& last = modes.rbegin()->second;
  std::vector<std::string> want;
  if (last.mpam[6] < 90) want.push_back("X");
  if (last.mpam[7] < 90) want.push_back("Y");
  auto rows = Table(8);
  if (want.empty()) {
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][0], "-");
    return;
  }
  ASSERT_EQ(rows.size(), want.size() + 1);
  for (size_t i = 0; i < want.size(); ++i)
    EXPECT_NE(rows[i + 1][2].find("mass in " + want[i] + " "), std::string::npos) << rows[i + 1][2];
}

TEST_F(HostChecker, DriftsNameExactlyTheStoriesBeyondTheLimit) {
  CDBDoc::m_pDBDoc = s_doc;
  CDataBase* pDB = s_doc->GetMDBCtrl()->GetModelDB();
  CClassStld* pStld = pDB->Get<CClassStld>();
  CClassStor* pStor = pDB->Get<CClassStor>();
  std::multiset<std::string> want;
  CArray<UINT> cases;
  pStld->GetKeyList(cases);
  CStoryResultPost reader;
  for (UINT k : cases) {
    T_STLD_D s;
    pStld->Get(k, s);
    if (s.strName != "EX" && s.strName != "EY" && s.strName != "WX" && s.strName != "WY") continue;
    CArray<T_PDFT_D> drifts;
    reader.GetDFT(1, k, drifts);
    for (const T_PDFT_D& d : drifts)
      if (d.bHasData && std::fabs(d.dAngle) > 1.0 / 800 + 1e-10) want.insert(pStor->GetNameWithModule(d.nStorK).str());
  }
  auto rows = Table(51);
  std::multiset<std::string> shown;
  for (size_t i = 1; i < rows.size(); ++i)
    if (rows[i][0] != "-") shown.insert(rows[i][1]);
  EXPECT_EQ(shown, want);
  if (want.empty()) {
    EXPECT_EQ(rows.size(), 2u);
  }
}

// The line --trace prints after the table.
std::string TraceLine(int nType, int nRow) {
  HostRun r = Exec(
      {"--model", SamplePath(), "--table", "149", "--check", std::to_string(nType), "--trace", std::to_string(nRow)});
  EXPECT_EQ(r.code, 0) << r.err;
  const std::vector<std::string> lines = Lines(r.out);
  return lines.empty() ? std::string() : lines.back();
}

TEST_F(HostChecker, TracingAFindingFollowsItAndAPassRowDoesNothing) {
  // The first finding of a member-scope section item and of a story-scope
  // item: tracer mode, and a command to open or exactly the finding's key
  // selected; the flag by the record code.
  CCheckerCtrl* pChecker = s_doc->GetChekCtrl();
  bool bSection = false, bStory = false;
  for (int nType : kComputed) {
    CArray<T_CHECKER_BN_D> recs;
    pChecker->GetCheckingResult((char)nType, recs);
    if (recs.GetSize() == 0 || recs[0].nFlag) continue;
    const T_CHECKER_BN_D& rec = recs[0];
    const bool bSectionMember = nType >= 28 && nType <= 45 && rec.nScope == 2;
    if (!(bSectionMember && !bSection) && !(rec.nScope == 1 && !bStory)) continue;
    (rec.nScope == 1 ? bStory : bSection) = true;
    SCOPED_TRACE(nType);
    const std::string line = TraceLine(nType, 1);
    const std::string flag = std::string(" flag ") + (CTBChk::IsFlaggedRecordCode(rec.nCode) ? "1" : "0");
    ASSERT_EQ(line.rfind("# trace: mode 1 command ", 0), 0u) << line;
    ASSERT_GE(line.size(), flag.size());
    EXPECT_EQ(line.substr(line.size() - flag.size()), flag) << line;
    const bool bCommand = line.find(" command 0 ") == std::string::npos;
    // The section items name model members; the result view gets their numbers.
    const CClassMemb* pMemb = s_doc->GetMDBCtrl()->GetModelDB()->Get<CClassMemb>();
    const UINT nShown = pMemb->Exist(rec.nKey) ? pMemb->GetMembNoByKey(rec.nKey) : rec.nKey;
    const bool bSelected = line.find(" selected [" + std::to_string(nShown) + "] ") != std::string::npos;
    EXPECT_TRUE(bCommand || bSelected) << line;
  }
  EXPECT_TRUE(bSection && bStory);
  // A pass row ("-") is no finding to follow.
  auto rows = Table(27);
  ASSERT_EQ(rows[1][3], "-");
  EXPECT_EQ(TraceLine(27, 1), "# trace: mode 0 command none recorded none selected none flag 0");
}

TEST_F(HostChecker, TheColumnComparisonsTraceMembersTheResultViewHas) {
  // Items 32 and 36 name model members by key; the result database keys
  // members by number, and the tracer selects those.
  CDBDoc::m_pDBDoc = s_doc;
  const CClassMemb* pMemb = s_doc->GetMDBCtrl()->GetModelDB()->Get<CClassMemb>();
  const CClassPMemb* pPMemb = s_doc->GetMDBCtrl()->GetDBPost()->Get<CClassPMemb>();
  CCheckerCtrl* pChecker = s_doc->GetChekCtrl();
  for (int nType : {32, 36}) {
    CArray<T_CHECKER_BN_D> recs;
    pChecker->GetCheckingResult((char)nType, recs);
    ASSERT_GT(recs.GetSize(), 0) << nType;
    for (int i = 0; i < recs.GetSize(); ++i) {
      SCOPED_TRACE(std::to_string(nType) + " row " + std::to_string(i + 1));
      ASSERT_EQ(recs[i].nScope, 2);
      ASSERT_TRUE(pMemb->Exist(recs[i].nKey));
      const UINT nNo = pMemb->GetMembNoByKey(recs[i].nKey);
      ASSERT_TRUE(pPMemb->Exist(nNo));
      EXPECT_EQ(TraceLine(nType, i + 1), "# trace: mode 1 command 0 recorded 34600 selected [" +
                                             std::to_string(nNo) + "] flag " +
                                             (CTBChk::IsFlaggedRecordCode(recs[i].nCode) ? "1" : "0"));
    }
  }
}

TEST(HostCheckerOptions, CheckGoesWithTheCheckerTable) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  const Case cases[] = {
      {{"--model", SamplePath(), "--check", "3"}, "--check goes with --table"},
      {{"--model", SamplePath(), "--table", "149", "--check", "89"},
       "--check takes a check type from 0 to 88, not '89'"},
      {{"--model", SamplePath(), "--table", "149", "--check", "x"}, "--check takes a check type from 0 to 88, not 'x'"},
      // Numbers in plain digits only, as every number flag takes them.
      {{"--model", SamplePath(), "--table", "149", "--check", " 1"}, "--check takes a check type from 0 to 88, not ' 1'"},
      {{"--model", SamplePath(), "--table", "149", "--check", "+3"}, "--check takes a check type from 0 to 88, not '+3'"},
      {{"--model", SamplePath(), "--table", "149", "--check", "3", "--trace", "+1"},
       "--trace takes a row number from 1, not '+1'"},
      {{"--model", SamplePath(), "--table", "1", "--check", "3"}, "--check goes with --table 149"},
      {{"--model", SamplePath(), "--table", "149", "--trace", "1"}, "--trace goes with --check"},
      {{"--model", SamplePath(), "--table", "149", "--check", "3", "--trace", "0"},
       "--trace takes a row number from 1, not '0'"},
      {{"--model", SamplePath(), "--table", "149", "--check", "3", "--trace", "1", "--pdf", "x.pdf"},
       "--trace cannot be combined with --pdf"},
  };
  for (const Case& c : cases) {
    HostRun r = Exec(c.args);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
  }
  EXPECT_NE(Exec({"--help"}).out.find("--check TYPE"), std::string::npos);
  EXPECT_NE(Exec({"--help"}).out.find("--trace ROW"), std::string::npos);
  // A row the table does not have.
  HostRun r = Exec({"--model", SamplePath(), "--table", "149", "--check", "3", "--trace", "9"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("--trace 9: the table has 1 row"), std::string::npos) << r.err;
}

}  // namespace
