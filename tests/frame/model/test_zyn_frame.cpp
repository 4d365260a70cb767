// zyn-frame on the small tower (tests/fixtures/frame/tower3.json), run as
// the tables' tools run it: a pushover that gives way (a member of the
// tower turns past the small rotations well before 1/50 of its height) is
// written up to its last converged step with its stop, exit status 0 and
// one line on standard error naming the stop; a refusal writes nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "../../support/CommandOutput.h"

namespace fs = std::filesystem;

namespace {

struct FrameRun {
  int code;
  std::string err;
};

FrameRun Frame(const std::string& args, const fs::path& dir) {
  const fs::path err = dir / "stderr.txt";
  FrameRun r;
  const std::string out = CommandOutput(std::string(ZYN_FRAME_EXE) + " " + args + " 2>" + err.string() + "; echo $?");
  r.code = std::atoi(out.c_str());
  std::ifstream in(err);
  std::stringstream text;
  text << in.rdbuf();
  r.err = text.str();
  return r;
}

std::vector<std::string> Lines(const fs::path& p) {
  std::vector<std::string> out;
  std::ifstream in(p);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

const std::string kTower = std::string(ZYN_FIXTURE_DIR) + "/frame/tower3.json";

}  // namespace

TEST(ZynFrame, APushThatGivesWayKeepsItsStepsAndItsStop) {
  ScratchDir scratch;
  const fs::path out = scratch.path / "po.txt";
  const FrameRun r = Frame(kTower + " pushover X --steps 10 -o " + out.string(), scratch.path);
  ASSERT_EQ(r.code, 0) << r.err;
  const auto L = Lines(out);
  // Gravity's results, then the push's: its step count, its last step, the
  // stop line right after that step's records, the elements' records last.
  size_t push = 0;
  for (size_t i = 0; i < L.size(); ++i)
    if (L[i].rfind("analysis pushover ", 0) == 0) push = i;
  ASSERT_GT(push, 0u);
  int nodes = 0, supports = 0, steps = 0;
  ASSERT_EQ(std::sscanf(L[push + 1].c_str(), "nodes %d supports %d steps %d", &nodes, &supports, &steps), 3) << L[push + 1];
  ASSERT_GT(steps, 1);
  size_t stop = push;
  while (stop < L.size() && L[stop].rfind("stop ", 0) != 0) ++stop;
  ASSERT_LT(stop, L.size());
  size_t last = stop;
  while (L[last].rfind("step ", 0) != 0) --last;
  EXPECT_EQ(L[last].rfind("step " + std::to_string(steps - 1) + " ", 0), 0u) << L[last];
  EXPECT_EQ(stop - last, 1u + (size_t)nodes + (size_t)supports);   // u per node, r per support
  // The place is the member its message names; the message is the one on
  // standard error, whole.
  std::smatch m;
  ASSERT_TRUE(std::regex_match(L[stop], m, std::regex(R"re(stop step (\d+) place "(member \d+)" reason "(.*)")re"))) << L[stop];
  EXPECT_EQ(m[1].str(), std::to_string(steps - 1));
  EXPECT_NE(m[3].str().find(": " + m[2].str() + " turns by "), std::string::npos) << m[3];
  EXPECT_EQ(r.err, "zyn-frame: gave way, ending at step " + m[1].str() + ": " + m[3].str() + "\n");
  // Then a line per member hinge past C or E.
  ASSERT_LT(stop + 1, L.size());
  EXPECT_TRUE(std::regex_match(L[stop + 1], std::regex(R"re(stophinge \d+ [01] [0-5] [CE])re"))) << L[stop + 1];
}

TEST(ZynFrame, ARefusalWritesNothing) {
  ScratchDir scratch;
  const fs::path out = scratch.path / "po.txt";
  const FrameRun r = Frame(kTower + " pushover Z -o " + out.string(), scratch.path);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "zyn-frame: the direction must be X or Y, not \"Z\"\n");
  EXPECT_FALSE(fs::exists(out));
}
