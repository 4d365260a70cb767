// The nonlinear time-history beam force table over a post database of
// 10^4 beams under two nonlinear cases: four load entries (NTHX maximum,
// NTHY minimum, NTHX all, the average's maximum) x the default parts i,
// 4/8 and j, every record loaded and its texts written in order, against
// the floor of the same cells (every field written through TBCellText into
// texts reused from record to record). And the average entry over ten
// cases, each read once per record.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../results/ResultBenchSupport.h"
#include "MembForceBench.h"
#include "CClassPThnc.h"
#include "CDBDoc.h"
#include "CTBCore.h"
#include "framework/TBCellText.h"
#include "module/ZYN_tbdll.h"
#include "tables/TBTableList.h"
#include "tables/results/member_forces/CTBPostTHNLBeamForce.h"
#include "zyn_post.h"

namespace {

double Value(unsigned memb, int c, int k) { return 4000.0 * zyn_bench::DispValue(memb, c * 8 + k / 8, k % 8); }
double Time(unsigned memb, int c, int k) { return 0.01 * (double)((memb * 7 + (unsigned)c * 13 + (unsigned)k) % 1000); }

// n beams on ten stories with the peaks and their times of nCases
// nonlinear cases (cached per size: one size of each kind at a time).
CDBDoc& GetModel(int n, int nCases) {
  return zyn_bench::CachedPostDoc(n * 100 + nCases, 0, [n, nCases](CDataBase& db, CPostResults& res) {
    zyn_bench::AddTenStoriesOfBeams(db, n);
    for (int c = 1; c <= nCases; ++c) {
      T_PTHNC_D tc;
      tc.strName.Format("NTH%d", c);
      tc.nSteps = 1000;
      db.Get<CClassPThnc>()->LoadRecord((UINT)c, tc);
      auto& rows = res.Add(29, (UINT)c).rows[DBPQ_MEMB];
      for (int i = 1; i <= n; ++i) {
        DBPostRow r;
        for (int k = 0; k < 54; ++k) {
          r.max[k] = std::fabs(Value((unsigned)i, c, k));
          r.min[k] = -std::fabs(Value((unsigned)i, c + 1, k));
          r.tmax[k] = Time((unsigned)i, c, k);
          r.tmin[k] = Time((unsigned)i, c + 1, k);
        }
        rows.Add((UINT)i, r);
      }
    }
  });
}

std::unique_ptr<CTBCore> OpenTable(int n, const std::vector<std::pair<UINT, int>>& entries) {
  ZYN_tbLoadModule();
  auto core = std::make_unique<CTBCore>();
  auto* ds = dynamic_cast<CTBPostTHNLBeamForce*>(TBNewResult<CTBPostTHNLBeamForce>());
  for (auto [key, vt] : entries) {
    ds->m_aLoadKeys.Add(key);
    ds->m_aLoadTypes.Add(29);
    ds->m_aValueTypes.Add(vt);
  }
  core->SetDataSrc(ds);
  core->Initialize();
  for (int i = 1; i <= n; ++i) ds->m_aKeys2.Add((UINT)i);
  return core;
}

const std::vector<std::pair<UINT, int>> kFour = {{1, 1}, {2, -1}, {1, 0}, {10000, 1}};

void BM_THNLBeamTable(benchmark::State& state) {
  const int n = (int)state.range(0);
  GetModel(n, 2);
  auto core = OpenTable(n, kFour);
  for (auto _ : state) benchmark::DoNotOptimize(zyn_bench::WriteAllRecords(*core, 124));
  state.counters["records"] = (double)n * 4;
}

// The same cells: member, story, level, length, load label, three part rows
// of the part and six values with their times, Load_Order, Part_Order.
void BM_THNLBeamFloor(benchmark::State& state) {
  const int n = (int)state.range(0);
  GetModel(n, 2);
  std::string texts[5 + 13 * 3 + 2];
  const char* parts[3] = {"i", "4/8", "j"};
  const int stations[3] = {0, 4, 8};
  for (auto _ : state) {
    size_t total = 0;
    for (int e = 0; e < 4; ++e)
      for (int i = 1; i <= n; ++i) {
        const int c = e == 1 ? 2 : 1;
        TBCellText::Int(texts[0], i);
        texts[1].assign("5F");
        TBCellText::Real(texts[2], 3.5 * (i % 10));
        TBCellText::Real(texts[3], 6.0);
        texts[4].assign("NTH1  (TH max)");
        for (int j = 0; j < 3; ++j) {
          std::string* t = texts + 5 + 13 * j;
          t[0].assign(parts[j]);
          for (int k = 0; k < 6; ++k) {
            TBCellText::Real(t[1 + 2 * k], Value((unsigned)i, c, 6 * stations[j] + k));
            TBCellText::Real(t[2 + 2 * k], Time((unsigned)i, c, 6 * stations[j] + k));
          }
        }
        TBCellText::Int(texts[44], 8700000 + c);
        TBCellText::Int(texts[45], 17);
        for (const std::string& t : texts) total += t.size();
      }
    benchmark::DoNotOptimize(total);
  }
  state.counters["records"] = (double)n * 4;
}

// The average's maximum over ten cases: each case selected and read once
// per record.
void BM_THNLBeamAverageOfTen(benchmark::State& state) {
  const int n = (int)state.range(0);
  GetModel(n, 10);
  auto core = OpenTable(n, {{10000, 1}});
  for (auto _ : state) benchmark::DoNotOptimize(zyn_bench::WriteAllRecords(*core, 124));
  state.counters["records"] = (double)n;
}

}  // namespace

BENCHMARK(BM_THNLBeamFloor)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_THNLBeamTable)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_THNLBeamAverageOfTen)->Arg(10000)->Unit(benchmark::kMillisecond);
