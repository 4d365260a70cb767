// zyn-tb --result-index on the sample: the story displacements agree with
// the node displacement table, the spectrum story shears list both spectrum
// cases, the story mode shapes the chosen modes; and the option's
// refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>

#include "HostTestSupport.h"

namespace {

// The index of the first header field that starts with title.
size_t Column(const std::vector<std::string>& header, const std::string& title) {
  for (size_t i = 0; i < header.size(); ++i)
    if (header[i].rfind(title, 0) == 0) return i;
  ADD_FAILURE() << "no column " << title;
  return 0;
}

TEST(HostStoryResponse, StoryDisplacementsAreTheNodeTablesValuesOfTheNodesTheyName) {
  HostRun r = Exec({"--model", SamplePath(), "--result-index", "25", "--cases", "DL,RSX", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  std::vector<std::string> rows = Lines(r.out, "\r\n");
  // The caption, the titles, then 13 stories under each case.
  ASSERT_EQ(rows.size(), 2u + 2 * 13) << r.out;
  const std::vector<std::string> header = CsvFields(rows[1]);
  const size_t node = Column(header, "Node"), story = Column(header, "Story"), load = Column(header, "Load case"),
               mx = Column(header, "Maximum displacement"), avg = Column(header, "Average displacement");
  std::map<std::string, std::map<int, double>> largest;   // case -> node -> largest
  for (size_t i = 2; i < rows.size(); ++i) {
    const std::vector<std::string> f = CsvFields(rows[i]);
    ASSERT_GT(f.size(), avg) << rows[i];
    EXPECT_FALSE(f[story].empty());
    EXPECT_GE(std::atof(f[mx].c_str()), std::atof(f[avg].c_str())) << rows[i];
    largest[f[load]][std::atoi(f[node].c_str())] = std::atof(f[mx].c_str());
  }
  ASSERT_EQ(largest.size(), 2u);
  for (const auto& [name, nodes] : largest) {
    HostRun n = Exec({"--model", SamplePath(), "--result", "1", "--cases", name, "--csv"});
    ASSERT_EQ(n.code, 0) << n.err;
    std::vector<std::string> nrows = Lines(n.out, "\r\n");
    ASSERT_GT(nrows.size(), 2u);
    const std::vector<std::string> nh = CsvFields(nrows[1]);
    const size_t nn = Column(nh, "Node"), dx = Column(nh, "DX");
    std::map<int, double> dxOf;
    for (size_t i = 2; i < nrows.size(); ++i) {
      const std::vector<std::string> f = CsvFields(nrows[i]);
      if (f.size() > dx) dxOf[std::atoi(f[nn].c_str())] = std::atof(f[dx].c_str());
    }
    for (const auto& [key, value] : nodes) {
      ASSERT_TRUE(dxOf.count(key)) << name << " node " << key;
      // Each as its table shows it: the story table to four decimals.
      EXPECT_NEAR(std::fabs(dxOf[key]), value, 5.1e-5) << name << " node " << key;
    }
  }
}

TEST(HostStoryResponse, SpectrumShearsListBothCasesAndModeShapesTheChosenModes) {
  HostRun r = Exec({"--model", SamplePath(), "--result-index", "28", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  std::vector<std::string> rows = Lines(r.out, "\r\n");
  // The caption, three header rows, 13 stories under RSX and RSY (the view
  // ticks its spectrum cases).
  ASSERT_EQ(rows.size(), 4u + 2 * 13) << r.out;
  int rsx = 0, rsy = 0;
  for (size_t i = 4; i < rows.size(); ++i) {
    const std::vector<std::string> f = CsvFields(rows[i]);
    ASSERT_GT(f.size(), 3u);
    rsx += f[3] == "RSX";
    rsy += f[3] == "RSY";
  }
  EXPECT_EQ(rsx, 13);
  EXPECT_EQ(rsy, 13);

  HostRun m = Exec({"--model", SamplePath(), "--result-index", "36", "--steps", "1,2", "--csv"});
  ASSERT_EQ(m.code, 0) << m.err;
  rows = Lines(m.out, "\r\n");
  ASSERT_EQ(rows.size(), 2u + 2 * 13) << m.out;
  const size_t mode = Column(CsvFields(rows[1]), "Mode");
  for (size_t i = 2; i < rows.size(); ++i) {
    const std::vector<std::string> f = CsvFields(rows[i]);
    ASSERT_GT(f.size(), mode);
    EXPECT_EQ(f[mode], i % 2 == 0 ? "1" : "2") << rows[i];
  }
}

TEST(HostStoryResponse, ResultIndexRefusals) {
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* why;
  } cases[] = {
      {{"--model", SamplePath(), "--result-index", "43"}, 1, "result-table index 43 has no table"},
      {{"--model", SamplePath(), "--result-index", "188"}, 2, "must be a number from 0 to 187, not '188'"},
      {{"--model", SamplePath(), "--result-index", "x"}, 2, "not 'x'"},
      {{"--model", SamplePath(), "--result-index", "25", "--result", "19"},
       2,
       "--result-index cannot be combined with --result"},
      {{"--result-index", "25"}, 2, "missing --model FILE"},
      {{"--model", SamplePath(), "--result-index", "25", "--chart", "x.png"},
       2,
       "--result-index cannot be combined with --chart"},
  };
  for (const Case& c : cases) {
    HostRun r = Exec(c.args);
    EXPECT_EQ(r.code, c.code) << c.why;
    EXPECT_NE(r.err.find(c.why), std::string::npos) << r.err;
  }
}

}  // namespace
