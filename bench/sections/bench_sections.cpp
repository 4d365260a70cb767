// The section table on a generated model of 10^4 sections of mixed shapes:
// opening it (MakeItemEx of every record) against the floor of formatting
// the same numeric cells (the ID and the 18 properties) with std::to_chars.
// The properties are the records' own, so opening costs formatting only.
#include <benchmark/benchmark.h>

#include <memory>

#include "CDBDoc.h"
#include "bench/BenchTableSupport.h"
#include "tables/model/properties/CTBSect.h"
#include "zyn_db.h"

namespace {

struct Model {
  std::unique_ptr<CDBDoc> doc;
  int n = 0;
  CClassSect* Sect() { return doc->GetMDBCtrl()->GetModelDB()->Get<CClassSect>(); }
};

T_SECT_D Make(int i) {
  T_SECT_D s;
  s.strName.Format("S%d", i);
  const double f = 1.0 + (i % 17) * 0.05;
  auto dims = [&](std::initializer_list<double> d) {
    int k = 0;
    for (double v : d) s.part1.base1.dDim[k++] = v * f;
  };
  s.nMatlKind = 2;
  switch (i % 8) {
    case 0: s.nMatlKind = 1; s.part1.strShape = "SB"; dims({0.6, 0.3}); break;
    case 1: s.part1.strShape = "H"; s.part1.base1.strDBName = "EN"; dims({0.3, 0.15, 0.0071, 0.0107, 0, 0, 0.015}); break;
    case 2: s.part1.strShape = "P"; dims({0.219, 0.008}); break;
    case 3: s.part1.strShape = "L"; dims({0.1, 0.1, 0.01, 0.012}); break;
    case 4: s.part1.strShape = "C"; dims({0.2, 0.08, 0.006, 0.011, 0.013}); break;
    case 5: s.part1.strShape = "B"; dims({0.4, 0.3, 0.012, 0.016, 0.02}); break;
    case 6:
      s.nCategory = 2; s.nMatlKind = 3; s.part1.strShape = "RH"; dims({0.9, 0.8});
      s.part1.base2.strShapeCode = "H";
      s.part1.base2.dDim[0] = 0.5, s.part1.base2.dDim[1] = 0.3, s.part1.base2.dDim[2] = 0.016, s.part1.base2.dDim[3] = 0.025;
      break;
    default: s.nCategory = 3; s.part1.strShape = "SB"; dims({0.5, 0.5}); s.part1.base1.stiff.dArea = 0.25 * f; break;
  }
  return s;
}

Model& GetModel(int n) {
  static std::unique_ptr<Model> model;
  if (model && model->n == n) return *model;
  model = std::make_unique<Model>();
  model->n = n;
  model->doc = std::make_unique<CDBDoc>();
  for (int i = 0; i < n; ++i) model->Sect()->LoadRecord((UINT)(i + 1), Make(i));
  return *model;
}

void BM_OpenSectionTable(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0));
  zyn_bench::OpenLoop<CTBSect>(state, m.n);
}

// The floor: the ID and the 18 property cells of every section formatted
// with std::to_chars (general, precision 15) into a fresh buffer each run.
void BM_SectionFormatFloor(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0));
  for (auto _ : state) {
    zyn_bench::FloorBuffer buf;
    for (const auto& kv : m.Sect()->GetRecords()) {
      const T_SECT_SECTBASE_D& b = kv.second.part1.base1;
      buf.PutInt((int)kv.first);
      for (double d : {b.stiff.dArea, b.stiff.dAsy, b.stiff.dAsz, b.design.dEy, b.design.dEz, b.design.dWey,
                       b.design.dWez, b.design.dWpy, b.design.dWpz, b.stiff.dIx, b.stiff.dIy, b.stiff.dIz,
                       b.design.dCwp, b.design.dIy, b.design.dIz, b.design.dIp, b.dPeriOut, b.dPeriIn})
        buf.PutReal(d);
    }
    benchmark::DoNotOptimize(buf.Data());
  }
  state.SetItemsProcessed(state.iterations() * m.n);
}

BENCHMARK(BM_OpenSectionTable)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SectionFormatFloor)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
