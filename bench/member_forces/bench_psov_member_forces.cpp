// The pushover beam force table over a post database of 10^4 beams under
// two pushover cases of 20 output steps each: every output step of both
// cases x the default parts i, 4/8 and j (4 x 10^5 records), each loaded
// (its case selected at its step and read) and its texts written in order,
// against the floor of the same cells (every field written through
// TBCellText, the exact texts of std::to_chars, into texts reused from
// record to record).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../results/ResultBenchSupport.h"
#include "MembForceBench.h"
#include "CClassPPolc.h"
#include "CDBDoc.h"
#include "CTBCore.h"
#include "framework/TBCellText.h"
#include "module/ZYN_tbdll.h"
#include "tables/TBTableList.h"
#include "tables/results/member_forces/CTBPostPSOVBeamForce.h"
#include "zyn_post.h"

namespace {

constexpr int kCases = 2, kSteps = 20;

// Station k's component j of beam memb at step s of case c.
double Value(unsigned memb, int c, int s, int k) { return 40.0 * s * zyn_bench::DispValue(memb, c * 8 + k / 6, k % 6); }

// n beams on ten stories with two pushover cases' step rows (cached per
// size).
CDBDoc& GetModel(int n) {
  return zyn_bench::CachedPostDoc(n, 0, [n](CDataBase& db, CPostResults& res) {
    zyn_bench::AddTenStoriesOfBeams(db, n);
    for (int c = 1; c <= kCases; ++c) {
      zyn_bench::AddPushoverCase(db, res, c, kSteps);
      for (int s = 1; s <= kSteps; ++s) {
        auto& rows = res.Steps().Add(17, (UINT)c, s).rows[DBPQ_MEMB];
        double v[54];
        for (int i = 1; i <= n; ++i) {
          for (int k = 0; k < 54; ++k) v[k] = Value((unsigned)i, c, s, k);
          rows.AppendValues((UINT)i, v, false);
        }
        rows.Finish();
      }
    }
  });
}

std::unique_ptr<CTBCore> OpenTable(int n) {
  ZYN_tbLoadModule();
  auto core = std::make_unique<CTBCore>();
  auto* ds = dynamic_cast<CTBPostPSOVBeamForce*>(TBNewResult<CTBPostPSOVBeamForce>());
  for (int c = 1; c <= kCases; ++c) {
    ds->m_aLoadKeys.Add((UINT)c);
    ds->m_aLoadTypes.Add(17);
    ds->m_aValueTypes.Add(0);
  }
  core->SetDataSrc(ds);
  core->Initialize();
  for (int s = 1; s <= kSteps; ++s) ds->m_aSteps.Add(s);
  for (int i = 1; i <= n; ++i) ds->m_aKeys2.Add((UINT)i);
  return core;
}

void BM_PSOVBeamTable(benchmark::State& state) {
  const int n = (int)state.range(0);
  GetModel(n);
  auto core = OpenTable(n);
  for (auto _ : state) benchmark::DoNotOptimize(zyn_bench::WriteAllRecords(*core, 124));
  state.counters["records"] = (double)n * kCases * kSteps;
}

// The same cells: member, story, level, length, case name, three part
// rows of the part and six values with their steps, Load_Order,
// Part_Order.
void BM_PSOVBeamFloor(benchmark::State& state) {
  const int n = (int)state.range(0);
  GetModel(n);
  std::string texts[5 + 13 * 3 + 2];
  const char* parts[3] = {"i", "4/8", "j"};
  const int stations[3] = {0, 4, 8};
  for (auto _ : state) {
    size_t total = 0;
    for (int c = 1; c <= kCases; ++c)
      for (int i = 1; i <= n; ++i)
        for (int s = 1; s <= kSteps; ++s) {
          TBCellText::Int(texts[0], i);
          texts[1].assign("5F");
          TBCellText::Real(texts[2], 3.5 * (i % 10));
          TBCellText::Real(texts[3], 6.0);
          texts[4].assign("PO-1");
          for (int j = 0; j < 3; ++j) {
            std::string* t = texts + 5 + 13 * j;
            t[0].assign(parts[j]);
            for (int k = 0; k < 6; ++k) {
              TBCellText::Real(t[1 + 2 * k], Value((unsigned)i, c, s, 6 * stations[j] + k));
              TBCellText::Int(t[2 + 2 * k], s);
            }
          }
          TBCellText::Int(texts[44], 5300000 + c);
          TBCellText::Int(texts[45], 17);
          for (const std::string& t : texts) total += t.size();
        }
    benchmark::DoNotOptimize(total);
  }
  state.counters["records"] = (double)n * kCases * kSteps;
}

}  // namespace

BENCHMARK(BM_PSOVBeamFloor)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PSOVBeamTable)->Arg(10000)->Unit(benchmark::kMillisecond);
