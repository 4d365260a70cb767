// The sample's design results (the design tool's "design" block) and the
// maximum-design-factor view (--result 50) that lists the failing members.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "CMsgDll.h"
#include "HostTestSupport.h"
#include "../support/CommandOutput.h"

namespace {

using nlohmann::json;

// The record rows of a max worksheet: member -> its texts.
std::map<int, std::vector<std::string>> Records(const CsvSheet& s) {
  std::map<int, std::vector<std::string>> out;
  for (const auto& r : s.rows)
    if (r.size() >= 12 && !r[0].empty() && r[0].find_first_not_of("0123456789") == std::string::npos)
      out[std::atoi(r[0].c_str())] = r;
  return out;
}

class SampleDesign : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    results = &SampleJson()["results"];
  }
  static const json& Design() { return (*results)["design"]; }
  // The concrete members of a kind's types: member -> its stored row (null
  // when it has none).
  static std::map<int, const json*> Concrete(const char* kind, std::set<int> types) {
    std::map<int, const json*> out;
    for (const json& m : (*results)["pmemb"])
      if (types.count(m["type"].get<int>()) && m.value("matlType", "") == "C") out[m["key"].get<int>()] = nullptr;
    if (Design().contains(kind))
      for (const json& r : Design()[kind]) out[r["memb"].get<int>()] = &r;
    return out;
  }
  static const json* results;
};
const json* SampleDesign::results = nullptr;

TEST_F(SampleDesign, EveryStoredRowAgreesWithItsInputsAndItsFlagsWithItsPairs) {
  ASSERT_TRUE(results->contains("design"));
  auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-6 * std::max(std::fabs(a), std::fabs(b)); };
  size_t n = 0;
  for (const char* kind : {"beam", "wbeam"})
    for (const json& r : Design()[kind]) {
      SCOPED_TRACE(r["memb"].dump());
      const json& c = r["checks"];
      const json& in = r["inputs"];
      const double h0 = in["h0"], b = in["b"], fc = in["fc"], fy = in["fy"];
      EXPECT_TRUE(near(c[1], 0.518 * h0));
      // A wall beam no longer than 2.5 times its depth is a coupling beam,
      // its limit under earthquake 0.15 fc b h0 / 0.85.
      const bool bCoupling = std::string(kind) == "wbeam" && in["length"].get<double>() <= 2.5 * in["h"].get<double>();
      EXPECT_TRUE(near(c[5], 0.25 * fc * b * h0) || (bCoupling && near(c[5], 0.15 / 0.85 * fc * b * h0)));
      EXPECT_TRUE(near(c[2].get<double>() * fy * h0, fc * c[0].get<double>()));
      EXPECT_TRUE(near(in["h"].get<double>() - 0.04, h0));
      for (int k = 0; k < 10; ++k)
        EXPECT_EQ(r["flags"][k].get<int>(), k < 5 && c[2 * k].get<double>() > c[2 * k + 1].get<double>() ? 0 : 1);
      ++n;
    }
  EXPECT_GT(n, 0u);
}

TEST_F(SampleDesign, TheMaxViewListsExactlyTheFailingConcreteBeamsAndWallBeams) {
  HostRun r = Exec({"--model", SamplePath(), "--result", "50", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<CsvSheet> sheets = CsvSheets(r.out);
  // No steel joint under the sample's code.
  ASSERT_EQ(sheets.size(), 9u);
  EXPECT_EQ(sheets[0].caption, CMsgDll::LoadStr("IDS_TB_RESULTVIEW_DGN_MAXFCT_BEAM").str());
  EXPECT_EQ(sheets[2].caption, CMsgDll::LoadStr("IDS_TB_RESULTVIEW_DGN_MAXFCT_WBEAM").str());
  struct Kind {
    const CsvSheet& sheet;
    const char* name;
    std::set<int> types;
  } kinds[] = {{sheets[0], "beam", {201, 204, 205}}, {sheets[2], "wbeam", {210}}};
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    std::set<int> failing;
    for (const auto& [memb, row] : Concrete(k.name, k.types)) {
      ASSERT_NE(row, nullptr) << "concrete member " << memb << " was not designed";
      for (int f : (*row)["flags"])
        if (!f) failing.insert(memb);
    }
    const auto records = Records(k.sheet);
    std::set<int> listed;
    for (const auto& [memb, texts] : records) {
      listed.insert(memb);
      bool bAbove = false;
      // Shown to two decimals, a value just above its limit may read as the
      // limit itself; the stored pairs are compared exactly above.
      for (int p = 0; p < 5; ++p) bAbove |= std::atof(texts[3 + 2 * p].c_str()) >= std::atof(texts[4 + 2 * p].c_str());
      EXPECT_TRUE(bAbove) << memb;
    }
    EXPECT_EQ(listed, failing);
  }
  EXPECT_FALSE(Records(sheets[0]).empty());
}

TEST_F(SampleDesign, TheWorkbookHoldsEveryWorksheet) {
  ScratchDir scratch;
  const std::filesystem::path xlsx = scratch.path / "maxfct.xlsx";
  HostRun x = Exec({"--model", SamplePath(), "--result", "50", "--xlsx", xlsx.string()});
  ASSERT_EQ(x.code, 0) << x.err;
  EXPECT_EQ(CommandOutput("/usr/bin/python3 -c \"import sys, openpyxl; print(len(openpyxl.load_workbook(sys.argv[1]).worksheets))\" " +
                          xlsx.string()),
            "9\n");
}

}  // namespace
