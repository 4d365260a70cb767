// The K-factor tables (by member part and by physical member) and the Cb
// table on a generated model: opening against the floor of the same cell
// texts made with std::to_chars into a plain buffer; one buffered
// modification, and deleting 100 members, at 10^3 and 10^5 members.
#include "bench/design_params/DesignParamBench.h"
#include "tables/model/design_params/CTBCbft.h"
#include "tables/model/design_params/CTBKfac.h"
#include "tables/model/design_params/CTBPKfac.h"

namespace {

using namespace zyn_bench::design;

// Key, member number, part text, Ky, Kz.
void BM_KfacFloor(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0));
  for (auto _ : state) {
    zyn_bench::FloorBuffer buf;
    for (const auto& [k, r] : m.Get<CClassKfac>()->GetRecords()) {
      PutPartCells(buf, m, k, TRUE);
      buf.PutReal(r.dKy);
      buf.PutReal(r.dKz);
    }
    benchmark::DoNotOptimize(buf.Data());
  }
  state.SetItemsProcessed(state.iterations() * m.nParts);
}

// Key, physical member (key), Ky, Kz.
void BM_PKfacFloor(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0));
  for (auto _ : state) {
    zyn_bench::FloorBuffer buf;
    for (const auto& [k, r] : m.Get<CClassKfac>()->GetRecords()) {
      buf.PutInt((int)k);
      buf.PutInt((int)m.Get<CClassPrel>()->Find(k)->nPMembK);
      buf.PutReal(r.dKy);
      buf.PutReal(r.dKz);
    }
    benchmark::DoNotOptimize(buf.Data());
  }
  state.SetItemsProcessed(state.iterations() * m.nParts);
}

// Key, member number, Cb.
void BM_CbftFloor(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0));
  for (auto _ : state) {
    zyn_bench::FloorBuffer buf;
    for (const auto& [k, r] : m.Get<CClassCbft>()->GetRecords()) {
      PutPartCells(buf, m, k, FALSE);
      buf.PutReal(r.dValue);
    }
    benchmark::DoNotOptimize(buf.Data());
  }
  state.SetItemsProcessed(state.iterations() * m.nParts);
}

// One part's Ky changed and back, as the database buffers it, applied to
// an open table.
template <class Table>
void BM_KfacUpdate(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0));
  auto t = zyn_bench::OpenTable<Table>();
  const UINT key = (UINT)(m.nParts / 2 + 1);
  T_KFAC_D a = *m.Get<CClassKfac>()->Find(key), b = a;
  b.dKy += 0.25;
  zyn_bench::ModifyBackLoop(state, *t, m.DB(), CClassKfac::UR_KFAC_MFD, CClassKfac::UR_KFAC_MFS, key, a, b);
}

template <class Table>
void BM_DeleteMembers(benchmark::State& state) {
  DeleteMembersLoop<Table>(state, GetModel((int)state.range(0)));
}

}  // namespace

BENCHMARK(BM_KfacFloor)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<CTBKfac>)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PKfacFloor)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<CTBPKfac>)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CbftFloor)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<CTBCbft>)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KfacUpdate<CTBKfac>)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KfacUpdate<CTBPKfac>)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeleteMembers<CTBKfac>)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeleteMembers<CTBPKfac>)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
