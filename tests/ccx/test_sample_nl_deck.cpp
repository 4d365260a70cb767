// The sample's nonlinear decks, checked without the solver: each is what
// the writer makes of the committed sample (the histories' damping from its
// stored periods), and its plastic frame materials, load pattern and output
// requests are the ones the results read.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "CModelFile.h"
#include "CcxDeck.h"
#include "CcxDeckNl.h"
#include "zyn_db.h"
#include "zyn_post.h"

namespace {

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(SampleNlDeck, EachDeckIsWhatTheWriterMakesOfTheSample) {
  const std::string sample = std::string(ZYN_SOURCE_DIR) + "/samples/tower.json";
  CDataBase model;
  CString err;
  ASSERT_TRUE(CModelFile::Load(sample.c_str(), model, nullptr, err)) << err.str();
  CcxDeck deck;
  ASSERT_TRUE(deck.Build(model, err)) << err.str();
  CDBDoc doc;
  ASSERT_TRUE(doc.LoadModel(sample.c_str(), err)) << err.str();
  double periods[2];
  for (int m = 0; m < 2; ++m) {
    T_FREQ_D f;
    ASSERT_EQ(doc.GetPostCtrl()->GetEiFreq(m + 1, f), 1);
    periods[m] = CcxNlRoundPeriod(f.dPeriod);
  }
  const std::string linear = deck.Write(0);
  for (size_t i = 0; i < CcxNlCases().size(); ++i) {
    const CcxNlCase& c = CcxNlCases()[i];
    SCOPED_TRACE(c.name);
    const std::string text = deck.WriteNl((int)i, periods);
    // A changed sample or writer calls for tools/ccx/run.sh.
    EXPECT_EQ(text, ReadText(std::string(ZYN_SOURCE_DIR) + "/samples/tower-" + c.name + ".inp"));
    // The linear deck's mesh but for the frame members: their elements
    // merged, each from the first fine element's i node through the middle
    // fine node to the last one's j node; the walls' and links' as they are.
    const auto elems = [](const std::string& deckText) {
      std::vector<std::pair<std::string, std::vector<std::vector<int>>>> sets;
      std::istringstream in(deckText.substr(deckText.find("*ELEMENT"), deckText.find("*SURFACE") - deckText.find("*ELEMENT")));
      for (std::string line; std::getline(in, line);) {
        if (line[0] == '*') {
          sets.push_back({line, {}});
          continue;
        }
        std::vector<int> e;
        std::istringstream ls(line);
        for (std::string f; std::getline(ls, f, ',');) e.push_back(std::stoi(f));
        sets.back().second.push_back(e);
      }
      return sets;
    };
    const auto fine = elems(linear), coarse = elems(text);
    ASSERT_EQ(fine.size(), coarse.size());
    const size_t merge = 8 / CcxNlSettings::kFrameElements;
    for (size_t s = 0; s < fine.size(); ++s) {
      ASSERT_EQ(fine[s].first, coarse[s].first);
      if (fine[s].first.find("B32R") == std::string::npos) {
        EXPECT_EQ(fine[s].second, coarse[s].second) << fine[s].first;
        continue;
      }
      ASSERT_EQ(fine[s].second.size(), merge * coarse[s].second.size()) << fine[s].first;
      for (size_t e = 0; e < coarse[s].second.size(); ++e) {
        const auto& f0 = fine[s].second[merge * e];
        const std::vector<int> want = {f0[0], f0[1], fine[s].second[merge * e + merge / 2][1],
                                       fine[s].second[merge * e + merge - 1][3]};
        EXPECT_EQ(coarse[s].second[e], want) << fine[s].first;
      }
    }
    // Every frame section names a plastic twin; walls and links stay elastic.
    EXPECT_GT(Count(text, "*PLASTIC\n"), 0u);
    EXPECT_EQ(Count(text, "*BEAM SECTION") - Count(text, "MATERIAL=STUB"), Count(text, "_P, SECTION="));
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("*SHELL SECTION", 0) == 0) EXPECT_EQ(line.find("_P"), std::string::npos) << line;
    EXPECT_EQ(Count(text, "*STEP"), 2u);
    // Output at the equal steps (time points, defined before the steps).
    EXPECT_LT(text.find("*TIME POINTS, NAME=TP"), text.find("*STEP"));
    EXPECT_NE(text.find("*NODE PRINT, NSET=NSTATION, TIME POINTS=TP"), std::string::npos);
    if (!c.bPushover) {
      EXPECT_NE(text.find("*DYNAMIC, ALPHA="), std::string::npos);
      EXPECT_EQ(Count(text, "*ELEMENT, TYPE=DASHPOTA"), Count(text, "*DASHPOT, ELSET"));
    }
  }
}

}  // namespace
