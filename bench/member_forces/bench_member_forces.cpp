// The beam force table over a post database of 10^4 / 10^5 beams x 3
// static cases built in memory, the default parts i, 4/8 and j: the open
// (records laid out, every block's rows set, the first screen drawn) and a
// re-sort by the moment at i from a shuffled order, against the floor of
// the same cells: every field a shown record writes through TBCellText into
// texts reused from record to record.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "../results/ResultBenchSupport.h"
#include "CDBDoc.h"
#include "CTBCore.h"
#include "framework/TBCellText.h"
#include "module/ZYN_tbdll.h"
#include "tables/TBTableList.h"
#include "tables/results/member_forces/CTBPostBeamForce.h"
#include "zyn_post.h"

namespace {

constexpr int kCases = 3;
constexpr int kParts[3] = {0, 4, 8};  // stations of i, 4/8, j
// The moment at i: field 10 (fields count from 1: member fields 1-4, then
// part, load, type, N, V, M, T).
constexpr int kMomentField = 10;

// Section forces spread as a solver's are, every value distinct: the
// result benchmarks' spread, scaled to forces of +-200.
double Value(unsigned memb, int c, int k) { return 4000.0 * zyn_bench::DispValue(memb, c * 8 + k / 8, k % 8); }

// The post database of n beams on ten stories, each with its section
// forces in every case.
CDBDoc& GetModel(int n) {
  return zyn_bench::CachedPostDoc(n, kCases, [n](CDataBase& db, CPostResults& res) {
    zyn_bench::AddTenStoriesOfBeams(db, n);
    for (int c = 1; c <= kCases; ++c) {
      auto& rows = res.Add(1, (UINT)c).rows[DBPQ_MEMB];
      for (int i = 1; i <= n; ++i) {
        DBPostRow r;
        for (int k = 0; k < 54; ++k) r.max[k] = r.min[k] = Value((unsigned)i, c, k);
        rows.Add((UINT)i, r);
      }
    }
  });
}

std::unique_ptr<CTBCore> OpenTable() {
  ZYN_tbLoadModule();
  auto core = std::make_unique<CTBCore>();
  auto* ds = dynamic_cast<CTBPostBeamForce*>(TBNewResult<CTBPostBeamForce>());
  for (int c = 1; c <= kCases; ++c) {
    ds->m_aLoadKeys.Add((UINT)c);
    ds->m_aLoadTypes.Add(1);
    ds->m_aValueTypes.Add(2);
  }
  core->SetDataSrc(ds);
  core->Initialize();
  core->GetRecCtrl()->ReadRecords();
  return core;
}

void BM_BeamOpen(benchmark::State& state) {
  GetModel((int)state.range(0));
  for (auto _ : state) {
    auto core = OpenTable();
    benchmark::DoNotOptimize(zyn_bench::DrawScreen(*core, core->GetFirstRecordRow()));
    state.PauseTiming();
    core.reset();
    state.ResumeTiming();
  }
  state.counters["records"] = (double)state.range(0) * kCases;
}

// Re-sorts by the moment at i, descending, from the same shuffled order of
// the record blocks each time, and draws the top.
void BM_BeamResortByMoment(benchmark::State& state) {
  GetModel((int)state.range(0));
  auto core = OpenTable();
  const ROWCOL first = core->GetFirstRecordRow();
  const size_t n = (size_t)core->GetRecordCount();
  const ROWCOL R = (ROWCOL)core->GetRecRowCount();
  std::vector<size_t> shuffled(n);
  for (size_t i = 0; i < n; ++i) shuffled[i] = i;
  std::mt19937 rng(7);
  std::shuffle(shuffled.begin(), shuffled.end(), rng);
  auto rowsOf = [&](const std::vector<size_t>& blocks) {
    std::vector<ROWCOL> rows;
    rows.reserve(blocks.size() * R);
    for (size_t b : blocks)
      for (ROWCOL k = 0; k < R; ++k) rows.push_back(first + (ROWCOL)b * R + k);
    return rows;
  };
  const std::vector<ROWCOL> shuffledRows = rowsOf(shuffled);
  for (auto _ : state) {
    state.PauseTiming();
    core->GetSort()->RemoveAll();
    const int* map = core->GetRecNoMap();
    std::vector<size_t> back(n);
    for (size_t p = 0; p < n; ++p) back[(size_t)map[p] - 1] = p;
    core->PermuteRows(first, rowsOf(back), GX_NOREDRAW);
    core->PermuteRows(first, shuffledRows, GX_NOREDRAW);
    core->GetSort()->AddSortInfo(kMomentField, 0);
    state.ResumeTiming();
    core->SortRecords();
    benchmark::DoNotOptimize(zyn_bench::DrawScreen(*core, core->GetFirstRecordRow()));
  }
  state.counters["records"] = (double)n;
}

// The cells of every record once: member, story, level, length, three part
// rows of part, load, type and four values, Load_Order and Part_Order.
void BM_BeamFloor(benchmark::State& state) {
  const int n = (int)state.range(0);
  GetModel(n);
  std::string texts[27];
  const char* parts[3] = {"i", "4/8", "j"};
  for (auto _ : state) {
    size_t total = 0;
    for (int i = 1; i <= n; ++i)
      for (int c = 1; c <= kCases; ++c) {
        TBCellText::Int(texts[0], i);
        texts[1].assign("5F");
        TBCellText::Real(texts[2], 3.5 * (i % 10));
        TBCellText::Real(texts[3], 6.0);
        for (int j = 0; j < 3; ++j) {
          std::string* t = texts + 4 + 7 * j;
          t[0].assign(parts[j]);
          t[1].assign("LC1");
          t[2].assign("-");
          const int k = kParts[j];
          for (int v = 0; v < 4; ++v) TBCellText::Real(t[3 + v], Value((unsigned)i, c, 6 * k + (v == 1 ? 2 : v == 2 ? 4 : v == 3 ? 3 : 0)));
        }
        TBCellText::Int(texts[25], 300000 + c);
        TBCellText::Int(texts[26], 17);
        for (const std::string& t : texts) total += t.size();
      }
    benchmark::DoNotOptimize(total);
  }
  state.counters["records"] = (double)n * kCases;
}

}  // namespace

BENCHMARK(BM_BeamFloor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BeamOpen)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BeamResortByMoment)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
