// The pushover displacement table over a post database of 10^4 nodes under
// two pushover cases of 20 output steps each, every output step of both
// cases chosen (4 x 10^5 rows): opened (every node read through the result
// filter, the rows built, the display pass sorting them, a screen drawn)
// against the floor of the same cells (every field written through
// TBCellText, the exact texts of std::to_chars, into texts reused from row
// to row). The reaction table on the same numbers, with its summation block
// (one row per case and step, read as node 0): what the block adds.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "CClassPNode.h"
#include "CClassPPolc.h"
#include "CDBDoc.h"
#include "CTBCore.h"
#include "ResultBenchSupport.h"
#include "framework/TBCellText.h"
#include "module/ZYN_tbdll.h"
#include "tables/TBTableList.h"
#include "tables/results/pushover/CTBPostPSOVDeform.h"
#include "tables/results/pushover/CTBPostPSOVReac.h"
#include "zyn_post.h"

namespace {

constexpr int kCases = 2, kSteps = 20;

// Component k of node i at step s of case c: grows with the step.
double Value(unsigned node, int c, int s, int k) { return s * zyn_bench::DispValue(node, c, k); }

// n nodes, each with a displacement and a reaction row at every step of
// both cases (cached per size).
CDBDoc& GetModel(int n) {
  return zyn_bench::CachedPostDoc(n, 0, [n](CDataBase& db, CPostResults& res) {
    for (int i = 1; i <= n; ++i) {
      T_PNODE_D nd;
      nd.dX = i;
      db.Get<CClassPNode>()->LoadRecord((UINT)i, nd);
    }
    for (int c = 1; c <= kCases; ++c) {
      zyn_bench::AddPushoverCase(db, res, c, kSteps);
      for (int s = 1; s <= kSteps; ++s) {
        DBPostCase& step = res.Steps().Add(17, (UINT)c, s);
        for (int q : {DBPQ_DISP, DBPQ_REAC}) {
          double v[6];
          for (int i = 1; i <= n; ++i) {
            for (int k = 0; k < 6; ++k) v[k] = Value((unsigned)i, c, s, k);
            step.rows[q].AppendValues((UINT)i, v, false);
          }
          step.rows[q].Finish();
        }
      }
    }
  });
}

template <class T>
std::unique_ptr<CTBCore> OpenTable() {
  ZYN_tbLoadModule();
  auto core = std::make_unique<CTBCore>();
  auto* ds = dynamic_cast<T*>(TBNewResult<T>());
  core->SetDataSrc(ds);
  core->Initialize();
  for (int c = 1; c <= kCases; ++c) {
    ds->m_aLoadKeys.Add((UINT)c);
    ds->m_aLoadTypes.Add(17);
    ds->m_aValueTypes.Add(0);
  }
  for (int s = 1; s <= kSteps; ++s) ds->m_aSteps.Add(s);
  core->GetRecCtrl()->ReadRecords();
  return core;
}

template <class T>
void OpenLoop(benchmark::State& state) {
  const int n = (int)state.range(0);
  GetModel(n);
  int passes = 0, post = 0;
  for (auto _ : state) {
    auto core = OpenTable<T>();
    benchmark::DoNotOptimize(zyn_bench::DrawScreen(*core, core->GetFirstRecordRow()));
    state.PauseTiming();
    passes = core->GetDisplayPassCount();
    post = core->GetPostRowCount();
    core.reset();
    state.ResumeTiming();
  }
  state.counters["rows"] = (double)n * kCases * kSteps;
  state.counters["display_passes"] = passes;
  state.counters["block_rows"] = post;
}

void BM_PSOVDeformOpen(benchmark::State& state) { OpenLoop<CTBPostPSOVDeform>(state); }
void BM_PSOVReacOpen(benchmark::State& state) { OpenLoop<CTBPostPSOVReac>(state); }

// The same cells: node, case name, six values with their step labels,
// load order, step order.
void BM_PSOVNodeFloor(benchmark::State& state) {
  const int n = (int)state.range(0);
  GetModel(n);
  std::string texts[16];
  for (auto _ : state) {
    size_t total = 0;
    for (int i = 1; i <= n; ++i)
      for (int c = 1; c <= kCases; ++c)
        for (int s = 1; s <= kSteps; ++s) {
          TBCellText::Int(texts[0], i);
          texts[1].assign(c == 1 ? "PO-1" : "PO-2");
          for (int k = 0; k < 6; ++k) {
            TBCellText::Real(texts[2 + 2 * k], Value((unsigned)i, c, s, k));
            TBCellText::Int(texts[3 + 2 * k], s);
          }
          TBCellText::Int(texts[14], 5300000 + c);
          TBCellText::Int(texts[15], s);
          for (const std::string& t : texts) total += t.size();
        }
    benchmark::DoNotOptimize(total);
  }
  state.counters["rows"] = (double)n * kCases * kSteps;
}

}  // namespace

BENCHMARK(BM_PSOVNodeFloor)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PSOVDeformOpen)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PSOVReacOpen)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
