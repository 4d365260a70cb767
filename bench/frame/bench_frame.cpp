// The frame engine on the generated tower (12 stories: the sample; 40
// stories: a larger one from the same generator): gravity (dead and the live
// share, 10 steps), a push along X by the roof floor's master to 1/50 of its
// height in 100 even steps, and the first second of the X record (50 record
// steps), each after its own gravity. Each analysis is timed alone: the
// model's structure is built (and gravity run, for the push and the
// history) with the timer paused. One thread, as the rerun runs it.
// Counters: iterations and halvings the analysis took, equations, and the
// process's peak resident memory so far (MB); the steps taken (beyond a push's
// or a history's starting state) and the seconds per step up to the last one
// recorded. An analysis that gives way is measured up to its stop rather than
// failed: its label names the place, and `failing_s` is what the step that
// gave way took (its halvings down to the floor).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "CModelFile.h"
#include "DB_CDataBase.h"
#include "FrAnalysis.h"
#include "FrFromModel.h"
#include "SampleBuilder.h"

namespace {

struct Built {
  CDataBase db;
  CcxDeck deck;
  FrStructure s;
  FrModelMap map;
};

std::unique_ptr<Built> Build(int nStories, std::optional<FrHingeAnalysis> hinges) {
  auto b = std::make_unique<Built>();
  SampleOptions o;
  o.nStories = nStories;
  BuildSampleTower(b->db, o);
  std::string why;
  if (!FrBuildModel(b->db, b->deck, b->s, b->map, why, hinges)) {
    std::fprintf(stderr, "bench_frame: %s\n", why.c_str());
    return nullptr;
  }
  return b;
}

double PeakMB() {
  struct rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss / 1024.0;
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

void Count(benchmark::State& state, const FrResults& r, const FrAnalysis& a) {
  int it = 0, cuts = 0;
  for (const FrStepResult& st : r.steps) {
    it += st.nIterations;
    cuts += st.nCuts;
  }
  state.counters["iterations"] = it;
  state.counters["cuts"] = cuts;
  state.counters["equations"] = a.Dofs().Free();
  state.counters["peak_MB"] = PeakMB();
}

// Times what `analyse` does on a fresh structure of the tower (its gravity
// run first where `gravityFirst`), the timer paused for the rest.
template <class Analyse>
void Timed(benchmark::State& state, FrHingeAnalysis hinges, bool gravityFirst, Analyse analyse) {
  for (auto _ : state) {
    state.PauseTiming();
    auto b = Build((int)state.range(0), hinges);
    if (!b) return state.SkipWithError("the structure was refused");
    FrAnalysis a(b->s);
    FrResults g, r;
    std::string why;
    if (gravityFirst && !a.Gravity(b->map.nGravity, 10, g, why)) return state.SkipWithError(why.c_str());
    Clock::time_point last;
    const FrStepCallback stamp = [&last](const FrStepInfo&) { last = Clock::now(); };
    state.ResumeTiming();
    const Clock::time_point start = Clock::now();
    last = start;
    const bool ok = analyse(*b, a, g, r, why, stamp);
    const Clock::time_point end = Clock::now();
    state.PauseTiming();
    if (!ok && !r.stop) return state.SkipWithError(why.c_str());
    Count(state, r, a);
    if (!r.steps.empty()) state.counters["lambda_end"] = r.steps.back().dLambda;
    // Gravity records no starting state; a push and a history record it as step 0.
    const int steps = (int)r.steps.size() - (r.kind == FrAnalysisKind::kGravity ? 0 : 1);
    state.counters["steps"] = steps;
    if (steps > 0) state.counters["s_per_step"] = Seconds(start, last) / steps;
    if (r.stop) {
      state.counters["failing_s"] = Seconds(last, end);
      state.SetLabel("gave way: " + r.stop->strPlace);
      std::fprintf(stderr, "bench_frame: %s\n", why.c_str());
    }
    b.reset();
    state.ResumeTiming();
  }
}

void BM_Gravity(benchmark::State& state) {
  Timed(state, FrHingeAnalysis::kPushover, false,
        [](Built& b, FrAnalysis& a, FrResults&, FrResults& r, std::string& why, const FrStepCallback& cb) {
          return a.Gravity(b.map.nGravity, 10, r, why, cb);
        });
}

void BM_Push(benchmark::State& state) {
  Timed(state, FrHingeAnalysis::kPushover, true,
        [](Built& b, FrAnalysis& a, FrResults& g, FrResults& r, std::string& why, const FrStepCallback& cb) {
          FrPushoverSetup p;
          p.nPattern = b.map.lateral[0];
          p.nNode = b.map.nControl;
          p.nComp = 0;
          p.nSteps = 100;
          p.dTarget = g.steps.back().u(6 * (Eigen::Index)p.nNode) + b.map.dHeight / 50.0;
          return a.Pushover(p, r, why, cb);
        });
}

void BM_History1s(benchmark::State& state) {
  Timed(state, FrHingeAnalysis::kHistory, true,
        [](Built& b, FrAnalysis& a, FrResults&, FrResults& r, std::string& why, const FrStepCallback& cb) {
          FrHistorySetup h;
          h.nDirection = 0;
          h.dScale = b.map.settings.dHistoryScale;
          h.dZeta = b.map.settings.dDamping;
          h.dT1 = 1.767;   // the sample's first two periods as its histories take them
          h.dT2 = 1.548;
          const auto& t = b.map.settings.recordTime;
          for (size_t k = 0; k < t.size() && t[k] <= 1.0 + 1e-9; ++k) {
            h.record.t.push_back(t[k]);
            h.record.a.push_back(b.map.settings.recordAccel[k]);
          }
          return a.History(h, r, why, cb);
        });
}

}  // namespace

BENCHMARK(BM_Gravity)->Arg(12)->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Push)->Arg(12)->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_History1s)->Arg(12)->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
