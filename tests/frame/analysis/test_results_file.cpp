// OUT written as the analyses go: the bytes FrResultsText and FrRecorderText
// build from every kept step, while the analyses keep their last step
// alone; and a failure to write that leaves neither OUT nor a temporary.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../../support/CommandOutput.h"
#include "FrAnalysisFixtures.h"
#include "FrRecorder.h"
#include "FrResultsFile.h"

using namespace frtest;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> FolderEntries(const fs::path& d) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(d)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The two analyses' sequences: a hinged oscillator's gravity (a static
// force along X) then a history, its hinge past yield; a push whose element
// finds no state past 0.055 m, giving way at its sixth step (no gravity).
enum class Seq { kGravityHistory, kPushGivingWay };

struct SeqStructure {
  std::unique_ptr<Oscillator> o;
  int gravity = -1, lateral = -1;
};

SeqStructure MakeSeq(Seq q) {
  SeqStructure b;
  if (q == Seq::kGravityHistory) {
    Bilinear rule(400, 3);
    b.o = MakeOscillator(1.0, 400, &rule);
    b.gravity = Pattern(b.o->s, "D+0.5L");
    NodalLoad(b.o->s, b.gravity, b.o->mass, 0, 1.0);
  } else {
    b.o = std::make_unique<Oscillator>();
    FrStructure& s = b.o->s;
    b.o->ground = AddNode(s, 1, 0, 0, 0);
    b.o->mass = AddNode(s, 2, 0, 0, 3);
    Hold(s, b.o->ground, "111111");
    Hold(s, b.o->mass, "011111");
    s.elements.push_back(std::make_unique<Fussy>(b.o->ground, b.o->mass, 100, 1e9, 0.055));
    b.lateral = Pattern(s, "X");
    NodalLoad(s, b.lateral, b.o->mass, 0, 1.0);
  }
  return b;
}

// Runs the sequence; each analysis' results to ended once it is over.
void RunSeq(Seq q, SeqStructure& b, const FrSolveOptions& opt, const FrStepCallback& cb,
         const std::function<void(const FrResults&)>& ended) {
  FrAnalysis an(b.o->s, opt);
  std::string err;
  if (b.gravity >= 0) {
    FrResults g;
    ASSERT_TRUE(an.Gravity(b.gravity, 3, g, err, cb)) << err;
    ended(g);
  }
  FrResults r;
  if (q == Seq::kGravityHistory) {
    FrHistorySetup h;
    h.record = Harmonic(4.0, 0.5, 0.3, 0.01);
    ASSERT_TRUE(an.History(h, r, err, cb)) << err;
  } else {
    FrPushoverSetup p;
    p.nPattern = b.lateral;
    p.nNode = b.o->mass;
    p.dTarget = 0.1;
    p.nSteps = 10;
    ASSERT_FALSE(an.Pushover(p, r, err, cb));
    ASSERT_TRUE(r.stop);
  }
  ended(r);
}

// The text built from every kept step.
std::string TextFromKeptSteps(Seq q, const std::vector<bool>& written) {
  SeqStructure b = MakeSeq(q);
  FrRecorder rec;
  std::string text;
  RunSeq(q, b, FrSolveOptions(), [&](const FrStepInfo&) { rec.Record(b.o->s); },
      [&](const FrResults& r) {
        text += FrResultsText(b.o->s, r, &written) + FrRecorderText(b.o->s, rec);
        rec.Clear();
      });
  return text;
}

TEST(FrResultsFile, WritesWhatTheTextsBuild) {
  const std::vector<bool> written{false, true};   // the mass alone, as zyn-frame leaves the mesh's points out
  for (Seq q : {Seq::kGravityHistory, Seq::kPushGivingWay}) {
    SCOPED_TRACE(q == Seq::kGravityHistory ? "gravity, history" : "push giving way");
    ScratchDir scratch;
    const fs::path dir = scratch.path, out = dir / "run.out";
    SeqStructure b = MakeSeq(q);
    FrSolveOptions opt;
    opt.bKeepSteps = false;
    FrResultsFile file(b.o->s, &written);
    std::string err;
    ASSERT_TRUE(file.Open(out.string(), err)) << err;
    std::vector<int> steps;
    std::optional<FrStop> stop;
    RunSeq(q, b, opt, [&](const FrStepInfo& i) {
          steps.push_back(i.nStep);
          file.Step(i.step);
        },
        [&](const FrResults& r) {
          EXPECT_EQ(r.steps.size(), 1u);   // the last alone
          stop = r.stop;
          EXPECT_TRUE(file.EndAnalysis(r, err)) << err;
        });
    ASSERT_TRUE(file.Finish(err)) << err;
    EXPECT_EQ(FolderEntries(dir), std::vector<std::string>{"run.out"});
    const std::string want = TextFromKeptSteps(q, written);
    EXPECT_EQ(ReadFile(out), want);
    if (q == Seq::kPushGivingWay) {
      ASSERT_TRUE(stop);
      EXPECT_EQ(stop->nStep, 5);   // counted, not the kept steps' index
      EXPECT_NE(want.find("stop step 5 place \"fussy 77\""), std::string::npos);
    } else {
      EXPECT_NE(want.find("\nh 0 "), std::string::npos);   // the hinge's lines
      EXPECT_NE(want.find("\nenergy input"), std::string::npos);
    }
    // Each analysis numbers its steps from 0.
    EXPECT_EQ(steps.front(), 0);
  }
}

// A file that cannot grow past 4 kB: the write fails partway; the OUT there
// before stays as it was and no temporary is left. Nor is one where the
// analysis is abandoned (a refusal) before OUT is finished.
TEST(FrResultsFile, AFailureLeavesOutAsItWas) {
  ScratchDir scratch;
  const fs::path dir = scratch.path, out = dir / "run.out";
  std::ofstream(out) << "before\n";
  const std::vector<bool> all{true, true};
  {
    SeqStructure b = MakeSeq(Seq::kGravityHistory);
    FrSolveOptions opt;
    opt.bKeepSteps = false;
    FrResultsFile file(b.o->s, &all);
    std::string err;
    ASSERT_TRUE(file.Open(out.string(), err)) << err;
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool ok = true;
    RunSeq(Seq::kGravityHistory, b, opt, [&](const FrStepInfo& i) { file.Step(i.step); },
        [&](const FrResults& r) { ok = file.EndAnalysis(r, err) && ok; });
    ok = file.Finish(err) && ok;
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_FALSE(ok);
    EXPECT_EQ(err, "cannot write " + out.string());
  }
  EXPECT_EQ(FolderEntries(dir), std::vector<std::string>{"run.out"});
  EXPECT_EQ(ReadFile(out), "before\n");
  {
    SeqStructure b = MakeSeq(Seq::kPushGivingWay);
    FrResultsFile file(b.o->s);
    std::string err;
    ASSERT_TRUE(file.Open(out.string(), err)) << err;
    EXPECT_EQ(FolderEntries(dir).size(), 2u);   // OUT and the part's temporary
  }
  EXPECT_EQ(FolderEntries(dir), std::vector<std::string>{"run.out"});
  EXPECT_EQ(ReadFile(out), "before\n");
}

}  // namespace
