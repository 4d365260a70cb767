// The nonlinear time-history displacement table over a generated post
// database of 10^5 nodes x 2 nonlinear histories (peaks and their times),
// with the entries "all" of both histories and of their average (3 x 10^5
// records): opening it (ReadRecords: every record read and formatted once
// for the sort pass, through the first screen drawn), against the floor of
// formatting the same cells once with std::to_chars (general, precision
// 15) from values already at hand. The average's record reads both
// histories again, as the table must.
#include <benchmark/benchmark.h>

#include <charconv>
#include <memory>
#include <string>

#include "CDBDoc.h"
#include "CTBCore.h"
#include "bench/results/ResultBenchSupport.h"
#include "module/ZYN_tbdll.h"
#include "tables/TBTableList.h"
#include "tables/results/nodes/CTBPostNLTHDisp.h"
#include "zyn_post.h"

namespace {

constexpr int kHistories = 2;

double Peak(UINT node, int c, int comp, int side) {
  return (side ? -1.0 : 1.0) * zyn_bench::DispValue(node, c, comp) * (1 + 0.25 * side);
}
double Time(UINT node, int c, int comp, int side) { return 0.1 * (double)((node + (UINT)(c + comp + side)) % 100); }

CDBDoc& GetModel(int n) {
  return zyn_bench::CachedPostDoc(n, 0, [n](CDataBase& db, CPostResults& res) {
    for (int i = 1; i <= n; ++i) {
      T_PNODE_D p;
      p.dX = i % 100;
      p.dY = i / 100;
      db.Get<CClassPNode>()->LoadRecord((UINT)i, p);
    }
    for (int c = 1; c <= kHistories; ++c) {
      T_PTHNC_D t;
      t.strName.Format("NTH%d", c);
      db.Get<CClassPThnc>()->LoadRecord((UINT)c, t);
      auto& rows = res.Add(29, (UINT)c).rows[DBPQ_DISP];
      for (int i = 1; i <= n; ++i) {
        DBPostRow r;
        for (int k = 0; k < 6; ++k) {
          r.max[k] = Peak((UINT)i, c, k, 0);
          r.min[k] = Peak((UINT)i, c, k, 1);
          r.tmax[k] = Time((UINT)i, c, k, 0);
          r.tmin[k] = Time((UINT)i, c, k, 1);
        }
        rows.Add((UINT)i, r);
      }
    }
  });
}

std::unique_ptr<CTBCore> OpenTable() {
  ZYN_tbLoadModule();
  auto core = std::make_unique<CTBCore>();
  auto* ds = dynamic_cast<CTBPostNLTHDisp*>(TBNewResult<CTBPostNLTHDisp>());
  for (UINT key : {1u, 2u, 10000u}) {
    ds->m_aLoadKeys.Add(key);
    ds->m_aLoadTypes.Add(29);
    ds->m_aValueTypes.Add(0);
  }
  core->SetDataSrc(ds);
  core->Initialize();
  ds->MakeLoadStepList();
  core->GetRecCtrl()->ReadRecords();
  return core;
}

void BM_NLTHDispOpen(benchmark::State& state) {
  GetModel((int)state.range(0));
  for (auto _ : state) {
    auto core = OpenTable();
    benchmark::DoNotOptimize(core->GetRecordCount());
    state.PauseTiming();
    core.reset();
    state.ResumeTiming();
  }
  state.counters["records"] = (double)state.range(0) * 3;
}

void AppendNumber(std::string& out, double d) {
  char buf[32];
  out.assign(buf, std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 15).ptr);
}

// Every cell of every record once: node, load name, six values and six
// times, the load order.
void BM_NLTHDispFloor(benchmark::State& state) {
  const int n = (int)state.range(0);
  GetModel(n);
  std::string texts[15];
  const std::string names[3] = {"NTH1all", "NTH2all", "Averageall"};
  for (auto _ : state) {
    size_t total = 0;
    for (int i = 1; i <= n; ++i)
      for (int e = 0; e < 3; ++e) {
        AppendNumber(texts[0], i);
        texts[1].assign(names[e]);
        for (int k = 0; k < 6; ++k) {
          AppendNumber(texts[2 + 2 * k], Peak((UINT)i, e % 2 + 1, k, 1));
          AppendNumber(texts[3 + 2 * k], Time((UINT)i, e % 2 + 1, k, 1));
        }
        AppendNumber(texts[14], 8900001 + e);
        for (const std::string& t : texts) total += t.size();
      }
    benchmark::DoNotOptimize(total);
  }
  state.counters["records"] = (double)n * 3;
}

}  // namespace

BENCHMARK(BM_NLTHDispFloor)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NLTHDispOpen)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
