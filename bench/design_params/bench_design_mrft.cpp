// The SUEQ table (Member texts with the part of divided members) and the
// MRFT table by physical member on a generated model: opening against the
// floor of the same cell texts made with std::to_chars into a plain
// buffer.
#include <string>

#include "bench/design_params/DesignParamBench.h"
#include "tables/model/design_params/CTBPMrft.h"
#include "tables/model/design_params/CTBSueq.h"

namespace {

using namespace zyn_bench::design;

// Key, Member ("12 - 1/2" for a member of two parts), part text, N, M, V.
void BM_SueqFloor(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0));
  CClassPrel* prel = m.Get<CClassPrel>();
  CClassMemb* memb = m.Get<CClassMemb>();
  for (auto _ : state) {
    zyn_bench::FloorBuffer buf;
    std::string member;
    char num[16];
    for (const auto& [k, r] : m.Get<CClassSueq>()->GetRecords()) {
      const T_PREL_D* p = prel->Find(k);
      const char* part = p->nKind == 0 ? "1/1" : p->nKind == 1 ? "1/2" : "2/2";
      buf.PutInt((int)k);
      member.assign(num, std::to_chars(num, num + sizeof num, (int)memb->Find(p->nMembK)->nNo).ptr);
      if (p->nKind != 0) member.append(" - ").append(part);
      buf.PutText(member);
      buf.PutText(part);
      buf.PutReal(r.dN);
      buf.PutReal(r.dM);
      buf.PutReal(r.dV);
    }
    benchmark::DoNotOptimize(buf.Data());
  }
  state.SetItemsProcessed(state.iterations() * m.nParts);
}

// Key, physical member (key), factor.
void BM_PMrftFloor(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0));
  for (auto _ : state) {
    zyn_bench::FloorBuffer buf;
    for (const auto& [k, r] : m.Get<CClassMrft>()->GetRecords()) {
      buf.PutInt((int)k);
      buf.PutInt((int)m.Get<CClassPrel>()->Find(k)->nPMembK);
      buf.PutReal(r.dFactor);
    }
    benchmark::DoNotOptimize(buf.Data());
  }
  state.SetItemsProcessed(state.iterations() * m.nParts);
}

}  // namespace

BENCHMARK(BM_SueqFloor)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<CTBSueq>)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PMrftFloor)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<CTBPMrft>)->Arg(100000)->Unit(benchmark::kMillisecond);
