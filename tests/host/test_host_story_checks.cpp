// The story checks on the sample as zyn-tb shows them: the stability view
// (30) opens the frame variant for the sample's model type and holds
// together with the shear-weight ratio view and the stored drifts; the
// yield strength view (31) shows strength / shear and the verdict; the
// stiffness view (41) each story's shear over its drift; a model of another
// type opens the other stability variant.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "CMsgDll.h"
#include "HostTestSupport.h"
#include "../support/CommandOutput.h"

namespace {

using nlohmann::json;

std::string Title(const HostRun& r) {
  const std::vector<std::string> lines = Lines(r.out, "\r\n");
  return lines.size() > 1 ? lines[1] : std::string();
}

class SampleChecks : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    results = &SampleJson()["results"];
  }
  // The stored drift (first form) of a case's story in a direction.
  static double Drift(UINT nKey, const std::string& story, int nDir) {
    UINT nStory = 0;
    for (const json& s : (*results)["pstor"])
      if (s["name"] == story) nStory = s["key"];
    for (const json& c : (*results)["stories"]["cases"])
      if (c["type"] == 1 && c["key"] == nKey)
        for (const json& r : c["drift"])
          if (r[0] == nStory) return r[1 + nDir];
    return 0;
  }
  static const json* results;
};
const json* SampleChecks::results = nullptr;

TEST_F(SampleChecks, TheFrameStabilityViewHoldsTogetherWithTheShearWeightRatioView) {
  HostRun stab = Exec({"--model", SamplePath(), "--result", "30", "--cases", "EX,EY", "--csv"});
  ASSERT_EQ(stab.code, 0) << stab.err;
  EXPECT_EQ(Title(stab).rfind("Load case,Module,Story,Story lateral stiffness Di (kN/m),", 0), 0u) << Title(stab);
  HostRun ssfc = Exec({"--model", SamplePath(), "--result", "19", "--cases", "EX,EY", "--csv"});
  ASSERT_EQ(ssfc.code, 0) << ssfc.err;
  const auto rows = CsvRows(stab), ref = CsvRows(ssfc);
  ASSERT_EQ(rows.size(), 2u * 13) << stab.out.substr(0, 1500);
  ASSERT_EQ(ref.size(), rows.size());
  // The shear-weight rows by (case, story).
  std::map<std::string, const std::vector<std::string>*> byStory;
  for (const auto& r : ref) byStory[r[2] + " " + r[1]] = &r;
  const std::string stable = CMsgDll::pfuncLoadStr("IDS_TB_POSTDISP_Stble", 0);
  const std::string unstable = CMsgDll::pfuncLoadStr("IDS_TB_POSTDISP_Unstble", 0);
  const std::string required = CMsgDll::pfuncLoadStr("IDS_TB_POSTDISP_YSC_Required", 0);
  const std::string notRequired = CMsgDll::pfuncLoadStr("IDS_TB_POSTDISP_YSC_Not_Required", 0);
  std::map<std::string, double> lastWeight;
  for (const auto& r : rows) {
    ASSERT_GE(r.size(), 9u);
    const std::string at = r[0] + " " + r[2];
    const auto it = byStory.find(at);
    ASSERT_NE(it, byStory.end()) << at;
    const double stiff = Number(r[3]), height = Number(r[4]), sumG = Number(r[5]), ratio = Number(r[6]);
    const double drift = std::fabs(Drift(r[0] == "EX" ? 5 : 6, r[2], r[0] == "EX" ? 0 : 1));
    ASSERT_GT(drift, 0) << at;
    const double shear = Number((*it->second)[3]);
    EXPECT_NEAR(stiff * drift, shear, 0.005 * shear) << at;
    EXPECT_NEAR(sumG, Number((*it->second)[4]), 5e-3) << at;
    EXPECT_GT(sumG, lastWeight[r[0]]) << at;  // grows downward
    lastWeight[r[0]] = sumG;
    EXPECT_NEAR(ratio, stiff * height / sumG, 5e-3 + 1e-4 * ratio) << at;
    EXPECT_EQ(r[7], ratio >= 10 ? stable : unstable) << at;
    EXPECT_EQ(r[8], ratio < 20 ? required : notRequired) << at;
  }
}

TEST_F(SampleChecks, TheYieldStrengthViewShowsStrengthOverShearAndTheVerdict) {
  HostRun ysc = Exec({"--model", SamplePath(), "--result", "31", "--csv"});
  ASSERT_EQ(ysc.code, 0) << ysc.err;
  EXPECT_EQ(Title(ysc).rfind("Module,Story,Load case,Yield shear strength (kN),Earthquake shear (kN),Ratio,", 0), 0u)
      << Title(ysc);
  const auto rows = CsvRows(ysc, 2);
  ASSERT_EQ(rows.size() % 13, 0u) << ysc.out.substr(0, 1500);
  ASSERT_FALSE(rows.empty()) << ysc.out.substr(0, 1500);
  const std::string required = CMsgDll::pfuncLoadStr("IDS_TB_POSTDISP_YSC_Required", 0);
  const std::string notRequired = CMsgDll::pfuncLoadStr("IDS_TB_POSTDISP_YSC_Not_Required", 0);
  for (const auto& r : rows) {
    ASSERT_GE(r.size(), 7u);
    const std::string at = r[2] + " " + r[1];
    const double strength = Number(r[3]), shear = Number(r[4]), ratio = Number(r[5]);
    EXPECT_GT(strength, 0) << at;
    ASSERT_GT(shear, 0) << at;
    EXPECT_NEAR(ratio, strength / shear, 5e-3 + 1e-4 * ratio) << at;
    EXPECT_EQ(r[6], ratio < 0.5 ? required : notRequired) << at;
  }
}

TEST_F(SampleChecks, TheStiffnessViewIsTheShearWeightViewsShearOverTheStoredDrift) {
  HostRun stiff = Exec({"--model", SamplePath(), "--result", "41", "--cases", "EX,EY", "--csv"});
  ASSERT_EQ(stiff.code, 0) << stiff.err;
  EXPECT_EQ(Title(stiff), "Module,Load case,Story,Level (m),Height (m),Story drift X (m),Story drift Y (m),"
                          "Stiffness X (kN/m),Stiffness Y (kN/m)");
  HostRun ssfc = Exec({"--model", SamplePath(), "--result", "19", "--cases", "EX,EY", "--csv"});
  ASSERT_EQ(ssfc.code, 0) << ssfc.err;
  std::map<std::string, double> shearOf;   // (case, story) -> its shear
  for (const auto& r : CsvRows(ssfc)) shearOf[r[2] + " " + r[1]] = Number(r[3]);
  const auto rows = CsvRows(stiff);
  ASSERT_EQ(rows.size(), 2u * 13) << stiff.out.substr(0, 1500);
  for (const auto& r : rows) {
    ASSERT_GE(r.size(), 9u);
    const std::string at = r[1] + " " + r[2];
    const int dir = r[1] == "EX" ? 0 : 1;
    ASSERT_TRUE(shearOf.count(at)) << at;
    const double drift = std::fabs(Drift(dir ? 6 : 5, r[2], dir)), shear = shearOf[at];
    ASSERT_GT(drift, 0) << at;
    EXPECT_NEAR(Number(r[5 + dir]), drift, 5e-5) << at;
    EXPECT_NEAR(Number(r[7 + dir]) * drift, shear, 0.005 * shear) << at;
  }
}

TEST(StoryChecksOtherModel, AModelOfAnotherTypeOpensTheNormalVariant) {
  std::ifstream in(ZYN_FIXTURE_DIR "/results_story_checks.json");
  json model = json::parse(in);
  model["mctl"][0]["modelType"] = 8;
  ScratchDir scratch;
  const std::string path = (scratch.path / "type8.json").string();
  std::ofstream(path) << model.dump();
  HostRun r = Exec({"--model", path, "--result", "30", "--cases", "EX", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Title(r).rfind("Load case,Module,Equivalent lateral stiffness EJd", 0), 0u) << Title(r);
  const auto rows = CsvRows(r);
  ASSERT_EQ(rows.size(), 1u) << r.out;
  EXPECT_EQ(rows[0][0], "EX");
  EXPECT_EQ(rows[0][1], "Tower");
  EXPECT_EQ(rows[0][3], "9.000");  // the preference's three decimals
}

}  // namespace
