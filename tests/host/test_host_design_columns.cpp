// The sample's concrete column and wall design rows (kinds "column",
// "joint", "wall", "wallSlab") and the column and wall worksheets of the
// maximum-design-factor view (--result 50) that list the failing ones.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>

#include "CMsgDll.h"
#include "HostTestSupport.h"

namespace {

using nlohmann::json;

class SampleColumnDesign : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    results = &SampleJson()["results"];
  }
  // A kind's rows by member.
  static std::map<int, const json*> Rows(const char* kind) {
    std::map<int, const json*> out;
    const json& d = (*results)["design"];
    if (d.contains(kind))
      for (const json& r : d[kind]) out[r["memb"].get<int>()] = &r;
    return out;
  }
  // The concrete members of a type with their section shape.
  static std::map<int, std::string> Concrete(int type) {
    std::map<int, std::string> out;
    for (const json& m : (*results)["pmemb"])
      if (m["type"].get<int>() == type && m.value("matlType", "") == "C")
        out[m["key"].get<int>()] = m.value("sectShape", "");
    return out;
  }
  static const json* results;
};
const json* SampleColumnDesign::results = nullptr;

bool PairFails(const json& r, int k) { return r["checks"][2 * k].get<double>() > r["checks"][2 * k + 1].get<double>(); }

TEST_F(SampleColumnDesign, EveryStoredRowHasKFromItsInputsAndFlagsFromItsPairs) {
  const auto columns = Rows("column"), joints = Rows("joint"), walls = Rows("wall"), slabs = Rows("wallSlab");
  ASSERT_FALSE(columns.empty());
  ASSERT_FALSE(walls.empty());
  for (const auto& [memb, r] : columns) {
    SCOPED_TRACE(memb);
    const json& in = (*r)["inputs"];
    const double k = (*r)["checks"][0], n = in["n"], fc = in["fc"], area = in["area"];
    EXPECT_LE(std::fabs(k * fc * area - n), 1e-6 * std::max(1.0, n));
    for (int f = 0; f < 6; ++f) EXPECT_EQ((*r)["flags"][f].get<int>(), PairFails(*r, f) ? 0 : 1) << f;
    const auto j = joints.find(memb);
    for (int f = 0; f < 3; ++f)
      EXPECT_EQ((*r)["flags"][6 + f], j == joints.end() ? json(1) : (*j->second)["flags"][f]) << f;
    if (j != joints.end()) {
      for (int f = 0; f < 2; ++f) EXPECT_EQ((*j->second)["flags"][f].get<int>(), PairFails(*j->second, f) ? 0 : 1);
    }
  }
  for (const auto& [memb, r] : walls) {
    SCOPED_TRACE(memb);
    for (int f = 0; f < 7; ++f) EXPECT_EQ((*r)["flags"][f].get<int>(), PairFails(*r, f) ? 0 : 1) << f;
    const auto s = slabs.find(memb);
    ASSERT_NE(s, slabs.end());
    for (int f = 0; f < 3; ++f) {
      EXPECT_EQ((*s->second)["flags"][f].get<int>(), PairFails(*s->second, f) ? 0 : 1) << f;
      EXPECT_EQ((*r)["flags"][7 + f], (*s->second)["flags"][f]) << f;
    }
  }
}

TEST_F(SampleColumnDesign, TheColumnAndWallWorksheetsListExactlyTheFailingMembers) {
  HostRun run = Exec({"--model", SamplePath(), "--result", "50", "--csv"});
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<CsvSheet> sheets = CsvSheets(run.out);
  ASSERT_EQ(sheets.size(), 9u);
  EXPECT_EQ(sheets[1].caption, CMsgDll::LoadStr("IDS_TB_RESULTVIEW_DGN_MAXFCT_COLM").str());
  EXPECT_EQ(sheets[3].caption, CMsgDll::LoadStr("IDS_TB_RESULTVIEW_DGN_MAXFCT_WCOLM").str());
  const std::string notCorrespond = CMsgDll::LoadStr("IDS_TB_POSTDGN_NOT_CORRESPOND").str();
  struct Kind {
    const CsvSheet& sheet;
    int type;
    const char* kind;
    int nPairs;  // the value and limit pairs from field 4
  } kinds[] = {{sheets[1], 101, "column", 8}, {sheets[3], 209, "wall", 10}};
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.kind);
    const auto rows = Rows(k.kind);
    const auto members = Concrete(k.type);
    std::set<int> failing, listed;
    for (const auto& [memb, shape] : members) {
      const auto r = rows.find(memb);
      if (r == rows.end()) continue;
      for (int f : (*r->second)["flags"])
        if (!f) failing.insert(memb);
    }
    for (const auto& row : k.sheet.rows) {
      if (row.size() < 12 || row[0].empty() || row[0].find_first_not_of("0123456789") != std::string::npos) continue;
      const int memb = std::atoi(row[0].c_str());
      listed.insert(memb);
      // Shown to two decimals, a value just above its limit may read as
      // the limit itself: at least as large.
      bool bAbove = k.type == 101 && row.size() > 19 && row[19] == notCorrespond;
      for (int p = 0; p < k.nPairs; ++p)
        if (row[3 + 2 * p] != "-")
          bAbove |= std::atof(row[3 + 2 * p].c_str()) >= std::atof(row[4 + 2 * p].c_str());
      EXPECT_TRUE(bAbove) << memb;
      // A round or pipe column shows no direction ratios.
      const std::string shape = members.count(memb) ? members.at(memb) : "";
      if (k.type == 101 && (shape == "SR" || shape == "P")) {
        for (int f = 8; f <= 11; ++f) EXPECT_EQ(row[f - 1], "-") << memb;
      }
    }
    EXPECT_EQ(listed, failing);
  }
}

}  // namespace
