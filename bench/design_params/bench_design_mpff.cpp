// The performance-level tables on a generated model, a record on every
// part: opening the single-level table (three levels and the member type)
// and the table of levels per force component (nine levels), each against
// the floor of the same cell texts: numbers with std::to_chars, level and
// member-type texts copied.
#include <array>
#include <string>

#include "bench/design_params/DesignParamBench.h"
#include "CMsgDll.h"
#include "tables/model/design_params/CTBMpff.h"
#include "tables/model/design_params/CTBMpffHan1.h"

namespace {

using namespace zyn_bench::design;

// The texts of levels -1 to 4 and of the five member types, made once.
struct Texts {
  std::array<std::string, 6> levels;
  std::array<std::string, 5> types;
  Texts() {
    for (int n = -1; n <= 4; ++n) levels[(size_t)(n + 1)] = CClassMpff::GetLevelString(n).str();
    const char* keys[] = {"IDS_TB_MPFF_MEMBER_TYPE1", "IDS_TB_MPFF_MEMBER_TYPE2", "IDS_TB_MPFF_MEMBER_TYPE3",
                          "IDS_TB_MPFF_MEMBER_TYPE4", "IDS_TB_MPFF_MEMBER_TYPE5"};
    for (size_t i = 0; i < 5; ++i) types[i] = CMsgDll::LoadStr(keys[i]).str();
  }
  const std::string& Level(int nSet, int nLevel, int nHighest) const {
    return levels[(size_t)(nSet && nLevel >= 0 && nLevel <= nHighest ? nLevel + 1 : 0)];
  }
};

// The floor of a table: key and member number of every record, then the
// row's own texts.
template <class PutRow>
void FloorLoop(benchmark::State& state, PutRow putRow) {
  Model& m = GetModel((int)state.range(0));
  const Texts t;
  for (auto _ : state) {
    zyn_bench::FloorBuffer buf;
    for (const auto& [k, r] : m.Get<CClassMpff>()->GetRecords()) {
      PutPartCells(buf, m, k, FALSE);
      putRow(buf, t, r);
    }
    benchmark::DoNotOptimize(buf.Data());
  }
  state.SetItemsProcessed(state.iterations() * m.nParts);
}

// FREQ, MIDD, SCAR, member type.
void BM_MpffFloor(benchmark::State& state) {
  FloorLoop(state, [](zyn_bench::FloorBuffer& buf, const Texts& t, const T_MPFF_D& r) {
    buf.PutText(t.Level(r.nFreqSet, r.nFreqLevel, 4));
    buf.PutText(t.Level(r.nMiddSet, r.nMiddLevel, 4));
    buf.PutText(t.Level(r.nScarSet, r.nScarLevel, 4));
    buf.PutText(t.types[(size_t)(r.nMemberType >= 0 && r.nMemberType < 5 ? r.nMemberType : 0)]);
  });
}

// The nine component levels.
void BM_MpffHan1Floor(benchmark::State& state) {
  FloorLoop(state, [](zyn_bench::FloorBuffer& buf, const Texts& t, const T_MPFF_D& r) {
    for (int n : {r.nFreqLevelN, r.nFreqLevelM, r.nFreqLevelV}) buf.PutText(t.Level(r.nFreqSet, n, 3));
    for (int n : {r.nMiddLevelN, r.nMiddLevelM, r.nMiddLevelV}) buf.PutText(t.Level(r.nMiddSet, n, 3));
    for (int n : {r.nScarLevelN, r.nScarLevelM, r.nScarLevelV}) buf.PutText(t.Level(r.nScarSet, n, 3));
  });
}

}  // namespace

BENCHMARK(BM_MpffFloor)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<CTBMpff>)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MpffHan1Floor)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<CTBMpffHan1>)->Arg(100000)->Unit(benchmark::kMillisecond);
