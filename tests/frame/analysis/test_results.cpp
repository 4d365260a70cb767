// The results' text: its layout, and the same bytes on a rerun.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "FrAnalysisFixtures.h"

using namespace frtest;

namespace {

std::vector<std::string> Lines(const std::string& t) {
  std::vector<std::string> out;
  std::istringstream in(t);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

std::string RunHistory(std::vector<int>* calls = nullptr) {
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
  return FrResultsText(o->s, res);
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
            "step 0 case \"\" lambda 0.000000000e+00 control 0.000000000e+00 time 0.000000000e+00 ground "
            "0.000000000e+00 iterations 0 cuts 0");
  EXPECT_EQ(L[5], "u 1 0.000000000e+00 0.000000000e+00 0.000000000e+00 0.000000000e+00 0.000000000e+00 0.000000000e+00");
  // Per step: the step line, u v a aa for both nodes, a reaction per support.
  EXPECT_EQ(L[5 + 8].rfind("r 1 global ", 0), 0u);
  EXPECT_EQ(L[5 + 10].rfind("step 1 ", 0), 0u);
  EXPECT_EQ(L[L.size() - 2].rfind("energy input ", 0), 0u);
  EXPECT_EQ(L.back(), "end");
  // Fixed widths: every real "%.9e".
  std::istringstream r(L[5 + 8]);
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

TEST(FrResultsText, ModesLayout) {
  auto o = MakeOscillator(2.0, 800);
  FrAnalysis an(o->s);
  FrModes m;
  std::string err;
  ASSERT_TRUE(an.Modes(1, m, err)) << err;
  const auto L = Lines(FrModesText(o->s, m));
  ASSERT_EQ(L.size(), 6u);
  EXPECT_EQ(L[1], "modes 1 nodes 2 mass X 2.000000000e+00 Y 0.000000000e+00");
  EXPECT_EQ(L[2].rfind("mode 1 period 3.141592654e-01 frequency 3.183098862e+00 omega 2.000000000e+01 ", 0), 0u) << L[2];
  EXPECT_EQ(L[4], "phi 2 7.071067812e-01 0.000000000e+00 0.000000000e+00 0.000000000e+00 0.000000000e+00 0.000000000e+00");
}

}  // namespace
