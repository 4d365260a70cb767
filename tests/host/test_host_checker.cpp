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
#include "CClassSect.h"
#include "CClassStld.h"
#include "CClassStor.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "CPostResults.h"
#include "CStoryResultPost.h"
#include "HostTestSupport.h"
#include "tables/model/checker/TBCheckItems.h"

namespace {

const std::string kSample = ZYN_SOURCE_DIR "/samples/tower.json";
constexpr int kComputed[] = {3, 8, 18, 27, 28, 29, 31, 32, 36, 49, 51, 55, 66};

// The table's rows (header first) for one check type.
std::vector<std::vector<std::string>> Table(int nType) {
  HostRun r = Exec({"--model", kSample, "--table", "149", "--check", std::to_string(nType), "--csv"});
  EXPECT_EQ(r.code, 0) << r.err;
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : Lines(r.out, "\r\n")) rows.push_back(CsvFields(line));
  return rows;
}

class HostChecker : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_doc = new CDBDoc;
    CString err;
    ASSERT_TRUE(s_doc->LoadModel(kSample.c_str(), err)) << err.str();
  }
  static void TearDownTestSuite() {
    delete s_doc;
    s_doc = nullptr;
  }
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

TEST(HostCheckerOptions, CheckGoesWithTheCheckerTable) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  const Case cases[] = {
      {{"--model", kSample, "--check", "3"}, "--check goes with --table"},
      {{"--model", kSample, "--table", "149", "--check", "89"}, "--check takes a check type from 0 to 88, not '89'"},
      {{"--model", kSample, "--table", "149", "--check", "x"}, "--check takes a check type from 0 to 88, not 'x'"},
      {{"--model", kSample, "--table", "1", "--check", "3"}, "--check goes with --table 149"},
  };
  for (const Case& c : cases) {
    HostRun r = Exec(c.args);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
  }
  EXPECT_NE(Exec({"--help"}).out.find("--check TYPE"), std::string::npos);
}

}  // namespace
