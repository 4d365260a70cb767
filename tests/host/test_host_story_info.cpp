// zyn-tb on the sample: the story masses total the deck's lumped masses of
// the free nodes; the member weights total the self-weight the deck applies
// in DL; each static case's story loads balance its support reactions; the
// eccentricity and weight ratio views show a row per story, each weight in
// kN the story's mass times g and each ratio the one of the weights shown.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "CMsgDll.h"
#include "CcxDeck.h"
#include "HostTestSupport.h"
#include "zyn_db.h"

namespace {

// The CSV rows of a view (its first worksheet), each as fields.
std::vector<std::vector<std::string>> Csv(const char* view) {
  HostRun r = Exec({"--model", SamplePath(), "--result", view, "--csv"});
  EXPECT_EQ(r.code, 0) << r.err;
  std::vector<std::vector<std::string>> rows;
  for (const std::string& l : Lines(r.out, "\r\n")) rows.push_back(CsvFields(l));
  return rows;
}

// The row whose field k is text; null when none.
const std::vector<std::string>* Find(const std::vector<std::vector<std::string>>& rows, size_t k, const std::string& text) {
  for (const auto& row : rows)
    if (row.size() > k && row[k] == text) return &row;
  return nullptr;
}

// The stories the sample's post database lists, above its lowest.
const std::vector<std::string> kStories = {"12F", "11F", "10F", "9F", "8F", "7F", "6F",
                                           "5F",  "4F",  "3F",  "2F", "1F"};

TEST(HostStoryInfo, TheMassTotalIsTheDecksLumpedMassOfTheFreeNodes) {
  // The committed deck: every mass element's node and value, less the
  // pinned supports.
  std::ifstream in(ZYN_SOURCE_DIR "/samples/tower.inp");
  std::map<std::string, std::vector<int>> sets;   // mass element set -> nodes
  std::map<std::string, double> values;          // set -> mass
  std::set<int> pinned;
  std::string line, set, mode;
  while (std::getline(in, line)) {
    if (line.rfind("*", 0) == 0) {
      mode.clear();
      if (line.rfind("*ELEMENT, TYPE=MASS, ELSET=", 0) == 0) mode = "elem", set = line.substr(27);
      else if (line.rfind("*MASS, ELSET=", 0) == 0) mode = "mass", set = line.substr(13);
      else if (line == "*NSET, NSET=NPIN") mode = "pin";
      continue;
    }
    std::stringstream ss(line);
    if (mode == "elem") {
      int id, node;
      char comma;
      ss >> id >> comma >> node;
      sets[set].push_back(node);
    } else if (mode == "mass") {
      ss >> values[set];
    } else if (mode == "pin") {
      for (std::string f; std::getline(ss, f, ',');)
        if (f.find_first_not_of(' ') != std::string::npos) pinned.insert(std::stoi(f));
    }
  }
  double deck = 0;
  for (const auto& [s, nodes] : sets)
    for (int n : nodes)
      if (!pinned.count(n)) deck += values.at(s);
  ASSERT_GT(deck, 0);
  ASSERT_FALSE(pinned.empty());

  auto rows = Csv("45");
  const auto* total = Find(rows, 1, CMsgDll::pfuncLoadStr("IDS_TB_POSTDISP_Total", 0));
  ASSERT_NE(total, nullptr);
  // Shown with the column's decimals.
  for (size_t k : {2u, 3u, 4u}) EXPECT_NEAR(Number((*total)[k]), deck, 1e-6 * deck) << k;
  // A row per story of the sample, the base story's too.
  for (const std::string& s : kStories) EXPECT_NE(Find(rows, 1, s), nullptr) << s;
  EXPECT_NE(Find(rows, 1, "B1"), nullptr);
}

TEST(HostStoryInfo, TheMemberWeightsTotalTheSelfWeightTheDeckAppliesInDL) {
  // The deck of the sample's model with and without its self-weight
  // records: the difference in DL is the self-weight it applies there.
  auto dlZ = [](bool bSelfWeight) {
    // The shared document's model as it stands; without the records a
    // model of its own, read from the sample's model part (the generator's
    // file, without the results the committed file adds).
    CDataBase own;
    CDataBase* db = SampleDoc().GetMDBCtrl()->GetModelDB();
    CString err;
    if (!bSelfWeight) {
      EXPECT_TRUE(CModelFile::Load(SampleModelPath().c_str(), own, nullptr, err)) << err.str();
      own.Get<CClassSwgt>()->RemoveAllRecords();
      db = &own;
    }
    CcxDeck deck;
    EXPECT_TRUE(deck.Build(*db, err)) << err.str();
    double z = 0;
    for (const CcxStaticCase& c : deck.StaticCases())
      if (c.strName == "DL")
        for (const auto& [n, f] : c.loads) z += f[2];
    return z;
  };
  const double selfWeight = dlZ(false) - dlZ(true);
  ASSERT_GT(selfWeight, 0);

  auto rows = Csv("46");
  // The summation row: six numbers after the two name columns, the last the
  // sum of all.
  const std::string title = CMsgDll::pfuncLoadStr("IDS_TB_POSTDISP_SUMMATION_OF_STORY_WEIGHT_PRINTOUT", 0);
  size_t at = 0;
  while (at < rows.size() && (rows[at].empty() || rows[at][0] != title)) ++at;
  ASSERT_LT(at + 2, rows.size());
  const std::vector<std::string>& sums = rows[at + 2];
  ASSERT_GE(sums.size(), 8u);
  // Shown with the column's decimals.
  EXPECT_NEAR(Number(sums[7]), selfWeight, 1e-5 * selfWeight);
  double parts = 0;
  for (size_t k = 2; k < 7; ++k) parts += Number(sums[k]);
  EXPECT_NEAR(parts, Number(sums[7]), 1e-5 * selfWeight);
}

TEST(HostStoryInfo, EachCasesStoryLoadsBalanceItsReactions) {
  auto loads = Csv("47");
  auto reac = Csv("3");
  const std::string loadTitle = CMsgDll::pfuncLoadStr("IDS_TB_POSTDISP_SUMMATION_OF_STORY_LOAD_PRINTOUT", 0);
  const std::string reacTitle = CMsgDll::pfuncLoadStr("IDS_TB_POSTDISP_SUMMATION_OF_REACTION_FORCES_PRINTO", 0);
  // Case -> summed loads / reactions (X, Y, Z), from each block: the case's
  // label in column `label`, the sums from column `first` on.
  auto block = [](const std::vector<std::vector<std::string>>& rows, const std::string& title, size_t label,
                  size_t first) {
    std::map<std::string, std::array<double, 3>> out;
    size_t at = 0;
    while (at < rows.size() && (rows[at].empty() || rows[at][0] != title)) ++at;
    for (size_t r = at + 2; r < rows.size(); ++r) {
      if (rows[r].size() < first + 3 || rows[r][label].empty()) continue;
      out[rows[r][label]] = {Number(rows[r][first]), Number(rows[r][first + 1]), Number(rows[r][first + 2])};
    }
    return out;
  };
  const auto l = block(loads, loadTitle, 0, 3), re = block(reac, reacTitle, 1, 2);
  ASSERT_TRUE(l.count("DL"));
  ASSERT_TRUE(re.count("DL"));
  int checked = 0;
  for (const auto& [c, a] : l) {
    SCOPED_TRACE(c);
    if (!re.count(c)) continue;
    const auto& b = re.at(c);
    const double scale = std::max({std::fabs(a[0]), std::fabs(a[1]), std::fabs(a[2])});
    // A case that applies no load (the imposed settlement) has none to balance.
    if (scale == 0) continue;
    for (int d = 0; d < 3; ++d) EXPECT_NEAR(a[d], -b[d], 0.005 * scale) << d;
    ++checked;
  }
  EXPECT_GE(checked, 2);
}

TEST(HostStoryInfo, EccentricityAndWeightRatioShowARowPerStory) {
  auto ecc = Csv("24");
  for (const std::string& s : kStories) EXPECT_NE(Find(ecc, 1, s), nullptr) << s;
  // Every ratio is the distance over the radius as shown.
  for (const std::string& s : kStories) {
    const auto* r = Find(ecc, 1, s);
    if (!r) continue;
    ASSERT_GE(r->size(), 13u);
    const double ex = Number((*r)[6]), ey = Number((*r)[7]), rx = Number((*r)[9]), ry = Number((*r)[10]);
    EXPECT_GT(rx, 0) << s;
    // Each shown with the decimals of its preference (three).
    EXPECT_NEAR(Number((*r)[11]), std::fabs(ey / rx), 1.5e-3) << s;
    EXPECT_NEAR(Number((*r)[12]), std::fabs(ex / ry), 1.5e-3) << s;
  }

  auto ratio = Csv("25");
  // Each story's weight in kN: its mass (view 45, t) times g = 9.806.
  ASSERT_GE(ratio.size(), 2u);   // the worksheet's caption, then the header
  ASSERT_GE(ratio[1].size(), 3u);
  EXPECT_EQ(ratio[1][2], CMsgDll::pfuncLoadStr("IDS_TB_POSTDISP_STORY_WEIGHT", 0) + std::string(" (kN)"));
  auto mass = Csv("45");
  std::vector<const std::vector<std::string>*> rows;
  for (const std::string& s : kStories) {
    rows.push_back(Find(ratio, 1, s));
    ASSERT_NE(rows.back(), nullptr) << s;
    const auto* m = Find(mass, 1, s);
    ASSERT_NE(m, nullptr) << s;
    if (rows.back()->at(2) != "-") EXPECT_NEAR(Number(rows.back()->at(2)), Number(m->at(2)) * 9.806, 0.05) << s;
  }
  EXPECT_EQ(Find(ratio, 1, "B1"), nullptr);  // the base story
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    const auto& a = *rows[i];
    const auto& b = *rows[i + 1];
    if (a[2] == "-" || b[2] == "-") continue;
    EXPECT_NEAR(Number(a[3]), Number(a[2]) / Number(b[2]), 1e-3) << a[1];
    EXPECT_EQ(a[4], Number(a[3]) > 1.5 ? CMsgDll::pfuncLoadStr("IDS_TB_POSTDISP_NG", 0)
                                       : CMsgDll::pfuncLoadStr("IDS_TB_POSTDISP_OK", 0))
        << a[1];
  }
  EXPECT_EQ(rows.back()->at(3), "-");
}

}  // namespace
