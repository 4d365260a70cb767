// The member length table and the slab design-direction table on a
// generated model: opening against the floor of the same cell texts made
// with std::to_chars into a plain buffer. Half the lengths have Lb off (the
// cell shows "0"), half the directions are User.
#include <charconv>

#include "bench/design_params/DesignParamBench.h"
#include "tables/model/design_params/CTBLeng.h"
#include "tables/model/design_params/CTBSdir.h"

namespace {

using namespace zyn_bench::design;

// Key, member number, Ly, Lz, Lb ("0" while Dnc is 1), Dnc.
void BM_LengFloor(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0));
  for (auto _ : state) {
    zyn_bench::FloorBuffer buf;
    for (const auto& [k, r] : m.Get<CClassLeng>()->GetRecords()) {
      PutPartCells(buf, m, k, FALSE);
      buf.PutReal(r.dLy);
      buf.PutReal(r.dLz);
      if (r.nDnc) buf.PutText("0");
      else buf.PutReal(r.dLb);
      buf.PutText(r.nDnc ? "1" : "0");
    }
    benchmark::DoNotOptimize(buf.Data());
  }
  state.SetItemsProcessed(state.iterations() * m.nParts);
}

// Key, member number with " - " and the part text for a divided member,
// the part text, the Type text and the Angle with six decimals.
void BM_SdirFloor(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0));
  const std::string autoText = CMsgDll::LoadStr("IDS_TB_PHGE_PROP_Auto").str();
  const std::string userText = CMsgDll::LoadStr("IDS_TB_PHGE_PROP_User").str();
  for (auto _ : state) {
    zyn_bench::FloorBuffer buf;
    char tmp[64];
    for (const auto& [k, r] : m.Get<CClassSdir>()->GetRecords()) {
      const T_PREL_D* p = m.Get<CClassPrel>()->Find(k);
      const char* part = p->nKind == 0 ? "1/1" : p->nKind == 1 ? "1/2" : "2/2";
      buf.PutInt((int)k);
      std::string member(tmp, std::to_chars(tmp, tmp + sizeof tmp, (int)m.Get<CClassMemb>()->Find(p->nMembK)->nNo).ptr);
      if (p->nKind != 0) member.append(" - ").append(part);
      buf.PutText(member);
      buf.PutText(part);
      buf.PutText(r.nType == 1 ? userText : autoText);
      buf.PutText(std::string_view(tmp, (size_t)(std::to_chars(tmp, tmp + sizeof tmp, r.dAngle,
                                                                std::chars_format::fixed, 6).ptr - tmp)));
    }
    benchmark::DoNotOptimize(buf.Data());
  }
  state.SetItemsProcessed(state.iterations() * m.nParts);
}

}  // namespace

BENCHMARK(BM_LengFloor)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<CTBLeng>)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SdirFloor)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<CTBSdir>)->Arg(100000)->Unit(benchmark::kMillisecond);
