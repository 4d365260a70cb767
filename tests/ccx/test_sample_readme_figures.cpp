// What tools/ccx/README.md says of the sample's stored results, held to
// them: the model checker's findings ("The sample's checks") and what the
// story load rows are ("Story masses, member weights, stiffness and loads").
// A rerun that changes the stored figures fails here until the README says
// the new ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "CClassStld.h"
#include "CcxDeck.h"
#include "CcxSampleJson.h"
#include "CcxStoryInfo.h"
#include "SampleBuilder.h"
#include "zyn_db.h"

namespace {

using nlohmann::json;

// The README as one line of words: its paragraphs wrap anywhere.
std::string ReadmeWords() {
  std::ifstream in(ZYN_SOURCE_DIR "/tools/ccx/README.md");
  std::stringstream ss;
  ss << in.rdbuf();
  std::string words;
  for (char c : ss.str()) {
    const bool bSpace = c == ' ' || c == '\n' || c == '\t' || c == '\r';
    if (!bSpace) words += c;
    else if (!words.empty() && words.back() != ' ') words += ' ';
  }
  return words;
}

// The stored findings of a check item.
std::vector<json> Findings(int nType) {
  std::vector<json> out;
  for (const json& r : CcxSampleJson()["results"]["checks"])
    if (r[0] == nType) out.push_back(r);
  return out;
}

std::string StoryName(unsigned nKey) {
  for (const json& s : CcxSampleJson()["results"]["pstor"])
    if (s["key"] == nKey) return s["name"].get<std::string>();
  return "?";
}

// The first match of a pattern's group in a text; empty without.
std::string Match(const std::string& text, const char* pattern) {
  std::smatch m;
  return std::regex_search(text, m, std::regex(pattern)) ? m[1].str() : std::string();
}

TEST(SampleChecks, TheReadmeStatesTheStoredFindings) {
  const std::string readme = ReadmeWords();
  ASSERT_FALSE(readme.empty());
  auto says = [&](const std::string& phrase) { EXPECT_NE(readme.find(phrase), std::string::npos) << phrase; };

  // 8: one finding, the Y participation.
  const auto modal = Findings(8);
  ASSERT_EQ(modal.size(), 1u);
  const std::string text8 = modal[0][5].get<std::string>();
  const std::string share = Match(text8, "in Y of 12 modes ([0-9.]+)%");
  ASSERT_FALSE(share.empty()) << text8;
  says("8 one finding, Y at " + share + " % after 12 modes (X passes)");

  // 51: a finding per story and earthquake case past 1/800, the stories
  // from the lowest to the highest one named, each case's largest ratio.
  const auto drift = Findings(51);
  std::map<std::string, std::vector<std::pair<int, unsigned>>> byCase;   // case -> (1/x, story)
  for (const json& r : drift) {
    const std::string t = r[5].get<std::string>();
    const std::string name = Match(t, "^(\\S+) drift ratio");
    const std::string x = Match(t, "drift ratio 1/([0-9]+) > 1/800");
    ASSERT_FALSE(name.empty() || x.empty()) << t;
    byCase[name].emplace_back(std::stoi(x), r[4].get<unsigned>());
  }
  ASSERT_EQ(byCase.size(), 2u);
  std::string phrase = "51 " + std::to_string(drift.size()) + " findings, stories ";
  unsigned lowest = ~0u, highest = 0;
  for (const auto& [name, list] : byCase)
    for (const auto& [x, story] : list) lowest = std::min(lowest, story), highest = std::max(highest, story);
  for (const auto& [name, list] : byCase) EXPECT_EQ(list.size(), highest - lowest + 1) << name;
  phrase += StoryName(lowest) + " to " + StoryName(highest);
  const char* joins[] = {" under ", " and under "};
  int k = 0;
  for (const auto& [name, list] : byCase) {
    const auto worst = *std::min_element(list.begin(), list.end());
    phrase += joins[k++] + name + " (up to 1/" + std::to_string(worst.first) + ", at " + StoryName(worst.second) + ")";
  }
  says(phrase + ", " + StoryName(highest + 1) + " and the wind cases within 1/800");

  // 55: one finding, the periods and their ratio as stored.
  const auto torsion = Findings(55);
  ASSERT_EQ(torsion.size(), 1u);
  std::smatch m;
  const std::string text55 = torsion[0][5].get<std::string>();
  ASSERT_TRUE(std::regex_search(text55, m, std::regex("Tt/T1 = ([0-9.]+)/([0-9.]+) = ([0-9.]+) > 0.9"))) << text55;
  says("55 one finding, Tt/T1 = " + m[1].str() + " / " + m[2].str() + " = " + m[3].str());

  // 66 passes against five first periods; the first mode is the torsional one.
  const auto history = Findings(66);
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0][1].get<int>(), 1);
  const std::string period = Match(history[0][5].get<std::string>(), "5 x ([0-9.]+) s");
  EXPECT_EQ(period, m[1].str());
  says("66 passes (10 s against 5 x " + period + " s)");
  // 49 passes.
  const auto shear = Findings(49);
  ASSERT_EQ(shear.size(), 1u);
  EXPECT_EQ(shear[0][1].get<int>(), 1);
  says("49 passes;");
}

// A number as the README prints it: fixed, to nDecimals.
std::string Fixed(double v, int nDecimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", nDecimals, v);
  return buf;
}

// Where each nonlinear case stopped and what it came to ("The nonlinear
// analyses"), as the stored cases say: each one's stop's place; a
// pushover's last point of its curve; a history's steps (its rest at time
// 0 the first) and the peak and trough of the supports' total along its
// direction with their times.
TEST(SampleNlCases, TheReadmeStatesWhereEachStoppedAndWhatItCameTo) {
  const std::string readme = ReadmeWords();
  ASSERT_FALSE(readme.empty());
  auto says = [&](const std::string& phrase) { EXPECT_NE(readme.find(phrase), std::string::npos) << phrase; };
  const json& results = CcxSampleJson()["results"];
  std::map<unsigned, int> held;   // history key -> its steps
  for (const json& h : results["pthnc"]) held[h["key"].get<unsigned>()] = h["steps"].get<int>();
  int seen = 0;
  for (const json& c : results["cases"]) {
    const int type = c["type"].get<int>();
    if (type != 17 && type != 29) continue;
    const unsigned key = c["key"].get<unsigned>();
    const std::string stop = c.value("stop", std::string());
    const std::string place = Match(stop, "^stopped at step [0-9]+, at ([^:]+):");
    ASSERT_FALSE(place.empty()) << stop;
    if (type == 17) {
      const std::string name = key == 1 ? "PO-X" : "PO-Y";
      const json& last = c["curve"].back();
      says(name + " stops at its step " + std::to_string(last[0].get<int>()) + " with " +
           Fixed(last[1].get<double>(), 0) + " kN at a roof displacement of " + Fixed(last[2].get<double>(), 4) + " m");
    } else {
      const std::string name = key == 1 ? "NTHX" : "NTHY";
      const int nSteps = held[key];
      says("to " + Fixed((nSteps - 1) * CcxGroundMotion::kStep, 2) + " s (" + name + ", " + std::to_string(nSteps) +
           " steps");
      // reacSum: six maxima, six minima, then their times.
      const json& sum = c["reacSum"];
      const size_t d = key - 1;
      says(name + " +" + Fixed(sum[d].get<double>(), 0) + " kN at " + Fixed(sum[12 + d].get<double>(), 2) + " s and " +
           Fixed(sum[6 + d].get<double>(), 0) + " kN at " + Fixed(sum[18 + d].get<double>(), 2) + " s");
    }
    says("(at " + place + ")");
    ++seen;
  }
  EXPECT_EQ(seen, 4);
}

// The stored "load" rows are the lever-rule sums the tool writes from the
// sample's deck, not the forces the deck applies at each story's nodes,
// though both sum to the same.
TEST(SampleStoryLoads, TheStoredRowsFollowTheLeverRuleNotTheDecksNodalLoads) {
  CDataBase db;
  BuildSampleTower(db, SampleOptions());
  CcxDeck deck;
  CString err;
  ASSERT_TRUE(deck.Build(db, err)) << err.str();
  CcxStoryInfoInput in;
  ASSERT_TRUE(CcxStoryInfoInputOf(db, deck, in, err)) << err.str();
  const json block = CcxStoryInfoBlock(in);
  std::map<unsigned, const json*> stored;
  for (const json& c : CcxSampleJson()["results"]["stories"]["cases"])
    if (c["type"] == 1 && c.contains("load")) stored[c["key"]] = &c["load"];
  ASSERT_FALSE(stored.empty());
  for (const json& c : block["cases"]) {
    const unsigned key = c["key"];
    SCOPED_TRACE(key);
    ASSERT_TRUE(stored.count(key));
    ASSERT_EQ(c["load"].size(), stored[key]->size());
    for (size_t i = 0; i < c["load"].size(); ++i) {
      const json &a = c["load"][i], &b = (*stored[key])[i];
      EXPECT_EQ(a[0], b[0]);
      for (int d = 1; d <= 3; ++d)
        EXPECT_NEAR(a[d].get<double>(), b[d].get<double>(), 1e-6 * (1 + std::fabs(b[d].get<double>()))) << i;
    }
  }
  // DL at B1 (every node at or below its top level, 0): the deck's own
  // forces there are not the stored row, their total is the stored total.
  const UINT dl = db.Get<CClassStld>()->GetKey("DL");
  const CcxStaticCase* pDL = nullptr;
  for (const CcxStaticCase& sc : deck.StaticCases())
    if (sc.nStldKey == dl) pDL = &sc;
  ASSERT_NE(pDL, nullptr);
  double atB1 = 0, total = 0;
  for (const auto& [n, f] : deck.DeckLoads(*pDL)) {
    total += f[2];
    if (deck.Positions().at(n)[2] <= 1e-6) atB1 += f[2];
  }
  double storedB1 = 0, storedTotal = 0;
  for (const json& r : *stored.at(dl)) {
    storedTotal += r[3].get<double>();
    if (StoryName(r[0].get<unsigned>()) == "B1") storedB1 = r[3].get<double>();
  }
  EXPECT_NEAR(total, storedTotal, 1e-6 * std::fabs(storedTotal));
  EXPECT_GT(std::fabs(atB1 - storedB1), 100.0) << atB1 << " " << storedB1;
}

}  // namespace
