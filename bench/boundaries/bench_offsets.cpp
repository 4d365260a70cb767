// The member end offset table on generated models: opening (MakeItemEx of
// every record: each row gets its cell states and its direction list)
// against the floor of formatting the same cells into a plain buffer with
// std::to_chars.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "CDBDoc.h"
#include "bench/BenchTableSupport.h"
#include "tables/model/boundaries/CTBOffs.h"
#include "zyn_db.h"

namespace {

constexpr int kMembersPerStory = 10000;

// n members with an offset each: every other member a column offset by
// reference to the column below it (the first story's by a beam), the rest
// beams offset by values at both ends.
struct Model {
  std::unique_ptr<CDBDoc> doc;
  int n = 0;
  CDataBase* DB() { return doc->GetMDBCtrl()->GetModelDB(); }
};

Model& GetModel(int n) {
  static std::unique_ptr<Model> model;
  if (model && model->n == n) return *model;
  model.reset();
  model = std::make_unique<Model>();
  model->n = n;
  model->doc = std::make_unique<CDBDoc>();
  CDataBase* db = model->DB();
  zyn_bench::AddTower(db, (n + kMembersPerStory - 1) / kMembersPerStory);
  CClassMemb* memb = db->Get<CClassMemb>();
  CClassOffs* offs = db->Get<CClassOffs>();
  for (int i = 0; i < n; ++i) {
    const int s = i / kMembersPerStory;
    const bool bColumn = i % 2 == 0;
    T_MEMB_D m;
    m.nType = bColumn ? MT_COLUMN : MT_BEAM;
    m.nNo = (UINT)(i + 1);
    m.nStorK = (UINT)(s + 1);
    memb->LoadRecord((UINT)(i + 1), m);
    T_OFFS_D o;
    if (bColumn) {
      o.nType = 0;
      o.nRefMemb1 = i >= kMembersPerStory ? (UINT)(i + 1 - kMembersPerStory) : (UINT)(i + 2);
      o.nDirection = 1 + i % 8;
      if (i % 4 == 0) o.nRefMemb2 = o.nRefMemb1;
    } else {
      o.nType = 1;
      o.dIEnd1 = 0.4 + 0.001 * (i % 97);
      o.dJEnd1 = 0.35;
      o.nUseJEnd = 1;
      o.dVertOffset = -0.05;
    }
    offs->LoadRecord((UINT)(i + 1), o);
  }
  return *model;
}

void BM_OpenOffsetTable(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0));
  zyn_bench::OpenLoop<CTBOffs>(state, m.n);
}

// The floor: the same fifteen cells per offset formatted with
// std::to_chars (numbers; member kind, story, type and direction texts
// copied) into a fresh buffer each run.
void BM_OffsetFormatFloor(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0));
  const CClassMemb* memb = m.DB()->Get<CClassMemb>();
  const CClassStor* stor = m.DB()->Get<CClassStor>();
  const std::string kind[] = {"Column", "Beam"}, type[] = {"Ref member no.", "Offset value"};
  const std::string dir = "Mnypsz";
  for (auto _ : state) {
    zyn_bench::FloorBuffer buf;
    auto text = [&](const std::string& s) { buf.PutText(s); };
    auto real = [&](double d) { buf.PutReal(d); };
    auto whole = [&](int v) { buf.PutInt(v); };
    for (const auto& kv : m.DB()->Get<CClassOffs>()->GetRecords()) {
      const T_OFFS_D& o = kv.second;
      const T_MEMB_D* p = memb->Find(kv.first);
      whole((int)p->nNo);
      text(kind[p->nType == MT_COLUMN ? 0 : 1]);
      text(stor->Find(p->nStorK)->strName.str());
      text(type[o.nType]);
      const T_MEMB_D* r1 = o.nRefMemb1 ? memb->Find(o.nRefMemb1) : nullptr;
      whole(r1 ? (int)r1->nNo : 0);
      whole(o.nRefMemb2 ? 1 : 0);
      whole(o.nRefMemb2 ? (int)memb->Find(o.nRefMemb2)->nNo : 0);
      text(o.nType == 0 ? dir : std::string());
      real(o.dIEnd1);
      real(o.dIEnd2);
      whole(o.nUseJEnd);
      real(o.dJEnd1);
      real(o.dJEnd2);
      real(o.dVertOffset);
      whole(o.nDisplayOnly);
    }
    benchmark::DoNotOptimize(buf.Data());
  }
  state.SetItemsProcessed(state.iterations() * m.n);
}

}  // namespace

BENCHMARK(BM_OffsetFormatFloor)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenOffsetTable)->Arg(100000)->Unit(benchmark::kMillisecond);
