// The area-load table on generated models: opening (MakeItemEx of every
// record) against the floor of formatting the same cells into a plain
// buffer with std::to_chars, renaming one load case of an open table (the
// case list rebuilt, every row's case written again, the rows in order
// again), and one buffered modification at 10^3 and 10^5 rows.
#include <benchmark/benchmark.h>

#include <memory>

#include "CDBDoc.h"
#include "CDBHint.h"
#include "tables/model/loads/CTBArld.h"
#include "bench/BenchTableSupport.h"
#include "zyn_db.h"

namespace {

constexpr int kPlatesPerStory = 5000;
const char* const kCases[] = {"DL", "LL", "SDL", "WX"};

// A model of n area loads: plates on stories of 5,000, two loads a plate
// (a dead load and one of the other cases), every tenth load with four
// values.
struct Model {
  std::unique_ptr<CDBDoc> doc;
  int n = 0;
  CDataBase* DB() { return doc->GetMDBCtrl()->GetModelDB(); }
  CClassArld* Arld() { return DB()->Get<CClassArld>(); }
};

Model& GetModel(int n) {
  static std::unique_ptr<Model> model;
  if (model && model->n == n) return *model;
  model.reset();
  model = std::make_unique<Model>();
  model->n = n;
  model->doc = std::make_unique<CDBDoc>();
  CDataBase* db = model->DB();
  for (UINT k = 0; k < 4; ++k) {
    T_STLD_D c;
    c.strName = kCases[k];
    db->Get<CClassStld>()->LoadRecord(k + 1, c);
  }
  const int nPlates = (n + 1) / 2;
  zyn_bench::AddTower(db, (nPlates + kPlatesPerStory - 1) / kPlatesPerStory);
  UINT nodeKey = 0;
  CClassPont* pont = db->Get<CClassPont>();
  CClassMemb* memb = db->Get<CClassMemb>();
  // Plates in rows of 50 bays; each plate its own four nodes (the table
  // never reads them).
  for (int i = 0; i < nPlates; ++i) {
    const int s = i / kPlatesPerStory, j = i % kPlatesPerStory;
    T_MEMB_D m;
    m.nType = MT_PLATE;
    m.nNo = (UINT)(i + 1);
    m.nStorK = (UINT)(s + 1);
    for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
      T_PONT_D p;
      p.dX = 6.0 * (j % 50 + dx);
      p.dY = 6.0 * (j / 50 + dy);
      p.nStorK = (UINT)(s + 1);
      p.nNo = ++nodeKey;
      pont->LoadRecord(nodeKey, p);
      m.aNodeK.Add(nodeKey);
    }
    memb->LoadRecord((UINT)(100000000 + i + 1), m);
  }
  CClassArld* arld = db->Get<CClassArld>();
  for (int i = 0; i < n; ++i) {
    T_ARLD_D r;
    r.nMembK = (UINT)(100000000 + i / 2 + 1);
    r.nStldK = i % 2 ? (UINT)(2 + (i / 2) % 3) : 1u;
    r.nUniform = i % 10 == 9 ? 0 : 1;
    r.dW[0] = 1.5 + (i % 7) * 0.25;
    if (!r.nUniform) r.dW[1] = 2.0, r.dW[2] = 2.5, r.dW[3] = 1.0 / 3.0;
    arld->LoadRecord((UINT)(i + 1), r);
  }
  return *model;
}

void BM_OpenArldTable(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0));
  zyn_bench::OpenLoop<CTBArld>(state, m.n);
}

// The floor: the same eight cells per load formatted with std::to_chars
// (key, member number, case name copied, uniform flag, four "%.15g" reals)
// into a fresh buffer each run, as the table's cells are fresh each open.
void BM_FormatFloor(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0));
  const CClassMemb* memb = m.DB()->Get<CClassMemb>();
  const CClassStld* stld = m.DB()->Get<CClassStld>();
  for (auto _ : state) {
    zyn_bench::FloorBuffer buf;
    for (const auto& kv : m.Arld()->GetRecords()) {
      const T_ARLD_D& r = kv.second;
      buf.PutInt((int)kv.first);
      buf.PutInt((int)memb->GetMembNoByKey(r.nMembK));
      buf.PutText(stld->Find(r.nStldK)->strName.str());
      buf.PutText(r.nUniform == 1 ? "1" : "0");
      for (double w : r.dW) buf.PutReal(w);
    }
    benchmark::DoNotOptimize(buf.Data());
  }
  state.SetItemsProcessed(state.iterations() * m.n);
}

// One case renamed in the database and the update applied to the open
// table; the next iteration renames it back.
void BM_RenameCase(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0));
  auto t = zyn_bench::OpenTable<CTBArld>();
  zyn_bench::RenameCaseLoop(state, *t, m.DB(), 2, "ZZ-LIVE", "LL", m.n);
}

// One load's W1 changed and back, as the database buffers it (new image
// MFD, then old image MFS), applied to an open table of n rows.
void BM_UpdateBuffer(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0));
  auto t = zyn_bench::OpenTable<CTBArld>();
  const UINT key = (UINT)(m.n / 2 + 1);
  T_ARLD_D oldRec;
  m.Arld()->Get(key, oldRec);
  T_ARLD_D newRec = oldRec;
  newRec.dW[0] += 0.5;
  zyn_bench::ModifyBackLoop(state, *t, m.DB(), CClassArld::UR_ARLD_MFD, CClassArld::UR_ARLD_MFS, key, oldRec,
                            newRec);
}

}  // namespace

BENCHMARK(BM_FormatFloor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenArldTable)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenameCase)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateBuffer)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
