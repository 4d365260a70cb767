// The sample's nonlinear decks, checked without the solver: each is what
// the writer makes of the committed sample (the histories' damping from its
// stored periods), and its plastic frame materials, load pattern and output
// requests are the ones the results read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "CcxFixtureText.h"
#include "../support/SampleDoc.h"
#include "CModelFile.h"
#include "CcxDeck.h"
#include "CcxDeckNl.h"
#include "CcxSamplePlastic.h"
#include "CcxSpanLoads.h"
#include "zyn_db.h"
#include "zyn_post.h"

namespace {

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The committed plastic stresses of the deck's frames.
std::vector<double> PlasticStress(const CcxDeck& deck) {
  std::vector<CcxNlPlasticRow> rows;
  std::vector<double> stress;
  std::string why;
  EXPECT_TRUE(CcxSamplePlastic(deck, rows, stress, why)) << why;
  return stress;
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(SampleNlDeck, EachDeckIsWhatTheWriterMakesOfTheSample) {
  // The program's shared document, only read: its model and its periods.
  CDBDoc& doc = SampleDoc();
  CString err;
  CcxDeck deck;
  ASSERT_TRUE(deck.Build(*doc.GetMDBCtrl()->GetModelDB(), err)) << err.str();
  double periods[2];
  for (int m = 0; m < 2; ++m) {
    T_FREQ_D f;
    ASSERT_EQ(doc.GetPostCtrl()->GetEiFreq(m + 1, f), 1);
    periods[m] = CcxNlRoundPeriod(f.dPeriod);
  }
  const std::string linear = deck.Write();
  const std::vector<double> stress = PlasticStress(deck);
  std::map<int, double> stressOfElem;   // a frame's first element -> its plastic stress
  for (size_t i = 0; i < deck.Frames().size(); ++i) stressOfElem[deck.Frames()[i].elems[0]] = stress[i];
  for (size_t i = 0; i < CcxNlCases().size(); ++i) {
    const CcxNlCase& c = CcxNlCases()[i];
    SCOPED_TRACE(c.name);
    const std::string text = deck.WriteNl((int)i, periods, stress);
    // A changed sample or writer calls for tools/ccx/run.sh.
    EXPECT_TRUE(CcxSameText(text, ReadText(std::string(ZYN_SOURCE_DIR) + "/samples/tower-" + c.name + ".inp")));
    // The linear deck's mesh but for the frame members: each member's eight
    // elements merged by the layout, a run from its first element's i node
    // through the meshed node at its middle to its last one's j node, the
    // plastic runs in the set's own name and the elastic ones in <name>E;
    // the walls' and links' as they are. The plastic runs go by their
    // member's yield stress into sets <name>P1, P2, ... in rising stress.
    const auto elems = [](const std::string& deckText) {
      std::vector<std::pair<std::string, std::vector<std::vector<int>>>> sets;
      const size_t from = deckText.find("*ELEMENT");
      const size_t to = std::min(deckText.find("*ELSET, ELSET=EFORCE"), deckText.find("*SURFACE"));
      std::istringstream in(deckText.substr(from, to - from));
      bool bList = false;   // in an *ELSET of sets (a split set's plastic parts)
      for (std::string line; std::getline(in, line);) {
        if (line[0] == '*') {
          bList = line.rfind("*ELSET", 0) == 0;
          if (!bList) sets.push_back({line, {}});
          continue;
        }
        if (bList) continue;
        std::vector<int> e;
        std::istringstream ls(line);
        for (std::string f; std::getline(ls, f, ',');) e.push_back(std::stoi(f));
        sets.back().second.push_back(e);
      }
      return sets;
    };
    const auto fine = elems(linear), coarse = elems(text);
    // A wall's beams and columns stay elastic whole.
    std::set<std::pair<int, int>> wallMembers;
    for (const CcxFrame& f : deck.Frames())
      if (f.nType == MT_WALLBEAM || f.nType == MT_WALLCOLUMN) wallMembers.emplace(f.nodes.front(), f.nodes.back());
    EXPECT_FALSE(wallMembers.empty());
    std::map<std::string, std::vector<std::vector<int>>> want;
    std::vector<std::string> order;
    std::vector<int> eforce;
    for (const auto& [head, es] : fine) {
      if (head.find("B32R") == std::string::npos) {
        want[head] = es;
        order.push_back(head);
        continue;
      }
      std::map<double, std::vector<std::vector<int>>> plastic;
      std::vector<std::vector<int>> elastic;
      ASSERT_EQ(es.size() % 8, 0u) << head;
      for (size_t m = 0; m < es.size(); m += 8) {
        const bool bWall = wallMembers.count({es[m][1], es[m + 7][3]}) > 0;
        const double sy = bWall ? 0.0 : stressOfElem[es[m][0]];
        for (const CcxMergedElement& r : CcxNlSettings::kFrameLayout) {
          const auto& first = es[m + r.nFirst];
          const auto& middle = es[m + r.nFirst + r.nCount / 2];
          if (!r.bPlastic) eforce.push_back(first[0]);
          (r.bPlastic && sy > 0 ? plastic[sy] : elastic)
              .push_back({first[0], first[1], r.nCount % 2 ? middle[2] : middle[1], es[m + r.nFirst + r.nCount - 1][3]});
        }
      }
      if (plastic.empty()) {
        want[head] = elastic;
        order.push_back(head);
        continue;
      }
      int k = 0;
      for (const auto& [sy, runs] : plastic) {
        const std::string name = head + "P" + std::to_string(++k);
        want[name] = runs;
        order.push_back(name);
      }
      want[head + "E"] = elastic;
      order.push_back(head + "E");
    }
    // The elastic runs of every frame member, whose integration-point
    // stresses the deck prints, make the set EFORCE, in mesh order.
    std::vector<int> printed;
    std::sort(eforce.begin(), eforce.end());
    {
      const size_t at = text.find("*ELSET, ELSET=EFORCE\n");
      ASSERT_NE(at, std::string::npos);
      std::string list = text.substr(at + 21, text.find('*', at + 1) - at - 21);
      std::replace(list.begin(), list.end(), '\n', ',');
      std::istringstream in(list);
      for (std::string f; std::getline(in, f, ',');)
        if (!f.empty()) printed.push_back(std::stoi(f));
    }
    std::sort(printed.begin(), printed.end());
    EXPECT_EQ(printed, eforce);
    // The gravity step, then the pushover's step or the history's
    // stretches, each stating its output again.
    const size_t steps = c.bPushover ? 2u : 1u + (size_t)CcxNlSettings::HistoryStretches();
    EXPECT_EQ(Count(text, "*EL PRINT, ELSET=EFORCE"), steps);
    ASSERT_EQ(coarse.size(), order.size());
    for (size_t k = 0; k < coarse.size(); ++k) {
      EXPECT_EQ(coarse[k].first, order[k]);
      EXPECT_EQ(coarse[k].second, want[order[k]]) << order[k];
    }
    // A frame set's plastic parts name their material's plastic twin at
    // their stress, its elastic part the material itself; walls and links
    // stay elastic.
    size_t plasticSets = 0;
    for (const std::string& head : order) plasticSets += head.find('P', head.find("ELSET=")) != std::string::npos;
    EXPECT_GT(plasticSets, 0u);
    EXPECT_EQ(Count(text, "*BEAM SECTION") - Count(text, "MATERIAL=STUB"), Count(text, "*ELEMENT, TYPE=B32R"));
    std::set<double> twins;
    for (double sy : stress)
      if (sy > 0) twins.insert(sy);
    EXPECT_GE(Count(text, "*PLASTIC\n"), twins.size());
    {
      std::istringstream in(text);
      size_t named = 0;
      for (std::string line; std::getline(in, line);) {
        const size_t at = line.find("MATERIAL=");
        if (line.rfind("*BEAM SECTION", 0) != 0 || at == std::string::npos) continue;
        const size_t p = line.rfind("_P", line.find(',', at));
        const size_t set = line.find("ELSET=E") + 7;
        const bool bPlasticSet = line.find('P', set) < line.find(',', set);
        EXPECT_EQ(p != std::string::npos && p > at, bPlasticSet) << line;
        if (!bPlasticSet) continue;
        ++named;
        EXPECT_TRUE(twins.count(std::stod(line.substr(p + 2)))) << line;
      }
      EXPECT_EQ(named, plasticSets);
    }
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("*SHELL SECTION", 0) == 0) EXPECT_EQ(line.find("_P"), std::string::npos) << line;
    EXPECT_EQ(Count(text, "*STEP"), steps);
    // Output at the equal steps (time points, defined before the steps).
    EXPECT_LT(text.find("*TIME POINTS, NAME=TP"), text.find("*STEP"));
    EXPECT_NE(text.find("*NODE PRINT, NSET=NSTATION, TIME POINTS=TP"), std::string::npos);
    if (!c.bPushover) {
      EXPECT_EQ(Count(text, "*DYNAMIC, ALPHA="), steps - 1);
      EXPECT_EQ(Count(text, "*ELEMENT, TYPE=DASHPOTA"), Count(text, "*DASHPOT, ELSET"));
      // The stretches cover the record to kHistoryDuration, each from where
      // the one before ended; the restart record is written after each.
      EXPECT_EQ(CcxNlSettings::HistoryStretches() * CcxNlSettings::kStretchSteps, CcxNlSettings::HistorySteps());
      EXPECT_EQ(Count(text, ", stretch "), steps - 1);
      EXPECT_EQ(Count(text, "*RESTART, WRITE, FREQUENCY=1, OVERLAY"), 1u);
      EXPECT_NE(text.find("*AMPLITUDE, NAME=AGH, TIME=TOTAL TIME\n1, 0"), std::string::npos);
    }
  }
}

TEST(SampleNlDeck, GravityCarriesTheSpanLoadsAlongTheMembers) {
  // The gravity step's nodal loads: every frame's span loads as the
  // consistent loads of its merged elements at its kept inner nodes, but
  // for the members released at both ends (the sub-beams), whose loads
  // stay at their ends; the total is the cases' own.
  CDBDoc& doc = SampleDoc();
  CString err;
  CcxDeck deck;
  ASSERT_TRUE(deck.Build(*doc.GetMDBCtrl()->GetModelDB(), err)) << err.str();
  const double periods[2] = {1, 1};
  const std::string text = deck.WriteNl(0, periods, PlasticStress(deck));
  std::map<int, CcxVec> applied;
  {
    const size_t from = text.find("*CLOAD, OP=NEW\n") + 15;
    std::istringstream in(text.substr(from, text.find('*', from) - from));
    for (std::string line; std::getline(in, line);) {
      int n = 0, d = 0;
      double v = 0;
      ASSERT_EQ(std::sscanf(line.c_str(), "%d, %d, %lf", &n, &d, &v), 3) << line;
      if (d <= 3) applied[n][d - 1] += v;
    }
  }
  const CcxStaticCase gravity = CcxNlGravity(deck);
  double total = 0, cases = 0;
  for (const auto& [n, f] : applied) total += f[2];
  for (const auto& [n, f] : gravity.loads) cases += f[2];
  EXPECT_NEAR(total, cases, 1e-6 * std::fabs(cases));
  std::vector<int> inner = CcxNlStationNodes();
  inner.erase(std::remove_if(inner.begin(), inner.end(), [](int i) { return i == 0 || i == 16; }), inner.end());
  int along = 0, released = 0;
  for (const CcxFrame& f : deck.Frames()) {
    std::map<int, CcxVec> want;
    auto it = gravity.spans.find(f.nKey);
    if (it != gravity.spans.end() && !gravity.lumped.count(f.nKey))
      CcxSpanNodeLoads(f, it->second, want, CcxNlSettings::kFrameLayout);
    EXPECT_EQ(gravity.lumped.count(f.nKey) > 0, f.bReleased && it != gravity.spans.end()) << f.nNo;
    bool loaded = false;
    for (int i : inner) {
      const CcxVec got = applied.count(f.nodes[i]) ? applied[f.nodes[i]] : CcxVec{};
      const CcxVec w = want.count(f.nodes[i]) ? want[f.nodes[i]] : CcxVec{};
      for (int d = 0; d < 3; ++d) EXPECT_NEAR(got[d], w[d], 1e-6 * (1 + std::fabs(w[d]))) << f.nNo << " node " << i;
      loaded = loaded || got[2] != 0;
    }
    along += loaded;
    if (f.bReleased) {
      ++released;
      EXPECT_FALSE(loaded) << f.nNo;
    }
  }
  EXPECT_GT(along, 500);
  EXPECT_GT(released, 0);
}

}  // namespace
