// The sample's steel design rows (the design tool's "steel" kind) and the
// steel worksheets of the maximum-design-factor view (--result 50).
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

// The pair each verdict flag covers by member kind (-1 none): the check
// block's pairs F1 0, F2 1, F3 2, F4 3, haunch 4, slenderness 5 (and 6),
// b/tf 7, h0/tw 8, Uc 9, loads 10.
int FlagPair(int nType, int nBraceKind, int k) {
  static constexpr int kBeam[10] = {0, 1, 2, 3, 5, 7, 8, 4, -1, -1};
  static constexpr int kColm[10] = {0, 1, 2, 9, 5, 7, 8, -1, -1, -1};
  static constexpr int kBrace[10] = {0, 1, 2, 5, 7, 8, 10, 10, -1, -1};
  if (nType == 101) return kColm[k];
  if (nType == 206) return k == (nBraceKind == 2 ? 6 : 7) ? -1 : kBrace[k];
  return kBeam[k];
}

// The record rows of a worksheet (a member key in the first cell).
size_t CsvRecords(const CsvSheet& s) {
  size_t n = 0;
  for (const auto& r : s.rows)
    n += !r.empty() && !r[0].empty() && r[0].find_first_not_of("0123456789") == std::string::npos;
  return n;
}

class SampleSteelDesign : public ::testing::Test {
 protected:
  static const json& Results() { return SampleJson()["results"]; }
  // Steel members of the types: member -> its stored row (null without).
  static std::map<int, const json*> Steel(std::set<int> types) {
    std::map<int, const json*> out;
    for (const json& m : Results()["pmemb"])
      if (types.count(m["type"].get<int>()) && m.value("matlType", "") == "S") out[m["key"].get<int>()] = nullptr;
    const json& d = Results()["design"];
    if (d.contains("steel"))
      for (const json& r : d["steel"])
        if (out.count(r["memb"].get<int>())) out[r["memb"].get<int>()] = &r;
    return out;
  }
};

TEST_F(SampleSteelDesign, EveryStoredRowsFlagsFollowItsPairsAndItsSlendernessIsKLOverR) {
  ASSERT_TRUE(Results()["design"].contains("steel"));
  std::map<int, const json*> pmemb;
  for (const json& m : Results()["pmemb"]) pmemb[m["key"].get<int>()] = &m;
  auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-6 * std::max(std::fabs(a), std::fabs(b)); };
  size_t n = 0;
  for (const json& r : Results()["design"]["steel"]) {
    SCOPED_TRACE(r["memb"].dump());
    const json& m = *pmemb.at(r["memb"].get<int>());
    const json& c = r["checks"];
    const json& in = r["inputs"];
    for (int k = 0; k < 10; ++k) {
      const int p = FlagPair(m["type"], m.value("braceKind", 0), k);
      bool bFail = p >= 0 && c[2 * p].get<double>() > c[2 * p + 1].get<double>();
      if (p == 5) bFail = bFail || c[12].get<double>() > c[13].get<double>();
      EXPECT_EQ(r["flags"][k].get<int>(), bFail ? 0 : 1) << k;
    }
    // The governing axis's slenderness from its inputs.
    const double lambda = std::max(c[10].get<double>(), c[12].get<double>());
    EXPECT_TRUE(near(lambda, in["k"].get<double>() * in["length"].get<double>() / in["r"].get<double>())) << lambda;
    EXPECT_TRUE(near(c[5].get<double>(), 0.58 * in["f"].get<double>()));
    ++n;
  }
  // Every steel member of the sample with design forces has its row.
  EXPECT_EQ(n, Steel({101, 201, 204, 205, 206}).size());
}

TEST_F(SampleSteelDesign, TheSteelWorksheetsListExactlyTheFailingSteelMembers) {
  HostRun r = Exec({"--model", SamplePath(), "--result", "50", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<CsvSheet> sheets = CsvSheets(r.out);
  ASSERT_EQ(sheets.size(), 9u);
  struct Kind {
    const CsvSheet& sheet;
    const char* caption;
    std::set<int> types;
  } kinds[] = {{sheets[4], "IDS_TB_RESULTVIEW_DGN_MAXFCT_STEEL_BEAM", {201, 204, 205}},
               {sheets[5], "IDS_TB_RESULTVIEW_DGN_MAXFCT_STEEL_COLM", {101}},
               {sheets[6], "IDS_TB_RESULTVIEW_DGN_MAXFCT_STEEL_BRTR", {206}}};
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.caption);
    EXPECT_EQ(k.sheet.caption, CMsgDll::LoadStr(k.caption).str());
    std::set<int> failing, listed;
    for (const auto& [memb, row] : Steel(k.types)) {
      ASSERT_NE(row, nullptr) << "steel member " << memb << " was not designed";
      for (int f : (*row)["flags"])
        if (!f) failing.insert(memb);
    }
    for (const auto& row : k.sheet.rows)
      if (row.size() >= 17 && !row[0].empty() && row[0].find_first_not_of("0123456789") == std::string::npos) {
        listed.insert(std::atoi(row[0].c_str()));
        // Some shown value reaches its limit (two decimals shown).
        bool bAbove = false;
        for (size_t c = 3; c + 1 < row.size(); c += 2)
          bAbove |= row[c] != "-" && std::atof(row[c].c_str()) >= std::atof(row[c + 1].c_str()) &&
                    std::atof(row[c + 1].c_str()) > 0;
        EXPECT_TRUE(bAbove) << row[0];
      }
    EXPECT_EQ(listed, failing);
  }
  // The sample's failing braces.
  EXPECT_EQ(CsvRecords(sheets[6]), 6u);
}

TEST_F(SampleSteelDesign, UnderCodeSTWithSteelJointsTheJointWorksheetListsTheFailingJoints) {
  ScratchDir scratch;
  // The sample with the two control records changed, written in the order
  // the sample's file keeps: its header, the model's records, the design
  // control, then the results.
  const json& sample = SampleJson();
  const json dctl = json::array({{{"key", 1}, {"steelJoint", 1}}});
  const json mctl = json::array({{{"key", 1}, {"modelType", 203}, {"codeType", 1}}});
  std::vector<std::pair<std::string, const json*>> entries;
  for (const char* k : {"format", "version", "units", "title"})
    if (sample.contains(k)) entries.emplace_back(k, &sample[k]);
  for (auto it = sample.begin(); it != sample.end(); ++it) {
    const std::string& k = it.key();
    if (k == "format" || k == "version" || k == "units" || k == "title" || k == "dctl" || k == "results") continue;
    entries.emplace_back(k, k == "mctl" ? &mctl : &it.value());
  }
  entries.emplace_back("dctl", &dctl);
  entries.emplace_back("results", &sample["results"]);
  const std::filesystem::path path = scratch.path / "tower-st.json";
  {
    std::ofstream file(path);
    file << '{';
    for (size_t i = 0; i < entries.size(); ++i)
      file << (i ? "," : "") << json(entries[i].first).dump() << ':' << entries[i].second->dump();
    file << '}';
  }
  HostRun r = Exec({"--model", path.string(), "--result", "50", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<CsvSheet> sheets = CsvSheets(r.out);
  ASSERT_EQ(sheets.size(), 10u);
  EXPECT_EQ(sheets[7].caption, CMsgDll::LoadStr("IDS_TB_RESULTVIEW_DGN_MAXFCT_STEEL_NODE").str());
  std::set<int> failing, listed;
  const json& d = Results()["design"];
  if (d.contains("steelJoint"))
    for (const json& j : d["steelJoint"])
      for (int f : j["flags"])
        if (!f) failing.insert(j["memb"].get<int>());
  for (const auto& row : sheets[7].rows)
    if (!row.empty() && !row[0].empty() && row[0].find_first_not_of("0123456789") == std::string::npos)
      listed.insert(std::atoi(row[0].c_str()));
  EXPECT_EQ(listed, failing);
}

}  // namespace
