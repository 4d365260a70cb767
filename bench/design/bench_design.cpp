// The concrete beam max table (167) over a post database of 10^5 concrete
// beams on ten stories, every third failing its compression zone and others
// where their spread values exceed a limit (about two thirds shown): applying a
// selection of every beam (the shown list made with one verdict each) and
// drawing the first screen, against the floor of the shown records' cells
// formatted with std::to_chars in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <memory>

#include "../results/ResultBenchSupport.h"
#include "CDBDoc.h"
#include "CPostDesign.h"
#include "CTBCore.h"
#include "module/ZYN_tbdll.h"
#include "tables/TBTableList.h"
#include "tables/results/design/CTBPostDgnMaxBeamFactor.h"
#include "zyn_post.h"

namespace {


// Check values spread as a design's are; every third beam fails its
// compression zone.
DBDesignRow RowOf(unsigned i) {
  DBDesignRow r;
  for (int k = 0; k < 10; ++k) r.dCheck[k] = 100.0 + 1000.0 * zyn_bench::DispValue(i, k, 0) + (k % 2 ? 50 : 0);
  if (i % 3 == 0) r.dCheck[0] = r.dCheck[1] * 1.2;
  for (int k = 0; k < 5; ++k) r.nFlag[k] = r.dCheck[2 * k] > r.dCheck[2 * k + 1] ? 0 : 1;
  return r;
}

CDBDoc& GetModel(int n) {
  return zyn_bench::CachedPostDoc(n, 1, [n](CDataBase& db, CPostResults& res) {
    zyn_bench::AddTenStoriesOfBeams(db, n);
    for (int i = 1; i <= n; ++i) res.Design().Set(CPostDesign::BEAM, (UINT)i, RowOf((unsigned)i));
  });
}

// Applies a selection of every beam to a freshly opened table and draws
// the first screen.
void BM_DesignBeamApplyAll(benchmark::State& state) {
  const int n = (int)state.range(0);
  GetModel(n);
  ZYN_tbLoadModule();
  for (auto _ : state) {
    state.PauseTiming();
    auto core = std::make_unique<CTBCore>();
    auto* ds = dynamic_cast<CTBPostDgnMaxBeamFactor*>(TBNewResult<CTBPostDgnMaxBeamFactor>());
    core->SetDataSrc(ds);
    core->Initialize();
    core->GetRecCtrl()->ReadRecords();
    TB_ACTIVE_PARAM p;
    ds->m_bDlgOpened = 1;
    ds->FillActiveParam(&p);
    state.ResumeTiming();
    ds->ApplyActiveParam(&p);
    benchmark::DoNotOptimize(zyn_bench::DrawScreen(*core, core->GetFirstRecordRow()));
    state.PauseTiming();
    state.counters["shown"] = (double)ds->GetResultRecordCount();
    core.reset();
    state.ResumeTiming();
  }
}

// The cells of every shown (failing) record once: member, story, level, ten values
// and the sequence, each formatted with std::to_chars.
void BM_DesignBeamFloor(benchmark::State& state) {
  const int n = (int)state.range(0);
  GetModel(n);
  char buf[64];
  for (auto _ : state) {
    size_t total = 0;
    for (int i = 1; i <= n; ++i) {
      const DBDesignRow r = RowOf((unsigned)i);
      if (std::all_of(r.nFlag, r.nFlag + 5, [](int f) { return f != 0; })) continue;  // passes: not shown
      total += std::to_chars(buf, buf + sizeof buf, i).ptr - buf;
      total += 2;  // the story name
      total += std::to_chars(buf, buf + sizeof buf, 3.5 * (i % 10 + 1)).ptr - buf;
      for (double d : r.dCheck) total += std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 15).ptr - buf;
      total += std::to_chars(buf, buf + sizeof buf, i % 10 + 1).ptr - buf;
    }
    benchmark::DoNotOptimize(total);
  }
}

}  // namespace

BENCHMARK(BM_DesignBeamFloor)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesignBeamApplyAll)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
