// The result-file reader on a real file: a four-element B32R cantilever
// along X (section axis 1 = Z) under tip loads in two static steps, and
// its first three modes (tests/fixtures/ccx-beam-cantilever.inp).
#include <gtest/gtest.h>

#include <sstream>

#include "CcxFixtureText.h"
#include "CcxFrd.h"

namespace {

std::string Fixture() { return CcxFixtureText("ccx-beam-cantilever.frd"); }

BOOL Read(const std::string& text, std::vector<CcxFrdBlock>& blocks, CString& err,
          const std::set<std::string>& names = {"STRESS"}) {
  std::istringstream in(text);
  return CcxReadFrd(in, blocks, err, names);
}

TEST(FrdReader, StepsModesAndBlocksInFileOrder) {
  std::vector<CcxFrdBlock> b;
  CString err;
  ASSERT_TRUE(Read(Fixture(), b, err, {"DISP", "STRESS"})) << err.GetString();
  ASSERT_EQ(b.size(), 10u);
  struct Want {
    const char* name;
    int step, mode;
    double value;
    int comp;
  } want[] = {{"DISP", 1, 0, 1.0, 3},         {"STRESS", 1, 0, 1.0, 6},         {"DISP", 2, 0, 2.0, 3},
              {"STRESS", 2, 0, 2.0, 6},       {"DISP", 3, 1, 16.01331055, 3},   {"STRESS", 3, 1, 16.01331055, 6},
              {"DISP", 3, 2, 26.24542731, 3}, {"STRESS", 3, 2, 26.24542731, 6}, {"DISP", 3, 3, 98.59515923, 3},
              {"STRESS", 3, 3, 98.59515923, 6}};
  for (size_t i = 0; i < b.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(b[i].strName, want[i].name);
    EXPECT_EQ(b[i].nStep, want[i].step);
    EXPECT_EQ(b[i].nMode, want[i].mode);
    EXPECT_DOUBLE_EQ(b[i].dValue, want[i].value);
    EXPECT_EQ(b[i].nComp, want[i].comp);
    EXPECT_EQ(b[i].rows.size(), 9u);
    for (const auto& [n, r] : b[i].rows) EXPECT_EQ((int)r.size(), want[i].comp);
  }
  // Numbers run together in the file: "2-1.70360E-19-4.75977E-06-1.78735E-06".
  EXPECT_EQ(b[2].rows.at(2), (std::vector<double>{-1.70360E-19, -4.75977E-06, -1.78735E-06}));
  // Only STRESS by default.
  std::vector<CcxFrdBlock> s;
  ASSERT_TRUE(Read(Fixture(), s, err));
  ASSERT_EQ(s.size(), 5u);
  EXPECT_EQ(s[0].rows, b[1].rows);
}

// The section forces' components, from the tip loads: step 1 Fx 10, Fy 3,
// Fz 5, Mx 2; step 2 Fy -7, My 4, Mz 1.5; axis 1 = Z, axis 2 = X x Z = -Y.
TEST(FrdReader, SectionForcesAreShearsNormalTorqueAndMomentsInSectionAxes) {
  std::vector<CcxFrdBlock> b;
  CString err;
  ASSERT_TRUE(Read(Fixture(), b, err)) << err.GetString();
  auto want = [](int step, double x) {
    // The tip loads' force and moment about the station (tip at x = 4).
    const double a = 4 - x;
    if (step == 1) return std::array<double, 6>{5, -3, 10, 2, 3 * a, 5 * a};   // Mz = Fy a, -My = Fz a
    return std::array<double, 6>{0, 7, 0, 0, 1.5 - 7 * a, -4};
  };
  for (int step : {1, 2})
    for (int node : {1, 2, 5, 8}) {
      SCOPED_TRACE(testing::Message() << "step " << step << " node " << node);
      const auto w = want(step, 0.5 * (node - 1));
      const auto& r = b[step - 1].rows.at(node);
      for (int c = 0; c < 6; ++c) EXPECT_NEAR(r[c], w[c], 1e-3 * 30) << c;
    }
}

TEST(FrdReader, RefusesMalformedFilesWithTheLine) {
  const std::string good = Fixture();
  auto lines = [&] {
    std::vector<std::string> v;
    std::istringstream in(good);
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
  };
  auto join = [](const std::vector<std::string>& v) {
    std::string s;
    for (const auto& l : v) s += l + "\n";
    return s;
  };
  // The first STRESS row (file line 61 after the fixture's note) and the
  // line numbers the errors must name.
  const auto base = lines();
  ASSERT_EQ(base[60].rfind(" -1         1 4.99980E+00", 0), 0u);
  struct Case {
    const char* what;
    std::string text;
    const char* error;
  } cases[] = {
      {"a letter in a value", [&] { auto v = base; v[60][20] = 'x'; return join(v); }(),
       "line 61: a result value that is not a number"},
      {"a short row", [&] { auto v = base; v[60].resize(61); return join(v); }(), "line 62: a result row of the wrong length"},
      {"a stray line", [&] { auto v = base; v[61] = "garbage"; return join(v); }(),
       "line 62: a line that is no result row inside a result block"},
      {"truncated", [&] { auto v = base; v.resize(64); return join(v); }(), "line 65: the file ends inside a result block"},
      {"truncated in the components", [&] { auto v = base; v.resize(38); return join(v); }(),
       "line 39: the file ends inside a result block"},
      {"no end mark", [&] { auto v = base; v.pop_back(); return join(v); }(),
       "line 330: the file ends without its end mark (9999)"},
      {"a block before its step", [&] { auto v = base; v[34] = "    1U"; return join(v); }(),
       "line 36: a result block before any step heading"},
      {"binary", [&] { auto v = base; v[35].back() = '2'; return join(v); }(),
       "line 36: binary results; the reader needs the ASCII file (OUTPUT format 0 or 1)"},
  };
  for (const Case& c : cases) {
    std::vector<CcxFrdBlock> b;
    CString err;
    EXPECT_FALSE(Read(c.text, b, err, {"DISP", "STRESS"})) << c.what;
    EXPECT_STREQ(err.GetString(), c.error) << c.what;
  }

  // A run the solver stopped early ends after a whole block without the end
  // mark: its blocks count when the caller allows for that, and a file cut
  // inside a block is still refused.
  std::vector<CcxFrdBlock> all, stopped;
  CString err;
  ASSERT_TRUE(Read(good, all, err, {"DISP", "STRESS"})) << err.GetString();
  std::istringstream noMark([&] { auto v = base; v.pop_back(); return join(v); }());
  ASSERT_TRUE(CcxReadFrd(noMark, stopped, err, {"DISP", "STRESS"}, true)) << err.GetString();
  EXPECT_EQ(stopped.size(), all.size());
  std::istringstream cut([&] { auto v = base; v.resize(64); return join(v); }());
  EXPECT_FALSE(CcxReadFrd(cut, stopped, err, {"DISP", "STRESS"}, true));
  EXPECT_STREQ(err.GetString(), "line 65: the file ends inside a result block");
}

}  // namespace
