// The results' text: its layout, the same bytes on a rerun, and the stop
// of an analysis that gave way.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "FrAnalysisFixtures.h"
#include "FrResultsFile.h"

using namespace frtest;

namespace {

std::vector<std::string> Lines(const std::string& t) {
  std::vector<std::string> out;
  std::istringstream in(t);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

std::string RunHistory(std::vector<int>* calls = nullptr, const std::vector<bool>* written = nullptr) {
  Bilinear rule(400, 3);
  auto o = MakeOscillator(1.0, 400, &rule);
  FrHistorySetup h;
  h.record = Harmonic(4.0, 0.5, 0.5, 0.01);
  FrAnalysis an(o->s);
  FrResults res;
  std::string err;
  EXPECT_TRUE(an.History(h, res, err, [&](const FrStepInfo& i) {
    if (calls) calls->push_back(i.nStep);
  })) << err;
  return FrResultsText(o->s, res, written);
}

TEST(FrResultsText, HistoryLayoutAndRerun) {
  std::vector<int> calls;
  const std::string a = RunHistory(&calls), b = RunHistory();
  EXPECT_EQ(a, b);
  ASSERT_EQ(calls.size(), 51u);
  for (int i = 0; i < 51; ++i) EXPECT_EQ(calls[i], i);
  const auto L = Lines(a);
  ASSERT_GT(L.size(), 10u);
  EXPECT_EQ(L[0], "zyn-frame results 1");
  EXPECT_EQ(L[1], "analysis history \"history\"");
  EXPECT_EQ(L[2], "nodes 2 supports 2 steps 51");
  EXPECT_EQ(L[3], "direction X");
  EXPECT_EQ(L[4],
            "step 0 case \"\" lambda 0.0000000e+00 control 0.0000000e+00 time 0.0000000e+00 ground "
            "0.0000000e+00 iterations 0 cuts 0");
  EXPECT_EQ(L[5], "u 1 0.0000000e+00 0.0000000e+00 0.0000000e+00 0.0000000e+00 0.0000000e+00 0.0000000e+00");
  // Per step: the step line, u v a for both nodes, a reaction per support.
  EXPECT_EQ(L[5 + 6].rfind("r 1 global ", 0), 0u);
  EXPECT_EQ(L[5 + 8].rfind("step 1 ", 0), 0u);
  // The nodes asked for alone (the mass, not the ground), every reaction.
  const std::vector<bool> mass{false, true};
  const auto M = Lines(RunHistory(nullptr, &mass));
  ASSERT_GT(M.size(), 10u);
  EXPECT_EQ(M[2], "nodes 1 supports 2 steps 51");
  const char* const each[6] = {"u 2 ", "v 2 ", "a 2 ", "r 1 global ", "r 2 global ", "step 1 "};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(M[(size_t)(5 + k)].rfind(each[k], 0), 0u) << M[(size_t)(5 + k)];
  EXPECT_EQ(L[L.size() - 2].rfind("energy input ", 0), 0u);
  EXPECT_EQ(L.back(), "end");
  for (const std::string& l : L) EXPECT_NE(l.rfind("stop", 0), 0u) << "ran to its end: " << l;
  // Fixed widths: every real "%.7e".
  std::istringstream r(L[5 + 6]);
  std::string tag, id, word;
  r >> tag >> id >> word;
  int reals = 0;
  for (std::string x; r >> x;)
    if (x != "local") {
      EXPECT_NE(x.find('e'), std::string::npos) << x;
      ++reals;
    }
  EXPECT_EQ(reals, 12);
  // Written as is.
  const std::string path = (std::filesystem::temp_directory_path() / "fr_results_test.txt").string();
  std::string err;
  ASSERT_TRUE(FrWriteText(path, a, err)) << err;
  std::ifstream in(path, std::ios::binary);
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(), a);
  std::remove(path.c_str());
  EXPECT_FALSE(FrWriteText("/nonexistent-dir/x.txt", a, err));
  EXPECT_EQ(err, "cannot write /nonexistent-dir/x.txt");
}

// A push whose spring finds no state past 0.055 m: it gives way in its
// sixth step. The stop line follows the last step's records; its hinges
// (given here, the spring has none) one line each; a double quote in the
// text is written as a single one.
TEST(FrResultsText, StopLines) {
  FrStructure s;
  const int g = AddNode(s, 1, 0, 0, 0), a = AddNode(s, 2, 0, 0, 3);
  Hold(s, g, "111111");
  Hold(s, a, "011111");
  s.elements.push_back(std::make_unique<Fussy>(g, a, 100, 1e9, 0.055));
  NodalLoad(s, Pattern(s, "X"), a, 0, 1.0);
  FrPushoverSetup p;
  p.nPattern = 0;
  p.nNode = a;
  p.dTarget = 0.1;
  p.nSteps = 10;
  FrAnalysis an(s);
  FrResults res;
  std::string err;
  ASSERT_FALSE(an.Pushover(p, res, err));
  ASSERT_TRUE(res.stop);
  auto L = Lines(FrResultsText(s, res));
  ASSERT_GE(L.size(), 3u);
  EXPECT_EQ(L[2], "nodes 2 supports 2 steps 6");
  EXPECT_EQ(L[L.size() - 2], "stop step 5 place \"fussy 77\" reason \"" + err + "\"");
  EXPECT_EQ(L[L.size() - 3].rfind("r 2 global ", 0), 0u);   // step 5's last record
  EXPECT_EQ(L.back(), "end");

  res.stop->strPlace = "member 502";
  res.stop->strReason = "a \"quoted\" name";
  res.stop->hinges = {{502, 1, 4, false}, {503, 0, 5, true}};
  L = Lines(FrResultsText(s, res));
  ASSERT_GE(L.size(), 4u);
  EXPECT_EQ(L[L.size() - 4], "stop step 5 place \"member 502\" reason \"a 'quoted' name\"");
  // Read back, each hinge line gives its hinge.
  for (size_t i = 0; i < 2; ++i) {
    std::istringstream in(L[L.size() - 3 + i]);
    std::string tag, point;
    int key = 0, end = -1, comp = -1;
    in >> tag >> key >> end >> comp >> point;
    const FrStopHinge& h = res.stop->hinges[i];
    EXPECT_EQ(tag, "stophinge");
    EXPECT_EQ(key, h.nMember);
    EXPECT_EQ(end, h.nEnd);
    EXPECT_EQ(comp, h.nComp);
    EXPECT_EQ(point, h.bFailed ? "E" : "C");
    EXPECT_TRUE(in.eof());
  }
}

TEST(FrResultsText, ModesLayout) {
  auto o = MakeOscillator(2.0, 800);
  FrAnalysis an(o->s);
  FrModes m;
  std::string err;
  ASSERT_TRUE(an.Modes(1, m, err)) << err;
  const auto L = Lines(FrModesText(o->s, m));
  ASSERT_EQ(L.size(), 6u);
  EXPECT_EQ(L[1], "modes 1 nodes 2 mass X 2.0000000e+00 Y 0.0000000e+00");
  EXPECT_EQ(L[2].rfind("mode 1 period 3.1415927e-01 frequency 3.1830989e+00 omega 2.0000000e+01 ", 0), 0u) << L[2];
  EXPECT_EQ(L[4], "phi 2 7.0710678e-01 0.0000000e+00 0.0000000e+00 0.0000000e+00 0.0000000e+00 0.0000000e+00");
}

}  // namespace
